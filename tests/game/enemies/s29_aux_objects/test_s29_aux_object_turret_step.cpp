// The turret step of the auxiliary multi-part object: a whole burst frame by frame with
// the loaded values (32 aiming frames, ten shots every second frame with rising speed,
// the volley, the target switch and the burst count), the hold that leaves a burst
// unarmed, the inactive turn to 0x80, the draw-only frames, the sprite frame by sector,
// the work position and its restore; return addresses and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t STEP = 0x0206C6, VOLLEY = 0x0207FC;
constexpr uint32_t FIRE_FAST_FINE = 0x050F58, AIM = 0x059C46, TURN = 0x059C3E, WINDOW_TEST = 0x05A2AC;
constexpr uint32_t SPRITE_ADD = 0x05A7B0;
constexpr uint32_t POSITION = 0x30002000;

using namespace aux_fields;

// Turret part n (17 or 18) as the turret phase loads it: active and unarmed, the shot
// wait 0 reloading to 1, bursts of 10, speeds from 3 by 5, 0x20 aiming frames; at
// (0x3000, 0x2000) with display offsets (-0x100, -0x100), facing `dir`; part 0's burst
// count 16; no player (the aim leaves the direction as it is).
void turret_begin(int n, uint8_t dir) {
    aux_begin();
    aux_direct();
    enemy_bullet_descriptors();
    enemy_player_absent(0);
    enemy_player_absent(1);
    w8(n, 1, 0x01);
    vxm_rig_w16(aux_part(n) + 4, 0x8000);
    vxm_rig_w32(aux_part(n) + 6, POSITION);
    vxm_rig_w16(aux_part(n) + 10, 0x0101);
    vxm_rig_w32(aux_part(n) + 12, 0xFF00FF00);
    const uint8_t loads[] = {0, 1, 10, 10, 3, 5};
    for (uint32_t k = 0; k < 6; ++k) w8(n, 16 + k, loads[k]);
    w8(n, 26, 3);
    w8(n, 27, dir);
    w8(n, 28, 0x20);
    w8(n, 29, 0x20);
    vxm_rig_w16(aux_part(0) + 24, 16);
}
// One frame of part n's step (D6 = 1 or 2) with the sprite pointer at the bank's start.
int step(int n) {
    CPU.d[6] = n == 17 ? 1 : 2;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    return aux_call(STEP, n);
}

}  // namespace

// A whole burst of part 17 facing 0x30 (sector (0x30 + 4) >> 4 = 3, muzzle long
// 0x01EFFF00): the work position 0x30002000 + 0xFF00FF00 - 0xFC00FC00 = 0x33002300, so
// every shot starts at 0x34F02200; shots on frames 33, 35, ..., 51 at speed offsets 3,
// 8, ..., 48, type 8; the volley on frame 53 with D6 = 4; then the other player, one
// burst fewer, and the burst reloaded. The position is back after every frame.
TEST(AuxObjectTurret, ABurstWithTheLoadedValues) {
    turret_begin(17, 0x30);
    std::vector<int> shot_frames, volley_frames;
    std::vector<uint32_t> speeds;
    for (int frame = 1; frame <= 60; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(step(17), 0);
        for (const VxmRigCall& c : aux_calls(FIRE_FAST_FINE)) {
            shot_frames.push_back(frame);
            speeds.push_back(c.d[0]);
            EXPECT_EQ(c.d[1] & 0xFF, 0x30u);
            EXPECT_EQ(c.d[2], 0x34F02200u);
            EXPECT_EQ(c.d[3], 0u);
            EXPECT_EQ(c.ret, 0x0207B8u);
        }
        for (const VxmRigCall& c : aux_calls(VOLLEY)) {
            volley_frames.push_back(frame);
            EXPECT_EQ(c.d[6] & 0xFF, 4u);
            EXPECT_EQ(c.ret, 0x02076Eu);
        }
        EXPECT_EQ(aux_calls(AIM).size(), frame <= 32 || (frame >= 54 && frame <= 85) ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r32(aux_part(17) + 6), POSITION);
        if (frame == 52) {
            EXPECT_EQ(r8(17, 18), 0u);
            EXPECT_EQ(r8(17, 1), 0x03u);
            EXPECT_EQ(vxm_rig_r8(aux_record() + 5) & 1, 0u);
        }
    }
    EXPECT_EQ(shot_frames, (std::vector<int>{33, 35, 37, 39, 41, 43, 45, 47, 49, 51}));
    for (size_t k = 0; k < speeds.size(); ++k) EXPECT_EQ(speeds[k], (uint32_t)(3 + 5 * k) << 16 | 8) << k;
    EXPECT_EQ(volley_frames, std::vector<int>{53});
    // The ten shots (type 8) and the volley's eight (type 0x11) are all still there.
    int type8 = 0, type11 = 0;
    for (const EnemyBullet& b : enemy_bullets()) {
        type8 += b.type == 8;
        type11 += b.type == 0x11;
    }
    EXPECT_EQ(type8, 10);
    EXPECT_EQ(type11, 8);
    EXPECT_EQ(vxm_rig_r8(aux_record() + 5) & 1, 1u);
    EXPECT_EQ(vxm_rig_r16(aux_part(0) + 24), 15u);
    EXPECT_EQ(r8(17, 1), 0x01u);
    EXPECT_EQ(r8(17, 18), 10u);
    EXPECT_EQ(r8(17, 26), 3u);
    EXPECT_EQ(r8(17, 28), 0x20u - 7);   // reloaded on frame 53, seven aiming frames since
}

// Bullets held when the burst begins: unarmed, silent for all ten shot frames even once
// the hold is gone; the volley still comes (and, fired, counts).
TEST(AuxObjectTurret, HeldBurstStaysSilent) {
    turret_begin(17, 0x30);
    int shots = 0, volleys = 0;
    for (int frame = 1; frame <= 53; ++frame) {
        vxm_rig_w16(w_bullet_hold, frame == 33 ? 1 : 0);
        ASSERT_EQ(step(17), 0);
        shots += (int)aux_calls(FIRE_FAST_FINE).size();
        volleys += (int)aux_calls(VOLLEY).size();
        EXPECT_EQ(r8(17, 1) & 0x02, 0u) << frame;
    }
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(volleys, 1);
    EXPECT_EQ(vxm_rig_r16(aux_part(0) + 24), 15u);
}

// The sprite frame 0x820D + 4 x sector with the bias 4 (part 17) or 8 (part 18), the
// inactive turn one step a frame toward 0x80, and the draw-only frames (freeze or event
// bit 7): no work, the code as it was, one sprite all the same.
TEST(AuxObjectTurret, FramesTurningAndDrawOnly) {
    struct Case {
        int part;
        uint8_t dir;
        uint16_t code;
    } const cases[] = {{17, 0x30, 0x8219}, {18, 0x38, 0x821D}, {17, 0xFC, 0x820D}, {18, 0xF8, 0x820D},
                       {17, 0xFB, 0x8249}, {18, 0xF7, 0x8249}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.dir);
        turret_begin(c.part, c.dir);
        ASSERT_EQ(step(c.part), 0);
        EXPECT_EQ(vxm_rig_r16(aux_part(c.part) + 4), c.code);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 2), c.code);
    }
    turret_begin(18, 0x7E);
    w8(18, 1, 0x00);
    const uint8_t after[] = {0x7F, 0x80, 0x80};
    for (uint8_t a : after) {
        ASSERT_EQ(step(18), 0);
        EXPECT_EQ(r8(18, 27), a);
        ASSERT_EQ(aux_calls(TURN).size(), 1u);
        EXPECT_EQ(aux_calls(TURN)[0].d[1] & 0xFF, 0x80u);
        EXPECT_EQ(aux_calls(TURN)[0].ret, 0x020704u);
        EXPECT_EQ(r8(18, 28), 0x20u);
    }
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        turret_begin(17, 0x30);
        if (way == 0) enemy_motion_freeze(1);
        else vxm_rig_w8(w_event_flags, 0x80);
        ASSERT_EQ(step(17), 0);
        EXPECT_EQ(vxm_rig_r16(aux_part(17) + 4), 0x8000u);
        EXPECT_EQ(r8(17, 28), 0x20u);
        EXPECT_EQ(CPU.d[6], 1u);
        EXPECT_EQ(aux_calls(SPRITE_ADD).size(), 1u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
    }
}

// A shot outside the window is not fired but its speed is not raised either; the aim's
// return address; the own cycles of an aiming frame: 330 worked out from the times
// (the tail jump's 12 included, the drawing not).
TEST(AuxObjectTurret, WindowReturnsAndCycles) {
    turret_begin(17, 0x30);
    for (int frame = 1; frame <= 33; ++frame) {
        vxm_rig_w32(aux_part(17) + 6, 0x30003E00);   // worked at y 0x4100: below the window
        ASSERT_EQ(step(17), 0);
        if (frame == 1) {
            EXPECT_EQ(aux_calls(AIM)[0].ret, 0x020714u);
        }
    }
    EXPECT_EQ(aux_calls(WINDOW_TEST).size(), 1u);
    EXPECT_EQ(aux_calls(WINDOW_TEST)[0].ret, 0x020786u);
    EXPECT_TRUE(aux_calls(FIRE_FAST_FINE).empty());
    EXPECT_EQ(r8(17, 26), 3u);
    EXPECT_EQ(r8(17, 1), 0x03u);
    turret_begin(17, 0x30);
    CPU.d[6] = 1;
    EXPECT_EQ(enemy_call_own_cycles(STEP, aux_record(), aux_part(17), {AIM, SPRITE_ADD}), 330u);
}
