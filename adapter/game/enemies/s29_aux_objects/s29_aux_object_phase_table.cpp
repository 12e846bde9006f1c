// The auxiliary multi-part object's phase table: twelve four-byte branch entries at
// 0x01EFB0, read as two halves of six by the controller's computed call. Each entry is a
// BRA.W to its phase handler; the other words of the table are no entries.
//   First half:  fan and ring, parts 2 and 3, fan and ring, parts 2 and 3, fan and ring,
//                parts 2 and 3.
//   Second half: fan and ring, spray, turrets, fan and ring, spray, turrets.
#include "vxm_rc.h"
#include "vxm_routines.h"

RC_ROUTINE(0x01EFB0, rc_aux_phase0_fan_ring) { RC_BRA_TAIL(rc_aux_fan_ring_phase); }
RC_ROUTINE(0x01EFB4, rc_aux_phase1_jab) { RC_BRA_TAIL(rc_aux_jab_phase); }
RC_ROUTINE(0x01EFB8, rc_aux_phase2_fan_ring) { RC_BRA_TAIL(rc_aux_fan_ring_phase); }
RC_ROUTINE(0x01EFBC, rc_aux_phase3_jab) { RC_BRA_TAIL(rc_aux_jab_phase); }
RC_ROUTINE(0x01EFC0, rc_aux_phase4_fan_ring) { RC_BRA_TAIL(rc_aux_fan_ring_phase); }
RC_ROUTINE(0x01EFC4, rc_aux_phase5_jab) { RC_BRA_TAIL(rc_aux_jab_phase); }
RC_ROUTINE(0x01EFC8, rc_aux_phase6_fan_ring) { RC_BRA_TAIL(rc_aux_fan_ring_phase); }
RC_ROUTINE(0x01EFCC, rc_aux_phase7_spray) { RC_BRA_TAIL(rc_aux_spray_phase); }
RC_ROUTINE(0x01EFD0, rc_aux_phase8_turrets) { RC_BRA_TAIL(rc_aux_turret_phase); }
RC_ROUTINE(0x01EFD4, rc_aux_phase9_fan_ring) { RC_BRA_TAIL(rc_aux_fan_ring_phase); }
RC_ROUTINE(0x01EFD8, rc_aux_phase10_spray) { RC_BRA_TAIL(rc_aux_spray_phase); }
RC_ROUTINE(0x01EFDC, rc_aux_phase11_turrets) { RC_BRA_TAIL(rc_aux_turret_phase); }
