// The steered bullets' update routines of set B (types 10, 14, 15, 16, 19, 20, 23) and
// the bodies that set A's twins share with them (s16_bullet_steered.h).
#include "s16_bullet_steered.h"

#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// ---- small steps on the record at A6 -------------------------------------------------
// ADDQ/SUBQ #n,off(A6) and ADDI/SUBI #n,off(A6).
void add_at(uint32_t off, uint32_t n, int size, bool quick = true) {
    const uint32_t a = CPU.a[6] + off;
    RC_CYC(quick ? vxm_t_addq(EA_D16, size) : vxm_t_addi(EA_D16, size));
    if (size == 1) addq_b_m(a, n);
    else addq_w_m(a, n);
}
void sub_at(uint32_t off, uint32_t n, int size, bool quick = true) {
    const uint32_t a = CPU.a[6] + off;
    RC_CYC(quick ? vxm_t_addq(EA_D16, size) : vxm_t_addi(EA_D16, size));
    if (size == 1) subq_b_m(a, n);
    else subq_w_m(a, n);
}
// CMPI #value,off(A6): true when equal.
bool equal_at(uint32_t off, uint32_t value, int size) {
    const uint32_t a = CPU.a[6] + off;
    RC_CYC(vxm_t_cmpi(EA_D16, size));
    if (size == 1) cmpi_b(RB(a), value);
    else cmpi_w(RW(a), value);
    return vxm_cond(CC_EQ);
}
// Bcc.S: `taken` decides its cycles; returns `taken`.
bool branch(bool taken) {
    return RC_BCC_FOLDED(taken);
}
// BTST #bit,off(A6): true when the bit is set.
bool bit_at(uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[6] + off), bit);
    return CPU.flag_z == 0;
}
// MOVE.W (w_frame_count).L,D0 ; ANDI.B/W #mask,D0: true when a bit of the mask is set.
bool frame_bits(uint32_t mask, int andi_size) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, andi_size));
    if (andi_size == 1) andi_b(0, mask);
    else andi_w(0, mask);
    return CPU.flag_z == 0;
}
// MOVEQ #mask,D0 ; AND.W (w_frame_count).L,D0: the same the other way round.
bool frame_bits_moveq(uint32_t mask) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, mask);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    return CPU.flag_z == 0;
}

// LEA table(PC),A0 ; MOVE.W 0(A0,Dn.W),D0
void table_word(uint32_t table, uint32_t index) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, table);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(0, RW(table + rc_sx_w(index)));
}

// The direction frame, with the even byte offset I in D1: the code from the index and
// code tables plus `anim_phase`, and the two flip bits of `attr` replaced from the flip
// table (so a flip set before the update is lost unless the table sets it again).
//   LEA index(PC),A0 ; MOVE.W 0(A0,D1.W),D0 ; LEA codes(PC),A0 ; MOVE.W 0(A0,D0.W),D0 ;
//   ADD.W 16(A6),D0 ; MOVE.W D0,4(A6) ; LEA flips(PC),A0 ; MOVE.W 0(A0,D1.W),D0 ;
//   ANDI.B #$F3,3(A6) ; OR.W D0,2(A6)
void dir_frame(const BulletSteerTables& t, uint32_t codes) {
    table_word(t.dir_index, CPU.d[1]);
    table_word(codes, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));
    add_w(0, RW(CPU.a[6] + R::anim_phase));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    table_word(t.dir_flips, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + R::attr + 1, 0xF3);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); or_w_m(CPU.a[6] + R::attr, CPU.d[0]);
}

// MOVEQ #$3E,D1 ; AND.B 27(A6),D1 ; the direction frame ; then the phase 0, 9, 18:
// ADDI.W #9,16(A6) ; CMPI.W #27,16(A6) ; BNE.S ; CLR.W 16(A6)
void dir_frame_by_dir(const BulletSteerTables& t) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0x3E);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + R::dir));
    dir_frame(t, t.codes_10);
    add_at(R::anim_phase, 9, 2, false);
    if (!branch(!equal_at(R::anim_phase, 27, 2))) { RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase); }
}

}  // namespace

//   MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ; BNE.S frame ; JSR rc_home_to_player_64 ;
//   frame: ... ; RTS
void vxm_bullet_steer_t10(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t home_ret) {
    if (!branch(frame_bits(3, 2))) RC_JSR_L(home_ret, rc_home_to_player_64);
    dir_frame_by_dir(t);
    RC_RTS();
}

//   BTST #0,25(A6) ; BEQ.S homing ; SUBQ.B #1,26(A6) ; CMPI.B #2,26(A6) ; BNE.S frame ;
//   BCLR #0,25(A6) ;
//   homing: ADDQ.B #1,26(A6) ; JSR rc_dist_to_nearest_player ; CMPI.W #$1000,D0 ;
//   BLE.S frame ; MOVE.W (w_frame_count).L,D0 ; ANDI.B #1,D0 ; BNE.S frame ;
//   JSR rc_home_to_player_64 ; frame: ... ; RTS
void vxm_bullet_steer_t14(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t dist_ret, uint32_t home_ret) {
    bool homing = true;
    if (!branch(!bit_at(R::braking, 0))) {
        sub_at(R::speed, 1, 1);
        if (branch(!equal_at(R::speed, 2, 1))) {
            homing = false;
        } else {
            RC_CYC(vxm_t_bset_mem(EA_D16, true));                        // BCLR #0,25(A6)
            const uint32_t v = RB(CPU.a[6] + R::braking);
            btst_l(v, 0);
            WB(CPU.a[6] + R::braking, v & 0xFE);
        }
    }
    if (homing) {
        add_at(R::speed, 1, 1);
        RC_JSR_L(dist_ret, rc_dist_to_nearest_player);
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x1000);
        if (!branch(vxm_cond(CC_LE)) && !branch(frame_bits(1, 1))) RC_JSR_L(home_ret, rc_home_to_player_64);
    }
    dir_frame_by_dir(t);
    RC_RTS();
}

//   MOVE.B 24(A6),D0 ; CMP.B 27(A6),D0 ; BEQ.S code ; MOVE.W (w_frame_count).L,D0 ;
//   ANDI.B #3,D0 ; BNE.S code ; ADDQ.B #1,27(A6) ; ANDI.B #$3F,27(A6) ;
//   code: ADDQ.W #1,4(A6) ; CMPI.W #$8A8F,4(A6) ; BNE.S out ; MOVE.W #$8A89,4(A6) ;
//   out: RTS
void vxm_bullet_steer_t15(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + R::target_dir); move_b(0, v);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + R::dir));
    if (!branch(CPU.flag_z != 0) && !branch(frame_bits(3, 1))) {
        add_at(R::dir, 1, 1);
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + R::dir, 0x3F);
    }
    add_at(R::code, 1, 2);
    if (!branch(!equal_at(R::code, 0x8A8F, 2))) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x8A89); }
    RC_RTS();
}

//   MOVEQ #32,D1 ; SUB.B 24(A6),D1 ; ANDI.W #$3E,D1 ; the direction frame ;
//   CMPI.B #L,24(A6) ; BEQ.S speed ; ADDQ.B #1,24(A6) ; SUBI.W #64,8(A6) ;
//   speed: MOVE.W (w_frame_count).L,D0 ; ANDI.B #3,D0 ; BNE.S age ; ADDQ.B #1,26(A6) ;
//   age: CMPI.W #64,44(A6) ; BNE.S count ;
//   MOVE.W 46(A6),D1 ; CMPI.W #24,D1 ; BEQ.S look ; MOVE.W (w_frame_count).L,D0 ;
//   ANDI.B #1,D0 ; BNE.S look ; ADDQ.W #8,46(A6) ;
//   look: LEA grow(PC),A1 ; ADDA.W 46(A6),A1 ; MOVE.W (A1)+,4(A6) ; MOVE.W (A1)+,10(A6) ;
//   MOVE.L (A1),12(A6) ; BRA.S out ;
//   count: ADDQ.W #1,44(A6) ; ADDI.W #9,16(A6) ; CMPI.W #36,16(A6) ; BNE.S out ;
//   CLR.W 16(A6) ; out: RTS
void vxm_bullet_steer_t19(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t spin_limit) {
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 32);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(1, RB(CPU.a[6] + R::spin));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3E);
    dir_frame(t, t.codes_19);
    if (!branch(equal_at(R::spin, spin_limit, 1))) {
        add_at(R::spin, 1, 1);
        sub_at(R::y, 64, 2, false);
    }
    if (!branch(frame_bits(3, 1))) add_at(R::speed, 1, 1);
    if (!branch(!equal_at(R::age, 64, 2))) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + R::grow_offset); move_w(1, v);
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 24);
        if (!branch(CPU.flag_z != 0) && !branch(frame_bits(1, 1))) add_at(R::grow_offset, 8, 2);
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, t.grow);
        RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(1, RW(CPU.a[6] + R::grow_offset));
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[1]); CPU.a[1] += 2; move_w_m(CPU.a[6] + R::code, v);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[1]); CPU.a[1] += 2;
        move_w_m(CPU.a[6] + R::sprite_size, v);
        RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[1]); move_l_m(CPU.a[6] + R::off_x, v);
        RC_BRA_FOLDED();
    } else {
        add_at(R::age, 1, 2);
        add_at(R::anim_phase, 9, 2, false);
        if (!branch(!equal_at(R::anim_phase, 36, 2))) { RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase); }
    }
    RC_RTS();
}

//   MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S speed ; JSR rc_home_to_player_64 ;
//   speed: MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S code ; ADDQ.B #2,26(A6) ;
//   code: ADDQ.W #1,4(A6) ; CMPI.W #$803E,4(A6) ; BNE.S out ; MOVE.W #$803A,4(A6) ;
//   out: RTS
void vxm_bullet_steer_t23(RC_TAIL_SCOPE, uint32_t home_ret) {
    if (!branch(frame_bits_moveq(3))) RC_JSR_L(home_ret, rc_home_to_player_64);
    if (!branch(frame_bits_moveq(7))) add_at(R::speed, 2, 1);
    add_at(R::code, 1, 2);
    if (!branch(!equal_at(R::code, 0x803E, 2))) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x803A); }
    RC_RTS();
}

namespace {

constexpr uint32_t kT19Spin = 32, kT20Spin = 64;

}  // namespace

RC_ROUTINE(0x05693E, rc_bullet_update_t10_b) { RC_TAIL_CALL(vxm_bullet_steer_t10, BULLET_STEER_TABLES_B, 0x056950); }
RC_ROUTINE(0x055B2E, rc_bullet_update_t14_b) { RC_TAIL_CALL(vxm_bullet_steer_t14, BULLET_STEER_TABLES_B, 0x055B52, 0x055B6A); }
RC_ROUTINE(0x055BF2, rc_bullet_update_t15_b) { RC_TAIL_CALL(vxm_bullet_steer_t15); }
RC_ROUTINE(0x055E70, rc_bullet_update_t19_b) { RC_TAIL_CALL(vxm_bullet_steer_t19, BULLET_STEER_TABLES_B, kT19Spin); }
RC_ROUTINE(0x055F70, rc_bullet_update_t20_b) { RC_TAIL_CALL(vxm_bullet_steer_t19, BULLET_STEER_TABLES_B, kT20Spin); }
RC_ROUTINE(0x0569DC, rc_bullet_update_t23_b) { RC_TAIL_CALL(vxm_bullet_steer_t23, 0x0569EC); }

// Type 16: four stages, each block guarded by its own bit of `stage` (byte +29) and read
// afresh, so a block that sets the next bit lets the next block run in the same frame.
// Stage 1 brakes to speed 4 while `stage_step` loops 2 .. 14, 0; it leaves on the frame
// whose step reaches 16 at speed 4. Stages 2 and 3 step on to 24 and 58; stage 3's end
// turns the bullet to direction 32. Stage 4 speeds up by 4 to 24 and loops the steps
// 58 .. 64, 56 for good. The code is the table word at the step.
//   BTST #0,29(A6) ; BEQ.S s2 ; CMPI.B #4,26(A6) ; BEQ.S step1 ; SUBQ.B #1,26(A6) ;
//   step1: ADDQ.W #2,24(A6) ; CMPI.W #16,24(A6) ; BNE.S s2 ; CMPI.B #4,26(A6) ;
//   BEQ.S on2 ; CLR.W 24(A6) ; BRA.S s2 ; on2: MOVE.B #2,29(A6) ; MOVE.W #14,24(A6) ;
//   s2: BTST #1,29(A6) ; BEQ.S s3 ; ADDQ.W #2,24(A6) ; CMPI.W #24,24(A6) ; BNE.S s3 ;
//   MOVE.B #4,29(A6) ; MOVE.W #22,24(A6) ;
//   s3: BTST #2,29(A6) ; BEQ.S s4 ; ADDQ.W #2,24(A6) ; CMPI.W #58,24(A6) ; BNE.S s4 ;
//   MOVE.B #8,29(A6) ; MOVE.W #56,24(A6) ; MOVE.B #32,27(A6) ;
//   s4: BTST #3,29(A6) ; BEQ.S code ; CMPI.B #24,26(A6) ; BEQ.S step4 ; ADDQ.B #4,26(A6) ;
//   step4: LEA 24(A6),A0 ; ADDQ.W #2,(A0) ; CMPI.W #66,(A0) ; BNE.S code ; MOVE.W #56,(A0) ;
//   code: MOVE.W 24(A6),D0 ; MOVE.W table(PC,D0.W),4(A6) ; RTS
RC_ROUTINE(0x055C64, rc_bullet_update_t16_b) {
    uint32_t v;
    if (!branch(!bit_at(R::phase + 1, 0))) {
        if (!branch(equal_at(R::speed, 4, 1))) sub_at(R::speed, 1, 1);
        add_at(R::stage_step, 2, 2);
        if (!branch(!equal_at(R::stage_step, 16, 2))) {
            if (branch(equal_at(R::speed, 4, 1))) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 2);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::stage_step, 14);
            } else {
                RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::stage_step);
                RC_BRA_FOLDED();
            }
        }
    }
    if (!branch(!bit_at(R::phase + 1, 1))) {
        add_at(R::stage_step, 2, 2);
        if (!branch(!equal_at(R::stage_step, 24, 2))) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 4);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::stage_step, 22);
        }
    }
    if (!branch(!bit_at(R::phase + 1, 2))) {
        add_at(R::stage_step, 2, 2);
        if (!branch(!equal_at(R::stage_step, 58, 2))) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 8);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::stage_step, 56);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::dir, 32);
        }
    }
    if (!branch(!bit_at(R::phase + 1, 3))) {
        if (!branch(equal_at(R::speed, 24, 1))) add_at(R::speed, 4, 1);
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + R::stage_step);
        RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[0], 2);
        RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 66);
        if (!branch(CPU.flag_z == 0)) {
            RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 56);
        }
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + R::stage_step); move_w(0, v);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2)); v = RW(BULLET_T16_CODES_B + rc_sx_w(CPU.d[0]));
    move_w_m(CPU.a[6] + R::code, v);
    RC_RTS();
}
