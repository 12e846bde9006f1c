// The fade starters: what each writes into the FadeRecord, the idle test and its Z report,
// the colour rotation, and the entries that pass the default quarter list to their twins.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SOURCE = 0x0496B6;       // what the caller passes in A0
constexpr uint32_t QUARTERS = 0x048BFE;     // the default quarter list
constexpr uint32_t OLD_SOURCE = 0x00ABCDEF;

// What a starter does to entries 1 to 31: KEPT leaves the old values, ALL writes one value to
// each, DOWN writes one unit less than the index and UP one more, up to 31. The unit is 0x100.
// Entry 0 is checked apart, as it follows no such pattern.
enum Map { KEPT, ALL, DOWN, UP };

uint32_t entry(uint32_t c) { return vxm_rig_r16(w_fade + 2 + 2 * c); }

// A record that a previous fade left: every field a recognisable value.
void old_record(uint32_t type) {
    vxm_rig_w16(w_fade, type);
    // The index is part of each value, so a write that is missing or lands one entry off shows up:
    // entry 5 holds 0x5A05 and no other entry does.
    for (uint32_t c = 0; c < 32; ++c) vxm_rig_w16(w_fade + 2 + 2 * c, 0x5A00 + c);
    vxm_rig_w32(w_fade + 66, OLD_SOURCE);
    vxm_rig_w16(w_fade + 70, 0x7777);
    for (uint32_t k = 0; k < 32; ++k) vxm_rig_w16(w_fade + 72 + 2 * k, 0x3300 + k);
    vxm_rig_w32(w_palette_rotate, 0x00030040);
}

}  // namespace

TEST(FadeStarters, WriteTheirRecordAndReportInZ) {
    struct Case {
        const char* what;
        uint32_t address;
        uint32_t twin;         // the _src entry it runs into, 0 if it is one
        uint32_t running;      // fade type before the call
        // False where a running fade makes the starter give way. Types 0x18, 0x1C and 0x20 and the
        // entry 0x04901C start over a running fade.
        bool starts;
        uint32_t type, entry0;
        Map map;
        uint32_t all;          // the value of every entry 1-31 with ALL
        bool pace, ramp, rotation_off;
    };
    const Case cases[] = {
        {"18", 0x048DD2, 0x048DD8, 0x14, true, 0x18, 0x0006, ALL, 0x00C0, false, false, true},
        {"18_src", 0x048DD8, 0, 0, true, 0x18, 0x0006, ALL, 0x00C0, false, false, true},
        {"20", 0x048DFA, 0x048E00, 0, true, 0x20, 0x1F06, ALL, 0x1F00, false, false, true},
        {"20_src", 0x048E00, 0, 0x28, true, 0x20, 0x1F06, ALL, 0x1F00, false, false, true},
        {"1c replaces a running 0x10", 0x048E48, 0x048E4E, 0x10, true, 0x1C, 0x0006, DOWN, 0, false, false, true},
        {"1c_src", 0x048E4E, 0, 0, true, 0x1C, 0x0006, DOWN, 0, false, false, true},
        {"1c_b", 0x048EE6, 0x048EEC, 0x04, true, 0x1C, 0x0106, UP, 0, false, false, true},
        {"1c_b_src", 0x048EEC, 0, 0, true, 0x1C, 0x0106, UP, 0, false, false, true},
        {"0c", 0x048F16, 0, 0, true, 0x0C, 0x0000, KEPT, 0, true, true, false},
        {"0c refused", 0x048F16, 0, 0x08, false, 0, 0, KEPT, 0, false, false, false},
        {"04", 0x048F28, 0, 0, true, 0x04, 0x0000, KEPT, 0, true, true, false},
        {"04 refused", 0x048F28, 0, 0x20, false, 0, 0, KEPT, 0, false, false, false},
        {"08", 0x048F58, 0, 0, true, 0x08, 0x0000, DOWN, 0, true, false, false},
        {"08 refused", 0x048F58, 0, 0x04, false, 0, 0, KEPT, 0, false, false, false},
        {"24", 0x048F7E, 0, 0, true, 0x24, 0x0000, DOWN, 0, true, false, false},
        {"10", 0x048FCE, 0, 0, true, 0x10, 0x0000, ALL, 0x0000, true, false, false},
        {"10 while 0x1c runs", 0x048FCE, 0, 0x1C, false, 0, 0, KEPT, 0, false, false, false},
        {"14", 0x049010, 0, 0, true, 0x14, 0x1F00, ALL, 0x1F00, true, false, false},
        {"14 refused", 0x049010, 0, 0x14, false, 0, 0, KEPT, 0, false, false, false},
        {"14_at over a running fade", 0x04901C, 0, 0x1C, true, 0x14, 0x1F00, ALL, 0x1F00, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        old_record(c.running);
        vxm_rig_trace_entries(true);
        CPU.a[0] = SOURCE;
        // The entry 0x04901C takes the record's address in A1, so it needs w_fade there. The
        // others get a value that is no use as an address, which shows that they find the record
        // themselves.
        CPU.a[1] = c.address == 0x04901C ? w_fade : 0x11111111;
        for (int r = 0; r < 8; ++r) CPU.d[r] = 0x01010101u * (r + 1);
        for (int r = 2; r < 7; ++r) CPU.a[r] = 0x00200000u + 0x100 * r;
        // Z is preset to the opposite of the expected report, so a starter that left the flag
        // alone would fail.
        CPU.flag_z = c.starts ? 0 : 1;
        ASSERT_EQ(vxm_rig_call(c.address), 0);
        EXPECT_EQ(CPU.flag_z, c.starts ? 1 : 0);
        for (int r = 3; r < 8; ++r) EXPECT_EQ(CPU.d[r], 0x01010101u * (r + 1)) << "D" << r;
        for (int r = 2; r < 7; ++r) EXPECT_EQ(CPU.a[r], 0x00200000u + 0x100 * r) << "A" << r;
        const bool cross = c.address == 0x048F16 || c.address == 0x048F28;
        // The two cross-fade starters leave D0 at 0 after a start and untouched after a refusal;
        // 0x01010101 is the value loaded above.
        if (cross) { EXPECT_EQ(CPU.d[0], c.starts ? 0u : 0x01010101u); }
        // A refused call must leave the running fade's type, map, source, counter and rotation as
        // they were, since that fade goes on using them.
        if (!c.starts) {
            EXPECT_EQ(vxm_rig_r16(w_fade), c.running);
            for (uint32_t e = 0; e < 32; ++e) EXPECT_EQ(entry(e), 0x5A00u + e);
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), OLD_SOURCE);
            EXPECT_EQ(vxm_rig_r16(w_fade + 70), 0x7777u);
            EXPECT_EQ(vxm_rig_r32(w_palette_rotate), 0x00030040u);
            continue;
        }
        // An entry with a twin stores the default list and ignores the caller's A0; the others
        // store what they were passed.
        const uint32_t source = c.twin ? QUARTERS : SOURCE;
        EXPECT_EQ(vxm_rig_r16(w_fade), c.type);
        EXPECT_EQ(entry(0), c.entry0);
        for (uint32_t e = 1; e < 32; ++e) {
            uint32_t want = 0x5A00 + e;
            if (c.map == ALL) want = c.all;
            if (c.map == DOWN) want = (e - 1) * 0x100;
            // Entry 1 becomes 0x0200 and entry 30 becomes 0x1F00. Entry 31 would come to 0x2000,
            // so it is held at 0x1F00.
            if (c.map == UP) want = e == 31 ? 0x1F00 : (e + 1) * 0x100;
            ASSERT_EQ(entry(e), want) << e;
        }
        EXPECT_EQ(vxm_rig_r32(w_fade + 66), source);
        EXPECT_EQ(vxm_rig_r16(w_fade + 70), c.pace ? 0u : 0x7777u);
        // The ramp climbs from 0x00F8 in word 0 to 0x1F00 in word 31, and the starters that do not
        // need it leave the old words.
        for (uint32_t k = 0; k < 32; ++k)
            ASSERT_EQ(vxm_rig_r16(w_fade + 72 + 2 * k), c.ramp ? 0x00F8 * (k + 1) : 0x3300 + k) << k;
        // Clearing the long switches the rotation off; the paced types let a running rotation go
        // on.
        EXPECT_EQ(vxm_rig_r32(w_palette_rotate), c.rotation_off ? 0u : 0x00030040u);
        if (c.twin) {
            EXPECT_EQ(CPU.a[0], QUARTERS);
            ASSERT_EQ(vxm_rig_entry_calls(c.twin), 1);
            // The log holds the registers at the moment of entry, so this proves that A0 was
            // replaced before the twin began, not inside it.
            for (const VxmRigCall& e : vxm_rig_entry_log())
                if (e.address == c.twin) { EXPECT_EQ(e.a[0], QUARTERS); }
        } else {
            EXPECT_EQ(CPU.a[0], SOURCE);
        }
    }
}

TEST(FadeStarters, SetMaskWritesTheRotationAndSetsNAndZFromIt) {
    struct Case {
        uint32_t value;
        int n, z;
    };
    for (const Case c : {Case{0xFFFD0040, 1, 0}, Case{0, 0, 1}, Case{0x0003003C, 0, 0}}) {
        vxm_rig_reset();
        // A value unlike any case, so that writing 0 is seen as a write. The flags follow the
        // whole long: 0xFFFD0040 has bit 31 set and gives N, and only a zero long gives Z.
        vxm_rig_w32(w_palette_rotate, 0x12345678);
        CPU.d[0] = c.value;
        ASSERT_EQ(vxm_rig_call(0x0490CC), 0);
        EXPECT_EQ(vxm_rig_r32(w_palette_rotate), c.value);
        EXPECT_EQ(CPU.flag_n, c.n);
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    }
}
