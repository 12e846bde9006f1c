// Large object type A's attack patterns, each set-up and firing routine called as the
// main calls and enters them (A5 = the task, A6 = part 0 in pool A): aimed shots, twin
// streams and spinning fans in both bullet sets, the table entries, the way back into
// the part pass, the register contract and the set-ups' costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t AIM_SET = 0x02D1FE, AIM_FIRE = 0x02D228, STREAM_SET = 0x02D282, STREAM_FIRE = 0x02D2E6;
constexpr uint32_t FAN_SET = 0x02D388, FAN_FIRE = 0x02D3C6, SETUPS = 0x02CD68, FIRINGS = 0x02CD88;
constexpr uint32_t FIRE_FINE = 0x050F94, PAIR_FINE = 0x050F86, DIR_256 = 0x059C66, SPRITE_OBJ = 0x05A7B0;
constexpr uint32_t P0 = w_part_pool_a, GUN = P0 + 704;

uint32_t task() { return enemy_record(SLOT); }

// The object with its level and the bullet set; the gun at (0x3000, 0x2000), inside the
// window, player 1 at (0x2000, 0x2000).
void begin(uint8_t level, uint16_t bullet_set = 0) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_bullet_set(bullet_set);
    enemy_type_a_part_calls_listen();
    enemy_task({SLOT, 0x4A, 0, 0});
    vxm_rig_w8(task() + 2, 1);
    vxm_rig_w32(task() + 6, P0);
    for (uint32_t a = P0; a < P0 + 29 * 32; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w8(P0 + 23, level);
    vxm_rig_w16(P0 + 10, 0x1234);
    vxm_rig_w32(P0 + 38, 0x30002000);   // part 1: the part pass puts the gun back there
    vxm_rig_w32(GUN + 6, 0x30002000);
    enemy_player(0, 0x2000, 0x2000);
}

int call(uint32_t entry) {
    CPU.a[5] = task();
    CPU.a[6] = P0;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points();
    enemy_type_a_part_calls_clear();
    return vxm_rig_call(entry);
}

uint8_t gun(uint32_t field) { return (uint8_t)vxm_rig_r8(GUN + field); }

// The random index before a draw: the draw reads byte index + 1.
void random_at(uint16_t index) { vxm_rig_w16(w_random_index, index); }

}  // namespace

// Every set-up entry gives the RAM of its routine, 10 cycles (its BRA) dearer.
TEST(TypeAPatterns, SetUpEntriesRunTheirRoutines) {
    const uint32_t routine[8] = {AIM_SET, AIM_SET, STREAM_SET, STREAM_SET, STREAM_SET, FAN_SET, FAN_SET, FAN_SET};
    for (uint32_t s = 0; s < 8; ++s) {
        SCOPED_TRACE(s);
        std::vector<uint32_t> ram[2];
        uint64_t cycles[2];
        for (int via = 0; via < 2; ++via) {
            begin(16);
            random_at(0x30);
            const uint64_t before = CPU.cycles;
            ASSERT_EQ(call(via ? SETUPS + 4 * s : routine[s]), 0);
            cycles[via] = CPU.cycles - before;
            for (uint32_t a = P0; a < P0 + 29 * 32; a += 4) ram[via].push_back(vxm_rig_r32(a));
            ram[via].push_back(vxm_rig_r8(task() + 5));
        }
        EXPECT_EQ(ram[0], ram[1]);
        EXPECT_EQ(cycles[1], cycles[0] + 10);
    }
}

// Aimed shots, set-up: a reload of 40 - 2L, a speed offset of L >> 1, a phase of 360,
// the target player toggled.
TEST(TypeAPatterns, AimedSetUp) {
    struct Case {
        uint8_t level, reload, step;
    } const cases[] = {{0, 40, 0}, {8, 24, 4}, {16, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        begin(c.level);
        ASSERT_EQ(call(AIM_SET), 0);
        EXPECT_EQ(gun(28), c.reload);
        EXPECT_EQ(gun(29), c.reload);
        EXPECT_EQ(gun(31), c.step);
        EXPECT_EQ(vxm_rig_r16(P0 + 10), 360u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
        ASSERT_EQ(call(AIM_SET), 0);
        EXPECT_EQ(vxm_rig_r8(task() + 5), 0u);
    }
}

// Aimed shots, firing: on the frame the countdown runs out it reloads and shoots at the
// aim + (r - 1) with type 24 and speed offset +31 (set B: 16); with nobody there or
// outside the window only the reload; then the part pass, entered by a backward branch
// that is a check point.
TEST(TypeAPatterns, AimedFiring) {
    struct Case {
        const char* what;
        uint8_t count;
        uint16_t set;
        bool player, inside;
        bool fires;
        uint32_t d0;
        uint32_t check_at;
    } const cases[] = {
        {"counting", 2, 0, true, true, false, 0, 0x02D230},
        {"a shot at L 16", 1, 0, true, true, true, 0x00080018, 0x02D27E},
        {"a shot in set B", 1, 1, true, true, true, 0x00100018, 0x02D27E},
        {"nobody to aim at", 1, 0, false, true, false, 0, 0x02D24A},
        {"outside the window", 1, 0, true, false, false, 0, 0x02D240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(16, c.set);
        vxm_rig_w8(GUN + 28, c.count);
        vxm_rig_w8(GUN + 29, 8);
        vxm_rig_w8(GUN + 31, 8);
        if (!c.player) enemy_player_absent(0);
        if (!c.inside) vxm_rig_w32(GUN + 6, 0x60002000);
        random_at(0x20);
        vxm_test_rom_poke8(RANDOM_TAB64B + 0x21, 0x05);   // a spread of +4
        ASSERT_EQ(call(AIM_FIRE), 0);
        EXPECT_EQ(gun(28), c.count == 1 ? 8u : c.count - 1u);
        EXPECT_EQ(enemy_type_a_part_calls().size(), 14u);
        const auto& points = vxm_rig_check_points();
        EXPECT_NE(std::find(points.begin(), points.end(), c.check_at), points.end());
        const auto shots = enemy_logged_calls(FIRE_FINE);
        ASSERT_EQ(shots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            const auto aims = enemy_logged_calls(DIR_256);
            ASSERT_EQ(aims.size(), 1u);
            EXPECT_EQ(shots[0].d[0], c.d0);
            EXPECT_EQ(shots[0].d[2], 0x30002000u);
            EXPECT_EQ(shots[0].d[3], 0u);
            EXPECT_EQ(shots[0].a[6], GUN);
            // The aim that rc_dir_to_player_256 returned, plus 4.
            begin(16, c.set);
            CPU.a[5] = task();
            CPU.a[6] = GUN;
            vxm_rig_call(DIR_256);
            EXPECT_EQ(shots[0].d[1] & 0xFF, (CPU.d[1] + 4) & 0xFF);
        }
    }
}

// Twin streams, set-up: the reload R by level, the first countdown R or 2 by bit 1 of
// the frame count, the base direction r - 32; set B halves both.
TEST(TypeAPatterns, StreamsSetUp) {
    struct Case {
        uint8_t level;
        uint16_t frame, set;
        uint8_t count, reload;
    } const cases[] = {
        {0, 0, 0, 2, 2},  {7, 0, 0, 2, 2},  {8, 0, 0, 5, 5},  {15, 0, 0, 5, 5},
        {16, 0, 0, 7, 7}, {16, 2, 0, 2, 7}, {16, 0, 1, 3, 3}, {0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << (int)c.level << " frame " << c.frame << " set " << c.set);
        begin(c.level, c.set);
        vxm_rig_w16(w_frame_count, c.frame);
        random_at(0x30);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x31, 0x10);
        const uint16_t timer = (uint16_t)vxm_rig_r16(P0 + 10);
        ASSERT_EQ(call(STREAM_SET), 0);
        EXPECT_EQ(gun(28), c.count);
        EXPECT_EQ(gun(29), c.reload);
        EXPECT_EQ(gun(27), 0xF0u);
        EXPECT_EQ(vxm_rig_r16(P0 + 10), timer);
    }
}

// Twin streams, firing over 16 frames with R = 5: five frames of a volley, three
// without, the countdown reloaded on the third; the direction turns 2 a frame. Set A: two
// shots of type 24 at offset -3, at d and -d. Set B (R = 2): four shots of type 35 at
// d, -d, d + 1, -(d + 1); the turn is 1 on pause frames and 2 on firing frames.
TEST(TypeAPatterns, StreamsFiringOverFrames) {
    struct Case {
        const char* what;
        uint16_t set;
        uint8_t reload;
        const char* frames;   // F a volley, - none
    } const cases[] = {
        {"set A", 0, 5, "FFFFF---FFFFF---"},
        {"set B", 1, 2, "FF---FF---FF---F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(8, c.set);
        vxm_rig_w8(GUN + 27, 0x10);
        vxm_rig_w8(GUN + 28, c.reload);
        vxm_rig_w8(GUN + 29, c.reload);
        uint8_t dir = 0x10;
        for (int f = 0; f < 16; ++f) {
            SCOPED_TRACE(f);
            ASSERT_EQ(call(STREAM_FIRE), 0);
            const auto shots = enemy_logged_calls(FIRE_FINE);
            const bool volley = c.frames[f] == 'F';
            dir = (uint8_t)(dir + (c.set ? 1 : 2));
            if (!volley) {
                EXPECT_TRUE(shots.empty());
                EXPECT_EQ(gun(27), dir);
                continue;
            }
            const uint8_t d = dir;
            std::vector<uint32_t> want = {d, (uint8_t)-d};
            if (c.set) {
                dir = (uint8_t)(dir + 1);
                want.push_back(dir);
                want.push_back((uint8_t)-dir);
            }
            ASSERT_EQ(shots.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(shots[i].d[1] & 0xFF, want[i]) << i;
                EXPECT_EQ(shots[i].d[0], c.set ? 0xFFFD0023u : 0xFFFD0018u);
                EXPECT_EQ(shots[i].d[2], 0x30002000u);
            }
            EXPECT_EQ(gun(27), dir);
        }
    }
}

// Spinning fans, set-up: a reload of 20 - L, countdown 1, base direction 64 - (r & 31),
// step 0, and at level 16 only a phase of 840.
TEST(TypeAPatterns, FansSetUp) {
    struct Case {
        uint8_t level, reload;
        uint16_t timer;
    } const cases[] = {{0, 20, 0x1234}, {15, 5, 0x1234}, {16, 4, 840}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        begin(c.level);
        vxm_rig_w8(GUN + 31, 9);
        random_at(0x30);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x31, 0x2A);   // AND 31: 10
        ASSERT_EQ(call(FAN_SET), 0);
        EXPECT_EQ(gun(28), 1u);
        EXPECT_EQ(gun(29), c.reload);
        EXPECT_EQ(gun(27), 54u);
        EXPECT_EQ(gun(31), 0u);
        EXPECT_EQ(vxm_rig_r16(P0 + 10), c.timer);
    }
}

// Spinning fans, firing at level 16 (reload 4) from the set-up's countdown 1: the first
// volley on the second frame, then every fifth; each volley eight pair-spread calls at
// base - 24, - 12, + 0, + 12, each followed by its + 128; the base advances 1, 2, 3.
TEST(TypeAPatterns, FansFiringOverFrames) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        begin(16, set);
        vxm_rig_w8(GUN + 27, 0x40);
        vxm_rig_w8(GUN + 28, 1);
        vxm_rig_w8(GUN + 29, 4);
        vxm_rig_w8(GUN + 31, 0);
        uint8_t base = 0x40, step = 0;
        for (int f = 1; f <= 12; ++f) {
            SCOPED_TRACE(f);
            ASSERT_EQ(call(FAN_FIRE), 0);
            const auto shots = enemy_logged_calls(PAIR_FINE);
            const bool volley = f == 2 || f == 7 || f == 12;
            if (!volley) {
                EXPECT_TRUE(shots.empty());
                continue;
            }
            base = (uint8_t)(base + ++step);
            ASSERT_EQ(shots.size(), 8u);
            const int offsets[4] = {-24, -12, 0, 12};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(shots[2 * k].d[1] & 0xFF, (uint8_t)(base + offsets[k])) << k;
                EXPECT_EQ(shots[2 * k + 1].d[1] & 0xFF, (uint8_t)(base + offsets[k] + 128)) << k;
            }
            for (const VxmRigCall& s : shots) EXPECT_EQ(s.d[0], set ? 0xFFFD0023u : 0xFFFD0018u);
            EXPECT_EQ(gun(28), 4u);
        }
    }
}

// The shots come before the part routines, the gun goes back on part 1's position, and
// the part pass's RTS is the routine's end.
TEST(TypeAPatterns, ShotsComeBeforeThePartPass) {
    begin(16);
    vxm_rig_w8(GUN + 28, 0);   // runs out this frame
    vxm_rig_w8(GUN + 29, 4);
    vxm_rig_w32(GUN + 6, 0x36002000);
    ASSERT_EQ(call(FAN_FIRE), 0);
    const auto& log = vxm_rig_entry_log();
    int first_shot = -1, first_sprite = -1;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].address == PAIR_FINE && first_shot < 0) first_shot = (int)i;
        if (log[i].address == SPRITE_OBJ && first_sprite < 0) first_sprite = (int)i;
    }
    ASSERT_GE(first_shot, 0);
    EXPECT_LT(first_shot, first_sprite);
    EXPECT_EQ(enemy_logged_calls(PAIR_FINE)[0].d[2], 0x36002000u);
    EXPECT_EQ(vxm_rig_r32(GUN + 6), 0x30002000u);
    EXPECT_EQ(enemy_type_a_part_calls().size(), 14u);
    // The routine's own last check point is its loop's (the part routines make theirs).
    uint32_t last = 0;
    for (uint32_t a : vxm_rig_check_points())
        if (a >= 0x02D3C6 && a < 0x02D424) last = a;
    EXPECT_EQ(last, 0x02D420u);
}

// The set-ups change D0 and D1 only.
TEST(TypeAPatterns, SetUpsKeepTheOtherRegisters) {
    for (uint32_t entry : {AIM_SET, STREAM_SET, FAN_SET}) {
        SCOPED_TRACE(entry);
        begin(16);
        for (int r = 2; r < 8; ++r) CPU.d[r] = 0x11111111u * (uint32_t)r;
        for (int r = 0; r < 5; ++r) CPU.a[r] = 0x00100000u + 0x100u * (uint32_t)r;
        const uint32_t a7 = CPU.a[7];
        ASSERT_EQ(call(entry), 0);
        for (int r = 2; r < 8; ++r) EXPECT_EQ(CPU.d[r], 0x11111111u * (uint32_t)r) << r;
        for (int r = 0; r < 5; ++r) EXPECT_EQ(CPU.a[r], 0x00100000u + 0x100u * (uint32_t)r) << r;
        EXPECT_EQ(CPU.a[5], task());
        EXPECT_EQ(CPU.a[6], P0);
        EXPECT_EQ(CPU.a[7], a7);
    }
}

// Own cycles of the set-ups. Aimed: MOVE.W #,d(A6) 16, BCHG #,d(A5) 20, MOVEQ 4,
// MOVE.B d(A6),D0 12, ADD.W 4, MOVE.W #,D1 8, SUB.W 4, two MOVE.B D1,d(A6) 12,
// LSR.W #2 10, MOVE.B 12, RTS 16 = 130. Streams at L 0, frame bit 1 clear, set A:
// MOVE.W 16, MOVEQ 4, MOVE.B 12, CMPI.W 8, BCS.S 10, LSR.W 8, CMPI.B 16, BEQ.S 8,
// LSR.W 10, MOVE.W 4, ADD.W 4, ADD.W 4, BTST (xxx).L 20, BNE.S 8, two ADD.B D0,d(A6) 16,
// JSR 20, SUBI.B 8, MOVE.B 12, TST.W (xxx).L 16, BEQ.S 10, RTS 16 = 246. Fans at L 0:
// CMPI.B 16, BNE.S 10, MOVE.W 16, MOVEQ 4, MOVE.B 12, ADDQ.W 4, SUB.B 16, JSR 20,
// ANDI.W 8, MOVE.B #,d 16, SUB.B 16, CLR.B 16, RTS 16 = 170.
TEST(TypeAPatterns, SetUpCosts) {
    struct Case {
        uint32_t entry;
        uint8_t level;
        uint64_t own;
    } const cases[] = {{AIM_SET, 8, 130}, {STREAM_SET, 0, 246}, {FAN_SET, 0, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        begin(c.level);
        EXPECT_EQ(enemy_call_own_cycles(c.entry, task(), P0, {0x057DA8}), c.own);
    }
}
