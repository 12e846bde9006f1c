// The body shared by the pool handlers of the charge beam's start-up cell and of its
// segments (kinds 0, 1, 2 and 6 of both players). The handlers differ only in the
// words of their row; the kind-6 rows serve the kind-6 handlers.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

struct VxmBeamCellRow {
    bool player1;          // player 1's prologue branches to the shared steps, player 2's falls in
    uint32_t sub_pos;      // the first sub-record's position long (x, y)
    uint32_t sound;        // the sound value handed to the beam start in D5.w
    uint32_t disp;         // the player's start-up displacement word
    uint32_t sub;          // the first sub-record (A4)
    uint32_t scripts;      // the kind's script pointer table, one long by level
    void (*beam_start)();  // rc_plpool_beam_start or rc_plpool_beam_start_k6
    uint32_t dx;           // the ship's movement in x this frame (segment mode)
    uint32_t y;            // the player's y word (segment mode)
    uint32_t steps_entry;      // the listed entry where the shared start-up steps begin (0: none)
    uint32_t final_add_entry;  // the listed entry at the start-up mode's last add (0: none)
};

enum VxmBeamCellKind { VXM_BEAM_K0, VXM_BEAM_K1, VXM_BEAM_K2, VXM_BEAM_K6 };

// Row of kind `kind` for player 1 (player == 0) or player 2 (player == 1).
const VxmBeamCellRow& vxm_beam_cell_row(VxmBeamCellKind kind, int player);

// Where the body is entered: at the handler's own entry (the mode test), at the shared
// start-up steps with D0, A1, A4 and D5 already loaded, at the start-up mode's last add
// (x += D0.w, then the sprite), or in segment mode just after the dx load, with D0.w
// standing for the row's dx.
enum VxmBeamCellEntry {
    VXM_BEAM_AT_HANDLER,
    VXM_BEAM_AT_STARTUP_STEPS,
    VXM_BEAM_AT_FINAL_ADD,
    VXM_BEAM_AT_SEGMENT_ADVANCE,
};

void vxm_beam_cell_body(RcCallScope, const VxmBeamCellRow& row, VxmBeamCellEntry entry);

// The segment's usual way for the pool walk's record at A6, by player `player`'s (0 or 1)
// handler of kind 0, 1 or 2, from the handler's mode test up to its JMP to the sprite
// adder, made in one step where the cell takes it (its instructions' cycles charged, one
// pass counted); false, with nothing done, where it does not or the shortcuts are off.
// The walk has found A6 even in work RAM and D0.w the status of a segment of one of
// those kinds (bit 6 clear). The JMP and the adder are the caller's.
bool vxm_beam_walk_segment_in_one_step(int player);
