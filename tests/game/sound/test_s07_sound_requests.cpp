// Sound requests: the channel claim with the silent-attract rule and a full channel set,
// the two-voice limit, stopping one effect, silencing everything, one voice's key off,
// the direct voice start's guard, and the registers each request gives back.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

// Each test calls a sound request routine by address and checks which voices are keyed off, which
// slots and script channels change and which registers come back intact. The usual order is
// setup(), planting the state, seed_registers(), call_watched(), then the comparisons, with
// expect_registers() relying on the values seeded last. The watch separates chip writes from
// work-RAM writes and is active only during the call, so the test's own preparation is not judged.
// No driver step runs here, so a started script is seen only as a claimed channel.
constexpr uint32_t KEY_OFF = 0x06D716, FADE_START = 0x06D73C, STOP = 0x06D782, PLAY = 0x06D7C8;
constexpr uint32_t STOP_ALL = 0x06D822, SCRIPT_START = 0x06D8BE, PLAY_DIRECT = 0x06D356;
constexpr uint32_t SCRIPTS = 0x0E8000;
constexpr uint32_t STACK_AREA = 0x10F000;   // work-RAM writes above are the calls' stack

struct ChipWrite {
    uint32_t reg, value;
    bool operator==(const ChipWrite& o) const { return reg == o.reg && value == o.value; }
};
std::vector<ChipWrite> chip_writes;
std::vector<uint32_t> ram_writes;   // work-RAM addresses written
uint32_t selected;
// RAM writes are noted at any size, before the word check that applies to the chip ports. The
// stack area is left out because the calls' own pushes would otherwise hide that a request wrote
// nothing.
void watch(uint32_t address, int size, uint32_t value) {
    if (address >= 0x100000 && address < STACK_AREA) ram_writes.push_back(address);
    if (size != 2) return;
    if (address == 0x300000) selected = value & 0xFF;
    if (address == 0x300002) chip_writes.push_back({selected, value & 0xFF});
}

void setup() {
    vxm_rig_reset();
    vxm_snd_reset();
}

// Distinct values in every register, D0 = 0x1010xxxx with the argument word d0.
uint32_t seeded_d0;
// D0 keeps a non-zero upper half above the argument, so a routine that fails to restore the whole
// register is noticed. A7 is not seeded because it is the live stack pointer.
void seed_registers(uint32_t d0 = 0) {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x10101010u * (uint32_t)(i + 1);
    CPU.d[0] = seeded_d0 = 0x10100000u | d0;
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x1111u * (uint32_t)i;
}
// Every register as seeded except those in `changed` (bit i = D i, bit 8 + i = A i).
void expect_registers(uint32_t changed) {
    // D0 is compared with its own saved seed, since its low word varies from test to test. As an
    // example of the mask, 0x020F exempts D0 to D3 and, through bit 9, A1.
    if (!(changed & 1)) {
        EXPECT_EQ(CPU.d[0], seeded_d0);
    }
    for (int i = 1; i < 8; ++i) {
        if (!(changed >> i & 1)) {
            EXPECT_EQ(CPU.d[i], 0x10101010u * (uint32_t)(i + 1)) << "D" << i;
        }
    }
    for (int i = 0; i < 7; ++i) {
        if (!(changed >> (8 + i) & 1)) {
            EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x1111u * (uint32_t)i) << "A" << i;
        }
    }
    // No mask bit exempts the stack pointer: each call must leave it balanced.
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

int call_watched(uint32_t entry) {
    chip_writes.clear();
    ram_writes.clear();
    vxm_bus_set_write_watch(watch);
    const int code = vxm_rig_call(entry);
    vxm_bus_set_write_watch(nullptr);
    return code;
}

uint32_t slot(int voice) { return vxm_rig_r16(w_voice_slots + 2 * (uint32_t)(voice - 1)); }
void set_slot(int voice, uint32_t value) { vxm_rig_w16(w_voice_slots + 2 * (uint32_t)(voice - 1), value); }
uint32_t channel(int n, int offset) { return w_sound_channels + 8 * (uint32_t)n + (uint32_t)offset; }
int channels_running() {
    int n = 0;
    for (int i = 0; i < 30; ++i) n += (vxm_rig_r16(channel(i, 0)) & 0x8000) != 0;
    return n;
}

// One word is enough: a claim copies the first wait into the channel and points past it, and
// nothing here executes the commands that would follow.
void plant_script(uint32_t sound, uint16_t first_wait) {
    vxm_test_rom_poke32(SoundScriptTable + 4 * sound, SCRIPTS + 256 * sound);
    vxm_test_rom_poke16(SCRIPTS + 256 * sound, first_wait);
}

}  // namespace

// Sound 0x0C is requested as 0x30, four times its number. Channel 3 is the gap between running
// ones, and its pointer ends at 0x0E8C02, just behind the wait word.
TEST(SoundScriptStart, ClaimsTheFirstFreeChannelWithTheScriptsFirstWait) {
    setup();
    plant_script(0x0C, 7);
    for (int i = 0; i < 3; ++i) vxm_rig_w16(channel(i, 0), 0x8000);
    vxm_rig_w16(channel(4, 0), 0x8000);
    seed_registers(0x30);
    ASSERT_EQ(call_watched(SCRIPT_START), 0);
    EXPECT_EQ(vxm_rig_r16(channel(3, 0)), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(channel(3, 2)), 7u);
    EXPECT_EQ(vxm_rig_r32(channel(3, 4)), SCRIPTS + 256 * 0x0C + 2);
    EXPECT_EQ(channels_running(), 5);
    expect_registers(0);

    // With every channel running, the 31st request claims nothing.
    for (int i = 0; i < 30; ++i) vxm_rig_w16(channel(i, 0), 0x8000);
    // The registers need no new seed, because the check above has just shown them all unchanged.
    ASSERT_EQ(call_watched(SCRIPT_START), 0);
    EXPECT_TRUE(ram_writes.empty());
    expect_registers(0);
}

// The scan covers all 30 channels: the only free one is claimed wherever it lies, the
// 30th included, and only its eight bytes are written.
TEST(SoundScriptStart, TheOnlyFreeChannelIsClaimedUpToTheThirtieth) {
    // The first, last but one and last positions: a scan one turn short would miss channel 29.
    for (int free_one : {0, 28, 29}) {
        SCOPED_TRACE(free_one);
        setup();
        plant_script(0x0C, 5);
        for (int i = 0; i < 30; ++i) vxm_rig_w16(channel(i, 0), i == free_one ? 0 : 0x8000);
        seed_registers(0x30);
        ASSERT_EQ(call_watched(SCRIPT_START), 0);
        EXPECT_EQ(vxm_rig_r16(channel(free_one, 0)), 0x8000u);
        EXPECT_EQ(vxm_rig_r16(channel(free_one, 2)), 5u);
        EXPECT_EQ(vxm_rig_r32(channel(free_one, 4)), SCRIPTS + 256 * 0x0C + 2);
        EXPECT_EQ(channels_running(), 30);
        for (uint32_t a : ram_writes) {
            EXPECT_GE(a, channel(free_one, 0));
            EXPECT_LT(a, channel(free_one, 8));
        }
        expect_registers(0);
    }
}

// A start is refused only when three things meet: bit 7 of the low flow byte, bit 3 of the options
// and a sound other than 0. Each accepted case lacks exactly one of them.
TEST(SoundScriptStart, SilentAttractModeStartsOnlySoundZero) {
    struct Case {
        const char* what;
        uint32_t flow_low, options, d0;
        bool claims;
    };
    const Case cases[] = {
        {"attract, silent, sound 0", 0x80, 0x08, 0, true},
        {"attract, silent, sound 1", 0x80, 0x08, 4, false},
        {"attract, sound on", 0x80, 0x00, 4, true},
        {"play, silent setting", 0x00, 0x08, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        plant_script(0, 1);
        plant_script(1, 2);
        // The flow flags are a big-endian word, so the low byte lies at the higher address.
        vxm_rig_w8(w_flow_flags + 1, c.flow_low);
        vxm_rig_w8(w_option_flags, c.options);
        seed_registers(c.d0);
        ASSERT_EQ(call_watched(SCRIPT_START), 0);
        EXPECT_EQ(channels_running(), c.claims ? 1 : 0);
        expect_registers(0);
    }
}

// A voice counts when bit 15 of its slot is set and its low byte equals the requested number; the
// priority bits are ignored. With 0x0C on voices 2, 4 and 6, only voice 4 is freed, and 2 and 6
// play on.
TEST(SoundPlay, TheSecondVoiceOfTheSoundInVoiceOrderIsFreedBeforeTheScriptStarts) {
    struct Case {
        const char* what;
        uint32_t slots[7];
        int freed;   // 0: none
    };
    const Case cases[] = {
        {"voices 2, 4 and 6", {0x8101, 0x830C, 0x8102, 0x810C, 0, 0x8F0C, 0}, 4},
        {"voices 2 and 7", {0, 0x830C, 0, 0, 0, 0, 0x810C}, 7},
        {"one voice", {0, 0, 0x830C, 0, 0, 0, 0}, 0},
        {"a free slot with the number does not count", {0x000C, 0x830C, 0, 0, 0, 0, 0}, 0},
        {"another effect", {0x830D, 0x830D, 0x830D, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        plant_script(0x0C, 0);
        for (int v = 1; v <= 7; ++v) set_slot(v, c.slots[v - 1]);
        seed_registers(0x30);
        ASSERT_EQ(call_watched(PLAY), 0);
        for (int v = 1; v <= 7; ++v) EXPECT_EQ(slot(v), v == c.freed ? 0u : c.slots[v - 1]) << "voice " << v;
        if (c.freed) {
            // The freed voice gets a single chip write, its key off: voice 4 uses register 17.
            EXPECT_EQ(chip_writes, (std::vector<ChipWrite>{{4u * c.freed + 1, 0}}));
        } else {
            EXPECT_TRUE(chip_writes.empty());
        }
        EXPECT_EQ(channels_running(), 1);
        EXPECT_EQ(vxm_rig_r32(channel(0, 4)), SCRIPTS + 256 * 0x0C + 2);
        expect_registers(0);
    }

    // The limit runs before the silent-attract rule turns the start away.
    setup();
    plant_script(0x0C, 0);
    set_slot(1, 0x810C);
    set_slot(2, 0x810C);
    vxm_rig_w8(w_flow_flags + 1, 0x80);
    vxm_rig_w8(w_option_flags, 0x08);
    // Only D0 matters here, as this part does not check the registers.
    CPU.d[0] = 0x30;
    ASSERT_EQ(call_watched(PLAY), 0);
    // The voice is lost even though no new script takes its place.
    EXPECT_EQ(slot(2), 0u);
    EXPECT_EQ(channels_running(), 0);
}

// Voice 2 holds the number 0x0C but is not busy, so the search passes on to voice 3 and stops
// there; voices 4 and 7 keep playing the same effect.
TEST(SoundStop, KeysOffOnlyTheFirstVoiceOfTheEffectAndLeavesItsScript) {
    setup();
    const uint32_t slots[7] = {0x8105, 0x000C, 0x830C, 0x810C, 0, 0, 0x8F0C};
    for (int v = 1; v <= 7; ++v) set_slot(v, slots[v - 1]);
    // The channel must still be running afterwards: a stop silences a voice but does not cancel a
    // script.
    vxm_rig_w16(channel(0, 0), 0x8000);
    seed_registers(0x30);
    ASSERT_EQ(call_watched(STOP), 0);
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(slot(v), v == 3 ? 0u : slots[v - 1]) << "voice " << v;
    EXPECT_EQ(chip_writes, (std::vector<ChipWrite>{{13, 0}}));
    EXPECT_EQ(vxm_rig_r16(channel(0, 0)), 0x8000u);
    expect_registers(0);

    // Nobody plays effect 9: nothing happens.
    seed_registers(0x24);
    ASSERT_EQ(call_watched(STOP), 0);
    EXPECT_TRUE(chip_writes.empty());
    EXPECT_TRUE(ram_writes.empty());
}

// Eight voices, music included, are keyed off in rising order, and eight consecutive words are
// cleared: the music word and the seven slots. Script channels and the fade state are left alone.
TEST(SoundStopAll, KeysOffEveryVoiceInOrderAndClearsTheMusicWordAndSlots) {
    setup();
    // A guard word directly below the cleared range, to reveal a clear that begins too early.
    vxm_rig_w16(0x1013E6, 0xA5A5);
    for (uint32_t a = w_music_word; a < w_sound_channels; a += 2) vxm_rig_w16(a, 0x8000 | a);
    vxm_rig_w16(channel(0, 0), 0x8000);
    vxm_rig_w16(channel(0, 2), 3);
    vxm_rig_w8(w_music_fade_on, 1);
    vxm_rig_w8(w_music_fade_level, 0x44);
    seed_registers(0);
    ASSERT_EQ(call_watched(STOP_ALL), 0);
    EXPECT_EQ(chip_writes, (std::vector<ChipWrite>{{1, 0}, {5, 0}, {9, 0}, {13, 0}, {17, 0}, {21, 0}, {25, 0},
                                                   {29, 0}}));
    for (uint32_t a = w_music_word; a < w_sound_channels; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
    for (uint32_t a : ram_writes) {
        EXPECT_GE(a, 0x1013E8u);
        EXPECT_LT(a, 0x1013F8u);
    }
    EXPECT_EQ(vxm_rig_r16(0x1013E6), 0xA5A5u);
    // The running channel keeps its state and its wait, so its script is not ended by this
    // request.
    EXPECT_EQ(vxm_rig_r16(channel(0, 0)), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(channel(0, 2)), 3u);
    EXPECT_EQ(vxm_rig_r8(w_music_fade_on), 1u);
    EXPECT_EQ(vxm_rig_r8(w_music_fade_level), 0x44u);
    expect_registers(0);
}

// The register number replaces the low word of D0 and the upper half stays, so voice 7 returns
// 0x1010001D. The mask 1 exempts D0 from the general check because it is compared exactly here.
TEST(VoiceKeyOff, WritesRegisterFourVPlusOneAndLeavesItInD0) {
    struct Case {
        uint32_t voice, reg;
    };
    for (const Case c : {Case{3, 13}, Case{0, 1}, Case{7, 29}}) {
        SCOPED_TRACE(c.voice);
        setup();
        seed_registers(c.voice);
        ASSERT_EQ(call_watched(KEY_OFF), 0);
        EXPECT_EQ(chip_writes, (std::vector<ChipWrite>{{c.reg, 0}}));
        EXPECT_EQ(CPU.d[0], 0x10100000u | c.reg);
        expect_registers(1);
    }
}

// Unlike the script start, this guard is shown with the option bit alone; the test sets no flow
// flag.
TEST(VoicePlayDirect, SilentAttractSettingMakesItDoNothing) {
    setup();
    vxm_test_rom_poke32(VoiceDescriptorTable + 4 * 2, 0x0E0000);
    vxm_test_rom_poke_bytes(0x0E0000, {0xC0, 1, 2, 3, 0, 1, 0, 0, 2, 0});
    vxm_rig_w8(w_option_flags, 0x08);
    seed_registers(2);
    // D1 carries the voice in its low byte. It no longer matches its seed after this, so it is
    // checked on its own and exempted by mask 0x02.
    const uint32_t d1 = CPU.d[1] = (CPU.d[1] & 0xFFFFFF00u) | 4;
    ASSERT_EQ(call_watched(PLAY_DIRECT), 0);
    EXPECT_TRUE(chip_writes.empty());
    EXPECT_EQ(CPU.d[1], d1);
    expect_registers(0x02);
    EXPECT_EQ(vxm_snd_chip().voice[4].playing, 0);

    vxm_rig_w8(w_option_flags, 0x00);
    // The refused call left D0 and D1 as they were, so the same request is simply repeated with
    // the option off.
    ASSERT_EQ(call_watched(PLAY_DIRECT), 0);
    EXPECT_EQ(chip_writes.size(), 13u);
    EXPECT_EQ(vxm_snd_chip().voice[4].playing, 1);
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(slot(v), 0u);
    expect_registers(0x020F);   // D0-D3, A1
}

// With no tune recorded, the word gives descriptor number 0, and the fade starts from that
// descriptor's third byte, 0x27. Starting a fade only sets the flag and level; the chip hears
// nothing until a driver step.
TEST(MusicFadeStart, WithoutMusicTheFadeRunsFromDescriptorZero) {
    setup();
    vxm_test_rom_poke32(VoiceDescriptorTable, 0x0E0040);
    vxm_test_rom_poke_bytes(0x0E0040, {0xA0, 0x10, 0x27});
    seed_registers(0);
    ASSERT_EQ(call_watched(FADE_START), 0);
    EXPECT_EQ(vxm_rig_r8(w_music_fade_on), 1u);
    EXPECT_EQ(vxm_rig_r8(w_music_fade_level), 0x27u);
    EXPECT_TRUE(chip_writes.empty());
    expect_registers(0);
}
