// The marking type and the linked type: the shared index code, the marking kill and its
// bullet cancels, the linked type's wreck conversion, kill counts and its shell starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t MARK_INIT = 0x01CD42, MARK_UPDATE = 0x01CD8E;
constexpr uint32_t LINK_INIT = 0x01CE38, LINK_UPDATE = 0x01CE48;
constexpr uint32_t MARK_KIND = 0x46, LINK_KIND = 0x47, SHELL_KIND = 0x71;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C;
constexpr uint32_t DEBRIS_C = 0x054A12, EXPLODE_BEGIN = 0x053BCC, CANCEL = 0x0595D4;
constexpr uint32_t TASK_START = 0x0581A8, SPAWN_BLOCK7 = 0x016676, WINDOW = 0x05A2AC;
constexpr int SLOT = 16;
constexpr uint16_t kBulletSize = 64;

bool marking(uint32_t kind) { return kind == MARK_KIND; }

// One long entry each: colour 0x28, hit points `hp`; the linked one's fire timer 2 with
// reload 3 in +28/+29.
void templates(uint16_t hp) {
    enemy_template(0x01CE1A, {{0xC0002800, 0x0B10, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16, 0}}, {});
    enemy_template(0x01CF34,
                   {{0xC0002800, 0x0B20, 0x0101, 0x02000100, 0xFC000400, 0xFC000400, (uint32_t)hp << 16, 0x02030000}},
                   {});
}

// An object of `kind` on stage 0's path 1 at (x, path_y - 0xA00), started with the
// background counter at `count`, through its init frame. No enemy bullet is in flight.
EnemyPass start(uint32_t kind, uint16_t x = 0x3000, uint16_t path_y = 0x2000, uint16_t hp = 0x0100,
                uint16_t count = 100) {
    enemy_begin();
    templates(hp);
    enemy_explosion_script({4, 0x0A0A, 4, 0x0A0B, 4, 0x0A0C});   // shows 0x0A0A first
    enemy_kind(MARK_KIND, 0, MARK_INIT, MARK_UPDATE);
    enemy_kind(LINK_KIND, 0, LINK_INIT, LINK_UPDATE);
    enemy_fake_objtab_type(0x95);
    for (uint32_t r = 0; r < 245; ++r) vxm_rig_w16(w_bullets + kBulletSize * r, 0);
    enemy_bg_counter(count);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | path_y, {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

// The tasks of `kind` that the object's starts left in task group 7.
std::vector<EnemyTaskRecord> started_of(uint32_t kind) {
    std::vector<EnemyTaskRecord> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT))
        if (t.kind == kind) out.push_back(t);
    return out;
}

uint32_t block_long(const EnemyTaskRecord& t, uint32_t at) {
    return (uint32_t)t.block[at] << 24 | (uint32_t)t.block[at + 1] << 16 | (uint32_t)t.block[at + 2] << 8 | t.block[at + 3];
}

}  // namespace

// Both inits: index 0 (count 278 or less), 1 (to 294), 2 (to 308), 3 above. The linked
// type's part setup returns into its own code, which branches back to the marking
// init's code at 0x01CD4E: one check point there.
TEST(MarkingTypes, IndexByBackgroundCounter) {
    struct Case {
        uint16_t count, index;
    } const cases[] = {{0, 0}, {278, 0}, {279, 1}, {294, 1}, {295, 2}, {308, 2}, {309, 3}, {0xFFFF, 3}};
    for (uint32_t kind : {MARK_KIND, LINK_KIND}) {
        for (const Case& c : cases) {
            EnemyPass p = start(kind, 0x3000, 0x2000, 0x100, c.count);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), c.index) << std::hex << kind << " " << std::dec << c.count;
            EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{marking(kind) ? 0x01CD4Eu : 0x01CE44u});
            EXPECT_EQ(enemy_check_points_in(p, 0x01CD00, 0x01CF80),
                      marking(kind) ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x01CE44});
        }
    }
}

// Colour 0x28 without hits; on a hit frame the old colour XOR 0x3A (marking) or 0x39
// (linked): from 0x28, 0x12 and 0x11. The hit bits are taken.
TEST(MarkingTypes, ColoursAndFlash) {
    struct Case {
        uint32_t kind;
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {
        {MARK_KIND, 0x28, 0x10, 0x12}, {MARK_KIND, 0x12, 0x08, 0x28}, {MARK_KIND, 0x33, 0x00, 0x28},
        {LINK_KIND, 0x28, 0x10, 0x11}, {LINK_KIND, 0x11, 0x04, 0x28}, {LINK_KIND, 0x33, 0x00, 0x28},
    };
    for (const Case& c : cases) {
        start(c.kind);
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour) << std::hex << c.kind << " " << (int)c.old_colour;
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        ASSERT_EQ(p.sprites.size(), 1u);
    }
}

// The margin: x + 0xC00 above 0xF7FF (x from 0xEC00 to 0xF3FF) ends the task.
TEST(MarkingTypes, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEC00, true}, {0xF3FF, true}, {0xEBFF, false}, {0xF400, false}, {0x3000, false}};
    for (uint32_t kind : {MARK_KIND, LINK_KIND}) {
        for (const Case& c : cases) {
            start(kind);
            vxm_rig_w16(part() + 6, c.x);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << kind << " " << c.x;
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u);
        }
    }
}

// The marking kill, in order: chain award 0x90, the `_c` debris with D2.w = the bits, a
// type-7 item, the bullet cancel, the bit of the index in 0x10E742 (set after the cancel,
// the other bits and the low byte kept), +18 = 4, the explosion begun and drawn.
TEST(MarkingTypes, MarkingKill) {
    struct Case {
        uint16_t count;
        uint8_t marks_before, marks_after;
    } const cases[] = {{100, 0x00, 0x01}, {280, 0x80, 0x82}, {300, 0x04, 0x04}, {400, 0x21, 0x29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count);
        start(MARK_KIND, 0x3000, 0x2000, 1, c.count);
        vxm_rig_w8(w_destroyed_marks, c.marks_before);
        vxm_rig_w8(w_destroyed_marks + 1, 0xA5);
        const uint32_t a = part();
        enemy_hit(a, 0x18, 2);
        enemy_watch(CANCEL, w_destroyed_marks, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const int award = enemy_call_index(p, KILL_AWARD), chain = enemy_call_index(p, KILL_CHAIN);
        const int debris = enemy_call_index(p, DEBRIS_C), item = enemy_call_index(p, BONUS);
        const int cancel = enemy_call_index(p, CANCEL), begin = enemy_call_index(p, EXPLODE_BEGIN);
        EXPECT_GE(award, 0);
        EXPECT_LT(award, chain);
        EXPECT_LT(chain, debris);
        EXPECT_LT(debris, item);
        EXPECT_LT(item, cancel);
        EXPECT_LT(cancel, begin);
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_CHAIN) {
                EXPECT_EQ(call.d[0], 0x90u);
                EXPECT_EQ(call.d[1] & 0xFF, 0x18u);
            }
            if (call.address == DEBRIS_C) { EXPECT_EQ(call.d[2] & 0xFFFF, 0x18u); }
            if (call.address == BONUS) { EXPECT_EQ(call.d[0], 7u); }
        }
        ASSERT_EQ(p.watched.size(), 1u);
        EXPECT_EQ(p.watched[0] >> 8, c.marks_before);   // not yet set when the cancel runs
        EXPECT_EQ(vxm_rig_r8(w_destroyed_marks), c.marks_after);
        EXPECT_EQ(vxm_rig_r8(w_destroyed_marks + 1), 0xA5u);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01CDEA});
        EXPECT_EQ(enemy_returns(p, DEBRIS_C), std::vector<uint32_t>{0x01CDF2});
        EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x01CDFA});
        EXPECT_EQ(enemy_returns(p, CANCEL), std::vector<uint32_t>{0x01CE00});
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].status, 0x8007u);
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);
        EXPECT_EQ(vxm_rig_r8(a + 1) & 0x80, 0x80u);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0A0Au);
    }
}

// The cancel: every used bullet record is marked, and each present, available player is
// paid 50 per record, on the kill frame and again on every frame of the explosion (the
// hit bits 0x04 pay nobody, so the pending points are the cancels' alone).
TEST(MarkingTypes, BulletCancelOnEveryExplosionFrame) {
    struct Case {
        const char* name;
        uint16_t p2_status;     // 0: absent
        uint32_t p2_after_kill, p2_after_next;
    } const cases[] = {{"both players", 0x8000, 0x150, 0x300}, {"player 2 absent", 0, 0, 0},
                        {"player 2 not available", 0x8100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(MARK_KIND, 0x3000, 0x2000, 1);
        enemy_player(0, 0x0800, 0x3800);
        if (c.p2_status) {
            enemy_player(1, 0x0800, 0x0800);
            vxm_rig_w16(w_player2, c.p2_status);
        }
        for (uint32_t r : {3u, 40u, 244u}) vxm_rig_w16(w_bullets + kBulletSize * r, 0x8011);
        enemy_hit(part(), 0x04, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (uint32_t r : {3u, 40u, 244u}) EXPECT_EQ(vxm_rig_r8(w_bullets + kBulletSize * r) & 0x40, 0x40u) << r;
        EXPECT_EQ(vxm_rig_r16(w_bullets + kBulletSize * 4), 0u);
        EXPECT_EQ(enemy_pending(0), 0x150u);
        EXPECT_EQ(enemy_pending(1), c.p2_after_kill);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_EQ(enemy_returns(q, CANCEL), std::vector<uint32_t>{0x01CD9A});
        EXPECT_TRUE(enemy_returns(q, SCREEN_X).empty());
        EXPECT_EQ(enemy_pending(0), 0x300u);
        EXPECT_EQ(enemy_pending(1), c.p2_after_next);
    }
}

// A linked object whose bit is set while it lives turns into a wreck at once: no screen
// conversion, window or award; code 0x6ABF, size 0x0302, offsets (-0x600, -0x400), one
// burst task of kind 5 (obj_flags 1, path 0) with the part's block, status 0x8080,
// colour 0x28; drawn once at its unconverted place. On the next frame it ends.
TEST(MarkingTypes, LinkedBecomesAWreckWhenItsBitIsSet) {
    for (uint16_t index : {0, 3}) {
        start(LINK_KIND, 0x3000, 0x2000, 0x100, index ? 400 : 100);
        const uint32_t a = part();
        vxm_rig_w8(w_destroyed_marks, 1u << index);
        vxm_rig_w16(0x1013D4, 0x0100);   // a layer-1 scroll that a conversion would take
        enemy_hit(a, 0x10, 1);           // hit bits that a hit step would take
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(enemy_returns(p, SCREEN_X).empty());
        EXPECT_TRUE(enemy_returns(p, KILL_AWARD).empty());
        EXPECT_TRUE(enemy_returns(p, KILL_CHAIN).empty());
        EXPECT_EQ(vxm_rig_r16(a + 4), 0x6ABFu);
        EXPECT_EQ(vxm_rig_r16(a + 10), 0x0302u);
        EXPECT_EQ(vxm_rig_r32(a + 12), 0xFA00FC00u);
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x28u);
        EXPECT_EQ(enemy_returns(p, SPAWN_BLOCK7), std::vector<uint32_t>{0x01CECE});
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x01CED6});
        for (const VxmRigCall& call : enemy_calls(p, TASK_START)) {
            EXPECT_EQ(call.d[0], 7u);
            EXPECT_EQ(call.d[3], 0x05010000u);
        }
        const std::vector<EnemyTaskRecord> bursts = started_of(5);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0].obj_flags, 0x01u);
        EXPECT_EQ(bursts[0].path, 0u);
        EXPECT_EQ(block_long(bursts[0], 0), 0x30001600u);   // the part's position
        EXPECT_TRUE(started_of(SHELL_KIND).empty());
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x6ABFu);
        EXPECT_EQ(p.sprites[0].w[2], (0x3000u - 0x600) >> 6);
        EXPECT_EQ(p.sprites[0].w[3], (0x1600u - 0x400) >> 6);
        EXPECT_EQ(p.sprites[0].w[4], 0x0302u);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(q.status, 0u);
        EXPECT_TRUE(q.sprites.empty());
        EXPECT_EQ(started_of(5).size(), 1u);
    }
}

// A linked kill: chain award 0x27 with the bits, +1 on the index's counter word at
// 0x10E736 + 2 x index (the other three kept), then the wreck conversion; the wreck stays
// on later frames, drawn, and starts no shell, until its index bit is set.
TEST(MarkingTypes, LinkedKillCountsAndWreck) {
    struct Case {
        uint16_t count, index;
    } const cases[] = {{100, 0}, {280, 1}, {300, 2}, {400, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        start(LINK_KIND, 0x3000, 0x2000, 1, c.count);
        for (uint32_t i = 0; i < 4; ++i) vxm_rig_w16(w_large_obj_defeated + 2 * i, 0x0100 * (i + 1));
        const uint32_t a = part();
        enemy_hit(a, 0x08, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_CHAIN) {
                EXPECT_EQ(call.d[0], 0x27u);
                EXPECT_EQ(call.d[1] & 0xFF, 0x08u);
            }
        }
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01CEA6});
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(vxm_rig_r16(w_large_obj_defeated + 2 * i), 0x0100 * (i + 1) + (i == c.index ? 1u : 0u)) << i;
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r16(a + 4), 0x6ABFu);
        EXPECT_EQ(started_of(5).size(), 1u);
        vxm_rig_w8(a + 28, 0);   // the timer borrows on each of the next frames
        vxm_rig_w8(a + 29, 0);
        for (int f = 0; f < 3; ++f) {
            EnemyPass q = enemy_pass(SLOT);
            ASSERT_EQ(q.status, 0x8000u | SLOT);
            ASSERT_EQ(q.sprites.size(), 1u);
            EXPECT_EQ(q.sprites[0].w[1], 0x6ABFu);
            EXPECT_EQ(q.sprites[0].w[0] >> 8, 0x28u);
        }
        EXPECT_TRUE(started_of(SHELL_KIND).empty());
        EXPECT_EQ(started_of(5).size(), 1u);
        vxm_rig_w8(w_destroyed_marks, 1u << c.index);
        EXPECT_EQ(enemy_pass(SLOT).status, 0u);
    }
}

// The shell starts on the timer's borrow: block +0 = the part, +4 = 0xFE40, +6 = 0,
// +8 = 0x2080, the rest of the block as it was; D0 = 7, D3 = 0x71000000. With the timer
// 2 and reload 3 the starts come on updates 3, 7 and 11.
TEST(MarkingTypes, ShellStartsOnTheTimer) {
    start(LINK_KIND);
    for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0x60 + i);
    std::vector<int> starts;
    for (int update = 1; update <= 12; ++update) {
        const size_t before = started_of(SHELL_KIND).size();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 1u);
        if (started_of(SHELL_KIND).size() > before) {
            starts.push_back(update);
            EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x01CF3E});
            for (const VxmRigCall& call : enemy_calls(p, TASK_START)) {
                EXPECT_EQ(call.d[0], 7u);
                EXPECT_EQ(call.d[3], 0x71000000u);
            }
        }
    }
    EXPECT_EQ(starts, (std::vector<int>{3, 7, 11}));
    const std::vector<EnemyTaskRecord> shells = started_of(SHELL_KIND);
    ASSERT_EQ(shells.size(), 3u);
    const std::vector<uint8_t>& b = shells[0].block;
    EXPECT_EQ(block_long(shells[0], 0), part());
    EXPECT_EQ(b[4] << 8 | b[5], 0xFE40);
    EXPECT_EQ(b[6] << 8 | b[7], 0);
    EXPECT_EQ(b[8] << 8 | b[9], 0x2080);
    for (uint32_t i = 10; i < 40; ++i) EXPECT_EQ(b[i], 0x60 + i) << i;
    EXPECT_EQ(shells[0].obj_flags, 0u);
    EXPECT_EQ(shells[0].path, 0u);
}

// Each of the five conditions alone blocks the start on a borrowing frame; the timer is
// reloaded all the same.
TEST(MarkingTypes, ShellStartBlocked) {
    struct Case {
        const char* name;
        bool starts;
    } const cases[] = {{"none", true},   {"wreck", false},       {"frame bit 6", false},
                        {"freeze", false}, {"bullet hold", false}, {"outside the window", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(LINK_KIND);
        const uint32_t a = part();
        vxm_rig_w8(a + 28, 0);
        const std::string name = c.name;
        if (name == "wreck") vxm_rig_w8(a + 1, 0x80);
        if (name == "frame bit 6") vxm_rig_w16(w_frame_count, 0x0140);
        if (name == "freeze") enemy_motion_freeze(1);
        if (name == "bullet hold") vxm_rig_w16(w_bullet_hold, 180);
        if (name == "outside the window") vxm_rig_w16(a + 6, 0x5000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(started_of(SHELL_KIND).size(), c.starts ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(a + 28), 3u);
        EXPECT_EQ(p.sprites.size(), 1u);
    }
}

// Live, unhit frames without a borrow, their own cycles (the screen conversion apart):
// marking MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BLS 10, MOVEQ 4, AND.B 8,
// BNE 8, MOVE.B # 16, BRA 10, the sprite 204, RTS 16: 346. Linked MOVE.W 12, BTST Dn,abs.L
// 16, BEQ 10, then as the marking type from the JSR to the BRA (104), SUBQ.B 16, BCC 10,
// the sprite 204, RTS 16: 388.
TEST(MarkingTypes, LiveFrameCycles) {
    struct Case {
        uint32_t kind, update;
        uint64_t cycles;
        uint32_t screen_ret;
    } const cases[] = {{MARK_KIND, MARK_UPDATE, 346, 0x01CDA6}, {LINK_KIND, LINK_UPDATE, 388, 0x01CE66}};
    for (const Case& c : cases) {
        start(c.kind);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.update), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(SCREEN_X), c.cycles) << std::hex << c.kind;
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{c.screen_ret});
    }
}

// The inits' own cycles (part setup and path start apart): LEA (xxx).L 12, JSR 20, the
// linked type's BRA.W 10; the index code MOVE.W #,d16 16, CMPI.W #,abs.L 20, then index 0:
// BHI 8, MOVE.W 16, BRA 10; 1: BHI 10, CMPI 20, BHI 8, MOVE.W 16, BRA 10; 2: BHI 10,
// CMPI 20, BHI 10, CMPI 20, BHI 8, MOVE.W 16; 3: BHI 10, CMPI 20, BHI 10, CMPI 20, BHI 10;
// JMP 12.
TEST(MarkingTypes, InitCycles) {
    struct Case {
        uint16_t count;
        uint64_t cycles;   // the marking type's; the linked type's is 10 more
    } const cases[] = {{100, 114}, {280, 144}, {300, 164}, {400, 150}};
    for (uint32_t kind : {MARK_KIND, LINK_KIND}) {
        for (const Case& c : cases) {
            start(kind, 0x3000, 0x2000, 0x100, c.count);
            CPU.a[5] = enemy_record(SLOT);
            CPU.a[6] = part();
            vxm_rig_trace_entries(true);
            const uint64_t before = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(marking(kind) ? MARK_INIT : LINK_INIT), 0);
            EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START),
                      c.cycles + (marking(kind) ? 0 : 10))
                << std::hex << kind << " " << std::dec << c.count;
        }
    }
}
