// Large object E's main, once a frame with A5 = the task and A6 = the head: the
// destruction sequence while the head is destroyed, else the frame's start: the motion
// script, the entry countdown that makes E vulnerable, the time limit, the late speed-up of
// the pattern bullets, the hits on the head and the core against the vitality, the phases
// and the core's colours, and the scheduled spawns; the defeat when the vitality runs out
// or the time is up with a player present.
//
// Layout (no listing): the entry test, then the destruction sequence and the defeat start,
// then the frame's steps in their order. Calls are JSR (xxx).L (nothing they call lies
// within 32 KB), ROM tables by absolute LEA.
#include "s18_trail_room.h"
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

constexpr uint32_t kHeadDestroyed = 1;
constexpr uint32_t kStanding = 0x40;
constexpr uint32_t kActive = 0xA1, kOver = 0x80, kColour = 40, kColour15 = 38;
constexpr uint32_t kHitMarks = 0x1C, kHitMarksKept = 0xE3, kHitFlip = 0x3A, kHitFlip15 = 0x34;
constexpr uint32_t kFull = 0x7FFF;
constexpr uint32_t kPhase2 = 0xE000, kPhase3 = 0x4AAA, kLate = 0x189C, kLateCap = 0x189B;
constexpr uint32_t kSpeedUp = 12;
constexpr uint32_t kRefusedLimit = 300, kRefusedVitality = 200;
constexpr uint32_t kBonus = 0x00040000, kEvents = 0xC0;
constexpr uint32_t kBurstFragments = 0x00010030, kBurstSpread = 0x000A0028;
constexpr uint32_t kEndCountdown = 160, kFirstEnemySlot = 7, kPastEnemySlots = 55;
constexpr uint32_t kBlastType = 2, kBlastY = 0x0E00, kBlastX = 0x0800, kHeadBack = 0x0400;
constexpr uint32_t kExplosionTask = 0x4B000900, kExplosionTask16 = 0x4B000500, kFinalTask = 0x90000000;
constexpr uint32_t kGroup = 7;
// Head fields.
constexpr uint32_t kDir = 27, kKills = 28, kDestroyedPods = 10, kHitPoints = 24;
// Block fields.
constexpr uint32_t kLatch3 = 60, kDoomed = 186, kLeadIns = 214, kLeadInReload = 220, kArmReload = 222;
constexpr uint32_t kCoreColour = kCore + 2, kCoreHp = kCore + 24, kColour15At = kPart15 + 2;

// The five trail requests on part 1 at the entry: x word, y word.
constexpr uint32_t kEntryTrails[5] = {0x0AC00000, 0x02001700, 0x0200E900, 0x0C001000, 0x0C00F000};

// One request of the entry's run of trail requests: MOVE.L A1,(A0)+ ; MOVE.L #offset,(A0)+.
// The run is written from the one free entry found on; an entry past the table or taken
// keeps what it holds (the game would write the run on past the table's end, the fifth
// request onto w_large_enemy_present).
void trail_request(uint32_t offset) {
    const bool room = vxm_trail_entry_free(CPU.a[0]);
    const uint32_t at = CPU.a[0];
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4));
    if (room) move_l_m(at, CPU.a[1]); else tst_l(CPU.a[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));
    if (room) move_l_m(at + 4, offset); else tst_l(offset);
    adda_l(0, 8);
}

// E's own cells among those the end clears: the head and the next (byte +4) cells.
bool own_cell(uint32_t cell) {
    return cell >= CPU.a[6] && cell < CPU.a[6] + kPart * (RB(CPU.a[5] + kPartCount) + 1);
}

void destruct(RC_TAIL_SCOPE);
void defeat(RC_TAIL_SCOPE);
void frame(RC_TAIL_SCOPE);
void phases(RC_TAIL_SCOPE);
void colours(RC_TAIL_SCOPE);

}  // namespace

RC_ROUTINE(0x0342A8, rc_large_e_main) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kHeadDestroyed));                         // 0342A8 TST.B 1(A6)
    RC_BCCW_BODY(vxm_cond(CC_PL), 0x0342AC, 0x034604, frame);                                   // 0342AC BPL.W frame
    RC_TAIL_CALL(destruct);
}

namespace {

// The destruction sequence, every frame once the head is destroyed: the body shakes
// around the head and explosion tasks start while the fade script plays; its end clears
// the enemy tasks and pool a, starts six large explosions and the final object; 160
// frames later the game hears of the defeat and the task ends.
void destruct(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kFollow));                                // 0342B0 TST.W 38(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0342B4, 0x0342DA);                                            // 0342B4 BEQ.S shake
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kFollow, 1);                             // 0342B6 SUBQ.W #1,38(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0342BA, 0x0342D8);                                            // 0342BA BNE.S quiet
    RC_JSR_L(0x0342C2, rc_set_defeat_flags);                                                    // 0342BC JSR rc_set_defeat_flags
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0342C2 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kPartCount));                 // 0342C4 MOVE.B 4(A5),D0
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                                  // 0342C8 MOVEA.L A6,A0
    RC_LABEL(0x0342CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 1);                               // 0342CA MOVE.B #1,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 0342CE LEA 32(A0),A0
    RC_DBRA(0, 0x0342D2, 0x0342CA);                                                             // 0342D2 DBRA D0,release
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                            // 0342D6 CLR.W (A5)
    RC_LABEL(0x0342D8);
    RC_RTS();                                                                                   // 0342D8 RTS
    // The shake: each intact part at the head's position plus eight times a signed random
    // byte in x and in y, drawn.
    RC_LABEL(0x0342DA);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                                  // 0342DA MOVEA.L A6,A4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[4] + PartRecord::x));              // 0342DC MOVE.W 6(A4),D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[4] + PartRecord::y));              // 0342E0 MOVE.W 8(A4),D6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + kPart);                                        // 0342E4 LEA 32(A4),A6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 20);                                                          // 0342E8 MOVEQ #20,D7
    RC_LABEL(0x0342EA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 0342EA BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0342F0, 0x034318);                                            // 0342F0 BNE.S shaken
    RC_JSR_L(0x0342F8, rc_random_byte);                                                         // 0342F2 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                // 0342F8 EXT.W D0
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);                                                     // 0342FA LSL.W #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);                                      // 0342FC ADD.W D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);         // 0342FE MOVE.W D0,6(A6)
    RC_JSR_L(0x034308, rc_random_byte);                                                         // 034302 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                // 034308 EXT.W D0
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);                                                     // 03430A LSL.W #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);                                      // 03430C ADD.W D6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);         // 03430E MOVE.W D0,8(A6)
    RC_JSR_L(0x034318, rc_sprite_add_obj);                                                      // 034312 JSR rc_sprite_add_obj
    RC_LABEL(0x034318);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034318 LEA 32(A6),A6
    RC_DBRA(7, 0x03431C, 0x0342EA);                                                             // 03431C DBRA D7,shake_part
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[4]);                                  // 034320 MOVEA.L A4,A6
    // Two explosion tasks on even frames, a third on every 16th, around the head.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                    // 034322 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03432A, 0x034390);                                            // 03432A BNE.S sixteenth
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + PartRecord::x));              // 03432C MOVE.L 6(A6),D1
    RC_JSR_L(0x034336, rc_random_word);                                                         // 034330 JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 034336 ADD.W D0,D1
    RC_JSR_L(0x03433E, rc_random_word);                                                         // 034338 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                                     // 03433E ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 034340 SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 034342 ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 034344 SWAP D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 034346 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);             // 03434C MOVE.L D1,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                // 03434E CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 034350 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 16);                  // 034352 MOVE.B #16,(A0)+
    RC_JSR_L(0x03435C, rc_random_byte2);                                                        // 034356 JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);             // 03435C MOVE.B D0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3000);              // 03435E MOVE.W #$3000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);                   // 034362 MOVE.B #1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), kColour);             // 034366 MOVE.B #40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00060000);          // 03436A MOVE.L #$60000,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                // 034370 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);                                            // 034372 CLR.L (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 034374 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kExplosionTask);                            // 034376 MOVE.L #$4B000900,D3
    RC_JSR_L(0x034382, rc_task_start_with_block);                                               // 03437C JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 10, 32);                  // 034382 MOVE.B #32,(w_spawn_params+10).L
    RC_JSR_L(0x034390, rc_task_start_with_block);                                               // 03438A JSR rc_task_start_with_block
    RC_LABEL(0x034390);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                        // 034390 MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 15);                                                // 034396 ANDI.W #15,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03439A, 0x0343DC);                                            // 03439A BNE.S script
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + PartRecord::x));              // 03439C MOVE.L 6(A6),D1
    RC_JSR_L(0x0343A6, rc_random_word);                                                         // 0343A0 JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 0343A6 ADD.W D0,D1
    RC_JSR_L(0x0343AE, rc_random_word);                                                         // 0343A8 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                                     // 0343AE ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 0343B0 SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 0343B2 ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 0343B4 SWAP D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 0343B6 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);             // 0343BC MOVE.L D1,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                // 0343BE CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 0343C0 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 4);                   // 0343C2 MOVE.B #4,(A0)+
    RC_JSR_L(0x0343CC, rc_random_byte2);                                                        // 0343C6 JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[0]);                         // 0343CC MOVE.B D0,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 0343CE MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kExplosionTask16);                          // 0343D0 MOVE.L #$4B000500,D3
    RC_JSR_L(0x0343DC, rc_task_start_with_block);                                               // 0343D6 JSR rc_task_start_with_block
    // One fade of the script a frame, each once the last has run; its end mark starts the
    // end.
    RC_LABEL(0x0343DC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                           // 0343DC TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0343E2, 0x0343F8);                                            // 0343E2 BNE.S fading
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kAnim));                     // 0343E4 MOVEA.L 34(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));                              // 0343E8 MOVE.L (A0),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0343EA, 0x0343FA);                                            // 0343EA BEQ.S the_end
    RC_CYC(vxm_t_addq(EA_D16, 4)); addq_l_m(CPU.a[5] + kAnim, 4);                               // 0343EC ADDQ.L #4,34(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[0]);                                  // 0343F0 MOVEA.L D0,A0
    RC_JSR_L(0x0343F8, rc_fade_start_04);                                                       // 0343F2 JSR rc_fade_start_04
    RC_LABEL(0x0343F8);
    RC_RTS();                                                                                   // 0343F8 RTS
    // The end: every enemy object task killed, this one kept; pool a cleared but for E's
    // own cells; six large explosions around the head, the final fade and the final object.
    RC_LABEL(0x0343FA);
    RC_CYC(vxm_t_move(EA_IND, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), RW(CPU.a[5]));          // 0343FA MOVE.W (A5),-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFirstEnemySlot);                                             // 0343FC MOVEQ #7,D0
    RC_LABEL(0x0343FE);
    RC_JSR_L(0x034404, rc_task_kill);                                                           // 0343FE JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                 // 034404 ADDQ.W #1,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kPastEnemySlots);                            // 034406 CMPI.W #55,D0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x03440A, 0x0343FE);                                           // 03440A BNE.S kill
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 2));                                                  // 03440C MOVE.W (A7)+,(A5)
    { const uint32_t v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5], v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                                          // 03440E LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 79);                                                          // 034414 MOVEQ #79,D0
    RC_LABEL(0x034416);
    // E's own cells keep their status: cleared, an E living in pool a would lose its
    // head's destroyed bit and fight on in free cells.
    RC_CYC(vxm_t_clr(EA_IND, 2));                                                               // 034416 CLR.W (A0)
    if (!own_cell(CPU.a[0])) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 034418 LEA 32(A0),A0
    RC_DBRA(0, 0x03441C, 0x034416);                                                             // 03441C DBRA D0,clear
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFollow, kEndCountdown);         // 034420 MOVE.W #160,38(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                                   // 034426 MOVE.L 6(A6),-(A7)
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_predec(7, 4), v); }
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, kBlastY);                 // 03442A ADDI.W #$E00,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 034430 MOVEQ #2,D0
    RC_JSR_L(0x034438, rc_pool_6836_spawn);                                                     // 034432 JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, kBlastY);                 // 034438 SUBI.W #$E00,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 03443E MOVEQ #2,D0
    RC_JSR_L(0x034446, rc_pool_6836_spawn);                                                     // 034440 JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, kBlastY);                 // 034446 SUBI.W #$E00,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 03444C MOVEQ #2,D0
    RC_JSR_L(0x034454, rc_pool_6836_spawn);                                                     // 03444E JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kBlastX);                 // 034454 SUBI.W #$800,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 03445A MOVEQ #2,D0
    RC_JSR_L(0x034462, rc_pool_6836_spawn);                                                     // 03445C JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, kBlastY);                 // 034462 ADDI.W #$E00,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 034468 MOVEQ #2,D0
    RC_JSR_L(0x034470, rc_pool_6836_spawn);                                                     // 03446A JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, kBlastY);                 // 034470 ADDI.W #$E00,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBlastType);                                                  // 034476 MOVEQ #2,D0
    RC_JSR_L(0x03447E, rc_pool_6836_spawn);                                                     // 034478 JSR rc_pool_6836_spawn
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                                  // 03447E MOVE.L (A7)+,6(A6)
    { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + PartRecord::x, v); }
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kHeadBack);               // 034482 SUBI.W #$400,6(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TRANSITION_FADE_SOURCE);                                 // 034488 LEA (TRANSITION_FADE_SOURCE).L,A0
    RC_JSR_L(0x034494, rc_fade_start_20_src);                                                   // 03448E JSR rc_fade_start_20_src
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));              // 034494 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kHeadBack << 16);                                   // 034498 SUBI.L #$4000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);                  // 03449E MOVE.L D0,(w_spawn_params).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kFinalTask);                                // 0344A4 MOVE.L #$90000000,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 0344AA MOVEQ #7,D0
    RC_JMP_TAIL(rc_task_start_with_block);                                                      // 0344AC JMP rc_task_start_with_block
}

// The defeat: refused while nobody plays (the time limit restarts at 300, or the vitality
// becomes 200, and the frame goes on at the phases); else the bonus (by fire) or the
// gauge hidden (time out), the bullet-cancel event, the players and pool a marked, the
// head destroyed, the parts in colour 40, the fade and its script, a burst at the head;
// the same frame goes on with the destruction sequence.
void defeat(RC_TAIL_SCOPE) {
    RC_JSR_L(0x0344B8, rc_live_players_award_bits);                                             // 0344B2 JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                               // 0344B8 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0344BA, 0x0344D8);                                            // 0344BA BNE.S played
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kLimit));                                 // 0344BC TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0344C0, 0x0344CC);                                            // 0344C0 BNE.S refuse_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, kRefusedLimit);          // 0344C2 MOVE.W #300,26(A5)
    RC_BRA_BODY(0x0344C8, 0x03473A, phases);                                                    // 0344C8 BRA.W phases
    RC_LABEL(0x0344CC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kRefusedVitality);    // 0344CC MOVE.L #200,22(A5)
    RC_BRA_BODY(0x0344D4, 0x03473A, phases);                                                    // 0344D4 BRA.W phases
    RC_LABEL(0x0344D8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kLimit));                                 // 0344D8 TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0344DC, 0x0344E6);                                            // 0344DC BNE.S by_fire
    RC_JSR_L(0x0344E4, rc_gauge_hide_reset);                                                    // 0344DE JSR rc_gauge_hide_reset
    RC_BRA_FWD(0x0344E4, 0x0344F0);                                                             // 0344E4 BRA.S marks
    RC_LABEL(0x0344E6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, kBonus);                   // 0344E6 MOVE.L #$40000,(w_bonus_amount).L
    RC_LABEL(0x0344F0);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, kEvents);                            // 0344F0 ORI.B #$C0,(w_event_flags).L
    RC_JSR_L(0x0344FE, rc_players_mark_b62);                                                    // 0344F8 JSR rc_players_mark_b62
    RC_JSR_L(0x034504, rc_part_pool_a_mark_players);                                            // 0344FE JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHeadDestroyed, kOver);          // 034504 MOVE.B #$80,1(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kOver);                                              // 03450A MOVEQ #-128,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                         // 03450C MOVE.B D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 384, CPU.d[0]);                   // 03450E MOVE.B D0,384(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 512, CPU.d[0]);                   // 034512 MOVE.B D0,512(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 544, CPU.d[0]);                   // 034516 MOVE.B D0,544(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 576, CPU.d[0]);                   // 03451A MOVE.B D0,576(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 608, CPU.d[0]);                   // 03451E MOVE.B D0,608(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                                     // 034522 MOVEQ #40,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 34, CPU.d[0]);                    // 034524 MOVE.B D0,34(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 66, CPU.d[0]);                    // 034528 MOVE.B D0,66(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 98, CPU.d[0]);                    // 03452C MOVE.B D0,98(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 130, CPU.d[0]);                   // 034530 MOVE.B D0,130(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 162, CPU.d[0]);                   // 034534 MOVE.B D0,162(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 194, CPU.d[0]);                   // 034538 MOVE.B D0,194(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 226, CPU.d[0]);                   // 03453C MOVE.B D0,226(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 258, CPU.d[0]);                   // 034540 MOVE.B D0,258(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 290, CPU.d[0]);                   // 034544 MOVE.B D0,290(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 321), 7);                        // 034548 BTST #7,321(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03454E, 0x034554);                                            // 03454E BNE.S keep10
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 322, CPU.d[0]);                   // 034550 MOVE.B D0,322(A6)
    RC_LABEL(0x034554);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 353), 7);                        // 034554 BTST #7,353(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03455A, 0x034560);                                            // 03455A BNE.S keep11
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 354, CPU.d[0]);                   // 03455C MOVE.B D0,354(A6)
    RC_LABEL(0x034560);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 386, CPU.d[0]);                   // 034560 MOVE.B D0,386(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 418, CPU.d[0]);                   // 034564 MOVE.B D0,418(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 450, CPU.d[0]);                   // 034568 MOVE.B D0,450(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 482, CPU.d[0]);                   // 03456C MOVE.B D0,482(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 513), 7);                        // 034570 BTST #7,513(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034576, 0x03457C);                                            // 034576 BNE.S keep16
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 514, CPU.d[0]);                   // 034578 MOVE.B D0,514(A6)
    RC_LABEL(0x03457C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 545), 7);                        // 03457C BTST #7,545(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034582, 0x034588);                                            // 034582 BNE.S keep17
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 546, CPU.d[0]);                   // 034584 MOVE.B D0,546(A6)
    RC_LABEL(0x034588);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 577), 7);                        // 034588 BTST #7,577(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03458E, 0x034594);                                            // 03458E BNE.S keep18
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 578, CPU.d[0]);                   // 034590 MOVE.B D0,578(A6)
    RC_LABEL(0x034594);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 609), 7);                        // 034594 BTST #7,609(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03459A, 0x0345A0);                                            // 03459A BNE.S keep19
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 610, CPU.d[0]);                   // 03459C MOVE.B D0,610(A6)
    RC_LABEL(0x0345A0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 642, CPU.d[0]);                   // 0345A0 MOVE.B D0,642(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 674, CPU.d[0]);                   // 0345A4 MOVE.B D0,674(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_FADE_SOURCE);                                          // 0345A8 LEA (E_FADE_SOURCE).L,A0
    RC_JSR_L(0x0345B4, rc_fade_start_04);                                                       // 0345AE JSR rc_fade_start_04
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kAnim, E_FADE_SCRIPT);           // 0345B4 MOVE.L #E_FADE_SCRIPT,34(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFollow);                                  // 0345BC CLR.W 38(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + PartRecord::x));              // 0345C0 MOVE.L 6(A6),D1
    RC_JSR_L(0x0345CA, rc_random_word);                                                         // 0345C4 JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 0345CA ADD.W D0,D1
    RC_JSR_L(0x0345D2, rc_random_word);                                                         // 0345CC JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                                     // 0345D2 ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 0345D4 SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                      // 0345D6 ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                // 0345D8 SWAP D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurstFragments);                           // 0345DA MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstSpread);                              // 0345E0 MOVE.L #$A0028,D3
    RC_JSR_L(0x0345EC, rc_random_byte2);                                                        // 0345E6 JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                              // 0345EC ANDI.W #$3F,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 16);                                         // 0345F0 CMPI.W #16,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0345F4, 0x0345FA);                                            // 0345F4 BCC.S burst
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 32);                                                // 0345F6 ADDI.W #32,D0
    RC_LABEL(0x0345FA);
    RC_JSR_L(0x034600, rc_explosion_burst_alt);                                                 // 0345FA JSR rc_explosion_burst_alt
    RC_BRA_BODY(0x034600, 0x0342B0, destruct);                                                  // 034600 BRA.W destruct
}

// The frame's start: the motion script, the entry countdown, the time limit, the late
// speed-up and the hits.
void frame(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kMoving, 1);                     // 034604 MOVE.W #1,44(A5)
    RC_JSR_L(0x034610, rc_motion_script_run);                                                   // 03460A JSR rc_motion_script_run
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), kStanding);                      // 034610 CMPI.B #$40,27(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034616, 0x03461C);                                            // 034616 BCS.S entry
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kMoving);                                  // 034618 CLR.W 44(A5)
    // 120 frames after the init, frozen or not, E becomes vulnerable and its trails start.
    RC_LABEL(0x03461C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntry));                                 // 03461C TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034620, 0x03467E);                                            // 034620 BEQ.S limit
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEntry, 1);                              // 034622 SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034626, 0x03467E);                                            // 034626 BNE.S limit
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                          // 034628 BSET #2,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kActive);                                   // 034630 MOVE.B #$A1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                         // 034634 MOVE.B D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 384, CPU.d[0]);                   // 034636 MOVE.B D0,384(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 512, CPU.d[0]);                   // 03463A MOVE.B D0,512(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 544, CPU.d[0]);                   // 03463E MOVE.B D0,544(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 576, CPU.d[0]);                   // 034642 MOVE.B D0,576(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 608, CPU.d[0]);                   // 034646 MOVE.B D0,608(A6)
    RC_JSR_L(0x034650, rc_trail_slot_find);                                                     // 03464A JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034650, 0x03467E);                                            // 034650 BCS.S limit
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kPart);                                        // 034652 LEA 32(A6),A1
    trail_request(0x0AC00000);                                                                  // 034656 MOVE.L A1,(A0)+
                                                                                             // 034658 MOVE.L #$0AC00000,(A0)+
    trail_request(0x02001700);                                                                  // 03465E MOVE.L A1,(A0)+
                                                                                             // 034660 MOVE.L #$02001700,(A0)+
    trail_request(0x0200E900);                                                                  // 034666 MOVE.L A1,(A0)+
                                                                                             // 034668 MOVE.L #$0200E900,(A0)+
    trail_request(0x0C001000);                                                                  // 03466E MOVE.L A1,(A0)+
                                                                                             // 034670 MOVE.L #$0C001000,(A0)+
    trail_request(0x0C00F000);                                                                  // 034676 MOVE.L A1,(A0)+
                                                                                             // 034678 MOVE.L #$0C00F000,(A0)+
    // The time limit counts while nothing is frozen or held; at 0 the defeat.
    RC_LABEL(0x03467E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 03467E TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034684, 0x034696);                                            // 034684 BNE.S speed_up
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 034686 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03468C, 0x034696);                                            // 03468C BNE.S speed_up
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kLimit, 1);                              // 03468E SUBQ.W #1,26(A5)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x034692, 0x0344B2, defeat);                                  // 034692 BEQ.W defeat
    // Late in the time limit the arm's bursts come fast; once both side pods (or one and
    // both pods 16 and 17) are gone, the pattern bullets speed up, once.
    RC_LABEL(0x034696);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                                    // 034696 TST.W (w_large_word0).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03469C, 0x0346C2);                                            // 03469C BNE.S hits
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLimit), kLate);                        // 03469E CMPI.W #$189C,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0346A4, 0x0346C2);                                            // 0346A4 BCC.S hits
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kArmReload, 1);                  // 0346A6 MOVE.B #1,222(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kDestroyedPods), 0x0102);               // 0346AC CMPI.W #$102,10(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0346B2, 0x0346C2);                                            // 0346B2 BCS.S hits
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word0, kSpeedUp);                  // 0346B4 MOVE.W #12,(w_large_word0).L
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                                      // 0346BC MOVE.W 220(A6),214(A6)
    { const uint32_t v = RW(CPU.a[6] + kLeadInReload); move_w_m(CPU.a[6] + kLeadIns, v); }
    // Hits on the head and the core cost the larger of their losses; both flash.
    RC_LABEL(0x0346C2);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                              // 0346C2 MOVE.B (A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kCore));                          // 0346C4 OR.B 384(A6),D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitMarks);                                         // 0346C8 ANDI.B #$1C,D1
    RC_BCC_BODY(vxm_cond(CC_EQ), 0x0346CC, 0x03473A, phases);                                   // 0346CC BEQ.S phases
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitMarksKept);                           // 0346CE ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kCore, kHitMarksKept);                   // 0346D2 ANDI.B #$E3,384(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                         // 0346D8 MOVEQ #-29,D0
    RC_JSR_L(0x0346E0, rc_kill_award);                                                          // 0346DA JSR rc_kill_award
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kKills), 5);                            // 0346E0 CMPI.W #5,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0346E6, 0x0346EE);                                            // 0346E6 BCS.S flash
    RC_JSR_L(0x0346EE, rc_kill_award);                                                          // 0346E8 JSR rc_kill_award
    RC_LABEL(0x0346EE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kCoreColour));                // 0346EE MOVE.B 386(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kColour15At));                // 0346F2 MOVE.B 482(A6),D3
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                               // 0346F6 TST.B D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0346F8, 0x0346FE);                                            // 0346F8 BNE.S flip
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                                     // 0346FA MOVEQ #40,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, kColour15);                                                   // 0346FC MOVEQ #38,D3
    RC_LABEL(0x0346FE);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitFlip);                                          // 0346FE EORI.B #$3A,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(3, kHitFlip15);                                        // 034702 EORI.B #$34,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kHitPoints));                 // 034706 MOVE.W 24(A6),D1
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kCoreHp));                      // 03470A CMP.W 408(A6),D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03470E, 0x034714);                                            // 03470E BCS.S damage
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kCoreHp));                    // 034710 MOVE.W 408(A6),D1
    RC_LABEL(0x034714);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kFull);                                     // 034714 MOVE.L #$7FFF,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[1]);                                      // 03471A SUB.W D1,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kFull);              // 03471C MOVE.W #$7FFF,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCoreHp, kFull);                 // 034722 MOVE.W #$7FFF,408(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[2]);               // 034728 SUB.L D2,22(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_gauge_value, RL(CPU.a[5] + kVitality));  // 03472C MOVE.L 22(A5),(w_gauge_value).L
    RC_BCCW_BODY(vxm_cond(CC_MI), 0x034734, 0x0344B2, defeat);                                  // 034734 BMI.W defeat
    RC_BRA_BODY(0x034738, 0x0347B8, colours);                                                   // 034738 BRA.S colours
}

// The phases by the vitality (no hit this frame): phase 2 below 0xE000 cuts the pods' life
// timers and ends the pattern choice; the first frame below 0x4AAA dooms the side pods and
// caps the time limit; from phase 2 on the core blinks. Then the core's colours and the
// scheduled spawns.
void phases(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                                     // 03473A MOVEQ #40,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, kColour15);                                                   // 03473C MOVEQ #38,D3
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kLatch3));                                // 03473E TST.W 60(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034742, 0x0347A8);                                            // 034742 BNE.S blink
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kPhase2);                   // 034744 CMPI.L #$E000,22(A5)
    RC_BCC_BODY(vxm_cond(CC_CC), 0x03474C, 0x0347B8, colours);                                  // 03474C BCC.S colours
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kPhase3);                   // 03474E CMPI.L #$4AAA,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034756, 0x034774);                                            // 034756 BCC.S phase2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDoomed, 0x00010001);            // 034758 MOVE.L #$10001,186(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kLatch3, 1);                     // 034760 MOVE.W #1,60(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLimit), kLate);                        // 034766 CMPI.W #$189C,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03476C, 0x034774);                                            // 03476C BCS.S phase2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, kLateCap);               // 03476E MOVE.W #$189B,26(A5)
    RC_LABEL(0x034774);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kChoices);                                 // 034774 CLR.W 496(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 178));                                    // 034778 TST.W 178(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03477C, 0x034784);                                            // 03477C BEQ.S cut178
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 178, 1);                         // 03477E MOVE.W #1,178(A6)
    RC_LABEL(0x034784);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 180));                                    // 034784 TST.W 180(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034788, 0x034790);                                            // 034788 BEQ.S cut180
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 180, 1);                         // 03478A MOVE.W #1,180(A6)
    RC_LABEL(0x034790);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 182));                                    // 034790 TST.W 182(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034794, 0x03479C);                                            // 034794 BEQ.S cut182
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 182, 1);                         // 034796 MOVE.W #1,182(A6)
    RC_LABEL(0x03479C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 184));                                    // 03479C TST.W 184(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0347A0, 0x0347A8);                                            // 0347A0 BEQ.S cut184
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 184, 1);                         // 0347A2 MOVE.W #1,184(A6)
    RC_LABEL(0x0347A8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_frame_count));                        // 0347A8 MOVE.W (w_frame_count).L,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 14);                                                // 0347AE ANDI.W #14,D1
    RC_BCC_BODY(vxm_cond(CC_NE), 0x0347B2, 0x0347B8, colours);                                  // 0347B2 BNE.S colours
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0347B4 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 0347B6 MOVEQ #0,D3
    RC_TAIL_CALL(colours);
}

// The core's colours (the flash or the blink in D0/D3), then the scheduled spawns by the
// vitality.
void colours(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreColour, CPU.d[0]);           // 0347B8 MOVE.B D0,386(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour15At, CPU.d[3]);           // 0347BC MOVE.B D3,482(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));                  // 0347C0 MOVE.L 22(A5),D0
    RC_JSR_L(0x0347CA, rc_spawn_list_step_l);                                                   // 0347C4 JSR rc_spawn_list_step_l
    RC_TAIL_CALL(vxm_e_body);
}

}  // namespace
