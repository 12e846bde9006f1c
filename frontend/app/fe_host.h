// The host's side of the adapter interface: the one callback table handed to every
// adapter run, and the per-frame work behind it. All of it runs on the main thread,
// inside the adapter's run operation; user_data is the FeContext.
#pragma once
#include <cstdint>

#include "fe_adapter.h"

struct FeContext;

// version 1; user_data is set to the context before each play.
extern HostCallbacks fe_host_callbacks;

// Holds the frame (a copy when it is drawn, else the adapter's picture for the frame end
// alone), handles events, hot keys and the pause menu, counts statistics,
// drives a replay or the self-test, autosaves, draws and presents. 1 stops the run.
int32_t fe_frame_end(void* user_data, const FrameDesc* desc);
// Input words for the next frame: the replay, else the bot schedule, else the live
// input; whatever is returned goes into the input log.
void fe_host_input_poll(void* user_data, uint32_t out[2]);
void fe_host_audio_push(void* user_data, const int16_t* samples, int32_t frames,
                        int32_t channels, int32_t rate);
// Nonzero while a save state is replayed.
int32_t fe_host_fast_forward(void* user_data);
// Waits for the next frame (never while replaying or in turbo mode).
void fe_host_pace(void* user_data);
// "[adapter] %s\n" on standard error; the level is not shown. The first warning of a
// run that the adapter's save data could not be written (FE_LOG_SAVE_DATA_FAILED) also
// shows the toast "Game settings could not be saved".
void fe_host_log(void* user_data, int32_t level, const char* text);
// The last message of error level logged since fe_host_clear_error (at most 159
// characters), or "" when none came.
const char* fe_host_last_error();
void fe_host_clear_error();

// Every pending SDL event of a running game: window close, focus, F5 quick save, F7
// quick load, F11 fullscreen and F12 screenshot.
void fe_pump_events(FeContext* ctx);
// Player 1's bits of the bot schedule at frame: the OR of every entry holding it.
uint32_t fe_bot_word(const FeContext* ctx, uint32_t frame);
// Copies desc into ctx->frame, the pixels packed into ctx->frame_buf (grown when a
// larger frame arrives). A frame that cannot be kept leaves ctx->frame without pixels.
void fe_keep_frame(FeContext* ctx, const FrameDesc* desc);
// The frame's period in milliseconds for pacing: 1000 / fps, or 16.7 without a rate.
double fe_frame_period_ms(const FrameDesc* frame);
