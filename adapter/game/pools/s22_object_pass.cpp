// Slot 55, the second object pass, once a main-loop pass after the player and object
// tasks: the object table and the single-cell pools are updated, freed part cells
// released, both staging lists flushed into the sprite list around the players'
// odd-frame step, the trails run and the players' afterimages drawn; then, outside flow
// state 11 and the special screens' hold, the 300-record screen object runs and, while
// the scripted sprite sequence is requested, that sequence replaces the rest of the
// pass: no bullet-cancel drawing and no shot record run or scrolled. Otherwise the pass
// draws the bullet-cancel object and ends in the shot loop.
#include "s22_shot_loop.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// The sequence record R = the task record + 2.
constexpr uint32_t kWait = 0, kShown = 2, kEntryOffset = 4, kScript = 6, kSprites = 10;
constexpr uint32_t kReload = 14, kEntries = 26, kEndOffset = 30, kRecordBytes = 32;
constexpr uint32_t kFirstWait = 60, kEndAt = 8, kEntryBytes = 8, kSpriteBytes = 6;
constexpr uint32_t kSpriteSize = 0x0101;
constexpr uint32_t kCurtainMove = 1;           // bit of w_curtain's first byte: its second phase
constexpr uint32_t kCurtainLeft = 0x012B;
constexpr uint32_t kAfterimage = 63;            // PlayerRecord byte: non-zero = afterimages

// The scripted sprite sequence, one frame (A5 = the task record). The record is set up
// on the first frame after the task was started; each script word shows one more entry
// of the sprite list after its wait, an end marker moves on to the next entry-table
// entry after the wait behind it, and at the end offset the sequence ends.
void sequence_step(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                             // 009E8C BSET #0,(A5)
    bset_b_m(CPU.a[5], 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[5] + 2);                                  // 009E90 LEA 2(A5),A6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x009E94, 0x009EC6);                                  // 009E94 BNE.S set up already
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWait, kFirstWait);                                                // 009E96 MOVE.W #60,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kShown, 0xFFFF);                                                   // 009E9A MOVE.W #-1,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kEntryOffset);                                                          // 009EA0 CLR.W 4(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kReload);                                                               // 009EA4 CLR.W 14(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kScript, OBJPASS_SEQ_SCRIPT);                                      // 009EA8 MOVE.L #script,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kSprites, OBJPASS_SEQ_SPRITES);                                    // 009EB0 MOVE.L #sprites,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kEntries, OBJPASS_SEQ_ENTRIES);                                    // 009EB8 MOVE.L #entries,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kEndOffset, kEndAt);                                               // 009EC0 MOVE.W #8,30(A6)

    RC_LABEL(0x009EC6);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6] + kWait));                       // 009EC6 TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009EC8, 0x009ECE);                                  // 009EC8 BEQ.S take
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWait, 1);                                                             // 009ECA SUBQ.W #1,(A6)
    RC_BRA_FWD(0x009ECC, 0x009F3E);                                                   // 009ECC BRA.S draw

    RC_LABEL(0x009ECE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kEntryOffset));                                          // 009ECE MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kEndOffset));                // 009ED2 CMP.W 30(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009ED6, 0x009F1E);                                  // 009ED6 BEQ.S end
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kReload));                     // 009ED8 TST.W 14(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009EDC, 0x009EF6);                                  // 009EDC BEQ.S next word
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kReload);                                                               // 009EDE CLR.W 14(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kShown, 0xFFFF);                                                   // 009EE2 MOVE.W #-1,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kEntries));       // 009EE8 MOVEA.L 26(A6),A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);                                // 009EEC ADDA.W D0,A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                        // 009EEE MOVE.L (A0)+,6(A6)
    v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m_nf(CPU.a[6] + kScript, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[0]); move_l_m(CPU.a[6] + kSprites, v);     // 009EF2 MOVE.L (A0),10(A6)

    RC_LABEL(0x009EF6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kShown, 1);                                                            // 009EF6 ADDQ.W #1,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kScript));        // 009EFA MOVEA.L 6(A6),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                         // 009EFE MOVE.W (A0)+,D0
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w(0, v);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x009F00, 0x009F14);                                  // 009F00 BPL.S a wait
    // An end marker: no new sprite; the next entry, after the wait behind the marker.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kShown, 1);                                                            // 009F02 SUBQ.W #1,2(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kEntryOffset, kEntryBytes);                                            // 009F06 ADDQ.W #8,4(A6)
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 2)); v = RW(CPU.a[0]); move_w_m(CPU.a[6] + kWait, v);     // 009F0A MOVE.W (A0),(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kReload, 1);                                                       // 009F0C MOVE.W #1,14(A6)
    RC_BRA_FWD(0x009F12, 0x009F3E);                                                   // 009F12 BRA.S draw

    RC_LABEL(0x009F14);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);                                          // 009F14 SUBQ.W #1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6] + kWait, CPU.d[0]);            // 009F16 MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kScript, CPU.a[0]);                                   // 009F18 MOVE.L A0,6(A6)
    RC_BRA_FWD(0x009F1C, 0x009F3E);                                                   // 009F1C BRA.S draw

    // The end: the request is taken back, the screen object goes on to its second phase
    // with its count, and the record is cleared (the set-up mark stays). The frame draws
    // nothing: the cleared record would draw one entry from address 0.
    RC_LABEL(0x009F1E);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m_nf(w_last_stage_begun);                                               // 009F1E CLR.W (w_last_stage_begun).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                            // 009F24 BSET #1,(w_curtain).L
    bset_b_m(w_curtain, kCurtainMove);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m_nf(w_curtain_count, kCurtainLeft);                                     // 009F2C MOVE.W #$012B,(w_curtain_count).L
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, kRecordBytes / 4 - 1);                                                             // 009F34 MOVEQ #7,D0
    RC_LABEL(0x009F36);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(CPU.a[6]); CPU.a[6] += 4;              // 009F36 CLR.L (A6)+
    RC_DBRA(0, 0x009F38, 0x009F36);                                                   // 009F38 DBRA D0
    RC_RTS();                                                                         // 009F3C RTS

    // Entries 0 to R+2 of the sprite list, at offsets taken as signed words.
    RC_LABEL(0x009F3E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kShown); move_w(7, v);                    // 009F3E MOVE.W 2(A6),D7
    RC_BCC_FWD(vxm_cond(CC_MI), 0x009F42, 0x009F68);                                  // 009F42 BMI.S none shown
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kSprites));       // 009F44 MOVEA.L 10(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                // 009F48 MOVEQ #0,D1: attribute
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(5, kSpriteSize);                                                    // 009F4A MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq_nf(6, 0);                                                                                // 009F4E MOVEQ #0,D6
    RC_LABEL(0x009F50);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(2, RW(CPU.a[0] + 4 + rc_sx_w(CPU.d[6])));                                          // 009F50 MOVE.W 4(A0,D6.W),D2
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(3, RW(CPU.a[0] + rc_sx_w(CPU.d[6])));                                              // 009F54 MOVE.W 0(A0,D6.W),D3
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(4, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[6])));                                          // 009F58 MOVE.W 2(A0,D6.W),D4
    RC_JSR_L(0x009F62, rc_sprite_add_regs);                                           // 009F5C JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, kSpriteBytes);                                          // 009F62 ADDQ.W #6,D6
    RC_DBRA(7, 0x009F64, 0x009F50);                                                   // 009F64 DBRA D7
    RC_LABEL(0x009F68);
    RC_RTS();                                                                         // 009F68 RTS
}

// A player's afterimages are drawn while it is present and its afterimage byte is set.
inline bool afterimages_wanted() {
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));                                // TST.W (A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) { return false; }  // BPL.S: absent
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAfterimage));                  // TST.B 63(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) { return false; }  // BEQ.S: none
    return true;
}

}  // namespace

void vxm_task_body_object_pass(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_JSR_L(0x0090F2, rc_objtab_update);                                             // 0090EC JSR rc_objtab_update
    RC_JSR_L(0x0090F8, rc_pool_ab_sweep);                                             // 0090F2 JSR: freed part cells
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_sprite_direct);                          // 0090F8 CLR.W (w_sprite_direct).L
    RC_JSR_L(0x009104, rc_bonus_update_all);                                          // 0090FE JSR: into the staging lists
    RC_JSR_L(0x00910A, rc_fragment_update_all);                                       // 009104 JSR
    RC_JSR_L(0x009110, rc_attached_fx_update_all);                                    // 00910A JSR
    RC_JSR_L(0x009116, rc_staging_a_flush);                                           // 009110 JSR
    RC_JSR_L(0x00911C, rc_players_odd_frame_step);                                    // 009116 JSR: odd frames only
    RC_JSR_L(0x009122, rc_staging_b_flush);                                           // 00911C JSR
    RC_JSR_L(0x009128, rc_trail_update_all);                                          // 009122 JSR

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player1);                                    // 009128 LEA (w_player1).L,A6
    if (afterimages_wanted()) RC_BSR(0x00913C, rc_pos_trail_draw_p1);                 // 912E..9138 BSR.W
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player2);                                    // 00913C LEA (w_player2).L,A6
    if (afterimages_wanted()) RC_BSR(0x009150, rc_pos_trail_draw_p2);                 // 9142..914C BSR.W

    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 11);                     // 009150 CMPI.W #11,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009158, 0x009172);                                  // 009158 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));                         // 00915A TST.W (w_players_held).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x009160, 0x009172);                                  // 009160 BNE.S
    RC_JSR_L(0x009168, rc_curtain_pass);                                                    // 009162 JSR: the screen object
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_last_stage_begun));                     // 009168 TST.W (w_last_stage_begun).L
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                                            // 00916E BNE.W the sequence
        RC_TAIL_CALL(sequence_step);
    }
    RC_LABEL(0x009172);
    RC_JSR_L(0x009178, rc_cancel_obj_draw);                                           // 009172 JSR
    RC_TAIL_CALL(vxm_shot_loop);                                                      // 9178 the shot loop, to the RTS
}

RC_ROUTINE(0x0090EC, rc_object_pass) { RC_TAIL_CALL(vxm_task_body_object_pass, 0x0090EC); }
