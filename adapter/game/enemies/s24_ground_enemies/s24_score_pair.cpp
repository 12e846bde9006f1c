// The two proximity-charged score pairs: objects of two sprites on the scrolling ground,
// started by another object through the spawn block (part 0's position at TaskRecord
// +16, part 1's x distance at +20). Each sprite's code counts up a frame at a time while
// a present player is within 0x1400 of it and drains every second frame while nobody
// is; a fully charged sprite pays one point a frame to each player near it and shows two
// extra sprites that cycle through a ROM table. The object ends once part 0 has scrolled
// below x = -0xC00. The second type is the first's code again with its own tables, code
// base and full charge.
//
// Layout (no listing), one translation for both copies, the second 0x1C2 bytes above
// the first: the init runs from 0x01499C to 0x0149E2, 4 bytes short of its part entry;
// the update from 0x014A02 to 0x014B4C, 4 bytes short of its extra-sprite table. The
// update keeps the sprite pointer in A2 and the charge record in A3 over a DBRA loop of
// the two parts; its one check point is the DBRA at 0x014B40 (0x014D02). Return
// addresses (the first copy's; the second's are 0x1C2 higher): the init 0x0149A8 and
// 0x0149B0 (rc_part_init_indexed); the update 0x014A46 and 0x014A54
// (rc_dist_to_player_rec), 0x014A80 (rc_score_award).
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

struct Pair {
    uint32_t shift;             // from the first copy's addresses
    uint32_t part_entry, extras;
    uint32_t code_base, full_charge;
};
constexpr Pair kPair1 = {0, SCORE_PAIR1_PART, SCORE_PAIR1_EXTRAS, 0x8F81, 31};
constexpr Pair kPair2 = {0x1C2, SCORE_PAIR2_PART, SCORE_PAIR2_EXTRAS, 0x8F5B, 33};

// TaskRecord
constexpr uint32_t kStart = 16;            // long: part 0's position, from the starter's block
constexpr uint32_t kDistance = 20;         // word: part 1's x distance from part 0
constexpr uint32_t kRecords = 22;          // part 0's charge record; part 1's 10 bytes on
constexpr uint32_t kRecordSize = 10;       // +0 charge, +2 cycle a, +4 cycle b, +6 long unused
constexpr uint32_t kCycleA = 2, kCycleB = 4;
constexpr uint32_t kCycleStart = 8, kCycleTop = 10;
// Part 1 from the first part
constexpr uint32_t kPart1 = PartRecord::size;

constexpr uint32_t kLayer1ScrollX = 4;     // offset of layer 1's x word from w_scroll_frac
constexpr uint32_t kGone = 0xF400;         // -0xC00: part 0 below it ends the object
constexpr uint32_t kNear = 0x1400;
constexpr uint32_t kPlayer1Bit = 16, kPlayer2Bit = 8;

// One entry of the sprite list at A2, A2 advanced; with the bank full nothing is written
// and A2 stays, at the same cycles.
//   MOVE.W 2(A6),(A2)+ ; MOVE.W D0,(A2)+ ; MOVE.W D2,(A2) ; ADDQ.W #dx,(A2)+ ;
//   MOVE.W D3,(A2) ; ADDI.W / SUBI.W #dy,(A2)+ ; MOVE.W 10(A6),(A2)+ ; ADDQ.L #6,A2
// The extra sprites stand on the raw position in pixels (D2, D3): a 16-bit word shifted
// right by six is already below 0x400, so no cut to ten bits is needed.
void extra_sprite(uint32_t dx, int32_t dy) {
    const bool room = vxm_sprite_list_room(CPU.a[2]);
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + PartRecord::attr);
    if (room) move_w_m(rc_postinc(2, 2), v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(2, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));
    if (room) move_w_m(CPU.a[2], CPU.d[2]); else tst_w(CPU.d[2]);
    RC_CYC(vxm_t_addq(EA_POSTINC, 2));
    if (room) addq_w_m(rc_postinc(2, 2), dx); else add_flags_w(CPU.d[2], dx);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));
    if (room) move_w_m(CPU.a[2], CPU.d[3]); else tst_w(CPU.d[3]);
    RC_CYC(vxm_t_addi(EA_POSTINC, 2));
    if (dy < 0) {
        if (room) subi_w_m(rc_postinc(2, 2), (uint32_t)-dy); else sub_flags_w(CPU.d[3], (uint32_t)-dy);
    } else {
        if (room) addi_w_m(rc_postinc(2, 2), (uint32_t)dy); else add_flags_w(CPU.d[3], (uint32_t)dy);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + 10);
    if (room) move_w_m(rc_postinc(2, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(2, 6);
}

// The code of the cycle word at `cycle` from the extra-sprite table into D0.
//   MOVE.W cycle(A3),D0 ; MOVE.W EXTRAS(PC,D0.W),D0
void extra_code(const Pair& t, uint32_t cycle) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + cycle));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2)); move_w(0, RW(t.extras + rc_sx_w(CPU.d[0])));
}

// The init: both parts from the one part entry; both charge records uncharged with
// cycle b at 8; both parts at the starter's position, part 1 moved along x by +20. A
// task with fewer than two parts would write part 1 into another object's cell: it is
// ended at once.
//   LEA PART(PC),A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; MOVEQ #1,D0 ;
//   JSR (rc_part_init_indexed).L ; CLR.L 22(A5) ; MOVE.W #8,26(A5) ; CLR.L 28(A5) ;
//   MOVE.L 16(A5),6(A6) ; CLR.L 32(A5) ; MOVE.W #8,36(A5) ; CLR.L 38(A5) ;
//   MOVE.L 16(A5),38(A6) ; MOVE.W 20(A5),D0 ; ADD.W D0,38(A6) ; RTS
void pair_init(RC_TAIL_SCOPE, const Pair& t) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, t.part_entry);                                        // 499C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         // 49A0
    RC_JSR_L(0x0149A8 + t.shift, rc_part_init_indexed);                                       // 49A2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         // 49A8
    RC_JSR_L(0x0149B0 + t.shift, rc_part_init_indexed);                                       // 49AA
    for (uint32_t part = 0; part < 2; ++part) {                                               // 49B0-49D7
        const uint32_t record = CPU.a[5] + kRecords + kRecordSize * part;
        RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(record);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(record + kCycleB, kCycleStart);
        RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(record + 6);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
        move_l_m(CPU.a[6] + kPart1 * part + PartRecord::x, RL(CPU.a[5] + kStart));
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kDistance));                // 49D8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPart1 + PartRecord::x, CPU.d[0]);   // 49DC
    RC_RTS();                                                                                 // 49E0, up to 49E2
}

// The update.
void pair_update(RC_TAIL_SCOPE, const Pair& t) {
    uint32_t v;
    // Both parts follow layer 1's x scroll in whole pixels, part 1 the view's y as well
    // (the object task moves part 0's y).
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_scroll_frac + kLayer1ScrollX));    // 4A02
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFC0);                                          // 4A08
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);        // 4A0C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPart1 + PartRecord::x, CPU.d[0]);   // 4A10
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                     // 4A14
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPart1 + PartRecord::y, CPU.d[0]);   // 4A1A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kGone);              // 4A1E
    RC_BCC_FWD(vxm_cond(CC_GE), 0x014A24, 0x014A2C);
    RC_JMP_TAIL(rc_obj_task_end);                                                             // 4A26
    RC_LABEL(0x014A2C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(2, RL(w_sprite_ptr));                     // 4A2C
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[5] + kRecords);                                   // 4A32
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                         // 4A36
    RC_CYC(VXM_T_MOVEQ); moveq(4, (int32_t)t.full_charge);                                    // 4A38
    RC_LABEL(0x014A3A);
    // The two distances (0x7FFF for an absent player) and the nearer of them.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                                            // 4A3A
    RC_JSR_L(0x014A46 + t.shift, rc_dist_to_player_rec);                                      // 4A40
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);                                 // 4A46
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);                                            // 4A48
    RC_JSR_L(0x014A54 + t.shift, rc_dist_to_player_rec);                                      // 4A4E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                                 // 4A54
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[5]);                                   // 4A56
    RC_BCC_FWD(vxm_cond(CC_LS), 0x014A58, 0x014A5C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);                                 // 4A5A
    RC_LABEL(0x014A5C);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);                                    // 4A5C
    RC_BCC_FWD(vxm_cond(CC_HI), 0x014A60, 0x014A86);
    // Near: a full sprite pays each near player a point, any other charges by one.
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[4], RW(CPU.a[3]));                              // 4A62
    RC_BCC_FWD(vxm_cond(CC_NE), 0x014A64, 0x014A82);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                         // 4A66
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], kNear);                                    // 4A68
    RC_BCC_FWD(vxm_cond(CC_HI), 0x014A6C, 0x014A70);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kPlayer1Bit);                                               // 4A6E
    RC_LABEL(0x014A70);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], kNear);                                    // 4A70
    RC_BCC_FWD(vxm_cond(CC_HI), 0x014A74, 0x014A78);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, kPlayer2Bit);                                     // 4A76
    RC_LABEL(0x014A78);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         // 4A78
    RC_JSR_L(0x014A80 + t.shift, rc_score_award);                                             // 4A7A
    RC_BRA_FWD(0x014A80, 0x014A96);
    RC_LABEL(0x014A82);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[3], 1);                                     // 4A82
    RC_BRA_FWD(0x014A84, 0x014A96);
    // Far: drain by one on even frames.
    RC_LABEL(0x014A86);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[3]));                                        // 4A86
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x014A88, 0x014A96);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 4A8A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x014A92, 0x014A96);
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(CPU.a[3], 1);                                     // 4A94
    RC_LABEL(0x014A96);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[3]));                            // 4A96
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, t.code_base);                                     // 4A98
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);    // 4A9C
    {
        // The part's own entry, as the sprite-list append converts it, x not cut.
        const bool room = vxm_sprite_list_room(CPU.a[2]);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + PartRecord::attr);      // 4AA0
        if (room) move_l_m(rc_postinc(2, 4), v); else tst_l(v);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));       // 4AA4
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 12));                      // 4AA8
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                               // 4AAC
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                             // 4AAE
        if (room) move_w_m(rc_postinc(2, 2), CPU.d[0]); else tst_w(CPU.d[0]);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));       // 4AB0
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 14));                      // 4AB4
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                               // 4AB8
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // 4ABA
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                             // 4ABE
        if (room) move_w_m(rc_postinc(2, 2), CPU.d[0]); else tst_w(CPU.d[0]);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + 10);                     // 4AC0
        if (room) move_w_m(rc_postinc(2, 2), v); else tst_w(v);
        RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(2, 6);                                 // 4AC4
    }
    // A full sprite: the cycles step down on even frames, 10 after 0; then the two extra
    // sprites whose table codes are not 0.
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[4], RW(CPU.a[3]));                              // 4AC6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x014AC8, 0x014B38);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 4ACA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x014AD2, 0x014AEC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[3] + kCycleA, 2);                           // 4AD4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x014AD8, 0x014AE0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + kCycleA, kCycleTop);           // 4ADA
    RC_LABEL(0x014AE0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[3] + kCycleB, 2);                           // 4AE0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x014AE4, 0x014AEC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + kCycleB, kCycleTop);           // 4AE6
    RC_LABEL(0x014AEC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));           // 4AEC
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(2, 6);                                                   // 4AF0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::y));           // 4AF2
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                                   // 4AF6
    extra_code(t, kCycleA);                                                                   // 4AF8-4AFF
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x014B00, 0x014B18);
    extra_sprite(6, -10);                                                                     // 4B02-4B17
    RC_LABEL(0x014B18);
    extra_code(t, kCycleB);                                                                   // 4B18-4B1F
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x014B20, 0x014B38);
    extra_sprite(3, 12);                                                                      // 4B22-4B37
    RC_LABEL(0x014B38);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                           // 4B38
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[3] + kRecordSize);                                // 4B3C
    RC_DBRA_TWIN(7, 0x014B40, 0x014A3A, t.shift);                                             // 4B40
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_sprite_ptr, CPU.a[2]);                  // 4B44
    RC_RTS();                                                                                 // 4B4A, up to 4B4C
}

}  // namespace

RC_ROUTINE(0x01499C, rc_score_pair_a_init) { RC_TAIL_CALL(pair_init, kPair1); }
RC_ROUTINE(0x014A02, rc_score_pair_a_update) { RC_TAIL_CALL(pair_update, kPair1); }
RC_ROUTINE(0x014B5E, rc_score_pair_b_init) { RC_TAIL_CALL(pair_init, kPair2); }
RC_ROUTINE(0x014BC4, rc_score_pair_b_update) { RC_TAIL_CALL(pair_update, kPair2); }
