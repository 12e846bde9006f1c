// The translated game on the synthetic game ROM set (support/image/game_romset.h), run by the
// real programs: the probe (the built-in adapter headless, with work-RAM words watched
// and player 1's inputs held) and the frontend. Pictures of each screen go to
// "e2e-shots" in the build folder, to be looked at; they are not compared with stored
// images.
//
// How far the game runs is bounded by the translation: the attract cycle runs up to the
// demo, and a game start into its first pass; both stop at the first task that is not
// translated yet. The service mode runs on its own.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"

namespace {

// The screens the game reaches, each a picture at a fixed frame with player 1's inputs
// held: the next screen that the translation reaches is one more line here (and its
// tables one more function in the builder). Holding the test switch through the boot
// (120 serviced vertical blanks) enters the service mode at the top of the first
// main-loop pass, before slot 0 runs; button 1 enters the chosen item.
struct Screen {
    const char* name;
    int frame;
    std::vector<std::string> held;
};
const Screen kScreens[] = {
    {"boot", 340, {}},
    {"service-menu", 600, {"service@150-400"}},
    {"switch-test", 700, {"service@150-400", "btn1@500-505"}},
    {"switch-test-up", 700, {"service@150-400", "btn1@500-505", "up@690-700"}},
    {"sound-test", 700, {"service@150-400", "down@450-455", "down@470-475", "btn1@500-505"}},
    {"settings", 700, {"service@150-400", "down@450-455", "btn1@500-505"}},
    {"settings-changed", 700, {"service@150-400", "down@450-455", "btn1@500-505", "down@600-602", "btn1@640-645"}},
    {"ranking", 1000, {}},
    {"picture", 1350, {}},
    {"title", 2100, {}},
};

Raster screen_shot(const std::string& name) {
    for (const Screen& s : kScreens)
        if (name == s.name) return probe_shot(s.frame, s.name, s.held);
    ADD_FAILURE() << "no screen " << name;
    return Raster{};
}

// The ink of text-layer colours 0 (white) and 1 (yellow) of the builder's default palette,
// 5-bit components widened as the board does ((c << 3) | (c >> 2)).
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t YELLOW = 0xFFFF21;
constexpr uint32_t CYAN = 0x21FFFF;     // colour 2
constexpr uint32_t ORANGE = 0xFF8421;   // colours 6, 14, ..., 62

// A cell of the text layer as raster pixels: column c covers x 8c..8c+7 and row r
// covers y 8r..8r+7, with the builder's scroll offsets.
int ink_in_cell(const Raster& r, uint32_t colour, int row, int column) {
    return r.count(colour, 8 * column, 8 * column + 7, 8 * row, 8 * row + 7);
}


TEST(E2eGame, BootPassesBothTestsAndRunsTheAttractCycleToTheDemo) {
    const ProbeRun run = probe({"watch", romset(), "5000", hex(w_checksum_error), hex(w_ram_error_addr),
                                hex(w_flow_state)});
    // The RAM test and the checksum pass: neither error word is ever set.
    ASSERT_EQ(run.seen(w_checksum_error).size(), 1u) << run.out;
    EXPECT_EQ(run.at(w_checksum_error, run.frames), 0u);
    ASSERT_EQ(run.seen(w_ram_error_addr).size(), 1u) << run.out;
    EXPECT_EQ(run.at(w_ram_error_addr, run.frames), 0u);
    // After the boot screen's typing and its wait of 361 frames the flow runs the attract
    // cycle: attract start, ranking, the two picture screens, the restart, the title, the
    // credits screen, and the demo start. The demo plays to its end without a stop, and
    // the cycle begins again with the attract start.
    EXPECT_EQ(flow_states_seen(run), (std::vector<uint32_t>{0, 2, 13, 12, 14, 1, 3, 5, 2})) << run.out;
    ASSERT_GE(run.seen(w_flow_state).size(), 2u);
    EXPECT_GT(run.seen(w_flow_state)[1].first, 361);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.out.find("untraced code at"), std::string::npos) << run.out;
    EXPECT_EQ(run.at(w_flow_state, run.frames), 2u);
    // Every table on the way is in the image: nothing reads outside the board's memory.
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;

    // A button held from before the wait ends it in its first frame: the ranking screen
    // comes about 360 frames earlier.
    const ProbeRun pressed = probe({"watch", romset(), "4000", hex(w_flow_state), "btn1@330-3999"});
    ASSERT_GE(pressed.seen(w_flow_state).size(), 2u) << pressed.out;
    EXPECT_EQ(pressed.seen(w_flow_state)[1].second, 2u);
    EXPECT_LT(pressed.seen(w_flow_state)[1].first, run.seen(w_flow_state)[1].first - 300) << pressed.out;
}

TEST(E2eGame, BootScreenShowsTheTypedTexts) {
    const Raster r = screen_shot("boot");
    ASSERT_EQ(r.w, 320);
    // Message 0 "HOLVANE TEST", yellow, typed two tiles tall from row 5, column 35
    // (the entry's column 37 less two): each letter's upper half in column 35 and its
    // lower half in column 34 of its row; the space (row 12) shows nothing.
    const char* title = "HOLVANE TEST";
    for (int i = 0; title[i]; ++i) {
        const int row = 5 + i;
        const int ink = ink_in_cell(r, YELLOW, row, 35) + ink_in_cell(r, YELLOW, row, 34);
        if (title[i] == ' ')
            EXPECT_EQ(ink, 0) << "row " << row;
        else
            EXPECT_GT(ink, 8) << "row " << row << " '" << title[i] << "'";
    }
    // Message 1 "SYNTHETIC ROM", white, from row 5 in columns 31 and 30.
    EXPECT_GT(ink_in_cell(r, WHITE, 5, 31) + ink_in_cell(r, WHITE, 5, 30), 8);
    // Nothing yellow between the title and the columns of the last message (14, whose
    // typing may have begun: columns 7 and 6).
    EXPECT_EQ(r.count(YELLOW, 64, 271, 0, 239), 0);
    EXPECT_EQ(r.count(YELLOW, 288, 319, 0, 239), 0);
}

TEST(E2eGame, DemoStartsFromItsFirstSetupOnTheStageTables) {
    // The first demo takes setup 0: its stage, both input scripts as they stand in the
    // table; then the stage controller's first run loads the readers from the stage's
    // scripts (the builder's first records lie past the 41 steps that a start skips, so
    // the readers stand on them) and the
    // strip records from the stage's tile lists at checkpoint section 0, and player 1's
    // first run puts the ship where the initial words say. (The run goes on until the
    // first object handler that is not translated yet, and stops there.)
    const std::vector<uint8_t> rom = vxm_test_game_program();
    const uint32_t setup = DemoSetupTable;
    const uint32_t stage = vxm_test_peek16(rom.data(), setup + 2);
    const uint32_t script1 = vxm_test_peek32(rom.data(), setup + 4), script2 = vxm_test_peek32(rom.data(), setup + 8);
    const uint32_t strip0 = vxm_test_peek32(rom.data(), STAGE_STRIP0_LISTS + 4 * stage);
    const uint32_t strip1 = vxm_test_peek32(rom.data(), STAGE_STRIP1_LISTS + 4 * stage);
    const uint32_t init_x = vxm_test_peek16(rom.data(), PLAYER_INIT_WORDS_P1 + 6);
    const uint32_t init_y = vxm_test_peek16(rom.data(), PLAYER_INIT_WORDS_P1 + 8);
    const uint32_t scripts = vxm_test_peek32(rom.data(), STAGE_SCRIPTS + 4 * stage);
    const uint32_t trigger0 = vxm_test_peek16(rom.data(), vxm_test_peek32(rom.data(), scripts));
    const uint32_t trigger1 = vxm_test_peek16(rom.data(), vxm_test_peek32(rom.data(), scripts + 4));
    ASSERT_NE(script1, 0u);
    ASSERT_NE(strip0, 0u);

    const uint32_t watched[] = {w_stage, w_demo_ptr1, w_demo_ptr1 + 2, w_demo_ptr2, w_demo_ptr2 + 2,
                                w_bg_reader0, w_bg_reader1, w_bg_strip0 + 2, w_bg_strip0 + 4,
                                w_bg_strip1 + 2, w_bg_strip1 + 4, w_player1 + 6, w_player1 + 8};
    std::vector<std::string> args = {"watch", romset(), "4000", hex(w_flow_state)};
    for (uint32_t a : watched) args.push_back(hex(a));
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    // The words as the demo's first passes set them, whether the run stops there or goes
    // on.
    int start = -1;
    for (const auto& [frame, value] : run.seen(w_flow_state))
        if (value == 5 && start < 0) start = frame - 1;
    ASSERT_GE(start, 0) << run.out;
    auto first = [&](uint32_t a) { return run.first_after(a, start); };
    EXPECT_EQ(first(w_stage), stage);
    EXPECT_EQ(first(w_demo_ptr1) << 16 | first(w_demo_ptr1 + 2), script1);
    EXPECT_EQ(first(w_demo_ptr2) << 16 | first(w_demo_ptr2 + 2), script2);
    EXPECT_EQ(first(w_bg_reader0), trigger0) << run.out;
    EXPECT_EQ(first(w_bg_reader1), trigger1);
    EXPECT_EQ(first(w_bg_strip0 + 2) << 16 | first(w_bg_strip0 + 4), strip0);
    EXPECT_EQ(first(w_bg_strip1 + 2) << 16 | first(w_bg_strip1 + 4), strip1);
    EXPECT_EQ(first(w_player1 + 6), init_x);
    EXPECT_EQ(first(w_player1 + 8), init_y);
}

TEST(E2eGame, RankingScreenShowsEachRankInItsColourWithIconsAndMarkers) {
    const Raster r = screen_shot("ranking");
    ASSERT_EQ(r.w, 320);
    // The scores run along raster y from 144; rank 1's (raster x 248-279) takes the
    // yellow of the last long of the digit attribute table, rank 2's (200-231) the cyan
    // of the long before it.
    EXPECT_GT(r.count(YELLOW, 248, 279, 144, 215), 100);
    EXPECT_EQ(r.count(CYAN, 248, 279, 144, 215), 0);
    EXPECT_GT(r.count(CYAN, 200, 231, 144, 215), 100);
    // Rank 1's type icon (type 0, player 1: cyan) in text-layer rows 6-7, columns 29-30.
    int icon = 0;
    for (int row = 6; row <= 7; ++row)
        for (int column = 29; column <= 30; ++column) icon += ink_in_cell(r, CYAN, row, column);
    EXPECT_GT(icon, 40);
    // Rank 1's marker, a 32 x 32 sprite at raster (248, 28), is drawn.
    EXPECT_GT(32 * 32 - r.count(0, 248, 279, 28, 59), 20);
}

TEST(E2eGame, PictureScreenFadesItsStillPictureIn) {
    // The still picture stands in text-layer lines 11-18 (columns 28-21) in colour 62,
    // whose block the ranking's closing made black: the picture's fade brings its orange
    // ink back.
    const Raster r = screen_shot("picture");
    ASSERT_EQ(r.w, 320);
    EXPECT_GT(r.count(ORANGE, 8 * 21, 8 * 28 + 7, 0, 223), 300);
    EXPECT_EQ(r.count(ORANGE, 0, 8 * 21 - 1, 0, 239), 0);
}

TEST(E2eGame, SpriteGridSceneRunsThroughItsPictureFrames) {
    // The second picture screen's text-layer block (lines 11-23, places 10-20) steps
    // through the frame table: 100 frames apart it shows other frames, each with ink.
    const Raster a = probe_shot(1550, "scene");
    const Raster b = probe_shot(1650, "scene-later");
    ASSERT_EQ(a.w, 320);
    ASSERT_EQ(b.w, 320);
    const int area = 104 * 88;
    EXPECT_GT(area - a.count(0, 128, 231, 80, 167), 200);
    EXPECT_GT(area - b.count(0, 128, 231, 80, 167), 200);
    int differ = 0;
    for (int x = 128; x <= 231; ++x)
        for (int y = 80; y <= 167; ++y) differ += a.at(x, y) != b.at(x, y);
    EXPECT_GT(differ, 100);
}

TEST(E2eGame, TitleScreenShowsItsSpriteTextsUpright) {
    const Raster r = screen_shot("title");
    ASSERT_EQ(r.w, 320);
    // The first title line, "HOLVANE FRONTEND", is a row of 16 x 16 sprites from raster
    // x 32 (D3 0x0800), raster y 0, 8 pixels apart (D4 += 0x200). Unmirrored, sprite
    // pixel (row r, column k) shows the upright glyph's pixel (x = r, y = 15 - k), so the
    // line reads left to right along raster y with its glyphs' tops at raster x 47. A
    // pixel of the strip shows the text's colour exactly where one of the glyphs has ink;
    // a mirrored board (the line turned on its head) or glyphs set wider than their step
    // fail this.
    const char* line = "HOLVANE FRONTEND";
    const int n = (int)std::strlen(line), x0 = 32, w = 8 * n + 8;
    std::vector<uint8_t> ink((size_t)16 * w, 0);
    for (int i = 0; i < n; ++i) {
        const std::vector<uint8_t> g = vxm_test_sprite_glyph(line[i]);
        for (int row = 0; row < 16; ++row)
            for (int k = 0; k < 16; ++k)
                if (g[(size_t)(15 - k) * 16 + row] != 0 && 8 * i + row < w) ink[(size_t)k * w + 8 * i + row] = 1;
    }
    // The text's colour: the one of the first pixel where a glyph has ink.
    uint32_t colour = 0;
    for (int i = 0; i < 16 * w && colour == 0; ++i)
        if (ink[(size_t)i]) colour = r.at(x0 + i / w, i % w);
    int inked = 0, wrong = 0;
    for (int k = 0; k < 16; ++k)
        for (int y = 0; y < w; ++y) {
            const uint32_t px = r.at(x0 + k, y);
            if (ink[(size_t)k * w + y]) ++inked;
            // Elsewhere the title picture may show behind the text, never its colour.
            wrong += ink[(size_t)k * w + y] ? px != colour : px == colour;
        }
    EXPECT_GT(inked, 20 * n);
    EXPECT_NE(colour, 0u);
    EXPECT_EQ(wrong, 0) << "of " << 16 * w << " pixels";
}

// The frontend runs go in test mode: under a shared virtual display the windows of
// parallel runs take the focus from each other, and outside test mode a focus loss opens
// the pause menu, which then waits for a player who never comes.
TEST(E2eGame, FrontendShowsTheBootScreenAndItsShot) {
    E2eFolders f("game-frontend");
    ASSERT_TRUE(copy_game_profile(f));
    const std::string shot = shot_dir() + "/frontend-boot.png";
    std::remove(shot.c_str());
    E2eResult run = e2e_run(f, {"--test", "--game", "vexmoor", "--rom", romset(), "--start", "--turbo", "--frames",
                                "340", "--shot-at", "330", shot});
    ASSERT_FALSE(run.timed_out) << run.err;
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("untraced"), std::string::npos) << run.err;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << shot;
    // The frontend scales the picture into its window: the title's yellow is there.
    int yellow = 0;
    for (int i = 0; i < w * h; ++i) yellow += px[3 * i] > 200 && px[3 * i + 1] > 200 && px[3 * i + 2] < 100;
    stbi_image_free(px);
    EXPECT_GT(yellow, 100);
}

TEST(E2eGame, TwoRunsGiveTheSameHashAndTheSelftestIsIdentical) {
    const ProbeRun a = probe({"run", romset(), "330"});
    const ProbeRun b = probe({"run", romset(), "330"});
    ASSERT_EQ(a.frames, 330) << a.out;
    EXPECT_EQ(a.hash.size(), 16u);
    EXPECT_EQ(a.hash, b.hash);
    const ProbeRun c = probe({"run", romset(), "331"});
    EXPECT_NE(c.hash, a.hash);

    E2eFolders f("game-selftest");
    ASSERT_TRUE(copy_game_profile(f));
    E2eResult run = e2e_run(f, {"--game", "vexmoor", "--selftest-state", "200", "150", "--turbo", romset()});
    ASSERT_FALSE(run.timed_out);
    EXPECT_NE(run.err.find("-> IDENTICAL (deterministic)"), std::string::npos) << run.err;
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

TEST(E2eGame, CoinsBecomeCreditsByTheFirstCoinageWithTheCoinSound) {
    // A coin line is on for 6 frames from the frame after the press and counted at its
    // release; coinage 0 of the default settings is 1 coin 1 credit. Each coin starts
    // sound 0, whose script plays the "ding" sample; the boot itself plays nothing.
    const ProbeRun silent = probe({"watch", romset(), "420", hex(w_credits)});
    EXPECT_EQ(silent.audio_peak, 0) << silent.out;
    EXPECT_EQ(silent.seen(w_credits).size(), 1u);
    const ProbeRun run = probe({"watch", romset(), "420", hex(w_credits), hex(w_credits_seen), "coin@300-300",
                                "coin@320-320"});
    EXPECT_GT(run.audio_peak, 1000) << run.out;
    EXPECT_EQ(run.at(w_credits, 306), 0u) << run.out;
    EXPECT_EQ(run.at(w_credits, 307), 1u) << run.out;
    EXPECT_EQ(run.at(w_credits_seen, 307), 0u);
    EXPECT_EQ(run.at(w_credits, 327), 2u);
    EXPECT_EQ(run.at(w_credits_seen, 327), 1u);
}

TEST(E2eGame, CoinsAndStartFollowThePriceTable) {
    // Option bits 4-5 choose chute 1's coinage from the builder's table (0: 1 coin 1
    // credit, 2: 2 coins 1 credit); bit 0 gives a credit a coin whatever the coinage and
    // makes a start cost two. Coins go in during the boot's wait and end it; then the
    // attract start shows the start screen (state 4) if the credits pay for a start, else
    // the ranking (state 2). A start then takes its price and begins the game start
    // (state 11), and the run stops in the next pass, at the first task that is not
    // translated yet (GameStartRunsItsTasksUpToTheFirstUntranslatedRoutine).
    struct Case {
        uint8_t options;
        std::vector<std::string> coins;
        uint32_t credits;      // after the coins
        uint32_t screen;       // the state after the boot
        uint32_t after_start;  // credits after player 1's start button at frame 520
    };
    const Case cases[] = {
        {0x00, {"coin@300-300"}, 1, 4, 0},
        {0x00, {"coin@300-300", "coin@320-320"}, 2, 4, 1},
        {0x20, {"coin@300-300"}, 0, 2, 0},
        {0x20, {"coin@300-300", "coin@320-320"}, 1, 4, 0},
        {0x20, {"coin@300-300", "coin@320-320", "coin@340-340", "coin@360-360", "coin@380-380"}, 2, 4, 1},
        {0x01, {"coin@300-300"}, 1, 2, 1},
        {0x01, {"coin@300-300", "coin@320-320", "coin@340-340"}, 3, 4, 1},
    };
    for (const Case& c : cases) {
        const std::string set = c.options == 0 ? romset() : vxm_test_game_romset_with_options(c.options);
        const std::string what = "options " + std::to_string(c.options) + ", " + std::to_string(c.coins.size()) + " coins";
        std::vector<std::string> args = {"watch", set, "600", hex(w_flow_state), hex(w_credits), "start@520-525"};
        args.insert(args.end(), c.coins.begin(), c.coins.end());
        const ProbeRun run = probe(args);
        EXPECT_EQ(run.at(w_credits, 420), c.credits) << what << "\n" << run.out;
        // The attract start stores state 2 first and then, in the same pass, 4 when the
        // credits pay; a frame may end between the two.
        const auto& seen = run.seen(w_flow_state);
        ASSERT_GE(seen.size(), 2u) << what << "\n" << run.out;
        EXPECT_EQ(run.at(w_flow_state, seen[1].first + 10), c.screen) << what;
        // Only the start screen takes a start: it takes the price and the game start
        // follows; elsewhere the button does nothing.
        EXPECT_EQ(run.last(w_credits), c.after_start) << what;
        if (c.screen == 4)
            EXPECT_EQ(run.last(w_flow_state), 11u) << what << "\n" << run.out;
        else
            EXPECT_EQ(run.result, 0) << what << "\n" << run.out;
    }
}

TEST(E2eGame, GameStartRunsItsTasksIntoTheTypeSelection) {
    // A start takes the credit and launches the player-1 task, the play tasks and an
    // object of kind 0xA1 in slot group 7 (its first slot, 7), then state 11. The next
    // pass runs them in slot order: player 1's first run marks the player present, the
    // object's first run takes its type from the image and ends (its type is the generic
    // end), and slot 57 runs the players' pools and the drawing of pool C's large object
    // (there is none). Without a choice the type selection then runs on to the end of the
    // run.

    constexpr uint32_t SLOT7 = w_task_records + 64 * 7;
    const ProbeRun run = probe({"watch", romset(), "700", hex(w_flow_state), hex(w_mode_bits), hex(SLOT7),
                                hex(SLOT7 + 2), hex(SLOT7 + 12), hex(w_player1), "coin@300-300", "start@520-525"});
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    EXPECT_EQ(run.last(w_flow_state), 11u) << run.out;
    EXPECT_EQ(run.last(w_mode_bits), 0x00E0u);
    EXPECT_EQ(run.last(w_player1), 0x8000u);
    // Started as 0x8000 + slot with kind byte 0xA1; ended by its first run, which set
    // bit 0 of byte +2.
    bool started = false;
    for (const auto& [frame, value] : run.seen(SLOT7)) started |= value == 0x8007;
    EXPECT_TRUE(started) << run.out;
    EXPECT_EQ(run.last(SLOT7 + 12) >> 8, 0xA1u);
    EXPECT_EQ(run.last(SLOT7), 0u);
    EXPECT_EQ(run.last(SLOT7 + 2) & 0x0100, 0x0100u);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.out.find("untraced code at"), std::string::npos) << run.out;
}

// Coin, start, and the choices on the type-selection screen: after the slide-in down
// and button 1 (variant 1), in the option phase right and button 1 (option 1).
const std::vector<std::string> kTypeChoice = {"coin@300-300", "start@520-525", "down@580-582", "btn1@595-597",
                                              "right@680-682", "btn1@700-702"};

TEST(E2eGame, TypeSelectionChoiceStartsPlayWithTheChosenTypeAndOption) {
    // The screen opens in state 11; down moves the variant cursor to 1 and w_p1_type
    // follows it, button 1 confirms it and the option phase clears +30; right selects
    // option 1. The confirmation of the option closes the screen: play (state 7) starts
    // 96 frames later with type 1 and option 1 in the player record's +28 and +30.

    std::vector<std::string> args = {"watch", romset(), "1400", hex(w_flow_state), hex(w_p1_type),
                                     hex(w_p1_type_option), hex(w_player1 + 28), hex(w_player1 + 30), hex(w_p1_type_phase)};
    args.insert(args.end(), kTypeChoice.begin(), kTypeChoice.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    EXPECT_EQ(flow_states_seen(run), (std::vector<uint32_t>{0, 2, 4, 11, 7})) << run.out;
    int play = -1;
    for (const auto& [frame, value] : run.seen(w_flow_state))
        if (value == 7) play = frame;
    ASSERT_GT(play, 0) << run.out;
    // The variant is chosen by the down press, before the option phase begins.
    EXPECT_EQ(run.first_after(w_p1_type, 525), 1u);
    EXPECT_EQ(run.at(w_p1_type, 620), 1u);
    EXPECT_EQ(run.at(w_player1 + 30, 675), 0u);
    EXPECT_EQ(run.at(w_p1_type_phase, 675), 0u);
    // Play starts 96 frames after the option's confirmation by the button press of frame
    // 700, which the screen takes within a few frames.
    EXPECT_GE(play - 96, 700) << run.out;
    EXPECT_LE(play - 96, 710) << run.out;
    EXPECT_EQ(run.at(w_p1_type, play), 1u);
    EXPECT_EQ(run.at(w_p1_type_option, play), 1u);
    EXPECT_EQ(run.at(w_player1 + 28, play), 1u);
    EXPECT_EQ(run.at(w_player1 + 30, play), 1u);
    EXPECT_EQ(run.last(w_flow_state), 7u);
}

TEST(E2eGame, SecondPlayerJoiningTheTypeSelectionGetsHisOwnPanel) {
    // Two coins give two credits; player 1 starts and makes kTypeChoice's choices, and
    // while the screen runs player 2 presses his start. The join takes the second credit
    // and clears both "not in play" bits (mode bits 0x0080); the next pass runs player
    // 2's first panel frame: one more player selecting (+86 from 1 to 2), the timer back
    // at 0x20 with its frame count reset (counted once more in that frame: 0x2001), his
    // type-phase word 1, his cursor 0 instead of 3, select_state bits 0 and 5 (0x21). His
    // slide-in reaches the variant phase (bits 0 and 1) in its 24th frame. He picks
    // variant 2 and option 1 on his own panel. Player 1's confirmation leaves him
    // selecting, so the closing waits for his: it starts in the frame +86 reaches 0,
    // and 96 frames later both players are set up for play, which with both in play is
    // flow state 0.

    // The type screen's record: selecting word +86, timer byte +114, player 2's cursor
    // +52, the closing +28.
    constexpr uint32_t SELECTING = w_type_sequence + 86, TIMER = w_type_sequence + 114;
    constexpr uint32_t P2_CURSOR = w_type_sequence + 52, CLOSING = w_type_sequence + 28;
    const uint32_t P2_STATE = w_player2 + 60;  // its low byte is select_state, +61
    std::vector<std::string> args = {"watch", romset(), "900", hex(w_flow_state), hex(w_mode_bits), hex(w_credits),
                                     hex(SELECTING), hex(TIMER), hex(w_p2_type_phase), hex(P2_CURSOR),
                                     hex(P2_STATE), hex(CLOSING), hex(w_player1 + 28), hex(w_player1 + 30),
                                     hex(w_p2_type), hex(w_p2_type_option), hex(w_player2 + 28), hex(w_player2 + 30),
                                     "coin@320-320", "p2start@560-565", "p2down@590-591", "p2down@605-606",
                                     "p2btn1@620-621", "p2right@670-671", "p2btn1@760-761"};
    args.insert(args.end(), kTypeChoice.begin(), kTypeChoice.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("untraced code at"), std::string::npos) << run.out;
    EXPECT_EQ(flow_states_seen(run), (std::vector<uint32_t>{0, 2, 4, 11, 0})) << run.out;

    const int join = frame_of(run, w_mode_bits, 0x0080, 0);
    ASSERT_GE(join, 560) << run.out;
    ASSERT_LE(join, 565) << run.out;
    EXPECT_EQ(run.at(w_credits, join - 1), 1u);
    EXPECT_EQ(run.at(w_credits, join), 0u);

    // His first panel frame.
    const int first = join + 1;
    EXPECT_EQ(run.at(SELECTING, join), 1u);
    EXPECT_EQ(run.at(w_p2_type_phase, join), 0u);
    EXPECT_EQ(run.at(P2_CURSOR, join), 3u);
    EXPECT_GT(run.at(TIMER, join), 0x2001u);
    EXPECT_EQ(run.at(SELECTING, first), 2u);
    EXPECT_EQ(run.at(TIMER, first), 0x2001u);
    EXPECT_EQ(run.at(w_p2_type_phase, first), 1u);
    EXPECT_EQ(run.at(P2_CURSOR, first), 0u);
    EXPECT_EQ(run.at(P2_STATE, first) & 0xFF, 0x21u);
    EXPECT_EQ(run.at(P2_STATE, first + 22) & 0xFF, 0x21u);
    EXPECT_EQ(run.at(P2_STATE, first + 23) & 0xFF, 0x03u);

    // Player 1's option confirmation (button at 700) leaves one player selecting and no
    // closing; player 2's (button at 760) starts it in the same frame.
    const int p1_done = frame_of(run, SELECTING, 1, first);
    EXPECT_GE(p1_done, 700) << run.out;
    EXPECT_LE(p1_done, 710) << run.out;
    const int closing = frame_of(run, CLOSING, 96, 0);
    EXPECT_EQ(run.at(CLOSING, closing - 1), 0u);
    EXPECT_GE(closing, 760) << run.out;
    EXPECT_LE(closing, 765) << run.out;
    EXPECT_EQ(frame_of(run, SELECTING, 0, p1_done), closing);

    const int play = frame_of(run, w_flow_state, 0, first);
    ASSERT_GT(play, 0) << run.out;
    EXPECT_GE(play - 96, closing) << run.out;
    EXPECT_LE(play - 96, closing + 10) << run.out;
    EXPECT_EQ(run.at(w_player1 + 28, play), 1u);
    EXPECT_EQ(run.at(w_player1 + 30, play), 1u);
    EXPECT_EQ(run.at(w_p2_type, play), 2u);
    EXPECT_EQ(run.at(w_p2_type_option, play), 1u);
    EXPECT_EQ(run.at(w_player2 + 28, play), 2u);
    EXPECT_EQ(run.at(w_player2 + 30, play), 1u);
}

TEST(E2eGame, FrontendBotChoosesTheTypeAndPlays) {
    // The frontend's bot plays the same script (button 1 is its "shot"): the program runs
    // through the screen into play without a stop.
    E2eFolders f("game-bot-type");
    ASSERT_TRUE(copy_game_profile(f));
    std::vector<std::string> args = {"--test", "--game", "vexmoor", "--rom", romset(), "--start", "--turbo",
                                     "--frames", "1200", "--bot",
                                     "coin@300-300,start@520-525,down@580-582,shot@595-597,right@680-682,shot@700-702"};
    E2eResult run = e2e_run(f, args);
    EXPECT_FALSE(run.timed_out) << run.err;
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("untraced"), std::string::npos) << run.err;
}

TEST(E2eGame, TheRunsReadNothingButTheBuilderTables) {
    // The same set with every byte of the program image that no builder table writes
    // changed: the attract cycle into the demo, and a game start through the type
    // selection into play, run exactly as before, so every table they read (after the
    // boot's checksum, which balances either way) is one the builder wrote.
    const std::string other = vxm_test_game_romset_with_fill(0xA5);
    const std::vector<std::string> runs[] = {
        {"4000", hex(w_flow_state), hex(w_player1 + 6), hex(w_player1 + 8)},
        {"700", hex(w_flow_state), hex(w_credits), hex(w_player1), "coin@300-300", "start@520-525"},
        // Through the type selection (type 1, option 1), its play and its game over.
        {"7000", hex(w_flow_state), hex(w_player1 + 28), hex(w_player1 + 30), "coin@300-300", "start@520-525",
         "down@580-582", "btn1@595-597", "right@680-682", "btn1@700-702"},
    };
    for (const auto& args : runs) {
        std::vector<std::string> a = {"watch", romset()}, b = {"watch", other};
        a.insert(a.end(), args.begin(), args.end());
        b.insert(b.end(), args.begin(), args.end());
        const ProbeRun zero = probe(a), filled = probe(b);
        EXPECT_EQ(zero.result, 0) << zero.out;
        EXPECT_EQ(filled.out, zero.out);
        EXPECT_EQ(filled.hash, zero.hash);
    }
}

TEST(E2eGame, FrontendBotInsertsACoinAndTheStartScreenFollows) {
    // The frontend's bot drops a coin during the boot's wait: at frame 950 the start
    // screen (sprite texts in blue and cyan, the red logo) stands where without the coin
    // the ranking shows its first rank in yellow.
    E2eFolders f("game-bot");
    ASSERT_TRUE(copy_game_profile(f));
    auto yellow_in_shot = [&](const std::vector<std::string>& bot, const std::string& name) {
        const std::string shot = shot_dir() + "/" + name + ".png";
        std::remove(shot.c_str());
        std::vector<std::string> args = {"--test", "--game", "vexmoor", "--rom", romset(), "--start", "--turbo",
                                         "--frames", "960", "--shot-at", "950", shot};
        args.insert(args.end(), bot.begin(), bot.end());
        E2eResult run = e2e_run(f, args);
        EXPECT_FALSE(run.timed_out) << run.err;
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err.find("untraced"), std::string::npos) << run.err;
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
        if (!px) {
            ADD_FAILURE() << "no shot " << shot;
            return -1;
        }
        int yellow = 0;
        for (int i = 0; i < w * h; ++i) yellow += px[3 * i] > 200 && px[3 * i + 1] > 200 && px[3 * i + 2] < 100;
        stbi_image_free(px);
        return yellow;
    };
    EXPECT_GT(yellow_in_shot({}, "frontend-ranking"), 300);
    EXPECT_EQ(yellow_in_shot({"--bot", "coin@300-300"}, "frontend-start-screen"), 0);
}

TEST(E2eGame, EveryScreenRunsToItsPictureWithoutAStop) {
    for (const Screen& s : kScreens) {
        std::vector<std::string> args = {"watch", romset(), std::to_string(s.frame), hex(w_flow_state)};
        args.insert(args.end(), s.held.begin(), s.held.end());
        const ProbeRun run = probe(args);
        EXPECT_EQ(run.result, 0) << s.name << "\n" << run.out;
        EXPECT_EQ(run.frames, s.frame) << s.name;
        probe_shot(s.frame, s.name, s.held);  // its picture, in e2e-shots
    }
}

TEST(E2eGame, ServiceModeShowsItsMenuAndLeavesThroughTheReset) {
    std::vector<std::string> args = {"watch", romset(), "900", hex(w_service_mode), "service@150-400",
                                     "service@600-700"};
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    ASSERT_EQ(run.seen(w_service_mode).size(), 3u) << run.out;
    const int entered = run.seen(w_service_mode)[1].first;
    EXPECT_EQ(run.seen(w_service_mode)[1].second, 0xFF00u);
    // Held again for 60 frames, then 61 frames of waiting, then the reset clears work RAM.
    const int left = run.seen(w_service_mode)[2].first;
    EXPECT_EQ(run.seen(w_service_mode)[2].second, 0u);
    EXPECT_GT(entered, 150 + 120);
    EXPECT_GE(left, 600 + 60 + 61);
    EXPECT_LT(left, 800);

    const Raster menu = screen_shot("service-menu");
    ASSERT_EQ(menu.w, 320);
    // Messages 0x3A-0x3C from row 9 in columns 4, 3, 2; the cursor in row 7, column 4.
    for (int column = 2; column <= 4; ++column) EXPECT_GT(ink_in_cell(menu, WHITE, 9, column), 8) << column;
    EXPECT_GT(ink_in_cell(menu, WHITE, 7, 4), 8);
    EXPECT_EQ(ink_in_cell(menu, WHITE, 7, 3), 0);
}

TEST(E2eGame, SwitchAndSoundTestScreensShow) {
    const Raster sw = screen_shot("switch-test");
    ASSERT_EQ(sw.w, 320);
    // Message 0x41 "SWITCH TEST", yellow, from row 9, column 37.
    EXPECT_GT(ink_in_cell(sw, YELLOW, 9, 37), 8);
    EXPECT_GT(ink_in_cell(sw, YELLOW, 19, 37), 8);
    // Player 1's "up" indicator (row 15, column 33) shows 'F' while up is released and
    // 'N' while it is held.
    const Raster up = screen_shot("switch-test-up");
    ASSERT_EQ(up.w, 320);
    EXPECT_NE(sw.count(WHITE, 8 * 33, 8 * 33 + 7, 8 * 15, 8 * 15 + 7),
              up.count(WHITE, 8 * 33, 8 * 33 + 7, 8 * 15, 8 * 15 + 7));
    EXPECT_GT(ink_in_cell(sw, WHITE, 16, 33), 8);   // the second 'F'
    EXPECT_EQ(ink_in_cell(up, WHITE, 16, 33), 0);   // 'N' and an empty cell

    // The sound test is the third item: two downs, then button 1.
    const Raster st = screen_shot("sound-test");
    ASSERT_EQ(st.w, 320);
    // Its top label from row 0, column 36: "SOUND TEST".
    EXPECT_GT(ink_in_cell(st, WHITE, 0, 36), 8);
    EXPECT_EQ(ink_in_cell(st, WHITE, 5, 36), 0);
    EXPECT_GT(ink_in_cell(st, WHITE, 6, 36), 8);
}

TEST(E2eGame, SettingsScreenShowsTheOptionsAndEditsThem) {
    // A text-layer cell of the settings screen by its line (from the top) and place.
    auto ink = [](const Raster& r, int line, int place) { return ink_in_cell(r, WHITE, place, 39 - line); };
    const Raster opened = screen_shot("settings");
    ASSERT_EQ(opened.w, 320);
    // The cursor mark stands at item 0 (line 6, place 2), none at item 1 (line 8).
    EXPECT_GT(ink(opened, 6, 2), 8);
    EXPECT_EQ(ink(opened, 8, 2), 0);
    // Item 1, bit 1 of the default option byte, clear: "SPRITE MIRROR     OFF", the
    // second 'F' at place 24.
    EXPECT_GT(ink(opened, 8, 24), 8);
    // One down moves the mark to item 1, button 1 then sets its bit: "ON " leaves place
    // 24 empty.
    const Raster changed = screen_shot("settings-changed");
    ASSERT_EQ(changed.w, 320);
    EXPECT_EQ(ink(changed, 6, 2), 0);
    EXPECT_GT(ink(changed, 8, 2), 8);
    EXPECT_EQ(ink(changed, 8, 24), 0);
    EXPECT_GT(ink(changed, 8, 23), 8);   // 'N'
    // The untouched items show the same texts.
    for (int place = 4; place < 26; ++place) EXPECT_EQ(ink(opened, 14, place), ink(changed, 14, place)) << place;
}

TEST(E2eGame, ServiceScreensAreLeftByHoldingTheTestSwitchAgain) {
    // Released after entering, the test switch arms the leave; held again, the menu and
    // the switch test leave after 60 frames, the sound test after 120; then 61 frames
    // of waiting and the reset, whose work-RAM clear ends the service mode.
    struct Leave {
        const char* screen;
        std::vector<std::string> keys;
        int hold;          // frames the switch is held again from frame 600
        bool leaves;
    };
    const std::vector<std::string> menu = {"service@150-400"};
    const std::vector<std::string> sw = {"service@150-400", "btn1@500-505"};
    const std::vector<std::string> st = {"service@150-400", "down@450-455", "down@470-475", "btn1@500-505"};
    const Leave cases[] = {
        {"menu", menu, 70, true},          {"menu", menu, 50, false},
        {"switch test", sw, 70, true},     {"switch test", sw, 50, false},
        {"sound test", st, 130, true},     {"sound test", st, 100, false},
    };
    for (const Leave& c : cases) {
        std::vector<std::string> args = {"watch", romset(), "950", hex(w_service_mode)};
        args.insert(args.end(), c.keys.begin(), c.keys.end());
        args.push_back("service@600-" + std::to_string(600 + c.hold - 1));
        const ProbeRun run = probe(args);
        const std::string what = std::string(c.screen) + ", held " + std::to_string(c.hold);
        EXPECT_EQ(run.result, 0) << what << "\n" << run.out;
        EXPECT_EQ(run.at(w_service_mode, 700), 0xFF00u) << what;
        EXPECT_EQ(run.at(w_service_mode, 950), c.leaves ? 0u : 0xFF00u) << what << "\n" << run.out;
    }
}

TEST(E2eGame, SoundTestPlaysItsScriptAndItsSample) {
    // Button 1 on the script line (where the cursor starts) starts sound 0x37's script;
    // on the sample line (one down) it plays sample 0 on voice 1.
    const std::vector<std::string> st = {"service@150-400", "down@450-455", "down@470-475", "btn1@500-505"};
    std::vector<std::string> base = {"watch", romset(), "620", hex(w_service_mode)};
    base.insert(base.end(), st.begin(), st.end());
    const ProbeRun quiet = probe(base);
    EXPECT_EQ(quiet.audio_peak, 0) << quiet.out;
    std::vector<std::string> script = base;
    script.push_back("btn1@560-565");
    const ProbeRun played = probe(script);
    EXPECT_GT(played.audio_peak, 1000) << played.out;
    std::vector<std::string> sample = base;
    sample.push_back("down@540-545");
    sample.push_back("btn1@560-565");
    const ProbeRun sampled = probe(sample);
    EXPECT_GT(sampled.audio_peak, 1000) << sampled.out;
}

}  // namespace
