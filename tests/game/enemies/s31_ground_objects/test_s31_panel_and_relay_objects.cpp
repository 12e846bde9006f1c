// The ten-part panel object (its init, the placement, absorbing hits, the panels opening
// with their bonus, points and overlays, the kill and the end) and the two-part relay
// object (the relayed damage, the overlay, the kill and its destroyed frames), through
// the generic object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t PANEL_KIND = 0x77, RELAY_KIND = 0x78;
constexpr uint32_t PANEL_INIT = 0x0241B4, PANEL_UPDATE = 0x0243F4, RELAY_INIT = 0x024B5C, RELAY_UPDATE = 0x024C06;
constexpr uint32_t BODY_ENTRY = 0x024328, PLATE_ENTRY = 0x024344, ODD_ENTRY = 0x024354, EVEN_ENTRY = 0x024364,
                   PANEL_BURSTS = 0x024374, OVERLAYS = 0x023870;
constexpr uint32_t RELAY_ENTRY = 0x024B96, RELAY_BURSTS = 0x024BB2, RELAY_CODES = 0x024BE2;
constexpr uint32_t PART_INIT = 0x02C77E, AWARD = 0x044010, CHAIN = 0x0440D2, SCORE = 0x044094, BONUS = 0x04D12C,
                   FRAGMENTS = 0x04E016, POOL_6836 = 0x04DCDA, TASK_END = 0x048B0C, EXPLODE_BEGIN = 0x053BCC,
                   EXPLODE_STEP = 0x053D28, PATH = 0x059D3E, SPRITE = 0x05A7B0, STAGING_B = 0x05A9EE;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

// Every explosion kind: no sound, no blink, 0x0E0E for `frames` + 1 steps, then the end.
void explosions(uint16_t frames = 0) {
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, ENEMY_PATH_AREA + 0xF00);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, 0x8000);
    }
    const uint16_t script[] = {frames, 0x0E0E, 0x8000};
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}

// A long part entry for rc_part_init_indexed: status 0xC0, colour `colour`, byte +1
// `flags`, code, 16 x 16, box, hit points.
void long_entry(uint32_t at, uint8_t flags, uint8_t colour, uint16_t code, uint32_t box_lr, uint16_t hp) {
    vxm_test_rom_poke32(at, 0xC0000000u | (uint32_t)flags << 16 | (uint32_t)colour << 8);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFF00FF00);
    vxm_test_rom_poke32(at + 12, box_lr);
    vxm_test_rom_poke32(at + 16, 0xFC000400);
    vxm_test_rom_poke32(at + 20, (uint32_t)hp << 16);
    vxm_test_rom_poke32(at + 24, 0);
}
// A short entry: active but not hit (status 0x00 with bit 7 set by the set-up), code.
void short_entry(uint32_t at, uint8_t colour, uint16_t code) {
    vxm_test_rom_poke32(at, (uint32_t)colour << 8);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, 0x0101);
    vxm_test_rom_poke32(at + 8, 0xFE00FE00);
    vxm_test_rom_poke32(at + 12, 0);
}

// Burst entry i: the long 0x0A0B0C00 + i, five words, the path word 0x0700 + i.
void bursts(uint32_t at, uint32_t entries) {
    for (uint32_t i = 0; i < entries; ++i) {
        vxm_test_rom_poke32(at + 16 * i, 0x0A0B0C00u + i);
        for (uint32_t w = 0; w < 5; ++w) vxm_test_rom_poke16(at + 16 * i + 4 + 2 * w, (uint16_t)(0x1100 + w));
        vxm_test_rom_poke16(at + 16 * i + 14, (uint16_t)(0x0700 + i));
    }
}

struct Panel {
    uint16_t hp = 0x100;
    uint16_t odd_code = 0x8F9E, even_code = 0x8F70;   // 2 and 12 steps below their targets
    uint32_t count_word = 9;
    std::vector<uint16_t> overlays = {0x9001, 0x9002, 0xFFFF, 0x9004, 0x9005, 0x9006};
};

void panel_begin(const Panel& c) {
    enemy_begin();
    explosions();
    long_entry(BODY_ENTRY, 0, 0x2A, 0x1111, 0xFC000400, c.hp);
    short_entry(PLATE_ENTRY, 0x2A, 0x2222);
    short_entry(ODD_ENTRY, 0x2A, c.odd_code);
    short_entry(EVEN_ENTRY, 0x2A, c.even_code);
    bursts(PANEL_BURSTS, 7);
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(OVERLAYS + 2 * i, c.overlays[i]);
    enemy_kind(PANEL_KIND, c.count_word, PANEL_INIT, PANEL_UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, PANEL_KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

const uint16_t PANEL_DX[8] = {0x700, 0x700, 0x700, 0x700, 0x500, 0x500, 0x500, 0x500};
const uint16_t PANEL_DY[8] = {0x080, 0x300, 0x580, 0x800, 0x080, 0x300, 0x580, 0x800};

}  // namespace

// Init: part 0 first, then parts 1-8 from the odd and even entries in turn (D0 1-8), the
// plate last (D0 9); each panel shut with its target code and phases 0 and 8; the
// counter and +26 cleared. The pair loop's check point three times; 986 own cycles (40
// before the loop, four turns of 208 with three taken branches of 10 and one of 8, 76
// after it).
TEST(PanelObject, InitPartsAndPanels) {
    Panel c;
    panel_begin(c);
    vxm_rig_w16(task() + 26, 0xFFFF);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> inits = enemy_calls(p, PART_INIT);
    ASSERT_EQ(inits.size(), 10u);
    const uint32_t entries[10] = {BODY_ENTRY, ODD_ENTRY, EVEN_ENTRY, ODD_ENTRY, EVEN_ENTRY,
                                  ODD_ENTRY,  EVEN_ENTRY, ODD_ENTRY, EVEN_ENTRY, PLATE_ENTRY};
    const uint32_t rets[10] = {0x0241C2, 0x0241D0, 0x0241F2, 0x0241D0, 0x0241F2,
                               0x0241D0, 0x0241F2, 0x0241D0, 0x0241F2, 0x02421A};
    for (uint32_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(inits[k].d[0] & 0xFFFF, k);
        EXPECT_EQ(inits[k].a[0], entries[k]);
        EXPECT_EQ(inits[k].ret, rets[k]);
    }
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r8(part(k) + 16), 0u);
        EXPECT_EQ(vxm_rig_r16(part(k) + 18), k % 2 ? 0x8FA0u : 0x8F7Cu);
        EXPECT_EQ(vxm_rig_r16(part(k) + 20), 0u);
        EXPECT_EQ(vxm_rig_r16(part(k) + 22), 8u);
        EXPECT_EQ(vxm_rig_r32(part(k) + 6), POS);
    }
    EXPECT_EQ(vxm_rig_r16(part(9) + 4), 0x2222u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(enemy_check_points_in(p, PANEL_INIT, 0x024328), (std::vector<uint32_t>{0x02420C, 0x02420C, 0x02420C}));
    EXPECT_EQ(enemy_own_cycles(p, PANEL_INIT, PANEL_INIT, 0x024328, {PATH}), 986u);
}

// Absorbing: each hit frame below 0xC00 raises the counter once by 0x20 (whatever the
// damage) and refills 0x600, so it cannot die; the 26th, 46th, 66th and 86th flag the
// pairs 1+5, 2+6, 3+7, 4+8; the 96th brings 0xC00, after which the first hit frame that
// leaves the hit points negative destroys it. Every frame the panels sit at their offsets
// and the plate at (+0x600, +0x400 + the counter).
TEST(PanelObject, AbsorbsNinetySixHitFramesThenDies) {
    Panel c;
    c.odd_code = 0x8FA0;   // already open: no steps
    c.even_code = 0x8F7C;
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int n = 1; n <= 96; ++n) {
        SCOPED_TRACE(n);
        enemy_hit(part(), 0x10, 0x7000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0x20u * n);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0x600u);
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
        for (int pair = 1; pair <= 4; ++pair) {
            const bool open = n >= 6 + 20 * pair;
            EXPECT_EQ(vxm_rig_r8(part(pair) + 16), open ? 1u : 0u) << pair;
            EXPECT_EQ(vxm_rig_r8(part(pair + 4) + 16), open ? 1u : 0u) << pair;
        }
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(vxm_rig_r16(part(k) + 6), (uint16_t)(X + PANEL_DX[k - 1])) << k;
            EXPECT_EQ(vxm_rig_r16(part(k) + 8), (uint16_t)(Y + PANEL_DY[k - 1])) << k;
        }
        EXPECT_EQ(vxm_rig_r32(part(9) + 6), POS + 0x06000400u + 0x20u * (n - 1));   // placed before the hit
    }
    enemy_hit(part(), 0x08, 0x600);   // leaves 0: not yet
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0xC00u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    enemy_hit(part(), 0x08, 1);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    EXPECT_EQ(enemy_calls(k, CHAIN).size(), 1u);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
}

// Flashes: part 0 XOR 0x39 (0x2B, 0x12) and the plate XOR 0x3D (0x2F, 0x12) on hit frames,
// 0x2B and 0x2F on quiet ones; the award gets D0 = 0xFFFFFFE3 and the bits, kept in +26.
TEST(PanelObject, FlashesAndAward) {
    Panel c;
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    struct Frame {
        uint8_t bits, body, plate;
    } const frames[] = {{0, 0x2B, 0x2F}, {0x10, 0x12, 0x12}, {0x08, 0x2B, 0x2F}, {0x0C, 0x12, 0x12}, {0, 0x2B, 0x2F}};
    for (const Frame& f : frames) {
        if (f.bits) enemy_hit(part(), f.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), f.body);
        EXPECT_EQ(vxm_rig_r8(part(9) + 2), f.plate);
        const std::vector<VxmRigCall> awards = enemy_calls(p, AWARD);
        ASSERT_EQ(awards.size(), f.bits ? 1u : 0u);
        if (!f.bits) continue;
        EXPECT_EQ(awards[0].d[0], 0xFFFFFFE3u);
        EXPECT_EQ(awards[0].d[1] & 0xFF, f.bits);
        EXPECT_EQ(awards[0].ret, 0x0244DEu);
        EXPECT_EQ(vxm_rig_r8(task() + 26), f.bits);
    }
}

// Opening: flagged by the counter (poked at 0x340), panels 1 and 5 step their code a frame
// to 0x8FA0 (two steps); on reaching it, a type-9 bonus item at x - 0x400 (x restored) and
// 0x1000 points for the bits in +26; from then on the overlays from the table by the
// phases (+2 on even frames, 12 wraps to 0; 0xFFFF draws none) at (+0x180, -0x200) and
// (+0xC0, +0x280) in staging list B. Panel order in the sprite list: body, 1-8, plate.
TEST(PanelObject, PanelsOpenWithBonusPointsAndOverlays) {
    Panel c;
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 22, 0x340);
    vxm_rig_w8(task() + 26, 0x10);
    std::vector<int> bonus_frames;
    uint16_t ph1 = 0, ph2 = 8;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 10u);
        const uint16_t code = n >= 2 ? 0x8FA0 : 0x8F9F;
        EXPECT_EQ(p.sprites[1].w[1], code);
        EXPECT_EQ(p.sprites[5].w[1], code);
        EXPECT_EQ(p.sprites[2].w[1], 0x8F70u);
        EXPECT_EQ(p.sprites[9].w[1], 0x2222u);
        const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        const std::vector<VxmRigCall> score = enemy_calls(p, SCORE);
        if (n == 2) {
            ASSERT_EQ(bonus.size(), 2u);
            ASSERT_EQ(score.size(), 2u);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(bonus[i].d[0] & 0xFFFF, 9u);
                EXPECT_EQ(bonus[i].ret, 0x0245F6u);
                EXPECT_EQ(score[i].d[0], 0x1000u);
                EXPECT_EQ(score[i].d[1] & 0xFF, 0x10u);
                EXPECT_EQ(score[i].ret, 0x024606u);
           
        }
            const std::vector<EnemyItem> items = enemy_bonus_items();
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].x, (uint16_t)(X + 0x700 - 0x400));
            EXPECT_EQ(items[1].x, (uint16_t)(X + 0x500 - 0x400));
            EXPECT_EQ(vxm_rig_r16(part(1) + 6), X + 0x700);
        } else {
            EXPECT_TRUE(bonus.empty());
            EXPECT_TRUE(score.empty());
        }
        if (n < 2) {
            EXPECT_TRUE(p.staging_b.empty());
            continue;
       
        }
        if ((n & 1) == 0) {
            ph1 = (uint16_t)((ph1 + 2) % 12);
            ph2 = (uint16_t)((ph2 + 2) % 12);
       
        }
        EXPECT_EQ(vxm_rig_r16(part(1) + 20), ph1);
        EXPECT_EQ(vxm_rig_r16(part(1) + 22), ph2);
        std::vector<uint16_t> want;   // code, x, y per overlay entry, panel 1 then 5
        for (int k : {1, 5}) {
            const uint16_t px = (uint16_t)(X + PANEL_DX[k - 1]), py = (uint16_t)(Y + PANEL_DY[k - 1]);
            if (c.overlays[ph1 / 2] != 0xFFFF) want.insert(want.end(), {c.overlays[ph1 / 2], (uint16_t)(px + 0x180), (uint16_t)(py - 0x200)});
            if (c.overlays[ph2 / 2] != 0xFFFF) want.insert(want.end(), {c.overlays[ph2 / 2], (uint16_t)(px + 0xC0), (uint16_t)(py + 0x280)});
        }
        std::vector<uint16_t> got;
        for (const EnemySprite& e : p.staging_b) got.insert(got.end(), {e.w[2], e.w[3], e.w[4]});
        EXPECT_EQ(got, want);
    }
}

// A template code already at its target: overlays from the first frame, no bonus, no
// points.
TEST(PanelObject, OpenTemplateShowsOverlaysAtOnce) {
    Panel c;
    c.odd_code = 0x8FA0;
    c.even_code = 0x8F7C;
    c.overlays = {0x9001, 0x9002, 0x9003, 0x9004, 0x9005, 0x9006};
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass p = enemy_pass(SLOT);   // frame 1: phases unchanged, 0 and 8
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.staging_b.size(), 16u);
    EXPECT_EQ(p.staging_b[0].w[2], 0x9001u);
    EXPECT_EQ(p.staging_b[1].w[2], 0x9005u);
    EXPECT_TRUE(enemy_calls(p, BONUS).empty());
    EXPECT_TRUE(enemy_calls(p, SCORE).empty());
    EXPECT_EQ(enemy_returns(p, STAGING_B)[0], 0x024660u);
    EXPECT_EQ(enemy_returns(p, STAGING_B)[1], 0x02468Au);
}

// Kill (counter at 0xC00): chain 0x21, three type-1 fragments, part 0's explosion begun at
// (x - 0x200, y + 0x400) and restored, part 1's at its x + 0x200 (kept), both +19 = 4;
// seven kind-5 tasks from the table. Then both steps each frame, parts 2-9 undrawn, and
// the end on the first frame both colours are 0. Leaving the window alive ends it at once.
TEST(PanelObject, KillAndEnd) {
    Panel c;
    c.hp = 2;
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 22, 0xC00);
    enemy_watch(EXPLODE_BEGIN, part() + 6, 2);
    enemy_hit(part(), 0x10, 3);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x21u);
    EXPECT_EQ(chain[0].ret, 0x02450Cu);
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00020001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 3u);
    const std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN);
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0].a[6], part());
    EXPECT_EQ(begins[0].ret, 0x024532u);
    EXPECT_EQ(begins[1].a[6], part(1));
    EXPECT_EQ(begins[1].ret, 0x024556u);
    ASSERT_GE(p.watched.size(), 2u);
    EXPECT_EQ(p.watched[0], X - 0x200);
    EXPECT_EQ(p.watched[1], Y + 0x400);
    EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
    EXPECT_EQ(vxm_rig_r16(part(1) + 6), X + 0x700 + 0x200);
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 1), 0xF2u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 19), 4u);
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(tasks.size(), 7u);
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(tasks[i].kind, 5u);
        EXPECT_EQ(tasks[i].obj_flags, 1u);
        EXPECT_EQ(tasks[i].path, 0x0700u + i);
        EXPECT_EQ(tasks[i].block[6] << 24 | tasks[i].block[7] << 16 | tasks[i].block[8] << 8 | tasks[i].block[9],
                  (int)(0x0A0B0C00u + i));
    }
    EnemyPass q = enemy_pass(SLOT);   // both scripts end: parked
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 2u);
    EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[0], 0x024410u);
    EXPECT_TRUE(q.sprites.empty());
    EXPECT_EQ(q.status, 0x8000u | SLOT);
    EnemyPass r = enemy_pass(SLOT);
    EXPECT_EQ(r.status, 0u);
    EXPECT_TRUE(enemy_calls(r, EXPLODE_STEP).empty());

    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(part() + 6, 0x6000);
    enemy_hit(part(), 0x10, 0x7000);
    EnemyPass w = enemy_pass(SLOT);
    EXPECT_EQ(w.status, 0u);
    EXPECT_TRUE(enemy_calls(w, AWARD).empty());
    EXPECT_TRUE(w.sprites.empty());
}

// A quiet frame with every panel shut and short of its target: 1534 own cycles.
TEST(PanelObject, QuietFrameCycles) {
    Panel c;
    panel_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> sprites = enemy_calls(p, SPRITE);
    ASSERT_EQ(sprites.size(), 10u);
    EXPECT_EQ(sprites[1].ret, 0x024612u);
    EXPECT_EQ(enemy_check_points_in(p, PANEL_UPDATE, 0x0246A8), std::vector<uint32_t>(7, 0x02469A));
    EXPECT_EQ(enemy_own_cycles(p, PANEL_UPDATE, PANEL_UPDATE, 0x0246A8) - (sprites[9].cycles_out - sprites[9].cycles_in),
              1534u);
}

// ---- the relay object -------------------------------------------------------------------

namespace {

struct Relay {
    uint16_t hp = 0x40;
    uint8_t flags = 0x10;
    uint16_t box_left = 0;           // part 1's +16, its explosion countdown once destroyed
    uint16_t explosion = 0;
    uint32_t count_word = 1;
};

uint16_t relay_code(uint32_t i) { return (uint16_t)(0x9100 + 3 * i); }

void relay_begin(const Relay& c) {
    enemy_begin();
    explosions(c.explosion);
    vxm_test_rom_poke16(0x000400, 0x8000);   // the script part 1's +20 names once destroyed: its end
    long_entry(RELAY_ENTRY, c.flags, 0x2A, 0x3333, (uint32_t)c.box_left << 16 | 0x0400, c.hp);
    bursts(RELAY_BURSTS, 3);
    for (uint32_t i = 0; i < 18; ++i) vxm_test_rom_poke16(RELAY_CODES + 2 * i, relay_code(i));
    enemy_kind(RELAY_KIND, c.count_word, RELAY_INIT, RELAY_UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, RELAY_KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

}  // namespace

// Init: both parts from the one entry (D0 0, 1); part 1's box 0x0C00, 0x0400, 0x0400 and
// 0x7FFF; the phase 0. 144 own cycles.
TEST(RelayObject, Init) {
    Relay c;
    relay_begin(c);
    vxm_rig_w16(task() + 24, 0x1234);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x024B6A, 0x024B72}));
    for (const VxmRigCall& e : enemy_calls(p, PART_INIT)) EXPECT_EQ(e.a[0], RELAY_ENTRY);
    EXPECT_EQ(vxm_rig_r16(part(1) + 18), 0x0C00u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 20), 0x04000400u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0x40u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), POS);
    EXPECT_EQ(enemy_own_cycles(p, RELAY_INIT, RELAY_INIT, 0x024B96, {PATH}), 144u);
}

// The relay: part 1's loss comes off part 0 exactly, part 1 back at 0x7FFF; destroyed when
// part 0's hit points are below the loss as signed words (0 and 0: no; -1 and 0: yes).
// Hit frames flash XOR 0x3D (0x2F, 0x12), quiet ones 0x2F; the award has D0 0xFFFFFFE3.
TEST(RelayObject, DamageRelayAndTheKillTest) {
    struct Case {
        uint16_t hp;
        int part;
        uint16_t damage;
        uint16_t hp_after;
        bool killed;
    } const cases[] = {
        {0x40, 1, 5, 0x3B, false}, {0x40, 0, 5, 0x3B, false}, {5, 1, 5, 0, false},
        {5, 1, 6, 0xFFFF, true},   {0, 0, 0, 0, false},       {0, 0, 1, 0xFFFF, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp);
        SCOPED_TRACE(k.damage);
        Relay c;
        c.hp = k.hp;
        relay_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_hit(part(k.part), 0x08, k.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
        const std::vector<VxmRigCall> awards = enemy_calls(p, AWARD);
        ASSERT_EQ(awards.size(), 1u);
        EXPECT_EQ(awards[0].d[0], 0xFFFFFFE3u);
        EXPECT_EQ(awards[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(awards[0].ret, 0x024C64u);
        EXPECT_EQ(enemy_calls(p, CHAIN).size(), k.killed ? 1u : 0u);
        if (!k.killed) {
            EXPECT_EQ(vxm_rig_r16(part() + 24), k.hp_after);
            EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Au ^ 0x3D);
            EnemyPass q = enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Fu);
       
        }
    }
}

// The overlay: a second entry of part 0 with attribute byte 0x29, the code of the table
// by the phase (18 codes in order, then again), 8 pixels right, 0x30 down, size 0x0201.
// 366 own cycles on a quiet frame.
TEST(RelayObject, OverlayCyclesEighteenCodes) {
    Relay c;
    relay_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 2u);
        const EnemySprite& body = p.sprites[0];
        const EnemySprite& ov = p.sprites[1];
        EXPECT_EQ(body.w[0], 0x2F00u);
        EXPECT_EQ(body.w[1], 0x3333u);
        EXPECT_EQ(ov.w[0], 0x2900u);
        EXPECT_EQ(ov.w[1], relay_code((uint32_t)(n - 1) % 18));
        EXPECT_EQ(ov.w[2], (uint16_t)(body.w[2] + 8));
        EXPECT_EQ(ov.w[3], (uint16_t)(body.w[3] + 0x30));
        EXPECT_EQ(ov.w[4], 0x0201u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 2u * ((uint32_t)n % 18));
        if (n == 1) { EXPECT_EQ(enemy_own_cycles(p, RELAY_UPDATE, RELAY_UPDATE, 0x024D12), 366u); }
    }
}

// Kill: chain 0x39, a type-2 cell of pool 0x106836, a type-6 item, five fragments, the
// explosion begun at x - 0x400 (restored), three kind-5 tasks. Destroyed frames, by the
// entry's byte +1 (both parts'): bit 4 set, part 1 parks on the first and the task ends
// the frame after part 0's explosion (four steps) is over; bit 4 clear, the end on that
// first frame. The phase stands once destroyed.
TEST(RelayObject, KillAndDestroyedFrames) {
    for (uint8_t flags : {0x10, 0x00}) {
        SCOPED_TRACE(flags);
        Relay c;
        c.hp = 1;
        c.flags = flags;
        c.explosion = 2;
        relay_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_watch(EXPLODE_BEGIN, part() + 6, 1);
        enemy_hit(part(1), 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x39u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(chain[0].ret, 0x024C86u);
        EXPECT_EQ(enemy_returns(p, POOL_6836), std::vector<uint32_t>{0x024C8E});
        EXPECT_EQ(enemy_calls(p, POOL_6836)[0].d[0] & 0xFFFF, 2u);
        EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 1u);
        EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x024C96});
        EXPECT_EQ(enemy_calls(p, BONUS)[0].d[0] & 0xFFFF, 6u);
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x024CA2});
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 5u);
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>{0x024CB4});
        ASSERT_EQ(p.watched.size(), 1u);
        EXPECT_EQ(p.watched[0], X - 0x400);
        EXPECT_EQ(vxm_rig_r16(part() + 6), X);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_EQ(enemy_tasks(5, 54, SLOT).size(), 3u);
        const uint16_t phase = vxm_rig_r16(task() + 24);
        int frames = 0;
        for (; frames < 8; ++frames) {
            EnemyPass q = enemy_pass(SLOT);
            ASSERT_EQ(q.stop, 0);
            EXPECT_EQ(vxm_rig_r16(task() + 24), phase);
            if (q.status == 0) break;
            EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0u);   // parked on the first
        }
        EXPECT_EQ(frames, flags ? 3 : 0);
    }
}

// The four entry points are translated routines of the dispatcher.
TEST(PanelAndRelayObjects, EntriesAreTranslated) {
    enemy_begin();
    for (uint32_t e : {PANEL_INIT, PANEL_UPDATE, RELAY_INIT, RELAY_UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
