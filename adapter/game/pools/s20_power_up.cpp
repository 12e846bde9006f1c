// The power-up item, handler 0 of the item pool. It floats in one of 64 directions and
// bounces off the edges of the play area until its life runs out, then drifts off and
// is freed outside the ground window. A player who touches it gets both power levels
// raised by one (neither past 4) and 10 points, and the cell plays the pick-up animation
// in place; at full power it gives 1000 points and turns into a points display instead.
// The other items of the pool turn into these same two forms when collected, so any
// cell whose status says pick-up animation (bit 6) or points display (bit 7) runs here.
#include "s08_sprite_guard.h"
#include "s20_power_up.h"
#include "s19_free_cell.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kAnimIndex = 16, kAnimFrames = 18, kLife = 24, kDir = 27, kAnimCount = 28;

constexpr uint32_t kFlightStart = 0x07000C00;   // life 0x0700, speed 12, direction 0
constexpr uint32_t kFlightCodes = 0x445E, kFlightCodesEnd = 0x446E;   // four codes, step 4
constexpr uint32_t kShadowAttr = 0x3F30, kShadowCode = 0x5949, kShadowSize = 0x0101;
constexpr uint32_t kPickupCode = 0x4652, kPickupPoints = 0x10, kPickupSound = 0xC0;
constexpr uint32_t kFullPoints = 0x1000, kFullSound = 0x90;
constexpr uint32_t kLevelMax = 4;
constexpr uint32_t kSubrecKeep = 0xDFFB;         // bits 13 and 2 cleared
constexpr uint32_t kSlot56 = w_task_records + 64 * 56;

// The addresses one collection touches, player 1's or player 2's.
struct Collector {
    uint32_t level1, level2;     // PlayerRecord +32, +34
    uint32_t type;               // the type index word
    uint32_t script1, script2;   // the two shot-script pointer longs
    uint32_t subrec;             // first sub-record's status word
    uint32_t work;               // the slot-56 TaskRecord work word
};
constexpr Collector kP1 = {w_player1 + PlayerRecord::level_a, w_player1 + PlayerRecord::level_b, w_p1_type,
                           w_p1_shot_count_ptr, w_p1_shot_script_ptr, w_p1_subrecs, kSlot56 + 30};
constexpr Collector kP2 = {w_player2 + PlayerRecord::level_a, w_player2 + PlayerRecord::level_b, w_p2_type,
                           w_p2_shot_count_ptr, w_p2_shot_script_ptr, w_p2_subrecs, kSlot56 + 42};

// The draw as plain memory work, where the cell lies in work RAM and the list has room
// for an entry inside one plain page (so no write watch is installed): its instructions
// have no call, branch or check point between them, so only the state the last leaves is
// seen, N and Z of the new pointer with V and C clear, X from the LSR.L. The cycles and
// instruction count are theirs. False where the instructions must run.
constexpr uint64_t kDrawCycles =
    vxm_t_move(EA_ABSL, EA_AN, 4) + vxm_t_move(EA_D16, EA_POSTINC, 4) + 2 * vxm_t_move(EA_D16, EA_DN, 2) +
    2 * vxm_t_alu_to_dn(EA_D16, 2) + VXM_T_SWAP + vxm_t_shift(4, 6) + vxm_t_andi(EA_DN, 2) +
    vxm_t_move(EA_DN, EA_POSTINC, 4) + vxm_t_move(EA_D16, EA_IND, 2) + vxm_t_addq(EA_DN, 2) +
    vxm_t_move(EA_AN, EA_ABSL, 4);
inline bool draw_cell_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    const uint32_t a6 = c.a[6];
    if ((a6 & 1) || a6 < VXM_WORK_RAM_FIRST || a6 > VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE - 16) return false;
    uint32_t a0 = RL(w_sprite_ptr);
    uint8_t* const list = vxm_one_step_page(page(a0));
    uint8_t* const wram = vxm_one_step_page(page(w_sprite_ptr));
    if (!list || !wram || (a0 & 1) || (a0 & 0xFFFF) > 0x10000 - 16 || !vxm_sprite_list_room(a0)) return false;
    const RamByte* cell = ram(vxm_work_ram) + (a6 - VXM_WORK_RAM_FIRST);
    RamByte* entry = ram(list) + (a0 & 0xFFFF);
    ram_put32(entry, ram_be32(cell + kAttr));
    const uint32_t x = ram_be16(cell + kX) + ram_be16(cell + kOffX), y = ram_be16(cell + kY) + ram_be16(cell + kOffY);
    move_l_nf(0, (x & 0xFFFF) << 16 | (y & 0xFFFF));
    lsr_l(0, 6);
    andi_w_nf(0, 0x03FF);
    ram_put32(entry + 4, c.d[0]);
    ram_put16(entry + 8, ram_be16(cell + kSize));
    a0 += 16;
    ram_put32(ram(wram) + (w_sprite_ptr & 0xFFFF), a0);
    vxm_one_step_charge(kDrawCycles, 0, 0, 13);
    c.a[0] = a0;
    tst_l(a0);
    return true;
}

// The cell's SpriteEntry straight into the sprite list, x and y built in one long:
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; MOVE.W 6(A6),D0 ; ADD.W 12(A6),D0 ;
//   SWAP D0 ; MOVE.W 8(A6),D0 ; ADD.W 14(A6),D0 ; LSR.L #6,D0 ; ANDI.W #$03FF,D0 ;
//   MOVE.L D0,(A0)+ ; MOVE.W 10(A6),(A0) ; ADDQ.W #8,A0 ; MOVE.L A0,(w_sprite_ptr).L
inline void draw_cell() {
    uint32_t v;
    if (draw_cell_in_one_step()) return;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); uint32_t a0 = RL(w_sprite_ptr);
    const bool room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + kAttr); if (room) move_l_m_nf(a0, v); a0 += 4;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffX));
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffY));
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(a0, CPU.d[0]); a0 += 4;
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2)); v = RW(CPU.a[6] + kSize); if (room) move_w_m_nf(a0, v);
    // ADDQ to An is counted 4, as in the game's totals for this draw (and rc_sprite_add_obj's).
    RC_CYC(vxm_t_addq(EA_DN, 2)); a0 += 8;
    if (!room) a0 = RL(w_sprite_ptr);   // a full list keeps its pointer
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, a0); else tst_l(a0);
    CPU.a[0] = a0;
}

// Reflection: NEG.B D1 ; JSR rc_random_byte ; ADD.B D0,D1 ; ANDI.B #$3F,D1 ; MOVE.B D1,27(A6)
#define REFLECT(ret)                                                                              \
    do {                                                                                          \
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);              \
        RC_JSR_L(ret, rc_random_byte);                                                            \
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]); \
        RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3F);        \
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);       \
    } while (0)

// One collection up to the common ending (step 6.4 on), for player 1 or 2. The two copies
// differ in their branch forms: player 1 jumps to the ending, player 2 runs into it.
#define COLLECT_LEVELS(P, p2, reset, reset_ret, L_full)                                          \
    do {                                                                                          \
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(P.level1));                  \
        RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(P.level2)); \
        if (p2) { RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 8); }                        \
        else { RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 8); }                                      \
        RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04E628 + (p2 ? 0x7C : 0), L_full);                        \
        RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(P.level2), kLevelMax);             \
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                    \
            RC_JSR_L(reset_ret, reset);                                                           \
            RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(P.subrec, kSubrecKeep); \
            RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(P.work);                               \
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(P.level2, 1);                                 \
        }                                                                                         \
        RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(P.level1), kLevelMax);             \
        if (p2 ? RC_BCC_FOLDED(vxm_cond(CC_EQ)) : RC_BCCW_FOLDED(vxm_cond(CC_EQ))) goto L_0x04E704; \
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(P.type));                    \
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]); \
        RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                                   \
        move_w_nf(0, RW(ITEM_SCRIPT_STOPS + rc_sx_w(CPU.d[0])));                            \
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(P.script1));                          \
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w_nf(1, RW(CPU.a[0]));                   \
        RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                     \
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                    \
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(P.script1 + 2, 2); \
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(P.script2 + 2, 2); \
        }                                                                                         \
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(P.level1, 1);                                     \
        if (!p2) RC_BRA_FOLDED();                                                                 \
        goto L_0x04E704;                                                                          \
    } while (0)

}  // namespace

// The whole handler, entered at its own address or, from the other items of the pool, at
// the collection ending (0x04E704) or at the shadow and draw (0x04E88C, D2 = the shadow code).
void vxm_power_up_body(RC_TAIL_SCOPE, uint32_t entry) {
    uint32_t v;
    switch (entry) {
        case 0x04E704: goto L_0x04E704;
        case 0x04E88C: goto L_0x04E88C;
        default: break;
    }
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                      // TST.B D1
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04E5D6, 0x04E5DE);                                   // BPL.S not a display
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x04E5D8, 0x04DA30, rc_item_points_display);                   // JMP rc_item_points_display
    RC_LABEL(0x04E5DE);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 6);                           // BTST #6,D1
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04E5E2, 0x04E8C0);                                  // BNE.W pick-up animation
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                           // BTST #4,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E5EA, 0x04E612);                                   // BNE.S set up already
    // First run: life, speed and a random direction that is never straight along an axis.
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0010);  // ORI.W #$0010,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kLife, kFlightStart);                                // MOVE.L #$07000C00,24(A6)
    RC_JSR_L(0x04E5FE, rc_random_byte2);                                               // JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);                                     // ANDI.B #$3F,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);            // MOVE.B D0,27(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                              // BSET #3,27(A6)
    bset_b_m(CPU.a[6] + kDir, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 0x0200);                                 // MOVE.W #$0200,28(A6)
    RC_LABEL(0x04E612);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                          // BTST #12,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04E616, 0x04E690);                                  // BEQ.W not player 1
    COLLECT_LEVELS(kP1, false, rc_player_pool_reset_p1, 0x04E63C, 0x04E756);
    RC_LABEL(0x04E690);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                          // BTST #11,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04E694, 0x04E786);                                  // BEQ.W not touched: flight
    COLLECT_LEVELS(kP2, true, rc_player_pool_reset_p2, 0x04E6BC, 0x04E756);

    // The ending of a collection: the cell becomes the collection picture, which the
    // pick-up animation then plays on from.
    RC_LABEL(0x04E704);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); v = RB(CPU.a[6]); move_b(1, v);                    // MOVE.B (A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x40);                                            // MOVE.B #$40,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, 0x1A);                                        // MOVE.B #$1A,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kPickupCode);                                 // MOVE.W #$4652,4(A6)
    // x only: the word add carries out of x as the long add of 0x03000000 would.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x0300);                    // ADDI.W #$0300,6(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kSize);                               // LEA 10(A6),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(CPU.a[0], 0x0203); CPU.a[0] += 2;                           // MOVE.W #$0203,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(CPU.a[0], 0xFC00FA00); CPU.a[0] += 4;                       // MOVE.L #$FC00FA00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00C80002);                                          // MOVE.L #$00C80002,(A0): 200, 2
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPickupPoints);                                      // MOVEQ #$10,D0
    RC_JSR_L(0x04E736, rc_score_award);                                                // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kPickupSound);                               // MOVE.W #$00C0,D0
    RC_JSR_L(0x04E740, rc_sound_script_start);                                         // JSR rc_sound_script_start
    RC_JSR_L(0x04E746, rc_shadow_b_obj);                                               // JSR rc_shadow_b_obj
    draw_cell();
    RC_RTS();

    // Full power: 1000 points and the points display, set up by the conversion.
    RC_LABEL(0x04E756);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFullSound);                             // MOVE.W #$0090,D0
    RC_JSR_L(0x04E760, rc_sound_script_start);                                         // JSR rc_sound_script_start
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); v = RB(CPU.a[6]); move_b(1, v);                    // MOVE.B (A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFullPoints);                      // MOVE.L #$00001000,D0
    RC_JSR_L(0x04E76E, rc_score_award);                                                // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 1);                                      // MOVE.W #1,16(A6): picture
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimFrames, 2);                                     // MOVE.W #2,18(A6): variant
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                                            // MOVE.B #$80,1(A6)
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x04E780, 0x04D994, rc_bonus_convert);            // JMP rc_bonus_convert

    // Flight: bounce while alive, move, leave the ground window, animate, shadow, draw.
    RC_LABEL(0x04E786);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 6);        // BTST #6,(w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04E78E, 0x04E858);                                  // BNE.W straight on
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kLife));                         // TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E796, 0x04E858);                                   // BEQ.S straight on (life over)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E79E, 0x04E7A4);                                   // BNE.S frozen
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kLife, 1);                      // SUBQ.W #1,24(A6)
    RC_LABEL(0x04E7A4);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                 // MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + kDir); move_b(1, v);                    // MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kY));                                               // MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0A00);                                          // ADDI.W #$0A00,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0D00);                            // CMPI.W #$0D00,D0
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x04E7B8, 0x04E7D8);                                  // BLS.W top band
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4300);                            // CMPI.W #$4300,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E7C0, 0x04E80E);                                   // BCS.S x edges
    // Bottom band: y held at 0x3900; only a course downward (above 32) is left alone.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kY, 0x3900);                                         // MOVE.W #$3900,8(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                                // CMPI.B #32,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04E7CA, 0x04E80E);                                   // BHI.S x edges
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x2AFF);                  // CMPI.W #$2AFF,6(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04E7D2, 0x04E7F8);                                   // BLS.S reflect
    RC_CYC(VXM_T_MOVEQ); moveq(1, 24);                                                 // MOVEQ #24,D1
    RC_BRA_FWD(0x04E7D6, 0x04E7F8);                                                    // BRA.S reflect
    // Top band: y held at 0x0300; only a course upward (below 32) is left alone.
    RC_LABEL(0x04E7D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kY, 0x0300);                                         // MOVE.W #$0300,8(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                                // CMPI.B #32,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E7E4, 0x04E80E);                                   // BCS.S x edges
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x2AFF);                  // CMPI.W #$2AFF,6(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04E7EC, 0x04E7F8);                                   // BLS.S reflect
    RC_CYC(VXM_T_MOVEQ); moveq(1, 40);                                                 // MOVEQ #40,D1
    RC_LABEL(0x04E7F8);
    REFLECT(0x04E800);
    RC_LABEL(0x04E80E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x4D00);                  // CMPI.W #$4D00,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04E814, 0x04E82A);                                   // BCC.S right edge
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x0700);                  // CMPI.W #$0700,6(A6)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04E81C, 0x04E858);                                   // BHI.S inside
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 16);                                // CMPI.B #16,D1
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04E822, 0x04E858);                                   // BLS.S away from the edge
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 48);                                // CMPI.B #48,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04E826, 0x04E858);                                   // BHI.S away from the edge
    RC_BRA_FWD(0x04E828, 0x04E838);                                                    // BRA.S reflect
    RC_LABEL(0x04E82A);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 16);                                // CMPI.B #16,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E82C, 0x04E838);                                   // BCS.S reflect
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 48);                                // CMPI.B #48,D1
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04E834, 0x04E858);                                   // BLS.S away from the edge
    RC_LABEL(0x04E838);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 32);                                          // ADDI.B #32,D1
    REFLECT(0x04E84E);
    RC_LABEL(0x04E858);
    RC_JSR_L(0x04E85E, rc_obj_move);                                                   // JSR rc_obj_move
    RC_JSR_L(0x04E864, rc_ground_window_test);                                         // JSR rc_ground_window_test
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x04E864, 0x04E8D4);                                  // BCS.W outside: free
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kShadowCode);                              // MOVE.W #$5949,D2
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // SUBQ.B #1,28(A6)
    sub_b_m(CPU.a[6] + kAnimCount, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x04E870, 0x04E88C);                                  // BCC.W no step
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 2);                                      // MOVE.B #2,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4);  // ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kFlightCodesEnd);               // CMPI.W #$446E,4(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E884, 0x04E88C);                                   // BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kFlightCodes);                                // MOVE.W #$445E,4(A6)
    RC_LABEL(0x04E88C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);                              // MOVE.W #$3F30,D1
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));                                          // MOVEM.W 6(A6),D3-D4
    CPU.d[3] = rc_sx_w(RW(CPU.a[6] + kX)); CPU.d[4] = rc_sx_w(RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kShadowSize);                              // MOVE.W #$0101,D5
    RC_JSR_L(0x04E8A0, rc_shadow_b_regs);                                              // JSR rc_shadow_b_regs
    draw_cell();
    RC_RTS();

    // Pick-up animation: the current picture until its frames run out, then the next
    // entry of the table from 20 down to 0; after entry 0 the cell is freed.
    RC_LABEL(0x04E8C0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimFrames, 1);                // SUBQ.W #1,18(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                             // BNE draw
        draw_cell();
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kAnimIndex); move_w(0, v);                    // MOVE.W 16(A6),D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04E8C8, 0x04E8D4);                                   // BMI.S free
    {
        const uint32_t at = ITEM_PICKUP_FRAMES + rc_sx_w(CPU.d[0]);
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, ITEM_PICKUP_FRAMES);                       // LEA frames(PC),A0
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, RW(at));  // MOVE.W 0(A0,D0.W),4(A6)
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kSize, RW(at + 2)); // MOVE.W 2(A0,D0.W),10(A6)
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kOffX, RL(at + 4)); // MOVE.L 4(A0,D0.W),12(A6)
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); v = RW(at + 8); move_w_m(CPU.a[6] + kAnimFrames, v);     // MOVE.W 8(A0,D0.W),18(A6)
        RC_CYC(vxm_t_addi(EA_D16, 2));                                                 // SUBI.W #10,16(A6)
        sub_w_m(CPU.a[6] + kAnimIndex, 10);
    }
    draw_cell();
    RC_RTS();
    RC_LABEL(0x04E8D4);
    vxm_pool_free_cell();
    RC_RTS();
}

// The power-up item's handler. A6 = the cell, D1.w = its status as the pass read it,
// D7 kept.
RC_ROUTINE(0x04E5D4, rc_power_up_handler) { RC_TAIL_CALL(vxm_power_up_body, 0x04E5D4); }
