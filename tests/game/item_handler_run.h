// Runs one item-pool handler for cell 0 as the pass hands it over and splits its cycles
// from those of the routines it called: for the handlers of the item pool's items.
//
//   pool_begin();
//   pool_cell(w_pool_a9f6, 0, {0x8012, ...});
//   ItemRun r = item_run(0x04EC4C);      // r.own: the handler's own cycles
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

struct ItemRun {
    uint64_t own;                    // less every call made from the item handlers' code
    std::vector<PoolEntry> sprites;  // the sprite list from the bank's start
    uint64_t checks;                 // check points passed, the callees' included
};

// The item handlers' code, the power-up's included (its collection ending and draw are
// entered by the others): a call that returns here was made by the handler.
inline bool item_call_site(uint32_t ret) { return ret >= 0x04E5D4 && ret < 0x04F2A4; }

inline ItemRun item_run(uint32_t entry) {
    const uint32_t at = w_pool_a9f6;
    CPU.a[6] = at;
    CPU.d[1] = vxm_rig_r16(at);
    CPU.d[7] = 0x5555;
    vxm_rig_w32(w_sprite_ptr, POOL_SPRITE_BANK);
    vxm_rig_trace_entries(false);
    vxm_rig_trace_entries(true);
    const uint64_t c0 = CPU.cycles, b0 = CPU.boundary_count;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    const uint64_t checks = CPU.boundary_count - b0;
    uint64_t own = CPU.cycles - c0, until = 0;
    for (const VxmStandinCall& e : vxm_rig_entry_log()) {
        if (!e.returned || !item_call_site(e.ret) || e.cycles_in < until) continue;
        own -= e.cycles_out - e.cycles_in;
        until = e.cycles_out;
    }
    EXPECT_EQ(CPU.a[6], at);
    EXPECT_EQ(CPU.d[7], 0x5555u);
    ItemRun r{own, {}, checks};
    for (uint32_t a = POOL_SPRITE_BANK; a < vxm_rig_r32(w_sprite_ptr); a += 16) {
        PoolEntry e;
        for (int i = 0; i < 8; ++i) e.w[i] = (uint16_t)vxm_rig_r16(a + 2 * i);
        r.sprites.push_back(e);
    }
    return r;
}

// The first traced entry of `address` (registers at entry), or nullptr.
inline const VxmStandinCall* item_entry(uint32_t address) {
    for (const VxmStandinCall& e : vxm_rig_entry_log())
        if (e.address == address) return &e;
    return nullptr;
}
