// Flow state 5, the attract demo, run as slot 60 of a main-loop pass: its first pass
// sets up a two-player demo from the next setup entry and starts its tasks; the later
// passes only count, with the fade and the end request at their two marks.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kPassCount = kFlowRecord + 4;
constexpr uint32_t kSelector = kFlowRecord + 16;
constexpr uint32_t kPassReturn = 0x000ACC;      // the main loop's return address
constexpr uint32_t kPassStack = 0x110000 - 4;   // A7 in the flow task's body

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// One DemoSetup entry, in its field order.
struct Setup {
    uint16_t section, stage;
    uint32_t script1, script2;
    uint16_t p1_type, p1_option, p1_power_a, p1_power_b;
    uint16_t p2_type, p2_option, p2_power_a, p2_power_b;
};
const Setup kSetups[3] = {
    {0x0011, 0x0001, 0x00061000, 0x00062000, 0, 1, 0x0101, 0x0102, 2, 0, 0x0103, 0x0104},
    {0x0022, 0x0002, 0x00063000, 0x00064000, 1, 0, 0x0201, 0x0202, 0, 1, 0x0203, 0x0204},
    {0x0033, 0x0004, 0x00065000, 0x00066000, 2, 1, 0x0301, 0x0302, 1, 1, 0x0303, 0x0304},
};

void poke_setups() {
    for (uint32_t k = 0; k < 3; ++k) {
        const Setup& s = kSetups[k];
        const uint32_t at = 0x00480A + 28 * k;
        vxm_test_rom_poke16(at + 0, s.section);
        vxm_test_rom_poke16(at + 2, s.stage);
        vxm_test_rom_poke32(at + 4, s.script1);
        vxm_test_rom_poke32(at + 8, s.script2);
        vxm_test_rom_poke16(at + 12, s.p1_type);
        vxm_test_rom_poke16(at + 14, s.p1_option);
        vxm_test_rom_poke16(at + 16, s.p1_power_a);
        vxm_test_rom_poke16(at + 18, s.p1_power_b);
        vxm_test_rom_poke16(at + 20, s.p2_type);
        vxm_test_rom_poke16(at + 22, s.p2_option);
        vxm_test_rom_poke16(at + 24, s.p2_power_a);
        vxm_test_rom_poke16(at + 26, s.p2_power_b);
    }
}

// The twelve destinations of a setup entry, by address (words; the two scripts as longs
// below).
std::map<uint32_t, uint32_t> setup_words(const Setup& s) {
    return {{0x101976, s.section},    {0x101978, s.stage},      {0x101754, s.p1_type},
            {0x101756, s.p1_option},  {0x102CAC, s.p1_power_a}, {0x102CAE, s.p1_power_b},
            {0x101758, s.p2_type},    {0x10175A, s.p2_option},  {0x102CEC, s.p2_power_a},
            {0x102CEE, s.p2_power_b}};
}

void expect_setup(const Setup& s) {
    for (const auto& [address, value] : setup_words(s))
        EXPECT_EQ(vxm_rig_r16(address), value) << std::hex << address;
    EXPECT_EQ(vxm_rig_r32(0x101260), s.script1);
    EXPECT_EQ(vxm_rig_r32(0x101264), s.script2);
}

// The flow task in state 5 as state 3 leaves it (pass counter 0), the play slots free.
void arrange_entry(uint32_t selector) {
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, 5);
    vxm_rig_w16(kPassCount, 0);
    vxm_rig_w16(kSelector, selector);
    for (int slot : {1, 2, 3, 55, 56, 57}) vxm_rig_w16(record(slot), 0);
}

// The task starts of the traced calls, in order.
std::vector<VxmRigCall> task_starts() {
    std::vector<VxmRigCall> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == 0x058166) v.push_back(e);
    return v;
}

}  // namespace

TEST(FlowDemo, FirstPassSetsUpATwoPlayerDemoAndStartsItsTasks) {
    struct Case {
        uint32_t option_flags;   // byte 0x101297
        uint32_t coin_total;     // word 0x100F82
        uint32_t p1_chain, p2_chain;
    };
    const Case cases[] = {
        {0xFB, 1234, 0, 0x1234},
        {0x04, 65535, 1, 0x5535},   // the low word of the six BCD digits 065535
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option_flags);
        vxm_rig_reset();
        poke_setups();
        const uint32_t first_extends[4] = {0x00100000, 0x00200000, 0x00300000, 0x0000FFFF};
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke32(EXTEND_FIRST_TABLE + 4 * i, first_extends[i]);
        vxm_rig_w16(w_options_b_copy, 0xFFF9);          // AND 12 = 8: the third setting
        vxm_rig_w8(w_option_flags, k.option_flags);
        vxm_rig_w16(w_coin_total, k.coin_total);

        // Old values everywhere the pass writes or keeps.
        for (uint32_t a = 0x1017A8; a < 0x10E8F2; a += 2) vxm_rig_w16(a, 0xA5A5);
        vxm_rig_w16(0x10E8F2, 0x5A5A);
        vxm_rig_w32(w_score1, 0x12345678);
        vxm_rig_w32(w_score2, 0x00990000);
        vxm_rig_w32(w_hi_score, 0x00012345);
        for (uint32_t a = w_score_digits; a < w_score_digits + 192; a += 4) vxm_rig_w32(a, 0xFFFFFFFF);
        vxm_rig_w16(w_p1_continue_code, 0x0107);
        vxm_rig_w16(w_p2_continue_code, 0x0109);
        vxm_rig_w32(w_difficulty_table, 0x00123456);
        for (uint32_t a = 0x101268; a < 0x101274; a += 2) vxm_rig_w16(a, 0x7777);
        vxm_rig_w16(w_flow_flags, 0x1200);
        arrange_entry(0);

        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_pass({60}), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.shadow_top, 0);

        // The picture: two blocks of 4 columns (26 down to 23) by 10 rows, the codes
        // running down each column, the lower block going on from the upper one.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 10; ++r) {
                EXPECT_EQ(vxm_rig_text_cell(5 + r, 26 - c), 0xC600050Eu + 10 * (uint32_t)c + (uint32_t)r) << c << "," << r;
                EXPECT_EQ(vxm_rig_text_cell(15 + r, 26 - c), 0xC6000536u + 10 * (uint32_t)c + (uint32_t)r) << c << "," << r;
            }
        EXPECT_EQ(vxm_rig_text_cell(14, 23), 0xC6000535u);
        EXPECT_EQ(vxm_rig_text_cell(24, 23), 0xC600055Du);
        EXPECT_EQ(vxm_rig_text_cell(4, 26), 0u);
        EXPECT_EQ(vxm_rig_text_cell(5, 27), 0u);
        EXPECT_EQ(vxm_rig_text_cell(5, 22), 0u);
        EXPECT_EQ(vxm_rig_text_cell(25, 26), 0u);

        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x1280u);   // attract mode added
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 5u);
        EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
        EXPECT_EQ(vxm_rig_r16(kSelector), 28u);
        expect_setup(kSetups[0]);

        // The split clear: every word of the two cleared ranges is 0 but those the pass
        // sets afterwards; the block between them and the word after the area are kept.
        std::map<uint32_t, uint32_t> set = setup_words(kSetups[0]);
        set[0x1017A8] = 0x0080;                                        // w_mode_bits
        set[0x101842] = k.p1_chain;
        set[0x101844] = k.p2_chain;
        set[0x101950] = 0x0030; set[0x101952] = 0x0000;                // first extend at 300000
        set[0x101958] = 8;
        set[0x101954] = 0x0030; set[0x101956] = 0x0000;
        set[0x10195A] = 8;
        set[0x101964] = 1; set[0x101966] = 1;                          // one life each
        set[0x1019BC] = 1;                                             // status display on
        size_t wrong = 0;
        for (uint32_t a = 0x1017A8; a < 0x10E8F2; a += 2) {
            uint32_t want = 0;
            if (a >= 0x1019C6 && a < 0x102C8C) want = 0xA5A5;
            else if (set.count(a)) want = set[a];
            if (vxm_rig_r16(a) != want && ++wrong <= 5) ADD_FAILURE() << std::hex << a << ": " << vxm_rig_r16(a);
        }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(vxm_rig_r16(0x10E8F2), 0x5A5Au);

        EXPECT_EQ(vxm_rig_r32(w_score1), 0u);
        EXPECT_EQ(vxm_rig_r32(w_score2), 0u);
        EXPECT_EQ(vxm_rig_r16(w_p1_continue_code), 0x0100u);
        EXPECT_EQ(vxm_rig_r16(w_p2_continue_code), 0x0100u);
        EXPECT_EQ(vxm_rig_r32(w_difficulty_table), 0x000050AAu);
        EXPECT_EQ(vxm_rig_r32(0x101268), 0u);          // both demo run counts
        EXPECT_EQ(vxm_rig_r16(0x10126C), 0x7777u);
        EXPECT_EQ(vxm_rig_r16(0x10126E), 0u);          // w_frame_count
        EXPECT_EQ(vxm_rig_r16(0x101270), 0x7777u);
        EXPECT_EQ(vxm_rig_r16(0x101272), 0u);          // w_random_index

        // Digits: both scores 0 leave their places blank; the hi score 12345 shows in
        // places 3-7 of the middle group.
        for (uint32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(vxm_rig_r32(0x10162A + 8 * i), 0u) << i;
            EXPECT_EQ(vxm_rig_r32(0x1016AA + 8 * i), 0u) << i;
            EXPECT_EQ(vxm_rig_r32(0x10166A + 8 * i), i < 3 ? 0u : 0x0F300100u + (i - 2)) << i;
        }

        // The tasks in order: player 1 (D1 0), player 2 (D1 1), slots 55-57 and the stage
        // controller; that last start is the tail, its return the end of the pass.
        const std::vector<VxmRigCall> starts = task_starts();
        const uint32_t slots[6] = {2, 3, 55, 56, 57, 1};
        ASSERT_EQ(starts.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(starts[i].d[0] & 0xFFFF, slots[i]) << i;
            EXPECT_EQ(starts[i].d[1], i == 1 ? 1u : 0u) << i;
            EXPECT_EQ(vxm_rig_r16(record((int)slots[i])), 0x8000u | slots[i]) << i;
            EXPECT_EQ(vxm_rig_r32(record((int)slots[i]) + 4), i == 1 ? 1u : 0u) << i;
            EXPECT_EQ(starts[i].a[7], i == 5 ? kPassStack : kPassStack - 4) << i;
        }
        EXPECT_EQ(vxm_rig_r32(starts[5].a[7]), kPassReturn);
    }
}

TEST(FlowDemo, FourDemosTakeTheSetupsInTurnAcrossAGameInBetween) {
    vxm_rig_reset();
    poke_setups();
    const uint32_t entry_of_demo[4] = {0, 1, 2, 0};
    const uint32_t selector_after[4] = {28, 56, 0, 28};
    vxm_rig_w16(w_flow_flags, 0x0080);
    arrange_entry(0);
    for (int demo = 0; demo < 4; ++demo) {
        SCOPED_TRACE(demo);
        ASSERT_EQ(vxm_rig_pass({60}), 0);
        expect_setup(kSetups[entry_of_demo[demo]]);
        EXPECT_EQ(vxm_rig_r16(kSelector), selector_after[demo]);

        if (demo == 1) {
            // A game between the second and the third demo: the whole game area cleared,
            // the play tasks stopped, the flow task ended and started again.
            ASSERT_EQ(vxm_rig_call(0x058238), 0);              // rc_game_area_clear
            ASSERT_EQ(vxm_rig_call(0x00263C), 0);              // rc_tasks_stop_and_clear
            CPU.d[0] = 60;
            ASSERT_EQ(vxm_rig_call(0x05821C), 0);              // rc_task_kill
            ASSERT_EQ(vxm_rig_call(0x00202E), 0);              // rc_game_flow_restart
            for (uint32_t off = 2; off < 16; off += 2) EXPECT_EQ(vxm_rig_r16(kFlowRecord + off), 0u) << off;
            EXPECT_EQ(vxm_rig_r16(kSelector), 56u);
        }
        // The attract states that lead back to the demo clear its pass counter.
        vxm_rig_w16(w_flow_state, 5);
        vxm_rig_w16(kPassCount, 0);
    }
}

TEST(FlowDemo, LaterPassesOnlyCountButFadeAt2400AndAskForTheEndAt2528) {
    struct Case {
        uint32_t count;   // the pass counter before the pass
        bool fade, end;
    };
    const Case cases[] = {
        {1, false, false},    {2399, false, false}, {2400, true, false}, {2401, false, false},
        {2527, false, false}, {2528, false, true},  {2529, false, false}, {0xFFFF, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        vxm_rig_reset();
        arrange_entry(56);
        vxm_rig_w16(kPassCount, k.count);
        vxm_rig_w16(w_flow_flags, 0x0080);
        vxm_rig_w32(w_fade, 0);
        vxm_rig_w16(w_mode_bits, 0x0080);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_pass({60}), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);

        EXPECT_EQ(vxm_rig_r16(kPassCount), (k.count + 1) & 0xFFFF);
        EXPECT_EQ(vxm_rig_r16(kSelector), 56u);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 5u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), k.end ? 0x00E0u : 0x0080u);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0080u);
        EXPECT_EQ(vxm_rig_r32(w_fade), k.fade ? 0x001C0006u : 0u);

        // Nothing is called but the fade start, which is the tail of the pass (and may
        // itself go on in the palette engine).
        std::vector<VxmRigCall> calls;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address < 0x000434 || e.address > 0x004800) calls.push_back(e);
        ASSERT_EQ(calls.empty(), !k.fade);
        if (k.fade) {
            EXPECT_EQ(calls[0].address, 0x048E48u);
            EXPECT_EQ(calls[0].a[7], kPassStack);
            EXPECT_EQ(vxm_rig_r32(calls[0].a[7]), kPassReturn);
            for (const VxmRigCall& e : calls) {
                EXPECT_GE(e.address, 0x048DD2u);
                EXPECT_LE(e.address, 0x04A410u);
            }
        }
    }
}
