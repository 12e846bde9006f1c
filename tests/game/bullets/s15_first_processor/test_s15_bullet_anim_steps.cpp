// The table-walk and timed code-step update routines of both bullet sets: the codes a
// bullet shows frame by frame from its real initialiser on, through the real
// processors; each routine's cycles, check points and registers per path; the records
// the processors do not hand to them; a call-step record behind one of them; and their
// dispatcher entries.
//
// The code-offset tables are fixtures with distinct words, set A's apart from set B's,
// so a code names the table and the word it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

struct Set {
    const char* name;
    bool a;
    uint32_t processor, records;
    uint32_t phase_table, frames_1, frames_2, dir_index, vel_offsets;
    uint32_t start_codes[6];   // types 3, 4, 5, 6, 8, 37
};
const Set kB = {"B", false, 0x0552EA, 245, 0x0563C4, BULLET_FRAMES_1_B, BULLET_FRAMES_2_B, BULLET_DIR_FRAME_INDEX_B,
                BULLET_VEL_OFFSETS_B,
                {BULLET_T03_CODES_B, BULLET_T04_CODES_B, BULLET_T05_CODES_B, BULLET_T06_CODES_B, BULLET_T08_CODES_B,
                 BULLET_T37_CODES_B}};
const Set kA = {"A", true, 0x051390, 225, 0x05250C, BULLET_FRAMES_1_A, BULLET_FRAMES_2_A, BULLET_DIR_FRAME_INDEX_A,
                BULLET_VEL_OFFSETS_A,
                {BULLET_T03_CODES_A, BULLET_T04_CODES_A, BULLET_T05_CODES_A, BULLET_T06_CODES_A, BULLET_T08_CODES_A,
                 BULLET_T37_CODES_A}};
const Set* const kSets[] = {&kB, &kA};

// Fixture words: table word k of set B is 0x0110 + 0x11 k, of set A 0x0210 + 0x11 k.
uint16_t table_word(const Set& s, int k) { return (uint16_t)((s.a ? 0x0210 : 0x0110) + 0x11 * k); }
// Start codes (direction index word 0 of every type): type 3 0x3300, 4 0x3400, 5 0x3500,
// 6 0x3600, 8 0x3800, 37 and 38 0x3700.
constexpr uint16_t kStart[6] = {0x3300, 0x3400, 0x3500, 0x3600, 0x3800, 0x3700};

constexpr uint32_t PROBE = 0x0E0400;
uint64_t probe_cycles, probe_checkpoints;
uint32_t probe_loop_pc;
int probe_calls;
void probe() {
    ++probe_calls;
    probe_cycles = CPU.cycles;
    probe_checkpoints = CPU.boundary_count;
    probe_loop_pc = CPU.loop_pc;
    vxm_rts_op();
}

uint32_t rec(uint32_t n) { return vxm_bullet_record(n); }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }

void reset(const Set& s) {
    vxm_bullet_rig_reset();
    vxm_test_override(PROBE, probe);
    probe_calls = 0;
    for (const Set* t : kSets) {
        for (int k = 0; k < 6; ++k) vxm_test_rom_poke16(t->phase_table + 2 * k, table_word(*t, k));
        vxm_bullet_frames_fixture(t->frames_1);
        vxm_bullet_frames_fixture(t->frames_2);
        for (uint32_t i = 0; i < 32; ++i) vxm_test_rom_poke16(t->dir_index + 2 * i, 0);
        for (int k = 0; k < 6; ++k)
            for (uint32_t j = 0; j < 9; ++j) vxm_test_rom_poke16(t->start_codes[k] + 2 * j, kStart[k] + 0x40 + j);
        for (int k = 0; k < 6; ++k) vxm_test_rom_poke16(t->start_codes[k], kStart[k]);
    }
    vxm_bullet_velocity_fixture(s.vel_offsets, 0, 0);   // the bullets stand still
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w16(w_frame_count, 0);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
}

// A new bullet of `type` as the allocator leaves it.
void fire(uint32_t n, uint32_t type, uint16_t extra_status = 0) {
    vxm_bullet_put(n, {.status = (uint16_t)(BULLET_ALIVE | BULLET_NEW | extra_status | type), .attr = 0x3530,
                       .code = 0x0200, .x = 0x1000, .y = 0x1000, .off_x = 0xFE00, .off_y = 0xFE00});
}

// The code each record shows on frames 2 .. frames (frame 1 runs the initialiser).
std::vector<uint16_t> shown(const Set& s, uint32_t n, int frames) {
    std::vector<uint16_t> out;
    for (int f = 1; f <= frames; ++f) {
        vxm_rig_w32(w_sprite_ptr, VXM_BULLET_RIG_BANK);
        const VxmBulletFrame fr = vxm_bullet_frame(s.processor);
        EXPECT_EQ(fr.code, 0);
        if (f == 1) continue;
        EXPECT_GT(fr.sprites.size(), n);
        out.push_back(fr.sprites.size() > n ? fr.sprites[n].code : 0);
    }
    return out;
}

// Table-walk courses written as table word numbers, -1 for the base code.
std::vector<uint16_t> table_codes(const Set& s, uint16_t base, const std::vector<int>& words) {
    std::vector<uint16_t> out;
    for (int w : words) out.push_back(w < 0 ? base : (uint16_t)(base + table_word(s, w)));
    return out;
}
std::vector<uint16_t> plus(uint16_t start, const std::vector<int>& steps) {
    std::vector<uint16_t> out;
    for (int k : steps) out.push_back((uint16_t)(start + k));
    return out;
}

}  // namespace

// ---- frame traces from the initialisers on ----------------------------------------

TEST(BulletAnimSteps, HalfRateWalkCourse) {
    struct Case { uint32_t type; uint16_t base; bool parity; std::vector<int> words; };
    const std::vector<int> clear = {-1, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 5, 5};
    const std::vector<int> set = {-1, -1, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 5};
    const Case cases[] = {
        {31, 0x71F5, false, clear}, {31, 0x71F5, true, set}, {33, 0x71FD, false, clear},
        {33, 0x71FD, true, set},    {35, 0x7207, false, clear}, {39, 0x7207, true, set},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " type " + std::to_string(c.type) + (c.parity ? " bit 11" : ""));
            reset(*s);
            fire(0, c.type, c.parity ? BULLET_PARITY : 0);
            EXPECT_EQ(shown(*s, 0, 16), table_codes(*s, c.base, c.words));
        }
    }
}

TEST(BulletAnimSteps, EvenFrameWalkCourse) {
    struct Case { uint16_t first_count; std::vector<int> words; };
    const Case cases[] = {
        {0, {-1, -1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1}},
        {1, {-1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1, 1}},
        {0x00FF, {-1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1, 1}},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " fired on count " + std::to_string(c.first_count));
            reset(*s);
            vxm_rig_w16(w_frame_count, c.first_count);
            fire(0, 32, BULLET_PARITY);   // the parity bit plays no part
            EXPECT_EQ(shown(*s, 0, 16), table_codes(*s, 0x71F9, c.words));
        }
    }
}

TEST(BulletAnimSteps, TimedStepCourse) {
    struct Case { uint32_t type; int start; std::vector<int> steps; };
    const Case cases[] = {
        {3, 0, {0, 0, 9, 9, 18, 18, 0, 0, 9, 9, 18, 18, 0}},
        {4, 1, {0, 0, 0, 9, 9, 9, 18, 18, 18, 27, 27, 27, 0, 0}},
        {5, 2, {0, 9, 18, 27, 0, 9, 18, 27, 0}},
        {6, 3, {0, 0, 9, 9, 18, 18, 0, 0, 9}},
        {8, 4, {0, 0, 9, 9, 18, 18, 0, 0, 9}},
        {37, 5, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1}},
        {38, 5, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1}},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " type " + std::to_string(c.type));
            reset(*s);
            fire(0, c.type);
            EXPECT_EQ(shown(*s, 0, 1 + (int)c.steps.size()), plus(kStart[c.start], c.steps));
        }
    }
}

// Two bullets of one type, the second fired a frame after the first: the frames on
// which each shows a new code.
TEST(BulletAnimSteps, BulletsFiredAFrameApart) {
    struct Case { uint32_t type; std::vector<int> first, second; };
    const Case cases[] = {
        {31, {3, 5, 7, 9, 11}, {4, 6, 8, 10}},   // each its own bit 11: alternate frames
        {32, {4, 6, 8, 10}, {4, 6, 8, 10}},      // the frame count: the same frames
        {3, {4, 6, 8, 10}, {5, 7, 9, 11}},       // each its own timer: out of step
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " type " + std::to_string(c.type));
            reset(*s);
            fire(0, c.type);
            std::vector<int> changes[2];
            uint16_t last[2] = {0, 0};
            for (int f = 1; f <= 11; ++f) {
                if (f == 2) fire(1, c.type);
                const VxmBulletFrame fr = vxm_bullet_frame(s->processor);
                ASSERT_EQ(fr.code, 0);
                ASSERT_EQ(fr.sprites.size(), 2u - (f == 1));
                for (int b = 0; b < (int)fr.sprites.size(); ++b) {
                    const bool running = f >= 3 + b;   // drawn by the processor, not the initialiser
                    if (running && fr.sprites[b].code != last[b]) changes[b].push_back(f);
                    last[b] = fr.sprites[b].code;
                }
            }
            EXPECT_EQ(changes[0], c.first);
            EXPECT_EQ(changes[1], c.second);
        }
    }
}

// ---- the routines one by one --------------------------------------------------------

namespace {

enum Family { kHalfRate, kEvenB, kEvenA, kMoved, kFixed };
struct Routine {
    const char* name;
    const Set* s;
    uint32_t entry;
    Family family;
    uint32_t step;                 // timed step: 9 or 1
    uint64_t idle, work, wrap;     // cycles of the three paths, the walk going on
    uint32_t dbra_work, dbra_idle;
};
// Set B's totals from the instructions' standard costs: the half-rate walk 16 + 10 + 8
// + 10 idle, the BNE falling through, LEA, SUBQ, BCC taken, two MOVEs, LEA (PC), ADD,
// MOVE, LEA, DBRA 122, the borrow 10 more; the even-frame walk BTST abs.l 20 and so on,
// 48 / 142 / 152.
const Routine kRoutines[] = {
    {"rc_bullet_update_t31_b", &kB, 0x056484, kHalfRate, 0, 44, 122, 132, 0x0564AA, 0x0564AA},
    {"rc_bullet_update_t33_b", &kB, 0x05654A, kHalfRate, 0, 44, 122, 132, 0x056570, 0x056570},
    {"rc_bullet_update_t35_b", &kB, 0x0565B4, kHalfRate, 0, 44, 122, 132, 0x0565DA, 0x0565DA},
    {"rc_bullet_update_t32_b", &kB, 0x0564D8, kEvenB, 0, 48, 142, 152, 0x056506, 0x056506},
    {"rc_bullet_update_t03_b", &kB, 0x0568A0, kMoved, 9, 72, 116, 122, 0x0568C2, 0x0568D0},
    {"rc_bullet_update_t06_b", &kB, 0x056752, kFixed, 9, 68, 112, 122, 0x056778, 0x056786},
    {"rc_bullet_update_t37_b", &kB, 0x0568D6, kMoved, 1, 72, 112, 118, 0x0568F6, 0x056904},
    {"rc_bullet_update_t31_a", &kA, 0x0525DA, kHalfRate, 0, 44, 126, 136, 0x052602, 0x052602},
    {"rc_bullet_update_t33_a", &kA, 0x0526AE, kHalfRate, 0, 44, 126, 136, 0x0526D6, 0x0526D6},
    {"rc_bullet_update_t35_a", &kA, 0x05271E, kHalfRate, 0, 44, 122, 132, 0x052744, 0x052744},
    {"rc_bullet_update_t32_a", &kA, 0x052632, kEvenA, 0, 48, 150, 164, 0x052666, 0x052666},
    {"rc_bullet_update_t03_a", &kA, 0x052A34, kMoved, 9, 72, 116, 122, 0x052A56, 0x052A64},
    {"rc_bullet_update_t06_a", &kA, 0x0528DA, kFixed, 9, 68, 112, 122, 0x052900, 0x05290E},
    {"rc_bullet_update_t37_a", &kA, 0x052A6A, kMoved, 1, 72, 112, 118, 0x052A8A, 0x052A98},
};

enum Path { kIdle, kWork, kWrap };
const char* const kPathNames[] = {"idle", "work", "wrap"};

// A running bullet of the routine on record n, in the state that takes `path`; the frame
// count is set for the even-frame walks.
void put_path(const Routine& r, uint32_t n, Path p) {
    const bool table = r.family == kHalfRate || r.family == kEvenB || r.family == kEvenA;
    uint16_t status = BULLET_ALIVE | 31;
    if (r.family == kHalfRate && p == kIdle) status |= BULLET_PARITY;
    vxm_bullet_put(n, {.status = status, .code = 0x4000, .x = 0x1000, .y = 0x1000, .handler = r.entry});
    const uint32_t a = rec(n);
    if (table) {
        // Half-rate: 4 goes to 2, 0 borrows to 10; even-frame: 2 goes to 4, 10 to 12 and 0.
        const bool even = r.family != kHalfRate;
        vxm_rig_w16(a + R::anim_phase, p == kWrap ? (even ? 10 : 0) : (even ? 2 : 4));
        vxm_rig_w16(a + R::base_code, 0x7100);
        vxm_rig_w16(w_frame_count, even && p == kIdle ? 7 : 6);
    } else {
        // 0x4000 + step reaches the limit on the wrap path only.
        vxm_rig_w16(a + R::code_limit, p == kWrap ? 0x4000 + r.step : 0x4100);
        vxm_rig_w16(a + R::code_span, 0x0024);
        vxm_rig_w16(a + R::anim_reload, 3);
        vxm_rig_w16(a + R::anim_timer, p == kIdle ? 2 : 0);
    }
}

}  // namespace

// Cycles per path: in the middle of the walk (a probe on the next record sees the
// routine's DBRA as the last check point) and on the last record (20 more, no check
// point of its own).
TEST(BulletAnimSteps, CyclesAndCheckPointsPerPath) {
    for (const Routine& r : kRoutines) {
        for (Path p : {kIdle, kWork, kWrap}) {
            SCOPED_TRACE(std::string(r.name) + " " + kPathNames[p]);
            const uint64_t own = p == kIdle ? r.idle : p == kWork ? r.work : r.wrap;
            const uint32_t dbra = p == kIdle ? r.dbra_idle : r.dbra_work;
            const uint32_t n = r.s->records;

            reset(*r.s);
            put_path(r, n - 2, p);
            vxm_bullet_put(n - 1, {.status = 0x8000, .x = 0x1000, .y = 0x1000, .handler = PROBE});
            vxm_rig_trace_entries(true);
            const uint64_t checkpoints = CPU.boundary_count;
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            ASSERT_EQ(vxm_rig_entry_calls(r.entry), 1);
            ASSERT_EQ(probe_calls, 1);
            uint64_t in = 0;
            for (const auto& e : vxm_rig_entry_log())
                if (e.address == r.entry) in = e.cycles_in;
            EXPECT_EQ(probe_cycles - in, own + 352);   // the probe's record costs its jump step
            EXPECT_EQ(probe_loop_pc, dbra);
            EXPECT_EQ(probe_checkpoints - checkpoints, 2 * (n - 2) + 1);

            reset(*r.s);
            put_path(r, n - 1, p);
            const uint64_t cp = CPU.boundary_count;
            const VxmBulletFrame f = vxm_bullet_frame(r.s->processor);
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(f.cycles, 46 + 36 * (n - 1) + 352 + own + 20);
            EXPECT_EQ(CPU.boundary_count - cp, 2 * (n - 1));
            EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        }
    }
}

// The registers a routine leaves, on the last record, against those it was entered with.
TEST(BulletAnimSteps, RegistersOnLeaving) {
    for (const Routine& r : kRoutines) {
        for (Path p : {kIdle, kWork, kWrap}) {
            SCOPED_TRACE(std::string(r.name) + " " + kPathNames[p]);
            const uint32_t n = r.s->records - 1, a = rec(n);
            reset(*r.s);
            put_path(r, n, p);
            CPU.d[3] = 0x33333333, CPU.d[4] = 0x44444444, CPU.d[5] = 0x55555555;
            CPU.a[2] = 0x22222222, CPU.a[3] = 0x33333333, CPU.a[4] = 0x44444444, CPU.a[5] = 0x55555555;
            CPU.d[6] = 0x66660000;
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            VxmRigCall in{};
            for (const auto& e : vxm_rig_entry_log())
                if (e.address == r.entry) in = e;
            ASSERT_EQ(in.address, r.entry);
            const uint16_t code = r16(a + R::code);
            uint32_t d0 = in.d[0], d1 = in.d[1], a0 = in.a[0], a1 = in.a[1];
            const bool works = p != kIdle;
            const uint32_t hi0 = in.d[0] & 0xFFFF0000u, hi1 = in.d[1] & 0xFFFF0000u;
            switch (r.family) {
                case kHalfRate:
                    if (works) d0 = hi0 | code, d1 = hi1 | r16(a + R::anim_phase), a0 = r.s->phase_table, a1 = a + 18;
                    break;
                case kEvenB:
                    if (works) d0 = hi0 | code, d1 = hi1 | r16(a + R::anim_phase), a0 = r.s->phase_table;
                    break;
                case kEvenA:
                    d0 = works ? code : 1;
                    if (works) d1 = hi1 | r16(a + R::anim_phase), a0 = r.s->phase_table;
                    break;
                case kMoved:
                    d0 = hi0 | code;
                    if (works) a0 = a + 24;
                    break;
                case kFixed:
                    d0 = hi0 | code;
                    break;
            }
            EXPECT_EQ(CPU.d[0], d0);
            EXPECT_EQ(CPU.d[1], d1);
            EXPECT_EQ(CPU.a[0], a0);
            EXPECT_EQ(CPU.a[1], a1);
            for (int i : {2, 3, 4, 5}) EXPECT_EQ(CPU.d[i], in.d[i]) << "D" << i;
            for (int i : {2, 3, 4, 5}) EXPECT_EQ(CPU.a[i], in.a[i]) << "A" << i;
            EXPECT_EQ(CPU.d[6], 0x66660000u);
            EXPECT_EQ(CPU.d[7], (in.d[7] & 0xFFFF0000u) | 0xFFFF);
            EXPECT_EQ(CPU.a[6], a + 64);
        }
    }
}

// What each path leaves in the record, worked out by hand.
TEST(BulletAnimSteps, RecordAfterEachPath) {
    for (const Routine& r : kRoutines) {
        for (Path p : {kIdle, kWork, kWrap}) {
            SCOPED_TRACE(std::string(r.name) + " " + kPathNames[p]);
            reset(*r.s);
            put_path(r, 0, p);
            const uint32_t a = rec(0);
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            switch (r.family) {
                case kHalfRate: {
                    EXPECT_EQ(r16(a), p == kIdle ? 0x801Fu : 0x881Fu);   // bit 11 toggled
                    const int word = p == kIdle ? -1 : p == kWork ? 1 : 5;
                    EXPECT_EQ(r16(a + R::anim_phase), p == kIdle ? 4 : 2 * word);
                    EXPECT_EQ(r16(a + R::code), word < 0 ? 0x4000 : 0x7100 + table_word(*r.s, word));
                    break;
                }
                case kEvenB:
                case kEvenA: {
                    EXPECT_EQ(r16(a), 0x801Fu);
                    const int word = p == kIdle ? -1 : p == kWork ? 2 : 0;
                    EXPECT_EQ(r16(a + R::anim_phase), p == kIdle ? 2 : 2 * word);
                    EXPECT_EQ(r16(a + R::code), word < 0 ? 0x4000 : 0x7100 + table_word(*r.s, word));
                    break;
                }
                case kMoved:
                case kFixed:
                    EXPECT_EQ(r16(a + R::anim_timer), p == kIdle ? 1 : 3);
                    EXPECT_EQ(r16(a + R::code), p == kIdle ? 0x4000 : p == kWork ? 0x4000 + r.step : 0x4000 + r.step - 0x24);
                    EXPECT_EQ(r16(a + R::code_limit), p == kWrap ? 0x4000 + r.step : 0x4100);
                    EXPECT_EQ(r16(a + R::code_span), 0x0024u);
                    EXPECT_EQ(r16(a + R::anim_reload), 3u);
                    break;
            }
        }
    }
}

TEST(BulletAnimSteps, HalfRateOddOffsetBorrowsFromOne) {
    for (const Routine& r : kRoutines) {
        if (r.family != kHalfRate) continue;
        SCOPED_TRACE(r.name);
        reset(*r.s);
        put_path(r, 0, kWork);
        vxm_rig_w16(rec(0) + R::anim_phase, 5);
        std::vector<uint16_t> offsets;
        for (int f = 0; f < 8; ++f) {
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            if (f % 2 == 0) offsets.push_back(r16(rec(0) + R::anim_phase));
        }
        EXPECT_EQ(offsets, (std::vector<uint16_t>{3, 1, 10, 8}));
    }
}

TEST(BulletAnimSteps, TimedStepReloadZeroAndAnEndCodeOffTheGrid) {
    for (const Routine& r : kRoutines) {
        if (r.family != kMoved && r.family != kFixed) continue;
        SCOPED_TRACE(r.name);
        reset(*r.s);
        put_path(r, 0, kWork);
        const uint32_t a = rec(0);
        vxm_rig_w16(a + R::anim_reload, 0);
        vxm_rig_w16(a + R::code, 0xFFF0);
        vxm_rig_w16(a + R::code_limit, 0x0005);   // never met: 9 or 1 at a time from 0xFFF0
        std::vector<uint16_t> codes;
        for (int f = 0; f < 4; ++f) {
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            codes.push_back(r16(a + R::code));
            EXPECT_EQ(r16(a + R::anim_timer), 0u);
        }
        if (r.step == 9)
            EXPECT_EQ(codes, (std::vector<uint16_t>{0xFFF9, 0x0002, 0x000B, 0x0014}));
        else
            EXPECT_EQ(codes, (std::vector<uint16_t>{0xFFF1, 0xFFF2, 0xFFF3, 0xFFF4}));
    }
}

// Records the processors do not hand to the routine: its fields stay as they were.
TEST(BulletAnimSteps, RecordsThatDoNotRunTheirRoutine) {
    struct Case { const char* what; uint16_t status, x, cancel_obj, event_flags; };
    const Case cases[] = {
        {"leaves the window", 0x801F, 0x5000, 0, 0},
        {"bit 14", 0xC01F, 0x1000, 0, 0},
        {"bit 12", 0x901F, 0x1000, 0, 0},
        {"initialiser pending", 0x811F, 0x1000, 0, 0},
        {"cancel by the event flags", 0x801F, 0x1000, 0, 0x8000},
        {"cancel by the cancel object", 0x801F, 0x1000, 0x8000, 0},
    };
    for (const Routine& r : kRoutines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.name) + ", " + c.what);
            reset(*r.s);
            // Status type 31: a pending initialiser is set type 31's own, which runs instead.
            put_path(r, 0, kWork);
            const uint32_t a = rec(0);
            vxm_rig_w16(a, c.status);
            vxm_rig_w16(a + R::x, c.x);
            vxm_rig_w16(w_bullet_cancel_obj, c.cancel_obj);
            vxm_rig_w16(w_event_flags, c.event_flags);
            const uint16_t fields[4] = {r16(a + 16), r16(a + 18), r16(a + 20), r16(a + 22)};
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_bullet_frame(r.s->processor).code, 0);
            EXPECT_EQ(vxm_rig_entry_calls(r.entry), 0);
            if (c.status & BULLET_NEW) continue;   // the initialiser writes its own fields
            EXPECT_EQ(r16(a + 16), fields[0]);
            EXPECT_EQ(r16(a + 18), fields[1]);
            EXPECT_EQ(r16(a + 20), fields[2]);
            EXPECT_EQ(r16(a + 22), fields[3]);
        }
    }
}

// A set-B type-31 bullet behind a descriptor with the call flag: the call step calls
// the routine, which walks the rest of the pool once inside the call; the pass ends
// there, and nothing behind the pool is written.
TEST(BulletAnimSteps, CallStepRecordWithATableWalk) {
    {
        const Set* s = &kB;
        const uint32_t entry = 0x056484, other = 0x0564D8;
        reset(*s);
        vxm_bullet_put(0, {.status = 0x809F, .code = 0x0111, .x = 0x1000, .y = 0x1000, .handler = entry});
        vxm_rig_w16(rec(0) + R::anim_phase, 0);
        vxm_rig_w16(rec(0) + R::base_code, 0x71F5);
        vxm_bullet_put(7, {.status = 0x8020, .code = 0x0222, .x = 0x1000, .y = 0x1000, .handler = other});
        vxm_rig_w16(rec(7) + R::anim_phase, 0);
        vxm_rig_w16(rec(7) + R::base_code, 0x71F9);
        vxm_rig_w16(w_frame_count, 2);
        vxm_rig_trace_entries(true);
        uint32_t writes_behind = 0;
        static uint32_t* counter;
        counter = &writes_behind;
        vxm_bus_set_write_watch([](uint32_t address, int, uint32_t) {
            if (address >= BULLET_POOL_END && address < 0x10F000) ++*counter;
        });
        const VxmBulletFrame f = vxm_bullet_frame(s->processor);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(writes_behind, 0u);
        EXPECT_EQ(vxm_rig_entry_calls(entry), 1);
        EXPECT_EQ(vxm_rig_entry_calls(other), 1);
        EXPECT_EQ(r16(rec(0) + R::code), 0x71F5 + table_word(*s, 5));
        EXPECT_EQ(r16(rec(7) + R::code), 0x71F9 + table_word(*s, 1));
        EXPECT_EQ(f.sprites.size(), 2u);
    }
}

TEST(BulletAnimSteps, DispatcherEntries) {
    for (const Routine& r : kRoutines) {
        SCOPED_TRACE(r.name);
        EXPECT_NE(vxm_routine_lookup(r.entry), nullptr);
        for (uint32_t at = r.entry + 2; at < r.dbra_idle + 6; at += 2)
            EXPECT_EQ(vxm_routine_lookup(at), nullptr) << std::hex << at;
    }
}
