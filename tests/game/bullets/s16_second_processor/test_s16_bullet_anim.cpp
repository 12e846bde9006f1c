// Both sets' code-cycle and phase-table update routines (types 0-2, 7, 11, 12, 17, 18,
// 21, 22, 28-30, 34, 36): the codes a bullet shows frame after frame through the real
// processor from its real initialiser's state, the cost and check point of every path,
// the end of the walk on the last record, and the registers they leave.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s15_bullet_walk.h"
#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr uint32_t PROCESS_B = 0x0552EA, PROCESS_A = 0x051390;
constexpr uint16_t kPhaseWords[6] = {0x0100, 0x0020, 0x0040, 0x0060, 0x0080, 0x00A0};

struct Set {
    const char* name;
    uint32_t processor, vel_offsets, phase_table, records;
};
constexpr Set kSetA = {"set A", PROCESS_A, BULLET_VEL_OFFSETS_A, BULLET_PHASE_TABLE_A, BULLET_RECORDS_A};
constexpr Set kSetB = {"set B", PROCESS_B, BULLET_VEL_OFFSETS_B, BULLET_PHASE_TABLE_B, BULLET_RECORDS};

void fixtures(const Set& set = kSetB) {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(set.vel_offsets, 0, 0);   // the bullets stand still
    for (uint32_t k = 0; k < 6; ++k) vxm_test_rom_poke16(set.phase_table + 2 * k, kPhaseWords[k]);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_frame_count, 0);
    vxm_rig_w16(w_stage, 4);
}

// A new bullet of `type` in record `n`, then `frames` frames of the processor: the code
// its sprite shows in each frame after the first (the initialiser's).
struct Trace {
    std::vector<uint16_t> codes;
    uint16_t base_code, attr;
};
Trace trace(const Set& set, uint32_t type, int frames, uint32_t n = 0) {
    fixtures(set);
    const uint32_t rec = vxm_bullet_put(n, {.status = (uint16_t)(0x8100 | type), .x = 0x2000, .y = 0x1800, .dir = 0x43});
    Trace t{};
    for (int f = 0; f < frames; ++f) {
        const VxmBulletFrame fr = vxm_bullet_frame(set.processor);
        EXPECT_EQ(fr.code, 0);
        if (f == 0) {
            t.base_code = (uint16_t)vxm_rig_r16(rec + R::base_code);
            continue;
        }
        EXPECT_EQ(fr.sprites.size(), 1u);
        if (!fr.sprites.empty()) t.codes.push_back(fr.sprites[0].code);
    }
    t.attr = (uint16_t)vxm_rig_r16(rec + R::attr);
    return t;
}

// `count` codes from `first`, each shown `frames` frames, repeated to `length`.
std::vector<uint16_t> run(uint16_t first, int count, int frames, size_t length) {
    std::vector<uint16_t> out;
    for (int i = 0; out.size() < length; ++i) out.push_back((uint16_t)(first + (i / frames) % count));
    return out;
}

}  // namespace

TEST(BulletAnim, CodesShownFrameAfterFrameInBothSets) {
  for (const Set& set : {kSetA, kSetB}) {
    SCOPED_TRACE(set.name);
    struct Case {
        uint32_t type;
        uint16_t first;
        int count, frames;
    };
    const Case cases[] = {
        {0, 0x83B0, 6, 1}, {1, 0x83B6, 4, 1}, {2, 0x83BA, 6, 1}, {7, 0x8A57, 4, 1},
        // w_frame_count 1 at the first update: no step, and a step on every even frame.
        {11, 0x85DE, 3, 2}, {12, 0x85E1, 3, 2},
        {17, 0x8034, 6, 1}, {34, 0x8034, 6, 1}, {21, 0x8A83, 6, 1}, {22, 0x8A89, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const Trace t = trace(set, c.type, 25);
        EXPECT_EQ(t.codes, run(c.first, c.count, c.frames, 24));
    }
    // Type 21 fired at stage 4 keeps its colour.
    EXPECT_EQ(trace(set, 21, 8).attr, 0x3730u);

    // Type 28: the sixteen odd codes from 0x71AD, two frames each.
    std::vector<uint16_t> odd;
    for (int i = 0; i < 40; ++i) odd.push_back((uint16_t)(0x71AD + 2 * ((i / 2) % 16)));
    EXPECT_EQ(trace(set, 28, 41).codes, odd);

    // Type 18: base_code + 0, + 9, + 18 with the phase from before the step; the first
    // update shows the initialiser's code.
    {
        const Trace t = trace(set, 18, 9);
        const uint16_t b = t.base_code;
        EXPECT_EQ(t.codes, (std::vector<uint16_t>{b, b, (uint16_t)(b + 9), (uint16_t)(b + 18), b, (uint16_t)(b + 9),
                                                  (uint16_t)(b + 18), b}));
    }
    // Types 29, 36 and 30: base_code until the first step, then the table words of phases
    // 2, 4, 6, 8, 10, 0, 2, ..., two frames each.
    for (const uint32_t type : {29u, 36u, 30u}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const Trace t = trace(set, type, 17);
        const uint16_t b = t.base_code;
        std::vector<uint16_t> want = {b, b};
        for (const int w : {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1, 1}) want.push_back((uint16_t)(b + kPhaseWords[w]));
        EXPECT_EQ(t.codes, want);
    }
  }
}

TEST(BulletAnim, PathCostsAndCheckPoints) {
    struct Path {
        const char* what;
        uint32_t entry;
        uint16_t code, phase, frame_count;
        uint64_t cycles;    // the walk going on
        uint32_t dbra;
    };
    const Path paths[] = {
        {"type 0", 0x0555F4, 0x83B0, 0, 0, 60, 0x055606},
        {"type 0 wraps", 0x0555F4, 0x83B5, 0, 0, 70, 0x055606},
        {"type 1 wraps", 0x05563E, 0x83B9, 0, 0, 70, 0x055650},
        {"type 2", 0x055688, 0x83BA, 0, 0, 60, 0x05569A},
        {"type 7 wraps", 0x0556D2, 0x8A5A, 0, 0, 70, 0x0556E4},
        {"type 11 odd", 0x0557D6, 0x85DE, 0, 1, 82, 0x0557F4},
        {"type 11 odd, at the compare", 0x0557D6, 0x85E1, 0, 1, 92, 0x0557F4},
        {"type 11 even", 0x0557D6, 0x85DE, 0, 2, 92, 0x0557F4},
        {"type 12 even wraps", 0x05582C, 0x85E3, 0, 2, 102, 0x05584A},
        {"type 17", 0x055D88, 0x8034, 0, 0, 60, 0x055D9A},
        {"type 17 wraps", 0x055D88, 0x8039, 0, 0, 70, 0x055D9A},
        {"type 18", 0x055DF2, 0, 9, 0, 100, 0x055E12},
        {"type 18 wraps", 0x055DF2, 0, 18, 0, 110, 0x055E12},
        {"type 21 wraps", 0x05607A, 0x8A88, 0, 0, 70, 0x05608C},
        {"type 22", 0x0560C4, 0x8A89, 0, 0, 60, 0x0560D6},
        {"type 28 gated", 0x056324, 0x71AD, 0, 1, 48, 0x05634A},
        {"type 28", 0x056324, 0x71AD, 0, 2, 88, 0x056340},
        {"type 28 wraps", 0x056324, 0x71CB, 0, 2, 98, 0x056340},
        {"type 29 gated", 0x0563D0, 0, 4, 1, 48, 0x0563FA},
        {"type 29", 0x0563D0, 0, 4, 2, 134, 0x0563FA},
        {"type 29 wraps", 0x0563D0, 0, 10, 2, 144, 0x0563FA},
        {"type 30 gated", 0x056428, 0, 4, 3, 48, 0x056456},
        {"type 30", 0x056428, 0, 4, 0, 142, 0x056456},
        {"type 30 wraps", 0x056428, 0, 10, 0, 152, 0x056456},
        // Set A: the seven code cycles as their twins.
        {"A type 0", 0x05169C, 0x83B0, 0, 0, 60, 0x0516AE},
        {"A type 0 wraps", 0x05169C, 0x83B5, 0, 0, 70, 0x0516AE},
        {"A type 1 wraps", 0x0516E8, 0x83B9, 0, 0, 70, 0x0516FA},
        {"A type 2", 0x051734, 0x83BA, 0, 0, 60, 0x051746},
        {"A type 7 wraps", 0x051780, 0x8A5A, 0, 0, 70, 0x051792},
        {"A type 11 odd", 0x051886, 0x85DE, 0, 1, 82, 0x0518A4},
        {"A type 11 even", 0x051886, 0x85DE, 0, 2, 92, 0x0518A4},
        {"A type 12 odd, at the compare", 0x0518DE, 0x85E4, 0, 1, 92, 0x0518FC},
        {"A type 12 even wraps", 0x0518DE, 0x85E3, 0, 2, 102, 0x0518FC},
        {"A type 17 wraps", 0x051E56, 0x8039, 0, 0, 70, 0x051E68},
        {"A type 18", 0x051EC6, 0, 9, 0, 100, 0x051EE8},
        {"A type 18 wraps", 0x051EC6, 0, 18, 0, 114, 0x051EE8},
        {"A type 21", 0x052170, 0x8A83, 0, 0, 60, 0x052182},
        {"A type 22 wraps", 0x0521BC, 0x8A8E, 0, 0, 70, 0x0521CE},
        {"A type 28 gated", 0x05246C, 0x71AD, 0, 1, 48, 0x05248C},
        {"A type 28", 0x05246C, 0x71AD, 0, 2, 88, 0x05248C},
        {"A type 28 wraps", 0x05246C, 0x71CB, 0, 2, 102, 0x05248C},
        {"A type 29 gated", 0x052518, 0, 4, 1, 48, 0x052546},
        {"A type 29", 0x052518, 0, 4, 2, 138, 0x052546},
        {"A type 29 wraps", 0x052518, 0, 10, 2, 152, 0x052546},
        {"A type 30 gated", 0x052576, 0, 4, 3, 48, 0x0525AA},
        {"A type 30", 0x052576, 0, 4, 0, 150, 0x0525AA},
        {"A type 30 wraps", 0x052576, 0, 10, 0, 164, 0x0525AA},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        for (const bool last : {false, true}) {
            fixtures();
            const uint32_t rec = vxm_bullet_put(7, {.code = p.code});
            vxm_rig_w16(rec + R::anim_phase, p.phase);
            vxm_rig_w16(rec + R::base_code, 0x4000);
            vxm_rig_w16(w_frame_count, p.frame_count);
            CPU.a[6] = rec;
            CPU.d[7] = last ? 0x12340000 : 0x12340003;
            const VxmBulletCost c = vxm_bullet_cost_of(p.entry);
            vxm_bullet_walk_reset();
            ASSERT_EQ(c.code, 0);
            EXPECT_EQ(c.cycles, p.cycles + (last ? 20 : 0));
            EXPECT_EQ(c.check_points, last ? 0u : 1u);
            EXPECT_EQ(c.loop_pc, last ? 0 : p.dbra);
        }
    }
}

TEST(BulletAnimB, TheLastRecordEndsTheWalkAndTheRegistersAreLeftAsStated) {
    struct Case {
        uint32_t entry;
        uint16_t code, phase;
        uint16_t code_after, phase_after;
    };
    // w_frame_count 2: every routine steps.
    const Case cases[] = {
        {0x0555F4, 0x83B5, 0, 0x83B0, 0},   {0x05563E, 0x83B9, 0, 0x83B6, 0}, {0x055688, 0x83BF, 0, 0x83BA, 0},
        {0x0556D2, 0x8A5A, 0, 0x8A57, 0},   {0x0557D6, 0x85E0, 0, 0x85DE, 0}, {0x05582C, 0x85E3, 0, 0x85E1, 0},
        {0x055D88, 0x8039, 0, 0x8034, 0},   {0x055DF2, 0, 18, 0x4012, 0},     {0x05607A, 0x8A88, 0, 0x8A83, 0},
        {0x0560C4, 0x8A8E, 0, 0x8A89, 0},   {0x056324, 0x71CB, 0, 0x71AD, 0},
        {0x0563D0, 0, 10, 0x4100, 0},       {0x056428, 0, 10, 0x4100, 0},
        // Off the run: a code climbs through 0xFFFF; an even type-28 code never resets.
        {0x0555F4, 0xFFFF, 0, 0x0000, 0},   {0x056324, 0x71CC, 0, 0x71CE, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " from " << k.code);
        fixtures();
        const uint32_t rec = vxm_bullet_put(BULLET_RECORDS - 1, {.status = 0x8000, .code = k.code});
        vxm_rig_w16(rec + R::anim_phase, k.phase);
        vxm_rig_w16(rec + R::base_code, 0x4000);
        vxm_rig_w16(w_frame_count, 2);
        for (int i = 0; i < 6; ++i) CPU.d[i] = 0xABCD0000u + (uint32_t)i;
        CPU.a[0] = 0x00A00000;
        CPU.a[1] = 0x00A10000;
        CPU.a[6] = rec;
        CPU.d[6] = 0x66660000;
        CPU.d[7] = 0x77770000;
        const VxmBulletFrame f = vxm_bullet_frame(k.entry);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), k.code_after);
        EXPECT_EQ(vxm_rig_r16(rec + R::anim_phase), k.phase_after);
        EXPECT_EQ(CPU.a[6], rec + 64);
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        EXPECT_EQ(CPU.d[6], 0x66660000u);
        EXPECT_EQ(CPU.a[1], 0x00A10000u);
        if (k.entry == 0x0557D6 || k.entry == 0x05582C) {
            EXPECT_EQ(CPU.d[0], 0xABCD0000u);   // w_frame_count & 1
        } else if (k.entry == 0x055DF2) {
            EXPECT_EQ(CPU.a[0], rec + R::anim_phase);
            EXPECT_EQ(CPU.d[0], 0xABCD0000u | k.code_after);
        } else if (k.entry == 0x0563D0 || k.entry == 0x056428) {
            EXPECT_EQ(CPU.a[0], k.entry == 0x0563D0 ? rec + R::anim_phase : BULLET_PHASE_TABLE_B);
            EXPECT_EQ(CPU.d[0], 0xABCD0000u | k.code_after);
            EXPECT_EQ(CPU.d[1], 0xABCD0000u | k.phase_after);
        } else {
            EXPECT_EQ(CPU.d[0], 0xABCD0000u);
            EXPECT_EQ(CPU.a[0], 0x00A00000u);
        }
        EXPECT_EQ(CPU.d[2], 0xABCD0002u);
    }

    // Gated frames change nothing: types 28-30 and 36 on odd frames.
    for (const uint32_t entry : {0x056324u, 0x0563D0u, 0x056428u}) {
        fixtures();
        const uint32_t rec = vxm_bullet_put(BULLET_RECORDS - 1, {.status = 0x8000, .code = 0x71AF});
        vxm_rig_w16(rec + R::anim_phase, 4);
        vxm_rig_w16(w_frame_count, 3);
        std::vector<uint32_t> before;
        for (uint32_t o = 0; o < 64; o += 4) before.push_back(vxm_rig_r32(rec + o));
        CPU.a[6] = rec;
        CPU.d[7] = 0;
        ASSERT_EQ(vxm_bullet_frame(entry).code, 0);
        for (uint32_t o = 0; o < 64; o += 4) EXPECT_EQ(vxm_rig_r32(rec + o), before[o / 4]) << std::hex << entry;
    }
}

TEST(BulletAnimB, ABulletFreedByTheWindowTestIsNotAdvanced) {
    // A flying type-0 bullet outside the window: the processor frees it first.
    fixtures();
    const uint32_t rec = vxm_bullet_put(0, {.status = 0x8000, .code = 0x83B2, .x = 0x6000, .y = 0x1800,
                                            .handler = 0x0555F4});
    ASSERT_EQ(vxm_bullet_frame(PROCESS_B).code, 0);
    EXPECT_EQ(vxm_rig_r16(rec), 0u);
    EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x83B2u);
}

TEST(BulletAnimA, TheRegistersAreLeftAsStated) {
    struct Case {
        uint32_t entry;
        uint16_t frame_count, code, phase;
        uint16_t code_after, phase_after;
        uint32_t d0, a0;   // D0 and A0 afterwards
    };
    constexpr uint32_t kD0 = 0xABCD0000, kA0 = 0x00A00000;
    const Case cases[] = {
        {0x05169C, 2, 0x83B5, 0, 0x83B0, 0, kD0, kA0},
        {0x051886, 3, 0x85DF, 0, 0x85DF, 0, kD0 | 1, kA0},       // w_frame_count & 1
        {0x0518DE, 2, 0x85E3, 0, 0x85E1, 0, kD0, kA0},
        {0x051E56, 2, 0xFFFF, 0, 0x0000, 0, kD0, kA0},           // off the run: climbs through 0xFFFF
        {0x051EC6, 2, 0, 18, 0x4012, 0, kD0 | 0x4012, kA0},      // A0 stays
        {0x052170, 2, 0x8A88, 0, 0x8A83, 0, kD0, kA0},
        {0x05246C, 2, 0x71CB, 0, 0x71AD, 0, 0, kA0},             // the gate's D0: 0 after a step
        {0x05246C, 3, 0x71CB, 0, 0x71CB, 0, 1, kA0},             // 1 after a gated frame
        {0x05246C, 2, 0x71CC, 0, 0x71CE, 0, 0, kA0},             // an even code never resets
        {0x052518, 2, 0, 10, 0x4100, 0, 0x4100, kA0},
        {0x052518, 1, 0x1234, 10, 0x1234, 10, 1, kA0},
        {0x052576, 2, 0, 4, 0x4060, 6, 0x4060, BULLET_PHASE_TABLE_A},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " from " << k.code << ", frame " << k.frame_count);
        fixtures(kSetA);
        const uint32_t rec = vxm_bullet_put(BULLET_RECORDS_A - 1, {.status = 0x8000, .code = k.code});
        vxm_rig_w16(rec + R::anim_phase, k.phase);
        vxm_rig_w16(rec + R::base_code, 0x4000);
        vxm_rig_w16(w_frame_count, k.frame_count);
        for (int i = 0; i < 6; ++i) CPU.d[i] = kD0 + (uint32_t)i;
        CPU.a[0] = kA0;
        CPU.a[6] = rec;
        CPU.d[7] = 0x77770000;
        ASSERT_EQ(vxm_bullet_frame(k.entry).code, 0);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), k.code_after);
        EXPECT_EQ(vxm_rig_r16(rec + R::anim_phase), k.phase_after);
        EXPECT_EQ(CPU.d[0], k.d0);
        EXPECT_EQ(CPU.a[0], k.a0);
        EXPECT_EQ(CPU.a[6], rec + 64);
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        if (k.entry == 0x052518 || k.entry == 0x052576) {
            // D1's low word: the new phase after a step; D1 as seeded after a gated frame.
            EXPECT_EQ(CPU.d[1], k.frame_count % 2 == 0 ? kD0 | k.phase_after : kD0 + 1);
        }
    }
}

TEST(BulletAnim, TheBulletInTheLastRecordWalkedEndsTheWalk) {
    struct Walk {
        const Set& set;
        uint32_t handler;
    };
    const Walk walks[] = {{kSetA, 0x05169C}, {kSetB, 0x0555F4}};
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.set.name);
        fixtures(w.set);
        const uint32_t rec = vxm_bullet_put(w.set.records - 1, {.status = 0x8000, .code = 0x83B1, .x = 0x2000,
                                                               .y = 0x1800, .handler = w.handler});
        vxm_rig_w32(rec + R::vel_x, 0);
        CPU.d[7] = 0x12345678;
        const VxmBulletFrame f = vxm_bullet_frame(w.set.processor);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x83B2u);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[6], rec + 64);
    }
}

// The code cycles reach the record in work RAM directly unless a write watch is
// installed; both ways leave the same code, registers, flags (worked out by hand: the
// ADDQ's X, then the CMPI's N, Z, V, C or the reset's store), cycles and check points.
TEST(BulletAnim, TheCodeCycleLeavesTheSameWithAndWithoutAWriteWatch) {
    struct Case {
        const char* what;
        uint32_t entry, records;
        uint16_t frame_count, code;
        int x_before;
        uint16_t code_after;
        uint32_t ccr, d0;
    };
    constexpr uint32_t kD0 = 0xABCD0000;
    const Case cases[] = {
        {"type 0 at the compare: reset, N from 0x83B0", 0x0555F4, BULLET_RECORDS, 2, 0x83B5, 1, 0x83B0, 0x08, kD0},
        {"type 0 through 0xFFFF: X, and C from 0 - 0x83B6", 0x0555F4, BULLET_RECORDS, 2, 0xFFFF, 0, 0x0000, 0x11, kD0},
        {"type 0 below the compare: N and C", 0x0555F4, BULLET_RECORDS, 2, 0x83B0, 1, 0x83B1, 0x09, kD0},
        {"type 0, 0x03B7 - 0x83B6 overflows: N, V, C", 0x0555F4, BULLET_RECORDS, 2, 0x03B6, 1, 0x03B7, 0x0B, kD0},
        {"type 11 gated at the compare: X kept", 0x0557D6, BULLET_RECORDS, 1, 0x85E1, 1, 0x85DE, 0x18, kD0 | 1},
        {"type 11 stepped below the compare", 0x0557D6, BULLET_RECORDS, 2, 0x85DF, 1, 0x85E0, 0x09, kD0},
        {"set A type 0 through 0xFFFF", 0x05169C, BULLET_RECORDS_A, 2, 0xFFFF, 0, 0x0000, 0x11, kD0},
    };
    struct End {
        uint32_t d[8], a[8], ccr;
        uint64_t cycles, check_points;
        std::vector<uint8_t> work;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        End ends[2];
        for (int watched = 0; watched < 2; ++watched) {
            fixtures(k.records == BULLET_RECORDS ? kSetB : kSetA);
            const uint32_t rec = vxm_bullet_put(k.records - 1, {.status = 0x8000, .code = k.code});
            vxm_rig_w16(w_frame_count, k.frame_count);
            for (int i = 0; i < 6; ++i) CPU.d[i] = kD0 + (uint32_t)i;
            CPU.a[6] = rec;
            CPU.d[7] = 0x77770000;
            CPU.flag_x = k.x_before;
            const uint64_t count = CPU.boundary_count;
            VxmBulletFrame f;
            if (watched) {
                vxm_bus_set_write_watch([](uint32_t, int, uint32_t) {});
                f = vxm_bullet_frame(k.entry);
                vxm_bus_set_write_watch(nullptr);
            } else {
                f = vxm_bullet_frame(k.entry);
            }
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), k.code_after);
            End& e = ends[watched];
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.ccr = vxm_sr_word() & 0x1F;
            e.cycles = f.cycles;
            e.check_points = CPU.boundary_count - count;
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            EXPECT_EQ(e.ccr, k.ccr);
            EXPECT_EQ(CPU.d[0], k.d0);
            EXPECT_EQ(CPU.a[6], rec + 64);
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
        EXPECT_EQ(ends[0].cycles, ends[1].cycles);
        EXPECT_EQ(ends[0].check_points, ends[1].check_points);
        EXPECT_TRUE(ends[0].work == ends[1].work);
    }
}

// The walk runs a drawn record's code-cycle routine itself unless a write watch is
// installed (or entries are traced), when it jumps to the routine through the
// dispatcher: both ways leave the same codes, registers, flags, cycles and check points,
// a set-A routine in set B's walk included, and the last record's ending the walk.
TEST(BulletAnim, TheWalkRunsTheCodeCyclesAsTheirRoutinesDo) {
    struct End {
        uint32_t d[8], a[8], ccr, pc, loop_pc, jump_pc;
        uint64_t cycles, check_points;
        std::vector<uint8_t> work;
    };
    End ends[2];
    uint32_t rec[4];
    for (int watched = 0; watched < 2; ++watched) {
        SCOPED_TRACE(watched ? "watched" : "in the walk");
        fixtures(kSetB);
        const VxmBulletSpec still = {.status = 0x8000, .x = 0x2000, .y = 0x1800, .vel_y = 0x0040};
        auto with = [&](uint16_t code, uint32_t handler) {
            VxmBulletSpec s = still;
            s.code = code;
            s.handler = handler;
            return s;
        };
        rec[0] = vxm_bullet_put(0, with(0x83B5, 0x0555F4));                  // type 0: reset
        rec[1] = vxm_bullet_put(1, with(0x85DE, 0x0557D6));                  // type 11, an even frame: a step
        rec[2] = vxm_bullet_put(2, with(0x83B0, 0x05169C));                  // set A's type 0: a step
        rec[3] = vxm_bullet_put(BULLET_RECORDS - 1, with(0x8A8E, 0x0560C4)); // type 22: reset, the last
        vxm_rig_w16(w_view_y_delta, 0x0040);
        vxm_rig_w16(w_frame_count, 2);
        CPU.d[7] = 0x12340000;
        const uint64_t count = CPU.boundary_count;
        VxmBulletFrame f;
        if (watched) {
            vxm_bus_set_write_watch([](uint32_t, int, uint32_t) {});
            f = vxm_bullet_frame(PROCESS_B);
            vxm_bus_set_write_watch(nullptr);
        } else {
            f = vxm_bullet_frame(PROCESS_B);
        }
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(f.sprites.size(), 4u);
        EXPECT_EQ(vxm_rig_r16(rec[0] + R::code), 0x83B0u);
        EXPECT_EQ(vxm_rig_r16(rec[1] + R::code), 0x85DFu);
        EXPECT_EQ(vxm_rig_r16(rec[2] + R::code), 0x83B1u);
        EXPECT_EQ(vxm_rig_r16(rec[3] + R::code), 0x8A89u);
        // The entry's 46; four jump steps of 352; the routines' 70, 92, 60 and 70; the
        // free records' 36; the last DBRA's expiry and the RTS, 20.
        EXPECT_EQ(f.cycles, 46u + 4 * 352 + 70 + 92 + 60 + 70 + 36 * (BULLET_RECORDS - 4) + 20);
        EXPECT_EQ(CPU.boundary_count - count, 3u + 2 * (BULLET_RECORDS - 4));
        End& e = ends[watched];
        std::memcpy(e.d, CPU.d, sizeof e.d);
        std::memcpy(e.a, CPU.a, sizeof e.a);
        e.ccr = vxm_sr_word() & 0x1F;
        e.pc = CPU.pc;
        e.loop_pc = CPU.loop_pc;
        e.jump_pc = CPU.jump_pc;
        e.cycles = f.cycles;
        e.check_points = CPU.boundary_count - count;
        e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        // The reset's store: N from 0x8A89 (X clear from the ADDQ); the last jump step's
        // JMP and the last free record's DBRA, both set A's: its routine went on with its
        // own walk.
        EXPECT_EQ(e.ccr, 0x08u);
        EXPECT_EQ(e.jump_pc, 0x055390u - 0x3F5A);
        EXPECT_EQ(e.loop_pc, 0x055326u - 0x3F5A);
        EXPECT_EQ(CPU.a[6], rec[3] + 64);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
    EXPECT_EQ(ends[0].ccr, ends[1].ccr);
    EXPECT_EQ(ends[0].pc, ends[1].pc);
    EXPECT_EQ(ends[0].cycles, ends[1].cycles);
    EXPECT_EQ(ends[0].check_points, ends[1].check_points);
    EXPECT_TRUE(ends[0].work == ends[1].work);
}
