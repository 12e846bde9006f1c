// Part templates: a multi-part object's initialiser fills its run of PartRecords from a
// template list in ROM, one entry per part. Bit 31 of an entry's first long chooses the
// form and is also the part's active bit: a long entry (28 bytes) gives every field, a
// short one (16 bytes) zeroes the hit box, hit points, speed and direction and has its
// active bit set here. Neither form writes x and y, which the caller or the path start
// sets. A0 is left behind the list, where many objects keep further data.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPartCountM1 = 4;   // TaskRecord byte

// MOVE.size (A0)+,(A1)+
inline void copy_l() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    const uint32_t v = RL(CPU.a[0]);
    CPU.a[0] += 4;
    move_l_m(CPU.a[1], v);
    CPU.a[1] += 4;
}
inline void copy_w() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    const uint32_t v = RW(CPU.a[0]);
    CPU.a[0] += 2;
    move_w_m(CPU.a[1], v);
    CPU.a[1] += 2;
}
// The code and size words around the untouched position: MOVE.W (A0)+,(A1)+ ;
// ADDQ.L #4,A1 ; MOVE.W (A0)+,(A1)+
inline void copy_code_size() {
    copy_w();
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[1] += 4;
    copy_w();
}

// Fills D7.w + 1 records from A6 with the entries at A0.
void part_setup_n(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);          // MOVEA.L A6,A1
    RC_LABEL(0x059F30);
    copy_l();                                                            // status and attr
    RC_BCC_FWD(vxm_cond(CC_MI), 0x059F32, 0x059F50);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                // BSET #7,-4(A1)
    bset_b_m(CPU.a[1] - 4, 7);
    copy_code_size();
    copy_l();                                                            // off_x, off_y
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    for (int i = 0; i < 3; ++i) {                                        // MOVE.L D0,(A1)+ x 3
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
        move_l_m(CPU.a[1], CPU.d[0]);
        CPU.a[1] += 4;
    }
    copy_l();                                                            // state, state2, timer
    RC_BRA_FWD(0x059F4E, 0x059F60);
    RC_LABEL(0x059F50);
    copy_code_size();
    for (int i = 0; i < 5; ++i) copy_l();                                // +12 to +28
    RC_LABEL(0x059F60);
    RC_DBRA(7, 0x059F60, 0x059F30);
    RC_RTS();
}

}  // namespace

// All parts of the running object: D7 := part_count_m1, then rc_part_setup_n.
RC_ROUTINE(0x059F28, rc_part_setup) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 0);                                                                   // MOVEQ #0,D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                                // MOVE.B 4(A5),D7
    move_b(7, RB(CPU.a[5] + kPartCountM1));
    RC_TAIL_CALL(part_setup_n);                                                      // runs into it
}

RC_ROUTINE(0x059F2E, rc_part_setup_n) { RC_TAIL_CALL(part_setup_n); }
