// The break-up objects through the generic object task: the pieces' tables taken from
// the last entry on, the long offsets, the block's status addend, fragments and
// explosions (a full fragment pool included), the part-count guard, and the per-frame
// routine's steps, its end with no colour left and its stop when a piece ends the task.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 11;
constexpr uint32_t KIND = 0x30;
constexpr uint32_t INIT6 = 0x016480, ALT6 = 0x016550, INIT7 = 0x016594, UPDATE = 0x01651C;
constexpr uint32_t FRAGMENTS = 0x04E016, BEGIN_KEEP = 0x053C64, STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t SCRIPT = 0x0DC000, END_SCRIPT = 0x0DC040;
constexpr uint8_t SHOWN = 0x25;   // the colour the test script gives

struct Kind {
    uint32_t init;
    uint32_t pieces;
    uint32_t status_table, countdowns, fragments, offsets;   // the tables of the kind
    uint32_t first_long;                                     // status and attribute before the addends
    uint32_t attr_table = 0, drift_table = 0;
};
const Kind kSix = {INIT6, 6, 0x016478, 0x0164F2, 0x0164FE, 0x016504, 0x80700020};
const Kind kAlt = {ALT6, 6, 0x01657C, 0x0164F2, 0x0164FE, 0x016504, 0x80300030};
const Kind kSeven = {INIT7, 7, 0x01658A, 0x01661C, 0x01662A, 0x016632, 0x80F00030, 0x016582, 0x01660E};

// Entry k of the tables: status addends 1 + k (the explosion kind), countdowns 3 k (entry
// 0 shows at once), fragment types 1 + k, offsets (0x100 (k + 1), 0x200 + 0x10 k),
// attribute addends 0xF0 + k (wrapping in the byte), drift words 0x1000 k + k.
uint8_t status_add(uint32_t k) { return (uint8_t)(1 + k); }
uint16_t countdown(uint32_t k) { return (uint16_t)(3 * k); }
uint8_t fragment(uint32_t k) { return (uint8_t)(1 + k); }
uint32_t offset(uint32_t k) { return (0x100u * (k + 1)) << 16 | (0x200 + 0x10 * k); }
uint8_t attr_add(uint32_t k) { return (uint8_t)(0xF0 + k); }
uint16_t drift(uint32_t k) { return (uint16_t)(0x1000 * k + k); }

void tables(const Kind& kind) {
    for (uint32_t k = 0; k < kind.pieces; ++k) {
        vxm_test_rom_poke8(kind.status_table + k, status_add(k));
        vxm_test_rom_poke16(kind.countdowns + 2 * k, countdown(k));
        vxm_test_rom_poke8(kind.fragments + k, fragment(k));
        vxm_test_rom_poke32(kind.offsets + 4 * k, offset(k));
        if (kind.attr_table) vxm_test_rom_poke8(kind.attr_table + k, attr_add(k));
        if (kind.drift_table) vxm_test_rom_poke16(kind.drift_table + 2 * k, drift(k));
    }
    // Every explosion kind: no blink; colour SHOWN, code 0x0111 for 4 steps, then the end.
    const uint16_t script[] = {0x801C, SHOWN << 8, 3, 0x0111, 0x8000, 0, 0x0111};
    for (uint32_t i = 0; i < 7; ++i) vxm_test_rom_poke16(SCRIPT + 2 * i, script[i]);
    vxm_test_rom_poke16(END_SCRIPT, 0x8000);
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, SCRIPT);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, 0xFFFF);
    }
}

struct Start {
    uint32_t position = 0x30002000;
    uint16_t status_add = 0x0004;
    uint8_t tag = 0x5A;
    int count_word = -1;   // default: the kind's pieces less one
};

// Starts a break-up of `kind` in SLOT with the block's position and addend and the tag
// byte (task +15, the starter's D3), and runs its first pass.
EnemyPass start(const Kind& kind, const Start& s = Start{}) {
    enemy_begin();
    tables(kind);
    enemy_kind(KIND, s.count_word < 0 ? kind.pieces - 1 : (uint32_t)s.count_word, kind.init, UPDATE);
    std::vector<uint8_t> block = {(uint8_t)(s.position >> 24), (uint8_t)(s.position >> 16), (uint8_t)(s.position >> 8),
                                  (uint8_t)s.position, (uint8_t)(s.status_add >> 8), (uint8_t)s.status_add};
    enemy_task({SLOT, KIND, 0x00, s.tag, 0, 0, block});
    return enemy_pass(SLOT);
}

uint32_t piece(uint32_t i) { return enemy_part(SLOT, (int)i); }

std::vector<std::string> warnings;
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) warnings.emplace_back(text);
}
const HostCallbacks kHost = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

}  // namespace

// Piece i takes entry k = n-1-i of every table: its status (plus the block's addend on
// the third piece of six, the fifth of seven; the first piece unflipped), its attribute,
// drift, countdown (one step of it run by the explosion's first step; entry 0's 0 shows
// the script's colour at once), position (a long sum), tag byte and its two fragments.
TEST(Breakups, PiecesTakeTheTablesFromTheLastEntry) {
    for (const Kind* kind : {&kSix, &kAlt, &kSeven}) {
        SCOPED_TRACE(testing::Message() << std::hex << kind->init);
        EnemyPass p = start(*kind);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint32_t n = kind->pieces, added = n == 6 ? 2 : 4;
        const std::vector<EnemyCell> cells = enemy_cells(w_fragment_pool, 20);
        ASSERT_EQ(cells.size(), 2 * n);
        const std::vector<VxmRigCall> spawns = enemy_calls(p, FRAGMENTS);
        ASSERT_EQ(spawns.size(), n);
        for (uint32_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const uint32_t k = n - 1 - i, a = piece(i);
            uint32_t status = (kind->first_long >> 16) + status_add(k) + (i == added ? 4 : 0);
            if (i == 0) status &= 0xFFDF;
            // The explosion start: byte +0 AND 0x86, byte +1 bit 7 set.
            EXPECT_EQ(vxm_rig_r16(a), (status & 0x8600) | (status & 0xFF) | 0x80);
            const uint8_t attr_low = (uint8_t)((kind->first_long & 0xFF) + (kind->attr_table ? attr_add(k) : 0));
            // A first explosion start clears the flips; the seven pieces start as destroyed.
            EXPECT_EQ(vxm_rig_r8(a + 3), kind->first_long & 0x00800000 ? attr_low : attr_low & 0xF3);
            EXPECT_EQ(vxm_rig_r8(a + 2), k == 0 ? SHOWN : 0);
            EXPECT_EQ(vxm_rig_r16(a + 16), k == 0 ? 3u : countdown(k) - 1u);
            EXPECT_EQ(vxm_rig_r16(a + 26), kind->drift_table ? drift(k) : 0u);
            EXPECT_EQ(vxm_rig_r8(a + 30), 0x5Au);
            const uint32_t pos = 0x30002000 + offset(k);   // entry 0's drift word is 0
            EXPECT_EQ(vxm_rig_r32(a + 6), pos);
            // Two fragments of the entry's type, thrown from the piece at its new place.
            EXPECT_EQ(spawns[i].d[0], 0x00010000u | fragment(k));
            EXPECT_EQ(spawns[i].a[6], a);
            EXPECT_EQ(cells[2 * i].address, w_fragment_pool + 64 * i);
        }
        EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), n);
    }
}

// The offset is one long addition: y 0xFF00 + 0x0200 carries into x. An addend of 0
// leaves the tables' status words.
TEST(Breakups, OffsetsCarryIntoXAndAZeroAddend) {
    Start s;
    s.position = 0x3000FF00;
    s.status_add = 0;
    start(kSix, s);
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t k = 5 - i;
        EXPECT_EQ(vxm_rig_r16(piece(i) + 6), 0x3001u + 0x100 * (k + 1)) << i;
        EXPECT_EQ(vxm_rig_r16(piece(i) + 8), 0x0100u + 0x10 * k) << i;
        EXPECT_EQ(vxm_rig_r8(piece(i) + 1), (uint32_t)((i == 0 ? 0xD0 : 0xF0) + status_add(k))) << i;
    }
}

// With the fragment pool full every piece still explodes; no cell changes.
TEST(Breakups, FullFragmentPoolStillStartsEveryExplosion) {
    for (const Kind* kind : {&kSix, &kSeven}) {
        enemy_begin();
        tables(*kind);
        enemy_kind(KIND, kind->pieces - 1, kind->init, UPDATE);
        enemy_task({SLOT, KIND, 0x00, 0x5A, 0, 0, {0x30, 0x00, 0x20, 0x00, 0x00, 0x00}});
        for (uint32_t c = 0; c < 20; ++c) vxm_rig_w16(w_fragment_pool + 32 * c, 0x8000 | c);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), kind->pieces);
        for (uint32_t c = 0; c < 20; ++c) EXPECT_EQ(vxm_rig_r16(w_fragment_pool + 32 * c), 0x8000u | c);
        for (uint32_t i = 0; i < kind->pieces; ++i) {
            EXPECT_NE(vxm_rig_r8(piece(i) + 1) & 0x80, 0u) << i;
            EXPECT_EQ(vxm_rig_r32(piece(i) + 20), i == kind->pieces - 1 ? SCRIPT + 8 : SCRIPT) << i;   // the colour and a frame read
        }
    }
}

// The per-frame routine: one explosion step of each piece, in part order, while any
// piece shows a colour; with none, the task ends without a step.
TEST(Breakups, UpdateStepsEveryPieceUntilNoneShows) {
    start(kSix);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    std::vector<VxmRigCall> steps = enemy_calls(p, STEP);
    ASSERT_EQ(steps.size(), 6u);
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(steps[i].ret, 0x01653Eu) << i;
    // The shown piece drew itself; the others counted their countdowns on.
    EXPECT_EQ(p.sprites.size() + p.staging_a.size() + p.staging_b.size(), 1u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(vxm_rig_r16(piece(i) + 16), countdown(5 - i) - 2u) << i;

    for (uint32_t i = 0; i < 6; ++i) vxm_rig_w8(piece(i) + 2, 0);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_TRUE(enemy_calls(q, STEP).empty());
    EXPECT_EQ(enemy_calls(q, TASK_END).size(), 1u);
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(vxm_rig_r8(piece(i)), 1u) << i;
}

// A piece before the last whose script ends without bit 4 ends the task inside its
// step: the walk stops there, and the cells behind the task's parts stay as they were.
TEST(Breakups, APieceThatEndsTheTaskStopsTheWalk) {
    start(kSix);
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_rig_w8(piece(i) + 2, SHOWN);
        vxm_rig_w16(piece(i) + 16, 100);
    }
    const uint32_t ender = piece(2);
    vxm_rig_w8(ender + 1, 0xA3);   // destroyed, view follow; bit 4 clear: the end releases the task
    vxm_rig_w16(ender + 16, 0);
    vxm_rig_w32(ender + 20, END_SCRIPT);
    const uint32_t behind = piece(6);
    std::vector<uint8_t> before;
    for (uint32_t a = behind; a < behind + 4 * 32; ++a) before.push_back((uint8_t)vxm_rig_r8(a));
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 3u);
    for (uint32_t a = behind; a < behind + 4 * 32; ++a) EXPECT_EQ(vxm_rig_r8(a), before[a - behind]) << std::hex << a;
    for (uint32_t i = 3; i < 6; ++i) EXPECT_EQ(vxm_rig_r16(piece(i) + 16), 100u) << i;
}

// Return addresses, check points and the routines' own cycles.
TEST(Breakups, ReturnsCheckPointsAndCycles) {
    struct Case {
        const Kind* kind;
        std::vector<uint32_t> fragment_returns, explode_returns;
        uint32_t loops[2];   // the two loops' DBRA addresses
        uint64_t cycles;
    } const cases[] = {
        // Status words: MOVEQ 4, MOVEQ 4, MOVEA 4; 6 x (MOVE.L #,(A0) 20, MOVE.B d8(PC,Xn) 14,
        // ADD.W Dn,(A0) 12, LEA 8); DBRA 5 x 10 + 14: 400. ANDI 16, MOVE.W 12, ADD.W 16: 44.
        // MOVE.L 16, MOVE.B 12, MOVEQ 4: 32. 6 x (CLR.W 16, CLR.W 16, MOVE.B 12, MOVE.W 4,
        // ADD.W 4, MOVE.W d8(PC,Xn),d16 22, ADD.W 4, MOVE.L d8(PC,Xn) 18, ADD.L 8,
        // MOVE.L 16, MOVE.L # 12, MOVE.B 14, JSR 20, JSR 20, LEA 8): 1164; DBRA 64; RTS 16.
        {&kSix, {0x0164E2}, {0x0164E8}, {0x016496, 0x0164EC}, 400 + 44 + 32 + 1164 + 64 + 16},
        // The same and BRA.W 10.
        {&kAlt, {0x0164E2}, {0x0164E8}, {0x016566, 0x0164EC}, 400 + 44 + 10 + 32 + 1164 + 64 + 16},
        // MOVEQ 4, MOVEA 4, MOVEQ 4; 7 x (MOVE.L # 12, ADD.B d8(PC,Xn) 14, MOVE.L D0,(A0) 12,
        // MOVE.B 14, ADD.W 12, LEA 8); DBRA 6 x 10 + 14: 590. 44; 32. 7 x (CLR.W 16,
        // MOVE.B 12, MOVE.W 4, ADD.W 4, 2 x MOVE.W 22, ADD.W 4, MOVE.L 18, ADD.L 8, MOVE.L 16,
        // MOVE.L # 12, MOVE.B 14, 2 x JSR 20, LEA 8): 1400; DBRA 74; RTS 16.
        {&kSeven, {0x0165FE}, {0x016604}, {0x0165B0, 0x016608}, 590 + 44 + 32 + 1400 + 74 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind->init);
        EnemyPass p = start(*c.kind);
        const uint32_t n = c.kind->pieces;
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>(n, c.fragment_returns[0]));
        EXPECT_EQ(enemy_returns(p, BEGIN_KEEP), std::vector<uint32_t>(n, c.explode_returns[0]));
        std::vector<uint32_t> loops(n - 1, c.loops[0]);
        if (c.kind == &kAlt) loops.push_back(0x016576);   // the BRA.W back into the first init
        loops.insert(loops.end(), n - 1, c.loops[1]);
        EXPECT_EQ(enemy_check_points_in(p, 0x016480, 0x01660E), loops);
        EXPECT_EQ(enemy_own_cycles(p, c.kind->init, 0x016480, 0x01660E), c.cycles);
    }
    // The update of six shown pieces: MOVEQ 4, MOVE.B 12, MOVE.W 4, MOVEA 4, MOVEQ 4;
    // 6 x (OR.B d16 12, LEA 8); DBRA 64; BEQ 8; 6 x (MOVE.W (A6) 8, JSR 20, LEA 8);
    // DBRA 64; RTS 16. With none shown: the BEQ taken (10), JMP 12.
    start(kSix);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, 0x01651C, 0x01654E), 28u + 120 + 64 + 8 + 216 + 64 + 16);
    std::vector<uint32_t> loops(5, 0x016530);
    loops.insert(loops.end(), 5, 0x016542);
    EXPECT_EQ(enemy_check_points_in(p, 0x01651C, 0x01654E), loops);
    for (uint32_t i = 0; i < 6; ++i) vxm_rig_w8(piece(i) + 2, 0);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(q, UPDATE, 0x01651C, 0x01654E, {TASK_END}), 28u + 120 + 64 + 10 + 12);
}

// The four entries are translated routines of the dispatcher (the passes above reach
// them through it: the object task's JSR to the init, its JMP to the update).
TEST(Breakups, EntriesAreTranslated) {
    for (uint32_t entry : {INIT6, ALT6, INIT7, UPDATE}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
