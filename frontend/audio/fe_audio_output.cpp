// The audio output proper: opening and closing the device or the fake-audio thread,
// the producer side of the ring and the consumer callback.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "fe_audio_state.h"

AudioOutputState fe_audio_state;
AudioRing fe_audio_ring;

namespace {

// Queues the prefill of silence and sets the counters of a fresh opening. The consumer
// has not started yet.
void start_queue(uint32_t prefill) {
    AudioOutputState& a = fe_audio_state;
    fe_ring_reset(&fe_audio_ring, prefill * static_cast<uint32_t>(a.channels));
    a.queued_frames = prefill;
}

void open_fake() {
    AudioOutputState& a = fe_audio_state;
    a.fake_run.store(1, std::memory_order_relaxed);
    start_queue(fe_audio_prefill_frames(a.rate, a.settings.latency_ms, a.device_buffer));
    a.fake_thread = SDL_CreateThread(fe_fake_audio_thread, "fakeaudio", nullptr);
    if (!a.fake_thread) {
        // Without its consumer the queue never drains and the audio clock would hold
        // every frame for its full wait: stay closed and pace by the clock instead.
        std::fprintf(stderr, "audio: %s\n", SDL_GetError());
        a.fake_run.store(0, std::memory_order_relaxed);
        return;
    }
    a.output_open = 1;
    a.opens += 1;
}

// Without a device every push would try again, and every attempt writes the driver's
// own complaints as well as ours: about 500 lines a second. Say it once, then try again
// only when something happened that may change the outcome (fe_audio_retry); the game
// runs on silently, paced by the clock.
void device_failed(const char* format) {
    AudioOutputState& a = fe_audio_state;
    if (!a.failure_told) std::fprintf(stderr, format, SDL_GetError());
    a.failure_told = 1;
    a.retry_blocked = 1;
}

void open_device() {
    AudioOutputState& a = fe_audio_state;
    a.open_attempts += 1;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        device_failed("audio: %s\n");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = a.rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(a.channels);
    want.samples = static_cast<Uint16>(a.device_buffer);
    want.callback = fe_audio_callback;
    want.userdata = nullptr;
    SDL_setenv("PULSE_LATENCY_MSEC", "20", 0);
    SDL_setenv("PIPEWIRE_LATENCY", "256/44100", 0);
    SDL_AudioDeviceID dev = 0;
    if (a.settings.device[0]) dev = SDL_OpenAudioDevice(a.settings.device, 0, &want, &have, 0);
    if (!dev) dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev) {
        device_failed("audio: no device (%s)\n");
        return;
    }
    a.failure_told = 0;
    // A new device starts paused: the prefill and counters are in place before its
    // first call, and the lock orders them before the audio thread's reads.
    SDL_LockAudioDevice(dev);
    a.device = dev;
    a.device_buffer = have.samples;
    start_queue(fe_audio_prefill_frames(a.rate, a.settings.latency_ms, have.samples));
    a.output_open = 1;
    a.opens += 1;
    SDL_UnlockAudioDevice(dev);
    SDL_PauseAudioDevice(dev, 0);
}

}  // namespace

void fe_audio_close_output() {
    AudioOutputState& a = fe_audio_state;
    if (a.fake_thread) {
        a.fake_run.store(0, std::memory_order_relaxed);
        SDL_WaitThread(a.fake_thread, nullptr);
        a.fake_thread = nullptr;
    }
    if (a.device) {
        SDL_CloseAudioDevice(a.device);
        a.device = 0;
    }
    a.output_open = 0;
}

void fe_audio_open_output(int32_t rate, int32_t channels) {
    AudioOutputState& a = fe_audio_state;
    a.device_buffer = fe_audio_clamp_buffer(a.settings.buffer);
    a.output_open = 0;
    a.rate = rate;
    a.channels = channels;
    fe_ring_reset(&fe_audio_ring, 0);
    a.played_frames.store(0, std::memory_order_relaxed);
    a.queued_frames = 0;
    a.last_callback.store(0, std::memory_order_relaxed);
    a.primed.store(0, std::memory_order_relaxed);
    if (a.fake_mode) open_fake();
    else open_device();
    // Also after a failure: a later push tries again once it is let (fe_audio_retry).
    a.reopen_pending = 0;
}

void fe_audio_push(const int16_t* samples, int frames, int channels, int rate) {
    // A foreign adapter's push is taken only when it describes audio the ring and the
    // consumer can hold.
    if (!samples || frames <= 0 || rate <= 0 || channels < 1 || channels > FE_AUDIO_CHANNELS_MAX)
        return;
    AudioOutputState& a = fe_audio_state;
    if (a.reopen_pending || (a.output_open && (a.rate != rate || a.channels != channels))) {
        fe_audio_close_output();
        fe_audio_open_output(rate, channels);
    } else if (!a.output_open) {
        if (a.retry_blocked) return;
        fe_audio_open_output(rate, channels);
    }
    if (!a.output_open) return;
    // One push never holds more than the ring, in whole frames.
    uint64_t count = static_cast<uint64_t>(frames) * static_cast<uint64_t>(channels);
    if (count > FE_AUDIO_RING_SIZE) count = FE_AUDIO_RING_SIZE - FE_AUDIO_RING_SIZE % channels;
    uint32_t stored = fe_ring_write(&fe_audio_ring, samples, static_cast<uint32_t>(count), a.volume);
    a.primed.store(1, std::memory_order_relaxed);
    a.queued_frames += stored / static_cast<uint32_t>(channels);
}

void fe_audio_callback(void*, uint8_t* stream, int length) {
    AudioOutputState& a = fe_audio_state;
    int16_t* out = reinterpret_cast<int16_t*>(stream);
    uint32_t n = length > 0 ? static_cast<uint32_t>(length) / 2 : 0;
    uint32_t m = fe_ring_read(&fe_audio_ring, out, n);
    if (m < n) {
        std::memset(out + m, 0, (n - m) * sizeof(int16_t));
        if (a.primed.load(std::memory_order_relaxed) && !a.hold.load(std::memory_order_relaxed))
            a.underruns.fetch_add(1, std::memory_order_relaxed);
    }
    int32_t ch = a.channels > 0 ? a.channels : 1;
    a.played_frames.fetch_add(n / static_cast<uint32_t>(ch), std::memory_order_release);
    a.last_callback.store(SDL_GetPerformanceCounter(), std::memory_order_release);
    a.callbacks.fetch_add(1, std::memory_order_relaxed);
    if (a.tap) a.tap(a.tap_user, out, static_cast<int>(n));
}

void fe_audio_flush() {
    AudioOutputState& a = fe_audio_state;
    fe_ring_flush(&fe_audio_ring);
    a.queued_frames = a.played_frames.load(std::memory_order_acquire);
}

void fe_audio_close() {
    fe_audio_close_output();
    fe_audio_state.retry_blocked = 0;
}

void fe_audio_retry() { fe_audio_state.retry_blocked = 0; }

void fe_audio_event(const SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEADDED && !event->adevice.iscapture) fe_audio_retry();
}

int fe_audio_device_count() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    int n = SDL_GetNumAudioDevices(0);
    return n < 0 ? 0 : n;
}

const char* fe_audio_device_name(int index) {
    const char* name = SDL_GetAudioDeviceName(index, 0);
    return name ? name : "";
}
