// The player tasks of slots 2 and 3: the first run (one table over player, flow state and
// flags, against a record image built by hand from the ROM blocks), the ship-lost and
// pointer-keep matrix, the frame order up to the steps translated elsewhere, and the
// frame ending's pose, box and points trickle. A test frame is one pass of the slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "s11_player_task.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t HUD_ICONS = 0x0592C4, TILE_BLOCK = 0x05748C, PLAYER_ICONS = 0x057770;
constexpr uint32_t INPUT_AUTO = 0x05735E, TYPE_SELECT = 0x007776;
constexpr uint32_t SEQ = 0x10BDF6;
constexpr uint32_t FLOW_TYPE_SCREEN = 11;

struct Player {
    int slot;
    uint32_t rec, task, sub, init_words, variants, rate, ptrs, lost, keep, choice, tally, pending, controls;
    uint32_t start;
};
Player player(int n) {
    if (n == 1)
        return {2, w_player1, w_task_records + 64 * 2, w_p1_subrecs, 0x00612C, 0x006176, 0x101924, 0x101854,
                0x10193C, 0x101940, 0x101754, 0x1017C8, 0x10E8CA, w_p1_controls, 0x25000E00};
    return {3, w_player2, w_task_records + 64 * 3, w_p2_subrecs, 0x006136, 0x00618E, 0x10192E, 0x10185C,
            0x10193E, 0x101942, 0x101758, 0x1017F2, 0x10E8CE, w_p2_controls, 0x25002E00};
}

// Planted ROM blocks: every byte says where it came from.
uint32_t init_word(int n, uint32_t i) { return (n == 1 ? 0x8100u : 0x8200u) + 0x11 * i; }
uint8_t block_byte(uint32_t i) { return (uint8_t)(0x40 + i); }
uint32_t ptr_value(uint32_t table, uint32_t v) { return 0x00A00000u + ((table & 0xFFF) << 4) + 0x100 * v; }
constexpr uint32_t PTR_TABLES[6] = {0x0061A6, 0x0061B2, 0x0061BE, 0x0061CA, 0x00624E, 0x00625A};

void plant_rom() {
    for (int n = 1; n <= 2; ++n) {
        const Player p = player(n);
        for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke16(p.init_words + 2 * i, init_word(n, i));
        for (uint32_t v = 0; v < 3; ++v) {
            const uint32_t e = p.variants + 8 * v, k = 0x10u * (uint32_t)n + v;
            vxm_test_rom_poke8(e + 0, 0x20 + k);                  // attr
            vxm_test_rom_poke8(e + 1, 0x30 + k);                  // speed
            vxm_test_rom_poke16(e + 2, 0x3000 + k);               // code
            vxm_test_rom_poke32(e + 4, 0x40004100u + k);          // box
        }
    }
    for (uint32_t i = 0; i < 54; ++i) vxm_test_rom_poke8(0x006140 + i, block_byte(i));
    for (uint32_t t : PTR_TABLES)
        for (uint32_t v = 0; v < 3; ++v) vxm_test_rom_poke32(t + 4 * v, ptr_value(t, v));
    for (uint32_t v = 0; v < 3; ++v) {
        vxm_test_rom_poke32(0x006266 + 4 * v, 0x11002200u + 0x00010001u * v);
        vxm_test_rom_poke32(0x006272 + 4 * v, 0x33004400u + 0x00010001u * v);
        vxm_test_rom_poke8(0x006582 + v, 0x70 + v);
    }
}

// A fresh rig with the ROM planted and the player's task in its first frame.
void fresh(const Player& p) {
    vxm_rig_reset();
    plant_rom();
    vxm_rig_w16(p.task, 0x8000 | (uint32_t)p.slot);
    vxm_rig_w8(p.task + 7, p.slot - 2);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_trace_entries(true);
}

// The old record: a status bit from before, the levels and bombs a lost ship leaves.
constexpr uint32_t OLD_STATUS = 0x0040, OLD_LEVELS = 0x00020001, OLD_BOMBS = 0x09, OLD_PER_SHIP = 0x04;
constexpr uint32_t KEPT_PTR1 = 0xDEAD0000, KEPT_PTR2 = 0xBEEF0000;
void old_record(const Player& p) {
    vxm_rig_w16(p.rec, OLD_STATUS);
    vxm_rig_w32(p.rec + 32, OLD_LEVELS);
    vxm_rig_w8(p.rec + 36, OLD_BOMBS);
    vxm_rig_w8(p.rec + 37, OLD_PER_SHIP);
    vxm_rig_w32(p.ptrs, KEPT_PTR1);
    vxm_rig_w32(p.ptrs + 4, KEPT_PTR2);
    for (uint32_t a = 0x1017C6; a < 0x10181C; ++a) vxm_rig_w8(a, 0xFF);
    for (uint32_t i = 0; i < 10; ++i) vxm_rig_w8(p.rate + i, 0xEE);
    vxm_rig_w16(w_10e866, 0x1234);
}

// The record the first run must leave: initial words, block, choices, then the variant
// entry and the fire words; levels, bombs, safe time and position by the caller.
std::vector<uint8_t> expected_record(int n, uint32_t variant, uint32_t mode) {
    std::vector<uint8_t> r(64);
    for (uint32_t i = 0; i < 5; ++i) {
        r[2 * i] = (uint8_t)(init_word(n, i) >> 8);
        r[2 * i + 1] = (uint8_t)init_word(n, i);
    }
    r[1] |= (uint8_t)OLD_STATUS;
    for (uint32_t i = 0; i < 54; ++i) r[10 + i] = block_byte(i);
    r[28] = 0; r[29] = (uint8_t)variant; r[30] = 0; r[31] = (uint8_t)mode;
    const uint32_t k = 0x10u * (uint32_t)n + variant;
    r[2] = (uint8_t)(0x20 + k);
    r[26] = r[57] = (uint8_t)(0x30 + k);
    r[4] = 0x30; r[5] = (uint8_t)k;
    r[16] = 0x40; r[17] = 0x00; r[18] = 0x41; r[19] = (uint8_t)k;
    const uint32_t fire = (mode ? 0x33004400u : 0x11002200u) + 0x00010001u * variant;
    r[44] = (uint8_t)(fire >> 24); r[45] = (uint8_t)(fire >> 16); r[54] = (uint8_t)(fire >> 8); r[55] = (uint8_t)fire;
    if (mode) r[56] = (uint8_t)(0x70 + variant);
    return r;
}
void put_long(std::vector<uint8_t>& r, uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) r[at + (uint32_t)i] = (uint8_t)(v >> (24 - 8 * i));
}

void expect_record(const Player& p, const std::vector<uint8_t>& want) {
    for (uint32_t i = 0; i < 64; ++i) EXPECT_EQ(vxm_rig_r8(p.rec + i), want[i]) << "record byte +" << i;
}

// The tally fields of the player are 0, every other byte of both tallies untouched.
void expect_tallies(const Player& p) {
    const uint32_t longs[] = {0, 4, 22, 26}, words[] = {8, 10, 12, 14, 34};
    std::vector<bool> cleared(0x56, false);
    for (uint32_t o : longs) for (uint32_t i = 0; i < 4; ++i) cleared[p.tally - 0x1017C6 + o + i] = true;
    for (uint32_t o : words) for (uint32_t i = 0; i < 2; ++i) cleared[p.tally - 0x1017C6 + o + i] = true;
    for (uint32_t a = 0x1017C6; a < 0x10181C; ++a)
        EXPECT_EQ(vxm_rig_r8(a), cleared[a - 0x1017C6] ? 0u : 0xFFu) << std::hex << "tally byte 0x" << a;
}

// The calls of a routine made by the player task's own code (not by the routines it
// calls), by the return address they pushed.
std::vector<const VxmRigCall*> calls_of(uint32_t address) {
    std::vector<const VxmRigCall*> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address && c.ret >= 0x0062BE && c.ret < 0x006CF4) out.push_back(&c);
    return out;
}

struct FirstRunCase {
    int player;
    uint32_t variant, mode, flow_state;
    uint32_t launch, no_blocks, scroll_reset;
};

TEST(PlayerTask, FirstRunLoadsTheRecordAndDoesNothingElse) {
    const FirstRunCase cases[] = {
        {1, 1, 0, 0, 0, 0, 0}, {2, 2, 1, 0, 0, 0, 0}, {1, 0, 1, 3, 1, 0, 1},
        {2, 1, 0, 5, 0, 1, 0}, {1, 2, 0, FLOW_TYPE_SCREEN, 0, 0, 1}, {2, 0, 0, FLOW_TYPE_SCREEN, 1, 0, 0},
    };
    for (const FirstRunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " variant " << c.variant << " mode " << c.mode
                                        << " flow " << c.flow_state << " launch " << c.launch);
        const Player p = player(c.player);
        fresh(p);
        old_record(p);
        vxm_rig_w32(p.choice, (c.variant << 16) | c.mode);
        vxm_rig_w16(w_flow_state, c.flow_state);
        vxm_rig_w16(w_players_held, c.launch);
        vxm_rig_w8(w_event_flags2, c.no_blocks);
        vxm_rig_w8(w_mode_bits + 1, c.scroll_reset ? 0x40 : 0);
        vxm_rig_w16(w_view_request, 0x0555);
        vxm_rig_w16(w_scroll_follow_mode, 0);
        ASSERT_EQ(vxm_rig_pass({p.slot}), 0);

        const bool type_screen = c.flow_state == FLOW_TYPE_SCREEN;
        std::vector<uint8_t> want = expected_record(c.player, c.variant, type_screen ? 1 : c.mode);
        if (type_screen) {
            put_long(want, 32, 0x00030003);
            put_long(want, 6, p.start);
        } else {
            put_long(want, 32, 0);
            if (!c.launch) want[62] = 240;
        }
        expect_record(p, want);
        EXPECT_EQ(vxm_rig_r16(p.sub), init_word(c.player, 0));
        EXPECT_EQ(vxm_rig_r8(p.task + 3) & 1, 1u);
        expect_tallies(p);

        const uint32_t t1 = type_screen ? 0x00624E : c.mode ? 0x0061BE : 0x0061A6;
        EXPECT_EQ(vxm_rig_r32(p.ptrs), ptr_value(t1, c.variant));
        EXPECT_EQ(vxm_rig_r32(p.ptrs + 4), ptr_value(type_screen ? 0x00625A : t1 + 12, c.variant));
        for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(vxm_rig_r8(p.rate + i), type_screen ? 0xEEu : 0u);

        EXPECT_EQ(calls_of(HUD_ICONS).size(), type_screen ? 0u : 1u);
        EXPECT_EQ(calls_of(PLAYER_ICONS).size(), type_screen || c.launch ? 0u : 1u);
        const auto blocks = calls_of(TILE_BLOCK);
        if (type_screen || c.no_blocks) {
            EXPECT_TRUE(blocks.empty());
        } else {
            ASSERT_EQ(blocks.size(), 2u);
            const uint32_t want_blocks[2][4] = {
                {c.player == 1 ? 0x704094u : 0x705394u, c.player == 1 ? 0xC70030FEu : 0xC7003123u, 2, 10},
                {c.player == 1 ? 0x704088u : 0x705C88u, c.player == 1 ? 0xC700311Fu : 0xC7003144u, 1, 1}};
            for (int b = 0; b < 2; ++b) {
                EXPECT_EQ(blocks[b]->a[0], want_blocks[b][0]);
                EXPECT_EQ(blocks[b]->d[0], want_blocks[b][1]);
                EXPECT_EQ(blocks[b]->d[2] & 0xFFFF, want_blocks[b][2]);
                EXPECT_EQ(blocks[b]->d[3] & 0xFFFF, want_blocks[b][3]);
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_10e866), type_screen ? 0x1234u : 0u);
        EXPECT_EQ(vxm_rig_r16(w_view_request), c.scroll_reset && !type_screen ? 0u : 0x0555u);
        EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), c.scroll_reset && !type_screen ? 1u : 0u);
        // Nothing of the frame order: no input, no selection.
        EXPECT_EQ(calls_of(INPUT_AUTO).size(), 0u);
        EXPECT_EQ(calls_of(TYPE_SELECT).size(), 0u);
    }
}

struct LostCase {
    uint32_t lost, keep, attract, mode;
    uint32_t levels, bombs, per_ship;
    bool pointers_kept;
    uint32_t advance;       // added to the low words of table pointers (2 x level_a)
};

TEST(PlayerTask, ALostShipHandsOnBombsLevelsAndPointersByItsFlags) {
    const uint32_t block_bombs = 0x5A, block_per_ship = 0x5B;    // bytes 26 and 27 of the block
    const LostCase cases[] = {
        {1, 1, 0, 0, OLD_LEVELS, OLD_PER_SHIP, OLD_PER_SHIP, true, 0},
        {1, 0, 0, 1, 0, OLD_PER_SHIP, OLD_PER_SHIP, false, 0},
        {0, 1, 0, 0, 0, block_bombs, block_per_ship, false, 0},
        {0, 0, 0, 1, 0, block_bombs, block_per_ship, false, 0},
        {0, 0, 1, 0, OLD_LEVELS, block_bombs, block_per_ship, false, 4},
        {1, 1, 1, 1, OLD_LEVELS, OLD_PER_SHIP, OLD_PER_SHIP, false, 4},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const LostCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " lost " << c.lost << " keep " << c.keep
                                            << " attract " << c.attract << " mode " << c.mode);
            const Player p = player(n);
            fresh(p);
            old_record(p);
            vxm_rig_w32(p.choice, (1u << 16) | c.mode);
            vxm_rig_w16(p.lost, c.lost);
            vxm_rig_w16(p.keep, c.keep);
            vxm_rig_w8(w_flow_flags + 1, c.attract ? 0x80 : 0);
            ASSERT_EQ(vxm_rig_pass({p.slot}), 0);
            EXPECT_EQ(vxm_rig_r32(p.rec + 32), c.levels);
            EXPECT_EQ(vxm_rig_r8(p.rec + 36), c.bombs);
            EXPECT_EQ(vxm_rig_r8(p.rec + 37), c.per_ship);
            const uint32_t t1 = c.mode ? 0x0061BE : 0x0061A6;
            EXPECT_EQ(vxm_rig_r32(p.ptrs), c.pointers_kept ? KEPT_PTR1 : ptr_value(t1, 1) + c.advance);
            EXPECT_EQ(vxm_rig_r32(p.ptrs + 4), c.pointers_kept ? KEPT_PTR2 : ptr_value(t1 + 12, 1) + c.advance);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), 240u);
        }
    }
}

// A task past its first frame, in normal play unless the case says otherwise.
void second_frame(const Player& p) {
    fresh(p);
    vxm_rig_w32(p.choice, 0x00010000);
    ASSERT_EQ(vxm_rig_pass({p.slot}), 0);
    vxm_rig_trace_entries(true);    // a fresh log for the frame under test
}

TEST(PlayerTask, FrozenFramesReturnAtOnce) {
    for (int n = 1; n <= 2; ++n) {
        const Player p = player(n);
        for (int how = 0; how < 2; ++how) {
            SCOPED_TRACE(testing::Message() << "player " << n << (how ? " launch" : " frozen"));
            second_frame(p);
            if (how) vxm_rig_w16(w_players_held, 1);
            else vxm_rig_w8(w_flow_flags, 0x04);
            vxm_rig_w8(p.rec, 0x11);                 // down and hit: neither is looked at
            vxm_rig_w16(w_flow_state, FLOW_TYPE_SCREEN);
            std::vector<uint8_t> before;
            for (uint32_t i = 0; i < 64; ++i) before.push_back((uint8_t)vxm_rig_r8(p.rec + i));
            ASSERT_EQ(vxm_rig_pass({p.slot}), 0);
            for (uint32_t i = 0; i < 64; ++i) EXPECT_EQ(vxm_rig_r8(p.rec + i), before[i]) << i;
            ASSERT_EQ(vxm_rig_entry_log().size(), 1u);     // the table entry only
            const VxmRigCall& e = vxm_rig_entry_log()[0];
            EXPECT_EQ(e.address, 0x00043Au + 8u * (uint32_t)p.slot);
            // The entry's 56 (44 and the jump), BNE.W 10, BTST abs 20, then either BNE.S
            // 10, or BNE.S 8, TST.W abs 16 and BNE.S 10; RTS 16.
            EXPECT_EQ(e.cycles_out - e.cycles_in, how ? 56u + 10 + 20 + 8 + 16 + 10 + 16 : 56u + 10 + 20 + 10 + 16);
        }
    }
}

TEST(PlayerTask, TheTypeScreenRunsOnlyInputAndSelection) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        // The sequence holds the player: the selection uses the frame up.
        second_frame(p);
        vxm_rig_w16(w_flow_state, FLOW_TYPE_SCREEN);
        vxm_rig_w16(SEQ + (n == 1 ? 48 : 52), 3);
        vxm_rig_w8(p.rec, 0x11);
        ASSERT_EQ(vxm_rig_pass({p.slot}), 0);
        ASSERT_EQ(calls_of(INPUT_AUTO).size(), 1u);
        EXPECT_EQ(calls_of(INPUT_AUTO)[0]->a[6], p.rec);
        ASSERT_EQ(calls_of(TYPE_SELECT).size(), 1u);
        EXPECT_EQ(vxm_rig_r8(p.rec), 0x11u);

        // Not held: the fire step follows with A0 = the player's control word; with
        // special_mode set (the ROM block's) it goes on to the frame ending, which
        // writes the pose code (the unplanted pose table's 0, plus 20 for variant 1).
        second_frame(p);
        vxm_rig_w16(w_flow_state, FLOW_TYPE_SCREEN);
        ASSERT_NE(vxm_rig_r8(p.rec + 63), 0u);
        EXPECT_EQ(vxm_rig_pass({p.slot}), 0);
        EXPECT_EQ(calls_of(TYPE_SELECT).size(), 1u);
        EXPECT_EQ(vxm_rig_r16(p.rec + 4), 20u);
    }
}

TEST(PlayerTask, NormalPlayGoesToTheStepOfTheShipsState) {
    // Each step shows by a routine only it calls: the down step runs the sparks, the
    // stage-clear flight measures the way to its meeting point, the hit check runs on
    // into the movement, which reads the controls; the hold step calls nothing.
    constexpr uint32_t SPARKS_RUN = 0x0072C8, MEETING_DIST = 0x059FE4, HOLD = 0;
    const uint32_t reads[2] = {0x05729C, 0x0572B6};
    struct Case {
        uint32_t status_byte, flow_flags, hold;
        uint32_t step;
    };
    const Case cases[] = {
        {0x81, 0x01, 1, SPARKS_RUN},    // down first
        {0x80, 0x01, 1, MEETING_DIST},    // then the stage-clear flight
        {0x80, 0x00, 1, HOLD},          // then held
        {0x80, 0x00, 0, 0x0065FA},      // else the hit check
        {0xA0, 0x00, 0, 0x0065FA},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " status " << c.status_byte);
            const Player p = player(n);
            second_frame(p);
            vxm_rig_w8(p.rec, c.status_byte);
            vxm_rig_w8(w_flow_flags, c.flow_flags);
            vxm_rig_w16(w_last_stage_begun, c.hold);
            vxm_rig_w8(p.rec + 26, 0x10);
            vxm_rig_w8(p.rec + 57, 0x22);
            vxm_rig_w16(w_scroll_follow_mode, 0);
            EXPECT_EQ(vxm_rig_pass({p.slot}), 0);
            EXPECT_EQ(vxm_rig_entry_calls(SPARKS_RUN), c.step == SPARKS_RUN ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(MEETING_DIST), c.step == MEETING_DIST ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(reads[n - 1]), c.step == 0x0065FA ? 1 : 0);
            if (c.step == HOLD) {
                EXPECT_EQ(vxm_rig_entry_log().size(), 1u);   // the table entry only
            }
            const bool mark = c.step == 0x0065FA && (c.status_byte & 0x20);
            EXPECT_EQ(vxm_rig_r8(p.rec), c.step == 0x0065FA ? c.status_byte & ~0x20u : c.status_byte);
            EXPECT_EQ(vxm_rig_r8(p.rec + 26), mark ? 0x22u : 0x10u);
            EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), mark ? 1u : 0u);
            EXPECT_TRUE(calls_of(INPUT_AUTO).empty());
        }
    }
}

TEST(PlayerTask, TheTableEntryCostsTheJumpMoreThanTheHandler) {
    uint64_t cost[2];
    for (int via_table = 0; via_table < 2; ++via_table) {
        const Player p = player(1);
        fresh(p);
        vxm_rig_w32(p.choice, 0x00010000);
        CPU.a[5] = p.task;
        ASSERT_EQ(vxm_rig_call(via_table ? 0x00044A : 0x0062BE), 0);
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == (via_table ? 0x00044Au : 0x0062BEu)) cost[via_table] = e.cycles_out - e.cycles_in;
        EXPECT_EQ(vxm_rig_r16(p.rec + 4), 0x3011u);
    }
    EXPECT_EQ(cost[1], cost[0] + 12);
}

// ---- the frame ending ------------------------------------------------------------------

void frame_end_entry() { vxm_player_frame_end(RcCallScope{}); }

void plant_poses() {
    for (int i = -2; i <= 2; ++i) {
        vxm_test_rom_poke16(0x006CF8 + 2 * i, 0x0300 + 0x100 * (uint32_t)(i + 2));
        vxm_test_rom_poke32(0x006D06 + 4 * i, 0x11111111u * (uint32_t)(i + 3));
    }
}

TEST(PlayerFrameEnd, TiltPicksThePoseAndBox) {
    struct Case {
        int tilt;
        uint32_t variant;
        int index;      // -2..2: the entry from the centre
    };
    const Case cases[] = {
        {8, 0, 2}, {7, 0, 1}, {4, 1, 1}, {3, 0, 0}, {0, 2, 0}, {-2, 0, 0},
        {-3, 0, -1}, {-6, 1, -1}, {-7, 0, -2}, {-8, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << " variant " << c.variant);
        vxm_rig_reset();
        plant_poses();
        vxm_rig_w8(w_event_flags, 1);       // no trickle
        vxm_rig_w16(w_player1 + 24, (uint32_t)c.tilt & 0xFFFF);
        vxm_rig_w16(w_player1 + 28, c.variant);
        CPU.a[5] = w_task_records + 64 * 2;
        CPU.a[6] = w_player1;
        ASSERT_EQ(vxm_rig_call_fn(frame_end_entry), 0);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 4), 0x0300 + 0x100 * (uint32_t)(c.index + 2) + 20 * c.variant);
        EXPECT_EQ(vxm_rig_r32(w_player1 + 20), 0x11111111u * (uint32_t)(c.index + 3));
        EXPECT_EQ(vxm_rig_r16(w_player1 + 24), (uint32_t)c.tilt & 0xFFFF);
    }
}

TEST(PlayerFrameEnd, TheTrickleAddsTheRateIntoThePendingPoints) {
    struct Case {
        int player;
        uint32_t rate, pending, bullet_set, event_flags, status;
        uint32_t want;
    };
    const Case cases[] = {
        {1, 0x00000001, 0x00000999, 0, 0, 0x80, 0x00001000},
        {2, 0x00000125, 0x00990000, 0, 0, 0x80, 0x00990125},
        {1, 0x00000075, 0x00000150, 1, 0, 0x80, 0x00000300},
        {2, 0x00000002, 0x99999999, 0, 0, 0x80, 0x00000001},    // the top carry is lost
        {1, 0x00000001, 0x99999999, 1, 0, 0x80, 0x00000001},
        {1, 0, 0x00001234, 1, 0, 0x80, 0x00001234},
        {1, 0x00000010, 0x00001234, 0, 1, 0x80, 0x00001234},    // no trickle
        {2, 0x00000010, 0x00001234, 0, 0, 0xC0, 0x00001234},    // bomb running
        {2, 0x00000010, 0x00001234, 0, 0xFE, 0xBF, 0x00001244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "player " << c.player << " rate " << c.rate << " pending "
                                        << c.pending);
        const Player p = player(c.player);
        const Player o = player(3 - c.player);
        vxm_rig_reset();
        plant_poses();
        vxm_rig_w8(p.task + 7, c.player - 1);
        vxm_rig_w8(p.rec, c.status);
        vxm_rig_w32(p.rate + 2, c.rate);
        vxm_rig_w32(o.rate + 2, 0x00000777);
        vxm_rig_w32(p.pending, c.pending);
        vxm_rig_w32(o.pending, 0x00000100);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w8(w_event_flags, c.event_flags);
        vxm_rig_w32(w_points_add, 0x55555555);
        CPU.a[5] = p.task;
        CPU.a[6] = p.rec;
        ASSERT_EQ(vxm_rig_call_fn(frame_end_entry), 0);
        EXPECT_EQ(vxm_rig_r32(p.pending), c.want);
        EXPECT_EQ(vxm_rig_r32(o.pending), 0x00000100u);
        const bool trickle = !(c.event_flags & 1) && !(c.status & 0x40);
        EXPECT_EQ(vxm_rig_r32(w_points_add), trickle ? c.rate : 0x55555555u);
    }
}

}  // namespace
