// The firing code of each kind of satellite pair: entered by a branch from the fire
// decision of the kind's handler with A6 = the second sub-record, A4 = the PlayerRecord
// and D7 = 1 for player 1, 0 for player 2; it puts one shot per record into the
// player's shot list and returns to the handler's caller.
#pragma once
#include "vxm_rc.h"

void vxm_subrec_fire_kind0(RC_TAIL_SCOPE);
void vxm_subrec_fire_kind1(RC_TAIL_SCOPE);
void vxm_subrec_fire_kind2(RC_TAIL_SCOPE);
