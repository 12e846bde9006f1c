// The player resets and the ship-type selection step. The resets are checked byte by
// byte over the players' whole area (only the listed words and the one bit may change),
// with the sound they ask rc_sound_stop for and the registers their callers rely on. The
// selection runs one table of inputs and gates for both players, with the sprites it
// draws on every call.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Two groups of tests share the register seeding and the entry trace. The reset test fills a whole
// memory area with a pattern, runs one player's reset and predicts each byte afterwards. The
// selection tests build a full screen state for one player with decoy values for the other, run
// the step once and check sprites, records, controls and carry. The two meet in accepted inputs,
// where the selection step must have entered that player's reset exactly once and stopped the
// sound belonging to the type or mode in force before the change.
constexpr uint32_t RESET_P1 = 0x007606, RESET_P2 = 0x00764A, TYPE_SELECT = 0x007776;
constexpr uint32_t SOUND_STOP = 0x06D782;
// The area runs from the first player's record to the end of the second spark pool, 100 records of
// 14 bytes, so a stray write by a reset to anything in between is noticed.
constexpr uint32_t AREA_START = w_player1, AREA_END = w_player_sparks2 + 100 * 14;
constexpr uint32_t LIST_BASE = 0x404000;
constexpr uint32_t SEQ = 0x10BDF6;
constexpr uint32_t SLOT56_P1 = 0x100E10, SLOT56_P2 = 0x100E1C;

// Values lie between 0x80 and 0xFF, so a byte cleared to 0 always differs from its pattern, and so
// does one that loses bit 7. The odd factor gives 128 neighbouring addresses 128 different values.
uint32_t pattern(uint32_t address) { return ((address * 37u) & 0x7F) | 0x80; }

// Each register gets its own value so that a swapped or lost one can be told apart. A7 is left out
// because the rig's call needs the stack.
void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

// D0 handed to rc_sound_stop by each traced call.
std::vector<uint32_t> stopped_sounds() {
    std::vector<uint32_t> out;
    // The log has entries only if tracing was switched on before the call. The low word alone is
    // kept, since the upper half of D0 may still hold its seed.
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == SOUND_STOP) out.push_back(c.d[0] & 0xFFFF);
    return out;
}

struct ResetCase {
    int player;            // 1 or 2
    // Bit 1 takes part in choosing the sound: with it clear and a non-zero mode the fixed mode
    // sound is stopped, otherwise the one for the variant. Gate 0xFD has every bit but that one
    // set and still gives the mode sound.
    uint32_t gate;         // byte +61
    uint32_t mode, variant;
    uint32_t sound;        // D0 at rc_sound_stop
    bool by_type;          // D1.w then holds variant x 4
};

TEST(PlayerPoolReset, StopsTheChosenSoundAndSwitchesOffOnlyTheListedRecords) {
    // The variant sounds are four apart, from 0x18 for player 1 and 0x24 for player 2: player 1
    // with variant 2 stops 0x18 + 2 * 4 = 0x20. The mode sounds are 0x8C and 0xA0.
    const ResetCase cases[] = {
        {1, 0x00, 1, 2, 0x8C, false},
        {1, 0x00, 0, 2, 0x18 + 8, true},
        {1, 0x02, 1, 1, 0x18 + 4, true},
        {1, 0xFD, 5, 0, 0x8C, false},
        {2, 0x00, 1, 1, 0xA0, false},
        {2, 0x00, 0, 1, 0x24 + 4, true},
        {2, 0x02, 1, 2, 0x24 + 8, true},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " gate " << c.gate << " mode "
                                        << c.mode << " variant " << c.variant);
        vxm_rig_reset();
        for (uint32_t a = AREA_START; a < AREA_END; ++a) vxm_rig_w8(a, pattern(a));
        const uint32_t rec = c.player == 1 ? w_player1 : w_player2;
        // The three inputs are written over the pattern, and the snapshot is taken after them, so
        // they too are expected to survive the reset.
        vxm_rig_w8(rec + 61, c.gate);
        vxm_rig_w16(rec + 30, c.mode);
        vxm_rig_w16(rec + 28, c.variant);
        std::vector<uint8_t> before;
        for (uint32_t a = AREA_START; a < AREA_END; ++a) before.push_back((uint8_t)vxm_rig_r8(a));

        seed_registers();
        CPU.d[1] = 0x2222ABCD;
        // Both flags start as the opposite of what is expected at the end, so the routine has to
        // set them itself.
        CPU.flag_z = 0;
        CPU.flag_c = 1;
        const uint32_t sp = CPU.a[7];
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(c.player == 1 ? RESET_P1 : RESET_P2), 0);

        EXPECT_EQ(stopped_sounds(), std::vector<uint32_t>{c.sound});
        // The bytes that may change: the sub-record mark, the beam and tip words, the pool
        // status words.
        const uint32_t sub = c.player == 1 ? w_p1_subrecs : w_p2_subrecs;
        // These words are single addresses per player, 0x20 apart; the second tip word lies 22
        // bytes into its record, which is why it is listed separately.
        const uint32_t beam = c.player == 1 ? 0x103F0E : 0x103F2E;
        const uint32_t tip = c.player == 1 ? 0x103F4E : 0x103F6E;
        const uint32_t tip22 = c.player == 1 ? 0x103F64 : 0x103F84;
        const uint32_t pool = c.player == 1 ? 0x1038CE : 0x103BEE;
        for (uint32_t a = AREA_START; a < AREA_END; ++a) {
            uint32_t want = before[a - AREA_START];
            // Here a single bit is cleared and the other seven must keep their pattern, unlike the
            // words below, which become 0.
            if (a == sub + 1) want &= 0x7F;
            if (a == beam || a == beam + 1 || a == tip || a == tip + 1 || a == tip22 || a == tip22 + 1) want = 0;
            // The pool has 25 records of 32 bytes and only the first word of each is cleared.
            // Player 1's pool ends at 0x1038CE + 0x320 = 0x103BEE, where player 2's begins, so one
            // record too many would be caught.
            if (a >= pool && a < pool + 25 * 32 && (a - pool) % 32 < 2) want = 0;
            // The byte loop stops at the first difference, which keeps one wrong clear from
            // printing hundreds of failures; the register checks still run.
            if (vxm_rig_r8(a) != want) {
                ADD_FAILURE() << std::hex << "byte 0x" << a << " is 0x" << vxm_rig_r8(a) << ", want 0x" << want;
                break;
            }
        }

        EXPECT_EQ(CPU.d[0], 0x11111111u);
        // Choosing by variant uses the low word of D1 for the table offset and leaves the upper
        // word. With the mode sound D1 stays whole.
        EXPECT_EQ(CPU.d[1], c.by_type ? 0x22220000u | (c.variant * 4) : 0x2222ABCDu);
        EXPECT_EQ(CPU.d[6], 0x77777777u);
        EXPECT_EQ(CPU.d[7], 0x88888888u);
        // A4 and A5 are left out on purpose, as are D2 to D5 above: nothing here promises that
        // they survive.
        for (int i : {0, 1, 2, 3, 6}) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], sp);
        EXPECT_EQ(CPU.flag_z, 1);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

// ---- type selection ---------------------------------------------------------------------

struct Sprite {
    uint32_t attr, code, px, py, size;
};

// The sequence record of the fixture and the sprites it must give (pixels = 1/64 >> 6).
void plant_sequence() {
    // Positions are in 1/64 pixel: 0x4000 is 0x100 and 0x0C00 is 0x30. The first sprite below
    // stands at 0xF4, 0x21, which is 12 and 15 less than that, and its partner uses 0x2C00, or
    // 0xB0, giving 0xA1.
    vxm_rig_w16(SEQ + 60, 0x4000);
    vxm_rig_w16(SEQ + 62, 0x0C00);
    vxm_rig_w16(SEQ + 64, 0x4000);
    vxm_rig_w16(SEQ + 66, 0x2C00);
    vxm_rig_w16(SEQ + 72, 0x0100);
    vxm_rig_w16(SEQ + 74, 0x0040);
    vxm_rig_w16(SEQ + 128, 4);
    vxm_rig_w16(SEQ + 130, 0xFFFE);    // signed: the word before the table
    vxm_rig_w16(SEQ + 136, 0x7518);
    vxm_test_rom_poke16(0x007AF4 + 4, 0x6A01);
    vxm_test_rom_poke16(0x007B10 + 4, 0x6B01);
    vxm_test_rom_poke16(0x007B2C - 2, 0x6C01);
}
const Sprite kSprites[12] = {
    {0x1C20, 0x7514, 0xF4, 0x21, 0x0202}, {0x1C20, 0x750B, 0xE8, 0x18, 0x0303},
    {0x1C20, 0x7514, 0xF4, 0xA1, 0x0202}, {0x1C20, 0x750B, 0xE8, 0x98, 0x0303},
    {0x1C20, 0x6A01, 0x9F, 0x20, 0x0103}, {0x1C20, 0x6A01, 0x9F, 0xA0, 0x0103},
    {0x1C20, 0x6B01, 0x90, 0x20, 0x0104}, {0x1C24, 0x6B01, 0x90, 0x90, 0x0104},
    {0x1C20, 0x6C01, 0x84, 0x04, 0x0302}, {0x1C20, 0x6C01, 0x84, 0xCC, 0x0302},
    {0x1C20, 0x7518, 0xB0, 0x0E, 0x0401}, {0x1C20, 0x7518, 0xB0, 0x8E, 0x0401},
};

// Each listed sprite takes 16 bytes, so the distance the list pointer has moved gives the count.
uint32_t sprites_listed() { return (vxm_rig_r32(w_sprite_ptr) - LIST_BASE) / 16; }

// One player on the screen: its record, the sequence fields and every word an accepted
// input changes, set to values the call must overwrite or keep.
struct Screen {
    int player;
    // The byte the step writes the accepted input bits to is one of a neighbouring pair in the
    // sequence record, which is why a test also has to look at the other one.
    uint32_t rec, task, shots, subs, slot56, controls, pressed_byte;
};
Screen screen(int player) {
    if (player == 1)
        return {1, w_player1, w_task_records + 64 * 2, w_p1_shot_list, w_p1_subrecs, SLOT56_P1, w_p1_controls, SEQ + 112};
    return {2, w_player2, w_task_records + 64 * 3, w_p2_shot_list, w_p2_subrecs, SLOT56_P2, w_p2_controls, SEQ + 113};
}

// The order matters: the reset comes first because it would undo the rest, and A5 and A6 are set
// after the seeding, which fills them with other values. The step expects the task record in A5
// and the player record in A6.
void set_up(const Screen& s, uint32_t gate, uint32_t variant, uint32_t mode, uint32_t pressed) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, LIST_BASE);
    vxm_rig_w32(w_sprite_ptr, LIST_BASE);
    plant_sequence();
    vxm_rig_w8(s.task + 7, s.player - 1);
    // Two bytes with different fates: an accepted input replaces the upper 0x77, and the lower
    // 0xAB must stay.
    vxm_rig_w16(s.rec + 2, 0x77AB);
    vxm_rig_w16(s.rec + 28, variant);
    vxm_rig_w16(s.rec + 30, mode);
    vxm_rig_w16(s.rec + 42, 0x1234);
    vxm_rig_w16(s.rec + 52, 0x5678);
    vxm_rig_w8(s.rec + 61, gate);
    vxm_rig_w8(s.rec + 63, 1);
    for (uint32_t i = 0; i < 36; ++i) vxm_rig_w16(s.shots + 40 * i, 0x8001);
    vxm_rig_w16(s.subs, 0x0101);
    vxm_rig_w16(s.subs + 32, 0x0101);
    vxm_rig_w16(s.slot56, 0xBEEF);
    vxm_rig_w16(s.controls, 0x1111);
    // 3 minus the player number gives the other player, whose values are decoys that the call must
    // leave alone.
    const Screen o = screen(3 - s.player);
    vxm_rig_w16(o.controls, 0x2222);
    vxm_rig_w16(o.shots, 0x8001);
    vxm_rig_w16(o.subs, 0x0101);
    vxm_rig_w16(o.subs + 32, 0x0101);
    // Neither 0 nor any expected result is 0x5A, so it shows whether the step wrote its own
    // player's byte and kept off the other one.
    vxm_rig_w8(SEQ + 112, 0x5A);
    vxm_rig_w8(SEQ + 113, 0x5A);
    // Both players' live bytes: only the one of the player concerned may count.
    vxm_rig_w8(w_raw_controls + 1, s.player == 1 ? pressed : 0x7F);
    vxm_rig_w8(w_raw_controls + 3, s.player == 2 ? pressed : 0x7F);
    seed_registers();
    CPU.a[5] = s.task;
    CPU.a[6] = s.rec;
    vxm_rig_trace_entries(true);
}

TEST(PlayerTypeSelect, DrawsTheTwelveSpritesFromTheSequenceAndCodeTables) {
    const Screen s = screen(1);
    set_up(s, 0x02, 1, 0, 0);
    ASSERT_EQ(vxm_rig_call(TYPE_SELECT), 0);
    ASSERT_EQ(sprites_listed(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const VxmRigSprite sp = vxm_rig_sprite(1, i);
        EXPECT_EQ(sp.word[0], kSprites[i].attr);
        EXPECT_EQ(sp.word[1], kSprites[i].code);
        EXPECT_EQ(sp.word[2], kSprites[i].px);
        EXPECT_EQ(sp.word[3], kSprites[i].py);
        EXPECT_EQ(sp.word[4], kSprites[i].size);
    }
}

struct SelectCase {
    int player;
    uint32_t gate, variant, mode, pressed;
    // When false, the variant, the mode and the records must stay as set up, and the last two
    // fields are 0.
    bool accepted;
    // The pressed bits that remain after masking, and the sound stopped. A button together with
    // up, 0x41, leaves 0x40, but up and down together leave 0x03 although only up acts.
    uint32_t new_variant, new_mode, pressed_left, sound;
};

TEST(PlayerTypeSelect, InputsStepTheTypeAndModeWhereTheGatesAllow) {
    // The sound follows the state before the step: going from variant 1 to 0 stops 0x18 + 1 * 4 =
    // 0x1C, not 0x18. Up at variant 0 and down at variant 2 are refused rather than wrapped round,
    // and so is a move to the mode already chosen.
    const SelectCase cases[] = {
        // up/down gates: buttons confirm, bits 3, 5, 6 block the stick
        {1, 0x0A, 1, 0, 0x01, false, 1, 0, 0, 0},
        {1, 0x0A, 1, 0, 0x02, false, 1, 0, 0, 0},
        {1, 0x0A, 1, 0, 0x10, true, 1, 0, 0x10, 0x1C},
        {1, 0x22, 1, 0, 0x01, false, 1, 0, 0, 0},
        {1, 0x42, 1, 0, 0x02, false, 1, 0, 0, 0},
        {1, 0x02, 1, 1, 0x01, true, 0, 1, 0x01, 0x1C},
        {1, 0x02, 0, 0, 0x01, false, 0, 0, 0, 0},
        {1, 0x02, 1, 0, 0x02, true, 2, 0, 0x02, 0x1C},
        {1, 0x02, 2, 0, 0x02, false, 2, 0, 0, 0},
        {1, 0x02, 1, 0, 0x03, true, 0, 0, 0x03, 0x1C},      // up wins
        {1, 0x02, 1, 0, 0x41, true, 1, 0, 0x40, 0x1C},      // a button before the stick
        {1, 0x02, 2, 1, 0x20, true, 2, 1, 0x20, 0x20},
        {1, 0x02, 1, 0, 0x00, false, 1, 0, 0, 0},
        {1, 0x02, 1, 0, 0x80, false, 1, 0, 0, 0},           // start is no input here
        // left/right gates: bit 2 set, bit 4 clear; buttons do nothing
        {1, 0x04, 1, 1, 0x04, true, 1, 0, 0x04, 0x8C},      // the old mode's sound
        {1, 0x04, 2, 0, 0x08, true, 2, 1, 0x08, 0x20},
        {1, 0x04, 1, 0, 0x04, false, 1, 0, 0, 0},
        {1, 0x04, 1, 1, 0x08, false, 1, 1, 0, 0},
        {1, 0x04, 0, 1, 0x0C, true, 0, 0, 0x0C, 0x8C},      // left wins
        {1, 0x04, 1, 1, 0x10, false, 1, 1, 0, 0},
        {1, 0x04, 1, 1, 0x01, false, 1, 1, 0, 0},
        {1, 0x14, 1, 1, 0x04, false, 1, 1, 0, 0},
        {1, 0x14, 1, 0, 0x08, false, 1, 0, 0, 0},
        {1, 0x00, 1, 1, 0x04, false, 1, 1, 0, 0},
        {1, 0x00, 1, 0, 0x18, false, 1, 0, 0, 0},
        // player 2: its own bytes, records and sounds
        {2, 0x02, 1, 0, 0x02, true, 2, 0, 0x02, 0x28},
        {2, 0x04, 2, 1, 0x04, true, 2, 0, 0x04, 0xA0},
        {2, 0x02, 0, 0, 0x10, true, 0, 0, 0x10, 0x24},
        {2, 0x02, 0, 0, 0x01, false, 0, 0, 0, 0},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " gate " << c.gate << " variant "
                                        << c.variant << " mode " << c.mode << " pressed " << c.pressed);
        const Screen s = screen(c.player);
        set_up(s, c.gate, c.variant, c.mode, c.pressed);
        ASSERT_EQ(vxm_rig_call(TYPE_SELECT), 0);
        EXPECT_EQ(sprites_listed(), 12u);
        EXPECT_EQ(vxm_rig_r8(s.pressed_byte), c.pressed_left);
        EXPECT_EQ(vxm_rig_r8(c.player == 1 ? SEQ + 113 : SEQ + 112), 0x5Au);
        EXPECT_EQ(vxm_rig_r16(s.rec + 28), c.new_variant);
        EXPECT_EQ(vxm_rig_r16(s.rec + 30), c.new_mode);
        EXPECT_EQ(vxm_rig_r16(s.controls), 0x1111u);
        if (c.accepted) {
            EXPECT_EQ(CPU.flag_c, 1);
            // Carry set and 0xFFFF in D0 form the accepted answer; a refused input returns with
            // carry clear and D0 as it came in.
            EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
            EXPECT_EQ(stopped_sounds(), std::vector<uint32_t>{c.sound});
            EXPECT_EQ(vxm_rig_entry_calls(c.player == 1 ? RESET_P1 : RESET_P2), 1);
            // The byte combines player and variant: player 1 uses 0 to 2 and player 2 uses 3 to 5,
            // so variant 2 of player 2 is stored as 5.
            EXPECT_EQ(vxm_rig_r8(s.rec + 2), c.new_variant + (c.player == 1 ? 0u : 3u));
            EXPECT_EQ(vxm_rig_r8(s.rec + 3), 0xABu);
            EXPECT_EQ(vxm_rig_r16(s.slot56), 0u);
            EXPECT_EQ(vxm_rig_r8(s.rec + 63), 0u);
            EXPECT_EQ(vxm_rig_r16(s.rec + 42), 0u);
            EXPECT_EQ(vxm_rig_r16(s.rec + 52), 0u);
            for (uint32_t i = 0; i < 36; ++i) EXPECT_EQ(vxm_rig_r16(s.shots + 40 * i), 0u) << "shot " << i;
            // Both sub-records get the whole word 0x8000, so the low byte is cleared too and not
            // just bit 7 as in the reset alone.
            EXPECT_EQ(vxm_rig_r16(s.subs), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(s.subs + 32), 0x8000u);
        } else {
            EXPECT_EQ(CPU.flag_c, 0);
            EXPECT_EQ(CPU.d[0], 0x11111111u);
            EXPECT_TRUE(stopped_sounds().empty());
            EXPECT_EQ(vxm_rig_r16(s.rec + 2), 0x77ABu);
            EXPECT_EQ(vxm_rig_r16(s.slot56), 0xBEEFu);
            EXPECT_EQ(vxm_rig_r8(s.rec + 63), 1u);
            EXPECT_EQ(vxm_rig_r16(s.rec + 42), 0x1234u);
            EXPECT_EQ(vxm_rig_r16(s.rec + 52), 0x5678u);
            // The last of the 36 shots stands for the list here, since an accepted input clears
            // all of them.
            EXPECT_EQ(vxm_rig_r16(s.shots + 40 * 35), 0x8001u);
            EXPECT_EQ(vxm_rig_r16(s.subs), 0x0101u);
        }
        // The other player's shots and sub-records are never touched.
        const Screen o = screen(3 - c.player);
        EXPECT_EQ(vxm_rig_r16(o.shots), 0x8001u);
        EXPECT_EQ(vxm_rig_r16(o.subs), 0x0101u);
        EXPECT_EQ(vxm_rig_r16(o.subs + 32), 0x0101u);
        EXPECT_EQ(vxm_rig_r16(o.controls), 0x2222u);
    }
}

TEST(PlayerTypeSelect, TheSequenceHoldAndLockEndTheStepBeforeAnyInput) {
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        const Screen s = screen(player);
        // State 3: the frame is used up, the inputs ignored.
        set_up(s, 0x02, 1, 0, 0x10);
        // Hold and lock are both set, and 0x10 would otherwise be accepted under gate 0x02. The
        // untouched controls and record words show that the hold is decided before the lock can
        // clear anything.
        vxm_rig_w16(SEQ + (player == 1 ? 48 : 52), 3);
        vxm_rig_w8(SEQ + (player == 1 ? 22 : 23), 1);
        ASSERT_EQ(vxm_rig_call(TYPE_SELECT), 0);
        EXPECT_EQ(sprites_listed(), 12u);
        EXPECT_EQ(CPU.flag_c, 1);
        EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
        EXPECT_EQ(vxm_rig_r8(s.pressed_byte), 0u);
        EXPECT_EQ(vxm_rig_r16(s.controls), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(s.rec + 42), 0x1234u);
        EXPECT_TRUE(stopped_sounds().empty());

        // The other player's state 3 does not hold this one; the lock clears its controls.
        set_up(s, 0x02, 1, 0, 0x10);
        vxm_rig_w16(SEQ + (player == 1 ? 52 : 48), 3);
        vxm_rig_w8(SEQ + (player == 1 ? 22 : 23), 1);
        ASSERT_EQ(vxm_rig_call(TYPE_SELECT), 0);
        EXPECT_EQ(sprites_listed(), 12u);
        // Unlike the hold, the lock returns with carry clear and D0 at 0. It zeroes this player's
        // controls and the words at 42 and 52, but keeps the variant and the shots, and the twelve
        // sprites are still drawn.
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.d[0], 0u);
        EXPECT_EQ(vxm_rig_r8(s.pressed_byte), 0u);
        EXPECT_EQ(vxm_rig_r16(s.controls), 0u);
        EXPECT_EQ(vxm_rig_r16(screen(3 - player).controls), 0x2222u);
        EXPECT_EQ(vxm_rig_r16(s.rec + 42), 0u);
        EXPECT_EQ(vxm_rig_r16(s.rec + 52), 0u);
        EXPECT_EQ(vxm_rig_r16(s.rec + 28), 1u);
        EXPECT_EQ(vxm_rig_r16(s.shots), 0x8001u);
        EXPECT_TRUE(stopped_sounds().empty());
    }
}

}  // namespace
