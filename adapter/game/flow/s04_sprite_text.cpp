// The sprite texts of the title and start screens: a string printed as a column of 1x1
// sprites, and the waving start prompt, 22 letters whose x words travel along the text
// by one letter on every pass that draws it. The picture is shown rotated, so the texts
// run along raster y.
#include <algorithm>

#include "s08_sprite_adders.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The prompt's letters as the first pass lays them out: x, y and sprite code words. The
// letters stand 0x200 apart in y, 0x400 where the text has a space; the x words zigzag.
struct Letter {
    uint16_t x, y, code;
};
constexpr Letter kPrompt[22] = {
    {0x1E00, 0x0300, 0xC950}, {0x1E40, 0x0500, 0xC952}, {0x1E80, 0x0700, 0xC945}, {0x1EC0, 0x0900, 0xC953},
    {0x1F00, 0x0B00, 0xC953}, {0x1F40, 0x0F00, 0xC931}, {0x1F80, 0x1100, 0xC950}, {0x1F40, 0x1500, 0xC94F},
    {0x1F00, 0x1700, 0xC952}, {0x1EC0, 0x1B00, 0xC932}, {0x1E80, 0x1D00, 0xC950}, {0x1E40, 0x2100, 0xC953},
    {0x1E00, 0x2300, 0xC954}, {0x1DC0, 0x2500, 0xC941}, {0x1D80, 0x2700, 0xC952}, {0x1D40, 0x2900, 0xC954},
    {0x1D00, 0x2D00, 0xC942}, {0x1CC0, 0x2F00, 0xC955}, {0x1D00, 0x3100, 0xC954}, {0x1D40, 0x3300, 0xC954},
    {0x1D80, 0x3500, 0xC94F}, {0x1DC0, 0x3700, 0xC94E},
};
constexpr uint32_t kLetterSize = 6;
constexpr uint32_t kPromptAttr = 0x3D30;
constexpr uint32_t kOneCell = 0x0101;

constexpr uint32_t kGlyphBase = 0xC920;   // code of the character 0x20
constexpr uint32_t kGlyphStep = 0x200;    // 8 pixels along y

// A turn of the print's loop for a character that is not the end: MOVE.B (A0)+,D2 ;
// BEQ.S (not taken) ; SUBI.B ; ANDI.W ; ADDI.W ; the adder's call ; ADDI.W #$200,D4 ;
// BRA.S back (a check point).
constexpr uint64_t kCharTurn = vxm_t_move(EA_POSTINC, EA_DN, 1) + VXM_T_BCCS_NOT_TAKEN + vxm_t_addi(EA_DN, 1) +
                               vxm_t_andi(EA_DN, 2) + vxm_t_addi(EA_DN, 2) + VXM_ADD_REGS_CALL_CYCLES +
                               vxm_t_addi(EA_DN, 2) + VXM_T_BRA;
constexpr uint64_t kCharTurnInsns = 5 + VXM_ADD_REGS_CALL_INSNS + 2;

// The print's turns from A0 on, in one step, where none of their check points can reach
// the cycle limit (nothing but the print runs until the last of them) and the string
// lies in ROM (no call's store can change it): each character's sprite as its turn and
// the adder's call write it, the registers, what the last call leaves below A7 and the
// list pointer as the turns leave them, then their cycles and check points charged
// together. The flags are the last turn's ADDI.W on D4, which sets them all. Within a
// call D1, D3 and D5 stay, so every entry shares its attribute, x and size; only the
// code and y change. The end of the string, a turn whose check point can reach the
// limit, the turn that reads the next page of ROM and a call the adder's plain path does
// not take run as written.
inline void chars_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    uint8_t* bank = vxm_one_step_page(VXM_SPRITE_RAM_FIRST >> 16);
    uint8_t* work = vxm_one_step_page(VXM_WORK_RAM_FIRST >> 16);
    const uint32_t slot = c.a[7] - 4, low = slot - 12;
    const uint32_t a0 = c.a[0], first = a0 & 0xFFFFFF;
    if (c.trace_enabled || !bank || !work || (low & 1) || low - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 16 ||
        first >= VXM_PROGRAM_ROM_SIZE)
        return;
    // The list variables (w_sprite_base, then w_sprite_ptr) against the stack's bytes.
    if (low < w_sprite_ptr + 4 && w_sprite_base < slot + 4) return;
    const uint8_t* rom = vxm_bus_read_page[first >> 16];
    if (!rom) return;
    const uint32_t start = ram_be32(ram(work) + (w_sprite_ptr & 0xFFFF));
    const uint32_t limit = vxm_sprite_list_limit();
    // The characters the turns may take: up to the string's end, the ROM page's end and
    // the turns that fit.
    const uint64_t most = std::min<uint64_t>(vxm_one_step_turns(kCharTurn), 0x10000 - (first & 0xFFFF));
    const uint32_t attr_code = c.d[1] << 16, x = (c.d[3] & 0xFFFF) >> 6, size = c.d[5];
    uint32_t ptr = start, y = c.d[4], code = 0;
    uint64_t n = 0;
    for (; n < most; ++n) {
        if ((ptr & 1) || ptr - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 10) break;
        const uint32_t ch = rom[(first & 0xFFFF) + n];
        if (ch == 0) break;
        code = (kGlyphBase + ((ch - 0x20) & 0xFF)) & 0xFFFF;
        if (ptr < limit) {   // vxm_sprite_list_room(ptr)
            RamByte* e = ram(bank) + (ptr & 0xFFFF);
            ram_put32(e, attr_code | code);
            ram_put32(e + 4, x << 16 | (y & 0xFFFF) >> 6);
            ram_put16(e + 8, size);
            ptr += 16;
        }
        y = (y & 0xFFFF0000u) | ((y + kGlyphStep) & 0xFFFF);
    }
    if (n == 0) return;
    // The last call's D4 (its turn's ADDI.W is made below, with its flags) and A0 (past
    // its character).
    vxm_ops_detail::put_w(y, y - kGlyphStep);
    c.d[2] = (c.d[2] & 0xFFFF0000u) | code;
    c.d[4] = y;
    c.a[0] = a0 + (uint32_t)n;
    RamByte* st = ram(work) + (low & 0xFFFF);
    ram_put32(st, c.d[3]);
    ram_put32(st + 4, y);
    ram_put32(st + 8, c.a[0]);
    ram_put32(st + 12, 0x004566);
    if (ptr != start) ram_put32(ram(work) + (w_sprite_ptr & 0xFFFF), ptr);
    c.pc = 0x05A7DC;   // as the adder's entry leaves it
    add_w(4, kGlyphStep);   // the last turn's ADDI.W, with its flags
    vxm_one_step_charge(kCharTurn * n, n, rc_back_from<0x00456A, 0x004550>(), kCharTurnInsns * n);
}

}  // namespace

// A0 = a 0-terminated string, D1 attribute, D3 x, D4 the first y: one sprite per
// character, 8 pixels apart. The glyph code is taken modulo 256 from the character 0x20
// on, so characters below it get the codes above 0xCA00.
RC_ROUTINE(0x00454C, rc_sprite_text_print) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kOneCell);               // 00454C MOVE.W #$0101,D5
    RC_LABEL(0x004550);
    chars_in_one_step();
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                // 004550 MOVE.B (A0)+,D2
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b(2, v); }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004552, 0x00456C);                         // 004552 BEQ.S
    RC_CYC(vxm_t_addi(EA_DN, 1)); sub_b(2, 0x20);   // 004554 SUBI.B #$20,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xFF);                                           // 004558 ANDI.W #$FF,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, kGlyphBase);  // 00455C ADDI.W #$C920,D2
    RC_JSR_L(0x004566, rc_sprite_add_regs);                                  // 004560 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, kGlyphStep);  // 004566 ADDI.W #$200,D4
    RC_BRA_BACK(0x00456A, 0x004550);                                         // 00456A BRA.S
    RC_LABEL(0x00456C);
    RC_RTS();                                                                // 00456C RTS
}

// Lays the prompt's 22 letters out at w_type_sequence.
RC_ROUTINE(0x00430E, rc_start_wave_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_type_sequence);                      // 00430E LEA (w_type_sequence).L,A1
    for (uint32_t k = 0; k < 22; ++k) {                                      // 4314 + 18k
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + (kLetterSize * k), kPrompt[k].x);  // MOVE.W #x,6k(A1)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + (kLetterSize * k + 2), kPrompt[k].y);  // MOVE.W #y,6k+2(A1)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + (kLetterSize * k + 4), kPrompt[k].code);  // MOVE.W #code,6k+4(A1)
    }
    RC_RTS();                                                                // 0044A0 RTS
}

// Draws the prompt and moves its wave on: the x words rotate by one letter, the last
// one's x going to the first.
RC_ROUTINE(0x0044A2, rc_start_wave_draw) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_type_sequence);                      // 0044A2 LEA (w_type_sequence).L,A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kPromptAttr);            // 0044A8 MOVE.W #$3D30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kOneCell);               // 0044AC MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 21);                                       // 0044B0 MOVEQ #21,D7
    RC_LABEL(0x0044B2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(6, 2)));  // 0044B2 MOVE.W (A6)+,D3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(4, RW(rc_postinc(6, 2)));  // 0044B4 MOVE.W (A6)+,D4
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(2, RW(rc_postinc(6, 2)));  // 0044B6 MOVE.W (A6)+,D2
    RC_JSR_L(0x0044BE, rc_sprite_add_regs);                                  // 0044B8 JSR
    RC_DBRA(7, 0x0044BE, 0x0044B2);                                          // 0044BE DBRA D7

    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] -= 22 * kLetterSize;                 // 0044C2 LEA -132(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                    // 0044C6 MOVE.W 126(A6),D7
    move_w(7, RW(CPU.a[6] + 21 * kLetterSize));
    for (uint32_t k = 21; k >= 1; --k) {                                     // 44CA + 6(21 - k)
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                               // MOVE.W 6(k-1)(A6),6k(A6)
        const uint32_t v = RW(CPU.a[6] + kLetterSize * (k - 1));
        move_w_m(CPU.a[6] + kLetterSize * k, v);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[7]);             // 004548 MOVE.W D7,(A6)
    RC_RTS();                                                                // 00454A RTS
}
