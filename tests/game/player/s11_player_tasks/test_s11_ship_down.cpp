// The player task's hold step, death start and down sequence, one pass of the player's
// slot a frame. The explosion animation and the down path are planted in the ROM, and
// the item spawns are counted through the entry trace.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x04E566, SOUND_START = 0x06D8BE, HUD_ICONS = 0x0592C4;
constexpr uint32_t BURST = 0x00735C, SPARKS_RUN = 0x0072C8;
constexpr uint32_t POOL_RESET[2] = {0x007606, 0x00764A};
constexpr uint32_t READ_INPUT[2] = {0x05729C, 0x0572B6};
constexpr uint32_t ANIMS = 0x006FF0, PATH = 0x007146;
constexpr uint32_t ANIM_AT = 0x0E0000;         // variant v's animation at ANIM_AT + 0x100 x v
constexpr uint32_t ITEM_POOL = 0x10A9F6;

struct Player {
    int slot, index;
    uint32_t rec, stock, lost, keep, override_word, count, block, items, lost_bit;
};
Player player(int n) {
    if (n == 1) return {2, 0, 0x102C8C, 0x101964, 0x10193C, 0x101940, 0x101944, 0x101948, 0x10194C, 0x103F90, 0x20};
    return {3, 1, 0x102CCC, 0x101966, 0x10193E, 0x101942, 0x101946, 0x10194A, 0x10194E, 0x103F94, 0x40};
}
uint32_t task_of(const Player& p) { return w_task_records + 64 * (uint32_t)p.slot; }

// An animation frame and a path entry in the ROM.
void anim_frame(uint32_t at, uint32_t countdown, uint32_t code, uint32_t size, uint32_t offsets) {
    vxm_test_rom_poke16(at, countdown);
    vxm_test_rom_poke16(at + 2, code);
    vxm_test_rom_poke16(at + 4, size);
    vxm_test_rom_poke32(at + 6, offsets);
}
void path_entry(uint32_t i, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    vxm_test_rom_poke16(PATH + 12 * i, a);
    vxm_test_rom_poke16(PATH + 12 * i + 2, b);
    vxm_test_rom_poke32(PATH + 12 * i + 4, c);
    vxm_test_rom_poke32(PATH + 12 * i + 8, d);
}

// A ship in normal play from its second frame on, variant 1, at (0x2000, 0x3000), with
// 3 ships in stock and no safe time. Its explosion: two frames, the second the last; the
// path ends at its first entry.
void ready(const Player& p) {
    vxm_rig_reset();
    for (uint32_t v = 0; v < 3; ++v) vxm_test_rom_poke32(ANIMS + 4 * v, ANIM_AT + 0x100 * v);
    anim_frame(ANIM_AT + 0x100, 2, 0x1111, 0x0101, 0x00010002);
    anim_frame(ANIM_AT + 0x10A, 1, 0, 0x0202, 0x00030004);
    path_entry(0, 0x8000, 0, 0, 0);
    vxm_rig_w16(task_of(p), 0x8000 | (uint32_t)p.slot);
    vxm_rig_w8(task_of(p) + 3, 1);
    vxm_rig_w8(task_of(p) + 7, (uint32_t)p.index);
    vxm_rig_w16(p.rec, 0x8000);
    vxm_rig_w16(p.rec + 6, 0x2000);
    vxm_rig_w16(p.rec + 8, 0x3000);
    vxm_rig_w16(p.rec + 28, 1);
    vxm_rig_w16(p.stock, 3);
    vxm_rig_w32(w_stage_ptr_b, 0x40E000);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_trace_entries(true);
}
int frame(const Player& p) { return vxm_rig_pass({p.slot}); }

// The calls of a routine made by the player task's own code, by the return address.
std::vector<const VxmRigCall*> own_calls(uint32_t address) {
    std::vector<const VxmRigCall*> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address && c.ret >= 0x0062BE && c.ret < 0x007406) out.push_back(&c);
    return out;
}

TEST(PlayerHold, OnlyTheSafeTimeRunsAndTheFrameEnds) {
    struct Case {
        uint32_t safe, status0;
        uint32_t want_safe, want_status0;
    };
    const Case cases[] = {
        {5, 0x90, 4, 0x80}, {1, 0x90, 0, 0x80}, {0xFF, 0x90, 0xFF, 0x80},
        {0, 0x90, 0, 0x90},      // no safe time: the hit stays for the next normal frame
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " safe " << c.safe);
            const Player p = player(n);
            ready(p);
            vxm_rig_w16(w_last_stage_begun, 1);
            vxm_rig_w8(p.rec, c.status0);
            vxm_rig_w8(p.rec + 62, c.safe);
            ASSERT_EQ(frame(p), 0);
            EXPECT_EQ(vxm_rig_r8(p.rec), c.want_status0);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), c.want_safe);
            EXPECT_EQ(vxm_rig_r16(p.rec + 4), 0u);             // no frame ending
            EXPECT_EQ(vxm_rig_entry_log().size(), 1u);         // no movement either

            // The hold over: the next normal frame counts the hit kept through it.
            vxm_rig_w16(w_last_stage_begun, 0);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(frame(p), 0);
            const bool death = c.want_status0 & 0x10;
            EXPECT_EQ(vxm_rig_r16(p.rec), death ? 0x0100u : 0x8000u);
            EXPECT_EQ(vxm_rig_entry_calls(READ_INPUT[n - 1]), death ? 0 : 1);
        }
    }
}

TEST(PlayerDeathStart, ItemsByStockOverrideAndCount) {
    struct Case {
        uint32_t stock, override_word, count;
        bool pool_full;
        std::vector<uint32_t> kinds;
        uint32_t want_count;
    };
    const Case cases[] = {
        {1, 0, 0, false, {1}, 0},               // the last ship: one special item
        {1, 4, 2, false, {1}, 2},
        {3, 1, 0, false, {0, 0, 0}, 0},         // the override: three
        {3, 0, 0, false, {}, 1},                // else the count, which grows
        {3, 0, 1, false, {0}, 2},
        {2, 0, 2, false, {0, 0}, 3},
        {3, 1, 0, true, {0, 0, 0}, 0},          // a full pool: the calls are made all the same
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " stock " << c.stock << " override "
                                            << c.override_word << " count " << c.count);
            const Player p = player(n);
            ready(p);
            vxm_rig_w16(p.stock, c.stock);
            vxm_rig_w16(p.override_word, c.override_word);
            vxm_rig_w16(p.count, c.count);
            if (c.pool_full)
                for (uint32_t i = 0; i < 10; ++i) vxm_rig_w16(ITEM_POOL + 32 * i, 0x8005);
            vxm_rig_w8(p.rec, 0x90);
            ASSERT_EQ(frame(p), 0);
            const auto spawns = own_calls(SPAWN);
            ASSERT_EQ(spawns.size(), c.kinds.size());
            for (size_t i = 0; i < spawns.size(); ++i) {
                EXPECT_EQ(spawns[i]->d[0] & 0xFFFF, c.kinds[i]);
                EXPECT_EQ(spawns[i]->a[6], p.rec);
            }
            EXPECT_EQ(vxm_rig_r16(p.count), c.want_count);
            EXPECT_EQ(vxm_rig_r16(p.stock), c.stock);          // lowered only at the end
            // The items lie at the ship's place.
            if (!c.pool_full)
                for (size_t i = 0; i < 10; ++i) {
                    EXPECT_EQ(vxm_rig_r16(ITEM_POOL + 32 * (uint32_t)i), i < c.kinds.size() ? 0x8000u | c.kinds[i] : 0u);
                    if (i < c.kinds.size()) {
                        EXPECT_EQ(vxm_rig_r32(ITEM_POOL + 32 * (uint32_t)i + 6), 0x20003000u);
                    }
                }
        }
    }
}

TEST(PlayerDeathStart, SetsUpTheDownSequenceAndRunsItsFirstStep) {
    struct Case {
        uint32_t status0, scroll_reset;
    };
    const Case cases[] = {{0x90, 0}, {0xD0, 1}};      // the second with a bomb running
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " status " << c.status0);
            const Player p = player(n);
            const Player other = player(3 - n);
            ready(p);
            vxm_rig_w8(p.rec, c.status0);
            vxm_rig_w8(w_mode_bits + 1, c.scroll_reset ? 0x40 : 0);
            vxm_rig_w16(w_view_request, 0x0123);
            vxm_rig_w32(w_stage_frames, 0x00012345);
            vxm_rig_w16(p.block, 5);
            vxm_rig_w16(w_items_lead, 0x1111);
            vxm_rig_w32(p.items, 0x22223333);
            vxm_rig_w32(other.items, 0x44445555);
            vxm_rig_w16(p.rec + 58, 0x7777);
            ASSERT_EQ(frame(p), 0);

            EXPECT_EQ(vxm_rig_r16(p.rec), 0x0100u);
            EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), 1u);
            EXPECT_EQ(vxm_rig_r16(w_view_request), c.scroll_reset ? 0u : 0x0123u);
            EXPECT_EQ(vxm_rig_r32(w_stage_frames), 0u);
            EXPECT_EQ(vxm_rig_r16(p.lost), 1u);
            EXPECT_EQ(vxm_rig_r16(p.keep), 1u);
            EXPECT_EQ(vxm_rig_r16(other.lost), 0u);
            EXPECT_EQ(vxm_rig_r16(p.block), 7u);
            EXPECT_EQ(vxm_rig_r16(w_items_lead), 0u);
            EXPECT_EQ(vxm_rig_r32(p.items), 0u);
            EXPECT_EQ(vxm_rig_r32(other.items), 0x44445555u);
            EXPECT_EQ(own_calls(HUD_ICONS).size(), c.status0 & 0x40 ? 0u : 1u);
            EXPECT_EQ(own_calls(POOL_RESET[n - 1]).size(), 1u);
            EXPECT_EQ(own_calls(POOL_RESET[2 - n]).size(), 0u);
            ASSERT_EQ(own_calls(SOUND_START).size(), 1u);
            EXPECT_EQ(own_calls(SOUND_START)[0]->d[0] & 0xFFFF, 0x4Cu);
            EXPECT_EQ(own_calls(BURST).size(), 1u);
            EXPECT_EQ(own_calls(SPARKS_RUN).size(), 1u);       // the down step in the same frame
            EXPECT_EQ(vxm_rig_entry_calls(READ_INPUT[n - 1]), 0);

            // The explosion's first frame, counted down once by the down step.
            EXPECT_EQ(vxm_rig_r16(p.rec + 24), 1u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 4), 0x1111u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 10), 0x0101u);
            EXPECT_EQ(vxm_rig_r32(p.rec + 12), 0x00010002u);
            EXPECT_EQ(vxm_rig_r32(p.rec + 20), ANIM_AT + 0x10Au);
            // The path's start values; its countdown, 1 at the start, already at 0.
            EXPECT_EQ(vxm_rig_r32(p.rec + 38), 0x796F0303u);
            EXPECT_EQ(vxm_rig_r32(p.rec + 42), 0xFA00FA00u);
            EXPECT_EQ(vxm_rig_r32(p.rec + 52), 0x00007146u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 56), 0u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 58), 0u);
            EXPECT_EQ(vxm_rig_r16(task_of(p)), 0x8000u | (uint32_t)p.slot);
        }
    }
}

TEST(PlayerDown, AnimationAndPathStepByTheirCountdowns) {
    const Player p = player(1);
    ready(p);
    // Path: one entry whose countdown word is 2, then the end.
    path_entry(0, 0x0011, 0x0022, 0x33334444, 0x00025555);
    path_entry(1, 0xFFFF, 0, 0, 0);
    vxm_rig_w8(p.rec, 0x90);
    struct Step {
        uint32_t tilt, code, anim_ptr, path_ptr, path_count;
        bool countdown;
    };
    // Frame by frame: the explosion's frame 0 (countdown 2, counted once in frame 1)
    // gives way to its frame 1 (countdown 1, code 0: the last) when the countdown passes
    // 0 in frame 3; the path's entry is read in frame 2, its countdown 2 runs out in
    // frame 5, which reads the end entry and starts the final countdown (60, counted
    // once in that frame).
    const Step steps[] = {
        {1, 0x1111, ANIM_AT + 0x10A, 0x7146, 0, false},
        {0, 0x1111, ANIM_AT + 0x10A, 0x7152, 2, false},
        {1, 0, ANIM_AT + 0x114, 0x7152, 1, false},
        {0, 0, ANIM_AT + 0x114, 0x7152, 0, false},
        {59, 0, ANIM_AT + 0x114, 0x7152, 0xFFFF, true},
        {58, 0, ANIM_AT + 0x114, 0x7152, 0xFFFF, true},
    };
    for (size_t f = 0; f < sizeof steps / sizeof steps[0]; ++f) {
        SCOPED_TRACE(f + 1);
        const Step& s = steps[f];
        ASSERT_EQ(frame(p), 0);
        EXPECT_EQ(vxm_rig_r16(p.rec + 24), s.tilt);
        EXPECT_EQ(vxm_rig_r16(p.rec + 4), s.code);
        EXPECT_EQ(vxm_rig_r32(p.rec + 20), s.anim_ptr);
        EXPECT_EQ(vxm_rig_r32(p.rec + 52), s.path_ptr);
        EXPECT_EQ(vxm_rig_r16(p.rec + 56), s.path_count);
        EXPECT_EQ((vxm_rig_r8(p.rec) & 0x04) != 0, s.countdown);
        if (f >= 1) {
            // The entry's values, then the end entry's first word.
            EXPECT_EQ(vxm_rig_r16(p.rec + 38), f >= 4 ? 0xFFFFu : 0x0011u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 40), 0x0022u);
            EXPECT_EQ(vxm_rig_r32(p.rec + 42), 0x33334444u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 58), 0x5555u);
        }
    }
    // The animation's frame 1 is the last: its countdown ran out in frame 5 and nothing
    // more was loaded.
    EXPECT_EQ(vxm_rig_r16(p.rec + 10), 0x0202u);
    EXPECT_EQ(vxm_rig_r32(p.rec + 12), 0x00030004u);
}

TEST(PlayerDown, TheTaskEndsOnThe61stCountdownStep) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        ready(p);
        vxm_rig_w8(w_flow_flags + 1, 0x81);
        vxm_rig_w8(p.rec, 0x90);
        ASSERT_EQ(frame(p), 0);                                // the death start
        ASSERT_EQ(frame(p), 0);                                // the path ends: countdown step 1
        EXPECT_EQ(vxm_rig_r16(p.rec + 24), 59u);
        for (int step = 2; step <= 60; ++step) {
            ASSERT_EQ(frame(p), 0);
            ASSERT_EQ(vxm_rig_r16(task_of(p)), 0x8000u | (uint32_t)p.slot) << step;
        }
        EXPECT_EQ(vxm_rig_r16(p.rec + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(p.stock), 3u);
        ASSERT_EQ(frame(p), 0);                                // step 61, 60 frames after the second
        EXPECT_EQ(vxm_rig_r16(task_of(p)), 0u);
        EXPECT_EQ(vxm_rig_r16(p.stock), 2u);
        EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1), 0x81u | p.lost_bit);
        EXPECT_EQ(vxm_rig_r16(w_bullet_hold), 180u);
        // The slot is free: the next pass does not run the task.
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(p), 0);
        EXPECT_TRUE(vxm_rig_entry_log().empty());
    }
}

TEST(PlayerDown, TheEndClearsTheRecordButForWhatTheNextShipInherits) {
    struct Case {
        uint32_t mode, level_a, level_b, bullet_set, per_ship;
        uint32_t want_a, want_b, want_per_ship;
    };
    const Case cases[] = {
        {0, 0, 3, 0, 5, 0, 0, 6},
        {0, 0, 3, 1, 6, 0, 2, 6},
        {0, 3, 2, 0, 0, 2, 0, 1},
        {0, 3, 2, 1, 7, 2, 1, 8},
        {1, 3, 2, 0, 5, 0, 1, 6},
        {1, 3, 0, 1, 6, 2, 0, 6},
        {2, 0, 0, 1, 1, 0, 0, 2},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " mode " << c.mode << " levels " << c.level_a
                                            << "/" << c.level_b << " set " << c.bullet_set);
            const Player p = player(n);
            ready(p);
            // The last countdown step: down, in the final countdown, at 0; status bit 13
            // (with others around it) from before.
            for (uint32_t i = 0; i < 64; ++i) vxm_rig_w8(p.rec + i, 0xA5);
            vxm_rig_w16(p.rec, 0x2505);
            vxm_rig_w16(p.rec + 24, 0);
            vxm_rig_w16(p.rec + 30, c.mode);
            vxm_rig_w16(p.rec + 32, c.level_a);
            vxm_rig_w16(p.rec + 34, c.level_b);
            vxm_rig_w8(p.rec + 37, c.per_ship);
            vxm_rig_w16(w_bullet_set, c.bullet_set);
            ASSERT_EQ(frame(p), 0);
            std::vector<uint32_t> want(64, 0);
            want[0] = 0x20;
            want[31] = c.mode;
            want[33] = c.want_a;
            want[35] = c.want_b;
            want[37] = c.want_per_ship;
            for (uint32_t i = 0; i < 64; ++i) EXPECT_EQ(vxm_rig_r8(p.rec + i), want[i]) << "record byte +" << i;
            EXPECT_EQ(vxm_rig_r16(task_of(p)), 0u);
        }
    }
}

}  // namespace
