// The item pool: ten cells of 32 bytes with the pick-up items of the playfield (power-ups,
// attack stock, extra stock). The spawn takes the first free cell and fills it from the
// kind's ROM descriptor and the spawner's position; the pass, run once a frame by
// slot 57's task, moves every live cell with the view and calls its handler through the
// eight-entry table by the status's low three bits.
//
// The cells lie directly before the bonus pool's, and the player hit pass walks both as
// one run: a free cell has status 0 and x 0, and a touched one gets bit 12 or 11.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kLastCell = 9;               // count-down of the ten cells
constexpr uint32_t kCellBytes = 32;
constexpr uint32_t kHandlerTable = 0x04E5B4;    // 8 branches by 4 x (status & 7)
constexpr uint32_t kX = 6, kY = 8, kLive = 0x8000;

}  // namespace

// D0.w = kind, A6 = the spawner. Carry clear: the first free cell filled (see the init),
// N and Z from D0.w. Carry set: all ten live, nothing written, A0 one cell past the pool,
// D1.w = 0xFFFF, N from the last status tested.
RC_ROUTINE(0x04E566, rc_pool_a9f6_spawn) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_pool_a9f6);                                  // LEA (w_pool_a9f6).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLastCell);                                          // MOVEQ #9,D1
    RC_LABEL(0x04E56E);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                 // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E570, 0x04E580);                                   // BEQ.S found
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;                                 // LEA 32(A0),A0
    RC_DBRA(1, 0x04E576, 0x04E56E);                                                    // DBRA D1,search
    RC_ORI_SR(0x0001);                                                                 // ORI.W #1,SR: full
    RC_RTS();
    RC_LABEL(0x04E580);
    RC_BSR(0x04E584, rc_pool_a9f6_init);                                               // BSR.W rc_pool_a9f6_init
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                      // TST.W D0
    RC_RTS();
}

// The pass over the ten cells, once a frame. A handler gets A6 = the cell, D1.w = its
// status, D0.l = 4 x its index and D7.w = the cells still to come, and keeps A6 and D7.
RC_ROUTINE(0x04E588, rc_pool_a9f6_update_all) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_pool_a9f6);                                  // LEA (w_pool_a9f6).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastCell);                                          // MOVEQ #9,D7
    RC_LABEL(0x04E590);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(1, v);                    // MOVE.W (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E592, 0x04E5AA);                                   // BEQ.S next
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                             // MOVE.W (w_view_y_delta).L,D0
    v = RW(w_view_y_delta); move_w(0, v);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 7);                                                                                 // MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                       // AND.W D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                       // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                   // ADD.W D0,D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x04E5A6, 0x04E5AA, kHandlerTable + rc_sx_w(CPU.d[0]));  // JSR handlers(PC,D0.W)
    RC_LABEL(0x04E5AA);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04E5AE, 0x04E590);                                                    // DBRA D7,loop
    RC_RTS();
}

// The handler table: one branch per index.
RC_ROUTINE(0x04E5B4, rc_item_handler_power_up) { RC_BRA_TAIL(rc_power_up_handler); }   // power-up item
RC_ROUTINE(0x04E5B8, rc_item_handler_full_power) { RC_BRA_TAIL(rc_full_power_item); }
RC_ROUTINE(0x04E5BC, rc_item_handler_attack_stock) { RC_BRA_TAIL(rc_attack_stock_item); }
RC_ROUTINE(0x04E5C0, rc_item_handler_extra_stock) { RC_BRA_TAIL(rc_extra_stock_item); }
RC_ROUTINE(0x04E5C4, rc_item_handler_small_bonus) { RC_BRA_TAIL(rc_small_bonus_item); }
RC_ROUTINE(0x04E5C8, rc_item_handler_large_bonus) { RC_BRA_TAIL(rc_large_bonus_item); }
RC_ROUTINE(0x04E5CC, rc_item_handler_series) { RC_BRA_TAIL(rc_series_item); }
RC_ROUTINE(0x04E5D0, rc_item_handler_none) { RC_BRA_TAIL(rc_item_none_step); }   // no item: only scrolled

// Index 7's handler.
RC_ROUTINE(0x04F2A4, rc_item_none_step) { RC_RTS(); }

// A0 = the cell, D0.w = kind, A6 = the spawner. Status 0x8000 | kind, the descriptor's
// sprite head and hit box, the spawner's x and y; +24..+31 are left to the handler.
// Out: A0 = cell + 24, A2 = descriptor + 18, D1.w = the status, D2.w = 4 x kind.
RC_ROUTINE(0x04F2A6, rc_pool_a9f6_init) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // MOVE.W D0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);                           // MOVE.W D0,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                              // ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                             // ADD.W D2,D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, ITEM_DESCRIPTORS);                              // LEA (descriptors).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[2]))); // MOVEA.L 0(A2,D2.W),A2
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(1, kLive);                                       // ORI.W #$8000,D1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(CPU.a[0], CPU.d[1]); CPU.a[0] += 2;                            // MOVE.W D1,(A0)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                     // MOVE.L (A2)+,(A0)+
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0], v); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                         // MOVE.L 6(A6),(A0)+
    v = RL(CPU.a[6] + kX); move_l_m_nf(CPU.a[0], v); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // MOVE.W (A2)+,(A0)+
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v); CPU.a[0] += 2;
    for (int i = 0; i < 3; ++i) {                                                      // MOVE.L (A2)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m(CPU.a[0], v); CPU.a[0] += 4;
    }
    RC_RTS();
}
