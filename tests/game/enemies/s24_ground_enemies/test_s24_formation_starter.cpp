// The invisible formation starter through the generic object task: the sixteen tasks of
// its init (kinds, positions, block words, D1/D2, the block bytes it leaves), the start
// delay, the released objects' order, blocks and positions, the scroll follow, the end,
// the return addresses and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 5;   // outside group 7, so the started tasks take slots 6.. in order
constexpr uint32_t KIND = 0x31;
constexpr uint32_t INIT = 0x014262, UPDATE = 0x0143CA;
constexpr uint32_t BLOCK = 0x0144D0, TABLE_A = 0x0144EC, TABLE_B = 0x01450C, OFFSETS = 0x01452C, PARAMS = 0x0145AC;
constexpr uint32_t TASK_START = 0x0581A8, RANDOM2 = 0x057DA8, SCREEN_X = 0x05966E, OBJTAB = 0x03622A;
constexpr uint32_t TASK_END = 0x048B0C;
constexpr uint16_t X = 0x3000;

// Table entry e (0-15, at byte offset 2e): the A word 0x0100 e + 0x10, the B word
// 0x0100 e + 0x20 (entry 3's A word 0xFFF0), the offsets (0x0100, 0xF000 + e) and
// (0x0200, 0x0800 + e), the parameters 0xAA000000 + e and 0xBB000000 + e.
uint16_t word_a(uint32_t e) { return e == 3 ? 0xFFF0 : (uint16_t)(0x0100 * e + 0x10); }
uint16_t word_b(uint32_t e) { return (uint16_t)(0x0100 * e + 0x20); }
uint32_t offset_a(uint32_t e) { return 0x0100F000u + e; }
uint32_t offset_b(uint32_t e) { return 0x02000800u + e; }
uint32_t param_a(uint32_t e) { return 0xAA000000u + e; }
uint32_t param_b(uint32_t e) { return 0xBB000000u + e; }

constexpr uint8_t kPattern = 0x77;   // w_spawn_params before the pass: 0x77 + i

void tables(uint16_t delay, uint16_t index) {
    vxm_test_rom_poke32(BLOCK, 0x80000000u | delay);
    vxm_test_rom_poke16(BLOCK + 4, index);
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke32(BLOCK + 6 + 4 * i, 0x11111111u * (i + 1));
    vxm_test_rom_poke16(BLOCK + 26, 0x6666);
    for (uint32_t e = 0; e < 16; ++e) {
        vxm_test_rom_poke16(TABLE_A + 2 * e, word_a(e));
        vxm_test_rom_poke16(TABLE_B + 2 * e, word_b(e));
        vxm_test_rom_poke32(OFFSETS + 8 * e, offset_a(e));
        vxm_test_rom_poke32(OFFSETS + 8 * e + 4, offset_b(e));
        vxm_test_rom_poke32(PARAMS + 8 * e, param_a(e));
        vxm_test_rom_poke32(PARAMS + 8 * e + 4, param_b(e));
    }
}

// The starter at `position` with the part block's delay and index; its first pass.
EnemyPass start(uint32_t position, uint16_t delay = 0, uint16_t index = 30, uint32_t d1_high = 0x1234) {
    enemy_begin();
    tables(delay, index);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(0xCA);
    enemy_fake_kind(0xCB);
    enemy_fake_objtab_type(0xB4);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, (uint8_t)(kPattern + i));
    enemy_task({SLOT, KIND, 0x00, 0, 0, 0,
                {(uint8_t)(position >> 24), (uint8_t)(position >> 16), (uint8_t)(position >> 8), (uint8_t)position}});
    CPU.d[1] = d1_high << 16;
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t block_long(const std::vector<uint8_t>& b, uint32_t at) {
    return (uint32_t)b[at] << 24 | (uint32_t)b[at + 1] << 16 | (uint32_t)b[at + 2] << 8 | b[at + 3];
}
uint16_t block_word(const std::vector<uint8_t>& b, uint32_t at) { return (uint16_t)(b[at] << 8 | b[at + 1]); }

}  // namespace

// Sixteen group-7 tasks in the table's order: kinds, positions (the usual offsets for y in
// 0x800..0xF7FF), the block's +4 word, D2 (the row's or column's first position) and D1
// as the object task left it; the part from the part block.
TEST(FormationStarter, SixteenTasksAroundThePosition) {
    struct Slot {
        uint8_t kind;
        int16_t dx, dy;
        uint16_t word;
        int16_t d2x, d2y;
    } const want[16] = {
        {0xCA, -0x400, -0x600, 0x400, -0x400, -0x600}, {0xCA, 0x400, -0x600, 0x400, -0x400, -0x600},
        {0xCA, 0xC00, -0x600, 0x400, -0x400, -0x600},  {0xCB, -0x400, 0x600, 0x400, -0x400, 0x600},
        {0xCB, 0x400, 0x600, 0x400, -0x400, 0x600},    {0xCB, 0xC00, 0x600, 0x400, -0x400, 0x600},
        {0xCA, 0x1900, -0x800, 0x800, 0x1900, -0x800}, {0xCA, 0x1D00, -0x400, 0x800, 0x1900, -0x800},
        {0xCA, 0x1900, 0, 0x800, 0x1900, -0x800},      {0xCA, 0x1D00, 0x400, 0x800, 0x1900, -0x800},
        {0xCA, 0x1900, 0x800, 0x800, 0x1900, -0x800},  {0xCB, 0x1D00, -0x800, 0x800, 0x1900, -0x800},
        {0xCB, 0x1900, -0x400, 0x800, 0x1900, -0x800}, {0xCB, 0x1D00, 0, 0x800, 0x1900, -0x800},
        {0xCB, 0x1900, 0x400, 0x800, 0x1900, -0x800},  {0xCB, 0x1D00, 0x800, 0x800, 0x1900, -0x800},
    };
    for (uint16_t y : {0x0800, 0x2000, 0xF7FF}) {
        SCOPED_TRACE(y);
        EnemyPass p = start((uint32_t)X << 16 | y);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(6, 54, SLOT);
        ASSERT_EQ(tasks.size(), 16u);
        for (int t = 0; t < 16; ++t) {
            SCOPED_TRACE(t + 1);
            const Slot& w = want[t];
            EXPECT_EQ(tasks[t].slot, 7 + t);
            EXPECT_EQ(tasks[t].kind, w.kind);
            EXPECT_EQ(tasks[t].obj_flags, 0u);
            EXPECT_EQ(tasks[t].path, 0u);
            EXPECT_EQ(block_long(tasks[t].block, 0), (uint32_t)(uint16_t)(X + w.dx) << 16 | (uint16_t)(y + w.dy));
            EXPECT_EQ(block_word(tasks[t].block, 4), w.word);
            EXPECT_EQ(tasks[t].d2, (uint32_t)(uint16_t)(X + w.d2x) << 16 | (uint16_t)(y + w.d2y));
            EXPECT_EQ(tasks[t].d1, 0x1234FFFFu);
            for (uint32_t i = 6; i < 40; ++i) EXPECT_EQ(tasks[t].block[i], (uint8_t)(kPattern + i)) << i;
        }
        const uint32_t a = part();
        EXPECT_EQ(vxm_rig_r32(a), 0x80000000u);
        EXPECT_EQ(vxm_rig_r16(a + 4), 30u);
        EXPECT_EQ(vxm_rig_r32(a + 6), (uint32_t)X << 16 | y);
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(vxm_rig_r32(a + 10 + 4 * i), 0x11111111u * (i + 1)) << i;
        EXPECT_EQ(vxm_rig_r16(a + 30), 0x6666u);
        EXPECT_TRUE(enemy_started().empty());   // the tasks run from their own slots
    }
    // y 0x0500: task 1's sum borrows from x.
    start((uint32_t)X << 16 | 0x0500);
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(6, 54, SLOT);
    ASSERT_EQ(tasks.size(), 16u);
    EXPECT_EQ(block_long(tasks[0].block, 0), (uint32_t)(X - 0x401) << 16 | 0xFF00);
}

// The first object comes in update d + 1, object A first.
TEST(FormationStarter, StartDelay) {
    for (uint16_t d : {0, 1, 5}) {
        start(0x30002000, d);
        for (uint32_t u = 1; u <= d; ++u) {
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_TRUE(enemy_started().empty()) << d << " " << u;
            EXPECT_TRUE(enemy_calls(p, OBJTAB).empty()) << d << " " << u;
            EXPECT_EQ(vxm_rig_r16(part() + 2), d - u) << d << " " << u;
        }
        enemy_pass(SLOT);
        ASSERT_EQ(enemy_started().size(), 1u) << d;
        EXPECT_EQ(block_long(enemy_started()[0].block, 38), 0x600000u + 0x0F10) << d;   // entry 15's A word
        EXPECT_EQ(vxm_rig_r16(part() + 2), 0u) << d;
    }
}

// With n = 30: 32 objects in 32 updates, A and B alternating on the entries 15, 15, 14,
// ..., 0, 0; each with the common block, its table word at +38, 4 at +42, its parameter
// long at +26, its offset added to the part's x and y word by word in D2 (y 0x2000 +
// 0xF000 wraps to 0x1000 without a carry), type 0xB4 argument 1; A with the block's
// random byte, B with a fresh one. x follows the scroll every update. The task ends in
// the frame of the last object.
TEST(FormationStarter, ReleaseSequence) {
    start(0x30002000);
    vxm_rig_w16(w_scroll_frac + 4, 0x00C5);   // one pixel (0x40) x 3 a frame
    for (uint32_t j = 0; j < 32; ++j) {
        SCOPED_TRACE(j);
        const uint32_t e = 15 - j / 2;
        const bool b = j & 1;
        const uint8_t index = (uint8_t)vxm_rig_r8(w_random_index + 1);
        const size_t before = enemy_started().size();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(enemy_started().size(), before + 1);
        const uint16_t x = (uint16_t)(X - 0xC0 * (j + 1));
        const EnemyStarted& s = enemy_started().back();
        EXPECT_EQ(s.kind, 0xB4u);
        EXPECT_EQ(vxm_rig_r32(s.record + 60), 0x00B40001u);   // the type long the spawn keeps
        const uint32_t pos = b ? ((uint32_t)(uint16_t)(x + 0x0200) << 16 | (0x2800 + e))
                               : ((uint32_t)(uint16_t)(x + 0x0100) << 16 | (0x1000 + e));
        EXPECT_EQ(s.d[2], pos);
        EXPECT_EQ(vxm_rig_r32(s.record + 6), pos);
        const std::vector<uint8_t>& k = s.block;
        EXPECT_EQ(block_long(k, 0), 4u);
        EXPECT_EQ(block_long(k, 4), 0u);
        EXPECT_EQ(block_word(k, 8), 0u);
        EXPECT_EQ(k[10], 3u);
        EXPECT_EQ(k[11], enemy_random_b((uint8_t)(index + (b ? 2 : 1))));
        EXPECT_EQ(block_long(k, 12), 0x20002F01u);
        EXPECT_EQ(block_long(k, 16), 0x00020000u);
        EXPECT_EQ(block_long(k, 20), 0u);
        EXPECT_EQ(block_word(k, 24), 0u);
        EXPECT_EQ(block_long(k, 26), b ? param_b(e) : param_a(e));
        EXPECT_EQ(block_word(k, 30), 0u);
        for (uint32_t i = 32; i < 38; ++i) EXPECT_EQ(k[i], (uint8_t)(kPattern + i)) << i;
        const uint16_t word = b ? word_b(e) : word_a(e);
        EXPECT_EQ(block_long(k, 38), (uint32_t)(0x600000 + (int16_t)word));
        EXPECT_EQ(block_word(k, 42), 4u);
        EXPECT_EQ(vxm_rig_r16(part() + 6), x);
        EXPECT_EQ(p.status, j == 31 ? 0u : 0x8000u | SLOT);
    }
    // Entry 3's A word 0xFFF0 is taken as signed.
    EXPECT_EQ(block_long(enemy_started()[24].block, 38), 0x5FFFF0u);
}

// Return addresses, check points and cycles.
TEST(FormationStarter, ReturnsAndCycles) {
    EnemyPass p = start(0x30002000, 1, 2);
    EXPECT_EQ(enemy_returns(p, TASK_START),
              (std::vector<uint32_t>{0x0142A2, 0x0142AC, 0x0142B6, 0x0142CE, 0x0142D8, 0x0142E2, 0x014300, 0x01430C,
                                     0x014318, 0x014324, 0x014330, 0x014344, 0x014350, 0x01435C, 0x014368, 0x014374}));
    // MOVEA 4, LEA 8, MOVE.L 20, MOVE.W 12, MOVE.L 16(A5),(A1)+ 24, 5 x 20, MOVE.W 12: 180.
    // Row A: MOVE.L 16, SUBI.L 16, LEA 12, MOVEQ 4, MOVE.L # 12, MOVE.L D2,(A2) 12,
    // MOVE.W #,4(A2) 16, JSR 20: 108; 2 x (ADDI.W 16, JSR 20): 72. Row B: 16 + 16 + 12 +
    // 12 + 20 = 76; 72. Column A: 16 + 16 + 12 + 12 + 16 + 20 = 92; 4 x (ADDI.L 28,
    // JSR 20): 192. Column B: MOVE.L # 12, MOVE.L 12, ADDI.L 28, JSR 20: 72; 192. RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, INIT, 0x014262, 0x0144D0), 180u + 108 + 72 + 76 + 72 + 92 + 192 + 72 + 192 + 16);
    EXPECT_TRUE(enemy_check_points_in(p, 0x014262, 0x0144D0).empty());

    // A delay frame: JSR 20, SUBQ 16, BCS 8, RTS 16.
    EnemyPass d = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(d, SCREEN_X), std::vector<uint32_t>{0x0143D0});
    EXPECT_EQ(enemy_own_cycles(d, UPDATE, 0x0143CA, 0x0144D0), 60u);
    // The common part: JSR 20, SUBQ 16, BCS 10, CLR.W 16, LEA 12, MOVEQ 4, MOVE.L 12,
    // CLR.L 24, CLR.W 16, MOVE.B 16, JSR 20, MOVE.B 12, 2 x MOVE.L #,d16 24, CLR.L 24,
    // CLR.W 16, CLR.L 24, MOVE.W 12, 2 x LEA 8, BCHG 20: 338.
    // A: BNE 8, MOVE.W 14, EXT 4, ADDI.L 16, MOVE.L 16, MOVE.W 16, 2 x ADD 4,
    // MOVE.L d8(A2,Xn),d16 30, MOVE.L d8(A1,Xn) 18, ADD.W 12, SWAP 4, ADD.W 12, SWAP 4,
    // MOVE.L # 12, JMP 12: 186.
    EnemyPass a = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(a, RANDOM2), std::vector<uint32_t>{0x0143FA});
    EXPECT_EQ(enemy_own_cycles(a, UPDATE, 0x0143CA, 0x0144D0, {OBJTAB}), 338u + 186);
    // B: BNE 10, 14 + 4 + 16 + 16 + 16 + 4 + 4, MOVE.L 18, ADD 12, SWAP 4, ADD 12, SWAP 4,
    // MOVE.L 30, JSR 20, MOVE.B 12, MOVE.L # 12, JSR 20, SUBQ 16, BCS 8, RTS 16: 268.
    EnemyPass b = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(b, RANDOM2), (std::vector<uint32_t>{0x0143FA, 0x0144A0}));
    EXPECT_EQ(enemy_returns(b, OBJTAB), std::vector<uint32_t>{0x0144B0});
    EXPECT_EQ(enemy_own_cycles(b, UPDATE, 0x0143CA, 0x0144D0), 338u + 268);
    enemy_pass(SLOT);
    // The last B: BCS taken 10 and JMP 12 in place of 8 and RTS 16.
    EnemyPass last = enemy_pass(SLOT);
    EXPECT_EQ(last.status, 0u);
    EXPECT_EQ(enemy_calls(last, TASK_END).size(), 1u);
    EXPECT_EQ(enemy_own_cycles(last, UPDATE, 0x0143CA, 0x0144D0, {TASK_END}), 338u + 268 - 2);
}

// Both entries are translated routines of the dispatcher (the passes above reach them
// through it: the object task's JSR to the init, its JMP to the update).
TEST(FormationStarter, EntriesAreTranslated) {
    for (uint32_t entry : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
