// The program image's tables of the attract demo and of the stage it plays: the demo
// setups with their recorded inputs, the stage controller's per-stage tables with the
// tile lists and background scripts they lead to, the spawn lists and the player ships'
// starting tables. See game_romset.h.
#include <cstdint>
#include <utility>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Stages the game knows (w_stage 0-6).
constexpr int kStages = 7;

// Where the data that the tables point at lies, clear of every table the game reads.
constexpr uint32_t DEMO_SCRIPTS = VXM_TEST_DEMO_POOL + 0x0100;        // 6 input scripts
constexpr uint32_t STAGE_CHECKPOINT_LISTS = VXM_TEST_DEMO_POOL + 0x0C00;
constexpr uint32_t STAGE_SCRIPT_HEADS = VXM_TEST_DEMO_POOL + 0x0D00;  // 3 longs a stage
constexpr uint32_t STAGE_SCRIPT_RECORDS = VXM_TEST_DEMO_POOL + 0x0E00;
constexpr uint32_t SPAWN_LISTS = VXM_TEST_DEMO_POOL + 0x0F00;
constexpr uint32_t GAME_DIFFICULTY = VXM_TEST_DEMO_POOL + 0x0F80;     // 4 tables of 8 bytes
constexpr uint32_t SHOT_COUNTS = VXM_TEST_DEMO_POOL + 0x1000;
constexpr uint32_t STRIP_LISTS_0 = VXM_TEST_DEMO_POOL + 0x2000;
constexpr uint32_t STRIP_LISTS_1 = VXM_TEST_DEMO_POOL + 0x4000;
constexpr uint32_t STRIP_LIST_BYTES = 0x1900;                        // 160 strips of 40 bytes

// The control byte of the recorded inputs: bit 0 up, 1 down, 2 left, 3 right, 4 button 1.
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, FIRE = 0x10;
constexpr uint8_t SCRIPT_END = 0xFF;

// A recorded input script: the two bytes at its address are never read (the reader
// moves on by 2 before its first read), then (count, value) pairs; the moves below are
// played in turn until about `frames` frames are covered, then the end marker.
std::vector<uint8_t> input_script(const std::vector<std::pair<uint8_t, uint8_t>>& moves, int frames) {
    std::vector<uint8_t> s = {0, 0};
    for (int played = 0; played < frames;)
        for (const auto& [count, value] : moves) {
            s.push_back(count);
            s.push_back(value);
            played += count ? count : 256;
        }
    s.push_back(1);
    s.push_back(SCRIPT_END);
    return s;
}

// A background script of the stage controller: the trigger of the first record, then the
// records (opcode word 4 x opcode, an operand long, the trigger of the next record). The
// last record given waits for ever: its own trigger is one the counter never reaches.
struct BgRecord {
    uint32_t opcode, operand;
};
constexpr uint32_t kNever = 0xFFFF;
uint32_t put_bg_script(uint8_t* rom, uint32_t at, const std::vector<std::pair<uint32_t, BgRecord>>& timed) {
    vxm_test_poke16(rom, at, timed.empty() ? kNever : timed[0].first);
    uint32_t r = at + 2;
    for (size_t i = 0; i < timed.size(); ++i, r += 8) {
        vxm_test_poke16(rom, r, 4 * timed[i].second.opcode);
        vxm_test_poke32(rom, r + 2, timed[i].second.operand);
        vxm_test_poke16(rom, r + 6, i + 1 < timed.size() ? timed[i + 1].first : kNever);
    }
    vxm_test_poke16(rom, r, 4 * 1);                  // opcode 1, no effect; never run
    vxm_test_poke32(rom, r + 2, 0);
    vxm_test_poke16(rom, r + 6, kNever);
    return r + 8;
}

// The three scripts of every stage: opcode 0 sets its layer's scroll speed (the operand's
// high word), opcode 19 makes layer 0's last ten strips repeat; script 1 then runs every
// opcode that does nothing (1, 2, 9-14, 16, 18), the sound of opcode 22 (the cursor's,
// number 1) and opcode 17, which starts an object of the muster kind in the group from
// slot 7 (kind and flags in the word at +2, D2's word at +4); script 2 is never run. On
// the image with the scoring rows script 1 runs, in place of all but one of the opcodes
// that do nothing, the commands that steer layer 1's strips and set the scene's words:
// the mark and save of its strip state (4) and the mark's clearing (5), its tile list
// twelve strips on (3), back by 480 bytes (6) and on again (7), the word after reader
// 2's (8), no continuation routine (15), the repeat of its last ten strips (21) and the
// current music's fade length (23), and at last it stops the counter (20). On the large
// objects' variants layer 1's last ten strips repeat from kLayer1RepeatAt on.
// The counter value at which script 1 of the image with the scoring rows stops the
// counter (opcode 20): the scoring game's last ship is then going down, and no row or
// volley comes after it; a demo's counter never gets there.
constexpr uint32_t kCounterStop = 1609;
// The counter value from which layer 1 repeats its last ten strips on the large objects'
// variants (opcode 21): before its tile lists run out in the runs that stay longest on
// the first stage (the auxiliary object's).
constexpr uint32_t kLayer1RepeatAt = 950;

void bg_scripts(uint8_t* rom) {
    const uint32_t heads[3] = {STAGE_SCRIPT_RECORDS, STAGE_SCRIPT_RECORDS + 0x20, STAGE_SCRIPT_RECORDS + 0xA0};
    put_bg_script(rom, heads[0], {{48, {0, 0x00500000}}, {96, {19, 0}}});
    if (vxm_test_scoring_rows())
        put_bg_script(rom, heads[1], {{56, {0, 0x00300000}}, {58, {4, 0}},  {59, {5, 0}},  {60, {3, STRIP_LISTS_1 + 480}},
                                      {61, {6, 0}},          {62, {7, 0}},  {63, {8, 0}},  {64, {15, 0}},
                                      {65, {21, 0}},         {66, {23, 0}}, {67, {18, 0}}, {68, {22, 0x00040000}},
                                      {70, {17, VXM_TEST_MUSTER_KIND << 24}}, {kCounterStop, {20, 0}}});
    else {
        std::vector<std::pair<uint32_t, BgRecord>> timed = {
            {56, {0, 0x00300000}}, {58, {1, 0}},  {59, {2, 0}},  {60, {9, 0}},
            {61, {10, 0}},         {62, {11, 0}}, {63, {12, 0}}, {64, {13, 0}},
            {65, {14, 0}},         {66, {16, 0}}, {67, {18, 0}}, {68, {22, 0x00040000}},
            {70, {17, VXM_TEST_MUSTER_KIND << 24}}};
        if (vxm_test_large_object_variant()) timed.push_back({kLayer1RepeatAt, {21, 0}});
        put_bg_script(rom, heads[1], timed);
    }
    put_bg_script(rom, heads[2], {});
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke32(rom, STAGE_SCRIPT_HEADS + 4 * i, heads[i]);
}

// The ship's hit box, 8 pixels each way; in the whole game's variant a point (its
// builder says why).
uint32_t ship_box() { return vxm_test_whole_game() ? 0 : 0x02000200; }

// The four quarters of the palette, 32 blocks each, as PaletteRange longs.
void put_palette_quarters(uint8_t* rom, uint32_t at) {
    for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, at + 4 * g, 0x00200000 | 0x400 * g);
}

}  // namespace

// rc_flow5_demo_start: three setups of 28 bytes (section and stage words, the two input
// script longs, then type, second choice and both power words of player 1 and of player
// 2), and rc_input_read_p1 / rc_input_read_p2: each demo's two scripts, firing while
// they weave, ending a little before the demo's own time limit of 2528 passes. The demos
// play stages 1-3: stage 0, where a game starts, has the volleys of
// game_romset_volleys.cpp.
void vxm_test_demo_setups_for_demo_start(uint8_t* rom) {
    struct Setup {
        uint32_t section, stage;
        uint32_t p1_type, p1_option, p1_power_a, p1_power_b;
        uint32_t p2_type, p2_option, p2_power_a, p2_power_b;
    };
    const Setup setups[3] = {
        {0, 1, 0, 0, 1, 0, 1, 0, 0, 1},
        {0, 2, 2, 1, 2, 1, 0, 1, 1, 2},
        {3, 3, 1, 0, 3, 2, 2, 0, 2, 3},
    };
    const std::vector<std::pair<uint8_t, uint8_t>> weaves[2] = {
        {{60, FIRE}, {40, UP | FIRE}, {90, LEFT | FIRE}, {30, FIRE}, {90, RIGHT | FIRE}, {40, DOWN | FIRE}},
        {{45, FIRE}, {80, RIGHT | FIRE}, {35, UP | FIRE}, {20, 0}, {80, LEFT | FIRE}, {35, DOWN | FIRE}},
    };
    uint32_t at = DEMO_SCRIPTS;
    for (int d = 0; d < 3; ++d) {
        const Setup& s = setups[d];
        const uint32_t e = DemoSetupTable + 28 * (uint32_t)d;
        vxm_test_poke16(rom, e, s.section);
        vxm_test_poke16(rom, e + 2, s.stage);
        for (int p = 0; p < 2; ++p) {
            const std::vector<uint8_t> script = input_script(weaves[(p + d) & 1], 2300 + 40 * d);
            vxm_test_poke32(rom, e + 4 + 4 * (uint32_t)p, at);
            vxm_test_poke_bytes(rom, at, script);
            at += ((uint32_t)script.size() + 1) & ~1u;
        }
        // On the image with the scoring rows player 2 plays every demo at full power (both
        // levels 4), so that his beams are the full-power ones.
        const bool full = vxm_test_scoring_rows();
        const uint32_t words[8] = {s.p1_type, s.p1_option, s.p1_power_a, s.p1_power_b,
                                   s.p2_type, s.p2_option, full ? 4 : s.p2_power_a, full ? 4 : s.p2_power_b};
        for (int w = 0; w < 8; ++w) vxm_test_poke16(rom, e + 12 + 2 * (uint32_t)w, words[w]);
    }
}

// rc_flow5_demo_start points w_difficulty_table at the demo's bytes by stage; the game
// start (rc_flow_game_start) takes one of four tables by option bits 0-1. The stage
// controller's layer-0 steps add the byte of the stage to the players' difficulty.
void vxm_test_difficulty_for_stage_controller(uint8_t* rom) {
    for (int st = 0; st < kStages; ++st) vxm_test_poke8(rom, DEMO_DIFFICULTY_TABLE + (uint32_t)st, 4 + 3 * (uint32_t)st);
    for (int t = 0; t < 4; ++t) {
        const uint32_t table = GAME_DIFFICULTY + 8 * (uint32_t)t;
        vxm_test_poke32(rom, DIFFICULTY_TABLES + 4 * (uint32_t)t, table);
        for (int st = 0; st < kStages; ++st) vxm_test_poke8(rom, table + (uint32_t)st, 4 * (uint32_t)t + 5 * (uint32_t)st);
    }
}

// rc_stage_controller's tables by stage: the music (4 x sound number 0x10 + stage), the
// counter at section 0, the layer-0 and layer-1 tile lists, the checkpoints and the
// three background scripts. Every stage scrolls the same long tile lists: 160 strips of
// ten 2 x 2 groups, each group a framed tile of colour bank 1-6, so the layers show
// where they stand. The checkpoints are sections 0 and 3 (layer 1's lists 64 strips on
// at the second). The background scripts (bg_scripts): layer 0 speeds up to 0x50 at
// counter 48 and repeats its last ten strips from counter 96 on, layer 1 slows to 0x30 at
// counter 56; each script then waits on a record whose trigger the counter never reaches.
void vxm_test_stage_tables_for_stage_controller(uint8_t* rom) {
    for (uint32_t list : {STRIP_LISTS_0, STRIP_LISTS_1})
        for (uint32_t strip = 0; strip < STRIP_LIST_BYTES / 40; ++strip)
            for (uint32_t g = 0; g < 10; ++g) {
                const uint32_t tile = 4 * (1 + (strip * 7 + g * 3 + (list == STRIP_LISTS_1 ? 5 : 0)) % 200);
                const uint32_t colour = 1 + (strip + g) % 6;
                vxm_test_poke32(rom, list + 40 * strip + 4 * g, colour << 24 | tile << 2);
            }
    const uint32_t checkpoints = STAGE_CHECKPOINT_LISTS;
    const uint32_t entries[3][3] = {{0, 0, 0}, {3, 64 * 40, 0}, {0x00FF, 0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int w = 0; w < 3; ++w) vxm_test_poke16(rom, checkpoints + 6 * (uint32_t)i + 2 * (uint32_t)w, entries[i][w]);
    bg_scripts(rom);
    for (int st = 0; st < kStages; ++st) {
        const uint32_t s = (uint32_t)st;
        vxm_test_poke16(rom, STAGE_MUSIC_TABLE + 2 * s, 4 * (0x10 + s));
        vxm_test_poke16(rom, STAGE_COUNTER_BASE + 2 * s, 0);
        vxm_test_poke32(rom, STAGE_STRIP0_LISTS + 4 * s, STRIP_LISTS_0);
        vxm_test_poke32(rom, STAGE_STRIP1_LISTS + 4 * s, STRIP_LISTS_1);
        vxm_test_poke32(rom, STAGE_CHECKPOINTS + 4 * s, checkpoints);
        vxm_test_poke32(rom, STAGE_SCRIPTS + 4 * s, STAGE_SCRIPT_HEADS);
    }
}

// rc_spawn_scheduler: a spawn list for each stage and bullet set, 11 longs, all the same
// list (entry 0, the stage a game starts on, is vxm_test_volleys_for_spawn_scheduler's). It names only the player carrier, at the stage's first counter value (the
// counter at section 0), in slot group 7, without scroll compensation (obj_flags bit 6:
// the carrier follows the view itself), on its path (game_romset_play.cpp); then the
// closing entry, whose trigger the counter never reaches. In the attract demo the
// carrier's entry comes before the stage controller's preparation is over and is
// passed over, as the scheduler passes every entry there.
void vxm_test_spawn_lists_for_spawn_scheduler(uint8_t* rom) {
    if (vxm_test_whole_game()) return;   // vxm_test_whole_game_spawn_lists writes every stage's
    vxm_test_poke32(rom, SPAWN_LISTS, 0x00000000);
    vxm_test_poke32(rom, SPAWN_LISTS + 4, VXM_TEST_CARRIER_KIND << 24 | 0x40u << 16 | VXM_TEST_CARRIER_PATH);
    vxm_test_poke16(rom, SPAWN_LISTS + 8, 0x7FFF);
    for (uint32_t i = 1; i < 12; ++i) vxm_test_poke32(rom, SPAWN_LIST_TABLE + 4 * i, SPAWN_LISTS);
}

// rc_player1_task / rc_player2_task, first run and frame ending: the five initial words
// (present, the builder's ship, a start low on the screen), the 54-byte block of
// +10..+63 (a 32 x 32 sprite centred on the position, no direction, 3 bombs), the three
// variants of each player (colour, speed, ship code 20 codes apart, a hit box of 16
// pixels), the shot-count pointers (a zeroed block: no shot table is built yet), the
// fire words (each with its word +54, 0), the mode byte and the five poses of the tilt,
// all on the ship's code.
void vxm_test_player_tables_for_player_tasks(uint8_t* rom) {
    const uint32_t init[2][5] = {{0x8000, 0x0000, VXM_TEST_SHIP_CODE, 0x0C00, 0x1400},
                                 {0x8000, 0x0000, VXM_TEST_SHIP_CODE, 0x0C00, 0x2C00}};
    for (uint32_t w = 0; w < 5; ++w) {
        vxm_test_poke16(rom, PLAYER_INIT_WORDS_P1 + 2 * w, init[0][w]);
        vxm_test_poke16(rom, PLAYER_INIT_WORDS_P2 + 2 * w, init[1][w]);
    }
    std::vector<uint8_t> block(54, 0);
    auto put16 = [&](uint32_t field, uint32_t v) {
        block[field - 10] = (uint8_t)(v >> 8);
        block[field - 9] = (uint8_t)v;
    };
    put16(10, 0x0202);          // size: 2 x 2 units of 16 pixels
    put16(12, 0xFC00);          // display offsets: -16 pixels on both axes
    put16(14, 0xFC00);
    block[27 - 10] = 0x80;      // dir: none held
    block[36 - 10] = 3;         // bombs
    block[37 - 10] = 3;         // bombs per ship
    vxm_test_poke_bytes(rom, PLAYER_INIT_BLOCK, block);
    for (uint32_t v = 0; v < 3; ++v) {
        const uint32_t code = VXM_TEST_SHIP_CODE + 20 * v;
        for (uint32_t p = 0; p < 2; ++p) {
            const uint32_t e = (p ? PLAYER_VARIANTS_P2 : PLAYER_VARIANTS_P1) + 8 * v;
            vxm_test_poke8(rom, e, 1 + v + 3 * p);
            vxm_test_poke8(rom, e + 1, 0x18 + 4 * v);
            vxm_test_poke16(rom, e + 2, code);
            vxm_test_poke32(rom, e + 4, ship_box());      // x - 8 .. x + 8
        }
        for (uint32_t table : {SHOT_COUNT_PTRS_MODE0, SHOT_COUNT_PTRS_MODE1})
            for (uint32_t second = 0; second < 2; ++second)
                vxm_test_poke32(rom, table + 12 * second + 4 * v, SHOT_COUNTS + 0x40 * v + 0x20 * second);
        vxm_test_poke32(rom, SHOT_COUNT_PTRS_TYPE_A + 4 * v, SHOT_COUNTS + 0x100 + 0x40 * v);
        vxm_test_poke32(rom, SHOT_COUNT_PTRS_TYPE_B + 4 * v, SHOT_COUNTS + 0x120 + 0x40 * v);
        vxm_test_poke16(rom, FIRE_WORDS_MODE0 + 4 * v, 0x0803 + 0x0100 * v);
        vxm_test_poke16(rom, FIRE_WORDS_MODE0 + 4 * v + 2, 0);
        vxm_test_poke16(rom, FIRE_WORDS_MODE1 + 4 * v, 0x0604 + 0x0100 * v);
        vxm_test_poke16(rom, FIRE_WORDS_MODE1 + 4 * v + 2, 0);
        vxm_test_poke8(rom, MODE_BYTE56 + v, 1 + v);
    }
    for (int i = -2; i <= 2; ++i) {
        vxm_test_poke16(rom, (uint32_t)((int)POSE_CODES + 2 * i), VXM_TEST_SHIP_CODE);
        vxm_test_poke32(rom, (uint32_t)((int)POSE_BOXES + 4 * i), ship_box());
    }
}

// rc_fade_start_18, rc_fade_start_1c and rc_fade_start_20 (the starters without a source
// of their own, among them the demo's fade to its end and the stage's fade in): the
// four quarters of the palette, 32 blocks each.
void vxm_test_fade_quarters_for_fade_starters(uint8_t* rom) { put_palette_quarters(rom, FADE_QUARTERS_DEFAULT); }

// rc_fade_start_20_src from large object C's scene transition: the same four quarters.
void vxm_test_fade_source_for_scene_transition(uint8_t* rom) { put_palette_quarters(rom, TRANSITION_FADE_SOURCE); }

// rc_fade_step_18 and rc_fade_step_20 take the colours of the quarter they rewrite from
// the stage's row of four group addresses, plus the range's byte offset; groups 2 and 3
// advance 512 bytes a block. Every stage's row leads to the default palette: the sprite
// blocks for groups 0 and 1, the tile banks for groups 2 and 3, so that a fade in ends
// on the colours rc_palette_load_default gives.
void vxm_test_stage_palettes_for_quarter_fades(uint8_t* rom) {
    const uint32_t groups[4] = {DEFAULT_PALETTE_BLOCKS, DEFAULT_PALETTE_BLOCKS, DEFAULT_PALETTE_BANKS - 0x800,
                                DEFAULT_PALETTE_BANKS + 32 * 512 - 0xC00};
    for (uint32_t st = 0; st < kStages; ++st)
        for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, STAGE_PALETTE_TABLE + 16 * st + 4 * g, groups[g]);
}

// rc_player_shadow_draw: no stage has a ground test (a zero long for each of stages 0-6,
// the second loop's last one too; the first stage's is a test on the ground-probe
// variants), and the shadow shows the builder's ship whatever the bank.
void vxm_test_shadow_tables_for_player_shadow_draw(uint8_t* rom) {
    for (uint32_t st = 0; st < 7; ++st)
        vxm_test_poke32(rom, SHADOW_STAGE_TESTS + 4 * st, vxm_test_ground_probe(SHADOW_STAGE_TESTS, st));
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke16(rom, PLAYER_SHADOW_CODES - 4 + 2 * i, VXM_TEST_SHIP_CODE);
}

// rc_player_ship_draw and rc_ship_exhaust_draw: the overlays' attributes and codes by ship type and
// frame, the exhausts' x offsets, and every exhaust table's lists by bank (types 0 and
// 2: 9 longs read below the table's address; type 1: 17 longs around it), all leading to
// one list of six frames of the builder's marker ring.
void vxm_test_exhaust_tables_for_player_ship_draw(uint8_t* rom) {
    constexpr uint32_t kFlameFrames = VXM_TEST_DEMO_POOL + 0x0FC0;
    for (uint32_t f = 0; f < 6; ++f) vxm_test_poke16(rom, kFlameFrames + 2 * f, VXM_TEST_MARKER_CODE + 4 * (f % 3));
    for (uint32_t t = 0; t < 3; ++t) {
        vxm_test_poke16(rom, OVERLAY48_ATTRS + 2 * t, 0x0930);
        vxm_test_poke16(rom, OVERLAY64_ATTRS + 2 * t, 0x0930);
        vxm_test_poke16(rom, EXHAUST_SMALL_X + 2 * t, 0);
        vxm_test_poke16(rom, EXHAUST_LARGE_X + 2 * t, 0);
    }
    for (uint32_t f = 0; f < 4; ++f) {
        vxm_test_poke16(rom, OVERLAY48_CODES + 2 * f, VXM_TEST_SHIP_CODE);
        vxm_test_poke16(rom, OVERLAY64_CODES + 2 * f, VXM_TEST_SHIP_CODE);
    }
    for (uint32_t table : {EXHAUST_SMALL_T0, EXHAUST_SMALL_T2, EXHAUST_LARGE_T0, EXHAUST_LARGE_T2})
        for (uint32_t n = 0; n <= 8; ++n) vxm_test_poke32(rom, table - 4 * n, kFlameFrames);
    for (uint32_t i = 0; i < 17; ++i) vxm_test_poke32(rom, EXHAUST_T1_LISTS - 32 + 4 * i, kFlameFrames);
}
