// Set B's bursting bullet (type 13) through the real processor: its 115-update life
// (pictures, riding, braking, the stage bits), the two volleys against the real fire
// entry, the free at the end, the costs of its paths, and every register kept.
#include <gtest/gtest.h>

#include <vector>

#include "s15_bullet_walk.h"
#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr uint32_t PROCESS_B = 0x0552EA, ENTRY = 0x055872, FIRE = 0x050DDC, RANDOM = 0x057EBA;
constexpr uint32_t MOVE = 0x05968A;
constexpr uint32_t FRAMES = 0x055A1E, RANDOM_TABLE = 0x057ECE;
constexpr uint32_t DESC_B = 0x0E5000;
constexpr uint32_t kShooter = 0x10F800, kPart = 0x10F900, kParent = 0x10F980;
constexpr uint32_t kParentPos = 0x30002000, kOffset = 0x00100020;
constexpr uint32_t kRandomIndex = 0x101273;

// Picture record k: code 0xA000 + k, size 0x0200 + k, off_x 0x0300 + k, off_y 0x0400 + k.
uint16_t pic_code(uint32_t k) { return (uint16_t)(0xA000 + k); }
uint8_t random_byte(uint32_t i) { return (uint8_t)(3 * i + 1); }

void fixtures() {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(BULLET_VEL_OFFSETS_B, 0x0040, 0);
    for (uint32_t k = 0; k < 26; ++k) {
        vxm_test_rom_poke16(FRAMES + 8 * k, pic_code(k));
        vxm_test_rom_poke16(FRAMES + 8 * k + 2, 0x0200 + k);
        vxm_test_rom_poke16(FRAMES + 8 * k + 4, 0x0300 + k);
        vxm_test_rom_poke16(FRAMES + 8 * k + 6, 0x0400 + k);
    }
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TABLE + i, random_byte(i));
    for (uint32_t k = 0; k < 64; ++k) {
        const uint32_t d = DESC_B + 16 * k;
        vxm_test_rom_poke32(d, (0x8100u | k) << 16 | (0x1200 + k));
        vxm_test_rom_poke16(d + 4, 0x3000 + k);
        vxm_test_rom_poke16(d + 6, 0x0200 + k);
        vxm_test_rom_poke32(d + 8, 0xF000F100 + k);
        vxm_test_rom_poke16(d + 12, 20);
        vxm_test_rom_poke16(d + 14, 0x7777);
        vxm_test_rom_poke32(BULLET_DESCRIPTORS_B + 4 * k, d);
    }
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_bullet_set, 1);
    vxm_rig_w16(w_fx_level, 1);
    vxm_rig_w16(w_stage, 4);
    vxm_rig_w16(w_frame_count, 0);
    vxm_rig_w8(kRandomIndex, 0x10);
    // The shooter that rc_bullet_fire reads through A5: one part, flags 0.
    vxm_rig_w32(kShooter + 6, kPart);
    vxm_rig_w8(kShooter + 13, 0);
    vxm_rig_w8(kPart, 0);
    vxm_rig_w32(kParent + 6, kParentPos);
}

// A new type-13 bullet in record n on kParent, through the initialiser's frame, then
// its velocity cleared so that only the routine's own moves show.
uint32_t fire_one(uint32_t n, uint16_t vel_x = 0) {
    const uint32_t rec = vxm_bullet_put(n, {.status = 0x810D, .x = 0x2000, .y = 0x1800, .dir = 0x10,
                                            .parent = kParent, .parent_offset = kOffset});
    CPU.a[5] = kShooter;
    EXPECT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    vxm_rig_w16(rec + R::vel_x, vel_x);
    vxm_rig_w16(rec + R::vel_y, 0);
    return rec;
}

struct Volley {
    std::vector<uint32_t> d0, d1, d2, d3, ret;
};
Volley volley_calls() {
    Volley v;
    for (const VxmRigCall& c : vxm_rig_entry_log()) {
        if (c.address != FIRE) continue;
        v.d0.push_back(c.d[0]);
        v.d1.push_back(c.d[1] & 0xFF);
        v.d2.push_back(c.d[2]);
        v.d3.push_back(c.d[3]);
        v.ret.push_back(c.ret);
    }
    return v;
}
// Offsets from `first` rising by 2 with the types in turn, `calls` of them.
std::vector<uint32_t> volley_d0(int first, int calls, bool second_is_11) {
    std::vector<uint32_t> out;
    for (int i = 0; i < calls; ++i) {
        const uint32_t type = i == 0 ? 11 : (second_is_11 ? (i % 2 ? 11 : 12) : (i % 2 ? 12 : 11));
        out.push_back((uint32_t)(uint16_t)(first + 2 * i) << 16 | type);
    }
    return out;
}

}  // namespace

TEST(BulletBurstB, LifeOfOneBulletFromRidingToTheFree) {
    fixtures();
    const uint32_t rec = fire_one(20);
    const uint32_t riding = kParentPos + kOffset;
    uint16_t code = 0x853D;
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(testing::Message() << "update " << n);
        vxm_rig_trace_entries(true);
        const uint8_t rnd_before = (uint8_t)vxm_rig_r8(kRandomIndex);
        const uint32_t pos_before = vxm_rig_r32(rec + R::x);
        CPU.a[5] = kShooter;
        const VxmBulletFrame f = vxm_bullet_frame(PROCESS_B);
        ASSERT_EQ(f.code, 0);
        const Volley v = volley_calls();
        vxm_rig_trace_entries(false);
        if (n == 115) {
            EXPECT_EQ(vxm_rig_r16(rec), 0u);
            EXPECT_EQ(vxm_rig_r16(rec + R::x), 0xFFFFu);
            EXPECT_TRUE(v.d0.empty());
            break;
        }
        ASSERT_EQ(vxm_rig_r16(rec) & 0x803F, 0x800Du);
        const uint32_t seq = vxm_rig_r16(rec + 18), stage = vxm_rig_r8(rec + 17);
        const uint32_t pulse = vxm_rig_r16(rec + 20), speed = vxm_rig_r8(rec + R::speed);
        // The sequence position and the stage bits.
        if (n <= 28) {
            EXPECT_EQ(seq, n == 28 ? 116u : 4u * n);
            EXPECT_EQ(stage, n == 28 ? 2u : 1u);
        } else if (n <= 106) {
            const uint32_t in_loop = (uint32_t)(((n - 35) % 8 + 8) % 8);   // 0: a loop's end update
            EXPECT_EQ(seq, 112u + 4u * in_loop);
            EXPECT_EQ(stage, 2u);
            EXPECT_EQ(pulse, n < 35 ? 9u : 9u - (uint32_t)((n - 27) / 8));
        } else {
            EXPECT_EQ(seq, 152u + 8u * (uint32_t)(n - 107));
            const uint32_t bits[] = {0x18, 0x38, 0x3C};
            EXPECT_EQ(stage, n <= 109 ? bits[n - 107] : 0x3Cu);
        }
        // The picture taken on this update.
        if (n <= 28 && n % 2 == 0) code = pic_code((uint32_t)n / 2 - 1);
        if (n > 28 && n <= 107 && n % 2 == 1) code = pic_code(14 + (uint32_t)((n - 29) % 8) / 2);
        if (n >= 108) code = pic_code((uint32_t)n - 89);
        if (n == 107) {
            // Four bytes into record 17: its offsets, then record 18's code and size.
            EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x0311u);
            EXPECT_EQ(vxm_rig_r16(rec + R::size), 0x0411u);
            EXPECT_EQ(vxm_rig_r32(rec + R::off_x), (uint32_t)pic_code(18) << 16 | 0x0212u);
        } else {
            EXPECT_EQ(vxm_rig_r16(rec + R::code), code);
            const uint32_t k = code - 0xA000;
            if (code != 0x853D) {
                EXPECT_EQ(vxm_rig_r32(rec + R::off_x), (0x0300 + k) << 16 | (0x0400 + k));
            }
        }
        // Motion: on the parent through the first pulse loop, then free and braking.
        if (n <= 35) {
            EXPECT_EQ(vxm_rig_r32(rec + R::x), riding);
        } else if (n <= 107) {
            EXPECT_NE(vxm_rig_r32(rec + R::x), pos_before);
        } else {
            EXPECT_EQ(vxm_rig_r32(rec + R::x), pos_before);   // the cached velocity only, here 0
        }
        if (n >= 28) {
            EXPECT_EQ(speed, n < 36 ? 8u : n < 39 ? (uint32_t)(43 - n) : 4u);
        }
        // The volleys: 14 calls on updates 107 and 109, none on any other.
        if (n == 107 || n == 109) {
            EXPECT_EQ(v.d0, volley_d0(-21, 14, false));
            const uint32_t from = vxm_rig_r32(rec + R::x) + 0xFF000000u;
            for (size_t i = 0; i < v.d0.size(); ++i) {
                EXPECT_EQ(v.d1[i], random_byte((rnd_before + 1u + (uint32_t)i) & 127));
                EXPECT_EQ(v.d2[i], from);
                EXPECT_EQ(v.d3[i], 0u);
                EXPECT_EQ(v.ret[i], 0x0559E0u);
            }
            EXPECT_EQ((uint8_t)vxm_rig_r8(kRandomIndex), (uint8_t)(rnd_before + 14));
            // Fragments put after this record were started in this pass, those before it not.
            int before = 0, after = 0;
            for (uint32_t m = 0; n == 107 && m < BULLET_RECORDS; ++m) {
                const uint32_t st = vxm_rig_r16(vxm_bullet_record(m));
                if (!(st & 0x8000) || m == 20) continue;
                if (m < 20) {
                    ++before;
                    EXPECT_TRUE(st & 0x0100) << "record " << m;
                } else {
                    ++after;
                    EXPECT_FALSE(st & 0x0100) << "record " << m;
                }
            }
            if (n == 107) {
                EXPECT_EQ(before, 20);   // the first free records are the ones before it
                EXPECT_GT(after, 0);
            }
        } else {
            EXPECT_TRUE(v.d0.empty());
            EXPECT_EQ((uint8_t)vxm_rig_r8(kRandomIndex), rnd_before);
        }
    }
}

TEST(BulletBurstB, StageFiveHalvesTheXVelocityAndFiresEightCalls) {
    for (const int16_t vx : {-3, 3}) {
        SCOPED_TRACE(vx);
        fixtures();
        vxm_rig_w16(w_stage, 5);
        const uint32_t rec = fire_one(20, (uint16_t)vx);
        for (int n = 1; n <= 27; ++n) ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
        EXPECT_EQ((int16_t)vxm_rig_r16(rec + R::vel_x), vx);
        ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);          // update 28
        EXPECT_EQ((int16_t)vxm_rig_r16(rec + R::vel_x), vx < 0 ? -2 : 1);
        EXPECT_EQ(vxm_rig_r8(rec + R::speed), 8u);
        ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
        EXPECT_EQ((int16_t)vxm_rig_r16(rec + R::vel_x), vx < 0 ? -2 : 1);   // once
        vxm_rig_w16(rec + R::vel_x, 0);
        for (int n = 30; n <= 106; ++n) ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
        vxm_rig_trace_entries(true);
        CPU.a[5] = kShooter;
        ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);          // update 107
        EXPECT_EQ(volley_calls().d0, volley_d0(-13, 8, false));
    }
}

TEST(BulletBurstB, FreezeBrakesWithoutMovingAndParentZeroReadsTheRom) {
    fixtures();
    const uint32_t rec = fire_one(20);
    for (int n = 1; n <= 35; ++n) ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    vxm_rig_w16(w_motion_freeze, 1);
    const uint32_t pos = vxm_rig_r32(rec + R::x);
    for (int n = 36; n <= 40; ++n) ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    EXPECT_EQ(vxm_rig_r32(rec + R::x), pos);
    EXPECT_EQ(vxm_rig_r8(rec + R::speed), 4u);

    // With parent 0 the bullet rides the long at 0x000006.
    fixtures();
    const uint32_t orphan = vxm_bullet_put(20, {.status = 0x810D, .x = 0x2000, .y = 0x1800, .parent = 0,
                                                .parent_offset = kOffset});
    ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    vxm_rig_w32(orphan + R::vel_x, 0);
    ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    EXPECT_EQ(vxm_rig_r32(orphan + R::x), vxm_rig_r32(0x000006) + kOffset);
}

TEST(BulletBurstB, RegistersKeptAndTheLastRecordEndsTheWalk) {
    // A bullet on the last record, stepped to each kind of update by hand.
    struct Case {
        const char* what;
        uint8_t stage;
        uint16_t seq, pulse;
        bool freed;
    };
    const Case cases[] = {
        {"riding", 1, 8, 0, false},
        {"pulse, free", 2, 120, 5, false},
        {"burst, first volley", 8, 152, 0, false},
        {"burst, freeing", 0x3C, 208, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fixtures();
        const uint32_t rec = vxm_bullet_put(BULLET_RECORDS - 1, {.status = 0x800D, .x = 0x2000, .y = 0x1800,
                                                                 .speed = 4, .parent = kParent,
                                                                 .parent_offset = kOffset});
        vxm_rig_w8(rec + 17, k.stage);
        vxm_rig_w16(rec + 18, k.seq);
        vxm_rig_w16(rec + 20, k.pulse);
        for (int i = 0; i < 5; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
        CPU.d[5] = 0xD5D5D5D5;
        CPU.d[6] = 0x66660000;
        CPU.d[7] = 0x77770000;
        for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00A00000u + 0x100 * (uint32_t)i;
        CPU.a[5] = kShooter;
        CPU.a[6] = rec;
        const uint32_t a7 = CPU.a[7];
        const VxmBulletFrame f = vxm_bullet_frame(ENTRY);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(CPU.a[7], a7);
        EXPECT_EQ(CPU.a[6], rec + 64);
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(CPU.d[i], 0xD0D00000u + (uint32_t)i);
        EXPECT_EQ(CPU.d[5], 0xD5D5D5D5u);
        EXPECT_EQ(CPU.d[6], 0x66660000u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x100 * (uint32_t)i);
        EXPECT_EQ(CPU.a[5], kShooter);
        EXPECT_EQ(vxm_rig_r16(rec), k.freed ? 0u : 0x800Du);
    }
}

TEST(BulletBurstB, PathCostsAndCheckPoints) {
    struct Path {
        const char* what;
        uint8_t stage, speed;
        uint16_t seq, pulse, stage_no;
        uint64_t cycles;      // the walk going on, the callees not included
        uint32_t loop_pc;
        bool moves, volley;
    };
    const Path paths[] = {
        {"riding, no picture", 1, 0, 0, 4, 4, 516, 0x055A10, false, false},
        {"riding, picture", 1, 0, 4, 4, 4, 596, 0x055A10, false, false},
        {"riding, pulse begins", 1, 0, 108, 4, 4, 826, 0x055A10, false, false},
        {"riding, pulse begins at stage 5", 1, 0, 108, 4, 5, 856, 0x055A10, false, false},
        {"pulse, riding, no picture", 2, 8, 112, 9, 4, 546, 0x055A10, false, false},
        {"pulse, riding, picture", 2, 8, 116, 9, 4, 626, 0x055A10, false, false},
        {"pulse, riding, loop back", 2, 8, 140, 9, 4, 686, 0x055A10, false, false},
        {"pulse, braking, no picture", 2, 7, 112, 8, 4, 530, 0x055A10, true, false},
        {"pulse, braking, picture", 2, 7, 116, 8, 4, 610, 0x055A10, true, false},
        {"pulse, braking, loop back", 2, 7, 140, 8, 4, 670, 0x055A10, true, false},
        {"pulse, speed 4, no picture", 2, 4, 112, 8, 4, 516, 0x055A10, true, false},
        {"pulse, speed 4, picture", 2, 4, 116, 8, 4, 596, 0x055A10, true, false},
        {"pulse, speed 4, loop back", 2, 4, 140, 8, 4, 656, 0x055A10, true, false},
        {"pulse, burst begins", 2, 4, 140, 0, 4, 914 + 1418, 0x055A10, true, true},
        {"burst, no volley", 0x18, 4, 152, 0, 4, 580, 0x055A10, false, false},
        {"burst, second volley", 0x38, 4, 160, 0, 4, 720 + 1418, 0x055A10, false, true},
        {"burst, both fired", 0x3C, 4, 168, 0, 4, 520, 0x055A10, false, false},
        {"burst, freeing", 0x3C, 4, 208, 0, 4, 412 + 46, 0x055326, false, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        const bool freeing = p.seq == 208;
        for (const bool last : {false, true}) {
            fixtures();
            vxm_rig_w16(w_stage, p.stage_no);
            const uint32_t rec = vxm_bullet_put(last ? BULLET_RECORDS - 1 : 7,
                                                {.status = 0x800D, .x = 0x2000, .y = 0x1800, .speed = p.speed,
                                                 .parent = kParent, .parent_offset = kOffset});
            vxm_rig_w8(rec + 17, p.stage);
            vxm_rig_w16(rec + 18, p.seq);
            vxm_rig_w16(rec + 20, p.pulse);
            CPU.a[5] = kShooter;
            CPU.a[6] = rec;
            CPU.d[7] = last ? 0x12340000 : 0x12340003;
            if (!last) {
                // The check point that continues the walk (the free step's after 0x055A1A).
                if (p.moves || p.volley) continue;
                const VxmBulletCost c = vxm_bullet_cost_of(ENTRY);
                vxm_bullet_walk_reset();
                ASSERT_EQ(c.code, 0);
                EXPECT_EQ(c.cycles, p.cycles);
                EXPECT_EQ(c.check_points, freeing ? 2u : 1u);
                EXPECT_EQ(c.loop_pc, p.loop_pc);
                continue;
            }
            vxm_rig_trace_entries(true);
            const uint64_t checks = CPU.boundary_count;
            const VxmBulletFrame f = vxm_bullet_frame(ENTRY);
            ASSERT_EQ(f.code, 0);
            // The callees' own cycles, as the entry trace measured them (each JSR is the
            // routine's own).
            const uint64_t callees =
                vxm_rig_entry_cycles(MOVE) + vxm_rig_entry_cycles(RANDOM) + vxm_rig_entry_cycles(FIRE);
            EXPECT_EQ(vxm_rig_entry_calls(MOVE), p.moves ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(FIRE), p.volley ? 14 : 0);
            if (p.moves) {
                EXPECT_EQ(vxm_rig_returns_of(MOVE), std::vector<uint32_t>{0x055908});
            }
            if (p.volley) {
                EXPECT_EQ(vxm_rig_returns_of(RANDOM), std::vector<uint32_t>(14, 0x0559D6));
            }
            // The last record: 20 more (the free step 66 in place of 46).
            EXPECT_EQ(f.cycles - callees, p.cycles + 20);
            if (freeing) {
                EXPECT_EQ(CPU.boundary_count - checks, 1u);
                EXPECT_EQ(CPU.loop_pc, 0x055A1Au);
            } else if (!p.volley && !p.moves) {
                EXPECT_EQ(CPU.boundary_count - checks, 0u);
            }
        }
    }
}

TEST(BulletBurstB, TheVolleyLoopsCheckPointRunsBetweenCalls) {
    fixtures();
    const uint32_t rec = vxm_bullet_put(BULLET_RECORDS - 1, {.status = 0x800D, .x = 0x2000, .y = 0x1800,
                                                             .speed = 4});
    vxm_rig_w8(rec + 17, 8);
    vxm_rig_w16(rec + 18, 144);
    CPU.a[5] = kShooter;
    CPU.a[6] = rec;
    CPU.d[7] = 0;
    // Every refused call leaves no check point of the allocators: the volley's own remain.
    for (uint32_t n = 0; n < BULLET_RECORDS - 1; ++n) vxm_rig_w16(vxm_bullet_record(n), 0x8000);
    vxm_rig_trace_entries(true);
    const uint64_t checks = CPU.boundary_count;
    ASSERT_EQ(vxm_bullet_frame(ENTRY).code, 0);
    EXPECT_EQ(vxm_rig_entry_calls(FIRE), 14);      // full number of calls, none placed
    EXPECT_GE(CPU.boundary_count - checks, 13u);
    EXPECT_EQ(vxm_rig_r16(rec + 18), 152u);
}

// At the volley loop's DBRA the interrupt finds D7 counted down and D5 the offset and
// type just set, and the flags these leave: on the first turn (D7 = 13, bit 0 set) the
// MOVE.W #12's (N, Z, V, C clear), on the second (D7 = 12) the MOVE.W #11's N, V and C
// with the BTST's Z set; not the carry of the refused fire before them (every record
// in use).
TEST(BulletBurstB, TheVolleyLoopsCheckPointStacksTheTypeMovesFlags) {
    struct Case {
        int turn;
        uint32_t d7, d5;
        uint16_t nzvc;
    } const cases[] = {{1, 12, 0xFFED000C, 0x0}, {2, 11, 0xFFEF000B, 0x4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        fixtures();
        const uint32_t rec = vxm_bullet_put(BULLET_RECORDS - 1, {.status = 0x800D, .x = 0x2000, .y = 0x1800,
                                                                 .speed = 4});
        vxm_rig_w8(rec + 17, 8);
        vxm_rig_w16(rec + 18, 144);
        CPU.a[5] = kShooter;
        CPU.a[6] = rec;
        CPU.d[7] = 0;
        for (uint32_t n = 0; n < BULLET_RECORDS - 1; ++n) vxm_rig_w16(vxm_bullet_record(n), 0x8000);
        vxm_rig_interrupt_at(0x0559F4, c.turn);
        ASSERT_EQ(vxm_bullet_frame(ENTRY).code, 0);
        ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
        const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
        EXPECT_EQ(i.d[7] & 0xFFFF, c.d7);
        EXPECT_EQ(i.d[5], c.d5);
        EXPECT_EQ(i.sr & 0xFF0F, 0x2000u | c.nzvc);
    }
}
