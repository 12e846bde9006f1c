// Audio output: the adapter's pushed samples are queued in a ring that an audio
// consumer drains, either SDL's audio callback on a real device or, with
// "--fake-audio", the frontend's own thread on a simulated clock. The same module paces
// the game by the audio clock while audio plays and by the performance counter
// otherwise, applies volume and mute, reopens on device or buffer changes and keeps the
// statistics the menus show. Everything but fe_audio_callback runs on the main thread.
#pragma once
#include <cstdint>

#include "fe_settings.h"

// Device buffers are kept inside this range of frames; the initial silence of an
// opening is at most FE_AUDIO_PREFILL_MAX frames.
constexpr int32_t FE_AUDIO_BUFFER_MIN = 64, FE_AUDIO_BUFFER_MAX = 4096;
constexpr int32_t FE_AUDIO_PREFILL_MAX = 2048;
// Pushes from an adapter outside these limits are ignored.
constexpr int32_t FE_AUDIO_CHANNELS_MAX = 8;

// Start-up: the settings, the fake mode and its jitter in ms. Opens nothing; the first
// push opens the output.
void fe_audio_configure(const AudioSettings* settings, int fake, double jitter_ms);
// New settings: nonzero when the device or buffer changed while an output exists (it is
// reopened at the next push). A latency change alone applies to pacing at once.
int fe_audio_apply_settings(const AudioSettings* settings);
// Queues frames x channels interleaved samples, opening or reopening the output first
// when needed. Pushes with rate <= 0, channels outside 1..8 or frames <= 0 are dropped.
void fe_audio_push(const int16_t* samples, int frames, int channels, int rate);
// Waits for the next frame: by the audio clock while an output is open and not held,
// else by the performance counter with period_ms per frame.
void fe_audio_pace(double period_ms);
// 1 when fe_audio_pace(period_ms) called now would not wait: the next frame is due
// already, the game is behind its clock.
int fe_audio_pace_due(double period_ms);
void fe_audio_hold(int on);
void fe_audio_flush();
void fe_audio_close();
// After a failed opening the pushes stop trying: every attempt costs the system's audio
// library lines of its own on standard error. These say that another attempt may now
// succeed, and the next push makes it: a game starting (fe_audio_retry), and an output
// device added (fe_audio_event, given every SDL event; others are ignored). New audio
// settings do the same (fe_audio_apply_settings).
void fe_audio_retry();
void fe_audio_event(const union SDL_Event* event);

// The consumer: SDL's audio callback, also called by the fake-audio thread.
void fe_audio_callback(void* userdata, uint8_t* stream, int length);

// Frames queued and not yet heard, and the same in milliseconds.
double fe_audio_queued_frames();
double fe_audio_buffered_ms();

int fe_audio_device_count();
const char* fe_audio_device_name(int index);
uint32_t fe_audio_underruns();
uint32_t fe_audio_callbacks();

// --- pieces with no clock or device of their own ---------------------------------
// The sample factor of a settings block: 0 when muted, else master clamped to 0..1 and
// squared.
float fe_audio_volume_for(const AudioSettings* settings);
int32_t fe_audio_clamp_buffer(int32_t frames);
// Frames of silence an opening queues: rate x latency_ms / 1000 (truncated) plus one
// device buffer, at most FE_AUDIO_PREFILL_MAX.
uint32_t fe_audio_prefill_frames(int32_t rate, float latency_ms, int32_t device_buffer);
// The delay estimate: queued - (played + frames the device has played since its last
// call, at most 1024), at least 0. last_callback 0 means no call yet.
double fe_audio_estimate_queued(uint64_t queued, uint64_t played, uint64_t last_callback,
                                uint64_t now, uint64_t frequency, int32_t rate);
// Clock pacing: advances *next_deadline by one period from now's schedule
// (resynchronised to now when unset or more than 100 ms behind) and returns it.
uint64_t fe_audio_clock_deadline(uint64_t* next_deadline, uint64_t now, double period_ms,
                                 uint64_t frequency);
// Whether clock pacing at now would not wait: now has reached the deadline that
// fe_audio_clock_deadline would give (next_deadline itself is left as it is).
int fe_audio_clock_due(uint64_t next_deadline, uint64_t now, double period_ms, uint64_t frequency);
// The fake consumer's deadline for the call due at counter value t: t, or about one
// call in ten (when jitter_ms > 0) up to jitter_ms late. seed is the thread's LCG state.
double fe_fake_audio_deadline(double t, double jitter_ms, uint32_t* seed, double frequency);
// The fake consumer's next sleep before its deadline (counter values at frequency
// ticks a second): the time left in whole microseconds rounded up, at most 10 ms; 0
// when the deadline has come.
uint32_t fe_fake_audio_sleep_us(double deadline, double now, double frequency);

// --- what the menus, tools and tests can see -------------------------------------
struct AudioStatus {
    int32_t output_open;
    int32_t fake;            // the open output is the fake-audio thread
    int32_t rate;
    int32_t channels;
    int32_t device_buffer;   // frames
    int32_t reopen_pending;
    float volume;
    uint64_t queued_frames;
    uint64_t played_frames;
    uint32_t opens;          // successful openings since the program started
};
void fe_audio_status(AudioStatus* out);

// Called by the consumer with every buffer it hands out (stream, samples). Set it only
// while no output is open; none removes it.
typedef void (*FeAudioTap)(void* user, const int16_t* stream, int samples);
void fe_audio_set_tap(FeAudioTap tap, void* user);
