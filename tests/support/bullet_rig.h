// Additions to the game rig for the enemy-bullet routines of both sets.
//
//   vxm_bullet_rig_reset();                         // game rig + sprite bank 0 + log capture
//   vxm_bullet_velocity_fixture(BULLET_VEL_OFFSETS_B);
//   const uint32_t rec = vxm_bullet_put(3, {.status = 0x8100, .x = 0x1000, .dir = 5});
//   const VxmBulletFrame f = vxm_bullet_frame(0x0552EA);   // one frame of a processor
//   EXPECT_EQ(f.sprites.size(), 1u);
//
// Fixture tables hold distinct values, so a result names the entry it came from.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "s15_bullets.h"

// The game rig's power-on state, then the sprite list at bank 0 (w_sprite_base and
// w_sprite_ptr) and the runtime's log captured (warnings kept for vxm_bullet_rig_logged).
void vxm_bullet_rig_reset();
constexpr uint32_t VXM_BULLET_RIG_BANK = 0x400000;
// Warnings logged since the reset.
const std::vector<std::string>& vxm_bullet_rig_logged();

// ---- records --------------------------------------------------------------------
// The fields a record builder writes; every other byte of the record stays as it was.
struct VxmBulletSpec {
    uint16_t status = BULLET_ALIVE;
    uint16_t attr = 0, code = 0, x = 0, y = 0, size = 0x0101, off_x = 0, off_y = 0;
    uint8_t speed = 0, dir = 0;
    uint32_t parent = 0, parent_offset = 0;
    uint16_t vel_x = 0, vel_y = 0;
    uint32_t handler = 0;
};
// Writes record n (at w_bullets + 64n) through the bus; returns its address.
uint32_t vxm_bullet_put(uint32_t n, const VxmBulletSpec& spec);

// ---- ROM-table fixtures ---------------------------------------------------------
// A frame table of 32 entries: entry k = {attr 0x0004 x (k & 1), code 0x1000 + k,
// dy k, dx -k}.
void vxm_bullet_frames_fixture(uint32_t table);
uint16_t vxm_bullet_fixture_frame_code(uint32_t k);

// One velocity block for every speed (each of the 256 pointers at SPEED_PAIR_TABLE
// leads to it), every direction offset of the set's table 0, and the pair (a, b) at the
// block's start: the octant fix-up alone then turns it.
constexpr uint32_t VXM_BULLET_RIG_VEL_BLOCK = 0x0E8000;
void vxm_bullet_velocity_fixture(uint32_t offsets, uint32_t a = 0x1230, uint32_t b = 0x0450);

// ---- frames ---------------------------------------------------------------------
struct VxmBulletSprite {
    uint16_t attr, code, x, y, size;
    bool operator==(const VxmBulletSprite&) const = default;
};
struct VxmBulletFrame {
    int code;                              // vxm_test_call's result: 0 = it returned
    uint64_t cycles;                       // the call's cycles
    std::vector<VxmBulletSprite> sprites;  // the SpriteEntries written, in order
};
// One frame: w_sprite_ptr := the bank base, the routine at `entry` run as a call from
// the sentinel return address (registers as the test left them), the entries written
// collected, then w_frame_count += 1. It fails the test when A7 or the shadow stack's
// top is not back where it was or an "rts to unexpected address" was logged.
VxmBulletFrame vxm_bullet_frame(uint32_t entry);
// The sprite entries between the bank base and w_sprite_ptr.
std::vector<VxmBulletSprite> vxm_bullet_sprites();

// ---- costs ----------------------------------------------------------------------
struct VxmBulletCost {
    int code;                  // 0 = it returned
    uint64_t cycles;           // from entry to after its return
    uint64_t check_points;     // check points passed
    uint32_t loop_pc;          // the last one's branch address (0 when none)
};
// Runs the routine at `entry` once, as a call, from the present state, and puts the CPU
// state, work RAM and sprite RAM back as they were: a path test asserts its own figure
// plus the callee's measured one. The entry trace is paused meanwhile.
VxmBulletCost vxm_bullet_cost_of(uint32_t entry);
