// The satellites' shots: each firing puts one PlayerShot per record of the pair into
// the player's shot list, the first free record within the search count of a segment of
// the list, filled from the ROM records of the player's shot level and drawn at once.
// Kind 0 fires shot kind 3 by orbit phase (both shots or none), kind 1 shot kind 4 by
// spread phase, kind 2 shot kind 5; the second record's shot is the mirrored one.
//
// A search stops at the end of the player's own 36 records: run on by the count, player
// 1's search would take player 2's shots and player 2's would write over player 1's pool
// cells behind the lists. Finding nothing there counts as a full segment.
#include "s12_sub_shots.h"

#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// PlayerShot.
constexpr uint32_t kShotBytes = 40, kShotsPerPlayer = 36;
constexpr uint32_t kShotAttr = 2, kShotCode = 4, kShotX = 6, kShotY = 8, kShotSize = 10;
constexpr uint32_t kShotHitBox = 16, kShotDir = 27, kShotLevel2 = 28;
constexpr uint32_t kShotAttrCopy = 30, kShotStyle = 31, kShotFirstCode = 32, kShotFirstOffsets = 36;
// PlayerSubRecord / PlayerRecord.
constexpr uint32_t kFrameStep = 28;
constexpr uint32_t kPlStyleLow = 31, kPlShotLevel = 32;

constexpr uint32_t kSaveA3A5A6 = 0x6800, kSaveA3A6 = 0x4800;   // MOVEM masks

enum Search { kGuard = -1, kExpired = 0, kFound = 1 };

// The player's list: A0 := segment 1 (record 0), A1 := segment 2, A3 := the end of the
// player's 36 records; D6 := the search count, lowered to `cap` while the effect level
// is 0.
inline void shot_list_setup(uint32_t seg2, uint32_t cap) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(2, RL(w_p1_shot_script_ptr));
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_shot_list);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p1_shot_list + seg2 * kShotBytes);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_shot_list + kShotsPerPlayer * kShotBytes);
        RC_BRA_FOLDED();
    } else {
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(2, RL(w_p2_shot_script_ptr));
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_shot_list);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p2_shot_list + seg2 * kShotBytes);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_shot_list + kShotsPerPlayer * kShotBytes);
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(6, RW(CPU.a[2]));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], cap);
    if (RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        return;
    }
    RC_CYC(VXM_T_MOVEQ); moveq(6, (int32_t)cap);
}

// The first free record (status not negative) of up to D6 + 1 from An, left in An:
//   MOVE.W D6,D0 ; loop: CMPA.L A3,An ; BCC.S none ; TST.W (An) ; BPL.S found ;
//   LEA 40(An),An ; DBRA D0,loop
template <uint32_t DbraAt>
inline Search search_free(int an) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);
    for (;;) {
        RC_CYC(vxm_t_cmpa(EA_AN, 4)); cmp_l(CPU.a[an], CPU.a[3]);
        if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {
            return kGuard;
        }
        RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[an]));
        if (RC_BCC_FOLDED(!vxm_cond(CC_MI))) {
            return kFound;
        }
        RC_CYC(vxm_t_lea(EA_D16)); lea(an, CPU.a[an] + kShotBytes);
        if (!RC_DBRA_LOOPS(0, DbraAt, DbraAt - 12)) {
            return kExpired;
        }
    }
}
// An expired search falls through to its BRA.S to the exit; the guard branches there.
inline void search_failed(Search s) {
    if (s == kExpired) RC_BRA_FOLDED();
}

// MOVE.W 32(A4),D0 ; ADD.W D0,D0 ; ADD.W D0,D0 ; LEA table,An ; MOVEA.L 0(An,D0.W),An
inline void level_record(int an, uint32_t table) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlShotLevel));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(an, table);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(an, RL(CPU.a[an] + rc_sx_w(CPU.d[0])));
}

// The shot's code from the code list at An by the record's frame step, which then steps
// 4, 2, 0, 4, ...: MOVEQ #0,D0 ; MOVE.B 28(A6),D0 ; MOVE.W 0(An,D0.W),4(shot) ;
// SUBQ.B #2,D0 ; BCC.S ; MOVEQ #4,D0 ; MOVE.B D0,28(A6)
inline void code_by_frame_step(int list, uint32_t shot) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kFrameStep));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[list] + rc_sx_w(CPU.d[0])); move_w_m(shot + kShotCode, v); }
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 2);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kFrameStep, CPU.d[0]);
}

// MOVE.W (An)+,D / MOVE.L (An)+,<shot field>
inline void next_w_to_dn(int dn, int an) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    move_w(dn, RW(CPU.a[an]));
    CPU.a[an] += 2;
}
inline void next_w(int an, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_POSTINC, dst, 2)); move_w_m(to, RW(CPU.a[an]));
    CPU.a[an] += 2;
}
inline void next_l(int an, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_POSTINC, dst, 4)); move_l_m(to, RL(CPU.a[an]));
    CPU.a[an] += 4;
}
// ADD.W Dn,<shot word>
inline void add_to_shot(int dn, uint32_t at) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(at, CPU.d[dn]);
}
// The y step turned upward unless `keep`: NEG.W Dn under a Bcc.S over it, taken when `keep`.
inline void y_step_turned_unless(int dn, bool keep) {
    if (RC_BCC_FOLDED(keep)) {
        return;
    }
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(dn);
}
// +28 := 2 x shot level, +30 := the attr's high byte, +31 := the style word's low byte.
inline void shot_level_bytes(uint32_t shot) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlShotLevel));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(shot + kShotLevel2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(shot + kShotAttrCopy, RB(shot + kShotAttr));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(shot + kShotStyle, RB(CPU.a[4] + kPlStyleLow));
}

// What the kind-1 and kind-2 firing codes differ in.
struct PairKind {
    bool kind2;
    uint32_t seg2;          // the record segment 2 starts at
    uint32_t cap;           // the search count's cap while the effect level is 0
    uint32_t levels;        // the level records by shot level
    uint32_t status, attr;
    uint32_t search_dbra;   // the search's DBRA
    uint32_t draw_ret;      // after the JSR to rc_sprite_add_obj
    uint32_t loop_dbra;     // the two-record loop's DBRA
    uint32_t loop_entry;    // the listed entry at the two-record loop's head (0: none)
};
constexpr PairKind kKind1 = {false, 11, 5, SUBSHOT_K1_LEVELS, 0x8004, 0x0730, 0x00EF40, 0x00EFA0, 0x00EFAC, 0};
constexpr PairKind kKind2 = {true, 7, 4, SUBSHOT_K2_LEVELS, 0x8005, 0x0830, 0x00F00C, 0x00F08C, 0x00F09A, 0x00F000};

enum PairEntry { kPairStart, kPairLoopHead };

// The loop of kinds 1 and 2: the second record (mirror on, D5 = 1) from segment 1, then
// the first (D5 = 0) from segment 2 (D4). A2 the current segment, then the shot; A0 the
// ROM record read in order; A1 the code list; D2 dy.
template <const PairKind& k>
void fire_pair(RC_TAIL_SCOPE, PairEntry entry) {
    uint32_t shot;
    Search s;
    if (entry == kPairStart) {
        RC_MOVEM_PUSH_L(k.kind2 ? kSaveA3A6 : kSaveA3A5A6);
        shot_list_setup(k.seg2, k.cap);
        RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);  // MOVEA.L A0,A2
        RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[1]);
        RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    }
    for (;;) {
        // The set-up falls into the loop's head and the DBRA goes back to it: each pass
        // starts there.
        if (k.loop_entry) RC_ENTERS(k.loop_entry);
        s = search_free<k.search_dbra>(2);
        if (s != kFound) {
            search_failed(s);
        } else {
            shot = CPU.a[2];
            level_record(0, k.levels);
            if (!k.kind2) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(3, RL(CPU.a[0] + 4));
                RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); movea_l(0, RL(CPU.a[0]));                              // the angle table
            } else {
                RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(1, RL(CPU.a[0])); CPU.a[0] += 4;           // the code list
            }
            RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(shot, k.status);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(shot + kShotAttr, k.attr);
            if (!k.kind2) {
                // The angle: the spread phase, negated for the mirrored shot, in 16 steps.
                RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
            }
            RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[5]);
            if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                RC_CYC(vxm_t_addq(EA_D16, 1));                            // ADDQ.B #4,3(A2)
                add_b_m(shot + kShotAttr + 1, 4);
                if (!k.kind2) {
                    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
                }
            }
            if (!k.kind2) {
                RC_CYC(vxm_t_shift(1, 3)); lsr_b(1, 3);
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 15);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
                RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
                RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(1, RL(CPU.a[0])); CPU.a[0] += 4;
            }
            code_by_frame_step(1, shot);
            RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(shot + kShotX, RL(CPU.a[6] + kX));
            next_w_to_dn(0, 0);
            add_to_shot(0, shot + kShotX);
            next_w_to_dn(2, 0);
            RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[5]);
            y_step_turned_unless(2, vxm_cond(CC_EQ));
            add_to_shot(2, shot + kShotY);
            RC_CYC(vxm_t_lea(EA_D16)); lea(1, shot + kShotSize);
            next_w(0, CPU.a[1], EA_POSTINC); CPU.a[1] += 2;
            for (int i = 0; i < 3; ++i) {
                next_l(0, CPU.a[1], EA_POSTINC);
                CPU.a[1] += 4;
            }
            if (!k.kind2) {
                RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(CPU.a[1], CPU.d[3]); CPU.a[1] += 4;
                RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(shot + kShotDir, RB(CPU.a[6] + kPhase));
            } else {
                next_w(0, CPU.a[1], EA_POSTINC); CPU.a[1] += 2;
                RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 1)); move_b_m(CPU.a[1], RB(CPU.a[0])); CPU.a[0] += 1; CPU.a[1] += 1;
                // The 64-step direction, mirrored for the first record's shot.
                RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
                move_b(0, RB(CPU.a[0])); CPU.a[0] += 1;
                RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[5]);
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
                    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);
                    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);
                }
                RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(CPU.a[1], CPU.d[0]); CPU.a[1] += 1;
            }
            shot_level_bytes(shot);
            next_l(0, shot + kShotFirstCode, EA_D16);
            next_l(0, shot + kShotFirstOffsets, EA_D16);
            RC_CYC(VXM_T_EXG); exg(CPU.a[2], CPU.a[6]);
            RC_JSR_L(k.draw_ret, rc_sprite_add_obj);
            RC_CYC(VXM_T_EXG); exg(CPU.a[2], CPU.a[6]);
            if (k.kind2) add_to_shot(2, shot + kShotY);
        }
        // The first record, from segment 2.
        RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(2, CPU.d[4]);  // MOVEA.L D4,A2
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kSecond);
        // DBRA D5 back to the head of the pair loop (0x00F000 for kind 2).
        if (!RC_DBRA_LOOPS(5, k.loop_dbra, k.search_dbra - 12)) {
            break;
        }
    }
    RC_MOVEM_POP_L(k.kind2 ? kSaveA3A6 : kSaveA3A5A6);
    RC_RTS();
}

}  // namespace

// Kind 0: the record whose phase lies in 16-47 takes its shot from record 0 on, the
// other from record 23 on; when either segment has no free record neither shot goes.
void vxm_subrec_fire_kind0(RC_TAIL_SCOPE) {
    Search s;
    RC_MOVEM_PUSH_L(kSaveA3A5A6);
    shot_list_setup(23, 5);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhase));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 16);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 32);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(VXM_T_EXG);                                          // EXG A0,A1
        const uint32_t t = CPU.a[0];
        CPU.a[0] = CPU.a[1];
        CPU.a[1] = t;
    }
    s = search_free<0x00EEE4>(0);
    if (s != kFound) {
        search_failed(s);
    } else {
        s = search_free<0x00EEF4>(1);
        if (s != kFound) {
            search_failed(s);
        } else {
            RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[1]);
            RC_BSR(0x00EEFE, rc_subrec_kind0_shot);
            RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[4]);
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kSecond);
            RC_BSR(0x00EF08, rc_subrec_kind0_shot);
        }
    }
    RC_MOVEM_POP_L(kSaveA3A5A6);
    RC_RTS();
}

void vxm_subrec_fire_kind1(RC_TAIL_SCOPE) { RC_TAIL_CALL(fire_pair<kKind1>, kPairStart); }
void vxm_subrec_fire_kind2(RC_TAIL_SCOPE) { RC_TAIL_CALL(fire_pair<kKind2>, kPairStart); }

// One kind-3 shot from the record A6 into A0: the orbit phase picks one of 17 directions
// of the half-circle 0-32, phases past it fold back onto it with the shot flipped and its
// dy negated. The shot is drawn where the record is, then moved on by dy.
RC_ROUTINE(0x00EE2A, rc_subrec_kind0_shot) {
    bool folded;
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.a[6]);
    level_record(1, SUBSHOT_K0_LEVELS);
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); movea_l(2, RL(CPU.a[1]));                                    // the direction table
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x8003);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kShotAttr, 0x0630);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3E);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00EE50, 0x00EE60);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 64);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #4,3(A0)
    add_b_m(CPU.a[0] + kShotAttr + 1, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_LABEL(0x00EE60);
    folded = CPU.d[3] != 0;
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(5, RL(CPU.a[2])); CPU.a[2] += 4;                 // the code list
    code_by_frame_step(5, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + kShotX, RL(CPU.a[6] + kX));
    next_w_to_dn(0, 2);
    add_to_shot(0, CPU.a[0] + kShotX);
    next_w_to_dn(2, 2);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[3]);
    y_step_turned_unless(2, !folded);
    next_w(2, CPU.a[0] + kShotSize, EA_D16);
    next_l(2, CPU.a[0] + kShotSize + 2, EA_D16);
    for (uint32_t i = 0; i < 3; ++i) { RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + kShotHitBox + 4 * i, RL(CPU.a[1] + 4 + 4 * i)); }
    // A folded shot of style 0 flies at direction 0xFE instead of the level record's.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00EEA0, 0x00EEAE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[3]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00EEA6, 0x00EEAE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kShotDir, 0xFE);
    RC_LABEL(0x00EEAE);
    shot_level_bytes(CPU.a[0]);
    next_l(2, CPU.a[0] + kShotFirstCode, EA_D16);
    next_l(2, CPU.a[0] + kShotFirstOffsets, EA_D16);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);  // MOVEA.L A0,A6
    RC_JSR_L(0x00EED4, rc_sprite_add_obj);
    add_to_shot(2, CPU.a[6] + kShotY);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(6, RL(CPU.a[7])); CPU.a[7] += 4;
    RC_RTS();
}

// The head of the kind-2 loop as an entry of its own.
RC_ROUTINE(0x00F000, rc_subrec_kind2_fire_loop) { RC_TAIL_CALL(fire_pair<kKind2>, kPairLoopHead); }
