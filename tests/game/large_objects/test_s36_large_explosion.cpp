// The large explosion objects of kinds 0x8A and 0x90: what their inits write into the
// pieces, the bursts and fragment spawns with their registers and return addresses, the
// frames at which the pieces go off, the updates that step every piece, and the guard of
// a task with too few cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBurst = 0x05408E, kFragments = 0x04E016, kBeginKeep = 0x053C64, kStep = 0x053D28;
constexpr uint32_t kCells = w_part_pool_a + 32 * 20;
constexpr uint32_t kTask = 0x100002 + 64 * 9;
constexpr uint32_t kAt = 0x20001800;   // x 0x2000, y 0x1800
constexpr uint32_t kScript = 0x0E0000;

struct Kind {
    uint32_t init, update;
    int parts;
    uint32_t count_m1;
};
constexpr Kind k8A = {0x033C16, 0x033DD2, 5, 4};
constexpr Kind k90 = {0x035F8E, 0x0361CC, 7, 6};

uint32_t part(int k) { return kCells + 32 * (uint32_t)k; }

std::vector<std::string> warnings;
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) warnings.emplace_back(text);
}
const HostCallbacks kHost = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

// A task of the kind in slot 9 with its cells (junk in them), started at kAt.
void arrange(const Kind& k, uint32_t count_m1) {
    vxm_rig_reset();
    for (uint32_t a = kCells; a < kCells + 32 * 8; a += 2) vxm_rig_w16(a, 0x5A5A);
    vxm_rig_w16(kTask, 0x8009);
    vxm_rig_w8(kTask + 4, count_m1);
    vxm_rig_w32(kTask + 6, kCells);
    vxm_rig_w8(kTask + 12, k.parts == 5 ? 0x8A : 0x90);
    vxm_rig_w32(kTask + 16, kAt);
    vxm_rig_w16(kTask + 22, 0x7777);
    vxm_rig_w16(w_task_index, 9);
    vxm_rig_w16(w_fx_level, 1);
    vxm_rig_w16(w_blast_attr, 0x2200);
    // Explosion type 4: no blink, no sound, a script of two long frames.
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 8, 0);
    vxm_test_rom_poke16(0x053BF6 + 8, 0x8000);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 16, kScript);
    const uint16_t script[] = {0x0003, 0x0100, 0x7000, 0x0101};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(kScript + 2 * i, script[i]);
    CPU.a[5] = kTask;
    CPU.a[6] = kCells;
}

std::vector<const VxmRigCall*> calls_of(uint32_t address) {
    std::vector<const VxmRigCall*> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) v.push_back(&e);
    return v;
}

// Frames after the init at which each piece's script shows its first code (+4 non-zero).
std::vector<int> go_off_frames(const Kind& k) {
    std::vector<int> at((size_t)k.parts, -1);
    for (int frame = 0; frame <= 30; ++frame) {
        if (frame > 0) {
            CPU.a[5] = kTask;
            CPU.a[6] = kCells;
            if (vxm_rig_call(k.update) != 0) break;
        }
        for (int p = 0; p < k.parts; ++p)
            if (at[(size_t)p] < 0 && vxm_rig_r16(part(p) + 4) != 0) at[(size_t)p] = frame;
    }
    return at;
}

}  // namespace

TEST(LargeExplosion8A, InitWritesThePiecesAndBurstsAndThrowsFifteenFragmentPairs) {
    struct Case {
        const char* what;
        uint32_t blast_word;   // w_blast_attr, w_blast_burst_off
        bool full_pool;
        int bursts;
    };
    const Case cases[] = {
        {"the transition's start", 0x2200, false, 3},
        {"a start with the bursts off", 0x3E01, false, 0},
        {"a full fragment pool", 0x2200, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(k8A, 4);
        vxm_rig_w16(w_blast_attr, c.blast_word);
        if (c.full_pool)
            for (uint32_t a = w_fragment_pool; a < w_fragment_pool + 20 * 32; a += 32) vxm_rig_w16(a, 0x8000);
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(k8A.init), 0);
        const uint64_t callees = vxm_rig_entry_cycles(kBurst) + vxm_rig_entry_cycles(kFragments) + vxm_rig_entry_cycles(kBeginKeep);
        // Statuses 68, attributes 64, positions 96, delays and drifts 160, fragment colour
        // 76, CLR 16; bursts: MOVE.L 16, MOVE.L #12 x 2, MOVE.B 16, TST.B 16, BNE 8 + 3 x
        // (MOVEQ 4 + JSR 20) (or BNE 10); passes 116 + 3 x 124 + 116.
        EXPECT_EQ(CPU.cycles - t0 - callees, c.bursts ? 1236u : 1166u);
        const uint32_t colour = c.blast_word >> 8;
        const uint16_t drifts[5] = {0x1038, 0x0E08, 0x0C00, 0x1828, 0x1918};
        for (int p = 0; p < 5; ++p) {
            SCOPED_TRACE(p);
            // The begin sets the exploding bit 7 of +1 and keeps +0 AND 0x86.
            EXPECT_EQ(vxm_rig_r16(part(p)), p == 0 ? 0x8094u : 0x80B4u);
            EXPECT_EQ(vxm_rig_r8(part(p) + 30), colour);
            if (p == 0) continue;   // part 0's script has started and may have moved it
            EXPECT_EQ(vxm_rig_r16(part(p) + 2), 0x0020u);
            EXPECT_EQ(vxm_rig_r32(part(p) + 6), kAt);
            EXPECT_EQ(vxm_rig_r16(part(p) + 26), drifts[p]);
            EXPECT_EQ(vxm_rig_r16(part(p) + 10), 0x0101u);
        }
        EXPECT_EQ(vxm_rig_r16(kTask + 22), 0u);
        const auto bursts = calls_of(kBurst);
        ASSERT_EQ((int)bursts.size(), c.bursts);
        const uint32_t dirs[3] = {28, 32, 36}, rets[3] = {0x033CDA, 0x033CE2, 0x033CEA};
        for (int i = 0; i < c.bursts; ++i) {
            EXPECT_EQ(bursts[(size_t)i]->d[0] & 0xFF, dirs[i]);
            EXPECT_EQ(bursts[(size_t)i]->d[1], kAt);
            EXPECT_EQ(bursts[(size_t)i]->d[2], 0x00010030u);
            EXPECT_EQ(bursts[(size_t)i]->d[3], 0x000A0022u);
            EXPECT_EQ(bursts[(size_t)i]->ret, rets[i]);
        }
        // Pass 0 throws from part 0, pass k from part k - 1.
        const auto frags = calls_of(kFragments);
        ASSERT_EQ(frags.size(), 15u);
        const uint32_t pass_at[5] = {0x033CEA, 0x033D14, 0x033D42, 0x033D70, 0x033D9E};
        for (int i = 0; i < 15; ++i) {
            const int pass = i / 3, f = i % 3;
            EXPECT_EQ(frags[(size_t)i]->d[0], 0x00010002u + (uint32_t)f) << i;
            EXPECT_EQ(frags[(size_t)i]->a[6], part(pass == 0 ? 0 : pass - 1)) << i;
            EXPECT_EQ(frags[(size_t)i]->ret, pass_at[pass] + 12 * (uint32_t)(f + 1)) << i;
        }
        const auto begins = calls_of(kBeginKeep);
        ASSERT_EQ(begins.size(), 5u);
        for (int p = 0; p < 5; ++p) EXPECT_EQ(begins[(size_t)p]->a[6], part(p));
        EXPECT_EQ(vxm_rig_returns_of(kBeginKeep)[0], 0x033D14u);
        EXPECT_EQ(vxm_rig_returns_of(kBeginKeep)[3], 0x033D9Eu);
        // The pieces go off at frames 0, 4, 8, 12, 16 in the order 0, 1, 3, 4, 2.
        EXPECT_EQ(go_off_frames(k8A), (std::vector<int>{0, 4, 16, 8, 12}));
        EXPECT_EQ(vxm_rig_r16(kTask), 0x8009u);   // held, never ended by its own code
    }
}

TEST(LargeExplosion90, InitBurstsAboveAndBelowAndThrowsTwentyOneFragmentPairs) {
    arrange(k90, 6);
    vxm_rig_w16(w_blast_attr, 0x3E01);   // not read by this kind
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(k90.init), 0);
    // Statuses 92, attributes 88, positions 128, delays and drifts 224, colour 88, CLR 16,
    // the bursts 104, passes 116 + 5 x 124 + 116.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kBurst) - vxm_rig_entry_cycles(kFragments) -
                  vxm_rig_entry_cycles(kBeginKeep),
              1592u);
    const auto bursts = calls_of(kBurst);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0]->d[0] & 0xFF, 24u);
    EXPECT_EQ(bursts[0]->d[1], 0x20000400u);
    EXPECT_EQ(bursts[1]->d[0] & 0xFF, 46u);
    EXPECT_EQ(bursts[1]->d[1], 0x20002C00u);
    for (const VxmRigCall* b : bursts) {
        EXPECT_EQ(b->d[2], 0x00010030u);
        EXPECT_EQ(b->d[3], 0x000A0028u);
    }
    EXPECT_EQ(vxm_rig_returns_of(kBurst), (std::vector<uint32_t>{0x03607C, 0x036088}));
    const auto frags = calls_of(kFragments);
    ASSERT_EQ(frags.size(), 21u);
    EXPECT_EQ(frags[20]->a[6], part(5));
    EXPECT_EQ(frags[20]->ret, 0x036198u + 36);
    EXPECT_EQ(calls_of(kBeginKeep).size(), 7u);
    const uint16_t drifts[7] = {0x1238, 0x1208, 0x0E00, 0x1A28, 0x1A18, 0x2030, 0x2010};
    for (int p = 0; p < 7; ++p) {
        EXPECT_EQ(vxm_rig_r8(part(p) + 30), 40u) << p;
        if (p) {
            EXPECT_EQ(vxm_rig_r16(part(p) + 26), drifts[p]) << p;
        }
    }
    EXPECT_EQ(go_off_frames(k90), (std::vector<int>{0, 4, 16, 8, 12, 20, 24}));
}

TEST(LargeExplosion, UpdatesStepEveryPieceTheLastByAJump) {
    for (const Kind& k : {k8A, k90}) {
        SCOPED_TRACE(k.init);
        arrange(k, k.count_m1);
        ASSERT_EQ(vxm_rig_call(k.init), 0);
        vxm_rig_trace_entries(true);
        CPU.a[5] = kTask;
        CPU.a[6] = kCells;
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(k.update), 0);
        // (MOVE.B 12, JSR 20, LEA 8) per called piece, MOVE.B 12 and JMP 12 for the last.
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kStep), 40u * (uint32_t)(k.parts - 1) + 24);
        const auto steps = calls_of(kStep);
        ASSERT_EQ((int)steps.size(), k.parts);
        for (int p = 0; p < k.parts; ++p) {
            EXPECT_EQ(steps[(size_t)p]->a[6], part(p)) << p;
            EXPECT_EQ(steps[(size_t)p]->d[4] & 0xFF, vxm_rig_r8(part(p) + 1)) << p;
            // The calls return behind their JSR; the last piece's step, jumped to, returns
            // to the update's own caller.
            const uint32_t pushed = p < k.parts - 1 ? k.update + 14 * (uint32_t)p + 10 : steps[0]->ret;
            if (p < k.parts - 1) EXPECT_EQ(steps[(size_t)p]->ret, pushed) << p;
            else EXPECT_NE(steps[(size_t)p]->ret, k.update + 14 * (uint32_t)p + 10) << p;
        }
    }
}
