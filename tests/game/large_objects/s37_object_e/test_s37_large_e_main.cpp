// Large object E's main, its frame's start and its end, through the generic object task:
// E set up by its init in pool b, then each case's fields written. The motion, the entry
// countdown with its trail requests, the time limit and the speed-up, the hits against the
// vitality, the phases and the core's colours, the scheduled spawns; the defeat (and its
// refusal without a player) and the destruction sequence to the end of the task.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kKind = VXM_TEST_LARGE_E_KIND;
constexpr uint32_t kMain = 0x0342A8;
constexpr uint32_t kMotion = 0x059DEA, kTrailFind = 0x0507E2, kKillAward = 0x044010, kSpawnStep = 0x014E3C,
                   kAwardBits = 0x05A6AA, kMarkB62 = 0x05A726, kMarkPoolA = 0x05A78C, kGaugeHide = 0x01FD82,
                   kDefeatFlags = 0x01FDB8, kFade04 = 0x048F28, kFade20 = 0x048E00, kBurstAlt = 0x05408E,
                   kRandom = 0x057C84, kAddObj = 0x05A7B0, kTaskStart = 0x0581A8, kTaskKill = 0x05821C,
                   kBlast = 0x04DCDA;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
void w8(uint32_t a, uint32_t v) { vxm_rig_w8(a, v); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }
void w32(uint32_t a, uint32_t v) { vxm_rig_w32(a, v); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t head() { return enemy_part(kSlot, 0); }
uint32_t part(int n) { return head() + 32 * (uint32_t)n; }
uint32_t block(uint32_t offset) { return head() + offset; }

// E in slot 9 (see enemy_large_e), pool b or pool a, its init run.
void arrange(bool pool_a = false) {
    enemy_begin();
    ASSERT_EQ(enemy_large_e(kSlot, pool_a), 0);
}

// A live frame, run whole.
EnemyPass live() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

}  // namespace

TEST(LargeObjectEMain, TheEntryActivatesTheCoreAndPodsAndMakesFiveTrailRequests) {
    struct Case {
        const char* what;
        std::vector<int> taken;   // entries taken before
        std::vector<int> written; // entries the run writes, requests 0, 1, ...
    };
    const Case cases[] = {
        {"all free", {}, {0, 1, 2, 3, 4}},
        {"first free at 12", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, 13, 14}},
        {"a taken entry inside the run", {0, 1, 2, 4}, {3, -1, 5, 6, 7}},
        {"none free", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}},
    };
    const uint32_t offsets[5] = {0x0AC00000, 0x02001700, 0x0200E900, 0x0C001000, 0x0C00F000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        w16(task() + 30, 1);
        enemy_motion_freeze(1);   // counted all the same
        for (int e : c.taken) {
            w32(w_trail_requests + 8 * (uint32_t)e, 0x00ABC000 + (uint32_t)e);
            w32(w_trail_requests + 8 * (uint32_t)e + 4, 0x11110000 + (uint32_t)e);
        }
        w8(w_event_flags, 0x01);
        const uint32_t present = r16(w_large_enemy_present);
        live();
        EXPECT_EQ(r16(task() + 30), 0u);
        EXPECT_EQ(r8(w_event_flags), 0x05u);
        for (uint32_t at : {0u, 384u, 512u, 544u, 576u, 608u}) EXPECT_EQ(r8(block(at)), 0xA1u) << at;
        for (size_t k = 0; k < c.written.size(); ++k) {
            const int e = c.written[k];
            if (e < 0) continue;
            EXPECT_EQ(r32(w_trail_requests + 8 * (uint32_t)e), head() + 32) << e;
            EXPECT_EQ(r32(w_trail_requests + 8 * (uint32_t)e + 4), offsets[k]) << e;
        }
        for (int e : c.taken) {
            EXPECT_EQ(r32(w_trail_requests + 8 * (uint32_t)e), 0x00ABC000u + (uint32_t)e);
            EXPECT_EQ(r32(w_trail_requests + 8 * (uint32_t)e + 4), 0x11110000u + (uint32_t)e);
        }
        EXPECT_EQ(r16(w_large_enemy_present), present);
    }
}

TEST(LargeObjectEMain, TheMovingFlagFollowsTheScriptsDirection) {
    arrange();
    EnemyPass p = live();
    EXPECT_EQ(enemy_returns(p, kMotion), std::vector<uint32_t>{0x034610});
    EXPECT_EQ(r16(task() + 44), 1u);
    for (int i = 0; i < 30; ++i) live();
    EXPECT_GE(r8(head() + 27), 0x40u);
    EXPECT_EQ(r16(task() + 44), 0u);
}

TEST(LargeObjectEMain, TheTimeLimitAndTheLateSpeedUp) {
    struct Case {
        const char* what;
        uint16_t freeze, hold, limit, pods, word0;
        uint32_t limit_after, b222, word0_after, b214;
    };
    const Case cases[] = {
        {"counts", 0, 0, 0x2000, 0x0102, 0, 0x1FFF, 5, 0, 0x0203},
        {"frozen", 1, 0, 0x2000, 0, 0, 0x2000, 5, 0, 0x0203},
        {"held", 0, 1, 0x2000, 0, 0, 0x2000, 5, 0, 0x0203},
        {"late: the burst reload", 0, 0, 0x189C, 0x0101, 0, 0x189B, 1, 0, 0x0203},
        {"late with the pods gone: the speed-up", 0, 0, 0x189C, 0x0102, 0, 0x189B, 1, 12, 0x0405},
        {"the speed-up only once", 0, 0, 0x1000, 0x0200, 12, 0x0FFF, 5, 12, 0x0203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        enemy_motion_freeze(c.freeze);
        w16(w_bullet_hold, c.hold);
        w16(task() + 26, c.limit);
        w16(head() + 10, c.pods);
        w16(w_large_word0, c.word0);
        w8(block(222), 5);
        w16(block(214), 0x0203);
        w16(block(220), 0x0405);
        live();
        EXPECT_EQ(r16(task() + 26), c.limit_after);
        EXPECT_EQ(r8(block(222)), c.b222);
        EXPECT_EQ(r16(w_large_word0), c.word0_after);
        EXPECT_EQ(r16(block(214)), c.b214);
    }
}

TEST(LargeObjectEMain, HitsCostTheLargerLossAndFlashTheCore) {
    struct Case {
        const char* what;
        uint16_t head_hp, core_hp;
        uint32_t damage;
    };
    const Case cases[] = {
        {"head and core, the larger loss", 0x7000, 0x7800, 0xFFF},
        {"unchanged hit points", 0x7FFF, 0x7FFF, 0},
        {"a head driven negative does no damage", 0xFF00, 0x7F00, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        live();                          // a frame without hits: colours 40 and 38
        w16(head() + 24, c.head_hp);
        w16(part(12) + 24, c.core_hp);
        w8(head(), r8(head()) | 0x10);
        w8(part(12), r8(part(12)) | 0x08);
        w16(w_frame_count, 0x0100);      // a blink frame, which a hit frame skips
        w16(block(496), 2);
        w32(task() + 22, 0xD000);        // phase 2
        const EnemyPass p = live();
        EXPECT_EQ(r32(task() + 22), 0xD000u - c.damage);
        EXPECT_EQ(r32(w_gauge_value), 0xD000u - c.damage);
        EXPECT_EQ(r16(head() + 24), 0x7FFFu);
        EXPECT_EQ(r16(part(12) + 24), 0x7FFFu);
        EXPECT_EQ(r8(head()) & 0x1C, 0u);
        EXPECT_EQ(r8(part(12)) & 0x1C, 0u);
        const std::vector<VxmRigCall> award = enemy_calls(p, kKillAward);
        ASSERT_EQ(award.size(), 1u);
        EXPECT_EQ(award[0].d[1] & 0xFF, 0x18u);
        EXPECT_EQ(award[0].a[6], head());
        EXPECT_EQ(r8(part(12) + 2), 0x12u);
        EXPECT_EQ(r8(part(15) + 2), 0x12u);
        EXPECT_EQ(r16(block(496)), 2u);   // no phase step
        // The next hit flashes back.
        w8(head(), r8(head()) | 0x10);
        live();
        EXPECT_EQ(r8(part(12) + 2), 40u);
        EXPECT_EQ(r8(part(15) + 2), 38u);
    }
}

TEST(LargeObjectEMain, FivePartsLostByFireAwardEachHitTwice) {
    arrange();
    w16(head() + 28, 5);
    w8(head(), r8(head()) | 0x10);
    const EnemyPass p = live();
    const std::vector<VxmRigCall> award = enemy_calls(p, kKillAward);
    ASSERT_EQ(award.size(), 2u);
    EXPECT_EQ(award[0].d[0], 0xFFFFFFE3u);
    // The second call takes the registers the first left: no reload of D0.
    EXPECT_EQ(award[1].a[6], head());
    EXPECT_EQ(enemy_returns(p, kKillAward), (std::vector<uint32_t>{0x0346E0, 0x0346EE}));
}

TEST(LargeObjectEMain, PhasesByTheVitality) {
    struct Case {
        const char* what;
        uint32_t vitality;
        uint16_t latch, frame;
        uint32_t colour, colour15, choices, t178, t180, doomed, latch_after, limit_after;
    };
    const Case cases[] = {
        {"phase 1: no blink", 0xE000, 0, 0x0100, 40, 38, 3, 4, 0, 0, 0, 0x2000},
        {"phase 2: timers cut, blink", 0xDFFF, 0, 0x0100, 0, 0, 0, 0, 0, 0, 0, 0x2000},
        {"phase 2 between blinks", 0xDFFF, 0, 0x0102, 40, 38, 0, 0, 0, 0, 0, 0x2000},
        {"phase 3 begins", 0x4AA9, 0, 0x0102, 40, 38, 0, 0, 0, 0x00010001, 1, 0x189B},
        {"phase 3 latched: only the blink", 0x4AA9, 1, 0x0100, 0, 0, 3, 4, 0, 0, 1, 0x2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        w32(task() + 22, c.vitality);
        w16(block(60), c.latch);
        w16(w_frame_count, c.frame);
        w16(block(496), 3);
        // Pod 18's timer at 5 (the frame tail counts it on in the same frame: a timer cut to
        // 1 runs out there), pod 19's at 0, the pod destroyed.
        w16(block(178), 5);
        w16(block(180), 0);
        w8(part(19) + 1, 0x80);
        w16(part(19) + 16, 100);
        w32(block(186), 0);
        w16(task() + 26, 0x189D);
        w32(w_gauge_value, 0x12345678);
        const EnemyPass p = live();
        EXPECT_EQ(r8(part(12) + 2), c.colour);
        EXPECT_EQ(r8(part(15) + 2), c.colour15);
        EXPECT_EQ(r16(block(496)), c.choices);
        EXPECT_EQ(r16(block(178)), c.t178);
        EXPECT_EQ(r16(block(180)), c.t180);
        EXPECT_EQ(r32(block(186)), c.doomed);
        EXPECT_EQ(r16(block(60)), c.latch_after);
        EXPECT_EQ(r16(task() + 26), c.limit_after == 0x2000 ? 0x189Cu : c.limit_after);
        EXPECT_EQ(r32(w_gauge_value), 0x12345678u);   // no hit: the gauge stays
        const std::vector<VxmRigCall> spawns = enemy_calls(p, kSpawnStep);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].d[0], c.vitality);
    }
}

TEST(LargeObjectEMain, DefeatByFire) {
    for (uint8_t r : {5, 16}) {
        SCOPED_TRACE((int)r);
        arrange();
        w32(task() + 22, 0x10);
        w16(head() + 24, 0x7EFF);             // a loss of 0x100
        w8(head(), r8(head()) | 0x10);
        w8(part(10) + 1, 0x85);               // side pod 10 and pod 17 destroyed: their colours stay
        w8(part(17) + 1, 0x85);
        for (int n = 1; n < 22; ++n) w8(part(n) + 2, 0x33);
        w8(w_event_flags, 0x05);
        w32(w_bonus_amount, 0);
        w16(w_random_index, 0x40);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x43, r);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const uint32_t pos = r32(head() + 6);   // where the frame's motion step left the head
        EXPECT_EQ(r32(w_bonus_amount), 0x40000u);
        EXPECT_EQ(r8(w_event_flags), 0xC5u);
        EXPECT_EQ(enemy_calls(p, kMarkB62).size(), 1u);
        EXPECT_EQ(enemy_calls(p, kMarkPoolA).size(), 1u);
        EXPECT_EQ(enemy_calls(p, kGaugeHide).size(), 0u);
        EXPECT_EQ(r8(head() + 1), 0x80u);
        for (int n : {12, 16, 18, 19}) EXPECT_EQ(r8(part(n)), 0x80u) << n;
        for (int n = 1; n < 22; ++n) EXPECT_EQ(r8(part(n) + 2), n == 10 || n == 17 ? 0x33u : 40u) << n;
        const std::vector<VxmRigCall> fade = enemy_calls(p, kFade04);
        ASSERT_GE(fade.size(), 1u);
        EXPECT_EQ(fade[0].a[0], E_FADE_SOURCE);
        const std::vector<VxmRigCall> burst = enemy_calls(p, kBurstAlt);
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_EQ(burst[0].d[2], 0x00010030u);
        EXPECT_EQ(burst[0].d[3], 0x000A0028u);
        EXPECT_EQ(burst[0].d[0] & 0xFFFF, r == 5 ? 37u : 16u);
        // The position with the two random words: y + word 1, x + word 2 >> 1.
        const uint32_t dy = enemy_random_word(0x41 & 127), dx = (uint32_t)((int16_t)enemy_random_word(0x42 & 127) >> 1);
        EXPECT_EQ(burst[0].d[1], ((((pos >> 16) + dx) << 16) & 0xFFFF0000u) | ((pos + dy) & 0xFFFF));
        // The same call goes on with the sequence's first frame: the shake, the fade script.
        size_t shake = 0;
        for (uint32_t ret : enemy_returns(p, kRandom)) shake += ret >= 0x0342B0 && ret < 0x0344B2;
        EXPECT_EQ(shake, 2u * 19);
        EXPECT_EQ(r32(task() + 34), E_FADE_SCRIPT);
        EXPECT_EQ(r16(task() + 38), 0u);
    }
}

TEST(LargeObjectEMain, TheDefeatNeedsAPlayerAndAVitalityBelowZero) {
    struct Case {
        const char* what;
        bool player;
        uint16_t limit;
        uint32_t vitality, loss;
        bool defeat;
        uint16_t limit_after;
        uint32_t vitality_after;
    };
    const Case cases[] = {
        {"time out", true, 1, 0x8000, 0, true, 0, 0xFFFFFFFF},   // the gauge hidden: the vitality -1
        {"vitality to exactly 0", true, 0x2000, 0x100, 0x100, false, 0x1FFF, 0},
        {"vitality below 0", true, 0x2000, 0x100, 0x101, true, 0x1FFF, 0xFFFFFFFF},
        {"time out, nobody", false, 1, 0x8000, 0, false, 300, 0x8000},
        {"below 0, nobody", false, 0x2000, 0x100, 0x101, false, 0x189B, 200},   // 200: phase 3 at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        if (!c.player) enemy_player_absent(0);
        w16(task() + 26, c.limit);
        w32(task() + 22, c.vitality);
        w32(w_bonus_amount, 0x1234);
        if (c.loss) {
            w16(head() + 24, 0x7FFF - c.loss);
            w8(head(), r8(head()) | 0x10);
        }
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(p.stop, 0);
        EXPECT_EQ(r8(head() + 1) >> 7, c.defeat ? 1u : 0u);
        EXPECT_EQ(r16(task() + 26), c.limit_after);
        EXPECT_EQ(r32(task() + 22), c.vitality_after);
        const bool timeout = c.defeat && c.limit == 1;
        EXPECT_EQ(enemy_calls(p, kGaugeHide).size(), timeout ? 1u : 0u);
        // A time-out writes no bonus; the gauge's reset clears it.
        EXPECT_EQ(r32(w_bonus_amount), c.defeat ? (timeout ? 0u : 0x40000u) : 0x1234u);
        if (!c.defeat) { EXPECT_EQ(enemy_calls(p, kSpawnStep).size(), 1u); }   // on at the phases
    }
}

// A destroyed head: the shake of the intact parts, the explosion tasks and the script.
TEST(LargeObjectEMain, TheSequenceShakesTheBodyStartsExplosionsAndPlaysTheScript) {
    arrange();
    w8(head() + 1, 0x80);
    w32(task() + 34, E_FADE_SCRIPT);
    w16(task() + 38, 0);
    w8(part(3) + 1, 0x85);
    w8(part(18) + 1, 0x85);
    const uint32_t x0 = r16(head() + 6), y0 = r16(head() + 8);
    const uint32_t p3 = r32(part(3) + 6);
    w16(w_random_index, 0x10);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x11, 0x80);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x12, 0x01);
    enemy_watch(kTaskStart, w_spawn_params, 14);
    w16(w_frame_count, 0x0110);   // even and a 16th
    w16(w_fade, 0);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const std::vector<std::vector<uint16_t>> blocks = enemy_watched_calls(p);
    EXPECT_EQ(r16(part(1) + 6), (x0 - 0x400) & 0xFFFF);
    EXPECT_EQ(r16(part(1) + 8), (y0 + 8) & 0xFFFF);
    EXPECT_EQ(r32(part(3) + 6), p3);
    EXPECT_EQ(enemy_calls(p, kRandom).size(), 2u * 19);
    EXPECT_EQ(enemy_calls(p, kAddObj).size(), 19u);
    const std::vector<VxmRigCall> starts = enemy_calls(p, kTaskStart);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].d[3], 0x4B000900u);
    EXPECT_EQ(starts[1].d[3], 0x4B000900u);
    EXPECT_EQ(starts[2].d[3], 0x4B000500u);
    for (const VxmRigCall& s : starts) EXPECT_EQ(s.d[0] & 0xFFFF, 7u);
    ASSERT_EQ(blocks.size(), 3u);
    const std::vector<uint16_t>& b = blocks[0];
    EXPECT_EQ(b[2], 0u);
    EXPECT_EQ(b[3], 0u);
    EXPECT_EQ(b[4], 0u);
    EXPECT_EQ(b[5] >> 8, 16u);
    EXPECT_EQ(b[6], 0x3000u);
    EXPECT_EQ(b[7], 0x0128u);
    EXPECT_EQ((uint32_t)b[8] << 16 | b[9], 0x00060000u);
    EXPECT_EQ(b[10], 0u);
    EXPECT_EQ((uint32_t)b[11] << 16 | b[12], 0u);
    EXPECT_EQ(blocks[1][5] >> 8, 32u);
    EXPECT_EQ(blocks[2][5] >> 8, 4u);
    EXPECT_EQ(blocks[2][6], 0x3000u);      // the 16th-frame task takes the even block's rest
    EXPECT_EQ(blocks[2][7], 0x0128u);
    // The script: its first source now, the second once the fade is over, then the end.
    const std::vector<VxmRigCall> fades = enemy_calls(p, kFade04);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], VXM_TEST_E_SCRIPT_FADE_A);
    EXPECT_EQ(r32(task() + 34), E_FADE_SCRIPT + 4);
    EnemyPass q = enemy_pass(kSlot);   // odd: no explosion tasks; the fade runs
    EXPECT_EQ(enemy_calls(q, kTaskStart).size(), 0u);
    EXPECT_EQ(enemy_calls(q, kFade04).size(), 0u);
    w16(w_fade, 0);
    q = enemy_pass(kSlot);
    ASSERT_EQ(enemy_calls(q, kFade04).size(), 1u);
    EXPECT_EQ(enemy_calls(q, kFade04)[0].a[0], VXM_TEST_E_SCRIPT_FADE_B);
    EXPECT_EQ(enemy_calls(q, kTaskKill).size(), 0u);
}

TEST(LargeObjectEMain, TheEndClearsTheEnemiesAndPoolAButForEAndEndsTheTask160FramesLater) {
    for (bool pool_a : {false, true}) {
        SCOPED_TRACE(pool_a ? "E in pool a" : "E in pool b");
        arrange(pool_a);
        w8(head() + 1, 0x80);
        w32(task() + 34, E_FADE_SCRIPT + 8);
        w16(task() + 38, 0);
        w16(w_fade, 0);
        for (uint32_t c = 0; c < 80; ++c)
            if (w_part_pool_a + 32 * c < head() || w_part_pool_a + 32 * c >= head() + 32 * 22)
                w16(w_part_pool_a + 32 * c, 0x8000 | c);
        const uint16_t status = (uint16_t)r16(task());
        const uint32_t pos = r32(head() + 6);
        enemy_watch(kBlast, head() + 6, 2);
        w16(w_frame_count, 0x0101);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const std::vector<std::vector<uint16_t>> at = enemy_watched_calls(p);
        const std::vector<VxmRigCall> kills = enemy_calls(p, kTaskKill);
        ASSERT_EQ(kills.size(), 48u);
        for (uint32_t i = 0; i < 48; ++i) EXPECT_EQ(kills[i].d[0] & 0xFFFF, 7 + i);
        EXPECT_EQ(r16(task()), status);
        for (uint32_t c = 0; c < 80; ++c) {
            const uint32_t cell = w_part_pool_a + 32 * c;
            const bool own = cell >= head() && cell < head() + 32 * 22;
            if (!own) { EXPECT_EQ(r16(cell), 0u) << c; }
            else { EXPECT_NE(r16(cell) & 0x8000, 0u) << c; }
        }
        EXPECT_EQ(r16(task() + 38), 160u);
        ASSERT_EQ(at.size(), 6u);
        const int16_t dxy[6][2] = {{0, 0xE00}, {0, 0}, {0, -0xE00}, {-0x800, -0xE00}, {-0x800, 0}, {-0x800, 0xE00}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(at[(size_t)i][0], ((pos >> 16) + dxy[i][0]) & 0xFFFF) << i;
            EXPECT_EQ(at[(size_t)i][1], ((pos & 0xFFFF) + dxy[i][1]) & 0xFFFF) << i;
        }
        for (const VxmRigCall& c : enemy_calls(p, kBlast)) EXPECT_EQ(c.d[0] & 0xFFFF, 2u);
        EXPECT_EQ(r32(head() + 6), pos - 0x04000000);
        const std::vector<VxmRigCall> fade = enemy_calls(p, kFade20);
        ASSERT_EQ(fade.size(), 1u);
        EXPECT_EQ(fade[0].a[0], TRANSITION_FADE_SOURCE);
        const std::vector<VxmRigCall> starts = enemy_calls(p, kTaskStart);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].d[3], 0x90000000u);
        EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
        EXPECT_EQ(r32(w_spawn_params), pos - 0x08000000);
        // 159 quiet frames, then the defeat flags, the cells released and the task's end.
        for (int f = 1; f < 160; ++f) {
            const EnemyPass q = enemy_pass(kSlot);
            ASSERT_EQ(q.stop, 0);
            EXPECT_TRUE(q.sprites.empty());
            EXPECT_EQ(enemy_calls(q, kTaskStart).size(), 0u);
            EXPECT_EQ(enemy_calls(q, kDefeatFlags).size(), 0u);
        }
        const EnemyPass last = enemy_pass(kSlot);
        EXPECT_EQ(enemy_calls(last, kDefeatFlags).size(), 1u);
        EXPECT_EQ(last.status, 0u);
        for (int n = 0; n < 22; ++n) EXPECT_EQ(r8(part(n)), 1u) << n;
    }
}

TEST(LargeObjectEMain, EntryRunsThroughTheDispatcher) { EXPECT_TRUE(enemy_translated(kMain)); }

// A quiet whole frame: phase 1, bullets held, the head standing and idle in its follow
// state, attack state 2 with the arm in, the side pods dormant, pods 16 and 17 parked.
// By hand, without the calls: the frame's start 380 (TST.B 12, BPL.W 10; MOVE.W #1 16,
// JSR 20, CMPI.B 16, BCS 8, CLR.W 16; TST.W 12, BEQ 10; TST.W 16, BNE 8, TST.W 16, BNE 10;
// TST.W 16, BNE 8, CMPI.W 16, BCC 10; MOVE.B 8, OR.B 12, ANDI.B 8, BEQ 10; MOVEQ 4,
// MOVEQ 4, TST.W 12, BNE 8, CMPI.L 24, BCC 10; MOVE.B 12, MOVE.B 12, MOVE.L 16, JSR 20);
// the body 3400 (twelve MOVE.L 28; MOVE.W 16, BEQ 10; MOVE.W 12, MOVE.W 12, TST.B 12, BNE
// 8, CMP.W 4, BEQ 10; TST.B 12, BEQ 10; SUBQ.W 16, BPL 10; LEA 8, LEA 12, MOVEQ 4; 21
// parts of TST.B 12, BMI 8, MOVEQ 4, MOVE.B 12, TST.B 12, BNE 8, MOVE.W 14, MOVE.L 30,
// BRA 10, LEA 8, DBRA 10 (14 the last); MOVE.W 20; TST.W 12, BEQ 10; MOVEA 4, TST.W 12,
// BEQ 10; LEA 8 and five JSR 20 with four LEA 8 between, LEA 8); the arm 160 (CMPI.W 16,
// BNE 10, TST.W 12, BMI 10, four JSR 20 + LEA 8); each side pod 170 (TST.B 12, BPL 10,
// two MOVE.L 24, TST.W 12, BEQ 10, BSR 18, TST.B 12, BMI 8, BTST 16, BEQ 10, JSR 20, BRA
// 10, LEA 8); the core 82 (CMPI.W 16, BNE.W 12, TST.W 16, BNE.W 12, TST.W 16, BNE.W 10);
// the frame tail's 894 of the same state.
TEST(LargeObjectEMain, QuietFrameCycles) {
    arrange();
    for (int i = 0; i < 32; ++i) live();   // the head comes to a stand
    w32(task() + 22, 0x10000);
    w16(task() + 26, 0x2000);
    w16(w_bullet_hold, 1);
    w16(task() + 50, 2);
    w16(task() + 40, 0);
    w16(task() + 36, r16(head() + 8));
    w16(task() + 42, 1);
    w16(block(434), 0xFFFE);
    w16(block(438), 0xFFFE);
    w16(block(444), 0);
    for (int n = 1; n < 22; ++n) { w8(part(n) + 31, 0); }
    const EnemyPass p = live();
    std::vector<const VxmRigCall*> callees;
    for (const VxmRigCall& c : p.calls)
        if (c.address == kMotion || c.address == kSpawnStep || c.address == kAddObj || c.address == 0x035752 ||
            c.address == 0x03575E)
            callees.push_back(&c);
    const VxmRigCall* main = nullptr;
    for (const VxmRigCall& c : p.calls)
        if (c.address == kMain) main = &c;
    ASSERT_NE(main, nullptr);
    uint64_t own = main->cycles_out - main->cycles_in;
    for (const VxmRigCall* c : callees) {
        bool nested = false;
        for (const VxmRigCall* o : callees)
            nested = nested || (o != c && o->cycles_in <= c->cycles_in && c->cycles_out <= o->cycles_out);
        if (!nested) own -= c->cycles_out - c->cycles_in;
    }
    EXPECT_EQ(r16(task() + 44), 0u);
    EXPECT_EQ(own, 380u + 3400 + 160 + 2 * 170 + 82 + 894);
}
