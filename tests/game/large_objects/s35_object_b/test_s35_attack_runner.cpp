// Large object B's attack pattern runner, its satellite launches and the arm retraction:
// the runner's eleven calls, a launch that goes and one that is dropped, the retraction
// that runs on into part 3's launch.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kB = w_part_pool_a;                // B's part 0; its 26 cells follow
constexpr uint32_t kRunner = 0x03054E, kRetract = 0x030468;

// B's task and cells with the whole work area clear and both arms at `arm9`, `arm10`.
uint32_t b_task(uint32_t arm9 = 0, uint32_t arm10 = 0) {
    enemy_begin();
    const uint32_t r = enemy_task({kSlot, 0x40, 0, 0});
    vxm_rig_w8(r + 4, 25);
    vxm_rig_w32(r + 6, kB);
    for (uint32_t i = 0; i < 26 * 32; i += 4) vxm_rig_w32(kB + i, 0);
    vxm_rig_w16(r + 38, arm9);
    vxm_rig_w16(r + 40, arm10);
    vxm_rig_w16(r + 52, 0);
    for (uint32_t w : {w_large_word0, w_large_word1, w_large_word2, w_large_word3, w_bullet_hold}) vxm_rig_w16(w, 0);
    CPU.a[5] = r;
    CPU.a[6] = kB;
    return r;
}

int call(uint32_t entry) {
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    return vxm_rig_call(entry);
}

}  // namespace

TEST(LargeObjectBRunner, CallsTheElevenPatternsInOrderWithPartZeroAndChangesNothingWhenAllAreIdle) {
    const uint32_t r = b_task();
    std::vector<uint32_t> before;
    for (uint32_t i = 0; i < 26 * 32; i += 4) before.push_back(vxm_rig_r32(kB + i));
    for (uint32_t i = 0; i < 64; i += 4) before.push_back(vxm_rig_r32(r + i));
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(call(kRunner), 0);
    const uint64_t total = CPU.cycles - t0;
    struct Call {
        uint32_t entry, ret;
    };
    // BSR.W, except the short ones to the launches of parts 7 and 6 and to the aimed fan.
    const Call want[11] = {{0x02FD48, 0x030552}, {0x02FFDC, 0x030556}, {0x03019A, 0x03055A}, {0x030340, 0x03055E},
                           {0x030468, 0x030562}, {0x02FECA, 0x030566}, {0x0304F6, 0x030568}, {0x030522, 0x03056A},
                           {0x03048A, 0x03056E}, {0x0304C0, 0x030572}, {0x030578, 0x030574}};
    // The runner's own calls; the launch that the retraction runs on into lies inside the
    // retraction's span.
    std::vector<VxmRigCall> direct;
    uint64_t last_out = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.ret >= kRunner && c.ret < 0x030578 && c.cycles_in >= last_out) {
            direct.push_back(c);
            last_out = c.cycles_out;
        }
    ASSERT_EQ(direct.size(), 11u);
    uint64_t inside = 0;
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(direct[i].address, want[i].entry) << i;
        EXPECT_EQ(direct[i].ret, want[i].ret) << i;
        EXPECT_EQ(direct[i].a[6], kB) << i;
        EXPECT_EQ(direct[i].a[5], r) << i;
        inside += direct[i].cycles_out - direct[i].cycles_in;
    }
    EXPECT_EQ(CPU.a[6], kB);
    // Eleven BSRs of 18 and the RTS.
    EXPECT_EQ(total - inside, 214u);
    std::vector<uint32_t> after;
    for (uint32_t i = 0; i < 26 * 32; i += 4) after.push_back(vxm_rig_r32(kB + i));
    for (uint32_t i = 0; i < 64; i += 4) after.push_back(vxm_rig_r32(r + i));
    EXPECT_EQ(after, before);
}

TEST(LargeObjectBRunner, ALaunchReleasesItsSatelliteOnceOrIsDroppedForGood) {
    struct Launch {
        uint32_t entry, request, mark, word, flags, bit;
    };
    const Launch launches[] = {
        {0x03048A, 653, 639, w_large_word1, 52, 6},
        {0x0304C0, 654, 638, w_large_word0, 52, 4},
        {0x0304F6, 646, 0, w_large_word3, 53, 6},
        {0x030522, 649, 0, w_large_word2, 53, 7},
    };
    enum Refusal { kNone, kMarked, kHeld, kFrozen };
    for (const Launch& l : launches) {
        for (Refusal why : {kNone, kMarked, kHeld, kFrozen}) {
            if (why == kMarked && l.mark == 0) continue;
            SCOPED_TRACE(::testing::Message() << std::hex << l.entry << " refusal " << why);
            const uint32_t r = b_task();
            vxm_rig_w8(kB + l.request, 0x80);
            if (why == kMarked) vxm_rig_w8(kB + l.mark, 1);
            if (why == kHeld) vxm_rig_w16(w_bullet_hold, 180);
            if (why == kFrozen) vxm_rig_w16(w_motion_freeze, 1);
            const uint32_t d[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
            ASSERT_EQ(call(l.entry), 0);
            EXPECT_EQ(vxm_rig_r8(kB + l.request), 0u);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], d[i]) << i;
            const bool goes = why == kNone;
            EXPECT_EQ(vxm_rig_r16(l.word), goes ? 2u : 0u);
            EXPECT_EQ(vxm_rig_r8(r + l.flags), goes ? 1u << l.bit : 0u);
            if (l.mark != 0) { EXPECT_EQ(vxm_rig_r8(kB + l.mark), goes || why == kMarked ? 1u : 0u); }
            // The request lived one frame: nothing goes later, once the way is free.
            vxm_rig_w16(w_bullet_hold, 0);
            vxm_rig_w16(w_motion_freeze, 0);
            vxm_rig_w16(l.word, 0);
            ASSERT_EQ(call(l.entry), 0);
            EXPECT_EQ(vxm_rig_r16(l.word), 0u);
        }
    }
}

TEST(LargeObjectBRunner, ALaunchThatGoesCostsTheHandWorkedTotal) {
    // TST.B 12, BPL.S 8, TST.B 12, BNE.S 8, two TST.W 16 with BNE.S 8, MOVE.B #1 16,
    // MOVE.W #2,(xxx).L 20, BSET 20, CLR.B 16, RTS 16.
    b_task();
    vxm_rig_w8(kB + 653, 0x80);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(call(0x03048A), 0);
    EXPECT_EQ(CPU.cycles - t0, 176u);
}

TEST(LargeObjectBRunner, TheRetractionTakesBothArmsInAndEndsOnPartTensArm) {
    const uint32_t r = b_task(0x600, 0x400);
    vxm_rig_w8(kB + 652, 0x80);
    for (int n = 1; n <= 16; ++n) {
        ASSERT_EQ(call(kRetract), 0);
        EXPECT_EQ(vxm_rig_r16(r + 38), 0x600u - 64u * (uint32_t)n) << n;
        EXPECT_EQ(vxm_rig_r16(r + 40), 0x400u - 64u * (uint32_t)n) << n;
        EXPECT_EQ(vxm_rig_r8(kB + 652), n < 16 ? 0x80u : 0u) << n;
    }
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x200u);
    // Done: the arms stay.
    ASSERT_EQ(call(kRetract), 0);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0u);
    // Frozen: nothing moves and the request waits.
    b_task(0x600, 0x400);
    vxm_rig_w8(kB + 652, 0x80);
    vxm_rig_w16(w_motion_freeze, 1);
    ASSERT_EQ(call(kRetract), 0);
    EXPECT_EQ(vxm_rig_r16(enemy_record(kSlot) + 40), 0x400u);
    EXPECT_EQ(vxm_rig_r8(kB + 652), 0x80u);
}

TEST(LargeObjectBRunner, FromZeroTheRetractionWrapsThroughAThousandFrames) {
    const uint32_t r = b_task(0, 0);
    vxm_rig_w8(kB + 652, 0x80);
    ASSERT_EQ(call(kRetract), 0);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0xFFC0u);
    for (int n = 2; n < 1024; ++n) ASSERT_EQ(call(kRetract), 0);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0x0040u);
    EXPECT_EQ(vxm_rig_r8(kB + 652), 0x80u);
    ASSERT_EQ(call(kRetract), 0);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 652), 0u);
}

TEST(LargeObjectBRunner, WithBothRequestsPartThreesSatelliteGoesInTheFirstRetractionFrame) {
    const uint32_t r = b_task(0x600, 0x400);
    vxm_rig_w8(kB + 652, 0x80);
    vxm_rig_w8(kB + 653, 0x80);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(call(kRetract), 0);
    const uint64_t cycles = CPU.cycles - t0;
    EXPECT_EQ(vxm_rig_r16(w_large_word1), 2u);
    EXPECT_EQ(vxm_rig_r8(r + 52), 0x40u);
    EXPECT_EQ(vxm_rig_r8(kB + 639), 1u);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0x3C0u);
    // The launch runs in the same call, entered by running on, not by a call: nothing was
    // pushed for it. The retraction's frame: BTST 16, BEQ.S 8, TST.W 16, BNE.S 8, two
    // SUBI 20, BNE.S 10; the launch 176.
    ASSERT_EQ(vxm_rig_entry_calls(0x03048A), 1);
    EXPECT_EQ(vxm_rig_entry_log()[1].ret, vxm_rig_entry_log()[0].ret);
    EXPECT_EQ(cycles, 98u + 176u);
}
