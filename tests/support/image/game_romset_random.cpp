// The program image's random-number tables, read at the running random index by
// rc_random_byte and its neighbours (the title's sparks, the curtains, the bonus and
// fragment pools). See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// A fixed xorshift sequence: the same image every time.
struct Draws {
    uint32_t s = 0x2545F491;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// n bytes at `at`: a shuffle of 0-255 for the 256-byte tables (every value once), plain
// draws for the shorter ones. With `no_low_negatives` the bytes 0x80-0xCF of a shuffle
// become 0x00-0x4F: the block curtain's scatter adds a byte plus 0x30 to a block's
// speed only while the speed is small and positive, so a byte of -48 or less stops the
// block's acceleration for good, leaving it to creep off the far edge for thousands of
// frames, and the transition hold that the scatter's end releases would stay set.
// With `below` non-zero every byte is taken modulo `below`.
void put_bytes(uint8_t* rom, uint32_t at, uint32_t n, Draws& d, bool no_low_negatives = false, uint32_t below = 0) {
    uint8_t v[256];
    for (uint32_t i = 0; i < 256; ++i) v[i] = (uint8_t)i;
    for (uint32_t i = 255; i > 0; --i) {
        const uint32_t j = d.next() % (i + 1);
        const uint8_t t = v[i];
        v[i] = v[j];
        v[j] = t;
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t b = n == 256 ? v[i] : (uint8_t)d.next();
        if (no_low_negatives && b >= 0x80 && b < 0xD0) b = (uint8_t)(b - 0x80);
        if (below) b = (uint8_t)(b % below);
        vxm_test_poke8(rom, at + i, b);
    }
}

}  // namespace

// rc_random_byte and rc_random_byte_d5 (256 bytes, no byte from 0x80 to 0xCF),
// rc_random_byte2 (256 bytes), rc_random_tab128,
// rc_random_tab64a (bytes 0-9), rc_random_tab64b, rc_random_tab64c and rc_random_word (128 words).
void vxm_test_random_tables_for_random_draws(uint8_t* rom) {
    Draws d;
    put_bytes(rom, RANDOM_BYTES_A, 256, d, true);
    put_bytes(rom, RANDOM_BYTES_B, 256, d);
    put_bytes(rom, RANDOM_TAB128, 128, d);
    // rc_random_tab64a's bytes index the turret base's ten gun sets: 0-9 only.
    put_bytes(rom, RANDOM_TAB64A, 64, d, false, 10);
    put_bytes(rom, RANDOM_TAB64B, 64, d);
    put_bytes(rom, RANDOM_TAB64C, 64, d);
    for (uint32_t i = 0; i < 128; ++i) vxm_test_poke16(rom, RANDOM_WORDS + 2 * i, d.next() & 0xFFFF);
}
