// The sound driver's step against planted scripts and descriptors: the chip writes of an
// effect start, the loop triples, script waits, the voice choice by priority, music
// commands and the music fade.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

// These tests run the sound driver's routines by address on the emulated CPU and check what
// reaches the sound chip, work RAM and the registers. Descriptors and scripts are first poked into
// program ROM; start() then claims a script channel and step() runs one driver frame. A bus watch
// pairs register selects with data writes into chip_writes, which step() empties before it
// records. Tests that call a voice routine directly must install the watch and clear the list
// themselves. The last test counts cycles and check points of the channel walk instead of chip
// writes.
constexpr uint32_t SOUND_FRAME = 0x06CDF8, VOICE_START = 0x06CE86, SCRIPT_START = 0x06D8BE;
constexpr uint32_t FADE_START = 0x06D73C;
constexpr uint32_t DESCRIPTORS = 0x0E0000;   // free program ROM: 64 bytes a descriptor
constexpr uint32_t SCRIPTS = 0x0E8000;       // 256 bytes a script

// Equality leaves out boundary, so expected lists can carry 0 there; the effect test compares the
// boundaries separately.
struct ChipWrite {
    uint32_t reg, value;
    uint64_t boundary;   // boundary_count at the data write
    bool operator==(const ChipWrite& o) const { return reg == o.reg && value == o.value; }
};
std::vector<ChipWrite> chip_writes;
uint32_t selected;
// The chip takes a register number at 0x300000 and its data at 0x300002, both as words. The number
// is latched in selected, so a data write is filed under the last register chosen.
void watch_chip(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address == 0x300000) selected = value & 0xFF;
    if (address == 0x300002) chip_writes.push_back({selected, value & 0xFF, CPU.boundary_count});
}
std::vector<ChipWrite> writes(std::initializer_list<std::pair<uint32_t, uint32_t>> list) {
    std::vector<ChipWrite> out;
    for (auto& p : list) out.push_back({p.first, p.second, 0});
    return out;
}

// The table holds one longword pointer per descriptor number: n = 3 puts its pointer at table + 12
// and its bytes at 0x0E00C0.
void plant_descriptor(uint32_t n, const std::vector<uint8_t>& bytes) {
    vxm_test_rom_poke32(VoiceDescriptorTable + 4 * n, DESCRIPTORS + 64 * n);
    vxm_test_rom_poke_bytes(DESCRIPTORS + 64 * n, bytes);
}
// A script alternates wait and command words, and 0xFFFF in the place of a wait ends it. Sound 9
// has its pointer at table + 36 and its words from 0x0E8900. More than 128 words would run into
// the next sound's area.
void plant_script(uint32_t sound, const std::vector<uint16_t>& words) {
    vxm_test_rom_poke32(SoundScriptTable + 4 * sound, SCRIPTS + 256 * sound);
    for (size_t i = 0; i < words.size(); ++i) vxm_test_rom_poke16(SCRIPTS + 256 * sound + 2 * (uint32_t)i, words[i]);
}

void setup() {
    vxm_rig_reset();
    vxm_snd_reset();
    chip_writes.clear();
}

// The routine expects the sound number already scaled to a table offset in D0, so sound 9 goes in
// as 36.
int start(uint32_t sound) {
    CPU.d[0] = 4 * sound;
    return vxm_rig_call(SCRIPT_START);
}
// One driver step with its chip writes recorded.
int step() {
    chip_writes.clear();
    vxm_bus_set_write_watch(watch_chip);
    const int code = vxm_rig_call(SOUND_FRAME);
    vxm_bus_set_write_watch(nullptr);
    return code;
}

// Slots exist for voices 1 to 7 only, one word each, hence the voice - 1. Voice 0 plays the music
// and is tracked in w_music_word, so passing 0 here would address the word before the slots.
uint32_t slot(int voice) { return vxm_rig_r16(w_voice_slots + 2 * (uint32_t)(voice - 1)); }
void set_slot(int voice, uint32_t value) { vxm_rig_w16(w_voice_slots + 2 * (uint32_t)(voice - 1), value); }
// A channel is eight bytes: the state word at 0 (0x8000 while running, 0 when free), the remaining
// wait at 2 and the script pointer at 4.
uint32_t channel(int n, int offset) { return w_sound_channels + 8 * (uint32_t)n + (uint32_t)offset; }

// In order: the key-on byte, pitch, level, pan, then three-byte start and end addresses, high byte
// first. The key-on byte comes first here but is written to the chip last.
const std::vector<uint8_t> PLAIN = {0xC0, 0x55, 0x80, 0x08, 0x01, 0x23, 0x45, 0x01, 0x30, 0x00};
// Bit 4 of the first byte (0xD0 against 0xC0) announces a loop, and the loop start and loop end
// triples then stand between the start and end addresses.
const std::vector<uint8_t> LOOPED = {0xD0, 0x55, 0x80, 0x08, 0x01, 0x23, 0x45,
                                     0x01, 0x24, 0x00, 0x01, 0x2F, 0x00, 0x01, 0x30, 0x00};

}  // namespace

// Voice 3 owns registers 0x0C to 0x0F, that is 4 x voice onward, and its address triples step by
// 0x20 a byte, as in 0x2C, 0x4C, 0x6C. The order matters as much as the values: key off first,
// then the parameters, and key on only when all addresses are in place.
TEST(SoundFrame, EffectCommandProgramsTheFirstFreeVoiceInOneStraightRun) {
    struct Case {
        const char* what;
        std::vector<uint8_t> descriptor;
        std::vector<ChipWrite> expected;
        // Twice the descriptor's byte addresses: 0x012400 becomes 0x024800 and 0x012F00 becomes
        // 0x025E00. Zero marks the case without a loop.
        uint32_t loop_start, loop_end;   // nibbles, when looped
    };
    const Case cases[] = {
        {"one-shot", PLAIN,
         writes({{0x0D, 0}, {0x0C, 0x55}, {0x0E, 0x80}, {0x0F, 0x08}, {0x2C, 1}, {0x4C, 0x23}, {0x6C, 0x45},
                 {0x2F, 1}, {0x4F, 0x30}, {0x6F, 0}, {0xFE, 0xFF}, {0xFF, 0xD0}, {0x0D, 0xC0}}),
         0, 0},
        {"looped", LOOPED,
         writes({{0x0D, 0}, {0x0C, 0x55}, {0x0E, 0x80}, {0x0F, 0x08}, {0x2C, 1}, {0x4C, 0x23}, {0x6C, 0x45},
                 {0x2D, 1}, {0x4D, 0x24}, {0x6D, 0}, {0x2E, 1}, {0x4E, 0x2F}, {0x6E, 0},
                 {0x2F, 1}, {0x4F, 0x30}, {0x6F, 0}, {0xFE, 0xFF}, {0xFF, 0xD0}, {0x0D, 0xD0}}),
         0x024800, 0x025E00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        plant_descriptor(3, c.descriptor);
        // The wait of 0 lets the command run in the first step. 0x0503 asks for descriptor 3 at
        // priority 5.
        plant_script(9, {0, 0x0503, 0xFFFF});
        // Both slots have bit 15 set and so are busy. Voice 1 is only at priority 1, below the
        // command's 5, so a search that weighed priority before looking for a free voice would
        // wrongly take it.
        set_slot(1, 0x8101);
        set_slot(2, 0x8F02);
        ASSERT_EQ(start(9), 0);
        ASSERT_EQ(step(), 0);

        EXPECT_EQ(chip_writes, c.expected);
        // An equal boundary count on each write shows that no check point fell between them, so an
        // interrupt could not see the voice half programmed.
        for (const ChipWrite& w : chip_writes) EXPECT_EQ(w.boundary, chip_writes[0].boundary);
        // The slot keeps the command word with bit 15 added as the busy mark: 0x0503 becomes
        // 0x8503.
        EXPECT_EQ(slot(3), 0x8503u);
        EXPECT_EQ(slot(1), 0x8101u);
        EXPECT_EQ(slot(4), 0u);
        const SoundVoice& v = vxm_snd_chip().voice[3];
        EXPECT_EQ(v.playing, 1);
        EXPECT_EQ(v.mode, 2);                 // 8-bit PCM
        EXPECT_EQ(v.fnum, 0x55);
        EXPECT_EQ(v.level, 0x80);
        EXPECT_EQ(v.pan, 8);
        EXPECT_EQ(v.start, 0x02468A);         // byte address 0x012345 in nibbles
        // The end address 0x013000 doubled, like the start above.
        EXPECT_EQ(v.end, 0x026000);
        EXPECT_EQ(v.looping, c.loop_start ? 1 : 0);
        if (c.loop_start) {
            EXPECT_EQ(v.loop_start, (int32_t)c.loop_start);
            EXPECT_EQ(v.loop_end, (int32_t)c.loop_end);
        }
        // The channel waits on the end mark, which the next step frees, writing nothing.
        EXPECT_EQ(vxm_rig_r16(channel(0, 2)), 0xFFFFu);
        ASSERT_EQ(step(), 0);
        EXPECT_TRUE(chip_writes.empty());
        EXPECT_EQ(vxm_rig_r16(channel(0, 0)), 0u);
        EXPECT_EQ(vxm_rig_r16(channel(0, 2)), 0u);
        EXPECT_EQ(vxm_rig_r32(channel(0, 4)), SCRIPTS + 256 * 9 + 6);   // the pointer stays
    }
}

// A wait of n runs out on the step n + 1 after the previous command. For waits 2, 0 and 3 the
// commands fall on steps 3, 3 + 1 = 4 and 4 + 4 = 8, and the end mark frees the channel one step
// later, on 9.
TEST(SoundFrame, WaitsPutNPlusOneStepsBetweenCommands) {
    struct Case {
        const char* what;
        std::vector<uint16_t> script;
        std::vector<std::pair<int, uint32_t>> commands;   // (step, command word)
        int freed_at;
    };
    const Case cases[] = {
        {"end mark at once", {0xFFFF}, {}, 1},
        {"first wait 0", {0, 0x0101, 0xFFFF}, {{1, 0x0101}}, 2},
        {"waits 2, 0 and 3", {2, 0x0101, 0, 0x0102, 3, 0x0103, 0xFFFF},
         {{3, 0x0101}, {4, 0x0102}, {8, 0x0103}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        for (uint32_t n = 1; n <= 3; ++n) plant_descriptor(n, PLAIN);
        plant_script(2, c.script);
        ASSERT_EQ(start(2), 0);
        // The commands are seen as entries into the voice start routine, with the command in the
        // low word of D0, so the test does not depend on which voice each one gets.
        vxm_rig_trace_entries(true);
        std::vector<std::pair<int, uint32_t>> seen;
        int freed = 0;
        // Twelve steps bound a channel that is never freed; freed then stays 0 and fails the
        // comparison below.
        for (int s = 1; s <= 12 && !freed; ++s) {
            // Only log entries added after this point belong to the current step.
            const size_t before = vxm_rig_entry_log().size();
            ASSERT_EQ(step(), 0);
            const auto& log = vxm_rig_entry_log();
            for (size_t i = before; i < log.size(); ++i)
                if (log[i].address == VOICE_START) seen.push_back({s, log[i].d[0] & 0xFFFF});
            if (vxm_rig_r16(channel(0, 0)) == 0) freed = s;
            if (c.commands.empty()) {
                EXPECT_TRUE(chip_writes.empty());
            }
        }
        EXPECT_EQ(seen, c.commands);
        EXPECT_EQ(freed, c.freed_at);
    }
}

// A slot word has bit 15 as the busy mark, the priority in bits 8 to 11 and the descriptor number
// in the low byte. The routine is called directly here, so slots can be planted without running
// any script.
TEST(ScriptVoiceStart, TakesAFreeVoiceFirstThenTheFirstOfLowerPriority) {
    struct Case {
        const char* what;
        uint32_t slots[7];
        uint32_t command;
        int voice;   // 0: not played
    };
    // In the first case voice 3 (priority 3) wins although voice 6 is at 1, because the search
    // takes the first lower one, not the lowest. The second shows that an equal priority is not
    // displaced. In the third, 0x0006 counts as free because bit 15 is clear, whatever its other
    // bits hold.
    const Case cases[] = {
        {"voice 3 is the first below 5", {0x8501, 0x8702, 0x8303, 0x8204, 0x8905, 0x8106, 0x8507}, 0x0540, 3},
        {"all at 5 or more", {0x8501, 0x8602, 0x8503, 0x8704, 0x8505, 0x8F06, 0x8507}, 0x0540, 0},
        {"a free voice beats a lower priority", {0x8101, 0x8102, 0x8103, 0x8104, 0x8105, 0x0006, 0x8107},
         0x0540, 6},
        {"bits 12-14 ride along", {0, 0, 0, 0, 0, 0, 0}, 0x3A40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        plant_descriptor(0x40, PLAIN);
        for (int v = 1; v <= 7; ++v) set_slot(v, c.slots[v - 1]);
        // The upper half of D0 is filled with junk, because only the low word is the command.
        CPU.d[0] = 0x12340000u | c.command;
        // These four registers must survive the call. The driver's channel walk keeps its channel
        // pointer in A2 and its turn counter in D7, so a voice start that changed them would
        // derail the walk.
        CPU.d[5] = 0x55555555u;
        CPU.d[7] = 0x77777777u;
        CPU.a[2] = 0x00A2A2A2u;
        CPU.a[3] = 0x00A3A3A3u;
        chip_writes.clear();
        vxm_bus_set_write_watch(watch_chip);
        ASSERT_EQ(vxm_rig_call(VOICE_START), 0);
        vxm_bus_set_write_watch(nullptr);
        // Only the chosen slot may change, and it takes the whole command with bit 15 added:
        // 0x3A40 is stored as 0xBA40.
        for (int v = 1; v <= 7; ++v)
            EXPECT_EQ(slot(v), v == c.voice ? (c.command | 0x8000) : c.slots[v - 1]) << "voice " << v;
        if (c.voice) {
            // Without a loop there are 13 writes: key off, three parameters, two address triples,
            // the two writes to 0xFE and 0xFF, and key on. The first and last go to register 4 x
            // voice + 1, which is 13 for voice 3.
            ASSERT_EQ(chip_writes.size(), 13u);
            EXPECT_EQ(chip_writes.front(), (ChipWrite{4u * c.voice + 1, 0, 0}));
            EXPECT_EQ(chip_writes.back(), (ChipWrite{4u * c.voice + 1, 0xC0, 0}));
        } else {
            EXPECT_TRUE(chip_writes.empty());
        }
        EXPECT_EQ(CPU.d[5], 0x55555555u);
        EXPECT_EQ(CPU.d[7], 0x77777777u);
        EXPECT_EQ(CPU.a[2], 0x00A2A2A2u);
        EXPECT_EQ(CPU.a[3], 0x00A3A3A3u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// Bit 15 in a command sends it to voice 0 instead of the effect voices. Here 0x8007 plays
// descriptor 7 as music while a fade is under way.
TEST(SoundFrame, MusicCommandPlaysVoiceZeroAndStopsARunningFade) {
    setup();
    plant_descriptor(7, {0x80 | 0x20, 0x11, 0x90, 0x07, 0x00, 0x10, 0x00, 0x00, 0x20, 0x00});
    plant_script(4, {0, 0x8007, 0xFFFF});
    vxm_rig_w8(w_music_fade_on, 1);
    vxm_rig_w8(w_music_fade_level, 0x40);
    ASSERT_EQ(start(4), 0);
    ASSERT_EQ(step(), 0);
    // The fade's write of this step comes first; then the tune at its own level.
    EXPECT_EQ(chip_writes, writes({{0x02, 0x40}, {0x01, 0}, {0x00, 0x11}, {0x02, 0x90}, {0x03, 0x07},
                                   {0x20, 0}, {0x40, 0x10}, {0x60, 0}, {0x23, 0}, {0x43, 0x20},
                                   {0x63, 0}, {0xFE, 0xFF}, {0xFF, 0xD0}, {0x01, 0xA0}}));
    EXPECT_EQ(vxm_rig_r16(w_music_word), 0x8007u);
    // If the flag stayed set, the next step would write the old fade's level over the new tune's
    // 0x90.
    EXPECT_EQ(vxm_rig_r8(w_music_fade_on), 0u);
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(slot(v), 0u);
    EXPECT_EQ(vxm_snd_chip().voice[0].mode, 1);   // ADPCM
    EXPECT_EQ(vxm_snd_chip().voice[0].level, 0x90);
    ASSERT_EQ(step(), 0);
    EXPECT_TRUE(chip_writes.empty());
}

// Each fade step writes the current level, then decrements it, and keys voice 0 off when the
// result is 0. From 3 the writes are 3, 2, 1, with the key off in the third step. From 0 the byte
// wraps to 255 after the first write, so the fade takes 256 steps.
TEST(SoundFrame, MusicFadeCountsDownFromTheTunesLevelAndKeysVoiceZeroOff) {
    struct Case {
        uint32_t level;
        int steps;   // the step that keys voice 0 off
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 256}}) {
        SCOPED_TRACE(c.level);
        setup();
        plant_descriptor(7, {0xA0, 0x11, (uint8_t)c.level, 0x07, 0, 0, 0, 0, 0, 0});
        // The fade start finds the tune's descriptor through the music word, so setting the word
        // is enough and no tune has to play. The level comes from the descriptor's third byte.
        vxm_rig_w16(w_music_word, 0x8007);
        CPU.d[0] = 0xD0D0D0D0u;
        CPU.a[0] = 0x00A0A0A0u;
        ASSERT_EQ(vxm_rig_call(FADE_START), 0);
        EXPECT_EQ(CPU.d[0], 0xD0D0D0D0u);
        EXPECT_EQ(CPU.a[0], 0x00A0A0A0u);
        EXPECT_EQ(vxm_rig_r8(w_music_fade_on), 1u);
        EXPECT_EQ(vxm_rig_r8(w_music_fade_level), c.level);
        uint32_t expected = c.level;
        for (int s = 1; s <= c.steps; ++s) {
            ASSERT_EQ(step(), 0);
            const bool last = s == c.steps;
            // The last step makes two writes: the level to register 2 and the key off to register
            // 1.
            ASSERT_EQ(chip_writes.size(), last ? 2u : 1u) << "step " << s;
            EXPECT_EQ(chip_writes[0], (ChipWrite{2, expected, 0})) << "step " << s;
            if (last) {
                EXPECT_EQ(chip_writes[1], (ChipWrite{1, 0, 0}));
            }
            expected = (expected - 1) & 0xFF;
        }
        EXPECT_EQ(vxm_rig_r8(w_music_fade_on), 0u);
        // The fade's end leaves the music word set; only the fade flag is cleared.
        EXPECT_EQ(vxm_rig_r16(w_music_word), 0x8007u);
        ASSERT_EQ(step(), 0);
        EXPECT_TRUE(chip_writes.empty());
    }
}

// The routine at 0x06D356 starts a descriptor on a voice named by the caller and does not mark the
// slot, so a later script effect regards that voice as free even while it sounds.
TEST(SoundFrame, VoicesOfTheDirectStartsKeepTheirSlotsFree) {
    setup();
    plant_descriptor(2, PLAIN);
    plant_descriptor(3, LOOPED);
    // Only the low bytes count: descriptor 3 in D0 and voice 5 in D1, under junk in the upper
    // bytes.
    CPU.d[0] = 0xFFFFFF03u;
    CPU.d[1] = 0xEEEEEE05u;
    for (int i = 4; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)i;
    CPU.a[0] = 0x00A0A0A0u;
    chip_writes.clear();
    vxm_bus_set_write_watch(watch_chip);
    ASSERT_EQ(vxm_rig_call(0x06D356), 0);
    vxm_bus_set_write_watch(nullptr);
    // The 13 writes of a plain start plus the two loop triples. Index 7 is the first loop start
    // byte, at register 0x20 + 4 x 5 + 1 = 0x35.
    ASSERT_EQ(chip_writes.size(), 19u);
    EXPECT_EQ(chip_writes[1], (ChipWrite{0x14, 0x55, 0}));
    EXPECT_EQ(chip_writes[7], (ChipWrite{0x35, 1, 0}));
    EXPECT_EQ(chip_writes.back(), (ChipWrite{0x15, 0xD0, 0}));
    EXPECT_EQ(slot(5), 0u);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)i);
    EXPECT_EQ(CPU.a[0], 0x00A0A0A0u);
    EXPECT_EQ(vxm_snd_chip().voice[5].looping, 1);

    // A script effect takes that voice at once when it is the first with a free slot.
    for (int v = 1; v <= 4; ++v) set_slot(v, 0x8F00 | (uint32_t)v);
    // Voices 1 to 4 were just made busy at priority 15, so command 0x0202 finds voice 5 as the
    // first free one. It keys the voice off before reprogramming it, and the loop of descriptor 3
    // is gone afterwards.
    plant_script(1, {0, 0x0202, 0xFFFF});
    ASSERT_EQ(start(1), 0);
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(slot(5), 0x8202u);
    EXPECT_EQ(chip_writes.front(), (ChipWrite{0x15, 0, 0}));
    EXPECT_EQ(vxm_snd_chip().voice[5].looping, 0);
}

// One step here runs a fade write, an effect start and a music start together, so the registers
// are checked across all three paths.
TEST(SoundFrame, TheStepAndTheTuneStartKeepTheRegistersOutsideTheirContracts) {
    setup();
    plant_descriptor(1, PLAIN);
    plant_descriptor(7, LOOPED);
    plant_script(1, {0, 0x0101, 0xFFFF});
    plant_script(2, {0, 0x8007, 0xFFFF});
    ASSERT_EQ(start(1), 0);
    ASSERT_EQ(start(2), 0);
    vxm_rig_w8(w_music_fade_on, 1);
    vxm_rig_w8(w_music_fade_level, 9);
    const auto seed = [] {
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00B00000u + 0x100u * (uint32_t)i;
    };
    seed();
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(slot(1), 0x8101u);
    EXPECT_EQ(vxm_rig_r16(w_music_word), 0x8007u);
    EXPECT_EQ(CPU.d[5], 0x06060606u);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x00B00000u + 0x100u * (uint32_t)i) << "A" << i;
    EXPECT_EQ(CPU.a[7], 0x110000u);

    // The step is allowed to change some registers, so they are seeded again before the direct
    // call. That call takes the descriptor number 7 in the low byte of D0; D0, D3 and A1 are left
    // out of the checks below.
    seed();
    CPU.d[0] = 0x01010107u;
    ASSERT_EQ(vxm_rig_call(0x06D208), 0);
    for (int i : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(CPU.d[i], 0x01010101u * (uint32_t)(i + 1)) << "D" << i;
    for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(CPU.a[i], 0x00B00000u + 0x100u * (uint32_t)i) << "A" << i;
    EXPECT_EQ(vxm_snd_chip().voice[0].looping, 1);
}

namespace {
struct WalkBoundary {
    uint32_t loop_pc;
    uint64_t at;   // cycles since the call
    bool operator==(const WalkBoundary&) const = default;
};
std::vector<WalkBoundary> walk_boundaries;
uint64_t walk_start, walk_gap;
// Runs at each boundary and schedules the next one walk_gap cycles later. With a gap of 1 every
// following check point is already due; with 200 several are passed over.
void record_walk_boundary() {
    walk_boundaries.push_back({CPU.loop_pc, CPU.cycles - walk_start});
    CPU.next_frame_cycle = CPU.cycles + walk_gap;
}
}  // namespace

// Channels 0, 15 and 29 waiting (wait 5) among 27 idle ones, one step, once with a
// boundary at every check point, once with one 200 cycles after the last and once with
// none. No fade: TST.B 16 + BEQ 10, LEA 12, MOVEQ 4. A waiting channel: TST.W 8, BPL
// not taken 8, MOVE.W 12, CMPI 8, BNE 10, TST.W 4, BEQ not taken 8, SUBQ 16, BRA 10; an
// idle one: TST.W 8, BPL 10; each ADDQ 8 and DBRA 10 (14 the last); RTS 16:
// 42 + 2 x 102 + 27 x 36 + 106 + 16 = 1340 cycles, 29 check points at the DBRA.
TEST(SoundFrame, ChannelWalkBoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn) {
    const uint64_t gaps[] = {1, 200, 0};
    std::vector<std::vector<WalkBoundary>> runs;
    for (const uint64_t gap : gaps) {
        SCOPED_TRACE(gap);
        setup();
        for (const int n : {0, 15, 29}) {
            vxm_rig_w16(channel(n, 0), 0x8000);
            vxm_rig_w16(channel(n, 2), 5);
        }
        walk_boundaries.clear();
        walk_gap = gap;
        walk_start = CPU.cycles;
        vxm_test_frame_hook = record_walk_boundary;
        // A limit of one cycle makes the first check point due at once. For gap 0 the limit is out
        // of reach, so the hook never runs.
        CPU.next_frame_cycle = CPU.cycle_limit = gap ? walk_start + 1 : UINT64_MAX;
        const uint64_t checks = CPU.boundary_count;
        const int rc = vxm_rig_call(SOUND_FRAME);
        // The hook is removed before the first assertion that can leave the test, so a failure
        // does not carry it into later tests.
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(CPU.cycles - walk_start, 1340u);
        // The count rises at check points whether or not the hook runs, so it is 29 in all three
        // runs: DBRA branches back 29 times for 30 channels and falls through on the last.
        EXPECT_EQ(CPU.boundary_count - checks, 29u);
        // The walk ends with A2 one record past the last channel and the low word of D7 at 0xFFFF,
        // where DBRA stops.
        EXPECT_EQ(CPU.a[2], channel(30, 0));
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        for (int n = 0; n < 30; ++n) {
            const bool waiting = n == 0 || n == 15 || n == 29;
            EXPECT_EQ(vxm_rig_r16(channel(n, 0)), waiting ? 0x8000u : 0u) << n;
            EXPECT_EQ(vxm_rig_r16(channel(n, 2)), waiting ? 4u : 0u) << n;
        }
        runs.push_back(walk_boundaries);
    }
    const std::vector<WalkBoundary>& all = runs[0];
    ASSERT_EQ(all.size(), 29u);
    // The turns end at 42 + 102 x (waiting turns so far) + 36 x (idle turns so far).
    for (size_t t = 0; t < all.size(); ++t) {
        // Channel 0 is in every total and channel 15 joins from turn 15. Channel 29 never counts,
        // as its turn ends without a check point. Turn 0 ends at 42 + 102 = 144 and turn 15 at 42
        // + 204 + 14 x 36 = 750.
        const uint64_t waiting = t >= 15 ? 2 : 1, idle = t + 1 - waiting;
        EXPECT_EQ(all[t], (WalkBoundary{0x06CE72, 42 + 102 * waiting + 36 * idle})) << t;
    }
    EXPECT_TRUE(runs[2].empty());
    // Each boundary of the 200-cycle run must be the first check point at or after its limit. The
    // first limit gives 144; the next is 344, and since 324 falls short, 360 is expected.
    uint64_t limit = 1;
    size_t i = 0;
    for (const WalkBoundary& b : runs[1]) {
        while (i < all.size() && all[i].at < limit) ++i;
        ASSERT_LT(i, all.size());
        EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
        limit = b.at + 200;
    }
    // Keeps the loop above from passing on an empty or very short list.
    EXPECT_GT(runs[1].size(), 3u);
}
