// The sparks of large object F's destruction. They share the players' two spark tables,
// taken as one table of 200 records, with the players' record format, start codes and
// code sequence, but draw in a colour of their own.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRecords = 200, kRecordBytes = 14, kBurst = 10;
constexpr uint32_t kActive = 0x8000;
constexpr uint32_t kLastCode = 0x7D0A;               // the step that reaches it ends the spark
constexpr uint32_t kBottom = 0x3C00, kRight = 0x5400; // the window, unsigned
constexpr uint32_t kAttr = 0x2330, kSize = 0x0101;
constexpr uint32_t kCentre = 0xFE00;                  // a 16 x 16 sprite centred on its point
constexpr uint32_t kSpreadX = 0x1800;

}  // namespace

// Run: every active spark of the 200 steps its animation, moves and is drawn into
// staging list B; one whose code runs out or that leaves the window is freed.
RC_ROUTINE(0x03A872, rc_large_f_sparks_run) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player_sparks1);                               // 03A872 LEA (w_player_sparks1).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kRecords - 1);                      // 03A878 MOVE.W #199,D7
    RC_LABEL(0x03A87C);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 03A87C TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03A87E, 0x03A8DA);                                    // 03A87E BPL.S: free
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + 2, 1);                           // 03A880 SUBQ.B #1,2(A0)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A884, 0x03A898);                                    // 03A884 BCC.S: no step yet
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 2, RB(CPU.a[0] + 3));    // 03A886 MOVE.B 3(A0),2(A0)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + 4, 1);                           // 03A88C ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[0] + 4), kLastCode);                 // 03A890 CMPI.W #$7D0A,4(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A896, 0x03A8D8);                                    // 03A896 BEQ.S
    RC_LABEL(0x03A898);
    // y first: a spark that leaves the window at the bottom (or wrapped above the top)
    // goes before x moves.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[0] + 8));                  // 03A898 MOVE.W 8(A0),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[0] + 12));                    // 03A89C ADD.W 12(A0),D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 8, CPU.d[4]);             // 03A8A0 MOVE.W D4,8(A0)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kBottom);                            // 03A8A4 CMPI.W #$3C00,D4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A8A8, 0x03A8D8);                                    // 03A8A8 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + 6));                  // 03A8AA MOVE.W 6(A0),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[0] + 10));                    // 03A8AE ADD.W 10(A0),D3
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 6, CPU.d[3]);             // 03A8B2 MOVE.W D3,6(A0)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], kRight);                             // 03A8B6 CMPI.W #$5400,D3
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A8BA, 0x03A8D8);                                    // 03A8BA BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kAttr);                             // 03A8BC MOVE.W #$2330,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + 4));                  // 03A8C0 MOVE.W 4(A0),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kCentre);                                   // 03A8C4 ADDI.W #$FE00,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kCentre);                                   // 03A8C8 ADDI.W #$FE00,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize);                             // 03A8CC MOVE.W #$0101,D5
    RC_JSR_L(0x03A8D6, rc_staging_b_add_regs);                                          // 03A8D0 JSR rc_staging_b_add_regs
    RC_BRA_FWD(0x03A8D6, 0x03A8DA);                                                     // 03A8D6 BRA.S
    RC_LABEL(0x03A8D8);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 03A8D8 CLR.W (A0)
    RC_LABEL(0x03A8DA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRecordBytes);                         // 03A8DA LEA 14(A0),A0
    RC_DBRA(7, 0x03A8DE, 0x03A87C);                                                     // 03A8DE DBRA D7
    RC_RTS();                                                                           // 03A8E2 RTS
}

// Burst: up to ten new sparks in the free records of the 200, nearest the start first,
// around the point of A6, each with a random timer, start code, offset, direction and
// speed. The start code's offset runs on from the random index word and is replaced by
// its own next value each time, so later sparks of a burst settle on the last code.
RC_ROUTINE(0x03A8FA, rc_large_f_sparks_burst) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player_sparks1);                               // 03A8FA LEA (w_player_sparks1).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kRecords - 1);                      // 03A900 MOVE.W #199,D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, kBurst);                                              // 03A904 MOVEQ #10,D6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(5, RW(w_random_index));               // 03A906 MOVE.W (w_random_index).L,D5
    RC_LABEL(0x03A90C);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 03A90C TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03A90E, 0x03A976);                                    // 03A90E BMI.S: in use
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kActive);     // 03A910 MOVE.W #$8000,(A0)+
    RC_JSR_L(0x03A91A, rc_random_tab64a);                                               // 03A914 JSR rc_random_tab64a
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);     // 03A91A MOVE.B D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);     // 03A91C MOVE.B D0,(A0)+
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(5, 1);                                         // 03A91E ADDQ.W #1,D5
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 31);                                        // 03A920 ANDI.W #31,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);                              // 03A924 ADD.W D5,D5
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SPARK_CODES);                                    // 03A926 LEA (SPARK_CODES).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                          // 03A92C MOVE.W 0(A1,D5.W),(A0)+
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[5])); move_w_m(rc_postinc(0, 2), v); }
    RC_JSR_L(0x03A936, rc_random_word);                                                 // 03A930 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                             // 03A936 ASR.W #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 6));                     // 03A938 ADD.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kSpreadX);                                  // 03A93C SUBI.W #$1800,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);     // 03A940 MOVE.W D0,(A0)+
    RC_JSR_L(0x03A948, rc_random_word);                                                 // 03A942 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                             // 03A948 ASR.W #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 8));                     // 03A94A ADD.W 8(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);     // 03A94E MOVE.W D0,(A0)+
    RC_JSR_L(0x03A956, rc_random_byte2);                                                // 03A950 JSR rc_random_byte2
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 03A956 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);                           // 03A958 MOVE.B D0,D1
    RC_JSR_L(0x03A960, rc_random_tab128);                                               // 03A95A JSR rc_random_tab128
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 8);                                         // 03A960 ADDQ.B #8,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFF);                                      // 03A962 ANDI.W #$FF,D0
    RC_JSR_L(0x03A96C, rc_velocity_256);                                                // 03A966 JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2]);     // 03A96C MOVE.W D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[3]);     // 03A96E MOVE.W D3,(A0)+
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                         // 03A970 SUBQ.W #1,D6
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x03A972, 0x03A97E);                                    // 03A972 BEQ.S: the tenth
    RC_BRA_FWD(0x03A974, 0x03A97A);                                                     // 03A974 BRA.S
    RC_LABEL(0x03A976);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRecordBytes);                         // 03A976 LEA 14(A0),A0
    RC_LABEL(0x03A97A);
    RC_DBRA(7, 0x03A97A, 0x03A90C);                                                     // 03A97A DBRA D7
    RC_RTS();                                                                           // 03A97E RTS
}
