// Bullet-cancel states 3 and 5 through their table entries, each test run on both
// states: the timeline from the start to the end by charge count and level index, the
// places where the two states part, the level steps, a target and its release, the
// owner's move, and the owner's anchor.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

struct State {
    const char* name;
    uint32_t state, entry, handler;
    uint32_t start, charged, stream, column, levels;
    uint32_t segment_head;
};
const State kStates[] = {
    {"state 3", 3, 0x00AD74, 0x00BFF8, 0x00C50A, 0x00C658, 0x00C838, 0x00C898, 0x00C10C, 0x81000730},
    {"state 5", 5, 0x00AD7C, 0x00CBF8, 0x00D0F6, 0x00D244, 0x00D424, 0x00D484, 0x00CD0C, 0x81000830},
};

constexpr uint32_t PART_STEP = 0x00D7E4;
constexpr uint32_t SLOT56 = 0x100E02, REC0 = 0x10C976;
constexpr uint32_t ANCHOR1 = 0x102D12, ANCHOR2 = 0x102D52, DX1 = 0x10E87C, DX2 = 0x10E87E;
constexpr uint32_t CHARGE = 0x0E0000, HEADL = 0x0E1000, MUZZLEL = 0x0E2000, IMPACTL = 0x0E3000;
constexpr uint32_t LOOP = 0x0E4000;   // record 0's list after the charge, in tests set by hand
constexpr uint32_t BLOCKER = 0x1017B6, REACH = 0x1017B4;
constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t HEAD = 42, MUZZLE = 43, IMPACT = 44;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t rec(uint32_t n) { return REC0 + 32 * n; }

void frame16(uint32_t at, uint32_t code, uint32_t tag) {
    vxm_test_rom_poke16(at, code);
    vxm_test_rom_poke16(at + 2, 0x0100 | (tag & 0xFF));
    vxm_test_rom_poke32(at + 4, 0x11110000 | tag);
    vxm_test_rom_poke32(at + 8, 0x22220000 | tag);
    vxm_test_rom_poke32(at + 12, 0x33330000 | tag);
}

// Lists whose codes name the frame they come from: charge 0x01nn, record 0's loop
// 0x02nn (at LOOP and at the state's own address), head 0x03nn, muzzle 0x04nn, impact
// 0x05nn; stream frames 0x6000 + offset, column entries 0x7000 + offset from block 1.
// Level entries all equal the loop-end code 0x0C00.
void rom_tables(const State& s) {
    for (uint32_t i = 0; i < 32; ++i) frame16(LOOP + 16 * i, 0x0200 + i, 0x20 + i);
    for (uint32_t i = 0; i < 16; ++i) {
        frame16(CHARGE + 16 * i, 0x0100 + i, i);
        frame16(s.charged + 16 * i, 0x0280 + i, 0x28 + i);
        vxm_test_rom_poke16(HEADL + 8 * i, 0x0300 + i);
        vxm_test_rom_poke16(HEADL + 8 * i + 2, 0x0606);
        vxm_test_rom_poke32(HEADL + 8 * i + 4, 0x44440000 | i);
        frame16(MUZZLEL + 16 * i, 0x0400 + i, 0x40 + i);
        frame16(IMPACTL + 16 * i, 0x0500 + i, 0x50 + i);
    }
    for (uint32_t off = 0; off < 192; off += 8) {
        vxm_test_rom_poke16(s.stream + off, 0x6000 + off);
        vxm_test_rom_poke16(s.stream + off + 2, 0x0203);
        vxm_test_rom_poke32(s.stream + off + 4, 0x66660000 | off);
    }
    for (uint32_t off = 96; off < 96 * 5; off += 12) {
        vxm_test_rom_poke16(s.column + off, 0x7000 + off);
        vxm_test_rom_poke16(s.column + off + 2, 0x0204);
        vxm_test_rom_poke32(s.column + off + 4, 0x77770000 | off);
        vxm_test_rom_poke32(s.column + off + 8, 0x0B000000 | off);
    }
    for (uint32_t i = 0; i < 32; i += 2) vxm_test_rom_poke16(s.levels + i, 0x0C00);
    for (uint32_t i = 0; i < 12; ++i) vxm_test_rom_poke8(CANCEL_WOBBLE + i, 0);
}

// The 94-byte template: charge count `charge`, level index `level`; head, muzzle and
// impact hidden; the pointers of player 1.
void rom_template(const State& s, uint32_t charge, uint32_t level) {
    const uint32_t t = s.start;
    vxm_test_rom_poke32(t, 0x0A0B0C0D);
    vxm_test_rom_poke16(t + 4, 0x0909);
    const uint32_t longs[8] = {0x01020304, 0x05060708, 0x090A0B0C, CHARGE, 0x0C000000 | charge,
                               0x5A5A0000 | level, ANCHOR1, DX1};
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke32(t + 6 + 4 * i, longs[i]);
    const uint32_t five[5] = {0x00000010, LOOP, HEADL, MUZZLEL, IMPACTL};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke32(t + 38 + 4 * i, five[i]);
    const uint32_t parts[3][3] = {{0x83000631, HEADL, 0x0D000000}, {0x83000632, MUZZLEL, 0x0E000000},
                                  {0x83000633, IMPACTL, 0x0F000000}};
    for (uint32_t p = 0; p < 3; ++p)
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke32(t + 58 + 12 * p + 4 * i, parts[p][i]);
}

void begin(const State& s) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    rom_tables(s);
    vxm_rig_w32(ANCHOR1, 0x10002000);
    vxm_rig_w32(ANCHOR2, 0x18002800);
}

int frame(const State& s) {
    CPU.a[5] = SLOT56;
    CPU.a[6] = REC0;
    return vxm_rig_call(s.entry);
}

// A controller in the beam set by hand (player 1, sub-record at 0x1000, 0x2000): timer
// 50, the head done and hidden, muzzle shown, impact hidden and never shown.
void beam(const State& s, bool column) {
    vxm_rig_w16(REC0, (column ? 0x9D00 : 0x8500) | s.state);
    vxm_rig_w32(REC0 + 24, LOOP);
    vxm_rig_w16(REC0 + 28, 0x0C00);
    vxm_rig_w16(REC0 + 34, 16);
    vxm_rig_w32(REC0 + 36, ANCHOR1);
    vxm_rig_w32(REC0 + 40, DX1);
    vxm_rig_w16(REC0 + 44, 0);
    vxm_rig_w16(REC0 + 46, 16);
    vxm_rig_w32(REC0 + 48, LOOP);
    vxm_rig_w32(REC0 + 52, HEADL);
    vxm_rig_w32(REC0 + 56, MUZZLEL);
    vxm_rig_w32(REC0 + 60, IMPACTL);
    vxm_rig_w16(SLOT56 + 62, 50);
    vxm_rig_w32(SLOT56 + 58, s.column + 96);
    vxm_rig_w16(rec(HEAD), 0x8300);
    vxm_rig_w16(rec(HEAD) + 30, 1);
    vxm_rig_w32(rec(HEAD) + 24, HEADL);
    vxm_rig_w16(rec(MUZZLE), 0x8100);
    vxm_rig_w32(rec(MUZZLE) + 24, MUZZLEL);
    vxm_rig_w16(rec(IMPACT), 0x8300);
    vxm_rig_w32(rec(IMPACT) + 24, IMPACTL);
}

void segment(uint32_t n, uint32_t x, uint32_t from) {
    vxm_rig_w16(rec(n), 0x8100);
    vxm_rig_w16(rec(n) + 6, x);
    vxm_rig_w32(rec(n) + 24, from);
}

}  // namespace

TEST(CancelBeams, EntriesCostTheirBranchMore) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        uint64_t cost[2];
        for (int via_entry = 0; via_entry < 2; ++via_entry) {
            begin(s);
            beam(s, false);
            CPU.a[5] = SLOT56;
            CPU.a[6] = REC0;
            ASSERT_EQ(vxm_rig_call(via_entry ? s.entry : s.handler), 0);
            cost[via_entry] = CPU.cycles;
            EXPECT_EQ(r16(SLOT56 + 62), 49u);
        }
        EXPECT_EQ(cost[1], cost[0] + 10);
    }
}

// The handler's own cycles of one frame through its table entry: the part step it ends
// in (or the end reset's call of it) left out.
uint64_t own_cycles(const State& s) {
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(frame(s), 0);
    const uint64_t total = CPU.cycles - before;
    const uint64_t step = vxm_rig_entry_cycles(PART_STEP);
    vxm_rig_trace_entries(false);
    return total - step;
}

TEST(CancelBeams, TheStartCostsByOwner) {
    // Entry branch 10; BSET #0,(A6) 16; BNE.S 8; LEA 12; MOVE.L (A0)+,2(A6) 24;
    // MOVE.W (A0)+,10(A6) 16; LEA 8; MOVEQ 4; eight longs 8 x 20 + 7 x 10 + 14 = 244;
    // TST.B abs 16; BPL.S 10 (player 2: 8, then two MOVE.L #,d(A6) of 24); MOVEQ 4;
    // five longs 154; LEA 8; MOVEQ 4; three parts 3 x 76 + 2 x 10 + 14 = 262;
    // MOVEA.L 16; MOVE.L (A3),6(A6) 24; MOVE.W # 16; MOVE.L # 24; MOVE.W # 16;
    // CLR.W abs 20; BRA 10.
    for (const State& s : kStates) {
        for (const bool p2 : {false, true}) {
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(p2);
            begin(s);
            rom_template(s, 3, 16);
            vxm_rig_w16(REC0, 0x8000 | (p2 ? 0x80 : 0) | s.state);
            EXPECT_EQ(own_cycles(s), p2 ? 972u : 926u);
        }
    }
}

TEST(CancelBeams, ARunOutCostsByItsLevelStep) {
    // Against the first run-out (BEQ.S to the relay, 10): a level step with an equal
    // entry adds BEQ.S not taken 8 - 10, SUBQ.W 16, BCS.W not taken 12, MOVE.W 12,
    // LEA abs 12, ADDA.W 8, MOVE.W (A0)+ 8, CMP.W 12, BEQ.S 10: 88. A changed entry adds
    // to that BEQ.S not taken 8 - 10, MOVE.W D1,d(A6) 12, three MOVE.W (A0)+,d(A6) 48,
    // four ADDI.W 80 and four MOVE.L d(A6),d(A6) 112: 250; state 3's copy of the new
    // frame (MOVEA.L 16, two MOVE.W 32, three MOVE.L 72) another 120.
    const uint64_t changed_more[2] = {370, 250};
    for (int i = 0; i < 2; ++i) {
        const State& s = kStates[i];
        SCOPED_TRACE(s.name);
        uint64_t cost[3];
        for (int run = 0; run < 3; ++run) {
            begin(s);
            beam(s, run > 0);
            if (run == 2) vxm_test_rom_poke16(s.levels + 8, 0x0C01);
            vxm_rig_w16(SLOT56 + 62, 0);
            cost[run] = own_cycles(s);
            EXPECT_EQ(r32(SLOT56 + 58), s.column + 192);
        }
        EXPECT_EQ(cost[1], cost[0] + 88);
        EXPECT_EQ(cost[2], cost[1] + changed_more[i]);
    }
}

TEST(CancelBeams, EachStateChecksAtItsOwnBranches) {
    // The last check point of a frame is its last segment walk's DBRA, in the running
    // state's own code: state 3 from 0x00BFF8, state 5 from 0x00CBF8, each below its
    // template.
    const uint32_t code[2][2] = {{0x00BFF8, 0x00C50A}, {0x00CBF8, 0x00D0F6}};
    for (int i = 0; i < 2; ++i) {
        const State& s = kStates[i];
        for (const bool column : {false, true}) {
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(column);
            begin(s);
            beam(s, column);
            CPU.loop_pc = 0;
            ASSERT_EQ(frame(s), 0);
            EXPECT_GE(CPU.loop_pc, code[i][0]);
            EXPECT_LT(CPU.loop_pc, code[i][1]);
        }
    }
}

TEST(CancelBeams, TimelineByChargeCountAndLevelIndex) {
    for (const State& s : kStates) {
        for (uint32_t n : {1u, 5u}) {
            for (uint32_t k : {0u, 1u, 3u}) {
                SCOPED_TRACE(s.name);
                SCOPED_TRACE(n);
                SCOPED_TRACE(k);
                begin(s);
                rom_template(s, n, 8 * k);
                vxm_rig_w16(REC0, 0x8000 | s.state);
                vxm_rig_w16(w_fx_variant1, 0x1234);
                vxm_rig_w16(ANCHOR1 + 50, 38);   // sliding: the wobble index stays as set
                const uint32_t last = n + 95 + 3 * k;
                for (uint32_t f = 1; f <= last; ++f) {
                    SCOPED_TRACE(f);
                    vxm_rig_trace_entries(true);
                    ASSERT_EQ(frame(s), 0);
                    // Every frame but the last ends in the part step, entered by a branch.
                    const auto& log = vxm_rig_entry_log();
                    int steps = 0;
                    uint32_t step_sp = 0;
                    for (const auto& e : log)
                        if (e.address == PART_STEP && !steps++) step_sp = e.a[7];
                    EXPECT_EQ(steps, 1);
                    // The last frame's comes by a call from the end reset.
                    EXPECT_EQ(step_sp, f < last ? 0x110000u - 4 : 0x110000u - 8);
                    vxm_rig_trace_entries(false);
                    const uint32_t flags = r8(REC0);
                    if (f == 1) {
                        EXPECT_EQ(flags, 0x81u);
                        EXPECT_EQ(r16(SLOT56 + 52), 8u);
                        EXPECT_EQ(r32(SLOT56 + 58), s.column);
                        EXPECT_EQ(r16(SLOT56 + 62), 90u);
                        EXPECT_EQ(r16(w_fx_variant1), 0u);
                        EXPECT_EQ(r16(REC0 + 30), n);
                    } else if (f <= n) {
                        EXPECT_EQ(flags, 0x81u);
                        EXPECT_EQ(r16(REC0 + 4), 0x0100u + f - 2);
                    } else if (f == n + 1) {
                        EXPECT_EQ(flags, 0x85u);
                        EXPECT_EQ(r8(rec(HEAD)), 0x81u);
                        EXPECT_EQ(r8(rec(MUZZLE)), 0x81u);
                        EXPECT_EQ(r16(rec(2)), 0u);
                    } else if (f <= n + 91) {
                        EXPECT_EQ(flags & 0x18, 0u);
                        EXPECT_EQ(r16(SLOT56 + 62), n + 91 - f);
                    } else if (f == n + 92) {
                        EXPECT_EQ(flags & 0x18, 0x18u);
                        EXPECT_EQ(r16(REC0 + 34), 8 * k);
                        EXPECT_EQ(r32(SLOT56 + 58), s.column + 96);
                    } else if (f < last) {
                        const uint32_t steps_done = (f - (n + 92)) / 3;
                        EXPECT_EQ(r16(REC0 + 34), 8 * (k - steps_done));
                        EXPECT_EQ(r32(SLOT56 + 58), s.column + 96 * (1 + steps_done));
                    } else {
                        EXPECT_EQ(r16(REC0), 0u);
                        EXPECT_EQ(r16(SLOT56 + 44), 40u);
                    }
                    if (f < last) {
                        EXPECT_NE(r16(REC0), 0u);
                    }
                }
            }
        }
    }
}

TEST(CancelBeams, ALevelIndexOffTheEightsReadsItsOwnEntries) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        begin(s);
        beam(s, true);
        vxm_rig_w16(REC0 + 34, 8 * 2 + 2);
        vxm_test_rom_poke16(s.levels + 10, 0x0C11);
        vxm_test_rom_poke16(s.levels + 2, 0x0C03);
        std::vector<uint32_t> taken;
        for (int step = 0; step < 3; ++step) {
            vxm_rig_w16(SLOT56 + 62, 0);
            ASSERT_EQ(frame(s), 0);
            taken.push_back(r16(REC0) ? r16(REC0 + 28) : 0);
        }
        EXPECT_EQ(taken, (std::vector<uint32_t>{0x0C11, 0x0C03, 0}));
    }
}

TEST(CancelBeams, WhereTheStatesPart) {
    struct Want {
        uint32_t head_x, head_size, head_offsets, muzzle_size, muzzle_offsets;
        uint32_t code_after_level, code_next_frame;   // record 0 at the level change, next frame
        uint32_t stream_at_stop, head_at_relay, head_wrapped;
    };
    // state 3, state 5
    const Want want[2] = {
        {0x1600, 0x0608, 0xF540F000, 0x0407, 0xFE00F200, 0x0213, 0x0213, 0x8100, 0x1C00, 0x83},
        {0x0C00, 0x0707, 0xFA00F200, 0x0408, 0x0000F000, 0x0200, 0x0213, 0x0000, 0x2200, 0x81},
    };
    for (int i = 0; i < 2; ++i) {
        const State& s = kStates[i];
        const Want& w = want[i];
        SCOPED_TRACE(s.name);
        // The charge's end.
        begin(s);
        rom_template(s, 1, 16);
        vxm_rig_w16(REC0, 0x8000 | s.state);
        ASSERT_EQ(frame(s), 0);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r32(rec(HEAD) + 6), (w.head_x << 16) | 0x2000);
        EXPECT_EQ(r32(rec(MUZZLE) + 6), (w.head_x << 16) | 0x2000);
        EXPECT_EQ(r16(rec(HEAD) + 4), 0x0D00u);
        EXPECT_EQ(r16(rec(HEAD) + 10), w.head_size);
        EXPECT_EQ(r32(rec(HEAD) + 12), w.head_offsets);
        EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0E00u);
        EXPECT_EQ(r16(rec(MUZZLE) + 10), w.muzzle_size);
        EXPECT_EQ(r32(rec(MUZZLE) + 12), w.muzzle_offsets);
        EXPECT_EQ(r32(REC0 + 24), s.charged);
        // The segment attr.
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r32(rec(2)), s.segment_head);
        // A level change: record 0's new list at once (3) or from the next frame (5).
        begin(s);
        beam(s, true);
        vxm_test_rom_poke16(s.levels + 8, 0x0C01);
        vxm_rig_w32(REC0 + 48, LOOP + 0x100);   // +48 after the change: LOOP + 0x130, frame 19
        vxm_rig_w16(SLOT56 + 62, 0);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(REC0 + 4), w.code_after_level);
        EXPECT_EQ(r32(REC0 + 24), LOOP + 0x130);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(REC0 + 4), w.code_next_frame);
        // A stream segment reaching the stop x exactly; a column one stays in both.
        for (int column = 0; column < 2; ++column) {
            begin(s);
            beam(s, column != 0);
            segment(2, 0x2C00, s.stream);
            vxm_rig_w16(REACH, 0x3000);
            vxm_rig_w32(BLOCKER, 0x001054F6);
            ASSERT_EQ(frame(s), 0);
            EXPECT_EQ(r16(rec(2)), column ? 0x8100u : w.stream_at_stop) << column;
        }
        // The relay's stop at the head.
        begin(s);
        beam(s, true);
        vxm_rig_w16(SLOT56 + 62, 0);
        vxm_rig_w16(rec(HEAD), 0x8100);
        vxm_rig_w16(rec(HEAD) + 6, 0x2000);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(rec(HEAD) + 6), w.head_at_relay);
        // A head wrapped below 0.
        begin(s);
        beam(s, false);
        vxm_rig_w16(rec(HEAD), 0x8100);
        vxm_rig_w16(rec(HEAD) + 30, 0);
        vxm_rig_w16(rec(HEAD) + 6, 0x9C00);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r8(rec(HEAD)), w.head_wrapped);
        EXPECT_EQ(r16(rec(HEAD) + 30), w.head_wrapped == 0x83 ? 1u : 0u);
        EXPECT_EQ(r16(rec(HEAD) + 6), w.head_wrapped == 0x83 ? 0x9C00u : 0xA000u);
        // Both hide at 0x5E00; both fly at 0x5DFF.
        for (uint32_t x : {0x59FFu, 0x5A00u}) {
            begin(s);
            beam(s, false);
            vxm_rig_w16(rec(HEAD), 0x8100);
            vxm_rig_w16(rec(HEAD) + 30, 0);
            vxm_rig_w16(rec(HEAD) + 6, x);
            ASSERT_EQ(frame(s), 0);
            EXPECT_EQ(r8(rec(HEAD)), x == 0x59FF ? 0x81u : 0x83u) << x;
        }
    }
}

TEST(CancelBeams, LevelEntriesAndTheColumnSet) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        // Equal to +28: nothing changes but the column set.
        begin(s);
        beam(s, true);
        vxm_rig_w16(SLOT56 + 62, 0);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(REC0 + 34), 8u);
        EXPECT_EQ(r32(SLOT56 + 58), s.column + 192);
        EXPECT_EQ(r32(REC0 + 48), LOOP);
        EXPECT_EQ(r32(REC0 + 52), HEADL);
        EXPECT_EQ(r16(rec(MUZZLE) + 28), 0u);
        // A changed entry.
        begin(s);
        beam(s, true);
        vxm_test_rom_poke16(s.levels + 8, 0x0C01);
        vxm_test_rom_poke16(s.levels + 10, 0x0D01);
        vxm_test_rom_poke16(s.levels + 12, 0x0E01);
        vxm_test_rom_poke16(s.levels + 14, 0x0F01);
        vxm_rig_w16(SLOT56 + 62, 0);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(REC0 + 28), 0x0C01u);
        EXPECT_EQ(r16(rec(HEAD) + 28), 0x0D01u);
        EXPECT_EQ(r16(rec(MUZZLE) + 28), 0x0E01u);
        EXPECT_EQ(r16(rec(IMPACT) + 28), 0x0F01u);
        EXPECT_EQ(r32(REC0 + 48), LOOP + 48);
        EXPECT_EQ(r32(REC0 + 52), HEADL + 24);
        EXPECT_EQ(r32(REC0 + 56), MUZZLEL + 48);
        EXPECT_EQ(r32(REC0 + 60), IMPACTL + 48);
        EXPECT_EQ(r32(rec(HEAD) + 24), HEADL + 24);
        EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0403u);   // the muzzle's new loop at once
        EXPECT_EQ(r32(SLOT56 + 58), s.column + 192);
        // The first run-out steps no level.
        begin(s);
        beam(s, false);
        vxm_rig_w16(SLOT56 + 62, 0);
        vxm_rig_w32(SLOT56 + 58, s.column);
        vxm_test_rom_poke16(s.levels + 8, 0x0C01);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(REC0 + 34), 16u);
        EXPECT_EQ(r16(REC0 + 28), 0x0C00u);
        EXPECT_EQ(r8(REC0) & 0x18, 0x18u);
        EXPECT_EQ(r32(SLOT56 + 58), s.column + 96);
    }
}

TEST(CancelBeams, ATargetAndItsRelease) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        begin(s);
        beam(s, true);
        vxm_rig_w16(rec(HEAD), 0x8100);
        vxm_rig_w16(rec(HEAD) + 30, 0);
        vxm_rig_w16(rec(HEAD) + 6, 0x2000);
        segment(2, 0x2000, s.stream);
        segment(3, 0x2E00, s.stream);
        vxm_rig_w16(REACH, 0x3000);
        vxm_rig_w32(BLOCKER, 0x001054F6);
        for (int f = 0; f < 2; ++f) {
            ASSERT_EQ(frame(s), 0);
            EXPECT_EQ(r8(rec(HEAD)), 0x83u);
            EXPECT_EQ(r16(rec(HEAD) + 30), 0u);          // the flag kept
            EXPECT_EQ(r16(rec(HEAD) + 6), 0x2000u);
            EXPECT_EQ(r8(rec(IMPACT)), 0x81u);
            EXPECT_EQ(r32(rec(IMPACT) + 6), 0x30002000u);
            EXPECT_EQ(r16(rec(IMPACT) + 4), 0x0500u + (uint32_t)f);
            if (f == 0) {
                // 0x2E00 + 0x400 passes the stop: freed; the new root takes the next free record.
                EXPECT_EQ(r16(rec(3)), 0u);
                EXPECT_EQ(r16(rec(2) + 6), 0x2400u);
                EXPECT_EQ(r16(rec(4) + 6), 0x1600u);
            }
        }
        // The target goes: the impact holds one frame, then hides and the head restarts.
        vxm_rig_w16(REACH, 0x5800);
        vxm_rig_w32(BLOCKER, 0);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r8(rec(IMPACT)), 0x81u);
        EXPECT_EQ(r16(rec(IMPACT) + 6), 0x3000u);
        EXPECT_EQ(r8(REC0) & 0x60, 0x20u);
        EXPECT_EQ(r8(rec(HEAD)), 0x83u);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r8(rec(IMPACT)), 0x83u);
        EXPECT_EQ(r8(rec(HEAD)), 0x81u);
        EXPECT_EQ(r32(rec(HEAD) + 6), 0x34002000u);
        EXPECT_EQ(r16(rec(HEAD) + 30), 0u);
        EXPECT_EQ(r8(REC0) & 0x60, 0x60u);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(rec(HEAD) + 6), 0x3800u);
    }
}

TEST(CancelBeams, TheOwnersMove) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        // A relay with dx 0x40: laid from x + 0x600 - dx, then the column step of the same
        // frame moves it on to x + 0xA00 and places the new root at x + 0x600.
        begin(s);
        beam(s, true);
        vxm_rig_w16(SLOT56 + 62, 0);
        vxm_rig_w16(DX1, 0x40);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(rec(2) + 6), 0x1A00u);
        EXPECT_EQ(r16(rec(3) + 6), 0x1E00u);
        uint32_t root = 0;
        for (uint32_t n = 2; n <= 41; ++n)
            if (r16(rec(n)) && r16(rec(n) + 6) == 0x1600) root = n;
        EXPECT_NE(root, 0u);
        // The stream and the head move 0x400 + dx.
        begin(s);
        beam(s, false);
        vxm_rig_w16(DX1, 0x40);
        vxm_rig_w16(rec(HEAD), 0x8100);
        vxm_rig_w16(rec(HEAD) + 30, 0);
        vxm_rig_w16(rec(HEAD) + 6, 0x3000);
        segment(2, 0x2000, s.stream);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r16(rec(2) + 6), 0x2440u);
        EXPECT_EQ(r16(rec(HEAD) + 6), 0x3440u);
        EXPECT_EQ(r32(rec(3) + 6), 0x16002000u);
        EXPECT_EQ(r32(rec(3) + 20), 0x0C000C00u);
        EXPECT_EQ(r32(rec(3)), s.segment_head);
    }
}

TEST(CancelBeams, PlayerTwoAndTheRegisters) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        begin(s);
        rom_template(s, 3, 16);
        vxm_rig_w16(REC0, 0x8080 | s.state);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(r32(REC0 + 36), ANCHOR2);
        EXPECT_EQ(r32(REC0 + 40), DX2);
        EXPECT_EQ(r32(REC0 + 6), 0x18002800u);
        EXPECT_EQ(CPU.a[5], SLOT56);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.a[6], ANCHOR2 - 6);
        ASSERT_EQ(frame(s), 0);
        EXPECT_EQ(CPU.a[6], ANCHOR2 - 6);
    }
}

TEST(CancelBeams, RunItsCourseOnTheSyntheticImage) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        begin(s);
        const std::vector<uint8_t> image = vxm_test_game_program();
        std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
        vxm_rig_w16(REC0, 0x8000 | s.state);
        int frames = 0;
        while (r16(REC0) != 0 && frames < 200) {
            ASSERT_EQ(frame(s), 0);
            ++frames;
        }
        // Three charge frames, two level steps: the end on frame N + 95 + 3k.
        EXPECT_EQ(frames, 3 + 95 + 3 * 2);
    }
}
