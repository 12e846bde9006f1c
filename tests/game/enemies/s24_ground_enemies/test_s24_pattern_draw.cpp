// The pattern animation and sprite output of the enemy library: the three-code steps of
// the anim3 routines by the first part's direction, their countdowns, the single sprite
// of the offset form, and the odd-frame cycles with their lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// ANIM3 works on the drawn record itself, with the code at +4 and a countdown word at +28.
// ANIM3_OFFSET takes a countdown byte through A0 and a code word through A1 instead, with a
// display offset in D3 and D4.
constexpr uint32_t ANIM3 = 0x0161E8, ANIM3_OFFSET = 0x016232;
constexpr uint32_t STEP4_QB = 0x0162A0, STEP4_MAIN = 0x0162C4, STEP1_QB = 0x0162E8;
constexpr uint32_t ADD_REGS = 0x05A7DC;
constexpr int SLOT = 20;
constexpr uint32_t FIRST = ENEMY_SCRATCH;          // the task's first part
constexpr uint32_t OBJ = ENEMY_SCRATCH + 0x100;    // the record drawn (A6)
// The countdown is a byte but the pattern is a word, which the 68000 can only reach at an even
// address, hence the gap of two. A second pattern word fits right behind it at +0x204.
constexpr uint32_t COUNTDOWN = ENEMY_SCRATCH + 0x200, PATTERN = ENEMY_SCRATCH + 0x202;

// Slot 20's first part moving in `dir`; OBJ with code `code`, countdown +28 `count`,
// attribute 0x0C30, position (0x3000, 0x2000), size 0x0101, no display offsets.
void begin(uint8_t dir, uint16_t code, uint16_t count) {
    enemy_begin();
    enemy_task({SLOT, 0x40, 0, 0});
    // The direction is reached through the task: +6 of its record points to the first part, whose
    // byte +27 holds it. OBJ's own byte +27 is 0, which would mean backward, so a routine reading
    // the wrong record would show up in the forward cases.
    vxm_rig_w32(enemy_record(SLOT) + 6, FIRST);
    vxm_rig_w8(FIRST + 27, dir);
    // Word i lands at byte 2i, so the code is at +4, the position at +6 and +8, and the countdown,
    // word 14, at +28. The high byte of 0x0C30 is the colour that the offset tests overwrite at
    // +2.
    const uint16_t words[] = {0x8000, 0x0C30, code, 0x3000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, count, 0};
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(OBJ + 2 * i, words[i]);
}

// Expects begin() to have run, since it only loads the registers: A5 is the task record, A6 the
// record drawn. The tests take a return of 0 as a call that ran to its end.
int call(uint32_t entry) {
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = OBJ;
    return vxm_rig_call(entry);
}

uint16_t code() { return (uint16_t)vxm_rig_r16(OBJ + 4); }
// Entries are 16 bytes long and the list grows upwards, so the distance of the write pointer from
// the bank's start gives their number.
uint32_t sprites() { return (vxm_rig_r32(w_sprite_ptr) - ENEMY_SPRITE_BANK) / 16; }
uint16_t sprite_w(uint32_t n, uint32_t i) { return (uint16_t)vxm_rig_r16(ENEMY_SPRITE_BANK + 16 * n + 2 * i); }

}  // namespace

TEST(Anim3DirDraw, StepsEveryThirdCallAfterTheCountdown) {
    begin(0x28, 0x6000, 5);
    std::vector<int> stepped;
    uint16_t last = code();
    for (int n = 1; n <= 12; ++n) {
        ASSERT_EQ(call(ANIM3), 0);
        if (code() != last) stepped.push_back(n);
        last = code();
    }
    // The loaded 5 is counted down to 0 by calls 1 to 5, and call 6 finds 0 and steps. A step
    // leaves 2 behind, so calls 7 and 8 only count and call 9 steps again.
    EXPECT_EQ(stepped, (std::vector<int>{6, 9, 12}));
    EXPECT_EQ(code(), 0x6000u);   // 0x6001, 0x6002, then round to 0x6000
    EXPECT_EQ(sprites(), 12u);    // drawn on every call
}

TEST(Anim3DirDraw, StepsAndDrawsByDirectionAndFreeze) {
    struct Case {
        const char* what;
        uint8_t dir;
        bool freeze;
        uint16_t code, count;
        uint16_t code_after, count_after;
    };
    // Directions 0x00 to 0x1F step backward, 0x20 to 0x3F forward, and anything from 0x40 up
    // stands. The comparison is unsigned, so 0x80 stands too. A countdown of 0 borrows to 0xFFFF
    // and gets 3 added, giving 2. Only the end of the cycle wraps: from 0x5000 a forward step
    // simply gives 0x5001.
    const Case cases[] = {
        {"countdown 0 steps at once", 0x20, false, 0x6000, 0, 0x6001, 2},
        {"forward wraps", 0x3F, false, 0x6002, 0, 0x6000, 2},
        {"backward wraps", 0x1F, false, 0x6000, 0, 0x6002, 2},
        {"backward", 0x00, false, 0x6002, 0, 0x6001, 2},
        {"off the cycle, forward", 0x20, false, 0x5000, 0, 0x5001, 2},
        {"counting", 0x20, false, 0x6000, 4, 0x6000, 3},
        {"standing", 0x40, false, 0x6001, 0, 0x6001, 0},
        {"standing, high bit", 0x80, false, 0x6001, 0, 0x6001, 0},
        {"frozen", 0x20, true, 0x6001, 0, 0x6001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.dir, c.code, c.count);
        vxm_rig_w16(w_motion_freeze, c.freeze ? 1 : 0);
        // A marker for A4: the freeze test comes before A4 is loaded with the first part, so a
        // frozen call has to leave the marker in place, while a standing one has already replaced
        // it.
        CPU.a[4] = 0x00444444;
        ASSERT_EQ(call(ANIM3), 0);
        EXPECT_EQ(code(), c.code_after);
        EXPECT_EQ(vxm_rig_r16(OBJ + 28), c.count_after);
        EXPECT_EQ(CPU.a[4], c.freeze ? 0x00444444u : FIRST);
        ASSERT_EQ(sprites(), 1u);
        EXPECT_EQ(sprite_w(0, 0), 0x0C30u);
        EXPECT_EQ(sprite_w(0, 1), c.code_after);
        // Positions carry six fraction bits that the entry drops: 0x3000 becomes 0xC0 and 0x2000
        // becomes 0x80.
        EXPECT_EQ(sprite_w(0, 2), 0x3000u >> 6);
        EXPECT_EQ(sprite_w(0, 3), 0x2000u >> 6);
        EXPECT_EQ(sprite_w(0, 4), 0x0101u);
    }
}

TEST(Anim3DirDrawOffset, AttributeByColourAndPosition) {
    struct Case {
        uint8_t colour;
        uint16_t dx, dy;
        uint16_t attr, x, y;   // the entry
    };
    // Colours 0x12 and 0x00 go into the attribute's high byte as they are, while 0x34 and 0x13
    // both give 0x26. The offset is added before the shift, and the shift is unsigned: 0x3000 +
    // 0xCFC0 = 0xFFC0, and 0xFFC0 >> 6 = 0x03FF.
    const Case cases[] = {
        {0x12, 0x0040, 0x0080, 0x1210, 0x00C1, 0x0082},
        {0x00, 0x0000, 0x0000, 0x0010, 0x00C0, 0x0080},
        {0x34, 0xFFC0, 0xFF80, 0x2610, 0x00BF, 0x007E},
        {0x13, 0xCFC0, 0x0000, 0x2610, 0x03FF, 0x0080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.colour << " " << c.dx);
        // Direction 0x40 stands, so the code 0x6001 and the countdown 3 have to come through
        // unchanged and only the attribute and position vary.
        begin(0x40, 0x6000, 0);
        vxm_rig_w8(OBJ + 2, c.colour);
        vxm_rig_w16(PATTERN, 0x6001);
        vxm_rig_w8(COUNTDOWN, 3);
        // Bytes 10 to 15 are words 5 to 7 of the entry. The routine fills only the first five
        // words, so the marker must survive there.
        for (uint32_t i = 10; i < 16; i += 2) vxm_rig_w16(ENEMY_SPRITE_BANK + i, 0x5A5A);
        CPU.a[0] = COUNTDOWN;
        CPU.a[1] = PATTERN;
        // The high halves are markers. D3 and D4 come back holding the final position, but the
        // additions are word-sized and must leave these halves alone, even where the low word is
        // negative, as with 0xFFC0.
        CPU.d[3] = 0x77770000u | c.dx;
        CPU.d[4] = 0x88880000u | c.dy;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(ANIM3_OFFSET), 0);
        ASSERT_EQ(sprites(), 1u);
        EXPECT_EQ(sprite_w(0, 0), c.attr);
        EXPECT_EQ(sprite_w(0, 1), 0x6001u);
        EXPECT_EQ(sprite_w(0, 2), c.x);
        EXPECT_EQ(sprite_w(0, 3), c.y);
        EXPECT_EQ(sprite_w(0, 4), 0x0101u);
        for (uint32_t i = 5; i < 8; ++i) EXPECT_EQ(sprite_w(0, i), 0x5A5Au) << i;
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.attr);
        EXPECT_EQ(CPU.d[3], 0x77770000u | (uint16_t)(0x3000 + c.dx));
        EXPECT_EQ(CPU.d[4], 0x88880000u | (uint16_t)(0x2000 + c.dy));
        EXPECT_EQ(vxm_rig_returns_of(ADD_REGS), std::vector<uint32_t>{0x01629E});
        EXPECT_EQ(vxm_rig_r8(COUNTDOWN), 3u);   // standing: no count
    }
}

TEST(Anim3DirDrawOffset, TwoWordsInARowAndTheRunOutCountdown) {
    begin(0x20, 0x6000, 0);
    vxm_rig_w8(OBJ + 2, 0x12);
    vxm_rig_w8(COUNTDOWN, 0);
    vxm_rig_w16(PATTERN, 0x6002);
    vxm_rig_w16(PATTERN + 2, 0x6000);
    CPU.a[0] = COUNTDOWN;
    CPU.a[1] = PATTERN;
    CPU.d[3] = 0x0100;
    CPU.d[4] = 0x0200;
    ASSERT_EQ(call(ANIM3_OFFSET), 0);
    // A1 moves on to the next pattern word while A0 stays, so one countdown can serve several
    // words drawn in a row.
    EXPECT_EQ(CPU.a[1], PATTERN + 2);
    // The offsets must be loaded again before each call, because the last one left the summed
    // position 0x3100, 0x2200 in these registers.
    CPU.d[3] = 0x0100;
    CPU.d[4] = 0x0200;
    ASSERT_EQ(call(ANIM3_OFFSET), 0);
    EXPECT_EQ(CPU.a[0], COUNTDOWN);
    EXPECT_EQ(CPU.a[1], PATTERN + 4);
    EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0101u);
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 0x6001u);
    EXPECT_EQ(CPU.d[3] & 0xFFFF, 0x3100u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 0x2200u);
    // A countdown of 0 steps on every call and stays 0: the first word forward from
    // 0x6002 round to 0x6000, the second from 0x6000.
    EXPECT_EQ(vxm_rig_r8(COUNTDOWN), 0u);
    EXPECT_EQ(vxm_rig_r16(PATTERN), 0x6000u);
    EXPECT_EQ(vxm_rig_r16(PATTERN + 2), 0x6001u);
    ASSERT_EQ(sprites(), 2u);
    EXPECT_EQ(sprite_w(0, 1), 0x6000u);
    EXPECT_EQ(sprite_w(1, 1), 0x6001u);
    // A loaded countdown counts first.
    vxm_rig_w8(COUNTDOWN, 2);
    // Two calls have moved A1 on by 4, so it is set back to the first word. A0 still points at the
    // countdown.
    CPU.a[1] = PATTERN;
    ASSERT_EQ(call(ANIM3_OFFSET), 0);
    EXPECT_EQ(vxm_rig_r8(COUNTDOWN), 1u);
    EXPECT_EQ(vxm_rig_r16(PATTERN), 0x6000u);
}

TEST(Anim3DirDrawOffset, FullListWritesNothingAtTheSameCycles) {
    uint64_t cycles[2];
    for (int full = 0; full < 2; ++full) {
        begin(0x20, 0x6000, 0);
        vxm_rig_w16(PATTERN, 0x6000);
        vxm_rig_w8(COUNTDOWN, 0);
        // The list counts as full 0x4000 bytes in, which is 1024 entries of 16 bytes.
        const uint32_t ptr = full ? ENEMY_SPRITE_BANK + 0x4000 : ENEMY_SPRITE_BANK;
        vxm_rig_w32(w_sprite_ptr, ptr);
        vxm_rig_w32(ptr, 0x5A5A5A5A);
        CPU.a[0] = COUNTDOWN;
        CPU.a[1] = PATTERN;
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(call(ANIM3_OFFSET), 0);
        // CPU.cycles runs on from one call to the next, so the difference is what counts. It still
        // includes the callee, whose share is taken off below.
        cycles[full] = CPU.cycles - before;
        // Moving with the countdown out, colour 0x0C (the last attribute choice),
        // stepping forward without a wrap: the head 16 + 8 + 16 + 16 + 8, the countdown
        // 12 + 8 + 12, the step 16 + 8 + 12 + 12 + 10, the attribute 8 + 16 + 10 + 12 +
        // 10, the entry's registers 8 + 12 + 12 + 8, JSR 20 and the RTS 16 besides
        // rc_sprite_add_regs.
        EXPECT_EQ(cycles[full] - vxm_rig_entry_cycles(ADD_REGS), 286u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full ? ptr : ptr + 16);
        // Checked for the full list only, since in the other pass the new entry replaces this
        // marker.
        if (full) { EXPECT_EQ(vxm_rig_r32(ptr), 0x5A5A5A5Au); }
        EXPECT_EQ(vxm_rig_r16(PATTERN), 0x6001u);
    }
    // The 286 above leaves out rc_sprite_add_regs, so this equality shows that the callee, too,
    // takes the same time whether or not it finds room.
    EXPECT_EQ(cycles[0], cycles[1]);
}

TEST(OddFrameSteps, OnlyOddFramesStepAndDraw) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t frame;
        uint16_t code, code_after;
        int list;   // 0 none, 1 the sprite list, 2 staging list B
    };
    // Step 4 runs through six codes, 0x6383 to 0x6397, and step 1 through six, 0x64A3 to 0x64A8.
    // The wrap is an exact match after the addition: 0x6397 + 4 = 0x639B goes back to 0x6383, but
    // 0x6394 + 4 = 0x6398 passes the last code and stays. Only bit 0 of the frame count matters.
    const Case cases[] = {
        {"step 4 to B, even frame", STEP4_QB, 0x0010, 0x6397, 0x6397, 0},
        {"step 4 to B, wraps", STEP4_QB, 0x0011, 0x6397, 0x6383, 2},
        {"step 4 to B, steps", STEP4_QB, 0x0011, 0x6383, 0x6387, 2},
        {"step 4 to B, off the cycle", STEP4_QB, 0x0011, 0x6394, 0x6398, 2},
        {"step 4 to the list, even frame", STEP4_MAIN, 0x0100, 0x6397, 0x6397, 0},
        {"step 4 to the list, wraps", STEP4_MAIN, 0x0101, 0x6397, 0x6383, 1},
        {"step 1 to B, even frame", STEP1_QB, 0xFFFE, 0x64A8, 0x64A8, 0},
        {"step 1 to B, wraps", STEP1_QB, 0xFFFF, 0x64A8, 0x64A3, 2},
        {"step 1 to B, steps", STEP1_QB, 0x0003, 0x64A3, 0x64A4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(0x20, c.code, 0);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(c.entry), 0);
        EXPECT_EQ(code(), c.code_after);
        EXPECT_EQ(sprites(), c.list == 1 ? 1u : 0u);
        // Staging list B starts at 0x40E000 and also takes 16 bytes per entry, with the code at
        // +4. An even frame must move neither this pointer nor the sprite list's.
        const uint32_t staged = vxm_rig_r32(w_stage_ptr_b) - 0x40E000;
        EXPECT_EQ(staged, c.list == 2 ? 16u : 0u);
        if (c.list == 2) { EXPECT_EQ(vxm_rig_r16(0x40E000 + 4), c.code_after); }
        if (c.list == 1) { EXPECT_EQ(sprite_w(0, 1), c.code_after); }
    }
}

TEST(OddFrameSteps, OffTheCycleNeverWraps) {
    begin(0x20, 0x6384, 0);
    for (int n = 0; n < 12; ++n) {
        // Set before every call so that each of the twelve falls on an odd frame and steps.
        vxm_rig_w16(w_frame_count, 1);
        ASSERT_EQ(call(STEP4_MAIN), 0);
    }
    // From 0x6384 the steps give 0x6398 and then 0x639C, jumping over the wrap value 0x639B, so
    // all twelve add up: 12 x 4 = 48.
    EXPECT_EQ(code(), 0x6384u + 48);
}

// Own cycles by hand, the drawing routine's (entry to return) apart.
TEST(PatternDrawRoutines, Cycles) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool freeze;
        uint16_t frame, code;
        uint64_t own;
        uint32_t callee;
    };
    // A routine that draws leaves by JMP, so the final RTS is part of the callee's cycles and
    // missing from these sums. With callee 0 nothing is drawn, and the RTS is the routine's own.
    const Case cases[] = {
        // TST.W 16, BNE 8, MOVEA.L 16, CMPI.B 16, BCC 8, SUBQ.W 16, BCC 8, ADDQ.W 16, LEA 8,
        // the step forward 16 + 8 + 12 + 12 + 10, JMP 12.
        {"anim3, a step", ANIM3, false, 0, 0x6000, 182, 0x05A7B0},
        // TST.W 16, BNE 10, JMP 12.
        {"anim3, frozen", ANIM3, true, 0, 0x6000, 38, 0x05A7B0},
        // BTST 20, BEQ 10, RTS 16.
        {"step 4 to B, even frame", STEP4_QB, false, 2, 0x6397, 46, 0},
        // BTST 20, BEQ 8, ADDQ.W 16, CMPI.W 16, BNE 8, MOVE.W 16, JMP 12.
        {"step 4 to B, a wrap", STEP4_QB, false, 3, 0x6397, 96, 0x05A9EE},
        {"step 4 to the list, a wrap", STEP4_MAIN, false, 3, 0x6397, 96, 0x05A7B0},
        // BTST 20, BEQ 8, ADDQ.W 16, CMPI.W 16, BNE 10, JMP 12.
        {"step 1 to B, a step", STEP1_QB, false, 3, 0x64A3, 82, 0x05A9EE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The countdown of 0 makes the anim3 case step on this very call, which is the path its
        // sum describes.
        begin(0x20, c.code, 0);
        vxm_rig_w16(w_motion_freeze, c.freeze ? 1 : 0);
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(call(c.entry), 0);
        const uint64_t callee = c.callee ? vxm_rig_entry_cycles(c.callee) : 0;
        EXPECT_EQ(CPU.cycles - before - callee, c.own);
    }
}
