// The guards of the routines that write part cells they do not own: the inits that write a
// fixed number of cells whatever the task's count byte says, and the clears of a whole pool
// that must spare the caller's own cells.
#pragma once
#include <cstdint>

// True (after one warning) when the count byte A5+4 is below `count_m1`: the caller then
// ends the task through the common end before it writes a cell. The check reads the
// task record without charging a cycle.
bool vxm_part_cells_short(uint32_t count_m1);

// True when the cell at `cell` is one of the calling task's own: the (A5+4) + 1 cells from
// the long A5+6. Reads the task record without charging a cycle.
bool vxm_part_cell_is_callers(uint32_t cell);
