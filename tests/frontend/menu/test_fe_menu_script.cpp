// The test script's pacing and tokens, stepped pass by pass: one token and then its
// wait, the key and button tokens limited to real scancodes and buttons, commands
// held back during a capture, and the copy that persists across menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fe_menu_rig.h"

namespace {

// 0 and 1 do nothing, 2 starts the game, 3 and 4 do nothing.
void five_rows(MenuPage* page) {
    for (int i = 0; i < 5; ++i) fe_menu_add_action(page, i == 2 ? ACT_START : ACT_NONE, "row", "");
}

struct FeMenuScript : ::testing::Test {
    MenuRig m{"menu_script"};
    MenuPage* page = nullptr;
    // Sets the selection, result and script state afresh, so one test can call it several times,
    // as the loops over modes and tokens do. The reset has to come before the begin, because a
    // begin during a running script keeps the old one.
    void start(const char* script, int32_t pause = 0) {
        page = m.open(five_rows, pause);
        fe_ui.result = 0;
        fe_menu_frame_reset();
        fe_menu_script_begin(script);
    }
    // SDL_GETEVENT takes the events off the queue, so the next case of a loop starts with none
    // left over. An SDL error gives -1, which counts as no events.
    std::vector<SDL_Event> pushed() {
        std::vector<SDL_Event> out(16);
        const int n = SDL_PeepEvents(out.data(), 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        out.resize(n > 0 ? n : 0);
        return out;
    }
};

TEST_F(FeMenuScript, OneTokenThenFiveIdlePassesAndTheEndAfterTheLastWait) {
    start("down,down,ok");
    // Pass p: the selection and result after it, and whether the script is done.
    struct Pass {
        int p;
        int32_t selected, result;
        bool done;
    };
    // Tokens run in passes 1, 7 and 13, each followed by five idle passes. The ok finds row 2
    // selected and starts the game in pass 13, yet the script is done only in pass 18, when the
    // last wait has run down.
    const Pass expect[] = {
        {1, 1, 0, false}, {6, 1, 0, false}, {7, 2, 0, false}, {12, 2, 0, false},
        {13, 2, MENU_PLAY, false}, {17, 2, MENU_PLAY, false}, {18, 2, MENU_PLAY, true},
    };
    int p = 0;
    for (const Pass& e : expect) {
        while (p < e.p) {
            fe_menu_script_step();
            ++p;
        }
        SCOPED_TRACE(p);
        EXPECT_EQ(page->selected, e.selected);
        EXPECT_EQ(fe_ui.result, e.result);
        EXPECT_EQ(fe_menu_script_done(), e.done);
    }
}

TEST_F(FeMenuScript, WaitHoldsTwentyPasses) {
    start("wait,down");
    // Pass 1 takes the wait token and passes 2 to 21 are its twenty idle ones, so the down runs in
    // pass 22.
    for (int p = 1; p <= 21; ++p) fe_menu_script_step();
    EXPECT_EQ(page->selected, 0);
    fe_menu_script_step();
    EXPECT_EQ(page->selected, 1);
}

TEST_F(FeMenuScript, QuitEndsTheMenuWithTheResultOfItsMode) {
    for (auto [pause, result] : {std::pair<int32_t, int32_t>{0, MENU_QUIT}, {1, MENU_EXIT_GAME}}) {
        start("quit", pause);
        fe_menu_script_step();
        EXPECT_EQ(fe_ui.result, result);
        // Unlike ok, quit leaves no wait behind, so the script is done in the very pass that runs
        // it.
        EXPECT_EQ(fe_menu_frame.script_wait, 0);
        EXPECT_TRUE(fe_menu_script_done());
    }
}

TEST_F(FeMenuScript, ShotTokenNamesTheFileAndWaitsTwo) {
    start("shot:/tmp/menu.png,down");
    fe_menu_script_step();
    EXPECT_STREQ(fe_menu_frame.shot_name, "/tmp/menu.png");
    EXPECT_EQ(fe_menu_frame.shot_pending, 1);
    // Passes 2 and 3 are idle and the down follows in pass 4, sooner than after an ordinary token.
    fe_menu_script_step();
    fe_menu_script_step();
    EXPECT_EQ(page->selected, 0);
    fe_menu_script_step();
    EXPECT_EQ(page->selected, 1);
}

TEST_F(FeMenuScript, KeyAndButtonTokensPushOnlyRealScancodesAndButtons) {
    struct Case {
        const char* token;
        Uint32 type;  // 0: nothing pushed
        int code;
    };
    // Scancodes run from 1 to 511, as 0 is SDL's unknown key, while button 0 is a real one.
    // Trailing letters, a missing number and one too large for 64 bits are refused as well.
    const Case cases[] = {
        {"key:40", SDL_KEYDOWN, 40},
        {"key:1", SDL_KEYDOWN, 1},
        {"key:511", SDL_KEYDOWN, 511},
        {"key:0", 0, 0},
        {"key:512", 0, 0},
        {"key:-1", 0, 0},
        {"key:40x", 0, 0},
        {"key:", 0, 0},
        {"key:99999999999999999999", 0, 0},
        {"padbtn:0", SDL_CONTROLLERBUTTONDOWN, 0},
        {"padbtn:20", SDL_CONTROLLERBUTTONDOWN, 20},
        {"padbtn:21", 0, 0},
        {"padbtn:-1", 0, 0},
        {"padbtn:300", 0, 0},
        {"bogus", 0, 0},
        {",", 0, 0},  // an empty token
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        start(c.token);
        fe_menu_script_step();
        // A refused, unknown or empty token still uses its pass and the full wait, so a typing
        // error does not shift the timing of later tokens.
        EXPECT_EQ(fe_menu_frame.script_wait, FE_SCRIPT_WAIT);
        const std::vector<SDL_Event> events = pushed();
        if (c.type == 0) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.type);
        if (c.type == SDL_KEYDOWN) {
            EXPECT_EQ(events[0].key.keysym.scancode, c.code);
        } else {
            EXPECT_EQ(events[0].cbutton.button, c.code);
            EXPECT_EQ(events[0].cbutton.which, 0);
        }
    }
}

TEST_F(FeMenuScript, CommandsWaitOutACaptureButKeysStillReachIt) {
    start("down,key:29");
    fe_ui.rebinding = 1;
    fe_menu_script_step();
    EXPECT_EQ(page->selected, 0);
    EXPECT_EQ(fe_menu_frame.script_wait, FE_SCRIPT_WAIT);
    // The held-back down has used its turn: after the usual wait the next pass goes on to the key
    // token.
    for (int i = 0; i < FE_SCRIPT_WAIT; ++i) fe_menu_script_step();
    fe_menu_script_step();
    EXPECT_EQ(pushed().size(), 1u);
    fe_ui.rebinding = 0;
}

TEST_F(FeMenuScript, TheCopyPersistsAndLongTextsAreCut) {
    start("down,down");
    fe_menu_script_step();
    // A later menu goes on with the same script, not a new one.
    fe_menu_script_begin("up,up");
    // Five idle passes and then the second down, which moves the selection from 1 to 2.
    for (int i = 0; i <= FE_SCRIPT_WAIT; ++i) fe_menu_script_step();
    EXPECT_EQ(page->selected, 2);

    // The copy holds 1023 characters, a token 199.
    const std::string shot = "shot:" + std::string(250, 'a');
    // The joined text has 255 + 1 + 2000 characters and is gone after this statement, so the steps
    // below can only read the copy.
    start((shot + "," + std::string(2000, 'b')).c_str());
    EXPECT_EQ(std::strlen(fe_menu_frame.script_buf), 1023u);
    fe_menu_script_step();
    // Of the token's 199 characters, "shot:" takes 5 and leaves 194 for the name.
    EXPECT_EQ(std::string(fe_menu_frame.shot_name), std::string(194, 'a'));
    // The position moves past all 255 characters and the comma, so the 56 cut from the token are
    // not read as another one.
    EXPECT_EQ(fe_menu_frame.script_pos, fe_menu_frame.script_buf + shot.size() + 1);
}

TEST_F(FeMenuScript, NoScriptCountsAsUsedUp) {
    start(nullptr);
    EXPECT_TRUE(fe_menu_script_done());
    fe_menu_script_step();
    EXPECT_EQ(page->selected, 0);
}

}  // namespace
