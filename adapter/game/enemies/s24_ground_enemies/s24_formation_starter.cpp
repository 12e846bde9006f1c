// The invisible formation starter: its init starts sixteen object tasks of kinds 0xCA
// and 0xCB in a fixed formation around the position its starter gave (task +16); its
// update keeps the part on the scrolling ground and, after the start delay, releases
// one object-table object of type 0xB4 a frame from the tables behind the code, two per
// entry, from the part block's start index down to entry 0, and then ends the task.
//
// The part is never drawn: its attribute word is the delay, its code word the index.
// Positions are packed longs (x high word, y low word): a long constant added to one is
// a 32-bit sum, so a carry out of y reaches x, while x + 0x800 adds to the high word.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPartBlock = 0x0144D0;
constexpr uint32_t kTableA = 0x0144EC;       // table B 0x20, the offset pairs 0x40 on
constexpr uint32_t kTableB = 0x20, kOffsetsA = 0x40, kOffsetsB = 0x44;
constexpr uint32_t kParams = 0x0145AC;       // the parameter pairs
constexpr uint32_t kNext = 1;                // PartRecord byte: bit 0 set when object B comes next
constexpr uint32_t kDelay = 2, kIndex = 4;   // PartRecord words
constexpr uint32_t kKindA = 0xCA000000, kKindB = 0xCB000000;
constexpr uint32_t kType = 0x00B40001;       // object-table type 0xB4, argument 1
constexpr uint32_t kGroup = 7;

// The block bytes of the released objects.
constexpr uint32_t kAttrBytes = 10, kRandom = 11, kSprite = 12, kMotion = 16;
constexpr uint32_t kParam = 26, kVram = 38, kVramWords = 42;

}  // namespace

// Init: the part from the part block with the starter's position, then the formation:
// three A and three B tasks in two rows, five A and five B tasks in two zigzag columns.
// D2 of each start is the row's or column's first position; D1 goes on as it came.
RC_ROUTINE(0x014262, rc_formation_starter_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                                          // 014262 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kPartBlock);                                                    // 014264 LEA $0144D0(PC),A0
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v);   // 14268
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v);   // 1426A
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[5] + TaskRecord.block); move_l_m(rc_postinc(1, 4), v);   // 1426C
    for (int i = 0; i < 5; ++i) {                                                                       // 14270-14279
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v);   // 1427A
    // The A row above the position.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[5] + TaskRecord.block));                  // 01427C MOVE.L 16(A5),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x04000600);                                                // 014280 SUBI.L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_spawn_params);                                                 // 014286 LEA (w_spawn_params).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                              // 01428C MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kKindA);                                            // 01428E MOVE.L #$CA000000,D3
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[2]);                                 // 014294 MOVE.L D2,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 4, 0x0400);                              // 014296 MOVE.W #$400,4(A2)
    RC_JSR_L(0x0142A2, rc_task_start_with_block);                                                       // 1429C
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[2], 0x0800);                                          // 0142A2 ADDI.W #$800,(A2)
    RC_JSR_L(0x0142AC, rc_task_start_with_block);                                                       // 142A6
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[2], 0x0800);                                          // 142AC
    RC_JSR_L(0x0142B6, rc_task_start_with_block);                                                       // 142B0
    // The B row below it.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[5] + TaskRecord.block));                  // 142B6
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x03FFFA00);                                                // 142BA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kKindB);                                            // 142C0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[2]);                                 // 142C6
    RC_JSR_L(0x0142CE, rc_task_start_with_block);                                                       // 142C8
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[2], 0x0800);                                          // 142CE
    RC_JSR_L(0x0142D8, rc_task_start_with_block);                                                       // 142D2
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[2], 0x0800);                                          // 142D8
    RC_JSR_L(0x0142E2, rc_task_start_with_block);                                                       // 142DC
    // The A column ahead, zigzagging down.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[5] + TaskRecord.block));                  // 142E2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x18FFF800);                                                // 142E6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kKindA);                                            // 142EC
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[2]);                                 // 142F2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 4, 0x0800);                              // 142F4
    RC_JSR_L(0x014300, rc_task_start_with_block);                                                       // 142FA
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0x04000400);                                      // 14300
    RC_JSR_L(0x01430C, rc_task_start_with_block);                                                       // 14306
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0xFC000400);                                      // 1430C
    RC_JSR_L(0x014318, rc_task_start_with_block);                                                       // 14312
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0x04000400);                                      // 14318
    RC_JSR_L(0x014324, rc_task_start_with_block);                                                       // 1431E
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0xFC000400);                                      // 14324
    RC_JSR_L(0x014330, rc_task_start_with_block);                                                       // 1432A
    // The B column beside it, zigzagging the other way.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kKindB);                                            // 14330
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[2]);                                 // 14336
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0x04000000);                                      // 14338
    RC_JSR_L(0x014344, rc_task_start_with_block);                                                       // 1433E
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0xFC000400);                                      // 14344
    RC_JSR_L(0x014350, rc_task_start_with_block);                                                       // 1434A
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0x04000400);                                      // 14350
    RC_JSR_L(0x01435C, rc_task_start_with_block);                                                       // 14356
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0xFC000400);                                      // 1435C
    RC_JSR_L(0x014368, rc_task_start_with_block);                                                       // 14362
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[2], 0x04000400);                                      // 14368
    RC_JSR_L(0x014374, rc_task_start_with_block);                                                       // 1436E
    RC_RTS();                                                                                           // 14374
}

// Update: x follows the scroll; once the delay has run out, the common block and one
// object, A (the table A word, the first offset and parameter longs, the block's random
// byte) or B (table B, the second longs, a fresh random byte); after each B the index
// steps down an entry, and after entry 0's B the task ends.
RC_ROUTINE(0x0143CA, rc_formation_starter_update) {
    RC_JSR_L(0x0143D0, rc_world_to_screen_x);                                                           // 143CA
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kDelay, 1);                                      // 0143D0 SUBQ.W #1,2(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0143D4, 0x0143D8);                                                    // 0143D4 BCS.S
    RC_RTS();                                                                                           // 143D6
    RC_LABEL(0x0143D8);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);                                           // 0143D8 CLR.W 2(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                                 // 0143DC LEA (w_spawn_params).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                                   // 0143E2 MOVEQ #4,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                                 // 0143E4 MOVE.L D0,(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 4);                                                // 0143E6 CLR.L 4(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 8);                                                // 0143EA CLR.W 8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kAttrBytes, 3);                          // 0143EE MOVE.B #3,10(A0)
    RC_JSR_L(0x0143FA, rc_random_byte2);                                                                // 143F4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kRandom, CPU.d[0]);                       // 0143FA MOVE.B D0,11(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + kSprite, 0x20002F01);                    // 143FE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + kMotion, 0x00020000);                    // 14406
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 20);                                               // 01440E CLR.L 20(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 24);                                               // 014412 CLR.W 24(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 28);                                               // 014416 CLR.L 28(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kIndex));                             // 01441A MOVE.W 4(A6),D1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, kTableA);                                                       // 01441E LEA $0144EC(PC),A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, kParams);                                                       // 014422 LEA $0145AC(PC),A2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); const bool b = bchg_b_m(CPU.a[6] + kNext, 0);                 // 014426 BCHG #0,1(A6)
    RC_BCC_FWD(b, 0x01442C, 0x01446A);                                                                  // 01442C BNE.S
    // Object A.
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + (int16_t)CPU.d[1]));                  // 01442E MOVE.W 0(A1,D1.W),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                                        // 014432 EXT.L D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, LAYER1_MAP);                                               // 014434 ADDI.L #$600000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + kVram, CPU.d[0]);                         // 01443A MOVE.L D0,38(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kVramWords, 4);                          // 01443E MOVE.W #4,42(A0)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                              // 014444 ADD.W D1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                              // 014446 ADD.W D1,D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                              // 014448 MOVE.L 0(A2,D1.W),26(A0)
    move_l_m(CPU.a[0] + kParam, RL(CPU.a[2] + (int16_t)CPU.d[1]));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[1] + kOffsetsA + (int16_t)CPU.d[1]));     // 01444E MOVE.L $40(A1,D1.W),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::y));                         // 014452 ADD.W 8(A6),D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                        // 14456
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::x));                         // 014458 ADD.W 6(A6),D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                        // 1445C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kType);                                             // 1445E
    RC_JMP_TAIL(rc_objtab_spawn);                                                                       // 14464
    // Object B.
    RC_LABEL(0x01446A);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kTableB + (int16_t)CPU.d[1]));       // 01446A MOVE.W $20(A1,D1.W),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                                        // 1446E
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, LAYER1_MAP);                                               // 14470
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + kVram, CPU.d[0]);                         // 14476
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kVramWords, 4);                          // 1447A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                              // 14480
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                              // 14482
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[1] + kOffsetsB + (int16_t)CPU.d[1]));     // 014484 MOVE.L $44(A1,D1.W),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::y));                         // 14488
    RC_CYC(VXM_T_SWAP); swap(2);                                                                        // 1448C
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::x));                         // 1448E
    RC_CYC(VXM_T_SWAP); swap(2);                                                                        // 14492
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                              // 014494 MOVE.L 4(A2,D1.W),26(A0)
    move_l_m(CPU.a[0] + kParam, RL(CPU.a[2] + 4 + (int16_t)CPU.d[1]));
    RC_JSR_L(0x0144A0, rc_random_byte2);                                                                // 1449A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kRandom, CPU.d[0]);                       // 144A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kType);                                             // 144A4
    RC_JSR_L(0x0144B0, rc_objtab_spawn);                                                                // 144AA
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kIndex, 2);                                      // 0144B0 SUBQ.W #2,4(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0144B4, 0x0144B8);                                                    // 0144B4 BCS.S
    RC_RTS();                                                                                           // 144B6
    RC_LABEL(0x0144B8);
    RC_JMP_TAIL(rc_obj_task_end);                                                                       // 144B8
}
