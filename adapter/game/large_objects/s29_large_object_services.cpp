// The three library routines that every large object calls at its start and its end:
// the text layer filled with the blank tile, the gauge taken off the status display with
// its counters reset, and the flags that say a large object has been beaten. Behind them
// lies the auxiliary object's colour-load table, which the translation took for two
// routine entries; its bytes are no code, and those entries stop where the decoding runs
// into bytes that are no instruction at all.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFirstCell = 0x705E9C;   // row 30, column 39, through the layer's upper mirror
constexpr uint32_t kBlank = 0x40000009;
constexpr uint32_t kRowStep = 0x100, kMapMask = 0x3FFF;
constexpr uint32_t kColumnBits = 0x00FC, kKeptBits = 0x3F03;
constexpr uint32_t kSaved = 0x017F;          // D0-D6 and A0
constexpr uint32_t kVitality = 22;           // TaskRecord long +22
constexpr uint32_t kCounterReset = 23;
constexpr uint32_t kColourLoadStop = 0x0200A0;

}  // namespace

// Fills rows 30-59, columns 0-39 with the blank tile, column by column from the right.
// Both steps wrap inside the 16 KB map, so every cell after the first is written through
// the layer's lower addresses.
//   MOVEM.L D0-D6/A0,-(A7) ; LEA ($705E9C).L,A0 ; MOVE.L #$40000009,D0 ; MOVEQ #39,D1 ;
//   col: MOVE.L A0,D4 ; MOVEQ #29,D2 ;
//   row: MOVE.L D0,(A0) ; MOVE.L A0,D3 ; ADDI.W #$100,D3 ; ANDI.W #$3FFF,D3 ; MOVEA.L D3,A0 ;
//   DBRA D2,row ; MOVE.W D4,D5 ; SUBQ.W #4,D5 ; ANDI.W #$FC,D5 ; ANDI.W #$3F03,D4 ;
//   OR.W D5,D4 ; MOVEA.L D4,A0 ; DBRA D1,col ; MOVEM.L (A7)+,D0-D6/A0 ; RTS   (up to 1FD7C)
RC_ROUTINE(0x01FD3A, rc_text_layer_fill_40x30) {
    RC_MOVEM_PUSH_L(kSaved);                                                    // 1FD3A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFirstCell);                             // 1FD3E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBlank);                    // 1FD44
    RC_CYC(VXM_T_MOVEQ); moveq(1, 39);                                          // 1FD4A
    RC_LABEL(0x01FD4C);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);                   // 1FD4C
    RC_CYC(VXM_T_MOVEQ); moveq(2, 29);                                          // 1FD4E
    RC_LABEL(0x01FD50);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);         // 1FD50
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(3, CPU.a[0]);                   // 1FD52
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kRowStep);                          // 1FD54
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, kMapMask);                          // 1FD58
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[3]);                  // 1FD5C
    RC_DBRA(2, 0x01FD5E, 0x01FD50);                                             // 1FD5E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);                   // 1FD62
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 4);                                 // 1FD64
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, kColumnBits);                       // 1FD66
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, kKeptBits);                         // 1FD6A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(4, CPU.d[5]);                       // 1FD6E
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[4]);                  // 1FD70
    RC_DBRA(1, 0x01FD72, 0x01FD4C);                                             // 1FD72
    RC_MOVEM_POP_L(kSaved);                                                     // 1FD76
    RC_RTS();                                                                   // 1FD7A
}

// Hides the gauge (the caller's vitality and the gauge long at -1), clears the amount
// handed to the score display, and resets the hit counters only while a run of hits is
// being counted (a positive count). Leaves D0 = 0, or 23 after the reset.
//   MOVEQ #-1,D0 ; MOVE.L D0,22(A5) ; MOVE.L D0,(w_gauge_value).L ; MOVEQ #0,D0 ;
//   MOVE.L D0,(w_bonus_amount).L ; TST.W (w_hit_count).L ; BLE.S rts ;
//   MOVE.W #$FFFF,(w_hit_count).L ; MOVEQ #23,D0 ; MOVE.W D0,(w_hit_age).L ;
//   MOVE.W D0,(w_hit_timer).L ; rts: RTS                                     (up to 1FDB6)
RC_ROUTINE(0x01FD82, rc_gauge_hide_reset) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);                                          // 1FD82
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, CPU.d[0]);   // 1FD84
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_gauge_value, CPU.d[0]);   // 1FD88
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                           // 1FD8E
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_bonus_amount, CPU.d[0]);  // 1FD90
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));                      // 1FD96
    RC_BCC_FWD(vxm_cond(CC_LE), 0x01FD9C, 0x01FDB4);                            // 1FD9C
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_count, 0xFFFF);      // 1FD9E
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCounterReset);                               // 1FDA6
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_hit_age, CPU.d[0]);       // 1FDA8
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_hit_timer, CPU.d[0]);     // 1FDAE
    RC_LABEL(0x01FDB4);
    RC_RTS();                                                                   // 1FDB4
}

// Raises the defeat flags: bit 5 of both player records, bit 3 of the event flags, bit 8
// of the flow flags, and the scroll-follow word. It only sets, so a second call is idle.
//   ORI.B #$20,(w_player1).L ; ORI.B #$20,(w_player2).L ; ORI.B #8,(w_event_flags).L ;
//   ORI.B #1,(w_flow_flags).L ; MOVE.W #1,(w_scroll_follow_mode).L ; RTS   (up to 1FDE2)
RC_ROUTINE(0x01FDB8, rc_set_defeat_flags) {
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_player1, 0x20);                   // 1FDB8
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_player2, 0x20);                   // 1FDC0
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x08);               // 1FDC8
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_flow_flags, 0x01);                // 1FDD0
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);  // 1FDD8
    RC_RTS();                                                                   // 1FDE0
}

// The colour-load table's bytes taken as code; the stop is all they show.
RC_ROUTINE(0x01FFAC, rc_aux_colour_table_as_code_1) { vxm_throw_untraced(kColourLoadStop); }
RC_ROUTINE(0x020000, rc_aux_colour_table_as_code_2) { vxm_throw_untraced(kColourLoadStop); }
