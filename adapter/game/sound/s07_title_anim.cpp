// The animated title screen: four bursts with sparks, four short sprite animations, a
// double final flash, then the logo and a row of ten letters that slide in, settle,
// spread apart, close up and fade in, with up to 250 sparks flying outwards and slowing
// down; 640 frames after the logo first shows, a 22 x 16 grid of sprites covers it all.
//
// The animation's record lies in w_part_pool_b and its sparks run on past it into
// w_object_table: memory that play uses for other things. Its phases follow one another
// through the bits of record byte +1 (0 bursts, 1 animations, 2 logo, 3 letters, 4
// spread, 5 close-up, 6 fade-in, 7 settle) and bit 4 of byte +0 (the final flash). It
// has no end of its own: the game flow decides when the title screen ends. Its voices
// go straight to voices 1-3 of the sound chip, and the voice routine keeps them silent
// when the settings turn sound off for attract mode.
//
// Record words: +2 burst or animation-frame offset, +4 animation offset, +6 letter
// spacing, +8 letter offset, +10 burst frames, +12 pause frames, +14 slide offset, +16
// fade-in step, +20 settle countdown, +24 cover code, +26 cover countdown; bytes: +18
// slide speed, +19 and +22 flash stages of the animations and the logo, +23 final-flash
// frame, +28 voice countdown. Sparks from +30, 8 bytes each: +0 bit 7 alive, +2 x, +4 y,
// +6 life (also the speed index), +7 direction (64 steps).
#include <algorithm>

#include "s08_sprite_adders.h"
#include "s08_velocity_passed.h"
#include "vxm_bus.h"
#include "vxm_free_runs.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TITLE = w_part_pool_b;
constexpr uint32_t TITLE_CLEAR_LONGS = 34 * 32 / 4;
constexpr uint32_t SPARKS = 30, SPARK_COUNT = 250, SPARK_BYTES = 8;
constexpr uint32_t SPAWN_MAX = 29;
constexpr uint32_t TEXT_PICTURE = 0x70409C;               // 40 columns of 30 cells leftwards
constexpr uint32_t TITLE_TEXT_TILE = 0x1200238C, LOGO_TEXT_TILE = 0x1300283C;
constexpr uint32_t SPACING_FINAL = 1344, SPACING_WIDE = 1792;
constexpr uint32_t COVER_FIRST = 1247, COVER_LAST = 1243, COVER_FRAMES = 640;
constexpr uint32_t DIRECTION_DOWN = 16;

// The effective-address mode of off(A6) or off(A4): (An) for offset 0.
constexpr VxmEa rec_ea(uint32_t off) { return off ? EA_D16 : EA_IND; }

// BTST, BSET and BCLR #bit,off(An): Z from the bit before.
inline void bit_test(int an, uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(rec_ea(off), true)); btst_b(RB(CPU.a[an] + off), bit);
}
inline void bit_set(int an, uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(rec_ea(off), true));
    bset_b_m(CPU.a[an] + off, bit);
}
inline void bit_clear(int an, uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(rec_ea(off), true));
    bclr_b_m(CPU.a[an] + off, bit);
}
// TST.B and TST.W off(An).
inline void test_b(int an, uint32_t off) { RC_CYC(vxm_t_tst(rec_ea(off), 1)); tst_b(RB(CPU.a[an] + off)); }
inline void test_w(int an, uint32_t off) { RC_CYC(vxm_t_tst(rec_ea(off), 2)); tst_w(RW(CPU.a[an] + off)); }
// CMPI.B and CMPI.W #imm,off(A6).
inline void compare_b(uint32_t off, uint32_t imm) {
    RC_CYC(vxm_t_cmpi(rec_ea(off), 1)); cmpi_b(RB(CPU.a[6] + off), imm);
}
inline void compare_w(uint32_t off, uint32_t imm) {
    RC_CYC(vxm_t_cmpi(rec_ea(off), 2)); cmpi_w(RW(CPU.a[6] + off), imm);
}
// ADDQ/ADDI and SUBQ/SUBI #imm,off(An) (quick for 1-8).
inline void quick_or_imm_cost(uint32_t off, uint32_t imm, int size) {
    const VxmEa ea = rec_ea(off);
    RC_CYC(imm >= 1 && imm <= 8 ? vxm_t_addq(ea, size) : vxm_t_addi(ea, size));
}
// MOVE.B and MOVE.W #imm,off(A6); CLR.B and CLR.W off(A6).
inline void set_b(uint32_t off, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, rec_ea(off), 1)); move_b_m(CPU.a[6] + off, v);
}
inline void set_w(uint32_t off, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, rec_ea(off), 2)); move_w_m(CPU.a[6] + off, v);
}
inline void clear_b(int an, uint32_t off) { RC_CYC(vxm_t_clr(rec_ea(off), 1)); clr_b_m(CPU.a[an] + off); }
inline void clear_w(uint32_t off) { RC_CYC(vxm_t_clr(rec_ea(off), 2)); clr_w_m(CPU.a[6] + off); }
// MOVE.W off(An),Dn; MOVE.B off(An),Dn after MOVEQ #0,Dn (a zero-extended byte).
inline void load_w(int dn, int an, uint32_t off) {
    RC_CYC(vxm_t_move(rec_ea(off), EA_DN, 2));
    const uint32_t v = RW(CPU.a[an] + off);
    move_w(dn, v);
}
inline void load_byte_zx(int dn, int an, uint32_t off) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(dn, 0);
    RC_CYC(vxm_t_move(rec_ea(off), EA_DN, 1));
    const uint32_t v = RB(CPU.a[an] + off);
    move_b(dn, v);
}
// ADD.W off(A0),Dn.
inline void add_from(int dn, int an, uint32_t off) {
    RC_CYC(vxm_t_alu_to_dn(rec_ea(off), 2));
    add_w(dn, RW(CPU.a[an] + off));
}
// CMPI.W #4,(w_flow_state).L: Z in the second title state, which skips the intro.
inline void flow_state_test() {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 4);
}
// BTST #0,(w_frame_count+1).L: Z on even frames.
inline void odd_frame_test() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
}
// LEA (TEXT_PICTURE).L,A0 ; MOVE.L #tile,D0 ; MOVEQ #39,D7 ; MOVEQ #29,D6: the whole
// title picture on the text layer.
inline void text_picture_setup(uint32_t tile) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_PICTURE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 39);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 29);
}
// MOVE.W #attr,D1 ; MOVE.W #code,D2 ; MOVE.W #x,D3 ; MOVE.W #y,D4 ; MOVE.W #size,D5
inline void sprite_regs(uint32_t attr, uint32_t code, uint32_t x, uint32_t y, uint32_t size) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, attr); RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, code); RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, x); RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, y); RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, size);
}
// MOVE.W #$0F30,D1 ; MOVE.W (A0),D2 ; MOVE.W 2(A0),D3 ; ADD.W 6(A0),D3 ; MOVE.W 4(A0),D4 ;
// ADD.W 8(A0),D4 ; MOVE.W 10(A0),D5: a burst or animation frame at A0, moved by its
// offsets.
inline void frame_sprite_regs() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0F30);
    load_w(2, 0, 0);
    load_w(3, 0, 2); add_from(3, 0, 6);
    load_w(4, 0, 4); add_from(4, 0, 8);
    load_w(5, 0, 10);
}
// LEA (TITLE_ANIMATIONS).L,A0 ; MOVE.W 4(A6),D0 ; MOVEA.L 0(A0,D0.W),A0: the frames of
// the running animation.
inline void animation_frames() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_ANIMATIONS);
    load_w(0, 6, 4);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
}

// The spark walk's free entries from A4 on, in one step: each turn (TST.B (A4), BPL
// taken, ADDQ.L #8,A4, DBRA taken: 36 cycles) reads one byte of plain memory and ends
// with a check point. Where none of a run's check points can reach the cycle limit,
// nothing but the walk runs until its last and the bytes cannot change: the turns are
// passed together. A live spark, the turn whose check point can reach the limit and the
// walk's last turn run as written.
constexpr uint64_t FREE_SPARK_TURN =
    vxm_t_tst(EA_IND, 1) + VXM_T_BCC_TAKEN + vxm_t_addq(EA_AN, 4) + VXM_T_DBCC_LOOP;
static_assert(FREE_SPARK_TURN == 36);
constexpr uint32_t SPARK_LOOP_DBRA = 0x06E53E;
constexpr VxmFreeRun kFreeSparks{4, SPARK_BYTES, 0, 1, 0x80, -1, FREE_SPARK_TURN, SPARK_LOOP_DBRA};
inline void free_sparks_in_one_step() { vxm_free_records_in_one_step(kFreeSparks); }

// A live spark's turn from its TST.B (A4) to its DBRA, in parts: up to the velocity's
// call (TST.B, BPL.S not taken, MOVEQ and MOVE.B twice), the two ADD.Ws of the deltas,
// the random draw's JSR (xxx).L to its RTS (ADDQ.B, MOVEQ, AND.W, MOVE.B), its TST.W and
// BNE.S taken (a zero draw: not taken, and MOVEQ #3), the sprite's registers (two MOVE.W
// #imm, ADD.W, MOVE.W and SUBI.W twice, MOVE.W #imm), the adder's call, the life's SUBQ.B
// and BNE.S taken (the last life: not taken, and CLR.B (A4)), ADDQ.L #8,A4 and the DBRA
// taken.
constexpr uint64_t LIVE_HEAD = vxm_t_tst(EA_IND, 1) + VXM_T_BCCS_NOT_TAKEN + 2 * (VXM_T_MOVEQ + vxm_t_move(EA_D16, EA_DN, 1));
constexpr uint64_t LIVE_DELTAS = 2 * vxm_t_alu_to_mem(EA_D16, 2);
constexpr uint64_t LIVE_RANDOM = vxm_t_jsr(EA_ABSL) + vxm_t_addq(EA_ABSL, 1) + VXM_T_MOVEQ + vxm_t_alu_to_dn(EA_ABSL, 2) +
                                 vxm_t_move(EA_PCD8X, EA_DN, 1) + VXM_T_RTS + vxm_t_tst(EA_DN, 2);
constexpr uint64_t LIVE_ZERO_DRAW = VXM_T_BCCS_NOT_TAKEN + VXM_T_MOVEQ - VXM_T_BCC_TAKEN;
constexpr uint64_t LIVE_REGS = 3 * vxm_t_move(EA_IMM, EA_DN, 2) + vxm_t_alu_to_dn(EA_DN, 2) +
                               2 * (vxm_t_move(EA_D16, EA_DN, 2) + vxm_t_addi(EA_DN, 2));
constexpr uint64_t LIVE_TAIL = vxm_t_addq(EA_D16, 1) + vxm_t_addq(EA_AN, 4) + VXM_T_DBCC_LOOP;
constexpr uint64_t LIVE_LAST_LIFE = VXM_T_BCCS_NOT_TAKEN + vxm_t_clr(EA_IND, 1) - VXM_T_BCC_TAKEN;
constexpr uint64_t LIVE_FIXED = LIVE_HEAD + VXM_VELOCITY_64_CALL_CYCLES + LIVE_DELTAS + LIVE_RANDOM + VXM_T_BCC_TAKEN +
                                LIVE_REGS + VXM_ADD_REGS_CALL_CYCLES + LIVE_TAIL + VXM_T_BCC_TAKEN;
constexpr uint64_t LIVE_MOST = LIVE_FIXED + VXM_VELOCITY_64_FIXUP_MOST + LIVE_ZERO_DRAW + LIVE_LAST_LIFE;
constexpr uint64_t LIVE_INSNS = 6 + 2 + 6 + 2 + 8 + VXM_ADD_REGS_CALL_INSNS + 2 + 2;   // and the velocity's
constexpr uint32_t SPARK_DRAW_RET = 0x06E534;   // the adder's return

// The walk's turns from A4 on, live sparks and free ones, in one step, where none of
// their check points can reach the cycle limit (nothing but the walk runs until the last
// of them): a live spark's turn (two check points: the velocity's octant branch and the
// DBRA) moves it, draws its random speck, adds its sprite and counts its life down as
// its instructions do, with the velocity, the draw and the adder passed without their
// calls; the free ones between go by the free-record run. The registers and flags stand
// as the last turn leaves them (a live one's SUBQ.B or CLR.B set them all), and what the
// calls leave below A7 as the adder's call leaves it. The sparks the walk can still reach
// and the random index must lie clear of those stack bytes, and the sparks clear of the
// adder's list variables. A turn whose check points
// could reach the limit, the walk's last turn, and the adder's other paths run as written.
inline void sparks_in_one_step() {
    CpuState& c = CPU;
    free_sparks_in_one_step();
    if (!vxm_shortcuts_on() || (c.d[7] & 0xFFFF) == 0) return;
    const uint64_t reach = SPARK_BYTES * (uint64_t)((c.d[7] & 0xFFFF) + 1);
    const uint64_t low = (c.a[7] - 16) & 0xFFFFFF, high = low + 16;
    const uint64_t sparks = c.a[4] & 0xFFFFFF;
    if (sparks < high && low < sparks + reach) return;
    if (w_random_index < high && low < w_random_index + 2) return;
    if (sparks < w_sprite_ptr + 4 && w_sprite_base < sparks + reach) return;   // the adder's variables
    using namespace vxm_bus_detail;
    uint8_t* const index_bytes = vxm_one_step_bytes(w_random_index, 2);
    if (!index_bytes) return;
    RamByte* const index = ram(index_bytes);
    RamByte* spark = nullptr;
    uint64_t spent = 0, insns = 0;
    const auto turn = [&c, &spark, index, &spent, &insns] {
        if ((c.d[7] & 0xFFFF) == 0 || !vxm_one_step_fits(LIVE_MOST)) return false;
        uint8_t* const bytes = vxm_one_step_bytes(c.a[4], SPARK_BYTES);
        if (!bytes || !(bytes[0] & 0x80) || (c.a[4] & 1)) return false;
        spark = ram(bytes);
        // MOVEQ #0,D0 ; MOVE.B 6(A4),D0 ; MOVEQ #0,D1 ; MOVE.B 7(A4),D1, the velocity
        const VxmPassedVelocity v = vxm_velocity_64_passed(spark[6].v, spark[7].v, c.d[2], c.d[3]);
        ram_put16(spark + 2, ram_be16(spark + 2) + v.d2);
        ram_put16(spark + 4, ram_be16(spark + 4) + v.d3);
        // The draw: ADDQ.B #1 on the index's low byte ; MOVEQ #63,D0 ; AND.W the index,D0 ;
        // MOVE.B from the table into D0's low byte (a zero draw: MOVEQ #3,D0).
        index[1].v = (uint8_t)(index[1].v + 1);
        uint32_t draw = vxm_bus_read8(RANDOM_TAB64A + (ram_be16(index) & 63));
        spent = LIVE_FIXED + v.cycles - VXM_VELOCITY_64_CALL_CYCLES;
        insns = LIVE_INSNS + v.insns;
        if (draw == 0) {
            draw = 3;
            spent += LIVE_ZERO_DRAW;
            insns += 1;
        }
        // MOVE.W #$0630,D1 (its upper word cleared by the MOVEQ) ; MOVE.W #$1E93,D2 ;
        // ADD.W D0,D2 ; MOVE.W 2(A4),D3 ; SUBI.W #$200,D3 ; the same for y in D4 ;
        // MOVE.W #$0101,D5
        c.d[0] = draw;
        c.d[1] = 0x0630;
        c.d[2] = (v.d2 & 0xFFFF0000u) | ((0x1E93 + draw) & 0xFFFF);
        c.d[3] = (v.d3 & 0xFFFF0000u) | ((ram_be16(spark + 2) - 0x0200) & 0xFFFF);
        move_w_nf(4, ram_be16(spark + 4) - 0x0200);
        move_w_nf(5, 0x0101);
        c.a[3] = v.a3;
        return true;
    };
    const auto after = [&c, &spark, &spent, &insns] {
        subq_b_m(c.a[4] + 6, 1);                            // X and the rest, for the last turn
        if (spark[6].v == 0) {
            clr_b_m(c.a[4]);
            spent += LIVE_LAST_LIFE;
            insns += 1;
        }
        const bool next_in_page = (c.a[4] & 0xFFFF) + SPARK_BYTES < 0x10000;
        c.a[4] += SPARK_BYTES;
        vxm_one_step_dbra(7, 1);
        vxm_one_step_charge(spent, 2, SPARK_LOOP_DBRA, insns);
        // The free run, which passes nothing at a live record, only where the next record
        // is free or lies past this page.
        if (!next_in_page || !(spark[SPARK_BYTES].v & 0x80)) free_sparks_in_one_step();
    };
    vxm_add_regs_calls_in_pages(SPARK_DRAW_RET, SPARK_COUNT, turn, after);
}

}  // namespace

// A flash at `at`, step 0 (bright) or 15 (back): the flash colours brightened, loaded.
#define TITLE_FLASH(at, step)                                                         \
    do {                                                                              \
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TITLE_FLASH_COLOURS);                      \
        RC_CYC(VXM_T_MOVEQ); moveq(0, step);                                          \
        RC_JSR_L((at) + 14, rc_pal16_fade_up);                                        \
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_FLASH);                         \
        RC_JSR_L((at) + 26, rc_palette_load);                                         \
    } while (0)
// A title voice at `at`: MOVEQ #number,D0 ; MOVEQ #voice,D1 ; JSR rc_voice_play_direct
#define TITLE_VOICE(at, number, voice)                                                \
    do {                                                                              \
        RC_CYC(VXM_T_MOVEQ); moveq(0, number);                                        \
        RC_CYC(VXM_T_MOVEQ); moveq(1, voice);                                         \
        RC_JSR_L((at) + 10, rc_voice_play_direct);                                    \
    } while (0)
// Voices 1 and 2 keyed off, at `at`.
#define TITLE_KEY_OFF(at)                                                             \
    do {                                                                              \
        RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                             \
        RC_JSR_L((at) + 8, rc_voice_key_off);                                         \
        RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                             \
        RC_JSR_L((at) + 16, rc_voice_key_off);                                        \
    } while (0)
// The text-layer picture with its first tile `tile`, at `at`.
#define TITLE_TEXT_PICTURE(at, tile)                                                  \
    do {                                                                              \
        text_picture_setup(tile);                                                     \
        RC_JSR_L((at) + 22, rc_cell_block_fill_a);                                    \
    } while (0)

// Sets up the record for the whole sequence from the first burst on, darkens the title
// colours and lays the title picture on the text layer. The slide offset +14 starts as
// the whole distance the letters will slide: the sum of the downward steps of speeds 0,
// 8, ..., 152, which the slide then takes off again from 152 down. Leaves A6 = the record; changes D0-D7
// and A0-A4.
RC_ROUTINE(0x06DDC2, rc_title_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, TITLE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[0] = CPU.a[6];
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, TITLE_CLEAR_LONGS - 1);
    RC_LABEL(0x06DDCE);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_DBRA(0, 0x06DDD0, 0x06DDCE);
    set_w(0, 1);                                  // bursts first (bit 0 of byte +1)
    clear_w(2); clear_w(4); clear_w(6); clear_w(8);
    set_w(10, 4);
    clear_w(12); clear_w(14);
    clear_b(6, 18); clear_b(6, 19);
    set_w(20, 16);
    clear_b(6, 22); clear_b(6, 23);
    set_w(24, COVER_FIRST);
    set_w(26, COVER_FRAMES);
    set_w(28, 0x0900);                            // voice countdown 9 in the byte +28

    RC_CYC(VXM_T_MOVEQ); moveq(7, 19);
    RC_LABEL(0x06DE20);
    load_byte_zx(0, 6, 18);
    RC_CYC(VXM_T_MOVEQ); moveq(1, DIRECTION_DOWN);
    RC_JSR_L(0x06DE2E, rc_velocity_64);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 14, CPU.d[3]);
    quick_or_imm_cost(18, 8, 1); add_b_m(CPU.a[6] + 18, 8);
    RC_DBRA(7, 0x06DE36, 0x06DE20);
    set_b(18, 152);

    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = CPU.a[6] + SPARKS;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, SPARK_COUNT * SPARK_BYTES / 4 - 1);
    RC_LABEL(0x06DE48);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_DBRA(0, 0x06DE4A, 0x06DE48);

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_START);
    RC_JSR_L(0x06DE5A, rc_palette_load);
    clear_w(16);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TITLE_FADE_IN_COLOURS);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x06DE6C, rc_pal16_fade_down);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_COLOURS);
    RC_JSR_L(0x06DE78, rc_palette_load);
    TITLE_TEXT_PICTURE(0x06DE78, TITLE_TEXT_TILE);
    RC_RTS();
}

// Up to 29 new sparks at D2 = x, D3 = y, each with a random direction and a life of 32
// plus two random bytes (modulo 256), moved D4.w + 1 speed-8 steps out along its
// direction. Takes the free entries in table order; with fewer free, only those. D2 and
// D3 kept (saved around the velocity); changes D0, D1, D5, D6, D7, A3 and A4.
RC_ROUTINE(0x06DF14, rc_title_sparks_spawn) {
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[4] = CPU.a[6] + SPARKS;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, SPARK_COUNT - 1);
    RC_CYC(VXM_T_MOVEQ); moveq(6, SPAWN_MAX);
    RC_LABEL(0x06DF1E);
    test_b(4, 0);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x06DF20, 0x06DF7A);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[4], 0x8000);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 2, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 4, CPU.d[3]);
    RC_JSR_L(0x06DF34, rc_random_tab128);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 7, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 6, 32);
    RC_JSR_L(0x06DF44, rc_random_tab64c);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[4] + 6, CPU.d[0]);
    RC_JSR_L(0x06DF4E, rc_random_tab64c);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[4] + 6, CPU.d[0]);
    RC_MOVEM_PUSH_L(0x000C);                                       // D2-D3,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
    load_byte_zx(1, 4, 7);
    RC_JSR_L(0x06DF64, rc_velocity_64);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_LABEL(0x06DF66);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + 2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + 4, CPU.d[3]);
    RC_DBRA(5, 0x06DF6E, 0x06DF66);
    RC_MOVEM_POP_L(0x000C);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(6, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DF78, 0x06DF80);
    RC_LABEL(0x06DF7A);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[4] += SPARK_BYTES;
    RC_DBRA(7, 0x06DF7C, 0x06DF1E);
    RC_LABEL(0x06DF80);
    RC_RTS();
}

// One frame of the title. In the second title state (w_flow_state 4, set up without the
// init) every frame lays the logo's text picture and draws the logo and the letters at
// their final spacing without the slide. Leaves A6 = the record; changes D0-D7 and A0-A4.
RC_ROUTINE(0x06DF88, rc_title_step) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, TITLE);

    // Settle: after the slide, a pause before the letters spread.
    bit_test(6, 1, 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DF94, 0x06DFA8);
    quick_or_imm_cost(20, 1, 2); sub_w_m(CPU.a[6] + 20, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DF9A, 0x06DFA8);
    bit_set(6, 1, 4);
    bit_clear(6, 1, 7);

    // Logo, with its double flash on its first two frames; the cover countdown runs from
    // its first frame.
    RC_LABEL(0x06DFA8);
    flow_state_test();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DFB0, 0x06DFCA);
    TITLE_TEXT_PICTURE(0x06DFB2, LOGO_TEXT_TILE);
    RC_BRA_FWD(0x06DFC8, 0x06E024);
    RC_LABEL(0x06DFCA);
    bit_test(6, 1, 2);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06DFD0, 0x06E054);
    test_b(6, 22);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DFD8, 0x06DFFC);
    TITLE_FLASH(0x06DFDA, 0);
    set_b(22, 1);
    RC_BRA_FWD(0x06DFFA, 0x06E024);
    RC_LABEL(0x06DFFC);
    compare_b(22, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E002, 0x06E024);
    TITLE_FLASH(0x06E004, 15);
    set_b(22, 2);
    RC_LABEL(0x06E024);
    sprite_regs(0x1F30, 0xAD98, 0x2800, 0x0600, 0x0A0C);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E03E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xAE10);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E04A);
    test_w(6, 26);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E04E, 0x06E054);
    quick_or_imm_cost(26, 1, 2); sub_w_m(CPU.a[6] + 26, 1);

    // Fade-in: one step of the title colours every other frame, 16 steps.
    RC_LABEL(0x06E054);
    bit_test(6, 1, 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E05A, 0x06E094);
    odd_frame_test();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E064, 0x06E094);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TITLE_FADE_IN_COLOURS);
    load_w(0, 6, 16);
    RC_JSR_L(0x06E076, rc_pal16_fade_up);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_COLOURS);
    RC_JSR_L(0x06E082, rc_palette_load);
    quick_or_imm_cost(16, 1, 2); add_w_m(CPU.a[6] + 16, 1);
    compare_w(16, 16);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E08C, 0x06E094);
    bit_clear(6, 1, 6);

    // Close-up to the final spacing; the fade-in starts with two voices.
    RC_LABEL(0x06E094);
    bit_test(6, 1, 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E09A, 0x06E0D0);
    quick_or_imm_cost(6, 128, 2); sub_w_m(CPU.a[6] + 6, 128);
    compare_w(6, SPACING_FINAL);
    RC_BCC_FWD(vxm_cond(CC_GT), 0x06E0A8, 0x06E0D0);
    set_w(6, SPACING_FINAL);
    bit_clear(6, 1, 5);
    bit_set(6, 1, 6);
    TITLE_VOICE(0x06E0BC, 54, 1);
    TITLE_VOICE(0x06E0C6, 54, 2);

    // Spread: the letters move apart.
    RC_LABEL(0x06E0D0);
    bit_test(6, 1, 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E0D6, 0x06E0F8);
    quick_or_imm_cost(6, 128, 2); add_w_m(CPU.a[6] + 6, 128);
    compare_w(6, SPACING_WIDE);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x06E0E4, 0x06E0F8);
    set_w(6, SPACING_WIDE);
    bit_clear(6, 1, 4);
    bit_set(6, 1, 5);

    // Letters: ten sprites, the spacing apart, slid down by +14 while the slide speed
    // lasts; the slide's end starts the settle.
    RC_LABEL(0x06E0F8);
    flow_state_test();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E100, 0x06E10E);
    set_w(6, SPACING_FINAL);
    clear_b(6, 18);
    RC_BRA_FWD(0x06E10C, 0x06E118);
    RC_LABEL(0x06E10E);
    bit_test(6, 1, 3);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06E114, 0x06E17C);
    RC_LABEL(0x06E118);
    load_w(0, 6, 6);
    RC_CYC(vxm_t_mulu(10, EA_IMM)); mulu(0, 10);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 8, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LETTER_CODES);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 9);
    RC_LABEL(0x06E12C);
    load_w(0, 6, 6);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 8, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0E30);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t code = RW(CPU.a[0]); move_w(2, code); }
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0400);
    add_from(4, 6, 8);
    add_from(4, 6, 14);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E154);
    RC_DBRA(7, 0x06E154, 0x06E12C);
    test_b(6, 18);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E15C, 0x06E17C);
    load_byte_zx(0, 6, 18);
    RC_CYC(VXM_T_MOVEQ); moveq(1, DIRECTION_DOWN);
    RC_JSR_L(0x06E16C, rc_velocity_64);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 14, CPU.d[3]);
    quick_or_imm_cost(18, 8, 1); sub_b_m(CPU.a[6] + 18, 8);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E174, 0x06E17C);
    bit_set(6, 1, 7);

    // Animations: four of five frames each, the frame advancing on even frames; each
    // opens with a flash, voices and sparks at its first frame's place.
    RC_LABEL(0x06E17C);
    bit_test(6, 1, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06E182, 0x06E2B6);
    test_b(6, 19);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E18A, 0x06E1E8);
    TITLE_FLASH(0x06E18C, 0);
    set_b(19, 1);
    TITLE_VOICE(0x06E1AC, 54, 1);
    TITLE_VOICE(0x06E1B6, 54, 2);
    TITLE_VOICE(0x06E1C0, 43, 3);
    animation_frames();
    load_w(2, 0, 2);
    load_w(3, 0, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 50);
    RC_BSR(0x06E1E6, rc_title_sparks_spawn);                       // BSR.W
    RC_BRA_FWD(0x06E1E6, 0x06E210);
    RC_LABEL(0x06E1E8);
    compare_b(19, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E1EE, 0x06E210);
    TITLE_FLASH(0x06E1F0, 15);
    set_b(19, 2);
    RC_LABEL(0x06E210);
    animation_frames();
    RC_CYC(vxm_t_adda(EA_D16, 2)); CPU.a[0] += rc_sx_w(RW(CPU.a[6] + 2));
    frame_sprite_regs();
    RC_JSR_L_SPRITE_ADD_REGS(0x06E242);
    test_b(6, 28);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E246, 0x06E27A);
    quick_or_imm_cost(28, 1, 1); sub_b_m(CPU.a[6] + 28, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E24C, 0x06E27A);
    TITLE_KEY_OFF(0x06E24E);
    compare_w(4, 12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E264, 0x06E27A);
    TITLE_VOICE(0x06E266, 54, 1);
    TITLE_VOICE(0x06E270, 54, 2);
    RC_LABEL(0x06E27A);
    odd_frame_test();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E282, 0x06E2B6);
    quick_or_imm_cost(2, 12, 2); add_w_m(CPU.a[6] + 2, 12);
    compare_w(2, 60);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E290, 0x06E2B6);
    clear_w(2);
    quick_or_imm_cost(4, 4, 2); add_w_m(CPU.a[6] + 4, 4);
    clear_b(6, 19);
    set_b(28, 9);
    compare_w(4, 16);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E2AA, 0x06E2B6);
    bit_clear(6, 1, 1);
    bit_set(6, 0, 4);

    // After the last animation the voice countdown still keys voices 1 and 2 off.
    RC_LABEL(0x06E2B6);
    compare_w(4, 16);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E2BC, 0x06E2DA);
    test_b(6, 28);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E2C2, 0x06E2DA);
    quick_or_imm_cost(28, 1, 1); sub_b_m(CPU.a[6] + 28, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E2C8, 0x06E2DA);
    TITLE_KEY_OFF(0x06E2CA);

    // Final flash: 14 frames; at its end the logo and letters begin, the palette fades,
    // four spark bursts fly and the logo's picture replaces the title's.
    RC_LABEL(0x06E2DA);
    bit_test(6, 0, 4);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06E2DE, 0x06E3E6);
    test_b(6, 23);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E2E6, 0x06E310);
    TITLE_FLASH(0x06E2E8, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_FINAL_A);
    RC_JSR_L(0x06E30E, rc_palette_load);
    RC_BRA_FWD(0x06E30E, 0x06E33E);
    RC_LABEL(0x06E310);
    compare_b(23, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E316, 0x06E33E);
    TITLE_FLASH(0x06E318, 15);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_LOAD_FINAL_B);
    RC_JSR_L(0x06E33E, rc_palette_load);
    RC_LABEL(0x06E33E);
    compare_b(23, 4);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x06E344, 0x06E36C);
    sprite_regs(0x1130, 0xAC88, 0x2800, 0x0600, 0x0A0C);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E360);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xAD00);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E36C);
    RC_LABEL(0x06E36C);
    quick_or_imm_cost(23, 1, 1); add_b_m(CPU.a[6] + 23, 1);
    compare_b(23, 14);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x06E376, 0x06E3E6);
    bit_clear(6, 0, 4);
    RC_CYC(vxm_t_addi(EA_IND, 1));                                 // ORI.B #$0F,(A6)
    { const uint32_t v = RB(CPU.a[6]) | 0x0F; move_b_m(CPU.a[6], v); }
    RC_CYC(vxm_t_addi(EA_D16, 1));                                 // ORI.B #$0C,1(A6)
    { const uint32_t v = RB(CPU.a[6] + 1) | 0x0C; move_b_m(CPU.a[6] + 1, v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_FINAL_FADE);
    RC_JSR_L(0x06E394, rc_fade_start_14);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x4080);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1B00);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 50);
    RC_BSR(0x06E3A2, rc_title_sparks_spawn);                       // BSR.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x3000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1600);
    RC_BSR(0x06E3AE, rc_title_sparks_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x2800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2200);
    RC_BSR(0x06E3BA, rc_title_sparks_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x1800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2000);
    RC_BSR(0x06E3C6, rc_title_sparks_spawn);
    TITLE_VOICE(0x06E3C6, 34, 3);
    TITLE_TEXT_PICTURE(0x06E3D0, LOGO_TEXT_TILE);

    // Bursts: four frames each, then a pause of three; the first frame plays voices and
    // spawns sparks at the burst's origin.
    RC_LABEL(0x06E3E6);
    bit_test(6, 1, 0);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06E3EC, 0x06E4DE);
    test_w(6, 10);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x06E3F4, 0x06E4AE);
    compare_w(10, 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E3FE, 0x06E43A);
    TITLE_VOICE(0x06E400, 54, 1);
    TITLE_VOICE(0x06E40A, 54, 2);
    TITLE_VOICE(0x06E414, 42, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_SPARK_ORIGINS);
    load_w(0, 6, 2);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(2, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0]) + 2); move_w(3, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0]) + 4); move_w(4, v); }
    RC_BSR(0x06E43A, rc_title_sparks_spawn);                       // BSR.W
    RC_LABEL(0x06E43A);
    compare_w(10, 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E440, 0x06E45E);
    TITLE_FLASH(0x06E442, 0);
    RC_BRA_FWD(0x06E45C, 0x06E478);
    RC_LABEL(0x06E45E);
    TITLE_FLASH(0x06E45E, 15);
    RC_LABEL(0x06E478);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TITLE_BURSTS);
    RC_CYC(vxm_t_adda(EA_D16, 2)); CPU.a[0] += rc_sx_w(RW(CPU.a[6] + 2));
    frame_sprite_regs();
    RC_JSR_L_SPRITE_ADD_REGS(0x06E4A2);
    quick_or_imm_cost(10, 1, 2); sub_w_m(CPU.a[6] + 10, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E4A6, 0x06E4AE);
    set_w(12, 4);
    RC_LABEL(0x06E4AE);
    test_w(6, 12);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E4B2, 0x06E4DE);
    quick_or_imm_cost(12, 1, 2); sub_w_m(CPU.a[6] + 12, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E4B8, 0x06E4DE);
    set_w(10, 4);
    quick_or_imm_cost(2, 16, 2); add_w_m(CPU.a[6] + 2, 16);
    compare_w(2, 64);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E4CC, 0x06E4DE);
    bit_clear(6, 1, 0);
    bit_set(6, 1, 1);
    clear_w(2);

    // Sparks: each moves at its life as speed, so it slows as it ages, and ends at 0.
    RC_LABEL(0x06E4DE);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[4] = CPU.a[6] + SPARKS;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, SPARK_COUNT - 1);
    RC_LABEL(0x06E4E6);
    if (!vxm_shortcuts_on()) {
        // TST.B (A4) ; BPL.S ; ADDQ.L #8,A4 ; DBRA D7: the free sparks one by one
        if (vxm_free_records_stepped<SPARK_LOOP_DBRA, 0x06E4E6>(kFreeSparks, vxm_t_tst(EA_IND, 1), vxm_t_addq(EA_AN, 4)))
            goto L_0x06E542;
    } else {
        sparks_in_one_step();
    }
    // For speed the instructions whose flags the next ones of the turn set again leave
    // them alone: the two byte loads (the second's go into the call), the first delta's
    // ADD, and the sprite registers' MOVEs, ADD and SUBIs up to the last SUBI, whose X
    // stands (the last MOVE sets the rest before the call).
    test_b(4, 0);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06E4E8, 0x06E53C);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); { const uint32_t v = RB(CPU.a[4] + 6); move_b_nf(0, v); }
    load_byte_zx(1, 4, 7);
    RC_JSR_L(0x06E4FC, rc_velocity_64);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m_nf(CPU.a[4] + 2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + 4, CPU.d[3]);
    RC_JSR_L(0x06E50A, rc_random_tab64a);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E50C, 0x06E510);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 3);
    RC_LABEL(0x06E510);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(1, 0x0630);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(2, 0x1E93);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[4] + 2); move_w_nf(3, v); }
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w_nf(3, 0x0200);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[4] + 4); move_w_nf(4, v); }
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w_xf(4, 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E534);
    quick_or_imm_cost(6, 1, 1); sub_b_m(CPU.a[4] + 6, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E538, 0x06E53C);
    clear_b(4, 0);
    RC_LABEL(0x06E53C);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[4] += SPARK_BYTES;
    RC_DBRA(7, 0x06E53E, 0x06E4E6);
    RC_LABEL(0x06E542);

    // Cover: 22 columns of 16 sprites over the whole screen, its code stepping down to
    // the last one on even frames.
    test_w(6, 26);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E546, 0x06E58A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0D30);
    load_w(2, 6, 24);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4E00);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 21);
    RC_LABEL(0x06E55A);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);
    RC_LABEL(0x06E55E);
    vxm_add_regs_column_in_one_step<0x06E55E, 0x06E568>(6, 0x0400);
    RC_JSR_L_SPRITE_ADD_REGS(0x06E564);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0400);
    RC_DBRA(6, 0x06E568, 0x06E55E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(3, 0x0400);
    RC_DBRA(7, 0x06E570, 0x06E55A);
    odd_frame_test();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06E57C, 0x06E58A);
    compare_w(24, COVER_LAST);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06E584, 0x06E58A);
    quick_or_imm_cost(24, 1, 2); sub_w_m(CPU.a[6] + 24, 1);
    RC_LABEL(0x06E58A);
    RC_RTS();
}
