// A small machine for the object pools' routines: the ROM tables they read seeded with
// distinct values, cells built over a pattern, and a frame driver that runs one pass
// with a frame's words set and collects every list entry the pass wrote.
//
//   pool_begin();                                  // rig reset, tables seeded, lists empty
//   pool_cell(w_bonus_pool, 3, {0x8000, ...});     // cell 3: words from +0, pattern after
//   PoolPass p = pool_pass(0x04D190, {8, 0x40});   // frame 8, view delta 0x40
//   EXPECT_EQ(p.staging_b.size(), 1u);
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

// What a seeded table holds (the contents are the test's own, distinct per index).
constexpr uint32_t POOL_DESCRIPTOR_AREA = 0x0D0000;   // kind k's 20-byte descriptor at + 32 k
constexpr uint32_t POOL_VELOCITY_AREA = 0x0C0000;     // speed s's pair block at + 8 s
constexpr uint32_t POOL_SCRATCH = 0x102000;           // a spawner's record in scratch work RAM
constexpr uint32_t POOL_SPRITE_BANK = 0x404000;       // the bank a pass builds

uint8_t pool_random_a(uint32_t i);        // RANDOM_BYTES_A[i] as seeded
uint8_t pool_random_tab64a(uint32_t i);   // RANDOM_TAB64A[i] as seeded
// The descriptor word at byte offset `off` (0-19) of kind k.
uint16_t pool_descriptor_word(uint32_t kind, uint32_t off);
// The velocity that rc_velocity_64 gives for speed s in directions 0-7.
inline uint16_t pool_vx(uint32_t speed) { return (uint16_t)(0x100 + speed); }
inline uint16_t pool_vy(uint32_t speed) { return (uint16_t)(0x200 + speed); }
// Points-display tables as seeded.
inline uint16_t pool_points_picture(uint32_t i) { return (uint16_t)(0x5000 + 0x10 * i); }
inline uint8_t pool_points_attr(uint32_t v) { return (uint8_t)(0x60 + v); }
inline uint16_t pool_points_second(uint32_t v) { return (uint16_t)(0x7000 + 0x100 * v); }

// Rig reset, ROM tables seeded, sprite bank 1 being built, both staging lists empty,
// w_sprite_direct 0.
void pool_begin();

// The word every cell word holds before a test writes it: 0xA500 | byte offset.
constexpr uint16_t pool_pattern(uint32_t off) { return (uint16_t)(0xA500 | off); }
// Cell `index` of the pool at `base` (32-byte cells): all 16 words the pattern, then the
// given words from +0 on. Returns the cell's address.
uint32_t pool_cell(uint32_t base, uint32_t index, std::initializer_list<uint16_t> words = {});
// `count` cells from `base`, each with status `status` and the pattern elsewhere.
void pool_fill(uint32_t base, uint32_t count, uint16_t status);

// Makes the next draw of the table (RANDOM_BYTES_A or RANDOM_TAB64A, `mask` 255 or 63)
// return `value`: written at the index after w_random_index.
void pool_next_random(uint32_t table, uint32_t mask, uint8_t value);

struct PoolEntry {
    uint16_t w[8];
};
struct PoolFrameWords {
    uint16_t frame;          // w_frame_count
    uint16_t view_delta;     // w_view_y_delta
    uint16_t sprite_direct;  // w_sprite_direct
};
struct PoolPass {
    int stop;                          // as vxm_rig_call returns
    uint64_t cycles;                   // of the call, including what it called
    uint64_t check_points;             // boundary count passed
    std::vector<PoolEntry> sprites;    // written from the bank's start to w_sprite_ptr
    std::vector<PoolEntry> staging_a;  // the flagged entries of list A, up to the end word
    std::vector<PoolEntry> staging_b;
};
// One call of `entry` with the frame's words set, the sprite pointer at the bank's start
// and both staging lists emptied first.
PoolPass pool_pass(uint32_t entry, PoolFrameWords words);
