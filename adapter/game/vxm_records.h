// Field offsets of the game's work-RAM records, from the record's base address.
//
// Only the fields that translated routines and their tests name are listed; the rest of
// each record belongs to its owner. Every record that takes part in collisions carries
// the same box: a position and four 16-bit extents around it, the box running from
// x - right to x + left and from y - bottom to y + top (1/64 pixel, raster axes).
#pragma once
#include <cstdint>

namespace CollisionBox {
inline constexpr uint32_t x = 6;
inline constexpr uint32_t y = 8;
inline constexpr uint32_t left = 16;    // towards greater x
inline constexpr uint32_t right = 18;   // towards smaller x
inline constexpr uint32_t top = 20;     // towards greater y
inline constexpr uint32_t bottom = 22;  // towards smaller y
}  // namespace CollisionBox

// 64 bytes; w_player1, w_player2.
namespace PlayerRecord {
inline constexpr uint32_t size = 64;
inline constexpr uint32_t status = 0;          // word: bit 15 present, 12 hit, 7 weapons off, 6 cancel object on
inline constexpr uint32_t weapons_armed = 63;  // byte: 0 = the weapon records are not tested
// Fields the ship drawing and the player steps read. The first 16 bytes are the
// ship's own SpriteHead.
inline constexpr uint32_t attr = 2;  // word: sprite attribute of the ship
inline constexpr uint32_t code = 4;  // word: ship sprite code, 0 = no ship sprite
inline constexpr uint32_t x = 6;  // word, 1/64 pixel
inline constexpr uint32_t y = 8;  // word, 1/64 pixel
inline constexpr uint32_t sprite_size = 10;  // word
inline constexpr uint32_t off_x = 12;  // word, 1/64 pixel
inline constexpr uint32_t off_y = 14;  // word, 1/64 pixel
inline constexpr uint32_t bank = 24;  // word, signed -8..+8
inline constexpr uint32_t type = 28;  // word: ship type 0-2
inline constexpr uint32_t overlay_frame = 38;  // byte: 6, 4, 2, 0, offset into a four-word code list
inline constexpr uint32_t overlay_divider = 39;  // byte: the 64 x 48 overlay's frame divider, 1, 0
inline constexpr uint32_t central_code = 38;  // word, composite mode: code of the central picture
inline constexpr uint32_t central_size = 40;  // word, composite mode
inline constexpr uint32_t central_dx = 42;  // word, composite mode, 1/64 pixel
inline constexpr uint32_t central_dy = 44;  // word, composite mode (for codes 0x7CE2 and above the y)
inline constexpr uint32_t exhaust_frame = 58;  // byte, types 0 and 2: 10 down to 0 in steps of 2
inline constexpr uint32_t beam_code = 58;  // word, composite mode: code of the beam cells
inline constexpr uint32_t exhaust_frame_t1 = 59;  // byte, type 1: 6 down to 0 in steps of 2
inline constexpr uint32_t overlay48 = 62;  // byte: the 64 x 48 overlay on while non-zero
inline constexpr uint32_t in_play = 0x8000;  // status bits
inline constexpr uint32_t composite = 0x0100;
inline constexpr uint32_t overlay64 = 0x0080;
}  // namespace PlayerRecord

// The fields the player tasks set and steer, by their own names (a few alias the ones
// above: tilt is bank, variant is type, special_mode is weapons_armed).
namespace PlayerRecord {
inline constexpr uint32_t box_left = 16;       // long with box_right, from the variant table
inline constexpr uint32_t box_top = 20;        // long with box_bottom, from the pose table
inline constexpr uint32_t tilt = 24;           // signed word, -8..+8
inline constexpr uint32_t speed = 26;          // byte
inline constexpr uint32_t dir = 27;            // byte: 64-step direction, bit 7 = none
inline constexpr uint32_t variant = 28;        // word: ship type 0..2; a long with mode
inline constexpr uint32_t mode = 30;           // word: weapon mode
inline constexpr uint32_t level_a = 32;        // word: first power level 0..4; a long with level_b
inline constexpr uint32_t level_b = 34;        // word: second power level 0..4
inline constexpr uint32_t bombs = 36;          // byte: bombs in stock
inline constexpr uint32_t bombs_per_ship = 37;  // byte
inline constexpr uint32_t word38 = 38;         // word: 0x0602 when a bomb starts
inline constexpr uint32_t fire_wait = 42;      // byte; a word with burst_left
inline constexpr uint32_t burst_left = 43;     // byte
inline constexpr uint32_t fire_interval = 44;  // byte; a word with burst_base
inline constexpr uint32_t burst_base = 45;     // byte
inline constexpr uint32_t move_y = 48;         // signed word: raster-y movement of the last frame
inline constexpr uint32_t path_ptr = 52;       // long
inline constexpr uint32_t word54 = 54;         // word from the variant tables
inline constexpr uint32_t byte56 = 56;         // byte from the mode table
inline constexpr uint32_t base_speed = 57;     // byte
inline constexpr uint32_t shake_index = 61;    // byte; the ship-type screen's gate bits
inline constexpr uint32_t safe_timer = 62;     // byte
inline constexpr uint32_t special_mode = 63;   // byte
inline constexpr uint32_t moving_bit = 5;      // bit of byte +1: moved in the last movement-follow call
}  // namespace PlayerRecord

// 32 bytes, two per player (w_p1_subrecs, w_p2_subrecs).
namespace PlayerSubRecord {
inline constexpr uint32_t shown = 1;  // byte, first record of the pair: bit 0 = the pair is shown
inline constexpr uint32_t attr = 2;  // word
inline constexpr uint32_t code = 4;  // word
inline constexpr uint32_t x = 6;  // word, 1/64 pixel
inline constexpr uint32_t y = 8;  // word, 1/64 pixel
inline constexpr uint32_t kind = 16;  // word: 0, 1 or 2
inline constexpr uint32_t state = 27;  // byte
inline constexpr uint32_t size = 32;
}  // namespace PlayerSubRecord

// 32 bytes; w_part_pool_a (80 records) directly followed by w_part_pool_b (34).
namespace PartRecord {
inline constexpr uint32_t size = 32;
inline constexpr uint32_t status = 0;       // word: 15 active, 14 harms the ship, 13 hittable, 9 beam passes, 8 with 13
inline constexpr uint32_t attr = 2;         // word: sprite attribute (colour in the high byte)
inline constexpr uint32_t code = 4;         // word: sprite code
inline constexpr uint32_t x = 6;            // word, 1/64 pixel
inline constexpr uint32_t y = 8;            // word, 1/64 pixel
inline constexpr uint32_t hit_points = 24;  // signed word; negative = destroyed
inline constexpr uint32_t tag = 30;         // byte copied into the shot that hits the part
}  // namespace PartRecord

// 40 bytes; 36 per player from w_p1_shot_list and w_p2_shot_list.
namespace ShotRecord {
inline constexpr uint32_t size = 40;
inline constexpr uint32_t count = 36;
inline constexpr uint32_t status = 0;  // word: bit 15 active; bits 13 and 12: no longer hits
inline constexpr uint32_t power = 24;  // signed word; negative = spent
inline constexpr uint32_t tag = 30;    // byte: the tag of the part hit last
}  // namespace ShotRecord

// 64 bytes; w_bullets. A free record holds status 0 and x 0xFFFF. The other fields,
// the status bits and the pool: s15_bullets.h.
namespace BulletRecord {
inline constexpr uint32_t size = 64;
inline constexpr uint32_t status = 0;  // word: bit 15 alive; byte +0 mask 0x51 = cannot hit the ship
}  // namespace BulletRecord

// 32 bytes; w_pool_a9f6, w_bonus_pool and the other cell pools.
namespace PoolCell {
inline constexpr uint32_t size = 32;
inline constexpr uint32_t status = 0;  // word
}  // namespace PoolCell

// 32 bytes: records 20 and 23 of a player's pool (w_player_pool1, w_player_pool2).
namespace WeaponRecord {
inline constexpr uint32_t size = 32;
inline constexpr uint32_t first_index = 20;
inline constexpr uint32_t second_index = 23;
inline constexpr uint32_t status = 0;   // word: bit 15 active
inline constexpr uint32_t damage = 24;  // word
}  // namespace WeaponRecord

// 32 bytes; w_beam1, w_beam2.
namespace BeamRecord {
inline constexpr uint32_t size = 32;
inline constexpr uint32_t status = 0;         // word: 15 active; byte +0 bit 1 armed; bits 12 and 0 stopped
inline constexpr uint32_t origin_x = 2;
inline constexpr uint32_t origin_y = 4;
inline constexpr uint32_t length = 6;
inline constexpr uint32_t width_top = 8;      // half-width towards greater y
inline constexpr uint32_t width_bottom = 10;  // half-width towards smaller y
inline constexpr uint32_t stop_word = 12;     // cleared when a part stops the beam
inline constexpr uint32_t damage = 14;        // signed word
inline constexpr uint32_t reach = 16;         // plain x where the beam ends
inline constexpr uint32_t pass_through = 26;  // not 0: parts with byte +0 bit 1 let the beam pass
}  // namespace BeamRecord

// 32 bytes; 45 records from w_bullet_cancel_obj; record 0 controls the object.
namespace CancelRecord {
inline constexpr uint32_t size = 32;
inline constexpr uint32_t count = 45;
inline constexpr uint32_t status = 0;        // word: 15 active, 0 mode (record 0); byte +0 bit 7 visited, bit 1 skipped
inline constexpr uint32_t damage_mode = 30;  // record 0's word: 0 = one point per pass in the screen-wide mode
}  // namespace CancelRecord
