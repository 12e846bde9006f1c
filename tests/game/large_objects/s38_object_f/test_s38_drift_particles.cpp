// Both drift particle types, each case run for both: variant A as a generic object task
// (through the fixture and rc_obj_task), variant B as an object-table object (through
// rc_objtab_spawn and rc_objtab_update). The spawn fields and their random choice, the
// flip, the velocity, the end band, the code steps, the sprite and the two ends.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKindA = 0xCC, kTypeB = 0xCF;   // any kind and type: the image's choice
constexpr uint32_t kInitA = 0x03A982, kFrameA = 0x03A9E2, kInitB = 0x03AD34, kFrameB = 0x03AD9A;
constexpr uint32_t kObjtabSpawn = 0x03622A, kObjtabUpdate = 0x036280;
constexpr uint32_t kRandomByte = 0x057C84, kTab64b = 0x057FA2, kVelocity256 = 0x059980, kTaskEnd = 0x048B0C;
constexpr int kSlot = 14;
constexpr uint16_t kCode = 0xC493;
constexpr uint16_t kIndex = 0x0040;   // the random index before the start: draws at 0x41, 0x42, 0x43

uint32_t record(int n) { return w_object_table + 64 * (uint32_t)n; }

struct Particle {
    bool b;
    uint32_t at;        // the particle's record
    uint32_t spawn;     // its spawn fields: the position long, then speed and direction
};

// The template of the image with the code `code`, the countdown `countdown` and the
// attribute low byte `flip`; the random draws of the start set up.
void setup(uint16_t code, uint16_t countdown, uint8_t flip, uint8_t first_draw, uint8_t speed_draw, uint8_t dir_draw) {
    enemy_begin();
    vxm_test_template_for_drift_particle_inits(vxm_program_rom);
    vxm_test_rom_poke8(DRIFT_PARTICLE_TEMPLATE + 3, flip);
    vxm_test_rom_poke16(DRIFT_PARTICLE_TEMPLATE + 4, code);
    vxm_test_rom_poke16(DRIFT_PARTICLE_TEMPLATE + 24, countdown);
    vxm_test_rom_poke8(RANDOM_BYTES_A + kIndex + 1, first_draw);
    vxm_test_rom_poke8(RANDOM_TAB64B + ((kIndex + 2) & 63), speed_draw);
    vxm_test_rom_poke8(RANDOM_BYTES_A + kIndex + 3, dir_draw);
    vxm_rig_w16(w_random_index, kIndex);
    for (int n = 0; n < 60; ++n) vxm_rig_w16(record(n), 0);
}

std::vector<EnemySprite> sprites() {
    std::vector<EnemySprite> out;
    for (uint32_t a = ENEMY_SPRITE_BANK; a < vxm_rig_r32(w_sprite_ptr); a += 16) {
        EnemySprite e;
        for (int i = 0; i < 8; ++i) e.w[i] = (uint16_t)vxm_rig_r16(a + 2 * i);
        out.push_back(e);
    }
    return out;
}
void fill_bank() {
    for (uint32_t i = 0; i < 64; ++i) vxm_rig_w8(ENEMY_SPRITE_BANK + i, 0xEE);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
}

// The start frame. Variant A: a task with the block (position, speed, direction) run once;
// variant B: the block in w_spawn_params +16, +20, +21 and a spawn at a stale D2.
Particle start(bool b, uint32_t pos, uint8_t speed, uint8_t dir) {
    fill_bank();
    if (!b) {
        enemy_kind(kKindA, 0, kInitA, kFrameA);
        std::vector<uint8_t> block(40, 0);
        for (int i = 0; i < 4; ++i) block[i] = (uint8_t)(pos >> (24 - 8 * i));
        block[4] = speed;
        block[5] = dir;
        enemy_task({kSlot, kKindA, 0x00, 3, 0, 0, block});
        vxm_rig_trace_entries(true);
        EXPECT_EQ(vxm_rig_pass({kSlot}), 0);
        return {false, enemy_part(kSlot, 0), enemy_record(kSlot) + 16};
    }
    enemy_objtab_type(kTypeB, kInitB, kFrameB);
    vxm_rig_w32(w_spawn_params + 16, pos);
    vxm_rig_w8(w_spawn_params + 20, speed);
    vxm_rig_w8(w_spawn_params + 21, dir);
    CPU.d[2] = 0xDEAD1234;
    CPU.d[3] = kTypeB << 16;
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(kObjtabSpawn), 0);
    return {true, record(0), record(0) + 32};
}
// A later frame: the task's pass, or the object table's walk.
void next_frame(const Particle& p) {
    fill_bank();
    vxm_rig_trace_entries(true);
    if (!p.b) EXPECT_EQ(vxm_rig_pass({kSlot}), 0);
    else EXPECT_EQ(vxm_rig_call(kObjtabUpdate), 0);
}
bool alive(const Particle& p) { return p.b ? (vxm_rig_r16(p.at) & 0x8000) != 0 : vxm_rig_r16(enemy_record(kSlot)) != 0; }
const char* name(bool b) { return b ? "variant B" : "variant A"; }
std::vector<VxmRigCall> logged(uint32_t address) { return enemy_logged_calls(address); }

}  // namespace

TEST(DriftParticles, AZeroSpawnWordDrawsSpeedAndDirectionAndWritesThemBack) {
    struct Case {
        const char* what;
        uint8_t speed, dir, speed_draw, dir_draw;
        uint8_t speed_after, dir_after, colour;
        uint16_t draws;
    };
    const Case cases[] = {
        {"none given", 0, 0, 0x20, 0x10, 0x30, 0x90, 0x18, 3},
        {"none given, 0xF0 wraps", 0, 0, 0xF0, 0x90, 0x00, 0x10, 0x18, 3},
        {"speed 0 and direction 5", 0, 5, 0x20, 0x10, 0, 5, 0x23, 1},
        {"speed 0x12, direction 0", 0x12, 0, 0x20, 0x10, 0x12, 0, 0x23, 1},
    };
    for (bool b : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name(b) << ": " << c.what);
            setup(kCode, 2, 0x30, 0x01, c.speed_draw, c.dir_draw);
            const Particle p = start(b, 0x30001000, c.speed, c.dir);
            EXPECT_EQ(vxm_rig_r8(p.spawn + 4), c.speed_after);
            EXPECT_EQ(vxm_rig_r8(p.spawn + 5), c.dir_after);
            EXPECT_EQ(vxm_rig_r8(p.at + 2), c.colour);
            EXPECT_EQ(vxm_rig_r16(w_random_index), (uint32_t)(kIndex + c.draws));
            // The velocity of the bytes as they stand, its low words into +16 and +18.
            const auto v = logged(kVelocity256);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(v[0].d[0], c.speed_after);
            EXPECT_EQ(v[0].d[1], c.dir_after);
            CPU.d[0] = c.speed_after;
            CPU.d[1] = c.dir_after;
            ASSERT_EQ(vxm_rig_call(kVelocity256), 0);
            EXPECT_EQ(vxm_rig_r16(p.at + 16), CPU.d[2] & 0xFFFF);
            EXPECT_EQ(vxm_rig_r16(p.at + 18), CPU.d[3] & 0xFFFF);
        }
    }
}

TEST(DriftParticles, TheFirstDrawFlipsWithItsTopBitWhateverTheSpawnWord) {
    struct Case {
        uint8_t flip, draw, flip_after;
        uint8_t speed;
    };
    const Case cases[] = {
        {0x00, 0x80, 0x04, 0}, {0x04, 0x80, 0x08, 0}, {0x00, 0x7F, 0x00, 0}, {0x30, 0xFF, 0x34, 9}, {0xFE, 0x80, 0x02, 9},
    };
    for (bool b : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name(b) << std::hex << " " << (int)c.flip << " " << (int)c.draw);
            setup(kCode, 2, c.flip, c.draw, 0x20, 0x10);
            const Particle p = start(b, 0x30001000, c.speed, 0);
            EXPECT_EQ(vxm_rig_r8(p.at + 3), c.flip_after);
            ASSERT_FALSE(logged(kRandomByte).empty());
            EXPECT_EQ(logged(kRandomByte)[0].ret, b ? 0x03AD54u : 0x03A998u);
        }
    }
}

TEST(DriftParticles, EachFrameMovesYFirstAndTheOldXDecidesTheEnd) {
    struct Case {
        uint16_t x;
        uint16_t vx;
        bool ends_now, ends_next;
    };
    const Case cases[] = {
        {0xF400, 0, true, false},  {0xFBFF, 0, true, false},    {0xF3FF, 0, false, false},
        {0xFC00, 0, false, false}, {0xF3F0, 0x20, false, true}, {0x0000, 0xFF00, false, false},
    };
    for (bool b : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name(b) << std::hex << " x " << c.x << " vx " << c.vx);
            setup(0xC000, 9, 0x30, 0x01, 0x20, 0x10);
            const Particle p = start(b, 0x30001000, 1, 1);
            vxm_rig_w16(p.at + 6, c.x);
            vxm_rig_w16(p.at + 8, 0x1000);
            vxm_rig_w16(p.at + 16, c.vx);
            vxm_rig_w16(p.at + 18, 0x0100);
            next_frame(p);
            EXPECT_EQ(alive(p), !c.ends_now);
            EXPECT_EQ(vxm_rig_r16(p.at + 8), 0x1100u) << "y moved first";
            if (c.ends_now) {
                EXPECT_TRUE(sprites().empty());
                EXPECT_EQ(vxm_rig_r16(p.at + 6), c.x) << "x not stored";
                continue;
            }
            EXPECT_EQ(vxm_rig_r16(p.at + 6), (uint16_t)(c.x + c.vx));
            EXPECT_EQ(sprites().size(), 1u);
            next_frame(p);
            EXPECT_EQ(alive(p), !c.ends_next);
        }
    }
}

TEST(DriftParticles, TheCodeStepsInFrameTPlusOneThenEveryThirdFrameAndItsLastCodeEndsIt) {
    for (bool b : {false, true}) {
        for (uint16_t t : {0, 2}) {
            SCOPED_TRACE(testing::Message() << name(b) << " countdown " << t);
            setup(kCode, t, 0x30, 0x01, 0x20, 0x10);
            const Particle p = start(b, 0x30001000, 1, 1);
            // Frame n (the start frame is 1): the code after its frame.
            std::vector<uint16_t> codes = {(uint16_t)vxm_rig_r16(p.at + 4)};
            std::vector<size_t> drawn = {sprites().size()};
            while (alive(p) && codes.size() < 20) {
                vxm_rig_w32(p.at + 6, 0x30001000);   // held inside the picture
                next_frame(p);
                codes.push_back((uint16_t)vxm_rig_r16(p.at + 4));
                drawn.push_back(sprites().size());
            }
            // Steps in frames T + 1, T + 4, ...: five steps of 6 reach 0xC4B1, which ends it
            // undrawn in that frame.
            const size_t last = t + 1 + 12;
            ASSERT_EQ(codes.size(), last);
            for (size_t n = 1; n <= last; ++n) {
                const uint32_t steps = n < t + 1u ? 0 : 1 + (uint32_t)(n - (t + 1)) / 3;
                EXPECT_EQ(codes[n - 1], kCode + 6 * steps) << n;
                EXPECT_EQ(drawn[n - 1], n == last ? 0u : 1u) << n;
            }
            EXPECT_EQ(vxm_rig_r16(p.at + 28), 2u) << "reloaded with 2";
        }
    }
}

TEST(DriftParticles, TheSpriteIsTheRecordsHeadInPixels) {
    for (bool b : {false, true}) {
        SCOPED_TRACE(name(b));
        setup(kCode, 9, 0x30, 0x01, 0x20, 0x10);
        const Particle p = start(b, 0x30001000, 1, 1);
        vxm_rig_w32(p.at + 6, 0x30001000);
        vxm_rig_w32(p.at + 16, 0x0040FFC0);
        const uint32_t before = (uint32_t)vxm_rig_r16(p.at + 4);
        next_frame(p);
        // (0x3040 + 0xFE00) >> 6 = 0xB9, (0x0FC0 + 0xFE00) >> 6 = 0x37; +10..+15 untouched.
        const auto s = sprites();
        ASSERT_EQ(s.size(), 1u);
        const uint16_t want[8] = {0x2330, (uint16_t)before, 0xB9, 0x37, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(s[0].w[w], want[w]) << w;
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
    }
}

// Sums at the top of the word's range are shifted unsigned: x 0xFC00 moves to 0xFC40,
// (0xFC40 + 0xFE00) & 0xFFFF = 0xFA40 is 0x03E9 in pixels; y 0x0100 moves to 0x00C0,
// 0x00C0 + 0xFE00 = 0xFEC0 is 0x03FB (a signed shift would give 0xFFE9 and 0xFFFB).
TEST(DriftParticles, TheSpriteShiftsTopOfRangePositionsUnsigned) {
    for (bool b : {false, true}) {
        SCOPED_TRACE(name(b));
        setup(kCode, 9, 0x30, 0x01, 0x20, 0x10);
        const Particle p = start(b, 0x30001000, 1, 1);
        vxm_rig_w32(p.at + 6, 0xFC000100);
        vxm_rig_w32(p.at + 16, 0x0040FFC0);
        next_frame(p);
        const auto s = sprites();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].w[2], 0x03E9u);
        EXPECT_EQ(s[0].w[3], 0x03FBu);
    }
}

TEST(DriftParticles, VariantAEndsItsTaskVariantBOnlyItsStatusWord) {
    for (bool b : {false, true}) {
        SCOPED_TRACE(name(b));
        setup(kCode, 9, 0x30, 0x01, 0x20, 0x10);
        const Particle p = start(b, 0x30001000, 1, 1);
        Particle other{};
        if (b) {
            vxm_rig_w32(w_spawn_params + 16, 0x20002000);
            CPU.d[3] = kTypeB << 16;
            ASSERT_EQ(vxm_rig_call(kObjtabSpawn), 0);
            other = {true, record(1), record(1) + 32};
            vxm_rig_w16(other.at + 16, 0x0010);
        }
        vxm_rig_w16(p.at + 6, 0xF800);
        vxm_rig_w16(p.at + 18, 0);
        std::vector<uint32_t> kept;
        for (uint32_t off = 2; off < 64; off += 2) kept.push_back(vxm_rig_r16(p.at + off));
        next_frame(p);
        EXPECT_FALSE(alive(p));
        if (!b) {
            EXPECT_EQ(vxm_rig_r16(enemy_record(kSlot)), 0u);
            EXPECT_EQ(vxm_rig_r8(p.at), 1u) << "released";
            EXPECT_EQ(logged(kTaskEnd).size(), 1u);
            continue;
        }
        EXPECT_EQ(vxm_rig_r16(p.at), 0u);
        std::vector<uint32_t> after;
        for (uint32_t off = 2; off < 64; off += 2) after.push_back(vxm_rig_r16(p.at + off));
        EXPECT_EQ(after, kept);
        // The walk went on with the next record: A6 and D7 came back.
        EXPECT_TRUE(alive(other));
        EXPECT_EQ(logged(kFrameB).size(), 2u);
        EXPECT_EQ(logged(kFrameB)[1].a[6], other.at);
        EXPECT_EQ(sprites().size(), 1u);
    }
}

TEST(DriftParticles, VariantBPlacesItsRecordFromItsOwnSpawnLongBetweenTheTemplatesWords) {
    setup(kCode, 9, 0x30, 0x01, 0x20, 0x10);
    const Particle p = start(true, 0x30001000, 1, 1);
    const uint16_t vx = (uint16_t)vxm_rig_r16(p.at + 16), vy = (uint16_t)vxm_rig_r16(p.at + 18);
    EXPECT_EQ(vxm_rig_r16(p.at), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(p.at + 2), 0x2330u) << "a given speed and direction colour it";
    EXPECT_EQ(vxm_rig_r16(p.at + 4), kCode);
    EXPECT_EQ(vxm_rig_r16(p.at + 6), (uint16_t)(0x3000 + vx)) << "from +32, not the stale D2";
    EXPECT_EQ(vxm_rig_r16(p.at + 8), (uint16_t)(0x1000 + vy));
    EXPECT_EQ(vxm_rig_r16(p.at + 10), 0x0101u);
    EXPECT_EQ(vxm_rig_r32(p.at + 12), 0xFE00FE00u);
    EXPECT_EQ(vxm_rig_r32(p.at + 20), 0u);
    EXPECT_EQ(vxm_rig_r16(p.at + 28), 8u);
    EXPECT_EQ(vxm_rig_r32(p.at + 32), 0x30001000u);
}

TEST(DriftParticles, OwnCosts) {
    // Inits, a given speed and direction without a flip: A: LEA 8, the set-up call 20,
    // the position 28, the draw 30, the test 20, the colour 16, BRA 10, the velocity's
    // arguments 32 and call 20, its results 24; B: the copy 180 instead of the set-up
    // call and the position. Frames, drawn without a code step: the move 52, the end
    // test 24, the store 12, the countdown 26, the sprite 176, RTS 16.
    for (bool b : {false, true}) {
        SCOPED_TRACE(name(b));
        setup(kCode, 9, 0x30, 0x01, 0x20, 0x10);
        const Particle p = start(b, 0x30001000, 1, 1);
        EnemyPass first;
        first.calls = vxm_rig_entry_log();
        const uint32_t init = b ? kInitB : kInitA, frame = b ? kFrameB : kFrameA;
        EXPECT_EQ(enemy_own_cycles(first, init, init, frame, {frame}), b ? 332u : 208u);
        next_frame(p);
        EnemyPass later;
        later.calls = vxm_rig_entry_log();
        EXPECT_EQ(enemy_own_cycles(later, frame, frame, frame + 0x6A), 306u);
    }
}

TEST(DriftParticles, TheEntriesRunThroughTheDispatcher) {
    for (uint32_t entry : {kInitA, kFrameA, kInitB, kFrameB}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
