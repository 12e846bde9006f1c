// Explosion objects of the object table, and the layer-1 tile clearing of explosions.
//
// An object-table explosion is one 64-byte record that is at once its parameter block
// (the spawner's block at +16..+59) and its exploding sprite. Its init takes the status
// word and the drawing attribute from the block, places the record at the spawn point
// plus an offset, works out a drift velocity and either waits a number of frames or goes
// off at once: bonus, fragments, then the explosion start, whose first step runs in the
// same call. Three kinds: the drifting one (moves by its velocity, which an acceleration
// changes at a set period), the drifting cell-clearing one (its script advances an entry
// a frame, and a countdown clears a 2 x 2 block of map cells given by the spawner) and
// the tile-clearing one (does not move; refused at an x of 0x7800 or more; a countdown
// clears layer-1 cells around it). The tile-clearing task object's per-frame routine
// lives here too: it clears the cells the same way with its own edge arithmetic.
//
// Registers: A6 = the record (for the task object: part 0), A5 = the running task. The
// object-table routines run inside rc_objtab_spawn or rc_objtab_update and keep D7.
//
// The cells kind's init (0x05446E) is not translated: only its explosion start, which
// the cells kind's per-frame routine branches back to, is.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// ObjectTableRecord fields of these kinds.
constexpr uint32_t kFlags = 1, kColour = 2, kAttrLow = 3, kCode = 4, kPos = 6, kX = 6, kY = 8,
                   kSize = 10, kOffsets = 12, kScrollSel = 18, kScript = 20, kBlink = 24,
                   kDrift = 26, kDriftDir = 27, kAttrSrc = 28, kBonus = 29, kFragments = 31,
                   kFragArgs = 32, kFragDir = 34, kGround = 62;
// Drifting kinds.
constexpr uint32_t kAccelCount = 36, kAccelPeriod = 37, kAccel = 38, kStatusSrc = 42, kDelay = 44,
                   kVel = 46, kVelY = 48, kSaved = 50, kSavedY = 52, kCellAddr = 54, kCellCount = 58;
// Tile-clearing kind.
constexpr uint32_t kTileCount = 36, kTileStatusSrc = 38, kTileDelay = 40, kTileVel = 42,
                   kTileVelY = 44, kTileSaved = 46, kTileSavedY = 48;
// TaskRecord fields of the tile-clearing task object.
constexpr uint32_t kTaskObjFlags = 13, kTaskDelay = 15, kTaskSpawnAt = 16, kTaskOffset = 22,
                   kTaskOffsetY = 24, kTaskBonus = 29, kTaskFragments = 30, kTaskFragColour = 31,
                   kTaskFragArgs = 32, kTaskTileCount = 36, kPartFragAttr = 30;

constexpr uint32_t kFollowScroll = 0x0040;        // explosion flag bit 6 in the status word
constexpr uint32_t kBonusMask = 7;                // the inits spawn only the byte's low three bits
constexpr uint32_t kTileMaxX = 0x7800;            // a tile-clearing record at or beyond it is freed
constexpr uint32_t kStartSize = 0x0101;           // one 16-pixel unit each way
constexpr uint32_t kStartOffsets = 0xFE00FE00u;   // -8 pixels each way
constexpr uint32_t kVelocityRegs = 0x000C;        // D2-D3
constexpr uint32_t kPositionRegs = 0x0018;        // D3-D4
constexpr uint32_t kLayer1Scroll = w_scroll + 4;  // layer 1's x word, y word (whole pixels)
constexpr uint32_t kRow = 128;
constexpr uint32_t kRowMask = 0x0F80, kColumnMask = 0x00F8, kCellMask = 0x0FFC, kOffsetMask = 0x0FFF;
constexpr uint32_t kScrollMask = 0xFFFFFFC0u;      // MOVEQ #-64: whole pixels of a w_scroll_frac word

// CLR.W (A6): the record is free.
inline void free_record() { RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]); }
// MOVE.L D0,d16(An): one cell cleared.
inline void clear_cell(int an, int32_t disp) {
    RC_CYC(vxm_t_move(EA_DN, disp ? EA_D16 : EA_IND, 4));
    move_l_m(CPU.a[an] + (uint32_t)disp, CPU.d[0]);
}

// An init's status word from the block and the drawing attribute.
//   MOVE.W d16(A6),(A6) ; MOVE.B 28(A6),3(A6)
inline void status_and_attr(uint32_t status_src) {
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2));
    { const uint32_t v = RW(CPU.a[6] + status_src); move_w_m(CPU.a[6], v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, RB(CPU.a[6] + kAttrSrc));
}

// The drift velocity's arguments: the speed into D0; when it is not 0 the direction into
// D1, its 64-step form into +34 and the step's own drift word cleared. Returns whether
// the speed was not 0 (the BEQ.S over the rest is the caller's).
//   MOVE.B 26(A6),D0 ; BEQ.S ; MOVE.B 27(A6),D1 ; MOVE.B D1,D2 ; LSR.B #2,D2 ;
//   MOVE.B D2,34(A6) ; CLR.W 26(A6)
inline void drift_args() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDriftDir));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(2, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kFragDir, CPU.d[2]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDrift);
}

// ANDI.W #7,D0: an init's bonus kind.
inline void bonus_kind_mask() {
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, kBonusMask);
}

// The acceleration every (+37) + 1 frames and the velocity applied, of the drifting kinds.
//   SUBQ.B #1,36(A6) ; BCC.S ; MOVE.B 37(A6),36(A6) ; MOVE.L 38(A6),D0 ; SUB.W D0,48(A6) ;
//   SWAP D0 ; SUB.W D0,46(A6) ; MOVE.L 46(A6),D0 ; ADD.W D0,8(A6) ; SWAP D0 ; ADD.W D0,6(A6)
inline void drift_move() {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAccelCount, 1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAccelCount, RB(CPU.a[6] + kAccelPeriod));
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kAccel));
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kVelY, CPU.d[0]);
        RC_CYC(VXM_T_SWAP); swap(0);
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kVel, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kVel));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);
}

// The waiting drifting record follows the view, and a ground one the layer scroll.
//   MOVE.W (w_view_y_delta).L,D0 ; SUB.W D0,52(A6) ; SUBQ.W #1,44(A6)
inline void drift_wait_count() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kSavedY, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kDelay, 1);
}

// The layer-1 map cell under the record's position plus the layer scroll: A1 := the cell,
// D3.w := its offset in the map, D0 := 0 (the value written), A2 := the map.
//   MOVEM.W 6(A6),D3-D4 ; MOVE.L $1013C8,D1 ; LSL.W #6,D1 ; ADD.W D1,D4 ; ADD.W D4,D4 ;
//   LSR.W #4,D4 ; ANDI.W #$0F80,D4 ; SWAP D1 ; LSL.W #6,D1 ; ADD.W D1,D3 ; ADD.W D3,D3 ;
//   LSR.W #8,D3 ; ANDI.W #$00F8,D3 ; LSR.W #1,D3 ; ADD.W D4,D3 ; MOVEQ #0,D0 ;
//   LEA $600000,A2 ; LEA 0(A2,D3.W),A1
inline void layer1_cell() {
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(kPositionRegs, CPU.a[6] + kPos, 2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(1, RL(kLayer1Scroll));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(1, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(4, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, kRowMask);
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(1, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(3, 8);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, kColumnMask);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(3, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[4]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LAYER1_MAP);
    RC_CYC(vxm_t_lea(EA_D8X)); lea(1, CPU.a[2] + rc_sx_w(CPU.d[3]));
}

// The row below a cell within the map: An's low word := (low word + 0x80) AND 0x0FFC,
// then that cell cleared; below row 31 comes row 0.
//   MOVE.L An,D1 ; ADDI.W #$0080,D1 ; ANDI.W #$0FFC,D1 ; MOVEA.L D1,An ; MOVE.L D0,(An)
inline void clear_row_below_wrapped(int an) {
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[an]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRow);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kCellMask);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[an] = CPU.d[1];
    clear_cell(an, 0);
}

// The object-table explosion start, one copy in each object-table init: exploding flag
// set, the kind's blink word and script, no code yet, a 16-pixel size centred on the
// position, no colour; then the jump at `jump_at` to the first explosion step, whose RTS
// ends the routine. The status high byte, the countdown +16, byte +18 and the speed word
// +26 stay as they are.
//   BSET #7,1(A6) ; MOVE.W (A6),D4 ; MOVEQ #15,D1 ; AND.W D4,D1 ; ADD.W D1,D1 ;
//   LEA $53318,A0 ; MOVE.W 0(A0,D1.W),24(A6) ; ADD.W D1,D1 ; LEA $53338,A0 ;
//   MOVE.L 0(A0,D1.W),20(A6) ; CLR.W 4(A6) ; MOVE.W #$0101,10(A6) ;
//   MOVE.L #$FE00FE00,12(A6) ; CLR.B 2(A6) ; JMP rc_obj_explode_step
void objtab_explode_start(RC_TAIL_SCOPE, uint32_t jump_at) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    {
        const uint32_t v = RB(CPU.a[6] + kFlags);
        btst_l(v, 7);
        WB(CPU.a[6] + kFlags, v | 0x80);
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));
    and_w(1, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EXPLODE_BLINK_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[6] + kBlink, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EXPLODE_SCRIPT_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[0] + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[6] + kScript, v); }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCode);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, kStartSize);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, kStartOffsets);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);
    // The step lies below every copy; the first copy's JMP is at 0x0543D8.
    RC_JMP_TAIL_BACK_TWIN(0x0543D8, 0x053D28, jump_at - 0x0543D8, rc_obj_explode_step);
}

// The tile-clearing kind's wait: the saved x follows the layer scroll when the record is
// a ground object, with the whole word +18 as the byte offset into w_scroll_frac.
//   LEA $1013D0,A0 ; MOVE.W 18(A6),D0 ; MOVEQ #-64,D1 ; AND.W 0(A0,D0.W),D1 ; SUB.W D1,46(A6)
inline void tile_saved_x_follows_scroll() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_scroll_frac);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(0, RW(CPU.a[6] + kScrollSel));
    RC_CYC(VXM_T_MOVEQ); moveq(1, kScrollMask);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));
    and_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kTileSaved, CPU.d[1]);
}

}  // namespace

// The drifting object-table explosion's init: placed at the spawn point plus the offset
// (one 32-bit sum), scroll following for a ground object, its velocity (also for speed
// 0: rc_velocity_256 then gives 0, 0). With a start delay it only saves its position;
// without one it goes off in this call.
RC_ROUTINE(0x05432E, rc_objtab_explosion_drift_init) {
    status_and_attr(kStatusSrc);                                     // 00432E MOVE.W ; 004332 MOVE.B
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kScript));                                              // 004338 MOVE.L 20(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4));                             // 00433C ADD.L D0,6(A6)
    add_l_m(CPU.a[6] + kPos, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kGround));                                               // 004340 TST.W 62(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054344, 0x05434A);                 // 004344 BEQ.S: not on the ground
    RC_CYC(vxm_t_addi(EA_IND, 2));                                   // 004346 ORI.W #$0040,(A6)
    ori_w_m(CPU.a[6], kFollowScroll);
    RC_LABEL(0x05434A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 00434A MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 00434C MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                     // 00434E MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 004350 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDrift));                                         // 004352 MOVE.B 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054356, 0x054368);                 // 004356 BEQ.S: no speed
    drift_args();                                                    // 4358..4364
    RC_LABEL(0x054368);
    RC_JSR_L(0x05436E, rc_velocity_256);                             // 004368 JSR rc_velocity_256
    RC_CYC(vxm_t_movem_to_mem(EA_D16, 2, 2));                        // 00436E MOVEM.W D2-D3,46(A6)
    vxm_movem_store(kVelocityRegs, CPU.a[6] + kVel, 2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDelay));                                                // 004374 TST.W 44(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054378, 0x0543DE);                 // 004378 BNE.S: it waits
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBonus));                                         // 00437A MOVE.B 29(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05437E, 0x05438A);                 // 00437E BEQ.S: no bonus
    bonus_kind_mask();                                               // 004380 ANDI.W #7,D0
    RC_JSR_L(0x05438A, rc_bonus_spawn);                              // 004384 JSR rc_bonus_spawn
    RC_LABEL(0x05438A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFragments));                                            // 00438A TST.B 31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05438E, 0x05439A);                 // 00438E BEQ.S: no fragments
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kFragArgs));                                            // 004390 MOVE.L 32(A6),D0
    RC_JSR_L(0x05439A, rc_fragment_spawn);                           // 004394 JSR rc_fragment_spawn
    RC_LABEL(0x05439A);
    RC_TAIL_CALL(objtab_explode_start, 0x0543D8);                    // 439A..43D8 JMP rc_obj_explode_step

    RC_LABEL(0x0543DE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kSaved, RL(CPU.a[6] + kPos));                                        // 0043DE MOVE.L 6(A6),50(A6)
    RC_RTS();                                                        // 0043E4 RTS
}

// The drifting object-table explosion once a frame. Exploding: acceleration, velocity,
// one explosion step, freed once the script leaves no colour. Waiting: the view (and for
// a ground object the layer scroll, on x +6) followed, the delay counted down; at its end
// the saved position, the bonus (the whole byte), fragments and the explosion start.
RC_ROUTINE(0x0543E6, rc_objtab_explosion_drift_update) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDelay));                                                // 0043E6 TST.W 44(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0543EA, 0x054426);                 // 0043EA BNE.S: still waiting
    drift_move();                                                    // 43EC..4410
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                                                  // 004414 MOVE.W (A6),D4
    RC_JSR_L(0x05441C, rc_obj_explode_step);                         // 004416 JSR rc_obj_explode_step
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));                                               // 00441C TST.B 2(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054420, 0x054424);                 // 004420 BNE.S
    free_record();                                                   // 004422 CLR.W (A6)
    RC_LABEL(0x054424);
    RC_RTS();                                                        // 004424 RTS

    RC_LABEL(0x054426);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kGround));                                               // 004426 TST.W 62(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05442A, 0x054432);                 // 00442A BEQ.S
    RC_JSR_L(0x054432, rc_obj_layer_scroll_x);                       // 00442C JSR rc_obj_layer_scroll_x
    RC_LABEL(0x054432);
    drift_wait_count();                                              // 004432 MOVE.W ; 004438 SUB.W ; 00443C SUBQ.W
    RC_BCC_BACK(vxm_cond(CC_NE), 0x054440, 0x054424);                // 004440 BNE.S: it waits on
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, RL(CPU.a[6] + kSaved));                                        // 004442 MOVE.L 50(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 004448 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBonus));                                         // 00444A MOVE.B 29(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05444E, 0x054456);                 // 00444E BEQ.S: no bonus
    RC_JSR_L(0x054456, rc_bonus_spawn);                              // 004450 JSR rc_bonus_spawn
    RC_LABEL(0x054456);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFragments));                                            // 004456 TST.B 31(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x05445A, 0x05439A, objtab_explode_start, 0x0543D8);   // 00445A BEQ.W 439A: no fragments
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 00445E MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kFragArgs));                                            // 004460 MOVE.L 32(A6),D0
    RC_JSR_L(0x05446A, rc_fragment_spawn);                           // 004464 JSR rc_fragment_spawn
    RC_BRA_BODY(0x05446A, 0x05439A, objtab_explode_start, 0x0543D8);   // 00446A BRA.W 439A
}

// The cell-clearing object-table explosion once a frame: as the drifting one, but its
// script advances an entry every frame, and once its countdown +58 runs out (if it was
// set) the 2 x 2 block of map cells at the address +54 is cleared, whatever layer that is.
RC_ROUTINE(0x054528, rc_objtab_explosion_cells_update) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDelay));                                                // 004528 TST.W 44(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05452C, 0x054588);                 // 00452C BNE.S: still waiting
    drift_move();                                                    // 452E..4552
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                                                  // 004556 MOVE.W (A6),D4
    RC_JSR_L(0x05455E, rc_obj_explode_advance);                      // 004558 JSR rc_obj_explode_advance
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCellCount));                                            // 00455E TST.W 58(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054562, 0x05457E);                 // 004562 BEQ.S: never
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCellCount, 1);                                           // 004564 SUBQ.W #1,58(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054568, 0x05457E);                 // 004568 BNE.S: not yet
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kCellAddr));  // 00456A MOVEA.L 54(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 00456E MOVEQ #0,D0
    clear_cell(0, 0);                                                // 004570 MOVE.L D0,(A0)
    clear_cell(0, 4);                                                // 004572 MOVE.L D0,4(A0)
    clear_cell(0, kRow);                                             // 004576 MOVE.L D0,128(A0)
    clear_cell(0, kRow + 4);                                         // 00457A MOVE.L D0,132(A0)
    RC_LABEL(0x05457E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));                                               // 00457E TST.B 2(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054582, 0x054586);                 // 004582 BNE.S
    free_record();                                                   // 004584 CLR.W (A6)
    RC_LABEL(0x054586);
    RC_RTS();                                                        // 004586 RTS

    RC_LABEL(0x054588);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kGround));                                               // 004588 TST.W 62(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05458C, 0x054594);                 // 00458C BEQ.S
    RC_JSR_L(0x054594, rc_obj_layer_scroll_x);                       // 00458E JSR rc_obj_layer_scroll_x
    RC_LABEL(0x054594);
    drift_wait_count();                                              // 004594 MOVE.W ; 00459A SUB.W ; 00459E SUBQ.W
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0545A2, 0x054586);                // 0045A2 BNE.S: it waits on
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, RL(CPU.a[6] + kSaved));                                        // 0045A4 MOVE.L 50(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 0045AA MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBonus));                                         // 0045AC MOVE.B 29(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0545B0, 0x0545B8);                 // 0045B0 BEQ.S: no bonus
    RC_JSR_L(0x0545B8, rc_bonus_spawn);                              // 0045B2 JSR rc_bonus_spawn
    RC_LABEL(0x0545B8);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFragments));                                            // 0045B8 TST.B 31(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x0545BC, 0x0544DC, objtab_explode_start, 0x05451A);   // 0045BC BEQ.W 44DC: no fragments
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 0045C0 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kFragArgs));                                            // 0045C2 MOVE.L 32(A6),D0
    RC_JSR_L(0x0545CC, rc_fragment_spawn);                           // 0045C6 JSR rc_fragment_spawn
    RC_BRA_BODY(0x0545CC, 0x0544DC, objtab_explode_start, 0x05451A);   // 0045CC BRA.W 44DC
}

// The tile-clearing task object once a frame (A5 = the task, A6 = part 0). Exploding:
// when the countdown +36 runs out, the cell under part 0, the one below it and the two
// above it, and the same four of the cell before it in the map, are cleared (none wrapped
// into the map); then the explosion step, which ends the task at the script's end.
// Waiting: a ground object follows the layer scroll; at the delay's end a part not on the
// ground goes back to the spawn point plus the offset, then bonus (the whole byte),
// fragments and the explosion's keep start.
RC_ROUTINE(0x05466A, rc_explosion_obj_tile_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTaskDelay));                                            // 00466A TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05466E, 0x0546E0);                 // 00466E BNE.S: still waiting
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTaskTileCount));                                        // 004670 TST.W 36(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054674, 0x0546D8);                 // 004674 BEQ.S: never
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTaskTileCount, 1);                                       // 004676 SUBQ.W #1,36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05467A, 0x0546D8);                 // 00467A BNE.S: not yet
    layer1_cell();                                                   // 467C..46AE
    clear_cell(1, kRow);                                             // 0046B2 MOVE.L D0,128(A1)
    clear_cell(1, 0);                                                // 0046B6 MOVE.L D0,(A1)
    clear_cell(1, -(int32_t)kRow);                                   // 0046B8 MOVE.L D0,-128(A1)
    clear_cell(1, -2 * (int32_t)kRow);                               // 0046BC MOVE.L D0,-256(A1)
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(3, 4);                                           // 0046C0 SUBQ.W #4,D3
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, kOffsetMask);  // 0046C2 ANDI.W #$0FFF,D3
    RC_CYC(vxm_t_lea(EA_D8X)); CPU.a[2] += rc_sx_w(CPU.d[3]);        // 0046C6 LEA 0(A2,D3.W),A2
    clear_cell(2, kRow);                                             // 0046CA MOVE.L D0,128(A2)
    clear_cell(2, 0);                                                // 0046CE MOVE.L D0,(A2)
    clear_cell(2, -(int32_t)kRow);                                   // 0046D0 MOVE.L D0,-128(A2)
    clear_cell(2, -2 * (int32_t)kRow);                               // 0046D4 MOVE.L D0,-256(A2)
    RC_LABEL(0x0546D8);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                                                  // 0046D8 MOVE.W (A6),D4
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x0546DA, 0x053D28, rc_obj_explode_step);   // 0046DA JMP rc_obj_explode_step

    RC_LABEL(0x0546E0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kTaskObjFlags), 0);   // 0046E0 BTST #0,13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0546E6, 0x0546EE);                 // 0046E6 BEQ.S
    RC_JSR_L(0x0546EE, rc_obj_layer_scroll_x);                       // 0046E8 JSR rc_obj_layer_scroll_x
    RC_LABEL(0x0546EE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTaskDelay, 1);                                           // 0046EE SUBQ.B #1,15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0546F2, 0x05473C);                 // 0046F2 BNE.S: it waits on
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kTaskObjFlags), 0);   // 0046F4 BTST #0,13(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0546FA, 0x054710);                 // 0046FA BNE.S: a ground object stays
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kTaskSpawnAt));  // 0046FC MOVE.L 16(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                              // 004700 ADD.W 24(A5),D0
    add_w(0, RW(CPU.a[5] + kTaskOffsetY));
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 004704 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                              // 004706 ADD.W 22(A5),D0
    add_w(0, RW(CPU.a[5] + kTaskOffset));
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 00470A SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, CPU.d[0]);  // 00470C MOVE.L D0,6(A6)
    RC_LABEL(0x054710);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 004710 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTaskBonus));                                     // 004712 MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054716, 0x05471E);                 // 004716 BEQ.S: no bonus
    RC_JSR_L(0x05471E, rc_bonus_spawn);                              // 004718 JSR rc_bonus_spawn
    RC_LABEL(0x05471E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTaskFragments));                                        // 00471E TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054722, 0x054736);                 // 004722 BEQ.S: no fragments
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 004724 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                           // 004726 MOVE.B 31(A5),30(A6)
    { const uint32_t v = RB(CPU.a[5] + kTaskFragColour); move_b_m(CPU.a[6] + kPartFragAttr, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kTaskFragArgs));  // 00472C MOVE.L 32(A5),D0
    RC_JSR_L(0x054736, rc_fragment_spawn);                           // 004730 JSR rc_fragment_spawn
    RC_LABEL(0x054736);
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x054736, 0x053C6A, rc_obj_explode_begin_keep_attr);   // 004736 JMP
    RC_LABEL(0x05473C);
    RC_RTS();                                                        // 00473C RTS
}

// The tile-clearing object-table explosion's init: x and y each moved by the offset by
// itself (no carry from y into x); an x of 0x7800 or more (a negative one too) frees the
// record at once. The velocity only with a speed. A start delay saves the position; with
// none it goes off in this call.
RC_ROUTINE(0x05473E, rc_objtab_explosion_tile_init) {
    status_and_attr(kTileStatusSrc);                                 // 00473E MOVE.W ; 004742 MOVE.B
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kScript));                                              // 004748 MOVE.L 20(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);                                                    // 00474C ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 004750 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);                                                    // 004752 ADD.W D0,6(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kTileMaxX);                // 004756 CMPI.W #$7800,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05475C, 0x054762);                 // 00475C BCS.S: within the width
    free_record();                                                   // 00475E CLR.W (A6)
    RC_RTS();                                                        // 004760 RTS
    RC_LABEL(0x054762);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 004762 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 004764 MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                     // 004766 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 004768 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDrift));                                         // 00476A MOVE.B 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05476E, 0x054786);                 // 00476E BEQ.S: no speed, no velocity
    drift_args();                                                    // 4770..477C
    RC_JSR_L(0x054786, rc_velocity_256);                             // 004780 JSR rc_velocity_256
    RC_LABEL(0x054786);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kTileVel, CPU.d[2]);  // 004786 MOVE.W D2,42(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kTileVelY, CPU.d[3]);  // 00478A MOVE.W D3,44(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kTileDelay));                                            // 00478E TST.W 40(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054792, 0x0547F8);                 // 004792 BNE.S: it waits
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBonus));                                         // 004794 MOVE.B 29(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054798, 0x0547A4);                 // 004798 BEQ.S: no bonus
    bonus_kind_mask();                                               // 00479A ANDI.W #7,D0
    RC_JSR_L(0x0547A4, rc_bonus_spawn);                              // 00479E JSR rc_bonus_spawn
    RC_LABEL(0x0547A4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFragments));                                            // 0047A4 TST.B 31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0547A8, 0x0547B4);                 // 0047A8 BEQ.S: no fragments
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kFragArgs));                                            // 0047AA MOVE.L 32(A6),D0
    RC_JSR_L(0x0547B4, rc_fragment_spawn);                           // 0047AE JSR rc_fragment_spawn
    RC_LABEL(0x0547B4);
    RC_TAIL_CALL(objtab_explode_start, 0x0547F2);                    // 47B4..47F2 JMP rc_obj_explode_step

    RC_LABEL(0x0547F8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kTileSaved, RL(CPU.a[6] + kPos));                                    // 0047F8 MOVE.L 6(A6),46(A6)
    RC_RTS();                                                        // 0047FE RTS
}

// The tile-clearing object-table explosion once a frame. Exploding: when the countdown
// +36 runs out, the cell under the record, the two above it and the one below (wrapped
// into the map), then the same four around the cell before it, are cleared; then one
// explosion step; freed once the script leaves no colour. Waiting: the saved position
// follows the view (and for a ground object the layer scroll); at the delay's end a saved
// x of 0x7800 or more frees the record, else the position, bonus (the whole byte),
// fragments and the explosion start.
RC_ROUTINE(0x054800, rc_objtab_explosion_tile_update) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kTileDelay));                                            // 004800 TST.W 40(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x054804, 0x0548AC);                // 004804 BNE.W: still waiting
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kTileCount));                                            // 004808 TST.W 36(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x05480C, 0x05489A);                // 00480C BEQ.W: never
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTileCount, 1);                                           // 004810 SUBQ.W #1,36(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x054814, 0x05489A);                // 004814 BNE.W: not yet
    layer1_cell();                                                   // 4818..484A
    clear_cell(1, 0);                                                // 00484E MOVE.L D0,(A1)
    clear_cell(1, -(int32_t)kRow);                                   // 004850 MOVE.L D0,-128(A1)
    clear_cell(1, -2 * (int32_t)kRow);                               // 004854 MOVE.L D0,-256(A1)
    clear_row_below_wrapped(1);                                      // 4858..4864
    // The cell before it: 4 off the offset's low byte only, so column 0 lands on column 31
    // of the row next to it in its pair. The D1 fix-up on that path is dead: D1 is loaded
    // again before it is read.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[3]);  // 004866 TST.B D3
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054868, 0x054876);                 // 004868 BNE.S: not column 0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRow);                                           // 00486A ADDI.W #$0080,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kCellMask);  // 00486E ANDI.W #$0FFC,D1
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(3, 4);                                              // 004872 SUBQ.B #4,D3
    RC_BRA_FWD(0x054874, 0x054878);                                  // 004874 BRA.S
    RC_LABEL(0x054876);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(3, 4);                                              // 004876 SUBQ.B #4,D3
    RC_LABEL(0x054878);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, kOffsetMask);  // 004878 ANDI.W #$0FFF,D3
    RC_CYC(vxm_t_lea(EA_D8X)); CPU.a[2] += rc_sx_w(CPU.d[3]);        // 00487C LEA 0(A2,D3.W),A2
    clear_cell(2, 0);                                                // 004880 MOVE.L D0,(A2)
    clear_cell(2, -(int32_t)kRow);                                   // 004882 MOVE.L D0,-128(A2)
    clear_cell(2, -2 * (int32_t)kRow);                               // 004886 MOVE.L D0,-256(A2)
    clear_row_below_wrapped(2);                                      // 488A..4896
    RC_LABEL(0x05489A);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                                                  // 00489A MOVE.W (A6),D4
    RC_JSR_L(0x0548A2, rc_obj_explode_step);                         // 00489C JSR rc_obj_explode_step
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));                                               // 0048A2 TST.B 2(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0548A6, 0x0548AA);                 // 0048A6 BNE.S
    free_record();                                                   // 0048A8 CLR.W (A6)
    RC_LABEL(0x0548AA);
    RC_RTS();                                                        // 0048AA RTS

    RC_LABEL(0x0548AC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kGround));                                               // 0048AC TST.W 62(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0548B0, 0x0548C6);                 // 0048B0 BEQ.S: not on the ground
    tile_saved_x_follows_scroll();                                   // 48B2..48C2
    RC_LABEL(0x0548C6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 0048C6 MOVE.W (w_view_y_delta).L,D0
    move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kTileSavedY, CPU.d[0]);                                        // 0048CC SUB.W D0,48(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTileDelay, 1);                                           // 0048D0 SUBQ.W #1,40(A6)
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0548D4, 0x0548AA);                // 0048D4 BNE.S: it waits on
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTileSaved), kTileMaxX);                // 0048D6 CMPI.W #$7800,46(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0548DC, 0x0548E2);                 // 0048DC BCS.S: within the width
    free_record();                                                   // 0048DE CLR.W (A6)
    RC_RTS();                                                        // 0048E0 RTS
    RC_LABEL(0x0548E2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, RL(CPU.a[6] + kTileSaved));                                    // 0048E2 MOVE.L 46(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 0048E8 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBonus));                                         // 0048EA MOVE.B 29(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0548EE, 0x0548F6);                 // 0048EE BEQ.S: no bonus
    RC_JSR_L(0x0548F6, rc_bonus_spawn);                              // 0048F0 JSR rc_bonus_spawn
    RC_LABEL(0x0548F6);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFragments));                                            // 0048F6 TST.B 31(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x0548FA, 0x0547B4, objtab_explode_start, 0x0547F2);   // 0048FA BEQ.W 47B4: no fragments
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 0048FE MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kFragArgs));                                            // 004900 MOVE.L 32(A6),D0
    RC_JSR_L(0x05490A, rc_fragment_spawn);                           // 004904 JSR rc_fragment_spawn
    RC_BRA_BODY(0x05490A, 0x0547B4, objtab_explode_start, 0x0547F2);   // 00490A BRA.W 47B4
}
