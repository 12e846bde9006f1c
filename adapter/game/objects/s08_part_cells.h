// The guard of the inits that write a fixed number of part cells whatever the task's
// count byte says: with fewer cells their writes would land in other objects' cells.
#pragma once
#include <cstdint>

// True (after one warning) when the count byte A5+4 is below `count_m1`: the caller then
// ends the task through the common end before it writes a cell. The check reads the
// task record without charging a cycle.
bool vxm_part_cells_short(uint32_t count_m1);
