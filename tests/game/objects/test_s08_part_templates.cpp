// Part templates: mixed long and short entries over records that hold a position and
// leftovers of an earlier object, the record count from the task or from D7.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Calls a record-filling routine at 0x059F28, and its second entry at 0x059F2E, on an entry list
// poked into program ROM, then checks the records and registers it leaves. The tests join kLong
// and kShort into a list, dirty the records, load A0, A5 and A6, and compare the result with
// kLongWords or kShortWords. The dirt must go in before the call: it shows that a short entry
// clears the words it does not supply, and that positions and the next record stay untouched.
constexpr uint32_t kTask = 0x100002 + 64 * 12;
constexpr uint32_t kHead = 0x104AF6 + 32 * 4;
constexpr uint32_t kList = 0x0E2000;

// The first word has bit 15 set, and the 14 words fill a 16-word record except for its two
// position words.
const std::vector<uint8_t> kLong = {0x81, 0x23, 0xA4, 0x56, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33,
                                    0x44, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x77, 0x88, 0x88,
                                    0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00};
const std::vector<uint8_t> kShort = {0x00, 0x01, 0xB0, 0xB0, 0x12, 0x34, 0x05, 0x05,
                                     0x01, 0x02, 0x03, 0x04, 0x0A, 0x0B, 0x0C, 0x0D};
// The words of a record filled from each form, +6 and +8 (x, y) aside.
const uint32_t kLongWords[16] = {0x8123, 0xA456, 0x1111, 0, 0, 0x2222, 0x3333, 0x4444,
                                 0x5555, 0x6666, 0x7777, 0x8888, 0x99AA, 0xBBCC, 0xDDEE, 0xFF00};
// The eight words of a short entry land at +0 to +4, +10 to +14 and +28 to +30. The words from +16
// to +26 must come out zero, and 0x0001 is stored as 0x8001, with bit 15 set.
const uint32_t kShortWords[16] = {0x8001, 0xB0B0, 0x1234, 0, 0, 0x0505, 0x0102, 0x0304,
                                  0, 0, 0, 0, 0, 0, 0x0A0B, 0x0C0D};

// Records full of 0xEE with their own positions.
void dirty_records(int count) {
    for (int r = 0; r < count; ++r) {
        for (uint32_t off = 0; off < 32; off += 2) vxm_rig_w16(kHead + 32 * r + off, 0xEEEE);
        vxm_rig_w16(kHead + 32 * r + 6, 0x1000 + r);
        vxm_rig_w16(kHead + 32 * r + 8, 0x2000 + r);
    }
}

void expect_record(int r, const uint32_t (&words)[16]) {
    for (uint32_t w = 0; w < 16; ++w) {
        uint32_t expect = words[w];
        if (w == 3) expect = 0x1000 + r;
        if (w == 4) expect = 0x2000 + r;
        EXPECT_EQ(vxm_rig_r16(kHead + 32 * r + 2 * w), expect) << "record " << r << " +" << 2 * w;
    }
}

}  // namespace

TEST(PartTemplates, MixedListFillsEveryRecordButItsPosition) {
    vxm_rig_reset();
    std::vector<uint8_t> list;
    for (const auto* e : {&kLong, &kShort, &kShort, &kLong}) list.insert(list.end(), e->begin(), e->end());
    vxm_test_rom_poke_bytes(kList, list);
    dirty_records(5);
    // The byte holds the record count less one, so 3 asks for four records.
    vxm_rig_w8(kTask + 4, 3);
    CPU.a[5] = kTask;
    CPU.a[6] = kHead;
    CPU.a[0] = kList;
    CPU.d[0] = 0x5555AAAA;
    CPU.d[7] = 0x12345678;
    const uint64_t before = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(0x059F28), 0);
    expect_record(0, kLongWords);
    expect_record(1, kShortWords);
    expect_record(2, kShortWords);
    expect_record(3, kLongWords);
    EXPECT_EQ(vxm_rig_r16(kHead + 32 * 4), 0xEEEEu);   // one record past the last: untouched
    EXPECT_EQ(CPU.a[0], kList + 28 + 16 + 16 + 28);
    EXPECT_EQ(CPU.a[1], kHead + 32 * 4);
    EXPECT_EQ(CPU.a[6], kHead);
    EXPECT_EQ(CPU.a[5], kTask);
    EXPECT_EQ(CPU.d[0], 0u);
    // This entry replaces D7 whole: the upper half 0x1234 is gone, and the low word has counted
    // down past zero.
    EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    EXPECT_EQ(CPU.boundary_count - before, 3u);
}

TEST(PartTemplates, CountsAndD0) {
    struct Case {
        const char* name;
        uint32_t entry, count_m1, d7;
        bool short_first;
        uint32_t records, d0, d7_after;
    };
    // The D7 entry must ignore the task's 9 and count by the low word alone: 0xABCD0001 gives two
    // records and keeps 0xABCD, while 0x00010000 gives one. D0 survives long entries and is
    // cleared by a short one.
    const Case cases[] = {
        {"one long record", 0x059F28, 0, 0xFFFFFFFF, false, 1, 0x5555AAAA, 0x0000FFFF},
        {"one short record", 0x059F28, 0, 0, true, 1, 0, 0x0000FFFF},
        {"two long from D7", 0x059F2E, 9, 0xABCD0001, false, 2, 0x5555AAAA, 0xABCDFFFF},
        {"one short from D7", 0x059F2E, 9, 0x00010000, true, 1, 0, 0x0001FFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        std::vector<uint8_t> list = c.short_first ? kShort : kLong;
        // A further long entry always follows, so a one-record case would show in A0 if it read
        // too far.
        list.insert(list.end(), kLong.begin(), kLong.end());
        vxm_test_rom_poke_bytes(kList, list);
        dirty_records(3);
        vxm_rig_w8(kTask + 4, c.count_m1);
        CPU.a[5] = kTask;
        CPU.a[6] = kHead;
        CPU.a[0] = kList;
        CPU.d[0] = 0x5555AAAA;
        CPU.d[7] = c.d7;
        const uint64_t before = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        expect_record(0, c.short_first ? kShortWords : kLongWords);
        if (c.records == 2) expect_record(1, kLongWords);
        EXPECT_EQ(vxm_rig_r16(kHead + 32 * c.records), 0xEEEEu);
        EXPECT_EQ(CPU.a[0], kList + (c.short_first ? 16u : 28u) + (c.records == 2 ? 28u : 0u));
        EXPECT_EQ(CPU.a[1], kHead + 32 * c.records);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.d[7], c.d7_after);
        EXPECT_EQ(CPU.boundary_count - before, c.records - 1);
    }
}
