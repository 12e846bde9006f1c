// The audio output's settings: volume, buffer size and the prefill they imply, and the
// decision whether new settings need the output reopened.
#include <cstring>

#include "fe_audio_state.h"

// The setting is squared, so a master of 0.5 gives a factor of 0.25 and a finer step at the quiet
// end. The result stays within 0..1 for any input.
float fe_audio_volume_for(const AudioSettings* settings) {
    if (settings->mute) return 0.0f;
    float m = settings->master;
    // The negated test also catches NaN, for which every ordered comparison is false; "m <= 0"
    // would let it through.
    if (!(m > 0.0f)) return 0.0f;  // negative or NaN
    if (m > 1.0f) m = 1.0f;
    return m * m;
}

int32_t fe_audio_clamp_buffer(int32_t frames) {
    if (frames < FE_AUDIO_BUFFER_MIN) return FE_AUDIO_BUFFER_MIN;
    if (frames > FE_AUDIO_BUFFER_MAX) return FE_AUDIO_BUFFER_MAX;
    return frames;
}

// Rounds the latency down to whole frames and adds one device buffer: 44100 Hz, 6 ms and a buffer
// of 256 give 264 + 256 = 520, if the cap is not lower.
uint32_t fe_audio_prefill_frames(int32_t rate, float latency_ms, int32_t device_buffer) {
    double latency = static_cast<double>(rate) * latency_ms / 1000.0;
    int64_t frames = device_buffer > 0 ? device_buffer : 0;
    // Compared as a double before the cast, since converting a value too large for int64_t is
    // undefined. A negative or NaN latency adds nothing.
    if (latency > 0) frames += latency < FE_AUDIO_PREFILL_MAX ? static_cast<int64_t>(latency)
                                                               : FE_AUDIO_PREFILL_MAX;
    if (frames > FE_AUDIO_PREFILL_MAX) frames = FE_AUDIO_PREFILL_MAX;
    return static_cast<uint32_t>(frames);
}

void fe_audio_configure(const AudioSettings* settings, int fake, double jitter_ms) {
    AudioOutputState& a = fe_audio_state;
    a.settings = *settings;
    // A device name that fills its array would otherwise have no end.
    a.settings.device[sizeof a.settings.device - 1] = 0;
    a.volume = fe_audio_volume_for(&a.settings);
    a.fake_mode = fake != 0;
    a.fake_jitter_ms = jitter_ms;
}

// Only a new device or buffer size asks for a reopening; volume and mute act through a.volume.
// Both comparisons must come before a.settings is overwritten.
int fe_audio_apply_settings(const AudioSettings* settings) {
    AudioOutputState& a = fe_audio_state;
    int changed = std::strncmp(settings->device, a.settings.device, sizeof a.settings.device) != 0 ||
                  settings->buffer != a.settings.buffer;
    // The player changing anything on the audio page expects to hear it: after a failed
    // opening that is worth another attempt.
    const bool any = changed || settings->master != a.settings.master ||
                     settings->mute != a.settings.mute || settings->latency_ms != a.settings.latency_ms;
    a.settings = *settings;
    a.settings.device[sizeof a.settings.device - 1] = 0;
    a.volume = fe_audio_volume_for(&a.settings);
    // With nothing running there is nothing to reopen.
    if (changed && (a.device || a.output_open || a.fake_thread)) a.reopen_pending = 1;
    if (any) fe_audio_retry();
    return changed && (a.device || a.output_open);
}

void fe_audio_hold(int on) { fe_audio_state.hold.store(on != 0, std::memory_order_relaxed); }

void fe_audio_set_tap(FeAudioTap tap, void* user) {
    fe_audio_state.tap = tap;
    fe_audio_state.tap_user = user;
}

void fe_audio_status(AudioStatus* out) {
    const AudioOutputState& a = fe_audio_state;
    out->output_open = a.output_open;
    // A fake thread counts only while the output is open.
    out->fake = a.output_open && a.fake_thread != nullptr;
    out->rate = a.rate;
    out->channels = a.channels;
    out->device_buffer = a.device_buffer;
    out->reopen_pending = a.reopen_pending;
    out->volume = a.volume;
    out->queued_frames = a.queued_frames;
    out->played_frames = a.played_frames.load(std::memory_order_acquire);
    out->opens = a.opens;
}

uint32_t fe_audio_underruns() { return fe_audio_state.underruns.load(std::memory_order_relaxed); }
uint32_t fe_audio_callbacks() { return fe_audio_state.callbacks.load(std::memory_order_relaxed); }
