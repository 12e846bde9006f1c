// The long bullet (type 9) of both sets through the real processors: the lead-in
// pictures and body codes of its first updates, the two sprite entries of a lead-in
// frame, the cost and check point of every path, and the end of the walk.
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

struct Set {
    const char* name;
    uint32_t processor, vel_offsets, table, entry, sprite_ret, dbra;
};
constexpr Set kSetA = {"set A", 0x051390, BULLET_VEL_OFFSETS_A, 0x051832, 0x0517BE, 0x0517E4, 0x05182A};
constexpr Set kSetB = {"set B", 0x0552EA, BULLET_VEL_OFFSETS_B, 0x055782, 0x055710, 0x055736, 0x05577C};

// Lead-in record k (at offset 8k): code 0x9000 + k, size 0x0100 + k, offsets 0x0010 + k
// and 0x0020 + k; records 0 and 7 are there too, to show they are never read.
uint16_t lead_code(uint32_t k) { return (uint16_t)(0x9000 + k); }

void fixtures(const Set& set) {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(set.vel_offsets, 0, 0);   // the bullet stands still
    for (uint32_t k = 0; k < 8; ++k) {
        vxm_test_rom_poke16(set.table + 8 * k, lead_code(k));
        vxm_test_rom_poke16(set.table + 8 * k + 2, 0x0100 + k);
        vxm_test_rom_poke16(set.table + 8 * k + 4, 0x0010 + k);
        vxm_test_rom_poke16(set.table + 8 * k + 6, 0x0020 + k);
    }
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_frame_count, 0);
    vxm_rig_w16(w_stage, 4);
}

}  // namespace

TEST(BulletLong, LeadInAndBodyOfTheFirstUpdatesInBothSets) {
    // By update n (from 1): the lead-in record drawn (-1: none) and the body code written.
    const int lead[12] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, -1};
    const uint16_t body[12] = {0, 5, 5, 10, 10, 15, 15, 0, 0, 5, 5, 10};
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t rec = vxm_bullet_put(3, {.status = 0x8109, .x = 0x2000, .y = 0x1800});
        ASSERT_EQ(vxm_bullet_frame(set.processor).code, 0);   // the initialiser's frame
        vxm_rig_trace_entries(true);
        uint16_t shown = 0x8AFC;                               // the initialiser's code
        for (int n = 1; n <= 14; ++n) {
            SCOPED_TRACE(testing::Message() << "update " << n);
            const VxmBulletFrame f = vxm_bullet_frame(set.processor);
            ASSERT_EQ(f.code, 0);
            const int k = n <= 12 ? lead[n - 1] : -1;
            ASSERT_EQ(f.sprites.size(), k < 0 ? 1u : 2u);
            EXPECT_EQ(f.sprites[0].code, shown);               // the processor's body entry first
            EXPECT_EQ(f.sprites[0].attr, 0x1F30u);
            if (k >= 0) {
                EXPECT_EQ(f.sprites[1].code, lead_code((uint32_t)k));
                EXPECT_EQ(f.sprites[1].attr, 0x1F30u);
            }
            const uint16_t want = n <= 12 ? (uint16_t)(0x850E + body[n - 1]) : (uint16_t)(n == 13 ? 0x850E + 10 : 0x850E + 15);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), want);
            EXPECT_EQ(vxm_rig_r32(rec + R::off_x), 0xF600FE00u);
            shown = want;
        }
        EXPECT_EQ(vxm_rig_r16(rec + 16), 56u);
        // Every lead-in call returned to the stated place.
        const std::vector<uint32_t> rets = vxm_rig_returns_of(0x05A7B0);
        EXPECT_EQ(rets.size(), 11u);
        for (const uint32_t r : rets) EXPECT_EQ(r, set.sprite_ret);
        EXPECT_EQ(vxm_rig_entry_calls(set.entry), 14);
    }
}

TEST(BulletLong, PathCostsCheckPointsAndTheLastRecord) {
    struct Path {
        const char* what;
        uint16_t lead_in, tick, phase;
        uint64_t cycles;
        uint16_t lead_after, phase_after, code;
    };
    const Path paths[] = {
        {"lead-in over, odd tick", 56, 0, 5, 166, 56, 5, 0x850E + 5},
        {"lead-in over, even tick", 56, 1, 5, 206, 56, 10, 0x850E + 5},
        {"lead-in over, even tick, phase wraps", 56, 1, 15, 220, 56, 0, 0x850E + 15},
        {"lead-in drawn, odd tick", 48, 2, 10, 466, 48, 10, 0x850E + 10},
        {"lead-in drawn, even tick", 48, 3, 10, 520, 56, 15, 0x850E + 10},
        {"lead-in drawn, even tick, phase wraps", 8, 0xFFFF, 15, 534, 16, 0, 0x850E + 15},
    };
    for (const Set& set : {kSetA, kSetB}) {
        for (const Path& p : paths) {
            SCOPED_TRACE(testing::Message() << set.name << ": " << p.what);
            for (const bool last : {false, true}) {
                fixtures(set);
                const uint32_t rec = vxm_bullet_put(last ? BULLET_RECORDS - 1 : 7,
                                                    {.status = 0x8009, .attr = 0x1F30, .code = 0x8AFC});
                vxm_rig_w16(rec + 16, p.lead_in);
                vxm_rig_w16(rec + 18, p.tick);
                vxm_rig_w16(rec + 20, p.phase);
                CPU.a[6] = rec;
                CPU.d[0] = 0xABCD1234;
                CPU.d[7] = last ? 0x12340000 : 0x12340003;
                const VxmBulletCost c = vxm_bullet_cost_of(set.entry);
                vxm_bullet_walk_reset();
                ASSERT_EQ(c.code, 0);
                EXPECT_EQ(c.cycles, p.cycles + (last ? 20 : 0));
                EXPECT_EQ(c.check_points, last ? 0u : 1u);
                EXPECT_EQ(c.loop_pc, last ? 0 : set.dbra);
                if (!last) continue;
                // The walk ends after the last record: the routine itself, once.
                const VxmBulletFrame f = vxm_bullet_frame(set.entry);
                ASSERT_EQ(f.code, 0);
                EXPECT_EQ(CPU.a[6], rec + 64);
                EXPECT_EQ(CPU.d[7], 0x1234FFFFu);
                // D0.w := tick & 1 (on a lead-in frame rc_sprite_add_obj has had D0 first).
                EXPECT_EQ(CPU.d[0] & 0xFFFF, (p.tick + 1u) & 1);
                if (p.lead_in == 56) {
                    EXPECT_EQ(CPU.d[0] >> 16, 0xABCDu);
                }
                EXPECT_EQ(vxm_rig_r16(rec + 16), p.lead_after);
                EXPECT_EQ(vxm_rig_r16(rec + 18), (uint16_t)(p.tick + 1));
                EXPECT_EQ(vxm_rig_r16(rec + 20), p.phase_after);
                EXPECT_EQ(vxm_rig_r16(rec + R::code), p.code);
                EXPECT_EQ(vxm_rig_r16(rec + R::size), 0x0501u);
                EXPECT_EQ(f.sprites.size(), p.lead_in == 56 ? 0u : 1u);
            }
        }
    }
}
