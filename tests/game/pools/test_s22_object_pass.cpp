// Slot 55's object pass: the order of its steps with their return addresses, the
// afterimage and screen-object conditions, and the scripted sprite sequence frame by
// frame, through the task table entry.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "s22_shot_loop.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRecord = 0x100002 + 64 * 55;
constexpr uint32_t kR = kRecord + 2;             // the sequence record
constexpr uint32_t kBank = 0x404000;

// The routines of the steps 1-13 and 15, with their return addresses.
struct Step {
    uint32_t routine, ret;
};
const Step kSteps[] = {
    {0x036280, 0x0090F2}, {0x048B26, 0x0090F8}, {0x04D190, 0x009104}, {0x04E058, 0x00910A},
    {0x04FDF2, 0x009110}, {0x05A946, 0x009116}, {0x05887C, 0x00911C}, {0x05AA50, 0x009122},
    {0x0507FE, 0x009128}, {0x009DD8, 0x00913C}, {0x009DCA, 0x009150}, {0x04CE98, 0x009168},
    {0x00D9A8, 0x009178},
};
constexpr uint32_t kP1Trail = 0x009DD8, kP2Trail = 0x009DCA, kScreenObject = 0x04CE98;
constexpr uint32_t kCancelDraw = 0x00D9A8, kSpriteAdd = 0x05A7DC;

bool is_step(uint32_t address) {
    for (const Step& s : kSteps)
        if (s.routine == address) return true;
    return false;
}

// The steps entered, in order, with the sprite-list selector word at each entry.
struct Entered {
    uint32_t address, a6, selector;
};
std::vector<Entered> entered;
void (*rig_observer)(uint32_t);
void observe(uint32_t entry) {
    if (rig_observer) rig_observer(entry);
    if (is_step(entry)) entered.push_back({entry, CPU.a[6], vxm_rig_r16(w_sprite_direct)});
}

void begin() {
    vxm_rig_reset();
    vxm_rig_w16(kRecord, 0x8000 | 55);
    vxm_rig_w32(w_sprite_base, kBank);
    vxm_rig_w32(w_sprite_ptr, kBank);
    vxm_rig_w32(w_stage_ptr_b, 0x40E000);
    vxm_rig_w16(w_sprite_direct, 1);
    entered.clear();
    vxm_rig_trace_entries(true);
    rig_observer = vxm_test_entry_observer;
    vxm_test_entry_observer = observe;
}

void present(uint32_t player, uint32_t status, uint32_t afterimage) {
    vxm_rig_w16(player, status);
    vxm_rig_w8(player + 63, afterimage);
}

std::vector<uint32_t> order() {
    std::vector<uint32_t> v;
    for (const Entered& e : entered) v.push_back(e.address);
    return v;
}

uint32_t sprites_drawn() { return (vxm_rig_r32(w_sprite_ptr) - kBank) / 16; }

}  // namespace

TEST(ObjectPass, RunsItsStepsInOrderWithTheirReturnAddresses) {
    begin();
    present(w_player1, 0x8000, 1);
    present(w_player2, 0x8000, 1);
    ASSERT_EQ(vxm_rig_pass({55}), 0);
    std::vector<uint32_t> expected;
    for (const Step& s : kSteps) expected.push_back(s.routine);
    EXPECT_EQ(order(), expected);
    for (const Step& s : kSteps) EXPECT_EQ(vxm_rig_returns_of(s.routine), std::vector<uint32_t>{s.ret}) << s.routine;
    // The selector is cleared after the part-cell sweep, before the bonus pool.
    ASSERT_EQ(entered.size(), 13u);
    EXPECT_EQ(entered[0].selector, 1u);
    EXPECT_EQ(entered[1].selector, 1u);
    for (size_t i = 2; i < entered.size(); ++i) EXPECT_EQ(entered[i].selector, 0u) << i;
    EXPECT_EQ(entered[9].a6, w_player1);
    EXPECT_EQ(entered[10].a6, w_player2);
    // The pass ends with the shot loop's RTS, to the main loop.
    EXPECT_EQ(CPU.loop_pc, 0x0091AAu);
}

TEST(ObjectPass, TheTableEntryCostsTheJumpMoreThanTheHandlersOwnEntry) {
    uint64_t cycles[2];
    for (int via_table = 0; via_table < 2; ++via_table) {
        begin();
        vxm_rig_trace_entries(false);
        vxm_test_entry_observer = nullptr;
        present(w_player1, 0x8000, 1);
        CPU.a[5] = kRecord;
        ASSERT_EQ(vxm_rig_call(via_table ? 0x0005F2 : 0x0090EC), 0);
        cycles[via_table] = CPU.cycles;
    }
    EXPECT_EQ(cycles[1], cycles[0] + 12);
}

TEST(ObjectPass, AfterimagesOnlyForAPresentPlayerWithItsByteSet) {
    struct Case {
        uint32_t p1_status, p1_byte, p2_status, p2_byte;
        int p1_calls, p2_calls;
    };
    const Case cases[] = {
        {0x8000, 1, 0x8000, 0x80, 1, 1}, {0x7FFF, 1, 0x8000, 0, 0, 0},
        {0x8000, 0, 0xC000, 2, 0, 1},    {0xFFFF, 0xFF, 0x0000, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1_status * 0x10000 + c.p2_status);
        begin();
        present(w_player1, c.p1_status, c.p1_byte);
        present(w_player2, c.p2_status, c.p2_byte);
        vxm_rig_w16(w_p1_trail_codes, 0x1111);
        ASSERT_EQ(vxm_rig_pass({55}), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kP1Trail), c.p1_calls);
        EXPECT_EQ(vxm_rig_entry_calls(kP2Trail), c.p2_calls);
        // Without the call player 1's history keeps its contents.
        EXPECT_EQ(vxm_rig_r16(w_p1_trail_codes + 2), c.p1_calls ? 0x1111u : 0u);
    }
}

TEST(ObjectPass, FlowStateElevenOrTheHoldSkipTheScreenObjectAndTheSequence) {
    struct Case {
        uint32_t flow_state, held, request;
        int screen_object;
    };
    const Case cases[] = {{11, 0, 1, 0}, {0, 1, 1, 0}, {11, 3, 0, 0}, {10, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow_state * 100 + c.held * 10 + c.request);
        begin();
        vxm_rig_w16(w_flow_state, c.flow_state);
        vxm_rig_w16(w_players_held, c.held);
        vxm_rig_w16(w_last_stage_begun, c.request);
        ASSERT_EQ(vxm_rig_pass({55}), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kScreenObject), c.screen_object);
        EXPECT_EQ(vxm_rig_entry_calls(kCancelDraw), 1);
        EXPECT_EQ(vxm_rig_r16(kRecord), 0x8000u | 55);     // no sequence set-up
        EXPECT_EQ(vxm_rig_r16(kR), 0u);
        EXPECT_EQ(vxm_rig_r16(w_last_stage_begun), c.request);
        EXPECT_EQ(CPU.loop_pc, c.flow_state == 11 ? 0x00A714u : 0x0091AAu);
    }
}

namespace {

// Script 3, 2, end marker, wait 5 and two sprites of the list.
void poke_sequence() {
    const uint16_t script[] = {3, 2, 0x8000, 5};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(OBJPASS_SEQ_SCRIPT + 2 * i, script[i]);
    const uint16_t sprites[] = {0x1000, 0x2040, 0x0123, 0x1800, 0x0880, 0x0456};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(OBJPASS_SEQ_SPRITES + 2 * i, sprites[i]);
}

int shot_runs;
void shot_handler() {
    ++shot_runs;
    vxm_shot_next_record(VXM_SHOT_NEXT_PLAY_KIND0);
}

// One frame of the pass with a fresh sprite list.
int frame() {
    vxm_rig_w32(w_sprite_ptr, kBank);
    return vxm_rig_pass({55});
}

}  // namespace

TEST(ObjectPass, TheSequencePlaysItsScriptAndEnds) {
    begin();
    vxm_rig_trace_entries(false);
    vxm_test_entry_observer = nullptr;
    poke_sequence();
    shot_runs = 0;
    vxm_test_override(0x0091B0, shot_handler);
    vxm_rig_w16(w_p1_shot_list, 0x8000);
    vxm_rig_w16(w_p1_shot_list + 8, 0x3000);
    vxm_rig_w16(w_view_y_delta, 0x0040);
    vxm_rig_w16(w_last_stage_begun, 1);

    for (int f = 1; f <= 72; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(frame(), 0);
        if (f == 1) {
            EXPECT_EQ(vxm_rig_r8(kRecord), 0x81u);           // status bit 8: set up
            EXPECT_EQ(vxm_rig_r16(kR), 59u);                  // 60, less this frame
            EXPECT_EQ(vxm_rig_r16(kR + 2), 0xFFFFu);
            EXPECT_EQ(vxm_rig_r16(kR + 4), 0u);
            EXPECT_EQ(vxm_rig_r32(kR + 6), 0x009F8Au);
            EXPECT_EQ(vxm_rig_r32(kR + 10), 0x00A15Au);
            EXPECT_EQ(vxm_rig_r16(kR + 14), 0u);
            EXPECT_EQ(vxm_rig_r32(kR + 26), 0x009F6Au);
            EXPECT_EQ(vxm_rig_r16(kR + 30), 8u);
        }
        const uint32_t shown = f >= 64 && f < 72 ? 2 : f >= 61 && f < 72 ? 1 : 0;
        ASSERT_EQ(sprites_drawn(), shown);
        if (shown >= 1) {
            EXPECT_EQ(vxm_rig_r16(kBank), 0u);
            EXPECT_EQ(vxm_rig_r16(kBank + 2), 0x0123u);
            EXPECT_EQ(vxm_rig_r16(kBank + 4), 0x0040u);
            EXPECT_EQ(vxm_rig_r16(kBank + 6), 0x0081u);
            EXPECT_EQ(vxm_rig_r16(kBank + 8), 0x0101u);
        }
        if (shown == 2) {
            EXPECT_EQ(vxm_rig_r16(kBank + 18), 0x0456u);
            EXPECT_EQ(vxm_rig_r16(kBank + 20), 0x0060u);
            EXPECT_EQ(vxm_rig_r16(kBank + 22), 0x0022u);
        }
        EXPECT_EQ(vxm_rig_r16(w_last_stage_begun), f < 72 ? 1u : 0u);
    }
    // The end on frame 72: request taken back, the screen object's second phase with its
    // count, the record cleared, the set-up mark kept; no shot ran or moved.
    EXPECT_EQ(vxm_rig_r8(w_curtain) & 2, 2u);
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 0x012Bu);
    for (uint32_t o = 0; o < 32; o += 2) EXPECT_EQ(vxm_rig_r16(kR + o), 0u) << o;
    EXPECT_EQ(vxm_rig_r8(kRecord), 0x81u);
    EXPECT_EQ(shot_runs, 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_shot_list + 8), 0x3000u);

    // The next frame runs the shots again.
    vxm_rig_w16(w_curtain, 0);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(shot_runs, 1);
    EXPECT_EQ(vxm_rig_r16(w_p1_shot_list + 8), 0x2FC0u);

    // A new request without a restart finds the cleared record and ends at once.
    vxm_rig_w16(w_last_stage_begun, 1);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(vxm_rig_r16(w_last_stage_begun), 0u);
    EXPECT_EQ(sprites_drawn(), 0u);
    EXPECT_EQ(vxm_rig_r16(kR), 0u);
    EXPECT_EQ(shot_runs, 1);

    // After a restart of the task it plays from the start.
    vxm_rig_w16(kRecord, 0x8000 | 55);
    vxm_rig_w16(w_last_stage_begun, 1);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(vxm_rig_r16(kR), 59u);
    EXPECT_EQ(vxm_rig_r16(kR + 30), 8u);
    EXPECT_EQ(vxm_rig_r16(w_last_stage_begun), 1u);
}

TEST(ObjectPass, AnEndMarkerKeepsTheEntriesShownAndAZeroWaitIsLong) {
    begin();
    vxm_rig_trace_entries(false);
    vxm_test_entry_observer = nullptr;
    poke_sequence();
    vxm_test_rom_poke16(OBJPASS_SEQ_SCRIPT + 2, 0);      // script 3, 0
    vxm_rig_w16(w_last_stage_begun, 1);
    for (int f = 1; f <= 64; ++f) ASSERT_EQ(frame(), 0);
    // Frame 64 took the 0: a wait of 0xFFFF more frames.
    EXPECT_EQ(vxm_rig_r16(kR), 0xFFFFu);
    EXPECT_EQ(sprites_drawn(), 2u);
}
