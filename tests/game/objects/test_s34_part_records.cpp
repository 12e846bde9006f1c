// The part-record library: one part filled from a template entry, an object's parts
// rebuilt into exploding pieces, the tail that steps their explosions until all are
// over, and the hit-point spawn list.
#include <gtest/gtest.h>

#include <vector>

#include "s17_explosion_rig.h"
#include "s34_part_records.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02C77E, REBUILD = 0x02C5B8, SPAWN_LIST = 0x02C592;
constexpr uint32_t FRAGMENT_SPAWN = 0x04E016, FX_SPAWN = 0x04FB6E;
constexpr uint32_t TEMPLATE = 0x071000, LIST = 0x071100;

uint32_t part(int n) { return REC + 32 * (uint32_t)n; }

void fill(uint32_t at, uint32_t bytes, uint8_t value) {
    for (uint32_t i = 0; i < bytes; ++i) vxm_rig_w8(at + i, value);
}

void rom_words(uint32_t at, const std::vector<uint16_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) vxm_test_rom_poke16(at + 2 * (uint32_t)i, words[i]);
}

void call_tail() { rc_parts_explode_until_done(RcCallScope{}); }

}  // namespace

// Costs, long form: MOVE.W D0,D1 4, LSL.W #5 16, LEA 0(A6,D1.W) 12, MOVE.L (A0),(A1)
// 20, BPL.S not taken 8, two MOVE.W d(A0),d(A1) 20 each, five MOVE.L d(A0),d(A1) 28
// each, RTS 16. Short form: the same 52 to the BPL.S, taken 10, BSET #7,(A1) 16, two
// MOVE.W 20 each, MOVE.L 28, MOVEQ 4, three MOVE.L D1,d(A1) 16 each, MOVE.L 28, RTS 16.
TEST(PartInitIndexed, FillsOnePartFromEitherFormOfEntry) {
    struct Case {
        const char* what;
        std::vector<uint16_t> entry;
        uint16_t index;
        std::vector<uint16_t> part;   // words +0..+30 expected, 0xEEEE where untouched
        uint32_t d1;
        bool n, z;
        uint64_t cycles;
    };
    const uint16_t U = 0xEEEE;
    const Case cases[] = {
        {"short entry",
         {0x0000, 0x1234, 0x5678, 0x0202, 0xFE00, 0xFC00, 0x8A0B, 0x0C0D},
         3,
         {0x8000, 0x1234, 0x5678, U, U, 0x0202, 0xFE00, 0xFC00, 0, 0, 0, 0, 0, 0, 0x8A0B, 0x0C0D},
         0x00000000,
         true,
         false,
         52 + 10 + 16 + 2 * 20 + 28 + 4 + 3 * 16 + 28 + 16},
        {"short entry, last long zero",
         {0x7F01, 0x0203, 0x0405, 0x0607, 0x0809, 0x0A0B, 0x0000, 0x0000},
         0,
         {0xFF01, 0x0203, 0x0405, U, U, 0x0607, 0x0809, 0x0A0B, 0, 0, 0, 0, 0, 0, 0, 0},
         0x00000000,
         false,
         true,
         242},
        {"long entry",
         {0x80A1, 0x2F10, 0x4321, 0x0303, 0xF800, 0xF400, 0x00F0, 0x0010, 0x00E8, 0x0018,
          0x0200, 0x0833, 0x1122, 0x3344},
         5,
         {0x80A1, 0x2F10, 0x4321, U, U, 0x0303, 0xF800, 0xF400, 0x00F0, 0x0010, 0x00E8, 0x0018,
          0x0200, 0x0833, 0x1122, 0x3344},
         0xABCD0000 | 5 * 32,
         false,
         false,
         52 + 8 + 2 * 20 + 5 * 28 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        rom_words(TEMPLATE, c.entry);
        fill(part(0) - 32, 32 * 9, 0xEE);
        CPU.a[6] = part(0);
        CPU.a[0] = TEMPLATE;
        CPU.d[0] = 0x55550000u | c.index;
        CPU.d[1] = 0xABCD1234;
        CPU.flag_v = CPU.flag_c = 1;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(INIT), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        const uint32_t p = part(c.index);
        for (uint32_t w = 0; w < 16; ++w) EXPECT_EQ(vxm_rig_r16(p + 2 * w), c.part[w]) << "+" << 2 * w;
        EXPECT_EQ(vxm_rig_r16(p - 2), 0xEEEEu);    // the neighbours keep their bytes
        EXPECT_EQ(vxm_rig_r16(p + 32), 0xEEEEu);
        EXPECT_EQ(CPU.a[1], p);
        EXPECT_EQ(CPU.a[0], TEMPLATE);
        EXPECT_EQ(CPU.a[6], part(0));
        EXPECT_EQ(CPU.d[0], 0x55550000u | c.index);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.flag_n != 0, c.n);
        EXPECT_EQ(CPU.flag_z != 0, c.z);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

// One entry fills ten parts alike; the index is a signed word offset of 32 x index.
TEST(PartInitIndexed, OneEntryServesManyPartsAndTheIndexIsASignedWordOffset) {
    vxm_rig_reset();
    rom_words(TEMPLATE, {0x0000, 0x0081, 0x5678, 0x0202, 0xFE00, 0xFC00, 0x0000, 0x0013});
    for (uint16_t i = 0; i < 10; ++i) {
        vxm_rig_w32(part(i) + 6, 0x1000u * (i + 1));
        CPU.a[6] = part(0);
        CPU.a[0] = TEMPLATE;
        CPU.d[0] = i;
        ASSERT_EQ(vxm_rig_call(INIT), 0);
        EXPECT_EQ(CPU.a[0], TEMPLATE);
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vxm_rig_r32(part(i)), 0x80000081u);
        EXPECT_EQ(vxm_rig_r32(part(i) + 6), 0x1000u * (uint32_t)(i + 1));
        EXPECT_EQ(vxm_rig_r32(part(i) + 28), 0x00000013u);
    }

    CPU.a[6] = 0x10C000;
    CPU.a[0] = TEMPLATE;
    CPU.d[0] = 1024;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.a[1], 0x10C000u - 0x8000u);
    EXPECT_EQ(vxm_rig_r32(0x104000), 0x80000081u);
}

// Three parts rebuilt from three entries. Own costs: MOVE.L A6,-(A7) 12, MOVE.W 4, LEA
// 8, MOVEA.L 4; the gather pass MOVE.W 12, MOVE.L 0(A1,D0.W),-(A7) 26, LEA 8; MOVE.W,
// MOVE.W, LSL.W #5 16, LEA d8 12; the scatter pass MOVE.L (A7)+,6(A2) 24, MOVE.W 20,
// MOVE.B 20, LEA 8; the rebuild pass MOVE.W 20, MOVE.W #4 16, MOVE.W # 8, ADD.W 8,
// MOVE.W 8, MOVE.W 20, MOVE.L 16, ADD.L 24, MOVEQ 4, MOVE.W 12, two JSR 20, two LEA 8;
// each loop's DBRA 10, 10, 14; MOVEA.L (A7)+ 12, RTS 16.
TEST(PartsRebuildFromList, LaysOutEveryPartAsAnExplodingPiece) {
    struct Case {
        const char* what;
        bool fragments_full;
    };
    for (const Case& c : {Case{"fragments", false}, Case{"a full fragment pool", true}}) {
        SCOPED_TRACE(c.what);
        begin_rig();
        for (int k : {1, 3, 5}) put_script(k, {0x0005, (uint16_t)(0x0100 * k + 1)});
        vxm_rig_w16(w_fx_level, 1);
        if (c.fragments_full)
            for (uint32_t s = 0; s < 20; ++s) vxm_rig_w16(w_fragment_pool + 32 * s, 0x8000);
        const uint32_t old_pos[3] = {0x1000F000, 0x20003000, 0x30004000};
        for (int n = 0; n < 3; ++n) {
            fill(part(n), 32, 0x11 * (uint8_t)(n + 1));
            vxm_rig_w32(part(n) + 6, old_pos[n]);
        }
        vxm_rig_w16(part(0) + 26, 0x0033);   // speed 0: the pieces do not drift
        vxm_rig_w8(part(0) + 30, 0x5A);
        // flags, delay, fragment type, displacement, attribute, source part
        rom_words(LIST, {0x0003, 0x0000, 0x0001, 0x0000, 0x2000, 0x2F10, 64,
                         0x0005, 0x0004, 0x0002, 0x0000, 0x2000, 0x2E11, 0,
                         0x0001, 0x0000, 0x0003, 0xFFC0, 0x0100, 0x2D12, 32});
        CPU.a[4] = LIST;
        CPU.d[6] = 0x77770002;
        CPU.d[7] = 0xABCD1234;
        vxm_rig_trace_check_points(REBUILD, 0x02C63A);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(REBUILD), 0);
        const uint64_t own = 28 + (3 * 46 + 34) + 36 + (3 * 72 + 34) + (3 * 192 + 34) + 28;
        EXPECT_EQ(CPU.cycles - before,
                  own + vxm_rig_entry_cycles(FRAGMENT_SPAWN) + vxm_rig_entry_cycles(BEGIN_KEEP));

        // Part 0 from part 2's old place, part 1 from part 0's (the y carry reaches x),
        // part 2 from part 1's old place although part 1 had moved by then.
        const uint32_t pos[3] = {0x30006000, 0x10011000, 0x1FC03100};
        const uint16_t status[3] = {0x80F3, 0x80F5, 0x80F1};
        const uint16_t delay[3] = {0, 4, 0};
        const uint8_t colour[3] = {0x2F, 0x00, 0x2D};   // a delayed piece shows no colour yet
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const uint32_t p = part(n);
            EXPECT_EQ(vxm_rig_r32(p + 6), pos[n]);
            EXPECT_EQ(vxm_rig_r16(p), status[n]);
            EXPECT_EQ(vxm_rig_r8(p + 2), colour[n]);
            EXPECT_EQ(vxm_rig_r8(p + 18), 10u);
            EXPECT_EQ(vxm_rig_r8(p + 19), 4u);
            EXPECT_EQ(vxm_rig_r16(p + 26), 0x0033u);
            EXPECT_EQ(vxm_rig_r8(p + 30), 0x5Au);
            // The start read the script of the flags' low four bits; an undelayed piece
            // read its first frame in the same call.
            const int kind = status[n] & 15;
            if (delay[n] == 0) {
                EXPECT_EQ(vxm_rig_r16(p + 4), 0x0100u * (uint32_t)kind + 1);
                EXPECT_EQ(vxm_rig_r16(p + 16), 5u);
                EXPECT_EQ(vxm_rig_r32(p + 20), script_of(kind) + 4);
            } else {
                EXPECT_EQ(vxm_rig_r16(p + 16), delay[n] - 1u);
                EXPECT_EQ(vxm_rig_r32(p + 20), script_of(kind));
                EXPECT_EQ(vxm_rig_r16(p + 10), 0x0101u);
            }
        }
        EXPECT_EQ(vxm_rig_r8(part(2) + 3), 0x12u);   // the attribute's low byte

        // One fragment a part, of the entry's type, at the new position.
        std::vector<uint32_t> types, spawners;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == FRAGMENT_SPAWN) {
                types.push_back(e.d[0]);
                spawners.push_back(e.a[6]);
            }
        EXPECT_EQ(types, (std::vector<uint32_t>{1, 2, 3}));
        EXPECT_EQ(spawners, (std::vector<uint32_t>{part(0), part(1), part(2)}));
        if (!c.fragments_full) {
            for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(vxm_rig_r32(w_fragment_pool + 32 * s + 6), pos[s]) << s;
        }
        for (uint32_t s = c.fragments_full ? 20 : 3; s < 20; ++s) EXPECT_EQ(vxm_rig_r16(w_fragment_pool + 32 * s), 0u);
        EXPECT_EQ(vxm_rig_returns_of(FRAGMENT_SPAWN), (std::vector<uint32_t>(3, 0x02C622)));
        EXPECT_EQ(vxm_rig_returns_of(BEGIN_KEEP), (std::vector<uint32_t>(3, 0x02C628)));
        EXPECT_EQ(vxm_rig_check_points(),
                  (std::vector<uint32_t>{0x02C5CE, 0x02C5CE, 0x02C5F0, 0x02C5F0, 0x02C630, 0x02C630}));

        EXPECT_EQ(CPU.a[4], LIST + 42);
        EXPECT_EQ(CPU.a[6], part(0));
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.d[6], 0x7777FFFFu);
        EXPECT_EQ(CPU.d[5] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.d[7], 0xABCD0040u);
        EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
    }
}

// Ten parts, D6 = 9. Own costs: MOVEQ, MOVEQ, MOVE.W, MOVEA.L 4 each; ten OR.B 2(A1) 12
// + LEA 8; DBRA 9 x 10 + 14; TST.W 4; then either BNE.S taken 10, ten MOVE.B 1(A6),D4
// 12 + JSR 20 + LEA 8, DBRA 104 and RTS 16, or BNE.S not taken 8 and JMP 12.
TEST(PartsExplodeUntilDone, StepsEveryPartWhileOneStillShows) {
    begin_rig();
    vxm_rig_w8(TASK + 4, 9);
    put_record(0x00, 0x00, 0x00, 0x1111, 100);
    for (int n = 0; n < 10; ++n) {
        for (uint32_t off = 0; off < 32; off += 2) vxm_rig_w16(part(n) + off, vxm_rig_r16(REC + off));
        vxm_rig_w8(part(n) + 1, 0x80 | (uint8_t)n);
    }
    vxm_rig_w8(part(6) + 2, 0x25);   // the one explosion still shown
    CPU.a[5] = TASK;
    CPU.a[6] = part(0);
    CPU.d[6] = 0x44440009;
    CPU.d[7] = 0x33330000;
    vxm_rig_trace_check_points(0x02C63A, 0x02C66C);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call_fn(call_tail), 0);
    EXPECT_EQ(CPU.cycles - before, 16 + 200 + 104 + 4 + 10 + 400 + 104 + 16 + vxm_rig_entry_cycles(STEP));

    std::vector<uint32_t> stepped, modes;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == STEP) {
            stepped.push_back(e.a[6]);
            modes.push_back(e.d[4] & 0xFF);
        }
    std::vector<uint32_t> parts, bytes;
    for (int n = 0; n < 10; ++n) {
        parts.push_back(part(n));
        bytes.push_back(0x80u | (uint32_t)n);
    }
    EXPECT_EQ(stepped, parts);
    EXPECT_EQ(modes, bytes);
    EXPECT_EQ(vxm_rig_returns_of(STEP), (std::vector<uint32_t>(10, 0x02C662)));
    std::vector<uint32_t> points(9, 0x02C64A);
    points.insert(points.end(), 9, 0x02C666);
    EXPECT_EQ(vxm_rig_check_points(), points);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(vxm_rig_r16(part(n) + 16), 99u) << n;
    EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
    EXPECT_EQ(CPU.a[6], part(10));
    EXPECT_EQ(CPU.d[6], 0x4444FFFFu);
    EXPECT_EQ(CPU.d[7], 0x3333FFFFu);
    EXPECT_EQ(CPU.d[5], 0x25u);
}

TEST(PartsExplodeUntilDone, TheFirstFrameWithNothingShownEndsTheTask) {
    begin_rig();
    vxm_rig_w8(TASK + 4, 9);
    for (int n = 0; n < 10; ++n) {
        vxm_rig_w8(part(n), 0x80);
        vxm_rig_w8(part(n) + 1, 0x80);
        vxm_rig_w8(part(n) + 2, 0);
    }
    CPU.a[5] = TASK;
    CPU.a[6] = part(0);
    CPU.d[6] = 9;
    vxm_rig_trace_check_points(0x02C63A, 0x02C66C);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call_fn(call_tail), 0);
    EXPECT_EQ(CPU.cycles - before, 16 + 200 + 104 + 4 + 8 + 12 + vxm_rig_entry_cycles(TASK_END));
    EXPECT_EQ(vxm_rig_entry_calls(TASK_END), 1);
    EXPECT_EQ(vxm_rig_entry_calls(STEP), 0);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(9, 0x02C64A));
    EXPECT_EQ(vxm_rig_r16(TASK), 0u);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
}

namespace {

constexpr uint32_t PART = 0x104B56;   // the part whose hit points count, in pool A

struct SpawnRig {
    uint64_t before;
};

// TASK's spawn list at LIST, the part at PART with the given hit points.
SpawnRig spawn_rig(uint16_t hit_points, const std::vector<uint16_t>& list) {
    vxm_rig_reset();
    vxm_rig_trace_entries(true);
    rom_words(LIST, list);
    vxm_rig_w32(TASK + 54, LIST);
    vxm_rig_w32(PART + 6, 0x24001800);
    vxm_rig_w16(PART + 24, hit_points);
    CPU.a[5] = TASK;
    CPU.a[6] = PART;
    CPU.d[3] = 0x99999999;
    CPU.d[4] = 0x88888888;
    return {CPU.cycles};
}

}  // namespace

// Nothing taken: MOVEA.L 54(A5) 16, MOVE.W (A0)+ 8, then BMI.S taken 10 and RTS 16 at
// the end marker, or BMI.S not taken 8, SUB.W 24(A6) 12, BMI.S taken 10, RTS 16.
TEST(SpawnListCall, TakesTheEntryOnceTheHitPointsReachItsThreshold) {
    struct Case {
        uint16_t threshold, hit_points;
        bool due;
    };
    const Case cases[] = {{0x0100, 0x0100, true}, {0x0100, 0x0101, false}, {0x0000, 0xFFFF, true},
                          {0x0100, 0x8100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.threshold << " " << c.hit_points);
        const SpawnRig r = spawn_rig(c.hit_points, {c.threshold, 0x0007, 0x1234, 0x5678, 0x0040, 0x8000});
        ASSERT_EQ(vxm_rig_call(SPAWN_LIST), 0);
        if (c.due) {
            EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST + 10);
            EXPECT_EQ(vxm_rig_r16(w_attached_fx), 0x8007u);
            EXPECT_EQ(vxm_rig_r32(w_attached_fx + 16), PART + 0x40);
            EXPECT_EQ(vxm_rig_r32(w_attached_fx + 20), 0x12345678u);
            EXPECT_EQ(vxm_rig_returns_of(FX_SPAWN), std::vector<uint32_t>{0x02C5B6});
            for (const VxmRigCall& e : vxm_rig_entry_log()) {
                if (e.address != FX_SPAWN) continue;
                EXPECT_EQ(e.d[3], 0x40u);   // D3 = the offset, zero-extended
            }
            EXPECT_EQ(CPU.d[0] & 0xFFFF, 7u);
            EXPECT_EQ(CPU.d[1], PART + 0x40);
            EXPECT_EQ(CPU.d[2], 0x12345678u);
            EXPECT_EQ(CPU.flag_c, 0);
        } else {
            EXPECT_EQ(CPU.cycles - r.before, 70u);
            EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST);
            EXPECT_EQ(vxm_rig_entry_calls(FX_SPAWN), 0);
            EXPECT_EQ(vxm_rig_r16(w_attached_fx), 0u);
            EXPECT_EQ(CPU.a[0], LIST + 2);
            EXPECT_EQ(CPU.d[1] & 0xFFFF, (uint32_t)(c.threshold - c.hit_points) & 0xFFFF);
        }
    }
}

TEST(SpawnListCall, TakesOneEntryACallAndStopsAtTheEndMarker) {
    spawn_rig(0x0010, {0x0100, 0x0003, 0x0000, 0x0001, 0x0000,
                       0x0200, 0x0004, 0x0000, 0x0002, 0x8000,
                       0x8000});
    ASSERT_EQ(vxm_rig_call(SPAWN_LIST), 0);
    EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST + 10);
    EXPECT_EQ(vxm_rig_r16(w_attached_fx), 0x8003u);
    EXPECT_EQ(vxm_rig_r16(w_attached_fx + 32), 0u);
    ASSERT_EQ(vxm_rig_call(SPAWN_LIST), 0);
    EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST + 20);
    EXPECT_EQ(vxm_rig_r16(w_attached_fx + 32), 0x8004u);
    EXPECT_EQ(vxm_rig_r32(w_attached_fx + 32 + 16), PART + 0x8000);   // the offset is unsigned
    EXPECT_EQ(CPU.d[1], PART + 0x8000);

    for (int call = 0; call < 2; ++call) {
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN_LIST), 0);
        EXPECT_EQ(CPU.cycles - before, 50u);
        EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST + 20);
        EXPECT_EQ(CPU.a[0], LIST + 22);
        }
    EXPECT_EQ(vxm_rig_entry_calls(FX_SPAWN), 2);
    EXPECT_EQ(vxm_rig_r16(w_attached_fx + 64), 0u);
}

TEST(SpawnListCall, AFullEffectPoolUsesTheEntryUp) {
    spawn_rig(0x0000, {0x0000, 0x0003, 0x0000, 0x0001, 0x0000, 0x8000});
    for (uint32_t s = 0; s < 40; ++s) vxm_rig_w16(w_attached_fx + 32 * s, 0x8001);
    ASSERT_EQ(vxm_rig_call(SPAWN_LIST), 0);
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(vxm_rig_r32(TASK + 54), LIST + 10);
    for (uint32_t s = 0; s < 40; ++s) EXPECT_EQ(vxm_rig_r16(w_attached_fx + 32 * s), 0x8001u) << s;
}
