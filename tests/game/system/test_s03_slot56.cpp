// The slot-56 handler: hold by the game flow, one-time set-up, the bullet-cancel
// after-time and its clearing, and the two animation codes, through the task table
// entry and the handler's own entry.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEntry = 0x03FB82;
constexpr uint32_t kSubrecs = 0x00DD34, kDispatch = 0x00AD50;
constexpr uint32_t kRecord = 0x100002 + 64 * 56;   // 0x100E02

void start_slot() {
    vxm_rig_w16(kRecord, 0x8000 | 56);
    vxm_rig_w16(kRecord + 2, 0);
}

// A record whose set-up has run, with the dividers about to borrow or not.
void prepared_record(uint32_t after_time) {
    start_slot();
    vxm_rig_w8(kRecord + 2, 0x80);
    vxm_rig_w32(kRecord + 46, 0x00030001);
    vxm_rig_w16(kRecord + 44, after_time);
    vxm_rig_w16(w_anim_code_a, 0x040D);
    vxm_rig_w16(w_anim_code_b, 0x042D);
}

// Marks that the after-time's end clears, all set.
void set_marks() {
    vxm_rig_w8(0x102CCA, 0x5A);
    vxm_rig_w8(0x102D0A, 0xA5);
    vxm_rig_w32(0x103FF8, 0x00070009);
    vxm_rig_w16(0x102C8C, 0x80C0);
    vxm_rig_w16(0x102CCC, 0x8041);
    for (uint32_t a = 0x1017C6; a < 0x10181A; a += 2) vxm_rig_w16(a, 0x7777);
}

}  // namespace

TEST(Slot56Handler, HeldByFlowFlagBit10DoesNothing) {
    vxm_rig_reset();
    prepared_record(1);
    vxm_rig_w16(w_flow_flags, 0x0400);
    set_marks();
    vxm_rig_w16(0x10161A, 1);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_pass({56}), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kSubrecs), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kDispatch), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 44), 1u);
    EXPECT_EQ(vxm_rig_r32(kRecord + 46), 0x00030001u);
    EXPECT_EQ(vxm_rig_r8(0x102CCA), 0x5Au);
    EXPECT_EQ(vxm_rig_r16(0x10161A), 1u);
    // Through the table: the entry's JMP 12, BTST #2,abs.L 20, BEQ not taken 8, RTS 16.
    EXPECT_EQ(CPU.cycles, 12u + 20 + 8 + 16);
}

TEST(Slot56Handler, SetUpOnFirstCallWritesBlocksAndStartCodes) {
    vxm_rig_reset();
    start_slot();
    vxm_rig_w16(kRecord + 12, 0xBEEF);   // not written by the set-up
    vxm_rig_w16(kRecord + 24, 0xCAFE);
    CPU.a[5] = kRecord;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(kEntry), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 2), 0x80u);
    EXPECT_EQ(vxm_rig_r32(kRecord + 4), 0x00011919u);
    EXPECT_EQ(vxm_rig_r32(kRecord + 8), 0x0001112Bu);
    EXPECT_EQ(vxm_rig_r16(kRecord + 12), 0xBEEFu);
    EXPECT_EQ(vxm_rig_r16(kRecord + 14), 0u);
    EXPECT_EQ(vxm_rig_r32(kRecord + 16), 0x00011919u);
    EXPECT_EQ(vxm_rig_r32(kRecord + 20), 0x0001112Bu);
    EXPECT_EQ(vxm_rig_r16(kRecord + 24), 0xCAFEu);
    EXPECT_EQ(vxm_rig_r16(kRecord + 26), 0u);
    // The dividers are stepped in the same call: 3 -> 2 and 1 -> 0.
    EXPECT_EQ(vxm_rig_r8(kRecord + 47), 2u);
    EXPECT_EQ(vxm_rig_r8(kRecord + 49), 0u);
    EXPECT_EQ(vxm_rig_r16(w_anim_code_a), 0x040Du);
    EXPECT_EQ(vxm_rig_r16(w_anim_code_b), 0x042Du);
    // D0 goes on to the dispatcher, which leaves its status word there.
    EXPECT_EQ(CPU.d[1], 0x0001112Bu);
    EXPECT_EQ(CPU.d[2], 0u);
    EXPECT_EQ(CPU.a[0], kRecord + 28);
    EXPECT_EQ(CPU.a[5], kRecord);
    // The sub-records first, then the dispatcher, both with A5 = the record.
    std::vector<const VxmRigCall*> calls;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == kSubrecs || e.address == kDispatch) calls.push_back(&e);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]->address, kSubrecs);
    EXPECT_EQ(calls[1]->address, kDispatch);
    EXPECT_EQ(vxm_rig_returns_of(kSubrecs), std::vector<uint32_t>{0x03FBDA});
    EXPECT_EQ(vxm_rig_returns_of(kDispatch), std::vector<uint32_t>{0x03FBE0});
    EXPECT_EQ(calls[0]->a[5], kRecord);
    EXPECT_EQ(calls[1]->a[5], kRecord);
    // A second call leaves the set-up alone.
    vxm_rig_w32(kRecord + 4, 0x12345678);
    ASSERT_EQ(vxm_rig_call(kEntry), 0);
    EXPECT_EQ(vxm_rig_r32(kRecord + 4), 0x12345678u);
}

TEST(Slot56Handler, AnimationCodesStepThroughTheirRanges) {
    vxm_rig_reset();
    start_slot();
    const uint16_t a_codes[] = {0x40D, 0x411, 0x415, 0x419, 0x41D, 0x421, 0x425, 0x429};
    const uint16_t b_codes[] = {0x42D, 0x432, 0x437, 0x43C, 0x441, 0x446};
    // Call n (from 1): A has taken n / 4 steps, B n / 2 steps.
    for (int n = 1; n <= 70; ++n) {
        CPU.a[5] = kRecord;
        ASSERT_EQ(vxm_rig_call(kEntry), 0);
        SCOPED_TRACE("call " + std::to_string(n));
        EXPECT_EQ(vxm_rig_r16(w_anim_code_a), a_codes[(n / 4) % 8]);
        EXPECT_EQ(vxm_rig_r16(w_anim_code_b), b_codes[(n / 2) % 6]);
    }
}

TEST(Slot56Handler, AfterTimeCountsOnlyWhileTheObjectIsIdle) {
    struct Case {
        const char* name;
        uint32_t after_time, object_status, expect_after;
    };
    const Case cases[] = {
        {"idle at 0 stays 0", 0, 0, 0},
        {"counts down", 5, 0, 4},
        {"active object freezes", 5, 0x8000, 5},
        {"any non-zero state freezes", 1, 0x0003, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        prepared_record(c.after_time);
        vxm_rig_w16(w_bullet_cancel_obj, c.object_status);
        set_marks();
        vxm_rig_w16(0x10161A, 1);
        ASSERT_EQ(vxm_rig_pass({56}), 0);
        EXPECT_EQ(vxm_rig_r16(kRecord + 44), c.expect_after);
        EXPECT_EQ(vxm_rig_r8(0x102CCA), 0x5Au);   // no clearing
        EXPECT_EQ(vxm_rig_r16(0x10161A), 1u);
        EXPECT_EQ(vxm_rig_r16(0x102C8C), 0x80C0u);
    }
}

TEST(Slot56Handler, AfterTimeEndClearsMarksAndTalliesWithTheirFlags) {
    struct Case {
        uint32_t flag1, flag2;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{0x8000, 0}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.flag1) + "/" + std::to_string(c.flag2));
        vxm_rig_reset();
        prepared_record(1);
        set_marks();
        vxm_rig_w16(0x10161A, c.flag1);
        vxm_rig_w16(0x10161C, c.flag2);
        CPU.d[0] = 0xFFFFFFFF;
        ASSERT_EQ(vxm_rig_pass({56}), 0);
        EXPECT_EQ(vxm_rig_r16(kRecord + 44), 0u);
        EXPECT_EQ(vxm_rig_r8(0x102CCA), 0u);
        EXPECT_EQ(vxm_rig_r8(0x102D0A), 0u);
        EXPECT_EQ(vxm_rig_r32(0x103FF8), 0u);
        EXPECT_EQ(vxm_rig_r16(0x102C8C), 0x8080u);   // only bit 6 cleared
        EXPECT_EQ(vxm_rig_r16(0x102CCC), 0x8001u);
        EXPECT_EQ(CPU.d[0], 0u);
        // Tally 1 at 0x1017C6: +2 long, +10 word, +12 word (:= 1), +24 long; tally 2 at
        // 0x1017F0 the same. Every other word of the blocks keeps its 0x7777.
        const uint32_t bases[2] = {0x1017C6, 0x1017F0};
        const bool reset[2] = {c.flag1 != 0, c.flag2 != 0};
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(vxm_rig_r16(p == 0 ? 0x10161A : 0x10161C), 0u);
            for (uint32_t off = 0; off < 42; off += 2) {
                uint32_t expect = 0x7777;
                if (reset[p]) {
                    if (off == 2 || off == 4 || off == 10 || off == 24 || off == 26) expect = 0;
                    if (off == 12) expect = 1;
                }
                EXPECT_EQ(vxm_rig_r16(bases[p] + off), expect) << "player " << p + 1 << " +" << off;
            }
        }
        // A second pass at 0 clears nothing more.
        vxm_rig_w8(0x102CCA, 0x11);
        ASSERT_EQ(vxm_rig_pass({56}), 0);
        EXPECT_EQ(vxm_rig_r8(0x102CCA), 0x11u);
    }
}

TEST(Slot56Handler, TableEntryCostsTwelveMoreThanTheOwnEntry) {
    uint64_t own = 0, table = 0;
    for (int via_table = 0; via_table < 2; ++via_table) {
        vxm_rig_reset();
        prepared_record(1);
        set_marks();
        vxm_rig_w16(0x10161A, 1);
        vxm_rig_w16(0x10161C, 1);
        CPU.a[5] = kRecord;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(via_table ? vxm_rig_call(0x0005FA) : vxm_rig_call(kEntry), 0);
        (via_table ? table : own) = CPU.cycles - vxm_rig_entry_cycles(kSubrecs) - vxm_rig_entry_cycles(kDispatch);
        EXPECT_EQ(vxm_rig_r16(0x1017D2), 1u);
    }
    // Own entry, by hand: hold test and set-up test 52, the two JSRs 40, the after-time
    // tests and SUBQ 68, the common clearing 104, each tally 116, two animation
    // dividers without a borrow 26 each, RTS 16.
    EXPECT_EQ(own, 52u + 40 + 68 + 104 + 116 + 116 + 26 + 26 + 16);
    EXPECT_EQ(table, own + 12);
}
