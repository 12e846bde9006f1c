// Explosions: the starts, the step's script timing, showing and blinking, drift, the end of
// the script (park or release), the drawing routes and the layer-scroll follower. Scripts
// and the three kind tables are synthetic ROM data (s17_explosion_rig.h).
#include <gtest/gtest.h>

#include <vector>

#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

uint64_t movers_and_sound() {
    return vxm_rig_entry_cycles(SOUND_PLAY) + vxm_rig_entry_cycles(MOVE) + vxm_rig_entry_cycles(MOVE_BY);
}

// ---- starts ------------------------------------------------------------------------

struct StartCase {
    const char* name;
    uint8_t byte0, byte1, attr_low;
    uint8_t want_byte0, want_byte1, want_attr_low;
    uint64_t cycles;
};

TEST(ExplodeStart, StatusFlipsTablesAndResults) {
    const StartCase cases[] = {
        // BSET 20, BNE 8, ANDI 20, ANDI 16, MOVE 8, MOVEQ/AND/ADD 12, LEA 12, MOVE 22, ADD 4,
        // LEA 12, MOVE.L 30, MOVEQ 4, 3 x MOVE 12, MOVE.B 16, RTS 16
        {"first start clears the flips", 0xFF, 0x35, 0x3F, 0x86, 0xB5, 0x33, 236},
        // BNE taken (10) over the ANDI: 30 in place of 48
        {"an exploding record keeps its flips", 0x41, 0xC2, 0x2C, 0x00, 0xC2, 0x2C, 218},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        const int kind = c.byte1 & 15;
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * kind, 0x0304);
        for (uint32_t i = 0; i < 32; i += 2) vxm_rig_w16(REC + i, 0x1111 * (i / 2 + 1));
        vxm_rig_w8(REC + 0, c.byte0);
        vxm_rig_w8(REC + 1, c.byte1);
        vxm_rig_w8(REC + 3, c.attr_low);
        CPU.d[4] = 0xABCD0000u;
        CPU.d[1] = 0x12345678u;
        CPU.flag_n = CPU.flag_z = CPU.flag_v = CPU.flag_c = 1;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(START), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(vxm_rig_r8(REC + 0), c.want_byte0);
        EXPECT_EQ(vxm_rig_r8(REC + 1), c.want_byte1);
        EXPECT_EQ(vxm_rig_r8(REC + 3), c.want_attr_low);
        EXPECT_EQ(CPU.d[4], 0xABCD0000u | (uint32_t)c.want_byte0 << 8 | c.want_byte1);
        EXPECT_EQ(CPU.d[1], 0u);
        EXPECT_EQ(CPU.a[1], 0x053338u);
        EXPECT_EQ(CPU.flag_n | CPU.flag_z | CPU.flag_v | CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r16(REC + 24), 0x0304u);
        EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(kind));
        EXPECT_EQ(vxm_rig_r16(REC + 4), 0u);
        EXPECT_EQ(vxm_rig_r16(REC + 16), 0u);
        EXPECT_EQ(vxm_rig_r16(REC + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(REC + 18), 10u);
        EXPECT_EQ(vxm_rig_r8(REC + 19), 0xAAu);     // the owner's byte survives
        EXPECT_EQ(vxm_rig_r8(REC + 2), 0x22u);
        EXPECT_EQ(vxm_rig_r16(REC + 6), 0x4444u);
        EXPECT_EQ(vxm_rig_r16(REC + 14), 0x8888u);
    }
}

TEST(ExplodeStart, KeepStartRestoresDelayAndDrift) {
    struct Case {
        uint16_t delay;
        uint64_t cycles;
    };
    // MOVE 12, SWAP 4, MOVE 12, BSR 18, start 236, MOVE 12, SWAP 4, MOVE 12, then
    // BEQ 8 + MOVE.W 16 + MOVE.L 24 + CLR.B 16, or BEQ taken 10; RTS 16
    for (const Case c : {Case{5, 390}, Case{0, 336}}) {
        SCOPED_TRACE(c.delay);
        begin_rig();
        put_record(0x01, 0x07, 0x00, 0x5555, c.delay, 0, 0x12, 0x34);
        vxm_rig_w8(REC + 1, 0x01);   // not yet exploding
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(START_KEEP), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(CPU.d[2], 0x12340000u | c.delay);
        EXPECT_EQ(vxm_rig_r16(REC + 16), c.delay);
        EXPECT_EQ(vxm_rig_r8(REC + 26), 0x12u);
        EXPECT_EQ(vxm_rig_r8(REC + 27), 0x34u);
        EXPECT_EQ(vxm_rig_r8(REC + 1), 0x81u);
        EXPECT_EQ(vxm_rig_returns_of(START), std::vector<uint32_t>{0x053C82});
        if (c.delay) {
            EXPECT_EQ(vxm_rig_r16(REC + 10), 0x0101u);
            EXPECT_EQ(vxm_rig_r32(REC + 12), 0xFE00FE00u);
            EXPECT_EQ(vxm_rig_r8(REC + 2), 0u);
        } else {
            EXPECT_EQ(vxm_rig_r16(REC + 10), 0x0202u);
            EXPECT_EQ(vxm_rig_r8(REC + 2), 0x07u);
        }
    }
}

// Each begin entry starts, then runs the first step at once: the countdown borrows, the
// first entry (0, c) is read, the kind's sound is requested with word k of the sound table.
TEST(ExplodeStart, BeginEntriesRunTheFirstStep) {
    struct Case {
        uint32_t entry, start, ret;
        uint8_t want_attr_low;
    };
    const Case cases[] = {
        {BEGIN, START, 0x053BCE, 0x00},
        {BEGIN_KEEP, START_KEEP, 0x053C66, 0x00},
        {BEGIN_KEEP_ATTR, START_KEEP, 0x053C6C, 0x1C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        begin_rig();
        put_script(4, {0, 0x0401, 2, 0x0402});
        put_record(0x04, 0x07, 0x0C, 0x5555, 0);
        vxm_rig_w8(REC + 1, 0x04);
        vxm_rig_w8(TASK + 28, 0x1C);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_returns_of(c.start), std::vector<uint32_t>{c.ret});
        EXPECT_EQ(vxm_rig_r16(REC + 4), 0x0401u);
        EXPECT_EQ(vxm_rig_r16(REC + 16), 0u);
        EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(4) + 4);
        EXPECT_EQ(vxm_rig_r8(REC + 3), c.want_attr_low);
        ASSERT_EQ(sounds(), 1);
        for (const auto& e : vxm_rig_entry_log())
            if (e.address == SOUND_PLAY) {
                EXPECT_EQ(e.d[0] & 0xFFFF, 4u * 5);
            }
        EXPECT_EQ(vxm_rig_returns_of(SOUND_PLAY), std::vector<uint32_t>{0x053D52});
        // The next step reads the following entry.
        const Row r = drive(STEP, true);
        EXPECT_EQ(r.code, 0x0402);
        EXPECT_EQ(r.countdown, 2);
    }
}

// ---- script timing -----------------------------------------------------------------

struct ScriptCase {
    const char* name;
    uint8_t flags;                   // byte +1 before the begin
    std::vector<uint16_t> script;
    std::vector<Row> rows;           // the begin, then one row per step
};

TEST(ExplodeScript, TimingSoundsShowingAndEnd) {
    const ScriptCase cases[] = {
        {"durations, the end command and parking",
         0x12,
         {3, 0x0101, 0, 0x0102, 0x8000, 5, 0x0103},
         {{0x0101, 3, true, 1}, {0x0101, 2, true, 1}, {0x0101, 1, true, 1}, {0x0101, 0, true, 1},
          {0x0102, 0, true, 1}, {0x0103, 0x7FFF, false, 1}, {0x0103, 0x7FFE, false, 1}}},
        {"a code word 0 makes the next read a first one",
         0x02,
         {0, 0x0000, 1, 0x0201},
         {{0x0000, 0, true, 1}, {0x0201, 1, true, 2}, {0x0201, 0, true, 2}}},
        {"two commands in a row before one frame entry",
         0x12,
         {0, 0x0301, 0xFF00, 0x8000, 4, 0x0302},
         {{0x0301, 0, true, 1}, {0x0302, 0x7FFF, false, 1}}},
        {"no sound for a request with bit 15 set",
         0x0F,
         {0, 0x0F01, 0, 0x0F02},
         {{0x0F01, 0, true, 0}, {0x0F02, 0, true, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        put_script(c.flags & 15, c.script);
        put_record(c.flags, 0x07, 0x00, 0x5555, 0);
        vxm_rig_w8(REC + 1, c.flags);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const Row r = drive(i == 0 ? BEGIN : STEP, i % 2 == 1);
            EXPECT_EQ(r.code, c.rows[i].code);
            EXPECT_EQ(r.countdown, c.rows[i].countdown);
            EXPECT_EQ(r.drawn, c.rows[i].drawn);
            EXPECT_EQ(r.sounds, c.rows[i].sounds);
        }
    }
}

TEST(ExplodeScript, EndCommandParksOnTheEndCommand) {
    begin_rig();
    put_script(2, {0, 0x0101, 0x8000, 5, 0x0103});
    put_record(0x12, 0x07, 0x00, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x12);
    drive(BEGIN, false);
    const uint64_t points = CPU.boundary_count;
    drive(STEP, true);
    EXPECT_EQ(CPU.boundary_count - points, 1u);   // the command's branch at 0x53D54
    EXPECT_EQ(CPU.loop_pc, 0x053D54u);
    EXPECT_EQ(vxm_rig_entry_calls(XCMD_END), 1);
    EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(2) + 4);   // back on the end command
    EXPECT_EQ(vxm_rig_r8(REC + 1), 0x92u);
    EXPECT_EQ(vxm_rig_r8(REC + 2), 0u);
    EXPECT_EQ(CPU.d[4] & 0xFF, 0x92u);
}

TEST(ExplodeScript, EndCommandWithoutParkReleasesTheTask) {
    begin_rig();
    put_script(3, {1, 0x0301, 0x8000, 0, 0x0302});
    put_record(0x03, 0x07, 0x00, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x03);
    drive(BEGIN, false);
    drive(STEP, true);
    EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
    const Row r = drive(STEP, false);
    EXPECT_EQ(r.code, 0x0302);
    EXPECT_FALSE(r.drawn);
    for (uint32_t p = 0; p < 3; ++p) EXPECT_EQ(vxm_rig_r8(REC + 32 * p), 1u);
    EXPECT_EQ(vxm_rig_r16(TASK), 0u);
    EXPECT_EQ(CPU.a[6], REC + 96);
}

// A step entered with D4 bit 7 clear still counts down, then parks or releases.
TEST(ExplodeScript, StepWithD4Bit7ClearGoesToTheEnd) {
    struct Case {
        const char* name;
        uint8_t d4;
        uint64_t cycles;   // the step's own, the part-freeing tail included
        uint64_t points;
    };
    const Case cases[] = {
        // SUBQ 16, BCC 10, TST.B 4, BPL 10, BTST 10, BEQ 8, CLR.B 16, MOVE.W 16, SUBQ.L 24,
        // ORI 8, MOVE.B 12, RTS 16
        {"park", 0x12, 150, 0},
        // SUBQ 16, BCC 10, TST.B 4, BPL 10, BTST 10, BEQ 10, JMP 12; the tail: MOVEA 16,
        // MOVEQ 4, MOVEQ 4, MOVE.B 12, 3 x (MOVE.B 8 + LEA 8), DBRA 10 + 10 + 14, CLR.W 12, RTS 16
        {"release", 0x02, 218, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        put_record(c.d4 | 0x80, 0x07, 0x00, 0x5555, 5);
        CPU.d[4] = c.d4;
        const uint64_t before = CPU.cycles, points = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(STEP), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(CPU.boundary_count - points, c.points);
        EXPECT_EQ(sounds(), 0);
        if (c.points == 0) {
            EXPECT_EQ(vxm_rig_r16(REC + 16), 0x7FFFu);
            EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(2) - 6);
            EXPECT_EQ(vxm_rig_r8(REC + 1), 0x92u);
            EXPECT_EQ(CPU.d[4], 0x92u);
            EXPECT_EQ(vxm_rig_entry_calls(TASK_END), 0);
        } else {
            EXPECT_EQ(vxm_rig_r16(REC + 16), 4u);   // counted down first
            EXPECT_EQ(vxm_rig_entry_calls(TASK_END), 1);
            EXPECT_EQ(CPU.loop_pc, 0x048B1Eu);
            EXPECT_EQ(CPU.a[6], REC + 96);
            EXPECT_EQ(CPU.d[0], 1u);
            EXPECT_EQ(CPU.d[1] & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(vxm_rig_r16(TASK), 0u);
            for (uint32_t p = 0; p < 3; ++p) EXPECT_EQ(vxm_rig_r8(REC + 32 * p), 1u);
        }
    }
}

// The end's jump passes its check point first: with the frame mark reached there (72
// cycles into the step, the JMP's cost included), the frame completes with the jump's PC.
uint32_t frame_loop_pc;
TEST(ExplodeScript, ReleaseJumpIsACheckPoint) {
    begin_rig();
    put_record(0x82, 0x07, 0x00, 0x5555, 5);
    CPU.d[4] = 0x02;
    frame_loop_pc = 0;
    vxm_rig.on_frame = [] { if (!frame_loop_pc) frame_loop_pc = CPU.loop_pc; };
    CPU.cycles = CPU.next_frame_cycle - 72;
    CPU.cycle_limit = CPU.next_frame_cycle;
    const uint64_t points = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(STEP), 0);
    vxm_rig.on_frame = nullptr;
    EXPECT_EQ(frame_loop_pc, 0x053DBAu);
    EXPECT_EQ(CPU.boundary_count - points, 3u);
    EXPECT_EQ(CPU.loop_pc, 0x048B1Eu);
}

TEST(ExplodeScript, AdvanceReadsAtOnceAndOffsetsIntoAHandlerStop) {
    begin_rig();
    put_script(1, {0x8002, 0x0000, 3, 0x0101});
    put_record(0x81, 0x07, 0x00, 0x5555, 9);
    CPU.d[4] = 0x81;
    EXPECT_EQ(vxm_rig_call(ADVANCE), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x053CA4u);
    EXPECT_EQ(CPU.jump_pc, 0x053D16u);
    EXPECT_EQ(vxm_rig_r16(REC + 16), 9u);   // no countdown before the read

    begin_rig();
    EXPECT_EQ(vxm_rig_call(0x053D32), VXM_STOP_UNTRACED);   // a resume point, no entry
    EXPECT_EQ(vxm_untraced_target, 0x053D32u);
}

// ---- showing and blinking ------------------------------------------------------------

TEST(ExplodeShow, BlinkingAndTheBulletCancelObject) {
    struct Case {
        const char* name;
        uint16_t blink;
        uint16_t cancel;
        std::vector<bool> drawn;   // the begin (even frame) and four steps
        uint16_t blink_after;
    };
    const Case cases[] = {
        {"no blinking", 0x0000, 0, {true, true, true, true, true}, 0x0000},
        {"blink word 0x0101", 0x0101, 0, {true, false, true, false, true}, 0x0001},
        {"blink word 0x0002", 0x0002, 0, {false, true, true, false, true}, 0x0102},
        {"odd frames only while the cancel object is there", 0x0101, 0x8001,
         {false, true, false, true, false}, 0x0101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * 1, c.blink);
        put_script(1, {100, 0x0101});
        put_record(0x01, 0x07, 0x00, 0x5555, 0);
        vxm_rig_w8(REC + 1, 0x01);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drive(i == 0 ? BEGIN : STEP, i % 2 == 1).drawn, c.drawn[i]);
        }
        EXPECT_EQ(vxm_rig_r16(REC + 24), c.blink_after);
    }
}

// ---- moving -------------------------------------------------------------------------

TEST(ExplodeMove, DriftLayerScrollAndView) {
    struct Case {
        const char* name;
        uint8_t flags, colour, speed;
        bool odd;
        uint32_t mover;          // 0: none
        uint32_t mover_d0;       // D0.w at the mover's entry (move_by only)
        uint8_t speed_after;
        int x_change, y_change;  // besides the mover's
        bool drawn;
    };
    const Case cases[] = {
        {"constant drift at the complement", 0x80, 7, 0xF0, false, MOVE_BY, 0x0F, 0xF0, 0, 0, true},
        {"slowing drift loses a step on even frames", 0x80, 7, 3, false, MOVE, 0, 2, 0, 0, true},
        {"slowing drift keeps its speed on odd frames", 0x80, 7, 3, true, MOVE, 0, 3, 0, 0, true},
        {"no speed, no mover", 0x80, 7, 0, false, 0, 0, 0, 0, 0, true},
        {"view follow", 0xA0, 7, 0, false, 0, 0, 0, 0, -0x0123, true},
        {"layer scroll follows without colour; nothing else", 0xE0, 0, 0xF0, false, 0, 0, 0xF0, -0x0080, 0, false},
        {"layer scroll with colour", 0xC0, 7, 0, false, 0, 0, 0, -0x0080, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        vxm_rig_w16(w_motion_freeze, 1);   // the movers leave the position
        vxm_rig_w16(w_view_y_delta, 0x0123);
        vxm_rig_w16(w_scroll_frac + 4, 0x00A7);
        put_record(c.flags, c.colour, 0x00, 0x5555, 50, 0, c.speed, 0x47);
        vxm_rig_w8(REC + 19, 4);
        const Row r = drive(STEP, c.odd);
        EXPECT_EQ(r.drawn, c.drawn);
        EXPECT_EQ(vxm_rig_r8(REC + 26), c.speed_after);
        EXPECT_EQ(vxm_rig_r16(REC + 6), (uint16_t)(0x2000 + c.x_change));
        EXPECT_EQ(vxm_rig_r16(REC + 8), (uint16_t)(0x3000 + c.y_change));
        EXPECT_EQ(vxm_rig_entry_calls(MOVE), c.mover == MOVE ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(MOVE_BY), c.mover == MOVE_BY ? 1 : 0);
        if (c.mover == MOVE_BY) {
            EXPECT_EQ(vxm_rig_returns_of(MOVE_BY), std::vector<uint32_t>{0x053DD2});
            for (const auto& e : vxm_rig_entry_log())
                if (e.address == MOVE_BY) {
                    EXPECT_EQ(e.d[0] & 0xFFFF, c.mover_d0);
                    EXPECT_EQ(e.d[1] & 0xFF, 0x07u);
                }
        }
        if (c.mover == MOVE) {
            EXPECT_EQ(vxm_rig_returns_of(MOVE), std::vector<uint32_t>{0x053DDE});
        }
    }
}

// ---- drawing routes ------------------------------------------------------------------

TEST(ExplodeDraw, RoutesByAttributeBits) {
    struct Case {
        uint8_t attr_low;
        uint32_t route;        // entry of the drawing table
        uint32_t list;         // 0: the sprite list
        uint64_t cycles;       // the step: 210 to its jump, then the route
    };
    const Case cases[] = {
        // BRA 10; MOVEA 20, MOVE.L 20, MOVE.B 16, MOVE.L 12, MOVE.W 16, SWAP 4, ADD 8, SWAP 4,
        // ADD 8, LSR.L 20, ANDI 8, MOVE.L 12, LEA 8, MOVE.L 20, RTS 16
        {0x0C, ROUTE0, 0, 210 + 202},
        // BRA 10; MOVEA 20, MOVE.W 12, MOVE.L 20 x 2, MOVE.W 12, MOVE.L 20, MOVE.L 20, CLR.W 12, RTS 16
        {0x1C, ROUTE1, LIST_A, 210 + 162},
        {0x2C, ROUTE2, LIST_A, 210 + 162},
        {0x3C, QUEUE2, LIST_B, 210 + 152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attr_low);
        begin_rig();
        put_record(0x80, 0x07, c.attr_low, 0x5555, 50);
        vxm_rig_w16(REC + 6, 0x1000);
        vxm_rig_w16(REC + 12, 0xFE00);
        CPU.d[4] = 0x80;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(STEP), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(vxm_rig_entry_calls(c.route), 1);
        EXPECT_EQ(CPU.jump_pc, 0x053E20u);
        EXPECT_EQ(CPU.a[1], REC + 16);
        if (c.list == 0) {
            const VxmRigSprite s = vxm_rig_sprite(1, 0);
            const uint16_t want[8] = {0x0710, 0x5555, 56, 0x0B8, 0x0202, FILL, FILL, FILL};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(s.word[i], want[i]) << i;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16);
            EXPECT_EQ(CPU.a[0], BANK1 + 16);
            EXPECT_EQ(CPU.d[0], (56u << 16) | 0x0B8);
        } else {
            const uint16_t want[9] = {0x8000, (uint16_t)(0x0700 | c.attr_low), 0x5555, 0x1000, 0x3000,
                                      0x0202, 0xFE00, 0xFE00, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(vxm_rig_r16(c.list + 2 * i), want[i]) << i;
            const uint32_t ptr = c.list == LIST_A ? w_stage_ptr_a : w_stage_ptr_b;
            EXPECT_EQ(vxm_rig_r32(ptr), c.list + 16);
            EXPECT_EQ(CPU.a[0], c.list + 16);
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1);
        }
    }
}

TEST(ExplodeDraw, DirectPositionWrapsAt16Bits) {
    struct Case {
        uint16_t x, off_x;
        uint16_t px;
    };
    for (const Case c : {Case{0x1000, 0xFE00, 56}, Case{0x0100, 0xFE00, 1020}}) {
        SCOPED_TRACE(c.x);
        begin_rig();
        put_record(0x80, 0x07, 0x00, 0x5555, 50);
        vxm_rig_w16(REC + 6, c.x);
        vxm_rig_w16(REC + 12, c.off_x);
        vxm_rig_w16(REC + 8, 0x0100);
        vxm_rig_w16(REC + 14, 0x0000);
        CPU.a[1] = REC + 2;
        ASSERT_EQ(vxm_rig_call(SPRITE_EMIT), 0);
        EXPECT_EQ(vxm_rig_sprite(1, 0).word[2], c.px);
        EXPECT_EQ(vxm_rig_sprite(1, 0).word[3], 4);
    }
}

TEST(ExplodeDraw, TwoStagedEntriesAndFullLists) {
    begin_rig();
    put_record(0x80, 0x07, 0x1C, 0x5555, 50);
    CPU.a[1] = REC + 2;
    ASSERT_EQ(vxm_rig_call(QUEUE1), 0);
    CPU.a[1] = REC + 2;
    ASSERT_EQ(vxm_rig_call(QUEUE1), 0);
    EXPECT_EQ(vxm_rig_r16(LIST_A + 16), 0x8000u);   // the first end word overwritten
    EXPECT_EQ(vxm_rig_r16(LIST_A + 32), 0u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), LIST_A + 32);

    // Full lists: no entry, no pointer change, the same cycles.
    struct Case {
        uint32_t entry, ptr_var, ptr;
        uint64_t cycles;
    };
    const Case cases[] = {
        {SPRITE_EMIT, w_sprite_ptr, BANK1 + 0x4000, 192},
        {QUEUE1, w_stage_ptr_a, LIST_A + 0x1FF0, 152},
        {QUEUE2, w_stage_ptr_b, LIST_B + 0x1FF0, 152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        begin_rig();
        put_record(0x80, 0x07, 0x1C, 0x5555, 50);
        vxm_rig_w32(c.ptr_var, c.ptr);
        CPU.a[1] = REC + 2;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(vxm_rig_r32(c.ptr_var), c.ptr);
        EXPECT_EQ(CPU.a[1], REC + 16);
        if (c.entry != SPRITE_EMIT) {
            EXPECT_EQ(vxm_rig_r16(c.ptr), FILL);
        } else {
            EXPECT_EQ(vxm_rig_sprite(2, 0).word[0], FILL);   // the bank after stays as it was
        }
    }
}

TEST(ExplodeDraw, LayerScrollX) {
    struct Case {
        uint16_t frac, x_after;
        uint32_t d1;
    };
    for (const Case c : {Case{0x00A7, 0x2000 - 0x0080, 0xFFFF0080u}, Case{0xFFC1, 0x2000 + 0x0040, 0xFFFFFFC0u}}) {
        SCOPED_TRACE(c.frac);
        begin_rig();
        put_record(0x80, 0x07, 0x00, 0x5555, 50);
        vxm_rig_w8(REC + 19, 4);
        vxm_rig_w16(w_scroll_frac + 4, c.frac);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(LAYER_SCROLL_X), 0);
        // LEA 12, MOVEQ 4, MOVE.B 12, MOVEQ 4, AND.W 14, SUB.W 16, RTS 16
        EXPECT_EQ(CPU.cycles - before, 78u);
        EXPECT_EQ(vxm_rig_r16(REC + 6), c.x_after);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[0], 4u);
        EXPECT_EQ(CPU.a[0], 0x1013D0u);
    }
}

// ---- cycles of whole steps -----------------------------------------------------------

TEST(ExplodeCycles, ParkingAndDrawnSteps) {
    // A first-start begin on kind 15 (no sound): BSR 18, start 236, BRA 10, then the step
    // with a script read of one frame entry: SUBQ 16, BCC 8, MOVEA 16, TST 12, BNE 8,
    // ADDQ 16, MOVEQ 4, AND 4, ADD 4, LEA 8, MOVE 14, BMI 10, MOVE 8, BMI 8, MOVE 12,
    // MOVE 16, MOVE.L 16 (180), then from the TST.B D4 the drawn route-3 path: 210 - 26 + 152
    begin_rig();
    put_script(15, {0, 0x0F01});
    put_record(0x0F, 0x07, 0x30, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x0F);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(BEGIN), 0);
    EXPECT_EQ(CPU.cycles - before, 18u + 236 + 10 + 180 + (210 - 26) + 152);
    EXPECT_EQ(movers_and_sound(), 0u);
}

// Every entry is reached through the dispatcher.
TEST(ExplodeDispatch, SixteenEntries) {
    const uint32_t entries[] = {BEGIN, START, BEGIN_KEEP, BEGIN_KEEP_ATTR, START_KEEP, CMD_DISPATCH,
                                STEP, ADVANCE, FINISH, ROUTE0, ROUTE1, ROUTE2, QUEUE2, SPRITE_EMIT,
                                QUEUE1, LAYER_SCROLL_X};
    for (uint32_t e : entries) {
        SCOPED_TRACE(e);
        begin_rig();
        put_script(0, {0, 0x0001, 0, 0x0002});
        put_record(0x90, 0x07, 0x00, 0x5555, 0);
        CPU.d[4] = 0x90;
        CPU.d[1] = 0x8000;                      // the end command, for the dispatch
        CPU.a[1] = (e >= ROUTE0 && e != LAYER_SCROLL_X) ? REC + 2 : script_of(0);
        EXPECT_EQ(vxm_rig_call(e), 0);
        EXPECT_EQ(vxm_rig_entry_calls(e), 1);
    }
}

// A traced run sees the entries that the step's own branches land on: a borrowing
// countdown falls through into the advance entry, a command word branches back to the
// dispatch, the end of the script branches to the finish, and the direct drawing route's
// table entry branches to its emitter. None of them is called.
std::vector<uint32_t> jumped;
void note_jump(uint32_t target) { jumped.push_back(target); }

TEST(ExplodeDispatch, ATracedStepSeesTheEntriesItsBranchesLandOn) {
    begin_rig();
    put_script(0, {0x801C, 0x0700, 0, 0x0001, 0x8000, 0, 0x0002});
    put_record(0x90, 0x00, 0x00, 0x5555, 0);
    vxm_test_jump_observer = note_jump;
    jumped.clear();
    const Row first = drive(STEP, true);
    EXPECT_EQ(jumped, (std::vector<uint32_t>{ADVANCE, CMD_DISPATCH, SPRITE_EMIT}));
    EXPECT_TRUE(first.drawn);
    jumped.clear();
    const Row second = drive(STEP, true);
    vxm_test_jump_observer = nullptr;
    EXPECT_EQ(jumped, (std::vector<uint32_t>{ADVANCE, CMD_DISPATCH, FINISH}));
    EXPECT_FALSE(second.drawn);
    EXPECT_EQ(vxm_rig_r16(REC + 16), 0x7FFFu);   // parked on the end command
    for (uint32_t e : {ADVANCE, CMD_DISPATCH, FINISH, SPRITE_EMIT}) EXPECT_EQ(vxm_rig_entry_calls(e), 0) << e;
    EXPECT_EQ(vxm_rig_entry_calls(ROUTE0), 1);
    // A command word whose offset names the finish's own code: the dispatch's jump lands
    // on that entry, which parks the record.
    put_script(0, {0x80FA, 0, 0x0001});
    put_record(0x90, 0x07, 0x00, 0x5555, 0);
    vxm_test_jump_observer = note_jump;
    jumped.clear();
    EXPECT_FALSE(drive(STEP, true).drawn);
    vxm_test_jump_observer = nullptr;
    EXPECT_EQ(jumped, (std::vector<uint32_t>{ADVANCE, CMD_DISPATCH, FINISH}));
    EXPECT_EQ(vxm_rig_r16(REC + 16), 0x7FFFu);
    // A step whose countdown goes on reads no script: of these entries only the emitter
    // that its route's table entry branches to; route 3's entry is its emitter itself.
    const std::pair<uint8_t, std::vector<uint32_t>> routes[] = {
        {0x00, {SPRITE_EMIT}}, {0x10, {QUEUE1}}, {0x20, {QUEUE1}}, {0x30, {}}};
    for (const auto& [attr_low, want] : routes) {
        SCOPED_TRACE(attr_low);
        put_record(0x90, 0x07, attr_low, 0x5555, 3);
        vxm_test_jump_observer = note_jump;
        jumped.clear();
        EXPECT_TRUE(drive(STEP, true).drawn);
        vxm_test_jump_observer = nullptr;
        EXPECT_EQ(jumped, want);
    }
}

}  // namespace
