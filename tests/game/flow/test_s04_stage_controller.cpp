// The stage controller of slot 1, through the main loop's pass: its phases (first run,
// second call, scroll-in, countdown) with the stage placed at its checkpoint, and the
// running frame: the view, the players' shift and edge bits, the layer steps with their
// strips, the difficulty, the stage-3 palette blocks, the bullet hold and continuation
// mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRec = 0x100042;
constexpr uint32_t kMainLoopReturn = 0x000ACC;
constexpr uint32_t kSoundStart = 0x06D8BE, kFade20 = 0x048DFA;
constexpr uint32_t kStrip0Lists = 0x0E5000, kStrip1Lists = 0x0E8000;
constexpr uint32_t kCheckpoints = 0x0E1000, kScriptList = 0x0E1100;
constexpr uint32_t kScripts[3] = {0x0E2000, 0x0E3000, 0x0E4000};
constexpr uint32_t kDifficultyBytes = 0x0E0F00;
constexpr uint32_t kNop = 1 << 2;   // opcode 1: only advances

// Stage tables: music word, section-0 counter, both strip lists, a checkpoint table of
// {first section, layer-1 offset} and three scripts whose triggers are given.
struct StageData {
    uint16_t music = 0x0044;
    uint16_t base = 0x0010;
    std::vector<std::pair<uint16_t, uint16_t>> checkpoints = {{0, 0}};
    std::vector<uint16_t> triggers[3] = {{0xFFFF}, {0xFFFF}, {0xFFFF}};
};

void put_script(uint32_t at, const std::vector<uint16_t>& triggers) {
    vxm_test_rom_poke16(at, triggers[0]);
    for (size_t i = 0; i < triggers.size(); ++i) {
        const uint32_t r = at + 2 + 8 * (uint32_t)i;
        vxm_test_rom_poke16(r, kNop);
        vxm_test_rom_poke32(r + 2, 0);
        vxm_test_rom_poke16(r + 6, i + 1 < triggers.size() ? triggers[i + 1] : 0xFFFF);
    }
}

void put_stage(int stage, const StageData& d) {
    vxm_test_rom_poke16(0x0026BC + 2 * stage, d.music);
    vxm_test_rom_poke16(0x0026E2 + 2 * stage, d.base);
    vxm_test_rom_poke32(0x0026F0 + 4 * stage, kStrip0Lists);
    vxm_test_rom_poke32(0x002708 + 4 * stage, kStrip1Lists);
    vxm_test_rom_poke32(0x002A70 + 4 * stage, kCheckpoints);
    vxm_test_rom_poke32(0x002E3E + 4 * stage, kScriptList);
    uint32_t at = kCheckpoints;
    for (auto [section, offset] : d.checkpoints) {
        vxm_test_rom_poke16(at, section);
        vxm_test_rom_poke16(at + 2, offset);
        vxm_test_rom_poke16(at + 4, 0x5555);
        at += 6;
    }
    vxm_test_rom_poke16(at, 0x00FF);
    for (int i = 0; i < 3; ++i) {
        vxm_test_rom_poke32(kScriptList + 4 * i, kScripts[i]);
        put_script(kScripts[i], d.triggers[i]);
    }
}

// Slot 1 started (its flag word +2 cleared), everything else of its record left over.
void start_slot1(int stage, const StageData& d) {
    vxm_rig_reset();
    put_stage(stage, d);
    vxm_rig_w16(w_stage, stage);
    for (uint32_t a = kRec; a < kRec + 64; a += 2) vxm_rig_w16(a, 0xAAAA);
    vxm_rig_w16(kRec, 0x8001);
    vxm_rig_w16(kRec + 2, 0x0040);   // bit 6 set from before
}

int pass() { return vxm_rig_pass({1}); }
uint32_t phase() { return vxm_rig_r8(kRec + 3); }
uint32_t scroll(uint32_t offset) { return vxm_rig_r16(w_scroll_frac + offset); }

// Calls until the running state, counting the scroll-in calls (bit 2 still clear before
// the call).
int to_running() {
    int scroll_in = 0;
    for (int i = 0; i < 100 && !(phase() & 8); ++i) {
        if ((phase() & 3) == 3 && !(phase() & 4)) ++scroll_in;
        if (pass() != 0) return -1;
    }
    return scroll_in;
}

// A running controller with nothing due in its readers: the frame's own work only.
void running(int stage = 0) {
    vxm_rig_reset();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(kRec, 0x8001);
    vxm_rig_w8(kRec + 3, 0x0F);
    for (uint32_t r : {w_bg_reader0, w_bg_reader1}) {
        vxm_rig_w16(r, 0xFFFF);
        vxm_rig_w32(r + 2, kScripts[0] + 2);
        vxm_rig_w32(r + 6, kScripts[0] + 10);
    }
    vxm_rig_w32(w_difficulty_table, kDifficultyBytes);
    put_script(kScripts[0], {0xFFFF});   // what a run-now request runs: a record that only advances
}

std::vector<const VxmRigCall*> entries_of(uint32_t address) {
    std::vector<const VxmRigCall*> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) v.push_back(&e);
    return v;
}

// What the end of the countdown leaves: the pass flag cleared, the curtain requested
// (its bit and 300 frames) or not, and the stage music started with its word, or none
// (music -1). Returns the sound start's entries.
std::vector<const VxmRigCall*> expect_countdown_end(bool curtain, int music) {
    EXPECT_EQ(vxm_rig_r16(w_pass_flag), 0u);
    EXPECT_EQ(vxm_rig_r16(w_curtain), curtain ? 0x8200u : 0x8000u);
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), curtain ? 300u : 0u);
    const auto sound = entries_of(kSoundStart);
    if (music < 0) {
        EXPECT_TRUE(sound.empty());
    } else {
        EXPECT_EQ(sound.size(), 1u);
        if (!sound.empty()) { EXPECT_EQ(sound[0]->d[0] & 0xFFFF, (uint32_t)music);
    }
    }
    return sound;
}

}  // namespace

TEST(StageController, FirstRunPlacesTheStageAndSetsTheSpeeds) {
    struct Case {
        int stage;
        uint16_t base, section;
        uint16_t speed0, speed1;
    };
    const Case cases[] = {
        {0, 0x0010, 0, 32, 64}, {1, 0x0010, 0, 32, 32}, {3, 0x0010, 0, 32, 32}, {4, 0x0010, 0, 32, 32},
        {2, 230, 0, 32, 64},    {2, 231, 0, 16, 32},    {2, 0xFF57, 10, 16, 32},   // -169 + 400 = 231
        {5, 0x0010, 0, 16, 32}, {2, 0x8000, 0, 32, 64},                        // p negative: below 231
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage * 1000 + k.base);
        StageData d;
        d.base = k.base;
        d.checkpoints = {{0, 0x0100}, {10, 0x0200}};
        start_slot1(k.stage, d);
        vxm_rig_w16(w_stage_section, k.section);
        for (int i = 0; i < 6; ++i) vxm_rig_w16(w_scroll_frac + 2 * i, 0x1234);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(phase(), 0x01u);
        EXPECT_EQ(vxm_rig_r16(kRec + 28), k.speed0);
        EXPECT_EQ(vxm_rig_r16(kRec + 32), k.speed1);
        for (uint32_t a = kRec + 4; a < kRec + 64; a += 2) {
            if (a == kRec + 28 || a == kRec + 32) continue;
            EXPECT_EQ(vxm_rig_r16(a), 0u) << a - kRec;
        }
        EXPECT_EQ(scroll(0), 0xAE00u);
        EXPECT_EQ(scroll(2), 0x0A00u);
        EXPECT_EQ(scroll(4), 0xAE00u);
        EXPECT_EQ(scroll(6), 0x0A00u);
        EXPECT_EQ(scroll(8), 0u);
        const uint16_t p = (uint16_t)(k.base + 40 * k.section);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), p);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter_start), p);
        EXPECT_EQ(vxm_rig_r16(w_stage_section), k.section);
        EXPECT_EQ(vxm_rig_r16(w_stage_section_copy), k.section);
        EXPECT_EQ(vxm_rig_r16(0x100102), 0x8004u);   // slots 4 and 56 started
        EXPECT_EQ(vxm_rig_r16(0x100E02), 0x8038u);
        EXPECT_EQ(vxm_rig_r16(w_shadow_horizon), 0x1E00u);
    }
}

TEST(StageController, FirstRunTakesTheCheckpointOfTheSection) {
    struct Case {
        std::vector<std::pair<uint16_t, uint16_t>> checkpoints;
        uint16_t section, chosen;
        uint32_t layer1_offset;
    };
    const Case cases[] = {
        {{{0, 0x0100}, {10, 0xFFF0}}, 3, 0, 0x0100},
        {{{0, 0x0100}, {10, 0xFFF0}}, 5, 10, 0xFFFFFFF0},   // sign-extended
        {{{0, 0x0100}, {10, 0xFFF0}}, 12, 10, 0xFFFFFFF0},
        {{{0, 0x0100}, {10, 0xFFF0}}, 10, 10, 0xFFFFFFF0},
        {{{0, 0x0100}, {10, 0xFFF0}, {20, 0x0300}}, 24, 20, 0x0300},
        {{{0, 0x0100}, {10, 0xFFF0}, {20, 0x0300}}, 14, 20, 0x0300},
        {{{0, 0x0100}}, 50, 0, 0x0100},    // a second entry of 0x00FF: always the first
        {{{4, 0x0020}, {10, 0x0100}}, 2, 4, 0x0020},   // below the first entry
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.section);
        StageData d;
        d.base = 0x0020;
        d.checkpoints = k.checkpoints;
        start_slot1(0, d);
        vxm_rig_w16(w_stage_section, k.section);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(w_stage_section), k.chosen);
        EXPECT_EQ(vxm_rig_r16(w_stage_section_copy), k.chosen);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip0), 0u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip0 + 2), kStrip0Lists + 400u * k.chosen);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip1), 0u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kStrip1Lists + k.layer1_offset);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip2), 0u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip2 + 2), 0u);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), 0x0020u + 40 * k.chosen);
    }
}

TEST(StageController, ReadersStartAtTheFirstTriggerNotBelowTheCounterPlus41) {
    // p = 0x7FF0: p + 41 = 0x8019, compared unsigned.
    StageData d;
    d.base = 0x7FF0;
    d.triggers[0] = {0x0005, 0x8000, 0x8018, 0x8019, 0x8019, 0x9000};
    d.triggers[1] = {0x801A, 0x9000};
    d.triggers[2] = {0x0001, 0x8019};
    start_slot1(0, d);
    vxm_rig_w16(w_stage_section, 0);
    ASSERT_EQ(pass(), 0);
    const uint32_t first[3] = {3, 0, 1};
    const uint16_t trigger[3] = {0x8019, 0x801A, 0x8019};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const uint32_t r = w_bg_reader0 + 10 * (uint32_t)i;
        EXPECT_EQ(vxm_rig_r16(r), trigger[i]);
        EXPECT_EQ(vxm_rig_r32(r + 2), kScripts[i] + 2 + 8 * first[i]);
        EXPECT_EQ(vxm_rig_r32(r + 6), kScripts[i] + 10 + 8 * first[i]);
    }

    // The first running frame sees p + 41 and runs both records of that trigger; reader 2
    // stays where it was loaded.
    vxm_rig_trace_entries(true);
    EXPECT_EQ(to_running(), 41);
    EXPECT_EQ(vxm_rig_r16(w_bg_counter), 0x8019u);
    EXPECT_EQ(vxm_rig_entry_calls(BgCommandTable + kNop), 0);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(BgCommandTable + kNop), 2);
    EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 2), kScripts[0] + 2 + 8 * 5);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_bg_reader2), 0x8019u);
    EXPECT_EQ(vxm_rig_r32(w_bg_reader2 + 2), kScripts[2] + 10);
    EXPECT_EQ(vxm_rig_r32(w_bg_reader2 + 6), kScripts[2] + 18);
}

TEST(StageController, TheSecondCallOnlySetsItsBit) {
    StageData d;
    start_slot1(0, d);
    ASSERT_EQ(pass(), 0);
    std::vector<uint8_t> before;
    for (uint32_t a = 0x100000; a < 0x10FF00; ++a) before.push_back((uint8_t)vxm_rig_r8(a));
    const uint64_t table_start = CPU.cycles;
    ASSERT_EQ(pass(), 0);
    const uint64_t through_table = CPU.cycles - table_start;
    EXPECT_EQ(phase(), 0x03u);
    for (uint32_t a = 0x100000; a < 0x10FF00; ++a) {
        if (a == kRec + 3) continue;
        ASSERT_EQ(vxm_rig_r8(a), before[a - 0x100000]) << std::hex << a;
    }

    // The table entry adds its jump's 12 cycles to the handler's own.
    vxm_rig_w8(kRec + 3, 0x01);
    CPU.a[5] = kRec;
    const uint64_t start = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x002FE2), 0);
    EXPECT_EQ(through_table - (CPU.cycles - start), 12u);
}

TEST(StageController, ScrollInTakes41CallsAndTheCountdownOneMore) {
    for (bool attract : {false, true}) {
        SCOPED_TRACE(attract);
        StageData d;
        d.base = 0x0100;
        start_slot1(0, d);
        if (attract) vxm_rig_w16(w_flow_flags, 0x0080);
        ASSERT_EQ(pass(), 0);
        ASSERT_EQ(pass(), 0);
        vxm_rig_trace_entries(true);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(pass(), 0);
        EXPECT_EQ(phase(), 0x03u);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip0), 40u);
        ASSERT_EQ(pass(), 0);   // the 41st finds layer 0 at step 40
        EXPECT_EQ(phase(), 0x07u);
        EXPECT_EQ(vxm_rig_r16(kRec + 4), 1u);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), 0x0100u + 41);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip0), 41u);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip1), 41u);
        // 8 pixels a call on both layers: 0xAE00 + 41 x 0x0200 wraps to 0.
        EXPECT_EQ(scroll(0), 0x0000u);
        EXPECT_EQ(scroll(4), 0x0000u);
        EXPECT_EQ(scroll(2), 0x0A00u);
        EXPECT_EQ(vxm_rig_entry_calls(kFade20), attract ? 41 : 0);
        // Eleven strips a layer: steps 0, 4, ... 40.
        EXPECT_EQ(vxm_rig_r32(w_bg_strip0 + 2), kStrip0Lists + 11 * 40u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kStrip1Lists + 11 * 40u);
        ASSERT_EQ(pass(), 0);   // the countdown
        EXPECT_EQ(phase(), 0x0Fu);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), 0x0100u + 41);
    }
}

TEST(StageController, TheCountdownStartsTheDisplayAndTheMusicUnlessTheyAreNotWanted) {
    struct Case {
        int stage;
        uint16_t bullet_set, pass_flag;
        bool attract;
        bool curtain;
        int music;   // D0.w at the sound start, -1 for none
        int into_request;   // runs into 0x3030, the curtain request's entry
    };
    const Case cases[] = {
        {0, 0, 0, false, true, 0x0044, 1},   {0, 0, 1, false, false, 0x0044, 0}, {0, 0, 0, true, false, -1, 0},
        {6, 1, 0, false, false, 0x0100, 1},  {6, 0, 0, false, true, 0x0044, 1},  {2, 1, 0, false, true, 0x0044, 1},
        {6, 1, 0, true, false, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage * 100 + k.bullet_set * 10 + k.pass_flag + (k.attract ? 1000 : 0));
        vxm_rig_reset();
        put_stage(k.stage, StageData{});
        vxm_rig_w16(w_stage, k.stage);
        vxm_rig_w16(w_bullet_set, k.bullet_set);
        vxm_rig_w16(w_pass_flag, k.pass_flag);
        vxm_rig_w16(w_flow_flags, k.attract ? 0x0080 : 0);
        vxm_rig_w16(kRec, 0x8001);
        vxm_rig_w8(kRec + 3, 0x07);
        vxm_rig_w16(kRec + 4, 1);
        vxm_rig_w16(w_curtain, 0x8000);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(phase(), 0x0Fu);
        EXPECT_EQ(vxm_rig_jumps_to(0x003030), k.into_request);
        EXPECT_EQ(vxm_rig_entry_calls(0x003030), 0);
        const auto sound = expect_countdown_end(k.curtain, k.music);
        if (!sound.empty()) { EXPECT_EQ(sound[0]->ret, kMainLoopReturn); }   // entered by a jump
    }
    // A countdown that has not run out only counts.
    vxm_rig_reset();
    vxm_rig_w16(kRec, 0x8001);
    vxm_rig_w8(kRec + 3, 0x07);
    vxm_rig_w16(kRec + 4, 3);
    vxm_rig_w16(w_pass_flag, 1);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(phase(), 0x07u);
    EXPECT_EQ(vxm_rig_r16(kRec + 4), 2u);
    EXPECT_EQ(vxm_rig_r16(w_pass_flag), 1u);
}

// Entered at its test of the bullet set, the controller runs only the rest of the
// countdown's end: the pass flag's test is behind it, so a set pass flag no longer keeps
// the curtain back; the pass flag is cleared and the music starts outside attract mode.
TEST(StageController, EnteredAtTheCurtainRequestItRunsTheRestOfTheCountdownsEnd) {
    struct Case {
        int stage;
        uint16_t bullet_set;
        bool attract;
        bool curtain;
        int music;   // D0.w at the sound start, -1 for none
    };
    const Case cases[] = {
        {6, 0, true, true, -1},
        {6, 1, false, false, 0x0100},
        {2, 1, false, true, 0x0044},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage * 10 + k.bullet_set + (k.attract ? 100 : 0));
        vxm_rig_reset();
        put_stage(k.stage, StageData{});
        vxm_rig_w16(w_stage, k.stage);
        vxm_rig_w16(w_bullet_set, k.bullet_set);
        vxm_rig_w16(w_pass_flag, 1);
        vxm_rig_w16(w_flow_flags, k.attract ? 0x0080 : 0);
        vxm_rig_w16(w_curtain, 0x8000);
        CPU.a[5] = kRec;
        vxm_rig_w16(kRec, 0x8001);
        vxm_rig_w8(kRec + 3, 0x07);
        vxm_rig_trace_jumps(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(0x003030), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x003030), 1);
        EXPECT_EQ(vxm_rig_jumps_to(0x003030), 0);
        EXPECT_EQ(phase(), 0x07u);   // the running bit is set before this point
        expect_countdown_end(k.curtain, k.music);
        // TST.W 16, BEQ.S 10, BSET 24, MOVE.W #,(xxx).L 20, CLR.W 20, TST.B 16,
        // BPL.S not taken 8, RTS 16.
        if (k.music < 0) { EXPECT_EQ(CPU.cycles - before, 130u); }
    }
}

TEST(StageController, TheViewFollowsTheRequestWithin40Pixels) {
    struct Case {
        uint16_t wanted, request, view;   // +42, w_view_request, +40 before
        uint16_t wanted_after, clamped, view_after;
    };
    const Case cases[] = {
        {0x0900, 0x0200, 0x0900, 0x0A00, 1, 0x0A00},
        {0xF700, 0xFE00, 0xF700, 0xF600, 1, 0xF600},
        {0x7000, 0x1000, 0x0000, 0xF600, 1, 0xF600},   // 0x8000 is beyond too
        {0x0900, 0x0100, 0x0900, 0x0A00, 0, 0x0A00},   // exactly the limit
        {0x0040, 0x003F, 0x0040, 0x007F, 0, 0x0040},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wanted + k.request);
        running();
        vxm_rig_w16(kRec + 42, k.wanted);
        vxm_rig_w16(kRec + 40, k.view);
        vxm_rig_w16(w_view_request, k.request);
        vxm_rig_w16(w_view_y_prev, k.view >> 6);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRec + 42), k.wanted_after);
        EXPECT_EQ(vxm_rig_r16(kRec + 62), k.clamped);
        EXPECT_EQ(vxm_rig_r16(kRec + 40), k.view_after);
        EXPECT_EQ(vxm_rig_r16(w_view_request), 0u);
        const uint16_t d = (uint16_t)(k.view_after - k.view);
        EXPECT_EQ(scroll(2), d);
        EXPECT_EQ(scroll(6), d);
        EXPECT_EQ(vxm_rig_r16(w_view_y_delta), d);
        // The next frame without a request is not clamped.
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRec + 62), 0u);
        EXPECT_EQ(vxm_rig_r16(kRec + 42), k.wanted_after);
    }

    // -1 in 1/64 pixel is the view word 0xFFC0, 0x03FF whole pixels.
    running();
    vxm_rig_w16(kRec + 42, 0xFFFF);
    vxm_rig_w16(w_shadow_horizon, 0x1E00);
    vxm_rig_w8(w_bg_flags, 0x20);   // layer 1 does not follow
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRec + 40), 0xFFC0u);
    EXPECT_EQ(vxm_rig_r16(w_view_y), 0xFFC0u);
    EXPECT_EQ(vxm_rig_r16(w_view_y_prev), 0x03FFu);
    EXPECT_EQ(vxm_rig_r16(w_view_y_delta), 0xFFC0u);
    EXPECT_EQ(vxm_rig_r16(w_shadow_horizon), 0x1E40u);
    EXPECT_EQ(scroll(2), 0xFFC0u);
    EXPECT_EQ(scroll(6), 0u);
}

TEST(StageController, PlayersMoveWithLayerZeroAndSetTheEdgeBits) {
    struct Case {
        uint16_t y;
        uint32_t edges;
    };
    const Case cases[] = {{0x0380, 0x80}, {0x0381, 0}, {0x387F, 0}, {0x3880, 0x40}, {0x0000, 0x80}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        running();
        vxm_rig_w8(w_player_edge_flags, 0xE5);
        vxm_rig_w16(w_scroll_frac + 2, 0x00BF);   // whole pixels: 0x0080
        vxm_rig_w16(w_player1, 0x8000);
        vxm_rig_w16(w_player1 + 8, k.y + 0x80);
        vxm_rig_w16(w_player2, 0x0121);           // byte +0 bit 0: looked at, but bit 5
                                                  // of byte +1 keeps it where it is
        vxm_rig_w16(w_player2 + 8, 0x2000);
        for (uint32_t i = 0; i < 16; ++i) {
            vxm_rig_w16(w_p1_trail + 4 * i + 2, 0x1000 + i);
            vxm_rig_w16(w_p2_trail + 4 * i + 2, 0x1000 + i);
        }
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 8), k.y);
        EXPECT_EQ(vxm_rig_r16(w_player2 + 8), 0x2000u);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(vxm_rig_r16(w_p1_trail + 4 * i + 2), 0x0F80u + i);
            EXPECT_EQ(vxm_rig_r16(w_p2_trail + 4 * i + 2), 0x1000u + i);
        }
        EXPECT_EQ(vxm_rig_r8(w_player_edge_flags), 0x25u | k.edges);
    }

    // Player 1 neither present nor held: player 2 is not looked at.
    running();
    vxm_rig_w8(w_player_edge_flags, 0xC0);
    vxm_rig_w16(w_scroll_frac + 2, 0x0080);
    vxm_rig_w16(w_player1, 0x0001);
    vxm_rig_w16(w_player1 + 8, 0x0100);
    vxm_rig_w16(w_player2, 0x8000);
    vxm_rig_w16(w_player2 + 8, 0x0100);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_player1 + 8), 0x0100u);
    EXPECT_EQ(vxm_rig_r16(w_player2 + 8), 0x0100u);
    EXPECT_EQ(vxm_rig_r8(w_player_edge_flags), 0u);
}

TEST(StageController, LayerZeroStepsCountTheStageAndSections) {
    struct Case {
        uint16_t accum, steps;
        uint8_t mode;          // byte +3
        bool step, counted, section;
    };
    const Case cases[] = {
        {0x01F8, 5, 0x0F, true, true, false},
        {0x01E0, 5, 0x0F, false, false, false},   // 0x01F0: no step yet
        {0x03F8, 5, 0x0F, false, false, false},   // 0x0408: only bit 9 makes a step
        {0x01F8, 39, 0x0F, true, true, true},     // the 40th step ends a section
        {0x01F8, 39, 0x4F, true, false, true},    // counter held, sections still counted
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.accum * 100 + k.steps + k.mode * 100000);
        running();
        vxm_rig_w8(kRec + 3, k.mode);
        vxm_rig_w16(kRec + 28, 0x0010);
        vxm_rig_w16(kRec + 30, k.accum);
        vxm_rig_w16(kRec + 60, k.steps);
        vxm_rig_w16(w_bg_counter, 0x0300);
        vxm_rig_w16(w_stage_section, 7);
        vxm_rig_w16(w_bg_strip0, 2);
        vxm_rig_w8(w_difficulty, 0x55);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRec + 30), (uint32_t)((k.accum + 0x10) & ~0x0200));
        EXPECT_EQ(scroll(0), 0x0010u);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), k.counted ? 0x0301u : 0x0300u);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip0), k.step ? 3u : 2u);
        EXPECT_EQ(vxm_rig_r16(kRec + 60), k.section ? 0u : k.steps + (k.step ? 1u : 0u));
        EXPECT_EQ(vxm_rig_r16(w_stage_section), k.section ? 8u : 7u);
        EXPECT_EQ(vxm_rig_r16(w_stage_section_copy), k.section ? 8u : 0u);
        EXPECT_EQ(vxm_rig_r8(w_difficulty) != 0x55, k.step);   // recomputed on a step only
    }
}

TEST(StageController, LayerOneStepsAndItsStripEveryFourth) {
    struct Case {
        uint16_t accum, steps58, step;
        uint16_t accum_after, steps58_after, step_after;
        bool strip;
    };
    const Case cases[] = {
        {0x01D0, 0, 10, 0x01F0, 0, 10, false},    // no step
        {0x01F0, 0, 10, 0x0010, 1, 11, false},
        {0x03F0, 0, 10, 0x0010, 2, 12, false},    // above 0x0400: two
        {0x05F0, 0, 10, 0x0210, 2, 12, false},    // at most two, the rest kept
        {0x01F0, 3, 44, 0x0010, 0, 45, true},     // the fourth: a strip
        {0x03F0, 3, 44, 0x0010, 1, 46, true},     // the fifth: a strip, one kept
        {0x03F0, 1, 63, 0x0010, 3, 1, false},     // the step wraps at 64
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.accum + k.steps58 * 0x10000 + k.step * 0x1000000u);
        running();
        vxm_rig_w16(kRec + 32, 0x0020);
        vxm_rig_w16(kRec + 34, k.accum);
        vxm_rig_w16(kRec + 58, k.steps58);
        vxm_rig_w16(w_bg_strip1, k.step);
        vxm_rig_w32(w_bg_strip1 + 2, kStrip1Lists);
        for (uint32_t i = 0; i < 10; ++i) vxm_test_rom_poke32(kStrip1Lists + 4 * i, 0x0E000400 + 0x40 * i);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRec + 34), k.accum_after);
        EXPECT_EQ(vxm_rig_r16(kRec + 58), k.steps58_after);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip1), k.step_after);
        EXPECT_EQ(scroll(4), 0x0020u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kStrip1Lists + (k.strip ? 40u : 0u));
        if (!k.strip) continue;
        // Both cases draw at 0x600000 + 2 x 44 + 4: columns 22 and 23, rows 0-19.
        for (uint32_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const uint32_t at = 0x60005C + 256 * i;
            const uint32_t v = 0x0E000100 + 0x10 * i;
            EXPECT_EQ(vxm_rig_cell(at), v);
            EXPECT_EQ(vxm_rig_cell(at - 4), v + 2);
            EXPECT_EQ(vxm_rig_cell(at + 124), v + 3);
            EXPECT_EQ(vxm_rig_cell(at + 128), v + 1);
        }
    }

    // Repeating: the countdown at 0 moves the list back ten strips and reloads 9.
    for (uint16_t countdown : {0, 4}) {
        SCOPED_TRACE(countdown);
        running();
        vxm_rig_w8(kRec + 3, 0x8F);
        vxm_rig_w16(kRec + 20, countdown);
        vxm_rig_w16(kRec + 32, 0x0020);
        vxm_rig_w16(kRec + 34, 0x01F0);
        vxm_rig_w16(kRec + 58, 3);
        vxm_rig_w16(w_bg_strip1, 44);
        vxm_rig_w32(w_bg_strip1 + 2, kStrip1Lists + 400);
        vxm_test_rom_poke32(kStrip1Lists, 0x0E000400);
        vxm_test_rom_poke32(kStrip1Lists + 400, 0x0E000800);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(kRec + 20), countdown ? countdown - 1u : 9u);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kStrip1Lists + (countdown ? 440u : 40u));
        EXPECT_EQ(vxm_rig_cell(0x60005C), countdown ? 0x0E000200u : 0x0E000100u);
    }
}

TEST(StageController, DifficultyFromTheStageBaseAndThePlay) {
    struct Case {
        const char* what;
        int stage;
        uint8_t base;
        bool p1, p2;
        uint16_t p1_words[4], p2_words[4];   // +28, +30, +32, +34
        uint16_t p1_code, p1_block;
        uint16_t bullet_set, lives1, lives2;
        uint8_t items;
        uint32_t frames;                     // before the frame's count
        uint8_t want;
    };
    const Case cases[] = {
        {"base 200 and a sum of 100 wrap before the cap", 0, 200, true, false, {98, 0, 0, 0}, {}, 0, 0, 0, 0, 0, 0, 0, 44},
        {"64 is capped", 0, 60, true, false, {2, 0, 0, 0}, {}, 0, 0, 0, 0, 0, 0, 0, 63},
        {"255 is capped", 0, 0, true, false, {253, 0, 0, 0}, {}, 0, 0, 0, 0, 0, 0, 0, 63},
        {"the player's weights", 0, 10, true, false, {5, 2, 3, 1}, {}, 0, 0, 0, 0, 0, 0, 0, 10 + 2 + 5 - 4 + 6 + 1},
        {"player 1 alone: v = 3", 0, 10, true, false, {1, 0, 0, 0}, {}, 0, 0, 0, 0, 0, 0, 0, 13},
        {"both players drop v's low bit: 5 becomes 2", 0, 10, true, true, {1, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 12},
        {"a first entry adds the stage twice", 2, 10, true, false, {0, 0, 0, 0}, {}, 0x0100, 0, 0, 0, 0, 0, 0, 10 + 2 + 2 + 2 + 2},
        {"once with a bonus block", 2, 10, true, false, {0, 0, 0, 0}, {}, 0x0100, 1, 0, 0, 0, 0, 0, 10 + 2 + 2 + 2},
        {"bullet set, stock, items and time", 0, 0, false, false, {}, {}, 0, 0, 1, 3, 2, 7, 0x0FFF, 32 + 10 + 7 + 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        running(k.stage);
        vxm_test_rom_poke8(kDifficultyBytes + k.stage, k.base);
        vxm_rig_w16(kRec + 28, 0x0010);
        vxm_rig_w16(kRec + 30, 0x01F8);   // a layer-0 step this frame
        vxm_rig_w16(w_bg_counter, 0x0100);   // keeps stage 3's palette rule away
        if (k.p1) vxm_rig_w16(w_player1, 0x8000);
        if (k.p2) vxm_rig_w16(w_player2, 0x8000);
        for (uint32_t i = 0; i < 4; ++i) {
            vxm_rig_w16(w_player1 + 28 + 2 * i, k.p1_words[i]);
            vxm_rig_w16(w_player2 + 28 + 2 * i, k.p2_words[i]);
        }
        vxm_rig_w16(w_p1_continue_code, k.p1_code);
        vxm_rig_w16(w_p1_bonus_block, k.p1_block);
        vxm_rig_w16(w_bullet_set, k.bullet_set);
        vxm_rig_w16(w_p1_lives, 0x0100 | k.lives1);   // only the low bytes count
        vxm_rig_w16(w_p2_lives, 0x0200 | k.lives2);
        vxm_rig_w8(w_items_lead + 1, k.items);
        vxm_rig_w32(w_stage_frames, k.frames);
        ASSERT_EQ(pass(), 0);
        const uint32_t w = k.want;
        EXPECT_EQ(vxm_rig_r8(w_difficulty), w);
        EXPECT_EQ(vxm_rig_r8(w_difficulty_half), w >> 1);
        EXPECT_EQ(vxm_rig_r8(w_difficulty_quarter), w >> 2);
        EXPECT_EQ(vxm_rig_r8(w_difficulty_excess), w >= 32 ? 2 * (w - 32) : 0u);
    }
}

TEST(StageController, StageThreeBlackensTwoBlocksWhileTheCounterStandsAt0x01D8) {
    for (uint16_t counter : {0x01D8, 0x01D9}) {
        SCOPED_TRACE(counter);
        running(3);
        vxm_rig_w16(w_bg_counter, counter);
        for (int frame = 0; frame < 2; ++frame) {
            for (uint32_t i = 0; i < 32; i += 2) {
                vxm_rig_w16(w_palette_buf + 0x0B80 + i, 0x7FFF);
                vxm_rig_w16(w_palette_buf + 0x0E40 + i, 0x7FFF);
            }
            vxm_rig_w16(w_palette_buf + 0x0B80 + 32, 0x1234);   // the block after stays
            for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
            ASSERT_EQ(pass(), 0);
            const bool dark = counter == 0x01D8;
            for (uint32_t i = 0; i < 32; i += 2) {
                EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x0B80 + i), dark ? 0u : 0x7FFFu);
                EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x0E40 + i), dark ? 0u : 0x7FFFu);
            }
            EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x0B80 + 32), 0x1234u);
            EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 8), dark ? 1u << 28 : 0u);
            EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 12), dark ? 1u << 18 : 0u);
        }
    }
}

TEST(StageController, BulletHoldAndContinuationMode) {
    struct Case {
        uint8_t flags;
        uint32_t continuation;
        uint16_t hold, hold_after;
    };
    const Case cases[] = {
        {0x00, 0, 2, 1}, {0x00, 0, 0, 0}, {0x80, 0, 2, 1}, {0x80, 0, 0, 0}, {0x80, 0x05A6AA, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags * 10 + k.hold + k.continuation);
        running();
        vxm_rig_w8(w_bg_flags, k.flags | 0x01);     // with a run-now request for reader 0
        vxm_rig_w32(w_bg_continuation, k.continuation);
        vxm_rig_w16(w_bullet_hold, k.hold);
        vxm_rig_w16(kRec + 28, 0x0010);
        vxm_rig_w16(kRec + 30, 0x01F8);
        vxm_rig_w16(kRec + 32, 0x0200);
        vxm_rig_w16(w_bg_counter, 0x0100);
        vxm_rig_w16(kRec + 42, 0x0080);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(w_bullet_hold), k.hold_after);
        EXPECT_EQ(vxm_rig_r16(kRec + 40), 0x0080u);   // the view goes on in both modes
        const bool script = !(k.flags & 0x80);
        // Script mode: the run-now request ran reader 0's current record at once.
        EXPECT_EQ(vxm_rig_entry_calls(BgCommandTable + kNop), script ? 1 : 0);
        EXPECT_EQ(vxm_rig_r8(w_bg_flags), script ? (uint32_t)k.flags : k.flags | 0x01u);
        EXPECT_EQ(scroll(0), script ? 0x0010u : 0u);
        EXPECT_EQ(scroll(4), script ? 0x0200u : 0u);
        EXPECT_EQ(vxm_rig_r16(w_bg_counter), script ? 0x0101u : 0x0100u);
        const auto cont = entries_of(0x05A6AA);
        if (k.continuation) {
            ASSERT_EQ(cont.size(), 1u);
            EXPECT_EQ(cont[0]->a[0], k.continuation);
            EXPECT_EQ(cont[0]->d[0], k.continuation);
            EXPECT_EQ(cont[0]->ret, kMainLoopReturn);   // entered by a jump
        } else {
            EXPECT_TRUE(cont.empty());
       
        }
    }
}

namespace {
int trail_writes;
void count_trail_write(uint32_t address, int, uint32_t) {
    trail_writes += address >= w_p1_trail && address < w_p1_trail + 64;
}
struct TrailRun {
    CpuState cpu;
    uint64_t cycles, check_points;
    std::vector<uint16_t> words;
    std::vector<uint32_t> traced;
};
}  // namespace

// Player 1's trail of 16 entries shifted by 0x80: the turns passed together where no
// check point can stop them, or one by one (every check point traced, or a write watch
// installed), leave the same words, registers, flags, cycles and check points; the 15
// taken DBRAs of the loop are its check points.
TEST(StageController, TrailShiftEndsAlikeTurnByTurnAndInOneStep) {
    auto run = [](int how) {
        running();
        vxm_rig_w16(w_scroll_frac + 2, 0x00BF);   // whole pixels: 0x0080
        vxm_rig_w16(w_player1, 0x8000);
        vxm_rig_w16(w_player1 + 8, 0x1000);
        vxm_rig_w16(w_player2, 0x0121);
        for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(w_p1_trail + 4 * i + 2, 0x1000 + 0x111 * i);
        vxm_rig_w16(w_p1_trail + 4 * 15 + 2, 0x0080);   // the last SUB leaves Z set
        trail_writes = 0;
        if (how == 1) vxm_rig_trace_check_points(0x0031E8, 0x0031EE);
        if (how == 2) vxm_bus_set_write_watch(count_trail_write);
        const uint64_t cycles = CPU.cycles, count = CPU.boundary_count;
        EXPECT_EQ(pass(), 0);
        vxm_bus_set_write_watch(nullptr);
        TrailRun r{CPU, CPU.cycles - cycles, CPU.boundary_count - count, {}, vxm_rig_check_points()};
        for (uint32_t i = 0; i < 16; ++i) r.words.push_back((uint16_t)vxm_rig_r16(w_p1_trail + 4 * i + 2));
        return r;
    };
    const TrailRun fast = run(0), traced = run(1), watched = run(2);
    EXPECT_EQ(traced.traced, std::vector<uint32_t>(15, 0x0031EC));
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(fast.words[i], 0x0F80 + 0x111 * i) << i;
    EXPECT_EQ(fast.words[15], 0u);
    EXPECT_EQ(trail_writes, 16);
    for (const TrailRun* other : {&traced, &watched}) {
        EXPECT_EQ(other->words, fast.words);
        EXPECT_EQ(other->cycles, fast.cycles);
        EXPECT_EQ(other->check_points, fast.check_points);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(other->cpu.d[i], fast.cpu.d[i]) << "D" << i;
            EXPECT_EQ(other->cpu.a[i], fast.cpu.a[i]) << "A" << i;
        }
        EXPECT_EQ((int)other->cpu.flag_x, (int)fast.cpu.flag_x);
        EXPECT_EQ((int)other->cpu.flag_n, (int)fast.cpu.flag_n);
        EXPECT_EQ((int)other->cpu.flag_z, (int)fast.cpu.flag_z);
        EXPECT_EQ((int)other->cpu.flag_v, (int)fast.cpu.flag_v);
        EXPECT_EQ((int)other->cpu.flag_c, (int)fast.cpu.flag_c);
    }
}
