// The auxiliary multi-part object's phase table: twelve four-byte branch entries at
// 0x01EFB0, read as two halves of six by the controller's computed call. Each entry is a
// BRA.W to its phase handler; the other words of the table are no entries.
//   First half:  fan and ring, parts 2 and 3, fan and ring, parts 2 and 3, fan and ring,
//                parts 2 and 3.
//   Second half: fan and ring, spray, turrets, fan and ring, spray, turrets.
#include "vxm_rc.h"
#include "vxm_routines.h"

RC_ROUTINE(0x01EFB0, rc_01efb0) { RC_BRA_TAIL(rc_020224); }
RC_ROUTINE(0x01EFB4, rc_01efb4) { RC_BRA_TAIL(rc_0204a4); }
RC_ROUTINE(0x01EFB8, rc_01efb8) { RC_BRA_TAIL(rc_020224); }
RC_ROUTINE(0x01EFBC, rc_01efbc) { RC_BRA_TAIL(rc_0204a4); }
RC_ROUTINE(0x01EFC0, rc_01efc0) { RC_BRA_TAIL(rc_020224); }
RC_ROUTINE(0x01EFC4, rc_01efc4) { RC_BRA_TAIL(rc_0204a4); }
RC_ROUTINE(0x01EFC8, rc_01efc8) { RC_BRA_TAIL(rc_020224); }
RC_ROUTINE(0x01EFCC, rc_01efcc) { RC_BRA_TAIL(rc_020384); }
RC_ROUTINE(0x01EFD0, rc_01efd0) { RC_BRA_TAIL(rc_020630); }
RC_ROUTINE(0x01EFD4, rc_01efd4) { RC_BRA_TAIL(rc_020224); }
RC_ROUTINE(0x01EFD8, rc_01efd8) { RC_BRA_TAIL(rc_020384); }
RC_ROUTINE(0x01EFDC, rc_01efdc) { RC_BRA_TAIL(rc_020630); }
