// The weapon programs, entered through the weapon table as the fire step leaves them (A5,
// A6 and the task's return address on the stack), and the six shot initialisers called
// directly. Templates are planted so that every byte of a filled record names its source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The low word of D0 at this entry is the sound number, which sounds() collects from the log.
constexpr uint32_t SOUND_START = 0x06D8BE;
// Indexed by type, then mode. The tables lie 20 bytes apart, room for five long pointers, one per
// level.
constexpr uint32_t TEMPLATE_TABLES[3][2] = {{0x0069C8, 0x006A04}, {0x0069DC, 0x006A18}, {0x0069F0, 0x006A2C}};
// Where each type's area begins, counted in records from the start of a player's list. The offsets
// in the cases below are relative to these.
constexpr uint32_t FIRST_RECORD[3] = {9, 22, 14};
constexpr uint32_t SOUNDS[3] = {0x0C, 0x10, 0x14};
constexpr uint32_t TEMPLATES = 0x0A0000, FRAMES = 0x0A8000, COUNTS = 0x0A9000;
constexpr uint32_t SHIP_X = 0x2000, SHIP_Y = 0x1000, SHIP_ATTR = 0x07;

uint32_t template_of(uint32_t type, uint32_t mode, uint32_t level) {
    // Templates are spaced so that none overlap: 36 bytes fit in a 0x40 step, five levels in 0x200
    // and two modes in 0x400. Type 2, mode 1, level 4 lies at 0x0A0B00.
    return TEMPLATES + 0x400 * type + 0x200 * mode + 0x40 * level;
}

// A template: frame table, attribute 0x0A00 + its number, offsets 0x0100 / 0x0040, body
// bytes 0xB0.., speed 0x33, direction `dir`, longs 0x12345678 and 0x9ABCDEF0.
void plant_template(uint32_t t, uint32_t number, uint32_t dir) {
    vxm_test_rom_poke32(t + 0, FRAMES);
    vxm_test_rom_poke16(t + 4, 0x0A00 + number);
    vxm_test_rom_poke16(t + 6, 0x0100);
    vxm_test_rom_poke16(t + 8, 0x0040);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke8(t + 10 + i, 0xB0 + i);
    vxm_test_rom_poke8(t + 26, 0x33);
    vxm_test_rom_poke8(t + 27, dir);
    vxm_test_rom_poke32(t + 28, 0x12345678);
    vxm_test_rom_poke32(t + 32, 0x9ABCDEF0);
}

void plant_rom(uint32_t dir = 0x44) {
    for (uint32_t type = 0; type < 3; ++type)
        for (uint32_t mode = 0; mode < 2; ++mode)
            for (uint32_t level = 0; level < 5; ++level) {
                const uint32_t t = template_of(type, mode, level);
                vxm_test_rom_poke32(TEMPLATE_TABLES[type][mode] + 4 * level, t);
                // The number is unique for each combination and ends up in the attribute word, so
                // a shot shows which template it came from. Type 1, mode 0, level 2 gives 0x12 and
                // the attribute 0x0A12.
                plant_template(t, 0x10 * type + 8 * mode + level, dir);
            }
    // Three codes, 0x5100, 0x5102 and 0x5104, for the phases 0, 2 and 4. The phase is a byte
    // offset into this table, so it moves in steps of 2.
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(FRAMES + 2 * i, 0x5100 + 2 * i);
}

// One firing situation. The count is the N of the search limits, planted in ROM where the player's
// count pointer finds it.
struct Ship {
    int player;
    uint32_t type, mode, level, count;
};

uint32_t rec_of(int player) { return player == 1 ? w_player1 : w_player2; }
uint32_t task_of(int player) { return w_task_records + 64 * (uint32_t)(player + 1); }
uint32_t shot(int player, uint32_t type, uint32_t i) {
    return (player == 1 ? w_p1_shot_list : w_p2_shot_list) + 40 * (FIRST_RECORD[type] + i);
}

// Resets everything, so a case has to plant busy records, the phase or the effects level after
// this call.
void set_up(const Ship& s) {
    vxm_rig_reset();
    plant_rom();
    const uint32_t rec = rec_of(s.player);
    vxm_rig_w8(task_of(s.player) + 7, s.player - 1);
    vxm_rig_w16(rec + 0, 0x8000);
    vxm_rig_w8(rec + 2, SHIP_ATTR);
    vxm_rig_w16(rec + 6, SHIP_X);
    vxm_rig_w16(rec + 8, SHIP_Y);
    // Direction 0x80 lies outside the ranges in which the pair shots lean, so they keep their
    // template's direction. The leaning itself is tested with the initialisers.
    vxm_rig_w8(rec + 27, 0x80);
    vxm_rig_w16(rec + 28, s.type);
    vxm_rig_w16(rec + 30, s.mode);
    vxm_rig_w16(rec + 32, s.level);
    // The pointer is set straight to the word for the ship's level, and the count is planted at
    // that same address; the two lines must stay in step.
    vxm_rig_w32(s.player == 1 ? w_p1_shot_count_ptr : w_p2_shot_count_ptr, COUNTS + 2 * s.level);
    vxm_test_rom_poke16(COUNTS + 2 * s.level, s.count);
    vxm_rig_w8(w_event_flags, 1);      // no points trickle in the frame ending
    CPU.a[5] = task_of(s.player);
    CPU.a[6] = rec;
    vxm_rig_trace_entries(true);
}

// Table entries are four bytes each, so the type selects the entry point directly.
int fire(const Ship& s) { return vxm_rig_call(0x0069BC + 4 * s.type); }

// Statuses of the whole of both lists.
std::vector<uint32_t> statuses() {
    std::vector<uint32_t> out;
    // The 72 records are read in one run from player 1's list, 36 for each player. This relies on
    // player 2's list following directly.
    for (uint32_t i = 0; i < 72; ++i) out.push_back(vxm_rig_r16(w_p1_shot_list + 40 * i));
    return out;
}

std::vector<uint32_t> sounds() {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == SOUND_START) out.push_back(c.d[0] & 0xFFFF);
    return out;
}

// The record a plain shot leaves from template t of number n at the given phase and
// alternation; y sign -1 for the mirrored shots.
void expect_shot(uint32_t r, uint32_t status, uint32_t attr, uint32_t code, int y_sign, uint32_t dir,
                 uint32_t level, uint32_t mode, uint32_t alt) {
    EXPECT_EQ(vxm_rig_r16(r + 0), status);
    EXPECT_EQ(vxm_rig_r16(r + 2), attr);
    EXPECT_EQ(vxm_rig_r16(r + 4), code);
    EXPECT_EQ(vxm_rig_r16(r + 6), SHIP_X + 0x100);
    // Mirrored shots subtract the template's y offset instead of adding it: 0x0FC0 against 0x1040.
    // The x offset is added for both.
    EXPECT_EQ(vxm_rig_r16(r + 8), y_sign > 0 ? SHIP_Y + 0x40 : SHIP_Y - 0x40);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(vxm_rig_r8(r + 10 + i), 0xB0 + i) << "body byte " << i;
    EXPECT_EQ(vxm_rig_r8(r + 26), 0x33u);
    EXPECT_EQ(vxm_rig_r8(r + 27), dir);
    // The level index is 2 * (level + 1 - mode), cut to a byte: level 2 gives 6 in mode 0 and 4 in
    // mode 1.
    EXPECT_EQ(vxm_rig_r8(r + 28), (2 * (level + 1 - mode)) & 0xFF);
    EXPECT_EQ(vxm_rig_r8(r + 29), alt);
    EXPECT_EQ(vxm_rig_r8(r + 30), SHIP_ATTR);
    EXPECT_EQ(vxm_rig_r8(r + 31), mode & 0xFF);
    EXPECT_EQ(vxm_rig_r32(r + 32), 0x12345678u);
    EXPECT_EQ(vxm_rig_r32(r + 36), 0x9ABCDEF0u);
}

TEST(Weapons, EachTypeClaimsItsRecordsAndFillsThemFromTheLevelsTemplate) {
    for (int player = 1; player <= 2; ++player) {
        for (uint32_t type = 0; type < 3; ++type) {
            for (uint32_t mode = 0; mode < 2; ++mode) {
                const Ship s{player, type, mode, 2, 1};
                SCOPED_TRACE(testing::Message() << "player " << player << " type " << type << " mode " << mode);
                set_up(s);
                ASSERT_EQ(fire(s), 0);
                const uint32_t number = 0x10 * type + 8 * mode + 2, attr = 0x0A00 + number, st = 0x8000 + type;
                std::set<uint32_t> claimed;
                if (mode) {
                    // With a non-zero mode each type fires a single unmirrored shot.
                    claimed = {shot(player, type, 0)};
                    expect_shot(shot(player, type, 0), st, attr, 0x5100, 1, 0x44, 2, 1, 1);
                } else if (type == 0) {
                    // Type 0 draws its two shots from separate groups, the second starting 7
                    // records on. The first shot advances the phase, so the mirror takes the next
                    // code, 0x5102; its attribute is raised by 4 and its direction is fixed at 1.
                    claimed = {shot(player, 0, 0), shot(player, 0, 7)};
                    expect_shot(shot(player, 0, 0), st, attr, 0x5100, 1, 0x44, 2, 0, 1);
                    expect_shot(shot(player, 0, 7), st, attr + 4, 0x5102, -1, 0x01, 2, 0, 1);
                } else if (type == 1) {
                    // Type 1 claims two neighbouring records, and both shots keep the template's
                    // attribute and direction.
                    claimed = {shot(player, 1, 0), shot(player, 1, 1)};
                    expect_shot(shot(player, 1, 0), st, attr, 0x5100, 1, 0x44, 2, 0, 1);
                    expect_shot(shot(player, 1, 1), st, attr, 0x5102, -1, 0x44, 2, 0, 1);
                } else {
                    // The record found second gets the leading shot, which is why the higher one
                    // has code 0x5100. The other is mirrored in direction too: 0x44 negated in a
                    // byte is 0xBC.
                    claimed = {shot(player, 2, 0), shot(player, 2, 1)};
                    expect_shot(shot(player, 2, 1), st, attr, 0x5100, 1, 0x44, 2, 0, 1);      // R2 first
                    expect_shot(shot(player, 2, 0), st, attr, 0x5102, -1, 0xBC, 2, 0, 1);    // R1 mirrored
                }
                const std::vector<uint32_t> after = statuses();
                // Every record of both lists is checked, so a shot placed in the other player's
                // list or in another type's area fails here.
                for (uint32_t i = 0; i < 72; ++i) {
                    const uint32_t r = w_p1_shot_list + 40 * i;
                    EXPECT_EQ(after[i], claimed.count(r) ? st : 0u) << "record " << i;
                }
                // One sound per firing, even when two shots leave.
                EXPECT_EQ(sounds(), std::vector<uint32_t>{SOUNDS[type]});
                const uint32_t rec = rec_of(player);
                EXPECT_EQ(vxm_rig_r16(rec + 46), 2u);        // one leading shot: phase 0 -> 2
                EXPECT_EQ(vxm_rig_r8(rec + 60), 1u);         // toggled once
                EXPECT_EQ(CPU.a[5], task_of(player));
                EXPECT_EQ(CPU.a[6], rec);
            }
        }
    }
}

// Records of the area marked busy: `busy` gives record offsets from the area's first.
struct LimitCase {
    // Offsets in both lists count from the type's first record. The count is N, from which each
    // program works out its search limit D; a DBRA-style limit D covers D + 1 records.
    uint32_t type, mode, count, fx_level;
    std::vector<uint32_t> busy;
    std::vector<uint32_t> claimed;   // offsets claimed; empty = the area counts as full
};

TEST(Weapons, SearchLimitsCountFromNAndCapUnsignedWhileFxLevelIsZero) {
    const auto range = [](uint32_t from, uint32_t to) {
        std::vector<uint32_t> v;
        for (uint32_t i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    // Cases come in pairs around a limit: with the last searched record free it is claimed, with
    // it busy nothing fires. For type 1 one busy record spoils a whole pair: 0, 3, 5 and 6 block
    // (0,1), (2,3), (4,5) and (6,7), and freeing 6 opens the last. For type 2 with N 1, records 0
    // to 2 busy leave 3 and 4; with 4 busy as well there is only one, so nothing is written.
    const LimitCase cases[] = {
        // mode non-zero: D = N + 2 (type 0) / N + 3, capped at 5: six records
        {0, 1, 20, 0, range(0, 4), {5}},
        {0, 1, 20, 0, range(0, 5), {}},
        {1, 1, 20, 0, range(0, 5), {}},
        {2, 1, 1, 0, range(0, 3), {4}},                 // N + 3 = 4: records 0-4
        {2, 1, 1, 0, range(0, 4), {}},
        {0, 1, 20, 0x10, range(0, 5), {6}},             // the full count with fx on
        {0, 1, 0x8000, 0, range(0, 5), {}},             // 0x8002 is above 5 unsigned
        {0, 1, 0, 0, {0}, {1}},                          // N 0: D 2
        {0, 1, 0, 0, {0, 1, 2}, {}},
        // type 0, mode 0: four records per group (D capped at 3)
        {0, 0, 9, 0, {0, 1, 2, 7, 8, 9}, {3, 10}},
        {0, 0, 9, 0, {0, 1, 2, 3, 7, 8, 9, 10}, {}},
        {0, 0, 9, 0x20, {0, 1, 2, 3, 7, 8, 9, 10}, {4, 11}},
        {0, 0, 1, 0, {0, 1}, {7}},                      // N 1: two records each
        // type 1, mode 0: four pairs
        {1, 0, 9, 0, {0, 3, 5, 6}, {}},
        {1, 0, 9, 0, {0, 3, 5}, {6, 7}},
        {1, 0, 9, 0x10, {0, 3, 5, 6}, {8, 9}},
        // type 2, mode 0: D = 2N + 1 capped at 7; the second record may be the one past
        {2, 0, 9, 0, range(0, 6), {7, 8}},
        {2, 0, 9, 0, range(0, 7), {}},
        {2, 0, 1, 0, {0, 2}, {1, 3}},                   // D 3: records 0-4
        {2, 0, 1, 0, {0, 1, 2}, {3, 4}},
        {2, 0, 1, 0, {0, 1, 2, 4}, {}},
        {2, 0, 9, 0x10, range(0, 9), {10, 11}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode << " N " << c.count << " fx "
                                        << c.fx_level << " busy " << c.busy.size());
        const Ship s{1, c.type, c.mode, 1, c.count};
        set_up(s);
        vxm_rig_w16(w_fx_level, c.fx_level);
        // The busy status 0x8008 differs from 0x8000 plus any of the three types, so an untouched
        // record can be told from one that a new shot has overwritten.
        for (uint32_t i : c.busy) vxm_rig_w16(shot(1, c.type, i), 0x8008);
        ASSERT_EQ(fire(s), 0);
        // Fourteen records reach past the widest search of the cases. For type 1 they run from 22
        // to 35, the end of the player's list.
        for (uint32_t i = 0; i < 14; ++i) {
            bool busy = false, claimed = false;
            for (uint32_t b : c.busy) busy |= b == i;
            for (uint32_t k : c.claimed) claimed |= k == i;
            EXPECT_EQ(vxm_rig_r16(shot(1, c.type, i)), busy ? 0x8008u : claimed ? 0x8000u + c.type : 0u)
                << "offset " << i;
        }
        EXPECT_EQ(sounds().size(), c.claimed.empty() ? 0u : 1u);
    }
}

// The sound flag doubles as the expected number of new shots, since each case here fires either
// one shot or none.
struct FullCase {
    uint32_t type, mode, level;
    std::vector<uint32_t> busy;
    bool sound;
    bool burst_kept;
};

// When a search fails, the burst bit 0x08 and the byte at +43 are cleared, unless the level is 4.
// This also holds when the first group has fired and only the second is full, so the ending of the
// burst does not mean that nothing was shot.
TEST(Weapons, AFullAreaFiresNothingAndEndsTheBurstBelowTheTopLevel) {
    const std::vector<uint32_t> all = [] {
        std::vector<uint32_t> v;
        for (uint32_t i = 0; i < 14; ++i) v.push_back(i);
        return v;
    }();
    // In the last case D is 2 * 3 + 1 = 7 and the second record may be number 8. Only record 6 is
    // free in that span, and type 2 needs two.
    const FullCase cases[] = {
        {0, 1, 3, all, false, false}, {0, 1, 4, all, false, true},
        {1, 0, 0, all, false, false}, {2, 0, 4, all, false, true}, {2, 1, 2, all, false, false},
        {0, 0, 3, all, false, false},
        {0, 0, 2, {7, 8, 9, 10}, true, false},          // the first group fires, the second is full
        {0, 0, 4, {7, 8, 9, 10}, true, true},
        {2, 0, 1, {0, 1, 2, 3, 4, 5, 7, 8}, false, false},   // one free record: nothing written
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode << " level " << c.level
                                        << " busy " << c.busy.size());
        const Ship s{2, c.type, c.mode, c.level, 3};
        set_up(s);
        const uint32_t rec = rec_of(2);
        vxm_rig_w8(rec + 0, 0x88);          // burst pending
        vxm_rig_w8(rec + 43, 5);
        for (uint32_t i : c.busy) vxm_rig_w16(shot(2, c.type, i), 0x8008);
        ASSERT_EQ(fire(s), 0);
        EXPECT_EQ(sounds().size(), c.sound ? 1u : 0u);
        // 0x88 loses only its 0x08 bit; the live bit 0x80 has to remain, as the ship itself is
        // still there.
        EXPECT_EQ(vxm_rig_r8(rec + 0), c.burst_kept ? 0x88u : 0x80u);
        EXPECT_EQ(vxm_rig_r8(rec + 43), c.burst_kept ? 5u : 0u);
        uint32_t changed = 0;
        for (uint32_t i = 0; i < 36; ++i) {
            const uint32_t r = w_p2_shot_list + 40 * i;
            // A status that is neither zero nor the busy mark can only come from a new shot.
            const uint32_t st = vxm_rig_r16(r);
            if (st != 0 && st != 0x8008) ++changed;
        }
        EXPECT_EQ(changed, c.sound ? 1u : 0u);
    }
}

TEST(Weapons, TypeZeroFiresTheMirrorShotWithTheFirstGroupFull) {
    const Ship s{1, 0, 0, 0, 3};
    set_up(s);
    for (uint32_t i = 0; i < 4; ++i) vxm_rig_w16(shot(1, 0, i), 0x8008);
    // A phase of 4 gives the mirror the third code, 0x5104. As only leading shots advance the
    // phase or toggle the alternation, both are expected unchanged.
    vxm_rig_w16(rec_of(1) + 46, 4);
    ASSERT_EQ(fire(s), 0);
    // The template restarted from A3: the mirror's own fields from the level's template.
    expect_shot(shot(1, 0, 7), 0x8000, 0x0A00 + 4, 0x5104, -1, 0x01, 0, 0, 0);
    EXPECT_EQ(vxm_rig_r16(rec_of(1) + 46), 4u);      // no leading shot: the phase stays
    EXPECT_EQ(sounds(), std::vector<uint32_t>{0x0C});
}

TEST(Weapons, IndexThreeOfTheTableIsDataAndStopsTheRun) {
    const Ship s{1, 0, 1, 0, 3};
    set_up(s);
    // Entry 3 would be 0x0069BC + 12 = 0x0069C8, which is where the first template pointer table
    // starts. Running it has to stop with the untraced code and report that address.
    EXPECT_EQ(vxm_rig_call(0x0069C8), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x0069C8u);
}

// Each program is run from the same state, once at its own address and once through its table
// entry, so the difference is the cost of the branch alone: 10 cycles.
TEST(Weapons, TheTableEntriesCostTheBranchMoreThanTheirTargets) {
    for (uint32_t type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        uint64_t cost[2];
        for (int via_table = 0; via_table < 2; ++via_table) {
            const Ship s{1, type, 1, 0, 3};
            set_up(s);
            const uint32_t programs[3] = {0x006A40, 0x006B2A, 0x006C00};
            const uint32_t entry = via_table ? 0x0069BC + 4 * type : programs[type];
            ASSERT_EQ(vxm_rig_call(entry), 0);
            // The cost is taken from the log record of the entry used, which spans the routine
            // from entry to return and leaves out the rig's own work.
            for (const VxmRigCall& e : vxm_rig_entry_log())
                if (e.address == entry) cost[via_table] = e.cycles_out - e.cycles_in;
            EXPECT_EQ(vxm_rig_r16(shot(1, type, 0)), 0x8000u + type);
        }
        EXPECT_EQ(cost[1], cost[0] + 10);
    }
}

// ---- the initialisers, called directly ---------------------------------------------------

constexpr uint32_t INIT = 0x007406, INIT_B = 0x007462, INIT_B_MIRROR = 0x0074BE;
// These two and the three above are entered with A0 just past the status word, A1 at a template
// and A6 at the ship record, and they fill the rest of the shot record.
constexpr uint32_t PAIR_A = 0x0074F0, PAIR_B = 0x00756C, MIRROR = 0x0075B4;
constexpr uint32_t T = 0x0A3000, RECORD = w_p1_shot_list;

void init_call(uint32_t routine, uint32_t dir_byte, uint32_t ship_dir, uint32_t level, uint32_t phase,
               uint32_t alt) {
    // The ship's fields are set by hand here rather than through set_up, as no task record, count
    // or weapon table is involved. The ASSERT below leaves only this helper on failure, so the
    // caller's checks still run.
    vxm_rig_reset();
    plant_rom();
    plant_template(T, 0x77, dir_byte);
    vxm_rig_w8(w_player1 + 2, SHIP_ATTR);
    vxm_rig_w16(w_player1 + 6, SHIP_X);
    vxm_rig_w16(w_player1 + 8, SHIP_Y);
    vxm_rig_w8(w_player1 + 27, ship_dir);
    vxm_rig_w16(w_player1 + 30, 0);
    vxm_rig_w16(w_player1 + 32, level);
    vxm_rig_w16(w_player1 + 46, phase);
    vxm_rig_w8(w_player1 + 60, alt);
    // The caller has claimed the record before an initialiser runs. This status must survive, as
    // the initialiser writes from offset 2 onwards.
    vxm_rig_w16(RECORD, 0x8001);
    // Each register gets a recognisable value so that the checks after the call can tell which are
    // preserved: D3 to D7, A3 to A5 and A6. Nothing is promised for D0 to D2, and A2 ends at the
    // frame table.
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 2; i < 6; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
    CPU.a[0] = RECORD + 2;
    CPU.a[1] = T;
    CPU.a[6] = w_player1;
    ASSERT_EQ(vxm_rig_call(routine), 0);
    // A0 has moved past the 40-byte record and A1 past the 36-byte template, so a caller can go
    // straight on to a neighbouring record.
    EXPECT_EQ(CPU.a[0], RECORD + 40);
    EXPECT_EQ(CPU.a[1], T + 36);
    EXPECT_EQ(CPU.a[2], FRAMES);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
    for (int i = 3; i < 6; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
    EXPECT_EQ(CPU.a[6], w_player1);
    EXPECT_EQ(vxm_rig_r16(RECORD), 0x8001u);
    // The next record's status is still zero, so the fill did not run over.
    EXPECT_EQ(vxm_rig_r16(RECORD + 40), 0u);
}

TEST(ShotInit, LeadingShotsAdvanceThePhaseAndToggleTheAlternation) {
    struct Case {
        uint32_t routine;
        uint32_t phase, alt;
        uint32_t code, phase_after, alt_after;
    };
    // The phase cycles 0, 2, 4 and back to 0. The alternation flips only bit 0, so 2 becomes 3.
    // The three mirrored routines use the current phase for their code but change neither value.
    const Case cases[] = {
        {INIT, 0, 0, 0x5100, 2, 1}, {INIT, 2, 1, 0x5102, 4, 0}, {INIT, 4, 1, 0x5104, 0, 0},
        {INIT_B, 4, 0, 0x5104, 0, 1}, {INIT_B, 0, 2, 0x5100, 2, 3}, {PAIR_A, 2, 0, 0x5102, 4, 1},
        {INIT_B_MIRROR, 4, 1, 0x5104, 4, 1}, {PAIR_B, 2, 0, 0x5102, 2, 0}, {MIRROR, 0, 1, 0x5100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " phase " << c.phase << " alt " << c.alt);
        init_call(c.routine, 0x44, 0x80, 3, c.phase, c.alt);
        EXPECT_EQ(vxm_rig_r16(RECORD + 4), c.code);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 46), c.phase_after);
        EXPECT_EQ(vxm_rig_r8(w_player1 + 60), c.alt_after);
        // The shot stores the alternation after the toggle, not the value the ship had before the
        // call.
        EXPECT_EQ(vxm_rig_r8(RECORD + 29), c.alt_after);
    }
}

TEST(ShotInit, AttributeYAndDirectionByRoutine) {
    struct Case {
        uint32_t routine, dir_byte, ship_dir, level;
        uint32_t attr, dir;
        int y_sign;
    };
    // The leaning ranges include both ends, so each edge is tested from both sides. The level is
    // halved rounding down: for level 3, pair_a gives 0xFE - 1 = 0xFD and pair_b 2 + 1 = 3.
    // Negating a direction leaves 0x00 and 0x80 as they are.
    const Case cases[] = {
        {INIT, 0x44, 0x30, 3, 0x0A77, 0x44, 1},
        {INIT_B, 0x44, 0x30, 3, 0x0A77, 0x44, 1},
        {INIT_B_MIRROR, 0x44, 0x30, 3, 0x0A7B, 0x01, -1},
        {MIRROR, 0x44, 0x30, 3, 0x0A77, 0xBC, -1},
        {MIRROR, 0x80, 0x30, 3, 0x0A77, 0x80, -1},
        {MIRROR, 0x00, 0x30, 3, 0x0A77, 0x00, -1},
        // pair_a leans out for the ship's directions 0x28-0x7F: 0xFE - level / 2
        {PAIR_A, 0x44, 0x28, 3, 0x0A77, 0xFD, 1},
        {PAIR_A, 0x44, 0x7F, 4, 0x0A77, 0xFC, 1},
        {PAIR_A, 0x44, 0x27, 3, 0x0A77, 0x44, 1},
        {PAIR_A, 0x44, 0x80, 3, 0x0A77, 0x44, 1},
        {PAIR_A, 0x44, 0x00, 3, 0x0A77, 0x44, 1},
        // pair_b for 0x01-0x18: 2 + level / 2
        {PAIR_B, 0x44, 0x01, 3, 0x0A77, 0x03, -1},
        {PAIR_B, 0x44, 0x18, 4, 0x0A77, 0x04, -1},
        {PAIR_B, 0x44, 0x19, 3, 0x0A77, 0x44, -1},
        {PAIR_B, 0x44, 0x00, 3, 0x0A77, 0x44, -1},
        {PAIR_B, 0x44, 0xF0, 3, 0x0A77, 0x44, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " ship dir " << c.ship_dir);
        init_call(c.routine, c.dir_byte, c.ship_dir, c.level, 0, 0);
        EXPECT_EQ(vxm_rig_r16(RECORD + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(RECORD + 27), c.dir);
        EXPECT_EQ(vxm_rig_r16(RECORD + 8), c.y_sign > 0 ? SHIP_Y + 0x40 : SHIP_Y - 0x40);
        EXPECT_EQ(vxm_rig_r16(RECORD + 6), SHIP_X + 0x100);
        // Mode is 0 in init_call, so the level index reduces to this.
        EXPECT_EQ(vxm_rig_r8(RECORD + 28), 2 * (c.level + 1));
        EXPECT_EQ(vxm_rig_r8(RECORD + 30), SHIP_ATTR);
        EXPECT_EQ(vxm_rig_r8(RECORD + 31), 0u);
        EXPECT_EQ(vxm_rig_r8(RECORD + 26), 0x33u);
    }
}

TEST(ShotInit, PositionsWrapAndTheLevelIndexFollowsTheMode) {
    // This first call serves as setup and as a check of its own; the fields changed below then
    // apply to a second call on the same record.
    init_call(INIT, 0x44, 0x80, 0, 0, 0);
    vxm_rig_w16(w_player1 + 6, 0xFF80);
    vxm_rig_w16(w_player1 + 8, 0x0010);
    vxm_rig_w16(w_player1 + 30, 1);
    // The first call left A0 and A1 past the record and the template, so both must be wound back.
    CPU.a[0] = RECORD + 2;
    CPU.a[1] = T;
    ASSERT_EQ(vxm_rig_call(MIRROR), 0);
    // Positions are plain 16-bit sums without clamping: 0xFF80 + 0x100 wraps to 0x0080, and 0x0010
    // - 0x40 to 0xFFD0.
    EXPECT_EQ(vxm_rig_r16(RECORD + 6), 0x0080u);
    EXPECT_EQ(vxm_rig_r16(RECORD + 8), 0xFFD0u);
    EXPECT_EQ(vxm_rig_r8(RECORD + 28), 0u);          // 2 x (0 + 1 - 1)
    EXPECT_EQ(vxm_rig_r8(RECORD + 31), 1u);
}

}  // namespace
