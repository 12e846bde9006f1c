// Large object F's piece requests: when one of its six turrets falls, the main posts the
// side's request word (head +4 for side 1, +12 for side 2) and serves both at the frame's
// end through the seven entries at 0x038F06. Each routine throws the turret's pieces into
// the object table as wreck objects (type 0x93) at the object's position, credits the
// side's destruction tally and clears its request; a core's routine also forces the other
// two parts of its side down. Side 2's routines are side 1's with every piece thrown the
// other way in y, 0x27C bytes further on.
#include "s38_large_object_f.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_large_f;

namespace {

constexpr uint32_t kSide2Shift = 0x27C;       // from each side-1 routine to its twin
constexpr uint32_t kSide2Parts = 96;          // from side 1's parts to side 2's
constexpr uint32_t kWreckType = 0x00930000;   // object type 0x93 in the high word
constexpr uint32_t kDestroyed = 0x8080;
constexpr uint32_t kPartA = 32, kPartB = 64;  // side 1's first and second parts
constexpr uint32_t kFullFill = 50, kShortFill = 40;   // bytes of one spawn

// One piece: full fill (SpawnParams +0..+29) or short (+4, +6 and the long +26 only).
struct Piece {
    bool full;
    uint16_t w4, w6;   // w6 as side 1 throws it; side 2 negates it
    uint32_t l26;
};
constexpr Piece kPatternA[] = {{true, 0x0E40, 0xE200, 0x80550000}, {false, 0x02C0, 0xE800, 0x80530003}};
constexpr Piece kPatternB[] = {{true, 0xFA00, 0xF000, 0x80530000}, {false, 0xF400, 0xEC00, 0x80550001},
                               {false, 0xEE00, 0xF200, 0x80530002}, {false, 0xE800, 0xE800, 0x80540003},
                               {false, 0xDD00, 0xE400, 0x80550004}};
constexpr Piece kPatternCore[] = {{true, 0x0980, 0xEFC0, 0x80550000}, {false, 0xF400, 0xEDC0, 0x80530001},
                                  {true, 0x06C0, 0xE200, 0x80550000}, {false, 0x02C0, 0xE800, 0x80530003},
                                  {false, 0x08C0, 0xD200, 0x80520003}};

// The fill of one piece, before its spawn call:
//   full:  LEA (w_spawn_params).L,A0 ; CLR.L (A0)+ ; MOVE.W #w4,(A0)+ ; MOVE.W #w6,(A0)+ ;
//          CLR.L (A0)+ ; MOVE.L #$20003900,(A0)+ ; CLR.L (A0)+ ; CLR.L (A0)+ ;
//          CLR.W (A0)+ ; MOVE.L #l26,(A0)+
//   short: MOVE.W #w4,(w_spawn_params+4).L ; MOVE.W #w6,(w_spawn_params+6).L ;
//          MOVE.L #l26,(w_spawn_params+26).L
void fill(const Piece& p, bool side2) {
    const uint16_t w6 = side2 ? (uint16_t)(0x10000 - p.w6) : p.w6;
    if (!p.full) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, p.w4);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 6, w6);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 26, p.l26);
        return;
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), p.w4);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), w6);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x20003900);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), p.l26);
}

// The pieces of a pattern from `at`, each: its fill, MOVE.L 6(A6),D2 ;
// MOVE.L #$00930000,D3 ; BSR.W rc_objtab_spawn. A full object table drops a piece
// silently; D2, D3 and A6 come back as given.
#define RC_THROW_PIECES(pattern, from, side2)                                         \
    do {                                                                              \
        uint32_t at_ = (from);                                                        \
        for (const Piece& p_ : pattern) {                                             \
            fill(p_, (side2));                                                        \
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition)); \
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kWreckType);              \
            at_ += p_.full ? kFullFill : kShortFill;                                  \
            RC_BSR(at_, rc_objtab_spawn);                                             \
        }                                                                             \
    } while (0)

// rc_large_f_side1_part1_pieces and its twin: part +32's pieces, then tally +3.
//   (2 pieces) ; CLR.W 4(A6) ; ADDQ.W #3,382(A6) ; RTS
void part_a_down(RC_TAIL_SCOPE, bool side2) {
    const uint32_t base = side2 ? 0x0391A0 : 0x038F24;
    RC_THROW_PIECES(kPatternA, base, side2);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + (side2 ? kSide2Request : kSide1Request));
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kTally, 3);
    RC_RTS();
}

// rc_large_f_side1_part2_pieces and its twin: part +64's pieces, then tally +1.
//   (5 pieces) ; CLR.W 4(A6) ; ADDQ.W #1,382(A6) ; RTS
void part_b_down(RC_TAIL_SCOPE, bool side2) {
    const uint32_t base = side2 ? 0x03920A : 0x038F8E;
    RC_THROW_PIECES(kPatternB, base, side2);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + (side2 ? kSide2Request : kSide1Request));
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kTally, 1);
    RC_RTS();
}

// rc_large_f_side1_core_pieces and its twin: the core's pieces with one core fewer, then the side's other two
// parts forced down, each credited unless it was down already. Part +32 gets the core's
// wreck fields (countdown 6, its 5 x 5 block cleared, another strip, the 4 x 4 block
// cleared) even when it fell before; part +64, when still standing, goes on as its own
// request does, at the start of rc_large_f_side1_part2_pieces.
//   (2 pieces) ; SUBQ.W #1,22(A6) ; (3 pieces) ; BTST #7,33(A6) ; BNE.S marked ;
//   ADDQ.W #3,382(A6) ; marked: MOVE.W #$8080,32(A6) ; MOVE.L #$00060000,48(A6) ;
//   MOVE.L #$31A80000,52(A6) ; BTST #7,65(A6) ; BEQ.S second ; CLR.W 4(A6) ; RTS ;
//   second: MOVE.W #$8080,64(A6) ; MOVE.W #8,80(A6) ; BRA.W rc_large_f_side1_part2_pieces
void core_down(RC_TAIL_SCOPE, bool side2) {
    const uint32_t shift = side2 ? kSide2Shift : 0;
    const uint32_t a = kPartA + (side2 ? kSide2Parts : 0), b = kPartB + (side2 ? kSide2Parts : 0);
    const uint32_t pieces_1_2 = 0x039076 + shift, pieces_3_5 = pieces_1_2 + kFullFill + kShortFill + 4;
    RC_THROW_PIECES((std::initializer_list<Piece>{kPatternCore[0], kPatternCore[1]}), pieces_1_2, side2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCores, 1);
    RC_THROW_PIECES((std::initializer_list<Piece>{kPatternCore[2], kPatternCore[3], kPatternCore[4]}), pieces_3_5,
                    side2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + a + 1), 7);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kTally, 3);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + a, kDestroyed);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + a + 16, 0x00060000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + a + 20, side2 ? 0x32600000 : 0x31A80000);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + b + 1), 7);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + (side2 ? kSide2Request : kSide1Request));
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + b, kDestroyed);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + b + 16, 8);
    if (side2) RC_BRA_TAIL_BACK_TWIN(0x039192, 0x038F8E, kSide2Shift, rc_large_f_side2_part2_pieces);
    RC_BRA_TAIL_BACK_TWIN(0x039192, 0x038F8E, 0, rc_large_f_side1_part2_pieces);
}

}  // namespace

// The table: seven 4-byte BRA.W entries by the request word's value.
RC_ROUTINE(0x038F06, rc_large_f_piece_request_entry_0) { RC_BRA_TAIL(rc_large_f_no_piece_request); }   // 038F06 BRA.W rc_large_f_no_piece_request: no request
RC_ROUTINE(0x038F0A, rc_large_f_piece_request_entry_1) { RC_BRA_TAIL(rc_large_f_side1_part1_pieces); }   // 038F0A BRA.W rc_large_f_side1_part1_pieces
RC_ROUTINE(0x038F0E, rc_large_f_piece_request_entry_2) { RC_BRA_TAIL(rc_large_f_side1_part2_pieces); }   // 038F0E BRA.W rc_large_f_side1_part2_pieces
RC_ROUTINE(0x038F12, rc_large_f_piece_request_entry_3) { RC_BRA_TAIL(rc_large_f_side1_core_pieces); }   // 038F12 BRA.W rc_large_f_side1_core_pieces
RC_ROUTINE(0x038F16, rc_large_f_piece_request_entry_4) { RC_BRA_TAIL(rc_large_f_side2_part1_pieces); }   // 038F16 BRA.W rc_large_f_side2_part1_pieces
RC_ROUTINE(0x038F1A, rc_large_f_piece_request_entry_5) { RC_BRA_TAIL(rc_large_f_side2_part2_pieces); }   // 038F1A BRA.W rc_large_f_side2_part2_pieces
RC_ROUTINE(0x038F1E, rc_large_f_piece_request_entry_6) { RC_BRA_TAIL(rc_large_f_side2_core_pieces); }   // 038F1E BRA.W rc_large_f_side2_core_pieces

RC_ROUTINE(0x038F22, rc_large_f_no_piece_request) { RC_RTS(); }                 // 038F22 RTS

// Side 1's first part (+32), its second (+64) and its core (+96).
RC_ROUTINE(0x038F24, rc_large_f_side1_part1_pieces) { RC_TAIL_CALL(part_a_down, false); }
RC_ROUTINE(0x038F8E, rc_large_f_side1_part2_pieces) { RC_TAIL_CALL(part_b_down, false); }
RC_ROUTINE(0x039076, rc_large_f_side1_core_pieces) { RC_TAIL_CALL(core_down, false); }
// Side 2's: +128, +160 and the core +192.
RC_ROUTINE(0x0391A0, rc_large_f_side2_part1_pieces) { RC_TAIL_CALL(part_a_down, true); }
RC_ROUTINE(0x03920A, rc_large_f_side2_part2_pieces) { RC_TAIL_CALL(part_b_down, true); }
RC_ROUTINE(0x0392F2, rc_large_f_side2_core_pieces) { RC_TAIL_CALL(core_down, true); }
