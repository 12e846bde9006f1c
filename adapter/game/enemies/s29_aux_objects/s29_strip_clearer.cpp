// The layer-1 strip clearer: an object with one part that is never drawn, whose part
// only carries its counters and a position scrolling with the background. Every frame it
// walks a short table of frame thresholds and, for each one already reached, empties
// one more pair of tile columns of layer 1, so the cleared area grows with time. Once
// the table is used up and the part has scrolled below x 0x2800, the task ends.
//
// The library lies more than 32 KB away: its calls and jumps are JSR/JMP (xxx).L.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTemplate = 0x01E926;
constexpr uint32_t kThresholds = 0x01E914;   // rising frame thresholds; bit 15 ends the table
constexpr uint32_t kSpawnPosition = 16;      // TaskRecord long +16
constexpr uint32_t kFrames = 2;              // part word +2: frames run
constexpr uint32_t kWalk = 4;                // part word +4: byte offset into the thresholds
constexpr uint32_t kStrip = 10;              // part word +10: layer offset of the next strip
constexpr uint32_t kDone = 12;               // part word +12: the end mark was met
constexpr uint32_t kFirstStrip = 0x318;
constexpr uint32_t kEndX = 0x2800;
constexpr uint32_t kRowStep = 128;
constexpr uint32_t kSecondColumn = 4;

}  // namespace

// The part from the template, placed at the spawn position with y taken into the world;
// the parts' position sync ends the init.
//   LEA $01E926(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L 16(A5),6(A6) ;
//   MOVE.W (w_view_y).L,D0 ; ADD.W D0,8(A6) ; JMP (rc_motion_parts_sync).L   (up to 1E8AE)
RC_ROUTINE(0x01E88E, rc_strip_clearer_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                                         // 1E88E
    RC_JSR_L(0x01E898, rc_part_setup);                                                      // 1E892
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                  // 1E898
    move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[5] + kSpawnPosition));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));                         // 1E89E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                                    // 1E8A4
    add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);
    RC_JMP_TAIL(rc_motion_parts_sync);                                                      // 1E8A8
}

// The end once done and below 0x2800; the walk on every frame until the end mark, then
// on even frames only, always from the first threshold; the counters set up for the
// next frame.
//   TST.W 12(A6) ; BEQ.S screen ; CMPI.W #$2800,6(A6) ; BCC.S screen ; JMP ($048B1E).L ;
//   screen: JSR (rc_world_to_screen_x).L ; TST.W 12(A6) ; BEQ.S walk ;
//   BTST #0,(w_frame_count+1).L ; BNE.S next ;
//   walk: MOVE.W 4(A6),D0 ; MOVE.W $01E914(PC,D0.W),D1 ; BPL.S test ;
//   MOVE.W #1,12(A6) ; BRA.S next ; test: CMP.W 2(A6),D1 ; BHI.S next ;
//   MOVE.W 10(A6),D3 ; BSR.S rc_strip_clearer_strip ; ADDQ.W #8,10(A6) ; ADDQ.W #2,4(A6) ; BRA.S walk ;
//   next: CLR.W 4(A6) ; MOVE.W #$318,10(A6) ; ADDQ.W #1,2(A6) ; RTS            (up to 1E914)
RC_ROUTINE(0x01E8B2, rc_strip_clearer_update) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDone));                             // 1E8B2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E8B6, 0x01E8C6);                                        // 1E8B6
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kEndX);            // 1E8B8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01E8BE, 0x01E8C6);                                        // 1E8BE
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                                 // 1E8C0
    RC_LABEL(0x01E8C6);
    RC_JSR_L(0x01E8CC, rc_world_to_screen_x);                                               // 1E8C6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDone));                             // 1E8CC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E8D0, 0x01E8DC);                                        // 1E8D0
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 1E8D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E8DA, 0x01E904);                                        // 1E8DA
    RC_LABEL(0x01E8DC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWalk));                 // 1E8DC
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                                 // 1E8E0
    move_w(1, RW(kThresholds + rc_sx_w(CPU.d[0])));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E8E4, 0x01E8EE);                                        // 1E8E4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kDone, 1);                  // 1E8E6
    RC_BRA_FWD(0x01E8EC, 0x01E904);                                                         // 1E8EC
    RC_LABEL(0x01E8EE);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kFrames));                 // 1E8EE
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01E8F2, 0x01E904);                                        // 1E8F2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kStrip));                // 1E8F4
    RC_BSR(0x01E8FA, rc_strip_clearer_strip);                                                            // 1E8F8
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kStrip, 8);                         // 1E8FA
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kWalk, 2);                          // 1E8FE
    RC_BRA_BACK(0x01E902, 0x01E8DC);                                                        // 1E902
    RC_LABEL(0x01E904);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kWalk);                               // 1E904
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStrip, kFirstStrip);       // 1E908
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kFrames, 1);                        // 1E90E
    RC_RTS();                                                                               // 1E912
}

// One strip: the empty tile into eight cells of a column and then eight of the column
// beside it, D3 a signed offset into layer 1.
//   LEA ($600000).L,A1 ; ADDA.W D3,A1 ; LEA 4(A1),A2 ; MOVEQ #0,D0 ; MOVEQ #7,D7 ;
//   first: MOVE.L D0,(A1) ; LEA 128(A1),A1 ; DBRA D7,first ; MOVEQ #7,D7 ;
//   second: MOVE.L D0,(A2) ; LEA 128(A2),A2 ; DBRA D7,second ; RTS          (up to 1E95E)
RC_ROUTINE(0x01E936, rc_strip_clearer_strip) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, LAYER1_MAP);                                            // 1E936
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[3]);                                      // 1E93C
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[1] + kSecondColumn);                            // 1E93E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 1E942
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                       // 1E944
    RC_LABEL(0x01E946);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);                    // 1E946
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRowStep);                                 // 1E948
    RC_DBRA(7, 0x01E94C, 0x01E946);                                                         // 1E94C
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                       // 1E950
    RC_LABEL(0x01E952);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[0]);                    // 1E952
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + kRowStep);                                 // 1E954
    RC_DBRA(7, 0x01E958, 0x01E952);                                                         // 1E958
    RC_RTS();                                                                               // 1E95C
}
