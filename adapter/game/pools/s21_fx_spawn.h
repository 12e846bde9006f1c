// The search-and-fill code that every spawn of the players' effect pools ends in: from
// the cell at A0 it fills the first free cells of the pool's searched range (30 cells, 15
// while w_fx_level is 0) with rc_pool_cf16_init, D1 + 1 of them at most, then restores
// D0-D7/A0-A6 (saved by the entry) and returns with the carry set when a search ran off
// the end of the range. A tail body (vxm_rc.h): enter it only by RC_TAIL_CALL.
#pragma once
#include "vxm_rc.h"

// In: A0 = the pool's first cell, A6 = the spawner, D0 = the type, D1 = further cells,
// and D0-D7/A0-A6 on the 68000 stack as the entry pushed them.
void vxm_fx_search_fill(RC_TAIL_SCOPE);
