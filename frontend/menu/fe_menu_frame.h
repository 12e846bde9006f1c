// The menu frame loop's own state and what it is made of: the loop itself, the
// mouse handling, the test script, the page transition and the drawing of one menu
// screen. Private to the menu system; the entry points are in fe_menu.h.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "fe_json.h"

struct FeContext;
struct MenuPage;
struct MenuItem;

constexpr int32_t FE_SCRIPT_CAP = 1024;       // the script copy: 1023 characters
constexpr int32_t FE_SCRIPT_TOKEN_CAP = 200;  // one token: 199 characters
constexpr int32_t FE_SHOT_NAME_CAP = 300;
// "%s/%s" of the assets folder (511 characters) and a background of at most 799, so
// the path of the loaded image always compares equal to the next pass's.
constexpr int32_t FE_ART_PATH_CAP = 512 + 800;

// Passes a script token holds the script for.
constexpr int32_t FE_SCRIPT_WAIT = 5, FE_SCRIPT_WAIT_LONG = 20, FE_SCRIPT_WAIT_SHOT = 2;

// Dark text on accent-coloured chips, and the shadow behind showcase texts.
constexpr Color FE_MENU_DARK = fe_rgba(0x0A, 0x0A, 0x0E, 255);
constexpr Color FE_MENU_SHADOW = fe_rgba(0, 0, 0, 200);
constexpr Color FE_MENU_WHITE = fe_rgba(255, 255, 255, 255);

struct MenuFrameState {
    double ui_now;             // seconds, this pass
    uint32_t last_ticks;       // SDL_GetTicks of the previous pass
    float mouse_x, mouse_y;    // logical coordinates
    int32_t logical_w, logical_h;
    char script_buf[FE_SCRIPT_CAP];
    const char* script_pos;    // next token; none until the script is first copied
    int32_t script_wait;       // passes before the next token
    char shot_name[FE_SHOT_NAME_CAP];
    int32_t shot_pending;
    char art_path[FE_ART_PATH_CAP];  // "" for none
    SDL_Texture* art_texture;
    int32_t art_w, art_h;
};

extern MenuFrameState fe_menu_frame;

// Zeroes the loop's state, destroying the showcase image.
void fe_menu_frame_reset();

// Runs menu passes until a result is set and returns it; the caller has pushed the
// first page.
int32_t fe_ui_frame();

// --- mouse -------------------------------------------------------------------------
// One mouse event of the menu pass: hover, clicks, wheel.
void fe_menu_mouse_event(const SDL_Event* event);

// --- test script -------------------------------------------------------------------
// Copies the script the first time a menu runs with one; later menus go on from where
// the last one stopped.
void fe_menu_script_begin(const char* script);
// One pass of the script: a wait counted down, or the next token run.
void fe_menu_script_step();
// 1 when the script has been read to its end and its last wait has run out (also when
// there is no script at all).
int fe_menu_script_done();

// --- page transition ---------------------------------------------------------------
struct MenuTransition {
    float alpha;   // list panel and highlight
    float offset;  // pixels the list is shifted by, towards anim_dir
};
// Alpha and offset of a progress value (0 start, 1 done).
MenuTransition fe_menu_transition(double progress);
// Advances the transition by seconds (0.18 s in all) and gives its state.
MenuTransition fe_menu_transition_step(double seconds);

// --- drawing -----------------------------------------------------------------------
// The whole menu screen of this pass (the toast and the present are the loop's).
void fe_menu_draw(FeContext* ctx, MenuTransition transition);
void fe_menu_draw_header(FeContext* ctx, const MenuPage* page);
void fe_menu_draw_footer(FeContext* ctx, const MenuPage* page);
// One key hint at x in the footer; returns the advance to the next one.
float fe_hint_chip(FeContext* ctx, float x, const char* key, const char* label);
void fe_menu_draw_showcase(FeContext* ctx);
void fe_menu_draw_list(FeContext* ctx, MenuPage* page, MenuTransition transition);
// One row of the list: item index with its top at y, in a list at x of width w and
// row height h.
void fe_menu_draw_row(FeContext* ctx, const MenuPage* page, int32_t index, float x, float y,
                      float w, float h);
void fe_menu_draw_rebind_overlay(FeContext* ctx);
void fe_menu_draw_placement_hint(FeContext* ctx);
// The value text of a slider by its format ("%d%%", "%.2f", "%.0f ms").
void fe_menu_slider_text(const MenuItem* item, char* out, size_t cap);
// Save-state thumbnails are stored as the game delivered its frames; they are drawn
// upright, turned like screenshots by the rotation of the game's last frame (0 before
// any frame was shown).
int32_t fe_menu_thumbnail_rotation(const FeContext* ctx);
// Draws a 160 x 120 thumbnail into the 96 x 72 box at (x, y), turned clockwise by
// rotation; a quarter turn fits the standing picture to the box's height.
void fe_menu_draw_thumbnail(SDL_Renderer* r, SDL_Texture* thumb, float x, float y, int32_t rotation);
