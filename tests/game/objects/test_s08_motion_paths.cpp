// Motion paths: path selection by stage and path number, the two prefixes, the start
// offset along y and the copy of the head's position onto the further parts.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The tests build stage tables and paths in the test ROM, prepare a task with its row of parts,
// and call the path start at 0x059D3E. That routine goes from stage and path number to a path,
// puts the path's position into the head, applies a prefix and the start offset to it, and stores
// the address of the remaining script at task + 18. It finishes with the sync at 0x059DBA, which
// the second test also calls alone. Tables and path must be in place before the call, and the
// reset must come before the task's fields are written.
constexpr uint32_t kTask = 0x100002 + 64 * 20;
constexpr uint32_t kHead = 0x104AF6 + 32 * 10;
constexpr uint32_t kOffsets = 0x0E3000, kBase = 0x0E4000;

// Stage s: offset table kOffsets + 0x800 s (path p at 0x10 p), base kBase + 0x1000 s.
uint32_t path_of(uint32_t stage, uint32_t p) { return kBase + 0x1000 * stage + 0x10 * p; }

// The six offset table pointers at 0x059D0E end exactly where the six base pointers at 0x059D26
// begin. A path is reached as base plus offset: stage 2, path 3 reads the offset 0x30 and ends at
// 0x0E6000 + 0x30.
void build_stage_tables() {
    for (uint32_t s = 0; s < 6; ++s) {
        vxm_test_rom_poke32(0x059D0E + 4 * s, kOffsets + 0x800 * s);
        vxm_test_rom_poke32(0x059D26 + 4 * s, kBase + 0x1000 * s);
        for (uint32_t p = 0; p < 16; ++p) vxm_test_rom_poke16(kOffsets + 0x800 * s + 2 * p, 0x10 * p);
    }
}

// The head of a path is two words, x and y, so the script starts at offset 4, or at 6 after a
// two-byte prefix. Paths are 0x10 bytes apart, which leaves room for 12 bytes in rest.
void put_path(uint32_t stage, uint32_t p, uint32_t x, uint32_t y, const std::vector<uint8_t>& rest) {
    vxm_test_rom_poke16(path_of(stage, p), x);
    vxm_test_rom_poke16(path_of(stage, p) + 2, y);
    vxm_test_rom_poke_bytes(path_of(stage, p) + 4, rest);
}

// Fills the count, the flag byte and six parts with marker values, so that a missing reset or a
// copy beyond the last part is noticed. count_m1 is the number of parts after the head; 0 means
// the head alone.
void start_task(uint32_t path_index, uint32_t start_y, uint32_t count_m1) {
    vxm_rig_w16(kTask + 14, path_index);
    vxm_rig_w16(kTask + 10, start_y);
    vxm_rig_w8(kTask + 4, count_m1);
    vxm_rig_w16(kTask + 16, 0xFFFF);
    vxm_rig_w8(kTask + 63, 0x80);
    for (uint32_t r = 0; r < 6; ++r) {
        vxm_rig_w32(kHead + 32 * r + 6, 0x77778888);
        vxm_rig_w16(kHead + 32 * r + 4, 0x4444);
    }
    CPU.a[5] = kTask;
    CPU.a[6] = kHead;
}

}  // namespace

TEST(MotionPaths, SelectionPrefixesAndStartOffset) {
    struct Case {
        const char* name;
        uint32_t stage, path_index, start_y, path_y;
        std::vector<uint8_t> rest;
        uint32_t flip_before;
        uint32_t y, script_offset, flip_after;
    };
    // Positions are in 1/64 pixel and the start value moves y by 8 pixels, 0x200, per step away
    // from 5. Start 0 gives 0x2000 - 5 * 0x200 = 0x1600, and from 0x0500 the same step wraps to
    // 0xFB00.
    const Case cases[] = {
        {"path 5 from 0x0405", 0, 0x0405, 5, 0x2000, {0x10, 0x03}, 0, 0x2000, 4, 0},
        {"stage 2", 2, 0x0003, 5, 0x2000, {0x10, 0x03}, 0, 0x2000, 4, 0},
        {"0x83 prefix takes the view off y", 0, 5, 5, 0x2000, {0x83, 0x00, 0x10, 0x03}, 0, 0x1F00, 6, 0},
        {"0x82 0x01 clears the flip bit", 0, 5, 5, 0x2000, {0x82, 0x01, 0x10}, 0x20, 0x2000, 6, 0},
        {"0x82 0x00 sets it", 0, 5, 5, 0x2000, {0x82, 0x00, 0x10}, 0, 0x2000, 6, 0x20},
        {"0x82 0x02 sets it", 0, 5, 5, 0x2000, {0x82, 0x02, 0x10}, 0, 0x2000, 6, 0x20},
        {"0x82 0x01 0x83: only the first", 0, 5, 5, 0x2000, {0x82, 0x01, 0x83, 0x00}, 0x20, 0x2000, 6, 0},
        {"start 0: 40 pixels before", 0, 5, 0, 0x2000, {0x10}, 0, 0x1600, 4, 0},
        {"start 0x85 acts as 5", 0, 5, 0x0085, 0x2000, {0x10}, 0, 0x2000, 4, 0},
        {"start 6: 8 pixels further", 0, 5, 6, 0x2000, {0x10}, 0, 0x2200, 4, 0},
        {"y wraps", 0, 5, 0, 0x0500, {0x10}, 0, 0xFB00, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        build_stage_tables();
        // The low ten bits pick the path: 0x0405 becomes 5.
        const uint32_t p = c.path_index & 0x3FF;
        put_path(c.stage, p, 0x1234, c.path_y, c.rest);
        vxm_rig_w16(w_stage, c.stage);
        // The view is nonzero in every case, so the unchanged y of the cases without a leading
        // 0x83 shows that the view is not subtracted there.
        vxm_rig_w16(w_view_y, 0x0100);
        start_task(c.path_index, c.start_y, 0);
        vxm_rig_w8(kHead, 0x80 | c.flip_before);
        ASSERT_EQ(vxm_rig_call(0x059D3E), 0);
        EXPECT_EQ(vxm_rig_r16(kHead + 6), 0x1234u);
        EXPECT_EQ(vxm_rig_r16(kHead + 8), c.y);
        EXPECT_EQ(vxm_rig_r32(kTask + 18), path_of(c.stage, p) + c.script_offset);
        EXPECT_EQ(vxm_rig_r8(kHead), 0x80u | c.flip_after);
        EXPECT_EQ(vxm_rig_r16(kTask + 16), 0u);
        EXPECT_EQ(vxm_rig_r8(kTask + 63), 1u);
        EXPECT_EQ(CPU.d[0], 0x12340000u | c.y);
        EXPECT_EQ(CPU.d[1], 0u);
        EXPECT_EQ(CPU.a[0], path_of(c.stage, p) + c.script_offset);
        EXPECT_EQ(CPU.a[1], kBase + 0x1000 * c.stage);
        EXPECT_EQ(vxm_rig_r32(kHead + 32 + 6), 0x77778888u);   // no further part
    }
}

TEST(MotionPaths, FurtherPartsTakeTheHeadsPosition) {
    vxm_rig_reset();
    build_stage_tables();
    put_path(0, 7, 0x0ABC, 0x3000, {0x10, 0x01});
    start_task(7, 5, 3);
    const uint64_t before = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(0x059D3E), 0);
    for (uint32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(vxm_rig_r32(kHead + 32 * r + 6), 0x0ABC3000u) << r;
        EXPECT_EQ(vxm_rig_r16(kHead + 32 * r + 4), 0x4444u) << r;   // only x and y change
    }
    EXPECT_EQ(vxm_rig_r32(kHead + 32 * 4 + 6), 0x77778888u);
    // Three copies need two branches back, and the word counter in D1 runs out at 0xFFFF.
    EXPECT_EQ(CPU.boundary_count - before, 2u);
    EXPECT_EQ(CPU.d[1], 0x0000FFFFu);
    EXPECT_EQ(CPU.a[0], kHead + 32 * 4);

    // The sync alone snaps the parts back onto the head and restarts the entry's count.
    vxm_rig_w32(kHead + 6, 0x01020304);
    // A stale count and a cleared flag are planted first, so the values 0 and 1 checked below must
    // come from the sync itself.
    vxm_rig_w16(kTask + 16, 0x0305);
    vxm_rig_w8(kTask + 63, 0);
    ASSERT_EQ(vxm_rig_call(0x059DBA), 0);
    for (uint32_t r = 1; r < 4; ++r) EXPECT_EQ(vxm_rig_r32(kHead + 32 * r + 6), 0x01020304u) << r;
    EXPECT_EQ(vxm_rig_r16(kTask + 16), 0u);
    EXPECT_EQ(vxm_rig_r8(kTask + 63), 1u);
    EXPECT_EQ(CPU.d[0], 0x01020304u);

    // Without further parts A0 is left alone.
    vxm_rig_w8(kTask + 4, 0);
    CPU.a[0] = 0x00ABCDEF;
    ASSERT_EQ(vxm_rig_call(0x059DBA), 0);
    EXPECT_EQ(CPU.a[0], 0x00ABCDEFu);
    EXPECT_EQ(CPU.d[1], 0u);
}
