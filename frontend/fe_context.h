// The frontend's one record of state. Start-up zeroes and fills it, every frontend
// module receives it, and it is the user data of the host callbacks an adapter calls.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_adapter.h"
#include "fe_display.h"
#include "fe_json.h"
#include "fe_profile.h"
#include "fe_settings.h"
#include "fe_theme.h"

// A pending action stops the running game (the frame end returns 1) and says what
// comes next.
constexpr int32_t FE_ACTION_RESTART = 1;    // restart the game from power-on
constexpr int32_t FE_ACTION_MENU = 2;       // leave the game for the start menu
constexpr int32_t FE_ACTION_QUIT = 3;       // quit the program
constexpr int32_t FE_ACTION_LOAD_SLOT = 4;  // restart by replaying the state in pending_slot

constexpr int FE_MAX_BOTS = 64;
constexpr int FE_MAX_SHOTS = 8;

// One "--bot" entry: player 1's bits held from first_frame to last_frame inclusive.
struct BotEntry {
    int32_t first_frame;
    int32_t last_frame;
    uint32_t bits;
};

// One "--shot-at" entry: the window is written to name at that frame.
struct ShotAt {
    int32_t frame;
    char name[256];
};

struct FeContext {
    SDL_Window* window;
    SDL_Renderer* renderer;
    DisplayState* display;
    GameProfile profiles[FE_MAX_PROFILES];
    int32_t profile_count;
    int32_t current;
    GameSettings settings;
    FrontendSettings frontend;
    Theme theme;
    const AdapterDescriptor* adapter;  // equals adapters[current]
    uint32_t caps;
    int32_t feat_save_states;
    int32_t feat_rewind;
    int32_t feat_gadgets;
    int32_t feat_crt;
    int32_t feat_two_players;
    int32_t cap_native_save;
    int32_t cap_orientation;
    int32_t cap_aspect;
    int32_t cap_audio_mix;
    char rom_status[200];
    int32_t rom_ok;
    int32_t in_game;
    int32_t pending_action;
    int32_t pending_slot;
    int32_t restoring;
    uint32_t restore_frames;
    uint64_t last_frame_tick;  // performance counter at the previous frame end; 0 = none
    double autosave_elapsed;   // seconds
    // The current frame: its pixels are frame_buf (the copy of a drawn frame) or, in
    // the frame end of a frame that is not drawn, the adapter's own (none after it).
    FrameDesc frame;
    uint32_t* frame_buf;
    int32_t frame_buf_cap;     // pixels
    char toast_text[160];
    double toast_until;        // seconds, on the scale of now
    bool toast_drawn;          // the current toast has been drawn once: its time runs
    Color toast_color;
    int32_t fake_audio;
    double fake_audio_jitter_ms;
    int32_t test_mode;
    const char* ui_script;
    double now;                // seconds
    const AdapterDescriptor* adapters[FE_MAX_PROFILES];  // none = the profile is unusable
    uint32_t frame_count;
    uint32_t frames_limit;
    int32_t exit_code;
    int32_t selftest;
    uint32_t selftest_at;
    uint32_t selftest_len;
    uint64_t selftest_hash_saved;
    uint64_t selftest_hash_run;
    int32_t selftest_phase;
    int32_t bot_count;
    BotEntry bots[FE_MAX_BOTS];
    int32_t menu_request;      // pause requested by a loss of window focus
    int32_t had_focus;
    uint64_t restore_start;
    // The replay's own time for its "frames/s": from its first frame end on, less the
    // progress screens drawn in between (performance-counter ticks), and the frame ends
    // counted so far.
    uint64_t restore_replay_start;
    uint64_t restore_progress_ticks;
    uint32_t restore_frame_ends;
    int32_t restore_cancel;
    int32_t save_data_warned;  // this run has told the player its save data failed
    uint32_t open_menu_at;
    int32_t turbo;
    int32_t shot_count;
    ShotAt shots[FE_MAX_SHOTS];
};
