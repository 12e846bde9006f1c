// The sprite output of large object F's children: their record's SpriteHead as one
// SpriteEntry at w_sprite_ptr, written in place as rc_sprite_add_obj writes it, and the
// word stores of entries they build from other values. A full bank writes nothing and
// keeps the pointer, at the same cycles; every other register result stays.
#pragma once
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// MOVE.W <v>,(A0)+ into an entry that has room (the instruction's cost is the caller's).
inline void s38_entry_put_w(bool room, uint32_t v) {
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
}

// ((coordinate + offset) AND 0xFFFF) >> 6, in whole pixels, into D0 and the entry, with
// D0 already holding the coordinate:
//   ADD.W <offset>,D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+
// The offset is a word in memory at `offset_at` by the mode `offset_ea`, or (EA_IMM) the
// immediate `offset_at` itself, added by ADDI.W.
inline void s38_entry_put_pixel(bool room, uint32_t offset_at, VxmEa offset_ea) {
    if (offset_ea == EA_IMM) {
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, offset_at);
    } else {
        RC_CYC(vxm_t_alu_to_dn(offset_ea, 2)); add_w(0, RW(offset_at));
    }
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); s38_entry_put_w(room, CPU.d[0]);
}

// The end of an entry: ADDQ.L #6,A0 (over bytes +10..+15, left unwritten) ;
// MOVE.L A0,(w_sprite_ptr).L.
inline void s38_entry_close(bool room) {
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

// The record at A6 as one entry (46 bytes, 188 cycles):
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; MOVE.W 6(A6),D0 ; ADD.W 12(A6),D0 ;
//   LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; (the same for y) ; MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ;
//   MOVE.L A0,(w_sprite_ptr).L
// A0 is left on the next entry, D0 on the y pixel.
inline void s38_record_sprite() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));
    { const uint32_t v = RL(CPU.a[6] + 2); if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v); }
    for (uint32_t axis = 0; axis < 4; axis += 2) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 6 + axis));
        s38_entry_put_pixel(room, CPU.a[6] + 12 + axis, EA_D16);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[6] + 10); s38_entry_put_w(room, v); }
    s38_entry_close(room);
}
