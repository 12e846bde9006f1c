// The audio output's module state, shared by the files of the audio module (and read
// by its tests). Not for other modules: they use fe_audio.h.
#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>

#include "fe_audio.h"
#include "fe_audio_ring.h"

struct AudioOutputState {
    // Main thread only.
    uint64_t queued_frames;        // written since the output opened, prefill included
    int32_t rate = 44100;          // of the open output
    int32_t channels = 1;          // set only while no consumer runs
    float volume = 1.0f;
    int32_t reopen_pending = 1;    // the first push opens
    int32_t output_open;
    SDL_AudioDeviceID device;
    SDL_Thread* fake_thread;
    int32_t device_buffer;         // frames per buffer of the open output
    int32_t fake_mode;
    double fake_jitter_ms;
    AudioSettings settings;
    uint64_t next_deadline;        // clock pacing; 0 = none yet
    uint32_t opens;
    // After a failed opening no push tries again until fe_audio_retry (or what calls
    // it), and the failure is reported only once until an opening succeeds.
    int32_t retry_blocked;
    int32_t failure_told;
    uint32_t open_attempts;
    // Shared with the consumer.
    std::atomic<uint64_t> played_frames;   // consumer writes
    std::atomic<uint64_t> last_callback;   // consumer writes; 0 = none yet
    std::atomic<uint32_t> callbacks;       // consumer writes
    std::atomic<uint32_t> underruns;       // consumer writes
    std::atomic<int32_t> primed;           // samples pushed since the output opened
    std::atomic<int32_t> hold;             // menus, outside runs: no underrun counting
    std::atomic<int32_t> fake_run;         // the fake thread's run flag
    FeAudioTap tap;                        // set only while no consumer runs
    void* tap_user;
};

extern AudioOutputState fe_audio_state;
// Kept apart from the rest so its 128 KiB stay in zero-initialised storage.
extern AudioRing fe_audio_ring;

// Opening and closing of the output (device or fake thread); the consumer is stopped
// in both.
void fe_audio_open_output(int32_t rate, int32_t channels);
void fe_audio_close_output();
// The fake consumer thread's body.
int fe_fake_audio_thread(void* unused);
// Sleeps until the deadline on the consumer's clock: 1 when it has come, 0 when *run
// went to 0 first.
int fe_fake_audio_wait(double deadline, double frequency, const std::atomic<int32_t>* run);
// The consumer's clock: counter and sleep (microseconds). Tests put their own here;
// nullptr puts SDL_GetPerformanceCounter and fe_plat_sleep_us back. Set only while no
// consumer runs.
void fe_fake_audio_set_clock(uint64_t (*now)(), void (*sleep_us)(uint32_t us));
