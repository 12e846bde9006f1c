// The releases of the enemy library: the fixed fragment set, the spawn blocks of the
// group-7 effect task and of object-table type 0x93, the kind-0xB3 task start, and the
// entry that runs into untraced code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Calls each release routine directly and compares the memory, registers and cycle count it leaves
// with fixed values. Each test resets the machine with enemy_begin. Those that need a parent then
// lay a fake part at the scratch address, point A6 at it, and some also paint the spawn block with
// 0xAA. The block lives in shared work RAM, so a test has to paint it before the call and read it
// back before anything else writes there.
constexpr uint32_t SET = 0x01664E, TASK7 = 0x016676, TYPE93 = 0x0166B0, KIND_B3 = 0x0146AC;
constexpr uint32_t FRAGMENT_SPAWN = 0x04E016;
constexpr uint32_t PART = ENEMY_SCRATCH;
constexpr uint32_t kBlockBytes = 44;

// The long at +6 is the position, x 0x3100 and y 0x2400. The byte at +30 is an arbitrary marker
// that the expected blocks look for at +15 (task) or +14 (type 0x93).
void part() {
    vxm_rig_w32(PART + 6, 0x31002400);
    vxm_rig_w8(PART + 30, 0x5C);
    CPU.a[6] = PART;
}

// Paints four bytes beyond the 44-byte block, so that a write past its end shows up as well as a
// byte the routine leaves alone.
void prefill_block() {
    for (uint32_t i = 0; i < kBlockBytes + 4; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
}

std::vector<uint8_t> block() {
    std::vector<uint8_t> b;
    for (uint32_t i = 0; i < kBlockBytes + 4; ++i) b.push_back((uint8_t)vxm_rig_r8(w_spawn_params + i));
    return b;
}

// The expected block: the given bytes from +0, 0xAA after them.
std::vector<uint8_t> expected(std::vector<uint8_t> head) {
    while (head.size() < kBlockBytes + 4) head.push_back(0xAA);
    return head;
}

// A cell is 32 bytes. Bit 15 of its first word marks it taken, and the word at +16 holds four
// times the fragment type.
uint32_t fragment(int i) { return w_fragment_pool + 32 * (uint32_t)i; }

}  // namespace

TEST(SpawnBlockTask7, WritesTheTaskBlockAndItsRegisters) {
    enemy_begin();
    part();
    prefill_block();
    // Marker values: the routine must leave D1 and D2 as they were.
    CPU.d[1] = 0x11111111;
    CPU.d[2] = 0x22222222;
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(TASK7), 0);
    EXPECT_EQ(block(), expected({0x31, 0x00, 0x24, 0x00, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 32, 0, 1, 0x5C,
                                 0x00, 0x01, 0x00, 0x00}));
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x05010500u);
    EXPECT_EQ(CPU.a[2], 0x10E7E6u);
    // A0 ends just past the 20 bytes written, and A2 is 14 lower, at +6 of the block.
    EXPECT_EQ(CPU.a[0], 0x10E7F4u);
    EXPECT_EQ(CPU.d[1], 0x11111111u);
    EXPECT_EQ(CPU.d[2], 0x22222222u);
    // LEA 12, the block 24 + 12 + 4 + 20 + 12 + 12 + 12 + 12 + 16 + 20, MOVEQ 4,
    // MOVE.L #imm 12, RTS 16.
    EXPECT_EQ(CPU.cycles - before, 188u);
}

TEST(SpawnBlockType93, WritesTheObjectBlockAndItsRegisters) {
    enemy_begin();
    part();
    prefill_block();
    CPU.d[1] = 0x11111111;
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(TYPE93), 0);
    // +14/+15: A6's byte +30, then 1 (the task block has them the other way round).
    EXPECT_EQ(block(), expected({0x00, 0x00, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0x5C, 1,
                                 0x00, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0, 0, 0x80, 0x10, 0, 0}));
    // D1 ends as zero, while position and type leave in D2 and D3 instead of in the block, whose
    // first long has no position.
    EXPECT_EQ(CPU.d[1], 0u);
    EXPECT_EQ(CPU.d[2], 0x31002400u);
    EXPECT_EQ(CPU.d[3], 0x00930001u);
    EXPECT_EQ(CPU.a[0], 0x10E7FEu);
    // MOVEQ 4, LEA 12, the block 8 + 12 + 12 + 8 + 8 + 12 + 8 + 16 + 12 + 20 + 12 + 8 + 8 +
    // 12 + 8, MOVE.L 16, MOVE.L #imm 12, RTS 16.
    EXPECT_EQ(CPU.cycles - before, 224u);
}

// The type-0x93 block handed to the object table reaches the object whole, with the
// position and type long.
TEST(SpawnBlockType93, FeedsTheObjectTableSpawn) {
    enemy_begin();
    enemy_fake_objtab_type(0x93);
    part();
    prefill_block();
    ASSERT_EQ(vxm_rig_call(TYPE93), 0);
    // The spawn takes D2 and D3 as the previous call left them, so nothing may change the
    // registers in between.
    ASSERT_EQ(vxm_rig_call(0x03622A), 0);
    ASSERT_EQ(enemy_started().size(), 1u);
    const EnemyStarted& s = enemy_started()[0];
    EXPECT_EQ(s.kind, 0x93u);
    EXPECT_EQ(vxm_rig_r32(s.record + 6), 0x31002400u);
    EXPECT_EQ(vxm_rig_r32(s.record + 60), 0x00930001u);
    std::vector<uint8_t> want = block();
    // The object keeps 44 bytes, so the four guard bytes are dropped. The 0xAA bytes from +30 on
    // must arrive too.
    want.resize(kBlockBytes);
    EXPECT_EQ(s.block, want);
}

TEST(StartTaskKindB3, StartsAGenericObjectTaskWithTheBlock) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "group full" : "a slot free");
        enemy_begin();
        part();
        prefill_block();
        for (int slot = 5; slot <= 54; ++slot) vxm_rig_w16(enemy_record(slot), full ? 0x8000 | slot : 0);
        // Slot 5 is taken in both cases, which makes slot 6 the first free one.
        vxm_rig_w16(enemy_record(5), 0x8005);
        CPU.d[1] = 0x11223344;
        CPU.d[2] = 0x55667788;
        // Entry tracing has to be on before the call, because the cycles of the routine jumped to
        // are subtracted from the total below.
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(KIND_B3), 0);
        // MOVEQ 4, MOVE.L #imm 12, MOVE.L 6(A6),(xxx).L 32, JMP 12.
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(0x0581A8), 60u);
        // Carry set reports that no slot was free.
        EXPECT_EQ(CPU.flag_c, full);
        EXPECT_EQ(block(), expected({0x31, 0x00, 0x24, 0x00}));
        const uint32_t r = enemy_record(6);
        if (full) {
            EXPECT_EQ(vxm_rig_r16(r), 0x8006u);
            // With the group full, slot 6 must not have received D1.
            EXPECT_NE(vxm_rig_r32(r + 4), 0x11223344u);
        } else {
            EXPECT_EQ(vxm_rig_r16(r), 0x8006u);
            EXPECT_EQ(vxm_rig_r32(r + 4), 0x11223344u);
            EXPECT_EQ(vxm_rig_r32(r + 8), 0x55667788u);
            EXPECT_EQ(vxm_rig_r32(r + 12), 0xB3000000u);
            // The record takes 40 bytes of the block, including the painted ones after the
            // position.
            for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(vxm_rig_r8(r + 16 + i), block()[i]) << i;
        }
    }
}

TEST(SpawnFragmentSet, TenFragmentsAsTheCellsAllow) {
    struct Case {
        int free;
        std::vector<int> types;   // of the cells filled, in pool order
        bool carry;
    };
    // The full order is six of type 0, two of type 1, then one each of types 2 and 3. Seven free
    // cells therefore hold six 0s and a single 1, and ten are just enough, so carry stays clear.
    const Case cases[] = {
        {4, {0, 0, 0, 0}, true},
        {7, {0, 0, 0, 0, 0, 0, 1}, true},
        {10, {0, 0, 0, 0, 0, 0, 1, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        enemy_begin();
        part();
        // Cells are taken from the front: with 4 free, cells 0 to 15 are marked and 16 to 19
        // remain.
        const int first_free = 20 - c.free;
        for (int i = 0; i < first_free; ++i) vxm_rig_w16(fragment(i), 0x8000);
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SET), 0);
        const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(FRAGMENT_SPAWN);
        EXPECT_EQ(CPU.flag_c, c.carry);
        std::vector<int> types;
        for (int i = first_free; i < 20; ++i)
            if (vxm_rig_r16(fragment(i)) & 0x8000) types.push_back((int)(vxm_rig_r16(fragment(i) + 16) / 4));
        EXPECT_EQ(types, c.types);
        const std::vector<uint32_t> rets = vxm_rig_returns_of(FRAGMENT_SPAWN);
        // All four spawn calls happen even when the pool runs out early. The last is reached by a
        // jump, so its return address belongs to the caller and only the first three are compared.
        ASSERT_EQ(rets.size(), 4u);
        EXPECT_EQ(std::vector<uint32_t>(rets.begin(), rets.begin() + 3),
                  (std::vector<uint32_t>{0x01665A, 0x016666, 0x01666E}));
        // MOVE.L #imm 12 + JSR 20, twice; MOVEQ 4 + JSR 20; MOVEQ 4 + JMP 12.
        EXPECT_EQ(own, 104u);
        EXPECT_EQ(CPU.d[0], 3u);
        // When everything fits, A0 is left at the last cell filled.
        if (!c.carry) { EXPECT_EQ(CPU.a[0], fragment(19)); }
    }
}

TEST(Entry0147F0, StopsInUntracedCode) {
    enemy_begin();
    CPU.d[0] = 0x12340000;
    CPU.d[1] = 0x56780001;
    const uint64_t before = CPU.cycles;
    // The stop code comes back in place of 0 once the branch leaves the translated code.
    EXPECT_EQ(vxm_rig_call(0x0147F0), VXM_STOP_UNTRACED);
    EXPECT_EQ(CPU.cycles - before, 26u);   // ORI.W 8 x 2, BRA 10
    EXPECT_EQ(vxm_untraced_target, 0x014818u);
    // Only the low words change: 0x0000 becomes 0x0001 here and 0x0001 becomes 0x007F in D1, with
    // both high words kept.
    EXPECT_EQ(CPU.d[0], 0x12340001u);
    EXPECT_EQ(CPU.d[1], 0x5678007Fu);
}
