/*
 * Checks how control names become key and pad bindings, and how presets, keys and pad buttons are
 * named on screen. The binding tests build a profile in memory, have the defaults or a preset fill
 * in the bindings, then compare them by index: entry j of the keys and pads belongs to control j
 * of the profile. The naming tests call the lookups directly, including codes outside their
 * tables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fe_input.h"
#include "fe_settings.h"

namespace {

// The memset sets control_count to 0, so the post-increment appends from the first slot. Neither
// the copies nor the index are bounded: ids must fit their fields and the list must fit the
// controls array.
GameProfile profile_of(std::initializer_list<const char*> ids) {
    GameProfile p;
    std::memset(&p, 0, sizeof p);
    std::strcpy(p.game_id, "demo");
    for (const char* id : ids) {
        ProfileControl& c = p.controls[p.control_count++];
        std::strcpy(c.id, id);
        std::strcpy(c.label, id);
        c.bits = fe_input_bit_for_name(id);
    }
    return p;
}

TEST(FeInputBindings, DefaultKeyTableAndStandardPreset) {
    GameProfile p = profile_of({"up", "down", "left", "right", "btn1", "btn2", "btn3", "btn4",
                                "btn5", "btn6", "btn7", "btn8", "start", "coin", "service"});
    GameSettings s;
    fe_settings_defaults(&s, &p);
    // Rows stand in the order of the ids above. Key 0 means no key and pad -1 no button; 100 and
    // 101 are the left and right triggers.
    struct Case {
        int32_t key1, key2, pad;
    } expected[] = {
        {82, 26, -1}, {81, 22, -1}, {80, 4, -1}, {79, 7, -1},      // arrows, W S A D
        {29, 13, 0},  {27, 14, 1},  {6, 15, 2},  {25, 12, 3},      // Z J, X K, C L, V I
        {5, 0, 9},    {17, 0, 10},  {16, 0, 100}, {54, 0, 101},    // B, N, M, comma
        {40, 30, 6},  {34, 229, 4}, {59, 0, -1},                   // Return 1, 5 RShift, F2
    };
    for (int j = 0; j < 15; ++j) {
        SCOPED_TRACE(p.controls[j].id);
        EXPECT_EQ(s.input.keys[j].key1, expected[j].key1);
        EXPECT_EQ(s.input.keys[j].key2, expected[j].key2);
        EXPECT_EQ(s.input.pad[j], expected[j].pad);
    }
    EXPECT_EQ(s.input.keys[15].key1, 0) << "no binding beyond the profile's controls";
    EXPECT_EQ(s.input.keys[15].key2, 0);
    EXPECT_EQ(s.input.pad[15], -1);
    EXPECT_EQ(s.input.preset, 0);
}

TEST(FeInputBindings, PresetsChangeOnlyTheButtons) {
    GameProfile p = profile_of({"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8",
                                "start", "coin", "up"});
    struct Case {
        int32_t preset;
        int32_t pads[11];
    } cases[] = {
        {0, {0, 1, 2, 3, 9, 10, 100, 101, 6, 4, -1}},
        {1, {2, 3, 1, 0, 9, 10, 100, 101, 6, 4, -1}},
        {2, {101, 100, 0, 1, 2, 3, 9, 10, 6, 4, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        InputBindings b;
        // The fill makes an unwritten int32 read 0x5A5A5A5A, so a write past the eleven controls
        // shows up. Dead zone and menu button get values of their own afterwards, to prove that a
        // preset leaves them alone.
        std::memset(&b, 0x5A, sizeof b);
        b.deadzone = 0.4f;
        b.menu_pad = 3;
        fe_input_apply_preset(&p, &b, c.preset);
        EXPECT_EQ(b.preset, c.preset);
        for (int j = 0; j < 11; ++j) EXPECT_EQ(b.pad[j], c.pads[j]) << p.controls[j].id;
        // Scancode 29 is Z. btn1 is control 0 here but control 4 in the test above, so keys are
        // found by id, not by position.
        EXPECT_EQ(b.keys[0].key1, 29) << "keys come from the default table";
        EXPECT_EQ(b.pad[11], 0x5A5A5A5A) << "entries beyond the controls are untouched";
        EXPECT_EQ(b.keys[11].key1, 0x5A5A5A5A);
        EXPECT_EQ(b.deadzone, 0.4f);
        EXPECT_EQ(b.menu_pad, 3);
    }
    GameProfile odd = profile_of({"btn1"});
    // The bits were already set from "btn1" and stay, so the empty binding below shows that the
    // lookup goes by the id text.
    std::strcpy(odd.controls[0].id, "btn9");  // no such input name
    InputBindings b{};
    fe_input_apply_preset(&odd, &b, 7);
    EXPECT_EQ(b.preset, 0) << "an unknown preset is the standard one";
    EXPECT_EQ(b.pad[0], -1);
    EXPECT_EQ(b.keys[0].key1, 0);
}

TEST(FeInputBindings, PresetNames) {
    EXPECT_EQ(fe_input_preset_count(), 3);
    EXPECT_STREQ(fe_input_preset_name(0), "Standard (A shot, B bomb, X button 3)");
    EXPECT_STREQ(fe_input_preset_name(1), "Arcade (X shot, Y bomb, B button 3)");
    EXPECT_STREQ(fe_input_preset_name(2), "Triggers (RT shot, LT bomb, A button 3)");
    EXPECT_STREQ(fe_input_preset_name(3), fe_input_preset_name(0));
    EXPECT_STREQ(fe_input_preset_name(-1), fe_input_preset_name(0));
}

TEST(FeInputBindings, KeyAndButtonNames) {
    EXPECT_STREQ(fe_key_name(0), "-");
    EXPECT_STREQ(fe_key_name(SDL_SCANCODE_A), "A");
    EXPECT_STREQ(fe_key_name(SDL_SCANCODE_RETURN), "Return");
    EXPECT_STREQ(fe_key_name(-3), "?");
    EXPECT_STREQ(fe_key_name(SDL_NUM_SCANCODES), "?");
    EXPECT_STREQ(fe_key_name(300), "?") << "a scancode without a name";
    // Negative codes read as unbound. 21 and 99 lie between the last SDL button and the trigger
    // codes, so they are unknown rather than unbound.
    struct Case {
        int32_t code;
        const char* name;
    } cases[] = {
        {-1, "-"},     {-100, "-"},     {0, "A"},          {4, "Back"},     {5, "Guide"},
        {6, "Start"},  {7, "L-Stick"},  {10, "RB"},        {11, "D-Up"},    {14, "D-Right"},
        {15, "Misc"},  {19, "Paddle4"}, {20, "Touchpad"},  {21, "?"},       {99, "?"},
        {100, "LT"},   {101, "RT"},     {102, "?"},
    };
    for (const Case& c : cases) EXPECT_STREQ(fe_pad_button_name(c.code), c.name) << c.code;
}

}  // namespace
