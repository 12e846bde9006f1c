// The drawing of the object at the start of part pool C: the spiral formation's 71
// pieces and its two picture parts, and two pairs of fixed 32 x 32 sprites on flags of
// the pool's first cell. The formation's own update outputs no sprites; slot 57's pool
// task calls this once a frame, after the object tasks, and it writes SpriteEntry
// records straight into the sprite list.
//
// The game writes its entries without counting them; like every other writer here it
// asks the capacity guard (s08_sprite_guard.h) before each one, so a full bank costs the
// same cycles but writes nothing and leaves the pointer where it is.
#include "s08_sprite_guard.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t CELL = 32;
constexpr uint32_t PIECES_M1 = 70;                  // cells 0-70 are the pieces
constexpr uint32_t PICTURE_A = 71 * CELL;           // 0x8E0 from cell 0
constexpr uint32_t PICTURE_B = 72 * CELL;           // 0x900
constexpr uint32_t PICTURE_B_DELAY = PICTURE_B + 16;
constexpr uint32_t PIXEL_MASK = 0x03FF;

// One cell at A6 as a SpriteEntry at A0: attribute and code, then (x + off_x) >> 6 and
// (y + off_y) >> 6 from 16-bit sums, then the size; entry +10..+15 are not written.
// Leaves A1 = A6 + 16, D0 = the position long written, A0 16 on (unless the bank is full).
//   LEA 2(A6),A1 ; MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,D0 ; MOVE.W (A1)+,4(A0) ; SWAP D0 ;
//   ADD.W (A1)+,D0 ; SWAP D0 ; ADD.W (A1)+,D0 ; LSR.L #6,D0 ; ANDI.W #$03FF,D0 ;
//   MOVE.L D0,(A0)+ ; ADDQ.L #8,A0                                         (30 bytes)
void draw_cell() {
    uint32_t a0 = CPU.a[0], a1, v;
    const bool room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_lea(EA_D16)); a1 = CPU.a[6] + 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(a1); a1 += 4;
    if (room) { move_l_m(a0, v); a0 += 4; } else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(a1)); a1 += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(a1); a1 += 2; if (room) move_w_m(a0 + 4, v); else tst_w(v);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(a1)); a1 += 2;
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(a1)); a1 += 2;
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, PIXEL_MASK);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) { move_l_m(a0, CPU.d[0]); a0 += 4; } else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) a0 += 8;
    CPU.a[0] = a0;
    CPU.a[1] = a1;
}

// The pieces' turns (the draw, LEA 32(A6),A6 and the DBRA taken, its check point at
// `dbra_at`) passed as plain memory work, as far as no check point of theirs can reach
// the cycle limit, the cells lie in work RAM and the list has room for their entries
// inside one plain page (so no write watch is installed): nothing runs between the
// turns, so only the state the last leaves is seen. Each turn's cycles, check point and
// instructions are counted; A0, A1, A6, D0 and D7 move on; N and Z of the last position
// long with V and C clear, X from its LSR.L. The turn whose check point can reach the
// limit, the last and any past the list's room run as written.
constexpr uint64_t DRAW_CYCLES =
    vxm_t_lea(EA_D16) + vxm_t_move(EA_POSTINC, EA_POSTINC, 4) + vxm_t_move(EA_POSTINC, EA_DN, 4) +
    vxm_t_move(EA_POSTINC, EA_D16, 2) + 2 * VXM_T_SWAP + 2 * vxm_t_alu_to_dn(EA_POSTINC, 2) + vxm_t_shift(4, 6) +
    vxm_t_andi(EA_DN, 2) + vxm_t_move(EA_DN, EA_POSTINC, 4) + vxm_t_addq(EA_AN, 4);
constexpr uint64_t PIECE_TURN = DRAW_CYCLES + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
constexpr uint32_t ENTRY = 16, WORK_RAM_END = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
void pieces_in_one_step(uint32_t dbra_at) {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    uint64_t most = vxm_one_step_turns(PIECE_TURN);
    if (most > (c.d[7] & 0xFFFF)) most = c.d[7] & 0xFFFF;       // DBRAs still taken
    const uint32_t a6 = c.a[6], a0 = c.a[0];
    if ((a6 & 1) || a6 < VXM_WORK_RAM_FIRST || a6 > WORK_RAM_END - ENTRY) return;
    const uint64_t cells = (WORK_RAM_END - ENTRY - a6) / CELL + 1;
    if (most > cells) most = cells;
    uint8_t* const list = vxm_one_step_page(page(a0));
    const uint32_t room_end = vxm_sprite_list_limit();
    if (!list || (a0 & 1) || a0 >= room_end) return;
    const uint64_t in_page = (0x10000 - (a0 & 0xFFFF)) / ENTRY, with_room = (room_end - a0 + ENTRY - 1) / ENTRY;
    if (most > in_page) most = in_page;
    if (most > with_room) most = with_room;
    if (most == 0) return;
    const RamByte* cell = ram(vxm_work_ram) + (a6 - VXM_WORK_RAM_FIRST);
    RamByte* entry = ram(list) + (a0 & 0xFFFF);
    uint32_t position = 0, d0 = 0;
    for (uint64_t k = 0; k < most; ++k, cell += CELL, entry += ENTRY) {
        ram_put32(entry, ram_be32(cell + 2));
        const uint32_t xy = ram_be32(cell + 6);
        ram_put16(entry + 8, ram_be16(cell + 10));
        const uint32_t x = (xy >> 16) + ram_be16(cell + 12), y = xy + ram_be16(cell + 14);
        position = (x & 0xFFFF) << 16 | (y & 0xFFFF);
        d0 = (position >> 6 & 0xFFFF0000u) | (position >> 6 & PIXEL_MASK);
        ram_put32(entry + 4, d0);
    }
    const uint32_t n = (uint32_t)most;
    // Each turn's fourteen instructions, run one by one on the 68000.
    vxm_one_step_charge(PIECE_TURN * n, n, dbra_at, 14 * (uint64_t)n);
    c.a[6] = a6 + CELL * n;
    c.a[1] = c.a[6] - CELL + 16;
    c.a[0] = a0 + ENTRY * n;
    move_w_nf(7, c.d[7] - n);   // the DBRAs' count
    // The last piece's position as its LSR.L and ANDI.W leave D0, X with it.
    move_l_nf(0, position);
    lsr_l(0, 6);
    andi_w_nf(0, PIXEL_MASK);
    tst_l(CPU.d[0]);
}

// One fixed 32 x 32 entry from immediates (code 0x5E9D, size 0x0202), x and y in pixels.
//   MOVE.L #attr_code,(A0)+ ; MOVE.L #xy,(A0)+ ; MOVE.W #$0202,(A0) ; ADDQ.L #8,A0  (18 bytes)
void draw_fixed(uint32_t attr, uint32_t x, uint32_t y) {
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    const uint32_t attr_code = attr << 16 | 0x5E9D, xy = x << 16 | y;
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); if (room) move_l_m(CPU.a[0], attr_code); else tst_l(attr_code);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); if (room) move_l_m(CPU.a[0] + 4, xy); else tst_l(xy);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); if (room) move_w_m(CPU.a[0] + 8, 0x0202); else tst_w(0x0202);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) CPU.a[0] += 16;
}

// BTST #bit,d16(A2): a flag bit of a cell's first byte.
void test_flag(uint32_t offset, uint32_t bit) {
    RC_CYC(offset ? vxm_t_btst_mem(EA_D16, true) : vxm_t_btst_mem(EA_IND, true));
    btst_b(RB(CPU.a[2] + offset), bit);
}

}  // namespace

// No arguments; changes D0, D7, A0, A1, A2 and A6. While pieces are still on their way
// they are all drawn; once all have arrived they are drawn only while picture part B's
// delay (cell 72 +16) runs, and only then can the first fixed pair appear. A piece that
// has left the band is still drawn where it stopped.
RC_ROUTINE(0x020D1C, rc_pool_c_head_draw) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_part_pool_c);                               // LEA (w_part_pool_c).L,A6
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[6]);                         // MOVEA.L A6,A2
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));                                 // TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x020D26, 0x020E42);                                   // BPL.S not active
    test_flag(0, 1);                                                                   // BTST #1,(A2): the drawing mark
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020D2C, 0x020E42);                                   // BEQ.S not marked
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // MOVEA.L (w_sprite_ptr).L,A0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_formation_count));                       // TST.W (w_formation_count).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020D3A, 0x020D66);                                   // BEQ.S all arrived
    RC_CYC(VXM_T_MOVEQ); moveq(7, PIECES_M1);                                          // MOVEQ #70,D7
    RC_LABEL(0x020D3E);
    pieces_in_one_step(0x020D60);
    draw_cell();
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += CELL;                                       // LEA 32(A6),A6
    RC_DBRA(7, 0x020D60, 0x020D3E);                                                    // DBRA D7,pieces
    RC_BRA_FWD(0x020D64, 0x020DBE);                                                    // BRA.S second pair
    RC_LABEL(0x020D66);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[2] + PICTURE_B_DELAY));               // TST.W $910(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020D6A, 0x020DE8);                                   // BEQ.S pictures only
    RC_CYC(VXM_T_MOVEQ); moveq(7, PIECES_M1);                                          // MOVEQ #70,D7
    RC_LABEL(0x020D6E);
    pieces_in_one_step(0x020D90);
    draw_cell();
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += CELL;                                       // LEA 32(A6),A6
    RC_DBRA(7, 0x020D90, 0x020D6E);                                                    // DBRA D7,pieces
    test_flag(0, 3);                                                                   // BTST #3,(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020D98, 0x020DBE);                                   // BEQ.S second pair
    draw_fixed(0x0004, 0xD2, 0xC3);                                                    // the first pair, flipped in y
    draw_fixed(0x000C, 0x9E, 0xC3);
    RC_LABEL(0x020DBE);
    test_flag(0, 2);                                                                   // BTST #2,(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020DC2, 0x020DE8);                                   // BEQ.S pictures
    draw_fixed(0x0000, 0xD2, 0x0D);                                                    // the second pair
    draw_fixed(0x0008, 0x9E, 0x0D);
    RC_LABEL(0x020DE8);
    test_flag(PICTURE_A, 1);                                                           // BTST #1,$8E0(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020DEE, 0x020E12);                                   // BEQ.S part B
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[2] + PICTURE_A);                           // LEA $8E0(A2),A6
    draw_cell();
    RC_LABEL(0x020E12);
    test_flag(PICTURE_B, 1);                                                           // BTST #1,$900(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020E18, 0x020E3C);                                   // BEQ.S done
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[2] + PICTURE_B);                           // LEA $900(A2),A6
    draw_cell();
    RC_LABEL(0x020E3C);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_sprite_ptr, CPU.a[0]);           // MOVE.L A0,(w_sprite_ptr).L
    RC_LABEL(0x020E42);
    RC_RTS();
}
