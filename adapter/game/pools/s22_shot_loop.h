// The shot loop, the end of slot 55's object pass: the 72 player shot records (player 1's
// 36, then player 2's, 40 bytes apart) each go by their kind (status bits 0-3) through
// one of two 14-entry tables of branches, the one for normal play or, in flow state 11,
// its twin. A handler is entered by the loop's jump with A6 = the record, D0.w = its
// status, D1 = 4 x kind, D6.w = the view's y change and D7.w = the records after it
// (35-0: player 2's), and goes on with the next record itself.
//
// Walking records whose handlers continue the walk: one native loop (vxm_walk.h). A
// handler ends with RC_SHOT_NEXT at its own copy of the next-record step; the loop's jump
// then goes on with the next record of the table chosen when the loop began, or the
// routine has returned.
#pragma once
#include <cstdint>

#include "vxm_rc.h"
#include "vxm_walk.h"

constexpr uint32_t VXM_SHOT_RECORD_BYTES = 40;
constexpr uint32_t VXM_SHOT_RECORDS = 72;
constexpr uint32_t VXM_SHOT_TABLE_PLAY = 0x0091B0;       // normal play
constexpr uint32_t VXM_SHOT_TABLE_SCRIPTED = 0x00A6BE;   // while w_flow_state is 11
// The check points of the next-record copies in front of the kind-0 handlers.
constexpr uint32_t VXM_SHOT_NEXT_PLAY_KIND0 = 0x0091F8;
constexpr uint32_t VXM_SHOT_NEXT_SCRIPTED_KIND0 = 0x00A72A;

// The loop, from its first record; a tail body (vxm_rc.h), whose end is the RTS of the
// routine it ends.
void vxm_shot_loop(RcCallScope);

// The next-record step as a handler's copy does it, with its DBRA at `from`:
// LEA 40(A6),A6 ; DBRA D7,scan (a check point, "goes on") or, with D7 run out, the
// routine's RTS ("returned").
inline void vxm_shot_next_record(uint32_t from) {
    RC_CYC(vxm_t_lea(EA_D16));
    vxm_cpu.a[6] += VXM_SHOT_RECORD_BYTES;
    vxm_walk_dbra(7, from);
}

// A handler's last act: its copy of the next-record step, then the native return to the
// loop. The handlers of both tables end with it; the loop goes on with the scan of the
// table it chose.
#define RC_SHOT_NEXT(from)                                                            \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        vxm_shot_next_record(from);                                                   \
        return;                                                                       \
    } while (0)
