// The auxiliary multi-part object's turret volley: eight bullets from one muzzle point,
// ten 256-step units apart and centred on the turret's direction. Part 0's status bit 1
// is held set around each fire call, so bullet set B fires its spread form.
//
// Layout (no listing): one straight run from the entry to its RTS at 0x020856. The
// library lies more than 32 KB away (JSR (xxx).L).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDirection = 27, kSpreadBit = 1;
constexpr uint32_t kSetAShot = 0x00010011, kSetBShot = 0xFFFE0011;
constexpr uint32_t kFirstOffset = 35, kStep = 10;
constexpr int kShots = 8;

}  // namespace

// A5 = the TaskRecord, A6 = the turret part, D6.b = its sector offset (4 or 8).
//   JSR (rc_window_test).L ; BCS.S out ; MOVE.B 27(A6),D1 ; MOVEQ #0,D7 ; MOVE.B D1,D7 ;
//   ADD.B D6,D7 ; LSR.B #4,D7 ; LSL.W #2,D7 ; MOVE.L 6(A6),D2 ; LEA ($027D70).L,A0 ;
//   ADD.L 0(A0,D7.W),D2 ; MOVEQ #0,D3 ; MOVE.L #$00010011,D0 ; TST.W (w_bullet_set).L ;
//   BEQ.S a ; MOVE.L #$FFFE0011,D0 ; a: SUBI.B #35,D1 ; MOVEQ #7,D5 ; MOVEA.L 6(A5),A0 ;
//   shot: BSET #1,(A0) ; JSR (rc_bullet_fire_fine).L ; BCLR #1,(A0) ; ADDI.B #10,D1 ;
//   DBRA D5,shot ; out: RTS                                                    (207FC-20858)
RC_ROUTINE(0x0207FC, rc_aux_turret_volley) {
    RC_JSR_L(0x020802, rc_window_test);                                                   // 207FC
    RC_BCC_RTS(vxm_cond(CC_CS), 0x020802, 0x020856);                                      // 20802
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDirection));           // 20804
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                     // 20808
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);                             // 2080A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(7, CPU.d[6]);                                // 2080C
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(7, 4);                                               // 2080E
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(7, 2);                                               // 20810
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // 20812
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                              // 20816
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));       // 2081C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 20820
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSetAShot);                           // 20822
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                               // 20828
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02082E, 0x020836);                                      // 2082E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSetBShot);                           // 20830
    RC_LABEL(0x020836);
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, kFirstOffset);                                // 20836
    RC_CYC(VXM_T_MOVEQ); moveq(5, kShots - 1);                                            // 2083A
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));    // 2083C
    RC_LABEL(0x020840);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[0] + PartRecord::status, kSpreadBit);   // 20840
    RC_JSR_L(0x02084A, rc_bullet_fire_fine);                                              // 20844
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[0] + PartRecord::status, kSpreadBit);   // 2084A
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, kStep);                                       // 2084E
    RC_DBRA(5, 0x020852, 0x020840);                                                       // 20852
    RC_RTS();                                                                             // 20856
}
