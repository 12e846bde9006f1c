// The player task's stage-clear flight, run while the stage's defeat flag is set.
//
// Its first frame stops a running bomb (all the bullet-cancel objects off), ends the
// special bomb's marks, gives the ship its own palette and a safe time that runs out at
// once. Each frame the ship levels its bank and flies at speed 16 to its meeting point,
// stopping within 192 units of it. On the final stage it flies instead straight in
// direction 0 at speed 0x30 until it is out at x 0x5C00; that move is the frame's last
// act (the mover returns for the task, so the frame ending does not run).
#include "s11_player_task.h"
#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
constexpr uint32_t MODE_BITS_LO = w_mode_bits + 1, SCROLL_RESET_BIT = 6;
constexpr uint32_t STARTED_BIT = 2;                            // of status byte +1
constexpr uint32_t HIT_BIT = 4;                                // of status byte +0
constexpr uint32_t CANCEL_RECORDS = 45, CANCEL_STRIDE = 32;
constexpr uint32_t SPECIAL_MARKS_OFF = 0xFF3F;
constexpr uint32_t PALETTE_P2 = 3;
constexpr uint32_t FLIGHT_SPEED = 16;
constexpr uint32_t FINAL_STAGE = 5, FINAL_STAGE_SET_B = 6;
constexpr uint32_t OUT_X = 0x5C00;
constexpr uint32_t EXIT_SPEED_DIR = 0x3000;                    // speed 0x30, dir 0: one word
constexpr uint32_t MEET_X = 0x0A00, MEET_Y_P1 = 0x1400, MEET_Y_P2 = 0x2800;
constexpr uint32_t ARRIVED = 192;

inline void test_player() { RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER)); }

}  // namespace

void vxm_player_stage_clear(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BSET #2,1(A6)
    {
        const uint32_t v = RB(CPU.a[6] + 1);
        btst_l(v, STARTED_BIT);
        WB(CPU.a[6] + 1, v | (1u << STARTED_BIT));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006E46, 0x006E8C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullet_cancel_obj);
    RC_CYC(VXM_T_MOVEQ); moveq(7, CANCEL_RECORDS - 1);
    RC_LABEL(0x006E50);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + CANCEL_STRIDE);
    RC_DBRA(7, 0x006E56, 0x006E50);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(MODE_BITS_LO), SCROLL_RESET_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006E62, 0x006E6A);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);
    RC_LABEL(0x006E6A);
    RC_CYC(vxm_t_andi(EA_IND, 2));
    andi_w_m(CPU.a[6], SPECIAL_MARKS_OFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::safe_timer, 1);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::fire_wait);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::path_ptr);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                          // MOVE.B 29(A6),2(A6)
    { const uint32_t v = RB(CPU.a[6] + PlayerRecord::variant + 1); move_b_m(CPU.a[6] + PlayerRecord::attr, v); }
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006E86, 0x006E8C);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #3,2(A6)
    add_b_m(CPU.a[6] + PlayerRecord::attr, PALETTE_P2);

    RC_LABEL(0x006E8C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                           // BCLR #4,(A6)
    bclr_b_m(CPU.a[6], HIT_BIT);
    RC_JSR_L(0x006E96, rc_w24_toward_zero);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::speed, FLIGHT_SPEED);
    RC_CYC(VXM_T_MOVEQ); moveq(0, FINAL_STAGE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006EA4, 0x006EA8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, FINAL_STAGE_SET_B);
    RC_LABEL(0x006EA8);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_stage));                 // CMP.W (w_stage).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006EAE, 0x006EC4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PlayerRecord::x), OUT_X);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x006EB6, 0x006EF2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::speed, EXIT_SPEED_DIR);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_obj_move);                       // JMP: the mover's RTS ends the frame

    RC_LABEL(0x006EC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, MEET_X);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, MEET_Y_P1);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006ED0, 0x006ED6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, MEET_Y_P2);
    RC_LABEL(0x006ED6);
    RC_JSR_L(0x006EDC, rc_dist_to_point);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], ARRIVED);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x006EE0, 0x006EF2);
    RC_JSR_L(0x006EE8, rc_dir_to_point_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::dir, CPU.d[1]);
    RC_JSR_L(0x006EF2, rc_obj_move);
    RC_LABEL(0x006EF2);
    RC_BRA_BODY(0x006EF2, 0x006C5E, vxm_player_frame_end);         // BRA.W back to the frame ending
}
