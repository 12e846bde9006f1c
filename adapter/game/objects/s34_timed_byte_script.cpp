// The timed byte script that lets an object's data change bytes of its own parts at
// given moments, and the eight-digit hexadecimal print on the text layer that the
// script's print command and the bullet tester use.
//
// A script entry is a time byte, a command byte and the command's operands. The command
// byte is a code offset from 0x02C53C: the interpreter calls whatever routine sits there,
// so a byte that lands on no routine's entry stops the game as untraced code.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t kScriptPos = 48;          // TaskRecord long: the next entry's time byte
constexpr uint32_t kEndCommand = 0xFF;
constexpr uint32_t kCommandBase = 0x02C53C;  // command byte 0 lands here

constexpr uint32_t kTextAttr = 0xC000;
constexpr uint32_t kRowBytes = 256;
constexpr uint32_t kSavedRegs = 0x011F;      // D0-D4/A0

// The set-byte command: byte at A6 + offset := value, both from the operands at A0.
void set_byte_body(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                       // 02C548 MOVE.B (A0)+,D0
    v = RB(rc_postinc(0, 1)); move_b(0, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D8X, 1));                                      // 02C54A MOVE.B (A0)+,0(A6,D0.W)
    v = RB(rc_postinc(0, 1)); move_b_m(CPU.a[6] + rc_sx_w(CPU.d[0]), v);
    RC_RTS();                                                                       // 02C54E RTS
}

}  // namespace

// Runs every entry stamped with the current time D7.b, in script order; the first entry
// with another stamp, or an end entry, stops the run unconsumed, so the next call looks
// at it again. The stamps are matched for equality: an entry whose time has passed never
// runs. Z set and carry clear when the stopping byte is 0xFF.
RC_ROUTINE(0x02C518, rc_timed_byte_script) {
    uint32_t v;
    RC_LABEL(0x02C518);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kScriptPos));    // 02C518 MOVEA.L 48(A5),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                       // 02C51C MOVE.B (A0)+,D0
    v = RB(rc_postinc(0, 1)); move_b(0, v);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[0], CPU.d[7]);                         // 02C51E CMP.B D7,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C520, 0x02C536);                                // 02C520 BNE.S: another time
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 02C522 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                       // 02C524 MOVE.B (A0)+,D0
    v = RB(rc_postinc(0, 1)); move_b(0, v);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kEndCommand);                    // 02C526 CMPI.B #$FF,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C52A, 0x02C536);                                // 02C52A BEQ.S: the end
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x02C52C, 0x02C530,                             // 02C52C JSR $0E(PC,D0.W)
               kCommandBase + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kScriptPos, CPU.a[0]);   // 02C530 MOVE.L A0,48(A5)
    RC_BRA_BACK(0x02C534, 0x02C518);                                                // 02C534 BRA.S
    RC_LABEL(0x02C536);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kEndCommand);                    // 02C536 CMPI.B #$FF,D0
    RC_RTS();                                                                       // 02C53A RTS
}

// Command byte 0x00: the same store as command 0x0C, reached through a branch.
RC_ROUTINE(0x02C53C, rc_script_cmd_set_byte_00) { RC_BRA_BODY(0x02C53C, 0x02C548, set_byte_body); }   // 02C53C BRA.S

// Command byte 0x0C.
RC_ROUTINE(0x02C548, rc_script_cmd_set_byte) { RC_TAIL_CALL(set_byte_body); }

// Prints D2.l as eight hexadecimal digits, most significant first, from the text cell at
// column D0.w and row D1.w, each digit one row (256 bytes) below the one before; every
// register comes back as it was.
RC_ROUTINE(0x02C550, rc_print_hex8) {
    RC_MOVEM_PUSH_L(kSavedRegs);                                                    // 02C550 MOVEM.L D0-D4/A0,-(A7)
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                         // 02C554 LSL.W #2,D0
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(1, 8);                                         // 02C556 LSL.W #8,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                          // 02C558 ADD.W D0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_MAP);                                   // 02C55A LEA $704000,A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[1]);                              // 02C560 ADDA.W D1,A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, 7);                                               // 02C562 MOVEQ #7,D4
    RC_LABEL(0x02C564);
    RC_CYC(vxm_t_shift(4, 4)); rol_l(2, 4);                                         // 02C564 ROL.L #4,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[2]);                       // 02C566 MOVE.W D2,D3
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x000F);                                // 02C568 ANDI.W #$F,D3
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], 10);                             // 02C56C CMPI.W #10,D3
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                          // 02C570 BCS.S: a decimal digit
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 7);                                 // 02C572 ADDQ.W #7,D3: A-F
    }
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x30);                                  // 02C574 ADDI.W #$30,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kTextAttr);          // 02C578 MOVE.W #$C000,(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 2, CPU.d[3]);        // 02C57C MOVE.W D3,2(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRowBytes);                        // 02C580 LEA 256(A0),A0
    RC_DBRA(4, 0x02C584, 0x02C564);                                                 // 02C584 DBRA D4
    RC_MOVEM_POP_L(kSavedRegs);                                                     // 02C588 MOVEM.L (A7)+,D0-D4/A0
    RC_RTS();                                                                       // 02C58C RTS
}
