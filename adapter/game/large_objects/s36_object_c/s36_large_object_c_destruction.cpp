// Large object C's destruction: the body thrown apart with explosions and debris for 220
// frames, the scene transition and the final wait that ends the task.
#include "s36_large_object_c.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// A debris piece: the part whose position it starts from (its position long's offset
// from part 0) and the offsets handed on.
struct DebrisPiece {
    uint32_t anchor, x, y;
};
constexpr uint32_t kDebrisPieces = 6;
constexpr DebrisPiece kDebris[kDebrisPieces] = {
    {32 + 6, 0x0000, 0xF600},  {64 + 6, 0xFE00, 0x0800}, {224 + 6, 0xFA00, 0xF800},
    {256 + 6, 0xF800, 0x0600}, {6, 0xFC00, 0x0600},      {6, 0xFE00, 0xF800},
};

}  // namespace

// The destruction path of the frame, entered with A4 = A6 = part 0 (see the header).
void vxm_large_c_destruction(RC_TAIL_SCOPE) {
    uint32_t v;
    // The destruction, 220 frames: every 32nd frame a burst at a random x offset from part
    // 0 (which itself only drifts), the drift and the parts that stay with it.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 28));                             // 031FB4 TST.W 28(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x031FB8, 0x032390);                                   // 031FB8 BEQ.W after
    RC_CYC(VXM_T_MOVEQ); moveq(0, 31);                                                  // 031FBC MOVEQ #31,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 031FBE AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031FC4, 0x031FFE);                                    // 031FC4 BNE.S drift
    RC_JSR_L(0x031FCC, rc_random_word);                                                 // 031FC6 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                             // 031FCC ASR.W #2,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 6));                  // 031FCE MOVE.L 6(A6),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                        // 031FD2 SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                              // 031FD4 ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                        // 031FD6 SWAP D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x10030);                           // 031FD8 MOVE.L #$00010030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xA0022);                           // 031FDE MOVE.L #$000A0022,D3
    RC_JSR_L(0x031FEA, rc_random_byte2);                                                // 031FE4 JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                      // 031FEA ANDI.W #63,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x10);                               // 031FEE CMPI.W #16,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x031FF2, 0x031FF8);                                    // 031FF2 BCC.S burst
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x20);                                      // 031FF4 ADDI.W #32,D0
    RC_LABEL(0x031FF8);
    RC_JSR_L(0x031FFE, rc_explosion_burst_alt);                                         // 031FF8 JSR rc_explosion_burst_alt
    RC_LABEL(0x031FFE);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 6, 8);                           // 031FFE SUBQ.W #8,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 032002 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 166, CPU.d[0]);           // 032006 MOVE.L D0,166(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 198, CPU.d[0]);           // 03200A MOVE.L D0,198(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 358, CPU.d[0]);           // 03200E MOVE.L D0,358(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));               // 032012 MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 40, CPU.d[0]);              // 032018 SUB.W D0,40(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 72, CPU.d[0]);              // 03201C SUB.W D0,72(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 232, CPU.d[0]);             // 032020 SUB.W D0,232(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 264, CPU.d[0]);             // 032024 SUB.W D0,264(A6)
    // The four thrown parts move on even frames and their followers take their places.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count+1), 0);              // 032028 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032030, 0x032074);                                    // 032030 BNE.S debris
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032032 LEA 32(A6),A6
    RC_JSR_L(0x03203C, rc_obj_move);                                                    // 032036 JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 6); move_l_m(CPU.a[6] + 70, v); // 03203C MOVE.L 6(A6),70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032042 LEA 32(A6),A6
    RC_JSR_L(0x03204C, rc_obj_move);                                                    // 032046 JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 6); move_l_m(CPU.a[6] + 70, v); // 03204C MOVE.L 6(A6),70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 160);                                  // 032052 LEA 160(A6),A6
    RC_JSR_L(0x03205C, rc_obj_move);                                                    // 032056 JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 6); move_l_m(CPU.a[6] + 70, v); // 03205C MOVE.L 6(A6),70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032062 LEA 32(A6),A6
    RC_JSR_L(0x03206C, rc_obj_move);                                                    // 032066 JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 6); move_l_m(CPU.a[6] + 70, v); // 03206C MOVE.L 6(A6),70(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[4]);                          // 032072 MOVEA.L A4,A6
    // Debris every eighth frame: six object-table pieces, or on every 64th six drifting
    // explosion tasks instead. Neither start is tested.
    RC_LABEL(0x032074);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 63);                                                  // 032074 MOVEQ #63,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 032076 AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03207C, 0x0321E2);                                   // 03207C BEQ.W tasks
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                         // 032080 ANDI.W #7,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032084, 0x032312);                                   // 032084 BNE.W count
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_spawn_params);                                 // 032088 LEA (w_spawn_params).L,A2
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[2]);                                    // 03208E CLR.L (A2)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 8);                                // 032090 CLR.W 8(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + 10, 0x10);               // 032094 MOVE.B #16,10(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 12, 0x3000);             // 03209A MOVE.W #$3000,12(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 14, 0x2201);             // 0320A0 MOVE.W #$2201,14(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[2] + 16, 0x60000);            // 0320A6 MOVE.L #$60000,16(A2)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 20);                               // 0320AE CLR.W 20(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[2] + 22, 0xFFF00000);         // 0320B2 MOVE.L #$FFF00000,22(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 26, 0x801D);             // 0320BA MOVE.W #$801D,26(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x930000);                          // 0320C0 MOVE.L #$00930000,D3
    // The first debris object starts at part 1's position and turns its direction by twice as much as the others.
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 4);                                // 0320C6 CLR.W 4(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 6, 0xF600);              // 0320CA MOVE.W #$F600,6(A2)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 28);                               // 0320D0 CLR.W 28(A2)
    RC_JSR_L(0x0320DA, rc_random_byte);                                                 // 0320D4 JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 0320DA ADD.B D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 0320DC ADD.B D0,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                      // 0320DE ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 11, CPU.d[0]);            // 0320E2 MOVE.B D0,11(A2)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 38));                 // 0320E6 MOVE.L 38(A6),D2
    RC_BSR(0x0320EE, rc_objtab_spawn);                                                  // 0320EA BSR.W rc_objtab_spawn
    // Debris objects 2-6, 48 bytes each from 0x0320EE: the block is addressed afresh after every
    // spawn, since the object's init may take A2.
    for (uint32_t k = 1; k < kDebrisPieces; ++k) {                                     // 320EE-321DD
        const uint32_t at = 0x0320EE + 48 * (k - 1);
        const DebrisPiece& p = kDebris[k];
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_spawn_params);                            // LEA (w_spawn_params).L,A2
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 4, p.x);            // MOVE.W #x,4(A2)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 6, p.y);            // MOVE.W #y,6(A2)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 28, 2 * k);         // MOVE.W #2k,28(A2)
        RC_JSR_L(at + 30, rc_random_byte);                                             // +24 JSR rc_random_byte
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                         // ADD.B D0,D0
        RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                 // ADDI.B #$80,D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 11, CPU.d[0]);       // MOVE.B D0,11(A2)
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + p.anchor));      // MOVE.L anchor(A6),D2
        RC_BSR(at + 48, rc_objtab_spawn);                                              // +44 BSR.W rc_objtab_spawn
    }
    RC_BRA_FWD(0x0321DE, 0x032312);                                                     // 0321DE BRA.W count
    RC_LABEL(0x0321E2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_spawn_params);                                 // 0321E2 LEA (w_spawn_params).L,A2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 4);                                // 0321E8 CLR.W 4(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + 10, 0x10);               // 0321EC MOVE.B #16,10(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 12, 0x3000);             // 0321F2 MOVE.W #$3000,12(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 14, 0x122);              // 0321F8 MOVE.W #290,14(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[2] + 16, 0x60000);            // 0321FE MOVE.L #$60000,16(A2)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 20);                               // 032206 CLR.W 20(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[2] + 22, 0xFFF00000);         // 03220A MOVE.L #$FFF00000,22(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x4B000D00);                        // 032212 MOVE.L #$4B000D00,D3
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); v = RL(CPU.a[6] + 38); move_l_m(CPU.a[2], v); // 032218 MOVE.L 38(A6),(A2)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 6);                                // 03221C CLR.W 6(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 8, 0xF600);              // 032220 MOVE.W #$F600,8(A2)
    RC_JSR_L(0x03222C, rc_random_byte);                                                 // 032226 JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 03222C ADD.B D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 03222E ADD.B D0,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                      // 032230 ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 11, CPU.d[0]);            // 032234 MOVE.B D0,11(A2)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 032238 MOVEQ #7,D0
    RC_JSR_L(0x032240, rc_task_start_with_block);                                       // 03223A JSR rc_task_start_with_block
    // Debris tasks 2-6, 42 bytes each from 0x032240, each kind number two above the last.
    for (uint32_t k = 1; k < kDebrisPieces; ++k) {                                     // 32240-32311
        const uint32_t at = 0x032240 + 42 * (k - 1);
        const DebrisPiece& p = kDebris[k];
        RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); v = RL(CPU.a[6] + p.anchor); move_l_m(CPU.a[2], v); // MOVE.L anchor(A6),(A2)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 6, p.x);            // MOVE.W #x,6(A2)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 8, p.y);            // MOVE.W #y,8(A2)
        RC_JSR_L(at + 22, rc_random_byte);                                             // +16 JSR rc_random_byte
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                         // ADD.B D0,D0
        RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                 // ADDI.B #$80,D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 11, CPU.d[0]);       // MOVE.B D0,11(A2)
        RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                              // MOVEQ #7,D0
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 2);                                    // ADDQ.W #2,D3
        RC_JSR_L(at + 42, rc_task_start_with_block);                                   // +36 JSR rc_task_start_with_block
    }
    // At the end of the 220 frames the scene transition starts, and the final wait is set.
    RC_LABEL(0x032312);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 28, 1);                          // 032312 SUBQ.W #1,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032316, 0x032322);                                    // 032316 BNE.S stage
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 30, 0x60);               // 032318 MOVE.W #96,30(A5)
    RC_BSR(0x032322, rc_scene_transition_step);                                                        // 03231E BSR.W rc_scene_transition_step
    RC_LABEL(0x032322);
    // Parts 1 to 11 into staging list A, the last by the jump; part 0 is never drawn.
    for (uint32_t k = 0; k < 10; ++k) {                                                // 32322-32389
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                              // LEA 32(A6),A6
        RC_JSR_L(0x03232C + 10 * k, rc_staging_a_add_obj);                             // JSR rc_staging_a_add_obj
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032386 LEA 32(A6),A6
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                  // 03238A JMP rc_staging_a_add_obj
    // After the destruction: the transition's frames run in its own body; 97 frames after
    // it the defeat flags, and the task ends through the common end code.
    RC_LABEL(0x032390);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_transition_running));                     // 032390 TST.W (w_transition_running).L
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x032396, 0x033B02, rc_scene_transition_step);                       // 032396 BNE.W rc_scene_transition_step
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 30, 1);                          // 03239A SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03239E, 0x0323AC);                                    // 03239E BCC.S done
    RC_JSR_L(0x0323A6, rc_set_defeat_flags);                                            // 0323A0 JSR rc_set_defeat_flags
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                             // 0323A6 JMP rc_obj_task_end_loop
    RC_LABEL(0x0323AC);
    RC_RTS();                                                                           // 0323AC RTS
}
