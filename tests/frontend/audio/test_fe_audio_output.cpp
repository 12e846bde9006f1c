/*
 * Checks how pushed samples reach an output: what opens one, how much silence goes in front, what
 * makes it open again and what a failing device costs. Configure and apply hand over the settings,
 * but the next push does the opening, so the tests push first and read the status afterwards. A
 * fake consumer serves the tests that need no driver; SDL's dummy and disk drivers give a device
 * that opens and one that fails. Audio state and tap are global, so the fixture closes and clears
 * them before a test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "fe_audio.h"
#include "fe_audio_state.h"
#include "fe_test_files.h"

namespace {

// The struct starts zeroed, so mute is 0, and the copy stops one byte short of the device field,
// which keeps a terminator however long the name is.
AudioSettings audio_settings(float master = 1, int32_t buffer = 256, float latency_ms = 6,
                             const char* device = "") {
    AudioSettings s{};
    s.master = master;
    s.latency_ms = latency_ms;
    s.buffer = buffer;
    std::strncpy(s.device, device, sizeof s.device - 1);
    return s;
}

AudioStatus status() {
    AudioStatus st;
    fe_audio_status(&st);
    return st;
}

// Everything the consumer hands out, in order.
struct Tap {
    // The consumer may add samples from its own thread while the test reads them, so both sides
    // take this lock.
    std::mutex lock;
    std::vector<int16_t> samples;
} tap;

// n counts samples, not bytes. They are copied, so the stream buffer is not needed after the call.
void tap_fn(void*, const int16_t* stream, int n) {
    std::lock_guard<std::mutex> g(tap.lock);
    tap.samples.insert(tap.samples.end(), stream, stream + n);
}

size_t tapped() {
    std::lock_guard<std::mutex> g(tap.lock);
    return tap.samples.size();
}

// Waits (by polling, up to 10 s) until the consumer has handed out n samples.
bool wait_for_samples(size_t n) {
    // tapped drops the lock between two looks, which lets the consumer append. The last look after
    // the loop counts samples that came during the final delay.
    for (int i = 0; i < 10000 && tapped() < n; ++i) SDL_Delay(1);
    return tapped() >= n;
}

class FeAudioOutput : public ::testing::Test {
protected:
    // A test may start with what another left behind. The output is closed first, so that nothing
    // is open to add samples once the tap is cleared.
    void SetUp() override {
        fe_audio_close();
        fe_audio_set_tap(nullptr, nullptr);
        fe_audio_hold(0);
        std::lock_guard<std::mutex> g(tap.lock);
        tap.samples.clear();
    }
    void TearDown() override {
        fe_audio_close();
        fe_audio_set_tap(nullptr, nullptr);
    }
    // The output stays closed here: the first push brings the rate and channel count and opens it.
    // The 1 asks for the fake consumer, where the device tests pass 0.
    void fake(const AudioSettings& s) {
        fe_audio_configure(&s, 1, 0);
        fe_audio_apply_settings(&s);
    }
};

TEST_F(FeAudioOutput, FakeConsumerGetsThePrefillBeforeTheFirstSample) {
    // Buffer 256, latency 6 ms at 44100 Hz: trunc(264.6) + 256 = 520 frames of silence.
    struct Case {
        // The volume is the master squared: 0.5 gives 0.25, which turns 1000 into 250. Mute gives
        // 0 whatever the master is.
        float master;
        int32_t mute;
        int16_t heard;  // a pushed 1000 after the volume
    } cases[] = {{1, 0, 1000}, {0.5f, 0, 250}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        fe_audio_close();
        {
            std::lock_guard<std::mutex> g(tap.lock);
            tap.samples.clear();
        }
        AudioSettings s = audio_settings(c.master);
        s.mute = c.mute;
        fake(s);
        // Set before the push, since the push opens the output and a later tap could miss the
        // start of the silence.
        fe_audio_set_tap(tap_fn, nullptr);
        std::vector<int16_t> frame(766, 1000);
        fe_audio_push(frame.data(), 766, 1, 44100);
        AudioStatus st = status();
        EXPECT_EQ(st.output_open, 1);
        EXPECT_EQ(st.fake, 1);
        EXPECT_EQ(st.device_buffer, 256);
        // This is a running total that playing does not lower, so it holds even if the consumer
        // has already taken some frames.
        EXPECT_EQ(st.queued_frames, 520u + 766);
        // In mono a frame is one sample. 520 + 766 = 1286 samples are queued, and waiting for 256
        // more makes sure that index 1286 exists for the last check.
        ASSERT_TRUE(wait_for_samples(520 + 766 + 256));
        fe_audio_close();
        std::lock_guard<std::mutex> g(tap.lock);
        for (size_t i = 0; i < 520; ++i) ASSERT_EQ(tap.samples[i], 0) << i;
        for (size_t i = 520; i < 520 + 766; ++i) ASSERT_EQ(tap.samples[i], c.heard) << i;
        // Then the queue is empty: silence.
        EXPECT_EQ(tap.samples[520 + 766], 0);
    }
}

// The buffer is clamped to 64..4096, then added to the 264 frames of latency, and the sum is
// capped at 2048. A buffer of 1000 gives 1264; 4096 would give 4360 and is cut to 2048.
TEST_F(FeAudioOutput, BufferSettingIsClampedWhenOpening) {
    struct Case {
        int32_t buffer;
        int32_t device_buffer;
        uint64_t prefill;
    } cases[] = {{10, 64, 264 + 64}, {64, 64, 328}, {1000, 1000, 1264}, {4096, 4096, 2048},
                 {10000, 4096, 2048}, {-5, 64, 328}};
    int16_t one[2] = {0, 0};
    for (const Case& c : cases) {
        fe_audio_close();
        fake(audio_settings(1, c.buffer));
        fe_audio_push(one, 1, 1, 44100);
        AudioStatus st = status();
        EXPECT_EQ(st.device_buffer, c.device_buffer) << c.buffer;
        EXPECT_EQ(st.queued_frames, c.prefill + 1) << c.buffer;
    }
}

TEST_F(FeAudioOutput, OnlyDeviceOrBufferChangesReopen) {
    AudioSettings s = audio_settings();
    fake(s);
    int16_t frame[64] = {};
    // Without an output nothing needs reopening.
    s.buffer = 512;
    EXPECT_EQ(fe_audio_apply_settings(&s), 0);
    fe_audio_push(frame, 64, 1, 44100);
    uint32_t opens = status().opens;
    EXPECT_EQ(status().device_buffer, 512);

    // The changes add up in one settings object, so a step differs from the one before by its own
    // field alone. The result is both what apply returns and the pending flag it leaves.
    struct Step {
        const char* what;
        void (*change)(AudioSettings&);
        int result;
    } steps[] = {
        {"latency", [](AudioSettings& a) { a.latency_ms = 25; }, 0},
        {"master", [](AudioSettings& a) { a.master = 0.3f; }, 0},
        {"mute", [](AudioSettings& a) { a.mute = 1; }, 0},
        {"buffer", [](AudioSettings& a) { a.buffer = 1024; }, 1},
        {"device", [](AudioSettings& a) { std::strcpy(a.device, "Other"); }, 1},
        {"nothing", [](AudioSettings&) {}, 0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.change(s);
        EXPECT_EQ(fe_audio_apply_settings(&s), st.result);
        EXPECT_EQ(status().reopen_pending, st.result);
        // Apply only marks the reopening. This push carries it out, which raises opens by one and
        // clears the flag.
        fe_audio_push(frame, 64, 1, 44100);
        opens += st.result;
        EXPECT_EQ(status().opens, opens);
        EXPECT_EQ(status().reopen_pending, 0);
    }
    EXPECT_EQ(status().device_buffer, 1024);
    EXPECT_EQ(status().volume, 0.0f);  // muted
}

// Rate and channels come with the push, not from the settings. A push in the same format uses the
// open output; a change of either reopens it at once, with a prefill worked out for the new rate.
TEST_F(FeAudioOutput, RateOrChannelChangeReopens) {
    fake(audio_settings());
    int16_t frame[128] = {};
    fe_audio_push(frame, 64, 1, 44100);
    uint32_t opens = status().opens;
    fe_audio_push(frame, 64, 1, 44100);
    EXPECT_EQ(status().opens, opens);
    fe_audio_push(frame, 64, 1, 22050);
    EXPECT_EQ(status().opens, opens + 1);
    EXPECT_EQ(status().rate, 22050);
    fe_audio_push(frame, 64, 2, 22050);
    EXPECT_EQ(status().opens, opens + 2);
    EXPECT_EQ(status().channels, 2);
    // Prefill trunc(132.3) + 256 frames, then the 64 stereo frames.
    EXPECT_EQ(status().queued_frames, 132u + 256 + 64);
}

// A push needs samples, at least one frame, one to eight channels and a rate above zero. One that
// breaks this is dropped before an output is opened.
TEST_F(FeAudioOutput, ImpossiblePushesAreIgnored) {
    fake(audio_settings());
    int16_t frame[64] = {};
    struct Case {
        const int16_t* samples;
        int frames, channels, rate;
    } cases[] = {{frame, 0, 1, 44100},  {frame, -5, 1, 44100}, {frame, 8, 0, 44100},
                 {frame, 8, 9, 44100},  {frame, 8, -1, 44100}, {frame, 8, 1, 0},
                 {frame, 8, 1, -44100}, {nullptr, 8, 1, 44100}};
    uint32_t opens = status().opens;
    for (const Case& c : cases) {
        fe_audio_push(c.samples, c.frames, c.channels, c.rate);
        EXPECT_EQ(status().output_open, 0) << c.frames << " " << c.channels << " " << c.rate;
        EXPECT_EQ(status().opens, opens);
    }
    // Eight channels are the most a push may have.
    std::vector<int16_t> eight(8 * 100, 0);
    fe_audio_push(eight.data(), 100, 8, 48000);
    EXPECT_EQ(status().output_open, 1);
    EXPECT_EQ(status().channels, 8);
}

// A push is cut to the ring's 65536 samples, in whole frames. 70000 stereo samples become 65536 /
// 2 = 32768 frames; with three channels the limit drops to 65535, because a torn frame would shift
// the channels of what follows.
TEST_F(FeAudioOutput, OnePushHoldsAtMostTheRing) {
    fake(audio_settings(1, 64, 2));  // prefill 88 + 64 = 152 frames
    std::vector<int16_t> big(2 * 40000, 0);
    fe_audio_push(big.data(), 70000 / 2, 2, 44100);  // 70000 samples
    EXPECT_EQ(status().queued_frames, 152u + 32768);
    fe_audio_close();
    fake(audio_settings(1, 64, 2));
    fe_audio_push(big.data(), 3 * 23000 / 3, 3, 44100);  // 69000 samples, 3 channels
    // 65536 - 65536 % 3 = 65535 samples: 21845 whole frames.
    EXPECT_EQ(status().queued_frames, 152u + 21845);
}

// A call counts one underrun if fewer samples are ready than it asks for. With 100 queued of 256,
// it plays the 100, fills 156 with silence and counts one; with exactly 256 it counts none.
TEST_F(FeAudioOutput, ConsumerCountsUnderrunsOnlyWhenPrimedAndNotHeld) {
    // No output open: the test is the only consumer.
    AudioOutputState& a = fe_audio_state;
    struct Case {
        int32_t primed, hold;
        uint32_t queued;  // samples in the ring
        uint32_t underrun;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 0}, {1, 0, 100, 1}, {1, 0, 256, 0}, {1, 0, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.primed << c.hold << " " << c.queued);
        fe_ring_reset(&fe_audio_ring, 0);
        std::vector<int16_t> in(c.queued, 77);
        fe_ring_write(&fe_audio_ring, in.data(), c.queued, 1.0f);
        a.primed.store(c.primed);
        fe_audio_hold(c.hold);
        // With two channels the 512 bytes are 256 samples or 128 frames, the amount by which
        // played_frames must rise.
        a.channels = 2;
        uint32_t underruns = fe_audio_underruns(), calls = fe_audio_callbacks();
        uint64_t played = a.played_frames.load();
        // Filled with -1 so that a place the callback leaves unwritten would show.
        std::vector<int16_t> out(256, -1);
        fe_audio_callback(nullptr, reinterpret_cast<uint8_t*>(out.data()), 512);
        EXPECT_EQ(fe_audio_underruns(), underruns + c.underrun);
        EXPECT_EQ(fe_audio_callbacks(), calls + 1);
        EXPECT_EQ(a.played_frames.load(), played + 128);  // silence counts as played
        EXPECT_NE(a.last_callback.load(), 0u);
        uint32_t got = c.queued < 256 ? c.queued : 256;
        for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(out[i], i < got ? 77 : 0) << i;
    }
    // The test changed global state directly, so it goes back to mono, not primed and not held for
    // the tests that follow.
    a.channels = 1;
    a.primed.store(0);
    fe_audio_hold(0);
}

// Flushing sets the running total to what has been played, so nothing counts as queued even right
// after a push of 766 frames.
TEST_F(FeAudioOutput, FlushEmptiesTheQueue) {
    fake(audio_settings());
    std::vector<int16_t> frame(766, 5);
    fe_audio_push(frame.data(), 766, 1, 44100);
    fe_audio_flush();
    AudioStatus st = status();
    EXPECT_EQ(st.queued_frames, st.played_frames);
    EXPECT_EQ(fe_audio_queued_frames(), 0);
    EXPECT_LE(fe_ring_fill(&fe_audio_ring), 256u);  // at most one consumer call raced it
}

// --- a real SDL device, on SDL's dummy driver -----------------------------------------

class FeAudioDevice : public FeAudioOutput {
protected:
    // A member is built before SetUp runs, so the driver is named before the test opens a device.
    ScopedEnv env{{"SDL_AUDIODRIVER", "dummy"}};
    void open(const AudioSettings& s) {
        fe_audio_configure(&s, 0, 0);
        fe_audio_apply_settings(&s);
        std::vector<int16_t> frame(766, 100);
        fe_audio_push(frame.data(), 766, 1, 44100);
    }
};

TEST_F(FeAudioDevice, OpensWithThePrefillOfTheObtainedBuffer) {
    open(audio_settings());
    AudioStatus st = status();
    ASSERT_EQ(st.output_open, 1);
    EXPECT_EQ(st.fake, 0);
    EXPECT_GE(st.device_buffer, 1);
    // The driver may grant another buffer than the 256 asked for, so the expected prefill uses the
    // obtained one.
    uint64_t prefill = 264 + static_cast<uint64_t>(st.device_buffer);
    EXPECT_EQ(st.queued_frames, (prefill < 2048 ? prefill : 2048) + 766);
}

TEST_F(FeAudioDevice, UnknownDeviceFallsBackToTheDefault) {
    open(audio_settings(1, 256, 6, "No Such Device"));
    EXPECT_EQ(status().output_open, 1);
}

TEST_F(FeAudioDevice, LatencyHintsAreSetOnlyWhenUnset) {
    {
        ScopedEnv unset{{"PULSE_LATENCY_MSEC", nullptr}, {"PIPEWIRE_LATENCY", nullptr}};
        open(audio_settings());
        EXPECT_STREQ(SDL_getenv("PULSE_LATENCY_MSEC"), "20");
        EXPECT_STREQ(SDL_getenv("PIPEWIRE_LATENCY"), "256/44100");
    }
    // Without this close the next push would go into the output already open, and the preset
    // values would not be tried.
    fe_audio_close();
    ScopedEnv preset{{"PULSE_LATENCY_MSEC", "45"}, {"PIPEWIRE_LATENCY", "512/48000"}};
    open(audio_settings());
    EXPECT_STREQ(SDL_getenv("PULSE_LATENCY_MSEC"), "45");
    EXPECT_STREQ(SDL_getenv("PIPEWIRE_LATENCY"), "512/48000");
}

TEST_F(FeAudioDevice, DeviceListNamesNothingOutOfRange) {
    EXPECT_GE(fe_audio_device_count(), 0);
    EXPECT_STREQ(fe_audio_device_name(-1), "");
    EXPECT_STREQ(fe_audio_device_name(fe_audio_device_count() + 5), "");
}

// --- no device at all: SDL's disk driver with a file it cannot create -----------------

class FeAudioNoDevice : public FeAudioOutput {
protected:
    ScopedEnv env{{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/nonexistent/folder/out.raw"}};
    void SetUp() override {
        // The output is closed before the audio subsystem under it is shut down. The next push
        // then starts audio with the disk driver and fails to open.
        FeAudioOutput::SetUp();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the driver is chosen when audio starts
        AudioSettings s = audio_settings();
        fe_audio_configure(&s, 0, 0);
        fe_audio_apply_settings(&s);
    }
    void TearDown() override {
        FeAudioOutput::TearDown();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void push(int times) {
        std::vector<int16_t> frame(766, 100);
        for (int i = 0; i < times; ++i) fe_audio_push(frame.data(), 766, 1, 44100);
    }
};

// iscapture is 1 for a recording device and 0 for an output; only an output is a reason to try
// again.
SDL_Event device_added(int capture) {
    SDL_Event e{};
    e.type = SDL_AUDIODEVICEADDED;
    e.adevice.iscapture = static_cast<Uint8>(capture);
    return e;
}

// Each attempt to open costs the system's audio library lines of its own: after the
// first failure only a reason to expect another outcome makes the next push try again.
TEST_F(FeAudioNoDevice, SaysSoOnceAndTriesAgainOnlyWhenSomethingChanged) {
    const uint32_t before = fe_audio_state.open_attempts;
    testing::internal::CaptureStderr();
    struct Step {
        const char* name;
        void (*happen)();
        uint32_t attempts;  // attempts after it and ten pushes
    };
    // The counts add up over the steps. Of the ten pushes after a step at most one tries to open:
    // the same settings leave the count at 1, while a new volume takes it from 2 to 3.
    const Step steps[] = {
        {"the first push", [] {}, 1},
        {"more play", [] {}, 1},
        {"a capture device added", [] { const SDL_Event e = device_added(1); fe_audio_event(&e); }, 1},
        {"a key pressed", [] { SDL_Event e{}; e.type = SDL_KEYDOWN; fe_audio_event(&e); }, 1},
        {"the same settings again", [] { const AudioSettings s = audio_settings(); fe_audio_apply_settings(&s); }, 1},
        {"an output device added", [] { const SDL_Event e = device_added(0); fe_audio_event(&e); }, 2},
        {"more play", [] {}, 2},
        {"another volume", [] { const AudioSettings s = audio_settings(0.5f); fe_audio_apply_settings(&s); }, 3},
        {"a game starting", [] { fe_audio_retry(); }, 4},
        {"more play", [] {}, 4},
    };
    for (const Step& step : steps) {
        step.happen();
        push(10);
        EXPECT_EQ(fe_audio_state.open_attempts - before, step.attempts) << step.name;
        EXPECT_EQ(status().output_open, 0) << step.name;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (size_t at = err.find("audio: no device ("); at != std::string::npos;
         at = err.find("audio: no device (", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
}

// The failed push blocks further attempts, and a changed buffer size is enough to allow exactly
// one more.
TEST_F(FeAudioNoDevice, AnotherDeviceSettingTriesAtOnce) {
    push(1);
    const uint32_t before = fe_audio_state.open_attempts;
    AudioSettings other = audio_settings(1, 512);
    fe_audio_apply_settings(&other);
    push(1);
    EXPECT_EQ(fe_audio_state.open_attempts - before, 1u);
}

// The master is clamped to 0..1 before it is squared; the other way round, -1 would come out as
// full volume instead of 0.
TEST(FeAudioSettings, VolumeFromMasterAndMute) {
    struct Case {
        float master;
        int32_t mute;
        float volume;
    } cases[] = {{0.5f, 0, 0.25f}, {2, 0, 1}, {-1, 0, 0}, {1, 0, 1}, {0, 0, 0},
                 {0.5f, 1, 0},     {1, 1, 0}, {0.9f, 0, 0.81f}};
    for (const Case& c : cases) {
        AudioSettings s = audio_settings(c.master);
        s.mute = c.mute;
        EXPECT_FLOAT_EQ(fe_audio_volume_for(&s), c.volume) << c.master << " mute " << c.mute;
        fe_audio_configure(&s, 1, 0);
        EXPECT_FLOAT_EQ(status().volume, c.volume);
    }
}

// The latency is truncated to whole frames before the buffer is added. 22050 Hz at 30 ms is 661
// frames, and with 1500 that makes 2161, which is cut to 2048.
TEST(FeAudioSettings, PrefillFrames) {
    struct Case {
        int32_t rate;
        float latency_ms;
        int32_t buffer;
        uint32_t frames;
    } cases[] = {{44100, 6, 256, 520},   {44100, 30, 64, 1387}, {48000, 2, 128, 224},
                 {44100, 6, 4096, 2048}, {44100, 0, 64, 64},    {22050, 30, 1500, 2048}};
    for (const Case& c : cases)
        EXPECT_EQ(fe_audio_prefill_frames(c.rate, c.latency_ms, c.buffer), c.frames)
            << c.rate << " " << c.latency_ms << " " << c.buffer;
}

}  // namespace
