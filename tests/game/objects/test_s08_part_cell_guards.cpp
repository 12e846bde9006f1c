// The part-count guard of every init that writes a fixed number of part cells: a task whose
// count word gives it one cell too few (or fewer) logs one warning naming its kind, the
// cells it has and the cells it needs, and ends through the common end before it writes
// anything. One table of kinds, each started the same way: the guard is the first thing
// each init does, so a kind's templates, paths and tables are never reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_e.h"
#include "vxm_board.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 14;
constexpr uint32_t OBJ_TASK_END = 0x048B0C, OBJ_TASK_END_LOOP = 0x048B1E;
constexpr uint32_t PART_SETUP = 0x059F28, PART_SETUP_N = 0x059F2E, PART_INIT = 0x02C77E;
constexpr uint32_t PATH_START = 0x059D3E, TASK_START = 0x0581A8;
constexpr uint32_t FRAGMENT_SPAWN = 0x04E016, EXPLODE_BEGIN_KEEP = 0x053C64, BURST = 0x05408E;
constexpr uint32_t RANDOM_64 = 0x057F4E, TEXT_FILL = 0x01FD3A, SOUND = 0x06D8BE, MUSIC_FADE = 0x06D73C;
constexpr uint32_t kLayers[2] = {0x500000, 0x600000}, kLayerBytes = 0x1010, kJunk = 0xA5A5A5A5;
constexpr uint32_t kStackFloor = 0x10FF00;   // the pass's calls push below the top of work RAM

struct GuardCase {
    const char* name;
    uint32_t kind, init, update;
    uint32_t count_word;                  // the cells the task gets, less one
    uint32_t needs;                       // the cells the init writes
    uint32_t end;                         // the common end it leaves through
    std::vector<uint32_t> never_called;   // what the init calls once past the guard
    void (*arrange)(uint32_t task) = nullptr;   // words of the kind's own set before the pass
};

// The four-gun emplacement's volley count and reload in the record's tail, which its init
// copies into the centre part.
void four_gun_counts(uint32_t task) {
    vxm_rig_w8(task + 56, 8);
    vxm_rig_w8(task + 57, 8);
}

// The escorts' shared vitality long, which their init would set.
void escort_vitality(uint32_t) { vxm_rig_w32(w_destroyed_marks, 0x11112222); }

const GuardCase kCases[] = {
    {"volley vehicle", 0x7A, 0x013350, 0x0133E2, 0, 2, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"sweeping turret", 0x49, 0x013DF6, 0x013EEA, 1, 3, OBJ_TASK_END, {PART_SETUP}},
    {"six-piece breakup", 0x30, 0x016480, 0x01651C, 4, 6, OBJ_TASK_END, {FRAGMENT_SPAWN, EXPLODE_BEGIN_KEEP}},
    {"six-piece breakup, other pieces", 0x30, 0x016550, 0x01651C, 4, 6, OBJ_TASK_END,
     {FRAGMENT_SPAWN, EXPLODE_BEGIN_KEEP}},
    {"seven-piece breakup", 0x30, 0x016594, 0x01651C, 5, 7, OBJ_TASK_END, {FRAGMENT_SPAWN, EXPLODE_BEGIN_KEEP}},
    {"spiral volley enemy", 0x71, 0x014E5E, 0x015114, 14, 16, OBJ_TASK_END, {PART_SETUP}},
    {"score pair, first", 0x7E, 0x01499C, 0x014A02, 0, 2, OBJ_TASK_END, {PART_INIT}},
    {"score pair, second", 0x7F, 0x014B5E, 0x014BC4, 0, 2, OBJ_TASK_END, {PART_INIT}},
    {"pod battery", 0x44, 0x017F04, 0x017F2A, 1, 3, OBJ_TASK_END, {PART_SETUP}},
    {"five-part mover", 0x45, 0x0183B8, 0x01840A, 3, 5, OBJ_TASK_END, {PART_SETUP}},
    {"three-part target", 0x46, 0x0186A8, 0x0186F2, 1, 3, OBJ_TASK_END, {PART_SETUP}},
    {"signal vehicle", 0x78, 0x018994, 0x018A02, 9, 11, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"volley gun crawler", 0x74, 0x018EB8, 0x018F3A, 11, 13, OBJ_TASK_END, {PART_SETUP, 0x018F3A}},
    {"side opener", 0x6B, 0x01978A, 0x01985C, 5, 7, OBJ_TASK_END, {PART_SETUP}},
    {"twin volley crawler", 0x70, 0x019FA8, 0x01A054, 5, 7, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"shadowed pair", 0x86, 0x01A9EE, 0x01AA34, 0, 2, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"fan volley unit", 0x88, 0x01ABE4, 0x01AC28, 6, 8, OBJ_TASK_END, {PART_SETUP}},
    {"twin turret unit", 0x82, 0x01B02A, 0x01B076, 3, 5, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"twin turret unit, shadowed", 0x83, 0x01B9E8, 0x01BA22, 3, 5, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"opening halves", 0x89, 0x01B372, 0x01B3FC, 7, 9, OBJ_TASK_END, {PART_SETUP}},
    {"signal emplacement", 0x79, 0x01BC88, 0x01BCD0, 1, 3, OBJ_TASK_END, {PART_SETUP}},
    {"auxiliary object", 0x9F, 0x01E96C, 0x01EA72, 19, 21, OBJ_TASK_END, {PART_SETUP, TEXT_FILL}},
    {"two-part target", 0x51, 0x01C74A, 0x01C762, 0, 2, OBJ_TASK_END, {PART_SETUP, PATH_START}},
    {"extending type, no cell to spare", 0x42, 0x01D1C8, 0x01D1EC, 0, 5, OBJ_TASK_END, {PART_SETUP}},
    {"extending type, one short", 0x42, 0x01D1C8, 0x01D1EC, 3, 5, OBJ_TASK_END, {PART_SETUP}},
    {"turret base", 0x99, 0x02166A, 0x021700, 2, 4, OBJ_TASK_END, {PART_INIT, PATH_START}},
    {"spiral formation", 0x34, 0x02086C, 0x020A52, 71, 73, OBJ_TASK_END, {SOUND, MUSIC_FADE}},
    {"path turret carrier", 0xF0, 0x02102A, 0x0210BA, 7, 9, OBJ_TASK_END, {PART_INIT}},
    {"animated spawner", 0x2C, 0x02207A, 0x02210C, 0, 2, OBJ_TASK_END, {PART_INIT}},
    {"pod craft", 0x2E, 0x022740, 0x02283A, 4, 6, OBJ_TASK_END, {PART_INIT}},
    {"stick-steered gunner", 0x61, 0x022CCA, 0x022D48, 0, 2, OBJ_TASK_END, {PART_SETUP}},
    {"turret path shooter", 0x62, 0x0230F8, 0x023172, 1, 3, OBJ_TASK_END, {PART_SETUP}},
    {"aiming ground turret", 0x63, 0x02387E, 0x023920, 0, 2, OBJ_TASK_END, {PART_INIT}},
    {"ground core", 0x71, 0x023BD2, 0x023C3C, 3, 5, OBJ_TASK_END, {PART_INIT, PART_SETUP}},
    {"fan turret", 0x72, 0x023F6A, 0x023FCC, 0, 2, OBJ_TASK_END, {PART_INIT, PART_SETUP}},
    {"panel object", 0x77, 0x0241B4, 0x0243F4, 8, 10, OBJ_TASK_END, {PART_INIT}},
    {"sliding gun", 0x76, 0x024948, 0x0249B2, 0, 2, OBJ_TASK_END, {PART_SETUP}},
    {"relay", 0x78, 0x024B5C, 0x024C06, 0, 2, OBJ_TASK_END, {PART_INIT}},
    {"weaving body", 0x7D, 0x024D28, 0x024E2C, 1, 3, OBJ_TASK_END, {PART_INIT, PART_SETUP}},
    {"nine-part enemy", 0x7F, 0x02549E, 0x02560A, 7, 9, OBJ_TASK_END, {PART_SETUP_N}},
    {"corner sprayer", 0x7E, 0x025D42, 0x025E14, 0, 2, OBJ_TASK_END, {PART_INIT, PART_SETUP}},
    {"eight-part enemy", 0x7C, 0x0263FA, 0x02654E, 6, 8, OBJ_TASK_END, {PART_SETUP}},
    {"four-gun emplacement", 0x70, 0x02764E, 0x0276AC, 3, 5, OBJ_TASK_END_LOOP, {PART_INIT, PATH_START},
     four_gun_counts},
    {"shutter turret", 0x2F, 0x02874A, 0x028898, 1, 3, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"twin pod gunner", 0xDD, 0x028BB8, 0x028C8A, 5, 7, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"exploding wreck", 0xFA, 0x02918C, 0x029254, 8, 10, OBJ_TASK_END_LOOP, {PART_INIT, 0x02C5B8}},
    {"ball-passing formation", 0x5B, 0x029D4A, 0x029DC4, 19, 21, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"reaiming dart", 0xE1, 0x02A3C6, 0x02A424, 0, 2, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"scripted gunship", 0x41, 0x02AB60, 0x02AC38, 2, 4, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"fan gunner", 0xFC, 0x02B0DE, 0x02B126, 0, 2, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"twin launcher", 0x52, 0x02B36A, 0x02B442, 7, 9, OBJ_TASK_END_LOOP, {PART_SETUP_N, PATH_START}},
    {"spark gather", 0x50, 0x02BF80, 0x02C028, 5, 7, OBJ_TASK_END_LOOP, {PART_SETUP_N}},
    {"large object A", 0x4A, 0x02C814, 0x02C8CE, 27, 29, OBJ_TASK_END_LOOP, {PART_SETUP, PATH_START}},
    {"large object B", 0x7E, 0x02E7D8, 0x02EBF4, 24, 26, OBJ_TASK_END_LOOP, {PART_SETUP, TASK_START}},
    {"large object C", 0xC7, 0x031982, 0x031C30, 11, 13, OBJ_TASK_END_LOOP, {PART_SETUP, TASK_START}},
    {"large object E", VXM_TEST_LARGE_E_KIND, 0x033F46, 0x0342A8, 20, 22, OBJ_TASK_END_LOOP, {PART_SETUP}},
    {"large object F", 0xC9, 0x0362B4, 0x036970, 28, 30, OBJ_TASK_END, {PART_SETUP}},
    {"large object G", VXM_TEST_LARGE_G_KIND, 0x03AE0A, 0x03AF0E, 26, 28, OBJ_TASK_END, {PART_SETUP}},
    {"large object H", VXM_TEST_LARGE_H_KIND, 0x03E2E0, 0x03E6B4, 2, 4, OBJ_TASK_END_LOOP, {PART_SETUP}},
    {"large object C's tile block", 0xC8, 0x0337EE, 0x033836, 8, 10, OBJ_TASK_END_LOOP, {RANDOM_64}},
    {"large explosion 8A", 0x8A, 0x033C16, 0x033DD2, 3, 5, OBJ_TASK_END_LOOP,
     {FRAGMENT_SPAWN, BURST, EXPLODE_BEGIN_KEEP}},
    {"large explosion 90", 0x90, 0x035F8E, 0x0361CC, 5, 7, OBJ_TASK_END_LOOP,
     {FRAGMENT_SPAWN, BURST, EXPLODE_BEGIN_KEEP}},
    {"large object C's escort", 0x69, 0x032D14, 0x032E10, 2, 4, OBJ_TASK_END_LOOP, {PART_SETUP},
     escort_vitality},
    {"explosion column", 0xD1, 0x03AA6A, 0x03ACC2, 5, 7, OBJ_TASK_END, {FRAGMENT_SPAWN, EXPLODE_BEGIN_KEEP}},
};

std::string expected_warning(const GuardCase& c) {
    char text[96];
    std::snprintf(text, sizeof text, "object kind %02x: %u part cells, needs %u; task ended", c.kind, c.count_word + 1,
                  c.needs);
    return text;
}

}  // namespace

// Every kind: the pass ends the task through its common end with the one warning, calls
// nothing the init would call past the guard, and leaves work RAM as the first run's cell
// allocation left it: the record's block and every cell byte but the release marks are
// what they were before the pass, and the task's own cells are released.
TEST(PartCellGuards, EveryKindEndsAShortTaskBeforeItWritesAPart) {
    for (const GuardCase& c : kCases) {
        SCOPED_TRACE(c.name);
        enemy_begin();
        enemy_kind(c.kind, c.count_word, c.init, c.update);
        const uint32_t task = enemy_task({SLOT, c.kind, 0x01, 1});
        // The large objects' shared words, the event flags, the defeat word and the random
        // index hold values of their own, so that a write of any of them shows.
        for (uint32_t w = w_large_word0; w <= w_large_word3; w += 2) vxm_rig_w16(w, 0x1111 * (1 + (w - w_large_word0) / 2));
        vxm_rig_w8(w_event_flags, 0x42);
        vxm_rig_w16(w_large_obj_defeated, 1);
        vxm_rig_w16(w_random_index, 0x00FD);
        // And the first columns of both tile layers, which several inits clear.
        for (uint32_t base : kLayers)
            for (uint32_t off = 0; off < kLayerBytes; off += 4) vxm_rig_w32(base + off, kJunk);
        if (c.arrange) c.arrange(task);
        vxm_rig_trace_entries(true);
        const std::vector<uint8_t> before(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        enemy_record_warnings(true);
        const EnemyPass p = enemy_pass(SLOT);
        enemy_record_warnings(false);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        ASSERT_EQ(enemy_warnings().size(), 1u);
        EXPECT_EQ(enemy_warnings()[0], expected_warning(c));
        for (uint32_t r : c.never_called) EXPECT_TRUE(enemy_calls(p, r).empty()) << std::hex << r;
        EXPECT_EQ(enemy_calls(p, c.end).size(), 1u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_own_cycles(p, c.init, c.init, c.init, {c.end}), 0u);   // the check charges nothing
        EXPECT_TRUE(enemy_translated(c.init));
        EXPECT_TRUE(enemy_translated(c.update));

        // Work RAM as the first run's cell allocation leaves it and nothing more: the cells
        // it took released (byte 1), the record's header and its word +62, the frame count
        // and the stack below the pass's entry; every other byte, the record's block, the
        // rest of each cell and the cells around them included, as it was before.
        const uint32_t cells = vxm_rig_r32(task + 6);
        for (uint32_t n = 0; n <= c.count_word; ++n) EXPECT_EQ(vxm_rig_r8(cells + 32 * n), 1u) << n;
        const uint32_t own_end = cells + 32 * (c.count_word + 1);
        const auto may_change = [&](uint32_t at) {
            if (at >= cells && at < own_end) return (at - cells) % 32 == 0;
            if (at >= task && at < task + 64) return at < task + 16 || at >= task + 62;
            return at == w_frame_count || at == w_frame_count + 1 || at >= kStackFloor;
        };
        int changed = 0;
        for (uint32_t base : kLayers)
            for (uint32_t off = 0; off < kLayerBytes; off += 4)
                if (vxm_rig_r32(base + off) != kJunk && ++changed <= 4)
                    ADD_FAILURE() << "layer " << std::hex << base + off << " written";
        for (uint32_t i = 0; i < VXM_WORK_RAM_SIZE; ++i) {
            const uint32_t at = 0x100000 + i;
            if (vxm_work_ram[i] == before[i] || may_change(at)) continue;
            if (++changed <= 4) ADD_FAILURE() << "work RAM " << std::hex << at << " written";
        }
        EXPECT_EQ(changed, 0);
    }
}
