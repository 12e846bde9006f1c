#include "fe_play_loop.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "fe_audio.h"
#include "fe_cmdline.h"
#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_frame_drop.h"
#include "fe_host.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_menu.h"
#include "fe_replay.h"
#include "fe_selftest.h"
#include "fe_stats.h"
#include "fe_toast.h"

namespace {

const char* game_id(const FeContext* ctx) { return ctx->profiles[ctx->current].game_id; }

void begin_run(FeContext* ctx) {
    ctx->pending_action = 0;
    ctx->restoring = 0;
    ctx->restore_cancel = 0;
    ctx->save_data_warned = 0;
    ctx->frame_count = 0;
    ctx->autosave_elapsed = 0;
    ctx->last_frame_tick = 0;
    ctx->frame.pixels = nullptr;
    fe_frame_drop_reset();
}

void give_save_folder(FeContext* ctx) {
    const AdapterDescriptor* a = ctx->adapter;
    if (!a->set_nvram_dir) return;
    char folder[900];
    std::snprintf(folder, sizeof folder, "%s/saves/%s", fe_data_dir(), game_id(ctx));
    fe_make_dirs(folder);
    a->set_nvram_dir(folder);
}

// A run that stopped for a failure: the toast says what the adapter said, and a scripted
// run ("--test", "--frames", self-test) ends with 1 unless an earlier outcome already
// set a code.
void note_run_failure(FeContext* ctx) {
    const char* why = fe_host_last_error();
    if (why[0]) fe_toast(ctx, "%s", why);
    else fe_toast(ctx, "The game runtime reported an error");
    if ((ctx->test_mode || ctx->frames_limit || ctx->selftest) && ctx->exit_code == 0)
        ctx->exit_code = 1;
}

}  // namespace

int32_t fe_choose_game(const FeContext* ctx, const char* game) {
    int32_t index = 0;
    if (game) {
        index = -1;
        for (int32_t i = 0; i < ctx->profile_count; ++i)
            if (std::strcmp(ctx->profiles[i].game_id, game) == 0) index = i;
        if (index < 0) return -1;
    } else if (ctx->frontend.last_game[0]) {
        for (int32_t i = 0; i < ctx->profile_count; ++i)
            if (ctx->adapters[i] &&
                std::strcmp(ctx->profiles[i].game_id, ctx->frontend.last_game) == 0)
                index = i;
    }
    if (!ctx->adapters[index]) {
        for (int32_t i = 0; i < ctx->profile_count; ++i)
            if (ctx->adapters[i]) return i;
    }
    return index;
}

int fe_play(FeContext* ctx, int32_t slot) {
    fe_host_callbacks.user_data = ctx;
    ctx->in_game = 1;
    give_save_folder(ctx);
    const AdapterDescriptor* a = ctx->adapter;
    for (;;) {
        begin_run(ctx);
        if (slot >= 0) {
            uint32_t frames = 0;
            if (!fe_state_restore(game_id(ctx), slot, a, &frames)) {
                fe_toast(ctx, "Could not read that state");
                slot = -1;
                continue;
            }
            ctx->restoring = 1;
            ctx->restore_frames = frames;
            ctx->restore_start = SDL_GetPerformanceCounter();
            ctx->restore_frame_ends = 0;
            fe_stats_reset();
            std::fprintf(stderr, "loading %s: fast-forwarding %u frames\n", game_id(ctx), frames);
        } else {
            // A replay that an earlier run left unfinished (the adapter failed during it)
            // would otherwise feed its inputs to this fresh game.
            if (fe_replay_active()) fe_replay_end();
            if (a->set_start_blob) a->set_start_blob(nullptr, 0);
            fe_input_log_begin(a, ctx->settings.rom_path);
            fe_stats_reset();
        }
        fe_input_suppress(0);
        fe_audio_hold(0);
        // A device that failed to open before may be there by now.
        fe_audio_retry();
        fe_host_clear_error();
        const int32_t r = a->run ? a->run(&fe_host_callbacks, ctx->settings.rom_path) : -1;
        fe_audio_hold(1);
        if (r != 0 && ctx->pending_action == 0) {
            note_run_failure(ctx);
            break;
        }
        if (ctx->pending_action == FE_ACTION_RESTART) {
            slot = -1;
        } else if (ctx->pending_action == FE_ACTION_LOAD_SLOT) {
            slot = ctx->pending_slot;
        } else {
            break;
        }
    }
    ctx->restoring = 0;
    ctx->in_game = 0;
    fe_input_suppress(1);
    fe_audio_flush();
    if (ctx->selftest && ctx->selftest_phase != FE_SELFTEST_DONE && ctx->exit_code == 0) {
        std::fprintf(stderr, "selftest: the run ended before the comparison -> MISMATCH\n");
        ctx->exit_code = 3;
    }
    return ctx->pending_action == FE_ACTION_QUIT || ctx->selftest || ctx->frames_limit;
}

int fe_play_loop(FeContext* ctx, const FeLaunchOptions* opts) {
    // Nobody can pick a ROM set in the start menu of a self-test, or of a scripted run
    // without a test script (in test mode a menu without one ends at once): stop rather
    // than end as if the run had passed. Start-up has said why.
    const bool unattended = ctx->selftest || ((ctx->test_mode || ctx->frames_limit) && !ctx->ui_script);
    if (unattended && !ctx->rom_ok) return 1;
    bool play_now = opts->start != 0;
    if (play_now && !ctx->rom_ok) {
        fe_toast(ctx, "No valid ROM selected");
        play_now = false;
    }
    for (;;) {
        int32_t slot = -1;
        if (!play_now) {
            const int32_t r = fe_start_menu(ctx, &slot);
            if (r == MENU_QUIT) return 0;
            if (r != MENU_PLAY && r != MENU_PLAY_SLOT) continue;
            if (!ctx->rom_ok) {
                fe_toast(ctx, "No valid ROM selected");
                continue;
            }
            if (r != MENU_PLAY_SLOT) slot = -1;
        }
        play_now = false;
        if (fe_play(ctx, slot)) return 0;
    }
}
