// The two-player type-selection screen that flow state 11 runs once a frame after a
// start: a scrolling picture on layer 0, a framed picture on layer 1, a palette that
// pulses between two fades, the credit count, a 20-second timer with rolling digits,
// the players' hover and bob values and the animation counters that the player tasks
// draw from, and the closing 96 frames after the last player is done. Everything lives
// in the screen's record at w_type_sequence and in each player's select_state byte.
//
// The screen is one routine. Its first call (bit 0 of byte +8 of the flow task's record
// clear) only sets the screen up and ends in the default palette load, whose RTS and
// clear carry are the screen's; every later call is one frame pass, in which each player
// in the game goes through his panel: a slide-in, the variant, a slide-out into the
// option, the option, and the exit.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"
#include "s42_type_select_panels.h"

using namespace vxm_s42;

namespace {

constexpr uint32_t kRecord = w_type_sequence;
// Record fields (offsets from A6).
constexpr uint32_t kCodeOffset = 20, kClosing = 28;
constexpr uint32_t kMarkerAnim = 46, kP1Cursor = 48, kP2Cursor = 52;
constexpr uint32_t kP1HoverX = 60, kP1HoverY = 62, kP2HoverX = 64, kP2HoverY = 66;
constexpr uint32_t kP1HoverDir = 68, kP2HoverDir = 69;
constexpr uint32_t kBobA = 72, kBobB = 74, kBobStepA = 76, kBobStepB = 78;
constexpr uint32_t kSelecting = 86, kTimer = 114, kTimerFrames = 115, kRollFlags = 117;
constexpr uint32_t kUnitsRoll = 118, kTensRoll = 122, kUnitsCount = 126, kTensCount = 127;
constexpr uint32_t kCounter28 = 128, kCounter16 = 130;
constexpr uint32_t kOpenDelay = 132, kOpenState = 134, kOpenCode = 136;
constexpr uint32_t kPulse = 158, kExitStages = 161, kCycleCode = 166, kAnim8 = 176;
constexpr uint32_t kColumn = 184, kColumnFrames = 186, kTimeOut = 198;
constexpr uint32_t kCreditLabel = 200, kCreditDigit = 202;

constexpr uint32_t kFrameLow = w_frame_count + 1;
constexpr uint32_t kModeLow = w_mode_bits + 1;
constexpr uint32_t kX = 6;                               // PlayerRecord x

// The first frame's field values, in field order; 0 is a CLR, else a MOVE #imm. The
// speed bytes of the slides are set by their pre-roll.
struct InitField {
    uint16_t offset;
    uint8_t size;
    uint32_t value;
};
constexpr InitField kInit[] = {
    {20, 2, 0},        {22, 1, 0},       {23, 1, 0},       {24, 2, 0},      {26, 2, 0},
    {28, 2, 0},        {34, 2, 0x7627},  {36, 2, 0x7627},  {38, 2, 0},      {40, 2, 0},
    {42, 2, 0},        {44, 2, 0},       {46, 2, 0},       {48, 4, 0x00030528}, {52, 4, 0x00030528},
    {56, 4, 0},        {60, 2, 0x4000},  {62, 2, 0x0C00},  {64, 2, 0x4000}, {66, 2, 0x2C00},
    {68, 1, 0},        {69, 1, 0},       {70, 1, 0},       {71, 1, 0},      {72, 2, 0},
    {74, 2, 0},        {76, 2, 0xFFE0},  {78, 2, 0x0020},  {80, 4, 0},      {84, 2, 0},
    {86, 2, 0},        {88, 2, 0x7675},  {90, 2, 0x7675},  {92, 2, 0},      {94, 2, 0},
    {96, 2, 0},        {98, 2, 0},       {114, 1, 0x20},   {115, 1, 0},     {116, 2, 0},
    {117, 1, 0},       {118, 4, 0},      {122, 4, 0},      {126, 1, 0},     {127, 1, 0},
    {128, 2, 0},       {130, 2, 0},      {132, 2, 8},      {134, 2, 0},     {136, 2, 0x7518},
    {158, 2, 1},       {160, 1, 0},      {161, 1, 0x05},   {166, 2, 0x76D5}, {168, 2, 0},
    {170, 2, 0},       {172, 2, 0},      {174, 2, 0},      {176, 2, 0},     {184, 2, 0},
    {186, 2, 0},       {188, 2, 0},      {190, 2, 0},      {198, 1, 0},     {200, 2, 0},
    {202, 2, 0},
};

// The background blocks of the first frame: first cell, the tile long (kKeep: D0 as the
// previous block left it, the fill keeps every register), column and row counts - 1
// (-1: kept), and the address after the block's JSR.
constexpr int64_t kKeep = -1;
struct TileBlock {
    uint32_t cell;
    int64_t tile;
    int columns, rows;
    uint32_t ret;
};
constexpr TileBlock kBlocks[] = {
    {0x50007C, 0x18003000, 7, 7, 0x0460B2},   // layer 0: the 8 x 8 picture four times across,
    {0x50005C, kKeep, -1, -1, 0x0460BE},      // in rows 0-7 and rows 8-15
    {0x50003C, kKeep, -1, -1, 0x0460CA},
    {0x50001C, kKeep, -1, -1, 0x0460D6},
    {0x50047C, kKeep, -1, -1, 0x0460E2},
    {0x50045C, kKeep, -1, -1, 0x0460EE},
    {0x50043C, kKeep, -1, -1, 0x0460FA},
    {0x50041C, kKeep, -1, -1, 0x046106},
    {0x500018, 0x19003008, 6, -1, 0x04611A},  // columns 0-6 again in attribute 0x19
    {0x500418, kKeep, -1, -1, 0x046126},
    {0x60004C, 0x8B003000, 1, 3, 0x04613C},   // layer 1: the frame
    {0x6005CC, 0x8B003008, -1, -1, 0x04614E},
    {0x60034C, 0xCB003010, 11, 2, 0x046164},
    {0x6000C4, 0x4A003061, 6, 4, 0x04617A},
    {0x6004C4, kKeep, -1, -1, 0x046186},
    {0x600028, 0x4A003084, 2, 5, 0x04619C},
    {0x6004A8, 0x4A003096, -1, -1, 0x0461AE},
    {0x60001C, 0x8B0030E8, 7, 14, 0x0461C4},
};

// The sounds the closing stops, then the one it starts.
constexpr uint32_t kClosingStops[8] = {0x8C, 0xA0, 0x18, 0x1C, 0x20, 0x24, 0x28, 0x2C};
constexpr uint32_t kClosingStopRets[8] = {0x046474, 0x04647E, 0x046486, 0x04648E,
                                          0x046496, 0x04649E, 0x0464A6, 0x0464AE};
constexpr uint32_t kClosingSound = 0xB4;
// The layer-1 band that the closing writes again in attribute 0x8B (row 6, column 19).
constexpr uint32_t kBandCell = 0x60034C, kBandTile = 0x8B003010;

// One slide's pre-roll: the speed byte from 0, 20 velocity steps adding the direction's
// component to the word, the speed back by one step so that it ends at 76.
//   CLR.B sp(A6) ; MOVEQ #19,D7 ; loop: MOVEQ #0,D0 ; MOVE.B sp(A6),D0 ; MOVEQ #dir,D1 ;
//   JSR rc_velocity_64 ; ADD.W D2/D3,word(A6) ; ADDQ.B #4,sp(A6) ; DBRA D7,loop ;
//   SUBQ.B #4,sp(A6)
#define SLIDE_PREROLL(sp, dir, comp, word, loop, ret, dbra)                                   \
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + (sp)); \
    RC_CYC(VXM_T_MOVEQ); moveq(7, 19);                                                        \
    RC_LABEL(loop);                                                                           \
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         \
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + ((sp))));                   \
    RC_CYC(VXM_T_MOVEQ); moveq(1, (dir));                                                     \
    RC_JSR_L((ret), rc_velocity_64);                                                          \
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                                      \
    add_w_m(CPU.a[6] + (word), CPU.d[(comp)]); \
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + (sp), 4); \
    RC_DBRA(7, dbra, loop);                                                                   \
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + (sp), 4)

// One player's hover: a velocity step at speed 5 along his direction, a random draw in
// every frame, and a new heading within a quarter turn of the inward axis when the
// position has left its box (limits exclusive, signed).
//   MOVEQ #5,D0 ; MOVEQ #0,D1 ; MOVE.B dir(A6),D1 ; JSR rc_velocity_64 ; ADD.W D2,x(A6) ;
//   ADD.W D3,y(A6) ; JSR rc_random_tab128 ; ANDI.W #31,D0 ;
//   CMPI.W #$4200,x(A6) ; BLE.S a ; MOVEQ #16,D1 ; ADD.B D0,D1 ; BRA.S store ;
//   a: CMPI.W #$3E00,x(A6) ; BGE.S b ; MOVEQ #16,D1 ; SUB.B D0,D1 ; ANDI.B #63,D1 ; BRA.S store ;
//   b: CMPI.W #ymax,y(A6) ; BLE.S c ; MOVEQ #32,D1 ; ADD.B D0,D1 ; BRA.S store ;
//   c: CMPI.W #ymin,y(A6) ; BGE.S end ; MOVEQ #32,D1 ; SUB.B D0,D1 ; ANDI.B #63,D1 ;
//   store: MOVE.B D1,dir(A6) ; end:
#define HOVER(x, y, dir, ymin, ymax, at, la, lb, lc, lstore, lend)                            \
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                         \
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                         \
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + ((dir))));                  \
    RC_JSR_L((at) + 0x0E, rc_velocity_64);                                                    \
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + (x), CPU.d[2]); \
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + (y), CPU.d[3]); \
    RC_JSR_L((at) + 0x1C, rc_random_tab128);                                                  \
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 31); \
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + ((x))), 0x4200);                      \
    RC_BCC_FWD(vxm_cond(CC_LE), (at) + 0x26, la);                                             \
    RC_CYC(VXM_T_MOVEQ); moveq(1, 16);                                                        \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]); \
    RC_BRA_FWD((at) + 0x2C, lstore);                                                          \
    RC_LABEL(la);                                                                             \
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + ((x))), 0x3E00);                      \
    RC_BCC_FWD(vxm_cond(CC_GE), (at) + 0x34, lb);                                             \
    RC_CYC(VXM_T_MOVEQ); moveq(1, 16);                                                        \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[0]); \
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63); \
    RC_BRA_FWD((at) + 0x3E, lstore);                                                          \
    RC_LABEL(lb);                                                                             \
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + ((y))), (ymax));                      \
    RC_BCC_FWD(vxm_cond(CC_LE), (at) + 0x46, lc);                                             \
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                        \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]); \
    RC_BRA_FWD((at) + 0x4C, lstore);                                                          \
    RC_LABEL(lc);                                                                             \
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + ((y))), (ymin));                      \
    RC_BCC_FWD(vxm_cond(CC_GE), (at) + 0x54, lend);                                           \
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                        \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[0]); \
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63); \
    RC_LABEL(lstore);                                                                         \
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + (dir), CPU.d[1]); \
    RC_LABEL(lend)

// One timer digit: its roll while the flag bit runs (a new code every 4 frames, 0xFFFF
// ends it), else the still image of the digit (the first code of its list); the blank
// code 0x75C7 once nobody is selecting.
//   BTST #bit,117(A6) ; BEQ.S still ; TST.B count(A6) ; BEQ.S next ; SUBQ.B #1,count(A6) ;
//   BRA.S read ; next: MOVE.B #3,count(A6) ; ADDQ.L #4,roll(A6) ; read: MOVEA.L roll(A6),A0 ;
//   MOVE.W (A0),D2 ; CMPI.W #$FFFF,D2 ; BNE.S have ; BCLR #bit,117(A6) ;
//   still: MOVEQ #0,D0 ; MOVE.B 114(A6),D0 ; (ANDI.W #$F,D0 | LSR.B #4,D0) ; ADD.W D0,D0 ;
//   ADD.W D0,D0 ; LEA lists(PC),A0 ; MOVEA.L 0(A0,D0.W),A0 ; MOVE.W (A0),D2 ;
//   have: TST.W 86(A6) ; BNE.S draw ; MOVE.W #$75C7,D2 ; draw: MOVE.W #$1230,D1 ;
//   MOVE.W #$4780,D3 ; MOVE.W #y,D4 ; MOVE.W #$201,D5 ; JSR rc_sprite_add_regs
#define TIMER_DIGIT(bit, count, roll, tens, y, at, lnext, lread, lstill, lhave, ldraw, lend)  \
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kRollFlags), (bit));           \
    RC_BCC_FWD(CPU.flag_z, (at) + 0x06, lstill);                                              \
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + ((count))));                            \
    RC_BCC_FWD(CPU.flag_z, (at) + 0x0C, lnext);                                               \
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + (count), 1); \
    RC_BRA_FWD((at) + 0x12, lread);                                                           \
    RC_LABEL(lnext);                                                                          \
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + ((count)), 3);                 \
    RC_CYC(vxm_t_addq(EA_D16, 4)); addq_l_m(CPU.a[6] + (roll), 4); \
    RC_LABEL(lread);                                                                          \
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[0] = RL(CPU.a[6] + (roll));                   \
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[0])); \
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 0xFFFF); \
    RC_BCC_FWD(!CPU.flag_z, (at) + 0x28, lhave);                                              \
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kRollFlags, (bit));             \
    RC_LABEL(lstill);                                                                         \
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         \
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kTimer));                   \
    if (tens) {                                                                               \
        RC_CYC(vxm_t_shift(1, 4)); lsr_b(0, 4); \
    } else {                                                                                  \
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0F); \
    }                                                                                         \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                    \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                    \
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = SELECT_DIGIT_LISTS;                               \
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));        \
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[0])); \
    RC_LABEL(lhave);                                                                          \
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kSelecting));                           \
    RC_BCC_FWD(!CPU.flag_z, (lhave) + 0x04, ldraw);                                           \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x75C7);                                  \
    RC_LABEL(ldraw);                                                                          \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1230);                                  \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4780);                                  \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, (y));                                     \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);                                  \
    RC_JSR_L(lend, rc_sprite_add_regs)

}  // namespace

RC_ROUTINE(0x045D84, rc_type_select_screen) {
    uint32_t v;
    bool goto_confirm = false, skip_buttons = false;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = kRecord;                            // 005D84 LEA (w_type_sequence).L,A6
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                      // 005D8A BSET #0,8(A5)
    bset_b_m(CPU.a[5] + 8, 0);
    RC_BCCW_FWD(!CPU.flag_z, 0x045D90, 0x046320);                              // 005D90 BNE.W: a frame pass

    // ---- first frame -----------------------------------------------------------------
    RC_JSR_L(0x045D9A, rc_sound_stop_all);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xEC);
    RC_JSR_L(0x045DA4, rc_sound_script_start);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xBC);
    RC_JSR_L(0x045DAE, rc_sound_script_start);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);
    for (const InitField& f : kInit) {
        if (f.value == 0) {
            RC_CYC(vxm_t_clr(EA_D16, f.size));
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, f.size));
        }
        if (f.size == 1) { move_b_m(CPU.a[6] + f.offset, f.value); }
        else if (f.size == 2) { move_w_m(CPU.a[6] + f.offset, f.value); }
        else { move_l_m(CPU.a[6] + f.offset, f.value); }
    }
    // The slides, rolled out so that counting each speed down to 0 brings its word home.
    SLIDE_PREROLL(154, 32, 2, 138, 0x045EF2, 0x045F00, 0x045F08);
    SLIDE_PREROLL(156, 32, 2, 142, 0x045F16, 0x045F24, 0x045F2C);
    SLIDE_PREROLL(162, 48, 3, 146, 0x045F3A, 0x045F48, 0x045F50);
    SLIDE_PREROLL(164, 48, 3, 150, 0x045F5E, 0x045F6C, 0x045F74);
    SLIDE_PREROLL(182, 32, 2, 178, 0x045F82, 0x045F90, 0x045F98);
    SLIDE_PREROLL(192, 32, 2, 194, 0x045FA6, 0x045FB4, 0x045FBC);
    SLIDE_PREROLL(155, 32, 2, 140, 0x045FCA, 0x045FD8, 0x045FE0);
    SLIDE_PREROLL(157, 32, 2, 144, 0x045FEE, 0x045FFC, 0x046004);
    SLIDE_PREROLL(163, 16, 3, 148, 0x046012, 0x046020, 0x046028);
    SLIDE_PREROLL(165, 16, 3, 152, 0x046036, 0x046044, 0x04604C);
    SLIDE_PREROLL(183, 32, 2, 180, 0x04605A, 0x046068, 0x046070);
    SLIDE_PREROLL(193, 32, 2, 196, 0x04607E, 0x04608C, 0x046094);
    // The two pictures: LEA cell,A0 ; [MOVE.L #tile,D0] ; [MOVEQ #c,D7] ; [MOVEQ #r,D6] ; JSR.
    for (const TileBlock& b : kBlocks) {
        RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = b.cell;
        if (b.tile != kKeep) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, (uint32_t)b.tile); }
        if (b.columns >= 0) { RC_CYC(VXM_T_MOVEQ); moveq(7, b.columns); }
        if (b.rows >= 0) { RC_CYC(VXM_T_MOVEQ); moveq(6, b.rows); }
        RC_JSR_L(b.ret, rc_cell_block_fill_l01);
    }
    RC_JMP_TAIL(rc_palette_load_default);                                      // 0061C4 JMP: its RTS ends the call

    // ---- frame pass ------------------------------------------------------------------
    // 1. Background: every 16th frame two columns of the picture are laid again, column
    // g in attribute 0x18 and column g + 7 in 0x19, so the band of 0x19 moves along.
    RC_LABEL(0x046320);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kColumnFrames, 1);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + kColumnFrames, 15);
    RC_BCC_FWD(!CPU.flag_z, 0x04632A, 0x046398);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kColumn));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = SELECT_BG_COLUMNS;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x18000000);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = LAYER0_MAP;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 7);
    RC_JSR_L(0x046354, rc_cell_block_fill_l01);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 1024;                               // rows 8-15
    RC_JSR_L(0x04635E, rc_cell_block_fill_l01);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kColumn));
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(1, 7);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 31);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x19000000);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = LAYER0_MAP;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_JSR_L(0x046384, rc_cell_block_fill_l01);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 1024;
    RC_JSR_L(0x04638E, rc_cell_block_fill_l01);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kColumn, 1);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + kColumn, 31);
    RC_LABEL(0x046398);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x40);                                       // one pixel a frame
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_JSR_L(0x0463A2, rc_scroll_offset_add);

    // 2. Palette pulse, whenever no fade runs.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));
    RC_BCC_FWD(!CPU.flag_z, 0x0463A8, 0x0463CA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPulse));
    RC_BCC_FWD(CPU.flag_z, 0x0463AE, 0x0463BA);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPulse);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = SELECT_PULSE_A;
    RC_BRA_FWD(0x0463B8, 0x0463C4);
    RC_LABEL(0x0463BA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPulse, 1);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = SELECT_PULSE_B;
    RC_LABEL(0x0463C4);
    RC_JSR_L(0x0463CA, rc_fade_start_04);
    RC_LABEL(0x0463CA);

    // 3. The players' exit animations, player 2 first: the option panel flies off along
    // its slide and timing word 2 follows from its 5th frame; drawn while either runs.
    for (const Panel* pp : kPanels) {
        const Panel& p = *pp;
        if (while_set(kRecord + kExitStages, p.exit_a, EA_D16)) {
            if (speed_is(p.yo_speed, 16)) bit_set(kRecord + kExitStages, p.exit_b, EA_D16);
            slide_args(p.xo_speed, 32);
            RC_JSR_L(p.exit_base + 0x1A, rc_velocity_64);
            slide_out_step(p.xo, p.xo_speed, 32);
            slide_args(p.yo_speed, p.yo_dir);
            RC_JSR_L(p.exit_base + 0x2C, rc_velocity_64);
            slide_out_step(p.yo, p.yo_speed, p.yo_dir);
            if (speed_is(p.yo_speed, 80)) bit_clr(kRecord + kExitStages, p.exit_a, EA_D16);
        }
        if (while_set(kRecord + kExitStages, p.exit_b, EA_D16)) {
            slide_args(p.t2_speed, p.t2_dir);
            RC_JSR_L(p.exit_base + 0x4E, rc_velocity_64);
            slide_out_step(p.t2, p.t2_speed, p.t2_dir);
            if (speed_is(p.t2_speed, 80)) bit_clr(kRecord + kExitStages, p.exit_b, EA_D16);
        }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + kExitStages); move_b(0, v);
        RC_CYC(vxm_t_andi(EA_DN, 1));
        v = CPU.d[0] & (1u << p.exit_a | 1u << p.exit_b) & 0xFF; move_b(0, v);
        if (!RC_BCC_FOLDED(v == 0)) {
            for (int i = 0; i < 5; ++i) {
                panel_sprite_regs(p, kOptionOrder[i], PH_EXIT);
                RC_JSR_L(p.exit_base + 0x80 + 0x20 * (uint32_t)i, rc_sprite_add_regs);
            }
        }
    }

    // 4. Time-out: a run-down timer confirms every choosing player in this frame.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimeOut);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimer));
    RC_BCC_FWD(!CPU.flag_z, 0x0463DC, 0x0463EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimeOut, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 0x20);
    RC_LABEL(0x0463EA);

    // 5. The closing countdown, else the panels and, with nobody selecting, the closing.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kClosing));
    RC_BCC_FWD(CPU.flag_z, 0x0463EE, 0x04642E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kClosing, 1);
    RC_BCCW_FWD(!CPU.flag_z, 0x0463F4, 0x0464D2);
    // The last frame: present players moved off the raster, the 14 cells released, the
    // first-run flag cleared so that a later call starts afresh; carry set, D0.w = -1.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0463FE, 0x046408);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_player1 + kX, 0x6000);
    RC_LABEL(0x046408);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04640E, 0x046418);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_player2 + kX, 0x6000);
    RC_LABEL(0x046418);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 13);
    RC_LABEL(0x04641A);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 32;
    RC_DBRA(7, 0x046420, 0x04641A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);   // SUBQ.W #1,D0: carry set
    RC_RTS();

    RC_LABEL(0x04642E);
    // The panels, player 2 first, of the players in the game and not yet done.
    for (const Panel* pp : kPanels) {
        const Panel& p = *pp;
        const uint32_t S = p.state, b = p.base;
        if (RC_BCC_FOLDED(bit_test(kModeLow, p.mode_bit, EA_ABSL))) continue;
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + p.done));
        if (RC_BCC_FOLDED(!CPU.flag_z)) continue;
        // 1. His first frame: one more player selecting, the timer from 20 again.
        if (!RC_BCC_FOLDED(bit_test(p.first_addr, p.first_bit, p.first_addr == kRecord ? EA_IND : EA_ABSL))) {
            bit_set(p.first_addr, p.first_bit, p.first_addr == kRecord ? EA_IND : EA_ABSL);
            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kSelecting, 1);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 0x20);
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimerFrames);
            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(p.type_phase, 1);
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + p.cursor);
            bit_set(S, S_SLIDE_IN, EA_ABSL);
        }
        // 2. Slide-in: timing word 1 from the first frame, the variant frame and panel
        // from the frame timing speed 1 passes 56.
        if (while_set(S, S_SLIDE_IN, EA_ABSL)) {
            if (while_set(kRecord + kSlideIns, p.in_a, EA_D16)) {
                if (speed_is(p.t1_speed, 56)) bit_set(kRecord + kSlideIns, p.in_b, EA_D16);
                slide_args(p.t1_speed, 32);
                RC_JSR_L(b + 0x46, rc_velocity_64);
                if (!RC_BCC_FOLDED(slide_in_step(p.t1, p.t1_speed, 32) != 0)) bit_clr(kRecord + kSlideIns, p.in_a, EA_D16);
            }
            if (while_set(kRecord + kSlideIns, p.in_b, EA_D16)) {
                slide_args(p.xf_speed, 32);
                RC_JSR_L(b + 0x74, rc_velocity_64);
                slide_in_step(p.xf, p.xf_speed, 32);
                slide_args(p.xv_speed, 32);
                RC_JSR_L(b + 0x86, rc_velocity_64);
                if (!RC_BCC_FOLDED(slide_in_step(p.xv, p.xv_speed, 32) != 0)) {
                    bit_clr(kRecord + kSlideIns, p.in_b, EA_D16);
                    bit_clr(S, S_SLIDE_IN, EA_ABSL);
                    bit_set(S, S_VARIANT, EA_ABSL);
                }
            }
            for (int i = 0; i < 8; ++i) {
                panel_sprite_regs(p, kSlideInOrder[i], PH_SLIDE_IN);
                RC_JSR_L(b + 0xB0 + 0x20 * (uint32_t)i, rc_sprite_add_regs);
            }
        }
        if (while_set(S, S_VARIANT, EA_ABSL)) {
            // 3. Variant phase: a time-out confirms at once; input waits for a move to end.
            RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimeOut));
            if (RC_BCC_FOLDED(!CPU.flag_z)) goto_confirm = true;
            else if (RC_BCC_FOLDED(bit_test(S, S_VARIANT_MOVE, EA_ABSL))) goto_confirm = false, skip_buttons = true;
            if (!goto_confirm && !skip_buttons) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + p.dirs));
                RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
                if (!RC_BCC_FOLDED(CPU.flag_z)) {
                    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + p.cursor));  // up: nothing at variant 0
                    if (!RC_BCC_FOLDED(CPU.flag_z)) {
                        RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + p.cursor, 1);
                        bit_set(S, S_VARIANT_MOVE, EA_ABSL);
                        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + p.cursor), 1);
                        const bool one = !RC_BCC_FOLDED(!CPU.flag_z);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vprog, one ? 0x766F : 0x764B);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vtarget, one ? 0x764B : 0x7627);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vstep, 0xFFFA);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.fstep, 0xFFFE);
                        RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
                        RC_JSR_L(b + 0x1A0, rc_sound_script_start);
                    }
                } else {
                    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);
                    if (!RC_BCC_FOLDED(CPU.flag_z)) {
                        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + p.cursor), 2);  // down: below 2 only
                        if (!RC_BCC_FOLDED(!vxm_cond(CC_CS))) {
                            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + p.cursor, 1);
                            bit_set(S, S_VARIANT_MOVE, EA_ABSL);
                            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + p.cursor), 1);
                            const bool one = !RC_BCC_FOLDED(!CPU.flag_z);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vprog, one ? 0x7627 : 0x764B);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vtarget, one ? 0x764B : 0x766F);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.vstep, 6);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.fstep, 2);
                            RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
                            RC_JSR_L(b + 0x1E8, rc_sound_script_start);
                        }
                    }
                }
                RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(p.buttons); move_w(0, v);
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x70);
                goto_confirm = !RC_BCC_FOLDED(CPU.flag_z);
            }
            if (goto_confirm) {
                // Confirmed: the timer from 20, the variant panel slides out.
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 0x20);
                RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimerFrames);
                bit_clr(S, S_VARIANT, EA_ABSL);
                bit_set(S, S_SLIDE_OUT, EA_ABSL);
                bit_set(kRecord + kSlideOuts, p.out_a, EA_D16);
                bit_set(S, S_CONFIRMED, EA_ABSL);
                RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
                RC_JSR_L(b + 0x23A, rc_sound_script_start);
            }
            goto_confirm = skip_buttons = false;
            for (int i = 0; i < 8; ++i) {
                panel_sprite_regs(p, kVariantOrder[i], PH_VARIANT);
                RC_JSR_L(b + 0x240 + 0x20 * (uint32_t)i, rc_sprite_add_regs);
            }
            if (while_set(S, S_VARIANT_MOVE, EA_ABSL)) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.fstep));
                RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + p.frame, CPU.d[0]);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.vstep));
                RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + p.vprog, CPU.d[0]);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.vtarget));
                RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + p.vprog));
                if (!RC_BCC_FOLDED(!CPU.flag_z)) bit_clr(S, S_VARIANT_MOVE, EA_ABSL);
            }
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.cursor));
            RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(p.variant_result, CPU.d[0]);
            RC_BRA_FOLDED();
            continue;
        }
        // 4.1 Slide-out: the variant panel leaves in 20 frames, timing word 1 follows from
        // its 9th; then timing word 2 and from its 6th frame the option panel come in.
        if (while_set(S, S_SLIDE_OUT, EA_ABSL)) {
            if (while_set(kRecord + kSlideOuts, p.out_a, EA_D16)) {
                if (speed_is(p.xv_speed, 32)) bit_set(kRecord + kSlideOuts, p.out_b, EA_D16);
                slide_args(p.xf_speed, 32);
                RC_JSR_L(b + 0x372, rc_velocity_64);
                slide_out_step(p.xf, p.xf_speed, 32);
                slide_args(p.xv_speed, 32);
                RC_JSR_L(b + 0x384, rc_velocity_64);
                slide_out_step(p.xv, p.xv_speed, 32);
                if (speed_is(p.xv_speed, 80)) {
                    bit_clr(kRecord + kSlideOuts, p.out_a, EA_D16);
                    bit_set(kRecord + kSlideOuts, p.out_c, EA_D16);
                }
            }
            if (while_set(kRecord + kSlideOuts, p.out_b, EA_D16)) {
                slide_args(p.t1_speed, 32);
                RC_JSR_L(b + 0x3B6, rc_velocity_64);
                slide_out_step(p.t1, p.t1_speed, 32);
                if (speed_is(p.t1_speed, 80)) bit_clr(kRecord + kSlideOuts, p.out_b, EA_D16);
            }
            if (while_set(kRecord + kSlideOuts, p.out_c, EA_D16)) {
                if (speed_is(p.t2_speed, 56)) bit_set(kRecord + kSlideOuts, p.out_d, EA_D16);
                slide_args(p.t2_speed, p.t2_dir);
                RC_JSR_L(b + 0x3EC, rc_velocity_64);
                if (!RC_BCC_FOLDED(slide_in_step(p.t2, p.t2_speed, p.t2_dir) != 0)) bit_clr(kRecord + kSlideOuts, p.out_c, EA_D16);
            }
            if (while_set(kRecord + kSlideOuts, p.out_d, EA_D16)) {
                slide_args(p.xo_speed, 32);
                RC_JSR_L(b + 0x41A, rc_velocity_64);
                slide_in_step(p.xo, p.xo_speed, 32);
                slide_args(p.yo_speed, p.yo_dir);
                RC_JSR_L(b + 0x42C, rc_velocity_64);
                if (!RC_BCC_FOLDED(slide_in_step(p.yo, p.yo_speed, p.yo_dir) != 0)) {
                    bit_clr(kRecord + kSlideOuts, p.out_d, EA_D16);
                    bit_clr(S, S_SLIDE_OUT, EA_ABSL);
                    bit_set(S, S_OPTION, EA_ABSL);
                    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(p.type_phase);
                    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(p.record30);
                }
            }
            for (int i = 0; i < 13; ++i) {
                panel_sprite_regs(p, kSlideOutOrder[i], PH_SLIDE_OUT);
                RC_JSR_L(b + 0x470 + 0x20 * (uint32_t)i, rc_sprite_add_regs);
            }
        }
        // 4.2 Option phase.
        if (while_set(S, S_OPTION, EA_ABSL)) {
            RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimeOut));
            if (RC_BCC_FOLDED(!CPU.flag_z)) goto_confirm = true;
            else if (RC_BCC_FOLDED(bit_test(S, S_OPTION_MOVE, EA_ABSL))) skip_buttons = true;
            if (!goto_confirm && !skip_buttons) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + p.dirs));
                RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);
                if (!RC_BCC_FOLDED(CPU.flag_z)) {
                    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.option_result));   // left: from option 1 only
                    if (!RC_BCC_FOLDED(CPU.flag_z)) {
                        bit_set(S, S_OPTION_MOVE, EA_ABSL);
                        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(p.option_result);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.oprog, 0x769F);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.otarget, 0x7675);
                        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.ostep, 0xFFFA);
                        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + p.oanim);
                        RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
                        RC_JSR_L(b + 0x64E, rc_sound_script_start);
                    }
                } else {
                    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 3);
                    if (!RC_BCC_FOLDED(CPU.flag_z)) {
                        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.option_result));   // right: from option 0 only
                        if (!RC_BCC_FOLDED(!CPU.flag_z)) {
                            bit_set(S, S_OPTION_MOVE, EA_ABSL);
                            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(p.option_result, 1);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.oprog, 0x7675);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.otarget, 0x769F);
                            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p.ostep, 6);
                            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + p.oanim);
                            RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
                            RC_JSR_L(b + 0x68C, rc_sound_script_start);
                        }
                    }
                }
                RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(p.buttons); move_w(0, v);
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x70);
                goto_confirm = !RC_BCC_FOLDED(CPU.flag_z);
            }
            if (goto_confirm) {
                // Both choices made: this player is done.
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 0x20);
                RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimerFrames);
                bit_clr(S, S_OPTION, EA_ABSL);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + p.done, 1);
                RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kSelecting, 1);
                bit_set(kRecord + kExitStages, p.exit_a, EA_D16);
                RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
                RC_JSR_L(b + 0x6D8, rc_sound_script_start);
            }
            goto_confirm = skip_buttons = false;
            for (int i = 0; i < 5; ++i) {
                panel_sprite_regs(p, kOptionOrder[i], PH_OPTION);
                RC_JSR_L(b + 0x6E0 + 0x20 * (uint32_t)i, rc_sprite_add_regs);
            }
        }
        // 4.3 An option change runs its 7 frames.
        if (while_set(S, S_OPTION_MOVE, EA_ABSL)) {
            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + p.oanim, 2);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.ostep));
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + p.oprog, CPU.d[0]);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + p.otarget));
            RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + p.oprog));
            if (!RC_BCC_FOLDED(!CPU.flag_z)) bit_clr(S, S_OPTION_MOVE, EA_ABSL);
        }
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kSelecting));
    RC_BCCW_FWD(!CPU.flag_z, 0x046452, 0x0464D2);
    // The closing starts: 96 frames to go, the status object started, the credit count
    // no longer redrawn, the screen's sounds stopped, the band of layer 1 dimmed.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kClosing, 96);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain, 0x8000);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);
    for (int i = 0; i < 8; ++i) {
        if (kClosingStops[i] > 127) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kClosingStops[i]); }
        else { RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kClosingStops[i]); }
        RC_JSR_L(kClosingStopRets[i], rc_sound_stop);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kClosingSound);
    RC_JSR_L(0x0464B8, rc_sound_script_start);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimer);         // the next frame's time-out
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = kBandCell;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBandTile);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 11);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);
    RC_JSR_L(0x0464D2, rc_cell_block_fill_l01);

    // 6. The markers of the players who are selecting.
    RC_LABEL(0x0464D2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kP1Cursor), 3);
    RC_BCC_FWD(CPU.flag_z, 0x0464D8, 0x0464F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1630);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7617);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + kMarkerAnim));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4AC0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);
    RC_JSR_L(0x0464F8, rc_sprite_add_regs);
    RC_LABEL(0x0464F8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kP2Cursor), 3);
    RC_BCC_FWD(CPU.flag_z, 0x0464FE, 0x04651E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1630);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x761F);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + kMarkerAnim));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4AC0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x3200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);
    RC_JSR_L(0x04651E, rc_sprite_add_regs);
    RC_LABEL(0x04651E);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    RC_BCC_FWD(!CPU.flag_z, 0x046526, 0x046532);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kMarkerAnim, 2);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + kMarkerAnim, 7);
    RC_LABEL(0x046532);

    // 7. The credit count, 2 pixels higher and with the second-credit mark when a start
    // costs two credits.
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 0);
    RC_BCC_FWD(CPU.flag_z, 0x04653C, 0x046542);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0xFE00);
    RC_LABEL(0x046542);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0830);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xCA08);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + kCreditLabel));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1700);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1600);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0103);
    RC_JSR_L(0x046562, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_credits); move_w(2, v);
    RC_CYC(vxm_t_mulu(7, EA_IMM)); mulu(2, 7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0xCA1D);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + kCreditDigit));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2440 - 0x200);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_JSR_L(0x046584, rc_sprite_add_regs);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 0);
    RC_BCC_FWD(CPU.flag_z, 0x04658C, 0x0465BE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3D30);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC92F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1780);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x23C0);
    RC_JSR_L(0x0465A4, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0830);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xCA2B);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + kCreditDigit));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1700);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2540);
    RC_JSR_L(0x0465BE, rc_sprite_add_regs);
    RC_LABEL(0x0465BE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    RC_BCC_FWD(!CPU.flag_z, 0x0465C6, 0x0465E0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCreditLabel, 3);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCreditDigit, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCreditDigit), 7);
    RC_BCC_FWD(!CPU.flag_z, 0x0465D6, 0x0465E0);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCreditLabel);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCreditDigit);
    RC_LABEL(0x0465E0);

    // 8. Hover, player 1 then player 2.
    HOVER(kP1HoverX, kP1HoverY, kP1HoverDir, 0x0A00, 0x0E00, 0x0465E0,
          0x04660E, 0x046620, 0x04662E, 0x04663E, 0x046642);
    HOVER(kP2HoverX, kP2HoverY, kP2HoverDir, 0x2A00, 0x2E00, 0x046642,
          0x046670, 0x046682, 0x046690, 0x0466A0, 0x0466A4);

    // 9. Bob: A swings between -0x200 and +0x200, B mirrors it.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kBobStepA));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBobA, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kBobStepB));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBobB, CPU.d[0]);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kBobA), 0xFE00);
    RC_BCC_FWD(CPU.flag_z, 0x0466BA, 0x0466C4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kBobA), 0x0200);
    RC_BCC_FWD(!CPU.flag_z, 0x0466C2, 0x0466CC);
    RC_LABEL(0x0466C4);
    RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[6] + kBobStepA);   // NEG.W
    RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[6] + kBobStepB);
    RC_LABEL(0x0466CC);

    // 10. Counters.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_frame_count); move_w(0, v);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_BCC_FWD(!CPU.flag_z, 0x0466D6, 0x0466E8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCodeOffset, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCodeOffset), 6);
    RC_BCC_FWD(!CPU.flag_z, 0x0466E2, 0x0466E8);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCodeOffset);
    RC_LABEL(0x0466E8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    RC_BCC_FWD(!CPU.flag_z, 0x0466F0, 0x04672E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCycleCode, 6);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCycleCode), 0x76F3);
    RC_BCC_FWD(!CPU.flag_z, 0x0466FC, 0x046704);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCycleCode, 0x76D5);
    RC_LABEL(0x046704);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kAnim8, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kAnim8), 8);
    RC_BCC_FWD(!CPU.flag_z, 0x04670E, 0x046714);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kAnim8);
    RC_LABEL(0x046714);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCounter28, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCounter28), 28);
    RC_BCC_FWD(!CPU.flag_z, 0x04671E, 0x046724);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCounter28);
    RC_LABEL(0x046724);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCounter16, 2);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + kCounter16, 15);
    RC_LABEL(0x04672E);
    // Open-close: wait 8 frames, open in 14, close a step every 5 frames, wait again.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kOpenState));
    RC_BCC_FWD(!CPU.flag_z, 0x046732, 0x046742);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kOpenDelay, 1);
    RC_BCC_FWD(!CPU.flag_z, 0x046738, 0x046782);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOpenState, 1);
    RC_BRA_FWD(0x046740, 0x046748);
    RC_LABEL(0x046742);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);
    RC_BCC_FWD(!CPU.flag_z, 0x046746, 0x04675A);
    RC_LABEL(0x046748);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kOpenCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kOpenCode), 0x7550);
    RC_BCC_FWD(!CPU.flag_z, 0x046752, 0x046782);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOpenState, 2);
    RC_LABEL(0x04675A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kOpenDelay));
    RC_BCC_FWD(CPU.flag_z, 0x04675E, 0x046766);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kOpenDelay, 1);
    RC_BRA_FWD(0x046764, 0x046782);
    RC_LABEL(0x046766);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOpenDelay, 4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kOpenCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kOpenCode), 0x7518);
    RC_BCC_FWD(!CPU.flag_z, 0x046776, 0x046782);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kOpenState);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOpenDelay, 8);
    RC_LABEL(0x046782);

    // 11. The timer: 59 frames a BCD second (the ADDQ leaves X clear for the SBCD);
    // at frame 44 the digits about to change start rolling.
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimerFrames, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kTimerFrames), 59);
    RC_BCC_FWD(!CPU.flag_z, 0x04678C, 0x04679E);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimerFrames);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kTimer));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_CYC(VXM_T_ABCD_REG); sbcd(0, 1);   // SBCD D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, CPU.d[0]);
    RC_LABEL(0x04679E);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kTimerFrames), 44);
    RC_BCC_FWD(!CPU.flag_z, 0x0467A4, 0x0467EA);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kRollFlags, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kTimer));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = SELECT_DIGIT_LISTS;
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + kUnitsRoll, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kUnitsCount, 3);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(!CPU.flag_z, 0x0467CC, 0x0467EA);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kRollFlags, 1);  // units 0: the tens roll too
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kTimer));
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(0, 4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + kTensRoll, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTensCount, 3);
    RC_LABEL(0x0467EA);
    TIMER_DIGIT(0, kUnitsCount, kUnitsRoll, false, 0x1D40, 0x0467EA,
                0x0467FE, 0x046808, 0x04681A, 0x046832, 0x04683C, 0x046852);
    TIMER_DIGIT(1, kTensCount, kTensRoll, true, 0x1CC0 - 0x200, 0x046852,
                0x046866, 0x046870, 0x046882, 0x046898, 0x0468A2, 0x0468B8);

    // 12. The screen goes on: carry clear.
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_RTS();
}
