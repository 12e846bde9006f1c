// The players' afterimages: the histories advance on every call, five copies from the
// entries recorded 15, 12, 9, 6 and 3 calls ago are drawn on odd frames only, and each
// player's routine keeps to its own buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBank = 0x404000;

struct Buffers {
    uint32_t pos, codes, player, entry;
};
const Buffers kP1{w_p1_trail, w_p1_trail_codes, w_player1, 0x009DD8};
const Buffers kP2{w_p2_trail, w_p2_trail_codes, w_player2, 0x009DCA};

// History entry j: x 0x0400 + 64 j and y 0x0800 + 64 j (pixel j and 16 + j once drawn),
// code 0x0100 + j; entry 2's x 0x0200 and entry 14's code 0xFFF0 test the wraps.
void fill(const Buffers& b, uint32_t salt) {
    for (uint32_t j = 0; j < 16; ++j) {
        vxm_rig_w16(b.pos + 4 * j, 0x0400 + 64 * j + salt);
        vxm_rig_w16(b.pos + 4 * j + 2, 0x0800 + 64 * j + salt);
        vxm_rig_w16(b.codes + 2 * j, 0x0100 + j + salt);
    }
    vxm_rig_w16(b.pos + 8, 0x0200 + salt);
    vxm_rig_w16(b.codes + 28, 0xFFF0);
    vxm_rig_w16(b.player + 4, 0x0ABC);
    vxm_rig_w32(b.player + 6, 0x12345678);
}

void begin(uint32_t frame) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, frame);
    vxm_rig_w32(w_sprite_base, kBank);
    vxm_rig_w32(w_sprite_ptr, kBank);
    for (uint32_t a = kBank; a < kBank + 0x60; a += 2) vxm_rig_w16(a, 0xEEEE);
}

int call(const Buffers& b) {
    CPU.a[6] = b.player;
    CPU.a[5] = 0x100DC2;
    return vxm_rig_call(b.entry);
}

void expect_shifted(const Buffers& b) {
    for (uint32_t k = 1; k < 16; ++k) {
        SCOPED_TRACE(k);
        const uint32_t j = k - 1;
        EXPECT_EQ(vxm_rig_r16(b.pos + 4 * k), j == 2 ? 0x0200u : 0x0400u + 64 * j);
        EXPECT_EQ(vxm_rig_r16(b.pos + 4 * k + 2), 0x0800u + 64 * j);
        EXPECT_EQ(vxm_rig_r16(b.codes + 2 * k), j == 14 ? 0xFFF0u : 0x0100u + j);
    }
    EXPECT_EQ(vxm_rig_r32(b.pos), 0x12345678u);
    EXPECT_EQ(vxm_rig_r16(b.codes), 0x0ABCu);
}

}  // namespace

TEST(Afterimages, AnEvenFrameDrawsNothingButShiftsTheHistories) {
    for (const Buffers* b : {&kP1, &kP2}) {
        SCOPED_TRACE(b->entry);
        begin(0x0010);
        fill(*b, 0);
        ASSERT_EQ(call(*b), 0);
        expect_shifted(*b);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), kBank);
        EXPECT_EQ(vxm_rig_r16(kBank), 0xEEEEu);
        EXPECT_EQ(CPU.a[6], b->player);
        EXPECT_EQ(CPU.a[5], 0x100DC2u);
    }
}

TEST(Afterimages, AnOddFrameDrawsFiveCopiesOldestFirst) {
    struct Copy {
        uint16_t code, x, y;
    };
    // The entries recorded 15, 12, 9, 6 and 3 calls ago: history entries 14, 11, 8, 5, 2
    // before the shift, with the code bases 0x0276, 0x023A, 0x01FE, 0x01C2, 0x0186.
    const Copy copies[5] = {
        {0x0266, 14, 30},     // 0x0276 + 0xFFF0, 16-bit
        {0x0345, 11, 27},     // 0x023A + 0x010B
        {0x0306, 8, 24},
        {0x02C7, 5, 21},
        {0x0288, 0x3F8, 18},  // x 0x0200: (0x0200 - 0x0400) & 0xFFFF >> 6
    };
    for (const Buffers* b : {&kP1, &kP2}) {
        SCOPED_TRACE(b->entry);
        begin(0x0011);
        fill(*b, 0);
        const uint64_t boundaries = CPU.boundary_count;
        ASSERT_EQ(call(*b), 0);
        expect_shifted(*b);
        ASSERT_EQ(vxm_rig_r32(w_sprite_ptr), kBank + 5 * 16);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const uint32_t e = kBank + 16 * (uint32_t)i;
            EXPECT_EQ(vxm_rig_r16(e), 0x0C30u);
            EXPECT_EQ(vxm_rig_r16(e + 2), copies[i].code);
            EXPECT_EQ(vxm_rig_r16(e + 4), copies[i].x);
            EXPECT_EQ(vxm_rig_r16(e + 6), copies[i].y);
            EXPECT_EQ(vxm_rig_r16(e + 8), 0x0202u);
            for (uint32_t o = 10; o < 16; o += 2) EXPECT_EQ(vxm_rig_r16(e + o), 0xEEEEu);
        }
        EXPECT_EQ(vxm_rig_r16(kBank + 80), 0xEEEEu);
        EXPECT_EQ(CPU.boundary_count - boundaries, 4u);
        EXPECT_EQ(CPU.loop_pc, 0x009E5Cu);
    }
}

TEST(Afterimages, EachPlayerWritesOnlyItsOwnBuffers) {
    const Buffers* pairs[2][2] = {{&kP1, &kP2}, {&kP2, &kP1}};
    for (auto& pair : pairs) {
        const Buffers& own = *pair[0];
        const Buffers& other = *pair[1];
        SCOPED_TRACE(own.entry);
        begin(0x0011);
        fill(own, 0);
        fill(other, 3);
        ASSERT_EQ(call(own), 0);
        expect_shifted(own);
        for (uint32_t j = 0; j < 16; ++j) {
            EXPECT_EQ(vxm_rig_r16(other.pos + 4 * j + 2), 0x0803u + 64 * j) << j;
            if (j != 14) {
                EXPECT_EQ(vxm_rig_r16(other.codes + 2 * j), 0x0103u + j) << j;
            }
        }
    }
}

TEST(Afterimages, TheCopiesStopAtTheEndOfTheSpriteBank) {
    begin(0x0011);
    fill(kP1, 0);
    vxm_rig_w32(w_sprite_ptr, kBank + 0x4000 - 32);   // room for two entries
    for (uint32_t a = kBank + 0x4000 - 32; a < kBank + 0x4000 + 16; a += 2) vxm_rig_w16(a, 0xEEEE);
    ASSERT_EQ(call(kP1), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), kBank + 0x4000);
    EXPECT_EQ(vxm_rig_r16(kBank + 0x4000 - 32 + 2), 0x0266u);
    EXPECT_EQ(vxm_rig_r16(kBank + 0x4000 - 16 + 2), 0x0345u);
    EXPECT_EQ(vxm_rig_r16(kBank + 0x4000), 0xEEEEu);   // the next bank untouched
    expect_shifted(kP1);
}

namespace {

// What a call leaves.
using Outcome = VxmRigRunEnd;
Outcome outcome(const Buffers& b, uint32_t frame, uint32_t list, bool shortcuts, uint64_t limit, bool traced) {
    begin(frame);
    fill(b, 0x13);
    vxm_rig_w32(w_sprite_ptr, list);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D0D0D0u + (uint32_t)i;
    CPU.flag_x = 1;
    vxm_rig_trace_entries(traced);
    return vxm_rig_run_end(shortcuts, limit, [&] { return call(b); });
}

}  // namespace

// The five turns made in one step leave what they leave one by one, on even and odd
// frames, for both players and into a list that fills up on the way; they are not made
// so where the last check point reaches the cycle limit or entries are traced. By hand,
// from player 1's entry: its two LEA (xxx).L 24; MOVEA.L (xxx).L 20, two LEA d16 16,
// MOVE.W #,D2 8, MOVEQ 4: 48; an even turn three MOVE.L -(A2),4(A2) of 26 and MOVE.W
// -(A3),2(A3) of 18, BTST #0,(xxx).L 20, BEQ.S taken 10, SUBI.W 8, SUBQ.W 4: 174, with its
// BNE.S taken 10 (the last one not, 8); an odd turn's copy instead of the BEQ's 10: 8,
// MOVE.W #,(A4)+ 12, MOVE.W 6(A3),D0 12, ADD.W 4, MOVE.W D0,(A4)+ 8, twice MOVE.W d16,Dn
// 12, SUBI.W 8, LSR.W #6 18, MOVE.W Dn,(A4)+ 8, MOVE.W #,(A4)+ 12 and LEA 8: 320 a turn;
// then MOVE.L A4,(xxx).L 20, MOVE.L 6(A6),(A0) 24, MOVE.W 4(A6),(A1) 16 and RTS 16. So
// 24 + 48 + 5 x 174 + 4 x 10 + 8 + 76 = 1066 on an even frame, the fourth check point at
// 48 + 4 x 184 = 784 after the LEAs; 1796 on an odd one, that check point at 1368.
TEST(Afterimages, TheTurnsInOneStepLeaveWhatTheirInstructionsLeave) {
    struct Case {
        const char* what;
        const Buffers* b;
        uint32_t frame, list;
        uint64_t limit;
        bool traced, passed;
        uint64_t cycles;
    };
    const uint32_t full = kBank + 0x4000 - 2 * 16;   // room for two copies
    const Case cases[] = {
        {"player 1, an even frame", &kP1, 0x10, kBank, 0, false, true, 1066},
        {"player 1, an odd frame", &kP1, 0x11, kBank, 0, false, true, 1796},
        {"player 2, an odd frame", &kP2, 0x11, kBank, 0, false, true, 1796 + 10},
        {"player 1, an odd frame into a list with room for two", &kP1, 0x11, full, 0, false, true, 0},
        {"the limit at an even frame's last check point", &kP1, 0x10, kBank, 24 + 784, false, false, 0},
        {"the limit a cycle after it", &kP1, 0x10, kBank, 24 + 785, false, true, 0},
        {"the limit at an odd frame's last check point", &kP1, 0x11, kBank, 24 + 1368, false, false, 0},
        {"the limit a cycle after it, odd", &kP1, 0x11, kBank, 24 + 1369, false, true, 0},
        {"traced", &kP1, 0x11, kBank, 0, true, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Outcome on = outcome(*k.b, k.frame, k.list, true, k.limit, k.traced);
        const Outcome off = outcome(*k.b, k.frame, k.list, false, k.limit, k.traced);
        EXPECT_TRUE(on.work == off.work) << "work RAM";
        EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
        EXPECT_EQ(on.sr, off.sr);
        EXPECT_EQ(on.loop_pc, off.loop_pc);
        EXPECT_EQ(on.cycles, off.cycles);
        EXPECT_EQ(on.check_points, 4u);
        EXPECT_EQ(off.check_points, 4u);
        EXPECT_EQ(on.passes, k.passed ? 1u : 0u);
        EXPECT_EQ(off.passes, 0u);
        ASSERT_EQ(on.stops.size(), off.stops.size());
        EXPECT_EQ(on.stops.size(), k.limit && !k.passed ? 1u : 0u);
        for (size_t i = 0; i < on.stops.size(); ++i) {
            EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles);
            EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc);
        }
        if (k.cycles) {
            EXPECT_EQ(on.cycles, k.cycles);
        }
    }
}
