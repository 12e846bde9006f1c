// The auxiliary multi-part object's update: every frame it either runs out its explosion,
// steps its end sequence (the shake, the explosion objects, the layer-2 jolts and the
// blow-off of parts 4-7, then the final blow-up), or runs its fight frame (the opening,
// the arming of its five target parts, the time limit, the hits on them and the
// vitality). The fight frame and the end sequence go on into the body step with three
// colours: the body's, the side companions' and the turrets'. The body step colours
// the twenty parts, lays them out around part 0 and along a 14-frame history of its
// position, runs the side parts, the jabbing parts, the spawn list and the phase timer
// that calls the phase handlers, and draws the parts in their order.
//
// Layout (no listing): one run from 0x01EA72; the call of the motion step returns to
// 0x01EB80, the dispatcher's inner entry; the body step runs past the two phase tables
// at 0x01EFB0-0x01EFDF with a BRA.S and ends before the part templates at 0x01F10E. The
// library lies more than 32 KB away (JSR/JMP (xxx).L); the object's own routines are
// within BSR.W reach; the phase tables are read PC-relative.
#include "s08_part_cells.h"
#include "s17_explosion.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kLastPart = 20;
constexpr uint32_t part(uint32_t n) { return 32 * n; }
// TaskRecord (A5).
constexpr uint32_t kPart0 = 6, kVitality = 22, kFrame = 26, kEndCount = 28;
// Part fields.
constexpr uint32_t kFlags = 1, kColour = 2, kPosition = 6, kY = 8, kHp = 24, kHitBits = 31;
// Part 0.
constexpr uint32_t kNextPhase = 2, kPhase = 3, kMode = 4, kModeCopy = 5, kOpening = 10;
constexpr uint32_t kPhaseTimer = 28;
constexpr uint32_t kBody = 0x2B, kCompanion = 0x26, kTurret = 0x05, kJolt = 0x3F;
constexpr uint32_t kLayer2Y = 10, kLayer2Shift = 0x3C00, kLayer2Back = 0xC400;
constexpr uint32_t kClearFrom = 0x705EA0;         // the text fill's block, one column in
constexpr uint32_t kFirstPhases = 0x01EFB0, kSecondPhases = 0x01EFC8;
constexpr uint32_t kTargets[] = {16, 8, 9, 10, 11};
// The history longs, entry 1 first (spare bytes of parts 14, 15, 2 and 3).
constexpr uint32_t kHistory[14] = {464, 468, 472, 476, 496, 500, 504, 508, 84, 88, 92, 116, 120, 124};
constexpr uint32_t history(int k) { return kHistory[k - 1]; }

// MOVE.W #d0,D0 ; MOVEQ #10,D1: the arguments that move layer 2's y by d0.
void layer2_by(uint32_t d0) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, d0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);
}

// MOVE.B Dn,d16(A6): a colour into part n.
void colour_into(int n, int dn) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + part(n) + kColour, CPU.d[dn]);
}

// MOVEQ #body,D5 ; MOVEQ #companion,D6 ; MOVEQ #turret,D7.
void colours(uint32_t body, uint32_t companion, uint32_t turret) {
    RC_CYC(VXM_T_MOVEQ); moveq(5, body);
    RC_CYC(VXM_T_MOVEQ); moveq(6, companion);
    RC_CYC(VXM_T_MOVEQ); moveq(7, turret);
}

// MOVE.L #entry,4(A0): the trail entry's long (A0 from rc_trail_slot_find).
void trail_long(uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, v);
}

// LEA d(A6),A6: on to another part.
void to_part(int32_t d) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + (uint32_t)d);
}

// MOVE.W #dist,D1: the reach that rc_aux_side_part_clamp_y keeps the part's y within.
void clamp_reach(uint32_t dist) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, dist);
}

// Work RAM from a base the caller has checked, read and written as plain memory.
struct WramAt {
    vxm_bus_detail::RamByte* p;
    uint32_t r16(uint32_t off) const { return vxm_bus_detail::ram_be16(p + off); }
    uint32_t r32(uint32_t off) const { return vxm_bus_detail::ram_be32(p + off); }
    void w8(uint32_t off, uint32_t v) const { p[off].v = (uint8_t)v; }
    void w16(uint32_t off, uint32_t v) const { vxm_bus_detail::ram_put16(p + off, v); }
    void w32(uint32_t off, uint32_t v) const { vxm_bus_detail::ram_put32(p + off, v); }
};

// The body step's layout (0x01ED82-0x01EEF7: the colours, the history moved with the
// view, the parts placed around part 0 and along the history, the history shifted on)
// is 87 instructions with no call, branch or check point between them, so nothing sees
// their state before the last. Where every field they touch (part 0 to the end of part
// 20) lies in work RAM and no write watch is installed, they are done as plain memory
// work in the same order, and the cycles, instruction count, registers and flags are
// those the last of them leaves: N and Z of D0 from the MOVE.L into history entry 1,
// V and C clear, X from the SUBI.W #3072,D1. False where the instructions must run.
constexpr uint32_t kPartsSpan = part(kLastPart + 1);
bool layout_in_one_step() {
    CpuState& c = CPU;
    const uint32_t p0 = c.a[6];
    if ((p0 & 1) || p0 < VXM_WORK_RAM_FIRST || p0 > VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE - kPartsSpan) return false;
    uint8_t* const parts = vxm_one_step_page(p0 >> 16);
    if (!parts) return false;
    const WramAt m{vxm_bus_detail::ram(parts + (p0 & 0xFFFF))};
    uint64_t cyc = 0;
    for (uint32_t n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 19, 20}) m.w8(part(n) + kColour, c.d[5]);
    for (uint32_t n : {12, 13}) m.w8(part(n) + kColour, c.d[6]);
    for (uint32_t n : {17, 18}) m.w8(part(n) + kColour, c.d[7]);
    cyc += 20 * vxm_t_move(EA_DN, EA_D16, 1);
    const uint32_t dy = vxm_bus_detail::ram_be16(vxm_bus_detail::ram(vxm_work_ram + (w_view_y_delta - VXM_WORK_RAM_FIRST)));
    cyc += vxm_t_move(EA_ABSL, EA_DN, 2);
    for (int k = 1; k <= 14; ++k) m.w16(history(k) + 2, m.r16(history(k) + 2) - dy);
    cyc += 14 * vxm_t_alu_to_mem(EA_D16, 2);
    const uint32_t d0 = m.r32(kPosition);
    cyc += vxm_t_move(EA_D16, EA_DN, 4);
    for (uint32_t n : {1u, 8u, 9u, 14u, 15u, 16u, 17u, 18u}) m.w32(part(n) + kPosition, d0);
    cyc += 8 * vxm_t_move(EA_DN, EA_D16, 4);
    for (uint32_t n : {2u, 3u}) m.w16(part(n) + kPosition, m.r16(history(2)));
    cyc += 2 * vxm_t_move(EA_D16, EA_D16, 2);
    for (uint32_t n : {2u, 3u}) m.w16(part(n) + kY, d0);
    cyc += 2 * vxm_t_move(EA_DN, EA_D16, 2);
    struct Trailing { int entry; uint32_t a, b; };
    for (const Trailing t : {Trailing{11, 4, 5}, Trailing{7, 6, 7}, Trailing{9, 19, 20}}) {
        move_l_nf(1, m.r32(history(t.entry)));
        m.w32(part(t.a) + kPosition, c.d[1]);
        m.w32(part(t.b) + kPosition, c.d[1]);
    }
    cyc += 3 * (vxm_t_move(EA_D16, EA_DN, 4) + 2 * vxm_t_move(EA_DN, EA_D16, 4));
    // The flags of the word moves and adds are set again by the last move to the history,
    // all but the X of the last SUBI.W.
    move_w_nf(1, m.r16(history(4)));
    move_w_nf(2, c.d[1]);
    subi_w_nf(2, 2560);
    m.w16(part(10) + kPosition, c.d[2]);
    m.w16(part(11) + kPosition, c.d[2]);
    subi_w_nf(1, 3584);
    m.w16(part(12) + kPosition, c.d[1]);
    m.w16(part(13) + kPosition, c.d[1]);
    move_w_nf(1, d0);
    addi_w_nf(1, 3072);
    m.w16(part(10) + kY, c.d[1]);
    m.w16(part(12) + kY, c.d[1]);
    move_w_nf(1, d0);
    subi_w(1, 3072);
    m.w16(part(11) + kY, c.d[1]);
    m.w16(part(13) + kY, c.d[1]);
    cyc += vxm_t_move(EA_D16, EA_DN, 2) + 3 * vxm_t_move(EA_DN, EA_DN, 2) + 4 * vxm_t_addi(EA_DN, 2) +
           8 * vxm_t_move(EA_DN, EA_D16, 2);
    for (int k = 14; k >= 2; --k) m.w32(history(k), m.r32(history(k - 1)));
    cyc += 13 * vxm_t_move(EA_D16, EA_D16, 4);
    m.w32(history(1), d0);
    cyc += vxm_t_move(EA_DN, EA_D16, 4);
    vxm_one_step_charge(cyc, 0, 0, 87);
    move_l(0, d0);   // the flags of the MOVE.L D0 to the first history entry; X the SUBI's
    return true;
}

void body_step(RC_TAIL_SCOPE);
void fight_from_count(RC_TAIL_SCOPE);

}  // namespace

// A5 = the task, A6 = part 0.
//   MOVE.B 1(A6),D4 ; BMI.W explode ; BTST #7,(w_event_flags).L ; BNE.S end ;
//   BRA.W fight ;
//   end: TST.W (w_flash_count).L ; BEQ.S shake ; SUBQ.W #1,(w_flash_count).L ;
//   BNE.S shake ; MOVE.W #$C400,D0 ; MOVEQ #10,D1 ; JSR (rc_scroll_offset_add).L ;
//   shake: BSR.W rc_aux_body_drift ; SUBQ.W #1,28(A5) ; BEQ.W blow ; CMPI.W #39,28(A5) ;
//   BLS.S jolt ; MOVEQ #0,D1 ; MOVE.L #$FFFFFF00,D4 ; BSR.W rc_aux_end_explosion ; MOVEQ #3,D1 ;
//   MOVE.L #$FA000C00,D4 ; BSR.W rc_aux_end_explosion ; MOVEQ #5,D1 ; MOVE.L #$F9FFF400,D4 ;
//   BSR.W rc_aux_end_explosion ; jolt: CMPI.W #18,28(A5) ; BNE.S j32 ;
//   MOVE.W #18,(w_flash_count).L ; BRA.S move ; j32: CMPI.W #32,28(A5) ; BNE.S off ;
//   MOVE.W #2,(w_flash_count).L ; move: MOVE.W #$3C00,D0 ; MOVEQ #10,D1 ;
//   JSR (rc_scroll_offset_add).L ; off: MOVE.W 28(A5),D2 ; BSR.W rc_aux_part_bursts ;
//   TST.W (w_flash_count).L ; BNE.S lit ; (normal colours) ; BRA.W body ;
//   lit: MOVEQ #$3F,D5 ; MOVEQ #$3F,D6 ; MOVEQ #$3F,D7 ; BRA.W body ;
//   blow: JSR (rc_end_enemy_tasks).L ; TST.W (w_flash_count).L ; BEQ.S clear ;
//   CLR.W (w_flash_count).L ; MOVE.W #$C400,D0 ; MOVEQ #10,D1 ;
//   JSR (rc_scroll_offset_add).L ; clear: LEA ($705EA0).L,A0 ; MOVEQ #39,D2 ;
//   MOVEQ #29,D3 ; JSR (rc_tile_block_clear_256).L ; MOVE.W #120,28(A5) ;
//   JSR (rc_fade_start_20).L ; BSR.W rc_aux_final_burst ; JMP $053BCA ;
//   fight: BTST #1,10(A6) ; BEQ.S count ; BSR.W rc_aux_body_move ; count: (rc_aux_fight_frame) ...
//   explode (0x01EF80): JSR (rc_obj_explode_step).L ; SUBQ.W #1,28(A5) ; BCS.S done ;
//   RTS ; done: BSR.W rc_set_defeat_flags ; JMP (rc_obj_task_end).L
RC_ROUTINE(0x01EA72, rc_aux_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));              // 1EA72
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01EA76, 0x01EF80);                                     // 1EA76
    // Only the end sequence and the fight frame address parts 1-20; the explosion after
    // the final burst runs on part 0 alone, the one part the burst leaves the task.
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);                  // 1EA7A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EA82, 0x01EA88);                                      // 1EA82
    RC_BRA_FWD(0x01EA84, 0x01EB74);                                                       // 01EA84 BRA.W
    // End sequence.
    RC_LABEL(0x01EA88);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                              // 1EA88
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01EA8E, 0x01EAA4);                                      // 1EA8E
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_flash_count, 1);                           // 1EA90
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EA96, 0x01EAA4);                                      // 1EA96
    layer2_by(kLayer2Back);                                                     // 1EA98
    RC_JSR_L(0x01EAA4, rc_scroll_offset_add);                                   // 1EA9E
    RC_LABEL(0x01EAA4);
    RC_BSR(0x01EAA8, rc_aux_body_drift);                                                          // 1EAA4
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEndCount, 1);                     // 1EAA8
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01EAAC, 0x01EB2E);                                     // 1EAAC
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kEndCount), 39);                  // 1EAB0
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01EAB6, 0x01EADC);                                      // 1EAB6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 1EAB8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xFFFFFF00);                          // 1EABA
    RC_BSR(0x01EAC4, rc_aux_end_explosion);                                                          // 1EAC0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                     // 1EAC4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xFA000C00);                          // 1EAC6
    RC_BSR(0x01EAD0, rc_aux_end_explosion);                                                          // 1EACC
    RC_CYC(VXM_T_MOVEQ); moveq(1, 5);                                                     // 1EAD0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xF9FFF400);                          // 1EAD2
    RC_BSR(0x01EADC, rc_aux_end_explosion);                                                          // 1EAD8
    RC_LABEL(0x01EADC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kEndCount), 18);                  // 1EADC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EAE2, 0x01EAEE);                                      // 1EAE2
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, 18);                  // 1EAE4
    RC_BRA_FWD(0x01EAEC, 0x01EAFE);                                                       // 1EAEC
    RC_LABEL(0x01EAEE);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kEndCount), 32);                  // 1EAEE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EAF4, 0x01EB0A);                                      // 1EAF4
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, 2);                   // 1EAF6
    RC_LABEL(0x01EAFE);
    layer2_by(kLayer2Shift);                                                     // 1EAFE
    RC_JSR_L(0x01EB0A, rc_scroll_offset_add);                                   // 1EB04
    RC_LABEL(0x01EB0A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kEndCount));            // 1EB0A
    RC_BSR(0x01EB12, rc_aux_part_bursts);                                                          // 1EB0E
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                              // 1EB12
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EB18, 0x01EB24);                                      // 1EB18
    colours(kBody, kCompanion, kTurret);                                                  // 1EB1A-1EB1F
    RC_BRA_BODY(0x01EB20, 0x01ED82, body_step);                                           // 1EB20
    RC_LABEL(0x01EB24);
    colours(kJolt, kJolt, kJolt);                                                         // 1EB24-1EB29
    RC_BRA_BODY(0x01EB2A, 0x01ED82, body_step);                                           // 1EB2A
    // Final blow-up.
    RC_LABEL(0x01EB2E);
    RC_JSR_L(0x01EB34, rc_end_enemy_tasks);                                               // 1EB2E
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                              // 1EB34
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01EB3A, 0x01EB4E);                                      // 1EB3A
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flash_count);                                // 1EB3C
    layer2_by(kLayer2Back);                                                     // 1EB42
    RC_JSR_L(0x01EB4E, rc_scroll_offset_add);                                   // 1EB48
    RC_LABEL(0x01EB4E);
    // One column past the fill's first one, 40 columns down in address: the game's clear.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kClearFrom);                                       // 1EB4E
    RC_CYC(VXM_T_MOVEQ); moveq(2, 39);                                                    // 1EB54
    RC_CYC(VXM_T_MOVEQ); moveq(3, 29);                                                    // 1EB56
    RC_JSR_L(0x01EB5E, rc_tile_block_clear_256);                                          // 1EB58
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEndCount, 120);           // 1EB5E
    RC_JSR_L(0x01EB6A, rc_fade_start_20);                                                 // 1EB64
    RC_BSR(0x01EB6E, rc_aux_final_burst);                                                          // 1EB6A
    // D4 is what the final burst's task starts left: the explosion's sound and options.
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                           // 01EB6E JMP $053BCA
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    // Fight frame.
    RC_LABEL(0x01EB74);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kOpening), 1);             // 1EB74
    RC_BCC_BODY(vxm_cond(CC_EQ), 0x01EB7A, 0x01EB80, fight_from_count);                   // 1EB7A
    RC_BSR(0x01EB80, rc_aux_body_move);                                                          // 1EB7C
    RC_TAIL_CALL(fight_from_count);
    // Exploding, placed between the body step's phase call and the phase tables.
    RC_LABEL(0x01EF80);
    RC_JSR_L(0x01EF86, rc_obj_explode_step);                                              // 1EF80
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEndCount, 1);                     // 1EF86
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EF8A, 0x01EF8E);                                      // 1EF8A
    RC_RTS();                                                                             // 1EF8C
    RC_LABEL(0x01EF8E);
    RC_BSR(0x01EF92, rc_set_defeat_flags);                                                // 1EF8E
    RC_JMP_TAIL(rc_obj_task_end);                                                         // 1EF92
}

// The fight frame after the motion step: also the dispatcher's entry, which no game code
// takes (the address stands in a spawn block only as a parameter).
RC_ROUTINE(0x01EB80, rc_aux_fight_frame) {
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_TAIL_CALL(fight_from_count);
}

namespace {

// The fight frame from the frame count on (0x01EB80).
//   TST.W (w_motion_freeze).L ; BNE.S held ; ADDQ.W #1,26(A5) ; held: MOVE.W 26(A5),D0 ;
//   BTST #1,10(A6) ; BEQ.S intro ; CMPI.W #1,D0 ; BNE.S time ;
//   ORI.B #$61,512(A6) ; (256, 288, 320, 352) ; JSR (rc_trail_slot_find).L ; BCS.S time ;
//   MOVE.L A6,(A0) ; MOVE.L #$02000000,4(A0) ; JSR (rc_trail_slot_find).L ; BCS.S time ;
//   LEA 384(A6),A1 ; MOVE.L A1,(A0) ; MOVE.L #$FF000000,4(A0) ;
//   JSR (rc_trail_slot_find).L ; BCS.S time ; LEA 416(A6),A1 ; MOVE.L A1,(A0) ;
//   MOVE.L #$FF000000,4(A0) ; BRA.S time ;
//   intro: ADDQ.W #1,28(A6) ; BSR.W rc_aux_opening ; BTST #2,10(A6) ; BNE.S time ; RTS ;
//   time: CMPI.W #17819,26(A5) ; BLS.S limit ; JSR (rc_live_players_award_bits).L ;
//   TST.L D0 ; BNE.S limit ; SUBI.W #180,26(A5) ; limit: CMPI.W #18000,26(A5) ;
//   BNE.S hits ; BSR.W rc_gauge_hide_reset ; BRA.W mark ;
//   hits: MOVE.B 512(A6),D1 ; OR.B 256(A6),D1 ; (288, 320, 352) ; ANDI.B #$1C,D1 ;
//   BEQ.W calm ; MOVE.B D1,415(A6) ; MOVE.B D1,447(A6) ; ANDI.B #$E3,512(A6) ; (256,
//   288, 320, 352) ; JSR (rc_kill_award).L ; MOVE.B 546(A6),D7 ; MOVE.B 514(A6),D5 ;
//   BNE.S lit ; MOVEQ #$2B,D5 ; MOVEQ #5,D7 ; lit: EORI.B #$39,D5 ; EORI.B #$17,D7 ;
//   MOVE.B 386(A6),D6 ; BNE.S comp ; MOVEQ #$26,D6 ; comp: EORI.B #$34,D6 ;
//   MOVE.W 536(A6),D0 ; CMP.W 280(A6),D0 ; BLS.S n9 ; MOVE.W 280(A6),D0 ; (312, 344,
//   376 alike) ; MOVEQ #0,D1 ; MOVE.W #$7FFF,D1 ; SUB.W D0,D1 ; SUB.L D1,22(A5) ;
//   MOVE.W #$7FFF,D0 ; MOVE.W D0,536(A6) ; (280, 312, 344, 376) ;
//   MOVE.L 22(A5),(w_gauge_value).L ; BPL.W body ; JSR (rc_live_players_award_bits).L ;
//   TST.L D0 ; BEQ.S nobody ; MOVE.L #$60000,(w_bonus_amount).L ; BRA.S mark ;
//   nobody: MOVE.L #30,22(A5) ; BRA.W body ;
//   mark: MOVE.B #$80,512(A6) ; (192, 224, 256, 288, 320, 352) ;
//   JSR (rc_part_pool_a_mark_players).L ; ORI.B #$80,(w_event_flags).L ;
//   ORI.B #$40,(w_event_flags).L ; RTS ;
//   calm: (normal colours) ; CMPI.L #$7000,22(A5) ; BCC.S body ;
//   MOVE.W (w_frame_count).L,D0 ; ANDI.W #14,D0 ; BNE.S body ; MOVEQ #0,D5 ; MOVEQ #0,D6 ;
//   MOVEQ #0,D7 ; body:
void fight_from_count(RC_TAIL_SCOPE) {
    const uint32_t p0 = CPU.a[6];
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 1EB80
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EB86, 0x01EB8C);                                      // 1EB86
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, 1);                        // 1EB88
    RC_LABEL(0x01EB8C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrame));               // 1EB8C
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(p0 + kOpening), 1);                   // 1EB90
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01EB96, 0x01EBFC);                                      // 1EB96
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);                                    // 1EB98
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EB9C, 0x01EC0E);                                      // 1EB9C
    for (uint32_t n : kTargets) {                                                         // 1EB9E-1EBBB
        RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(p0 + part(n), 0x61);
    }
    RC_JSR_L(0x01EBC2, rc_trail_slot_find);                                               // 1EBBC
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EBC2, 0x01EC0E);                                      // 1EBC2
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], p0);                         // 1EBC4
    trail_long(0x02000000);                                                               // 1EBC6
    RC_JSR_L(0x01EBD4, rc_trail_slot_find);                                               // 1EBCE
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EBD4, 0x01EC0E);                                      // 1EBD4
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, p0 + part(12));                                     // 1EBD6
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                   // 1EBDA
    trail_long(0xFF000000);                                                               // 1EBDC
    RC_JSR_L(0x01EBEA, rc_trail_slot_find);                                               // 1EBE4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EBEA, 0x01EC0E);                                      // 1EBEA
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, p0 + part(13));                                     // 1EBEC
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                   // 1EBF0
    trail_long(0xFF000000);                                                               // 1EBF2
    RC_BRA_FWD(0x01EBFA, 0x01EC0E);                                                       // 1EBFA
    // The opening: the phase timer climbs until the body step starts lowering it again.
    RC_LABEL(0x01EBFC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(p0 + kPhaseTimer, 1);                         // 1EBFC
    RC_BSR(0x01EC04, rc_aux_opening);                                                          // 1EC00
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(p0 + kOpening), 2);                   // 1EC04
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EC0A, 0x01EC0E);                                      // 1EC0A
    RC_RTS();                                                                             // 1EC0C
    // The time limit: with nobody to credit it never runs out.
    RC_LABEL(0x01EC0E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 17819);                  // 1EC0E
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01EC14, 0x01EC26);                                      // 1EC14
    RC_JSR_L(0x01EC1C, rc_live_players_award_bits);                                       // 1EC16
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[0]);                                         // 1EC1C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EC1E, 0x01EC26);                                      // 1EC1E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kFrame, 180);                      // 1EC20
    RC_LABEL(0x01EC26);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 18000);                  // 1EC26
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EC2C, 0x01EC36);                                      // 1EC2C
    RC_BSR(0x01EC32, rc_gauge_hide_reset);                                                // 1EC2E
    RC_BRA_FWD(0x01EC32, 0x01ED1E);                                                       // 01EC32 BRA.W
    // Hits on the five target parts.
    RC_LABEL(0x01EC36);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(p0 + part(16)));                   // 1EC36
    for (uint32_t n : {8u, 9u, 10u, 11u}) {                                               // 1EC3A-1EC49
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(p0 + part(n)));
    }
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                        // 1EC4A
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01EC4E, 0x01ED60);                                     // 1EC4E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(p0 + part(12) + kHitBits, CPU.d[1]);   // 1EC52
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(p0 + part(13) + kHitBits, CPU.d[1]);   // 1EC56
    for (uint32_t n : kTargets) {                                                         // 1EC5A-1EC77
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(p0 + part(n), 0xE3);
    }
    RC_JSR_L(0x01EC7E, rc_kill_award);                                                    // 1EC78
    // Each colour flips between its normal value and 0x12 on hit frames.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(p0 + part(17) + kColour));         // 1EC7E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(p0 + part(16) + kColour));         // 1EC82
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EC86, 0x01EC8C);                                      // 1EC86
    RC_CYC(VXM_T_MOVEQ); moveq(5, kBody);                                                 // 1EC88
    RC_CYC(VXM_T_MOVEQ); moveq(7, kTurret);                                               // 1EC8A
    RC_LABEL(0x01EC8C);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(5, 0x39);                                        // 1EC8C
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(7, 0x17);                                        // 1EC90
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(p0 + part(12) + kColour));         // 1EC94
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EC98, 0x01EC9C);                                      // 1EC98
    RC_CYC(VXM_T_MOVEQ); moveq(6, kCompanion);                                            // 1EC9A
    RC_LABEL(0x01EC9C);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(6, 0x34);                                        // 1EC9C
    // The damage is the deepest dent below 0x7FFF among the five hp words.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + part(16) + kHp));             // 1ECA0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(p0 + part(8) + kHp));                // 1ECA4
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                // 1ECA8
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + part(8) + kHp));          // 1ECAA
    }
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(p0 + part(9) + kHp));                // 1ECAE
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                // 1ECB2
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + part(9) + kHp));          // 1ECB4
    }
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(p0 + part(10) + kHp));               // 1ECB8
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                // 1ECBC
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + part(10) + kHp));         // 1ECBE
    }
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(p0 + part(11) + kHp));               // 1ECC2
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                // 1ECC6
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + part(11) + kHp));         // 1ECC8
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 1ECCC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x7FFF);                              // 1ECCE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);                                // 1ECD2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[1]);         // 1ECD4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x7FFF);                              // 1ECD8
    for (uint32_t n : kTargets) {                                                         // 1ECDC-1ECEF
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(n) + kHp, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                                               // 1ECF0
    move_l_m(w_gauge_value, RL(CPU.a[5] + kVitality));
    RC_BCCW_BODY(vxm_cond(CC_PL), 0x01ECF8, 0x01ED82, body_step);                         // 1ECF8
    RC_JSR_L(0x01ED02, rc_live_players_award_bits);                                       // 1ECFC
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[0]);                                         // 1ED02
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01ED04, 0x01ED12);                                      // 1ED04
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, 0x00060000);         // 1ED06
    RC_BRA_FWD(0x01ED10, 0x01ED1E);                                                       // 1ED10
    RC_LABEL(0x01ED12);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, 30);            // 1ED12
    RC_BRA_BODY(0x01ED1A, 0x01ED82, body_step);                                           // 1ED1A
    // Defeat marking: the target parts and parts 6 and 7 leave the hit pass.
    RC_LABEL(0x01ED1E);
    for (uint32_t n : {16u, 6u, 7u, 8u, 9u, 10u, 11u}) {                                  // 1ED1E-1ED47
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(p0 + part(n), 0x80);
    }
    RC_JSR_L(0x01ED4E, rc_part_pool_a_mark_players);                                     // 1ED48
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x80);                         // 1ED4E
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x40);                         // 1ED56
    RC_RTS();                                                                             // 1ED5E
    // No hit: the normal colours, blinking off two frames in sixteen once weak.
    RC_LABEL(0x01ED60);
    colours(kBody, kCompanion, kTurret);                                                  // 1ED60-1ED65
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), 0x7000);              // 1ED66
    RC_BCC_BODY(vxm_cond(CC_CC), 0x01ED6E, 0x01ED82, body_step);                          // 1ED6E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 1ED70
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 14);                                          // 1ED76
    RC_BCC_BODY(vxm_cond(CC_NE), 0x01ED7A, 0x01ED82, body_step);                          // 1ED7A
    colours(0, 0, 0);                                                                     // 1ED7C-1ED81
    RC_TAIL_CALL(body_step);
}

// The body step (0x01ED82): D5 = the body colour, D6 = the companions', D7 = the turrets'.
//   MOVE.B D5,34(A6) ; ... (parts 1-11, 14-16, 19, 20) ; MOVE.B D6,386(A6) ;
//   MOVE.B D6,418(A6) ; MOVE.B D7,546(A6) ; MOVE.B D7,578(A6) ;
//   MOVE.W (w_view_y_delta).L,D0 ; SUB.W D0,466(A6) ; ... (the 14 history y words) ;
//   MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ; ... (parts 8, 9, 14-18) ;
//   MOVE.W 468(A6),70(A6) ; MOVE.W 468(A6),102(A6) ; MOVE.W D0,72(A6) ; MOVE.W D0,104(A6) ;
//   MOVE.L 92(A6),D1 ; MOVE.L D1,134(A6) ; MOVE.L D1,166(A6) ; (entry 7 into parts 6, 7;
//   entry 9 into parts 19, 20 alike) ; MOVE.W 476(A6),D1 ; MOVE.W D1,D2 ;
//   SUBI.W #2560,D2 ; MOVE.W D2,326(A6) ; MOVE.W D2,358(A6) ; SUBI.W #3584,D1 ;
//   MOVE.W D1,390(A6) ; MOVE.W D1,422(A6) ; MOVE.W D0,D1 ; ADDI.W #3072,D1 ;
//   MOVE.W D1,328(A6) ; MOVE.W D1,392(A6) ; MOVE.W D0,D1 ; SUBI.W #3072,D1 ;
//   MOVE.W D1,360(A6) ; MOVE.W D1,424(A6) ; MOVE.L 120(A6),124(A6) ; ... ;
//   MOVE.L 464(A6),468(A6) ; MOVE.L D0,464(A6) ;
//   LEA 320(A6),A6 ; BSR.W rc_aux_side_part ; LEA 32(A6),A6 ; BSR.W rc_aux_side_part ;
//   MOVEA.L 6(A5),A6 ; LEA 64(A6),A6 ; BSR.W rc_aux_jab ; LEA 32(A6),A6 ; BSR.W rc_aux_jab ;
//   MOVEA.L 6(A5),A6 ; JSR (rc_spawn_list_step_lp).L ;
//   SUBQ.W #1,28(A6) ; BCS.S call ; BNE.W draw ; MOVE.W #$FFFF,28(A6) ;
//   MOVE.B 4(A6),5(A6) ; MOVE.B 2(A6),D0 ; ADDQ.B #4,D0 ; CMPI.B #24,D0 ; BNE.S set ;
//   MOVEQ #0,D0 ; set: MOVE.B D0,2(A6) ; MOVE.B D0,3(A6) ;
//   call: BTST #7,(w_event_flags).L ; BNE.W draw ; ADDQ.W #1,28(A6) ; MOVEQ #0,D0 ;
//   MOVE.B 3(A6),D0 ; LEA $01EFB0(PC),A0 ; TST.B 5(A6) ; BPL.S first ;
//   LEA $01EFC8(PC),A0 ; first: JSR 0(A0,D0.W) ; draw: MOVEA.L 6(A5),A6 ; BRA.S parts ;
//   (the explosion's frames, then the two phase tables) ;
//   parts: LEA 64(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6 ; JSR (...).L ;
//   LEA 32(A6),A6 ; TST.B 1(A6) ; BMI.S p5 ; MOVE.W #$600,D1 ; BSR.W rc_aux_side_part_clamp_y ;
//   JSR (rc_sprite_add_obj).L ; p5: (part 5 alike) ; LEA 448(A6),A6 ; MOVE.W #$400,D1 ;
//   BSR.W rc_aux_side_part_clamp_y ; JSR (...).L ; (part 20 alike) ; LEA -448(A6),A6 ; (parts 6 and 7
//   as 4 and 5, with #$300) ; LEA -192(A6),A6 ; JSR (...).L ; LEA 224(A6),A6 ;
//   JSR (...).L ; LEA 32(A6),A6 ; JSR (...).L ; LEA 224(A6),A6 ; JSR (...).L ;
//   LEA 32(A6),A6 ; MOVEQ #1,D6 ; BSR.W rc_aux_turret_step ; LEA 32(A6),A6 ; MOVEQ #2,D6 ;
//   BSR.W rc_aux_turret_step ; LEA -128(A6),A6 ; JSR (...).L ; LEA 32(A6),A6 ; JSR (...).L ;
//   LEA -160(A6),A6 ; TST.B 1(A6) ; BMI.S p11 ; BSR.W rc_aux_side_offset_cycle ; JSR (...).L ;
//   LEA 64(A6),A6 ; JSR (...).L ; LEA -64(A6),A6 ; p11: LEA 32(A6),A6 ; TST.B 1(A6) ;
//   BMI.S rts ; BSR.W rc_aux_side_offset_cycle ; JSR (...).L ; LEA 64(A6),A6 ; JSR (...).L ; rts: RTS
void body_step(RC_TAIL_SCOPE) {
    const uint32_t p0 = CPU.a[6];
    if (layout_in_one_step()) goto L_0x01EEF8;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 19, 20}) colour_into(n, 5);  // 1ED82
    colour_into(12, 6);                                                                   // 1EDC2
    colour_into(13, 6);                                                                   // 1EDC6
    colour_into(17, 7);                                                                   // 1EDCA
    colour_into(18, 7);                                                                   // 1EDCE
    // The history is kept on screen: it moves with the view as the parts do.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                 // 1EDD2
    for (int k = 1; k <= 14; ++k) {                                                       // 1EDD8-1EE0F
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(p0 + history(k) + 2, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(p0 + kPosition));                  // 1EE10
    for (uint32_t n : {1u, 8u, 9u, 14u, 15u, 16u, 17u, 18u}) {                            // 1EE14-1EE33
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(p0 + part(n) + kPosition, CPU.d[0]);
    }
    for (uint32_t n : {2u, 3u}) {                                                         // 1EE34-1EE3F
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));
        move_w_m(p0 + part(n) + kPosition, RW(p0 + history(2)));
    }
    for (uint32_t n : {2u, 3u}) {                                                         // 1EE40-1EE47
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(n) + kY, CPU.d[0]);
    }
    struct Trailing { int entry; uint32_t a, b; };
    for (const Trailing t : {Trailing{11, 4, 5}, Trailing{7, 6, 7}, Trailing{9, 19, 20}}) {   // 1EE48-1EE6B
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(p0 + history(t.entry)));
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(p0 + part(t.a) + kPosition, CPU.d[1]);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(p0 + part(t.b) + kPosition, CPU.d[1]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(p0 + history(4)));                 // 1EE6C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);                             // 1EE70
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 2560);                                        // 1EE72
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(10) + kPosition, CPU.d[2]);  // 1EE76
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(11) + kPosition, CPU.d[2]);  // 1EE7A
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 3584);                                        // 1EE7E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(12) + kPosition, CPU.d[1]);  // 1EE82
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(13) + kPosition, CPU.d[1]);  // 1EE86
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                             // 1EE8A
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 3072);                                        // 1EE8C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(10) + kY, CPU.d[1]);         // 1EE90
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(12) + kY, CPU.d[1]);         // 1EE94
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                             // 1EE98
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 3072);                                        // 1EE9A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(11) + kY, CPU.d[1]);         // 1EE9E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(p0 + part(13) + kY, CPU.d[1]);         // 1EEA2
    for (int k = 14; k >= 2; --k) {                                                       // 1EEA6-1EEF3
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(p0 + history(k), RL(p0 + history(k - 1)));
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(p0 + history(1), CPU.d[0]);            // 1EEF4
    RC_LABEL(0x01EEF8);
    to_part(part(10));                                                                    // 1EEF8
    RC_BSR(0x01EF00, rc_aux_side_part);                                                          // 1EEFC
    to_part(32);                                                                          // 1EF00
    RC_BSR(0x01EF08, rc_aux_side_part);                                                          // 1EF04
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPart0));    // 1EF08
    to_part(part(2));                                                                     // 1EF0C
    RC_BSR(0x01EF14, rc_aux_jab);                                                          // 1EF10
    to_part(32);                                                                          // 1EF14
    RC_BSR(0x01EF1C, rc_aux_jab);                                                          // 1EF18
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPart0));    // 1EF1C
    RC_JSR_L(0x01EF26, rc_spawn_list_step_lp);                                            // 1EF20
    // The phase timer: a handler runs every frame while it reads 0.
    const uint32_t timer = CPU.a[6] + kPhaseTimer;
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(timer, 1);                                    // 1EF26
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EF2A, 0x01EF52);                                      // 1EF2A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01EF2C, 0x01EF7A);                                     // 1EF2C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(timer, 0xFFFF);                       // 1EF30
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kModeCopy, RB(CPU.a[6] + kMode));   // 1EF36
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kNextPhase));           // 1EF3C
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                           // 1EF40
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 24);                                   // 1EF42
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01EF46, 0x01EF4A);                                      // 1EF46
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 1EF48
    RC_LABEL(0x01EF4A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kNextPhase, CPU.d[0]);      // 1EF4A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhase, CPU.d[0]);          // 1EF4E
    RC_LABEL(0x01EF52);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);                  // 1EF52
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01EF5A, 0x01EF7A);                                     // 1EF5A
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(timer, 1);                                    // 1EF5E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 1EF62
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhase));               // 1EF64
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFirstPhases);                                    // 1EF68
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kModeCopy));                        // 1EF6C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01EF70, 0x01EF76);                                      // 1EF70
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kSecondPhases);                                   // 1EF72
    RC_LABEL(0x01EF76);
    RC_JSR_IND(vxm_t_jsr(EA_D8X), 0x01EF76, 0x01EF7A, CPU.a[0] + (uint32_t)(int16_t)CPU.d[0]);  // 1EF76
    RC_LABEL(0x01EF7A);
    // The handlers leave A6 on part 16 or part 0.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPart0));    // 1EF7A
    RC_BRA_FWD(0x01EF7E, 0x01EFE0);                                                       // 1EF7E
    RC_LABEL(0x01EFE0);
    // Drawing, in the game's order.
    to_part(part(2));                                                                     // 1EFE0
    RC_JSR_L(0x01EFEA, rc_sprite_add_obj);                                                // 1EFE4
    to_part(32);                                                                          // 1EFEA
    RC_JSR_L(0x01EFF4, rc_sprite_add_obj);                                                // 1EFEE
    to_part(32);                                                                          // 1EFF4 part 4
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1EFF8
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01EFFC, 0x01F00C);                                      // 1EFFC
    clamp_reach(0x600);                                                                   // 1EFFE
    RC_BSR(0x01F006, rc_aux_side_part_clamp_y);                                                          // 1F002
    RC_JSR_L(0x01F00C, rc_sprite_add_obj);                                                // 1F006
    RC_LABEL(0x01F00C);
    to_part(32);                                                                          // 1F00C part 5
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F010
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F014, 0x01F024);                                      // 1F014
    clamp_reach(0x600);                                                                   // 1F016
    RC_BSR(0x01F01E, rc_aux_side_part_clamp_y);                                                          // 1F01A
    RC_JSR_L(0x01F024, rc_sprite_add_obj);                                                // 1F01E
    RC_LABEL(0x01F024);
    to_part(part(19) - part(5));                                                          // 1F024
    clamp_reach(0x400);                                                                   // 1F028
    RC_BSR(0x01F030, rc_aux_side_part_clamp_y);                                                          // 1F02C
    RC_JSR_L(0x01F036, rc_sprite_add_obj);                                                // 1F030
    to_part(32);                                                                          // 1F036 part 20
    clamp_reach(0x400);                                                                   // 1F03A
    RC_BSR(0x01F042, rc_aux_side_part_clamp_y);                                                          // 1F03E
    RC_JSR_L(0x01F048, rc_sprite_add_obj);                                                // 1F042
    to_part((int32_t)part(6) - (int32_t)part(20));                                        // 1F048
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F04C
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F050, 0x01F060);                                      // 1F050
    clamp_reach(0x300);                                                                   // 1F052
    RC_BSR(0x01F05A, rc_aux_side_part_clamp_y);                                                          // 1F056
    RC_JSR_L(0x01F060, rc_sprite_add_obj);                                                // 1F05A
    RC_LABEL(0x01F060);
    to_part(32);                                                                          // 1F060 part 7
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F064
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F068, 0x01F078);                                      // 1F068
    clamp_reach(0x300);                                                                   // 1F06A
    RC_BSR(0x01F072, rc_aux_side_part_clamp_y);                                                          // 1F06E
    RC_JSR_L(0x01F078, rc_sprite_add_obj);                                                // 1F072
    RC_LABEL(0x01F078);
    to_part((int32_t)part(1) - (int32_t)part(7));                                         // 1F078
    RC_JSR_L(0x01F082, rc_sprite_add_obj);                                                // 1F07C
    to_part(part(8) - part(1));                                                           // 1F082
    RC_JSR_L(0x01F08C, rc_sprite_add_obj);                                                // 1F086
    to_part(32);                                                                          // 1F08C part 9
    RC_JSR_L(0x01F096, rc_sprite_add_obj);                                                // 1F090
    to_part(part(16) - part(9));                                                          // 1F096
    RC_JSR_L(0x01F0A0, rc_sprite_add_obj);                                                // 1F09A
    to_part(32);                                                                          // 1F0A0 part 17
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                     // 1F0A4
    RC_BSR(0x01F0AA, rc_aux_turret_step);                                                          // 1F0A6
    to_part(32);                                                                          // 1F0AA part 18
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                     // 1F0AE
    RC_BSR(0x01F0B4, rc_aux_turret_step);                                                          // 1F0B0
    to_part((int32_t)part(14) - (int32_t)part(18));                                       // 1F0B4
    RC_JSR_L(0x01F0BE, rc_sprite_add_obj);                                                // 1F0B8
    to_part(32);                                                                          // 1F0BE part 15
    RC_JSR_L(0x01F0C8, rc_sprite_add_obj);                                                // 1F0C2
    to_part((int32_t)part(10) - (int32_t)part(15));                                       // 1F0C8
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F0CC
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F0D0, 0x01F0EA);                                      // 1F0D0
    RC_BSR(0x01F0D6, rc_aux_side_offset_cycle);                                                          // 1F0D2
    RC_JSR_L(0x01F0DC, rc_sprite_add_obj);                                                // 1F0D6
    to_part(64);                                                                          // 1F0DC part 12
    RC_JSR_L(0x01F0E6, rc_sprite_add_obj);                                                // 1F0E0
    to_part(-64);                                                                         // 1F0E6
    RC_LABEL(0x01F0EA);
    to_part(32);                                                                          // 1F0EA part 11
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F0EE
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F0F2, 0x01F108);                                      // 1F0F2
    RC_BSR(0x01F0F8, rc_aux_side_offset_cycle);                                                          // 1F0F4
    RC_JSR_L(0x01F0FE, rc_sprite_add_obj);                                                // 1F0F8
    to_part(64);                                                                          // 1F0FE part 13
    RC_JSR_L(0x01F108, rc_sprite_add_obj);                                                // 1F102
    RC_LABEL(0x01F108);
    RC_RTS();                                                                             // 1F108
}

}  // namespace
