// Large object type A through the generic object task: its init, the release clock and
// the appearance, the time limit, the core's hits and the end of the fight, the part
// pass, the attack cycle with its slot choice, the wreck and destroyed stages frame by
// frame, and the layout's return addresses and costs. The part routines run, their
// calls noted from the entry log; the pattern slots are fakes that note theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enemy_fixture.h"
#include "s34_type_a.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t KIND = 0x4A;
constexpr uint32_t INIT = 0x02C814, MAIN = 0x02C8CE, WRECK = 0x02E350;
constexpr uint32_t SETUPS = 0x02CD68, FIRINGS = 0x02CD88;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t FADE_DOWN = 0x02C66C, FADE_UP = 0x02C6EE, PAL_LOAD = 0x049034, PAL_FILL = 0x04906A;
constexpr uint32_t TEXT_FILL = 0x01FD3A, TRAIL_FIND = 0x0507E2, LIVE_BITS = 0x05A6AA, GAUGE_HIDE = 0x01FD82;
constexpr uint32_t KILL_AWARD = 0x044010, MARK_PLAYERS = 0x05A78C, SPAWN_STEP = 0x014E3C;
constexpr uint32_t SPRITE_OBJ = 0x05A7B0, STAGING_A = 0x05A8FA, VELOCITY = 0x059980;
constexpr uint32_t RANDOM_BYTE = 0x057C84, RANDOM_BYTE2 = 0x057DA8, RANDOM_TAB128_ENTRY = 0x057EBA;
constexpr uint32_t TASK_START = 0x0581A8, END_TASKS = 0x02E798, RATE_BURST = 0x02E430, PART_BURST = 0x02E44E;
constexpr uint32_t E540 = 0x02E540, E5C0 = 0x02E5C0, E5FE = 0x02E5FE, E696 = 0x02E696;
constexpr uint32_t E724 = 0x02E724, E750 = 0x02E750, E75A = 0x02E75A, DELAY = 0x02E786;
constexpr uint32_t TURRET = 0x02D424, TWIN = 0x02D628, ROTATING = 0x02D7C6, HATCH = 0x02D98E;
constexpr uint32_t POD = 0x02DDF0, DECORATION = 0x02E114;

// The path start (x, y); part 0 stands 0x0A00 above it after the path start.
constexpr uint16_t PX = 0x3000, PY = 0x2A00, Y0 = PY - 0x0A00;

// Part 0's template fields that the tests choose, and the core's hit points.
struct TypeASetup {
    uint16_t phase_timer = 200;       // part 0 +10
    uint8_t last_kind = 0xFF, pods = 2;
    uint16_t level_clock = 360;       // part 0 +20
    uint8_t count = 0;                // part 0 +5 (destruction count)
    uint8_t core_byte1 = 0;           // part 22 byte +1 (bit 0: attack phase)
    uint8_t stand = 3;                // frames the script stands before it releases
    uint32_t count_word = 28;
    std::vector<uint8_t> kinds = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint16_t> spawn_list = {0x8000};   // the damage spawn list's words
};

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }

struct PatternCall {
    bool firing;
    uint32_t slot;
    uint16_t core_x;     // part 22's x as the entry sees it
    uint32_t ret;        // the long at A7: what the call pushed
};
std::vector<PatternCall> pattern_calls;

template <uint32_t Slot>
void fake_setup() {
    pattern_calls.push_back({false, Slot, (uint16_t)vxm_rig_r16(CPU.a[6] + 704 + 6), vxm_rig_r32(CPU.a[7])});
    vxm_rts_op();
}
// A firing routine ends in the part pass, whose RTS ends the main.
template <uint32_t Slot>
void fake_firing() {
    pattern_calls.push_back({true, Slot, (uint16_t)vxm_rig_r16(CPU.a[6] + 704 + 6), vxm_rig_r32(CPU.a[7])});
    vxm_type_a_part_pass();
}
template <uint32_t... S>
void fake_patterns(std::integer_sequence<uint32_t, S...>) {
    (vxm_test_override(SETUPS + 4 * S, fake_setup<S>), ...);
    (vxm_test_override(FIRINGS + 4 * S, fake_firing<S>), ...);
}

// Everything up to the task's first pass: 29 parts in the template (part 0 and the core
// in the long form), the kinds, the stage path and its script, player 1 present.
void prepare(const TypeASetup& s = TypeASetup{}) {
    enemy_begin();
    enemy_type_a_palettes();
    std::vector<EnemyPartEntry> parts;
    for (uint32_t k = 0; k < 29; ++k) parts.push_back({0x00002C00u + k, (uint16_t)(0x6000 + k), 0x0101, 0x00100020});
    parts[0] = {0x80000000, (uint16_t)s.count, s.phase_timer,
                (uint32_t)s.last_kind << 24 | (uint32_t)s.pods << 8, 0, (uint32_t)s.level_clock << 16,
                0x00040000, 0};                                 // the pods stay attached
    parts[22] = {0x80002D00u | (uint32_t)s.core_byte1 << 16, 0x6E00, 0x0202, 0xFE00FE00, 0, 0, 0x7FFF0000, 0};
    for (int k : {14, 15}) parts[k].last = 0x05050000;   // the hatches wait closed 6 frames
    enemy_template(TYPE_A_TEMPLATE, parts, s.spawn_list);
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke8(TYPE_A_KINDS + i, s.kinds[i]);
    enemy_kind(KIND, s.count_word, INIT, MAIN);
    enemy_stage_path(0, 2, (uint32_t)PX << 16 | PY, {0x40, s.stand, 0x84, 0x01, 0x40, 0x00});
    enemy_player(0, 0x2000, 0x2000);
    enemy_task({SLOT, KIND, 0x00, 2});
    enemy_type_a_part_calls_listen();
    pattern_calls.clear();
    fake_patterns(std::make_integer_sequence<uint32_t, 8>{});
}

EnemyPass start(const TypeASetup& s = TypeASetup{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

// Runs passes until the release clock reaches `clock` (at most 100 passes).
void run_to_clock(uint16_t clock) {
    for (int i = 0; i < 100 && vxm_rig_r16(task() + 26) != clock; ++i) enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r16(task() + 26), clock);
}

// The object as it fights: the clock past the appearance (which ran), part 22 hittable.
void fighting(const TypeASetup& s = TypeASetup{}) {
    start(s);
    run_to_clock(30);
    enemy_type_a_part_calls_clear();
    pattern_calls.clear();
}

std::vector<uint32_t> a_of(const std::vector<VxmRigCall>& calls, int reg) {
    std::vector<uint32_t> v;
    for (const VxmRigCall& c : calls) v.push_back(c.a[reg]);
    return v;
}

}  // namespace

// The init: the counters, the spawn list behind the 29 templates, event bit 0, the text
// layer blank, three blocks darkened to step 15 into their loads and one more load, the
// position from the path; the calls' return addresses as the layout puts them.
TEST(TypeA, InitSetsTheCountersLoadsThePalettesAndStartsThePath) {
    vxm_rig_w8(w_event_flags, 0);
    const EnemyPass p = start();
    ASSERT_EQ(p.stop, 0) << std::hex << vxm_untraced_target << " after " << (p.calls.empty() ? 0 : p.calls.back().address);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x00023000u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 240u);
    for (uint32_t off : {30u, 32u, 34u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r8(task() + 36), 0u);
    // 29 entries: two long ones of 28 bytes, 27 short ones of 16.
    EXPECT_EQ(vxm_rig_r32(task() + 54), TYPE_A_TEMPLATE + 2 * 28 + 27 * 16);
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 1, 1u);
    EXPECT_EQ(vxm_rig_cell(0x705E9C), 0x40000009u);
    const auto downs = enemy_calls(p, FADE_DOWN);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(a_of(downs, 1), (std::vector<uint32_t>{0x0F7D20, 0x0F7DA0, 0x0F7E00}));
    for (const VxmRigCall& c : downs) EXPECT_EQ(c.d[0] & 0xFFFF, 15u);
    EXPECT_EQ(a_of(enemy_calls(p, PAL_LOAD), 0), (std::vector<uint32_t>{0x02C8BE, 0x02E702, 0x02C8C6, 0x02C8B6}));
    EXPECT_LT(enemy_call_index(p, FADE_DOWN), enemy_call_index(p, PAL_LOAD));
    EXPECT_EQ(vxm_rig_r16(part(0) + 6), PX);
    EXPECT_EQ(vxm_rig_r16(part(0) + 8), Y0);
    EXPECT_EQ(vxm_rig_r16(part(28) + 6), PX);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), (std::vector<uint32_t>{0x02C822}));
    EXPECT_EQ(enemy_returns(p, TEXT_FILL), (std::vector<uint32_t>{0x02C856}));
    EXPECT_EQ(enemy_returns(p, FADE_DOWN), (std::vector<uint32_t>{0x02C864, 0x02C87E, 0x02C898}));
    EXPECT_EQ(enemy_returns(p, PAL_LOAD), (std::vector<uint32_t>{0x02C870, 0x02C88A, 0x02C8A4, 0x02C8B0}));
    EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
}

// Own cycles of the init: MOVEA.L 4, LEA (xxx).L 12, JSR (xxx).L 20, MOVE.L A0,d(A5) 16,
// BSET #0,(xxx).L 24, MOVE.L #,d(A5) 24, CLR.W d(A5) 16, MOVE.W #,d(A5) 16, three CLR.W
// d(A5) 16, CLR.B d(A5) 16, JSR 20 (216); three times MOVEQ 4, LEA 12, JSR 20, LEA 12,
// JSR 20 (204); LEA 12, JSR 20, JMP (xxx).L 12 (44): 464.
TEST(TypeA, InitCosts464CyclesOfItsOwn) {
    prepare();
    enemy_pass(SLOT);
    prepare();
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, INIT, 0x02C814, 0x02C8CE, {PATH_START}), 464u);
}

// The clock reads 2 at the end of the frame on which the script releases the object,
// frozen frames hold it, and the parts appear when it reaches 30: 0xA1 into the pods'
// records and the turrets and core, 0x81 into the hatches, event bit 2, seven trails on
// the core at their offsets in order.
TEST(TypeA, ReleaseClockAndAppearance) {
    start();
    for (int i = 0; i < 20 && vxm_rig_r8(task() + 36) == 0; ++i) {
        enemy_pass(SLOT);
        if (vxm_rig_r8(task() + 36) == 0) { EXPECT_EQ(vxm_rig_r16(task() + 26), 1u); }
    }
    ASSERT_NE(vxm_rig_r8(task() + 36), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 2u);
    enemy_motion_freeze(1);
    for (int i = 0; i < 3; ++i) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 2u);
    enemy_motion_freeze(0);
    for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, 0);
    vxm_rig_w8(w_event_flags, 0);
    for (int i = 0; i < 27; ++i) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 29u);
    EXPECT_EQ(vxm_rig_r8(part(22)), 0x80u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 30u);
    for (int k = 0; k < 29; ++k) {
        const uint32_t want = (k >= 6 && k <= 11) || (k >= 16 && k <= 22) ? 0xA1 : (k == 14 || k == 15) ? 0x81 : 0x80;
        EXPECT_EQ(vxm_rig_r8(part(k)), want) << "part " << k;
    }
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 4, 4u);
    const uint32_t offsets[7] = {0x00000000, 0x01001B80, 0x00FFE480, 0xF4000000, 0xF0000000, 0xF6000800, 0xF5FFF800};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * i), part(22)) << i;
        EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * i + 4), offsets[i]) << i;
    }
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * 7), 0u);
}

// With 12 of the 15 trail entries in use only three requests go in, with the first
// three offsets; the JSRs return behind themselves, 18 bytes apart.
TEST(TypeA, AppearanceWithAFullerTrailTableDropsTheRest) {
    start();
    run_to_clock(29);
    for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, i < 12 ? 0x100000 + 64 * i : 0);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * 12 + 4), 0x00000000u);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * 13 + 4), 0x01001B80u);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * 14 + 4), 0x00FFE480u);
    for (uint32_t i = 12; i < 15; ++i) EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * i), part(22));
    EXPECT_EQ(enemy_returns(p, TRAIL_FIND), (std::vector<uint32_t>{0x02C950, 0x02C962, 0x02C974, 0x02C986}));
}

// The time limit, by the clock before the frame: 14218 becomes 14219 and stays; 14219
// becomes 14220 and, with nobody alive, 14040; 14399 becomes 14400 and, with a player,
// the gauge goes, the bonus stays 0 and the fight ends (event bits 7 and 6).
TEST(TypeA, TimeLimit) {
    struct Case {
        uint16_t before;
        bool player;
        uint16_t after;
        bool ends;
    } const cases[] = {
        {14218, true, 14219, false},
        {14219, false, 14040, false},
        {14219, true, 14220, false},
        {14399, true, 14400, true},
        {14399, false, 14220, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        fighting();
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w16(task() + 26, c.before);
        vxm_rig_w32(w_bonus_amount, 0x1234);
        vxm_rig_w8(w_event_flags, 0);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.after);
        EXPECT_EQ(enemy_calls(p, GAUGE_HIDE).size(), c.ends ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, c.ends ? 0xC0u : 0u);
        if (c.ends) {
            EXPECT_EQ(vxm_rig_r32(task() + 22), 0xFFFFFFFFu);
            EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0xFFFFFFFFu);
            EXPECT_EQ(vxm_rig_r32(w_bonus_amount), 0u);
            EXPECT_EQ(vxm_rig_r8(part(22)), 0x80u);
            EXPECT_TRUE(enemy_type_a_part_calls().empty());
       
        }
    }
}

// The core's hit frames: the damage is 0x7FFF less the hit points, unsigned; the gauge
// takes the vitality; the colour flips 0x2D -> 0x12 and back, a flash frame's 0 gives 0x12;
// a count of 16 pays two awards.
TEST(TypeA, CoreHitsDrainTheVitality) {
    struct Case {
        const char* what;
        uint16_t hp;
        uint8_t colour_before;
        uint8_t count;
        uint32_t damage;
        uint8_t colour_after;
        size_t awards;
    } const cases[] = {
        {"hit points 0xFFFF", 0xFFFF, 0x2D, 0, 0x8000, 0x12, 1},
        {"hit points 0x7000", 0x7000, 0x2D, 0, 0x0FFF, 0x12, 1},
        {"a flashed core", 0x7FF0, 0x00, 0, 0x000F, 0x12, 1},
        {"a flipped core", 0x7FF0, 0x12, 0, 0x000F, 0x2D, 1},
        {"the most damaged object", 0x7FF0, 0x2D, 16, 0x000F, 0x12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeASetup s;
        s.count = c.count;
        fighting(s);
        vxm_rig_w8(part(22) + 2, c.colour_before);
        vxm_rig_w8(part(22), 0xA1 | 0x10);
        vxm_rig_w16(part(22) + 24, c.hp);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x00023000u - c.damage);
        EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0x00023000u - c.damage);
        EXPECT_EQ(vxm_rig_r16(part(22) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(part(22)), 0xA1u);
        EXPECT_EQ(vxm_rig_r8(part(22) + 2), c.colour_after);
        const auto awards = enemy_calls(p, KILL_AWARD);
        ASSERT_EQ(awards.size(), c.awards);
        for (const VxmRigCall& a : awards) {
            EXPECT_EQ(a.d[1], 0x10u);
            EXPECT_EQ(a.a[6], part(0));
        }
    }
}

// A frame without hits sets 0x2D, or 0 on the frames with (frame & 14) = 0 while the
// vitality is below 0x8C00; the gauge does not change.
TEST(TypeA, CoreColourWithoutHits) {
    struct Case {
        uint32_t vitality;
        uint16_t frame;
        uint8_t colour;
    } const cases[] = {
        {0x8C00, 0x10, 0x2D}, {0x8BFF, 0x10, 0x00}, {0x8BFF, 0x11, 0x00}, {0x8BFF, 0x12, 0x2D}, {0x00023000, 0x20, 0x2D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        fighting();
        vxm_rig_w32(task() + 22, c.vitality);
        vxm_rig_w32(w_gauge_value, 0x5555);
        vxm_rig_w16(w_frame_count, c.frame);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(22) + 2), c.colour);
        EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0x5555u);
    }
}

// The vitality running out: exactly 0 fights on; below 0 with a player the bonus, all
// parts at 0x80, the other pool-A cells marked, event bits 7 then 6, no part pass; with
// nobody alive it becomes 30 and the core's colour is 0 for that frame.
TEST(TypeA, VitalityRunningOut) {
    struct Case {
        const char* what;
        uint32_t vitality;
        bool player;
        bool ends;
        uint32_t after;
    } const cases[] = {
        {"exactly used up", 0x000F, true, false, 0},
        {"below 0 with a player", 0x000E, true, true, 0xFFFFFFFF},
        {"below 0 with nobody", 0x000E, false, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighting();
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w32(task() + 22, c.vitality);
        vxm_rig_w8(part(22), 0xA1 | 0x10);
        vxm_rig_w16(part(22) + 24, 0x7FF0);
        vxm_rig_w32(w_bonus_amount, 0);
        vxm_rig_w8(w_event_flags, 0x04);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(task() + 22), c.after);
        EXPECT_EQ(vxm_rig_r32(w_bonus_amount), c.ends ? 0x00050000u : 0u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags), c.ends ? 0xC4u : 0x04u);
        EXPECT_EQ(enemy_calls(p, MARK_PLAYERS).size(), c.ends ? 1u : 0u);
        EXPECT_EQ(enemy_type_a_part_calls().empty(), c.ends);
        if (c.ends) {
            for (int k = 0; k < 29; ++k) EXPECT_EQ(vxm_rig_r8(part(k)), 0x80u) << k;
        }
        if (!c.player) { EXPECT_EQ(vxm_rig_r8(part(22) + 2), 0u); }
        if (!c.ends) { EXPECT_EQ(enemy_calls(p, SPAWN_STEP).size(), 1u); }
    }
}

// The end of the fight gives the other hittable cells of pool A to the living players;
// the object's own parts are no longer hittable and keep their hit points.
TEST(TypeA, EndOfTheFightMarksTheOtherHittableCells) {
    fighting();
    const uint32_t other = w_part_pool_a + 32 * 79;
    vxm_rig_w8(other, 0xA0);
    vxm_rig_w16(other + 24, 0x0100);
    vxm_rig_w32(task() + 22, 1);
    vxm_rig_w8(part(22), 0xA1 | 0x10);
    vxm_rig_w16(part(22) + 24, 0x7FF0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(other), 0xB0u);
    EXPECT_EQ(vxm_rig_r16(other + 24), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(part(6) + 24), 0u);
}

// The spawn list runs with the vitality as threshold on part 22 and TaskRecord +6 back
// on part 0 afterwards.
TEST(TypeA, DamageSpawnListStepsOnTheCore) {
    fighting();
    const EnemyPass p = enemy_pass(SLOT);
    const auto steps = enemy_calls(p, SPAWN_STEP);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].d[0], 0x00023000u);
    EXPECT_EQ(vxm_rig_r32(task() + 6), part(0));
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), (std::vector<uint32_t>{0x02CAE6}));
}

// The damage spawn list's entry at 0x20000 starts its attached effect on the core when
// the vitality is down to it, and the list moves on; a negative vitality (unsigned, above
// every threshold) starts nothing.
TEST(TypeA, DamageSpawnListByTheVitality) {
    struct Case {
        uint32_t vitality;
        bool starts;
    } const cases[] = {{0x00020001, false}, {0x00020000, true}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        TypeASetup s;
        s.spawn_list = {0x0002, 0x0000, 3, 0x0000, 0x0040, 0xFFFF, 0xFFFF};
        fighting(s);
        const uint32_t list = vxm_rig_r32(task() + 54);
        vxm_rig_w32(task() + 22, c.vitality);
        enemy_pass(SLOT);
        const auto fx = enemy_cells(w_attached_fx, 40);
        ASSERT_EQ(fx.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), c.starts ? list + 10 : list);
        if (c.starts) { EXPECT_EQ(fx[0].l16, part(22)); }
    }
}

// The part pass: the body sprites of parts 1-5, the part routines in their order, the
// core and its extra sprite pushed out by the ramp; with event bit 7 no core.
TEST(TypeA, PartPassRunsThePartsInOrderAndDrawsTheCore) {
    fighting();
    vxm_rig_w16(part(0) + 18, 0x01C7);        // the ramp, 0x01BF after this frame's pause step
    const EnemyPass p = enemy_pass(SLOT);
    const std::vector<std::pair<uint32_t, int>> want = {
        {ROTATING, 23}, {ROTATING, 24}, {POD, 6},     {POD, 7},     {DECORATION, 12}, {DECORATION, 13}, {HATCH, 14},
        {HATCH, 15},    {TURRET, 16},   {TURRET, 17}, {TURRET, 18}, {TURRET, 19},     {TWIN, 20},       {TWIN, 21}};
    ASSERT_EQ(enemy_type_a_part_calls().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(enemy_type_a_part_calls()[i].routine, want[i].first) << i;
        EXPECT_EQ(enemy_type_a_part_calls()[i].part, part(want[i].second)) << i;
    }
    // On this odd frame: the body, the two rotating guns, the two decorations, the two
    // hatches, the four turrets and the two twin guns (the part routines that draw), the
    // core and its extra; the two pods, each with its second record and barrel, in
    // staging list A.
    ASSERT_EQ(vxm_rig_r16(w_frame_count) & 1, 0u);            // counted after the pass
    ASSERT_EQ(p.sprites.size(), 19u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p.sprites[k].w[1], 0x6001 + k) << k;
    for (int k = 5; k < 7; ++k) {
        const int step = p.sprites[k].w[1] - 0x828D;
        EXPECT_TRUE(step >= 0 && step <= 0x3C && step % 4 == 0) << k;
    }
    for (int k = 7; k < 11; ++k) EXPECT_EQ(p.sprites[k].w[1], vxm_rig_r16(part(k + 5) + 4)) << k;
    for (int k = 11; k < 15; ++k) EXPECT_EQ(p.sprites[k].w[1] & 0xFFC3, 0x81C1) << k;
    for (int k = 15; k < 17; ++k) EXPECT_EQ(p.sprites[k].w[1] & 0xFFC3, 0x8201) << k;
    EXPECT_EQ(p.sprites[17].w[1], 0x6E00u);
    ASSERT_EQ(p.staging_a.size(), 6u);
    EXPECT_EQ(p.staging_a[0].w[2], 0x6006u);
    EXPECT_EQ(p.staging_a[1].w[2], 0x6008u);
    EXPECT_EQ(p.staging_a[2].w[2], 0x6F87u);
    EXPECT_EQ(p.staging_a[3].w[2], 0x6007u);
    // The core is back on part 1's position; the extra sprite has no offsets.
    const uint16_t x = (uint16_t)vxm_rig_r16(part(1) + 6), y = (uint16_t)vxm_rig_r16(part(1) + 8);
    EXPECT_EQ(vxm_rig_r16(part(22) + 6), x);
    const EnemySprite& e = p.sprites[18];
    EXPECT_EQ(e.w[0], vxm_rig_r16(part(22) + 2));
    EXPECT_EQ(e.w[1], 0x6EDDu);
    EXPECT_EQ(e.w[2], (uint16_t)((x + 0x0400 + 0x0180) >> 6));
    EXPECT_EQ(e.w[3], (uint16_t)((y - 0x0200) >> 6));
    EXPECT_EQ(e.w[4], 0x0101u);
    EXPECT_EQ(enemy_returns(p, SPRITE_OBJ),
              (std::vector<uint32_t>{0x02CDBC, 0x02CDC6, 0x02CDD0, 0x02CDDA, 0x02CDE4, 0x02CE66}));
}

// The extra sprite with x = 0x3000 and ramp 0x0200: (0x3000 + 0x0400 + 0x0200) >> 6 =
// 0xD8, y 0x2000: 0x1E00 >> 6 = 0x78; entry +10..+15 keep what was there.
TEST(TypeA, ExtraSpriteLeavesTheEntryTail) {
    fighting();
    uint32_t core = part(22);
    vxm_rig_w16(part(0) + 18, 0x0200);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK + 0x100);
    const uint32_t at = ENEMY_SPRITE_BANK + 0x100 + 16 * 16;   // body, guns, hatches, turrets, core
    for (uint32_t i = 0; i < 16; i += 2) vxm_rig_w16(at + i, 0xBEEF);
    vxm_rig_w32(part(1) + 6, 0x30002000);
    vxm_rig_w16(w_frame_count, 2);            // an even frame: no decorations
    CPU.a[5] = task();
    CPU.a[6] = 0x123456;
    ASSERT_EQ(vxm_rig_call_fn(vxm_type_a_part_pass), 0);
    (void)core;
    EXPECT_EQ(vxm_rig_r16(at + 4), 0x00D8u);
    EXPECT_EQ(vxm_rig_r16(at + 6), 0x0078u);
    for (uint32_t off = 10; off < 16; off += 2) EXPECT_EQ(vxm_rig_r16(at + off), 0xBEEFu) << off;
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), at + 16);
}

// The extra sprite's position words are shifted unsigned: x 0x7C00 with ramp 0x0200 is
// 0x7C00 + 0x0400 + 0x0200 = 0x8200, 0x0208 in pixels, and y 0x0100 - 0x0200 wraps to
// 0xFF00, 0x03FC (a signed shift would give 0xFE08 and 0xFFFC).
TEST(TypeA, ExtraSpriteShiftsTopOfRangePositionsUnsigned) {
    fighting();
    vxm_rig_w16(part(0) + 18, 0x0200);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK + 0x100);
    const uint32_t at = ENEMY_SPRITE_BANK + 0x100 + 16 * 16;   // body, guns, hatches, turrets, core
    vxm_rig_w32(part(1) + 6, 0x7C000100);
    vxm_rig_w16(w_frame_count, 2);            // an even frame: no decorations
    CPU.a[5] = task();
    CPU.a[6] = 0x123456;
    ASSERT_EQ(vxm_rig_call_fn(vxm_type_a_part_pass), 0);
    EXPECT_EQ(vxm_rig_r16(at + 4), 0x0208u);
    EXPECT_EQ(vxm_rig_r16(at + 6), 0x03FCu);
}

TEST(TypeA, PartPassWithoutTheCoreOnceTheFightIsOver) {
    fighting();
    vxm_rig_w8(w_event_flags, 0x80);
    vxm_rig_w16(w_frame_count, 2);            // an even frame: no decorations
    CPU.a[5] = task();
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    ASSERT_EQ(vxm_rig_call_fn(vxm_type_a_part_pass), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 15 * 16);   // body, guns, hatches, turrets
    EXPECT_EQ(enemy_type_a_part_calls().size(), 14u);
}

// A full sprite list: the extra sprite writes nothing and the pointer stays.
TEST(TypeA, ExtraSpriteIntoAFullList) {
    fighting();
    const uint32_t end = vxm_rig_r32(w_sprite_base) + 0x4000;
    vxm_rig_w32(w_sprite_ptr, end);
    vxm_rig_w16(end, 0x1111);
    CPU.a[5] = task();
    ASSERT_EQ(vxm_rig_call_fn(vxm_type_a_part_pass), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), end);
}

// The attack cycle over frames from a pause that ends on the first frame: the attack's
// ramp climbs 8 a frame to 512 (64 frames), then the firing entry runs every frame until
// the timer borrows (541 frames in all), then a pause of 129 frames; the pattern entries
// see the core 0x0600 further along x.
TEST(TypeA, AttackCycleOverFrames) {
    TypeASetup s;
    s.phase_timer = 0;
    fighting(s);
    vxm_rig_w8(part(22) + 1, 0);
    vxm_rig_w16(part(0) + 10, 0);
    vxm_rig_w16(part(0) + 18, 0);
    pattern_calls.clear();
    enemy_pass(SLOT);     // the pause ends: an attack phase starts with the set-up
    ASSERT_EQ(pattern_calls.size(), 1u);
    EXPECT_FALSE(pattern_calls[0].firing);
    EXPECT_EQ(pattern_calls[0].core_x, (uint16_t)(vxm_rig_r16(part(1) + 6) + 0x0600));
    EXPECT_EQ(vxm_rig_r16(part(0) + 10), 540u);
    EXPECT_EQ(vxm_rig_r8(part(22) + 1) & 1, 1u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 2), 4 * pattern_calls[0].slot);
    pattern_calls.clear();
    int ramp_frames = 0, firing_frames = 0;
    while (vxm_rig_r8(part(22) + 1) & 1) {
        const uint16_t ramp = (uint16_t)vxm_rig_r16(part(0) + 18);
        enemy_pass(SLOT);
        if (pattern_calls.empty()) {
            if (vxm_rig_r8(part(22) + 1) & 1) {
                EXPECT_EQ(vxm_rig_r16(part(0) + 18), ramp + 8u);
                ++ramp_frames;
           
       
            }
        } else {
            ASSERT_TRUE(pattern_calls.back().firing);
            ++firing_frames;
            pattern_calls.clear();
        }
        ASSERT_LT(ramp_frames + firing_frames, 2000);
    }
    EXPECT_EQ(ramp_frames, 64);
    EXPECT_EQ(ramp_frames + firing_frames, 540);   // and the 541st frame ends it
    EXPECT_EQ(vxm_rig_r16(part(0) + 10), 128u);
    int pause_frames = 0;
    while (!(vxm_rig_r8(part(22) + 1) & 1)) {
        const uint16_t ramp = (uint16_t)vxm_rig_r16(part(0) + 18);
        enemy_pass(SLOT);
        if (!(vxm_rig_r8(part(22) + 1) & 1)) { EXPECT_EQ(vxm_rig_r16(part(0) + 18), ramp ? ramp - 8u : 0u); }
        ++pause_frames;
        ASSERT_LT(pause_frames, 2000);
    }
    EXPECT_EQ(pause_frames, 129);
}

// Phase lengths: the pause by pods and count, the attack by count; the frame an attack
// ends does not push the core out and runs no pattern.
TEST(TypeA, PhaseTimersAtAChange) {
    struct Case {
        const char* what;
        uint8_t core_byte1, pods, count;
        uint16_t timer;
    } const cases[] = {
        {"a pause with pods", 1, 2, 0, 128},
        {"a pause without pods", 1, 0, 0, 80},
        {"a pause without pods, count 16", 1, 0, 16, 20},
        {"a pause with pods, count 16", 1, 2, 16, 128},
        {"an attack", 0, 2, 0, 540},
        {"an attack at count 16", 0, 2, 16, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeASetup s;
        s.pods = c.pods;
        s.count = c.count;
        fighting(s);
        vxm_rig_w8(part(22) + 1, c.core_byte1);
        vxm_rig_w8(part(0) + 14, c.pods);
        vxm_rig_w16(part(0) + 10, 0);
        vxm_rig_w8(part(0) + 4, c.count);
        pattern_calls.clear();
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part(0) + 10), c.timer);
        EXPECT_EQ(vxm_rig_r8(part(22) + 1) & 1, c.core_byte1 ^ 1u);
        EXPECT_EQ(pattern_calls.size(), c.core_byte1 ? 0u : 1u);
    }
}

// The ramp in pauses: down by 8 to 0, but held at a full 512 while the level is 16;
// in an attack it climbs by 8 until it has 512.
TEST(TypeA, RampSteps) {
    struct Case {
        const char* what;
        uint8_t core_byte1;
        uint8_t count;
        uint16_t before, after;
    } const cases[] = {
        {"pause", 0, 0, 0x0100, 0x00F8}, {"pause at 0", 0, 0, 0, 0},        {"pause, level 16, full", 0, 16, 0x0200, 0x0200},
        {"pause, level 16, part", 0, 16, 0x01F8, 0x01F0},                   {"attack", 1, 0, 0x01F8, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeASetup s;
        s.count = c.count;
        fighting(s);
        vxm_rig_w8(part(0) + 4, c.count);
        vxm_rig_w8(part(22) + 1, c.core_byte1);
        vxm_rig_w16(part(0) + 10, 50);
        vxm_rig_w16(part(0) + 18, c.before);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part(0) + 18), c.after);
    }
}

// The level: min(16, time level + count); the level clock steps the time level every
// 360 frames and restarts when the count changes; a template clock of 0 gives 0xFFFF.
TEST(TypeA, LevelFromTimeAndDestruction) {
    struct Case {
        const char* what;
        uint16_t clock;
        uint8_t time_level, seen, count;
        uint16_t clock_after;
        uint8_t time_after, level;
    } const cases[] = {
        {"the clock runs", 100, 3, 2, 2, 99, 3, 5},
        {"the clock runs out", 1, 3, 2, 2, 360, 4, 6},
        {"the time level is full", 1, 16, 0, 0, 360, 16, 16},
        {"the count changed", 100, 3, 2, 5, 360, 3, 8},
        {"capped at 16", 100, 10, 9, 9, 99, 10, 16},
        {"a clock of 0", 0, 0, 0, 0, 0xFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighting();
        vxm_rig_w16(part(0) + 20, c.clock);
        vxm_rig_w8(part(0) + 22, c.time_level);
        vxm_rig_w8(part(0) + 4, c.seen);
        vxm_rig_w8(part(0) + 5, c.count);
        vxm_rig_w16(part(0) + 10, 50);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part(0) + 20), c.clock_after);
        EXPECT_EQ(vxm_rig_r8(part(0) + 22), c.time_after);
        EXPECT_EQ(vxm_rig_r8(part(0) + 23), c.level);
        EXPECT_EQ(vxm_rig_r8(part(0) + 4), c.count);
    }
}

// The slot choice: slot = (tab128 + random byte) AND 7 at the next random index; a kind
// is taken twice in a row, never three times; with eight equal kinds the 256th draw is
// taken and +12/+13 stay.
TEST(TypeA, SlotChoiceRepeatRule) {
    // The draws at random index i + 1: tab128[(i+1) & 127] + random_a[i+2].
    auto slot_at = [](uint32_t index) {
        return (uint32_t)(enemy_random_tab128((index + 1) & 127) + enemy_random_a((index + 2) & 255)) & 7;
    };
    // A pause that ends on this frame, with the guard bytes and the random index given.
    auto attack_start = [](uint8_t last, uint8_t repeated, uint16_t index) {
        vxm_rig_w8(part(0) + 12, last);
        vxm_rig_w8(part(0) + 13, repeated);
        vxm_rig_w8(part(22) + 1, 0);
        vxm_rig_w16(part(0) + 10, 0);
        vxm_rig_w16(w_random_index, index);
        pattern_calls.clear();
        return enemy_pass(SLOT);
    };
    {
        SCOPED_TRACE("a new kind");
        fighting();
        attack_start(0xFF, 1, 0x0010);
        ASSERT_EQ(pattern_calls.size(), 1u);
        EXPECT_EQ(pattern_calls[0].slot, slot_at(0x10));
        EXPECT_EQ(vxm_rig_r8(part(0) + 12), slot_at(0x10) + 1);
        EXPECT_EQ(vxm_rig_r8(part(0) + 13), 0u);
    }
    {
        SCOPED_TRACE("the same kind a second time, then a third time refused");
        TypeASetup s;
        s.kinds = {7, 7, 7, 7, 1, 1, 1, 1};
        fighting(s);
        uint16_t index = 0;
        while (slot_at(index) >= 4) ++index;
        attack_start(7, 0, index);
        ASSERT_EQ(pattern_calls.size(), 1u);
        EXPECT_LT(pattern_calls[0].slot, 4u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 13), 1u);
        attack_start(7, 1, index);
        ASSERT_EQ(pattern_calls.size(), 1u);
        EXPECT_GE(pattern_calls[0].slot, 4u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 12), 1u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 13), 0u);
    }
    {
        SCOPED_TRACE("eight equal kinds");
        TypeASetup s;
        s.kinds = {3, 3, 3, 3, 3, 3, 3, 3};
        fighting(s);
        const EnemyPass p = attack_start(3, 1, 0);
        EXPECT_EQ(enemy_calls(p, RANDOM_BYTE).size(), 256u);
        ASSERT_EQ(pattern_calls.size(), 1u);
        EXPECT_EQ(pattern_calls[0].slot, slot_at(2 * 255));
        EXPECT_EQ(vxm_rig_r8(part(0) + 12), 3u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 13), 1u);
        EXPECT_EQ(enemy_check_points_in(p, 0x02CBCA, 0x02CBCC).size(), 256u);
    }
}

// The set-up entry is called with D0.w = 4 x slot from 0x02CBE0 and returns to 0x02CBE4;
// a firing entry is jumped to, and its part pass ends the main.
TEST(TypeA, PatternEntriesAreCalledAndJumpedThroughTheTables) {
    fighting();
    vxm_rig_w8(part(22) + 1, 0);
    vxm_rig_w16(part(0) + 10, 0);
    pattern_calls.clear();
    enemy_pass(SLOT);
    ASSERT_EQ(pattern_calls.size(), 1u);
    EXPECT_EQ(pattern_calls[0].ret, 0x02CBE4u);
    EXPECT_EQ(enemy_type_a_part_calls().size(), 14u);
    vxm_rig_w16(part(0) + 18, 0x0200);
    pattern_calls.clear();
    enemy_type_a_part_calls_clear();
    enemy_pass(SLOT);
    ASSERT_EQ(pattern_calls.size(), 1u);
    EXPECT_TRUE(pattern_calls[0].firing);
    EXPECT_EQ(pattern_calls[0].ret, 0x000ACCu);   // the main's own return
    EXPECT_EQ(enemy_type_a_part_calls().size(), 14u);
}

// A slot offset that points between the firing table's entries jumps to no routine: the
// run stops as untraced at that address.
TEST(TypeA, AFiringOffsetBetweenEntriesStopsUntraced) {
    fighting();
    vxm_test_override_clear();
    enemy_type_a_part_calls_listen();
    vxm_rig_w8(part(22) + 1, 1);
    vxm_rig_w16(part(0) + 10, 100);
    vxm_rig_w16(part(0) + 18, 0x0200);
    vxm_rig_w16(part(0) + 2, 2);
    EXPECT_EQ(enemy_pass(SLOT).stop, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, FIRINGS + 2);
}
