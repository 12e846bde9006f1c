// The ground target with the destruction counter and the mirrored ground target through
// the generic object task: the counter target's mirror at its start, the entered flag,
// colours and blinking, both kills with their debris blocks, the mirrored target's two
// halves, its wreck and the wreck's bullet cancel, the cycles of quiet frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 14;
constexpr uint32_t COUNTER_KIND = 0x7B, MIRROR_KIND = 0x7C;
constexpr uint32_t COUNTER_INIT = 0x013A50, COUNTER_UPDATE = 0x013AAE, COUNTER_TPL = 0x013A80;
constexpr uint32_t MIRROR_INIT = 0x013BB4, MIRROR_UPDATE = 0x013BFC, MIRROR_TPL = 0x013BCE;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E, WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, OBJTAB = 0x03622A;
constexpr uint32_t SPAWN_STEP = 0x014E2C, STAGING_A = 0x05A8FA, CANCEL = 0x0595D4, TASK_END = 0x048B0C;

constexpr uint16_t X = 0x3000, Y = 0x1000;

struct Type {
    const char* name;
    uint32_t kind, init, update, tpl;
    uint16_t blink_below;
};
const Type kCounter = {"counter", COUNTER_KIND, COUNTER_INIT, COUNTER_UPDATE, COUNTER_TPL, 0x0380};
const Type kMirror = {"mirror", MIRROR_KIND, MIRROR_INIT, MIRROR_UPDATE, MIRROR_TPL, 0x0480};

// Starts a target of type `t` at (x, y) (after the path start's y - 0xA00) in SLOT and
// runs its first pass (the init).
EnemyPass start(const Type& t, uint16_t x = X, uint16_t y = Y, uint16_t hp = 0x0600,
                std::vector<uint16_t> spawn = {0x8000}) {
    enemy_begin();
    enemy_template(t.tpl, {{0xA0003920, 0x1234, 0x0202, 0x0100F200, 0xFC000400, 0xFC000400, (uint32_t)hp << 16, 0}},
                   spawn);
    enemy_kind(t.kind, 0, t.init, t.update);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x00, 0x00});
    enemy_task({SLOT, t.kind, 0x00, 1});
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

// The routine at `entry` called once with the target's A5 and A6, its cycles less those
// spent inside `callees`.
uint64_t own_cycles(uint32_t entry, std::initializer_list<uint32_t> callees) {
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    uint64_t spent = CPU.cycles - before;
    for (uint32_t e : callees) spent -= vxm_rig_entry_cycles(e);
    return spent;
}

// The block a debris object got, as expected: +0 4, +4 `at4`, +8 0, +12 0x20003901,
// +16 0x10000, +20 0, +24 0, +26 `at26`, then the prefilled bytes 0x60 + i.
std::vector<uint8_t> debris_block(uint32_t at4, uint32_t at26) {
    std::vector<uint8_t> b = {0, 0, 0, 4};
    for (int s = 24; s >= 0; s -= 8) b.push_back((uint8_t)(at4 >> s));
    b.insert(b.end(), {0, 0, 0, 0, 0x20, 0x00, 0x39, 0x01, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int s = 24; s >= 0; s -= 8) b.push_back((uint8_t)(at26 >> s));
    for (uint32_t i = 30; i < 44; ++i) b.push_back((uint8_t)(0x60 + i));
    return b;
}

void prefill_block() {
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0x60 + i);
}

}  // namespace

// The counter target's start: at y 0x1E00 or more (unsigned) the mirrored picture (attr
// low byte + 4) and the box 0x0600/0x0800; below, neither.
TEST(GroundTargets, CounterTargetMirrorsOnTheFarHalf) {
    struct Case {
        uint16_t y;
        bool mirrored;
    } const cases[] = {{0x1E00, true}, {0x8000, true}, {0x1DFF, false}, {0x1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EnemyPass p = start(kCounter, X, c.y);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.y);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.mirrored ? 0x24u : 0x20u);
        EXPECT_EQ(vxm_rig_r32(part() + 20), c.mirrored ? 0x06000800u : 0xFC000400u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), COUNTER_TPL + 28);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x013A5C});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x013A6A});
        EXPECT_TRUE(p.staging_a.empty());
    }
    EnemyPass q = start(kMirror);
    EXPECT_EQ(enemy_returns(q, PART_SETUP), std::vector<uint32_t>{0x013BC0});
    EXPECT_EQ(vxm_rig_r32(task() + 54), MIRROR_TPL + 28);
    EXPECT_EQ(vxm_rig_r8(part() + 3), 0x20u);
}

// Outside the ground window before it has been inside, a target draws and takes hits
// every frame; once inside, its first frame outside ends it before the hit test.
TEST(GroundTargets, EnteredFlag) {
    for (const Type& t : {kCounter, kMirror}) {
        SCOPED_TRACE(t.name);
        start(t, 0x7000);
        for (int f = 0; f < 3; ++f) {
            enemy_hit(part(), 0x10, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
            EXPECT_EQ(p.staging_a.size(), t.kind == MIRROR_KIND ? 2u : 1u) << f;
            EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u) << f;
            EXPECT_EQ(vxm_rig_r16(task() + 22), 0u) << f;
        }
        start(t);
        ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        vxm_rig_w16(part() + 6, 0x7000);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(vxm_rig_r8(part()), 1u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        EXPECT_EQ(enemy_returns(p, TASK_END).size(), 1u);
    }
}

// Colours: 0x39, the flash XOR 0x2B on hit frames (0 counting as 0x39), 0 on 2 frames in
// 16 below the type's threshold (0x380, 0x480); 0 hit points after a hit live, the next
// hit kills.
TEST(GroundTargets, ColoursAndBlinking) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        int hp_from_threshold;    // hp = threshold + this
        uint16_t frame;
        uint8_t colour;
    } const cases[] = {
        {0x39, 0x10, 0x100, 2, 0x12}, {0x12, 0x08, 0x100, 2, 0x39}, {0x00, 0x04, 0x100, 2, 0x12},
        {0x39, 0x00, -1, 0, 0x00},    {0x39, 0x00, -1, 17, 0x00},   {0x39, 0x00, -1, 2, 0x39},
        {0x39, 0x00, 0, 0, 0x39},     {0x00, 0x00, 0x100, 0, 0x39},
    };
    for (const Type& t : {kCounter, kMirror}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << t.name << " " << std::hex << (int)c.old_colour << " " << c.bits << " "
                                            << c.hp_from_threshold << " " << c.frame);
            start(t);
            vxm_rig_w8(part() + 2, c.old_colour);
            vxm_rig_w8(part(), vxm_rig_r8(part()) | c.bits);
            vxm_rig_w16(part() + 24, (uint16_t)(t.blink_below + c.hp_from_threshold));
            vxm_rig_w16(w_frame_count, c.frame);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
            EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        }
        SCOPED_TRACE(t.name);
        start(t, X, Y, 1);
        enemy_hit(part(), 0x10, 1);
        vxm_rig_w16(w_frame_count, 2);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
        enemy_hit(part(), 0x10, 1);
        p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    }
}

// The counter target's kill, in order: the chain award of 0x80, two fragments, the
// counter + 1 (after the fragments, before the debris), three debris objects, the end of
// the task. Full pools leave the counter and the end as they are.
TEST(GroundTargets, CounterTargetKill) {
    struct Case {
        const char* name;
        bool full;
        uint32_t watched_entry;   // the counter as this routine is entered
        uint16_t watched;
    } const cases[] = {
        {"free pools, at the fragments", false, FRAGMENTS, 5},
        {"free pools, at the first debris", false, OBJTAB, 6},
        {"full pools", true, OBJTAB, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kCounter, X, Y, 0x0010);
        enemy_fake_objtab_type(0x93);
        vxm_rig_w16(w_large_obj_defeated, 5);
        prefill_block();
        if (c.full) {
            for (uint32_t k = 0; k < 20; ++k) vxm_rig_w16(w_fragment_pool + 32 * k, 0x8000);
            for (uint32_t k = 0; k < 60; ++k) vxm_rig_w16(w_object_table + 64 * k, 0x8000);
        }
        enemy_watch(c.watched_entry, w_large_obj_defeated, 1);
        enemy_hit(part(), 0x10, 0x20);
        const uint32_t position = vxm_rig_r32(part() + 6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(vxm_rig_r8(part()), 1u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_EQ(vxm_rig_r16(w_large_obj_defeated), 6u);
        ASSERT_FALSE(p.watched.empty());
        EXPECT_EQ(p.watched[0], c.watched);
        std::vector<uint32_t> order;
        for (const VxmRigCall& call : p.calls)
            if (call.address == KILL_CHAIN || call.address == FRAGMENTS || call.address == OBJTAB ||
                call.address == TASK_END)
                order.push_back(call.address);
        EXPECT_EQ(order, (std::vector<uint32_t>{KILL_CHAIN, FRAGMENTS, OBJTAB, OBJTAB, OBJTAB, TASK_END}));
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x80u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0x1C, 0x10u);
        EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00010000u);
        EXPECT_EQ(enemy_returns(p, OBJTAB), (std::vector<uint32_t>{0x013B4C, 0x013B64, 0x013B7C}));
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x013B0C});
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), c.full ? 20u : 2u);
        if (c.full) {
            EXPECT_TRUE(enemy_started().empty());
            continue;
        }
        const uint32_t at4[3] = {0xF8000000, 0xFE000000, 0x04000000};
        const uint32_t at26[3] = {0x80550000, 0x80520002, 0x80530004};
        ASSERT_EQ(enemy_started().size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const EnemyStarted& o = enemy_started()[k];
            EXPECT_EQ(o.kind, 0x93u) << k;
            EXPECT_EQ(vxm_rig_r32(o.record + 6), position) << k;
            EXPECT_EQ(vxm_rig_r32(o.record + 60), 0x00930001u) << k;
            EXPECT_EQ(o.block, debris_block(at4[k], at26[k])) << k;
        }
    }
}

// The mirrored target draws two staging-A entries a frame: the part as it stands, then
// with attribute bit 2 and off_y's top nibble inverted, which the record keeps, so the
// halves change places every frame.
TEST(GroundTargets, MirrorTargetHalves) {
    start(kMirror);
    uint16_t attr = 0x3920, off_y = 0xF200;
    for (int f = 0; f < 4; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.staging_a.size(), 2u) << f;
        const EnemySprite& a = p.staging_a[0];
        const EnemySprite& b = p.staging_a[1];
        EXPECT_EQ(a.w[1], attr) << f;
        EXPECT_EQ(a.w[7], off_y) << f;
        EXPECT_EQ(b.w[1], attr ^ 4) << f;
        EXPECT_EQ(b.w[7], off_y ^ 0xF000) << f;
        for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(a.w[i], b.w[i]) << f << " " << i;
        attr ^= 4;
        off_y ^= 0xF000;
        EXPECT_EQ(vxm_rig_r16(part() + 2), attr) << f;
        EXPECT_EQ(vxm_rig_r16(part() + 14), off_y) << f;
        EXPECT_EQ(enemy_returns(p, STAGING_A).size(), 2u) << f;
        EXPECT_EQ(enemy_returns(p, STAGING_A)[0], 0x013C6Cu) << f;
    }
}

// The mirrored target's kill: the chain award of 0x150, two fragments, eight debris
// objects (spawn 2 writes +26 only and keeps spawn 1's +28), the wreck's status word
// 0x8080 and countdown 96 (seen as the kill frame's cancel award runs); the wreck is
// never drawn and the task ends on the 97th update counting the kill frame.
TEST(GroundTargets, MirrorTargetKillAndWreck) {
    start(kMirror, X, Y, 0x0010);
    enemy_fake_objtab_type(0x93);
    vxm_rig_w16(w_large_obj_defeated, 2);
    prefill_block();
    enemy_watch(CANCEL, part(), 9);
    enemy_hit(part(), 0x08, 0x20);
    const uint32_t position = vxm_rig_r32(part() + 6);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x150u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0x1C, 0x08u);
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00010000u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 2u);
    ASSERT_EQ(p.watched.size(), 9u);
    EXPECT_EQ(p.watched[0], 0x8080u);
    EXPECT_EQ(p.watched[8], 96u);
    const uint16_t at6[8] = {0xFC00, 0x0400, 0xF600, 0x0A00, 0xF000, 0x1000, 0xEA00, 0x1600};
    const uint32_t at26[8] = {0x80550000, 0x80540000, 0x80530002, 0x80520002,
                              0x80520004, 0x80530004, 0x80530006, 0x80530006};
    ASSERT_EQ(enemy_started().size(), 8u);
    for (int k = 0; k < 8; ++k) {
        const EnemyStarted& o = enemy_started()[k];
        EXPECT_EQ(vxm_rig_r32(o.record + 6), position) << k;
        EXPECT_EQ(vxm_rig_r32(o.record + 60), 0x00930001u) << k;
        EXPECT_EQ(o.block, debris_block(at6[k], at26[k])) << k;
    }
    std::vector<uint32_t> rets = enemy_returns(p, OBJTAB);
    ASSERT_EQ(rets.size(), 8u);
    EXPECT_EQ(rets[0], 0x013CD0u);
    EXPECT_EQ(rets[1], 0x013CE6u);
    EXPECT_EQ(rets[7], 0x013D76u);
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
    EXPECT_EQ(vxm_rig_r16(part() + 16), 95u);
    for (int u = 2; u <= 96; ++u) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.status, 0x8000u | SLOT) << u;
        EXPECT_TRUE(q.staging_a.empty()) << u;
    }
    EnemyPass last = enemy_pass(SLOT);
    EXPECT_EQ(last.status, 0u);
    EXPECT_EQ(vxm_rig_r8(part()), 1u);
    EXPECT_EQ(enemy_returns(last, CANCEL), std::vector<uint32_t>{0x013D90});
}

// The wreck's cancel award runs in each of its 97 updates while the counter stands at
// 2, in none at 1 or 3. In the wreck the destroyed bit is tested first: no scroll step,
// no window test, so a wreck outside the window lives its 97 updates.
TEST(GroundTargets, WreckCancelsBulletsAtCounterTwo) {
    struct Case {
        uint16_t counter;
        size_t cancels;
    } const cases[] = {{2, 97}, {1, 0}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        start(kMirror, X, Y, 0x0010);
        enemy_fake_objtab_type(0x93);
        vxm_rig_w16(w_large_obj_defeated, c.counter);
        vxm_rig_w16(task() + 22, 1);
        enemy_hit(part(), 0x10, 0x20);
        size_t cancels = 0;
        int updates = 0;
        for (; updates < 200; ++updates) {
            if (updates == 1) vxm_rig_w16(part() + 6, 0x7000);
            EnemyPass p = enemy_pass(SLOT);
            cancels += enemy_calls(p, CANCEL).size();
            if (updates > 0) {
                EXPECT_TRUE(enemy_calls(p, SCREEN_X).empty());
                EXPECT_TRUE(enemy_calls(p, WINDOW).empty());
            }
            if (p.status == 0) break;
        }
        EXPECT_EQ(updates + 1, 97);
        EXPECT_EQ(cancels, c.cancels);
    }
}

// The spawn lists run against the part's hit points, one due entry a frame.
TEST(GroundTargets, SpawnListsFollowTheHitPoints) {
    for (const Type& t : {kCounter, kMirror}) {
        SCOPED_TRACE(t.name);
        start(t, X, Y, 0x0600, enemy_spawn_list({{0x0500, 3, 0x00100020}, {0x0200, 4, 0x00300040}}));
        struct Step {
            uint16_t hp;
            size_t effects;
        } const steps[] = {{0x0501, 0}, {0x0500, 1}, {0x0201, 1}, {0x0100, 2}, {0x0000, 2}};
        for (const Step& s : steps) {
            vxm_rig_w16(part() + 24, s.hp);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(enemy_cells(w_attached_fx, 40).size(), s.effects) << s.hp;
            EXPECT_EQ(enemy_returns(p, SPAWN_STEP),
                      std::vector<uint32_t>{t.kind == COUNTER_KIND ? 0x013BA0u : 0x013C66u});
        }
    }
}

// Own cycles. Counter init: MOVEA.L 4, LEA (PC) 8, JSR 20, MOVE.L A0,d16 16, CLR.W d16
// 16, JSR 20, CMPI.W #,d16 16, then BCS taken 10 and RTS 16 (126) or BCS 8, ADDQ.B d16
// 16, MOVE.L #,d16 24, RTS 16 (164). Mirror init: the first five and JMP 12: 76. Quiet
// updates inside the window: the counter's JSR 20 twice, BCC 10, MOVE.W #,d16 16, MOVEQ
// 4, AND.B 8, BEQ.W 10, MOVEQ 4, CMPI.W 16, BCC 10, MOVE.B 12, BSR 18, JMP 12 (160); the
// mirror's TST.B 12 and BMI.W 12 first, BEQ.S for the BEQ.W, and after the spawn step
// JSR 20, EORI.B 20, EORI.W 20 (244). A wreck's update: TST.B 12, BMI.W 10, CMPI.W abs.L
// 20, BNE 10, SUBQ.W 16, BCS 8, RTS 16 (92).
TEST(GroundTargets, Cycles) {
    start(kCounter, X, 0x1000);
    EXPECT_EQ(own_cycles(COUNTER_INIT, {PART_SETUP, PATH_START}), 126u);
    start(kCounter, X, 0x2000);
    EXPECT_EQ(own_cycles(COUNTER_INIT, {PART_SETUP, PATH_START}), 164u);
    start(kMirror);
    EXPECT_EQ(own_cycles(MIRROR_INIT, {PART_SETUP, PATH_START}), 76u);
    start(kCounter);
    EXPECT_EQ(own_cycles(COUNTER_UPDATE, {SCREEN_X, WINDOW, SPAWN_STEP, STAGING_A}), 160u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x013AB4});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x013ABA});
    start(kMirror);
    EXPECT_EQ(own_cycles(MIRROR_UPDATE, {SCREEN_X, WINDOW, SPAWN_STEP, STAGING_A}), 244u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x013C0A});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x013C10});
    start(kMirror);
    vxm_rig_w16(part(), 0x8080);
    vxm_rig_w16(part() + 16, 10);
    EXPECT_EQ(own_cycles(MIRROR_UPDATE, {}), 92u);
    EXPECT_EQ(vxm_rig_r16(part() + 16), 9u);
}

// The four entries are translated routines the dispatcher finds.
TEST(GroundTargets, EntriesDispatch) {
    for (uint32_t pc : {COUNTER_INIT, COUNTER_UPDATE, MIRROR_INIT, MIRROR_UPDATE}) {
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == pc) real = vxm_routine_info[i].real == 1;
        EXPECT_TRUE(real) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
