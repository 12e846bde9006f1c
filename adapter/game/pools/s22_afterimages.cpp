// The players' afterimages: a 16-frame history of the ship's position and sprite code,
// advanced on every call, and on odd frames five copies of the ship drawn from the
// entries recorded 15, 12, 9, 6 and 3 calls ago, straight into the sprite list, the
// oldest first and with the highest code base. Called by slot 55's object pass while
// the player is present and its afterimage byte (+63) is set.
#include "s08_sprite_guard.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCode = 4, kPos = 6;       // PlayerRecord: sprite code word, position long
constexpr uint32_t kAttr = 0x0C30, kSize = 0x0202;
constexpr uint32_t kFirstBase = 0x0276, kBaseStep = 60;
constexpr uint32_t kOffset = 0x0400;          // the copies sit 16 pixels up and left

// MOVE.L -(A2),4(A2) ; MOVE.W -(A3),2(A3): entry k := entry k - 1 in both histories.
inline void shift_entry() {
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 4)); CPU.a[2] -= 4;
    move_l_m_nf(CPU.a[2] + 4, RL(CPU.a[2]));
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 2)); CPU.a[3] -= 2;
    move_w_m_nf(CPU.a[3] + 2, RW(CPU.a[3]));
}

// MOVE.W d(A2),Dn ; SUBI.W #$400,Dn ; LSR.W #6,Dn ; MOVE.W Dn,(A4)+: one coordinate of a
// copy into entry word `to`, 16-bit so that one below 0x400 wraps.
inline void put_coordinate(int reg, uint32_t from, uint32_t to, bool room) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(reg, RW(CPU.a[2] + from));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(reg, kOffset);
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(reg, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    if (room) move_w_m(CPU.a[4] + to, CPU.d[reg]);
    else tst_w(CPU.d[reg]);
}

// ---- the five turns in one step -----------------------------------------------------
// The turns' only check points are their BNE.S back (four taken). Where the last of them
// cannot reach the cycle limit, both histories lie in plain work RAM apart from the
// frame count and the list base that the turns read, and the five entries the copies may
// take lie in plain sprite RAM, the turns are made here on the host bytes, in the
// instructions' order and with their register operations, and charged together.
constexpr uint64_t kTurnHead = 3 * (uint64_t)(vxm_t_move(EA_PREDEC, EA_D16, 4) + vxm_t_move(EA_PREDEC, EA_D16, 2)) +
                               (uint64_t)vxm_t_btst_mem(EA_ABSL, true);
constexpr uint64_t kCopyCycles =
    (uint64_t)VXM_T_BCCS_NOT_TAKEN + vxm_t_move(EA_IMM, EA_POSTINC, 2) + vxm_t_move(EA_D16, EA_DN, 2) +
    vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_move(EA_DN, EA_POSTINC, 2) +
    2 * (uint64_t)(vxm_t_move(EA_D16, EA_DN, 2) + vxm_t_addi(EA_DN, 2) + vxm_t_shift(2, 6) + vxm_t_move(EA_DN, EA_POSTINC, 2)) +
    vxm_t_move(EA_IMM, EA_POSTINC, 2) + vxm_t_lea(EA_D16);
constexpr uint64_t kTurnEnd = (uint64_t)vxm_t_addi(EA_DN, 2) + vxm_t_addq(EA_DN, 2);
constexpr uint64_t kPrefix = (uint64_t)vxm_t_move(EA_ABSL, EA_AN, 4) + 2 * (uint64_t)vxm_t_lea(EA_D16) +
                             vxm_t_move(EA_IMM, EA_DN, 2) + VXM_T_MOVEQ;
// Instructions: the five before the turns; a turn's six moves, BTST and BEQ.S, the copy's
// fourteen, SUBI.W, SUBQ.W and BNE.S.
constexpr uint64_t kPrefixInsns = 5, kTurnInsns = 6 + 2 + 3, kCopyInsns = 14;

inline bool apart(uint32_t a, uint32_t n, uint32_t b, uint32_t m) { return a + n <= b || b + m <= a; }

// The turns up to the fifth BNE.S (not taken); false (nothing done) where they are not
// made so.
inline bool afterimage_turns_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = vxm_cpu;
    const uint32_t a0 = c.a[0] & 0xFFFFFF, a1 = c.a[1] & 0xFFFFFF;
    if ((a0 & 1) || (a1 & 1)) return false;
    if (!apart(a0, 64, a1, 32) || !apart(a0, 64, w_frame_count + 1, 1) || !apart(a1, 32, w_frame_count + 1, 1) ||
        !apart(a0, 64, w_sprite_base, 4) || !apart(a1, 32, w_sprite_base, 4))
        return false;
    RamByte* const pos = ram(vxm_one_step_bytes(a0, 64));
    RamByte* const codes = ram(vxm_one_step_bytes(a1, 32));
    if (!pos || !codes) return false;
    const bool odd = RB(w_frame_count + 1) & 1;
    const uint64_t turn = kTurnHead + (odd ? kCopyCycles : (uint64_t)VXM_T_BCC_TAKEN) + kTurnEnd;
    if (!vxm_one_step_fits(kPrefix + 4 * (turn + VXM_T_BCC_TAKEN))) return false;
    const uint32_t list = RL(w_sprite_ptr);
    RamByte* entry = nullptr;
    if (odd) {
        if ((list & 1) || !(entry = ram(vxm_one_step_bytes(list, 5 * 16)))) return false;
    }
    // The fifteen moves of each history, entry k := entry k - 1 from the top down, are one
    // move of the first fifteen entries up by one; each copy reads the entry its turn's
    // first move filled (12(A2) and 6(A3)), which no later move changes.
    __builtin_memmove(pos + 4, pos, 60);
    __builtin_memmove(codes + 2, codes, 30);
    uint32_t a4 = list, d0 = c.d[0], d3 = c.d[3], d4 = c.d[4], d2 = kFirstBase;
    for (int t = 1; odd && t <= 5; ++t) {
        const int top = 15 - 3 * (t - 1);
        const bool room = vxm_sprite_list_room(a4);
        d0 = (d0 & 0xFFFF0000u) | ((ram_be16(codes + 2 * top) + d2) & 0xFFFF);
        d3 = (d3 & 0xFFFF0000u) | (((ram_be16(pos + 4 * top) - kOffset) & 0xFFFF) >> 6);
        d4 = (d4 & 0xFFFF0000u) | (((ram_be16(pos + 4 * top + 2) - kOffset) & 0xFFFF) >> 6);
        if (room) {
            ram_put16(entry, kAttr);
            ram_put16(entry + 2, d0);
            ram_put16(entry + 4, d3);
            ram_put16(entry + 6, d4);
            ram_put16(entry + 8, kSize);
            entry += 16;
            a4 += 16;
        }
        d2 -= kBaseStep;
    }
    // Every flag the turns leave is the last SUBQ.W's, which takes D7 from 1 to 0.
    movea_l(4, a4);
    lea(2, a0);
    lea(3, a1);
    c.d[0] = d0;
    c.d[3] = d3;
    c.d[4] = d4;
    c.d[2] = (c.d[2] & 0xFFFF0000u) | ((kFirstBase - 5 * kBaseStep) & 0xFFFF);
    moveq_nf(7, 1);
    subq_w(7, 1);
    const uint64_t insns = kPrefixInsns + 5 * (kTurnInsns + (odd ? kCopyInsns : 0));
    vxm_one_step_charge(kPrefix + 5 * turn + 4 * VXM_T_BCC_TAKEN + VXM_T_BCCS_NOT_TAKEN, 4, 0x009E5C, insns);
    return true;
}

// The body from A0 = the position history, A1 = the code history, A6 = the player.
void afterimages(RC_TAIL_SCOPE) {
    bool room;
    if (afterimage_turns_in_one_step()) goto turns_done;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(4, RL(w_sprite_ptr));              // 009DE4 MOVEA.L (w_sprite_ptr).L,A4
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[0] + 60);                                 // LEA 60(A0),A2: entry 15
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[1] + 30);                                 // LEA 30(A1),A3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(2, kFirstBase);                                                     // MOVE.W #$0276,D2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                 // MOVEQ #5,D7
    RC_LABEL(0x009E08);
    // Three moves, then the entry the first of them filled (three entries above A2).
    shift_entry();
    shift_entry();
    shift_entry();
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);   // BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009E1C, 0x009E50);                                  // BEQ.S even frame: no copy
    room = vxm_sprite_list_room(CPU.a[4]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) move_w_m_nf(CPU.a[4], kAttr);                               // MOVE.W #$0C30,(A4)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[3] + 6));                                               // MOVE.W 6(A3),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);  // ADD.W D2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(CPU.a[4] + 2, CPU.d[0]); else tst_w(CPU.d[0]);  // MOVE.W D0,(A4)+
    put_coordinate(3, 12, 4, room);                                                   // x from 12(A2)
    put_coordinate(4, 14, 6, room);                                                   // y from 14(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) move_w_m_nf(CPU.a[4] + 8, kSize);                           // MOVE.W #$0202,(A4)+
    RC_CYC(vxm_t_lea(EA_D16)); if (room) CPU.a[4] += 16;                              // LEA 6(A4),A4: the next entry
    RC_LABEL(0x009E50);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kBaseStep);                                          // SUBI.W #60,D2
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);                                                  // SUBQ.W #1,D7
    RC_BCC_BACK(vxm_cond(CC_NE), 0x009E5C, 0x009E08);                                 // 009E5C BNE.S
turns_done:
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m_nf(w_sprite_ptr, CPU.a[4]);                                        // MOVE.L A4,(w_sprite_ptr).L
    // Entry 0: this frame's position and code.
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m_nf(CPU.a[0], RL(CPU.a[6] + kPos)); // MOVE.L 6(A6),(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2));                                            // MOVE.W 4(A6),(A1)
    move_w_m(CPU.a[1], RW(CPU.a[6] + kCode));
    RC_RTS();
}

}  // namespace

// Player 2: its own histories, then the shared body behind player 1's entry.
RC_ROUTINE(0x009DCA, rc_pos_trail_draw_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_trail);                                   // 009DCA LEA (w_p2_trail).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p2_trail_codes);                             // 009DD0 LEA (w_p2_trail_codes).L,A1
    RC_BRA_FOLDED();                                                                // 009DD6 BRA.S body
    RC_TAIL_CALL(afterimages);
}

RC_ROUTINE(0x009DD8, rc_pos_trail_draw_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_trail);                                   // 009DD8 LEA (w_p1_trail).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p1_trail_codes);                             // 009DDE LEA (w_p1_trail_codes).L,A1
    RC_TAIL_CALL(afterimages);
}
