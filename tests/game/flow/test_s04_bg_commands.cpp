// The 24 background-script commands, each entered at its BgCommandTable entry with a
// record, a reader and the stage controller's record: what it writes (and that it writes
// nothing else), the reader it advances, the registers it keeps and the entry's 10
// cycles.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs background-script commands one at a time against a table of expected memory writes. Each
// case starts from the same arranged work RAM, applies its own setup, loads a reader with one ROM
// record and calls the command's table entry. A snapshot taken just before the call is then
// compared with all of work RAM outside the stack and the reader, so an unlisted write fails as
// surely as a missing one. The sound command's channel area is left out of that comparison, and a
// second test follows its request through the entry trace instead.
constexpr uint32_t kA5 = 0x100042;          // slot 1's record
constexpr uint32_t kRecord = 0x0E0102;       // the command's record in ROM
constexpr uint32_t kNextTrigger = 0x0777;
constexpr uint32_t kStrip0List = 0x10197E, kStrip1List = 0x101984;
constexpr uint32_t kSoundChannels = 0x1013F8;
constexpr uint32_t kStackArea = 0x10FF00;    // the rig's stack, below 0x110000

// One expected big-endian store of `size` bytes; the comparison goes byte by byte, so sizes 1, 2
// and 4 mix freely.
struct Write {
    uint32_t address;
    int size;
    uint32_t value;
};

// `setup` may be null and runs before the snapshot, so what it changes in RAM counts as the
// starting state and does not belong in `writes`.
struct Case {
    const char* what;
    uint32_t opcode;
    uint32_t n;
    uint32_t operand;                 // the long at +2 (the words at +2 and +4)
    void (*setup)();
    std::vector<Write> writes;        // everything the command changes but its reader
    std::vector<uint32_t> ignored;    // pairs [from, to) whose changes are checked apart
};

// The state every case starts from.
void arrange() {
    vxm_rig_reset();
    // A varying pattern over the whole record makes a stray clear or copy show up as a changed
    // byte; the fields that cases depend on are overwritten below.
    for (uint32_t a = kA5; a < kA5 + 64; ++a) vxm_rig_w8(a, (a * 7 + 3) & 0xFF);
    vxm_rig_w8(kA5 + 2, 0x00);
    vxm_rig_w8(kA5 + 3, 0x00);
    // The low six bits are set here, in +34 and in the scroll words, so that their clearing by
    // opcode 0 is visible: 0x127F becomes 0x1240.
    vxm_rig_w16(kA5 + 30, 0x127F);
    vxm_rig_w16(kA5 + 34, 0x0C3F);
    // Neither strip position is a multiple of 4, so opcode 4's rounding shows: 0x0017 is saved as
    // 0x0014 and 0x002E as 0x002C.
    vxm_rig_w16(w_bg_strip0, 0x0017);
    vxm_rig_w32(kStrip0List, 0x00012340);
    vxm_rig_w16(w_bg_strip1, 0x002E);
    vxm_rig_w32(kStrip1List, 0x00056780);
    // Adding 0x1180 gives each word its own value but keeps its low six bits set; the third is
    // 0x2D7F, which opcode 0 on layer 1 turns into 0x2D40.
    for (uint32_t i = 0; i < 6; ++i) vxm_rig_w16(w_scroll_frac + 2 * i, 0x0A7F + 0x1180 * i);
    vxm_rig_w8(w_bg_flags, 0x00);
    vxm_rig_w8(w_part_pool_a, 0x00);
    vxm_rig_w16(0x1019B2, 0x1111);
    vxm_rig_w16(0x1019B4, 0x2222);
    vxm_rig_w32(w_bg_continuation, 0x0000ABCD);
    vxm_rig_w32(w_bg_continuation + 4, 0x12345678);
}

// Commands that clear a flag need it set first, and with every other bit set too a wrong mask
// shows.
void flags_all_set() { vxm_rig_w8(w_bg_flags, 0xFF); }
void music_three() {
    vxm_rig_w16(w_music_word, 0x5503);                 // music 3; the high byte is not read
    // Table entries are longs, so music 3 is at offset 12; the byte at +2 of the descriptor it
    // points to is the one expected at +53 of the controller's record.
    vxm_test_rom_poke32(VoiceDescriptorTable + 12, 0x0E1000);
    vxm_test_rom_poke8(0x0E1002, 0x2D);
}
uint32_t record_of(int slot) { return w_task_records + 64 * (uint32_t)slot; }
// Marks the first `busy` slots of the group as taken: with one busy the new task must land in slot
// 8, with three there is no room.
void object_group(int busy) {
    vxm_test_rom_poke16(TaskClassTable + 8 * 7 + 6, 2);   // slots 7-9
    for (int s = 0; s < busy; ++s) vxm_rig_w16(record_of(7 + s), 0x8000 | (uint32_t)(7 + s));
    // Fills the fields after slot 8's first word, so the zeros expected by the object task case
    // must really be written, and the full group case shows they were left alone.
    for (uint32_t a = record_of(8) + 2; a < record_of(8) + 16; a += 2) vxm_rig_w16(a, 0xEEEE);
}
void object_group_one_busy() { object_group(1); }
void object_group_full() { object_group(3); }

// Picks the byte that a big-endian store puts at `address`, which must lie inside the write: for
// 0x1234 at 0x100, address 0x100 gives 0x12 and 0x101 gives 0x34.
uint8_t byte_of(const Write& w, uint32_t address) {
    return (uint8_t)(w.value >> (8 * (w.address + (uint32_t)w.size - 1 - address)));
}

}  // namespace

TEST(BgCommands, EachWritesItsEffectAdvancesItsReaderAndKeepsTheLoopRegisters) {
    // The expected values follow from `arrange`. With a zero operand, opcode 6 moves strip 1's
    // list pointer back 480 bytes, 0x56780 - 0x1E0 = 0x565A0, and opcode 7 moves it on to 0x56960.
    // Opcode 4 sets bit 2 of the flags for reader 1 and bit 6 for reader 0, and opcode 5 clears
    // the same bits, hence 0xFB and 0xBF from 0xFF.
    std::vector<Case> cases = {
        {"0 speed layer 0", 0, 0, 0x0123FFFF, nullptr,
         {{kA5 + 28, 2, 0x0123}, {kA5 + 30, 2, 0x1240}, {w_scroll_frac, 2, 0x0A40}}, {}},
        {"0 speed layer 1", 0, 1, 0x00409999, nullptr,
         {{kA5 + 32, 2, 0x0040}, {kA5 + 34, 2, 0x0C00}, {w_scroll_frac + 4, 2, 0x2D40}}, {}},
        {"3 list layer 0", 3, 0, 0x00077770, nullptr, {{kStrip0List, 4, 0x00077770}}, {}},
        {"3 list layer 1", 3, 1, 0x00077770, nullptr, {{kStrip1List, 4, 0x00077770}}, {}},
        {"4 zero operand, reader 1", 4, 1, 0, nullptr,
         {{w_bg_flags, 1, 0x04}, {kA5 + 16, 4, 0x00056758}, {kA5 + 20, 2, 0x002C}}, {}},
        {"4 operand, reader 0", 4, 0, 0x00099990, nullptr,
         {{w_bg_flags, 1, 0x40}, {kA5 + 10, 4, 0x00099990}, {kA5 + 14, 2, 0x0014}}, {}},
        {"5 zero operand, reader 1: only the mark", 5, 1, 0, flags_all_set, {{w_bg_flags, 1, 0xFB}}, {}},
        {"5 operand, reader 0", 5, 0, 0x00044440, flags_all_set,
         {{w_bg_flags, 1, 0xBF}, {kStrip0List, 4, 0x00044440}}, {}},
        {"6 zero operand: back 480", 6, 1, 0, nullptr, {{w_bg_flags, 1, 0x10}, {kStrip1List, 4, 0x000565A0}}, {}},
        {"6 operand", 6, 1, 0x00033330, nullptr, {{w_bg_flags, 1, 0x10}, {kStrip1List, 4, 0x00033330}}, {}},
        {"6 reader 0: nothing", 6, 0, 0, nullptr, {}, {}},
        {"7 zero operand: on 480", 7, 1, 0, flags_all_set, {{w_bg_flags, 1, 0xEF}, {kStrip1List, 4, 0x00056960}}, {}},
        {"7 operand", 7, 1, 0x00033330, flags_all_set, {{w_bg_flags, 1, 0xEF}, {kStrip1List, 4, 0x00033330}}, {}},
        {"7 reader 0: nothing", 7, 0, 0x00033330, flags_all_set, {}, {}},
        {"8 0x8000, reader 1", 8, 1, 0x80000000, nullptr, {{w_bg_flags, 1, 0x20}}, {}},
        {"8 0xFFFF, reader 1", 8, 1, 0xFFFF0000, nullptr, {{w_bg_flags, 1, 0x20}}, {}},
        {"8 negative, reader 0: ignored", 8, 0, 0x80000000, nullptr, {}, {}},
        {"8 word, reader 0", 8, 0, 0x1234FFFF, nullptr, {{0x1019B2, 2, 0x1234}}, {}},
        {"8 word, reader 1", 8, 1, 0x7FFF0000, nullptr, {{0x1019B4, 2, 0x7FFF}}, {}},
        {"15 continuation", 15, 0, 0x00003774, nullptr,
         {{w_bg_continuation, 4, 0x00003774}, {w_bg_continuation + 4, 4, 0}}, {}},
        {"17 object task", 17, 1, 0x2A810005, object_group_one_busy,
         {{record_of(8), 2, 0x8008}, {record_of(8) + 2, 2, 0}, {record_of(8) + 4, 4, 0},
          {record_of(8) + 8, 4, 0x00000005}, {record_of(8) + 12, 2, 0x2A81}, {record_of(8) + 14, 2, 1}},
         {}},
        {"17 full group: ignored", 17, 0, 0x2A810005, object_group_full, {}, {}},
        {"19 layer 0 repeats", 19, 0, 0, nullptr, {{kA5 + 14, 2, 0}, {kA5 + 3, 1, 0x20}}, {}},
        {"20 counter held", 20, 1, 0, nullptr, {{kA5 + 3, 1, 0x40}}, {}},
        {"21 layer 1 repeats, +20 kept", 21, 1, 0, nullptr, {{kA5 + 14, 2, 0}, {kA5 + 3, 1, 0x80}}, {}},
        {"22 sound", 22, 0, 0x00280000, nullptr, {}, {kSoundChannels, kSoundChannels + 30 * 8}},
        {"23 music fade length", 23, 1, 0, music_three, {{kA5 + 53, 1, 0x2D}, {kA5 + 2, 1, 0x01}}, {}},
    };
    // These opcodes complete the 24. An operand of all ones and a full flag byte give any unwanted
    // use of either a chance to show, since no write is expected.
    for (uint32_t opcode : {1u, 2u, 9u, 10u, 11u, 12u, 13u, 14u, 16u, 18u})
        for (uint32_t n : {0u, 1u}) cases.push_back({"advance only", opcode, n, 0xFFFFFFFF, flags_all_set, {}, {}});

    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.what << ", opcode " << k.opcode << ", reader " << k.n);
        arrange();
        if (k.setup) k.setup();
        const uint32_t reader = k.n ? w_bg_reader1 : w_bg_reader0;
        vxm_test_rom_poke16(kRecord, 0xFFFF);            // the opcode word is the reader's business
        vxm_test_rom_poke32(kRecord + 2, k.operand);
        vxm_test_rom_poke16(kRecord + 6, kNextTrigger);
        // A reader is 10 bytes: the trigger word, the current record's address at +2 and the
        // following record's address at +6.
        vxm_rig_w16(reader, 0x0100);
        vxm_rig_w32(reader + 2, kRecord);
        vxm_rig_w32(reader + 6, kRecord + 8);
        // Must come after the setup and the reader load, or their own writes would be reported as
        // the command's.
        std::vector<uint8_t> before(0x10000);
        for (uint32_t i = 0; i < 0x10000; ++i) before[i] = (uint8_t)vxm_rig_r8(0x100000 + i);

        CPU.a[0] = kRecord;
        CPU.a[3] = kA5 + 30;
        CPU.a[4] = reader;
        CPU.a[5] = kA5;
        CPU.a[6] = w_bg_flags;
        CPU.d[1] = k.n;
        // The marked high half shows that the whole long survives the command, not just its low
        // word.
        CPU.d[7] = 0x5A5A0100;
        vxm_rig_trace_entries(true);
        // Entries are 4 bytes apart, so opcode 17 is entered at table offset 68.
        ASSERT_EQ(vxm_rig_call(BgCommandTable + 4 * k.opcode), 0);

        // The reader moved on by one record.
        EXPECT_EQ(vxm_rig_r16(reader), kNextTrigger);
        EXPECT_EQ(vxm_rig_r32(reader + 2), kRecord + 8);
        EXPECT_EQ(vxm_rig_r32(reader + 6), kRecord + 16);
        EXPECT_EQ(CPU.a[0], kRecord + 16);
        EXPECT_EQ(CPU.a[3], kA5 + 30);
        EXPECT_EQ(CPU.a[4], reader);
        EXPECT_EQ(CPU.a[5], kA5);
        EXPECT_EQ(CPU.a[6], (uint32_t)w_bg_flags);
        EXPECT_EQ(CPU.d[7], 0x5A5A0100u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.shadow_top, 0);
        // The entry's branch: the command's routine starts 10 cycles in.
        ASSERT_GE(vxm_rig_entry_log().size(), 2u);
        EXPECT_EQ(vxm_rig_entry_log()[1].cycles_in, 10u);

        for (uint32_t i = 0; i < 0x10000; ++i) {
            const uint32_t a = 0x100000 + i;
            // The stack area may change freely and this reader was checked above; the other reader
            // is still compared, so advancing the wrong one fails.
            if (a >= kStackArea || (a >= reader && a < reader + 10)) continue;
            bool skip = false;
            for (size_t r = 0; r + 1 < k.ignored.size(); r += 2) skip |= a >= k.ignored[r] && a < k.ignored[r + 1];
            if (skip) continue;
            uint8_t want = before[i];
            // Bytes outside every listed write keep their snapshot value as the expectation.
            for (const Write& w : k.writes)
                if (a >= w.address && a < w.address + (uint32_t)w.size) want = byte_of(w, a);
            EXPECT_EQ(vxm_rig_r8(a), want) << std::hex << "at " << a;
        }
    }
}

// Enters the sound routine directly rather than through its table entry, and checks the request
// passed on instead of the channel memory.
TEST(BgCommands, SoundStartsTheOperandsSound) {
    arrange();
    vxm_test_rom_poke32(kRecord + 2, 0x00280000);
    vxm_test_rom_poke16(kRecord + 6, kNextTrigger);
    vxm_rig_w32(w_bg_reader0 + 2, kRecord);
    vxm_rig_w32(w_bg_reader0 + 6, kRecord + 8);
    CPU.a[0] = kRecord;
    CPU.a[4] = w_bg_reader0;
    CPU.a[5] = kA5;
    // The high half is a marker: only the low word is replaced by the operand's first word, giving
    // 0xABCD0028.
    CPU.d[0] = 0xABCD0000;
    CPU.d[1] = 0;
    vxm_rig_trace_entries(true);   // the sound request is translated: seen through the entry trace
    ASSERT_EQ(vxm_rig_call(0x0032E4), 0);
    // Requiring exactly one call also guarantees that the loop below finds an entry to check.
    ASSERT_EQ(vxm_rig_entry_calls(0x06D8BE), 1);
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == 0x06D8BE) { EXPECT_EQ(e.d[0], 0xABCD0028u); }
    EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 2), kRecord + 8);
}
