// Large object B's carried objects: the inits, the ride on the parent, the release and its
// countdown to the follow-up kind, the window end, the cancel explosion, the freeze and the
// staging-list entry.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_b.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kParent = ENEMY_SCRATCH;          // the parent's position long
constexpr uint32_t kPlainInit = 0x030938, kPlainUpdate = 0x030970;
constexpr uint32_t kOffsetInit = 0x030A0A, kOffsetUpdate = 0x030B3E;
constexpr uint32_t kExplodeBegin = 0x053BCC, kExplodeStep = 0x053D28, kPartsClear = 0x053BD2;

// The two types as large object B starts them: their kinds, release words, countdowns
// and follow-up kinds.
struct Type {
    const char* name;
    uint32_t kind, release, frames, next, update;
    bool offset;
};
const Type kPlain = {"plain", 0x3D, w_large_word0, 48, VXM_TEST_DECEL_KIND, kPlainUpdate, false};
const Type kOffset = {"offset", 0x3E, w_large_word2, 40, VXM_TEST_DECEL_LOOP_KIND, kOffsetUpdate, true};

std::vector<uint8_t> be(std::initializer_list<std::pair<uint32_t, int>> fields) {
    std::vector<uint8_t> out;
    for (auto [v, bytes] : fields)
        for (int i = bytes - 1; i >= 0; --i) out.push_back((uint8_t)(v >> (8 * i)));
    return out;
}

// The object's task in slot 9 with its parent at (x, y), after its init pass. The part's
// speed and direction become `speed` and 0 (direction 0 moves by the fixture's
// (0x100 + speed, 0x200 + speed)); the release word is `release`.
void carried(const Type& t, uint32_t x, uint32_t y, uint32_t y_offset = 0, uint32_t speed = 1, uint32_t release = 0) {
    enemy_begin();
    vxm_test_template_for_carried_init(vxm_program_rom);
    vxm_test_template_for_carried_offset_init(vxm_program_rom);
    enemy_kind(kPlain.kind, 0, kPlainInit, kPlainUpdate);
    enemy_kind(kOffset.kind, 0, kOffsetInit, kOffsetUpdate);
    vxm_rig_w32(kParent, x << 16 | y);
    vxm_rig_w16(t.release, release);
    enemy_task({kSlot, t.kind, 0, 0, 0, 0, be({{kParent, 4}, {t.release, 4}, {y_offset, 2}})});
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    const uint32_t part = enemy_part(kSlot, 0);
    vxm_rig_w8(part + 26, speed);
    vxm_rig_w8(part + 27, 0);
}

uint32_t part() { return enemy_part(kSlot, 0); }
uint32_t pos() { return vxm_rig_r32(part() + 6); }
uint32_t countdown(const Type& t) { return vxm_rig_r16(enemy_record(kSlot) + (t.offset ? 28 : 24)); }

// One update called straight, as the generic object task's jump enters it.
uint64_t update_cycles(const Type& t) {
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = part();
    const uint64_t t0 = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(t.update), 0);
    return CPU.cycles - t0;
}

}  // namespace

TEST(CarriedObjects, InitsSetThePartTheirCountdownAndOnlyThePlainOnesPosition) {
    struct Case {
        uint32_t init, tmpl_code, count_at, count, ret, own_cycles;
        bool placed;
    };
    // Plain: LEA 12, JSR 20, MOVEA.L 16(A5) 16, MOVE.L (A0),6(A6) 24, MOVE.W #48 16, RTS 16.
    // Offset: the same without the position move.
    const Case cases[] = {
        {kPlainInit, VXM_TEST_CARRIED_CODE, 24, 48, 0x030944, 104, true},
        {kOffsetInit, VXM_TEST_CARRIED_OFFSET_CODE, 28, 40, 0x030A16, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        enemy_begin();
        vxm_test_template_for_carried_init(vxm_program_rom);
        vxm_test_template_for_carried_offset_init(vxm_program_rom);
        const uint32_t task = enemy_task({kSlot, 0x3D, 0, 0, 0, 0, be({{kParent, 4}, {w_large_word0, 4}})});
        const uint32_t cell = w_part_pool_a + 32 * 3;
        vxm_rig_w8(task + 4, 0);
        vxm_rig_w32(task + 6, cell);
        vxm_rig_w32(cell + 6, 0x11112222);
        vxm_rig_w32(kParent, 0x30001000);
        CPU.a[5] = task;
        CPU.a[6] = cell;
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.init), 0);
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28), c.own_cycles);
        EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{c.ret});
        EXPECT_EQ(vxm_rig_r16(cell + 4), c.tmpl_code);
        EXPECT_EQ(vxm_rig_r16(cell + 28), 0u);
        EXPECT_EQ(vxm_rig_r32(cell + 6), c.placed ? 0x30001000u : 0x11112222u);
        EXPECT_EQ(vxm_rig_r16(task + c.count_at), c.count);
        EXPECT_EQ(CPU.a[0], kParent);
    }
}

TEST(CarriedObjects, WhileCarriedTheyFollowTheParentAndAreDrawnIntoStagingListA) {
    struct Case {
        const Type* type;
        uint32_t x, y, y_offset, want;
    };
    const Case cases[] = {
        {&kPlain, 0x3000, 0xFFF0, 0x0020, 0x3000FFF0},
        // x loses 0x800 and y gains the offset, each word on its own.
        {&kOffset, 0x3000, 0xFFF0, 0x0020, 0x28000010},
        {&kOffset, 0x0400, 0x1000, 0x0000, 0xFC001000},
        {&kOffset, 0x2000, 0x1000, 0xFF00, 0x18000F00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type->name << std::hex << " " << c.want);
        carried(*c.type, 0x1000, 0x1000, c.y_offset);
        vxm_rig_w32(kParent, c.x << 16 | c.y);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(pos(), c.want);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 0u);
        EXPECT_EQ(countdown(*c.type), c.type->frames);
        ASSERT_EQ(p.staging_a.size(), 1u);
        const uint32_t code = c.type->offset ? VXM_TEST_CARRIED_OFFSET_CODE : VXM_TEST_CARRIED_CODE;
        const uint16_t want[8] = {0x8000, (uint16_t)(c.type->offset ? 0x3132 : 0x3130), (uint16_t)code,
                                  (uint16_t)(c.want >> 16), (uint16_t)c.want, 0x0202, 0xFC00, 0xFC00};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(p.staging_a[0].w[w], want[w]) << w;
        EXPECT_EQ(p.status, 0x8000u | kSlot);
    }
}

TEST(CarriedObjects, OneCarriedFrameCostsTheHandWorkedTotal) {
    // Plain: the tests and branches 82, the parent and release reads 74, the cancel and
    // release tests 46, the staging entry 144, RTS 16. Offset: the position goes through D0
    // (12 + 12 + 4 + 8 + 4 + 16 in place of 24).
    struct Case {
        const Type* type;
        uint64_t cycles;
    };
    for (const Case& c : {Case{&kPlain, 346}, Case{&kOffset, 378}}) {
        carried(*c.type, 0x2000, 0x1000);
        EXPECT_EQ(update_cycles(*c.type), c.cycles) << c.type->name;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a) & 0xFFF, 16u) << c.type->name;
    }
}

TEST(CarriedObjects, ReleasedTheyFlyAndHandOverToTheirFollowUpKindAfterTheCountdown) {
    // Released before the first update (the word is already non-zero): that update moves
    // and counts. Parent (0x1000 + back, 0xE400) at speed 1 in direction 0: each update
    // moves by (0x101, 0x201), inside the ground window all the way.
    for (const Type* t : {&kPlain, &kOffset}) {
        SCOPED_TRACE(t->name);
        carried(*t, t->offset ? 0x1800 : 0x1000, 0xE400, 0, 1, 2);
        for (uint32_t n = 0; n + 1 < t->frames; ++n) {
            const EnemyPass p = enemy_pass(kSlot);
            ASSERT_EQ(p.stop, 0);
            ASSERT_EQ(p.status, 0x8000u | kSlot) << n;
            EXPECT_EQ(countdown(*t), t->frames - 1 - n);
            EXPECT_EQ(p.staging_a.size(), 1u);
        }
        EXPECT_EQ(vxm_rig_r16(part() + 28), 1u);
        EXPECT_EQ(vxm_rig_r16(enemy_record(kSlot) + 22), 1u);   // seen inside the window
        EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty());
        vxm_rig_trace_entries(true);
        const EnemyPass last = enemy_pass(kSlot);
        // 48 (40) moves from (0x1000, 0xE400).
        const uint32_t want = t->offset ? 0x38283428u : 0x40304430u;
        const std::vector<EnemyTaskRecord> next = enemy_tasks(7, 54, kSlot);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].kind, t->next);
        EXPECT_EQ(next[0].slot, 7);
        const std::vector<uint8_t>& b = next[0].block;
        EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], want);
        ASSERT_EQ(enemy_calls(last, 0x0581A8).size(), 1u);
        EXPECT_EQ(enemy_calls(last, 0x0581A8)[0].d[0], 7u);
        EXPECT_EQ(enemy_calls(last, 0x0581A8)[0].d[3], t->next << 24);
        // The object ends in that frame, undrawn.
        EXPECT_EQ(last.status, 0u);
        EXPECT_EQ(vxm_rig_r8(part()), 1u);
        EXPECT_TRUE(last.staging_a.empty());
    }
}

TEST(CarriedObjects, ReleasedWhileTheGroupIsFullTheyEndAllTheSame) {
    for (const Type* t : {&kPlain, &kOffset}) {
        SCOPED_TRACE(t->name);
        carried(*t, 0x2000, 0x1000, 0, 0, 2);
        vxm_rig_w16(enemy_record(kSlot) + (t->offset ? 28 : 24), 1);
        std::vector<uint32_t> kinds;
        for (int slot = 7; slot <= 54; ++slot) {
            if (slot != kSlot) vxm_rig_w16(enemy_record(slot), 0x8000 | (uint32_t)slot);
            kinds.push_back(vxm_rig_r32(enemy_record(slot) + 12));
        }
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(p.status, 0u);
        ASSERT_EQ(enemy_calls(p, 0x0581A8).size(), 1u);
        for (int slot = 7; slot <= 54; ++slot)
            EXPECT_EQ(vxm_rig_r32(enemy_record(slot) + 12), kinds[(size_t)slot - 7]) << slot;
        EXPECT_EQ(vxm_rig_r8(part()), 1u);
    }
}

TEST(CarriedObjects, ReleasedOutsideTheWindowTheyEndAtOnceWithoutFollowUpOrExplosion) {
    for (const Type* t : {&kPlain, &kOffset}) {
        SCOPED_TRACE(t->name);
        // Carried outside the window: no test, it rides on.
        carried(*t, 0x6900, 0x1000, 0, 1);
        EXPECT_EQ(enemy_pass(kSlot).status, 0x8000u | kSlot);
        vxm_rig_w16(t->release, 2);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(enemy_calls(p, 0x0581A8).empty());
        EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty());
        EXPECT_EQ(vxm_rig_r8(part()), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_TRUE(enemy_calls(p, kExplodeBegin).empty());
        EXPECT_TRUE(p.staging_a.empty());
    }
}

TEST(CarriedObjects, ACancelInTheCountdownsLastFrameExplodesThemAndStartsNothing) {
    for (const Type* t : {&kPlain, &kOffset}) {
        SCOPED_TRACE(t->name);
        carried(*t, 0x2800, 0x1000, 0, 0, 2);
        vxm_rig_w16(enemy_record(kSlot) + (t->offset ? 28 : 24), 1);
        vxm_rig_w8(w_event_flags, 0x80);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty());
        EXPECT_EQ(countdown(*t), 1u);
        EXPECT_EQ(enemy_calls(p, kPartsClear).size(), 1u);
        ASSERT_EQ(enemy_calls(p, kExplodeBegin).size(), 1u);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        // Speed 0: the release frame moved nothing; the plain one explodes 0x400 lower in x.
        const uint32_t x = t->offset ? 0x2000 : 0x2400;
        EXPECT_EQ(vxm_rig_r16(part() + 6), x);
        // Later frames go on in the explosion step, D4.b = byte +1.
        vxm_rig_w8(w_event_flags, 0);
        const uint32_t flags = vxm_rig_r8(part() + 1);
        vxm_rig_trace_entries(true);
        const EnemyPass q = enemy_pass(kSlot);
        ASSERT_EQ(enemy_calls(q, kExplodeStep).size(), 1u);
        EXPECT_EQ(enemy_calls(q, kExplodeStep)[0].d[4] & 0xFF, flags);
        EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty());
    }
}

TEST(CarriedObjects, WhileCarriedACancelExplodesThemWhereTheyRide) {
    carried(kOffset, 0x2800, 0x1000, 0x0100);
    vxm_rig_w8(w_event_flags, 0x80);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kExplodeBegin).size(), 1u);
    EXPECT_EQ(pos(), 0x20001100u);
}

TEST(CarriedObjects, FrozenTheyKeepPositionAndCountdownAndAreStillDrawn) {
    for (const Type* t : {&kPlain, &kOffset}) {
        SCOPED_TRACE(t->name);
        // Carried: the parent moves on, the object stays.
        carried(*t, 0x2000, 0x1000);
        const uint32_t at = pos();
        vxm_rig_w32(kParent, 0x30002000);
        enemy_motion_freeze(1);
        EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(pos(), at);
        EXPECT_EQ(p.staging_a.size(), 1u);
        // Released and frozen: no move, no count.
        vxm_rig_w16(t->release, 2);
        p = enemy_pass(kSlot);
        EXPECT_EQ(pos(), at);
        EXPECT_EQ(countdown(*t), t->frames);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 0u);
        EXPECT_EQ(p.staging_a.size(), 1u);
        // Thawed, the release takes in that frame.
        enemy_motion_freeze(0);
        p = enemy_pass(kSlot);
        EXPECT_EQ(countdown(*t), t->frames - 1);
    }
}

TEST(CarriedObjects, AFullStagingListTakesNoEntryAndKeepsItsPointer) {
    for (const Type* t : {&kPlain, &kOffset}) {
        carried(*t, 0x2000, 0x1000);
        const uint64_t roomy = update_cycles(*t);
        const uint32_t full = 0x40C000 + 511 * 16;
        vxm_rig_w32(w_stage_ptr_a, full);
        vxm_rig_w16(full, 0x1234);
        EXPECT_EQ(update_cycles(*t), roomy) << t->name;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), full) << t->name;
        EXPECT_EQ(vxm_rig_r16(full), 0x1234u) << t->name;
    }
}

TEST(CarriedObjects, TheEntriesAreTranslatedAndTheImageMapsTheFourKinds) {
    for (uint32_t e : {kPlainInit, kPlainUpdate, kOffsetInit, kOffsetUpdate, 0x030BFAu, 0x030C26u, 0x030D90u, 0x030DB6u})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    vxm_rig_reset();
    vxm_test_satellite_kinds_for_obj_task(vxm_program_rom);
    // Kind, the count word's address (in front of the init), the update; one part each.
    const uint32_t want[4][3] = {{0x3D, 0x030936, kPlainUpdate},
                                 {0x3E, 0x030A08, kOffsetUpdate},
                                 {0x2B, 0x030BF8, 0x030C26},
                                 {0x2A, 0x030D8E, 0x030DB6}};
    for (const auto& w : want) {
        EXPECT_EQ(vxm_rig_r32(ObjectTypeTable + 8 * w[0]), w[1]) << std::hex << w[0];
        EXPECT_EQ(vxm_rig_r32(ObjectTypeTable + 8 * w[0] + 4), w[2]) << std::hex << w[0];
        EXPECT_EQ(vxm_rig_r16(w[1]), 0u) << std::hex << w[0];
    }
}
