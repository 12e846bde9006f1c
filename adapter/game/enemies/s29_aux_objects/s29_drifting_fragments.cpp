// The drifting fragments: two one-part types (A, and B with eight codes and a drift that
// depends on its heading) that fly off from the position their starter hands over at a
// random speed and direction, slow down and drift towards smaller x, and are drawn
// through staging list B. Beside the part each draws a ground mark near its start that
// keeps step with the background; a timer from a ROM table advances the mark's code
// until it passes 0x603E, and the mark is gone from then on.
//
// Type B's init goes on in type A's init behind its part setup; both updates go on in
// the shared mark code, whose timer steps lie behind type B's template and whose output
// lies behind the timer table.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kPosition = 6, kSpeed = 26, kDir = 27;
constexpr uint32_t kDrift = 16;        // word +16: taken from x every frame
constexpr uint32_t kTimer = 18;        // word +18: the mark's timer
constexpr uint32_t kTableAt = 20;      // word +20: offset into the timer table
constexpr uint32_t kMarkCode = 22, kMarkSize = 24;
constexpr uint32_t kMark = 16;         // TaskRecord long +16: the mark's x, y
constexpr uint32_t kMarkY = 18;
constexpr uint32_t kBase = 20;         // TaskRecord word +20: direction base; bit 5 of +21 mirrors
constexpr uint32_t kTemplateA = 0x01E67C, kTemplateB = 0x01E71E;
constexpr uint32_t kTimers = 0x01E7A8;
constexpr uint32_t kMarkShift = 0x01FF0200;
constexpr uint16_t kDriftLimit = 160, kLastMarkCode = 0x603E;

// The init behind the part setup: the part at the handed-over position, the mark's spot
// moved off it (one 32-bit subtraction), a speed of 28 to 31 and the direction base plus
// a random byte.
//   MOVE.L 16(A5),6(A6) ; SUBI.L #$01FF0200,16(A5) ; JSR (rc_random_byte).L ;
//   ANDI.W #3,D0 ; ADDI.W #28,D0 ; MOVE.B D0,26(A6) ; MOVE.W 20(A5),D1 ;
//   JSR (rc_random_byte).L ; ADD.W D0,D1 ; MOVE.B D1,27(A6) ; RTS
void fragment_init(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[5] + kMark));
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kMark, kMarkShift);
    RC_JSR_L(0x01E5F2, rc_random_byte);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 28);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kBase));
    RC_JSR_L(0x01E608, rc_random_byte);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_RTS();
}

// The mark: its y follows the view; the timer runs out on the frame it borrows. The
// expiry at table offset 0 adds 1 to the code and sets the size (and with the mirrored
// mark moves it 16 pixels up), every other adds 4; each reloads the timer from the table
// word at the offset it found. A code above 0x603E ends the mark before it is drawn.
// Drawn straight into staging list B, A0 kept; a full list writes nothing, at the same
// cycles.
//   MOVE.W (w_view_y_delta).L,D0 ; SUB.W D0,18(A5) ; SUBQ.W #1,18(A6) ; BCC.W out ;
//   ADDQ.W #4,22(A6) ; MOVE.W 20(A6),D0 ; BNE.S reload ; SUBQ.W #3,22(A6) ;
//   MOVE.W #$0202,24(A6) ; BTST #5,21(A5) ; BEQ.S reload ; SUBI.W #$400,18(A5) ;
//   reload: ADDQ.W #2,20(A6) ; MOVE.W $1E7A8(PC,D0.W),18(A6) ; CMPI.W #$603E,22(A6) ;
//   BLS.W out ; ORI.B #$80,1(A6) ; RTS ;
//   (the timer table at 0x1E7A8)
//   out: MOVE.L A0,-(A7) ; MOVEA.L (w_stage_ptr_b).L,A0 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.W #$2F30,D0 ; BTST #5,21(A5) ; BEQ.S attr ; MOVE.W #$2F34,D0 ;
//   attr: MOVE.W D0,(A0)+ ; MOVE.W 22(A6),(A0)+ ; MOVE.W 16(A5),(A0)+ ;
//   MOVE.W 18(A5),(A0)+ ; MOVE.W 24(A6),(A0)+ ; CLR.L (A0)+ ; CLR.W (A0) ;
//   MOVE.L A0,(w_stage_ptr_b).L ; MOVEA.L (A7)+,A0 ; RTS
void fragment_mark(RC_TAIL_SCOPE) {
    uint32_t v;
    bool room;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + kMarkY, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01E748, 0x01E850);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kMarkCode, 4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kTableAt));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E754, 0x01E76E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kMarkCode, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kMarkSize, 0x0202);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kBase + 1), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E766, 0x01E76E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kMarkY, 0x400);
    RC_LABEL(0x01E76E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kTableAt, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2)); v = RW(kTimers + (int16_t)CPU.d[0]);
    move_w_m(CPU.a[6] + kTimer, v);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kMarkCode), kLastMarkCode);
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x01E77E, 0x01E850);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlags, 0x80);
    RC_RTS();
    RC_LABEL(0x01E850);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.a[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));
    room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), 0x8000); else tst_w(0x8000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2F30);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kBase + 1), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E866, 0x01E86C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2F34);
    RC_LABEL(0x01E86C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    for (uint32_t field : {CPU.a[6] + kMarkCode, CPU.a[5] + kMark, CPU.a[5] + kMarkY, CPU.a[6] + kMarkSize}) {
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(field);
        if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    }
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); if (room) clr_l_m(rc_postinc(0, 4)); else tst_l(0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_b, CPU.a[0]); else tst_l_nf(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(0, RL(rc_postinc(7, 4)));
    RC_RTS();
}

// The update of either type, from its entry `At`. Type B takes the drift step only while
// its direction byte less 6 is above 51, and its eight codes from 0x600D; type A always,
// and four codes from 0x6009. Frozen motion leaves the part where it is and its code as
// it is, but the part and the mark are still drawn.
//   TST.W (w_motion_freeze).L ; BNE.S draw ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.S xstep ; SUBQ.B #1,26(A6) ; (type B: MOVE.B 27(A6),D0 ; SUBQ.B #6,D0 ;
//   CMPI.B #51,D0 ; BLS.S move) ; CMPI.W #160,16(A6) ; BCC.S xstep ; ADDI.W #16,16(A6) ;
//   xstep: MOVE.W 16(A6),D0 ; SUB.W D0,6(A6) ; move: JSR (rc_obj_move).L ;
//   JSR (rc_ground_window_test).L ; BCC.S in ; JMP ($048B1E).L ;
//   in: BTST #0,($10126F).L ; BEQ.S draw ; ADDQ.W #1,4(A6) ; CMPI.W #end,4(A6) ;
//   BNE.S draw ; MOVE.W #first,4(A6) ; draw: JSR (rc_staging_b_add_obj).L ;
//   TST.B 1(A6) ; BPL mark ; RTS
template <uint32_t At, bool TypeB>
void fragment_update(RC_TAIL_SCOPE) {
    constexpr uint32_t kDirCheck = TypeB ? 12 : 0;   // the bytes of type B's direction check
    constexpr uint16_t kFirst = TypeB ? 0x600D : 0x6009, kEnd = TypeB ? 0x6015 : 0x600D;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
        RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
        bool drift = true;
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
            bool grow = true;
            if constexpr (TypeB) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));
                RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 6);
                RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 51);
                if (RC_BCC_FOLDED(vxm_cond(CC_LS))) grow = drift = false;
            }
            if (grow) {
                RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kDrift), kDriftLimit);
                if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
                    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kDrift, 16);
                }
            }
        }
        if (drift) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kDrift));
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);
        }
        RC_JSR_L(At + kDirCheck + 0x32, rc_obj_move);
        RC_JSR_L(At + kDirCheck + 0x38, rc_ground_window_test);
        if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) RC_JMP_TAIL(rc_obj_task_end_loop);
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, 1);
            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kEnd);
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kFirst);
            }
        }
    }
    RC_JSR_L(At + kDirCheck + 0x62, rc_staging_b_add_obj);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    if constexpr (TypeB) {
        RC_BCC_BODY(vxm_cond(CC_PL), 0x01E71A, 0x01E73A, fragment_mark);
    } else {
        RC_BCCW_BODY(vxm_cond(CC_PL), 0x01E676, 0x01E73A, fragment_mark);
    }
    RC_RTS();
}

}  // namespace

// Init of type A: template 0x01E67C, then the shared init.
//   LEA $1E67C(PC),A0 ; JSR (rc_part_setup).L ; (the shared init at 0x1E5DE)
RC_ROUTINE(0x01E5D4, rc_drifting_fragment_a_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplateA);
    RC_JSR_L(0x01E5DE, rc_part_setup);
    RC_TAIL_CALL(fragment_init);   // no branch: the shared init lies behind the call
}

RC_ROUTINE(0x01E610, rc_drifting_fragment_a_update) { RC_TAIL_CALL((fragment_update<0x01E610, false>)); }

// Init of type B: template 0x01E71E, then back into type A's init behind its part setup.
//   LEA $1E71E(PC),A0 ; JSR (rc_part_setup).L ; BRA.W $1E5DE
RC_ROUTINE(0x01E69A, rc_drifting_fragment_b_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplateB);
    RC_JSR_L(0x01E6A4, rc_part_setup);
    RC_BRA_BODY(0x01E6A4, 0x01E5DE, fragment_init);
}

RC_ROUTINE(0x01E6A8, rc_drifting_fragment_b_update) { RC_TAIL_CALL((fragment_update<0x01E6A8, true>)); }
