// The enemy-bullet record, its status bits, the pool and the ROM tables of the two
// bullet sets, for every routine of both sets (and their tests).
//
// Both sets share one pool of 64-byte records and one record layout; w_bullet_set
// chooses which set's code runs over it. Set A walks the first 225 records, set B all
// 245. A free record holds status 0 and x 0xFFFF: the collision pass looks at the
// position before the status, so a free record must lie outside every box.
//
// The per-type work fields (+16..+25, +28..+31, +46, +58, +59) mean what each type's
// initialiser and update routine make of them, so several names share an offset; the
// names below are aliases of one offset, never two fields. Fields a type's initialiser
// does not write keep whatever the record's previous occupant left there.
#pragma once
#include <cstdint>

#include "vxm_records.h"
#include "vxm_wram.h"

// The first 16 bytes are the record's SpriteHead; positions and offsets are 1/64 pixel
// in raster axes. Offsets from the record's base, widths in the comments.
namespace BulletRecord {
inline constexpr uint32_t attr = 2;     // word: sprite attribute, high byte the colour; bit 2 vertical, bit 3 horizontal flip
inline constexpr uint32_t code = 4;     // word: sprite code
inline constexpr uint32_t x = 6;        // word, unsigned; the window is 0x0000-0x4FFF; 0xFFFF when free
inline constexpr uint32_t y = 8;        // word, unsigned; the window is 0x0000-0x3BFF
inline constexpr uint32_t sprite_size = 10;  // word: the SpriteHead's size word
inline constexpr uint32_t off_x = 12;   // word: display offset, 16-bit wrap
inline constexpr uint32_t off_y = 14;   // word

// +16 word. Byte +17 holds state bits of the types that keep stages (type 13).
inline constexpr uint32_t anim = 16;
inline constexpr uint32_t code_limit = 16;      // step-animated types: start code + code_span
inline constexpr uint32_t anim_phase = 16;      // phase-animated types: byte offset into a phase table
inline constexpr uint32_t lead_in_offset = 16;
inline constexpr uint32_t stage_bits = 17;      // byte
// +18 word.
inline constexpr uint32_t anim_base = 18;
inline constexpr uint32_t code_span = 18;       // step-animated types
inline constexpr uint32_t base_code = 18;       // phase-animated types
inline constexpr uint32_t tick = 18;
inline constexpr uint32_t seq_pos = 18;
// +20 word.
inline constexpr uint32_t anim_delay = 20;
inline constexpr uint32_t anim_reload = 20;     // step-animated types
inline constexpr uint32_t body_phase = 20;
inline constexpr uint32_t pulse_count = 20;
// +22 word.
inline constexpr uint32_t anim_count = 22;
inline constexpr uint32_t anim_timer = 22;      // step-animated types: counts down from anim_reload
// +24 word; its bytes are used apart by some types.
inline constexpr uint32_t work = 24;
inline constexpr uint32_t stage_step = 24;
inline constexpr uint32_t target_dir = 24;      // byte
inline constexpr uint32_t spin = 24;            // byte
inline constexpr uint32_t braking = 25;         // byte

inline constexpr uint32_t speed = 26;   // byte: index of the per-speed velocity table
inline constexpr uint32_t dir = 27;     // byte: 64 steps (bits 0-5 count) or 256 with BULLET_DIR256
inline constexpr uint32_t phase = 28;   // word; byte +29 phase bits
inline constexpr uint32_t parent = 32;          // long: record the bullet is placed from, 0 = none
inline constexpr uint32_t parent_offset = 36;   // long: x offset in the high word, y in the low
inline constexpr uint32_t vel_x = 42;   // word, signed, 1/64 pixel a frame
inline constexpr uint32_t vel_y = 44;   // word; the pair is one long at vel_x
inline constexpr uint32_t vel_hold = 46;        // long: a velocity pair held back
inline constexpr uint32_t saved_vel = 46;
inline constexpr uint32_t age = 44;             // types 19 and 20: a frame counter in vel_y's place
inline constexpr uint32_t grow_offset = 46;     // types 19 and 20: a table index in vel_hold's high word
inline constexpr uint32_t mode_word = 58;       // word; byte +59 the mode bits
inline constexpr uint32_t mode = 59;            // byte
inline constexpr uint32_t hold_flags = 59;      // byte, the held types
inline constexpr uint32_t handler = 60;         // long: 68000 entry of the type's per-frame routine
}  // namespace BulletRecord

// Status word bits. The fine-direction flag is bit 1 of byte +0 and the first-run flag
// bit 0, which is how the byte-sized tests see them.
constexpr uint32_t BULLET_ALIVE = 0x8000;        // record in use
constexpr uint32_t BULLET_VANISH = 0x4000;       // cancelled: plays the vanish sequence, then freed
constexpr uint32_t BULLET_VANISH_SET = 0x2000;   // the vanish look has been applied
constexpr uint32_t BULLET_REMOVE = 0x1000;       // hit the player: freed at the next visit
constexpr uint32_t BULLET_PARITY = 0x0800;       // the half-rate types' own every-second-run bit
constexpr uint32_t BULLET_DIR256 = 0x0200;       // dir counts 256 steps
constexpr uint32_t BULLET_NEW = 0x0100;          // initialiser pending
constexpr uint32_t BULLET_STEERED = 0x0080;      // moved by speed and dir every frame, handler called (the call flag)
constexpr uint32_t BULLET_TYPE_MASK = 0x003F;    // type 0-39; the steered kind uses bits 0-4
constexpr uint32_t BULLET_FREE_X = 0xFFFF;

// The pool.
constexpr uint32_t BULLET_RECORDS = 245;         // walked by set B, the cancels and the area clear
constexpr uint32_t BULLET_RECORDS_A = 225;       // walked by set A
constexpr uint32_t BULLET_POOL_END = 0x10A9F6;
constexpr uint32_t BULLET_POOL_END_A = 0x10A4F6;
static_assert(BulletRecord::size == 64, "bullet records are 64 bytes");
static_assert(w_bullets + BULLET_RECORDS * BulletRecord::size == BULLET_POOL_END,
              "245 records end the pool at 0x10A9F6");
static_assert(w_bullets + BULLET_RECORDS_A * BulletRecord::size == BULLET_POOL_END_A,
              "set A's 225 records end at 0x10A4F6");

constexpr uint32_t vxm_bullet_record(uint32_t n) { return w_bullets + n * BulletRecord::size; }

// The ROM tables one set's routines read; the two sets differ only in these addresses.
struct BulletSetTables {
    uint32_t init_table;       // 40 four-byte branches to the type initialisers
    uint32_t descriptors;      // 64 longs: BulletDescriptor addresses by type
    uint32_t frames_1;         // 32 frames of 8 bytes
    uint32_t frames_2;
    uint32_t dir_frame_index;  // 32 words by direction index
    uint32_t dir_flips;        // 32 words by direction index
    uint32_t phase_table;      // words by anim_phase
    uint32_t vel_offsets;      // 256 signed words by 256-step direction
};
inline constexpr BulletSetTables BULLET_TABLES_A = {
    BULLET_INIT_TABLE_A, BULLET_DESCRIPTORS_A, BULLET_FRAMES_1_A, BULLET_FRAMES_2_A,
    BULLET_DIR_FRAME_INDEX_A, BULLET_DIR_FLIPS_A, BULLET_PHASE_TABLE_A, BULLET_VEL_OFFSETS_A};
inline constexpr BulletSetTables BULLET_TABLES_B = {
    BULLET_INIT_TABLE_B, BULLET_DESCRIPTORS_B, BULLET_FRAMES_1_B, BULLET_FRAMES_2_B,
    BULLET_DIR_FRAME_INDEX_B, BULLET_DIR_FLIPS_B, BULLET_PHASE_TABLE_B, BULLET_VEL_OFFSETS_B};

// BulletDescriptor (ROM, 14 bytes; the fine allocator reads a 15th and 16th).
namespace BulletDescriptor {
inline constexpr uint32_t status_attr = 0;  // long: record +0 (status) and +2 (attr)
inline constexpr uint32_t code = 4;         // word: record +4
inline constexpr uint32_t sprite_size = 6;  // word: record +10
inline constexpr uint32_t offsets = 8;      // long: record +12 (off_x) and +14 (off_y)
inline constexpr uint32_t speed_base = 12;  // word: record +26 := low byte of this + the caller's D0 high word
inline constexpr uint32_t extra = 14;       // word: read by the fine allocator only, discarded
}  // namespace BulletDescriptor
