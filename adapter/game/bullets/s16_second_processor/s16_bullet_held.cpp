// The held shots of set B (types 24-27), and the steps and bodies that both sets' held
// shots share (s16_bullet_held.h).
#include "s16_bullet_held.h"

#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace R = BulletRecord;

void vxm_bullet_follow() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + R::parent));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[0] + R::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + R::parent_offset));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + R::x, CPU.d[0]);
}

bool vxm_bullet_parity_skips() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_bset_mem(EA_IND, false));
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, 3);
    WB(CPU.a[6], v ^ 0x08);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return true;
    }
    return false;
}

bool vxm_bullet_hold_bit3() {
    RC_CYC(vxm_t_btst_mem(EA_D16, false));
    btst_b(RB(CPU.a[6] + R::hold_flags), CPU.d[0] & 7);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return true;
    }
    return false;
}

void vxm_bullet_word_addq(uint32_t address, uint32_t n, VxmEa addressing) {
    RC_CYC(vxm_t_addq(addressing, 2));
    add_w_m(address, n);
}

bool vxm_bullet_word_equal(uint32_t address, uint32_t value, VxmEa addressing) {
    RC_CYC(vxm_t_cmpi(addressing, 2));
    cmp_w(RW(address), value);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return false;
    }
    return true;
}

void vxm_bullet_word_put(uint32_t address, uint32_t value, VxmEa addressing) {
    RC_CYC(vxm_t_move(EA_IMM, addressing, 2)); move_w_m(address, value);
}

void vxm_bullet_restore_velocity(uint32_t record) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
    move_l_m(record + R::vel_x, RL(record + R::saved_vel));
}

void vxm_bullet_a6_addq(uint32_t n) { RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[6] += n; }
void vxm_bullet_a6_lea(uint32_t d) { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + d); }

namespace {

// CLR.B 59(A6) (or 55(A6) with A6 at `code`): every bit of `hold_flags`, not only bit 3.
void clear_hold_flags(uint32_t record) {
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(record + R::hold_flags);
}
// MOVE.B #value,59(A6).
void put_hold_flags(uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::hold_flags, value);
}
// BTST #bit,59(A6) ; BEQ.S: true when the bit is set (the branch not taken).
bool hold_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[6] + R::hold_flags), bit);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return false;
    }
    return true;
}

constexpr uint32_t kT24Hold = 0x7160, kT24Release = 0x7165, kT24End = 0x7169;

}  // namespace

//   MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE.S next ; BTST D0,59(A6) ; BNE.S held ;
//   ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ; CMPI.W #$7169,(A6) ; BNE.S flown ;
//   MOVE.W #$7165,(A6) ; flown: LEA 60(A6),A6 ; DBRA D7,loop top ; RTS ;
//   held: (follow) ; ADDQ.W #1,4(A6) ; CMPI.W #$7165,4(A6) ; BNE.S next ;
//   CLR.B 59(A6) ; MOVE.L 46(A6),42(A6) ; next: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
void vxm_bullet_held_shot(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletHeldShot& p) {
    if (!vxm_bullet_parity_skips()) {
        if (!vxm_bullet_hold_bit3()) {
            vxm_bullet_a6_addq(R::code);
            vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
            if (vxm_bullet_word_equal(CPU.a[6], kT24End, EA_IND)) vxm_bullet_word_put(CPU.a[6], kT24Release, EA_IND);
            vxm_bullet_a6_lea(R::size - R::code);
            RC_TAIL_CALL(vxm_bullet_next, set, p.flight_dbra);
        }
        vxm_bullet_follow();
        const uint32_t code = CPU.a[6] + R::code;
        vxm_bullet_word_addq(code, 1, EA_D16);
        if (vxm_bullet_word_equal(code, kT24Release, EA_D16)) {
            clear_hold_flags(CPU.a[6]);
            vxm_bullet_restore_velocity(CPU.a[6]);
        }
    }
    vxm_bullet_a6_lea(R::size);
    RC_TAIL_CALL(vxm_bullet_next, set, p.held_dbra);
}

namespace {

constexpr uint32_t kT26Small = 0x716D, kT26Large = 0x7171, kT26Flight = 0x7179, kT26End = 0x7199;
constexpr uint32_t kT26LargeSize = 0x0202, kT26LargeOffsets = 0xFC00FC00;
constexpr uint32_t kT26Stage2 = 2, kT26Stage3 = 4;   // hold_flags: stage 1 is 1

}  // namespace

// Set B:
//   BTST #0,(w_frame_count + 1).L ; BNE.W next ;
// set A:
//   MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.W next ;
// then three stage tests, each a hand-over into the next within the update:
//   BTST #0,59(A6) ; BEQ.S two ; (follow) ; [LEA 4(A6),A0] ; ADDQ.W #1,code ;
//   CMPI.W #$7171,code ; BNE.S two ; MOVE.B #2,59(A6) ; MOVE.W #$716D,code ;
//   MOVE.W #$0202,10(A6) ; MOVE.L #$FC00FC00,12(A6) ;
//   two: BTST #1,59(A6) ; BEQ.S three ; (follow) ; [LEA 4(A6),A0] ; ADDQ.W #4,code ;
//   CMPI.W #$7179,code ; BNE.S three ; MOVE.B #4,59(A6) ; MOVE.L 46(A6),42(A6) ;
//   SUBQ.W #4,code ;
//   three: BTST #2,59(A6) ; BEQ.S next ; [LEA 4(A6),A0] ; ADDQ.W #4,code ;
//   CMPI.W #$7199,code ; BNE.S next ; MOVE.W #$7179,code ;
//   next: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
// where `code` is (A0) in set B and 4(A6) in set A.
void vxm_bullet_growing_shot(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletGrowingShot& p) {
    bool odd;
    if (p.set_a_forms) {
        RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 1);
        RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    } else {
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    }
    odd = vxm_cond(CC_NE);
    if (!RC_BCCW_FOLDED(odd)) {
        const uint32_t code = CPU.a[6] + R::code;
        const VxmEa at = p.set_a_forms ? EA_D16 : EA_IND;
        auto point_a0 = [&] {
            if (!p.set_a_forms) {
                RC_CYC(vxm_t_lea(EA_D16)); lea(0, code);
            }
        };
        if (hold_bit(0)) {
            vxm_bullet_follow();
            point_a0();
            vxm_bullet_word_addq(code, 1, at);
            if (vxm_bullet_word_equal(code, kT26Large, at)) {
                put_hold_flags(kT26Stage2);
                vxm_bullet_word_put(code, kT26Small, at);
                vxm_bullet_word_put(CPU.a[6] + R::sprite_size, kT26LargeSize, EA_D16);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::off_x, kT26LargeOffsets);
            }
        }
        if (hold_bit(1)) {
            vxm_bullet_follow();
            point_a0();
            vxm_bullet_word_addq(code, 4, at);
            if (vxm_bullet_word_equal(code, kT26Flight, at)) {
                put_hold_flags(kT26Stage3);
                vxm_bullet_restore_velocity(CPU.a[6]);
                RC_CYC(vxm_t_addq(at, 2)); subq_w_m(code, 4);
            }
        }
        if (hold_bit(2)) {
            point_a0();
            vxm_bullet_word_addq(code, 4, at);
            if (vxm_bullet_word_equal(code, kT26End, at)) vxm_bullet_word_put(code, kT26Flight, at);
        }
    }
    vxm_bullet_a6_lea(R::size);
    RC_TAIL_CALL(vxm_bullet_next, set, p.dbra);
}

// ---- set B's routines ------------------------------------------------------------------
namespace {

constexpr BulletHeldShot kT24 = {0x056120, 0x056154};
constexpr BulletGrowingShot kT26 = {0x0562A8, false};
constexpr uint32_t kT25Release = 0x7165, kT25Flight = 0x7169, kT25End = 0x716D;
constexpr uint32_t kT27Flight = 0x719D, kT27End = 0x71AD;

}  // namespace

RC_ROUTINE(0x056102, rc_bullet_update_t24_b) { RC_TAIL_CALL(vxm_bullet_held_shot, VXM_BULLET_WALK_B, kT24); }
RC_ROUTINE(0x05620A, rc_bullet_update_t26_b) { RC_TAIL_CALL(vxm_bullet_growing_shot, VXM_BULLET_WALK_B, kT26); }

// Type 25: type 24's run, released at 0x7165 straight into the flight code 0x7169, with
// `code` addressed through A6 moved onto it on the held path too.
//   MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE.S skip ; BTST D0,59(A6) ; BNE.S held ;
//   ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ; CMPI.W #$716D,(A6) ; BNE.S flown ;
//   MOVE.W #$7169,(A6) ; flown: LEA 60(A6),A6 ; DBRA D7,loop top ; RTS ;
//   held: (follow) ; ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ; CMPI.W #$7165,(A6) ; BNE.S kept ;
//   CLR.B 55(A6) ; MOVE.L 42(A6),38(A6) ; MOVE.W #$7169,(A6) ;
//   kept: LEA 60(A6),A6 ; DBRA D7,loop top ; RTS ; skip: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
RC_ROUTINE(0x056180, rc_bullet_update_t25_b) {
    if (vxm_bullet_parity_skips()) {
        vxm_bullet_a6_lea(R::size);
        RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x0561DE);
    }
    if (!vxm_bullet_hold_bit3()) {
        vxm_bullet_a6_addq(R::code);
        vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
        if (vxm_bullet_word_equal(CPU.a[6], kT25End, EA_IND)) vxm_bullet_word_put(CPU.a[6], kT25Flight, EA_IND);
        vxm_bullet_a6_lea(R::size - R::code);
        RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x05619E);
    }
    vxm_bullet_follow();
    vxm_bullet_a6_addq(R::code);
    vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
    if (vxm_bullet_word_equal(CPU.a[6], kT25Release, EA_IND)) {
        const uint32_t record = CPU.a[6] - R::code;
        clear_hold_flags(record);
        vxm_bullet_restore_velocity(record);
        vxm_bullet_word_put(CPU.a[6], kT25Flight, EA_IND);
    }
    vxm_bullet_a6_lea(R::size - R::code);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x0561D4);
}

// Type 27: flies from its first update, sixteen codes from 0x719D on every second run.
//   MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE.S skip ; ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ;
//   CMPI.W #$71AD,(A6) ; BNE.S flown ; MOVE.W #$719D,(A6) ; flown: LEA 60(A6),A6 ;
//   DBRA D7,loop top ; RTS ; skip: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
RC_ROUTINE(0x0562CE, rc_bullet_update_t27_b) {
    if (vxm_bullet_parity_skips()) {
        vxm_bullet_a6_lea(R::size);
        RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x0562F0);
    }
    vxm_bullet_a6_addq(R::code);
    vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
    if (vxm_bullet_word_equal(CPU.a[6], kT27End, EA_IND)) vxm_bullet_word_put(CPU.a[6], kT27Flight, EA_IND);
    vxm_bullet_a6_lea(R::size - R::code);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x0562E6);
}
