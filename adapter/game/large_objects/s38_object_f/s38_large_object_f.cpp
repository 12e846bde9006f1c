// Large object F: a body drawn in layer-1 tiles that travels by scrolling layer 1, over a
// background picture in layer 0, with a run of thirty part records for its head, turrets,
// animated pieces and hit targets. This file holds its initialiser.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Records 0-29 are addressed whatever the count word says.
constexpr uint32_t kHighestRecord = 29;
constexpr uint32_t kStart = 0x38001C40;   // head x 0x3800, y 0x1C40
constexpr uint32_t kLayer1Start = 0x1800; // the picture's layer-1 y, 96 pixels

// One tile block of the picture: first cell, first tile long, columns - 1, cells - 1.
struct TileBlock {
    uint32_t cell, tile;
    uint8_t columns_m1, cells_m1;
};
// Layer-1 blocks 1-18 come in pairs mirrored about map row 15, 19-22 are the centre
// (attribute 0x5B00, block 22 the one the main animates), then the two layer-0 blocks,
// the second starting four columns into the first's run of codes.
constexpr TileBlock kPicture[24] = {
    {0x60004C, 0x5A003160, 3, 3}, {0x600DCC, 0x5A003218, 3, 3}, {0x60024C, 0x5A003170, 4, 4},
    {0x600B4C, 0x5A003228, 4, 4}, {0x6004C4, 0x5A0031A2, 2, 0}, {0x600AC4, 0x5A00325A, 2, 0},
    {0x600544, 0x5A0031AB, 2, 3}, {0x6008C4, 0x5A003263, 2, 3}, {0x6004B8, 0x5A0031C3, 0, 4},
    {0x6008B8, 0x5A00327B, 0, 4}, {0x6004B4, 0x5A0031CD, 0, 4}, {0x6008B4, 0x5A003285, 0, 4},
    {0x600430, 0x5A0031D7, 1, 4}, {0x600930, 0x5A00328F, 1, 4}, {0x6003A8, 0x5A0031EB, 0, 4},
    {0x6009A8, 0x5A0032A3, 0, 4}, {0x6003A4, 0x5A0031F5, 6, 4}, {0x6009A4, 0x5A0032AD, 6, 4},
    {0x6006B0, 0x5B0032D0, 0, 4}, {0x6006AC, 0x5B0032D5, 0, 4}, {0x600628, 0x5B0032DA, 0, 6},
    {0x600624, 0x5B0032E1, 8, 6}, {0x500044, 0x1900316C, 17, 19}, {0x50007C, 0x190031BC, 13, 19},
};
// Each block is LEA (xxx).L,A0 / MOVE.L #tile,D0 / MOVEQ #c,D2 / MOVEQ #n,D3 / JSR: 22 bytes.
constexpr uint32_t kPictureCode = 0x036342, kBlockBytes = 22;

}  // namespace

// Init: the template, the spawn list, the large-object event bit, the palettes, both
// layers cleared and the picture drawn, the layer-1 scroll start, the head and its
// history, the turrets' random directions and the task's counters.
RC_ROUTINE(0x0362B4, rc_large_f_init) {
    // With fewer than thirty records the writes below would land in other objects' cells.
    if (vxm_part_cells_short(kHighestRecord)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 0362B4 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_TEMPLATE);                               // 0362B6 LEA (LARGE_F_TEMPLATE).L,A0
    RC_JSR_L(0x0362C2, rc_part_setup);                                                  // 0362BC JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + 54, CPU.a[0]);            // 0362C2 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                  // 0362C6 BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PALETTE_A);                              // 0362CE LEA (LARGE_F_PALETTE_A).L,A0
    RC_JSR_L(0x0362DA, rc_palette_load);                                                // 0362D4 JSR rc_palette_load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PALETTE_B);                              // 0362DA LEA (LARGE_F_PALETTE_B).L,A0
    RC_JSR_L(0x0362E6, rc_palette_load);                                                // 0362E0 JSR rc_palette_load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PALETTE_C);                              // 0362E6 LEA (LARGE_F_PALETTE_C).L,A0
    RC_JSR_L(0x0362F2, rc_palette_load);                                                // 0362EC JSR rc_palette_load
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_player_edge_flags, 0x0080);      // 0362F2 MOVE.W #$80,(w_player_edge_flags).L
    RC_JSR_L(0x036300, rc_layer0_clear);                                                // 0362FA JSR rc_layer0_clear
    RC_JSR_L(0x036306, rc_layer1_clear);                                                // 036300 JSR rc_layer1_clear
    // Both layers' x scroll at 0; layer 1's y takes the picture's start at the next
    // vertical blank.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 036306 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_scroll, CPU.d[0]);                // 036308 MOVE.W D0,(w_scroll).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_scroll + 4, CPU.d[0]);            // 03630E MOVE.W D0,(w_scroll+4).L
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kLayer1Start);                              // 036314 ADDI.W #$1800,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_scroll_frac + 4, CPU.d[0]);       // 036318 MOVE.L D0,(w_scroll_frac+4).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + 40, CPU.d[0]);            // 03631E MOVE.L D0,40(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + 44, CPU.d[0]);            // 036322 MOVE.L D0,44(A5)
    // The head and its three history longs start at the same place.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kStart);                            // 036326 MOVE.L #$38001C40,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 03632C MOVE.L D0,6(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 308, CPU.d[0]);           // 036330 MOVE.L D0,308(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 312, CPU.d[0]);           // 036334 MOVE.L D0,312(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 316, CPU.d[0]);           // 036338 MOVE.L D0,316(A6)
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_obj_defeated);                       // 03633C CLR.W (w_large_obj_defeated).L
    // The picture: 24 calls written out in the code, one per block.
    for (uint32_t k = 0; k < 24; ++k) {
        const TileBlock& b = kPicture[k];
        const uint32_t at = kPictureCode + kBlockBytes * k;
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, b.cell);                                     // +0  LEA (cell).L,A0
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, b.tile);                        // +6  MOVE.L #tile,D0
        RC_CYC(VXM_T_MOVEQ); moveq(2, b.columns_m1);                                    // +12 MOVEQ #c,D2
        RC_CYC(VXM_T_MOVEQ); moveq(3, b.cells_m1);                                      // +14 MOVEQ #n,D3
        RC_JSR_L(at + kBlockBytes, rc_tile_block_seq_128w);                             // +16 JSR rc_tile_block_seq_128w
    }
    // The six turrets' firing directions: five bytes of the second random table through a
    // copy of the index (its byte wraps), the last one from the first table.
    RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(w_random_index + 1, 1);                    // 036552 ADDQ.B #1,(w_random_index+1).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_random_index));               // 036558 MOVE.W (w_random_index).L,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_BYTES_B);                                 // 03655E LEA (RANDOM_BYTES_B).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                              // 036564 MOVE.B 0(A0,D0.W),63(A6)
    move_b_m(CPU.a[6] + 63, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                         // 03656A ADDQ.B #1,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                              // 03656C MOVE.B 0(A0,D0.W),159(A6)
    move_b_m(CPU.a[6] + 159, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                         // 036572 ADDQ.B #1,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                              // 036574 MOVE.B 0(A0,D0.W),95(A6)
    move_b_m(CPU.a[6] + 95, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                         // 03657A ADDQ.B #1,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                              // 03657C MOVE.B 0(A0,D0.W),191(A6)
    move_b_m(CPU.a[6] + 191, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                         // 036582 ADDQ.B #1,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(0, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 036584 MOVE.B 0(A0,D0.W),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 127, CPU.d[0]);           // 036588 MOVE.B D0,127(A6)
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x60);                                      // 03658C ADDI.B #$60,D0
    RC_JSR_L(0x036596, rc_random_byte_d5);                                              // 036590 JSR rc_random_byte_d5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[5]);                              // 036596 ADD.B D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 223, CPU.d[0]);           // 036598 MOVE.B D0,223(A6)
    // Vitality, time limit, entry countdown, the layer-0 strip column, index and
    // countdown; no departure yet.
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + 22);                                   // 03659C LEA 22(A5),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00038000);  // 0365A0 MOVE.L #$00038000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xC4E00280);  // 0365A6 MOVE.L #$C4E00280,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00140000);  // 0365AC MOVE.L #$00140000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00040010);  // 0365B2 MOVE.L #$00040010,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 128);         // 0365B8 MOVE.W #128,(A0)+
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 52);                               // 0365BC CLR.W 52(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));                     // 0365C0 MOVE.W (w_view_y).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 8, CPU.d[0]);               // 0365C6 SUB.W D0,8(A6)
    RC_RTS();                                                                           // 0365CA RTS
}
