// Large object G's end-sequence effects, called for part 0 (the blow-ups' effect task for
// its part) of a task record in scratch RAM as the end sequence calls them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kJitter = 0x03C4DA, kEffectTask = 0x03C504, kThrower = 0x03C540, kFinal = 0x03C610,
                   kBlowUps = 0x03CD0A;
constexpr uint32_t kTab64b = 0x057FA2, kTab128 = 0x057EBA, kByte2 = 0x057DA8, kByte = 0x057C84,
                   kObjMove = 0x05968A, kSpawn = 0x03622A, kTaskStart = 0x0581A8, kBurstRandom = 0x02E43E,
                   kBurst = 0x02E44E, kScroll = 0x057A2E, kFragments = 0x04E016, kDirPoint64 = 0x059A36;
constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100;
constexpr uint32_t kLayer2Y = w_scroll_frac + 10;
constexpr uint8_t kRandomStart = 0x40;   // the random index before each call

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t part(uint32_t k) { return kP0 + 32 * k; }
uint32_t block_byte(uint32_t i) { return 0xA0 + i; }     // the spawn block as found
uint32_t word_of(const std::vector<uint8_t>& b, size_t i) { return (uint32_t)b[i] << 8 | b[i + 1]; }
uint32_t long_of(const std::vector<uint8_t>& b, size_t i) { return word_of(b, i) << 16 | word_of(b, i + 2); }

// The n-th draw of the call (1-based) reads index start + n of the byte tables, that
// index AND 127 of the 128-byte table and AND 63 of the 64-byte ones.
uint32_t draw(uint32_t n) { return (kRandomStart + n) & 0xFF; }

void arrange() {
    enemy_begin();
    vxm_test_throw_bytes_for_large_g_thrower(vxm_program_rom);
    for (uint32_t a = kTask; a < kP0 + 28 * 32; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w32(kTask + 6, kP0);
    vxm_rig_w8(kTask + 4, 27);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, block_byte(i));
    for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0);
    enemy_fake_objtab_type_claiming(VXM_TEST_TYPE93);
    vxm_rig_w16(w_random_index, kRandomStart);
    vxm_rig_w16(w_flash_count, 0);
    vxm_rig_w16(kLayer2Y, 0x0100);
}

EnemyPass call(uint32_t entry, uint32_t a6 = kP0) { return enemy_part_call(entry, kTask, a6); }

std::vector<EnemyTaskRecord> tasks_of_kind(uint8_t kind) {
    std::vector<EnemyTaskRecord> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, -1))
        if (t.kind == kind) out.push_back(t);
    return out;
}

}  // namespace

// ---- Jitter ---------------------------------------------------------------------------

TEST(LargeObjectGJitter, NewSpeedAndDirectionEveryFourthFrameAndAMoveInEveryFreeFrame) {
    struct Case {
        uint16_t frame;
        uint8_t drawn;        // the 64-byte table's byte
        uint16_t freeze;
        bool draws;
        uint8_t speed;        // +26 afterwards
    };
    const Case cases[] = {
        {0x0100, 0x10, 0, true, 0x23},     // 2 x 0x10 + 3
        {0x0104, 0x7F, 0, true, 0x01},     // 0xFE + 3 wraps: odd, never 0
        {0x0103, 0x10, 0, false, 0x05},    // not a fourth frame: the old speed moves on
        {0x0100, 0x10, 1, true, 0x23},     // frozen: drawn, but nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        arrange();
        vxm_rig_w16(w_frame_count, c.frame);
        enemy_motion_freeze(c.freeze);
        vxm_test_rom_poke8(RANDOM_TAB64B + (draw(1) & 63), c.drawn);
        vxm_test_rom_poke8(RANDOM_TAB128 + (draw(2) & 127), 0x40);   // direction 0 once masked
        vxm_rig_w32(part(0) + 6, 0x30002000);
        vxm_rig_w8(part(0) + 26, 0x05);
        vxm_rig_w8(part(0) + 27, 0x00);
        const EnemyPass p = call(kJitter);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r8(part(0) + 26), c.speed);
        EXPECT_EQ(r8(part(0) + 27), c.draws ? 0x40u : 0x00u);
        EXPECT_EQ(r8(w_random_index + 1), c.draws ? draw(2) : kRandomStart);
        const uint16_t dx = c.freeze ? 0 : enemy_vx(c.speed), dy = c.freeze ? 0 : enemy_vy(c.speed);
        EXPECT_EQ(r32(part(0) + 6), (uint32_t)(0x3000 + dx) << 16 | (uint16_t)(0x2000 + dy));
        EXPECT_EQ(CPU.d[2] & 0xFFFF, dx);
        EXPECT_EQ(CPU.d[3] & 0xFFFF, dy);
        EXPECT_EQ(enemy_returns(p, kTab64b), c.draws ? std::vector<uint32_t>{0x03C4EA} : std::vector<uint32_t>{});
        EXPECT_EQ(enemy_returns(p, kTab128), c.draws ? std::vector<uint32_t>{0x03C4FA} : std::vector<uint32_t>{});
        // The move is a jump: it returns to the jitter's own caller.
        ASSERT_EQ(enemy_calls(p, kObjMove).size(), 1u);
        EXPECT_EQ(enemy_calls(p, kObjMove)[0].ret, enemy_calls(p, kJitter)[0].ret);
        EXPECT_EQ(CPU.a[5], kTask);
        EXPECT_EQ(CPU.a[6], kP0);
    }
}

TEST(LargeObjectGJitter, CycleTotalOfADrawingFrame) {
    arrange();
    vxm_rig_w16(w_frame_count, 0x0100);
    // MOVEQ 4, AND.W abs 16, BNE.S 8, JSR 20, ADD.W 4, MOVE.B 12, ADDQ.B 16, JSR 20,
    // MOVE.B 12, JMP 12.
    EXPECT_EQ(enemy_call_own_cycles(kJitter, kTask, kP0, {kTab64b, kTab128, kObjMove}), 124u);
}

// ---- Thrower --------------------------------------------------------------------------

TEST(LargeObjectGThrower, ThrowsOnlyWhenThePhasePlusTheFrameIsAMultipleOfSixteen) {
    struct Case {
        uint32_t d1;
        uint16_t frame;
        bool throws;
    };
    const Case cases[] = {
        {0, 0x1230, true}, {0, 0x1231, false}, {6, 0x123A, true}, {6, 0x1239, false},
        {11, 0x1235, true}, {11, 0x1236, false}, {6, 0xFFFA, true},   // the 16-bit sum wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        arrange();
        vxm_rig_w16(w_frame_count, c.frame);
        CPU.d[1] = c.d1;
        CPU.d[4] = 0x04001000;
        const EnemyPass p = call(kThrower);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_objtab_records().size(), c.throws ? 3u : 0u);
        EXPECT_EQ(r8(w_random_index + 1), c.throws ? draw(9) : kRandomStart);
        if (c.throws) continue;
        EXPECT_EQ(p.calls.size(), 1u);                 // the thrower alone
        for (uint32_t i = 0; i < 44; ++i) EXPECT_EQ(r8(w_spawn_params + i), block_byte(i)) << i;
    }
}

TEST(LargeObjectGThrower, AThrowIsThreeObjectsFromOneBlock) {
    struct Case {
        uint32_t d4;
        uint16_t w4, w6;      // the base with -4 x 256 in x and +3 x 512 in y
    };
    for (const Case& c : {Case{0x04001000, 0x0000, 0x1600}, Case{0xFFFFFF00, 0xFBFF, 0x0500},
                          Case{0x03FFF000, 0xFFFF, 0xF600}}) {
        SCOPED_TRACE(c.d4);
        arrange();
        vxm_rig_w16(w_frame_count, 0x1230);
        vxm_rig_w32(part(0) + 6, 0x2C001A00);
        vxm_rig_w8(part(0) + 30, 0x5A);
        vxm_test_rom_poke8(RANDOM_BYTES_B + draw(1), 0x9C);            // the first object's +11
        vxm_test_rom_poke8(RANDOM_BYTES_B + draw(2), 0x00);            // x: (0 - 4) x 256
        vxm_test_rom_poke8(RANDOM_BYTES_B + draw(3), 0x0F);            // y: (7 - 4) x 512
        vxm_test_rom_poke8(RANDOM_TAB128 + (draw(4) & 127), 0x3A);     // index 10
        vxm_test_rom_poke8(G_THROW_BYTES + 10, 0x45);
        vxm_test_rom_poke8(RANDOM_BYTES_B + draw(5), 0x61);
        vxm_test_rom_poke8(RANDOM_TAB128 + (draw(6) & 127), 0x13);     // index 3: the image's byte 3
        vxm_test_rom_poke8(RANDOM_BYTES_B + draw(7), 0x62);
        CPU.d[1] = 0;
        CPU.d[4] = c.d4;
        const EnemyPass p = call(kThrower);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyStarted>& s = enemy_started();
        ASSERT_EQ(s.size(), 3u);
        const uint8_t steps[3] = {10, 18, 26}, randoms[3] = {0x9C, 0x61, 0x62}, status[3] = {0x10, 0x55, 0x13};
        for (uint32_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(s[k].kind, VXM_TEST_TYPE93);
            EXPECT_EQ(s[k].d[2], 0x2C001A00u);
            const std::vector<uint8_t>& b = s[k].block;
            EXPECT_EQ(long_of(b, 0), 0u);
            EXPECT_EQ(word_of(b, 4), c.w4);
            EXPECT_EQ(word_of(b, 6), c.w6);
            EXPECT_EQ(word_of(b, 8), 0u);
            EXPECT_EQ(b[10], steps[k]);
            EXPECT_EQ(b[11], randoms[k]);
            EXPECT_EQ(long_of(b, 12), 0x30005A00u);
            EXPECT_EQ(long_of(b, 16), 0u);
            EXPECT_EQ(word_of(b, 20), 0x0404u);
            EXPECT_EQ(long_of(b, 22), 2u);
            EXPECT_EQ(b[26], 0x80u);
            EXPECT_EQ(b[27], status[k]);
            EXPECT_EQ(word_of(b, 28), 2 * k);
            for (uint32_t i = 30; i < 44; ++i) EXPECT_EQ(b[i], block_byte(i)) << i;
        }
        for (const EnemyObjtabRecord& o : enemy_objtab_records()) {
            EXPECT_EQ(o.position, 0x2C001A00u);
            EXPECT_EQ(o.type, 0x00930000u);
        }
        EXPECT_EQ(r8(w_spawn_params + 10), 34u);        // the block as the last turn leaves it
        EXPECT_EQ(r16(w_spawn_params + 28), 6u);
        EXPECT_EQ(r8(w_random_index + 1), draw(9));     // nine draws
        EXPECT_EQ(enemy_returns(p, kSpawn), (std::vector<uint32_t>{0x03C5C2, 0x03C5C2, 0x03C5C2}));
        EXPECT_EQ(enemy_returns(p, kByte2),
                  (std::vector<uint32_t>{0x03C558, 0x03C572, 0x03C582, 0x03C5F2, 0x03C5F2, 0x03C5F2}));
        EXPECT_EQ(enemy_returns(p, kTab128), (std::vector<uint32_t>{0x03C5D0, 0x03C5D0, 0x03C5D0}));
        EXPECT_EQ(enemy_check_points_in(p, kThrower, 0x03C5FE), (std::vector<uint32_t>{0x03C5F8, 0x03C5F8}));
        EXPECT_EQ(CPU.a[5], kTask);
        EXPECT_EQ(CPU.a[6], kP0);
    }
}

TEST(LargeObjectGThrower, TheStatusTableIndexTakesAllSixteenValues) {
    for (uint32_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        arrange();
        vxm_rig_w16(w_frame_count, 0x1230);
        CPU.d[1] = 0;
        // Indices 8-15 lie past the table's eight bytes, on the final burst's code.
        for (uint32_t j = 0; j < 8; ++j) vxm_test_rom_poke8(kFinal + j, 0xC0 + j);
        vxm_test_rom_poke8(RANDOM_TAB128 + (draw(4) & 127), 0x20 | i);
        ASSERT_EQ(call(kThrower).stop, 0);
        ASSERT_EQ(enemy_started().size(), 3u);
        EXPECT_EQ(enemy_started()[1].block[27], (i < 8 ? i : 0xC0 + (i - 8)) | 0x10);
    }
}

TEST(LargeObjectGThrower, AFullTableSpawnsNothingAndTheThrowRunsOn) {
    arrange();
    for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0x8000);
    vxm_rig_w16(w_frame_count, 0x1230);
    CPU.d[1] = 0;
    const EnemyPass p = call(kThrower);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(enemy_started().empty());
    EXPECT_EQ(enemy_returns(p, kSpawn).size(), 3u);
    EXPECT_EQ(r8(w_spawn_params + 10), 34u);
    EXPECT_EQ(r8(w_random_index + 1), draw(9));
}

TEST(LargeObjectGThrower, CycleTotalOfAThrow) {
    arrange();
    vxm_rig_w16(w_frame_count, 0x1230);
    CPU.d[1] = 0;
    // 122 to the block, 66 and 70 for the two steps, 164 for the fields, 32 before the
    // loop, three turns of 172 with their DBRAs (10, 10, 14), RTS 16.
    EXPECT_EQ(enemy_call_own_cycles(kThrower, kTask, kP0, {kByte2, kTab128, kSpawn}), 1020u);
}

// ---- Blow-ups -------------------------------------------------------------------------

namespace {

// Parts 4-7 with words +26 = 0x10, 0x20, 0x30, 0x40 unless given, at (0x3000 + 0x100 k,
// 0x2000), size bytes (2, 4), no offsets and byte +30 = 0x60 + k.
void blow_parts(std::initializer_list<std::pair<uint32_t, uint16_t>> counts = {}) {
    for (uint32_t k = 4; k <= 7; ++k) {
        vxm_rig_w16(part(k), 0x8000);
        vxm_rig_w16(part(k) + 26, 0x10 * (k - 3));
        vxm_rig_w32(part(k) + 6, (0x3000 + 0x100 * k) << 16 | 0x2000);
        vxm_rig_w8(part(k) + 10, 2);
        vxm_rig_w8(part(k) + 11, 4);
        vxm_rig_w8(part(k) + 30, 0x60 + k);
    }
    for (const auto& [k, count] : counts) vxm_rig_w16(part(k) + 26, count);
}

}  // namespace

TEST(LargeObjectGBlowUps, APartWhoseWordMeetsTheCountBlowsUp) {
    arrange();
    blow_parts({{5, 0x0077}});
    vxm_rig_w32(part(5) + 12, 0x01000080);
    vxm_rig_w32(part(5) + 16, 0x00200010);
    CPU.d[2] = 0x12340077;
    const EnemyPass p = call(kBlowUps);
    ASSERT_EQ(p.stop, 0);
    // (4, 2) rotated by 9 is 0x08000400; with both offsets 0x09200490 on (0x3500, 0x2000).
    const uint32_t shifted = 0x3E202490;
    const std::vector<EnemyTaskRecord> all = enemy_tasks(7, 54, -1);
    ASSERT_GE(all.size(), 2u);
    const EnemyTaskRecord& t = all[0];
    EXPECT_EQ(t.slot, 7);
    EXPECT_EQ(t.status, 0x8007u);
    EXPECT_EQ(t.d1, 2u);                       // part 5: the scan's second turn
    EXPECT_EQ(t.d2, 0x12340077u);
    EXPECT_EQ(t.kind, 5u);
    EXPECT_EQ(t.obj_flags, 0u);
    EXPECT_EQ(t.path, 0x0400u);
    EXPECT_EQ(long_of(t.block, 0), shifted);
    EXPECT_EQ(word_of(t.block, 4), 4u);
    EXPECT_EQ(long_of(t.block, 6), 0u);
    EXPECT_EQ(word_of(t.block, 10), 0u);
    EXPECT_EQ(long_of(t.block, 12), 0x30000165u);
    EXPECT_EQ(long_of(t.block, 16), 0x00070000u);
    for (uint32_t i = 20; i < 40; ++i) EXPECT_EQ(t.block[i], block_byte(i)) << i;
    // The burst follows, at the shifted position.
    EXPECT_EQ(all[1].kind, 5u);
    EXPECT_EQ(long_of(all[1].block, 0), shifted);
    EXPECT_EQ(r32(part(5) + 6), 0x35002000u);  // back in place
    EXPECT_EQ(r16(part(5)), 0x8080u);
    EXPECT_EQ(r16(part(4)), 0x8000u);
    EXPECT_EQ(r16(w_flash_count), 2u);
    EXPECT_EQ(r16(kLayer2Y), 0x3D00u);
    ASSERT_EQ(enemy_calls(p, kEffectTask).size(), 1u);
    EXPECT_EQ(enemy_calls(p, kEffectTask)[0].a[2], part(5));
    EXPECT_EQ(enemy_returns(p, kEffectTask), std::vector<uint32_t>{0x03CD3A});
    EXPECT_EQ(enemy_returns(p, kBurstRandom), std::vector<uint32_t>{0x03CD40});
    EXPECT_EQ(enemy_returns(p, kScroll), std::vector<uint32_t>{0x03CD5E});
    EXPECT_EQ(enemy_calls(p, kScroll)[0].d[0] & 0xFFFF, 0x3C00u);
    EXPECT_EQ(enemy_calls(p, kScroll)[0].d[1] & 0xFFFF, 10u);
    // The scroll's row does not shorten the scan: all four parts are visited.
    EXPECT_EQ(enemy_check_points_in(p, kBlowUps, 0x03CD6A), (std::vector<uint32_t>{0x03CD64, 0x03CD64, 0x03CD64}));
    EXPECT_EQ(CPU.a[5], kTask);
    EXPECT_EQ(CPU.a[6], kP0);
    // The destroyed status takes no part out of the scan: the same count blows it up again.
    const EnemyPass again = call(kBlowUps);
    EXPECT_EQ(enemy_calls(again, kEffectTask).size(), 1u);
    EXPECT_EQ(r16(kLayer2Y), 0x7900u);
}

TEST(LargeObjectGBlowUps, TwoPartsOfOneCountEachGetTheirOwnTaskBurstFlashAndJolt) {
    arrange();
    blow_parts({{4, 0x0050}, {7, 0x0050}});
    CPU.d[2] = 0x0050;
    const EnemyPass p = call(kBlowUps);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> effects = enemy_calls(p, kEffectTask);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].a[2], part(4));
    EXPECT_EQ(effects[0].d[1], 3u);
    EXPECT_EQ(effects[1].a[2], part(7));
    EXPECT_EQ(effects[1].d[1], 0u);
    EXPECT_EQ(enemy_calls(p, kBurstRandom).size(), 2u);
    EXPECT_EQ(enemy_calls(p, kScroll).size(), 2u);
    EXPECT_EQ(r16(kLayer2Y), 0x7900u);                 // 0x0100 + 2 x 0x3C00
    EXPECT_EQ(r16(w_flash_count), 2u);
    EXPECT_EQ(r16(part(4)), 0x8080u);
    EXPECT_EQ(r16(part(5)), 0x8000u);
    EXPECT_EQ(r16(part(6)), 0x8000u);
    EXPECT_EQ(r16(part(7)), 0x8080u);
    // Each effect task stands at its own part.
    std::vector<uint32_t> at;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, -1))
        if (t.path == 0x0400 && word_of(t.block, 4) == 4) at.push_back(long_of(t.block, 0));
    EXPECT_EQ(at, (std::vector<uint32_t>{0x3C002400, 0x3F002400}));
}

TEST(LargeObjectGBlowUps, BurstPointsRotateTheSizeBytesAndCarryFromYIntoX) {
    struct Case {
        uint8_t height, width;     // +10, +11
        uint32_t offsets, more;    // +12, +16
        uint32_t position, shifted;
    };
    const Case cases[] = {
        {2, 4, 0, 0, 0x30002000, 0x38002400},              // 0x08000400
        {0, 0x80, 0, 0, 0x30002000, 0x30002001},           // bit 23 wraps to bit 0
        {0x80, 0, 0, 0, 0x30002000, 0x30012000},           // bit 7 reaches bit 16
        {8, 0, 0, 0, 0x3000F000, 0x30010000},              // y overflows into x
        {0, 0, 0xFFFFFE00, 0, 0x30000100, 0x2FFFFF00},     // and a y below 0 takes 1 from x
        {1, 1, 0x0100FF00, 0xFF000100, 0x30002000, 0x32012200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shifted);
        arrange();
        blow_parts({{4, 0x0099}});
        vxm_rig_w8(part(4) + 10, c.height);
        vxm_rig_w8(part(4) + 11, c.width);
        vxm_rig_w32(part(4) + 12, c.offsets);
        vxm_rig_w32(part(4) + 16, c.more);
        vxm_rig_w32(part(4) + 6, c.position);
        CPU.d[2] = 0x0099;
        ASSERT_EQ(call(kBlowUps).stop, 0);
        const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 7, -1);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(long_of(t[0].block, 0), c.shifted);
        EXPECT_EQ(r32(part(4) + 6), c.position);
    }
}

TEST(LargeObjectGBlowUps, AFullGroupStartsNothingAndThePartStillBlowsUp) {
    arrange();
    enemy_fill_task_group7(-1, 0x01);
    blow_parts({{6, 0x0033}});
    CPU.d[2] = 0x0033;
    const EnemyPass p = call(kBlowUps);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(tasks_of_kind(5).empty());
    EXPECT_EQ(r16(part(6)), 0x8080u);
    EXPECT_EQ(r32(part(6) + 6), 0x36002000u);
    EXPECT_EQ(r16(w_flash_count), 2u);
    EXPECT_EQ(r16(kLayer2Y), 0x3D00u);
}

TEST(LargeObjectGEffectTask, StartsKindFiveAtThePartOrSetsTheCarry) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        arrange();
        if (full) enemy_fill_task_group7(-1, 0x01);
        vxm_rig_w32(part(6) + 6, 0x2A001C00);
        vxm_rig_w8(part(6) + 30, 0x77);
        CPU.a[2] = part(6);
        CPU.d[1] = 0x11112222;
        CPU.d[2] = 0x33334444;
        ASSERT_EQ(call(kEffectTask).stop, 0);
        EXPECT_EQ(CPU.flag_c != 0, full);
        EXPECT_EQ(CPU.d[0], 7u);
        EXPECT_EQ(CPU.d[3], 0x05000400u);
        // The block is written whether or not a task takes it.
        EXPECT_EQ(r32(w_spawn_params), 0x2A001C00u);
        EXPECT_EQ(r8(w_spawn_params + 15), 0x77u);
        const std::vector<EnemyTaskRecord> t = tasks_of_kind(5);
        ASSERT_EQ(t.size(), full ? 0u : 1u);
        if (full) continue;
        EXPECT_EQ(t[0].d1, 0x11112222u);
        EXPECT_EQ(t[0].d2, 0x33334444u);
        EXPECT_EQ(long_of(t[0].block, 0), 0x2A001C00u);
        EXPECT_EQ(long_of(t[0].block, 12), 0x30000177u);
    }
}

TEST(LargeObjectGBlowUps, CycleTotals) {
    arrange();
    blow_parts({{4, 0x0044}});
    CPU.d[2] = 0x0044;
    // 12 before the scan; part 4's turn 334 (the burst point 80, the two offsets and the
    // shift 84, the calls 58, the part back, status, flash 56, the saved row and the
    // scroll's arguments 56); three idle turns of 30 with DBRAs 10, 10, 14; RTS 16.
    EXPECT_EQ(enemy_call_own_cycles(kBlowUps, kTask, kP0, {kEffectTask, kBurstRandom, kScroll}), 486u);
    arrange();
    CPU.a[2] = part(4);
    // LEA 12, the block's nine moves 152, MOVEQ 4, MOVE.L 12, JSR 20, RTS 16.
    EXPECT_EQ(enemy_call_own_cycles(kEffectTask, kTask, kP0, {kTaskStart}), 204u);
}

// ---- Final burst ----------------------------------------------------------------------

namespace {

// Part 0 at (0x3800, 0x2400) with +30 = 0x4C; turret 24 at (0x3000, 0x1800) with size
// bytes (2, 1) and offsets (0x0040, 0x0020); turret 25, flipped, at (0x4000, 0x3000) with
// (1, 2) and no offsets. Every draw of the random byte table gives 0x11.
void final_parts() {
    vxm_rig_w32(part(0) + 6, 0x38002400);
    vxm_rig_w8(part(0) + 30, 0x4C);
    vxm_rig_w32(part(24) + 6, 0x30001800);
    vxm_rig_w8(part(24) + 10, 2);
    vxm_rig_w8(part(24) + 11, 1);
    vxm_rig_w32(part(24) + 12, 0x00400020);
    vxm_rig_w32(part(25) + 6, 0x40003000);
    vxm_rig_w8(part(25) + 3, 0x04);
    vxm_rig_w8(part(25) + 10, 1);
    vxm_rig_w8(part(25) + 11, 2);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0x11);
    CPU.d[1] = 0x11112222;
    CPU.d[2] = 0x33334444;
}

// Turret 24: 0x02000400 + 0x00400020 - 0x14000000 + 0x0200 on (0x3000, 0x1800); turret 25:
// 0x04000200 - 0x14000000, then -0x0200 on the word, on (0x4000, 0x3000).
constexpr uint32_t kTurret24Moved = 0x1E401E20, kTurret25Moved = 0x30003000;

// The final burst's own task starts (the bursts' come between), by what they pushed.
const std::vector<uint32_t> kOwnTaskStarts = {0x03C65C, 0x03C66A, 0x03C6EE, 0x03C6FC, 0x03C718};
std::vector<uint32_t> own_task_starts(const EnemyPass& p) {
    std::vector<uint32_t> out;
    // A burst ends in a task start of its own, whose return is the burst call's.
    for (uint32_t r : enemy_returns(p, kTaskStart))
        if (r >= kFinal && r < 0x03C71A && r != 0x03C6BC) out.push_back(r);
    return out;
}

}  // namespace

TEST(LargeObjectGFinalBurst, FragmentsTurretBurstsAndFiveTasksAroundPartZero) {
    arrange();
    final_parts();
    const EnemyPass p = call(kFinal);
    ASSERT_EQ(p.stop, 0);
    std::vector<uint32_t> kinds;
    for (const VxmRigCall& c : enemy_calls(p, kFragments)) kinds.push_back(c.d[0]);
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0x00010001, 0x00010002, 0x00010003, 0x00010004}));
    EXPECT_EQ(enemy_returns(p, kFragments), (std::vector<uint32_t>{0x03C61C, 0x03C624, 0x03C62C, 0x03C634}));
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 8u);
    // The turrets stay where their bursts went off.
    EXPECT_EQ(r32(part(24) + 6), kTurret24Moved);
    EXPECT_EQ(r32(part(25) + 6), kTurret25Moved);
    const std::vector<VxmRigCall> aims = enemy_calls(p, kDirPoint64);
    ASSERT_EQ(aims.size(), 2u);
    EXPECT_EQ(aims[0].d[0], 0x00001E40u);
    EXPECT_EQ(aims[0].d[1], 0x00001E20u);
    EXPECT_EQ(aims[1].d[0], 0x00003000u);
    EXPECT_EQ(aims[1].d[1], 0x00003000u);
    EXPECT_EQ(enemy_returns(p, kDirPoint64), (std::vector<uint32_t>{0x03C6AC, 0x03C6AC}));
    // Nobody to aim at: D1 keeps the turret's y, and the random byte goes onto its low byte.
    const std::vector<VxmRigCall> bursts = enemy_calls(p, kBurst);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].a[2], part(24));
    EXPECT_EQ(bursts[0].d[6] & 0xFFFF, 0x1E31u);
    EXPECT_EQ(bursts[1].a[2], part(25));
    EXPECT_EQ(bursts[1].d[6] & 0xFFFF, 0x3011u);
    EXPECT_EQ(enemy_returns(p, kBurst), (std::vector<uint32_t>{0x03C6BC, 0x03C6BC}));
    EXPECT_EQ(enemy_check_points_in(p, kFinal, 0x03C71A), std::vector<uint32_t>{0x03C6C2});
    EXPECT_EQ(own_task_starts(p), kOwnTaskStarts);
    // The five tasks of kind 0x1E, the two in front before the bursts' tasks.
    struct Task {
        uint32_t at;
        uint16_t w4;
    };
    const Task want[5] = {{0x2A003000, 5}, {0x2A001800, 5}, {0x3C003400, 5}, {0x3C001400, 5}, {0x34002400, 4}};
    const std::vector<EnemyTaskRecord> t = tasks_of_kind(0x1E);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].slot, 7);
    EXPECT_EQ(t[1].slot, 8);
    for (uint32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(long_of(t[k].block, 0), want[k].at);
        EXPECT_EQ(word_of(t[k].block, 4), want[k].w4);
        EXPECT_EQ(t[k].obj_flags, 0u);
        EXPECT_EQ(t[k].path, 0x004Cu);
        EXPECT_EQ(t[k].d2, 0x33334444u);                  // D2 as it came, all through
        if (k >= 2) { EXPECT_EQ(t[k].d1, 0x00003000u); }   // D1 as turret 25's aim left it
    }
    EXPECT_EQ(CPU.a[5], kTask);
    EXPECT_EQ(CPU.a[6], kP0);
}

TEST(LargeObjectGFinalBurst, TheTurretBurstsTakeTheDirectionToThePlayer) {
    arrange();
    final_parts();
    enemy_player(0, 0x2000, 0x1000);
    const EnemyPass p = call(kFinal);
    ASSERT_EQ(p.stop, 0);
    // The direction from the moved turret 24 by a direct call of the same service.
    vxm_rig_w8(kTask + 5, 0);
    CPU.a[5] = kTask;
    CPU.d[0] = 0x1E40;
    CPU.d[1] = 0x1E20;
    ASSERT_EQ(vxm_rig_call(kDirPoint64), 0);
    const uint32_t dir = CPU.d[1] & 0xFFFF;
    const std::vector<VxmRigCall> bursts = enemy_calls(p, kBurst);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].d[6] & 0xFFFF, (dir & 0xFF00) | ((dir + 0x11) & 0xFF));
}

TEST(LargeObjectGFinalBurst, FullPoolsOnlyShortenIt) {
    arrange();
    final_parts();
    enemy_fill_task_group7(-1, 0x01);
    for (uint32_t c = 0; c < 20; ++c) vxm_rig_w16(w_fragment_pool + 32 * c, 0x8000);
    const EnemyPass p = call(kFinal);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, kFragments).size(), 4u);
    EXPECT_EQ(own_task_starts(p), kOwnTaskStarts);
    EXPECT_TRUE(tasks_of_kind(0x1E).empty());
    EXPECT_EQ(r32(part(24) + 6), kTurret24Moved);
    EXPECT_EQ(r32(part(25) + 6), kTurret25Moved);
    EXPECT_EQ(enemy_calls(p, kBurst).size(), 2u);
}

TEST(LargeObjectGFinalBurst, CycleTotal) {
    arrange();
    final_parts();
    // Fragments 104; the first two tasks 172; the turrets 12 + 292 + 298 (the flipped one
    // 2 more at the BEQ.S and 4 at the last DBRA); the last three tasks 288.
    EXPECT_EQ(enemy_own_cycles(call(kFinal), kFinal, kFinal, 0x03C71A), 1166u);
}
