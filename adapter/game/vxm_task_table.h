// The task table's entries and the handlers they run.
//
// The entry of slot s at TaskClassTable + 8 x s is a routine of its own: the main loop
// calls it with A5 = the slot's record, and it runs the slot's handler as the 68000 jump
// stored there would, for 12 more cycles and with no call or push of its own, so the
// handler's RTS goes straight back to the main loop. The routine PC stays the entry's
// own address.
//
// A translated handler is therefore written once, as a body that is given the address it
// was entered at, and run by two thin entries: its own RC_ROUTINE at the handler's
// address, and its slot's table entry. The body adds vxm_task_jump_cycles(entry) to its
// first cycle charge, before its first bus access. Every slot's line of the handler table
// (s05_task_table.cpp) holds its body.
#pragma once
#include <cstdint>

#include "vxm_dispatch.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

// A handler's code: `entry` is the address it was entered at. It is a tail body
// (vxm_rc.h), entered only through RC_TAIL_CALL.
struct RcCallScope;
typedef void (*VxmTaskBody)(RcCallScope, uint32_t entry);

constexpr uint32_t vxm_task_entry_of(int slot) {
    return TaskClassTable + TaskClassEntry.size * (uint32_t)slot;
}

// The jump that led into a body: 12 cycles from a task-table entry (an absolute JMP),
// none from the handler's own entry.
constexpr uint32_t vxm_task_jump_cycles(uint32_t entry) {
    return entry >= TaskClassTable && entry < vxm_task_entry_of((int)TaskRecord.slot_count)
               ? (uint32_t)vxm_t_jmp(EA_ABSL)
               : 0u;
}

struct VxmTaskHandler {
    uint32_t address;        // the handler's own entry address
    VxmRoutineFn routine;    // the routine at that address
    VxmTaskBody body;        // its translated code
};

// The handler of a slot, 0-60.
const VxmTaskHandler& vxm_task_handler(int slot);

// Tests only: the slot's table entry runs `body` in place of its handler; nullptr gives
// the slot its handler back.
void vxm_task_body_override(int slot, VxmTaskBody body);
void vxm_task_body_override_clear();

// Bodies of the translated handlers.
void vxm_task_body_game_flow(RcCallScope, uint32_t entry);        // slot 60, rc_game_flow_task
void vxm_task_body_player_records(RcCallScope, uint32_t entry);  // slot 0, rc_player_records_task
void vxm_task_body_player_objects(RcCallScope, uint32_t entry);   // slot 56, rc_player_objects_task
void vxm_task_body_stage_end(RcCallScope, uint32_t entry);        // slot 58, rc_stage_end_task
                                                                  // (and its inner entries)
void vxm_task_body_stage_controller(RcCallScope, uint32_t entry); // slot 1, rc_stage_controller
                                                                  // (and its two loop heads)
void vxm_task_body_spawn_scheduler(RcCallScope, uint32_t entry);  // slot 4, rc_spawn_scheduler
void vxm_task_body_obj_task(RcCallScope, uint32_t entry);         // slots 5-54, rc_obj_task
void vxm_task_body_player1(RcCallScope, uint32_t entry);          // slot 2, rc_player1_task
void vxm_task_body_player2(RcCallScope, uint32_t entry);          // slot 3, rc_player2_task
void vxm_task_body_object_pass(RcCallScope, uint32_t entry);      // slot 55, rc_object_pass
void vxm_task_body_player_pools(RcCallScope, uint32_t entry);     // slot 57, rc_player_pool_task
void vxm_task_body_loop_end(RcCallScope, uint32_t entry);         // slot 59, rc_loop_end_task
