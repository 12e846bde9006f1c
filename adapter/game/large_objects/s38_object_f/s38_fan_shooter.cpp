// A child of large object F: one record that sets off from beside the object in pool B's
// first cell at a first speed and direction, shown directly in the sprite list with its
// flame. When its entry countdown runs out it takes a second speed and direction, opens
// (its code steps down to its last look) and fires a fan every 8 frames, three bullets at
// right angles and four on the diagonals in turn, drawn through staging list B. Hits
// flash it (one kind costs 128 more strength); it explodes when its strength runs out or
// once F is defeated, and ends when it leaves its x window. y is never tested.
#include "s17_explosion.h"
#include "s38_child_sprite.h"
#include "s38_child_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBeside = 0x0280;   // 10 pixels along x from the anchor
// TaskRecord.
constexpr uint32_t kFirstSpeed = 16, kFirstDir = 17, kSecondSpeed = 18, kSecondDir = 19;
constexpr uint32_t kVelX = 22, kVelY = 24, kFlameCode = 26;
constexpr uint32_t kFlameStart = 0xC8080808;   // flame code 0xC808, bytes +28 and +29 := 8
// The part record.
constexpr uint32_t kExplFlags = 1, kColour = 2, kCode = 4, kX = 6, kY = 8, kDelay = 16, kStrength = 24,
                   kSpeed = 26, kAnim = 28, kFan = 29, kEntry = 31;
constexpr uint32_t kDirMask = 63;
constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3, kMarkBit2 = 2, kMarkBit2Cost = 128;
constexpr uint32_t kColourNormal = 0x24, kColourFlash = 0x36;   // 0x24 ^ 0x36 = 0x12
constexpr uint32_t kDrift = 32;                                 // the explosion's drift speed
constexpr uint32_t kOpenCode = 0xC7F8, kOpenStep = 4, kOpenDelay = 3;
constexpr uint32_t kVolleyEvery = 7;
constexpr uint32_t kShot = 0xFFF00026;                          // type 0x26, 16 below its speed
constexpr uint32_t kMuzzleBack = 0x02000000;                    // 8 pixels back along x
constexpr uint32_t kStaged = 0x8000;                            // flag word of a StagingSpriteEntry
constexpr uint32_t kFlameEntry = 0x80001430, kFlameAttr = 0x1430, kFlameSize = 0x0102;
constexpr uint32_t kFlameOffsets = 0xFE00FC00, kFlameDx = 0xFE00, kFlameDy = 0xFC00;
constexpr uint32_t kFlameStep = 2, kFlameWrap = 0xC80E, kFlameFirst = 0xC808;

// Step N, the flame's next code: ADDQ.W #2,26(A5) ; CMPI.W #$C80E,26(A5) ; BNE.S ;
// MOVE.W #$C808,26(A5), from 0x03A7EE; the RTS after it is the caller's.
void fan_flame_next() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFlameCode, kFlameStep);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFlameCode), kFlameWrap);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFlameCode, kFlameFirst);
}

// 0x03A694, the six bytes behind the template: JMP rc_obj_explode_advance.
void fan_explode(RC_TAIL_SCOPE) { RC_JMP_TAIL(rc_obj_explode_advance); }

}  // namespace

// Init: the template into the record (its position words excepted), the start beside the
// anchor, the first velocity, the flame's first code.
RC_ROUTINE(0x03A62E, rc_large_f_fan_shooter_init) {
    s38_copy_entry_head(FAN_SHOOTER_TEMPLATE);                                           // 03A62E LEA FAN_SHOOTER_TEMPLATE(PC),A0 ...
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(1, 4);                                          // 03A638 ADDQ.L #4,A1: over the position
    s38_copy_entry_tail();                                                               // 03A63A MOVE.W (A0)+,(A1)+ ; MOVE.L x 5
    // x + 0x280 on the x word alone is the long add of 0x02800000: y is untouched and a
    // carry out of x is lost either way.
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(w_part_pool_b + 6));   // 03A646 MOVE.L (w_part_pool_b+6).L,6(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, kBeside);                     // 03A64E ADDI.W #$280,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03A654 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFirstSpeed));         // 03A656 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kDirMask);                                             // 03A65A MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + kFirstDir));              // 03A65C AND.B 17(A5),D1
    RC_JSR_L(0x03A666, rc_velocity_64);                                                  // 03A660 JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelX, CPU.d[2]);          // 03A666 MOVE.W D2,22(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]);          // 03A66A MOVE.W D3,24(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFlameCode, kFlameStart); // 03A66E MOVE.L #$C8080808,26(A5)
    RC_RTS();                                                                            // 03A676 RTS
}

// A frame: the explosion, F's defeat, the move, the x window, the hit flash, then either
// the entry phase's direct sprite and flame, or (from the call that ends the countdown,
// with the second velocity) the opening, the volley, the staging entry and the flame.
// A frame through staging list B leaves A6 16 bytes into the record.
RC_ROUTINE(0x03A69A, rc_large_f_fan_shooter_frame) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));          // 03A69A MOVE.B 1(A6),D4
    RC_BCC_BODY(vxm_cond(CC_MI), 0x03A69E, 0x03A694, fan_explode);                       // 03A69E BMI.S $3A694: exploding
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_obj_defeated));                      // 03A6A0 TST.W (w_large_obj_defeated).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03A6A6, 0x03A6EE);                                     // 03A6A6 BNE.S kill
    s38_child_move_x_window();                                                           // 3A6A8 the move; 3A6B8 x + 0x400
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03A6C4, 0x03A6CC);                                     // 03A6C4 BCS.S: inside
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 03A6C6 JMP: ended
    RC_LABEL(0x03A6CC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                            // 03A6CC MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 03A6CE AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A6D0, 0x03A6FE);                                     // 03A6D0 BEQ.S: no hit
    RC_CYC(vxm_t_btst_mem(EA_IND, true));                                                // 03A6D2 BTST #2,(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6]), kMarkBit2), 0x03A6D6, 0x03A6DE);                   // 03A6D6 BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kStrength, kMarkBit2Cost);        // 03A6D8 SUBI.W #128,24(A6)
    RC_LABEL(0x03A6DE);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);                        // 03A6DE ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kColourFlash);           // 03A6E2 EORI.B #$36,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 03A6E8 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03A6EC, 0x03A704);                                     // 03A6EC BPL.S
    RC_LABEL(0x03A6EE);
    // Killed: it drifts off at speed 32 while it explodes, and scores nothing.
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);                            // 03A6EE CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kDrift);          // 03A6F2 MOVE.B #32,26(A6)
    RC_JMP_BODY(0x03A6F8, 0x053C60, vxm_parts_clear_then_begin_keep);                    // 03A6F8 JMP $053C60
    RC_LABEL(0x03A6FE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);  // 03A6FE MOVE.B #$24,2(A6)
    RC_LABEL(0x03A704);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kEntry));                          // 03A704 TST.B 31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A708, 0x03A72C);                                     // 03A708 BEQ.S: active
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kEntry, 1);                       // 03A70A SUBQ.B #1,31(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03A70E, 0x03A802);                                    // 03A70E BNE.W: still entering
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03A712 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSecondSpeed));        // 03A714 MOVE.B 18(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kDirMask);                                             // 03A718 MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + kSecondDir));             // 03A71A AND.B 19(A5),D1
    RC_JSR_L(0x03A724, rc_velocity_64);                                                  // 03A71E JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelX, CPU.d[2]);          // 03A724 MOVE.W D2,22(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]);          // 03A728 MOVE.W D3,24(A5)
    RC_LABEL(0x03A72C);
    // The opening: the code steps down by 4 every fourth frame until its last look.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kOpenCode);              // 03A72C CMPI.W #$C7F8,4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A732, 0x03A744);                                     // 03A732 BEQ.S: open
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnim, 1);                        // 03A734 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A738, 0x03A744);                                     // 03A738 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnim, kOpenDelay);       // 03A73A MOVE.B #3,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCode, kOpenStep);                // 03A740 SUBQ.W #4,4(A6)
    RC_LABEL(0x03A744);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kVolleyEvery);                                         // 03A744 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 03A746 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03A74C, 0x03A7A8);                                     // 03A74C BNE.S: no volley
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);                              // 03A74E MOVE.L #$FFF00026,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03A754 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzleBack);                                // 03A758 SUBI.L #$02000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03A75E MOVEQ #0,D3
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                                // 03A760 BCHG #0,29(A6)
    RC_BCC_FWD(bchg_b_m(CPU.a[6] + kFan, 0), 0x03A766, 0x03A784);                       // 03A766 BNE.S: the diagonals
    // Three at right angles, 256-step directions 64, 128 and 192; rc_bullet_alloc_fine
    // keeps D0, D2 and D3.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 64);                                                   // 03A768 MOVEQ #64,D1
    RC_JSR_L(0x03A770, rc_bullet_alloc_fine);                                            // 03A76A JSR rc_bullet_alloc_fine
    RC_CYC(VXM_T_MOVEQ); moveq(1, -128);                                                 // 03A770 MOVEQ #-128,D1
    RC_JSR_L(0x03A778, rc_bullet_alloc_fine);                                            // 03A772 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 192);                                // 03A778 MOVE.W #192,D1
    RC_JSR_L(0x03A782, rc_bullet_alloc_fine);                                            // 03A77C JSR rc_bullet_alloc_fine
    RC_BRA_FWD(0x03A782, 0x03A7A8);                                                      // 03A782 BRA.S
    RC_LABEL(0x03A784);
    // Four on the diagonals, 32, 96, 160 and 224.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                   // 03A784 MOVEQ #32,D1
    RC_JSR_L(0x03A78C, rc_bullet_alloc_fine);                                            // 03A786 JSR rc_bullet_alloc_fine
    RC_CYC(VXM_T_MOVEQ); moveq(1, 96);                                                   // 03A78C MOVEQ #96,D1
    RC_JSR_L(0x03A794, rc_bullet_alloc_fine);                                            // 03A78E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 160);                                // 03A794 MOVE.W #160,D1
    RC_JSR_L(0x03A79E, rc_bullet_alloc_fine);                                            // 03A798 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 224);                                // 03A79E MOVE.W #224,D1
    RC_JSR_L(0x03A7A8, rc_bullet_alloc_fine);                                            // 03A7A2 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03A7A8);
    // The record's entry in staging list B; A6 walks over its bytes +2..+15.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));                // 03A7A8 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); s38_entry_put_w(room, kStaged);       // 03A7AE MOVE.W #$8000,(A0)+
        RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(6, 2);                                      // 03A7B2 ADDQ.L #2,A6
        for (int i = 0; i < 3; ++i) {                                                    // 03A7B4 MOVE.L (A6)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(6, 4));
            if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                   // 03A7BA MOVE.W (A6)+,(A0)+
        { const uint32_t v = RW(rc_postinc(6, 2)); s38_entry_put_w(room, v); }
        RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);         // 03A7BC CLR.W (A0)
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                           // 03A7BE MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                               // 03A7C4 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 0), 0x03A7CC, 0x03A800);                  // 03A7CC BEQ.S: even frame
    // The flame, odd frames only (a volley frame is even).
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));                                       // 03A7CE MOVE.L #$80001430,(A0)+
        if (room) move_l_m(rc_postinc(0, 4), kFlameEntry); else tst_l(kFlameEntry);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                       // 03A7D4 MOVE.W 26(A5),(A0)+
        { const uint32_t v = RW(CPU.a[5] + kFlameCode); s38_entry_put_w(room, v); }
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                       // 03A7D8 MOVE.L -10(A6),(A0)+
        { const uint32_t v = RL(CPU.a[6] - 10); if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v); }
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); s38_entry_put_w(room, kFlameSize);    // 03A7DC MOVE.W #$0102,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));                                       // 03A7E0 MOVE.L #$FE00FC00,(A0)+
        if (room) move_l_m(rc_postinc(0, 4), kFlameOffsets); else tst_l(kFlameOffsets);
        RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);         // 03A7E6 CLR.W (A0)
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                           // 03A7E8 MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_LABEL(0x03A7EE);
    fan_flame_next();                                                                    // 3A7EE the next flame code
    RC_LABEL(0x03A800);
    RC_RTS();                                                                            // 03A800 RTS
    RC_LABEL(0x03A802);
    // Entering: the record and, on odd frames, its flame straight into the sprite list.
    s38_record_sprite();                                                                 // 3A802 the sprite
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                               // 03A830 BTST #0,(w_frame_count+1).L
    RC_BCC_BACK(!btst_b(RB(w_frame_count + 1), 0), 0x03A838, 0x03A800);                 // 03A838 BEQ.S: even frame
    {
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); s38_entry_put_w(room, kFlameAttr);    // 03A83A MOVE.W #$1430,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                       // 03A83E MOVE.W 26(A5),(A0)+
        { const uint32_t v = RW(CPU.a[5] + kFlameCode); s38_entry_put_w(room, v); }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));              // 03A842 MOVE.W 6(A6),D0
        s38_entry_put_pixel(room, kFlameDx, EA_IMM);                                     // 03A846 ADDI.W #$FE00,D0 ; LSR ; MOVE
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));              // 03A84E MOVE.W 8(A6),D0
        s38_entry_put_pixel(room, kFlameDy, EA_IMM);                                     // 03A852 ADDI.W #$FC00,D0 ; LSR ; MOVE
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); s38_entry_put_w(room, kFlameSize);    // 03A85A MOVE.W #$0102,(A0)+
        s38_entry_close(room);                                                           // 03A85E ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
    }
    RC_BRA_BACK(0x03A866, 0x03A7EE);                                                     // 03A866 BRA.S: the next flame code
}
