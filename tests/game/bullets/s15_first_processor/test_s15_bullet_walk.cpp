// The bullet walk of both processors: the path costs, check points and return
// addresses, the cancel, window, first-run and vanish behaviour, and how the walk and
// the update routines hand control to each other (test routines stand in for the
// update routines and initialisers, placed through the dispatcher override).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "s15_bullet_walk.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// ---- the two sets ----------------------------------------------------------------
struct Set {
    const char* name;
    bool a;
    uint32_t entry, records, pool_end;
    const BulletWalkSet* walk;
    uint32_t velocity, mover, vel_offsets;
};
const Set kB = {"B", false, 0x0552EA, 245, 0x10A9F6, &VXM_BULLET_WALK_B, 0x056E4E, 0x0596B4, BULLET_VEL_OFFSETS_B};
const Set kA = {"A", true, 0x051390, 225, 0x10A4F6, &VXM_BULLET_WALK_A, 0x052FEC, 0x05968A, BULLET_VEL_OFFSETS_A};
const Set* const kSets[] = {&kB, &kA};

// A place of the processor: its set-B address and its set-A address.
struct At {
    uint32_t b, a;
    uint32_t of(const Set& s) const { return s.a ? a : b; }
};
constexpr At kFreeBranch{0x05532E, 0x0513D4}, kFreeDbra{0x055326, 0x0513CC};
constexpr At kCancelBranch{0x05533C, 0x0513E2}, kJump{0x055390, 0x051436};
constexpr At kOffDbra{0x05539E, 0x051444}, kHitBranch{0x0553A8, 0x05144E};
constexpr At kVelRet{0x0553CC, 0x051472}, kInitJsr{0x0553DE, 0x051484}, kInitRet{0x0553E2, 0x051488};
constexpr At kFirstDbra{0x055400, 0x0514A6}, kCallYOut{0x05540E, 0x0514B4}, kCallXOut{0x055416, 0x0514BC};
constexpr At kMoverRet{0x055426, 0x0514CC}, kSpriteRet{0x05542C, 0x0514D2};
constexpr At kCallJsr{0x055436, 0x0514DC}, kCallRet{0x055438, 0x0514DE}, kCallDbra{0x05543C, 0x0514E2};
constexpr At kCallInitJsr{0x05544E, 0x0514F4}, kCallInitRet{0x055452, 0x0514F8};
constexpr At kCallFirstDbra{0x055456, 0x0514FC}, kVanishDbra{0x0554E2, 0x051588};
constexpr At kInitTable{0x0554E8, 0x05158E}, kFreeRet{0x05531A, 0x0513C0};

constexpr uint32_t SPAWN = 0x04D12C, SPRITE_ADD = 0x05A7B0;
constexpr uint16_t kDelta = 0x0040;   // w_view_y_delta of every test

// ---- test routines ---------------------------------------------------------------
// Jump-step routines (their DBRA 4 bytes after their entry), one per set; a call-step
// routine that only returns; a probe that records and returns (ending the walk when
// the jump step reaches it); an initialiser; a routine that returns one level further.
constexpr uint32_t NEXT_B = 0x0E0100, NEXT_A = 0x0E0200, RET = 0x0E0300, PROBE = 0x0E0400;
constexpr uint32_t INIT = 0x0E0500, UNWIND = 0x0E0600, NOWHERE = 0x0E0F00;

struct Entry {
    uint32_t at;
    uint64_t cycles, checkpoints;
    uint32_t loop_pc, jump_pc, a7_top, code_base;
    uint32_t d[8], a[8];
    uint32_t ccr;   // X N Z V C
    int32_t shadow_top;
    uintptr_t stack;
};
std::vector<Entry> entries;
uint32_t init_handler = NEXT_B;   // what the test initialiser stores in `handler`

void note(uint32_t at) {
    volatile int local = 0;
    Entry e{};
    e.at = at;
    e.cycles = CPU.cycles;
    e.checkpoints = CPU.boundary_count;
    e.loop_pc = CPU.loop_pc;
    e.jump_pc = CPU.jump_pc;
    e.a7_top = vxm_bus_read32(CPU.a[7]);
    e.code_base = vxm_bus_read16(w_bullet_code_base);
    for (int i = 0; i < 8; ++i) e.d[i] = CPU.d[i], e.a[i] = CPU.a[i];
    e.ccr = vxm_sr_word() & 0x1F;
    e.shadow_top = CPU.shadow_top;
    e.stack = (uintptr_t)&local;
    entries.push_back(e);
}
std::vector<Entry> entries_of(uint32_t at) {
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.at == at) out.push_back(e);
    return out;
}

// LEA 64(A6),A6 ; DBRA D7 at entry + 4 ; continues the walk of its set.
void next_b() {
    note(NEXT_B);
    RC_CYC(8); CPU.a[6] += 64;
    vxm_bullet_next(RcCallScope{}, VXM_BULLET_WALK_B, NEXT_B + 4);
}
void next_a() {
    note(NEXT_A);
    RC_CYC(8); CPU.a[6] += 64;
    vxm_bullet_next(RcCallScope{}, VXM_BULLET_WALK_A, NEXT_A + 4);
}
void ret() {
    note(RET);
    vxm_rts_op();
}
void probe() {
    note(PROBE);
    vxm_rts_op();
}
void init() {
    note(INIT);
    vxm_bus_write16(CPU.a[6], vxm_bus_read16(CPU.a[6]) & ~BULLET_NEW);
    vxm_bus_write32(CPU.a[6] + R::handler, init_handler);
    vxm_rts_op();
}
// Returns to the address below the caller's: drops the top long and returns.
void unwind() {
    note(UNWIND);
    CPU.a[7] += 4;
    vxm_rts_op();
}

uint32_t next_of(const Set& s) { return s.a ? NEXT_A : NEXT_B; }
uint32_t rec(uint32_t n) { return vxm_bullet_record(n); }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }

void reset(const Set& s) {
    vxm_bullet_rig_reset();
    entries.clear();
    init_handler = next_of(s);
    vxm_test_override(NEXT_B, next_b);
    vxm_test_override(NEXT_A, next_a);
    vxm_test_override(RET, ret);
    vxm_test_override(PROBE, probe);
    vxm_test_override(UNWIND, unwind);
    for (uint32_t k = 0; k < 40; ++k) vxm_test_override(kInitTable.of(s) + 4 * k, init);
    vxm_bullet_velocity_fixture(s.vel_offsets);
    vxm_rig_w16(w_view_y_delta, kDelta);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
}

// A live jump-step bullet inside the window that stays there for a frame.
VxmBulletSpec plain(uint32_t handler) {
    return {.status = 0x8000, .code = 0x0777, .x = 0x1000, .y = 0x1000, .vel_y = kDelta, .handler = handler};
}

// Bus writes into a range, counted while the watch is set.
uint32_t watch_from, watch_to, watch_hits;
void watch(uint32_t address, int, uint32_t) {
    if (address >= watch_from && address < watch_to) ++watch_hits;
}
struct WatchScope {
    WatchScope(uint32_t from, uint32_t to) {
        watch_from = from, watch_to = to, watch_hits = 0;
        vxm_bus_set_write_watch(watch);
    }
    ~WatchScope() { vxm_bus_set_write_watch(nullptr); }
};

}  // namespace

// ---- whole passes ------------------------------------------------------------------

TEST(BulletWalk, PassOverFreeRecords) {
    struct Case { const Set* s; uint64_t cycles, checkpoints; uint32_t loop_pc, a6; };
    const Case cases[] = {{&kB, 8886, 489, 0x05532E, 0x10A9F6}, {&kA, 8166, 449, 0x0513D4, 0x10A4F6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s->name);
        reset(*c.s);
        CPU.d[6] = 0xAAAA0000;
        CPU.d[7] = 0xBBBB1234;
        const uint64_t before = CPU.boundary_count;
        VxmBulletFrame f;
        {
            WatchScope w(w_bullets, BULLET_POOL_END);
            f = vxm_bullet_frame(c.s->entry);
            EXPECT_EQ(watch_hits, 0u);
        }
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(f.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count - before, c.checkpoints);
        EXPECT_EQ(CPU.loop_pc, c.loop_pc);
        EXPECT_EQ(CPU.a[6], c.a6);
        EXPECT_EQ(CPU.d[7], 0xBBBBFFFFu);
        EXPECT_EQ(CPU.d[6], 0xAAAA0000u | kDelta);
        EXPECT_TRUE(f.sprites.empty());
    }
}

// Among free records, the check point that first reaches the cycle limit stops the run,
// with the cycles and check points of the turns before it: turn k (record k) starts 46 +
// 36k cycles into the pass, its branch's check point comes 18 cycles later (the MOVE.W
// and the taken BPL), its DBRA's 36.
TEST(BulletWalk, TheCheckPointThatReachesTheLimitAmongFreeRecords) {
    struct Case {
        const char* what;
        int64_t record;   // -1: the set's last record
        bool at_dbra;     // else at the branch
        int64_t past;     // cycles from the check point back to the limit (0: reached exactly)
    };
    const Case cases[] = {
        {"the first record's branch", 0, false, 17},
        {"record 10's branch, reached exactly", 10, false, 0},
        {"record 10's DBRA, the branch one cycle short", 10, true, 17},
        {"record 199's DBRA, reached exactly", 199, true, 0},
        {"the last record's branch", -1, false, 17},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + ": " + c.what);
            reset(*s);
            const uint64_t k = c.record < 0 ? s->records - 1 : (uint64_t)c.record;
            const uint64_t at = 46 + 36 * k + (c.at_dbra ? 36 : 18);
            const uint64_t start = CPU.cycles, count = CPU.boundary_count;
            vxm_rig_stops.clear();
            vxm_test_frame_hook = vxm_rig_record_stop;
            CPU.next_frame_cycle = CPU.cycle_limit = start + at - (uint64_t)c.past;
            const VxmBulletFrame f = vxm_bullet_frame(s->entry);
            ASSERT_EQ(f.code, 0);
            ASSERT_EQ(vxm_rig_stops.size(), 1u);
            EXPECT_EQ(vxm_rig_stops[0].cycles - start, at);
            EXPECT_EQ(vxm_rig_stops[0].check_points - count, 2 * k + (c.at_dbra ? 2 : 1));
            EXPECT_EQ(vxm_rig_stops[0].loop_pc, (c.at_dbra ? kFreeDbra : kFreeBranch).of(*s));
            // The pass ends as one without a stop.
            EXPECT_EQ(f.cycles, 46 + 36 * (s->records - 1) + 18 + 8 + 14 + 16);
            EXPECT_EQ(CPU.boundary_count - count, 2 * (s->records - 1) + 1);
        }
    }
}

// A pass whose every check point stops the run (no free record passed in bulk) leaves
// what a pass without stops leaves: registers, flags, cycles, check points, records.
TEST(BulletWalk, APassStoppedAtEveryCheckPointEndsAsOneWithout) {
    struct End {
        uint32_t d[8], a[8], sr, loop_pc;
        uint64_t cycles, check_points;
        std::vector<uint8_t> work;
    };
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        End ends[2];
        for (int stepped = 0; stepped < 2; ++stepped) {
            reset(*s);
            for (uint32_t n : {3u, 4u, 40u, 41u, 42u, 100u}) vxm_bullet_put(n, plain(next_of(*s)));
            vxm_bullet_put(s->records - 2, plain(next_of(*s)));
            CPU.d[2] = 0x12345678;
            CPU.d[7] = 0xBBBB0000;
            const uint64_t count = CPU.boundary_count;
            if (stepped) vxm_rig_trace_check_points();
            const VxmBulletFrame f = vxm_bullet_frame(s->entry);
            ASSERT_EQ(f.code, 0);
            if (stepped) {
                EXPECT_EQ(vxm_rig_check_points().size(), CPU.boundary_count - count);
            }
            End& e = ends[stepped];
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.sr = vxm_sr_word() & 0xFF;
            e.loop_pc = CPU.loop_pc;
            e.cycles = f.cycles;
            e.check_points = CPU.boundary_count - count;
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
        EXPECT_EQ(ends[0].sr, ends[1].sr);
        EXPECT_EQ(ends[0].loop_pc, ends[1].loop_pc);
        EXPECT_EQ(ends[0].cycles, ends[1].cycles);
        EXPECT_EQ(ends[0].check_points, ends[1].check_points);
        EXPECT_TRUE(ends[0].work == ends[1].work);
        // Seven jump steps of 352 and 18 (the routine's LEA and DBRA), the rest free: the
        // last record's turn with its DBRA expired (14) and the RTS.
        EXPECT_EQ(ends[0].cycles, 46 + 7 * (352 + 18) + 36 * (s->records - 8) + 8 + 10 + 8 + 14 + 16);
        EXPECT_EQ(ends[0].d[7], 0xBBBBFFFFu);
    }
}

// Each path on record 0, followed by a probe on record 1 that the jump step reaches
// and that ends the pass: at the probe, the cycles are the entry's 46, the path's own,
// its callees' and the probe's jump step (352); the check points are the path's own
// and its next-record step's, whose DBRA is the last one passed.
TEST(BulletWalk, CyclesAndCheckPointsOfEachPath) {
    enum Callee { kVel = 1, kInit = 2, kMover = 4, kSprite = 8, kHandler = 16, kRet = 32 };
    struct Case {
        const char* path;
        VxmBulletSpec spec;
        uint64_t own;
        int callees;
        uint32_t own_checkpoints;
        At last;             // the last check point before the probe
        uint16_t frame = 0, code_base = 0, cancel_obj = 0;
    };
    const VxmBulletSpec live = plain(RET);
    auto with = [](VxmBulletSpec s, std::function<void(VxmBulletSpec&)> f) { f(s); return s; };
    const Case cases[] = {
        {"free", {.status = 0, .x = 0xFFFF}, 36, 0, 1, kFreeDbra},
        {"hit removal", with(live, [](VxmBulletSpec& s) { s.status = 0x9000; }), 144, 0, 1, kOffDbra},
        {"jump step, y outside", with(live, [](VxmBulletSpec& s) { s.y = 0x3C00; }), 240, 0, 0, kOffDbra},
        {"jump step, x outside", with(live, [](VxmBulletSpec& s) { s.x = 0x5000; }), 286, 0, 0, kOffDbra},
        {"jump step, inside", with(live, [](VxmBulletSpec& s) { s.handler = 0; }), 352, kHandler, 0, {NEXT_B + 4, NEXT_A + 4}},
        {"first run", with(live, [](VxmBulletSpec& s) { s.status = 0x8103; s.speed = 2; s.dir = 9; }), 336, kVel | kInit, 0, kFirstDbra},
        {"first run, code base wraps", with(live, [](VxmBulletSpec& s) { s.status = 0x8103; }), 354, kVel | kInit, 0, kFirstDbra, 0, 72},
        {"call step, y outside", with(live, [](VxmBulletSpec& s) { s.status = 0x8080; s.y = 0x3C00 + kDelta; }), 206, 0, 1, kOffDbra},
        {"call step, x outside", with(live, [](VxmBulletSpec& s) { s.status = 0x8080; s.x = 0x5000; }), 226, 0, 1, kOffDbra},
        {"call step, first run", with(live, [](VxmBulletSpec& s) { s.status = 0x818A; }), 270, kInit, 0, kCallFirstDbra},
        {"call step", with(live, [](VxmBulletSpec& s) { s.status = 0x8080; }), 310, kMover | kSprite | kRet, 0, kCallDbra},
        {"call step, bit 14, first odd frame", with(live, [](VxmBulletSpec& s) { s.status = 0xC080; }), 262 + 186, kMover | kSprite, 0, kVanishDbra, 1},
        {"vanish, first odd frame", with(live, [](VxmBulletSpec& s) { s.status = 0xC000; }), 368 + 186, 0, 0, kVanishDbra, 1},
        {"vanish, first even frame", with(live, [](VxmBulletSpec& s) { s.status = 0xC000; }), 368 + 226, 0, 0, kVanishDbra, 2},
        {"vanish, first even frame, colour 0x35", with(live, [](VxmBulletSpec& s) { s.status = 0xC000; s.attr = 0x3500; }), 368 + 240, 0, 0, kVanishDbra, 2},
        {"vanish, odd frame", with(live, [](VxmBulletSpec& s) { s.status = 0xE000; s.code = 0xAE89; }), 368 + 74, 0, 0, kVanishDbra, 3},
        {"vanish, even frame", with(live, [](VxmBulletSpec& s) { s.status = 0xE000; s.code = 0xAE89; }), 368 + 114, 0, 0, kVanishDbra, 4},
        {"vanish, even frame that frees", with(live, [](VxmBulletSpec& s) { s.status = 0xE000; s.code = 0xAE8D; }), 368 + 140, 0, 0, kVanishDbra, 4},
        {"hit removal through the cancel test", with(live, [](VxmBulletSpec& s) { s.status = 0x9000; }), 144 + 70, 0, 2, kOffDbra, 0, 0, 0x8001},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + ": " + c.path);
            reset(*s);
            VxmBulletSpec spec = c.spec;
            if (c.callees & kHandler) spec.handler = next_of(*s);
            vxm_bullet_put(0, spec);
            vxm_bullet_put(1, plain(PROBE));
            vxm_rig_w16(w_frame_count, c.frame);
            vxm_rig_w16(w_bullet_code_base, c.code_base);
            vxm_rig_w16(w_bullet_cancel_obj, c.cancel_obj);
            // The check points of the library routines called, measured in the state the
            // walk calls them in.
            uint64_t callee_checkpoints = 0;
            CPU.a[6] = rec(0);
            if (c.callees & kVel) {
                CPU.d[0] = spec.speed, CPU.d[1] = spec.dir, CPU.d[2] = spec.status;
                callee_checkpoints += vxm_bullet_cost_of(s->velocity).check_points;
            }
            if (c.callees & kMover) callee_checkpoints += vxm_bullet_cost_of(s->mover).check_points;
            if (c.callees & kSprite) callee_checkpoints += vxm_bullet_cost_of(SPRITE_ADD).check_points;
            vxm_rig_trace_entries(true);
            const uint64_t cycles = CPU.cycles, checkpoints = CPU.boundary_count;
            const VxmBulletFrame f = vxm_bullet_frame(s->entry);
            ASSERT_EQ(f.code, 0);
            const auto probes = entries_of(PROBE);
            ASSERT_EQ(probes.size(), 1u);
            uint64_t callees = 0;
            if (c.callees & kVel) callees += vxm_rig_entry_cycles(s->velocity);
            if (c.callees & kInit) callees += 16;                       // the test initialiser's RTS
            if (c.callees & kMover) callees += vxm_rig_entry_cycles(s->mover);
            if (c.callees & kSprite) callees += vxm_rig_entry_cycles(SPRITE_ADD);
            if (c.callees & kRet) callees += 16;                        // the routine's RTS
            if (c.callees & kHandler) callees += 8 + 10;                // its LEA and taken DBRA
            // The probe pays the cancel test too when the cancel object is in place.
            const uint64_t probe_extra = c.cancel_obj ? 70 : 0;
            EXPECT_EQ(probes[0].cycles - cycles, 46 + c.own + callees + 352 + probe_extra);
            EXPECT_EQ(probes[0].checkpoints - checkpoints, c.own_checkpoints + callee_checkpoints + 1 + (c.cancel_obj ? 1 : 0));
            EXPECT_EQ(probes[0].loop_pc, c.cancel_obj ? kCancelBranch.of(*s) : c.last.of(*s));
            if (c.callees & kInit) {
                ASSERT_EQ(entries_of(INIT).size(), 1u);
                EXPECT_EQ(r16(w_bullet_code_base), c.path == std::string("first run") ? 36 : 0);
            }
        }
    }
}

// Paths on the set's last record, all other records free: the last record's
// next-record step costs 20 more (the expired DBRA and the RTS), with no check point.
TEST(BulletWalk, CyclesOfThePathsOnTheLastRecordAndOfTheConversions) {
    struct Case {
        const char* path;
        uint16_t status, cancel_obj, event_flags;
        uint64_t own;
        bool spawn;
        uint32_t own_checkpoints;
        At last;
    };
    const Case cases[] = {
        {"hit removal", 0x9000, 0, 0, 144, false, 1, kHitBranch},
        {"conversion, event flags only", 0x8000, 0, 0x8000, 154, true, 1, kCancelBranch},
        {"conversion, cancel object 0x8000", 0x8000, 0x8000, 0, 172, true, 1, kCancelBranch},
        {"conversion, cancel object 0x8001 and event flags", 0x8000, 0x8001, 0x8000, 194, true, 1, kCancelBranch},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + ": " + c.path);
            reset(*s);
            const uint32_t last = s->records - 1;
            vxm_bullet_put(last, {.status = c.status, .x = 0x1000, .y = 0x1000, .handler = RET});
            vxm_rig_w16(w_bullet_cancel_obj, c.cancel_obj);
            vxm_rig_w16(w_event_flags, c.event_flags);
            // The spawn measured as the walk calls it; its own check points come last.
            VxmBulletCost spawn{};
            if (c.spawn) {
                CPU.a[6] = rec(last);
                CPU.d[0] = 0;
                spawn = vxm_bullet_cost_of(SPAWN);
            }
            vxm_rig_trace_entries(true);
            const uint64_t checkpoints = CPU.boundary_count;
            const VxmBulletFrame f = vxm_bullet_frame(s->entry);
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(vxm_rig_entry_calls(SPAWN), c.spawn ? 1 : 0);
            EXPECT_EQ(f.cycles, 46 + 36 * (s->records - 1) + c.own + 20 + spawn.cycles);
            EXPECT_EQ(CPU.boundary_count - checkpoints, 2 * (s->records - 1) + c.own_checkpoints + spawn.check_points);
            EXPECT_EQ(CPU.loop_pc, spawn.check_points ? spawn.loop_pc : c.last.of(*s));
            EXPECT_EQ(r16(rec(last)), 0u);
            EXPECT_EQ(r16(rec(last) + R::x), 0xFFFFu);
        }
    }
}

// ---- the calls it makes ---------------------------------------------------------------

TEST(BulletWalk, CallsPushTheirReturnAddressesAndSetJumpPc) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        vxm_bullet_put(0, {.status = 0x8103, .x = 0x1000, .y = 0x1000, .speed = 3, .dir = 7});
        vxm_bullet_put(1, {.status = 0x818A, .x = 0x1000, .y = 0x1000});
        vxm_bullet_put(2, {.status = 0x8080, .x = 0x1000, .y = 0x1000, .handler = RET});
        vxm_bullet_put(3, plain(next_of(*s)));
        vxm_rig_w16(w_event_flags, 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
        EXPECT_EQ(vxm_rig_returns_of(s->velocity), std::vector<uint32_t>{kVelRet.of(*s)});
        EXPECT_EQ(vxm_rig_returns_of(s->mover), std::vector<uint32_t>{kMoverRet.of(*s)});
        EXPECT_EQ(vxm_rig_returns_of(SPRITE_ADD), std::vector<uint32_t>{kSpriteRet.of(*s)});
        const auto inits = entries_of(INIT);
        ASSERT_EQ(inits.size(), 2u);
        EXPECT_EQ(inits[0].a7_top, kInitRet.of(*s));
        EXPECT_EQ(inits[0].jump_pc, kInitJsr.of(*s));
        EXPECT_EQ(inits[0].a[0], kInitTable.of(*s));
        EXPECT_EQ(inits[0].d[0], 12u);                     // 4 x type 3, high word 0
        EXPECT_EQ(inits[1].a7_top, kCallInitRet.of(*s));
        EXPECT_EQ(inits[1].jump_pc, kCallInitJsr.of(*s));
        EXPECT_EQ(inits[1].d[0], 40u);                     // 4 x type 10
        EXPECT_EQ(inits[1].d[2] & 0xFFFF, 0x818Au);
        const auto calls = entries_of(RET);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].a7_top, kCallRet.of(*s));
        EXPECT_EQ(calls[0].jump_pc, kCallJsr.of(*s));
        EXPECT_EQ(calls[0].a[0], (uint32_t)RET);
        EXPECT_EQ(calls[0].a[6], rec(2));
        const auto jumps = entries_of(next_of(*s));
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(jumps[0].jump_pc, kJump.of(*s));
        EXPECT_EQ(jumps[0].a7_top, VXM_TEST_SENTINEL);    // the jump pushed nothing
        EXPECT_EQ(jumps[0].d[7] & 0xFFFF, s->records - 1 - 3);
        EXPECT_EQ(jumps[0].d[6] & 0xFFFF, kDelta);
    }
}

// ---- cancel --------------------------------------------------------------------------

TEST(BulletWalk, CancelConvertsEveryLiveRecordInOrder) {
    for (bool full : {false, true}) {
        for (const Set* s : kSets) {
            SCOPED_TRACE(std::string(s->name) + (full ? ", bonus pool full" : ""));
            reset(*s);
            const uint16_t live[] = {0x8103, 0xC000, 0xE000, 0x9000, 0x8080, 0x8000};
            for (uint32_t i = 0; i < 6; ++i)
                vxm_bullet_put(2 * i, {.status = live[i], .x = (uint16_t)(0x1000 + i), .y = 0x2000, .handler = RET});
            vxm_bullet_put(1, {.status = 0, .x = 0x1234, .y = 0x5678});
            if (full)
                for (uint32_t c = 0; c < 150; ++c) vxm_rig_w16(w_bonus_pool + 32 * c, 0x8001);
            vxm_rig_w16(w_event_flags, 0x8000);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
            std::vector<uint32_t> a6;
            for (const auto& e : vxm_rig_entry_log()) {
                if (e.address != SPAWN) continue;
                a6.push_back(e.a[6]);
                EXPECT_EQ(e.d[0], 0u);
                EXPECT_EQ(e.ret, kFreeRet.of(*s));
            }
            EXPECT_EQ(a6, (std::vector<uint32_t>{rec(0), rec(2), rec(4), rec(6), rec(8), rec(10)}));
            for (uint32_t i = 0; i < 6; ++i) {
                EXPECT_EQ(r16(rec(2 * i)), 0u);
                EXPECT_EQ(r16(rec(2 * i) + R::x), 0xFFFFu);
            }
            EXPECT_EQ(r16(rec(1) + R::x), 0x1234u);
            EXPECT_EQ(r16(rec(1) + R::y), 0x5678u);
            EXPECT_TRUE(entries.empty());   // no routine of a record ran
        }
    }
}

TEST(BulletWalk, CancelSignals) {
    struct Case { uint16_t cancel_obj, event_flags; bool converts; };
    const Case cases[] = {{0x8001, 0, false}, {0x8000, 0, true}, {0x0001, 0x8000, true}, {0, 0, false}};
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " " + std::to_string(c.cancel_obj) + "/" + std::to_string(c.event_flags));
            reset(*s);
            vxm_bullet_put(0, {.status = 0x9000, .x = 0x1000, .y = 0x2000});   // a hit: freed either way
            vxm_bullet_put(1, {.status = 0xE000, .code = 0xAE89, .x = 0x1000, .y = 0x2000});
            vxm_rig_w16(w_bullet_cancel_obj, c.cancel_obj);
            vxm_rig_w16(w_event_flags, c.event_flags);
            vxm_rig_w16(w_frame_count, 1);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
            EXPECT_EQ(vxm_rig_entry_calls(SPAWN), c.converts ? 2 : 0);
            EXPECT_EQ(r16(rec(1)), c.converts ? 0 : 0xE000);
        }
    }
}

// ---- the jump step --------------------------------------------------------------------

TEST(BulletWalk, JumpStepWindowAndSprite) {
    struct Case { uint16_t x, y, vel_x, vel_y; bool stays; uint16_t new_y; };
    // y moves by vel_y - 0x40.
    const Case cases[] = {
        {0x4FFF, 0x1040, 0, 0, true, 0x1000},        {0x5000, 0x1040, 0, 0, false, 0x1000},
        {0x4FFE, 0x1040, 1, 0, true, 0x1000},        {0x4FFF, 0x1040, 1, 0, false, 0x1000},
        {0x1000, 0x3BFF, 0, 0x40, true, 0x3BFF},     {0x1000, 0x3C00, 0, 0x40, false, 0x3C00},
        {0x1000, 0x0030, 0, 0, false, 0xFFF0},       {0x0010, 0x1000, 0xFFF0, 0x40, true, 0x1000},
        {0x0010, 0x1000, 0xFFEF, 0x40, false, 0x1000}, {0x1000, 0x1000, 0, 0, true, 0x0FC0},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " x " + std::to_string(c.x) + " y " + std::to_string(c.y));
            reset(*s);
            vxm_bullet_put(0, {.status = 0x8000, .attr = 0x1234, .code = 0x5678, .x = c.x, .y = c.y,
                               .size = 0x0203, .vel_x = c.vel_x, .vel_y = c.vel_y, .handler = next_of(*s)});
            const VxmBulletFrame f = vxm_bullet_frame(s->entry);
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(r16(rec(0) + R::y), c.new_y);
            EXPECT_EQ(f.sprites.size(), c.stays ? 1u : 0u);
            EXPECT_EQ(entries.size(), c.stays ? 1u : 0u);
            EXPECT_EQ(r16(rec(0)), c.stays ? 0x8000 : 0);
            EXPECT_EQ(r16(rec(0) + R::x), c.stays ? (uint16_t)(c.x + c.vel_x) : 0xFFFF);
        }
    }
}

TEST(BulletWalk, JumpStepSpriteEntryAndRegisters) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        // Moves to x 0x0100, y 0x2000; displayed 8 pixels up and left.
        vxm_bullet_put(0, {.status = 0x8000, .attr = 0x3500, .code = 0x1234, .x = 0x0110, .y = 0x2000,
                           .size = 0x0203, .off_x = 0xFE00, .off_y = 0xFE00, .vel_x = 0xFFF0,
                           .vel_y = kDelta, .handler = next_of(*s)});
        CPU.d[0] = CPU.d[1] = 0xDEADBEEF;
        const VxmBulletFrame f = vxm_bullet_frame(s->entry);
        ASSERT_EQ(f.code, 0);
        ASSERT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(f.sprites[0], (VxmBulletSprite{0x3500, 0x1234, 0x03FC, 0x0078, 0x0203}));
        ASSERT_EQ(entries.size(), 1u);
        const Entry& e = entries[0];
        EXPECT_EQ(e.d[0], 0xE4000100u + 0xB000u);   // y + 0xC400 : x + 0xB000
        EXPECT_EQ(e.d[1], 0x03FC0078u);             // the long at entry +4
        EXPECT_EQ(e.a[1], rec(0) + 2);
        EXPECT_EQ(e.a[0], next_of(*s));
        EXPECT_EQ(e.d[2] & 0xFFFF, 0x8000u);
        EXPECT_EQ(r16(rec(0) + R::x), 0x0100u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), VXM_BULLET_RIG_BANK + 16);
    }
}

// A bullet that leaves the window in the jump step: at the off-screen removal's DBRA,
// where the interrupt comes in, A0 holds w_sprite_ptr as the MOVEA.L loaded it, A1
// stands at the coordinate last added (y at +8, x at +6), D0 holds the sum that carried
// (y: 0x3C00 + 0xC400 under vel_x 0; x: 0x5000 + 0xB000 under the swapped y sum
// 0x1000 + 0xC400), and the stacked status word has the ADDI's X and the MOVE.W #-1's
// N (Z, V and C clear) under the system byte 0x20. Both with the step in host registers
// and written out (entries traced).
TEST(BulletWalk, OffScreenBranchesLeaveTheSpritePointerInA0AtTheRemovalsCheckPoint) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint32_t a1_at, d0;
    } const cases[] = {{"y outside", 0x1000, 0x3C00, 8, 0x00000000}, {"x outside", 0x5000, 0x1000, 6, 0xD4000000}};
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            for (bool traced : {false, true}) {
                SCOPED_TRACE(std::string(s->name) + ": " + c.what + (traced ? ", written out" : ""));
                reset(*s);
                VxmBulletSpec spec = plain(RET);
                spec.x = c.x, spec.y = c.y;
                vxm_bullet_put(0, spec);
                CPU.a[0] = 0xDEADBEEF;
                vxm_rig_trace_entries(traced);
                vxm_rig_interrupt_at(kOffDbra.of(*s));
                ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
                ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
                const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
                EXPECT_EQ(i.a[0], VXM_BULLET_RIG_BANK);
                EXPECT_EQ(i.a[1], rec(0) + c.a1_at);
                EXPECT_EQ(i.a[6], rec(1));   // past the LEA to the next record
                EXPECT_EQ(i.d[0], c.d0);
                EXPECT_EQ(i.sr, 0x2018u);
                EXPECT_EQ(i.pc, 0u);
                EXPECT_EQ(r16(rec(0)), 0u);
            }
        }
    }
}

// The jump step runs in host registers unless a write watch is installed (or entries are
// traced): both ways leave the same registers, flags, cycles, check points and memory,
// at the routine the jump reaches and at the end of the pass.
TEST(BulletWalk, TheJumpStepLeavesTheSameWithAndWithoutAWriteWatch) {
    struct End {
        std::vector<Entry> at_routine;
        uint32_t d[8], a[8], ccr;
        uint64_t cycles, check_points;
        std::vector<uint8_t> work, sprites;
    };
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        End ends[2];
        uint64_t e_start[2], c_start[2];
        for (int watched = 0; watched < 2; ++watched) {
            reset(*s);
            // Drawn: y 0x1000 + 0x50 - 0x40, x 0x1000 + 0x20, displayed 0x1F0 and 0x1D0 less.
            vxm_bullet_put(0, {.status = 0x8000, .attr = 0x1234, .code = 0x0777, .x = 0x1000, .y = 0x1000,
                               .off_x = 0xFE00, .off_y = 0xFE20, .vel_x = 0x0020, .vel_y = 0x0050,
                               .handler = next_of(*s)});
            // Leaves at the bottom (y 0x3C00) and at the right (x 0x5000).
            vxm_bullet_put(1, {.status = 0x8000, .x = 0x1000, .y = 0x3BF0, .vel_y = 0x0050, .handler = next_of(*s)});
            vxm_bullet_put(2, {.status = 0x8000, .x = 0x4FF0, .y = 0x1000, .vel_x = 0x0010, .vel_y = kDelta,
                               .handler = next_of(*s)});
            vxm_bullet_put(5, plain(next_of(*s)));
            // The hit removal and the vanish step run as written among them.
            vxm_bullet_put(6, {.status = 0x9000, .x = 0x1000, .y = 0x1000});
            vxm_bullet_put(7, {.status = 0xC000, .x = 0x1000, .y = 0x1000});
            vxm_bullet_put(s->records - 1, plain(next_of(*s)));
            CPU.d[0] = CPU.d[1] = 0xDEADBEEF;
            const uint64_t count = CPU.boundary_count;
            e_start[watched] = CPU.cycles;
            c_start[watched] = count;
            VxmBulletFrame f;
            if (watched) {
                WatchScope w(0, 0);
                f = vxm_bullet_frame(s->entry);
            } else {
                f = vxm_bullet_frame(s->entry);
            }
            ASSERT_EQ(f.code, 0);
            End& e = ends[watched];
            e.at_routine = entries;
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.ccr = vxm_sr_word() & 0x1F;
            e.cycles = f.cycles;
            e.check_points = CPU.boundary_count - count;
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            e.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
        }
        ASSERT_EQ(ends[0].at_routine.size(), 3u);
        ASSERT_EQ(ends[1].at_routine.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const Entry &x = ends[0].at_routine[k], &y = ends[1].at_routine[k];
            for (int i = 0; i < 8; ++i) EXPECT_EQ(x.d[i], y.d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(x.a[i], y.a[i]) << "A" << i;
            EXPECT_EQ(x.ccr, y.ccr);
            EXPECT_EQ(x.checkpoints, y.checkpoints);
            EXPECT_EQ(x.jump_pc, y.jump_pc);
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
        EXPECT_EQ(ends[0].ccr, ends[1].ccr);
        EXPECT_EQ(ends[0].cycles, ends[1].cycles);
        EXPECT_EQ(ends[0].check_points, ends[1].check_points);
        EXPECT_TRUE(ends[0].work == ends[1].work);
        EXPECT_TRUE(ends[0].sprites == ends[1].sprites);
        // Record 0 at its routine, worked out by hand:
        //   D0 = 0x00200050 - 0x40 + y 0x1000 = 0x00201010, + 0xC400, swapped, + x 0x1000,
        //   + 0xB000; D1 = 0xFE00FE20 with 0x1010 and 0x1020 added to its halves, swapped
        //   (0x0E200E30), LSR.L #6 (bit 5 out, so X set) and the low word's 10 bits.
        const Entry& r0 = ends[0].at_routine[0];
        EXPECT_EQ(r0.cycles - e_start[0], 46u + 352);   // the entry's steps and the jump step
        EXPECT_EQ(r0.checkpoints, c_start[0]);          // none on the way
        EXPECT_EQ(r0.d[0], 0xD410C020u);
        EXPECT_EQ(r0.d[1], 0x00380038u);
        EXPECT_EQ(r0.d[2] & 0xFFFF, 0x8000u);
        EXPECT_EQ(r0.a[0], next_of(*s));
        EXPECT_EQ(r0.a[1], rec(0) + 2);
        EXPECT_EQ(r0.ccr, 0x10u);   // X; N, Z from the sprite pointer's store, V and C clear
        EXPECT_EQ(r0.jump_pc, kJump.of(*s));
        const Entry& r5 = ends[0].at_routine[1];
        EXPECT_EQ(r5.a[6], rec(5));
        // Between record 0's routine and record 5's: its LEA and DBRA, two removals of 240
        // and 286 (one check point each, their DBRAs), two free records and record 5's step.
        EXPECT_EQ(r5.cycles - r0.cycles, 18u + 240 + 286 + 2 * 36 + 352);
        EXPECT_EQ(r5.checkpoints - r0.checkpoints, 1u + 1 + 1 + 2 * 2);
        EXPECT_EQ(vxm_rig_r32(vxm_bullet_record(0) + R::x), 0x10201010u);
        for (uint32_t n : {1u, 2u}) {
            EXPECT_EQ(r16(rec(n)), 0u);
            EXPECT_EQ(r16(rec(n) + R::x), 0xFFFFu);
        }
        EXPECT_EQ(r16(rec(1) + R::y), 0x3C00u);
        EXPECT_EQ(vxm_rig_r32(VXM_BULLET_RIG_BANK), 0x12340777u);
        EXPECT_EQ(vxm_rig_r32(VXM_BULLET_RIG_BANK + 4), 0x00380038u);
    }
}

// ---- first runs ------------------------------------------------------------------------

TEST(BulletWalk, FirstRunsRotateTheCodeBase) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        for (uint32_t n = 0; n < 3; ++n) vxm_bullet_put(n, {.status = 0x8105, .x = 0x1000, .y = 0x1000});
        vxm_bullet_put(3, {.status = 0x818A, .x = 0x1000, .y = 0x1000});                 // call step
        vxm_bullet_put(4, {.status = 0x818A, .x = 0x1000, .y = 0x3C00 + kDelta});        // outside: freed
        vxm_rig_w16(w_bullet_code_base, 36);
        ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
        const auto inits = entries_of(INIT);
        ASSERT_EQ(inits.size(), 4u);
        EXPECT_EQ(inits[0].code_base, 36u);
        EXPECT_EQ(inits[1].code_base, 72u);
        EXPECT_EQ(inits[2].code_base, 0u);
        EXPECT_EQ(inits[3].code_base, 36u);
        EXPECT_EQ(inits[3].a[6], rec(3));
        EXPECT_EQ(r16(w_bullet_code_base), 36u);
        EXPECT_EQ(r16(rec(4)), 0u);
        EXPECT_EQ(r16(rec(4) + R::x), 0xFFFFu);
        // The velocity is stored before the initialiser runs: the fixture's pair, turned
        // by octant 0 (x from 0x1230, y from 0x0450, 1/16 of each).
        EXPECT_EQ(r16(rec(0) + R::vel_x), 0x0123u);
        EXPECT_EQ(r16(rec(0) + R::vel_y), 0x0045u);
        // The first runs drew nothing; y lost the view's move.
        EXPECT_EQ(r16(rec(0) + R::y), 0x1000 - kDelta);
    }
}

// Types 40-63 have no initialiser; a handler must be a routine's entry.
TEST(BulletWalk, TargetsOutsideTheTranslationStopTheRun) {
    struct Case { const Set* s; uint16_t status; uint32_t handler, target; };
    const Case cases[] = {
        {&kB, 0x8128, 0, 0x055588}, {&kB, 0x813F, 0, 0x0555E4}, {&kB, 0x8000, NOWHERE, NOWHERE},
        {&kA, 0x8128, 0, 0x05162E}, {&kA, 0x813F, 0, 0x05168A}, {&kA, 0x8000, NOWHERE, NOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s->name) + " " + std::to_string(c.status));
        reset(*c.s);
        vxm_bullet_put(0, {.status = c.status, .x = 0x1000, .y = 0x1000, .vel_y = kDelta, .handler = c.handler});
        vxm_untraced_target = 0;
        EXPECT_EQ(vxm_test_call(c.s->entry), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.target);
        EXPECT_TRUE(entries.empty());
    }
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        vxm_bullet_put(0, plain(0xFF000000u | next_of(*s)));
        ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
        EXPECT_EQ(entries_of(next_of(*s)).size(), 1u);
    }
}

// ---- vanish --------------------------------------------------------------------------

TEST(BulletWalk, VanishCourseFrameByFrame) {
    // The code drawn on each frame from the first vanish frame on, 0 once freed.
    struct Case { uint16_t first_frame; std::vector<uint16_t> drawn; };
    const Case cases[] = {
        {0, {0x0777, 0xAE89, 0xAE89, 0xAE8A, 0xAE8A, 0xAE8B, 0xAE8B, 0xAE8C, 0xAE8C, 0xAE8D, 0xAE8D, 0}},
        {1, {0x0777, 0xAE88, 0xAE89, 0xAE89, 0xAE8A, 0xAE8A, 0xAE8B, 0xAE8B, 0xAE8C, 0xAE8C, 0xAE8D, 0xAE8D, 0}},
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " first frame " + std::to_string(c.first_frame));
            reset(*s);
            // Outside the window and moving further out: the vanish step does not free it.
            vxm_bullet_put(0, {.status = 0xC000, .attr = 0x3400, .code = 0x0777, .x = 0x6000, .y = 0x1000,
                               .vel_x = 0xFFFD, .vel_y = 0x0006});
            vxm_rig_w16(w_frame_count, c.first_frame);
            std::vector<uint16_t> drawn;
            for (size_t frame = 0; frame < c.drawn.size(); ++frame) {
                const VxmBulletFrame f = vxm_bullet_frame(s->entry);
                ASSERT_EQ(f.code, 0);
                drawn.push_back(f.sprites.empty() ? 0 : f.sprites[0].code);
                if (frame == 0) {
                    EXPECT_EQ(r16(rec(0) + R::vel_x), 0xFFFEu);   // -3 halved to -2
                    EXPECT_EQ(r16(rec(0) + R::vel_y), 0x0003u);
                    EXPECT_EQ(r16(rec(0) + R::attr), 0x3400u);    // only 0x35 changes
                    EXPECT_EQ(r16(rec(0) + R::sprite_size), 0x0101u);
                    EXPECT_EQ(vxm_rig_r32(rec(0) + R::off_x), 0xFE00FE00u);
                }
            }
            EXPECT_EQ(drawn, c.drawn);
            EXPECT_EQ(r16(rec(0)), 0u);
            EXPECT_EQ(r16(rec(0) + R::x), 0xFFFFu);
        }
    }
}

TEST(BulletWalk, VanishColourAndHitTogether) {
    struct Case { uint16_t status, attr; uint16_t status_after, attr_after; };
    const Case cases[] = {
        {0xC000, 0x3500, 0xE000, 0x0900},
        {0xC000, 0x3501, 0xE000, 0x0901},
        {0xC000, 0x3600, 0xE000, 0x3600},
        {0xD000, 0x3500, 0x0000, 0x3500},   // bits 12 and 14: freed by the hit removal
        {0xC100, 0x3500, 0xC000, 0x3500},   // bits 14 and 8: its first run (the initialiser clears bit 8)
    };
    for (const Set* s : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s->name) + " " + std::to_string(c.status));
            reset(*s);
            init_handler = RET;
            vxm_bullet_put(0, {.status = c.status, .attr = c.attr, .x = 0x1000, .y = 0x1000});
            vxm_rig_w16(w_frame_count, 1);
            ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
            EXPECT_EQ(r16(rec(0)), c.status_after);
            EXPECT_EQ(r16(rec(0) + R::attr), c.attr_after);
        }
    }
}

// ---- the call step's mover ----------------------------------------------------------

TEST(BulletWalk, FreezeStopsOnlySetACallStepBullets) {
    struct Case { const Set* s; bool moves; };
    for (const Case& c : {Case{&kB, true}, Case{&kA, false}}) {
        SCOPED_TRACE(c.s->name);
        reset(*c.s);
        vxm_bullet_put(0, {.status = 0x8080, .x = 0x1000, .y = 0x1000, .speed = 4, .dir = 0, .handler = RET});
        for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 0);
        vxm_rig_w16(w_motion_freeze, 1);
        ASSERT_EQ(vxm_bullet_frame(c.s->entry).code, 0);
        const bool moved = r16(rec(0) + R::x) != 0x1000 || r16(rec(0) + R::y) != 0x1000 - kDelta;
        EXPECT_EQ(moved, c.moves);
        EXPECT_EQ(entries_of(RET).size(), 1u);
    }
}

// ---- how control passes -------------------------------------------------------------

TEST(BulletWalk, OneNativeLoopOverLiveRecords) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        for (uint32_t n = 0; n < s->records; ++n) vxm_bullet_put(n, plain(next_of(*s)));
        const int32_t top = CPU.shadow_top;
        const VxmBulletFrame f = vxm_bullet_frame(s->entry);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(f.sprites.size(), s->records);
        ASSERT_EQ(entries.size(), s->records);
        for (uint32_t n = 0; n < s->records; ++n) {
            EXPECT_EQ(entries[n].a[6], rec(n));
            EXPECT_EQ(entries[n].stack, entries[0].stack) << "record " << n;
            EXPECT_EQ(entries[n].shadow_top, top + 1) << "record " << n;
        }
        EXPECT_EQ(CPU.shadow_top, top);
    }
}

// A jump-step routine of the other set: the walk goes on with that set's parameters.
TEST(BulletWalk, TheNextRecordFollowsTheRoutinesSet) {
    struct Case { const Set* walk; const Set* other; uint32_t handler; };
    for (const Case& c : {Case{&kB, &kA, NEXT_A}, Case{&kA, &kB, NEXT_B}}) {
        SCOPED_TRACE(std::string(c.walk->name) + " with a routine of " + c.other->name);
        reset(*c.walk);
        for (uint32_t k = 0; k < 40; ++k) vxm_test_override(kInitTable.of(*c.other) + 4 * k, init);
        vxm_bullet_put(0, plain(c.handler));
        vxm_bullet_put(1, {.status = 0x818A, .x = 0x1000, .y = 0x1000});
        vxm_bullet_put(2, plain(PROBE));
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_bullet_frame(c.walk->entry).code, 0);
        const auto inits = entries_of(INIT);
        ASSERT_EQ(inits.size(), 1u);
        EXPECT_EQ(inits[0].jump_pc, kCallInitJsr.of(*c.other));
        EXPECT_EQ(inits[0].a7_top, kCallInitRet.of(*c.other));
        EXPECT_EQ(inits[0].a[0], kInitTable.of(*c.other));
        const auto probes = entries_of(PROBE);
        ASSERT_EQ(probes.size(), 1u);
        EXPECT_EQ(probes[0].loop_pc, kCallFirstDbra.of(*c.other));
        EXPECT_EQ(probes[0].jump_pc, kJump.of(*c.other));
    }
}

TEST(BulletWalk, AReturnPastTheProcessorEndsTheWalkAtOnce) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        vxm_bullet_put(0, plain(UNWIND));
        vxm_bullet_put(1, plain(PROBE));
        const uint32_t outer = 0x00ABCDE0;
        vxm_push_return(outer);   // the caller of the processor's caller
        const int32_t top = CPU.shadow_top;
        const uint32_t a7 = CPU.a[7];
        EXPECT_EQ(vxm_test_call(s->entry), 0);
        EXPECT_EQ(CPU.unwind_depth, 1);
        EXPECT_EQ(CPU.shadow_top, top - 1);
        EXPECT_EQ(CPU.a[7], a7 + 4);
        EXPECT_EQ(entries.size(), 1u);   // the probe's record is not walked
        EXPECT_EQ(CPU.a[6], rec(0));
        CPU.unwind_depth = 0;
    }
}

// A call-step record whose routine continues the walk: the rest of the records are
// walked inside the call; the walk ends where it would first reach past the pool.
TEST(BulletWalk, JumpStepRoutineReachedByTheCallStep) {
    for (const Set* s : kSets) {
        for (uint32_t first : {0u, s->records - 1}) {
            SCOPED_TRACE(std::string(s->name) + " record " + std::to_string(first));
            reset(*s);
            vxm_bullet_put(first, {.status = 0x8080, .code = 0x0111, .x = 0x1000, .y = 0x1000, .handler = next_of(*s)});
            if (first == 0) vxm_bullet_put(5, plain(next_of(*s)));
            // A live record right behind the pool, which a walk would free (bit 12).
            vxm_rig_w16(BULLET_POOL_END, 0x9000);
            vxm_rig_w16(BULLET_POOL_END + R::x, 0x1000);
            VxmBulletFrame f;
            {
                WatchScope w(BULLET_POOL_END, 0x110000 - 0x100);
                f = vxm_bullet_frame(s->entry);   // A7 and the shadow stack are back
                EXPECT_EQ(watch_hits, 0u);
            }
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(r16(BULLET_POOL_END), 0x9000u);
            EXPECT_EQ(r16(BULLET_POOL_END + R::x), 0x1000u);
            if (first == 0) {
                ASSERT_EQ(entries.size(), 2u);
                EXPECT_EQ(entries[1].a[6], rec(5));
                EXPECT_EQ(f.sprites.size(), 2u);   // the call step's and record 5's
            } else {
                EXPECT_EQ(entries.size(), 1u);
            }
            // Set B's walk ends one record behind the pool; set A's walks on through the
            // records after its own first.
            const auto& log = vxm_bullet_rig_logged();
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(s->a ? "A6 = 10a9f6" : "A6 = 10aa36"), std::string::npos) << log[0];
        }
    }
}

TEST(BulletWalk, CallStepRoutineReachedByTheJumpStepEndsThePass) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        vxm_bullet_put(0, plain(RET));
        vxm_bullet_put(1, {.status = 0x8000, .code = 0x0222, .x = 0x1000, .y = 0x1000, .handler = PROBE});
        const VxmBulletFrame f = vxm_bullet_frame(s->entry);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(CPU.a[6], rec(0));
        EXPECT_EQ(CPU.d[7] & 0xFFFF, s->records - 1);
        EXPECT_EQ(entries.size(), 1u);
        ASSERT_EQ(f.sprites.size(), 1u);   // record 0's only
        EXPECT_EQ(r16(rec(1) + R::y), 0x1000u);
    }
}

TEST(BulletWalk, SetALeavesTheRecordsOfSetBAlone) {
    reset(kA);
    vxm_bullet_put(230, {.status = 0x9000, .x = 0x1000, .y = 0x1000});
    ASSERT_EQ(vxm_bullet_frame(kA.entry).code, 0);
    EXPECT_EQ(r16(rec(230)), 0x9000u);
    EXPECT_EQ(r16(rec(230) + R::x), 0x1000u);
}

TEST(BulletWalk, DispatcherEntries) {
    for (uint32_t known : {0x0552EAu, 0x051390u}) EXPECT_NE(vxm_routine_lookup(known), nullptr) << std::hex << known;
    for (uint32_t inner : {0x05532Cu, 0x0513D2u, 0x05531Au, 0x0513C0u})
        EXPECT_EQ(vxm_routine_lookup(inner), nullptr) << std::hex << inner;
}

// The free-and-next step that type 13 ends in.
TEST(BulletWalk, FreeAndNextStep) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        reset(*s);
        const uint32_t at = 0x0E0700;
        static const BulletWalkSet* walk;
        walk = s->walk;
        vxm_test_override(at, [] {
            note(0x0E0700);
            vxm_bullet_free_next(RcCallScope{}, *walk);
        });
        vxm_bullet_put(0, plain(at));
        vxm_bullet_put(1, plain(PROBE));
        const uint64_t cycles = CPU.cycles;
        ASSERT_EQ(vxm_bullet_frame(s->entry).code, 0);
        const auto probes = entries_of(PROBE);
        ASSERT_EQ(probes.size(), 1u);
        EXPECT_EQ(probes[0].cycles - cycles, 46u + 352 + 12 + 16 + 8 + 10 + 352);
        EXPECT_EQ(probes[0].loop_pc, kFreeDbra.of(*s));
        EXPECT_EQ(r16(rec(0)), 0u);
        EXPECT_EQ(r16(rec(0) + R::x), 0xFFFFu);
    }
}

// With the bank full the jump and vanish steps write no entry and keep the pointer,
// at the same cost.
TEST(BulletWalk, FullSpriteListTakesNoEntryAtTheSameCost) {
    for (const Set* s : kSets) {
        SCOPED_TRACE(s->name);
        uint64_t cost[2];
        for (int full = 0; full < 2; ++full) {
            reset(*s);
            vxm_bullet_put(0, plain(next_of(*s)));
            vxm_bullet_put(1, {.status = 0xC000, .x = 0x1000, .y = 0x1000});
            const uint32_t ptr = VXM_BULLET_RIG_BANK + (full ? 0x4000 : 0);
            vxm_rig_w32(w_sprite_ptr, ptr);
            vxm_rig_w16(ptr + 8, 0x5555);
            const uint64_t before = CPU.cycles;
            ASSERT_EQ(vxm_test_call(s->entry), 0);
            cost[full] = CPU.cycles - before;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ptr + (full ? 0 : 32));
            EXPECT_EQ(r16(ptr + 8), full ? 0x5555u : 0x0101u);
            EXPECT_EQ(entries.size(), 1u);
        }
        EXPECT_EQ(cost[0], cost[1]);
    }
}
