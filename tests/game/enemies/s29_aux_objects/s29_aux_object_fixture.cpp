/*
 * Prepares the rig for tests of one multi-part object and runs its routines, through the object
 * task or directly on a hand-built record. aux_begin comes first, then aux_start or aux_direct;
 * the part helpers follow the pointer at record +6, so it must be set before they are used. Each
 * direct call leaves its trace in the rig's entry log, which aux_calls filters and aux_own_cycles
 * reduces to a cycle count.
 */
#include "s29_aux_object_fixture.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

void aux_begin(uint32_t count_word, uint32_t position) {
    enemy_begin();
    vxm_test_template_for_aux_object_init(vxm_program_rom);
    vxm_test_burst_times_for_aux_object_init(vxm_program_rom);
    vxm_test_colour_loads_for_aux_object_opening(vxm_program_rom);
    vxm_test_fade_sources_for_aux_object_opening(vxm_program_rom);
    vxm_test_waypoints_for_aux_object_moves(vxm_program_rom);
    vxm_test_muzzles_for_shot_gun_update(vxm_program_rom);
    enemy_kind(AUX_KIND, count_word, AUX_INIT, AUX_UPDATE);
    enemy_stage_path(0, AUX_PATH, position, enemy_script_then_stand(0, 0, 1, 0x40));
}

EnemyPass aux_start() {
    enemy_task({AUX_SLOT, AUX_KIND, 0, AUX_PATH});
    return enemy_pass(AUX_SLOT);
}

uint32_t aux_record() { return enemy_record(AUX_SLOT); }

uint32_t aux_part(int n) { return vxm_rig_r32(aux_record() + 6) + 32u * (uint32_t)n; }

void aux_direct() {
    enemy_task({AUX_SLOT, AUX_KIND, 0, AUX_PATH});
    vxm_rig_w8(aux_record() + 4, 20);
    vxm_rig_w32(aux_record() + 6, AUX_DIRECT_PARTS);
    // Clears 672 bytes in longs, parts 0 to 20, so a case starts without fields left by an earlier
    // one.
    for (uint32_t b = 0; b < 21 * 32; b += 4) vxm_rig_w32(AUX_DIRECT_PARTS + b, 0);
    vxm_rig_trace_entries(true);
}

int aux_call(uint32_t entry, int part) {
    // Restarts the trace for this call; aux_own_cycles relies on log entry 0 being `entry` itself.
    vxm_rig_trace_entries(true);
    CPU.a[5] = aux_record();
    CPU.a[6] = aux_part(part);
    return vxm_rig_call(entry);
}

std::vector<VxmRigCall> aux_calls(uint32_t address) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address) out.push_back(c);
    return out;
}

uint64_t aux_own_cycles(uint32_t entry, int part, uint32_t code_to) {
    if (aux_call(entry, part) != 0) return 0;
    const std::vector<VxmRigCall>& log = vxm_rig_entry_log();
    if (log.empty() || log[0].address != entry) return 0;
    uint64_t own = log[0].cycles_out - log[0].cycles_in;
    // The calls that begin inside an earlier one are that one's (its calls and the
    // routines it ended in, whatever return address they found on the stack).
    uint64_t busy_until = 0;
    for (size_t i = 1; i < log.size(); ++i) {
        const VxmRigCall& c = log[i];
        // With a callee at cycles 100 to 160 and a nested one at 120 to 140, the nested one is
        // skipped: 60 comes off, not 80.
        if (c.cycles_in < busy_until) continue;
        busy_until = c.cycles_out;
        if ((c.ret >= entry && c.ret < code_to) || c.ret == log[0].ret) own -= c.cycles_out - c.cycles_in;
    }
    return own;
}
