// The stage-end task of slot 58, through its task-table entry: the phases and their
// lengths, the item tally and transfer, the stage-clear awards, the ship conversion, the
// end of a stage and of a loop, the instruction starts inside the routine, and the
// cycles of a few short passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 58;
constexpr uint32_t kRecord = 0x100002 + 64 * 58;    // 0x100E82
constexpr uint32_t kList = 0x108000;                 // scratch work RAM for the sprite list

// Stand-ins and translated routines the task calls (all seen through the entry trace).
constexpr uint32_t kScriptStart = 0x06D8BE, kSoundPlay = 0x06D7C8, kAward = 0x044094;
constexpr uint32_t kAddP1 = 0x0440B6, kAddP2 = 0x0440C0, kPaletteLoad = 0x049034;
constexpr uint32_t kPaletteFill = 0x04906A, kPaletteDefault = 0x0496E0;
constexpr uint32_t kFade08 = 0x048F58, kFade10 = 0x048FCE, kFade14 = 0x049010;
constexpr uint32_t kFade1C = 0x048E48, kFade1CB = 0x048EEC;

// Phase bits of record byte +2.
constexpr uint32_t kFirstRunDone = 0x01, kTallyDone = 0x02, kSetUpDone = 0x04;
constexpr uint32_t kTransferDone = 0x08, kBonusPhase = 0x20;

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// The palette descriptors the task passes to the loaders: one block each at offset 0, from
// a ROM area (the loaders need a count of at least one).
void plant_palette_descriptors() {
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_rom_poke32(STAGE_END_PALETTES + 8 * k, 0x00010000);
        vxm_test_rom_poke32(STAGE_END_PALETTES + 8 * k + 4, 0x0F7800);
    }
    for (uint32_t d : {STAGE_END_LOAD, STAGE_END_OUT}) {
        vxm_test_rom_poke32(d, 0x00010000);
        vxm_test_rom_poke32(d + 4, 0x0F7800);
    }
    vxm_test_rom_poke32(STAGE_END_FILL, 0x00010000);
}

// A started slot 58 whose phase byte is `phase`, with the players given.
void begin(uint32_t phase, bool p1 = true, bool p2 = true) {
    vxm_rig_reset();
    vxm_rig_trace_entries(true);
    plant_palette_descriptors();
    vxm_rig_w16(kRecord, 0x8000 | kSlot);
    vxm_rig_w8(kRecord + 2, phase);
    vxm_rig_w16(w_player1, p1 ? 0x8000 : 0);
    vxm_rig_w16(w_player2, p2 ? 0x8000 : 0);
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_trace_entries(true);
}

// One main-loop pass over slot 58, the sprite list restarted each time.
int pass() {
    vxm_rig_w32(w_sprite_ptr, kList);
    return vxm_rig_pass({kSlot});
}

int sprites_drawn() { return (int)((vxm_rig_r32(w_sprite_ptr) - kList) / 16); }

std::vector<VxmRigCall> calls_of(uint32_t address, size_t from = 0) {
    std::vector<VxmRigCall> out;
    const auto& log = vxm_rig_entry_log();
    for (size_t i = from; i < log.size(); ++i)
        if (log[i].address == address) out.push_back(log[i]);
    return out;
}

// Calls of the sound routines, from the entry trace. A script start that the sound
// limit runs into at its end is part of that request, not a call of the task.
std::vector<VxmRigCall> sound_calls(uint32_t address) {
    std::vector<VxmRigCall> out;
    const auto& log = vxm_rig_entry_log();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].address != address) continue;
        if (address == kScriptStart && i > 0 && log[i - 1].address == kSoundPlay) continue;
        out.push_back(log[i]);
    }
    return out;
}

// Step tables in the synthetic ROM: slide-in steps (x 0x10, y 0x20) and bonus slide
// steps (x 0x08, y 0x04).
void plant_step_tables() {
    for (uint32_t k = 0; k < 39; ++k) vxm_test_rom_poke32(STAGE_END_SLIDE_IN + 4 * k, 0x00100020);
    for (uint32_t k = 0; k < 7; ++k) vxm_test_rom_poke32(STAGE_END_BONUS_SLIDE + 4 * k, 0x00080004);
}

// A record in the bonus phase after its slide: awards due in `wait` passes.
void bonus_record(uint32_t players, uint32_t awards, uint32_t wait) {
    vxm_rig_w8(kRecord + 2, kFirstRunDone | kTallyDone | kSetUpDone | kTransferDone | kBonusPhase);
    vxm_rig_w16(kRecord + 6, 0xFFFF);
    vxm_rig_w16(kRecord + 46, 0xFFFF);
    vxm_rig_w16(kRecord + 48, wait);
    vxm_rig_w16(kRecord + 50, players);
    vxm_rig_w16(kRecord + 54, awards);
}

}  // namespace

// A whole stage end with both players, the status display and the fades played by the
// test: every phase starts on the pass worked out from its length.
TEST(StageEndTask, PhasesFollowEachOtherWithTheirLengths) {
    begin(0);
    plant_step_tables();
    vxm_test_rom_poke16(STAGE_END_BONUS_COUNTS + 2 * 2, 3);   // loop index 2: three awards
    vxm_rig_w16(w_stage, 2);
    vxm_rig_w16(w_curtain_count, 2);                         // the clear timer runs two passes more
    vxm_rig_w32(w_p1_items_a, 0x00020003);                   // player 1: A 2, B 3 -> 35 units
    vxm_rig_w32(w_p2_items_a, 0x00010000);                   // player 2: A 1 -> 10 units
    vxm_rig_w16(w_flow_flags, 0x0100);

    struct Seen {
        int set_up = 0, panel_start = 0, slide_end = 0, tally_end = 0, transfer_end = 0;
        int bonus = 0, slide2_end = 0, fade_out = 0, armed = 0, finished = 0;
        std::vector<int> awards, transfers;
    } seen;
    uint32_t pending1 = 0, pending2 = 0;
    int n = 0;
    while (n < 400 && (vxm_rig_r16(kRecord) & 0x8000)) {
        ++n;
        if (n == 3) vxm_rig_w16(w_curtain_count, 1);
        if (n == 4) vxm_rig_w16(w_curtain_count, 0);
        const size_t log_before = vxm_rig_entry_log().size();
        const uint32_t phase_before = vxm_rig_r8(kRecord + 2);
        const uint32_t hud_before = vxm_rig_r8(w_event_flags2);
        ASSERT_EQ(pass(), 0) << "pass " << n;
        const uint32_t phase = vxm_rig_r8(kRecord + 2), hud = vxm_rig_r8(w_event_flags2);
        if (!(phase_before & kSetUpDone) && (phase & kSetUpDone)) seen.set_up = n;
        if (calls_of(kFade10, log_before).size()) seen.panel_start = n;
        if (!(hud_before & 0x08) && (hud & 0x08)) seen.slide_end = n;
        if (!(hud_before & 0x04) && (hud & 0x04)) {
            seen.tally_end = n;
            vxm_rig_w8(w_event_flags2, hud | 0x02);   // the status display's count is done
        }
        if (!(phase_before & kTransferDone) && (phase & kTransferDone)) seen.transfer_end = n;
        if (!(phase_before & kBonusPhase) && (phase & kBonusPhase)) seen.bonus = n;
        if (calls_of(kFade14, log_before).size()) seen.slide2_end = n;
        for (const auto& c : calls_of(kAward, log_before)) {
            if (c.d[0] == 0x00010000) seen.awards.push_back(n);
            else seen.transfers.push_back(n);
        }
        if (calls_of(kFade1CB, log_before).size() || calls_of(kFade1C, log_before).size()) seen.fade_out = n;
        if (vxm_rig_r16(kRecord + 60) == 4 && !seen.armed) {
            seen.armed = n;
            pending1 = vxm_rig_r32(w_pending1);
            pending2 = vxm_rig_r32(w_pending2);
        }
        vxm_rig_w16(w_fade, 0);                       // every fade ends at once
    }
    seen.finished = n;
    // First run 1; clear timer 2-3; set-up 4; delay 0x20 passes, the last the panel
    // start; 39 slide-in passes; 0x30 tally passes.
    EXPECT_EQ(seen.set_up, 4);
    EXPECT_EQ(seen.panel_start, 36);
    EXPECT_EQ(seen.slide_end, 36 + 39);
    EXPECT_EQ(seen.tally_end, 75 + 0x30);
    // Player 1's 35 units take 7 passes of 5, player 2's 10 take 2; the pass after the
    // last finds nothing left.
    EXPECT_EQ(seen.transfer_end, 123 + 7 + 1);
    EXPECT_EQ(seen.transfers.size(), 7u + 2u);
    // The bonus phase begins on the next pass with the first of 7 slide steps; the
    // first award 0x40 passes after the slide, the next ones 0x10 apart.
    EXPECT_EQ(seen.bonus, 132);
    EXPECT_EQ(seen.slide2_end, 132 + 6);
    EXPECT_EQ(seen.awards, (std::vector<int>{138 + 0x40, 138 + 0x50, 138 + 0x60}));
    // The end wait of 0x20 passes ends with the fade-out; the next pass (fade ended)
    // arms the countdown and the stage is finished on the fourth pass after it.
    EXPECT_EQ(seen.fade_out, 234 + 0x20);
    EXPECT_EQ(seen.armed, 267);
    EXPECT_EQ(seen.finished, 271);
    // Pending points when armed: three awards of 10000 and the transfers (350 and 100).
    EXPECT_EQ(pending1, 0x00030350u);
    EXPECT_EQ(pending2, 0x00030100u);
    EXPECT_EQ(vxm_rig_r16(kRecord), 0u);
    EXPECT_EQ(vxm_rig_r16(w_stage), 3u);
    EXPECT_EQ(vxm_rig_r16(record(55)), 0x8000u | 55);
    EXPECT_EQ(vxm_rig_r16(record(1)), 0x8000u | 1);
    EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 0x80u);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags) & 3, 0u);
}

TEST(StageEndTask, FirstRunMarksTheStageEndAndClearsTheTallies) {
    struct Case {
        const char* what;
        bool p1, p2;
        uint32_t bullet_set, stage;
        bool thresholds_closed;
    };
    const Case cases[] = {
        {"both players, first loop", true, true, 0, 5, false},
        {"player 1 only, second loop stage 6", true, false, 1, 6, true},
        {"player 2 only, second loop stage 5", false, true, 1, 5, false},
        {"stage 6 in the first loop", true, true, 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(0, c.p1, c.p2);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_flow_flags, 0x0100);
        vxm_rig_w16(w_view_y, 0x1234);
        vxm_rig_w16(w_view_y_delta, 0x5678);
        vxm_rig_w32(w_extend_threshold1, 0x00200000);
        vxm_rig_w32(w_extend_threshold2, 0x00300000);
        for (uint32_t a = 0x1017C2; a < 0x101820; a += 2) vxm_rig_w16(a, 0xA5A5);
        for (int row = 0; row < 11; ++row)
            for (uint32_t base : {0x704084u, 0x705284u})
                for (uint32_t col : {0u, 4u}) vxm_rig_w32(base - col + 256 * (uint32_t)row, 0x11112222);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r8(kRecord + 2), kFirstRunDone);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0300u);
        EXPECT_EQ(vxm_rig_r16(w_view_y), 0u);
        EXPECT_EQ(vxm_rig_r16(w_view_y_delta), 0u);
        EXPECT_EQ(vxm_rig_r16(w_curtain), 0x8000u);
        const auto starts = sound_calls(kScriptStart);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].d[0] & 0xFFFF, 0xE4u);
        EXPECT_EQ(vxm_rig_r32(w_extend_threshold1), c.thresholds_closed ? 0x0000FFFFu : 0x00200000u);
        EXPECT_EQ(vxm_rig_r32(w_extend_threshold2), c.thresholds_closed ? 0x0000FFFFu : 0x00300000u);
        // Exactly 0x1017C6-0x10181B is cleared.
        EXPECT_EQ(vxm_rig_r16(0x1017C4), 0xA5A5u);
        for (uint32_t a = 0x1017C6; a < 0x10181C; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
        EXPECT_EQ(vxm_rig_r16(0x10181C), 0xA5A5u);
        // An absent player's two text columns of ten cells are cleared, the eleventh
        // cell and a present player's area are not.
        for (int p = 0; p < 2; ++p) {
            const bool present = p == 0 ? c.p1 : c.p2;
            const uint32_t base = p == 0 ? 0x704084 : 0x705284;
            for (int row = 0; row < 10; ++row)
                for (uint32_t col : {0u, 4u})
                    EXPECT_EQ(vxm_rig_r32(base - col + 256 * (uint32_t)row), present ? 0x11112222u : 0u);
            EXPECT_EQ(vxm_rig_r32(base + 2560), 0x11112222u);
        }
        EXPECT_EQ(sprites_drawn(), 0);
        // With both players present no text area is cleared: the clear loop's branch is
        // the last check point passed.
        if (c.p1 && c.p2) {
            EXPECT_EQ(CPU.loop_pc, 0x000D10u);
        }
    }
}

TEST(StageEndTask, SetUpWaitsForTheClearTimerThenClearsAndStopsThePlayTasks) {
    begin(kFirstRunDone);
    vxm_rig_w16(w_curtain_count, 5);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2), kFirstRunDone);
    EXPECT_EQ(CPU.loop_pc, 0x000D6Eu);

    vxm_rig_w16(w_curtain_count, 0);
    for (int slot = 0; slot <= 60; ++slot)
        if (slot != kSlot) vxm_rig_w16(record(slot), 0x8000 | slot);
    vxm_rig_w16(w_player1 + 48, 0x1111); vxm_rig_w8(w_player1 + 62, 0x22);
    vxm_rig_w16(w_player2 + 48, 0x3333); vxm_rig_w8(w_player2 + 62, 0x44);
    vxm_rig_w32(0x500000, 0x12345678);
    vxm_rig_w32(0x600000, 0x12345678);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2), kFirstRunDone | kSetUpDone);
    EXPECT_EQ(vxm_rig_r16(kRecord + 4), 0x20u);
    EXPECT_EQ(vxm_rig_r16(w_player1 + 48), 0u);
    EXPECT_EQ(vxm_rig_r8(w_player1 + 62), 0u);
    EXPECT_EQ(vxm_rig_r16(w_player2 + 48), 0u);
    EXPECT_EQ(vxm_rig_r8(w_player2 + 62), 0u);
    EXPECT_EQ(vxm_rig_r32(0x500000), 0u);
    EXPECT_EQ(vxm_rig_r32(0x600000), 0u);
    for (int slot = 0; slot <= 60; ++slot) {
        const bool killed = slot == 1 || (slot >= 4 && slot <= 54);
        if (slot != kSlot) {
            EXPECT_EQ(vxm_rig_r16(record(slot)), killed ? 0u : 0x8000u | slot) << slot;
        }
    }
    const auto loads = calls_of(kPaletteLoad);
    ASSERT_EQ(loads.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(loads[k].a[0], 0x001FFEu + 8 * k);
    const auto fades = calls_of(kFade08);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], 0x001EECu);
    // The last check point passed: the map loop of the fade starter the set-up ends in.
    EXPECT_EQ(CPU.loop_pc, 0x048F74u);
}

TEST(StageEndTask, PanelStartCopiesTheTemplateAndBuildsThePicture) {
    begin(kFirstRunDone | kSetUpDone);
    vxm_rig_w16(kRecord + 4, 1);
    for (uint32_t k = 0; k < 40; k += 2) vxm_test_rom_poke16(STAGE_END_TEMPLATE + k, 0x0100 + k);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_curtain_hide), 1u);
    for (uint32_t k = 0; k < 40; k += 2) EXPECT_EQ(vxm_rig_r16(kRecord + 6 + k), 0x0100u + k);
    EXPECT_EQ(vxm_rig_r16(kRecord + 58), 10u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 60), 0u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 62), 0xC729u);
    // 20 columns of 15 cells from 0x50004C, 128 bytes down a column, columns 4 bytes apart.
    EXPECT_EQ(vxm_rig_r32(0x50004C), 0x0C003040u);
    EXPECT_EQ(vxm_rig_r32(0x50004C + 128), 0x0C003041u);
    EXPECT_EQ(vxm_rig_r32(0x500048), 0x0C003040u + 15);
    const auto fades = calls_of(kFade10);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], 0x001EF2u);
    EXPECT_EQ(sprites_drawn(), 0);
}

TEST(StageEndTask, SlideInMovesThePanelsAndFiresItsPaletteEvents) {
    begin(kFirstRunDone | kSetUpDone);
    plant_step_tables();
    vxm_test_rom_poke32(STAGE_END_SLIDE_IN, 0x0100FF00);   // x +0x100, y -0x100
    vxm_rig_w16(kRecord + 8, 0x1000); vxm_rig_w16(kRecord + 10, 0x2000);
    vxm_rig_w16(kRecord + 12, 0x3000); vxm_rig_w16(kRecord + 14, 0x4000);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 8), 0x1100u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 10), 0x1F00u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 12), 0x2F00u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 14), 0x4100u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 6), 4u);
    EXPECT_GT(sprites_drawn(), 0);
    // The 34th, 36th and 39th entries.
    struct Case {
        uint32_t step;
        uint32_t fill, load;
        bool last;
    };
    for (const Case c : {Case{0x84, 1, 0, false}, Case{0x88, 0, 0, false}, Case{0x8C, 0, 1, false},
                         Case{0x98, 0, 0, true}}) {
        SCOPED_TRACE(c.step);
        begin(kFirstRunDone | kSetUpDone);
        plant_step_tables();
        vxm_rig_w16(kRecord + 6, c.step);
        ASSERT_EQ(pass(), 0);
        const auto fills = calls_of(kPaletteFill), loads = calls_of(kPaletteLoad);
        EXPECT_EQ(fills.size(), c.fill);
        EXPECT_EQ(loads.size(), c.load);
        if (c.fill) {
            EXPECT_EQ(fills[0].a[0], 0x001FE8u);
        }
        if (c.load) {
            EXPECT_EQ(loads[0].a[0], 0x001FEEu);
        }
        EXPECT_EQ(vxm_rig_r16(kRecord + 6), c.last ? 0xFFFFu : c.step + 4);
        EXPECT_EQ(vxm_rig_r8(w_event_flags2), c.last ? 0x08u : 0u);
    }
}

// The first tally pass: 5 x count B, 10 x count A and their sum, the counts in BCD; an
// absent player's fields are not written.
TEST(StageEndTask, TallyValuesOfEachPresentPlayer) {
    begin(kFirstRunDone | kSetUpDone, true, false);
    vxm_rig_w16(kRecord + 6, 0xFFFF);
    vxm_rig_w32(w_p1_items_a, (999u << 16) | 37);
    vxm_rig_w32(w_p2_items_a, (5u << 16) | 5);
    for (uint32_t off = 34; off <= 42; off += 2) vxm_rig_w16(kRecord + off, 0x7777);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 24), 0x0037u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 26), 185u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 28), 0x0999u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 30), 999u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 32), 9990u + 185u);
    for (uint32_t off = 34; off <= 42; off += 2) EXPECT_EQ(vxm_rig_r16(kRecord + off), 0x7777u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2), kFirstRunDone | kSetUpDone | kTallyDone);
    EXPECT_EQ(vxm_rig_r16(kRecord + 44), 0x30u - 1);
    EXPECT_EQ(vxm_rig_entry_calls(kAward), 0);
}

TEST(StageEndTask, NothingCollectedShowsTheTallyFourPassesAndTransfersInOne) {
    begin(kFirstRunDone | kSetUpDone);
    vxm_rig_w16(kRecord + 6, 0xFFFF);
    vxm_rig_w32(w_p2_items_a, 0x00030003);
    vxm_rig_w16(w_player2, 0);   // the absent player's items do not count
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r8(w_event_flags2), n == 4 ? 0x04u : 0u) << n;
        EXPECT_EQ(vxm_rig_r16(kRecord + 44), 4u - n);
    }
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kTransferDone, kTransferDone);
    EXPECT_EQ(vxm_rig_entry_calls(kAward), 0);
    EXPECT_EQ(vxm_rig_jumps_to(0x001028), 0);   // no award: the transfer branches past both
    EXPECT_EQ(vxm_rig_jumps_to(0x001040), 0);
    // Then it waits for the status display.
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kBonusPhase, 0u);
}

TEST(StageEndTask, TransferMovesFiveUnitsOrEverythingWithAButtonHeld) {
    struct Case {
        const char* what;
        uint32_t controls1, controls2;   // words 0x104AF0, 0x104AF2
        uint32_t left1, left2;           // values left after the pass
        uint32_t points1, points2;       // D0 of each award
        int into_whole2;                 // runs into 0x1040, player 2's whole value
    };
    const Case cases[] = {
        {"no button", 0x0000, 0x8FFF, 150 - 5, 25 - 5, 0x50, 0x50, 0},
        {"player 1 holds button 1", 0x1000, 0x0000, 0, 25 - 5, 0x1500, 0x50, 0},
        {"player 2 holds button 3", 0x0000, 0x4000, 150 - 5, 0, 0x50, 0x250, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(kFirstRunDone | kSetUpDone | kTallyDone);
        vxm_rig_w16(kRecord + 6, 0xFFFF);
        vxm_rig_w16(kRecord + 32, 150);
        vxm_rig_w16(kRecord + 42, 25);
        vxm_rig_w16(w_raw_controls, c.controls1);
        vxm_rig_w16(w_raw_controls + 2, c.controls2);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(pass(), 0);
        // Player 1's award is the entry 0x1028, run into after either way of reckoning it.
        EXPECT_EQ(vxm_rig_jumps_to(0x001028), 1);
        EXPECT_EQ(vxm_rig_jumps_to(0x001040), c.into_whole2);
        EXPECT_EQ(vxm_rig_r16(kRecord + 32), c.left1);
        EXPECT_EQ(vxm_rig_r16(kRecord + 42), c.left2);
        const auto awards = calls_of(kAward);
        ASSERT_EQ(awards.size(), 2u);
        EXPECT_EQ(awards[0].d[0], c.points1);
        EXPECT_EQ(awards[0].d[1], 0x10u);
        EXPECT_EQ(awards[1].d[0], c.points2);
        EXPECT_EQ(awards[1].d[1], 0x08u);
        const int steps = (c.left1 ? 1 : 0) + (c.left2 ? 1 : 0);
        const auto sounds = sound_calls(kSoundPlay);
        ASSERT_EQ(sounds.size(), (size_t)steps);
        for (const auto& s : sounds) EXPECT_EQ(s.d[0] & 0xFFFF, 0x58u);
        EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kTransferDone, 0u);
    }
}

TEST(StageEndTask, EnteringTheBonusPhaseByPlayersAndLoopIndex) {
    struct Case {
        const char* what;
        bool p1, p2;
        uint32_t block1, block2, bullet_set, stage;
        uint32_t players;      // A5+50
        uint32_t index;        // loop index, when a player qualifies
        uint32_t end_wait;     // A5+52, when nobody does
    };
    const Case cases[] = {
        {"both, first loop stage 0", true, true, 0, 0, 0, 0, 0x18, 0, 0},
        {"player 1 only present, first loop stage 5", true, false, 0, 0, 0, 5, 0x10, 5, 0},
        {"player 1 blocked, second loop stage 0", true, true, 2, 0, 1, 0, 0x08, 6, 0},
        {"second loop stage 6", true, true, 0, 0, 1, 6, 0x18, 12, 0},
        {"nobody qualifies", true, true, 2, 4, 0, 3, 0, 0, 8},
        {"nobody qualifies on stage 6 of the second loop", true, false, 2, 0, 1, 6, 0, 0, 0x58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(kFirstRunDone | kSetUpDone | kTallyDone | kTransferDone, c.p1, c.p2);
        plant_step_tables();
        for (uint32_t i = 0; i < 13; ++i) {
            vxm_test_rom_poke16(STAGE_END_BONUS_COUNTS + 2 * i, 0x0100 + i);
            vxm_test_rom_poke32(STAGE_END_ANIM_LONGS + 4 * i, 0xAB000000 | (2 * i));
        }
        vxm_rig_w16(kRecord + 6, 0xFFFF);
        vxm_rig_w16(kRecord + 48, 0x1234);
        vxm_rig_w8(w_event_flags2, 0x02);
        vxm_rig_w16(w_p1_bonus_block, c.block1);
        vxm_rig_w16(w_p2_bonus_block, c.block2);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w16(w_stage, c.stage);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kBonusPhase, kBonusPhase);
        EXPECT_EQ(vxm_rig_r16(kRecord + 50), c.players);
        if (c.players) {
            EXPECT_EQ(vxm_rig_r16(kRecord + 54), 0x0100u + c.index);
            EXPECT_EQ(vxm_rig_r32(kRecord + 56), 0xAB000000u | (2 * c.index));
            EXPECT_EQ(vxm_rig_r16(kRecord + 46), 4u);   // the first slide step was taken
            EXPECT_EQ(vxm_rig_r16(kRecord + 48), 0x1234u);
        } else {
            EXPECT_EQ(vxm_rig_r16(kRecord + 46), 0xFFFFu);
            EXPECT_EQ(vxm_rig_r16(kRecord + 48), 0u);
            // The end wait began in the same pass.
            EXPECT_EQ(vxm_rig_r8(kRecord + 52), c.end_wait - 1);
            EXPECT_EQ(vxm_rig_r8(kRecord + 53), 0x40u);
        }
    }
}

TEST(StageEndTask, AwardsComeEverySixteenPassesOrAllAtOnceWithAButtonHeld) {
    begin(0);
    bonus_record(0x18, 3, 1);
    for (int n = 1; n <= 33; ++n) ASSERT_EQ(pass(), 0);
    auto awards = calls_of(kAward);
    ASSERT_EQ(awards.size(), 3u);
    for (const auto& a : awards) {
        EXPECT_EQ(a.d[0], 0x00010000u);
        EXPECT_EQ(a.d[1], 0x18u);
    }
    // The sound of each award; after the last, the end wait of 0x20 is set.
    EXPECT_EQ(sound_calls(kScriptStart).size(), 3u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 54), 0u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 52), 0x20u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 53), 0x40u);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x00030000u);
    EXPECT_EQ(vxm_rig_r32(w_pending2), 0x00030000u);

    // Spacing: passes 1, 17 and 33.
    begin(0);
    bonus_record(0x10, 3, 1);
    std::vector<int> at;
    for (int n = 1; n <= 40; ++n) {
        const size_t before = vxm_rig_entry_log().size();
        ASSERT_EQ(pass(), 0);
        if (!calls_of(kAward, before).empty()) at.push_back(n);
    }
    EXPECT_EQ(at, (std::vector<int>{1, 17, 33}));
    EXPECT_EQ(CPU.loop_pc, 0x00134Au);   // the end wait's tail P goes on to the bonus display

    // A button of player 2 held: the whole rest in one pass, on stage 6 of the second
    // loop with the longer end wait.
    begin(0);
    bonus_record(0x08, 5, 1);
    vxm_rig_w16(w_raw_controls + 2, 0x2000);
    vxm_rig_w16(w_bullet_set, 1);
    vxm_rig_w16(w_stage, 6);
    ASSERT_EQ(pass(), 0);
    awards = calls_of(kAward);
    ASSERT_EQ(awards.size(), 5u);
    for (const auto& a : awards) EXPECT_EQ(a.d[1], 0x08u);
    EXPECT_EQ(sound_calls(kScriptStart).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 52), 0x70u);
    EXPECT_EQ(vxm_rig_r32(w_pending2), 0x00050000u);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
    EXPECT_EQ(CPU.loop_pc, 0x0011AAu);
}

TEST(StageEndTask, ShipConversionOnTheLastStageOfTheSecondLoop) {
    begin(0, true, true);
    bonus_record(0x18, 0, 0);
    vxm_rig_w8(kRecord + 53, 1);
    vxm_rig_w8(kRecord + 52, 0x70);
    vxm_rig_w16(w_bullet_set, 1);
    vxm_rig_w16(w_stage, 6);
    vxm_rig_w16(w_p1_lives, 3);
    vxm_rig_w16(w_p2_lives, 2);
    vxm_rig_w16(w_p1_continue_code, 0x100);
    vxm_rig_w16(w_p2_continue_code, 0x101);
    // First step: player 1 3 -> 2 with points; player 2 loses its ships without points.
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 2u);
    EXPECT_EQ(vxm_rig_r16(w_p2_lives), 0u);
    auto adds = calls_of(kAddP1);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].d[0], 0x01000000u);
    EXPECT_EQ(calls_of(kAddP2).size(), 0u);
    EXPECT_EQ(sound_calls(kScriptStart).size(), 1u);
    EXPECT_EQ(sound_calls(kScriptStart)[0].d[0] & 0xFFFF, 0x5Cu);
    EXPECT_EQ(vxm_rig_r8(kRecord + 53), 0x20u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 52), 0x70u);   // the end wait has not begun
    EXPECT_EQ(CPU.loop_pc, 0x001336u);
    // 0x20 passes later: 2 -> 1 with points; another 0x20: 1 -> 0 without.
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(CPU.loop_pc, 0x0012B8u);
    for (int n = 1; n < 0x20; ++n) ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 1u);
    EXPECT_EQ(calls_of(kAddP1).size(), 2u);
    for (int n = 0; n < 0x20; ++n) ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 0u);
    EXPECT_EQ(calls_of(kAddP1).size(), 2u);
    EXPECT_EQ(sound_calls(kScriptStart).size(), 2u);
    EXPECT_EQ(CPU.loop_pc, 0x001322u);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x02000000u);
    // Both counts 0: the end wait runs.
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 52), 0x6Fu);
}

TEST(StageEndTask, ShipConversionLeavesAnAbsentPlayersCount) {
    begin(0, false, true);
    bonus_record(0, 0, 0);
    vxm_test_rom_poke16(STAGE_END_BONUS_LABELS, 0x1111);
    vxm_test_rom_poke16(STAGE_END_BONUS_LABELS + 2, 0x2222);
    vxm_rig_w8(kRecord + 53, 1);
    vxm_rig_w16(w_bullet_set, 2);
    vxm_rig_w16(w_stage, 6);
    vxm_rig_w16(w_p1_lives, 3);
    vxm_rig_w16(w_p2_lives, 1);
    vxm_rig_w16(w_p2_continue_code, 0x100);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 3u);
    EXPECT_EQ(vxm_rig_r16(w_p2_lives), 0u);   // the ship in play is not converted
    EXPECT_EQ(vxm_rig_entry_calls(kAddP1) + vxm_rig_entry_calls(kAddP2), 0);
    EXPECT_EQ(sound_calls(kScriptStart).size(), 0u);
    // Nobody has the bonus: the label is entry 0 and the count shows a single 0.
    EXPECT_EQ(vxm_rig_r16(kList + 2), 0xCA63u);
    EXPECT_EQ(vxm_rig_r16(kList + 16), 0x1111u);
    EXPECT_EQ(vxm_rig_r16(kList + 16 + 2), 0x2222u);
    EXPECT_EQ(vxm_rig_r16(kList + 32 + 2), 0x7F30u);
}

TEST(StageEndTask, EndWaitFadeOutAndTheCountdown) {
    struct Case {
        uint32_t bullet_set, stage;
        bool last;   // the last stage of its loop: the plain fade
    };
    for (const Case c : {Case{0, 3, false}, Case{0, 5, true}, Case{1, 5, false}, Case{1, 6, true}}) {
        SCOPED_TRACE(std::to_string(c.bullet_set) + "/" + std::to_string(c.stage));
        begin(0, true, false);
        bonus_record(0, 0, 0);
        vxm_rig_w8(kRecord + 52, 1);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_p1_bonus_block, 2);
        vxm_rig_w16(w_p2_bonus_block, 2);
        vxm_rig_w8(w_event_flags2, 0x0E);
        vxm_rig_w16(w_curtain_hide, 1);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(calls_of(kFade1C).size(), c.last ? 1u : 0u);
        const auto loads = calls_of(kPaletteLoad), fades = calls_of(kFade1CB);
        ASSERT_EQ(fades.size(), c.last ? 0u : 1u);
        if (!c.last) {
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].a[0], 0x001FF6u);
            EXPECT_EQ(fades[0].a[0], 0x048D7Eu);
            EXPECT_EQ(CPU.loop_pc, 0x001388u);
        } else {
            EXPECT_EQ(CPU.loop_pc, 0x001370u);
        }
        // The fade runs: the panels are drawn and nothing is armed.
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRecord + 60), 0u);
        EXPECT_EQ(CPU.loop_pc, 0x001390u);
        EXPECT_GT(sprites_drawn(), 0);
        // The fade ended: armed; the present player's block is cleared, the absent one's kept.
        vxm_rig_w16(w_fade, 0);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRecord + 60), 4u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags2), 0u);
        EXPECT_EQ(vxm_rig_r16(w_curtain_hide), 0u);
        EXPECT_EQ(vxm_rig_r16(w_p1_bonus_block), 0u);
        EXPECT_EQ(vxm_rig_r16(w_p2_bonus_block), 2u);
        EXPECT_EQ(CPU.loop_pc, 0x0013B8u);
        // Two passes that draw, one that does not, then the end.
        for (int n = 0; n < 3; ++n) {
            ASSERT_EQ(pass(), 0);
            EXPECT_EQ(sprites_drawn() > 0, n < 2) << n;
            EXPECT_EQ(vxm_rig_r16(kRecord), 0x8000u | kSlot);
        }
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRecord), 0u);
    }
}

// The finishing pass, started from an end countdown of 1.
TEST(StageEndTask, FinishingPassClearsThePlayAreasAndStartsTheNextStageOrLoop) {
    struct Case {
        const char* what;
        uint32_t bullet_set, stage;
        uint32_t bullet_set_after;
        bool loop_end;
        uint32_t curtain, curtain_hide, last_stage_flag;
    };
    const Case cases[] = {
        {"next stage in the first loop", 0, 2, 0, false, 0x8000, 0x7777, 0x7777},
        {"end of the first loop", 0, 5, 1, true, 0x8000, 1, 0x7777},
        {"second loop reaches stage 6", 1, 5, 1, false, 0x8000, 0x7777, 1},
        {"end of the second loop", 1, 6, 2, true, 0, 0x7777, 0x7777},
        {"stage 6 in the first loop is not an end", 0, 6, 0, false, 0x8000, 0x7777, 0x7777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(0xFF);
        vxm_rig_w16(kRecord + 60, 1);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_stage_section, 9);
        vxm_rig_w16(w_flow_flags, 0x0380);
        vxm_rig_w16(w_curtain, 0x8000);
        vxm_rig_w16(w_curtain_hide, 0x7777);
        vxm_rig_w16(0x1017C4, 0x7777);
        vxm_rig_w16(record(60), 0x8000 | 60);
        for (uint32_t a = 0x104AEA; a < 0x10E8F4; a += 2) vxm_rig_w16(a, 0x5A5A);
        for (uint32_t a = 0x10181A; a < 0x101844; a += 2) vxm_rig_w16(a, 0x5A5A);
        for (uint32_t a = 0x103F8C; a < 0x103F9A; a += 2) vxm_rig_w16(a, 0x5A5A);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(pass(), 0);
        // The next stage's start returns from the scroll clear into the entry 0x1440.
        EXPECT_EQ(vxm_rig_jumps_to(0x001440), c.loop_end ? 0 : 1);
        EXPECT_EQ(vxm_rig_r16(kRecord), 0u);
        EXPECT_EQ(vxm_rig_r16(w_stage), c.stage + 1);
        EXPECT_EQ(vxm_rig_r16(w_bullet_set), c.bullet_set_after);
        EXPECT_EQ(vxm_rig_r16(w_stage_section), 0u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0080u);
        EXPECT_EQ(vxm_rig_r16(w_curtain), c.curtain);
        EXPECT_EQ(vxm_rig_r16(w_curtain_hide), c.curtain_hide);
        EXPECT_EQ(vxm_rig_r16(0x1017C4), c.last_stage_flag);
        EXPECT_EQ(vxm_rig_r16(record(60)), c.loop_end ? 0u : 0x8000u | 60);
        EXPECT_EQ(vxm_rig_r16(record(59)), c.loop_end ? 0x8000u | 59 : 0u);
        EXPECT_EQ(vxm_rig_r16(record(55)), c.loop_end ? 0u : 0x8000u | 55);
        EXPECT_EQ(vxm_rig_r16(record(1)), c.loop_end ? 0u : 0x8000u | 1);
        EXPECT_EQ(vxm_rig_entry_calls(kPaletteDefault), c.loop_end ? 0 : 1);
        // The three cleared ranges and their neighbours.
        EXPECT_EQ(vxm_rig_r16(0x104AEA), 0x5A5Au);
        for (uint32_t a = 0x104AEC; a < 0x10E8F2; a += 2)
            if (a != w_bullet_hold_timer) {
                ASSERT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
            }
        EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), c.loop_end ? 0u : 0x80u);
        EXPECT_EQ(vxm_rig_r16(0x10181A), 0x5A5Au);
        for (uint32_t a = 0x10181C; a < 0x101842; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
        EXPECT_EQ(vxm_rig_r16(0x101842), 0x5A5Au);
        EXPECT_EQ(vxm_rig_r16(0x103F8C), 0x5A5Au);
        // 0x103F8E-0x103F95: player 2's second count (0x103F96) is left as it was and
        // carries into the next stage.
        for (uint32_t a = 0x103F8E; a < 0x103F96; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
        EXPECT_EQ(vxm_rig_r16(0x103F96), 0x5A5Au);
        EXPECT_EQ(sprites_drawn(), 0);
    }
}

// The three instruction starts inside the routine run the rest of it with the registers
// as they are.
TEST(StageEndTask, InnerEntriesRunTheRestOfTheRoutine) {
    // 0x1028: player 1's award with D0/D1 as given; no player 2 value and D7 = 0, so
    // the transfer is marked done.
    begin(kFirstRunDone | kSetUpDone | kTallyDone);
    CPU.a[5] = kRecord;
    CPU.d[0] = 0x00001234; CPU.d[1] = 0x10; CPU.d[7] = 0;
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call(0x001028), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x001028), 1);   // entered by its call, not run into
    EXPECT_EQ(vxm_rig_jumps_to(0x001028), 0);
    auto awards = calls_of(kAward);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].d[0], 0x1234u);
    EXPECT_EQ(awards[0].d[1], 0x10u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kTransferDone, kTransferDone);
    EXPECT_EQ(sprites_drawn(), 0);

    // 0x1040: player 2's whole value 25 moves as BCD 250.
    begin(kFirstRunDone | kSetUpDone | kTallyDone);
    CPU.a[5] = kRecord;
    vxm_rig_w16(kRecord + 42, 25);
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call(0x001040), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x001040), 1);   // entered by its call, not run into
    EXPECT_EQ(vxm_rig_jumps_to(0x001040), 0);
    awards = calls_of(kAward);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].d[0], 0x250u);
    EXPECT_EQ(awards[0].d[1], 0x08u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 42), 0u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2) & kTransferDone, 0u);

    // 0x1440: the default palette, the slot's end, the hold word and the two starts,
    // without the layer clears before it.
    begin(kFirstRunDone);
    CPU.a[5] = kRecord;
    vxm_rig_w32(0x500000, 0x12345678);
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call(0x001440), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x001440), 1);   // entered by its call, not run into
    EXPECT_EQ(vxm_rig_jumps_to(0x001440), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kPaletteDefault), 1);
    EXPECT_EQ(vxm_rig_r32(0x500000), 0x12345678u);
    EXPECT_EQ(vxm_rig_r16(kRecord), 0u);
    EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 0x80u);
    EXPECT_EQ(vxm_rig_r16(record(55)), 0x8000u | 55);
    EXPECT_EQ(vxm_rig_r16(record(1)), 0x8000u | 1);
}

// The next stage's start from 0x1440, its own cycles: JSR abs.L 20, CLR.W (A5) 12,
// MOVE.W #imm,abs.L 20, MOVEQ 4, JSR abs.L 20, MOVEQ 4, the BRA back into the common end
// 10 and its JMP abs.L 12: 102. The BRA at 0x1468 is the path's last check point; a
// loop's end (the slot-59 start) has none after the clear loops.
TEST(StageEndTask, NextStageStartCostsItsInstructionTimesAndEndsAtItsCheckPoint) {
    constexpr uint32_t kTaskStart = 0x058160;
    begin(kFirstRunDone);
    CPU.a[5] = kRecord;
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x001400, 0x001500);
    ASSERT_EQ(vxm_rig_call(0x001440), 0);
    uint64_t callees = 0;
    std::vector<uint32_t> starts;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address != kPaletteDefault && e.address != kTaskStart) continue;
        ASSERT_TRUE(e.returned);
        callees += e.cycles_out - e.cycles_in;
        if (e.address == kTaskStart) starts.push_back(e.d[0]);
    }
    EXPECT_EQ(starts, (std::vector<uint32_t>{55, 1}));
    EXPECT_EQ(CPU.cycles - callees, 102u);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x001468}));
}

// The first run's clear loop, 0x1017C6-0x10181B (43 words), from the return of the sound
// start to the entry of the text-area clear of an absent player 1: MOVE.W #imm,abs.L 20,
// TST.W abs.L 16, BEQ.S taken 10, LEA abs.L 12; per word CLR.W (A0)+ 12 and CMPA.L #imm
// 14, then BNE.S taken 10 (42 times) or not 8; TST.W abs.L 16, BMI.S not taken 8, LEA 12,
// two MOVEQs 4 + 4, JSR abs.L 20.
TEST(StageEndTask, FirstRunClearLoopCostsItsInstructionTimes) {
    begin(0, false, true);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    const VxmRigCall *sound = nullptr, *clear = nullptr;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == kScriptStart && !sound) sound = &e;
        if (e.address == 0x05750A) clear = &e;
    }
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(sound->returned);
    EXPECT_EQ(clear->cycles_in - sound->cycles_out,
              20u + 16 + 10 + 12 + 43 * (12 + 14) + 42 * 10 + 8 + 16 + 8 + 12 + 4 + 4 + 20);
}

// Cycles of three short passes through the task table entry, from the instruction times.
TEST(StageEndTask, ShortPassesCostTheirInstructionTimes) {
    // Set-up delay not yet over: JMP 12, BTST #0,2(A5) 16, BNE.W taken 10, TST.W 60(A5)
    // 12, BEQ.S taken 10, BTST #2,2(A5) 16, BNE.S taken 10, TST.W 4(A5) 12, BEQ.S not
    // taken 8, SUBQ.W #1,4(A5) 16, BEQ.S not taken 8, RTS 16.
    begin(kFirstRunDone | kSetUpDone);
    vxm_rig_w16(kRecord + 4, 5);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 4), 4u);
    EXPECT_EQ(CPU.cycles, 12u + 16 + 10 + 12 + 10 + 16 + 10 + 12 + 8 + 16 + 8 + 16);

    // Waiting for the clear timer: ... BTST #2 16, BNE.S not taken 8, TST.W abs.L 16,
    // BNE.S taken back to the RTS 10, RTS 16.
    begin(kFirstRunDone);
    vxm_rig_w16(w_curtain_count, 1);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(CPU.cycles, 12u + 16 + 10 + 12 + 10 + 16 + 8 + 16 + 10 + 16);
    EXPECT_EQ(CPU.boundary_count, 1u);

    // The countdown pass that draws nothing: ... TST.W 60(A5) 12, BEQ.S not taken 8,
    // SUBQ.W 16, BEQ.W not taken 12, CMPI.W #1,60(A5) 16, BEQ.S taken 10, RTS 16.
    begin(0xFF);
    vxm_rig_w16(kRecord + 60, 2);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 60), 1u);
    EXPECT_EQ(CPU.cycles, 12u + 16 + 10 + 12 + 8 + 16 + 12 + 16 + 10 + 16);
    EXPECT_EQ(sprites_drawn(), 0);
}
