// Room in the trail request table for the objects that write a run of requests from the
// one free entry that rc_trail_slot_find gave them (large objects E and F). The game
// writes the run on without looking: found among the last entries, it would write past
// the table's end, and it would write over requests already there.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_wram.h"

constexpr uint32_t VXM_TRAIL_REQUESTS = 15, VXM_TRAIL_REQUEST_BYTES = 8;

// True when a request may be written at `entry`: it lies inside the table and is free.
inline bool vxm_trail_entry_free(uint32_t entry) {
    return entry >= w_trail_requests && entry < w_trail_requests + VXM_TRAIL_REQUESTS * VXM_TRAIL_REQUEST_BYTES &&
           vxm_bus_read32(entry) == 0;
}
