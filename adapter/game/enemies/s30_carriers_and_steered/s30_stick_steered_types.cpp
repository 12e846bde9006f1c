// Group 7's three types that player 2's stick steers, whether or not player 2 plays: each
// starts at the picture's centre and takes its direction from the stick every frame.
//
// The materialising object builds up over 23 steps behind a flickering overlay (one step
// on each even frame), shows its own sprite from the 14th step on and is open to the
// players' shots once the last step is done. The twins are one part each, drawn with a
// second 16 x 16 sprite beside them whose code alternates frame by frame; one
// translation serves both, shifted by the second's distance from the first. The hatch
// gunner runs an endless cycle: a wait, a spray of sixteen random shots, its four hatches
// opening one after the other, three four-shot volleys out of them and the hatches
// closing; it draws seven sprites and its shadow.
//
// Layout (no listing): the materialiser's init runs from 0x021EA2 to 0x021EC2, short of
// its part entry; its update from 0x021EE0 exactly to the overlay table at 0x021FC0.
// Each twin's init runs exactly to its part entry, its update exactly to the next
// type's count word. The gunner's init runs from 0x022CCA to 0x022D1A, short of its
// template; its update from 0x022D48 to 0x0230EE, with hatch 2's closing compare at
// 0x022FFC, whose last word, read as an instruction, is the ORI.B #4,(A2)+ of the entry
// at 0x023000. Library calls are JSR (xxx).L, ends JMP (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kAttrLow = 3, kCode = 4, kPosition = 6;
constexpr uint32_t kBox = 16, kScrollIndex = 18, kHitPoints = 24, kTimer = 28, kReload = 29;
constexpr uint32_t kPart = 32;
constexpr uint32_t kCentre = 0x28001E00;   // x 0x2800, y 0x1E00: the picture's centre
constexpr uint16_t kLayer1Word = 4;

// The entry just written by an adder lies in the 16 bytes below the pointer it returns.
constexpr uint32_t kEntryAttr = 14, kEntryAttrLow = 13, kEntryCode = 12, kEntryX = 10, kEntryY = 8;
constexpr uint32_t kEntrySize = 6, kEntryOffsets = 4;
// ... and in a sprite-list entry: attribute +0, code +2, x +4, y +6 (pixels), size +8.
constexpr uint32_t kSpriteAttr = 16, kSpriteCode = 14, kSpriteX = 12, kSpriteY = 10, kSpriteSize = 8;

// The materialising object (TaskRecord)
constexpr uint32_t kStep = 22;          // word: byte offset of the overlay entry, 0-184
constexpr uint32_t kShown = 57;         // byte: bit 1 own sprite shown, bit 0 materialised
constexpr uint8_t kMatNormal = 0x2B, kMatFlash = 0x39, kOverlayColour = 0x32;
constexpr uint16_t kOwnSpriteStep = 112, kLastStep = 184;
constexpr uint8_t kMaterialised = 0xE1;   // active, open to the players' shots
constexpr uint32_t kMatPoints = 0x12;     // BCD
constexpr uint32_t kMatFragments = 0x00040001;   // five of type 1
constexpr uint8_t kMatBlast = 0x43;

// The twins
struct Twin {
    uint32_t shift;
    uint8_t colour, flash;
    uint16_t attr, code_base, x_offset;
};
constexpr Twin kTwin1{0x000, 0x23, 0x31, 0x3030, 0x6960, 0x200};
constexpr Twin kTwin2{0x0D2, 0x2B, 0x39, 0x3230, 0x6966, 0x400};
constexpr uint32_t kTwinPoints = 0x00100000;   // BCD
constexpr uint8_t kTwinBlast = 0x43;
constexpr uint16_t kSmallSize = 0x0101;
constexpr uint32_t kSmallOffsets = 0xFE00FE00;

// The hatch gunner (TaskRecord)
constexpr uint32_t kSide = 22;          // word: side-sprite frame offset 0, 2, 4, 6
constexpr uint32_t kHatch1 = 24;        // words +24, +26, +28, +30: hatches 1-4's codes
constexpr uint32_t kSprayCount = 32, kOpening = 33;   // bytes
constexpr uint32_t kVolleyWait = 34, kVolleys = 36;   // words
constexpr uint32_t kPhaseWord = 52, kPhase = 53;      // its low byte: the phase bits
constexpr uint16_t kHatchShut = 0x692D, kHatchOpen = 0x6931;
constexpr uint16_t kSideCodes = 0x6378;
constexpr uint8_t kGunNormal = 0x29, kGunFlash = 0x3B;
constexpr uint32_t kGunPoints = 0x66;   // BCD
constexpr uint8_t kGunBlast = 0x45;
constexpr uint32_t kSprayShot = 0x00040000;   // type 0, speed offset 4
constexpr uint32_t kSprayMuzzle = 0x03800000; // x - 0x380
constexpr uint32_t kVolleyShot = 0x17;
// Phase bits
constexpr uint32_t kSpraying = 4, kSequence = 5, kVolleying = 6, kClosing = 7;

// MOVE.L #$28001E00,6(A6)
void to_centre() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, kCentre);
}

// BTST #bit,53(A5): the phase byte read afresh.
bool phase_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + kPhase), bit);
}
// BSET / BCLR #bit,53(A5)
void phase_set(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, bit);
}
void phase_clear(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, bit);
}

// MOVE.W (w_frame_count).L,D0 ; ANDI.W #mask,D0: zero on the frames the mask picks.
void frame_and(uint32_t mask) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, mask);
}

// The patch of a 16 x 16 sprite in the staging entry just written (A0 behind it):
//   MOVE.W #$0101,-6(A0) ; MOVE.L #$FE00FE00,-4(A0)
void small_sprite() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntrySize, kSmallSize);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - kEntryOffsets, kSmallOffsets);
}

// ADDI.W / SUBI.W #amount,d(A0)
void entry_add(uint32_t field, int32_t amount) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (amount >= 0) addi_w_m(CPU.a[0] - field, (uint32_t)amount);
    else subi_w_m(CPU.a[0] - field, (uint32_t)-amount);
}

}  // namespace

// ---- The materialising object ------------------------------------------------------

// Init: the part from its entry, at the picture's centre, no step done yet.
//   LEA ($021EC4).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ;
//   MOVE.L #$28001E00,6(A6) ; CLR.W 22(A5) ; CLR.W 56(A5) ; RTS
RC_ROUTINE(0x021EA2, rc_materialising_object_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, MATERIALISER_PART);                                     // 1EA2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 1EA8
    RC_JSR_L(0x021EB0, rc_part_init_indexed);                                                  // 1EAA
    to_centre();                                                                               // 1EB0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                                   // 1EB8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 56);                                      // 1EBC
    RC_RTS();                                                                                  // 1EC0, up to 1EC2
}

// Update: steered, window-tested and hit-tested in every state but exploding; the own
// sprite once shown, then on even frames the overlay and the next step until the last.
RC_ROUTINE(0x021EE0, rc_materialising_object_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 001EE0 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x021EE4, 0x021EEC);                                           // 001EE4 BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 1EE6
    RC_LABEL(0x021EEC);
    RC_JSR_L(0x021EF2, rc_steer_by_p2_input);                                                  // 1EEC
    RC_JSR_L(0x021EF8, rc_ground_window_test);                                                 // 1EF2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x021EF8, 0x021F00);                                           // 001EF8 BCC.S
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 1EFA: gone, unpaid
    RC_LABEL(0x021F00);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 001F00 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 001F02 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021F04, 0x021F0E);                                           // 001F04 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kMatNormal);          // 001F06 MOVE.B #$2B,2(A6)
    RC_BRA_FWD(0x021F0C, 0x021F4E);                                                            // 001F0C BRA.S draw
    RC_LABEL(0x021F0E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 001F0E ANDI.B #$E3,(A6)
    RC_JSR_L(0x021F18, rc_kill_award);                                                         // 1F12
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kMatFlash);                    // 001F18 EORI.B #$39,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 001F1E TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x021F22, 0x021F4E);                                           // 001F22 BPL.S draw
    RC_CYC(VXM_T_MOVEQ); moveq(0, kMatPoints);                                                 // 001F24 MOVEQ #$12,D0
    RC_JSR_L(0x021F2C, rc_kill_award_chain);                                                   // 1F26
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kMatFragments);                            // 001F2C MOVE.L #$40001,D0
    RC_JSR_L(0x021F38, rc_fragment_spawn);                                                     // 1F32
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kMatBlast);            // 001F38 MOVE.B #$43,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, kLayer1Word);    // 001F3E MOVE.W #4,18(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);                                    // 001F44 CLR.W 16(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 1F48
    RC_LABEL(0x021F4E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kShown), 1);                   // 001F4E BTST #1,57(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021F54, 0x021F5C);                                           // 001F54 BEQ.S
    RC_JSR_L(0x021F5C, rc_sprite_add_obj);                                                     // 1F56
    RC_LABEL(0x021F5C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kShown), 0);                   // 001F5C BTST #0,57(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x021F62, 0x021FBE);                                           // 001F62 BNE.S done
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 001F64 BTST #0,(w_frame_count+1).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x021F6C, 0x021FBE);                                           // 001F6C BNE.S done
    // The overlay: the part drawn again, recoloured and given the step's code, size and
    // pixel offsets.
    //   JSR (rc_sprite_add_obj).L ; MOVE.B #$32,-16(A0) ; LEA ($021FC0).L,A1 ;
    //   ADDA.W 22(A5),A1 ; MOVE.W (A1)+,-14(A0) ; MOVE.W (A1)+,-8(A0) ; MOVE.W (A1)+,D0 ;
    //   ADD.W D0,-12(A0) ; MOVE.W (A1)+,D0 ; ADD.W D0,-10(A0)
    RC_JSR_L(0x021F74, rc_sprite_add_obj);                                                     // 1F6E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] - kSpriteAttr, kOverlayColour);  // 1F74
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, MATERIALISER_OVERLAYS);                                 // 1F7A
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(1, RW(CPU.a[5] + kStep));                            // 1F80
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                 // 1F84
    { const uint32_t v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[0] - kSpriteCode, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                 // 1F88
    { const uint32_t v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[0] - kSpriteSize, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(1, 2)));                // 1F8C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - kSpriteX, CPU.d[0]);               // 1F8E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(1, 2)));                // 1F92
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - kSpriteY, CPU.d[0]);               // 1F94
    // The step: the own sprite from step 14 on, open to shots after step 23.
    //   ADDQ.W #8,22(A5) ; CMPI.W #112,22(A5) ; BNE.S ; BSET #1,57(A5) ; RTS ;
    //   CMPI.W #184,22(A5) ; BNE.S done ; BSET #0,57(A5) ; MOVE.B #$E1,(A6) ; done: RTS
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kStep, 8);                              // 1F98
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kStep), kOwnSpriteStep);               // 1F9C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021FA2, 0x021FAC);                                           // 1FA2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kShown, 1);                      // 1FA4
    RC_RTS();                                                                                  // 1FAA
    RC_LABEL(0x021FAC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kStep), kLastStep);                    // 1FAC
    RC_BCC_RTS(vxm_cond(CC_NE), 0x021FB2, 0x021FBE);                                           // 1FB2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kShown, 0);                      // 1FB4
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kMaterialised);                 // 1FBA
    RC_RTS();                                                                                  // 1FBE, up to 1FC0
}

// ---- The twins -----------------------------------------------------------------------

namespace {

// Init: the part from the twin's entry, at the picture's centre.
//   LEA (entry).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ;
//   MOVE.L #$28001E00,6(A6) ; RTS
void twin_init(RC_TAIL_SCOPE, const Twin& t) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STICK_TWIN1_PART + t.shift);                           // 33CA
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 33D0
    RC_JSR_L(0x0233D8 + t.shift, rc_part_init_indexed);                                        // 33D2
    to_centre();                                                                               // 33D8
    RC_RTS();                                                                                  // 33E0, up to 33E2
}

// Update, the first twin's addresses in the comments.
void twin_update(RC_TAIL_SCOPE, const Twin& t) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 0033FE MOVE.B 1(A6),D4
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                     // 003402 BPL.S
        RC_JMP_TAIL(rc_obj_explode_step);                                                      // 3404
    }
    RC_JSR_L(0x023410 + t.shift, rc_steer_by_p2_input);                                        // 340A
    RC_JSR_L(0x023416 + t.shift, rc_ground_window_test);                                       // 3410
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                     // 003416 BCC.S
        RC_JMP_TAIL(rc_obj_task_end);                                                          // 3418: gone, unpaid
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 00341E MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 003420 AND.B (A6),D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                     // 003422 BNE.S hit
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, t.colour);        // 003424 MOVE.B #colour,2(A6)
        RC_BRA_FOLDED();                                                                       // 00342A BRA.S draw
    } else {
        RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                               // 00342C ANDI.B #$E3,(A6)
        RC_JSR_L(0x023436 + t.shift, rc_kill_award);                                           // 3430
        RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, t.flash);                  // 003436 EORI.B #flash,2(A6)
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                       // 00343C TST.W 24(A6)
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                 // 003440 BPL.S draw
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTwinPoints);                      // 003442 MOVE.L #$100000,D0
            RC_JSR_L(0x02344E + t.shift, rc_kill_award_chain);                                 // 3448
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kTwinBlast);   // 00344E MOVE.B #$43,1(A6)
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, kLayer1Word); // 003454 MOVE.W #4,18(A6)
            RC_JMP_TAIL(rc_obj_explode_begin);                                                 // 345A
        }
    }
    // The part, then the 16 x 16 companion beside it.
    //   draw: JSR (rc_staging_b_add_obj).L ; JSR (rc_staging_b_add_obj).L ;
    //   MOVE.W #attr,-14(A0) ; MOVE.W (w_frame_count).L,D0 ; ANDI.W #1,D0 ;
    //   ADDI.W #base,D0 ; MOVE.W D0,-12(A0) ; SUBI.W #offset,-10(A0) ;
    //   MOVE.W #$0101,-6(A0) ; MOVE.L #$FE00FE00,-4(A0) ; RTS
    RC_JSR_L(0x023466 + t.shift, rc_staging_b_add_obj);                                        // 3460
    RC_JSR_L(0x02346C + t.shift, rc_staging_b_add_obj);                                        // 3466
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryAttr, t.attr);           // 346C
    frame_and(1);                                                                              // 3472
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, t.code_base);                                      // 347C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryCode, CPU.d[0]);          // 3480
    entry_add(kEntryX, -(int32_t)t.x_offset);                                                  // 3484
    small_sprite();                                                                            // 348A
    RC_RTS();                                                                                  // 3498, up to 349A
}

}  // namespace

RC_ROUTINE(0x0233CA, rc_steered_twin_1_init) { RC_TAIL_CALL(twin_init, kTwin1); }
RC_ROUTINE(0x0233FE, rc_steered_twin_1_update) { RC_TAIL_CALL(twin_update, kTwin1); }
RC_ROUTINE(0x02349C, rc_steered_twin_2_init) { RC_TAIL_CALL(twin_init, kTwin2); }
RC_ROUTINE(0x0234D0, rc_steered_twin_2_update) { RC_TAIL_CALL(twin_update, kTwin2); }

// ---- The hatch gunner ----------------------------------------------------------------

// Init: both parts from the template, the body at the picture's centre, the hatches
// shut, the wait bytes less the level (8-bit), the cycle at its start.
//   LEA ($022D1C).L,A0 ; JSR (rc_part_setup).L ; MOVE.L #$28001E00,6(A6) ;
//   CLR.W 22(A5) ; MOVE.W #$692D,24(A5) ; ... 26(A5) ; ... 28(A5) ; ... 30(A5) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ; CLR.B 32(A5) ;
//   CLR.W 34(A5) ; CLR.W 36(A5) ; CLR.W 52(A5) ; RTS
RC_ROUTINE(0x022CCA, rc_steered_hatch_gunner_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, HATCH_STEERED_TEMPLATE);                                // 2CCA
    RC_JSR_L(0x022CD6, rc_part_setup);                                                         // 2CD0
    to_centre();                                                                               // 2CD6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSide);                                   // 2CDE
    for (uint32_t n = 0; n < 4; ++n) {                                                         // 2CE2-2CF9
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHatch1 + 2 * n, kHatchShut);
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                            // 2CFA
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);                // 2D00
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 2D04
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kSprayCount);                             // 2D08
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVolleyWait);                             // 2D0C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVolleys);                                // 2D10
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseWord);                              // 2D14
    RC_RTS();                                                                                  // 2D18, up to 2D1A
}

namespace {

// A side sprite's patch: MOVE.W #attr,-14(A0) ; MOVE.W D7,-12(A0) ;
// ADDI.W #$A00,-10(A0) ; SUBI/ADDI.W #$400,-8(A0) ; MOVE.W #$0201,-6(A0) ;
// MOVE.L #$FC00FE00,-4(A0)
void side_sprite_patch(uint16_t attr, int32_t dy) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryAttr, attr);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryCode, CPU.d[7]);
    entry_add(kEntryX, 0xA00);
    entry_add(kEntryY, dy);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntrySize, 0x0201);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - kEntryOffsets, 0xFC00FE00);
}

// Hatch n's sprite (hatches 0-3), the body drawn again, given the hatch's code and place:
//   [ADDQ.B #4,-13(A0)] ; MOVE.W d(A5),-12(A0) ;
//   ADDI.W #dx,-10(A0) ; ADDI/SUBI.W #dy,-8(A0) ; MOVE.W #$0101,-6(A0) ;
//   MOVE.L #$FE00FE00,-4(A0)
void hatch_sprite_patch(uint32_t n) {
    static constexpr int32_t kDx[4] = {0x600, 0x800, 0x800, 0x600};
    static constexpr int32_t kDy[4] = {0x600, 0x400, -0x400, -0x600};
    if (n >= 2) {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] - kEntryAttrLow, 4);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[5] + kHatch1 + 2 * n); move_w_m(CPU.a[0] - kEntryCode, v); }
    entry_add(kEntryX, kDx[n]);
    entry_add(kEntryY, kDy[n]);
    small_sprite();
}

// CMPI.W #$6931 / #$692D,d(A5): hatch n's code against its open or shut end.
void hatch_compare(uint32_t n, uint16_t end) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kHatch1 + 2 * n), end);
}
// ADDQ.W / SUBQ.W #1,d(A5): hatch n one code further open or shut.
void hatch_move(uint32_t n, bool open) {
    RC_CYC(vxm_t_addq(EA_D16, 2));
    if (open) addq_w_m(CPU.a[5] + kHatch1 + 2 * n, 1); else subq_w_m(CPU.a[5] + kHatch1 + 2 * n, 1);
}

// The update, entered at its own address or at 0x023000, where the last word of hatch 2's
// shut compare reads as ORI.B #4,(A2)+ and the code goes on with the SUBQ behind it.
void gunner_update(RC_TAIL_SCOPE, uint32_t entry) {
    if (entry == 0x023000) {
        RC_CYC(vxm_t_andi(EA_POSTINC, 1)); ori_b_m(rc_postinc(2, 1), 4);                       // 003000 ORI.B #4,(A2)+
        goto L_0x023004;
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 002D48 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x022D4C, 0x022D54);                                           // 002D4C BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 2D4E
    RC_LABEL(0x022D54);
    RC_JSR_L(0x022D5A, rc_steer_by_p2_input);                                                  // 2D54
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                     // 002D5A MOVE.L 6(A6),38(A6)
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(CPU.a[6] + kPart + kPosition, v); }
    RC_JSR_L(0x022D66, rc_ground_window_test);                                                 // 2D60
    RC_BCC_FWD(vxm_cond(CC_CC), 0x022D66, 0x022D6E);                                           // 002D66 BCC.S
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 2D68: gone, unpaid
    RC_LABEL(0x022D6E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 002D6E MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 002D70 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022D72, 0x022D7C);                                           // 002D72 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kGunNormal);          // 002D74 MOVE.B #$29,2(A6)
    RC_BRA_FWD(0x022D7A, 0x022DC4);                                                            // 002D7A BRA.S cycle
    RC_LABEL(0x022D7C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFFE3);                                                 // 002D7C MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                          // 002D7E AND.B D0,(A6)
    RC_JSR_L(0x022D86, rc_kill_award);                                                         // 2D80
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kGunFlash);                    // 002D86 EORI.B #$3B,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 002D8C TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x022D90, 0x022DC4);                                           // 002D90 BPL.S cycle
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGunPoints);                                                 // 002D92 MOVEQ #$66,D0
    RC_JSR_L(0x022D9A, rc_kill_award_chain);                                                   // 2D94
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040000);                               // 002D9A MOVE.L #$40000,D0
    RC_JSR_L(0x022DA6, rc_fragment_spawn);                                                     // 2DA0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040001);                               // 002DA6 MOVE.L #$40001,D0
    RC_JSR_L(0x022DB2, rc_fragment_spawn);                                                     // 2DAC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kGunBlast);            // 002DB2 MOVE.B #$45,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, kLayer1Word);    // 002DB8 MOVE.W #4,18(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 2DBE
    // The cycle. Waiting:
    //   MOVE.B 53(A5),D0 ; ANDI.B #$30,D0 ; BNE.S spray ; SUBQ.B #1,28(A6) ; BNE.W anim ;
    //   MOVE.B 29(A6),28(A6) ; BSET #4,53(A5) ; BRA.W anim
    RC_LABEL(0x022DC4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kPhase));                   // 2DC4
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x30);                                             // 2DC8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022DCC, 0x022DE6);                                           // 2DCC
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 2DCE
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x022DD2, 0x022F3C);                                          // 2DD2
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                     // 2DD6
    { const uint32_t v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kTimer, v); }
    phase_set(kSpraying);                                                                      // 2DDC
    RC_BRA_FWD(0x022DE2, 0x022F3C);                                                            // 002DE2 BRA.W
    RC_LABEL(0x022DE6);
    // a. Spray, every fourth frame: one shot of type 0 at x - 0x380 in direction
    // 32 + (random - 1); the 16th opens hatch 1 and starts the sequence.
    //   BTST #4,53(A5) ; BEQ.S open ; MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ;
    //   BNE.S open ; MOVE.L 6(A6),D2 ; SUBI.L #$03800000,D2 ; JSR (rc_random_tab64b).L ;
    //   MOVE.B D0,D1 ; SUBQ.B #1,D1 ; ADDI.B #32,D1 ; MOVE.L #$00040000,D0 ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire).L ; ADDQ.B #1,32(A5) ; CMPI.B #16,32(A5) ; BNE.S open ;
    //   CLR.B 32(A5) ; BCLR #4,53(A5) ; BSET #5,53(A5) ; MOVE.B #24,33(A5) ; BSET #0,53(A5)
    phase_bit(kSpraying);                                                                      // 2DE6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022DEC, 0x022E48);                                           // 2DEC
    frame_and(3);                                                                              // 2DEE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022DF8, 0x022E48);                                           // 2DF8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 2DFA
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kSprayMuzzle);                                     // 2DFE
    RC_JSR_L(0x022E0A, rc_random_tab64b);                                                      // 2E04
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);                                  // 2E0A
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                                // 2E0C
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 32);                                               // 2E0E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSprayShot);                               // 2E12
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 2E18
    RC_JSR_L(0x022E20, rc_bullet_fire);                                                        // 2E1A
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kSprayCount, 1);                        // 2E20
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kSprayCount), 16);                     // 2E24
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022E2A, 0x022E48);                                           // 2E2A
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kSprayCount);                             // 2E2C
    phase_clear(kSpraying);                                                                    // 2E30
    phase_set(kSequence);                                                                      // 2E36
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kOpening, 24);                  // 2E3C
    phase_set(0);                                                                              // 2E42
    RC_LABEL(0x022E48);
    // b. Opening: hatch 2 at 16, hatch 3 at 8, hatch 4 and the volleys at 0.
    //   BTST #5,53(A5) ; BEQ.S volleys ; TST.B 33(A5) ; BEQ.S volleys ; SUBQ.B #1,33(A5) ;
    //   CMPI.B #16,33(A5) ; BNE.S ; BSET #1,53(A5) ; CMPI.B #8,33(A5) ; BNE.S ;
    //   BSET #2,53(A5) ; TST.B 33(A5) ; BNE.S volleys ; BSET #3,53(A5) ; BSET #6,53(A5)
    phase_bit(kSequence);                                                                      // 2E48
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022E4E, 0x022E88);                                           // 2E4E
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kOpening));                              // 2E50
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022E54, 0x022E88);                                           // 2E54
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kOpening, 1);                           // 2E56
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kOpening), 16);                        // 2E5A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022E60, 0x022E68);                                           // 2E60
    phase_set(1);                                                                              // 2E62
    RC_LABEL(0x022E68);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kOpening), 8);                         // 2E68
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022E6E, 0x022E76);                                           // 2E6E
    phase_set(2);                                                                              // 2E70
    RC_LABEL(0x022E76);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kOpening));                              // 2E76
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022E7A, 0x022E88);                                           // 2E7A
    phase_set(3);                                                                              // 2E7C
    phase_set(kVolleying);                                                                     // 2E82
    RC_LABEL(0x022E88);
    // c. Volleys: +34 counts to 32, tested once a frame; at 32, on every 16th frame, four
    // type-0x17 shots out of the hatches; the third starts the closing.
    //   BTST #6,53(A5) ; BEQ.S close ; CMPI.W #32,34(A5) ; BEQ.S due ; ADDQ.W #1,34(A5) ;
    //   BRA.S close ; due: MOVE.W (w_frame_count).L,D0 ; ANDI.W #15,D0 ; BNE.S close ;
    //   MOVEQ #$17,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; ADDI.L #$05400500,D2 ; MOVEQ #8,D1 ;
    //   JSR (rc_bullet_fire).L ; ADDI.L #$01FFFE00,D2 ; MOVEQ #4,D1 ; JSR (rc_bullet_fire).L ;
    //   SUBI.W #$5C0,D2 ; MOVEQ #60,D1 ; JSR (rc_bullet_fire).L ; ADDI.L #$FDFFFE00,D2 ;
    //   MOVEQ #56,D1 ; JSR (rc_bullet_fire).L ; ADDQ.W #1,36(A5) ; CMPI.W #3,36(A5) ;
    //   BNE.S close ; CLR.W 36(A5) ; BCLR #6,53(A5) ; BSET #7,53(A5) ; MOVE.W #32,34(A5)
    phase_bit(kVolleying);                                                                     // 2E88
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022E8E, 0x022F0A);                                           // 2E8E
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kVolleyWait), 32);                     // 2E90
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022E96, 0x022E9E);                                           // 2E96
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kVolleyWait, 1);                        // 2E98
    RC_BRA_FWD(0x022E9C, 0x022F0A);                                                            // 2E9C
    RC_LABEL(0x022E9E);
    frame_and(15);                                                                             // 2E9E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022EA8, 0x022F0A);                                           // 2EA8
    RC_CYC(VXM_T_MOVEQ); moveq(0, kVolleyShot);                                                // 2EAA
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 2EAC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 2EAE
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x05400500);                                       // 2EB2
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);                                                          // 2EB8
    RC_JSR_L(0x022EC0, rc_bullet_fire);                                                        // 2EBA
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x01FFFE00);                                       // 2EC0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 4);                                                          // 2EC6
    RC_JSR_L(0x022ECE, rc_bullet_fire);                                                        // 2EC8
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x5C0);                                            // 2ECE
    RC_CYC(VXM_T_MOVEQ); moveq(1, 60);                                                         // 2ED2
    RC_JSR_L(0x022EDA, rc_bullet_fire);                                                        // 2ED4
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0xFDFFFE00);                                       // 2EDA
    RC_CYC(VXM_T_MOVEQ); moveq(1, 56);                                                         // 2EE0
    RC_JSR_L(0x022EE8, rc_bullet_fire);                                                        // 2EE2
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kVolleys, 1);                           // 2EE8
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kVolleys), 3);                         // 2EEC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022EF2, 0x022F0A);                                           // 2EF2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVolleys);                                // 2EF4
    phase_clear(kVolleying);                                                                   // 2EF8
    phase_set(kClosing);                                                                       // 2EFE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleyWait, 32);               // 2F04
    RC_LABEL(0x022F0A);
    // d. Closing: +34 down to 0, then every hatch bit and the sequence's cleared.
    //   BTST #7,53(A5) ; BEQ.S anim ; SUBQ.W #1,34(A5) ; BNE.S anim ; BCLR #7,53(A5) ;
    //   BCLR #5,53(A5) ; BCLR #3,53(A5) ; BCLR #2,53(A5) ; BCLR #1,53(A5) ; BCLR #0,53(A5)
    phase_bit(kClosing);                                                                       // 2F0A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022F10, 0x022F3C);                                           // 2F10
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kVolleyWait, 1);                        // 2F12
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022F16, 0x022F3C);                                           // 2F16
    phase_clear(kClosing);                                                                     // 2F18
    phase_clear(kSequence);                                                                    // 2F1E
    phase_clear(3);                                                                            // 2F24
    phase_clear(2);                                                                            // 2F2A
    phase_clear(1);                                                                            // 2F30
    phase_clear(0);                                                                            // 2F36
    RC_LABEL(0x022F3C);
    // The side sprites' frame steps on even frames.
    //   BTST #0,(w_frame_count+1).L ; BNE.S ; MOVE.W 22(A5),D0 ; ADDQ.W #2,D0 ;
    //   ANDI.W #7,D0 ; MOVE.W D0,22(A5) ; MOVE.W 22(A5),D7 ; ADDI.W #$6378,D7
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 2F3C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022F44, 0x022F54);                                           // 2F44
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSide));                    // 2F46
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                                                // 2F4A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                                // 2F4C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kSide, CPU.d[0]);               // 2F50
    RC_LABEL(0x022F54);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[5] + kSide));                    // 2F54
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kSideCodes);                                       // 2F58
    // Entries 1-3: the side sprites and the body.
    RC_JSR_L(0x022F62, rc_staging_b_add_obj);                                                  // 2F5C
    side_sprite_patch(0x303C, -0x400);                                                         // 2F62
    RC_JSR_L(0x022F8C, rc_staging_b_add_obj);                                                  // 2F86
    side_sprite_patch(0x3038, 0x400);                                                          // 2F8C
    RC_JSR_L(0x022FB6, rc_staging_b_add_obj);                                                  // 2FB0
    // Every fourth frame each hatch one code toward its bit (34 bytes a hatch from 2FC4).
    //   MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ; BNE.W sprites
    frame_and(3);                                                                              // 2FB6
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x022FC0, 0x02304C);                                          // 2FC0
    phase_bit(0);                                                                              // 002FC4 BTST #0,53(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022FCA, 0x022FDA);                                           // 2FCA
    hatch_compare(0, kHatchOpen);                                                              // 2FCC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022FD2, 0x022FE6);                                           // 2FD2
    hatch_move(0, true);                                                                       // 2FD4
    RC_BRA_FWD(0x022FD8, 0x022FE6);                                                            // 2FD8
    RC_LABEL(0x022FDA);
    hatch_compare(0, kHatchShut);                                                              // 2FDA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022FE0, 0x022FE6);                                           // 2FE0
    hatch_move(0, false);                                                                      // 2FE2
    RC_LABEL(0x022FE6);
    phase_bit(1);                                                                              // 002FE6 BTST #1,53(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022FEC, 0x022FFC);                                           // 2FEC
    hatch_compare(1, kHatchOpen);                                                              // 2FEE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022FF4, 0x023008);                                           // 2FF4
    hatch_move(1, true);                                                                       // 2FF6
    RC_BRA_FWD(0x022FFA, 0x023008);                                                            // 2FFA
    RC_LABEL(0x022FFC);
    hatch_compare(1, kHatchShut);                                                              // 002FFC CMPI.W #$692D,26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023002, 0x023008);                                           // 003002 BEQ.S
    RC_LABEL(0x023004);
    hatch_move(1, false);                                                                      // 003004 SUBQ.W #1,26(A5)
    RC_LABEL(0x023008);
    phase_bit(2);                                                                              // 003008 BTST #2,53(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02300E, 0x02301E);                                           // 300E
    hatch_compare(2, kHatchOpen);                                                              // 3010
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023016, 0x02302A);                                           // 3016
    hatch_move(2, true);                                                                       // 3018
    RC_BRA_FWD(0x02301C, 0x02302A);                                                            // 301C
    RC_LABEL(0x02301E);
    hatch_compare(2, kHatchShut);                                                              // 301E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023024, 0x02302A);                                           // 3024
    hatch_move(2, false);                                                                      // 3026
    RC_LABEL(0x02302A);
    phase_bit(3);                                                                              // 00302A BTST #3,53(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023030, 0x023040);                                           // 3030
    hatch_compare(3, kHatchOpen);                                                              // 3032
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023038, 0x02304C);                                           // 3038
    hatch_move(3, true);                                                                       // 303A
    RC_BRA_FWD(0x02303E, 0x02304C);                                                            // 303E
    RC_LABEL(0x023040);
    hatch_compare(3, kHatchShut);                                                              // 3040
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023046, 0x02304C);                                           // 3046
    hatch_move(3, false);                                                                      // 3048
    RC_LABEL(0x02304C);
    // Entries 4-7: the hatches; then the shadow of part 1, which ends the frame.
    RC_JSR_L(0x023052, rc_staging_b_add_obj);                                                  // 304C
    hatch_sprite_patch(0);
    RC_JSR_L(0x023078, rc_staging_b_add_obj);                                                  // 3072
    hatch_sprite_patch(1);
    RC_JSR_L(0x02309E, rc_staging_b_add_obj);                                                  // 3098
    hatch_sprite_patch(2);
    RC_JSR_L(0x0230C8, rc_staging_b_add_obj);                                                  // 30C2
    hatch_sprite_patch(3);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 0030EC LEA 32(A6),A6
    RC_JMP_TAIL(rc_shadow_a_obj);                                                              // 30F0, up to 30F6
}

}  // namespace

RC_ROUTINE(0x022D48, rc_steered_hatch_gunner_update) { RC_TAIL_CALL(gunner_update, 0x022D48); }
RC_ROUTINE(0x023000, rc_steered_hatch_gunner_hatch2_entry) { RC_TAIL_CALL(gunner_update, 0x023000); }
