// The task of slot 57, late in every pass: both players' pools of 25 records, each
// record through its player's kind table, then the frame's fixed services: the
// auxiliary records, the other object pools, the players' main step, the head record of
// part pool C, the enemy bullets of the current set, the status sprites, the special
// screen object, and last one indicator sprite per player.
//
// The walk reads each record's status afresh, so a record that a lower one's handler
// fills (the end steps write records 23 and 24) runs in the same pass, and a freed one
// does not. A kind above 9 indexes past the table as the game's jump would: player 1's
// into player 2's entries, player 2's into code that has no entry, which stops the run.
#include "s08_sprite_guard.h"
#include "s12_subrec_fields.h"
#include "s13_beam_cells.h"
#include "vxm_dispatch.h"
#include "vxm_free_runs.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

constexpr uint32_t kKindTable1 = 0x00FA8C, kKindTable2 = 0x00FAB4;
constexpr uint32_t kRecordBytes = 32, kRecords = 25;
constexpr uint32_t kFlowScripted = 11;   // the flow state whose walk drops attribute bit 4
constexpr uint32_t kIndicatorCode = 40;  // PlayerRecord word

// The indicator: 22 codes from 0xC960 in steps of 7, held at 0xC9EC while bit 0 of
// w_event_flags is set.
constexpr uint32_t kIndicatorFirst = 0xC960, kIndicatorEnd = 0xC9FA, kIndicatorHold = 0xC9EC;
constexpr uint32_t kIndicatorStep = 7;
constexpr uint32_t kAttrEven = 0x1830, kAttrOdd = 0x1D30;
constexpr uint32_t kIndicatorX = 0x0400, kIndicatorSize = 0x0107;

// One record's turn: the flow-11 attribute clear, D1 := 4 x kind, and the call through
// the player's kind table.
//   CMPI.W #11,(w_flow_state).L ; BNE.S + ; BCLR #4,3(A6) ; + MOVEQ #15,D1 ; AND.W D0,D1 ;
//   ADD.W D1,D1 ; ADD.W D1,D1 ; JSR table(PC,D1.W)
// The second ADD sets every flag again before the call: the BCLR's Z, the MOVEQ's and
// the AND's flags and the first ADD's the next instruction sets again.
inline void prepare_record() {
    // The CMPI's flags only in the full-flag build: the BNE's condition is taken from the
    // word, and the ADDs set every flag again.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2));
    const uint32_t flow = RW(w_flow_state);
    if (VXM_FULL_FLAGS) cmpi_w(flow, kFlowScripted);
    if (!RC_BCC_FOLDED(flow != kFlowScripted)) {
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m_nf(CPU.a[6] + 3, 4);
    }
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w_nf(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
}

// ---- a record's turn in one step -------------------------------------------------------
// A record's head (above), its JSR and its kind entry's BRA hold no check point. Where the
// shortcuts are on, no entry is traced, no test has placed a routine and the record lies
// in plain work RAM, the head is made at once and the kind's entry (kinds 0-9, the
// table's own) is called as the table's JSR finds it, with no look-up. Most records in
// use are beam segments (kinds 0-2, bit 6 of the status clear) taking their usual way,
// which holds no check point either: that way is asked of the beam cells directly, and a
// segment that does not take it goes on through its entry, as written.
constexpr uint32_t kSegmentHandlers[2][3] = {{0x00FC76, 0x00FD1E, 0x00FDC6}, {0x00FC94, 0x00FD3C, 0x00FDE4}};

// The head's cycles, from MOVE.W (A6),D0 to the JSR: the BEQ.S not taken, the BNE.S
// taken, or not taken and the BCLR, while the flow is scripted.
constexpr uint64_t kHeadCycles = (uint64_t)vxm_t_move(EA_IND, EA_DN, 2) + VXM_T_BCCS_NOT_TAKEN + vxm_t_cmpi(EA_ABSL, 2) +
                                 VXM_T_MOVEQ + 3 * (uint64_t)vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_jsr(EA_PCD8X);
constexpr uint64_t kHeadFree = kHeadCycles + VXM_T_BCC_TAKEN;
constexpr uint64_t kHeadScripted = kHeadCycles + VXM_T_BCCS_NOT_TAKEN + vxm_t_bset_mem(EA_D16, true);

// What the walk finds at A6, read once as it comes back to its head after every record
// it runs: a free record (status word 0; the free-run step is worth asking only there),
// the kind (0-9) of a record whose turn may go in one step, or a record to run as
// written. A6 outside work RAM is neither of the first two.
constexpr int kRecordFree = -1, kRecordStepped = -2;
inline int record_at_a6() {
    const uint32_t at = (CPU.a[6] & 0xFFFFFF) - VXM_WORK_RAM_FIRST;
    if (at >= VXM_WORK_RAM_SIZE - 1) return kRecordStepped;
    const uint32_t status = ((uint32_t)vxm_work_ram[at] << 8) | vxm_work_ram[at + 1];
    if (status == 0) return kRecordFree;
    if ((at & 1) || (status & 15) > 9 || vxm_no_shortcuts || vxm_cpu.trace_enabled || vxm_dispatch_override_count ||
        !vxm_one_step_page(VXM_WORK_RAM_FIRST >> 16))
        return kRecordStepped;
    return (int)(status & 15);
}
// A free record's turn (status word 0), its DBRA at `dbra_at`:
//   MOVE.W (A6),D0 ; BEQ.S (next) ; LEA 32(A6),A6 ; DBRA D7,(record)
constexpr VxmFreeRun free_record(uint32_t dbra_at) { return VxmFreeRun{6, kRecordBytes, 0, 2, 0xFFFF, 0, VXM_FREE_TURN, dbra_at}; }
constexpr uint32_t kFreeRead = vxm_t_move(EA_IND, EA_DN, 2), kFreeNext = vxm_t_lea(EA_D16);

// The same after a run of free records from A6 on, passed in one step where one is.
inline int walk_record(uint32_t dbra_at) {
    const int found = record_at_a6();
    if (found != kRecordFree || !vxm_free_records_in_one_step(kRecordBytes, 0xFFFF, 0, dbra_at)) return found;
    return record_at_a6();
}

// The kind entries of each player's table.
using KindEntry = void (*)();
constexpr KindEntry kKindEntries[2][10] = {
    {rc_plpool_k0_p1_entry, rc_plpool_k1_p1_entry, rc_plpool_k2_p1_entry, rc_plpool_k3_p1_entry, rc_plpool_k4_p1_entry,
     rc_plpool_k5_p1_entry, rc_plpool_k6_p1_entry, rc_plpool_k7_p1_entry, rc_plpool_k8_p1_entry, rc_plpool_k9_p1_entry},
    {rc_plpool_k0_p2_entry, rc_plpool_k1_p2_entry, rc_plpool_k2_p2_entry, rc_plpool_k3_p2_entry, rc_plpool_k4_p2_entry,
     rc_plpool_k5_p2_entry, rc_plpool_k6_p2_entry, rc_plpool_k7_p2_entry, rc_plpool_k8_p2_entry, rc_plpool_k9_p2_entry}};

// The head as its instructions leave it: D0.w the status, D1 four times the kind, the
// flags of the last ADD (every other flag the head sets, that ADD sets again), the
// attribute bit cleared while the flow is scripted.
inline void record_head_in_one_step() {
    CpuState& c = vxm_cpu;
    vxm_ops_detail::put_w(c.d[0], RW(c.a[6]));
    const bool scripted = RW(w_flow_state) == kFlowScripted;
    if (scripted) bclr_b_m_nf(c.a[6] + 3, 4);
    c.d[1] = (c.d[0] & 15) * 2;
    add_w(1, c.d[1]);
    vxm_one_step_charge(scripted ? kHeadScripted : kHeadFree, 0, 0, scripted ? 10 : 9);
}

// A record's turn of player `player`'s walk (0 or 1) with the head in one step and its
// kind (0-9) entered as the table's JSR at `jsr_at` enters it, pushing `ret`: a beam
// segment on its usual way made at once, with the entry's BRA and the JMP to the sprite
// adder, any other record through its entry. The caller's unwind test and branch to
// `ret` follow, as they follow the JSR.
inline void record_turn_in_one_step(int player, int kind, uint32_t ret, uint32_t jsr_at) {
    record_head_in_one_step();
    vxm_push_return(ret);
    vxm_cpu.jump_pc = jsr_at;
    if (kind <= 2 && !(CPU.d[0] & 0x40) && vxm_beam_walk_segment_in_one_step(player)) {
        // The entry's BRA, the handler's way, its JMP (rc_sprite_add_obj).L
        vxm_cpu.pc = kSegmentHandlers[player][kind];
        RC_BRA_FOLDED();
        RC_CYC(vxm_t_jmp(EA_ABSL)); rc_sprite_add_obj();
    } else {
        kKindEntries[player][kind]();
    }
}

struct IndicatorPlayer {
    uint32_t player, counter, y;
};
constexpr IndicatorPlayer kInd1 = {w_player1, w_p1_points_rate, 0x0400};
constexpr IndicatorPlayer kInd2 = {w_player2, w_p2_points_rate, 0x0480};

// A present player (status bit 15 set, bit 14 clear) with a non-zero counter word gets
// his indicator; on odd passes its code steps first.
//   MOVE.W (player).L,D0 ; ANDI.W #$C000,D0 ; CMPI.W #$8000,D0 ; BNE.S (done) ;
//   TST.W (counter).L ; BEQ.S (done) ; MOVE.W #$1830,D1 ; BTST #0,(w_frame_count+1).L ;
//   BEQ.S (put) ; MOVE.W #$1D30,D1 ; BTST #0,(w_event_flags).L ; BEQ.S (step) ;
//   CMPI.W #$C9EC,(code).L ; BEQ.S (put) ; step: ADDQ.W #7,(code).L ;
//   CMPI.W #$C9FA,(code).L ; BNE.S (put) ; MOVE.W #$C960,(code).L ;
//   put: MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.W D1,(A0)+ ; MOVE.W (code).L,(A0)+ ;
//   MOVE.W #$0400,(A0)+ ; MOVE.W #y,(A0)+ ; MOVE.W #$0107,(A0)+ ; ADDI.L #16,(w_sprite_ptr).L
void indicator(const IndicatorPlayer& p) {
    const uint32_t code = p.player + kIndicatorCode;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(p.player));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xC000);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x8000);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return;
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.counter));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kAttrEven);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kAttrOdd);
        bool step = true;
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 0);
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
            RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(code), kIndicatorHold);
            step = !vxm_cond(CC_EQ);
            RC_BCC_FOLDED(!step);
        }
        if (step) {
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(code, kIndicatorStep);
            RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(code), kIndicatorEnd);
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
                RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(code, kIndicatorFirst);
            }
        }
    }
    // The entry's last six bytes are left as they are. A full list takes nothing.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    const uint32_t words[5] = {CPU.d[1] & 0xFFFF, RW(code), kIndicatorX, p.y, kIndicatorSize};
    const uint32_t costs[5] = {(uint32_t)vxm_t_move(EA_DN, EA_POSTINC, 2), (uint32_t)vxm_t_move(EA_ABSL, EA_POSTINC, 2),
                               (uint32_t)vxm_t_move(EA_IMM, EA_POSTINC, 2), (uint32_t)vxm_t_move(EA_IMM, EA_POSTINC, 2),
                               (uint32_t)vxm_t_move(EA_IMM, EA_POSTINC, 2)};
    for (int i = 0; i < 5; ++i) {
        RC_CYC(costs[i]);
        if (room) move_w_m(rc_postinc(0, 2), words[i]); else tst_w(words[i]);
    }
    RC_CYC(vxm_t_addi(EA_ABSL, 4));
    if (room) addi_l_m(w_sprite_ptr, 16); else add_flags_l(RL(w_sprite_ptr), 16);
}

}  // namespace

void vxm_task_body_player_pools(RC_TAIL_SCOPE, uint32_t entry) {
    // The record's status word, which its MOVE loads into D0. The MOVE's flags are set
    // where they can be read: a record in use sets them all again in its head (its ADD).
    uint32_t status;
    // Player 1's pool: BTST #7,(w_player1).L ; BEQ.S (player 2) ; LEA (w_player_pool1).L,A6 ;
    // MOVEQ #24,D7
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(!btst_b(RB(w_player1), 7), 0x00FA26, 0x00FA58);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player_pool1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kRecords - 1);
    RC_LABEL(0x00FA30);
    // MOVE.W (A6),D0 ; BEQ.S (next); a run of free records in one step where no check
    // point of it can reach the cycle limit, then a record's turn in one step. With the
    // shortcuts off, the free records one by one.
    if (!vxm_shortcuts_on()) {
        if (vxm_free_records_stepped<0x00FA54, 0x00FA30>(free_record(0x00FA54), kFreeRead, kFreeNext)) goto L_0x00FA58;
    } else if (const int kind = walk_record(0x00FA54); kind >= 0) {
        record_turn_in_one_step(0, kind, 0x00FA50, 0x00FA4C);
        RC_UNWIND_TEST();
        goto L_0x00FA50;
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); status = RW(CPU.a[6]); move_w_nf(0, status);
    if (status == 0) tst_w(status);   // a free record's flags, which its DBRA's check point can read
    RC_BCC_FWD(status == 0, 0x00FA32, 0x00FA50);
    prepare_record();
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x00FA4C, 0x00FA50, kKindTable1 + rc_sx_w(CPU.d[1]));
    RC_LABEL(0x00FA50);
    // LEA 32(A6),A6 ; DBRA D7,(record)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kRecordBytes);
    RC_DBRA(7, 0x00FA54, 0x00FA30);
    RC_LABEL(0x00FA58);
    // BRA.W over the kind tables
    RC_BRA_FWD(0x00FA58, 0x00FADC);

    RC_LABEL(0x00FADC);
    // Player 2's pool, the same through the second table.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(!btst_b(RB(w_player2), 7), 0x00FAE4, 0x00FB22);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player_pool2);
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kRecords - 1);
    RC_LABEL(0x00FAEE);
    if (!vxm_shortcuts_on()) {
        if (vxm_free_records_stepped<0x00FB12, 0x00FAEE>(free_record(0x00FB12), kFreeRead, kFreeNext)) goto L_0x00FB22;
    } else if (const int kind = walk_record(0x00FB12); kind >= 0) {
        record_turn_in_one_step(1, kind, 0x00FB0E, 0x00FB0A);
        RC_UNWIND_TEST();
        goto L_0x00FB0E;
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); status = RW(CPU.a[6]); move_w_nf(0, status);
    if (status == 0) tst_w(status);   // a free record's flags, which its DBRA's check point can read
    RC_BCC_FWD(status == 0, 0x00FAF0, 0x00FB0E);
    prepare_record();
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x00FB0A, 0x00FB0E, kKindTable2 + rc_sx_w(CPU.d[1]));
    RC_LABEL(0x00FB0E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kRecordBytes);
    RC_DBRA(7, 0x00FB12, 0x00FAEE);

    RC_LABEL(0x00FB22);
    RC_JSR_L(0x00FB28, rc_player_aux_run);
    // From here to slot 55's next run, sprite shadows go straight into the sprite list.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_sprite_direct, 1);
    RC_JSR_L(0x00FB36, rc_pool_a9f6_update_all);
    RC_JSR_L(0x00FB3C, rc_players_main_step);
    RC_JSR_L(0x00FB42, rc_pool_cf16_update_all);
    RC_JSR_L(0x00FB48, rc_pool_c_head_draw);
    // TST.W (w_bullet_set).L ; BNE.S (set B) ; JSR rc_bullet_process_a ; BRA.S (after)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00FB4E, 0x00FB58);
    RC_JSR_L(0x00FB56, rc_bullet_process_a);
    RC_BRA_FWD(0x00FB56, 0x00FB5E);
    RC_LABEL(0x00FB58);
    RC_JSR_L(0x00FB5E, rc_bullet_process_b);
    RC_LABEL(0x00FB5E);
    // The event word is cleared when nothing but the cancel request is left in it:
    //   MOVE.W (w_event_flags).L,D0 ; ANDI.W #$7FFF,D0 ; BNE.S + ; CLR.W (w_event_flags).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_event_flags));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7FFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00FB68, 0x00FB70);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_event_flags);
    RC_LABEL(0x00FB70);
    RC_JSR_L(0x00FB76, rc_status_sprites_frame);
    // TST.W (w_players_held).L ; BEQ.S + ; JSR rc_curtain_pass
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00FB7C, 0x00FB84);
    RC_JSR_L(0x00FB84, rc_curtain_pass);
    RC_LABEL(0x00FB84);
    // No indicators while the flow holds the players or the screen flashes:
    //   BTST #2,(w_flow_flags).L ; BNE.S (the RTS) ; TST.W (w_flash_count).L ; BNE.S (the RTS)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    if (RC_BCC_FOLDED(btst_b(RB(w_flow_flags), 2))) {
        RC_RTS();
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_RTS();
    }
    indicator(kInd1);
    indicator(kInd2);
    RC_RTS();
}

RC_ROUTINE(0x00FA1E, rc_player_pool_task) { RC_TAIL_CALL(vxm_task_body_player_pools, 0x00FA1E); }
