// The extending five-part type: the init and its part-count guard, the three-phase cycle
// with its timeline, extensions and fans, the in-line shot at level players, the hit
// flash of all five parts, the kill with its bursts and the wreck.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01D1C8, UPDATE = 0x01D1EC, CODE_FROM = 0x01D1C8, CODE_TO = 0x01D49A;
constexpr uint32_t KIND = 0x42;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, TASK_START = 0x0581A8, SCREEN_X = 0x05966E;
constexpr uint32_t WINDOW_X = 0x05A2BA, FIRE = 0x050DDC, FIRE_FINE = 0x050F94, SPRITE = 0x05A7B0;
constexpr uint32_t BYTE_ENTRY = 0x057C84, TAB128_ENTRY = 0x057EBA;
constexpr int SLOT = 9;
constexpr uint8_t FAN_DIR[6] = {8, 16, 24, 33, 40, 48};
// Fan origins; the second carries out of y into x.
constexpr uint32_t FAN_ORIGIN[6] = {0x01000100, 0x0200F000, 0xFE000300, 0x0300FD00, 0x00400040, 0xFF00FF00};

// Part 0 in the long form (colour 0x29, hp `hp`, cycle timer `timer`, pause `pause`, phase
// 0); parts 1-4 short, with colour 0x29 too.
void tables(uint16_t hp, uint8_t timer, uint8_t pause) {
    std::vector<EnemyPartEntry> parts = {{0xC0002900, 0x4320, 0x0101, 0, 0xFC000400, 0xFC000400,
                                          (uint32_t)hp << 16, (uint32_t)timer << 24 | (uint32_t)pause << 16}};
    for (uint16_t n = 1; n < 5; ++n) parts.push_back({0x00002900, (uint16_t)(0x4320 + n), 0x0101});
    enemy_template(0x01D49A, parts, {});
    enemy_burst_table(0x01D268, 6, 3);
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_rom_poke8(0x01D47C + i, FAN_DIR[i]);
        vxm_test_rom_poke32(0x01D482 + 4 * i, FAN_ORIGIN[i]);
    }
}

EnemyPass start(uint16_t hp = 0x0800, uint8_t timer = 200, uint8_t pause = 5, uint32_t count_word = 4,
                uint16_t x = 0x3000, uint16_t y = 0x2000) {
    enemy_begin();
    tables(hp, timer, pause);
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_bullet_descriptors();
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint16_t extension(int n) { return (uint16_t)vxm_rig_r16(part(n) + 16); }

// A pass on a frame whose number has bits 0-2 set, so no in-line shot comes.
EnemyPass pass_without_shot() {
    vxm_rig_w16(w_frame_count, (uint16_t)(vxm_rig_r16(w_frame_count) | 7));
    return enemy_pass(SLOT);
}

}  // namespace

// The init: five parts, three cycles, the wreck countdown 20, fan index 0, every part at
// the body's position; no drawing on the init frame.
TEST(ExtendingType, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    const uint32_t t = enemy_record(SLOT);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01D1D4});
    EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
    EXPECT_EQ(vxm_rig_r16(t + 22), 3u);
    EXPECT_EQ(vxm_rig_r16(t + 30), 20u);
    EXPECT_EQ(vxm_rig_r16(t + 32), 0u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), 0x30002000u) << n;
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_own_cycles(p, INIT, CODE_FROM, CODE_TO, {PATH_START}), 92u);
}

// The cycle's timeline in update frames, E the first extend step (+28 + 1): extend on E
// to E+23, fire on E+34, E+36, E+38, retract on E+49 to E+72, the next extend step on
// E+72 + pause + 1; after the third cycle nothing more. The extensions after the extend
// phase and the retraction's marks come out as the type lays them out.
TEST(ExtendingType, CycleTimeline) {
    constexpr int T = 2, PAUSE = 5, E = T + 1, CYCLE = 72 + PAUSE + 1;
    start(0x0800, T, PAUSE);
    std::vector<int> extend, fire, retract;
    std::vector<std::vector<int>> marks;   // per cycle: the retract step that marked parts 4, 3, 2, 1
    uint16_t last[5] = {0, 0, 0, 0, 0};
    int retract_step = 0;
    std::vector<int> marked;
    for (int u = 1; u <= E + 3 * CYCLE + 40; ++u) {
        EnemyPass p = pass_without_shot();
        ASSERT_EQ(p.stop, 0) << u;
        ASSERT_EQ(p.status, 0x8000u | SLOT) << u;
        bool out = false, in = false;
        for (int n = 1; n < 5; ++n) {
            const uint16_t e = extension(n);
            out = out || e > last[n];
            in = in || e < last[n];
            last[n] = e;
        }
        const size_t shots = enemy_calls(p, FIRE).size();
        if (shots) {
            EXPECT_EQ(shots, 14u) << u;
            fire.push_back(u);
        }
        if (out) extend.push_back(u);
        if (in) {
            retract.push_back(u);
            ++retract_step;
        }
        for (int n = 4; n >= 1; --n) {
            const bool m = (vxm_rig_r8(part(n) + 1) & 0x80) != 0;
            if (m && (int)marked.size() < 5 - n) marked.push_back(retract_step);
        }
        if (u == E + 23 || u == E + CYCLE + 23) {
            EXPECT_EQ(extension(1), 2240u) << u;
            EXPECT_EQ(extension(2), 1568u) << u;
            EXPECT_EQ(extension(3), 896u) << u;
            EXPECT_EQ(extension(4), 288u) << u;
            EXPECT_EQ(vxm_rig_r8(part(0) + 31), 0x80u) << u;
            EXPECT_EQ(vxm_rig_r8(part(0) + 28), 10u) << u;
            for (int n = 1; n < 4; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 1), 1u) << u << " " << n;
            EXPECT_EQ(vxm_rig_r8(part(4) + 1), 0u) << u;
        }
        if (u == E + 71) {
            // one step before the end: all but part 1 marked, part 1 at 2240 - 23 x 96 = 32
            EXPECT_EQ(extension(1), 32u);
            marks.push_back(marked);
        }
        if (u == E + 72) {
            for (int n = 1; n < 5; ++n) {
                EXPECT_EQ(extension(n), 0u) << n;
                EXPECT_EQ(vxm_rig_r8(part(n) + 1), 0u) << n;   // marks cleared
            }
            EXPECT_EQ(vxm_rig_r8(part(0) + 31), 0u);
            EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), 2u);
            EXPECT_EQ(vxm_rig_r8(part(0) + 28), PAUSE);
        }
        if (u == E + 72 || u == E + CYCLE + 72) retract_step = 0, marked.clear();
    }
    std::vector<int> want_extend, want_fire, want_retract;
    for (int c = 0; c < 3; ++c) {
        const int e = E + c * CYCLE;
        for (int s = 0; s < 24; ++s) want_extend.push_back(e + s);
        for (int s : {34, 36, 38}) want_fire.push_back(e + s);
        for (int s = 49; s <= 72; ++s) want_retract.push_back(e + s);
    }
    EXPECT_EQ(extend, want_extend);
    EXPECT_EQ(fire, want_fire);
    EXPECT_EQ(retract, want_retract);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], (std::vector<int>{4, 10, 17}));
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), 0u);
}

// A retraction step with an extension of exactly 96 takes it to 0 unmarked; the next
// step marks it. A marked part stops the walk, so the parts behind it keep theirs.
TEST(ExtendingType, RetractSteps) {
    struct Case {
        uint16_t ext[4];
        uint8_t marks[4];
        uint16_t want_ext[4];
        uint8_t want_marks[4];
    } const cases[] = {
        {{500, 300, 96, 50}, {0, 0, 0, 0}, {404, 204, 0, 0}, {0, 0, 0, 0x80}},
        {{500, 300, 0, 50}, {0, 0, 0, 0}, {404, 204, 0, 0}, {0, 0, 0x80, 0x80}},
        {{500, 300, 200, 0}, {0, 0x80, 0, 0x80}, {404, 300, 200, 0}, {0, 0x80, 0, 0x80}},
        {{95, 0, 0, 0}, {0, 0x80, 0x80, 0x80}, {0, 0, 0, 0}, {0, 0, 0, 0}},   // the last: cleared
    };
    for (const Case& c : cases) {
        start(0x0800, 0, 7);
        vxm_rig_w8(part(0) + 31, 0x81);
        for (int n = 1; n < 5; ++n) {
            vxm_rig_w16(part(n) + 16, c.ext[n - 1]);
            vxm_rig_w8(part(n) + 1, c.marks[n - 1]);
        }
        EnemyPass p = pass_without_shot();
        ASSERT_EQ(p.stop, 0);
        for (int n = 1; n < 5; ++n) {
            EXPECT_EQ(extension(n), c.want_ext[n - 1]) << c.ext[0] << " " << n;
            EXPECT_EQ(vxm_rig_r8(part(n) + 1), c.want_marks[n - 1]) << c.ext[0] << " " << n;
        }
    }
}

// The fans: fan numbers 1, 0 on the first fire step, 3, 2 and 5, 4 on the next two; each
// seven type-21 bullets from the fan's origin + the position (one 32-bit addition) at
// centre - 4 to centre + 8, speed offset (the random byte, signed) - 8.
TEST(ExtendingType, Fans) {
    start(0x0800, 0, 7);
    vxm_rig_w8(part(0) + 31, 0x80);
    std::vector<uint32_t> fans;
    for (int step = 0; step < 3; ++step) {
        vxm_rig_w8(part(0) + 28, 0);
        const uint32_t index = vxm_rig_r8(0x101273);
        EnemyPass p = pass_without_shot();
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> calls = enemy_calls(p, FIRE);
        ASSERT_EQ(calls.size(), 14u);
        EXPECT_EQ(enemy_calls(p, BYTE_ENTRY).size(), 14u);
        for (size_t k = 0; k < 14; ++k) {
            const uint32_t fan = 2 * step + (k < 7 ? 1 : 0);
            const VxmRigCall& c = calls[k];
            EXPECT_EQ(c.d[1] & 0xFF, (uint32_t)(FAN_DIR[fan] - 4 + 2 * (k % 7))) << step << " " << k;
            EXPECT_EQ(c.d[2], FAN_ORIGIN[fan] + 0x30002000u) << step << " " << k;
            EXPECT_EQ(c.d[3], 0u);
            EXPECT_EQ(c.d[0] & 0xFFFF, 0x0015u);
            const int8_t r = (int8_t)enemy_random_a((index + 1 + k) & 0xFF);
            EXPECT_EQ((int16_t)(c.d[0] >> 16), r - 8) << step << " " << k;
        }
        EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>(14, 0x01D3B2));
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 32), step == 2 ? 0u : 2u * (step + 1));
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), step == 2 ? 10u : 1u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 31), step == 2 ? 0x81u : 0x80u);
    }
    EXPECT_EQ(FAN_ORIGIN[1] + 0x30002000u, 0x32011000u);   // the carry the table holds
}

// The in-line shot: on frames with frame & 7 = 0, inside the x window, at the first
// present player level with the body (y - 0x800 < Y <= y + 0x800, 16-bit): two fine
// bullets, D1 0x70 + (the 128-table byte & 0x1F), D0 0xFFF90005, from the position +
// 0xFA800180 and then with y - 0x300 more.
TEST(ExtendingType, InlineShot) {
    struct Case {
        uint16_t frame, x, y;
        int p1;            // -1 absent, else Y
        int p2;
        bool fires;
    } const cases[] = {
        {8, 0x3000, 0x2000, 0x2000, -1, true},   {9, 0x3000, 0x2000, 0x2000, -1, false},
        {16, 0x3000, 0x2000, 0x1800, -1, false}, {16, 0x3000, 0x2000, 0x1801, -1, true},
        {16, 0x3000, 0x2000, 0x2800, -1, true},  {16, 0x3000, 0x2000, 0x2801, -1, false},
        {16, 0x3000, 0x2000, -1, 0x2000, true},  {16, 0x3000, 0x2000, -1, -1, false},
        {16, 0x3000, 0x2000, 0x2000, 0x2000, true}, {16, 0x3000, 0x2000, 0x0000, 0x2100, true},
        {16, 0x1BFF, 0x2000, 0x2000, -1, false}, {16, 0x1C00, 0x2000, 0x2000, -1, true},
        {16, 0x5000, 0x2000, 0x2000, -1, false}, {16, 0x3000, 0x0400, 0x0100, -1, false},
        {16, 0x3000, 0xFC00, 0x0100, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.frame << " " << c.x << " " << c.y << " " << c.p1 << " "
                                        << c.p2);
        start();
        if (c.p1 >= 0) enemy_player(0, 0x0800, (uint16_t)c.p1);
        if (c.p2 >= 0) enemy_player(1, 0x0800, (uint16_t)c.p2);
        vxm_rig_w16(part(0) + 6, c.x);
        vxm_rig_w16(part(0) + 8, c.y);
        vxm_rig_w16(w_frame_count, c.frame);
        const uint32_t index = vxm_rig_r8(0x101273);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> calls = enemy_calls(p, FIRE_FINE);
        if (!c.fires) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 2u);
        const uint32_t dir = 0x70 + (enemy_random_tab128((index + 1) & 0x7F) & 0x1F);
        const uint32_t at = ((uint32_t)c.x << 16 | c.y) + 0xFA800180u;
        EXPECT_EQ(calls[0].d[1] & 0xFFFF, dir);
        EXPECT_EQ(calls[1].d[1] & 0xFFFF, dir);
        EXPECT_EQ(calls[0].d[0], 0xFFF90005u);
        EXPECT_EQ(calls[0].d[3], 0u);
        EXPECT_EQ(calls[0].d[2], at);
        EXPECT_EQ(calls[1].d[2], (at & 0xFFFF0000u) | ((at - 0x300) & 0xFFFF));
        EXPECT_EQ(enemy_returns(p, FIRE_FINE), (std::vector<uint32_t>{0x01D344, 0x01D34E}));
        EXPECT_EQ(enemy_returns(p, TAB128_ENTRY), std::vector<uint32_t>{0x01D324});
        EXPECT_EQ(enemy_returns(p, WINDOW_X), std::vector<uint32_t>{0x01D2D8});
    }
}

// The five parts: one colour for all (0x29, or the body's old colour ^ 0x3B on a hit
// frame), the body's position for parts 1-4, each drawn at x + its extension.
TEST(ExtendingType, ColoursAndDrawing) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x29, 0x10, 0x12}, {0x12, 0x08, 0x29}, {0x05, 0x00, 0x29}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w8(part(0) + 2, c.old_colour);
        const uint16_t ext[4] = {0x0100, 0x0240, 0x0380, 0x0040};
        for (int n = 1; n < 5; ++n) {
            vxm_rig_w16(part(n) + 16, ext[n - 1]);
            vxm_rig_w8(part(n) + 2, 0x77);
            vxm_rig_w32(part(n) + 6, 0);
        }
        if (c.bits) enemy_hit(part(0), c.bits, 1);
        EnemyPass p = pass_without_shot();
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 5u);
        EXPECT_EQ(enemy_returns(p, SPRITE), (std::vector<uint32_t>{0x01D478, 0x01D48C, 0x01D48C, 0x01D48C, 0x01D48C}));
        for (int n = 0; n < 5; ++n) {
            EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.colour) << n;
            const uint16_t x = (uint16_t)(0x3000 + (n ? ext[n - 1] : 0));
            EXPECT_EQ(p.sprites[n].w[0], (uint16_t)(c.colour << 8)) << n;
            EXPECT_EQ(p.sprites[n].w[1], 0x4320 + n) << n;
            EXPECT_EQ(p.sprites[n].w[2], x >> 6) << n;
            EXPECT_EQ(p.sprites[n].w[3], 0x2000 >> 6) << n;
            EXPECT_EQ(vxm_rig_r16(part(n) + 6), x) << n;   // written back
        }
    }
}

// The kill: the kill award 0x140 with the hit bits, six bursts from entry 5 down to 0,
// the wreck mark on part 0; a kill in the extend phase keeps the layout for the whole
// wreck, which fires nothing, steps no cycle and ends on the 20th frame after the kill.
TEST(ExtendingType, KillAndWreck) {
    start(0, 0, 7);
    for (int u = 0; u < 5; ++u) pass_without_shot();   // five extend steps
    ASSERT_EQ(extension(1), 480u);
    enemy_player(0, 0x0800, 0x2000);
    enemy_hit(part(0), 0x10, 1);
    vxm_rig_w16(w_frame_count, 16);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x140u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    const std::vector<EnemyTaskRecord> bursts = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(bursts.size(), 6u);
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bursts[i].kind, 5u);
        EXPECT_EQ(bursts[i].path, enemy_burst_path(3, 5 - i));
        const std::vector<uint8_t>& b = bursts[i].block;
        EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], enemy_burst_long(3, 5 - i));
        EXPECT_EQ((uint32_t)(b[10] << 8 | b[11]), enemy_burst_word(3, 5 - i));
    }
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(6, 0x01D25C));
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x29u) << n;
    EXPECT_TRUE(enemy_calls(p, FIRE_FINE).empty());
    EXPECT_EQ(extension(1), 480u);   // no cycle step on the kill frame
    for (int f = 1; f < 20; ++f) {
        vxm_rig_w16(w_frame_count, (uint16_t)(16 + 8 * f));
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.status, 0x8000u | SLOT) << f;
        ASSERT_EQ(q.sprites.size(), 5u) << f;
        EXPECT_TRUE(enemy_calls(q, FIRE_FINE).empty()) << f;
        EXPECT_TRUE(enemy_calls(q, FIRE).empty()) << f;
        EXPECT_EQ(extension(1), 480u) << f;
        EXPECT_EQ(extension(2), 0u) << f;
        EXPECT_EQ(q.sprites[1].w[2], (0x3000 + 480) >> 6) << f;
    }
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_TRUE(q.sprites.empty());
    for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
}

// The window margin ends the task for x in -0x1400..-0x0C01 before anything is drawn.
TEST(ExtendingType, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEC00, true}, {0xF3FF, true}, {0xEBFF, false}, {0xF400, false}, {0x3000, false}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(part(0) + 6, c.x);
        EnemyPass p = pass_without_shot();
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << c.x;
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 5u) << std::hex << c.x;
    }
}

// A live frame without hits, shot or cycle step, its own cycles (callees apart):
// MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BHI.W 12, MOVEQ 4, AND.B 8,
// BNE.S 8, MOVEQ 4, BRA 10 (116); five MOVE.B D0,d16 60, MOVE.L d16,D0 16, four
// MOVE.L D0,d16 64, TST.B 12, BMI.W 12, MOVEQ 4, AND.W abs.L 16, BNE 10, SUBQ.B 16,
// BCC.W 10, JSR 20, MOVEQ 4, four turns of LEA 8, MOVE.W 12, ADD.W 16, JSR 20 (224)
// with DBRA 3 x 10 + 14, RTS 16: 644.
TEST(ExtendingType, LiveFrameCycles) {
    start();
    EnemyPass p = pass_without_shot();
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, CODE_FROM, CODE_TO), 644u);
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x01D200});
}

TEST(ExtendingType, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
