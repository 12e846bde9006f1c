// Play on the synthetic game image: the work RAM as the game start leaves it for two
// players, then frames of the real task table, each pass as the main loop runs it (the
// staging lists reset, the slots, the status sprites, the game-state update, the frame
// sync with the real interrupt behind it, the fade step, the inputs and the hit pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kScreenRecord = 0x10BDF6;      // the type-selection screen's record

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// The board between two main-loop passes, on the synthetic image, with the interrupt
// unmasked so that the frame sync waits on the real handler.
void arrange(uint8_t fill) {
    vxm_rig_reset();
    vxm_snd_reset();
    std::vector<uint8_t> image = vxm_test_game_program(fill);
    // The first stage's list as the other stages have it, without the volleys: this play
    // is about the ships and their weapons (the end-to-end game meets the volleys).
    vxm_test_poke32(image.data(), SPAWN_LIST_TABLE, vxm_test_peek32(image.data(), SPAWN_LIST_TABLE + 4));
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    CPU.sr = 0x20;
}

// The flow task in the game start with both players started, on the pass in which the
// type selection ends: the pass sets play up (the stage, the players' tasks, the play
// tasks) and ends the flow task.
int start_two_player_game() {
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, 11);
    vxm_rig_w16(w_mode_bits, 0x0080);
    vxm_rig_w16(w_credits, 0);
    vxm_rig_w16(kFlowRecord + 8, 0x0100);            // the screen past its first frame
    vxm_rig_w8(kScreenRecord + 22, 1);                 // both players' panels done
    vxm_rig_w8(kScreenRecord + 23, 1);
    vxm_rig_w16(kScreenRecord + 86, 1);
    vxm_rig_w16(kScreenRecord + 28, 1);                // the selection ends this pass
    return vxm_rig_pass({60});
}

// Every slot of the task table, in order.
std::vector<int> all_slots() {
    std::vector<int> s;
    for (int i = 0; i < 61; ++i) s.push_back(i);
    return s;
}

// One main-loop pass over the given slots.
int main_pass(const std::vector<int>& slots) {
    int code = vxm_rig_call_fn(rc_staging_reset);
    if (!code) code = vxm_rig_pass(slots);
    if (!code) code = vxm_rig_call_fn(rc_status_sprites_draw);
    if (!code) code = vxm_rig_call_fn(rc_game_state_update);
    if (!code) code = vxm_rig_call_fn(rc_frame_sync);
    if (!code) code = vxm_rig_call_fn(rc_fade_step);
    if (!code) code = vxm_rig_call_fn(rc_input_update_both);
    if (code) return code;
    const bool odd = vxm_rig_r16(w_frame_count) & 1;
    CPU.a[0] = odd ? w_p2_shot_list : w_p1_shot_list;
    CPU.a[1] = odd ? w_beam2 : w_beam1;
    CPU.a[2] = (odd ? w_player_pool2 : w_player_pool1) + 20 * 32;
    CPU.a[3] = (odd ? w_player_pool2 : w_player_pool1) + 23 * 32;
    CPU.a[4] = odd ? w_player2 : w_player1;
    vxm_rig_w16(w_hit_player_bit, odd ? 0x0800 : 0x1000);
    code = vxm_rig_call_fn(rc_player_hit_pass);
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    return code;
}

// The stick level bits as the interrupt reads them from player 1's port (active low).
void hold_p1(uint16_t levels) { vxm_rig.latch[0] = (uint16_t)(0xFFFF & ~levels); }
constexpr uint16_t kUp = 0x01, kDown = 0x02, kLeft = 0x04, kRight = 0x08;

uint32_t x1() { return vxm_rig_r16(w_player1 + 6); }
uint32_t y1() { return vxm_rig_r16(w_player1 + 8); }

}  // namespace

// The game start's play tasks run: the stage's spawn list starts the carrier, which brings both ships in,
// launches them and hands them back; then player 1 fires, moves the ship to each edge of
// the play area, where it stays while the stick pushes toward it, sets off a bomb, holds
// button 1 through the satellites' charge beam (with a special bomb in it) and lets go,
// and the run goes on for 3000 frames without a stop. `fill` is the image's byte where
// no table is written.
static void play_two_players(uint8_t fill) {
    arrange(fill);
    ASSERT_EQ(start_two_player_game(), 0) << std::hex << vxm_untraced_target;
    for (int slot : {1, 2, 3, 55, 57}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot) << slot;
    EXPECT_EQ(vxm_rig_r16(record(60)), 0u);
    EXPECT_EQ(vxm_rig_r16(w_players_held), 1u);
    const std::vector<int> slots = all_slots();

    // The first pass: the stage controller starts the scheduler, which starts the
    // carrier in the first slot of group 7; its first run carries both players.
    ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
    EXPECT_EQ(vxm_rig_r16(record(4)), 0x8004u);
    EXPECT_EQ(vxm_rig_r16(record(7)), 0x8007u);
    EXPECT_EQ(vxm_rig_r8(record(7) + 12), VXM_TEST_CARRIER_KIND);
    EXPECT_EQ(vxm_rig_r16(w_players_held), 0x3Fu);
    // Both ships ride 0x3100 above the carrier (x 0xDB00), ship 1 0x480 to its left and
    // ship 2 as far to its right.
    EXPECT_EQ(x1(), 0x0C00u);
    EXPECT_EQ(vxm_rig_r16(w_player2 + 6), 0x0C00u);
    EXPECT_EQ(vxm_rig_r16(w_player2 + 8) - y1(), 0x900u);

    int frames = 1;
    while (vxm_rig_r16(w_players_held) != 0 && frames < 200) {
        ASSERT_EQ(main_pass(slots), 0) << frames << std::hex << " " << vxm_untraced_target;
        ++frames;
    }
    // Arrival on the first update, player 1's countdown of 30 and player 2's of 40, two
    // opening steps every other frame, six slide words, the launch frames; the carrier
    // ends on the frame after player 2's launch.
    EXPECT_LT(frames, 200);
    EXPECT_EQ(vxm_rig_r16(record(7)), 0u);

    // Nothing held: the ship stays where the launch left it.
    hold_p1(0);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(main_pass(slots), 0);
    const uint32_t x = x1(), y = y1();
    for (int k = 0; k < 30; ++k) ASSERT_EQ(main_pass(slots), 0);
    EXPECT_EQ(x1(), x);
    EXPECT_EQ(y1(), y);

    // Button 1, pressed afresh every 8 frames: shots of variant 0 in pairs, one in each
    // group of player 1's area from record 9 (records 9 and 16 first), each starting
    // 0x400 ahead of the ship (the template's x offset) and flying on toward higher x
    // while the slot-55 pass runs it (bit 6 and kind 8 from its first visits).
    constexpr uint32_t kShotArea = w_p1_shot_list + 9 * 40;
    int most = 0;
    bool started = false;
    for (int k = 0; k < 64; ++k) {
        hold_p1(k % 8 < 4 ? 0x10 : 0);
        ASSERT_EQ(main_pass(slots), 0) << k << std::hex << " " << vxm_untraced_target;
        int live = 0;
        for (uint32_t n = 0; n < 14; ++n) {
            const uint32_t rec = kShotArea + 40 * n;
            if (!(vxm_rig_r16(rec) & 0x8000)) continue;
            ++live;
            EXPECT_GE(vxm_rig_r16(rec + 6), x1() + 0x400) << k << " " << n;
        }
        if (!started && live) {
            started = true;
            for (uint32_t n : {0u, 7u}) {
                EXPECT_EQ(vxm_rig_r16(kShotArea + 40 * n) & 0x8F0F, 0x8000u) << n;
                EXPECT_EQ(vxm_rig_r16(kShotArea + 40 * n + 6), x1() + 0x400) << n;
                EXPECT_EQ(vxm_rig_r16(kShotArea + 40 * n + 8), y1()) << n;
            }
        }
        most = std::max(most, live);
    }
    hold_p1(0);
    frames += 64;
    EXPECT_GE(most, 2);

    // Each edge of the play area, with the stick held toward it.
    struct Edge { uint16_t levels; bool along_x; uint32_t bound; };
    const Edge edges[] = {{kUp, true, 0x4500}, {kLeft, false, 0x0380}, {kDown, true, 0x0780}, {kRight, false, 0x3880}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.levels);
        hold_p1(e.levels);
        for (int k = 0; k < 300; ++k) ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
        EXPECT_EQ(e.along_x ? x1() : y1(), e.bound);
        frames += 300;
    }
    hold_p1(0);

    // Button 2: a bomb, player 1's first of three, through the bullet-cancel object.
    constexpr uint32_t kCancel = 0x10C976;
    constexpr uint16_t kButton2 = 0x20;
    EXPECT_EQ(vxm_rig_r16(kCancel), 0u);
    EXPECT_EQ(vxm_rig_r8(w_player1 + 36), 3u);
    hold_p1(kButton2);
    for (int k = 0; k < 2; ++k) ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
    hold_p1(0);
    EXPECT_EQ(vxm_rig_r16(kCancel) & 0x80FF, 0x8000u);      // running, player 1, variant 0, normal
    EXPECT_EQ(vxm_rig_r8(w_player1 + 36), 2u);
    int bomb = 0;
    for (; bomb < 120 && vxm_rig_r16(kCancel) != 0; ++bomb)
        ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
    EXPECT_LT(bomb, 120);
    frames += 2 + bomb;

    // Button 1 held: the satellites, out at their rest directions 16 and 48, swing to the
    // front once the hold delay of 10 frames has run, the attack script runs on the first
    // one and its start-up cell (cell 21) plays its script, whose fourth step starts the
    // beam: the beam record armed, the first satellite's beam bit, the ship cell (kind 3)
    // and the end effect (kind 5, cell 20); then a segment of kind 0 a frame from cell 0,
    // each running on 0x400 a frame while the ship stands.
    constexpr uint32_t kSub = w_p1_subrecs;
    auto cell = [](uint32_t n) { return w_player_pool1 + 32 * n; };
    EXPECT_EQ(vxm_rig_r8(kSub + 27), 16u);
    EXPECT_EQ(vxm_rig_r8(kSub + 32 + 27), 48u);
    // The satellites see the button from the pass after the one whose frame latched it.
    hold_p1(0x10);
    for (int k = 0; k < 10; ++k) ASSERT_EQ(main_pass(slots), 0) << k << std::hex << " " << vxm_untraced_target;
    EXPECT_EQ(vxm_rig_r8(kSub) & 0x40, 0u);                // nine frames of the delay
    ASSERT_EQ(main_pass(slots), 0);
    EXPECT_EQ(vxm_rig_r8(kSub + 27), 16u);                 // the delay ran: no swing yet
    EXPECT_EQ(vxm_rig_r8(kSub) & 0x40, 0x40u);             // armed
    int charge = 0;
    for (; charge < 100 && !(vxm_rig_r16(w_beam1) & 0x8000); ++charge)
        ASSERT_EQ(main_pass(slots), 0) << charge << std::hex << " " << vxm_untraced_target;
    EXPECT_LT(charge, 100);
    EXPECT_EQ(vxm_rig_r8(kSub + 27), 0u);
    EXPECT_EQ(vxm_rig_r8(kSub) & 0x20, 0x20u);             // beam on
    EXPECT_EQ(vxm_rig_r16(cell(23)), 0x8003u);
    for (int k = 0; k < 4; ++k) ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
    EXPECT_EQ(vxm_rig_r16(cell(20)) & 0x800F, 0x8005u);
    EXPECT_EQ(vxm_rig_r16(cell(0)), 0x8000u);
    const uint32_t seg_x = vxm_rig_r16(cell(0) + 6);
    ASSERT_EQ(main_pass(slots), 0);
    EXPECT_EQ(vxm_rig_r16(cell(0) + 6), seg_x + 0x400);
    for (int k = 0; k < 60; ++k) ASSERT_EQ(main_pass(slots), 0) << k << std::hex << " " << vxm_untraced_target;
    EXPECT_EQ(vxm_rig_r16(w_beam1) & 0x8000, 0x8000u);
    // Button 2 while the charge attack runs: the bomb takes the odd state of variant 0
    // (state 1) as a special bomb, which runs out while button 1 stays held.
    hold_p1(0x30);
    for (int k = 0; k < 2; ++k) ASSERT_EQ(main_pass(slots), 0) << std::hex << vxm_untraced_target;
    hold_p1(0x10);
    EXPECT_EQ(vxm_rig_r16(kCancel) & 0x80FF, 0x8001u);
    EXPECT_EQ(vxm_rig_r8(w_player1 + 36), 1u);
    EXPECT_EQ(vxm_rig_r16(w_pool_hide1), 1u);              // the beam's segments hidden
    int odd = 0;
    for (; odd < 1000 && vxm_rig_r16(kCancel) != 0; ++odd)
        ASSERT_EQ(main_pass(slots), 0) << odd << std::hex << " " << vxm_untraced_target;
    EXPECT_LT(odd, 1000);
    EXPECT_EQ(vxm_rig_r16(w_pool_hide1), 0u);
    // Released: the pool and the beam cleared, the satellites back at rest.
    hold_p1(0);
    for (int k = 0; k < 2; ++k) ASSERT_EQ(main_pass(slots), 0);
    EXPECT_EQ(vxm_rig_r16(w_beam1), 0u);
    for (uint32_t n = 0; n < 25; ++n) EXPECT_EQ(vxm_rig_r16(cell(n)), 0u) << n;
    EXPECT_EQ(vxm_rig_r16(kSub) & 0x2004, 0u);
    for (int k = 0; k < 30; ++k) ASSERT_EQ(main_pass(slots), 0);
    EXPECT_EQ(vxm_rig_r8(kSub + 27), 16u);
    EXPECT_EQ(vxm_rig_r8(kSub + 32 + 27), 48u);
    frames += 11 + charge + 4 + 1 + 60 + 2 + odd + 2 + 30;

    // The rest of the 3000 frames, the trigger counter rising by at most 1 a pass; by
    // their end the background scripts have set layer 0's speed (at counter 48) and
    // layer 1's (at 56) and made layer 0's strips repeat (at 96).
    int code = 0;
    uint32_t counter = vxm_rig_r16(w_bg_counter);
    for (; frames < 3000 && code == 0; ++frames) {
        code = main_pass(slots);
        const uint32_t next = vxm_rig_r16(w_bg_counter);
        EXPECT_LE(next - counter, 1u) << frames;
        counter = next;
    }
    EXPECT_EQ(code, 0) << "frame " << frames << " untraced " << std::hex << vxm_untraced_target;
    EXPECT_GT(counter, 96u);
    EXPECT_EQ(vxm_rig_r16(record(1) + 28), 0x0050u);
    EXPECT_EQ(vxm_rig_r16(record(1) + 32), 0x0030u);
    EXPECT_EQ(vxm_rig_r8(record(1) + 3) & 0x20, 0x20u);
    EXPECT_EQ(vxm_rig_r16(record(1)), 0x8001u);
    EXPECT_EQ(vxm_rig_r16(record(2)), 0x8002u);
    EXPECT_EQ(vxm_rig_r16(record(3)), 0x8003u);
}


TEST(PlayImage, TwoPlayersPlayOnTheImage) { play_two_players(0); }

// The same play on the image whose bytes that no builder table writes are 0xA5 instead
// of 0: the machine ends in the same state, so every table that play reads is one the
// builder wrote.
TEST(PlayImage, ThePlayReadsNothingButTheBuilderTables) {
    play_two_players(0);
    const std::vector<uint8_t> ram(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    const uint64_t hash = vxm_state_hash();
    play_two_players(0xA5);
    uint32_t first = 0;
    while (first < VXM_WORK_RAM_SIZE && vxm_work_ram[first] == ram[first]) ++first;
    EXPECT_EQ(first, VXM_WORK_RAM_SIZE) << "work RAM differs from " << std::hex << 0x100000 + first;
    EXPECT_EQ(vxm_state_hash(), hash);
}
