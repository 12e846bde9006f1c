// The auxiliary multi-part object's end phase: the body's random drift, the type-0x93
// explosion objects by frame phase with their block, the final burst (fragments, the
// burst points of parts 8 and 9, the five remnants and their carries) and the timed
// bursts of parts 4-7 with their effect task; return addresses and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DRIFT = 0x01F6E8, EFFECT = 0x01F712, EXPLOSION = 0x01F74E, FINAL = 0x01F7F0;
constexpr uint32_t BURSTS = 0x0200FC;
constexpr uint32_t TAB64B = 0x057FA2, TAB128 = 0x057EBA, TAB64A = 0x057F4E, BYTE2 = 0x057DA8;
constexpr uint32_t RANDOM_BYTE = 0x057C84, MOVE = 0x05968A, OBJTAB_SPAWN = 0x03622A;
constexpr uint32_t FRAGMENTS = 0x04E016, TASK_START = 0x0581A8, DIR_TO_PLAYER = 0x059A36;
constexpr uint32_t PART_BURST = 0x02E44E, BURST_RANDOM = 0x02E43E, SCROLL_ADD = 0x057A2E;

using namespace aux_fields;

// The next random draws: index 0, so the draws read index 1, 2, ... of their tables.
void draws_from_zero() { vxm_rig_w16(w_random_index, 0); }
// The spawn block's 44 bytes as a pattern, to see what a routine leaves.
uint8_t pattern(uint32_t i) { return (uint8_t)(0x60 + i); }
void block_pattern() {
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, pattern(i));
}
std::vector<EnemyTaskRecord> tasks_of_kind(uint32_t kind) {
    std::vector<EnemyTaskRecord> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, AUX_SLOT))
        if (t.kind == kind) out.push_back(t);
    return out;
}

}  // namespace

// Every fourth frame a new speed (2 x the 64-table byte + 3, a byte) and direction (the
// 128-table byte); other frames keep them; the move follows either way, unless frozen.
TEST(AuxObjectDrift, ChoosesEveryFourthFrameAndMoves) {
    struct Case {
        uint16_t frame;
        uint16_t freeze;
        uint8_t speed, dir;
        bool moves;
    } const cases[] = {{8, 0, 0x23, 0x40, true}, {9, 0, 0x05, 0x00, true}, {4, 1, 0x23, 0x40, false},
                       {7, 1, 0x05, 0x00, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        aux_begin();
        aux_direct();
        draws_from_zero();
        vxm_test_rom_poke8(RANDOM_TAB64B + 1, 0x90);    // 2 x 0x90 + 3 = 0x123: byte 0x23
        vxm_test_rom_poke8(RANDOM_TAB128 + 2, 0x40);    // direction 0 after AND 63
        vxm_rig_w16(w_frame_count, c.frame);
        enemy_motion_freeze(c.freeze);
        w8(0, 26, 0x05);
        w8(0, 27, 0x00);
        w32(0, 6, 0x30002000);
        ASSERT_EQ(aux_call(DRIFT, 0), 0);
        EXPECT_EQ(r8(0, 26), c.speed);
        EXPECT_EQ(r8(0, 27), c.dir);
        const uint32_t dx = c.moves ? enemy_vx(c.speed) : 0, dy = c.moves ? enemy_vy(c.speed) : 0;
        EXPECT_EQ(r16(0, 6), 0x3000u + dx);
        EXPECT_EQ(r16(0, 8), 0x2000u + dy);
        EXPECT_EQ(aux_calls(MOVE).size(), 1u);
    }
    // The choosing frame's cycles, less the draws' and the move's.
    aux_begin();
    aux_direct();
    vxm_rig_w16(w_frame_count, 4);
    EXPECT_EQ(enemy_call_own_cycles(DRIFT, aux_record(), aux_part(0), {TAB64B, TAB128, MOVE}), 116u);
    EXPECT_EQ(aux_calls(TAB64B)[0].ret, 0x01F6FAu);
    EXPECT_EQ(aux_calls(TAB128)[0].ret, 0x01F708u);
}

// The effect task of a part burst: block +0..+19 as filled, +20..+39 as the block had
// them; kind 5, flags 0, path 0x0400; D1 and D2 into +4 and +8.
TEST(AuxObjectEffect, StartsOneEffectTaskAtThePart) {
    aux_begin();
    aux_direct();
    block_pattern();
    w32(6, 6, 0x2A001C00);
    w8(6, 30, 0x5B);
    CPU.a[2] = aux_part(6);
    CPU.d[1] = 0x00000001;
    CPU.d[2] = 0x12345678;
    const uint64_t own = enemy_call_own_cycles(EFFECT, aux_record(), aux_part(0), {TASK_START});
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, AUX_SLOT);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 0x05u);
    EXPECT_EQ(tasks[0].obj_flags, 0x00u);
    EXPECT_EQ(tasks[0].path, 0x0400u);
    EXPECT_EQ(tasks[0].d1, 1u);
    EXPECT_EQ(tasks[0].d2, 0x12345678u);
    const uint8_t head[20] = {0x2A, 0x00, 0x1C, 0x00, 0, 4, 0, 0, 0, 0, 0, 0, 48, 0, 1, 0x5B, 0, 7, 0, 0};
    for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(tasks[0].block[i], i < 20 ? head[i] : pattern(i)) << i;
    EXPECT_EQ(own, 168u);
}

// The frame phases: (D1 + frame) AND 7 = 0 spawns one type-0x93 object at part 0's
// position, else nothing is drawn or written.
TEST(AuxObjectExplosions, SpawnByFramePhase) {
    struct Case {
        uint16_t d1, frame;
        bool spawns;
    } const cases[] = {{0, 0, true}, {0, 8, true}, {0, 3, false}, {3, 5, true}, {3, 8, false},
                       {5, 3, true}, {5, 11, true}, {5, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        SCOPED_TRACE(c.frame);
        aux_begin();
        aux_direct();
        enemy_fake_objtab_type(0x93);
        block_pattern();
        vxm_rig_w16(w_frame_count, c.frame);
        CPU.d[1] = c.d1;
        CPU.d[4] = 0xFFFFFF00;
        ASSERT_EQ(aux_call(EXPLOSION, 0), 0);
        EXPECT_EQ(enemy_started().size(), c.spawns ? 1u : 0u);
        EXPECT_EQ(aux_calls(TAB64A).size(), c.spawns ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 20), c.spawns ? 0x04u : pattern(20));
    }
}

// The block of the type-0x93 object (as record offsets: the block's +n at +16 + n): the
// random steps on each word of D4 without carries, the rotated random word, part 0's
// byte +30, the look r AND 3, the fixed words, and +30..+43 as the block had them.
TEST(AuxObjectExplosions, FillTheBlock) {
    struct Case {
        uint32_t d4;
        uint8_t b, r1, r2, r3;           // the tab64a byte; byte2 draws for D3, +4 and +6
        uint16_t w4, w6, w10, w24;
    } const cases[] = {
        {0xFFFFFF00, 0x81, 0x06, 0x07, 0x00, 0x02FF, 0xF700, 0x0201, 2},
        {0xFA000C00, 0x7F, 0x03, 0x00, 0x00, 0xF600, 0x0400, 0xFE00, 3},
        {0xF9FFF400, 0x00, 0xFC, 0x0C, 0x0F, 0xF9FF, 0xFA00, 0x0000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d4);
        aux_begin();
        aux_direct();
        enemy_fake_objtab_type(0x93);
        block_pattern();
        draws_from_zero();
        vxm_test_rom_poke8(RANDOM_TAB64A + 1, c.b);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 2, c.r1);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 3, c.r2);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 4, c.r3);
        vxm_rig_w16(w_frame_count, 0);
        w32(0, 6, 0x2C001800);
        w8(0, 30, 0x77);
        CPU.d[1] = 0;
        CPU.d[4] = c.d4;
        ASSERT_EQ(aux_call(EXPLOSION, 0), 0);
        ASSERT_EQ(enemy_started().size(), 1u);
        const EnemyStarted& s = enemy_started()[0];
        EXPECT_EQ(s.kind, 0x93u);
        const auto spawns = aux_calls(OBJTAB_SPAWN);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].d[2], 0x2C001800u);
        EXPECT_EQ(spawns[0].d[3], 0x00930000u);
        EXPECT_EQ(vxm_rig_r32(s.record + 6), 0x2C001800u);
        EXPECT_EQ(vxm_rig_r32(s.record + 60), 0x00930000u);
        const auto word = [&](uint32_t at) { return (uint32_t)(s.block[at] << 8 | s.block[at + 1]); };
        struct Field {
            uint32_t at, value;
        } const fields[] = {{0, 0},      {2, 0},      {4, c.w4},     {6, c.w6},   {8, 0},
                            {10, c.w10}, {12, 0x1000}, {14, 0x7700}, {16, 0},     {18, 0},
                            {20, 0x0404}, {22, 0x0018}, {24, c.w24}, {26, 0x8010}, {28, 0}};
        for (const Field& f : fields) EXPECT_EQ(word(f.at), f.value) << f.at;
        for (uint32_t i = 30; i < 44; ++i) EXPECT_EQ(s.block[i], pattern(i)) << i;
    }
}

// A full object table: the block is written, nothing is spawned. And the return
// addresses of the draws and the spawning path's cycles.
TEST(AuxObjectExplosions, FullTableAndCycles) {
    aux_begin();
    aux_direct();
    enemy_fake_objtab_type(0x93);
    for (uint32_t r = 0; r < 60; ++r) vxm_rig_w16(w_object_table + 64 * r, 0x8000);
    block_pattern();
    vxm_rig_w16(w_frame_count, 0);
    CPU.d[1] = 0;
    CPU.d[4] = 0x12345678;
    ASSERT_EQ(aux_call(EXPLOSION, 0), 0);
    EXPECT_TRUE(enemy_started().empty());
    EXPECT_EQ(vxm_rig_r16(w_spawn_params + 20), 0x0404u);
    EXPECT_EQ(aux_calls(TAB64A)[0].ret, 0x01F762u);
    std::vector<uint32_t> rets;
    for (const VxmRigCall& c : aux_calls(BYTE2)) rets.push_back(c.ret);
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x01F774, 0x01F78E, 0x01F7A0}));

    aux_begin();
    aux_direct();
    enemy_fake_objtab_type(0x93);
    vxm_rig_w16(w_frame_count, 0);
    CPU.d[1] = 0;
    EXPECT_EQ(enemy_call_own_cycles(EXPLOSION, aux_record(), aux_part(0), {TAB64A, BYTE2, OBJTAB_SPAWN}), 534u);
}

// The final burst: two fragments of each of types 1-4; parts 8 and 9 moved to their
// burst points (32-bit: y's carry reaches x), the direction from there to the target
// player plus a random byte as the burst's size byte; five remnants of kind 0x1E with
// the path byte of part 0 at their offsets, the first and fourth with the carry.
TEST(AuxObjectFinalBurst, FragmentsBurstsAndRemnants) {
    aux_begin();
    aux_direct();
    enemy_player(0, 0x3000, 0x3000);
    draws_from_zero();
    w32(0, 6, 0x3000F800);
    w8(0, 30, 0x42);
    // Part 8: sizes 0x02/0x03 (0x06000400), offsets 0xF800F000, attribute bit 2 clear.
    w32(8, 6, 0x30002000);
    w8(8, 10, 0x02);
    w8(8, 11, 0x03);
    w32(8, 12, 0xF800F000);
    w8(8, 3, 0x00);
    // Part 9: sizes 0x80/0x00 (0x00010000), no offsets, attribute bit 2 set.
    w32(9, 6, 0x28001000);
    w8(9, 10, 0x80);
    w8(9, 11, 0x00);
    w32(9, 12, 0);
    w8(9, 3, 0x04);
    // Every draw of the byte table gives 0x30, whatever the fragments drew before.
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0x30);
    ASSERT_EQ(aux_call(FINAL, 0), 0);
    std::vector<uint32_t> d0s, rets;
    for (const VxmRigCall& c : aux_calls(FRAGMENTS)) {
        d0s.push_back(c.d[0]);
        rets.push_back(c.ret);
    }
    EXPECT_EQ(d0s, (std::vector<uint32_t>{0x00010001, 0x00010002, 0x00010003, 0x00010004}));
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x01F7FC, 0x01F804, 0x01F80C, 0x01F814}));
    // 0x30002000 + 0xF400F000 and 0x28001000 + 0xF6010400 (32-bit).
    EXPECT_EQ(r32(8, 6), 0x24011000u);
    EXPECT_EQ(r32(9, 6), 0x1E011400u);
    const auto dirs = aux_calls(DIR_TO_PLAYER);
    std::vector<VxmRigCall> randoms;
    for (const VxmRigCall& c : aux_calls(RANDOM_BYTE))
        if (c.ret == 0x01F862 || c.ret == 0x01F8B6) randoms.push_back(c);
    const auto bursts = aux_calls(PART_BURST);
    ASSERT_EQ(dirs.size(), 2u);
    ASSERT_EQ(bursts.size(), 2u);
    ASSERT_EQ(randoms.size(), 2u);
    EXPECT_EQ(dirs[0].d[0] & 0xFFFF, 0x2401u);
    EXPECT_EQ(dirs[0].d[1], 0x00001000u);
    EXPECT_EQ(dirs[1].d[0] & 0xFFFF, 0x1E01u);
    EXPECT_EQ(dirs[1].d[1], 0x00001400u);
    EXPECT_EQ((std::vector<uint32_t>{dirs[0].ret, randoms[0].ret, bursts[0].ret, dirs[1].ret, bursts[1].ret}),
              (std::vector<uint32_t>{0x01F85A, 0x01F862, 0x01F86A, 0x01F8AE, 0x01F8BE}));
    // D6 at the draw holds the direction; the burst gets it plus the drawn byte.
    EXPECT_EQ(bursts[0].a[2], aux_part(8));
    EXPECT_EQ(bursts[1].a[2], aux_part(9));
    EXPECT_EQ(bursts[0].d[6] & 0xFF, (randoms[0].d[6] + 0x30) & 0xFF);
    EXPECT_EQ(bursts[1].d[6] & 0xFF, (randoms[1].d[6] + 0x30) & 0xFF);
    const auto remnants = tasks_of_kind(0x1E);
    ASSERT_EQ(remnants.size(), 5u);
    struct Remnant {
        uint32_t position;
        uint8_t block4;
    } const expected[] = {{0x38010600, 5}, {0x3801EA00, 5}, {0x2C00F800, 4}, {0x22010A00, 5}, {0x2201E600, 5}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::vector<uint8_t>& b = remnants[i].block;
        EXPECT_EQ((uint32_t)(b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]), expected[i].position);
        EXPECT_EQ((uint32_t)(b[4] << 8 | b[5]), expected[i].block4);
        EXPECT_EQ(remnants[i].obj_flags, 0u);
        EXPECT_EQ(remnants[i].path, 0x42u);
    }
}

// The final burst's own cycles (both attribute bits clear), less its callees'.
TEST(AuxObjectFinalBurst, Cycles) {
    aux_begin();
    aux_direct();
    enemy_player(0, 0x3000, 0x3000);
    EXPECT_EQ(aux_own_cycles(FINAL, 0, 0x01F942), 1064u);
}

// A part bursts when its time equals D2.w: its effect task and the random burst at the
// burst point (sizes, offsets and the box's first long, 32-bit), the position back, the
// part destroyed, the flash count 2 and layer 2's pending y + 0x3C00. Two parts with one
// time burst in part order with D1 = 7 - n and add the shift twice.
TEST(AuxObjectPartBursts, BurstAtTheirTimes) {
    struct Case {
        uint16_t count;
        std::vector<int> bursting;
    } const cases[] = {{150, {5}}, {250, {4}}, {100, {6, 7}}, {99, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        aux_begin();
        aux_direct();
        const uint16_t times[] = {250, 150, 100, 100};
        for (int n = 4; n <= 7; ++n) {
            w16(n, 26, times[n - 4]);
            w32(n, 6, 0x30002000);
            w8(n, 10, 0x02);
            w8(n, 11, 0x03);
            w32(n, 12, 0xF800F000);
            w32(n, 16, 0x01000E00);
            w8(n, 30, 0x10 + n);
        }
        w8(7, 1, 0x80);                       // already destroyed: bursts all the same
        vxm_rig_w16(w_flash_count, 0);
        vxm_rig_w16(w_scroll_frac + 10, 0x0100);
        CPU.d[2] = 0xABCD0000u | c.count;
        ASSERT_EQ(aux_call(BURSTS, 0), 0);
        const auto effects = aux_calls(EFFECT);
        const auto randoms = aux_calls(BURST_RANDOM);
        ASSERT_EQ(effects.size(), c.bursting.size());
        ASSERT_EQ(randoms.size(), c.bursting.size());
        for (size_t i = 0; i < c.bursting.size(); ++i) {
            const int n = c.bursting[i];
            EXPECT_EQ(effects[i].a[2], aux_part(n));
            EXPECT_EQ(effects[i].d[1] & 0xFFFF, (uint32_t)(7 - n));
            EXPECT_EQ(effects[i].ret, 0x02012Cu);
            EXPECT_EQ(randoms[i].a[2], aux_part(n));
            EXPECT_EQ(randoms[i].ret, 0x020132u);
        }
        // Each effect task at the burst point 0x30002000 + 0xFF010200.
        const auto effect_tasks = tasks_of_kind(0x05);
        size_t with_point = 0;
        for (const EnemyTaskRecord& t : effect_tasks)
            with_point += t.path == 0x0400 && t.block[0] == 0x2F && t.block[1] == 0x01 && t.block[2] == 0x22 &&
                          t.block[3] == 0x00;
        EXPECT_EQ(with_point, c.bursting.size());
        for (int n = 4; n <= 7; ++n) {
            SCOPED_TRACE(n);
            bool burst = false;
            for (int b : c.bursting) burst = burst || b == n;
            EXPECT_EQ(r32(n, 6), 0x30002000u);
            EXPECT_EQ(r16(n, 0), burst ? 0x8080u : n == 7 ? 0x0080u : 0u);
        }
        EXPECT_EQ(vxm_rig_r16(w_flash_count), c.bursting.empty() ? 0u : 2u);
        EXPECT_EQ(vxm_rig_r16(w_scroll_frac + 10), (0x0100u + 0x3C00u * (uint32_t)c.bursting.size()) & 0xFFFF);
        for (const VxmRigCall& s : aux_calls(SCROLL_ADD)) {
            EXPECT_EQ(s.d[0] & 0xFFFF, 0x3C00u);
            EXPECT_EQ(s.d[1] & 0xFFFF, 10u);
            EXPECT_EQ(s.ret, 0x020150u);
        }
    }
}

// Part 4 bursting, 5-7 not: the step's own cycles and its check points (the part loop's
// DBRA), worked out from the instruction times.
TEST(AuxObjectPartBursts, CyclesAndCheckPoints) {
    aux_begin();
    aux_direct();
    w16(4, 26, 200);
    CPU.d[2] = 200;
    EXPECT_EQ(enemy_call_own_cycles(BURSTS, aux_record(), aux_part(0), {EFFECT, BURST_RANDOM, SCROLL_ADD}), 482u);
    aux_direct();
    CPU.d[2] = 1;
    vxm_rig_trace_check_points(BURSTS, 0x02015C);
    ASSERT_EQ(aux_call(BURSTS, 0), 0);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x020156, 0x020156, 0x020156}));
}
