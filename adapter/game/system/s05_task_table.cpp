// The task handler table: the idle loop below it and the 61 entries that the main loop
// calls, one per task slot, each running its slot's handler as the 68000 jump stored in
// the table would. Only the slot-group bytes of the table are data; the handler each
// entry runs is fixed here, whatever the ROM set holds in the jump.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_spin.h"
#include "vxm_task_record.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

// An endless spin that nothing calls; only the dispatcher enters it. Every turn is a
// check point, so frames end and the interrupt is taken while it runs.
constexpr uint64_t kIdleTurn = 18;
RC_ROUTINE(0x000434, rc_idle_loop) {
    RC_LABEL(0x000434);
    RC_CYC(vxm_spin_body_bra(kIdleTurn));   // the four bytes before the branch: 8 cycles, no effect
    RC_BRA_BACK(0x000438, 0x000434);
}

namespace {

// The handlers, by the address of the game's code. A handler gets its body here when its
// subsystem is translated; without one its table entries end in its routine.
const VxmTaskHandler kPlayerRecords{0x044980, rc_player_records_task, vxm_task_body_player_records};
const VxmTaskHandler kStageController{0x002FE2, rc_stage_controller, vxm_task_body_stage_controller};
const VxmTaskHandler kPlayer1{0x0062BE, rc_player1_task, vxm_task_body_player1};
const VxmTaskHandler kPlayer2{0x006338, rc_player2_task, vxm_task_body_player2};
const VxmTaskHandler kSpawnScheduler{0x048992, rc_spawn_scheduler, vxm_task_body_spawn_scheduler};
const VxmTaskHandler kObjectTask{0x048ADA, rc_obj_task, vxm_task_body_obj_task};
const VxmTaskHandler kObjectPass{0x0090EC, rc_object_pass, vxm_task_body_object_pass};
const VxmTaskHandler kPlayerObjects{0x03FB82, rc_player_objects_task, vxm_task_body_player_objects};
const VxmTaskHandler kPlayerPools{0x00FA1E, rc_player_pool_task, vxm_task_body_player_pools};
const VxmTaskHandler kStageEnd{0x000CA2, rc_stage_end_task, vxm_task_body_stage_end};
const VxmTaskHandler kLoopEnd{0x04003E, rc_loop_end_task, vxm_task_body_loop_end};
const VxmTaskHandler kGameFlow{0x003C36, rc_game_flow_task, vxm_task_body_game_flow};

constexpr int kSlots = (int)TaskRecord.slot_count;
VxmTaskBody body_overrides[kSlots];
int override_count;

// The entry at `entry`: the slot's handler with the jump's 12 cycles in front, entered
// without a call, so that its return is the entry's.
inline void task_entry(RC_TAIL_SCOPE, uint32_t entry) {
    const int slot = (int)((entry - TaskClassTable) / TaskClassEntry.size);
    const VxmTaskHandler& handler = vxm_task_handler(slot);
    VxmTaskBody body = override_count ? body_overrides[slot] : nullptr;
    if (!body) body = handler.body;
    if (vxm_cpu.trace_enabled) [[unlikely]]
        vxm_trace_jump_hook(handler.address);
    RC_TAIL_CALL(body, entry);
}

}  // namespace

const VxmTaskHandler& vxm_task_handler(int slot) {
    if (slot >= 5 && slot <= 54) return kObjectTask;
    switch (slot) {
        case 0: return kPlayerRecords;
        case 1: return kStageController;
        case 2: return kPlayer1;
        case 3: return kPlayer2;
        case 4: return kSpawnScheduler;
        case 55: return kObjectPass;
        case 56: return kPlayerObjects;
        case 57: return kPlayerPools;
        case 58: return kStageEnd;
        case 59: return kLoopEnd;
        default: return kGameFlow;       // 60; no entry passes another slot
    }
}

void vxm_task_body_override(int slot, VxmTaskBody body) {
    if (slot < 0 || slot >= kSlots) return;
    if (!body_overrides[slot] && body) ++override_count;
    if (body_overrides[slot] && !body) --override_count;
    body_overrides[slot] = body;
}

void vxm_task_body_override_clear() {
    for (VxmTaskBody& b : body_overrides) b = nullptr;
    override_count = 0;
}

// Slot 0: scoring, name entry and the end of a game
RC_ROUTINE(0x00043A, rc_task_slot00_records) { RC_TAIL_CALL(task_entry, 0x00043A); }

// Slot 1: the stage controller
RC_ROUTINE(0x000442, rc_task_slot01_stage_controller) { RC_TAIL_CALL(task_entry, 0x000442); }

// Slots 2 and 3: the player ships
RC_ROUTINE(0x00044A, rc_task_slot02_player1) { RC_TAIL_CALL(task_entry, 0x00044A); }
RC_ROUTINE(0x000452, rc_task_slot03_player2) { RC_TAIL_CALL(task_entry, 0x000452); }

// Slot 4: the spawn scheduler
RC_ROUTINE(0x00045A, rc_task_slot04_spawn_scheduler) { RC_TAIL_CALL(task_entry, 0x00045A); }

// Slots 5-54: the generic object task
RC_ROUTINE(0x000462, rc_task_slot05_object) { RC_TAIL_CALL(task_entry, 0x000462); }
RC_ROUTINE(0x00046A, rc_task_slot06_object) { RC_TAIL_CALL(task_entry, 0x00046A); }
RC_ROUTINE(0x000472, rc_task_slot07_object) { RC_TAIL_CALL(task_entry, 0x000472); }
RC_ROUTINE(0x00047A, rc_task_slot08_object) { RC_TAIL_CALL(task_entry, 0x00047A); }
RC_ROUTINE(0x000482, rc_task_slot09_object) { RC_TAIL_CALL(task_entry, 0x000482); }
RC_ROUTINE(0x00048A, rc_task_slot10_object) { RC_TAIL_CALL(task_entry, 0x00048A); }
RC_ROUTINE(0x000492, rc_task_slot11_object) { RC_TAIL_CALL(task_entry, 0x000492); }
RC_ROUTINE(0x00049A, rc_task_slot12_object) { RC_TAIL_CALL(task_entry, 0x00049A); }
RC_ROUTINE(0x0004A2, rc_task_slot13_object) { RC_TAIL_CALL(task_entry, 0x0004A2); }
RC_ROUTINE(0x0004AA, rc_task_slot14_object) { RC_TAIL_CALL(task_entry, 0x0004AA); }
RC_ROUTINE(0x0004B2, rc_task_slot15_object) { RC_TAIL_CALL(task_entry, 0x0004B2); }
RC_ROUTINE(0x0004BA, rc_task_slot16_object) { RC_TAIL_CALL(task_entry, 0x0004BA); }
RC_ROUTINE(0x0004C2, rc_task_slot17_object) { RC_TAIL_CALL(task_entry, 0x0004C2); }
RC_ROUTINE(0x0004CA, rc_task_slot18_object) { RC_TAIL_CALL(task_entry, 0x0004CA); }
RC_ROUTINE(0x0004D2, rc_task_slot19_object) { RC_TAIL_CALL(task_entry, 0x0004D2); }
RC_ROUTINE(0x0004DA, rc_task_slot20_object) { RC_TAIL_CALL(task_entry, 0x0004DA); }
RC_ROUTINE(0x0004E2, rc_task_slot21_object) { RC_TAIL_CALL(task_entry, 0x0004E2); }
RC_ROUTINE(0x0004EA, rc_task_slot22_object) { RC_TAIL_CALL(task_entry, 0x0004EA); }
RC_ROUTINE(0x0004F2, rc_task_slot23_object) { RC_TAIL_CALL(task_entry, 0x0004F2); }
RC_ROUTINE(0x0004FA, rc_task_slot24_object) { RC_TAIL_CALL(task_entry, 0x0004FA); }
RC_ROUTINE(0x000502, rc_task_slot25_object) { RC_TAIL_CALL(task_entry, 0x000502); }
RC_ROUTINE(0x00050A, rc_task_slot26_object) { RC_TAIL_CALL(task_entry, 0x00050A); }
RC_ROUTINE(0x000512, rc_task_slot27_object) { RC_TAIL_CALL(task_entry, 0x000512); }
RC_ROUTINE(0x00051A, rc_task_slot28_object) { RC_TAIL_CALL(task_entry, 0x00051A); }
RC_ROUTINE(0x000522, rc_task_slot29_object) { RC_TAIL_CALL(task_entry, 0x000522); }
RC_ROUTINE(0x00052A, rc_task_slot30_object) { RC_TAIL_CALL(task_entry, 0x00052A); }
RC_ROUTINE(0x000532, rc_task_slot31_object) { RC_TAIL_CALL(task_entry, 0x000532); }
RC_ROUTINE(0x00053A, rc_task_slot32_object) { RC_TAIL_CALL(task_entry, 0x00053A); }
RC_ROUTINE(0x000542, rc_task_slot33_object) { RC_TAIL_CALL(task_entry, 0x000542); }
RC_ROUTINE(0x00054A, rc_task_slot34_object) { RC_TAIL_CALL(task_entry, 0x00054A); }
RC_ROUTINE(0x000552, rc_task_slot35_object) { RC_TAIL_CALL(task_entry, 0x000552); }
RC_ROUTINE(0x00055A, rc_task_slot36_object) { RC_TAIL_CALL(task_entry, 0x00055A); }
RC_ROUTINE(0x000562, rc_task_slot37_object) { RC_TAIL_CALL(task_entry, 0x000562); }
RC_ROUTINE(0x00056A, rc_task_slot38_object) { RC_TAIL_CALL(task_entry, 0x00056A); }
RC_ROUTINE(0x000572, rc_task_slot39_object) { RC_TAIL_CALL(task_entry, 0x000572); }
RC_ROUTINE(0x00057A, rc_task_slot40_object) { RC_TAIL_CALL(task_entry, 0x00057A); }
RC_ROUTINE(0x000582, rc_task_slot41_object) { RC_TAIL_CALL(task_entry, 0x000582); }
RC_ROUTINE(0x00058A, rc_task_slot42_object) { RC_TAIL_CALL(task_entry, 0x00058A); }
RC_ROUTINE(0x000592, rc_task_slot43_object) { RC_TAIL_CALL(task_entry, 0x000592); }
RC_ROUTINE(0x00059A, rc_task_slot44_object) { RC_TAIL_CALL(task_entry, 0x00059A); }
RC_ROUTINE(0x0005A2, rc_task_slot45_object) { RC_TAIL_CALL(task_entry, 0x0005A2); }
RC_ROUTINE(0x0005AA, rc_task_slot46_object) { RC_TAIL_CALL(task_entry, 0x0005AA); }
RC_ROUTINE(0x0005B2, rc_task_slot47_object) { RC_TAIL_CALL(task_entry, 0x0005B2); }
RC_ROUTINE(0x0005BA, rc_task_slot48_object) { RC_TAIL_CALL(task_entry, 0x0005BA); }
RC_ROUTINE(0x0005C2, rc_task_slot49_object) { RC_TAIL_CALL(task_entry, 0x0005C2); }
RC_ROUTINE(0x0005CA, rc_task_slot50_object) { RC_TAIL_CALL(task_entry, 0x0005CA); }
RC_ROUTINE(0x0005D2, rc_task_slot51_object) { RC_TAIL_CALL(task_entry, 0x0005D2); }
RC_ROUTINE(0x0005DA, rc_task_slot52_object) { RC_TAIL_CALL(task_entry, 0x0005DA); }
RC_ROUTINE(0x0005E2, rc_task_slot53_object) { RC_TAIL_CALL(task_entry, 0x0005E2); }
RC_ROUTINE(0x0005EA, rc_task_slot54_object) { RC_TAIL_CALL(task_entry, 0x0005EA); }

// Slot 55: the second object pass
RC_ROUTINE(0x0005F2, rc_task_slot55_object_pass) { RC_TAIL_CALL(task_entry, 0x0005F2); }

// Slot 56: the player-side objects
RC_ROUTINE(0x0005FA, rc_task_slot56_player_objects) { RC_TAIL_CALL(task_entry, 0x0005FA); }

// Slot 57: the per-player pools
RC_ROUTINE(0x000602, rc_task_slot57_player_pools) { RC_TAIL_CALL(task_entry, 0x000602); }

// Slot 58: the stage end
RC_ROUTINE(0x00060A, rc_task_slot58_stage_end) { RC_TAIL_CALL(task_entry, 0x00060A); }

// Slot 59: the end-of-loop screens
RC_ROUTINE(0x000612, rc_task_slot59_loop_end) { RC_TAIL_CALL(task_entry, 0x000612); }

// Slot 60: the game flow
RC_ROUTINE(0x00061A, rc_task_slot60_game_flow) { RC_TAIL_CALL(task_entry, 0x00061A); }
