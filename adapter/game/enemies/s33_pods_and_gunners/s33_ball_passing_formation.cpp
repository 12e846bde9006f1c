// The ball-passing pod formation: ten pods (body and second record each, parts 2k and
// 2k + 1) that circle ten home points, and a ball (part 20). When every pod has settled
// to speed 4 and every rest countdown has run out, the carrier backs away, lunges and
// throws the ball toward the home point of a pod drawn from its own list; that pod
// steers at the ball once it is near, catches it on contact and becomes the carrier.
// The pods share pod 0's hit points; used up, the formation scores BCD 0x30 and is
// gone in the same frame, without an explosion.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 20;                 // part count less one: 21 parts whatever A5+4 says
constexpr uint32_t kStartPos = 0x28001E00;
constexpr uint32_t kPods = 10, kPodBytes = 64, kBallOffset = 640;

// PartRecord (a pod's body; its second record's byte +2 is the rest countdown).
constexpr uint32_t kColour = 2, kPos = 6, kX = 6, kY = 8, kBoxRight = 16, kBoxLeft = 18, kBoxDown = 20,
                   kBoxUp = 22, kHitPoints = 24, kSpeed = 26, kDir = 27, kRole = 31;
constexpr uint32_t kRest = 32 + 2;
// TaskRecord.
constexpr uint32_t kFirstPart = 6, kPodNumber = 22, kBall = 24, kWindUp = 28, kLunge = 29, kUnread30 = 30, kTarget = 32,
                   kBits = 56, kFormation = 57;
constexpr uint32_t kFlyingBit = 0, kAtRestBit = 1;   // of +57
// Role bits of byte +31.
constexpr uint32_t kCarrierBit = 0, kThrowingBit = 1, kCatcherBit = 2, kNearBit = 3, kBrakeBit = 4;

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3, kColourNormal = 0x29, kColourFlash = 0x3B;
constexpr uint32_t kCollectors = 0x47FF7, kCollector = 0x7FFF;   // nine times 0x7FFF
constexpr uint32_t kBcd = 0x30;
constexpr uint32_t kRestSpeed = 4, kWindUpSpeed = 10, kLungeSpeed = 32, kHomingSpeed = 16;
constexpr uint32_t kWindUpFrames = 16, kLungeFrames = 5, kThrowReload = 0x1005, kCatchRest = 32;
constexpr uint32_t kNear = 0x1800;

uint32_t pod(uint32_t k) { return CPU.a[6] + kPodBytes * k; }

// BTST #bit,31(A6): true when the role bit is set.
bool role_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[6] + kRole), bit);
}

// D2, D3 := home point D0.w (the pod number), as LSL.W #2,D0 ; LEA $02A24E(PC),A0 ;
// MOVE.W 0(A0,D0.W),D2 ; MOVE.W 2(A0,D0.W),D3.
void home_point() {
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BALL_POD_HOMES);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[0])));
}

// One edge of the contact test: (a.c - a.minus <= b.c + b.plus) with signed words, as
// MOVE.W c(Aa),D0 ; SUB.W minus(Aa),D0 ; MOVE.W c(Ab),D1 ; ADD.W plus(Ab),D1 ; CMP.W D1,D0.
// Returns whether the BGT.S that follows is taken (no contact).
bool edge_apart(uint32_t a, uint32_t b, uint32_t coord, uint32_t minus, uint32_t plus) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(a + coord));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(a + minus));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(b + coord));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(b + plus));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);
    return RC_BCC_FOLDED(vxm_cond(CC_GT));
}

}  // namespace

// Init: pod 0 as the carrier and pods 1-9, all at the start point, pods 1-9 as damage
// collectors, then the ball, and the throw's timers. A task given fewer than 21 cells
// ends at once, before it writes one.
//   029D4A LEA $029CF4(PC),A0 ; MOVEQ #1,D7 ; 029D50 JSR (rc_part_setup_n).L ;
//   029D56 ORI.B #1,31(A6) ; MOVE.L #$28001E00,6(A6) ; MOVEQ #8,D6 ;
//   029D66 pods: LEA 64(A6),A6 ; LEA $029CF4(PC),A0 ; MOVEQ #1,D7 ; 029D70 JSR (rc_part_setup_n).L ;
//   MOVE.W #$7FFF,24(A6) ; MOVE.L #$28001E00,6(A6) ; 029D84 DBRA D6,pods ;
//   029D88 LEA 64(A6),A6 ; LEA $029D2C(PC),A0 ; MOVEQ #0,D7 ; 029D92 JSR (rc_part_setup_n).L ;
//   MOVE.L A6,24(A5) ; LEA -640(A6),A6 ; CLR.W 22(A5) ; MOVE.B #16,28(A5) ; MOVE.B #5,29(A5) ;
//   CLR.W 30(A5) ; CLR.W 32(A5) ; CLR.W 56(A5) ; 029DBC RTS
RC_ROUTINE(0x029D4A, rc_ball_formation_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BALL_POD_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_JSR_L(0x029D56, rc_part_setup_n);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kRole, 1u << kCarrierBit);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, kStartPos);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 8);
    RC_LABEL(0x029D66);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPodBytes);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BALL_POD_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_JSR_L(0x029D76, rc_part_setup_n);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kCollector);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, kStartPos);
    RC_DBRA(6, 0x029D84, 0x029D66);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPodBytes);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BALL_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x029D98, rc_part_setup_n);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kBall, CPU.a[6]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kBallOffset);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPodNumber);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWindUp, kWindUpFrames);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kLunge, kLungeFrames);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnread30);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTarget);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBits);
    RC_RTS();
}

// Update: see the file's head. Pod 0's body is moved with the view by the object task,
// pods 1-9 by D6 (the view's move, 0 in the first pass), the flying ball after its own
// move; the carried ball takes the carrier's position.
//   029DC4 MOVE.B (A6),D1 ; OR.B 64(A6),D1 ... OR.B 576(A6),D1 ; ANDI.B #$1C,D1 ; 029DEE BEQ.W nohit ;
//   029DF2 ANDI.B #$E3,(A6) ; ANDI.B #$E3,64(A6) ... 576(A6) ; 029E2C MOVEA.L #$47FF7,A2 ;
//   SUBA.W 88(A6),A2 ... SUBA.W 600(A6),A2 ; MOVE.W A2,D7 ; MOVE.W #$7FFF,88(A6) ... 600(A6) ;
//   MOVE.W #$7FFF,D0 ; 029E92 JSR (rc_kill_award).L ; MOVEQ #$3B,D0 ; EOR.B D0,2(A6) ...
//   EOR.B D0,578(A6) ; SUB.W D7,24(A6) ; 029EC6 BPL.S rest ; MOVEQ #$30,D0 ;
//   029ECA JSR (rc_kill_award_chain).L ; JMP (rc_048b0c).L ;
//   029ED6 nohit: MOVE.B #$29,2(A6) ... MOVE.B #$29,578(A6) ;
//   029F12 rest: BTST #1,57(A5) ; BNE.W passes ; MOVE.B 26(A6),D1 ; SUBQ.B #4,D1 ;
//   (MOVE.B 90(A6),D0 ; SUBQ.B #4,D0 ; OR.B D0,D1 ... 602(A6)) ; 029F6A BNE.W passes ;
//   029F6E (TST.B 34(A6) ; BEQ.S + ; SUBQ.B #1,34(A6) ... 610(A6), 10 bytes a pod) ;
//   029FD2 MOVE.B 34(A6),D0 ; OR.B 98(A6),D0 ... OR.B 610(A6),D0 ; BNE.S passes ; ORI.B #2,57(A5) ;
//   02A002 passes: CLR.W 22(A5) ; MOVEQ #0,D6 ; MOVEQ #9,D7 ;
//   02A00A pass: MOVEQ #$0A,D0 ; AND.B 31(A6),D0 ; BNE.S carry ; MOVE.W 22(A5),D0 ; LSL.W #2,D0 ;
//   LEA $02A24E(PC),A0 ; MOVE.W 0(A0,D0.W),D2 ; MOVE.W 2(A0,D0.W),D3 ; 02A024 JSR (rc_dir_to_point_64).L ;
//   02A02A JSR (rc_turn_obj_dir_64).L ; MOVE.B D1,27(A6) ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.S carry ; CMPI.B #4,26(A6) ; BEQ.S carry ; SUBQ.B #1,26(A6) ;
//   02A04A carry: BTST #0,31(A6) ; BEQ.S throw ; MOVEA.L 24(A5),A1 ; MOVE.L 6(A6),6(A1) ;
//   BTST #1,31(A6) ; BNE.S throw ; BTST #1,57(A5) ; BEQ.S throw ; ORI.B #2,31(A6) ;
//   MOVE.W 22(A5),D0 ; LSL.W #2,D0 ; LEA $02A276(PC),A0 ; MOVEA.L 0(A0,D0.W),A1 ;
//   02A080 JSR (rc_random_tab64c).L ; ADD.W D0,D0 ; MOVE.W 0(A1,D0.W),D0 ; MOVE.W D0,32(A5) ;
//   LSL.W #2,D0 ; LEA $02A24E(PC),A0 ; MOVE.W 0(A0,D0.W),D2 ; MOVE.W 2(A0,D0.W),D3 ;
//   02A09E JSR (rc_dir_to_point_64).L ; MOVEA.L 24(A5),A1 ; MOVE.B D1,27(A1) ;
//   02A0AC throw: BTST #1,31(A6) ; BEQ.S catch ; MOVEA.L 24(A5),A1 ; MOVE.B 27(A1),D0 ; TST.B 28(A5) ;
//   BEQ.S lunge ; SUBQ.B #1,28(A5) ; ADDI.B #32,D0 ; ANDI.B #$3F,D0 ; MOVE.B D0,27(A6) ;
//   MOVE.B #10,26(A6) ; BRA.S catch ; 02A0DA lunge: TST.B 29(A5) ; BEQ.S release ; SUBQ.B #1,29(A5) ;
//   MOVE.B D0,27(A6) ; MOVE.B #32,26(A6) ; BRA.S catch ; 02A0F0 release: MOVE.W #$1005,28(A5) ;
//   ORI.B #1,57(A5) ; ANDI.B #$FC,31(A6) ; MOVE.B #4,26(A6) ; MOVE.W 32(A5),D0 ; LSL.W #6,D0 ;
//   MOVEA.L 6(A5),A1 ; ORI.B #4,31(A1,D0.W) ;
//   02A118 catch: BTST #2,31(A6) ; BEQ.W brake ; MOVEA.L 24(A5),A0 ; MOVE.W 6(A0),D2 ;
//   MOVE.W 8(A0),D3 ; 02A12E JSR (rc_dist_to_point).L ; CMPI.W #$1800,D0 ; BGE.W brake ;
//   ORI.B #8,31(A6) ; 02A142 JSR (rc_dir_to_point_64).L ; MOVE.B D1,27(A6) ; MOVE.B #16,26(A6) ;
//   (MOVE.W 6(A0),D0 ; SUB.W 18(A0),D0 ; MOVE.W 6(A6),D1 ; ADD.W 16(A6),D1 ; CMP.W D1,D0 ;
//   BGT.S brake: the same with A0/A6 exchanged, then with 8, 22 and 20) ; ANDI.B #$F3,31(A6) ;
//   ANDI.B #$FE,57(A5) ; ORI.B #$11,31(A6) ; MOVE.B 27(A0),27(A6) ; MOVE.B #16,26(A6) ;
//   02A1C0 brake: BTST #4,31(A6) ; BEQ.S move ; TST.B 29(A5) ; BEQ.S braked ; SUBQ.B #1,29(A5) ;
//   SUBQ.B #1,26(A6) ; BRA.S move ; 02A1D8 braked: MOVE.B #5,29(A5) ; ANDI.B #$FD,57(A5) ;
//   MOVE.B #32,34(A6) ; ANDI.B #$EF,31(A6) ;
//   02A1F0 move: SUB.W D6,8(A6) ; 02A1F4 JSR (rc_obj_move).L ; 02A1FA JSR (rc_staging_b_add_obj).L ;
//   LEA 64(A6),A6 ; ADDQ.W #1,22(A5) ; MOVE.W (w_view_y_delta).L,D6 ; 02A20E DBRA D7,pass ;
//   02A212 BTST #0,57(A5) ; BEQ.S draw ; 02A21A JSR (rc_obj_move).L ; SUB.W D6,8(A6) ;
//   02A224 draw: JMP (rc_staging_b_add_obj).L
RC_ROUTINE(0x029DC4, rc_ball_formation_update) {
    // The hit test over the ten bodies.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(pod(k)));
    }
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitMarks);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x029DEE, 0x029ED6);

    // A hit frame: the marks cleared, pods 1-9's damage collected, one award for all,
    // the flash, and the shared pool lowered.
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(pod(k), kHitClear);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_AN, 4)); movea_l(2, kCollectors);
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(pod(k) + kHitPoints));
    }
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 2)); move_w(7, CPU.a[2]);
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(pod(k) + kHitPoints, kCollector);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCollector);
    RC_JSR_L(0x029E98, rc_kill_award);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourFlash);
    for (uint32_t k = 0; k < kPods; ++k) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(pod(k) + kColour, CPU.d[0]);
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x029EC6, 0x029F12);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x029ED0, rc_kill_award_chain);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x029ED6);
    for (uint32_t k = 0; k < kPods; ++k) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(pod(k) + kColour, kColourNormal);
    }

    // The rest check: the countdowns run only while all ten pods are at speed 4.
    RC_LABEL(0x029F12);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCCW_FWD(btst_b(RB(CPU.a[5] + kFormation), kAtRestBit), 0x029F18, 0x02A002);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kSpeed));
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, kRestSpeed);
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(pod(k) + kSpeed));
        RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, kRestSpeed);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); or_b(1, CPU.d[0]);
    }
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x029F6A, 0x02A002);
    for (uint32_t k = 0; k < kPods; ++k) {
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(pod(k) + kRest));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
            RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(pod(k) + kRest, 1);
        }
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kRest));
    for (uint32_t k = 1; k < kPods; ++k) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(pod(k) + kRest));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x029FFA, 0x02A002);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kFormation, 1u << kAtRestBit);

    // The pods, pod 0 first; each phase tests the role byte as the one before left it.
    RC_LABEL(0x02A002);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPodNumber);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 9);
    RC_LABEL(0x02A00A);
    // Homing toward the pod's home point, slowing every fourth frame toward speed 4.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1u << kThrowingBit | 1u << kNearBit);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kRole));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02A010, 0x02A04A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPodNumber));
    home_point();
    RC_JSR_L(0x02A02A, rc_dir_to_point_64);
    RC_JSR_L(0x02A030, rc_turn_obj_dir_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02A03C, 0x02A04A);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kRestSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A044, 0x02A04A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);

    // Carrying: the ball rides along; at rest the throw starts, aimed at the target's
    // home point from where the carrier stands.
    RC_LABEL(0x02A04A);
    RC_BCC_FWD(!role_bit(kCarrierBit), 0x02A050, 0x02A0AC);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kBall));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kPos, RL(CPU.a[6] + kPos));
    RC_BCC_FWD(role_bit(kThrowingBit), 0x02A062, 0x02A0AC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kFormation), kAtRestBit), 0x02A06A, 0x02A0AC);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kRole, 1u << kThrowingBit);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPodNumber));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BALL_POD_THROW_LISTS);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(1, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_JSR_L(0x02A086, rc_random_tab64c);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTarget, CPU.d[0]);
    home_point();
    RC_JSR_L(0x02A0A4, rc_dir_to_point_64);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kBall));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + kDir, CPU.d[1]);

    // Throwing: 16 frames backing away, 5 lunging, then the release.
    RC_LABEL(0x02A0AC);
    RC_BCC_FWD(!role_bit(kThrowingBit), 0x02A0B2, 0x02A118);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kBall));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[1] + kDir));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWindUp));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A0C0, 0x02A0DA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWindUp, 1);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 32);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kWindUpSpeed);
    RC_BRA_FWD(0x02A0D8, 0x02A118);
    RC_LABEL(0x02A0DA);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kLunge));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A0DE, 0x02A0F0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kLunge, 1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kLungeSpeed);
    RC_BRA_FWD(0x02A0EE, 0x02A118);
    RC_LABEL(0x02A0F0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWindUp, kThrowReload);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kFormation, 1u << kFlyingBit);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kRole, 0xFC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kRestSpeed);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kTarget));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(0, 6);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kFirstPart));
    RC_CYC(vxm_t_addi(EA_D8X, 1)); ori_b_m(CPU.a[1] + kRole + rc_sx_w(CPU.d[0]), 1u << kCatcherBit);

    // Catching: near the ball the catcher turns straight at it; on contact it takes it.
    RC_LABEL(0x02A118);
    RC_BCCW_FWD(!role_bit(kCatcherBit), 0x02A11E, 0x02A1C0);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kBall));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kY));
    RC_JSR_L(0x02A134, rc_dist_to_point);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);
    RC_BCCW_FWD(vxm_cond(CC_GE), 0x02A138, 0x02A1C0);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kRole, 1u << kNearBit);
    RC_JSR_L(0x02A148, rc_dir_to_point_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kHomingSpeed);
    if (edge_apart(CPU.a[0], CPU.a[6], kX, kBoxLeft, kBoxRight)) goto L_0x02A1C0;   // 02A164 BGT.S
    if (edge_apart(CPU.a[6], CPU.a[0], kX, kBoxLeft, kBoxRight)) goto L_0x02A1C0;   // 02A178 BGT.S
    if (edge_apart(CPU.a[0], CPU.a[6], kY, kBoxUp, kBoxDown)) goto L_0x02A1C0;      // 02A18C BGT.S
    if (edge_apart(CPU.a[6], CPU.a[0], kY, kBoxUp, kBoxDown)) goto L_0x02A1C0;      // 02A1A0 BGT.S
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kRole, 0xF3);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kFormation, 0xFE);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kRole, 1u << kBrakeBit | 1u << kCarrierBit);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[0] + kDir));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kHomingSpeed);

    // The catch brake: five frames, then the formation settles again.
    RC_LABEL(0x02A1C0);
    RC_BCC_FWD(!role_bit(kBrakeBit), 0x02A1C6, 0x02A1F0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kLunge));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A1CC, 0x02A1D8);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kLunge, 1);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
    RC_BRA_FWD(0x02A1D6, 0x02A1F0);
    RC_LABEL(0x02A1D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kLunge, kLungeFrames);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kFormation, 0xFD);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kRest, kCatchRest);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kRole, 0xEF);

    RC_LABEL(0x02A1F0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_JSR_L(0x02A1FA, rc_obj_move);
    RC_JSR_L(0x02A200, rc_staging_b_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPodBytes);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kPodNumber, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_view_y_delta));
    RC_DBRA(7, 0x02A20E, 0x02A00A);

    // A6 = the ball.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kFormation), kFlyingBit), 0x02A218, 0x02A224);
    RC_JSR_L(0x02A220, rc_obj_move);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_LABEL(0x02A224);
    RC_JMP_TAIL(rc_staging_b_add_obj);
}
