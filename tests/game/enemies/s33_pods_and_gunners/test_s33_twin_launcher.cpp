// The twin launcher: its init and the guard for too few cells, the placement of the
// parts, the pods' and the armour's hits, the blink, the damage list, the destruction
// and the exploding frames after it, the bay cycle frame by frame with its release of
// the pods, the launch effects and the cycles of a frozen frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02B36A, UPDATE = 0x02B442, UPDATE_END = 0x02BB6E;
constexpr uint32_t BODY_TPL = 0x02B2C2, REAR_TPL = 0x02B2DE, HATCH_TPL = 0x02B2FA, DECOR_TPL = 0x02B316,
                   HIDDEN_TPL = 0x02B326, POD_TPL = 0x02B336, DAMAGE_LIST = 0x02B352;
constexpr uint32_t HATCH_A = 0x02BB6E, HATCH_B = 0x02BB96, WRECK = 0x02BBBE, FLARE2 = 0x02BC3C, FLARE1 = 0x02BCBC;
constexpr uint32_t PART_SETUP_N = 0x059F2E, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, GROUND_WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL_SPAWN = 0x04E566, REBUILD = 0x02C5B8;
constexpr uint32_t STEP = 0x053D28, TASK_END = 0x048B0C, SPAWN_LIST = 0x02C592, FX_SPAWN = 0x04FB6E;
constexpr uint32_t TASK_START = 0x0581A8, SPRITE_ADD = 0x05A7B0, STAGING_A = 0x05A8FA, ODD_STEP4 = 0x0162C4;
constexpr uint32_t KIND = 0x52;   // the image's kind (VXM_TEST_TWIN_LAUNCHER_KIND)
constexpr uint32_t POD_KIND = 0x72;
constexpr int SLOT = 9;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Body: colour 0x2B, code 0x1000, hit points `hp`, bay countdown `count` and reload 0x50;
// armour 3/4 (code 0x3000) and 5/6 (code 0x5000) as collectors; decoration and part 8
// short; pods colour 0x21, code 0x66DA, 0x10 hit points. The damage list is its end word.
// Stage 0's path 3 starts at (x, 0x2A00) and stands: part 0 at (x, 0x2000).
EnemyPass start(uint16_t hp = 0x0800, uint8_t count = 0x40, uint16_t x = 0x3000, uint32_t count_word = 8) {
    enemy_begin();
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_template(BODY_TPL, {{0xC0002B00, 0x1000, 0x0303, 0xE800E800, 0x0C000C00, 0x0C000C00, (uint32_t)hp << 16,
                               (uint32_t)count << 24 | 0x500000}}, {});
    enemy_template(REAR_TPL, {{0xC0002B01, 0x5000, 0x0202, 0xF800F800, 0x08000800, 0x08000800, 0x7FFF0000, 0}}, {});
    enemy_template(HATCH_TPL, {{0xC0002B02, 0x3000, 0x0202, 0xF800F800, 0x08000800, 0x08000800, 0x7FFF0000, 0}}, {});
    enemy_template(DECOR_TPL, {{0x00002B00, 0x6383, 0x0101, 0xFC00FC00}}, {});
    enemy_template(HIDDEN_TPL, {{0x00002B00, 0x7000, 0x0101, 0xFC00FC00}}, {});
    enemy_template(POD_TPL, {{0xC0002100, 0x66DA, 0x0202, 0xF800F800, 0x06000600, 0x06000600, 0x00100000, 0}}, {});
    vxm_test_rom_poke16(DAMAGE_LIST, 0x8000);
    for (uint32_t i = 0; i < 5; ++i) {
        vxm_test_rom_poke16(HATCH_A + 8 * i, 0xA000 + i);
        vxm_test_rom_poke16(HATCH_A + 8 * i + 2, 0x0100 + i);
        vxm_test_rom_poke32(HATCH_A + 8 * i + 4, 0xA0000000 + i);
        vxm_test_rom_poke16(HATCH_B + 8 * i, 0xB000 + i);
        vxm_test_rom_poke16(HATCH_B + 8 * i + 2, 0x0200 + i);
        vxm_test_rom_poke32(HATCH_B + 8 * i + 4, 0xB0000000 + i);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_rom_poke16(FLARE2 + 8 * i, 0x2000 + i);
        vxm_test_rom_poke16(FLARE2 + 8 * i + 2, 0x0300 + i);
        vxm_test_rom_poke32(FLARE2 + 8 * i + 4, 0x22220000 + i);
    }
    for (uint32_t i = 0; i < 32; ++i) {
        vxm_test_rom_poke16(FLARE1 + 8 * i, 0x1000 + i);
        vxm_test_rom_poke16(FLARE1 + 8 * i + 2, 0x0400 + i);
        vxm_test_rom_poke32(FLARE1 + 8 * i + 4, 0x11110000 + i);
    }
    for (uint32_t i = 0; i < 9; ++i) {
        const uint32_t at = WRECK + 14 * i;
        vxm_test_rom_poke16(at, 0);
        vxm_test_rom_poke16(at + 2, 0);
        vxm_test_rom_poke16(at + 4, i & 1);
        vxm_test_rom_poke32(at + 6, 0x00100010 * i);
        vxm_test_rom_poke16(at + 10, 0x2C00 + i);
        vxm_test_rom_poke16(at + 12, 32 * i);
    }
    enemy_explosion_script({100, 0x0A0A, 0x8000, 1, 0x0A0B});
    enemy_stage_path(0, 3, (uint32_t)x << 16 | 0x2A00, {0x40, 0x00});
    enemy_task({SLOT, KIND, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

}  // namespace

// Own cycles: LEA d(PC) 8, MOVEQ 4, JSR 20, JSR 20; eight parts of LEA 8, LEA d(PC) 8,
// MOVEQ 4, JSR 20 (320) and two ADDQ.B #4,3(A6) 32; MOVE.L #,d(A5) 24, six CLR.W 96,
// RTS 16: 540.
TEST(TwinLauncher, InitFillsNinePartsOnThePath) {
    const EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(CPU.a[6], part(8));
    const uint32_t codes[9] = {0x1000, 0x66DA, 0x66DA, 0x3000, 0x3000, 0x5000, 0x5000, 0x6383, 0x7000};
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(vxm_rig_r16(part(n) + 4), codes[n]);
        EXPECT_EQ(vxm_rig_r32(part(n) + 6), 0x30002000u);
    }
    EXPECT_EQ(vxm_rig_r8(part(3) + 3), 0x02u);
    EXPECT_EQ(vxm_rig_r8(part(4) + 3), 0x06u);
    EXPECT_EQ(vxm_rig_r8(part(5) + 3), 0x01u);
    EXPECT_EQ(vxm_rig_r8(part(6) + 3), 0x05u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), DAMAGE_LIST);
    for (uint32_t off : {28u, 30u, 40u, 42u, 44u, 52u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x02B37C});
    EXPECT_EQ(enemy_returns(p, PART_SETUP_N), (std::vector<uint32_t>{0x02B376, 0x02B38C, 0x02B39C, 0x02B3AC, 0x02B3BC,
                                                                       0x02B3D0, 0x02B3E0, 0x02B3F4, 0x02B404}));
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE_END), 540u);
}

// Each part at part 0's position long plus or minus its constant, one 32-bit addition:
// a carry or borrow out of y moves x by one.
TEST(TwinLauncher, PartsArePlacedByOneAdditionOfThePackedPosition) {
    struct Case {
        uint16_t y;
        int part;
        uint32_t position;
    };
    const Case cases[] = {
        {0x1000, 1, 0x34001800}, {0x1000, 2, 0x34000800}, {0x1000, 3, 0x34001800}, {0x1000, 4, 0x34000800},
        {0x1000, 5, 0x2C001A00}, {0x1000, 6, 0x2C000600}, {0x1000, 7, 0x30001000}, {0x1000, 8, 0x30001000},
        {0x07FF, 2, 0x33FFFFFF}, {0x07FF, 4, 0x33FFFFFF}, {0x09FF, 6, 0x2BFFFFFF}, {0xF700, 1, 0x3400FF00},
        {0xF800, 1, 0x34010000}, {0xF600, 5, 0x2C010000},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.y << " part " << c.part);
        vxm_rig_w16(part(0) + 6, 0x3000);
        vxm_rig_w16(part(0) + 8, c.y);
        ASSERT_EQ(update(1).stop, 0);
        EXPECT_EQ(vxm_rig_r32(part(c.part) + 6), c.position);
    }
}

// A pod hit flashes the pod (0x21 ^ 0x33), awards with A6 at part 0 and re-arms the pod's
// hit points; the body keeps its own.
TEST(TwinLauncher, APodHitAwardsButLeavesTheBody) {
    start(0x0800);
    enemy_hit(part(2), 0x08, 0x20);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].a[6], part(0));
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x02B4A6});
    EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r8(part(2)) & 0x1Cu, 0u);
    EXPECT_EQ(vxm_rig_r16(part(2) + 24), 0x0300u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0800u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x2Bu);
    update(2);
    EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x21u);
}

// The armour's hits (0x7FFF less each word) come off the body with its own: 4 on part 0,
// 2 on part 3, 3 on part 6. The body and the armour flash 0x2B ^ 0x39 = 0x12, then back
// to 0x2B on the next hit frame; a colour byte of 0 counts as 0x2B.
TEST(TwinLauncher, ArmourHitsWearDownTheBody) {
    start(0x0800);
    enemy_hit(part(0), 0x10, 4);
    enemy_hit(part(3), 0x10, 2);
    enemy_hit(part(6), 0x08, 3);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].a[6], part(0));
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x02B51E});
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0800u - 9);
    for (int n : {0, 3, 4, 5, 6}) {
        EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x12u) << n;
        EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1Cu, 0u) << n;
        if (n) {
            EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;
        }
    }
    enemy_hit(part(5), 0x10, 1);
    update(2);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0800u - 10);
    for (int n : {0, 3, 4, 5, 6}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x2Bu) << n;
    vxm_rig_w8(part(0) + 2, 0);
    enemy_hit(part(4), 0x10, 1);
    update(3);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
}

// Below 0x0600 hit points and without a hit, parts 0 and 3-6 show colour 0 on frames 16n
// and 16n + 1; at 0x0600 never.
TEST(TwinLauncher, AWornBodyBlinks) {
    start(0x05FF);
    for (uint32_t f = 1; f < 40; ++f) {
        ASSERT_EQ(update(f).stop, 0);
        const uint32_t want = (f % 16 < 2) ? 0x00 : 0x2B;
        for (int n : {0, 3, 4, 5, 6}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), want) << f << " " << n;
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x21u);
    }
    start(0x0600);
    for (uint32_t f : {16u, 17u, 32u}) {
        update(f);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x2Bu) << f;
    }
}

// Two list entries due at once start one attached effect a frame, on the body.
TEST(TwinLauncher, OneDamageEffectPerFrame) {
    start(0x0500);
    const uint16_t list[11] = {0x0600, 0x0002, 0x0000, 0x0011, 0x0000, 0x0580, 0x0002, 0x0000, 0x0022, 0x0000, 0x8000};
    for (uint32_t i = 0; i < 11; ++i) vxm_test_rom_poke16(DAMAGE_LIST + 2 * i, list[i]);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x02B59E});
    ASSERT_EQ(enemy_calls(p, FX_SPAWN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, FX_SPAWN)[0].d[1], part(0));
    EXPECT_EQ(enemy_calls(p, FX_SPAWN)[0].d[2], 0x11u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), DAMAGE_LIST + 10);
    p = update(2);
    ASSERT_EQ(enemy_calls(p, FX_SPAWN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, FX_SPAWN)[0].d[2], 0x22u);
    p = update(3);
    EXPECT_EQ(enemy_calls(p, FX_SPAWN).size(), 0u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), DAMAGE_LIST + 20);
}

// Destroyed: BCD 0x130, an item of type 0 at each pod (none while the screen-wide attack
// runs), the rebuild of all nine parts in the same frame and nothing drawn; later frames
// run the script and the explosions of parts 0-8 only, until none shows.
TEST(TwinLauncher, DestructionAndTheExplodingFrames) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel object active" : "no cancel object");
        start(0x0004);
        vxm_rig_w16(w_bullet_cancel_obj, cancel ? 0x8000 : 0);
        enemy_hit(part(0), 0x10, 2);
        enemy_hit(part(5), 0x10, 3);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x130u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0xFF, 0x10u);
        const std::vector<VxmRigCall> items = enemy_calls(p, POOL_SPAWN);
        if (cancel) {
            EXPECT_EQ(items.size(), 0u);
        } else {
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].a[6], part(1));
            EXPECT_EQ(items[1].a[6], part(2));
            EXPECT_EQ(items[0].d[0], 0u);
            EXPECT_EQ(items[1].d[0], 0u);
            EXPECT_EQ(enemy_returns(p, POOL_SPAWN), (std::vector<uint32_t>{0x02B550, 0x02B55C}));
        }
        ASSERT_EQ(enemy_calls(p, REBUILD).size(), 1u);
        EXPECT_EQ(enemy_calls(p, REBUILD)[0].a[6], part(0));
        EXPECT_EQ(enemy_calls(p, REBUILD)[0].a[4], WRECK);
        EXPECT_EQ(enemy_calls(p, REBUILD)[0].d[6] & 0xFFFF, 8u);
        EXPECT_NE(vxm_rig_r8(task() + 52) & 0x80u, 0u);
        for (int n = 0; n < 9; ++n) EXPECT_EQ(vxm_rig_r16(part(n) + 2), 0x2C00u + n) << n;
        EXPECT_EQ(enemy_calls(p, SPAWN_LIST).size(), 0u);   // nothing after the rebuild runs
        EXPECT_EQ(enemy_calls(p, ODD_STEP4).size(), 0u);

        for (int n = 0; n < 9; ++n) vxm_rig_w8(part(n) + 2, n == 4 ? 0x2C : 0);
        p = update(2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, SCRIPT_RUN).size(), 1u);
        EXPECT_EQ(enemy_calls(p, GROUND_WINDOW).size(), 0u);
        const std::vector<VxmRigCall> steps = enemy_calls(p, STEP);
        ASSERT_EQ(steps.size(), 9u);
        for (int n = 0; n < 9; ++n) EXPECT_EQ(steps[n].a[6], part(n)) << n;
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 0u);
        EXPECT_NE(p.status, 0u);

        for (int n = 0; n < 9; ++n) vxm_rig_w8(part(n) + 2, 0);
        p = update(3);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, STEP).size(), 0u);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        EXPECT_EQ(p.status, 0u);
        for (int n = 0; n < 9; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    }
}

// The countdown: only while part 0's x is above 0x2800 and no bay is busy, also while
// frozen; at 0 both bays start opening and the reload comes in.
TEST(TwinLauncher, TheOpenCountdown) {
    start(0x0800, 3, 0x2800);
    for (uint32_t f = 1; f <= 4; ++f) ASSERT_EQ(update(f).stop, 0);
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 3u);
    vxm_rig_w16(part(0) + 6, 0x2801);
    enemy_motion_freeze(1);
    update(5);
    update(6);
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x00u);
    update(7);
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x50u);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x06u);
    EXPECT_EQ(vxm_rig_r8(task() + 52), 0x40u);
    for (uint32_t f = 8; f < 12; ++f) update(f);
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x50u);   // busy: the countdown holds
    EXPECT_EQ(vxm_rig_r16(part(3) + 4), 0x3000u);  // frozen: the bays stand
}

namespace {

// What the bay cycle shows on one frame.
struct BayFrame {
    uint32_t hatch_a, hatch_b;       // the hatches' codes
    int16_t offset_a, offset_b;      // the pods' x less their places
    uint32_t code_a, code_b;
    uint8_t flags52, flags53;
    std::vector<uint16_t> flare_codes;   // staging list A's codes, in order
    std::vector<uint16_t> flare_attrs;
    std::vector<uint32_t> flare_positions;
    size_t starts;                       // task starts in the frame
};

// From frame 1 with countdown 3: opening from frame 3, its entries on frames 4-12.
std::map<uint32_t, BayFrame> run_bays(uint32_t last, bool group_full) {
    start(0x0800, 3);
    if (group_full) enemy_fill_task_group7(SLOT, 0x05);
    std::map<uint32_t, BayFrame> out;
    for (uint32_t f = 1; f <= last; ++f) {
        const EnemyPass p = update(f);
        EXPECT_EQ(p.stop, 0) << f;
        BayFrame b;
        b.hatch_a = vxm_rig_r16(part(3) + 4);
        b.hatch_b = vxm_rig_r16(part(4) + 4);
        b.offset_a = (int16_t)(vxm_rig_r16(part(1) + 6) - 0x3400);
        b.offset_b = (int16_t)(vxm_rig_r16(part(2) + 6) - 0x3400);
        b.code_a = vxm_rig_r16(part(1) + 4);
        b.code_b = vxm_rig_r16(part(2) + 4);
        b.flags52 = (uint8_t)vxm_rig_r8(task() + 52);
        b.flags53 = (uint8_t)vxm_rig_r8(task() + 53);
        for (const EnemySprite& s : p.staging_a) {
            b.flare_attrs.push_back(s.w[1]);
            b.flare_codes.push_back(s.w[2]);
            b.flare_positions.push_back((uint32_t)s.w[3] << 16 | s.w[4]);
        }
        b.starts = enemy_calls(p, TASK_START).size();
        out[f] = b;
    }
    return out;
}

}  // namespace

// Opening on even frames 4-12 (entries 0, 8, 16, 24, 32; entry 32 ends it), launching
// from frame 12: after n frames the offset is n(n - 1)/2 and the code 0x66DA + 3((n-1) mod
// 3); the 74th frame (85) releases both pods as kind-0x72 tasks with the block; the pods go
// back to -0x800 with code 0x66DA; closing shows 32 down to 0 on frames 86-94, then 32
// frames of +64, and on frame 126 both bays are idle again.
TEST(TwinLauncher, TheBayCycleFrameByFrame) {
    const std::map<uint32_t, BayFrame> bays = run_bays(130, false);
    EXPECT_EQ(bays.at(3).flags53, 0x06u);
    EXPECT_EQ(bays.at(3).hatch_a, 0x3000u);
    const uint32_t opening[5][2] = {{4, 0}, {6, 1}, {8, 2}, {10, 3}, {12, 4}};
    for (const auto& [f, e] : opening) {
        EXPECT_EQ(bays.at(f).hatch_a, 0xA000u + e) << f;
        EXPECT_EQ(bays.at(f).hatch_b, 0xB000u + e) << f;
        if (f < 12) {
            EXPECT_EQ(bays.at(f + 1).hatch_a, 0xA000u + e) << f + 1;
            EXPECT_EQ(bays.at(f).flags53, 0x06u) << f;
        }
    }
    EXPECT_EQ(bays.at(12).flags53, 0xE0u);   // both launching; side A's effect 2 on
    EXPECT_EQ(bays.at(12).flags52, 0x42u);   // busy; side B's effect 2 on
    for (uint32_t n = 1; n <= 73; ++n) {
        const BayFrame& b = bays.at(11 + n);
        EXPECT_EQ(b.offset_a, (int)(n * (n - 1) / 2)) << n;
        EXPECT_EQ(b.offset_b, (int)(n * (n - 1) / 2)) << n;
        EXPECT_EQ(b.code_a, 0x66DAu + 3 * ((n - 1) % 3)) << n;
        EXPECT_EQ(b.code_b, b.code_a) << n;
        EXPECT_EQ(b.starts, 0u) << n;
    }
    const BayFrame& release = bays.at(85);
    EXPECT_EQ(release.starts, 2u);
    EXPECT_EQ(release.code_a, 0x66DAu);
    EXPECT_EQ(release.offset_a, (int)(73 * 74 / 2));
    EXPECT_EQ(release.flags53 & 0x78u, 0x18u);   // both closing, neither launching
    const std::vector<EnemyTaskRecord> pods = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(pods.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pods[i].kind, POD_KIND);
        EXPECT_EQ(pods[i].obj_flags, 0u);
        EXPECT_EQ(pods[i].path, 0u);
        const std::vector<uint8_t>& k = pods[i].block;
        const uint32_t at = (uint32_t)k[0] << 24 | k[1] << 16 | k[2] << 8 | k[3];
        EXPECT_EQ(at, (i == 0 ? 0x34002800u : 0x34001800u) + ((uint32_t)(73 * 74 / 2) << 16));
        EXPECT_EQ(k[4] << 8 | k[5], 6);        // the frame offset after the step
        EXPECT_EQ(k[6] << 8 | k[7], 75);
        EXPECT_EQ((uint32_t)k[8] << 24 | k[9] << 16 | k[10] << 8 | k[11], part(0));
    }
    EXPECT_EQ(bays.at(86).hatch_a, 0xA004u);
    EXPECT_EQ(bays.at(86).offset_a, -0x800);
    EXPECT_EQ(bays.at(88).hatch_a, 0xA003u);
    EXPECT_EQ(bays.at(94).hatch_a, 0xA000u);
    EXPECT_EQ(bays.at(94).hatch_b, 0xB000u);
    EXPECT_EQ(bays.at(94).offset_a, -0x800);
    for (uint32_t k = 1; k <= 32; ++k) {
        EXPECT_EQ(bays.at(94 + k).offset_a, -0x800 + 64 * (int)k) << k;
        EXPECT_EQ(bays.at(94 + k).offset_b, -0x800 + 64 * (int)k) << k;
    }
    EXPECT_EQ(bays.at(125).flags52 & 0x40u, 0x40u);
    EXPECT_EQ(bays.at(125).flags53 & 0x18u, 0x18u);
    EXPECT_EQ(bays.at(126).flags52 & 0x40u, 0u);
    EXPECT_EQ(bays.at(126).flags53 & 0x18u, 0u);
}

// With slot group 7 full the release starts nothing, and the pods are reset and the bays
// closed all the same.
TEST(TwinLauncher, AFullTaskGroupStillResetsThePods) {
    const std::map<uint32_t, BayFrame> bays = run_bays(86, true);
    EXPECT_EQ(bays.at(85).starts, 2u);
    EXPECT_EQ(enemy_tasks(7, 54, SLOT).size(), 47u);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) EXPECT_EQ(t.kind, 0x05u);
    EXPECT_EQ(bays.at(85).code_a, 0x66DAu);
    EXPECT_EQ(bays.at(85).flags53 & 0x78u, 0x18u);
    EXPECT_EQ(bays.at(86).offset_a, -0x800);
    EXPECT_EQ(bays.at(86).offset_b, -0x800);
}

// The launch effects from frame 12: effect 2 (codes 0x2000 + index / 8) runs 0-72 once,
// then loops 32-72; effect 1 (codes 0x1000 + index / 8) starts on frame 40, draws on even
// frames, moves on every third frame (from frame 43) and sends effect 2 to 80 on its 25th
// step (frame 115); effect 2 ends at 128 (frame 126), effect 1 after its 32nd step (136).
// Side A's entries take colour byte 0x0E (part 5's attribute byte 0x01 kept), side B's
// attribute 0x0E34; side B's effect 2
// is drawn on odd frames.
TEST(TwinLauncher, TheLaunchEffects) {
    const std::map<uint32_t, BayFrame> bays = run_bays(140, false);
    const uint32_t part0 = 0x30002000;
    // The flare entries drawn on a frame, by side and effect, from their codes.
    auto drawn = [&](uint32_t f, uint16_t base) {
        std::vector<std::pair<uint16_t, uint32_t>> out;   // (code, attribute)
        const BayFrame& b = bays.at(f);
        for (size_t i = 0; i < b.flare_codes.size(); ++i)
            if ((b.flare_codes[i] & 0xF000) == base) out.push_back({b.flare_codes[i], b.flare_attrs[i]});
        return out;
    };
    // Side A draws effect 2 on even frames: 0-64 on frames 12-28, then 72, 32, ... 72 over
    // and over, and from frame 116 (after effect 1 sent it to 80) 80-120. Side B draws on
    // odd frames what side A's index became on the frame before, and 80 on frame 115.
    auto side_a = [](uint32_t f) -> uint32_t {
        if (f <= 28) return 4 * (f - 12);
        if (f >= 116) return 80 + 4 * (f - 116);
        return 32 + 8 * (((f - 30) / 2 + 5) % 6);
    };
    auto side_b = [&](uint32_t f) -> uint32_t {
        if (f == 115) return 80;
        const uint32_t a = side_a(f - 1);
        return a == 72 ? 32 : a + 8;
    };
    for (uint32_t f = 12; f <= 126; ++f) {
        SCOPED_TRACE(f);
        const auto e2 = drawn(f, 0x2000);
        ASSERT_EQ(e2.size(), 1u);
        const uint32_t idx = f % 2 == 0 ? side_a(f) : side_b(f);
        EXPECT_EQ(e2[0].first, 0x2000u + idx / 8);
        EXPECT_EQ(e2[0].second, f % 2 == 0 ? 0x0E01u : 0x0E34u);
    }
    for (uint32_t f = 127; f <= 140; ++f) EXPECT_EQ(drawn(f, 0x2000).size(), 0u) << f;
    for (uint32_t f = 12; f <= 41; ++f) EXPECT_EQ(drawn(f, 0x1000).size(), 0u) << f;
    for (uint32_t f = 42; f <= 140; ++f) {
        SCOPED_TRACE(f);
        const auto e1 = drawn(f, 0x1000);
        if (f % 2 == 1 || f > 136) {
            EXPECT_EQ(e1.size(), 0u);
            continue;
        }
        const uint32_t made = f > 43 ? (f - 44) / 3 + 1 : 0;   // steps on frames 43 + 3k before f
        ASSERT_EQ(e1.size(), 2u);
        EXPECT_EQ(e1[0].first, 0x1000u + made);
        EXPECT_EQ(e1[1].first, 0x1000u + made);
        EXPECT_EQ(e1[0].second, 0x0E01u);
        EXPECT_EQ(e1[1].second, 0x0E34u);
    }
    // Positions: part 5's place (part 0 - 0x03FFF600) + 0x05FFFE00 for side A's effect 1,
    // part 6's (part 0 - 0x04000A00) + 0x06000140 for side B's effect 2.
    const BayFrame& b42 = bays.at(42);
    ASSERT_EQ(b42.flare_codes.size(), 3u);
    EXPECT_EQ(b42.flare_positions[0], part0 - 0x03FFF600 + 0x05FFFE00);
    EXPECT_EQ(b42.flare_positions[1], part0 - 0x03FFF600 + 0x05FFFEC0);
    EXPECT_EQ(b42.flare_positions[2], part0 - 0x04000A00 + 0x06000200);
    const BayFrame& b43 = bays.at(43);
    ASSERT_EQ(b43.flare_codes.size(), 1u);
    EXPECT_EQ(b43.flare_positions[0], part0 - 0x04000A00 + 0x06000140);
    EXPECT_EQ(bays.at(136).flags52 & 0x05u, 0x00u);
    EXPECT_EQ(bays.at(135).flags52 & 0x05u, 0x05u);
}

// Own cycles of a frozen frame without hits, the body above 0x600, a bay busy: the start
// 76, the pods 84, the body 74 and 30, the colours and the list call 78, the placement
// 264, the countdown 26, the bays' freeze test 26, the drawing 224, the effects' freeze
// test 34, RTS 16: 932.
TEST(TwinLauncher, FrozenFrameCycles) {
    start();
    vxm_rig_w8(task() + 52, 0x40);
    enemy_motion_freeze(1);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, UPDATE_END), 932u);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x02B448});
    EXPECT_EQ(enemy_returns(p, GROUND_WINDOW), std::vector<uint32_t>{0x02B45C});
    EXPECT_EQ(enemy_returns(p, ODD_STEP4), std::vector<uint32_t>{0x02B8A6});
    // The decoration's add is the odd-frame step's tail, under its call's return.
    EXPECT_EQ(enemy_returns(p, SPRITE_ADD), (std::vector<uint32_t>{0x02B8A6, 0x02B8B0, 0x02B8BA, 0x02B8C4, 0x02B8CE, 0x02B8D8,
                                                                     0x02B8E2, 0x02B8EC}));
    ASSERT_EQ(p.sprites.size(), 8u);   // odd frame: the decoration too, then parts 0-6
    const uint32_t codes[8] = {0x6387, 0x1000, 0x66DA, 0x66DA, 0x3000, 0x3000, 0x5000, 0x5000};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.sprites[i].w[1], codes[i]) << i;
    EXPECT_TRUE(p.staging_a.empty());
}
