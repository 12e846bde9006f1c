// The fan gunner: its init and the guard for too few cells, the fans in both bullet sets,
// the first fan's delay, the window test before the hit test, hits and the kill, the
// body and overlay animations, the overlay's edit with a full staging list and the
// frozen frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02B0DE, UPDATE = 0x02B126, BODY_TPL = 0x02B0B0, SHADOW_TPL = 0x02B0CC;
constexpr uint32_t CODE_END = 0x02B2C2;
constexpr uint32_t PART_SETUP_N = 0x059F2E, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t VIEW_WINDOW = 0x05A2AC, DIR_256 = 0x059C66, FAST_FINE = 0x050F58, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, FRAGMENT = 0x04E016, BEGIN_KEEP = 0x053C64, CLEAR_ALL = 0x053BD2;
constexpr uint32_t STEP = 0x053D28, TASK_END = 0x048B0C, STAGING_B = 0x05A9EE;
constexpr uint32_t SHADOW = 0x05A090;
constexpr uint32_t KIND = 0xFC;   // the image's kind (VXM_TEST_FAN_GUNNER_KIND)
constexpr int SLOT = 14;
constexpr uint32_t STAGING_B_LIST = 0x40E000;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Body: status 0xC0, colour 0x1B, code 0x1111, 32 x 32, hit points 0x20; part 1 short,
// code 0x2222. The path stands at (x, 0x2A00) for ever (0x40 held), 0x2000 after the path
// start's -0xA00.
EnemyPass start(uint16_t x = 0x3000, uint32_t count_word = 1) {
    enemy_begin();
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_template(BODY_TPL, {{0xC0001B00, 0x1111, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x00200000, 0}}, {});
    enemy_template(SHADOW_TPL, {{0x00001B00, 0x2222, 0x0202, 0xF800F800}}, {});
    enemy_stage_path(0, 3, (uint32_t)x << 16 | 0x2A00, {0x40, 0x00});
    enemy_task({SLOT, KIND, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

// The directions of the pass's fan calls, in call order.
std::vector<uint32_t> fan_dirs(const EnemyPass& p) {
    std::vector<uint32_t> dirs;
    for (const VxmRigCall& c : enemy_calls(p, FAST_FINE)) dirs.push_back(c.d[1] & 0xFF);
    return dirs;
}

}  // namespace

// Own cycles: LEA d(PC) 8, MOVEQ 4, JSR 20, JSR 20, LEA 32(A6) 8, LEA d(PC) 8, MOVEQ 4,
// JSR 20, three CLR.W d(A5) 16, MOVE.B #,d(A5) 16, RTS 16 = 172.
TEST(FanGunner, InitPlacesBothPartsAndArmsTheDelay) {
    EnemyPass p = start(0x3000);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x30002000u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x30002000u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x1111u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x2222u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0020u);
    EXPECT_EQ(vxm_rig_r8(part(1)), 0x80u);   // the short entry makes it active
    for (uint32_t off : {22u, 24u, 26u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r8(task() + 28), 32u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP_N), (std::vector<uint32_t>{0x02B0EA, 0x02B100}));
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x02B0F0});
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE), 172u);
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.a[6], part(1));
}

// Seven calls two steps apart around the aim (nine in set B, the last two at -8 and
// +8), type 21 with speed offset 0, from 0x340 behind the body, no parent.
TEST(FanGunner, FansOfSevenOrNine) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        start(0x3000);
        enemy_bullet_set(set);
        if (set) enemy_bullet_descriptors();
        enemy_player(0, 0x3000, 0x3000);
        vxm_rig_w8(task() + 28, 0);
        EnemyPass p = update(32);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> calls = enemy_calls(p, FAST_FINE);
        ASSERT_EQ(calls.size(), set ? 9u : 7u);
        const uint32_t aim = calls[0].d[1] & 0xFF;
        std::vector<uint32_t> want;
        for (int k : {0, 2, 4, 6, -2, -4, -6}) want.push_back((aim + k) & 0xFF);
        if (set) {
            want.push_back((aim - 8) & 0xFF);
            want.push_back((aim + 8) & 0xFF);
        }
        EXPECT_EQ(fan_dirs(p), want);
        for (const VxmRigCall& c : calls) {
            EXPECT_EQ(c.d[0], 21u);
            EXPECT_EQ(c.d[2], 0x2CC02000u);   // x 0x3000 - 0x340
            EXPECT_EQ(c.d[3], 0u);
        }
        const std::vector<uint32_t> rets = enemy_returns(p, FAST_FINE);
        const std::vector<uint32_t> all = {0x02B1E0, 0x02B1E8, 0x02B1F0, 0x02B1F8, 0x02B202,
                                           0x02B20A, 0x02B212, 0x02B224, 0x02B22E};
        EXPECT_EQ(rets, std::vector<uint32_t>(all.begin(), all.begin() + (set ? 9 : 7)));
    }
}

// The first fan waits for 32 unfrozen frames; later ones come on frames divisible by 32,
// inside the visible window and with a player.
TEST(FanGunner, FirstFanWaitsThenEvery32ndFrame) {
    start(0x3000);
    enemy_player(0, 0x3000, 0x3000);
    std::vector<uint32_t> fans;
    for (uint32_t n = 1; n <= 100; ++n) {
        if (n == 10) enemy_motion_freeze(1);
        if (n == 14) enemy_motion_freeze(0);
        if (n == 70) enemy_player_absent(0);
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        if (!enemy_calls(p, FAST_FINE).empty()) fans.push_back(n);
    }
    // 32 counted down on updates 1-9 and 14-36 (10-13 frozen): frame 32 falls in the
    // delay, frame 64 fires, frame 96 finds no player.
    EXPECT_EQ(fans, std::vector<uint32_t>{64});

    // Outside the visible window (x 0x1B00, inside the ground window) no fan.
    start(0x1B00);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w8(task() + 28, 0);
    EnemyPass p = update(32);
    EXPECT_EQ(enemy_calls(p, FAST_FINE).size(), 0u);
    EXPECT_EQ(enemy_returns(p, VIEW_WINDOW), std::vector<uint32_t>{0x02B1C0});
    EXPECT_EQ(enemy_calls(p, DIR_256).size(), 0u);
}

// The window test comes first: a body outside is released without award, also on a
// killing frame.
TEST(FanGunner, WindowTestBeforeHitTest) {
    struct Case {
        uint16_t x;
        bool leaves;
    } const cases[] = {{0x5FFF, false}, {0x6000, true}, {0xF800, false}, {0xF7FF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start(c.x);
        enemy_hit(part(0), 0x10, 0x21);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), c.leaves ? 1u : 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.leaves ? 0u : 1u);
        EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x02B13E});
    }
}

// A hit flashes 0x1B ^ 9 = 0x12 for one frame; a kill awards the hit and BCD 0x31 with the
// same bits, throws two fragments of type 0 and one of type 1, and explodes part 0 with
// +16 = 0 and +18 = 4, drawing nothing more in that frame.
TEST(FanGunner, HitsAndTheKill) {
    start();
    enemy_hit(part(0), 0x08, 0x10);
    EnemyPass p = update(1);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1], 0x08u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
    update(2);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x1Bu);

    start();
    vxm_rig_w8(part(0) + 18, 0x77);
    enemy_hit(part(0), 0x14, 0x21);
    p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x31u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1], 0x14u);
    const std::vector<VxmRigCall> fragments = enemy_calls(p, FRAGMENT);
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[0].d[0], 0x00010000u);
    EXPECT_EQ(fragments[1].d[0], 1u);
    EXPECT_EQ(enemy_returns(p, FRAGMENT), (std::vector<uint32_t>{0x02B176, 0x02B17E}));
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 3u);
    EXPECT_EQ(enemy_calls(p, CLEAR_ALL).size(), 1u);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 19), 4u);
    EXPECT_EQ(vxm_rig_r8(task() + 4), 0u);
    EXPECT_EQ(vxm_rig_r8(part(1)), 1u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 0u);
    EXPECT_EQ(enemy_calls(p, SHADOW).size(), 0u);
    p = update(2);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 1u);
    EXPECT_EQ(enemy_calls(p, SCRIPT_RUN).size(), 0u);
}

// Body codes 0x67E8 + 0, 9, 18, three frames each; the overlay below it: colour 0x30,
// 16 x 16, code 0x6803 + the overlay frame, stepped on even frames; part 1 follows and
// casts the shadow.
TEST(FanGunner, BodyAndOverlayAnimations) {
    start(0x3000);
    struct Row {
        uint32_t frame;
        uint16_t body, overlay;
    } const rows[] = {
        {1, 0x67E8, 0x6803}, {2, 0x67E8, 0x6803}, {3, 0x67E8, 0x6804}, {4, 0x67F1, 0x6804},
        {5, 0x67F1, 0x6805}, {6, 0x67F1, 0x6805}, {7, 0x67FA, 0x6806}, {8, 0x67FA, 0x6806},
        {9, 0x67FA, 0x6803}, {10, 0x67E8, 0x6803},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        EnemyPass p = update(r.frame);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_b.size(), 2u);
        const EnemySprite& body = p.staging_b[0];
        const EnemySprite& overlay = p.staging_b[1];
        EXPECT_EQ(body.w[1], 0x1B00u);
        EXPECT_EQ(body.w[2], r.body);
        EXPECT_EQ(body.w[3], 0x3000u);
        EXPECT_EQ(body.w[4], 0x2000u);
        EXPECT_EQ(body.w[5], 0x0202u);
        EXPECT_EQ(overlay.w[1], 0x3000u);   // colour 0x30, the low byte kept
        EXPECT_EQ(overlay.w[2], r.overlay);
        EXPECT_EQ(overlay.w[3], 0x3000u);
        EXPECT_EQ(overlay.w[4], 0x2400u);
        EXPECT_EQ(overlay.w[5], 0x0101u);
        EXPECT_EQ(overlay.w[6], 0xF800u);
        EXPECT_EQ(enemy_returns(p, STAGING_B), (std::vector<uint32_t>{0x02B26A, 0x02B270}));
        ASSERT_EQ(enemy_calls(p, SHADOW).size(), 1u);
        EXPECT_EQ(enemy_calls(p, SHADOW)[0].a[6], part(1));
    }
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), vxm_rig_r32(part(0) + 6));
}

// Frozen: the body is still drawn and hit, but the delay, the animations and the fans
// stand still.
TEST(FanGunner, FrozenFramesStandStill) {
    start(0x3000);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w8(task() + 28, 0);
    update(1);
    update(2);
    enemy_motion_freeze(1);
    const uint16_t body = (uint16_t)vxm_rig_r16(task() + 22), shown = (uint16_t)vxm_rig_r16(task() + 26);
    const uint16_t overlay = (uint16_t)vxm_rig_r16(task() + 24);
    for (uint32_t n = 30; n <= 34; ++n) {
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, FAST_FINE).size(), 0u);
        EXPECT_EQ(p.staging_b.size(), 2u);
    }
    EXPECT_EQ(vxm_rig_r16(task() + 22), body);
    EXPECT_EQ(vxm_rig_r16(task() + 26), shown);
    EXPECT_EQ(vxm_rig_r16(task() + 24), overlay);
    enemy_hit(part(0), 0x10, 0x21);
    EnemyPass p = update(35);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
}

// With staging list B one entry short of full, the body's entry goes in, the overlay's
// does not, and the entry before is left as the body wrote it.
TEST(FanGunner, AFullStagingListTakesNoOverlay) {
    start(0x3000);
    // Fill list B up to its last two slots: the body takes the one before the end word.
    const uint32_t body_at = STAGING_B_LIST + 0x1FF0 - 16;
    for (uint32_t at = STAGING_B_LIST; at < body_at; at += 16) vxm_rig_w16(at, 0x8000);
    vxm_rig_trace_entries(true);
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    vxm_rig_w32(w_stage_ptr_b, body_at);
    vxm_rig_w16(w_frame_count, 1);
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), body_at + 16);
    EXPECT_EQ(vxm_rig_r16(body_at), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(body_at + 2), 0x1B00u);
    EXPECT_EQ(vxm_rig_r16(body_at + 4), 0x67E8u);
    EXPECT_EQ(vxm_rig_r16(body_at + 8), 0x2000u);
    EXPECT_EQ(vxm_rig_r16(body_at + 10), 0x0202u);
    EXPECT_EQ(vxm_rig_entry_calls(STAGING_B), 2);
}

// A quiet frame (frame 1: no hit, the delay counting, body shown once, no overlay step):
// MOVE.B 1(A6),D4 12, BPL.S 10, JSR 20 twice, BCC.S 10, MOVEQ 4, AND.B (A6) 8, BEQ.S 10,
// MOVE.B # 16, MOVE.L d,d 28, TST.W (xxx).L 16, BNE.W not taken 12, TST.B 12, BEQ.S not
// taken 8, SUBQ.B 16, BRA.S 10, MOVE.W 12, ADDI.W 8, MOVE.W Dn,d 12, TST.W 16, BNE.S not
// taken 8, ADDQ.W 16, CMPI.W 16, BNE.S 10, JSR 20 twice, MOVE.B # 16, MOVE.W # 16,
// MOVE.W 12, ADDI.W 8, MOVE.W 12, ADDI.W #,d 20, TST.W 16, BNE.S not taken 8, BTST
// (xxx).L 20, BNE.S 10, LEA 8, JMP 12.
TEST(FanGunner, QuietFrameCycles) {
    start(0x3000);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    const uint64_t want = 12 + 10 + 20 + 20 + 10 + 4 + 8 + 10 + 16 + 28 + 16 + 12 + 12 + 8 + 16 + 10 + 12 + 8 + 12 +
                          16 + 8 + 16 + 16 + 10 + 20 + 20 + 16 + 16 + 12 + 8 + 12 + 20 + 16 + 8 + 20 + 10 + 8 + 12;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, CODE_END, {SHADOW}), want);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 31u);
}
