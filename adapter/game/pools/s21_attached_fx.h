// The attached-effect pool's shared steps, which its handlers (of every type) end in.
// Both are tail bodies: entered by a branch as the handler's last act, they end with the
// return of the routine that reached them.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// The fill step: A0 = the cell, D0.w = the type, D1 = the parent record, D2 = the offset
// (x in the high word, y in the low); at the second entry (clear_d3 false) D3.w is the
// timer to give the cell, 0 for the descriptor's, and the first entry clears D3 first.
// Refills the cell from the type's descriptor at the parent's raw position, adds the
// phase's code steps, advances the phase and returns with the carry clear, A0 = cell + 28,
// A1 = D1, A2 = descriptor + 16, D4.w = the code step, D0 = parent x : type.
void rc_attached_fx_fill(RC_TAIL_SCOPE, bool clear_d3);

// The follow-and-draw step: the cell A6 onto its parent plus its offset, then appended to
// staging list B with the end mark. Leaves A0 at the end mark, A1 at the cell's +16 and
// D0 = the offset (halves exchanged when it is non-zero).
void rc_attached_fx_follow_draw(RC_TAIL_SCOPE);

// The two steps' first addresses: a handler's branch to either lies below the handler,
// so it is a check point.
constexpr uint32_t VXM_ATTACHED_FX_FILL = 0x04FB88;        // MOVEQ #0,D3
constexpr uint32_t VXM_ATTACHED_FX_FILL_KEEP_D3 = 0x04FB8A;
constexpr uint32_t VXM_ATTACHED_FX_FOLLOW_DRAW = 0x04FBE8;
