// Large object E's body in its main's frame: the head's position history, the follow
// state and the catch-up, the placement of parts 1-21 from the history, the undulation
// while the head moves, the body's sprite frames; then the countdown of A5+46 and parts 1
// to 5 drawn. A6 = the head throughout, A0 and A1 walk the parts.
//
// Layout (no listing): the frame's third step follows its second at 0x0347CA; the calls
// are JSR (xxx).L, the ROM tables read by absolute LEA.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

// The history longs, newest first, and the y words of the eleven older ones.
constexpr uint32_t kHistory[12] = {48, 52, 56, 80, 84, 88, 112, 116, 120, 144, 148, 152};
constexpr uint32_t kFollowIndex = 31, kSpeedByte = 26, kDirByte = 27;
constexpr uint32_t kAngle = 177, kFrameCode = 100, kFrameCode2 = 68, kFrameCode13 = 420, kFrameCode14 = 452;
constexpr uint32_t kFollowing = 0x1400, kCatchUpCount = 21, kNudge = 16;
constexpr uint32_t kAngleStep = 0x51, kFrameStep = 14, kPart2Frame = 12;
constexpr uint32_t kFrameUpWrap = 0x6A1B, kFrameUpFirst = 0x69E3, kFrameDownWrap = 0x69D5, kFrameDownFirst = 0x6A0D;

}  // namespace

void vxm_e_body(RC_TAIL_SCOPE) {
    // The history moves one step older, the head's position the newest.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347CA MOVE.L 148(A6),152(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[10]); move_l_m(CPU.a[6] + kHistory[11], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347D0 MOVE.L 144(A6),148(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[9]); move_l_m(CPU.a[6] + kHistory[10], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347D6 MOVE.L 120(A6),144(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[8]); move_l_m(CPU.a[6] + kHistory[9], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347DC MOVE.L 116(A6),120(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[7]); move_l_m(CPU.a[6] + kHistory[8], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347E2 MOVE.L 112(A6),116(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[6]); move_l_m(CPU.a[6] + kHistory[7], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347E8 MOVE.L 88(A6),112(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[5]); move_l_m(CPU.a[6] + kHistory[6], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347EE MOVE.L 84(A6),88(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[4]); move_l_m(CPU.a[6] + kHistory[5], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347F4 MOVE.L 80(A6),84(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[3]); move_l_m(CPU.a[6] + kHistory[4], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 0347FA MOVE.L 56(A6),80(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[2]); move_l_m(CPU.a[6] + kHistory[3], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 034800 MOVE.L 52(A6),56(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[1]); move_l_m(CPU.a[6] + kHistory[2], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 034806 MOVE.L 48(A6),52(A6)
    { const uint32_t v = RL(CPU.a[6] + kHistory[0]); move_l_m(CPU.a[6] + kHistory[1], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                      // 03480C MOVE.L 6(A6),48(A6)
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(CPU.a[6] + kHistory[0], v); }
    // The view's scroll: the reference y and the older steps move with it.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                       // 034812 MOVE.W (w_view_y_delta).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034818, 0x03484A);                                            // 034818 BEQ.S follow
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + kRefY, CPU.d[0]);                   // 03481A SUB.W D0,36(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[1] + 2, CPU.d[0]);         // 03481E SUB.W D0,54(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[2] + 2, CPU.d[0]);         // 034822 SUB.W D0,58(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[3] + 2, CPU.d[0]);         // 034826 SUB.W D0,82(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[4] + 2, CPU.d[0]);         // 03482A SUB.W D0,86(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[5] + 2, CPU.d[0]);         // 03482E SUB.W D0,90(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[6] + 2, CPU.d[0]);         // 034832 SUB.W D0,114(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[7] + 2, CPU.d[0]);         // 034836 SUB.W D0,118(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[8] + 2, CPU.d[0]);         // 03483A SUB.W D0,122(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[9] + 2, CPU.d[0]);         // 03483E SUB.W D0,146(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[10] + 2, CPU.d[0]);        // 034842 SUB.W D0,150(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[11] + 2, CPU.d[0]);        // 034846 SUB.W D0,154(A6)
    // The follow state, at most two passes: a move along y loads the indices of one table;
    // the first frame at rest starts the catch-up from the table of the move's sign; a head
    // moving by its script cancels the catch-up and looks again.
    RC_LABEL(0x03484A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));              // 03484A MOVE.W 8(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kRefY));                      // 03484E MOVE.W 36(A5),D1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFollowCount));                           // 034852 TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034856, 0x03488C);                                            // 034856 BNE.S following
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                                     // 034858 CMP.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03485A, 0x0348C6);                                            // 03485A BEQ.S passed
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);                                   // 03485C MOVE.W D1,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[0]);                                      // 03485E SUB.W D0,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kFollow, CPU.d[2]);               // 034860 MOVE.W D2,38(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFollowCount, kFollowing);       // 034864 MOVE.W #$1400,40(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_FOLLOW_INDEX_UP);                                      // 03486A LEA (E_FOLLOW_INDEX_UP).L,A0
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                                     // 034870 CMP.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034872, 0x03487A);                                            // 034872 BCS.S load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_FOLLOW_INDEX_DOWN);                                    // 034874 LEA (E_FOLLOW_INDEX_DOWN).L,A0
    RC_LABEL(0x03487A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kPart + kFollowIndex);                         // 03487A LEA 63(A6),A1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 20);                                                          // 03487E MOVEQ #20,D3
    RC_LABEL(0x034880);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 1));                                                  // 034880 MOVE.B (A0)+,(A1)
    { const uint32_t v = RB(rc_postinc(0, 1)); move_b_m(CPU.a[1], v); }
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kPart);                                        // 034882 LEA 32(A1),A1
    RC_DBRA(3, 0x034886, 0x034880);                                                             // 034886 DBRA D3,load_index
    RC_BRA_FWD(0x03488A, 0x0348C6);                                                             // 03488A BRA.S passed
    RC_LABEL(0x03488C);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                                     // 03488C CMP.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03488E, 0x0348C6);                                            // 03488E BNE.S passed
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[5] + kCatchUp, 0);               // 034890 BSET #0,41(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034896, 0x0348C6);                                            // 034896 BNE.S passed
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_FOLLOW_INDEX_UP);                                      // 034898 LEA (E_FOLLOW_INDEX_UP).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kFollow));                    // 03489E MOVE.W 38(A5),D2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0348A2, 0x0348AA);                                            // 0348A2 BPL.S catch_up
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_FOLLOW_INDEX_DOWN);                                    // 0348A4 LEA (E_FOLLOW_INDEX_DOWN).L,A0
    RC_LABEL(0x0348AA);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(2, 3);                                                     // 0348AA LSL.W #3,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kFollow, CPU.d[2]);               // 0348AC MOVE.W D2,38(A5)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kPart + kFollowIndex);                         // 0348B0 LEA 63(A6),A1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 20);                                                          // 0348B4 MOVEQ #20,D3
    RC_LABEL(0x0348B6);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 1));                                                  // 0348B6 MOVE.B (A0)+,(A1)
    { const uint32_t v = RB(rc_postinc(0, 1)); move_b_m(CPU.a[1], v); }
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kPart);                                        // 0348B8 LEA 32(A1),A1
    RC_DBRA(3, 0x0348BC, 0x0348B6);                                                             // 0348BC DBRA D3,catch_index
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFollowCount, kCatchUpCount);    // 0348C0 MOVE.B #21,40(A5)
    RC_LABEL(0x0348C6);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCatchUp));                               // 0348C6 TST.B 41(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0348CA, 0x0348DA);                                            // 0348CA BEQ.S alternate
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kMoving));                                // 0348CC TST.W 44(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0348D0, 0x0348DA);                                            // 0348D0 BEQ.S alternate
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFollowCount);                             // 0348D2 CLR.W 40(A5)
    RC_BRA_BACK(0x0348D6, 0x03484A);                                                            // 0348D6 BRA.W follow
    RC_LABEL(0x0348DA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kAlternate, 1);                          // 0348DA SUBQ.W #1,42(A5)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0348DE, 0x0348E6);                                            // 0348DE BPL.S place
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAlternate, 1);                  // 0348E0 MOVE.W #1,42(A5)
    // Parts 1-21 from the history; a destroyed part keeps its position and index. In the
    // catch-up the indices count down by 2 on every second frame, and a part reaching 0 is
    // nudged up once and leaves the count.
    RC_LABEL(0x0348E6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kPart);                                        // 0348E6 LEA 32(A6),A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_FOLLOW_OFFSETS);                                       // 0348EA LEA (E_FOLLOW_OFFSETS).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 20);                                                          // 0348F0 MOVEQ #20,D7
    RC_LABEL(0x0348F2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + 1));                                      // 0348F2 TST.B 1(A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0348F6, 0x034944);                                            // 0348F6 BMI.S placed
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0348F8 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kFollowIndex));               // 0348FA MOVE.B 31(A0),D0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCatchUp));                               // 0348FE TST.B 41(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034902, 0x034910);                                            // 034902 BNE.S catching
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));          // 034904 MOVE.W 0(A1,D0.W),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                      // 034908 MOVE.L 0(A6,D1.W),6(A0)
    { const uint32_t v = RL(CPU.a[6] + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[0] + PartRecord::x, v); }
    RC_BRA_FWD(0x03490E, 0x034944);                                                             // 03490E BRA.S placed
    RC_LABEL(0x034910);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                               // 034910 TST.B D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034912, 0x034916);                                            // 034912 BPL.S catch_from
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 034914 MOVEQ #0,D0
    RC_LABEL(0x034916);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));          // 034916 MOVE.W 0(A1,D0.W),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                      // 03491A MOVE.L 0(A6,D1.W),6(A0)
    { const uint32_t v = RL(CPU.a[6] + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[0] + PartRecord::x, v); }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kFollowIndex));                           // 034920 TST.B 31(A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034924, 0x034944);                                            // 034924 BMI.S placed
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034926, 0x03493A);                                            // 034926 BNE.S count_down
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + PartRecord::y, kNudge);                  // 034928 SUBI.W #16,8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kFollowIndex, 0xFF);             // 03492E MOVE.B #$FF,31(A0)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFollowCount, 1);                        // 034934 SUBQ.B #1,40(A5)
    RC_BRA_FWD(0x034938, 0x034944);                                                             // 034938 BRA.S placed
    RC_LABEL(0x03493A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kAlternate));                             // 03493A TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03493E, 0x034944);                                            // 03493E BNE.S placed
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kFollowIndex, 2);                        // 034940 SUBQ.B #2,31(A0)
    RC_LABEL(0x034944);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 034944 LEA 32(A0),A0
    RC_DBRA(7, 0x034948, 0x0348F2);                                                             // 034948 DBRA D7,place_part
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                                      // 03494C MOVE.W 8(A6),36(A5)
    { const uint32_t v = RW(CPU.a[6] + PartRecord::y); move_w_m(CPU.a[5] + kRefY, v); }
    // While the head moves: the sideways undulation, then the body's frames.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kMoving));                                // 034952 TST.W 44(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x034956, 0x034AC8);                                           // 034956 BEQ.W drawn
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0x7F);                                                        // 03495A MOVEQ #$7F,D5
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0x7F);                                                        // 03495C MOVEQ #$7F,D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(4, RB(CPU.a[6] + kAngle));                        // 03495E AND.B 177(A6),D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034962 MOVE.W D4,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034964 MOVEQ #1,D0
    RC_JSR_L(0x03496C, rc_velocity_256);                                                        // 034966 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 134, CPU.d[2]);                     // 03496C ADD.W D2,134(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034970 MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x20);                                              // 034972 ADDI.W #$20,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 034976 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034978 MOVEQ #1,D0
    RC_JSR_L(0x034980, rc_velocity_256);                                                        // 03497A JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 166, CPU.d[2]);                     // 034980 ADD.W D2,166(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034984 MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x40);                                              // 034986 ADDI.W #$40,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 03498A AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 03498C MOVEQ #1,D0
    RC_JSR_L(0x034994, rc_velocity_256);                                                        // 03498E JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 198, CPU.d[2]);                     // 034994 ADD.W D2,198(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 230, CPU.d[2]);                     // 034998 ADD.W D2,230(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 03499C MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x10);                                              // 03499E ADDI.W #$10,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 0349A2 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 0349A4 MOVEQ #1,D0
    RC_JSR_L(0x0349AC, rc_velocity_256);                                                        // 0349A6 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 262, CPU.d[2]);                     // 0349AC ADD.W D2,262(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 326, CPU.d[2]);                     // 0349B0 ADD.W D2,326(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 513));                                    // 0349B4 TST.B 513(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0349B8, 0x0349BE);                                            // 0349B8 BMI.S wave3
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 518, CPU.d[2]);                     // 0349BA ADD.W D2,518(A6)
    RC_LABEL(0x0349BE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0349BE MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x30);                                              // 0349C0 ADDI.W #$30,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 0349C4 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 0349C6 MOVEQ #1,D0
    RC_JSR_L(0x0349CE, rc_velocity_256);                                                        // 0349C8 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 294, CPU.d[2]);                     // 0349CE ADD.W D2,294(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 358, CPU.d[2]);                     // 0349D2 ADD.W D2,358(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 545));                                    // 0349D6 TST.B 545(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0349DA, 0x0349E0);                                            // 0349DA BMI.S wave4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 550, CPU.d[2]);                     // 0349DC ADD.W D2,550(A6)
    RC_LABEL(0x0349E0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0349E0 MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x50);                                              // 0349E2 ADDI.W #$50,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 0349E6 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 0349E8 MOVEQ #1,D0
    RC_JSR_L(0x0349F0, rc_velocity_256);                                                        // 0349EA JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 390, CPU.d[2]);                     // 0349F0 ADD.W D2,390(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 486, CPU.d[2]);                     // 0349F4 ADD.W D2,486(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 577));                                    // 0349F8 TST.B 577(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0349FC, 0x034A12);                                            // 0349FC BMI.S wave6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0349FE MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0xB0);                                              // 034A00 ADDI.W #$B0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 034A04 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034A06 MOVEQ #1,D0
    RC_JSR_L(0x034A0E, rc_velocity_256);                                                        // 034A08 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 582, CPU.d[2]);                     // 034A0E ADD.W D2,582(A6)
    RC_LABEL(0x034A12);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 609));                                    // 034A12 TST.B 609(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034A16, 0x034A2C);                                            // 034A16 BMI.S wave7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034A18 MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0xC0);                                              // 034A1A ADDI.W #$C0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 034A1E AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034A20 MOVEQ #1,D0
    RC_JSR_L(0x034A28, rc_velocity_256);                                                        // 034A22 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 614, CPU.d[2]);                     // 034A28 ADD.W D2,614(A6)
    RC_LABEL(0x034A2C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034A2C MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x60);                                              // 034A2E ADDI.W #$60,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 034A32 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034A34 MOVEQ #1,D0
    RC_JSR_L(0x034A3C, rc_velocity_256);                                                        // 034A36 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 646, CPU.d[2]);                     // 034A3C ADD.W D2,646(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 034A40 MOVE.W D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x80);                                              // 034A42 ADDI.W #$80,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[5]);                                      // 034A46 AND.W D5,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034A48 MOVEQ #1,D0
    RC_JSR_L(0x034A50, rc_velocity_256);                                                        // 034A4A JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 678, CPU.d[2]);                     // 034A50 ADD.W D2,678(A6)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                    // 034A54 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034A5C, 0x034A68);                                            // 034A5C BEQ.S frames
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(4, kAngleStep);                                        // 034A5E ADDI.B #$51,D4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(4, CPU.d[5]);                                      // 034A62 AND.B D5,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAngle, CPU.d[4]);                // 034A64 MOVE.B D4,177(A6)
    RC_LABEL(0x034A68);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 034A68 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034A6E, 0x034AC8);                                            // 034A6E BNE.S drawn
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kAnim, 1);                               // 034A70 SUBQ.W #1,34(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034A74, 0x034AC8);                                            // 034A74 BCC.S drawn
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                           // 034A76 MOVEQ #1,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kSpeedByte));                 // 034A78 MOVE.B 26(A6),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 4);                                          // 034A7C CMPI.B #4,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x034A80, 0x034A86);                                            // 034A80 BHI.S frame_wait
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                           // 034A82 MOVEQ #6,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(0, CPU.d[1]);                                      // 034A84 SUB.B D1,D0
    RC_LABEL(0x034A86);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kAnim, CPU.d[0]);                 // 034A86 MOVE.W D0,34(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDirByte), 5);                   // 034A8A BTST #5,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034A90, 0x034A9E);                                            // 034A90 BEQ.S frames_down
    RC_CYC(VXM_T_MOVEQ); moveq(1, kFrameStep);                                                  // 034A92 MOVEQ #14,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFrameUpWrap);                              // 034A94 MOVE.W #$6A1B,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kFrameUpFirst);                             // 034A98 MOVE.W #$69E3,D3
    RC_BRA_FWD(0x034A9C, 0x034AA8);                                                             // 034A9C BRA.S frame_step
    RC_LABEL(0x034A9E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, -(int32_t)kFrameStep);                                        // 034A9E MOVEQ #-14,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFrameDownWrap);                            // 034AA0 MOVE.W #$69D5,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kFrameDownFirst);                           // 034AA4 MOVE.W #$6A0D,D3
    RC_LABEL(0x034AA8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kFrameCode));                 // 034AA8 MOVE.W 100(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                      // 034AAC ADD.W D1,D0
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[2]);                                     // 034AAE CMP.W D2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034AB0, 0x034AB4);                                            // 034AB0 BNE.S frame_set
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[3]);                                   // 034AB2 MOVE.W D3,D0
    RC_LABEL(0x034AB4);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameCode, CPU.d[0]);            // 034AB4 MOVE.W D0,100(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameCode13, CPU.d[0]);          // 034AB8 MOVE.W D0,420(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameCode14, CPU.d[0]);          // 034ABC MOVE.W D0,452(A6)
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPart2Frame);                                       // 034AC0 ADDI.W #12,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameCode2, CPU.d[0]);           // 034AC4 MOVE.W D0,68(A6)
    // The countdown of A5+46 while the head's word +4 is set; parts 1 to 5 drawn.
    RC_LABEL(0x034AC8);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                                  // 034AC8 MOVEA.L A6,A4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPodsLost));                              // 034ACA TST.W 4(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034ACE, 0x034ADA);                                            // 034ACE BEQ.S draw_body
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCountdown46));                           // 034AD0 TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034AD4, 0x034ADA);                                            // 034AD4 BMI.S draw_body
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCountdown46, 1);                        // 034AD6 SUBQ.W #1,46(A5)
    RC_LABEL(0x034ADA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + kPart);                                        // 034ADA LEA 32(A4),A6
    RC_JSR_L(0x034AE4, rc_sprite_add_obj);                                                      // 034ADE JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034AE4 LEA 32(A6),A6
    RC_JSR_L(0x034AEE, rc_sprite_add_obj);                                                      // 034AE8 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034AEE LEA 32(A6),A6
    RC_JSR_L(0x034AF8, rc_sprite_add_obj);                                                      // 034AF2 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034AF8 LEA 32(A6),A6
    RC_JSR_L(0x034B02, rc_sprite_add_obj);                                                      // 034AFC JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034B02 LEA 32(A6),A6
    RC_JSR_L(0x034B0C, rc_sprite_add_obj);                                                      // 034B06 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034B0C LEA 32(A6),A6
    RC_TAIL_CALL(vxm_e_arm);
}
