// Set A's bursting bullet (type 13) through the real processor: its states, pictures,
// riding and braking, the two bursts against the real fire entry, the free through the
// processor's free step, the chosen costs and places, and every register kept.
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

constexpr uint32_t PROCESS_A = 0x051390, ENTRY = 0x051926, FIRE = 0x050DDC, RANDOM = 0x057EBA;
constexpr uint32_t MOVE = 0x05968A;
constexpr uint32_t FRAMES = 0x051A9E, RANDOM_TABLE = 0x057ECE;
constexpr uint32_t DESC_A = 0x0E4000;
constexpr uint32_t kShooter = 0x10F800, kPart = 0x10F900, kParent = 0x10F980;
constexpr uint32_t kParentPos = 0x30002000, kOffset = 0x00100020;
constexpr uint32_t kRandomIndex = 0x101273;

uint16_t pic_code(uint32_t k) { return (uint16_t)(0xB000 + k); }
// 5 is odd, so the 128 table bytes all differ and a byte seen in a call tells which entry was
// read: entry 127 gives 637 & 0xFF = 0x7D, entry 0 gives 2.
uint8_t random_byte(uint32_t i) { return (uint8_t)(5 * i + 2); }

void fixtures() {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(BULLET_VEL_OFFSETS_A, 0x0040, 0);
    // A record's sequence value is a byte offset into this table, 8 bytes an entry, so 26 entries
    // cover offsets 0 to 200. Offset 112, for example, is entry 14 and must show code 0xB00E.
    for (uint32_t k = 0; k < 26; ++k) {
        vxm_test_rom_poke16(FRAMES + 8 * k, pic_code(k));
        vxm_test_rom_poke16(FRAMES + 8 * k + 2, 0x0200 + k);
        vxm_test_rom_poke32(FRAMES + 8 * k + 4, (0x0300 + k) << 16 | (0x0400 + k));
    }
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TABLE + i, random_byte(i));
    for (uint32_t k = 0; k < 64; ++k) {
        const uint32_t d = DESC_A + 16 * k;
        vxm_test_rom_poke32(d, (0x8100u | k) << 16 | (0x1200 + k));
        vxm_test_rom_poke16(d + 4, 0x3000 + k);
        vxm_test_rom_poke16(d + 6, 0x0200 + k);
        vxm_test_rom_poke32(d + 8, 0xF000F100 + k);
        vxm_test_rom_poke16(d + 12, 20);
        vxm_test_rom_poke16(d + 14, 0x7777);
        vxm_test_rom_poke32(BULLET_DESCRIPTORS_A + 4 * k, d);
    }
    // A free record has status 0 and x 0xFFFF, the same two values that live() expects after the
    // bullet is freed.
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_bullet_set, 0);
    vxm_rig_w16(w_fx_level, 1);
    vxm_rig_w16(w_stage, 4);
    vxm_rig_w16(w_frame_count, 0);
    // Starts just below the end of the table: the expectations step the index before reading and
    // mask it with 127, so from 0x7E the first draw reads entry 127 and the second wraps to entry
    // 0.
    vxm_rig_w8(kRandomIndex, 0x7E);
    vxm_rig_w32(kShooter + 6, kPart);
    vxm_rig_w8(kShooter + 13, 0);
    vxm_rig_w8(kPart, 0);
    vxm_rig_w32(kParent + 6, kParentPos);
}

std::vector<VxmRigCall> fire_calls() {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == FIRE) out.push_back(c);
    return out;
}

// A life from the initialiser's frame (w_frame_count 0) on; returns the burst calls
// made on each update.
struct Life {
    std::vector<uint16_t> codes;           // the code after each update
    std::vector<uint32_t> pos;             // the position after each update
    std::vector<uint8_t> speed;
    std::vector<std::vector<VxmRigCall>> calls;
    std::vector<uint8_t> random_before;
    int freed_at = 0;
};
// Runs one type 13 bullet from its first frame to the frame that frees it. Update n is stored at
// index n - 1 of the vectors, the freeing update included, so a life freed at 114 has its last
// live state at index 112.
Life live(uint16_t stage) {
    fixtures();
    vxm_rig_w16(w_stage, stage);
    const uint32_t rec = vxm_bullet_put(20, {.status = 0x810D, .x = 0x2000, .y = 0x1800, .dir = 0x10,
                                             .parent = kParent, .parent_offset = kOffset});
    CPU.a[5] = kShooter;
    EXPECT_EQ(vxm_bullet_frame(PROCESS_A).code, 0);
    // Clears the velocity left by the first frame, so the drift expected from update 35 on cannot
    // come from it.
    vxm_rig_w32(rec + R::vel_x, 0);
    Life l;
    // The limit of 120 stops a bullet that is not freed; freed_at then stays 0 and the callers'
    // ASSERT on 114 fails before they index the vectors.
    for (int n = 1; n <= 120 && !l.freed_at; ++n) {
        vxm_rig_trace_entries(true);
        l.random_before.push_back((uint8_t)vxm_rig_r8(kRandomIndex));
        CPU.a[5] = kShooter;
        EXPECT_EQ(vxm_bullet_frame(PROCESS_A).code, 0);
        l.calls.push_back(fire_calls());
        vxm_rig_trace_entries(false);
        // The mask keeps the top bit and the six type bits, so other status bits may change during
        // the life without ending it.
        if ((vxm_rig_r16(rec) & 0x803F) != 0x800D) {
            l.freed_at = n;
            EXPECT_EQ(vxm_rig_r16(rec), 0u);
            EXPECT_EQ(vxm_rig_r16(rec + R::x), 0xFFFFu);
        }
        l.codes.push_back((uint16_t)vxm_rig_r16(rec + R::code));
        l.pos.push_back(vxm_rig_r32(rec + R::x));
        l.speed.push_back((uint8_t)vxm_rig_r8(rec + R::speed));
    }
    return l;
}

}  // namespace

TEST(BulletBurstA, StatesPicturesRidingAndBursts) {
    const Life l = live(4);
    ASSERT_EQ(l.freed_at, 114);
    // Pictures: offsets 0 .. 96 on the even updates 2 .. 26, 104 never, then 112 .. 136
    // in ten rounds (from update 28, the frame that enters state 1), then 144 .. 200 on
    // updates 106 .. 113, one a frame.
    uint16_t code = 0x853D;
    for (int n = 1; n <= 113; ++n) {
        SCOPED_TRACE(testing::Message() << "update " << n);
        if (n <= 26 && n % 2 == 0) code = pic_code((uint32_t)n / 2 - 1);
        // The remainder picks one of four pictures, two updates apart: 28 gives entry 14, 34 gives
        // 17, 36 is back at 14. Update 106 would give entry 17 again, but the range stops at 104
        // because that update already enters the burst state with entry 18.
        if (n >= 28 && n <= 104 && n % 2 == 0) code = pic_code(14 + (uint32_t)((n - 28) % 8) / 2);
        if (n >= 106) code = pic_code(18 + (uint32_t)(n - 106));
        EXPECT_EQ(l.codes[n - 1], code);
        EXPECT_NE(l.codes[n - 1], pic_code(13));
        // On the parent through the first round (updates 28-34), then drifting.
        if (n <= 34) {
            EXPECT_EQ(l.pos[n - 1], kParentPos + kOffset);
        }
        if (n >= 35 && n <= 105) {
            EXPECT_NE(l.pos[n - 1], l.pos[n - 2]);
        }
        if (n >= 28) {
            // Speed stays 8 while riding, then falls by one an update: 7, 6 and 5 on updates 35,
            // 36 and 37, and 4 from 38 on.
            EXPECT_EQ(l.speed[n - 1], n < 35 ? 8 : n < 38 ? 42 - n : 4);
        }
        // Bursts on updates 106 and 108: 32 calls, types 11, 12, ..., offsets -21 .. +10.
        const auto& c = l.calls[n - 1];
        if (n == 106 || n == 108) {
            ASSERT_EQ(c.size(), 32u);
            for (uint32_t i = 0; i < 32; ++i) {
                // The high word is a signed speed offset and the low word the type: call 0 is
                // 0xFFEB000B, call 21 is 0x0000000C and call 31 is 0x000A000C.
                EXPECT_EQ(c[i].d[0], (uint32_t)(uint16_t)(-21 + (int)i) << 16 | (i % 2 ? 12u : 11u));
                EXPECT_EQ(c[i].d[1] & 0xFF, random_byte((l.random_before[n - 1] + 1u + i) & 127));
                // The position after the update is the reference, so the move on update 106 has to
                // come before the burst. The subtraction takes 0x100 from the x word and leaves y
                // alone.
                EXPECT_EQ(c[i].d[2], l.pos[n - 1] - 0x01000000u);
                EXPECT_EQ(c[i].d[3], 0u);
                EXPECT_EQ(c[i].ret, 0x051A5Cu);
            }
        } else {
            EXPECT_TRUE(c.empty());
        }
    }
    EXPECT_TRUE(l.calls[113].empty());   // the freeing frame: no burst
}

TEST(BulletBurstA, StageFiveBurstsOfElevenBullets) {
    const Life l = live(5);
    ASSERT_EQ(l.freed_at, 114);
    for (const int n : {106, 108}) {
        const auto& c = l.calls[n - 1];
        ASSERT_EQ(c.size(), 11u);
        // Two 11s come first and then the types alternate, unlike the 32-bullet burst, which
        // alternates from the start; the offsets run from -15 to -5.
        const uint32_t types[11] = {11, 11, 12, 11, 12, 11, 12, 11, 12, 11, 12};
        for (uint32_t i = 0; i < 11; ++i)
            EXPECT_EQ(c[i].d[0], (uint32_t)(uint16_t)(-15 + (int)i) << 16 | types[i]);
    }
}

TEST(BulletBurstA, ChosenCostsPlacesAndRegisters) {
    struct Path {
        const char* what;
        uint8_t stage, speed;
        uint16_t seq, repeat, frame, stage_no;
        uint64_t cycles;     // the walk going on, the callees not included
        int moves, fires;
    };
    // The stage 5 row takes the first-burst row and exchanges the parts that differ, giving 1886
    // cycles for 11 bullets against 3758 for 32.
    const Path paths[] = {
        {"state 0, odd frame", 1, 0, 8, 4, 1, 4, 450, 0, 0},
        {"state 0, even frame", 1, 0, 8, 4, 0, 4, 570, 0, 0},
        {"state 0 into state 1", 1, 0, 104, 4, 0, 4, 864, 0, 0},
        {"state 1, braking, odd frame", 2, 7, 120, 5, 1, 4, 470, 1, 0},
        {"state 1, speed 4, round ends", 2, 4, 136, 5, 0, 4, 636, 1, 0},
        {"state 1 into state 3, first burst", 2, 4, 136, 0, 0, 4, 3758, 1, 32},
        {"state 1 into state 3, stage 5", 2, 4, 136, 0, 0, 5, 3758 - 82 + 100 - 2884 + 994, 1, 11},
        {"state 3, no burst", 0x18, 4, 152, 0, 0, 4, 564, 0, 0},
        {"state 3, both made", 0x3C, 4, 168, 0, 0, 4, 508, 0, 0},
        {"state 3, freeing", 0x3C, 4, 208, 0, 0, 4, 376 + 46, 0, 0},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        // With last set, the record is the final one of set A and the low word of D7 is 0, so the
        // walk ends after it; otherwise a count of 3 lets the walk go on and the cost is measured.
        for (const bool last : {false, true}) {
            fixtures();
            vxm_rig_w16(w_stage, p.stage_no);
            vxm_rig_w16(w_frame_count, p.frame);
            const uint32_t rec = vxm_bullet_put(last ? BULLET_RECORDS_A - 1 : 7,
                                                {.status = 0x800D, .x = 0x2000, .y = 0x1800, .speed = p.speed,
                                                 .parent = kParent, .parent_offset = kOffset});
            vxm_rig_w8(rec + 17, p.stage);
            vxm_rig_w16(rec + 18, p.seq);
            vxm_rig_w16(rec + 20, p.repeat);
            for (int i = 0; i < 5; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
            CPU.d[5] = 0xD5D5D5D5;
            CPU.d[6] = 0x66660000;
            for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00A00000u + 0x100 * (uint32_t)i;
            CPU.a[5] = kShooter;
            CPU.a[6] = rec;
            CPU.d[7] = last ? 0x77770000 : 0x77770003;
            if (!last) {
                // p.cycles leaves the callees out, and this branch has no traced calls to
                // subtract, so paths that call MOVE or FIRE are checked in the last-record run
                // alone.
                if (p.moves || p.fires) continue;
                const VxmBulletCost c = vxm_bullet_cost_of(ENTRY);
                vxm_bullet_walk_reset();
                ASSERT_EQ(c.code, 0);
                EXPECT_EQ(c.cycles, p.cycles);
                EXPECT_EQ(c.check_points, p.seq == 208 ? 2u : 1u);
                EXPECT_EQ(c.loop_pc, p.seq == 208 ? BULLET_WALK_AT_A.free_dbra : 0x051A90u);
                continue;
            }
            vxm_rig_trace_entries(true);
            const uint64_t checks = CPU.boundary_count;
            const VxmBulletFrame f = vxm_bullet_frame(ENTRY);
            ASSERT_EQ(f.code, 0);
            const uint64_t callees =
                vxm_rig_entry_cycles(MOVE) + vxm_rig_entry_cycles(RANDOM) + vxm_rig_entry_cycles(FIRE);
            EXPECT_EQ(vxm_rig_entry_calls(MOVE), p.moves);
            EXPECT_EQ(vxm_rig_entry_calls(FIRE), p.fires);
            if (p.moves) {
                EXPECT_EQ(vxm_rig_returns_of(MOVE), std::vector<uint32_t>{0x0519B2});
            }
            if (p.fires) {
                EXPECT_EQ(vxm_rig_returns_of(RANDOM), std::vector<uint32_t>((size_t)p.fires, 0x051A52));
            }
            // The 20 extra cycles are the price of ending the walk instead of going on to the next
            // record.
            EXPECT_EQ(f.cycles - callees, p.cycles + 20);
            if (p.seq == 208) {
                EXPECT_EQ(CPU.boundary_count - checks, 1u);
                EXPECT_EQ(CPU.loop_pc, 0x051A9Au);
                EXPECT_EQ(vxm_rig_r16(rec), 0u);
            } else if (!p.fires && !p.moves) {
                // The check point at 0x051A90 belongs to going on with the walk, so it drops out
                // here and the count is one lower than above. Paths with callees are left out,
                // since a fire call can pass check points of its own.
                EXPECT_EQ(CPU.boundary_count - checks, 0u);
            }
            // Every register as on entry, but the walk's A6 and D7.
            EXPECT_EQ(CPU.a[6], rec + 64);
            // The count in the low word went from 0 to 0xFFFF; the high word must survive.
            EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(CPU.d[i], 0xD0D00000u + (uint32_t)i);
            EXPECT_EQ(CPU.d[5], 0xD5D5D5D5u);
            EXPECT_EQ(CPU.d[6], 0x66660000u);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x100 * (uint32_t)i);
            EXPECT_EQ(CPU.a[5], kShooter);
        }
    }
}
