// The callback table and the small callbacks: input, audio, fast-forward, pacing, log.
#include <cstdio>
#include <cstring>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_host.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_replay.h"
#include "fe_stats.h"
#include "fe_toast.h"

HostCallbacks fe_host_callbacks = {
    1,
    nullptr,
    fe_frame_end,
    fe_host_input_poll,
    fe_host_audio_push,
    fe_host_fast_forward,
    fe_host_pace,
    fe_host_log,
};

uint32_t fe_bot_word(const FeContext* ctx, uint32_t frame) {
    uint32_t bits = 0;
    const int64_t f = frame;
    for (int i = 0; i < ctx->bot_count; ++i) {
        const BotEntry& e = ctx->bots[i];
        if (e.first_frame <= f && f <= e.last_frame) bits |= e.bits;
    }
    return bits;
}

void fe_host_input_poll(void* user_data, uint32_t out[2]) {
    FeContext* ctx = static_cast<FeContext*>(user_data);
    uint32_t words[2] = {0, 0};
    if (!fe_replay_next(words)) {
        if (ctx->bot_count > 0)
            words[0] = fe_bot_word(ctx, ctx->frame_count);
        else
            fe_input_live(words);
    }
    out[0] = words[0];
    out[1] = words[1];
    fe_input_log_record(words);
    fe_frame_stats(0, words, 1);
}

void fe_host_audio_push(void* user_data, const int16_t* samples, int32_t frames,
                        int32_t channels, int32_t rate) {
    const FeContext* ctx = static_cast<const FeContext*>(user_data);
    if (ctx->restoring) return;
    fe_audio_push(samples, frames, channels, rate);
}

int32_t fe_host_fast_forward(void* user_data) {
    return static_cast<const FeContext*>(user_data)->restoring;
}

double fe_frame_period_ms(const FrameDesc* frame) {
    return frame->fps > 0 ? 1000.0 / frame->fps : 16.7;
}

void fe_host_pace(void* user_data) {
    const FeContext* ctx = static_cast<const FeContext*>(user_data);
    if (ctx->restoring || ctx->turbo) return;
    fe_audio_pace(fe_frame_period_ms(&ctx->frame));
}

namespace {

// The adapter's last error of the current run: the one thing that says why a run failed.
char last_error[160];

}  // namespace

void fe_host_log(void* user_data, int32_t level, const char* text) {
    std::fprintf(stderr, "[adapter] %s\n", text ? text : "");
    if (level >= FE_LOG_ERROR && text && text[0])
        std::snprintf(last_error, sizeof last_error, "%s", text);
    // The game keeps running with the changed setting in memory only: say so, once a
    // run, as the game may go on failing every time it saves.
    FeContext* ctx = static_cast<FeContext*>(user_data);
    if (ctx && level == FE_LOG_WARNING && text &&
        std::strncmp(text, FE_LOG_SAVE_DATA_FAILED, sizeof FE_LOG_SAVE_DATA_FAILED - 1) == 0 &&
        !ctx->save_data_warned) {
        ctx->save_data_warned = 1;
        fe_toast(ctx, "Game settings could not be saved");
    }
}

const char* fe_host_last_error() { return last_error; }

void fe_host_clear_error() { last_error[0] = 0; }
