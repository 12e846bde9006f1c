// Random numbers: each draw routine against a table whose every byte is derived from
// its own address, at index bytes around the masks' edges.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Within a 256-byte block the values are all different, so a read from a neighbouring entry shows
// up. Address 0x058010 gives 0x10 ^ 0x80 ^ 0x5A = 0xCA.
uint32_t pattern(uint32_t a) { return (a ^ (a >> 8) ^ 0x5A) & 0xFF; }

void fill_tables() {
    for (uint32_t a = RANDOM_BYTES_A; a < 0x058160; ++a) vxm_test_rom_poke8(a, pattern(a));
}

struct Routine {
    const char* name;
    uint32_t entry, table;
    uint32_t mask;     // 0xFF: the whole index word; else index AND mask
    // With word set, an entry is two bytes, high byte first. With d5 set, the drawn byte lands in
    // D5 and D0 must survive.
    bool word, d5;
    uint64_t cycles;
};

const Routine routines[] = {
    {"byte", 0x057C84, RANDOM_BYTES_A, 0xFF, false, false, 66},
    {"byte_d5", 0x057C96, RANDOM_BYTES_A, 0xFF, false, true, 66},
    {"byte2", 0x057DA8, RANDOM_BYTES_B, 0xFF, false, false, 66},
    {"tab128", 0x057EBA, RANDOM_TAB128, 127, false, false, 70},
    {"tab64a", 0x057F4E, RANDOM_TAB64A, 63, false, false, 70},
    {"tab64b", 0x057FA2, RANDOM_TAB64B, 63, false, false, 70},
    {"word", 0x057FF6, RANDOM_WORDS, 127, true, false, 74},
    {"tab64c", 0x05810C, RANDOM_TAB64C, 63, false, false, 70},
};

}  // namespace

TEST(RandomNumbers, EveryRoutineAtTheIndexEdges) {
    for (const Routine& r : routines) {
        // The index is advanced before the read, so 0x3F becomes 0x40 and wraps to entry 0 under
        // mask 63. 0x7F does the same under mask 127, and 0xFF wraps the stored index itself.
        for (uint32_t index : {0x00u, 0x3Fu, 0x7Fu, 0xC4u, 0xFFu}) {
            vxm_rig_reset();
            fill_tables();
            vxm_rig_w16(w_random_index, index);
            // Non-zero upper halves reveal which register bits a routine keeps and which it
            // clears.
            CPU.d[0] = 0xABCD1234;
            CPU.d[5] = 0x13579BDF;
            CPU.flag_x = index == 0xFF ? 0 : 1;  // X must come from the increment alone
            SCOPED_TRACE(std::string(r.name) + " index " + std::to_string(index));
            ASSERT_EQ(vxm_rig_call(r.entry), 0);

            const uint32_t next = (index + 1) & 0xFF;
            EXPECT_EQ(vxm_rig_r16(w_random_index), next);
            uint32_t value;
            if (r.word) {
                // The mask applies before doubling: index 0xC4 advances to 0xC5, masks to 0x45 and
                // reads at byte offset 0x8A.
                const uint32_t a = r.table + 2 * (next & 127);
                value = pattern(a) << 8 | pattern(a + 1);
                EXPECT_EQ(CPU.d[0], value);
            } else {
                value = pattern(r.table + (next & r.mask));
                if (r.mask != 0xFF) {
                    EXPECT_EQ(CPU.d[0], value);                      // zero-extended
                } else if (r.d5) {
                    EXPECT_EQ(CPU.d[5], 0x13570000u | value);        // bits 8-15 from 0x101272
                    EXPECT_EQ(CPU.d[0], 0xABCD1234u);
                } else {
                    // Only the low word is replaced: 0xABCD stays and the seeded 0x12 in bits 8-15
                    // becomes zero.
                    EXPECT_EQ(CPU.d[0], 0xABCD0000u | value);
                }
            }
            // N follows the top bit of the entry as drawn, not of the widened register.
            const uint32_t sign = r.word ? 0x8000 : 0x80;
            EXPECT_EQ(CPU.flag_n, (value & sign) ? 1 : 0);
            EXPECT_EQ(CPU.flag_z, value == 0 ? 1 : 0);
            EXPECT_EQ(CPU.flag_v + CPU.flag_c, 0);
            // X is expected only where a byte-table routine wraps the index from 0xFF to 0; the
            // word routine leaves it clear even there.
            EXPECT_EQ(CPU.flag_x, (!r.word && index == 0xFF) ? 1 : 0);
            EXPECT_EQ(CPU.cycles, r.cycles);
            EXPECT_EQ(CPU.boundary_count, 0u);
        }
    }
}

TEST(RandomNumbers, TwoDrawsReadSuccessiveEntries) {
    vxm_rig_reset();
    fill_tables();
    ASSERT_EQ(vxm_rig_call(0x057C84), 0);
    const uint32_t first = CPU.d[0] & 0xFF;
    // No reset comes between the calls, so the second draw continues from the stored index.
    // Starting from 0, the two draws read entries 1 and 2, not 0 and 1.
    ASSERT_EQ(vxm_rig_call(0x057C84), 0);
    EXPECT_EQ(first, pattern(RANDOM_BYTES_A + 1));
    EXPECT_EQ(CPU.d[0] & 0xFF, pattern(RANDOM_BYTES_A + 2));
}
