#include "vxm_sound_runs.h"

#include <cstring>
#include <vector>

#include "vxm_sound.h"
#include "vxm_sound_adpcm.h"

namespace {

using namespace vxm_snd_detail;

// The states kept at most (about 18 MB with their bytes): a ROM whose sounds hold more
// is decoded afresh once they are used up, every run starting over.
constexpr uint64_t kStatesCap = uint64_t{1} << 22;
// The runs kept at most: a voice's key on looks through all of them.
constexpr size_t kRunsCap = 256;

// The decoder's states from nibble position `anchor` on: entry k after k nibbles
// (entry 0 the state the run started from), and the ROM bytes those nibbles came from,
// byte address anchor / 2 first (addresses before the ROM's wrap).
struct Run {
    int32_t anchor;
    uint32_t first_byte;
    std::vector<int16_t> signal;
    std::vector<uint16_t> step;
    std::vector<uint8_t> bytes;
};

std::vector<Run> runs;
uint64_t states;
bool allowed;
uint64_t passes;
uint32_t rom_size_seen;
int voice_run[VXM_SND_VOICES] = {-1, -1, -1, -1, -1, -1, -1, -1};

bool holds(const Run& r, int32_t from, int32_t signal, int32_t step) {
    const int64_t off = (int64_t)from - r.anchor;
    return off >= 0 && off < (int64_t)r.signal.size() && r.signal[(size_t)off] == signal &&
           r.step[(size_t)off] == step;
}

// Whether the ROM still holds the bytes the run was decoded from.
bool bytes_current(const Run& r, const RomView& rom) {
    const size_t n = r.bytes.size();
    if (n == 0) return true;
    if (rom.size) {
        const uint32_t at = rom.wrap(r.first_byte);
        if ((uint64_t)at + n <= rom.size) return std::memcmp(r.bytes.data(), vxm_sample_rom + at, n) == 0;
    }
    for (size_t j = 0; j < n; ++j)
        if (r.bytes[j] != rom.byte(r.first_byte + (uint32_t)j)) return false;
    return true;
}

void forget(Run& r) {
    states -= r.signal.size();
    r = Run{};
}

// The run decoded on up to `entries` states.
void extend(Run& r, size_t entries, const RomView& rom) {
    int32_t signal = r.signal.back(), step = r.step.back();
    const int32_t stop = r.anchor + (int32_t)entries - 1;
    states += entries - r.signal.size();
    r.signal.reserve(entries);
    r.step.reserve(entries);
    for (int32_t p = r.anchor + (int32_t)r.signal.size() - 1; p < stop; ++p) {
        const size_t k = ((uint32_t)p >> 1) - r.first_byte;
        if (k == r.bytes.size()) r.bytes.push_back(rom.byte((uint32_t)p >> 1));
        const AdpcmByte& b = ADPCM_BYTES[r.bytes[k]];
        int16_t sample;
        int16_t* o = &sample;
        adpcm_decode(signal, step, o, (p & 1) ? b.low : b.high, ADPCM_BOUNDS);
        r.signal.push_back((int16_t)signal);
        r.step.push_back((uint16_t)step);
    }
}

// The run holding the voice's state at `from`, taken up (its bytes compared) where the
// voice's own run does not hold it, or a new one starting there; -1 without room.
int run_for(int voice, int32_t from, int32_t signal, int32_t step, const RomView& rom) {
    const int own = voice_run[voice];
    if (own >= 0 && holds(runs[(size_t)own], from, signal, step)) return own;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!holds(runs[i], from, signal, step)) continue;
        if (bytes_current(runs[i], rom)) return voice_run[voice] = (int)i;
        forget(runs[i]);
    }
    if (runs.size() >= kRunsCap) vxm_snd_runs_clear();
    Run r;
    r.anchor = from;
    r.first_byte = (uint32_t)from >> 1;
    r.signal.push_back((int16_t)signal);
    r.step.push_back((uint16_t)step);
    ++states;
    runs.push_back(std::move(r));
    return voice_run[voice] = (int)runs.size() - 1;
}

}  // namespace

bool vxm_snd_runs_decode(int voice, int32_t from, int32_t* signal, int32_t* step, int32_t count, int16_t* out) {
    if (!allowed || from < 0 || count <= 0) return false;
    const RomView rom = rom_view();
    if (rom.size != rom_size_seen) {
        vxm_snd_runs_clear();
        rom_size_seen = rom.size;
    }
    const int index = run_for(voice & (VXM_SND_VOICES - 1), from, *signal, *step, rom);
    Run& r = runs[(size_t)index];
    const size_t off = (size_t)(from - r.anchor), entries = off + (size_t)count + 1;
    if (entries > r.signal.size()) {
        if (states + (entries - r.signal.size()) > kStatesCap) {
            vxm_snd_runs_clear();
            return false;
        }
        extend(r, entries, rom);
    }
    std::memcpy(out, r.signal.data() + off + 1, sizeof(int16_t) * (size_t)count);
    *signal = r.signal[off + (size_t)count];
    *step = r.step[off + (size_t)count];
    ++passes;
    return true;
}

void vxm_snd_runs_voice_keyed(int voice) { voice_run[voice & (VXM_SND_VOICES - 1)] = -1; }

void vxm_snd_runs_clear() {
    runs.clear();
    states = 0;
    for (int& v : voice_run) v = -1;
}

void vxm_snd_runs_allow(bool on) { allowed = on; }

uint64_t vxm_snd_runs_take_passes() {
    const uint64_t n = passes;
    passes = 0;
    return n;
}

uint64_t vxm_snd_runs_states() { return states; }
