// The board's eight-voice sample player (register layout of the YMZ280B): ADPCM, 8-bit
// and 16-bit PCM from the sample ROM, rendered at 88200 Hz stereo in step with the CPU's
// cycle count and mixed down to 44100 Hz mono once a frame.
#pragma once
#include <cstdint>

constexpr int VXM_SND_VOICES = 8;
constexpr int VXM_SND_RATE = 88200;             // chip output samples a second
constexpr int VXM_SND_FRAME_MAX = 2048;         // chip samples one frame can hold
constexpr int VXM_SND_SCRATCH = 4000;           // source samples one voice may need per call

struct SoundVoice {
    int32_t playing;
    int32_t keyon;
    int32_t looping;
    int32_t mode;                // 1 ADPCM, 2 PCM 8-bit, 3 PCM 16-bit
    int32_t fnum;                // 9-bit pitch number
    int32_t level;
    int32_t pan;                 // 0-15, 8 = centre
    int32_t start, loop_start, loop_end, end;   // sample-ROM positions in nibbles
    int32_t position;
    int32_t signal;              // ADPCM decoder output
    int32_t step;                // ADPCM step size
    int32_t loop_signal, loop_step;
    int32_t loop_count;
    int32_t gain_left, gain_right;
    int32_t frac;                // interpolation phase; 512 = next source sample due
    int32_t rate;                // phase increment per output sample
    int16_t last_sample, curr_sample;
};

struct SoundChip {
    SoundVoice voice[VXM_SND_VOICES];
    int32_t selected;            // register chosen by the last port-0 write
    uint32_t read_address;       // sample-ROM read-back address (24 bits)
    uint8_t read_high, read_mid; // registers 0x84 and 0x85 until 0x86 completes the address
    uint8_t read_latch;
    int32_t memory_enable, keyon_enable, irq_enable;
    int32_t irq_mask;
    int32_t status;              // bit v: voice v reached its end
    int32_t samples_per_frame;
    double frame_fraction;       // fractional chip samples carried between frames
    int32_t rendered;            // chip samples of this frame already rendered
    uint64_t frame_start_cycle;
    int32_t carry_pending;       // one unpaired chip sample left from the previous frame
    int32_t carry_value;
};

void vxm_snd_reset();
void vxm_snd_write(int port, uint32_t byte);   // port 0 selects a register, port 1 writes it
uint32_t vxm_snd_read(int port);               // port 1 status, port 0 sample-ROM read-back
void vxm_snd_catch_up();
void vxm_snd_render(int32_t* left, int32_t* right, int count);
int vxm_snd_mix_frame(int16_t* out, int capacity);
// Off while the host fast-forwards: the voices still advance (decoder, position, phase,
// status, interrupts) at every access as they would, but nothing is mixed, and
// vxm_snd_mix_frame hands out silence with the frame's sample count. Set between frames;
// on again, the next frame starts from cleared accumulators (no carried half-sample).
// vxm_snd_reset turns it on.
void vxm_snd_set_mixing(bool on);
void vxm_snd_voice_pan(int voice);
uint64_t vxm_snd_state_hash();

// Register log: one 16-byte record per port write while a file is open.
void vxm_snd_log_open(const char* path);
void vxm_snd_log_close();

// Optional observer of key ons, given the voice and the 44100 Hz sample offset within the
// frame; nothing installs one by default.
extern void (*vxm_snd_keyon_watch)(int voice, int offset);

// Read-only view of the chip, for the state hash's neighbours, tools and tests.
const SoundChip& vxm_snd_chip();
