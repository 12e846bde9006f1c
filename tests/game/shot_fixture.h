// A small machine for the shot handlers: the velocity tables seeded so that each speed
// and direction gives a velocity the test chooses, the sprite bank empty, both effect
// pools empty, and a frame driver that runs the shot loop once and collects the sprite
// entries it wrote.
//
//   shot_begin();                                    // rig reset, tables, lists empty
//   shot_velocity(3, 0x10, 0x0123, 0xFF80);          // speed 3, direction index 0x10
//   shot_put(0, {0x8000, 0x0620, 0x0100, ...});      // record 0 of player 1: words from +0
//   ShotFrame f = shot_frame();                      // one shot-loop call
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

constexpr uint32_t SHOT_SPRITE_BANK = 0x404000;    // the bank the frame builds
constexpr uint32_t SHOT_VELOCITY_AREA = 0x0C0000;  // speed s's pair block at + 0x40 s

// Rig reset, the velocity tables seeded (every pair 0x0111 / 0x0222 unless a test sets
// one), sprite bank 1 being built, every shot record and both effect pools free,
// w_flow_state, w_view_y_delta and w_motion_freeze 0, w_bullet_set 0, w_fx_level 0x10.
void shot_begin();

// The velocity that rc_velocity_256 returns for speed `speed` and direction `index`
// (0-31, the first octant), and rc_velocity_64 for direction index / 4: pair index % 8
// of the speed's block.
void shot_velocity(uint32_t speed, uint32_t index, uint16_t dx, uint16_t dy);

// Record n (0-71: 0-35 player 1's, 36-71 player 2's) and its words from +0; the words
// not given are 0.
uint32_t shot_record(int n);
uint32_t shot_put(int n, std::initializer_list<uint16_t> words);

struct ShotSprite {
    uint16_t w[8];
};
struct ShotFrame {
    int stop;                          // as vxm_rig_call returns
    uint64_t cycles;                   // of the call, including what it called
    std::vector<ShotSprite> sprites;   // written from the bank's start to w_sprite_ptr
};
// One call of the shot loop with the bank emptied first.
ShotFrame shot_frame();

uint16_t shot_w(int n, uint32_t off);   // a word of record n

// The impact tables of three kinds (t = 0-2), `offsets` bytes of them: the long at
// offset o leads to a block whose code is shot_impact_code(t, o), size 0x0300 + o and
// offsets 0x40 (o / 4) and 0x80 (o / 4).
void shot_impact_tables(const uint32_t tables[3], uint32_t offsets);
uint16_t shot_impact_code(uint32_t t, uint32_t o);
// The sparks of an impact stay where they are spawned: every speed's velocities are 0.
void shot_sparks_still();
