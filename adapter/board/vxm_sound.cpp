#include "vxm_sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_sound_adpcm.h"
#include "vxm_sound_runs.h"
#include "fe_platform.h"

void (*vxm_snd_keyon_watch)(int voice, int offset);

namespace {

constexpr double FRAME_SAMPLES = 1532.5632;     // 88200 Hz over 57.55 frames a second

using namespace vxm_snd_detail;

SoundChip chip;
int32_t acc_left[VXM_SND_FRAME_MAX], acc_right[VXM_SND_FRAME_MAX];
int16_t scratch[VXM_SND_SCRATCH];
FILE* reg_log;
// Off while the host fast-forwards: the voices advance but nothing is mixed.
bool mixing = true;

inline int32_t clamp16(int32_t v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

void irq_update() {
    if (!chip.irq_enable) {
        vxm_sound_irq = 0;
        return;
    }
    const int32_t before = vxm_sound_irq;
    vxm_sound_irq = (chip.status & chip.irq_mask) ? 1 : 0;
    if (!before && vxm_sound_irq) vxm_irq_check();
}

void rate_update(SoundVoice& v) {
    v.rate = (v.mode == 1 ? (v.fnum & 0xFF) : (v.fnum & 0x1FF)) + 1;
}

// Generators return how many samples they produced; *ended is set when the voice reached
// its end with the last of them.
//
// ADPCM is decoded in stretches: a stretch runs up to the next sample after which one of
// the voice's checks can hold (the loop start passed on the first pass, the loop end or
// the end reached), and the checks are made once at its end, as after every sample;
// before that none of them can hold. Inside a stretch the decoder keeps its state in
// locals.
// The whole bytes of a stretch that do not wrap, from `p` to `stop`. Kept apart from the
// stretch's bookkeeping so the decoder's state stays in registers; the bounds come in as
// arguments (and the call is left opaque) so they are held in registers too, not rebuilt
// as immediates for every compare.
[[gnu::noipa]] int16_t* adpcm_decode_bytes(const uint8_t* p, const uint8_t* stop, int32_t* signal_io,
                                           int32_t* step_io, int16_t* out, AdpcmBounds k) {
    int32_t signal = *signal_io, step = *step_io;
    for (; p != stop; ++p) {
        const AdpcmByte& b = ADPCM_BYTES[*p];
        adpcm_decode(signal, step, out, b.high, k);
        adpcm_decode(signal, step, out, b.low, k);
    }
    *signal_io = signal;
    *step_io = step;
    return out;
}

// The `run` samples of a stretch from nibble `position`, decoded from the ROM.
void decode_stretch(const RomView& rom, int32_t position, int32_t& signal, int32_t& step, int64_t run, int16_t* o) {
    auto decode = [&signal, &step, &o](const AdpcmCode& c) { adpcm_decode(signal, step, o, c, ADPCM_BOUNDS); };
    // A byte holds two samples, the high nibble first: each byte is read once, but
    // for a stretch that starts on its low nibble or ends on its high one.
    int64_t left = run;
    uint32_t address = (uint32_t)position >> 1;
    if (position & 1) {
        decode(ADPCM_BYTES[rom.byte(address++)].low);
        --left;
    }
    // The whole bytes: read straight from the ROM where they do not wrap.
    const int64_t pairs = left >> 1;
    const uint32_t at = rom.size ? rom.wrap(address) : 0;
    if (rom.size && at + pairs <= rom.size) {
        o = adpcm_decode_bytes(vxm_sample_rom + at, vxm_sample_rom + at + pairs, &signal, &step, o, ADPCM_BOUNDS);
        address += (uint32_t)pairs;
    } else {
        for (int64_t k = 0; k < pairs; ++k) {
            const AdpcmByte& b = ADPCM_BYTES[rom.byte(address++)];
            decode(b.high);
            decode(b.low);
        }
    }
    if (left & 1) decode(ADPCM_BYTES[rom.byte(address)].high);
}

int gen_adpcm(int index, SoundVoice& v, int16_t* out, int want, bool* ended) {
    const RomView rom = rom_view();
    int n = 0;
    while (n < want) {
        const int32_t from = v.position;
        int64_t run = want - n;
        // The samples until the position reaches `target` (at least one).
        auto until = [from, &run](int64_t target) {
            const int64_t k = target - from;
            if (k < run) run = k < 1 ? 1 : k;
        };
        until(v.end);
        if (v.looping) {
            if (v.loop_count == 0 && v.loop_start > from) until(v.loop_start);
            if (v.keyon) until(v.loop_end);
        }
        int32_t position = from, signal = v.signal, step = v.step;
        int16_t* o = out + n;
        if (!vxm_snd_runs_decode(index, position, &signal, &step, (int32_t)run, o))
            decode_stretch(rom, position, signal, step, run, o);
        position = from + (int32_t)run;
        n += (int)run;
        v.position = position;
        v.signal = signal;
        v.step = step;
        if (v.looping) {
            // The decoder state at the loop start is taken on the first pass only, so every
            // later pass restarts from the same signal and step.
            if (v.position == v.loop_start && v.loop_count == 0) {
                v.loop_signal = v.signal;
                v.loop_step = v.step;
            }
            if (v.position >= v.loop_end && v.keyon) {
                ++v.loop_count;
                v.position = v.loop_start;
                v.signal = v.loop_signal;
                v.step = v.loop_step;
            }
        }
        if (v.position >= v.end) {
            *ended = true;
            return n;
        }
    }
    return want;
}

int gen_pcm8(SoundVoice& v, int16_t* out, int want, bool* ended) {
    const RomView rom = rom_view();
    for (int n = 0; n < want; ++n) {
        out[n] = (int16_t)((int8_t)rom.byte((uint32_t)v.position >> 1) * 256);
        v.position += 2;
        if (v.looping && v.position >= v.loop_end && v.keyon) v.position = v.loop_start;
        if (v.position >= v.end) {
            *ended = true;
            return n + 1;
        }
    }
    return want;
}

int gen_pcm16(SoundVoice& v, int16_t* out, int want, bool* ended) {
    const RomView rom = rom_view();
    for (int n = 0; n < want; ++n) {
        const uint32_t a = (uint32_t)v.position >> 1;
        // Little-endian in the sample ROM, unlike everything the 68000 sees.
        out[n] = (int16_t)(rom.byte(a + 1) << 8 | rom.byte(a));
        v.position += 4;
        if (v.looping && v.position >= v.loop_end && v.keyon) v.position = v.loop_start;
        if (v.position >= v.end) {
            *ended = true;
            return n + 1;
        }
    }
    return want;
}

inline void emit(const SoundVoice& v, int32_t* left, int32_t* right, int i) {
    const int32_t o = ((512 - v.frac) * v.last_sample + v.frac * v.curr_sample) >> 9;
    left[i] += v.gain_left * o / 512;
    right[i] += v.gain_right * o / 512;
}

// Without mixing only the phase moves: `count` output samples, or fewer when the next
// source sample falls due first (the phase then stands at 512 or above). The count of
// samples taken is returned. The rate is at most 512, so one output sample passes at
// most one source sample.
int advance_phase(SoundVoice& v, int count) {
    if (v.frac >= 512) return 0;
    if (v.rate <= 0) return count;
    const int due = (512 - v.frac + v.rate - 1) / v.rate;
    const int n = due < count ? due : count;
    v.frac += v.rate * n;
    return n;
}

// The rest of a call without mixing: `count` output samples over the `need` source
// samples in scratch, the first already current.
void advance_samples(SoundVoice& v, int count, int need) {
    const int64_t total = (int64_t)v.frac + (int64_t)v.rate * count;
    const int64_t passed = total >> 9;
    v.frac = (int32_t)(total & 511);
    if (passed == 0) return;
    auto at = [need](int64_t k) { return scratch[k < need ? k : need - 1]; };
    v.last_sample = at(passed - 1);
    v.curr_sample = at(passed);
}

// Renders `count` output samples of one voice into left and right, or with left null
// only advances it: position, decoder, phase, status and interrupt as mixing would.
void render_voice(int index, int32_t* left, int32_t* right, int count) {
    SoundVoice& v = chip.voice[index];
    if (!v.playing && v.last_sample == 0 && v.curr_sample == 0) {
        v.frac = 512;
        return;
    }
    int i = 0;
    if (left) {
        for (; i < count && v.frac < 512; ++i) {
            emit(v, left, right, i);
            v.frac += v.rate;
        }
    } else {
        i = advance_phase(v, count);
    }
    if (v.frac < 512) return;
    v.frac -= 512;

    const int remaining = count - i;
    int64_t need64 = ((int64_t)v.frac + (int64_t)v.rate * remaining + 512) >> 9;
    const int need = need64 > VXM_SND_SCRATCH ? VXM_SND_SCRATCH : (int)need64;

    bool ended = false;
    int made;
    switch (v.playing << 7 | v.mode) {
    case 0x81: made = gen_adpcm(index, v, scratch, need, &ended); break;
    case 0x82: made = gen_pcm8(v, scratch, need, &ended); break;
    case 0x83: made = gen_pcm16(v, scratch, need, &ended); break;
    default:
        std::memset(scratch, 0, sizeof scratch[0] * need);
        made = need;
        break;
    }
    if (made < need) {
        // A voice that stops mid-call fades out instead of stepping to 0, which would click.
        int32_t t = made > 0 ? scratch[made - 1] : v.curr_sample;
        for (int n = made; n < need; ++n) {
            t = t > 0 ? (15 * t) >> 4 : -((-15 * t) >> 4);
            scratch[n] = (int16_t)t;
        }
    }
    if (ended && made > 0) {
        v.playing = 0;
        chip.status |= 1 << index;
        irq_update();
    }

    int next = 0;
    v.last_sample = v.curr_sample;
    v.curr_sample = scratch[next++];
    if (!left) {
        advance_samples(v, count - i, need);
        return;
    }
    for (; i < count; ++i) {
        emit(v, left, right, i);
        v.frac += v.rate;
        if (v.frac >= 512) {
            v.frac -= 512;
            v.last_sample = v.curr_sample;
            // The request is exact for every count a frame can have; holding the last
            // sample only matters for callers asking for more than the scratch holds.
            v.curr_sample = scratch[next < need ? next : need - 1];
            ++next;
        }
    }
}

void key_transition(int index, SoundVoice& v, int key) {
    if (!v.keyon && key && chip.keyon_enable) {
        v.playing = 1;
        v.position = v.start;
        v.signal = 0;
        v.step = STEP_MIN;
        v.loop_signal = 0;
        v.loop_step = STEP_MIN;
        v.loop_count = 0;
        vxm_snd_runs_voice_keyed(index);
        if (vxm_snd_keyon_watch) vxm_snd_keyon_watch(index, (chip.rendered + chip.carry_pending) / 2);
    } else if (v.keyon && !key) {
        v.playing = 0;
    }
}

void voice_write(int index, int function, uint32_t d) {
    SoundVoice& v = chip.voice[index];
    switch (function) {
    case 0x00:
        v.fnum = (v.fnum & 0x100) | (int32_t)d;
        rate_update(v);
        return;
    case 0x01: {
        v.fnum = (v.fnum & 0xFF) | (int32_t)(d & 1) << 8;
        v.looping = (d >> 4) & 1;
        int key = (d >> 7) & 1;
        // Mode bits 0 is not a mode: the write is a key off and the voice keeps its mode.
        if ((d & 0x60) == 0)
            key = 0;
        else
            v.mode = (d >> 5) & 3;
        key_transition(index, v, key);
        v.keyon = key;
        rate_update(v);
        return;
    }
    case 0x02:
        v.level = (int32_t)d;
        vxm_snd_voice_pan(index);
        return;
    case 0x03:
        v.pan = (int32_t)(d & 0x0F);
        vxm_snd_voice_pan(index);
        return;
    }
    // Address registers: 0x20-0x23 high, 0x40-0x43 middle, 0x60-0x63 low byte of the byte
    // address of start, loop start, loop end and end; stored as nibble positions.
    int32_t* const field[4] = {&v.start, &v.loop_start, &v.loop_end, &v.end};
    int32_t* f = field[function & 3];
    const int shift = function >= 0x60 ? 1 : function >= 0x40 ? 9 : 17;
    *f = (*f & ~(0xFF << shift)) | (int32_t)(d << shift);
}

void chip_write(int r, uint32_t d) {
    const RomView rom = rom_view();
    switch (r) {
    case 0x84: chip.read_high = (uint8_t)d; return;
    case 0x85: chip.read_mid = (uint8_t)d; return;
    case 0x86:
        chip.read_address = (uint32_t)chip.read_high << 16 | (uint32_t)chip.read_mid << 8 | d;
        if (chip.memory_enable) chip.read_latch = rom.byte(chip.read_address);
        return;
    case 0xFE:
        chip.irq_mask = (int32_t)d;
        irq_update();
        return;
    case 0xFF: {
        chip.memory_enable = (d >> 6) & 1;
        chip.irq_enable = (d >> 4) & 1;
        irq_update();
        const int enable = (d >> 7) & 1;
        if (chip.keyon_enable && !enable) {
            for (SoundVoice& v : chip.voice) v.playing = 0;
        } else if (!chip.keyon_enable && enable) {
            for (SoundVoice& v : chip.voice)
                if (v.keyon && v.looping) v.playing = 1;
        }
        chip.keyon_enable = enable;
        return;
    }
    }
}

// Samples [from, from + count) of the frame: into the accumulators, or, while mixing is
// off, only the voices' advance.
void render_span(int from, int count) {
    if (mixing) {
        vxm_snd_render(acc_left + from, acc_right + from, count);
        return;
    }
    for (int v = 0; v < VXM_SND_VOICES; ++v) render_voice(v, nullptr, nullptr, count);
}

void log_write(int port, uint32_t byte) {
    uint8_t rec[16] = {};
    const uint64_t c = vxm_cpu.cycles;
    for (int i = 0; i < 8; ++i) rec[i] = (uint8_t)(c >> (8 * i));
    rec[8] = (uint8_t)port;
    rec[9] = (uint8_t)byte;
    std::fwrite(rec, 1, sizeof rec, reg_log);
}

}  // namespace

const SoundChip& vxm_snd_chip() { return chip; }

void vxm_snd_reset() {
    // The upper read-address registers and the read-back latch keep their values.
    const uint8_t high = chip.read_high, mid = chip.read_mid, latch = chip.read_latch;
    chip = SoundChip{};
    chip.read_high = high;
    chip.read_mid = mid;
    chip.read_latch = latch;
    for (SoundVoice& v : chip.voice) v.frac = 512;
    vxm_snd_runs_clear();
    vxm_snd_runs_allow(false);
    mixing = true;
    chip.samples_per_frame = (int32_t)FRAME_SAMPLES;
    chip.frame_fraction = FRAME_SAMPLES - chip.samples_per_frame;
}

void vxm_snd_write(int port, uint32_t byte) {
    byte &= 0xFF;
    port &= 1;
    if (reg_log) log_write(port, byte);
    if (port == 0) {
        chip.selected = (int32_t)byte;
        return;
    }
    vxm_snd_catch_up();
    const int r = chip.selected;
    if (r < 0x80)
        voice_write((r >> 2) & 7, r & 0xE3, byte);
    else
        chip_write(r, byte);
}

uint32_t vxm_snd_read(int port) {
    if (port & 1) {
        vxm_snd_catch_up();
        const uint32_t result = (uint32_t)chip.status & 0xFF;
        chip.status = 0;
        vxm_sound_irq = 0;
        return result;
    }
    if (!chip.memory_enable) return 0xFFFFFFFF;
    const uint32_t result = chip.read_latch;
    chip.read_latch = rom_view().byte(chip.read_address);
    chip.read_address = (chip.read_address + 1) & 0xFFFFFF;
    return result;
}

void vxm_snd_catch_up() {
    const uint64_t now = vxm_cpu.cycles;
    uint64_t elapsed = now > chip.frame_start_cycle ? now - chip.frame_start_cycle : 0;
    if (elapsed > VXM_FRAME_CYCLES) elapsed = VXM_FRAME_CYCLES;
    int32_t target = (int32_t)((uint64_t)chip.samples_per_frame * elapsed / VXM_FRAME_CYCLES);
    if (target > chip.samples_per_frame) target = chip.samples_per_frame;
    if (target > chip.rendered) {
        render_span(chip.rendered, target - chip.rendered);
        chip.rendered = target;
    }
}

void vxm_snd_set_mixing(bool on) { mixing = on; }

void vxm_snd_render(int32_t* left, int32_t* right, int count) {
    if (count <= 0) return;
    std::memset(left, 0, sizeof left[0] * count);
    std::memset(right, 0, sizeof right[0] * count);
    for (int v = 0; v < VXM_SND_VOICES; ++v) render_voice(v, left, right, count);
}

int vxm_snd_mix_frame(int16_t* out, int capacity) {
    const int total = chip.samples_per_frame;
    if (chip.rendered < total) {
        render_span(chip.rendered, total - chip.rendered);
        chip.rendered = total;
    }
    int produced = 0;
    auto put = [&](int32_t sum) {
        if (produced < capacity) out[produced] = (int16_t)clamp16(sum / 2);
        ++produced;
    };
    int i = 0;
    if (!mixing) {
        // Nothing was mixed: silence, with the count and the carried half-sample's
        // place as they would be.
        const int pairs = (total - (chip.carry_pending && total > 0)) / 2;
        const int n = (chip.carry_pending && total > 0) + pairs;
        for (int k = 0; k < n && k < capacity; ++k) out[k] = 0;
        produced = n;
        i = (chip.carry_pending && total > 0) + 2 * pairs;
        chip.carry_value = 0;
    } else {
        if (chip.carry_pending && total > 0) {
            put(chip.carry_value + acc_left[0] + acc_right[0]);
            i = 1;
        }
        for (; i + 1 < total; i += 2)
            put(acc_left[i] + acc_right[i] + acc_left[i + 1] + acc_right[i + 1]);
        if (i < total) chip.carry_value = acc_left[i] + acc_right[i];
    }
    if (i < total)
        chip.carry_pending = 1;
    else if (total > 0)
        chip.carry_pending = 0;

    const double acc = FRAME_SAMPLES + chip.frame_fraction;
    const int32_t next = (int32_t)acc;
    chip.frame_fraction = acc - next;
    chip.samples_per_frame = next > VXM_SND_FRAME_MAX ? VXM_SND_FRAME_MAX : next;
    chip.frame_start_cycle += VXM_FRAME_CYCLES;
    chip.rendered = 0;
    return produced < capacity ? produced : (capacity > 0 ? capacity : 0);
}

void vxm_snd_voice_pan(int voice) {
    SoundVoice& v = chip.voice[voice & 7];
    if (v.pan == 8) {
        v.gain_left = v.gain_right = v.level;
    } else if (v.pan > 8) {
        v.gain_left = (15 - v.pan) * v.level / 7;
        v.gain_right = v.level;
    } else {
        v.gain_left = v.level;
        v.gain_right = v.pan == 0 ? 0 : (v.pan - 1) * v.level / 7;
    }
}

uint64_t vxm_snd_state_hash() {
    uint64_t h = 0x14650fb0739d0383ULL;
    auto step = [&h](int32_t value) { h = (h ^ (uint64_t)(uint32_t)value) * 0x100000001b3ULL; };
    for (const SoundVoice& v : chip.voice) {
        step(v.playing);
        step(v.keyon);
        step(v.looping);
        step(v.mode);
        step(v.fnum);
        step(v.level);
        step(v.pan);
        step(v.start);
        step(v.end);
        step(v.loop_start);
        step(v.loop_end);
        step(v.position);
        step(v.signal);
        step(v.step);
        step(v.frac);
        step(v.last_sample);
        step(v.curr_sample);
    }
    step(chip.selected);
    step(chip.status);
    step(chip.irq_mask);
    step(chip.irq_enable);
    step(chip.keyon_enable);
    step(chip.rendered);
    step(vxm_sound_irq);
    return h;
}

void vxm_snd_log_open(const char* path) {
    vxm_snd_log_close();
    if (path) reg_log = fe_plat_fopen(path, "wb");
}

void vxm_snd_log_close() {
    if (reg_log) std::fclose(reg_log);
    reg_log = nullptr;
}
