// Stand-ins for the two players' type selections of the player-side flow states, until
// they are translated. They keep the contract the callers rely on and the selection's
// own life: A5 = the caller's task record, kept. The first call (bit 15 of the block's
// first status word clear) opens the selection: the four status words of the block
// 0x8000, the variant word (+48) and the option word (+52) from the player's type words,
// the countdown (+50) 600. Every call counts the countdown down; while it is not 0 and
// neither button 1 nor button 3 is held (the held-input word AND 0x0050) the call
// returns with the carry set and D0 = 0x0000FFFF. Otherwise it closes: the type words
// := +48 and +52, the four status words 0, byte A5+8 := 0, D0 = 0, zero set and carry
// clear. Nothing is drawn and no sound is started. Each ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

void type_select_step(uint32_t block, uint32_t held_word, uint32_t type_word, uint32_t option_word) {
    if (!(RW(block) & 0x8000)) {
        for (uint32_t k = 0; k < 4; ++k) WW(block + 32 * k, 0x8000);
        WW(block + 48, RW(type_word));
        WW(block + 50, 600);
        WW(block + 52, RW(option_word));
    }
    WW(block + 50, RW(block + 50) - 1);
    if (RW(block + 50) != 0 && !(RW(held_word) & 0x0050)) {
        CPU.d[0] = 0x0000FFFF;
        CPU.flag_c = 1;
        CPU.flag_z = 0;
        return;
    }
    WW(type_word, RW(block + 48));
    WW(option_word, RW(block + 52));
    for (uint32_t k = 0; k < 4; ++k) WW(block + 32 * k, 0);
    WB(CPU.a[5] + 8, 0);
    CPU.d[0] = 0;
    CPU.flag_c = 0;
    CPU.flag_z = 1;
}

}  // namespace

RC_ROUTINE(0x04853A, rc_p1_type_select) {
    vxm_standin_record(0x04853A);
    type_select_step(w_type_sequence, w_input0, w_p1_type, w_p1_type_option);
    RC_STANDIN_RTS();
}

RC_ROUTINE(0x04867E, rc_p2_type_select) {
    vxm_standin_record(0x04867E);
    type_select_step(w_type_sequence + 128, w_input1, w_p2_type, w_p2_type_option);
    RC_STANDIN_RTS();
}
