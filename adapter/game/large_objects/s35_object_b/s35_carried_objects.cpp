// Large object B's carried objects: one-part satellites that ride on a part of B (the plain
// type on the part's position, the offset type 0x800 behind it and shifted in y) until B
// writes a non-zero release word. Released, they fly on their own speed and direction and,
// after a fixed count of frames inside the ground window, hand over to a decelerating
// object of their own kind at the place they reached. A bullet cancel blows them up; they
// take no hits.
#include "s08_sprite_guard.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the spawner's block. +22 is the low half of the release-word address, which
// the update also uses as its has-been-inside flag (it is never 0 for B's four words).
constexpr uint32_t kParent = 16, kRelease = 20, kSeenInside = 22;
constexpr uint32_t kPlainCount = 24, kYOffset = 24, kOffsetCount = 28;
constexpr uint32_t kPlainFrames = 48, kOffsetFrames = 40;
// The part record: byte +1 bit 7 exploding; word +28 0 while carried.
constexpr uint32_t kExplFlags = 1, kReleased = 28;
constexpr uint32_t kCarryBack = 0x0800, kExplodeBack = 0x0400;
constexpr uint32_t kPlainNext = 0x2B000000, kOffsetNext = 0x2A000000;   // the follow-up kinds in the high byte
constexpr uint32_t kObjectGroup = 7;
constexpr uint32_t kStaged = 0x8000;        // flag word of a StagingSpriteEntry

// The part's sprite head into staging list A, as both updates write it in line:
//   MOVEA.L (w_stage_ptr_a).L,A0 ; LEA 2(A6),A1 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.L (A1)+,(A0)+ x 3 ; MOVE.W (A1)+,(A0)+ ; CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_a).L
// A full list takes nothing and keeps its pointer, at the same cycles.
void carried_stage_in_list_a() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kStaged); else tst_w(kStaged);
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    const uint32_t v = RW(rc_postinc(1, 2));
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]);
}

}  // namespace

// Init, plain type: the template, then the parent's position and the countdown.
RC_ROUTINE(0x030938, rc_large_b_carried_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CARRIED_TEMPLATE);                       // 030938 LEA (CARRIED_TEMPLATE).L,A0
    RC_JSR_L(0x030944, rc_part_setup);                                         // 03093E JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));   // 030944 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[0]));   // 030948 MOVE.L (A0),6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPlainCount, kPlainFrames);    // 03094C MOVE.W #48,24(A5)
    RC_RTS();                                                                  // 030952 RTS
}

// Update, plain type. Its plain instructions take 170 bytes, more than the 152 between its
// entry and the offset type's count word; nothing depends on the labels past it.
RC_ROUTINE(0x030970, rc_large_b_carried_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                 // 030970 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030976, 0x0309E8);                           // 030976 BNE.S: frozen, only drawn
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));   // 030978 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03097C, 0x030984);                           // 03097C BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                          // 03097E JMP: exploding
    RC_LABEL(0x030984);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kReleased));             // 030984 TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030988, 0x0309A0);                           // 030988 BNE.S: flying
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));   // 03098A MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[0]));   // 03098E MOVE.L (A0),6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kRelease));  // 030992 MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                         // 030996 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030998, 0x0309BC);                           // 030998 BEQ.S: still carried
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kReleased, 1);  // 03099A MOVE.W #1,28(A6)
    RC_LABEL(0x0309A0);
    RC_JSR_L(0x0309A6, rc_obj_move);                                           // 0309A0 JSR rc_obj_move
    RC_JSR_L(0x0309AC, rc_ground_window_test);                                 // 0309A6 JSR rc_ground_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0309AC, 0x0309B6);                           // 0309AC BCS.S: outside
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeenInside, 1);   // 0309AE MOVE.W #1,22(A5)
    RC_BRA_FWD(0x0309B4, 0x0309BC);                                            // 0309B4 BRA.S
    RC_LABEL(0x0309B6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeenInside));           // 0309B6 TST.W 22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0309BA, 0x030A14);                           // 0309BA BNE.S: gone
    RC_LABEL(0x0309BC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                   // 0309BC TST.W (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0309C2, 0x030A08);                           // 0309C2 BMI.S: all bullets cancelled
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kReleased));             // 0309C4 TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0309C8, 0x0309E8);                           // 0309C8 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPlainCount, 1);        // 0309CA SUBQ.W #1,24(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0309CE, 0x0309E8);                           // 0309CE BNE.S
    // The countdown ran out: the follow-up kind takes over where the object is.
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + PartRecord::x));   // 0309D0 MOVE.L 6(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                               // 0309D8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPlainNext);               // 0309DA MOVE.L #$2B000000,D3
    RC_JSR_L(0x0309E6, rc_task_start_with_block);                              // 0309E0 JSR rc_task_start_with_block
    RC_BRA_FWD(0x0309E6, 0x030A14);                                            // 0309E6 BRA.S: ended, started or not
    RC_LABEL(0x0309E8);
    carried_stage_in_list_a();                                                 // 309E8 the staging-list A entry
    RC_RTS();                                                                  // 030A06 RTS
    RC_LABEL(0x030A08);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kExplodeBack);   // 030A08 SUBI.W #$400,6(A6)
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                // 030A0E JMP $053BCA: explode
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    RC_LABEL(0x030A14);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                    // 030A14 JMP: ended
}

// Init, offset type: the template and the countdown; the first update places it.
RC_ROUTINE(0x030A0A, rc_large_b_carried_offset_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CARRIED_OFFSET_TEMPLATE);               // 030A0A LEA (CARRIED_OFFSET_TEMPLATE).L,A0
    RC_JSR_L(0x030A16, rc_part_setup);                                         // 030A10 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));   // 030A16 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOffsetCount, kOffsetFrames);  // 030A1A MOVE.W #40,28(A5)
    RC_RTS();                                                                  // 030A20 RTS
}

// Update, offset type. Its plain instructions take 178 bytes, more than the 158 between its
// entry and the next type's template; nothing depends on the labels past it.
RC_ROUTINE(0x030B3E, rc_large_b_carried_offset_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                 // 030B3E TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030B44, 0x030BC4);                           // 030B44 BNE.S: frozen, only drawn
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));   // 030B46 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x030B4A, 0x030B52);                           // 030B4A BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                          // 030B4C JMP: exploding
    RC_LABEL(0x030B52);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kReleased));             // 030B52 TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030B56, 0x030B7C);                           // 030B56 BNE.S: flying
    // Carried: behind the parent in x and shifted in y, each word on its own.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));   // 030B58 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));             // 030B5C MOVE.L (A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kYOffset));     // 030B5E ADD.W 24(A5),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                               // 030B62 SWAP D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kCarryBack);                       // 030B64 SUBI.W #$800,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                               // 030B68 SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);   // 030B6A MOVE.L D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kRelease));  // 030B6E MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                         // 030B72 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030B74, 0x030B98);                           // 030B74 BEQ.S: still carried
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kReleased, 1);  // 030B76 MOVE.W #1,28(A6)
    RC_LABEL(0x030B7C);
    RC_JSR_L(0x030B82, rc_obj_move);                                           // 030B7C JSR rc_obj_move
    RC_JSR_L(0x030B88, rc_ground_window_test);                                 // 030B82 JSR rc_ground_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x030B88, 0x030B92);                           // 030B88 BCS.S: outside
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeenInside, 1);   // 030B8A MOVE.W #1,22(A5)
    RC_BRA_FWD(0x030B90, 0x030B98);                                            // 030B90 BRA.S
    RC_LABEL(0x030B92);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeenInside));           // 030B92 TST.W 22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030B96, 0x030BEA);                           // 030B96 BNE.S: gone
    RC_LABEL(0x030B98);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                   // 030B98 TST.W (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x030B9E, 0x030BE4);                           // 030B9E BMI.S: all bullets cancelled
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kReleased));             // 030BA0 TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030BA4, 0x030BC4);                           // 030BA4 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kOffsetCount, 1);       // 030BA6 SUBQ.W #1,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030BAA, 0x030BC4);                           // 030BAA BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + PartRecord::x));   // 030BAC MOVE.L 6(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                               // 030BB4 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kOffsetNext);              // 030BB6 MOVE.L #$2A000000,D3
    RC_JSR_L(0x030BC2, rc_task_start_with_block);                              // 030BBC JSR rc_task_start_with_block
    RC_BRA_FWD(0x030BC2, 0x030BEA);                                            // 030BC2 BRA.S: ended, started or not
    RC_LABEL(0x030BC4);
    carried_stage_in_list_a();                                                 // 30BC4 the staging-list A entry
    RC_RTS();                                                                  // 030BE2 RTS
    RC_LABEL(0x030BE4);
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                // 030BE4 JMP $053BCA: explode where it is
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    RC_LABEL(0x030BEA);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                    // 030BEA JMP: ended
}
