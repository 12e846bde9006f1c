// Byte offsets of the game's object records that several translated files reach through
// the bus:
//   RW(CPU.a[6] + PlayerRecord.bank);
// Each record has its own block; a block names the fields as the record's owners use them.
#pragma once
#include <cstdint>

// ---- PlayerRecord: 64 bytes, w_player1 and w_player2 --------------------------------
// The first 16 bytes are the ship's own SpriteHead. The player task writes the record;
// the ship drawing reads it and moves only its animation counters.
struct PlayerRecordLayout {
    uint32_t status = 0;            // word: bit 15 in play, bit 8 composite mode, bit 7 64 x 64 overlay
    uint32_t attr = 2;              // word: sprite attribute of the ship
    uint32_t code = 4;              // word: ship sprite code, 0 = no ship sprite
    uint32_t x = 6;                 // word, 1/64 pixel
    uint32_t y = 8;                 // word, 1/64 pixel
    uint32_t sprite_size = 10;      // word
    uint32_t off_x = 12;            // word, 1/64 pixel
    uint32_t off_y = 14;            // word, 1/64 pixel
    uint32_t bank = 24;             // word, signed -8..+8
    uint32_t type = 28;             // word: ship type 0-2
    uint32_t overlay_frame = 38;    // byte: 6, 4, 2, 0, offset into a four-word code list
    uint32_t overlay_divider = 39;  // byte: the 64 x 48 overlay's frame divider, 1, 0
    uint32_t central_code = 38;     // word, composite mode: code of the central picture
    uint32_t central_size = 40;     // word, composite mode
    uint32_t central_dx = 42;       // word, composite mode, 1/64 pixel
    uint32_t central_dy = 44;       // word, composite mode (for codes 0x7CE2 and above the y)
    uint32_t exhaust_frame = 58;    // byte, types 0 and 2: 10 down to 0 in steps of 2
    uint32_t beam_code = 58;        // word, composite mode: code of the beam cells
    uint32_t exhaust_frame_t1 = 59; // byte, type 1: 6 down to 0 in steps of 2
    uint32_t overlay48 = 62;        // byte: the 64 x 48 overlay on while non-zero
    uint32_t size = 64;
    uint32_t in_play = 0x8000;      // status bits
    uint32_t composite = 0x0100;
    uint32_t overlay64 = 0x0080;
};
inline constexpr PlayerRecordLayout PlayerRecord{};

// ---- PlayerSubRecord: 32 bytes, two per player (w_p1_subrecs, w_p2_subrecs) --------
struct PlayerSubRecordLayout {
    uint32_t shown = 1;             // byte, first record of the pair: bit 0 = the pair is shown
    uint32_t attr = 2;              // word
    uint32_t code = 4;              // word
    uint32_t x = 6;                 // word, 1/64 pixel
    uint32_t y = 8;                 // word, 1/64 pixel
    uint32_t kind = 16;             // word: 0, 1 or 2
    uint32_t state = 27;            // byte
    uint32_t size = 32;
};
inline constexpr PlayerSubRecordLayout PlayerSubRecord{};
