// The object table: 60 records of single-record objects (pieces that enemies and large
// objects throw off) that need no task slot and no part cells. The spawn puts an object
// into the first free record with the spawner's parameter block and runs its kind's init at
// once; the pass, first in slot 55 every frame, moves every record in use with the view and
// runs its kind's update. Both take the kind's routines from ObjectTypeTable, as the generic
// object tasks do, but the spawn calls the init long itself: no part-count word stands
// before an object-table init.
#include "vxm_free_runs_stepped.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// ObjectTableRecord
constexpr uint32_t kRecordBytes = 64;
constexpr uint32_t kLastRecord = 59;       // counted down to -1 by both loops
constexpr uint32_t kY = 8;
constexpr uint32_t kTypeLong = 60;         // kind word, variant word
constexpr int kBlockLongs = 11;            // the 44 bytes of w_spawn_params, from +16
constexpr uint32_t kPosToBlock = 6;        // from behind the position long to +16
constexpr uint32_t kToPos = 6;
constexpr uint32_t kTypeShift = 3;         // 8-byte ObjectTypeEntries
constexpr uint32_t kTypeUpdate = 4;        // the update long of an entry
constexpr uint32_t kSavedRegs = 1u << 2 | 1u << 3 | 1u << 14;   // D2-D3/A6

}  // namespace

// D2 = position long, D3 = kind word and variant word, w_spawn_params the kind's block.
// The init runs with A6 = the new record, D0.w = the records after it, A0 = the type
// table, A1 = the init; D2, D3 and A6 come back as given. A full table drops the object:
// nothing written, D0.w = 0xFFFF, A0 just behind the table.
RC_ROUTINE(0x03622A, rc_objtab_spawn) {
    int i;
    RC_CYC(VXM_T_MOVEQ); moveq(0, kLastRecord);                      // 00622A MOVEQ #59,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_object_table);              // 00622C LEA (w_object_table).L,A0
    RC_LABEL(0x036232);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));               // 006232 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x036234, 0x036240);                 // 006234 BPL.S: a free record
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kRecordBytes;             // 006236 LEA 64(A0),A0
    RC_DBRA(0, 0x03623A, 0x036232);                                  // 00623A DBRA D0
    RC_RTS();                                                        // 00623E RTS: the table is full

    RC_LABEL(0x036240);
    RC_MOVEM_PUSH_L(kSavedRegs);                                     // 006240 MOVEM.L D2-D3/A6,-(A7)
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);       // 006244 MOVEA.L A0,A6
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += kToPos;                // 006246 ADDQ.W #6,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                        // 006248 MOVE.L D2,(A0)+
    move_l_m(CPU.a[0], CPU.d[2]); CPU.a[0] += 4;
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += kPosToBlock;           // 00624A ADDQ.W #6,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);              // 00624C LEA (w_spawn_params).L,A1
    for (i = 0; i < kBlockLongs; ++i) {                              // 6252..6266 MOVE.L (A1)+,(A0)+, 11 times
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[1]);
        CPU.a[1] += 4;
        move_l_m(CPU.a[0], v); CPU.a[0] += 4;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[3]);             // 006268 MOVE.L D3,(A0)
    RC_CYC(VXM_T_SWAP); swap(3);                                                      // 00626A SWAP D3
    RC_CYC(vxm_t_shift(2, kTypeShift));                              // 00626C LSL.W #3,D3
    lsl_w(3, kTypeShift);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ObjectTypeTable);             // 00626E LEA (ObjectTypeTable).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 006274 MOVEA.L 0(A0,D3.W),A1
    movea_l(1, RL(CPU.a[0] + rc_sx_w(CPU.d[3])));
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x036278, 0x03627A, CPU.a[1]);     // 006278 JSR (A1): the init
    RC_MOVEM_POP_L(kSavedRegs);                                      // 00627A MOVEM.L (A7)+,D2-D3/A6
    RC_RTS();                                                        // 00627E RTS
}

// Once a frame: every record in use, in order, moves with the view (y -= w_view_y_delta),
// then runs its kind's update with A6 = the record, D7.w = the records after it,
// D0.w = kind x 8, A0 = the type table and A1 = the update; the update keeps A6 and D7.
RC_ROUTINE(0x036280, rc_objtab_update) {
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastRecord);                      // 006280 MOVEQ #59,D7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_object_table);              // 006282 LEA (w_object_table).L,A6
    RC_LABEL(0x036288);
    // TST.W (A6) ; BPL.S ; LEA 64(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x0362AC, 0x036288>(kRecordBytes, 0x8000, -1)) RC_RTS();
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));               // 006288 TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03628A, 0x0362A8);                 // 00628A BPL.S: a free record
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 00628C MOVE.W (w_view_y_delta).L,D0
    move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 006292 SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                            // 006296 MOVE.W 60(A6),D0
    move_w(0, RW(CPU.a[6] + kTypeLong));
    RC_CYC(vxm_t_shift(2, kTypeShift));                              // 00629A LSL.W #3,D0
    lsl_w(0, kTypeShift);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ObjectTypeTable);             // 00629C LEA (ObjectTypeTable).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 0062A2 MOVEA.L 4(A0,D0.W),A1
    movea_l(1, RL(CPU.a[0] + kTypeUpdate + rc_sx_w(CPU.d[0])));
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x0362A6, 0x0362A8, CPU.a[1]);     // 0062A6 JSR (A1): the update
    RC_LABEL(0x0362A8);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kRecordBytes;             // 0062A8 LEA 64(A6),A6
    RC_DBRA(7, 0x0362AC, 0x036288);                                  // 0062AC DBRA D7
    RC_RTS();                                                        // 0062B0 RTS
}
