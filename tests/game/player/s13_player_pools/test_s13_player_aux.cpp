// The players' auxiliary records: where they stand, their picture list walked backwards,
// the spawns on alternate passes, the hide words and flow state 11.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs the routine at AUX_RUN on two records, AUX1 for player 1 and AUX2 for player 2, and checks
// the record words, the sprites written and the spawn calls it leaves behind. begin() rebuilds the
// whole state with both records active and not hidden, so a test calls it first and then writes
// the words it varies; the reset inside would wipe anything written earlier. The spawn checks
// depend on the entry trace that begin() switches on, and the sprite checks on w_sprite_ptr, which
// moves on 16 bytes for each sprite.
constexpr uint32_t AUX_RUN = 0x010614, SPAWN1 = 0x04F3DA, SPAWN2 = 0x04F3EA;
constexpr uint32_t AUX1 = 0x103F4E, AUX2 = 0x103F6E, SUB1_X = 0x102D12, SUB2_X = 0x102D52;
constexpr uint32_t P1_Y = 0x102C94, P2_Y = 0x102CD4, STOP1 = 0x10E880, STOP2 = 0x10E882;
constexpr uint32_t HIDE1 = 0x103FF8, HIDE2 = 0x103FFA, SPRITES = 0x404000;
constexpr uint32_t LIST1 = 0x0E4000, LIST2 = 0x0E4100;

uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }

// The entries of the two effect spawns in call order (the entry trace).
std::vector<VxmRigCall> spawns() {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == SPAWN1 || e.address == SPAWN2) out.push_back(e);
    return out;
}
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// Picture lists: entry at offset k: code base + k, size 0x0200 + k, offsets 0x0100 + k,
// 0x0300 + k.
void picture_list(uint32_t at, uint32_t base) {
    // Four entries of 8 bytes. Each word carries its own k, so a wrong entry shows up in the
    // values: k = 24 gives base + 24, 0x0218, 0x0118 and 0x0318.
    for (uint32_t k = 0; k < 32; k += 8) {
        vxm_test_rom_poke16(at + k, base + k);
        vxm_test_rom_poke16(at + k + 2, 0x0200 + k);
        vxm_test_rom_poke16(at + k + 4, 0x0100 + k);
        vxm_test_rom_poke16(at + k + 6, 0x0300 + k);
    }
}

// Both records active at picture offset 0, stop x 0x3000, sub-records at 0x1000, the
// players at y 0x2400 / 0x2800.
void begin() {
    vxm_rig_reset();
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    picture_list(LIST1, 0x7000);
    picture_list(LIST2, 0x7100);
    // Bit 15 is what makes a record active; the last test shows 0x7FFF counting as idle.
    vxm_rig_w16(AUX1, 0x8000);
    vxm_rig_w16(AUX2, 0x8000);
    vxm_rig_w32(AUX1 + 18, LIST1);
    vxm_rig_w32(AUX2 + 18, LIST2);
    vxm_rig_w16(STOP1, 0x3000);
    vxm_rig_w16(STOP2, 0x3000);
    vxm_rig_w16(SUB1_X, 0x1000);
    vxm_rig_w16(SUB2_X, 0x1000);
    vxm_rig_w16(P1_Y, 0x2400);
    vxm_rig_w16(P2_Y, 0x2800);
}

}  // namespace

TEST(PlayerAux, StandsAtTheStopXButAtLeast16PixelsAheadOfTheSubRecord) {
    struct Case {
        uint32_t stop, sub, want;
    };
    // The result is the larger of the stop x and sub x + 0x400, which is 16 pixels at 64 units
    // each. Stop 0x1200 with sub 0x1000 gives 0x1400. In the last case 0xFE00 + 0x400 wraps to
    // 0x0200 in 16 bits, so the stop x 0x1000 wins.
    const Case cases[] = {{0x3000, 0x1000, 0x3000}, {0x1200, 0x1000, 0x1400}, {0x1400, 0x1000, 0x1400},
                          {0x0000, 0x2000, 0x2400}, {0x1000, 0xFE00, 0x1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stop) + " " + std::to_string(c.sub));
        begin();
        vxm_rig_w16(STOP1, c.stop);
        vxm_rig_w16(SUB1_X, c.sub);
        vxm_rig_w16(STOP2, c.stop);
        vxm_rig_w16(SUB2_X, c.sub);
        ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
        EXPECT_EQ(r16(AUX1 + 6), c.want);
        EXPECT_EQ(r16(AUX2 + 6), c.want);
        EXPECT_EQ(r16(AUX1 + 8), 0x2400u);
        EXPECT_EQ(r16(AUX2 + 8), 0x2800u);
    }
}

TEST(PlayerAux, PictureListWalksBackwardsAndIsDrawn) {
    begin();
    // With player 2's record idle, a pass adds exactly one sprite.
    vxm_rig_w16(AUX2, 0);
    // The offset in +28 drops by 8 a pass and goes from 0 to 24. The pass shows the entry at the
    // old offset and stores the next one: the first shows 0 and leaves 24.
    const uint32_t shown[] = {0, 24, 16, 8, 0, 24};
    for (uint32_t pass = 0; pass < 6; ++pass) {
        SCOPED_TRACE(pass);
        // Rewound so that each pass writes its sprite at SPRITES again.
        vxm_rig_w32(w_sprite_ptr, SPRITES);
        ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
        const uint32_t k = shown[pass];
        EXPECT_EQ(r16(AUX1 + 4), 0x7000 + k);
        EXPECT_EQ(r16(AUX1 + 10), 0x0200 + k);
        EXPECT_EQ(r32(AUX1 + 12), (0x0100 + k) << 16 | (0x0300 + k));
        EXPECT_EQ(r16(AUX1 + 28), k == 0 ? 24u : k - 8);
        // One sprite, the record as a SpriteHead.
        ASSERT_EQ(r32(w_sprite_ptr), SPRITES + 16);
        EXPECT_EQ(r16(SPRITES + 2), 0x7000 + k);
        EXPECT_EQ(r16(SPRITES + 8), 0x0200 + k);
        // The first offset word is added to x before the units are dropped: for k = 0, 0x3100 >> 6
        // is 0xC4.
        EXPECT_EQ(r16(SPRITES + 4), ((0x3000 + 0x0100 + k) & 0xFFFF) >> 6);
    }
}

TEST(PlayerAux, PlayerOneSpawnsOnOddPassesAndPlayerTwoOnEvenOnes) {
    for (uint32_t frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        begin();
        vxm_rig_w16(w_frame_count, frame);
        ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
        const bool odd = frame & 1;
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN1), odd ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN2), odd ? 0 : 1);
        ASSERT_EQ(spawns().size(), 1u);
        // A6 at the spawn's entry holds the record it is called for.
        EXPECT_EQ(spawns()[0].a[6], odd ? AUX1 : AUX2);
        // Just the spawn alternates; both records are drawn on either kind of pass.
        EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 32);
    }
}

TEST(PlayerAux, HiddenRecordMovesAndStepsButNeitherSpawnsNorIsDrawn) {
    for (uint32_t frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        begin();
        vxm_rig_w16(w_frame_count, frame);
        vxm_rig_w16(HIDE1, 1);
        vxm_rig_w16(HIDE2, 1);
        ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
        EXPECT_EQ(spawns().size(), 0u);
        EXPECT_EQ(r32(w_sprite_ptr), SPRITES);
        EXPECT_EQ(r16(AUX1 + 6), 0x3000u);
        // The list offset has stepped from 0 to 24 although nothing was drawn.
        EXPECT_EQ(r16(AUX2 + 28), 24u);
    }
    // Only player 2 hidden: player 1 still spawns and draws.
    begin();
    // An odd pass, player 1's turn to spawn.
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(HIDE2, 1);
    ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN1), 1);
    EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 16);
}

TEST(PlayerAux, IdleRecordsAndFlowStateElevenAreLeftAlone) {
    begin();
    vxm_rig_w16(w_flow_state, 11);
    // A marker value: with flow state 11 even an active record keeps its old x, where a normal
    // pass would store 0x3000.
    vxm_rig_w16(AUX1 + 6, 0x1234);
    ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
    EXPECT_EQ(r16(AUX1 + 6), 0x1234u);
    EXPECT_EQ(r16(AUX1 + 28), 0u);
    EXPECT_EQ(r16(AUX2 + 4), 0u);
    EXPECT_EQ(spawns().size(), 0u);
    EXPECT_EQ(r32(w_sprite_ptr), SPRITES);

    begin();
    // All bits but 15 are set, and the record is still idle.
    vxm_rig_w16(AUX1, 0x7FFF);
    vxm_rig_w16(AUX2, 0);
    ASSERT_EQ(vxm_rig_call(AUX_RUN), 0);
    EXPECT_EQ(r16(AUX1 + 6), 0u);
    EXPECT_EQ(r16(AUX2 + 6), 0u);
    EXPECT_EQ(spawns().size(), 0u);
    EXPECT_EQ(r32(w_sprite_ptr), SPRITES);
}
