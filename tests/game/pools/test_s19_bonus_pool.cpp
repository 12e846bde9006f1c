// The bonus-item pool: the spawn into the first free cell and its init variants, the
// pass over the 150 cells, and the small item's step inline and as a handler.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x04D12C, PASS = 0x04D190, SMALL = 0x04D228;
constexpr uint32_t RANDOM_BYTE = 0x057C84, TAB64A = 0x057F4E, VELOCITY = 0x0596C4;
constexpr uint32_t SCORE_AWARD = 0x044094, SOUND_PLAY = 0x06D7C8, CONVERT = 0x04D994;
constexpr uint32_t POOL_END = 0x10BDF6;

uint32_t cell(int i) { return w_bonus_pool + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

// The spawner at POOL_SCRATCH with x and y.
void spawner(uint16_t x, uint16_t y) {
    vxm_rig_w16(POOL_SCRATCH + 6, x);
    vxm_rig_w16(POOL_SCRATCH + 8, y);
    CPU.a[6] = POOL_SCRATCH;
}

std::vector<uint8_t> bytes(uint32_t from, uint32_t n) {
    std::vector<uint8_t> out(n);
    for (uint32_t i = 0; i < n; ++i) out[i] = r8(from + i);
    return out;
}

// Cycles of the call less those of the routines it called that are traced.
uint64_t own_cycles(uint64_t total, std::initializer_list<uint32_t> callees) {
    for (uint32_t c : callees) total -= vxm_rig_entry_cycles(c);
    return total;
}

}  // namespace

TEST(BonusSpawn, FullPoolWritesNothingAndReportsCarry) {
    pool_begin();
    pool_fill(w_bonus_pool, 150, 0x8001);
    const std::vector<uint8_t> before = bytes(w_bonus_pool, 150 * 32);
    spawner(0x1234, 0x2345);
    CPU.d[0] = 0;
    CPU.d[1] = 0x12345678;
    const uint64_t c0 = CPU.cycles, b0 = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(CPU.cycles - c0, 5148u);
    EXPECT_EQ(CPU.boundary_count - b0, 149u);
    EXPECT_EQ(CPU.d[1], 0x0000FFFFu);
    EXPECT_EQ(CPU.a[0], POOL_END);
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_TRUE(CPU.flag_x);
    EXPECT_TRUE(CPU.flag_n);
    EXPECT_FALSE(CPU.flag_z);
    EXPECT_EQ(bytes(w_bonus_pool, 150 * 32), before);
}

TEST(BonusSpawn, TakesTheLowestFreeCellAndAddsTheViewDelta) {
    for (int k : {0, 1, 77, 149}) {
        SCOPED_TRACE(k);
        pool_begin();
        pool_fill(w_bonus_pool, 150, 0x8002);
        pool_cell(w_bonus_pool, k, {0x0000});
        if (k < 149) pool_cell(w_bonus_pool, 149, {0x0000});   // a later free cell is not taken
        vxm_rig_w16(w_view_y_delta, 0x0080);
        spawner(0x1111, 0xFFC0);
        CPU.d[0] = 6;                                        // kind 6: no variant writes
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(CPU.a[0], cell(k));
        EXPECT_EQ(CPU.cycles - c0, 20u + 34u * (uint32_t)k + 268u + 30u);
        EXPECT_EQ(r16(cell(k)), 0x8006);
        EXPECT_EQ(r16(cell(k) + 6), 0x1111);
        EXPECT_EQ(r16(cell(k) + 8), 0x0040);
        const uint16_t offsets[] = {2, 4, 10, 12, 14, 16, 18, 20, 22, 24};
        const uint16_t desc[] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(r16(cell(k) + offsets[i]), pool_descriptor_word(6, desc[i])) << offsets[i];
        for (uint32_t off = 26; off < 32; off += 2) EXPECT_EQ(r16(cell(k) + off), pool_pattern(off));
        EXPECT_EQ(CPU.d[0] & 0xFFFF, 0x8006u);
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_TRUE(CPU.flag_n);
    }
}

TEST(BonusSpawn, InitVariants) {
    // The random byte r and the tab64a byte t that the variants draw.
    struct Case {
        const char* what;
        uint16_t kind;
        uint8_t r, t;
        uint16_t status, code_delta;
        uint8_t speed, dir;        // 0 = +26/+27 not checked
        bool velocity;             // +28/+30 from the speed (directions 0-7)
        uint16_t w28, w30;         // else these when not 0xFFFF
        uint64_t own;              // the spawn's own cycles with the variant's
    };
    // Variant A from r: m = r (negated when negative; 0x80 stays -128); speed 4 + (m >> 1)
    // as a byte of the word; direction 0x20 + t - 1.
    const Case cases[] = {
        {"kind 0, r 0x10", 0, 0x10, 0xE1, 0x8000, 0x0010, 4 + 8, 0x00, true, 0, 0, 20 + 268 + 10 + 246},
        {"kind 0, r 0xF0 negated", 0, 0xF0, 0xE2, 0x8000, 0x0010, 4 + 8, 0x01, true, 0, 0, 20 + 268 + 10 + 248},
        {"kind 0, r 0x80: -128, speed 196", 0, 0x80, 0xE1, 0x8000, 0xFF80, 196, 0x00, true, 0, 0,
         20 + 268 + 10 + 248},
        {"kind 3: kind 0, code kept, speed + 5", 3, 0x10, 0xE1, 0x8000, 0, 4 + 8 + 5, 0x00, true, 0, 0,
         20 + 268 + 10 + 66 + 240},
        {"kind 4: status kept, speed + 5", 4, 0x10, 0xE1, 0x8004, 0, 4 + 8 + 5, 0x00, true, 0, 0,
         20 + 268 + 10 + 50 + 240},
        {"kind 13 as kind 0", 13, 0x10, 0xE1, 0x800D, 0x0010, 4 + 8, 0x00, true, 0, 0, 20 + 268 + 10 + 246},
        {"kind 16: past the table, variant A", 16, 0x10, 0xE1, 0x8010, 0x0010, 4 + 8, 0x00, true, 0, 0,
         20 + 268 + 246},
        {"kind 1", 1, 0, 0, 0x8001, 0, 0, 0, false, 0xFFFF, 0x9601, 20 + 268 + 10 + 46},
        {"kind 7", 7, 0, 0, 0x8007, 0, 0, 0, false, 0xFFFF, 0x9601, 20 + 268 + 10 + 46},
        {"kind 2", 2, 0, 0, 0x8002, 0, 0, 0, false, 0x0000, 0xFFFF, 20 + 268 + 10 + 46},
        {"kind 8", 8, 0, 0, 0x8008, 0, 0, 0, false, 0x0000, 0xFFFF, 20 + 268 + 10 + 46},
        {"kind 5: the task's word +26", 5, 0, 0, 0x8005, 0, 0, 0, false, 0x4321, 0xFFFF, 20 + 268 + 10 + 50},
        {"kind 10", 10, 0, 0, 0x800A, 0, 0, 0, false, 0x0200, 0xFFFF, 20 + 268 + 10 + 46},
        {"kind 9", 9, 0, 0, 0x8009, 0, 0, 0, false, 0xFFFF, 0xFFFF, 20 + 268 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_random_index, 0x0041);
        pool_next_random(RANDOM_BYTES_A, 255, c.r);
        vxm_test_rom_poke8(RANDOM_TAB64A + (0x43 & 63), c.t);   // the second draw
        pool_cell(w_bonus_pool, 0, {0x0000});
        vxm_rig_w16(0x100DC2 + 26, 0x4321);
        CPU.a[5] = 0x100DC2;
        spawner(0x1000, 0x2000);
        CPU.d[0] = 0xABCD0000u | c.kind;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(own_cycles(CPU.cycles - c0, {RANDOM_BYTE, TAB64A, VELOCITY}), c.own);
        EXPECT_EQ(r16(cell(0)), c.status);
        // Variants A and B keep the status word in D0's upper half across their calls,
        // but rc_random_tab64a returns its byte in the whole of D0 (MOVEQ), so their
        // final SWAP brings back only what rc_velocity_64 left: 4 x the speed it was given.
        if (!c.velocity) {
            EXPECT_EQ(CPU.d[0] & 0xFFFF, c.kind | 0x8000u);
        }
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_EQ(r16(cell(0) + 4), (uint16_t)(pool_descriptor_word(c.kind, 2) + c.code_delta));
        if (c.speed) {
            EXPECT_EQ(r8(cell(0) + 26), c.speed);
            EXPECT_EQ(r8(cell(0) + 27), c.dir);
        }
        if (c.velocity) {
            // Kinds 3 and 4 add their 5 after the velocity is made.
            const uint8_t moved = (uint8_t)(c.kind == 3 || c.kind == 4 ? c.speed - 5 : c.speed);
            EXPECT_EQ(r16(cell(0) + 28), pool_vx(moved));
            EXPECT_EQ(r16(cell(0) + 30), pool_vy(moved));
            EXPECT_EQ(CPU.d[0], (4u * moved) << 16);
        } else {
            EXPECT_EQ(r16(cell(0) + 26), pool_pattern(26));
            EXPECT_EQ(r16(cell(0) + 28), c.w28 == 0xFFFF ? pool_pattern(28) : c.w28);
            EXPECT_EQ(r16(cell(0) + 30), c.w30 == 0xFFFF ? pool_pattern(30) : c.w30);
        }
    }
}

TEST(BonusPass, EmptyPoolCostsAndCheckPoints) {
    pool_begin();
    const PoolPass p = pool_pass(PASS, {0, 0x40, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.cycles, 5456u);
    EXPECT_EQ(p.check_points, 149u);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_TRUE(p.staging_b.empty());
}

// Among free cells, the DBRA that first reaches the cycle limit stops the run, with the
// cycles and check points of the turns before it: after the pass's 36 cycles of set-up,
// each turn (MOVE.W, BEQ.S taken, LEA, DBRA taken) takes 36 and ends in the check point.
TEST(BonusPass, TheCheckPointThatReachesTheLimitAmongFreeCells) {
    struct Case {
        const char* what;
        uint64_t cell;
        uint64_t past;   // cycles from the check point back to the limit (0: reached exactly)
    };
    const Case cases[] = {
        {"the first cell's DBRA", 0, 35},
        {"cell 10's DBRA, reached exactly", 10, 0},
        {"cell 148's, the last DBRA taken", 148, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        const uint64_t at = 36 + 36 * (c.cell + 1);
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        vxm_rig_stops.clear();
        vxm_test_frame_hook = vxm_rig_record_stop;
        CPU.next_frame_cycle = CPU.cycle_limit = start + at - c.past;
        const PoolPass p = pool_pass(PASS, {0, 0x40, 0});
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(vxm_rig_stops.size(), 1u);
        EXPECT_EQ(vxm_rig_stops[0].cycles - start, at);
        EXPECT_EQ(vxm_rig_stops[0].check_points - count, c.cell + 1);
        EXPECT_EQ(vxm_rig_stops[0].loop_pc, 0x04D1BCu);
        EXPECT_EQ(p.cycles, 5456u);
        EXPECT_EQ(p.check_points, 149u);
    }
}

// A pass whose every check point stops the run (no free cell passed in bulk) leaves what
// a pass without stops leaves.
TEST(BonusPass, APassStoppedAtEveryCheckPointEndsAsOneWithout) {
    struct End {
        uint32_t d[8], a[8], sr;
        uint64_t cycles, check_points;
        std::vector<uint8_t> work, sprites;
    };
    End ends[2];
    for (int stepped = 0; stepped < 2; ++stepped) {
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 0);
        for (int i : {2, 3, 70, 148})
            pool_cell(w_bonus_pool, i, {0x8000, 0x0100, 0xC000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 5, 0x0401,
                                        0x0010, 0x0020});
        CPU.d[1] = 0x11111111;
        CPU.d[7] = 0x77770000;
        if (stepped) vxm_rig_trace_check_points();
        const PoolPass p = pool_pass(PASS, {1, 0x0040, 0});
        ASSERT_EQ(p.stop, 0);
        if (stepped) {
            EXPECT_EQ(vxm_rig_check_points().size(), p.check_points);
        }
        End& e = ends[stepped];
        std::memcpy(e.d, CPU.d, sizeof e.d);
        std::memcpy(e.a, CPU.a, sizeof e.a);
        e.sr = vxm_sr_word() & 0xFF;
        e.cycles = p.cycles;
        e.check_points = p.check_points;
        e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        e.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
    EXPECT_EQ(ends[0].sr, ends[1].sr);
    EXPECT_EQ(ends[0].cycles, ends[1].cycles);
    EXPECT_EQ(ends[0].check_points, ends[1].check_points);
    EXPECT_TRUE(ends[0].work == ends[1].work);
    EXPECT_TRUE(ends[0].sprites == ends[1].sprites);
    EXPECT_EQ(ends[0].d[7], 0x7777FFFFu);
}

// Small items of kinds 0, 3 (only by a direct write: the spawn stores kind 0), 11 and 16
// among free cells: each is moved with the view and drawn once, in cell order, whether
// the pass reached it inline or through its table entry.
TEST(BonusPass, EveryLiveCellOnceWhateverItsSmallItemKind) {
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 0);
    const int live[] = {0, 5, 6, 100, 149};
    const uint16_t status[] = {0x8000, 0x8003, 0x800B, 0x8010, 0x8000};
    for (int i = 0; i < 5; ++i)
        pool_cell(w_bonus_pool, live[i], {status[i], 0x0100, (uint16_t)(0xC000 + i), 0x1000, 0x2000,
                                          0x0101, 0, 0, 0, 0, 0, 0, 5, 0x0401, 0x0010, 0x0020});
    vxm_rig_trace_jumps(true);
    const PoolPass p = pool_pass(PASS, {1, 0x0040, 0});
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.staging_b.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(live[i]);
        EXPECT_EQ(r16(cell(live[i]) + 8), 0x2000 - 0x40 + 0x20);
        EXPECT_EQ(r16(cell(live[i]) + 6), 0x1010);
        EXPECT_EQ(p.staging_b[i].w[0], 0x8000);
        EXPECT_EQ(p.staging_b[i].w[2], 0xC000 + i);
        EXPECT_EQ(p.staging_b[i].w[4], 0x2000 - 0x40 + 0x20);
    }
    // Kinds 3 and 11 through their entries into the step's own address.
    EXPECT_EQ(vxm_rig_entry_calls(0x04D15C), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x04D17C), 1);
    EXPECT_EQ(vxm_rig_entry_calls(SMALL), 2);
    // Kind 0's three cells by the pass's branch, which lands on the step's address.
    EXPECT_EQ(vxm_rig_jumps_to(SMALL), 3);
    EXPECT_EQ(vxm_rig_returns_of(0x04D15C), std::vector<uint32_t>{0x04D1B8});
    for (int i = 0; i < 150; ++i) {
        bool is_live = false;
        for (int l : live) is_live |= l == i;
        if (!is_live) {
            EXPECT_EQ(r16(cell(i)), 0u) << i;
        }
    }
    // The free cells cost 36; a small item inline 32 + 18 + its step (272) + the loop
    // step (18, the last cell's 38); one by its table entry 32 + 62, the entry's branch,
    // the step, its RTS and the pass's next-cell step.
    const uint64_t inline_item = 32 + 18 + 272;
    const uint64_t by_table = 32 + 62 + 10 + 272 + 16 + 18;
    EXPECT_EQ(p.cycles, 36 + 145 * 36 + 3 * inline_item + 18 + 18 + 38 + 2 * by_table);
}

TEST(BonusPass, DisplaysAndHandledKindsLoseTheDeltaOnce) {
    pool_begin();
    pool_cell(w_bonus_pool, 2, {0x8091, 0, 0, 0x1000, 0x3000, 0, 0, 0, 0, 0, 3, 0, 0x0F07});
    pool_cell(w_bonus_pool, 3, {0x8000, 0, 0xC000, 0x1000, 0x3000});
    vxm_rig_w16(cell(3) + 24, 5);
    const PoolPass p = pool_pass(PASS, {1, 0xFF00, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r16(cell(2) + 8), 0x3000 + 0x100 + 64);   // a drifting display
    EXPECT_EQ(r16(cell(3) + 8), 0x3100 + pool_pattern(30));
}

// The small item's step as a handler: A6 and D7 as they came, the step's charges, an RTS.
TEST(SmallItem, StepCases) {
    struct Case {
        const char* what;
        uint16_t frame, freeze, x, code, timer, status;
        uint8_t speed;
        // expectations
        bool freed, drawn;
        uint16_t new_x, new_code, new_timer;
        uint8_t new_speed;
        uint64_t own;   // step + RTS, without rc_velocity_64
    };
    const Case cases[] = {
        {"plain frame", 1, 0, 0x7000, 0xC003, 2, 0x8000, 8, false, true, 0x7000 + 0x108, 0xC003, 1, 8, 272 + 16},
        {"x to 0x7FFF stays", 1, 0, 0x7FFF - 0x108, 0xC003, 2, 0x8000, 8, false, true, 0x7FFF, 0xC003, 1, 8,
         272 + 16},
        {"x to 0x8000 freed", 1, 0, 0x8000 - 0x108, 0xC003, 2, 0x8000, 8, true, false, 0, 0xC003, 2, 8,
         142 - 10 + 16},
        {"eighth frame: faster, new velocity", 8, 0, 0x1000, 0xC003, 2, 0x8000, 8, false, true, 0x1000 + 0x109,
         0xC003, 1, 9, 272 + 114 + 16},
        {"speed 255 wraps to 0", 16, 0, 0x1000, 0xC003, 2, 0x8000, 255, false, true, 0x1000 + 0x100, 0xC003, 1,
         0, 272 + 114 + 16},
        {"eighth frame while frozen: stored velocity", 8, 1, 0x1000, 0xC003, 2, 0x8000, 8, false, true,
         0x1000 + 0x108, 0xC003, 1, 8, 272 + 24 + 16},
        {"new picture", 1, 0, 0x1000, 0xC003, 0, 0x8000, 8, false, true, 0x1108, 0xC004, 3, 8, 272 + 56 + 16},
        {"0xC00F wraps to 0xC000", 1, 0, 0x1000, 0xC00F, 0, 0x8000, 8, false, true, 0x1108, 0xC000, 3, 8,
         272 + 66 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        const uint32_t at = pool_cell(w_bonus_pool, 7, {c.status, 0x0300, c.code, c.x, 0x2000, 0x0102, 0x10,
                                                          0x20, 0, 0, 0, 0, c.timer});
        vxm_rig_w8(at + 26, c.speed);
        vxm_rig_w8(at + 27, 3);
        vxm_rig_w16(at + 28, pool_vx(c.speed));
        vxm_rig_w16(at + 30, pool_vy(c.speed));
        CPU.a[6] = at;
        CPU.d[1] = c.status;
        CPU.d[0] = 0;
        CPU.d[6] = 0x5555;
        CPU.d[7] = 0x1234;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SMALL), 0);
        EXPECT_EQ(own_cycles(CPU.cycles - c0, {VELOCITY}), c.own);
        EXPECT_EQ(CPU.a[6], at);
        EXPECT_EQ(CPU.d[7], 0x1234u);
        EXPECT_EQ(CPU.d[6], 0x5555u);
        EXPECT_EQ(r16(at + 6), c.new_x);
        EXPECT_EQ(r16(at), c.freed ? 0 : c.status);
        EXPECT_EQ(r16(at + 4), c.new_code);
        EXPECT_EQ(r16(at + 24), c.new_timer);
        EXPECT_EQ(r8(at + 26), c.new_speed);
        EXPECT_EQ(r16(at + 28), pool_vx(c.new_speed));
        EXPECT_EQ(r16(at + 30), pool_vy(c.new_speed));
        EXPECT_EQ(vxm_rig_entry_calls(VELOCITY), c.new_speed != c.speed ? 1 : 0);
        EXPECT_EQ(r16(0x40E000), c.drawn ? 0x8000 : 0);
        if (c.drawn) {
            EXPECT_EQ(r16(0x40E000 + 2), 0x0300);
            EXPECT_EQ(r16(0x40E000 + 4), c.new_code);
            EXPECT_EQ(r16(0x40E000 + 6), c.new_x);
            EXPECT_EQ(r16(0x40E000 + 14), 0x0020);
            EXPECT_EQ(r16(0x40E000 + 16), 0u);
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), 0x40E010u);
        }
    }
}

TEST(SmallItem, PickupTallyPointsSoundAndDisplay) {
    struct Case {
        const char* what;
        uint16_t touch;
        uint16_t tally1, tally2;         // before
        uint16_t want1, want2;           // after
        uint32_t pending1, pending2;     // points added
        uint64_t own;                    // the step and its RTS, without the calls
    };
    const Case cases[] = {
        {"player 1", 0x1000, 5, 5, 6, 5, 0x10, 0, 216 - 10 + 16},
        {"player 2", 0x0800, 5, 5, 5, 6, 0, 0x10, 214 - 10 + 16},
        {"both: player 1's tally, both credited", 0x1800, 5, 5, 6, 5, 0x10, 0x10, 216 - 10 + 16},
        {"998 becomes 999", 0x1000, 998, 0, 999, 0, 0x10, 0, 216 - 10 + 16},
        {"999 stays (player 1)", 0x1000, 999, 0, 999, 0, 0x10, 0, 234 - 10 + 16},
        {"999 stays (player 2)", 0x0800, 0, 999, 0, 999, 0, 0x10, 242 - 10 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_p1_items_b, c.tally1);
        vxm_rig_w16(w_p2_items_b, c.tally2);
        vxm_rig_w32(w_pending1, 0);
        vxm_rig_w32(w_pending2, 0);
        const uint16_t status = (uint16_t)(0x8000 | c.touch);
        const uint32_t at = pool_cell(w_bonus_pool, 0, {status, 0x0300, 0xC003, 0x1000, 0x2000});
        CPU.a[6] = at;
        CPU.d[1] = status;
        CPU.d[7] = 149;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SMALL), 0);
        EXPECT_EQ(own_cycles(CPU.cycles - c0, {SCORE_AWARD, SOUND_PLAY, CONVERT}), c.own);
        EXPECT_EQ(r16(w_p1_items_b), c.want1);
        EXPECT_EQ(r16(w_p2_items_b), c.want2);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.pending1);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.pending2);
        ASSERT_EQ(vxm_rig_entry_calls(SOUND_PLAY), 1);
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == SOUND_PLAY) {
                EXPECT_EQ(e.d[0] & 0xFFFF, 0x98u);
            }
        EXPECT_EQ(r16(at), 0x8091 | c.touch);
        EXPECT_EQ(r16(at + 16), 1);                          // picture 1
        EXPECT_EQ(r16(at + 18), 0);                          // no variant
        EXPECT_EQ(r16(at + 4), pool_points_picture(1));      // converted
        EXPECT_EQ(CPU.a[6], at);
        EXPECT_EQ(CPU.d[7], 149u);
        EXPECT_EQ(r16(0x40E000), 0u);                        // not drawn this pass
    }
}

// With staging list B full the small items write nothing, the pointer stays, and the pass
// still steps from cell to cell (the copy has moved A6 on by 16 all the same).
TEST(BonusPass, FullStagingListWritesNothingAndKeepsTheWalk) {
    pool_begin();
    for (int i : {0, 1, 2})
        pool_cell(w_bonus_pool, i, {0x8000, 0x0100, 0xC000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 5, 0x0401,
                                    0x0010, 0x0020});
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w32(w_stage_ptr_b, 0x40E000 + 0x1FF0);
    vxm_rig_w16(0x40E000 + 0x1FF0, 0x1234);
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(PASS), 0);
    EXPECT_EQ(CPU.cycles - c0, 36 + 3 * (32 + 18 + 272 + 18) + 146 * 36 + 56);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), 0x40E000u + 0x1FF0);
    EXPECT_EQ(r16(0x40E000 + 0x1FF0), 0x1234);
    for (int i : {0, 1, 2}) EXPECT_EQ(r16(cell(i) + 6), 0x1010) << i;
    EXPECT_EQ(CPU.a[6], POOL_END);
}
