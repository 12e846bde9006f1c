// The twin launcher: a body (part 0) on its stage path and MoveScript carrying the hit
// points of the whole object, two pods in bays on either side (parts 1 and 2), four
// armour parts that pass their hits on (3-6, 3 and 4 also the hatches, 5 and 6 the
// places the launch effects are drawn from), a flickering decoration (7) and a part
// that is only placed (8). Once the body is far enough in, a countdown opens both bays:
// each hatch opens, its pod slides out faster and faster and is released as a task of
// kind 0x72 of its own, the hatch closes and a new pod slides back in; two effect
// animations play beside each bay meanwhile. As the hit points fall it starts attached
// effects from its list; destroyed, it scores BCD 0x130 and every part becomes an
// explosion of its own.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "s34_part_records.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 8;                  // part count less one: nine parts whatever A5+4 says

// PartRecord, and the parts from part 0.
constexpr uint32_t kStatus = 0, kAttr = 3, kColour = 2, kCode = 4, kPos = 6, kX = 6, kSize = 10, kOffsets = 12,
                   kHitPoints = 24, kOpenCount = 28, kOpenReload = 29;
constexpr uint32_t kPartBytes = 32, kDecor = 224, kHiddenPart = 256;
// TaskRecord.
constexpr uint32_t kHatchIdxA = 40, kHatchIdxB = 42, kFlare2IdxA = 44, kFlags = 52, kBays = 53, kSpawnList = 54;
constexpr uint32_t kDestroyedBit = 7, kBusyBit = 6;   // of +52
constexpr uint32_t kBothOpening = 0x06;                // +53 bits 1 and 2

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kPodColour = 0x21, kPodFlash = 0x33, kPodHitPoints = 0x0300;
constexpr uint32_t kBodyColour = 0x2B, kBodyFlash = 0x39, kBlinkBelow = 0x0600, kBlinkFrames = 14;
constexpr uint32_t kCollectors = 0x1FFFC, kCollector = 0x7FFF;   // four times 0x7FFF
constexpr uint32_t kBcd = 0x130;
constexpr uint32_t kOpenFromX = 0x2800;
constexpr uint32_t kPodCode = 0x66DA, kPodFrames = 9, kPodBack = 0xF800, kSlideStep = 64;
constexpr uint32_t kReleaseStep = 75, kPodKind = 0x72000000, kPodGroup = 7;
constexpr uint32_t kHatchEnd = 40;
constexpr uint32_t kFlare1Turn = 192, kFlare2Resume = 80, kFlare2LoopEnd = 72, kFlare2LoopStart = 24,
                   kFlare2End = 128, kFlareStart = 28, kFlareStopped = 254;

// The placement constants, added to (or taken from) part 0's position long.
struct Place {
    uint32_t offset;
    bool add;
};
constexpr Place kPlaces[6] = {{0x04000800, true}, {0x03FFF800, true}, {0x04000800, true},
                              {0x03FFF800, true}, {0x03FFF600, false}, {0x04000A00, false}};

// One bay: its parts, hatch frames, bits and fields (side A's row, then side B's), and
// the addresses its copy of the code calls from.
struct Bay {
    uint32_t pod, hatch, frames;
    uint32_t opening, closing, launching;        // bits of +53
    uint32_t flare2_byte, flare2_bit;            // its effect-2 flag
    uint32_t done_mask;                          // ANDed into word +52 when closing ends
    uint32_t frame_off, step, x_off, hatch_idx, flare2_idx, flare1_idx, flare_count;
    uint32_t start_ret;                          // the return of its task start
};
constexpr Bay kBayRows[2] = {
    {32, 96, TWIN_LAUNCHER_HATCH_A, 1, 3, 5, kBays, 7, 0xBFF7, 28, 32, 36, kHatchIdxA, 44, 45, 48, 0x02B74C},
    {64, 128, TWIN_LAUNCHER_HATCH_B, 2, 4, 6, kFlags, 1, 0xBFEF, 30, 34, 38, kHatchIdxB, 46, 47, 50, 0x02B888},
};

// One side's launch effects, drawn from part 5 (side A) or part 6 (side B).
struct Flares {
    uint32_t flare1_bit, flare2_byte, flare2_bit;   // flag bits (effect 1's in +52)
    bool flare2_odd;                                 // effect 2 drawn on odd frames
    bool attr_word;                                  // the entry's attribute word, else its colour byte
    uint32_t add1, add2;                             // position additions of effects 1 and 2
    uint32_t flare1_idx, flare2_idx, count, divider;
    uint32_t ret1, ret2;                             // the returns of their staging adds
};
constexpr Flares kFlares[2] = {
    {0, kBays, 7, false, false, 0x05FFFE00, 0x05FFFEC0, 45, 44, 48, 49, 0x02B912, 0x02B982},
    {2, kFlags, 1, true, true, 0x06000200, 0x06000140, 47, 46, 50, 51, 0x02BA14, 0x02BA84},
};
constexpr uint32_t kFlareColour = 0x0E, kFlareAttr = 0x0E34;

// BTST #bit,off(A5): true when set.
bool task_bit(uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + off), bit);
}
// BTST #0,(w_frame_count+1).L: true on odd frames.
bool odd_frame() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    return btst_b(RB(w_frame_count + 1), 0);
}
void task_bit_set(uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + off, bit);
}
void task_bit_clear(uint32_t off, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + off, bit);
}

// The hatch takes the frame entry at its index: MOVE.W idx(A5),D0 ; LEA frames(PC),A0 ;
// MOVE.W 0(A0,D0.W),4(hatch) ; MOVE.W 2(A0,D0.W),10(hatch) ; MOVE.L 4(A0,D0.W),12(hatch).
void hatch_frame(const Bay& b) {
    const uint32_t hatch = CPU.a[6] + b.hatch;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + b.hatch_idx));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, b.frames);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(hatch + kCode, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(hatch + kSize, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(hatch + kOffsets, RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[0])));
}

// MOVE.W off(A5),D0 ; ADD.W D0,6(pod): the pod's x moved by a task word.
void pod_x_add(const Bay& b, uint32_t off) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + off));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + b.pod + kX, CPU.d[0]);
}

// Opening, on even frames: five hatch frames, then launching begins with the effects.
void bay_opening(const Bay& b) {
    if (RC_BCC_FOLDED(!task_bit(kBays, b.opening))) return;            // BEQ.S close
    if (RC_BCC_FOLDED(odd_frame())) return;                             // BNE.S close
    hatch_frame(b);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + b.hatch_idx, 8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + b.hatch_idx), kHatchEnd);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;                         // BNE.S close
    task_bit_clear(kBays, b.opening);
    task_bit_set(kBays, b.launching);
    task_bit_set(b.flare2_byte, b.flare2_bit);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + b.flare2_idx);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + b.flare1_idx);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + b.flare_count);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + b.step, 1);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + b.x_off);
}

// Closing, every frame: the hatch frames back on even frames, then the new pod slides
// in 64 a frame; when it is home the bay is idle and the countdown runs again.
void bay_closing(const Bay& b) {
    if (RC_BCC_FOLDED(!task_bit(kBays, b.closing))) return;            // BEQ.S launch
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + b.hatch_idx));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                             // BEQ.S slide
        if (!RC_BCC_FOLDED(odd_frame())) {                             // BNE.S podx
            RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + b.hatch_idx, 8);
            hatch_frame(b);
            RC_BRA_FOLDED();                                           // BRA.S podx
        }
    } else {
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + b.x_off, kSlideStep);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                         // BNE.S podx
            RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[5] + kFlags, b.done_mask);
        }
    }
    pod_x_add(b, b.x_off);
}

// Launching, before the release test: the pod moves by the offset it had, the offset
// grows by the step and the step by one; the pod's frame steps through three codes.
void bay_launch_step(const Bay& b) {
    pod_x_add(b, b.x_off);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + b.step));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + b.x_off, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + b.step, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + b.frame_off));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPodCode);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + b.pod + kCode, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + b.frame_off, 3);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + b.frame_off), kPodFrames);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                             // BNE.S step
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + b.frame_off);
    }
}

// The spawn block of a released pod: its position, frame offset, step and launcher.
void bay_release_block(const Bay& b) {
    task_bit_clear(kBays, b.launching);
    task_bit_set(kBays, b.closing);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + b.pod + kPos));
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, RW(CPU.a[5] + b.frame_off));
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); move_w_m(w_spawn_params + 6, RW(CPU.a[5] + b.step));
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_spawn_params + 8, CPU.a[6]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPodGroup);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPodKind);
}

// After the release, whether or not a task was started: the bay's pod back in place.
void bay_reset(const Bay& b) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + b.step);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + b.frame_off);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + b.x_off, kPodBack);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + b.pod + kCode, kPodCode);
}

// The staging entry just added (A0 past it): its attribute, then code, position, size
// and display offsets from the frame entry at `table` + the index byte. With no room the
// add wrote nothing and the edits are left out; their cycles and registers stay.
void flare_entry(const Flares& f, bool room, uint32_t idx, uint32_t table, uint32_t add) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, f.attr_word ? 2 : 1));
    if (room) {
        if (f.attr_word) move_w_m(CPU.a[0] - 14, kFlareAttr);
        else move_b_m(CPU.a[0] - 14, kFlareColour);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + idx));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, table);
    const uint32_t e = CPU.a[1] + rc_sx_w(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    if (room) move_w_m(CPU.a[0] - 12, RW(e));
    RC_CYC(vxm_t_addi(EA_D16, 4));
    if (room) addi_l_m(CPU.a[0] - 10, add);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    if (room) move_w_m(CPU.a[0] - 6, RW(e + 2));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));
    if (room) move_l_m(CPU.a[0] - 4, RL(e + 4));
}

// Effect 1's divider: every third frame its index moves on (sending effect 2 to its
// ending at index 192); past its 32nd entry it stops.
void flare1_advance(const Flares& f) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + f.divider));
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + f.divider, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;                         // BNE.S e2
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + f.divider);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + f.flare1_idx), kFlare1Turn);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                              // BNE.S adv
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + f.flare2_idx, kFlare2Resume);
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + f.flare1_idx, 8);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return;                         // BCC.S e2
    task_bit_clear(kFlags, f.flare1_bit);
}

// Effect 2's counter, which starts effect 1 on its 28th frame, and its index: 0-72,
// then 32-72 over and over until effect 1 sends it to 80, from where it ends at 128.
void flare2_advance(const Flares& f) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + f.count));
    if (!RC_BCC_FOLDED(vxm_cond(CC_MI))) {                              // BMI.S even
        RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + f.count), kFlareStart);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                          // BNE.S inc
            task_bit_set(kFlags, f.flare1_bit);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + f.count, kFlareStopped);
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + f.divider);
        }
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + f.count, 1);
    }
    if (RC_BCC_FOLDED(odd_frame())) return;                             // BNE.S next
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + f.flare2_idx), kFlare2LoopEnd);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                              // BNE.S e2adv
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + f.flare2_idx, kFlare2LoopStart);
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + f.flare2_idx, 8);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + f.flare2_idx), kFlare2End);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;                         // BNE.S next
    task_bit_clear(f.flare2_byte, f.flare2_bit);
}

}  // namespace

// Init: part 0 from its entry and placed on its path, then parts 1-8 each from its
// entry (parts 4 and 6 mirrored), the damage list and the bay fields. Returns with A6
// at part 8. A task given fewer than nine cells ends at once, before it writes one.
//   02B36A LEA $02B2C2(PC),A0 ; MOVEQ #0,D7 ; 02B370 JSR (rc_part_setup_n).L ;
//   02B376 JSR (rc_motion_path_start).L ; then for parts 1-8 (entries $02B336, $02B336, $02B2FA,
//   $02B2FA, $02B2DE, $02B2DE, $02B316, $02B326): LEA 32(A6),A6 ; LEA entry(PC),A0 ; MOVEQ #0,D7 ;
//   JSR (rc_part_setup_n).L (at 02B386, 02B396, 02B3A6, 02B3B6, 02B3CA, 02B3DA, 02B3EE, 02B3FE),
//   with ADDQ.B #4,3(A6) after parts 4 and 6 ; 02B404 MOVE.L #$02B352,54(A5) ; CLR.W 28(A5) ;
//   CLR.W 30(A5) ; CLR.W 40(A5) ; CLR.W 42(A5) ; CLR.W 44(A5) ; CLR.W 52(A5) ; 02B424 RTS
RC_ROUTINE(0x02B36A, rc_twin_launcher_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    struct Entry {
        uint32_t from, ret;
        bool mirrored;
    } const entries[8] = {{TWIN_LAUNCHER_POD_PART, 0x02B38C, false},   {TWIN_LAUNCHER_POD_PART, 0x02B39C, false},
                          {TWIN_LAUNCHER_HATCH_PART, 0x02B3AC, false}, {TWIN_LAUNCHER_HATCH_PART, 0x02B3BC, true},
                          {TWIN_LAUNCHER_REAR_PART, 0x02B3D0, false},  {TWIN_LAUNCHER_REAR_PART, 0x02B3E0, true},
                          {TWIN_LAUNCHER_DECOR_PART, 0x02B3F4, false}, {TWIN_LAUNCHER_HIDDEN_PART, 0x02B404, false}};
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_LAUNCHER_BODY_PART);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x02B376, rc_part_setup_n);
    RC_JSR_L(0x02B37C, rc_motion_path_start);
    for (const Entry& e : entries) {
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, e.from);
        RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
        RC_JSR_L(e.ret, rc_part_setup_n);
        if (e.mirrored) { RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttr, 4); }
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, TWIN_LAUNCHER_DAMAGE_LIST);
    for (uint32_t off : {28u, 30u, kHatchIdxA, kHatchIdxB, kFlare2IdxA, kFlags}) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + off);
    }
    RC_RTS();
}

// Update: see the file's head; the steps in this order every frame. The bays and the
// effects are the same code for both sides (side A's copy first), from the tables above.
//   02B442 JSR (rc_motion_script_run).L ; BTST #7,52(A5) ; BEQ.S alive ; MOVEQ #8,D6 ;
//   02B452 BRA.W rc_parts_explode_until_done ;
//   02B456 alive: JSR (rc_ground_window_test).L ; BCC.S pods ; JMP (rc_048b0c).L ;
//   02B464 pods: (pod 1, then pod 2 from 02B48C) MOVEQ #$1C,D1 ; AND.B 32(A6),D1 ; BEQ.S nohit ;
//   EORI.B #$33,34(A6) ; ANDI.B #$E3,32(A6) ; 02B478 JSR (rc_kill_award).L ; MOVE.W #$300,56(A6) ;
//   BRA.S next ; nohit: MOVE.B #$21,34(A6) ;
//   02B4B4 body: MOVE.B (A6),D1 ; OR.B 96(A6),D1 ; OR.B 128(A6),D1 ; OR.B 160(A6),D1 ; OR.B 192(A6),D1 ;
//   ANDI.B #$1C,D1 ; 02B4CA BEQ.W bodynohit ; ANDI.B #$E3,(A6) ; ANDI.B #$E3,96(A6) ... 192(A6) ;
//   MOVE.L #$1FFFC,D7 ; SUB.W 120(A6),D7 ; SUB.W 152(A6),D7 ; SUB.W 184(A6),D7 ; SUB.W 216(A6),D7 ;
//   MOVE.W #$7FFF,120(A6) ... 216(A6) ; 02B518 JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; BNE.S nz ;
//   MOVEQ #$2B,D0 ; nz: EORI.B #$39,D0 ; SUB.W D7,24(A6) ; 02B52E BPL.S colour ;
//   MOVE.L #$130,D0 ; 02B536 JSR (rc_kill_award_chain).L ; TST.W (w_bullet_cancel_obj).L ;
//   BMI.S marked ; LEA 32(A6),A6 ; MOVEQ #0,D0 ; 02B54A JSR (rc_pool_a9f6_spawn).L ; LEA 32(A6),A6 ;
//   MOVEQ #0,D0 ; 02B556 JSR (rc_pool_a9f6_spawn).L ; LEA -64(A6),A6 ; 02B560 marked: BSET #7,52(A5) ;
//   LEA $02BBBE(PC),A4 ; MOVEQ #8,D6 ; 02B56C BRA.W rc_parts_rebuild_from_list ;
//   02B570 bodynohit: MOVEQ #$2B,D0 ; CMPI.W #$600,24(A6) ; BCC.S colour ; MOVEQ #14,D2 ;
//   AND.W (w_frame_count).L,D2 ; BNE.S colour ; CLR.B D0 ;
//   02B586 colour: MOVE.B D0,2(A6) ; MOVE.B D0,98(A6) ; MOVE.B D0,130(A6) ; MOVE.B D0,162(A6) ;
//   MOVE.B D0,194(A6) ; 02B59A BSR.W rc_spawn_list_call ; MOVE.L 6(A6),D0 ; (MOVE.L D0,D1 ;
//   ADDI.L #$04000800,D1 ; MOVE.L D1,38(A6) ; the same with #$03FFF800 to 70, #$04000800 to 102,
//   #$03FFF800 to 134, SUBI.L #$03FFF600 to 166, SUBI.L #$04000A00 to 198) ; MOVE.L D0,230(A6) ;
//   MOVE.L D0,262(A6) ;
//   02B5F2 BTST #6,52(A5) ; BNE.S bays ; CMPI.W #$2800,6(A6) ; BLE.S bays ; SUBQ.B #1,28(A6) ;
//   BNE.S bays ; ORI.B #6,53(A5) ; MOVE.B 29(A6),28(A6) ; BSET #6,52(A5) ;
//   02B61A bays: TST.W (w_motion_freeze).L ; 02B620 BNE.W draw ;
//   02B624 side A, 02B760 side B: open: BTST #open,53(A5) ; BEQ.S close ; BTST #0,(w_frame_count+1).L ;
//   BNE.S close ; (hatch frame) ; ADDQ.W #8,idx(A5) ; CMPI.W #40,idx(A5) ; BNE.S close ;
//   BCLR #open,53(A5) ; BSET #launch,53(A5) ; BSET #e2 flag ; CLR.B e2idx(A5) ; CLR.B e1idx(A5) ;
//   CLR.B count(A5) ; MOVE.W #1,step(A5) ; CLR.W xoff(A5) ;
//   close: BTST #close,53(A5) ; BEQ.S launch ; TST.W idx(A5) ; BEQ.S slide ;
//   BTST #0,(w_frame_count+1).L ; BNE.S podx ; SUBQ.W #8,idx(A5) ; (hatch frame) ; BRA.S podx ;
//   slide: ADDI.W #64,xoff(A5) ; BNE.S podx ; ANDI.W #mask,52(A5) ; podx: MOVE.W xoff(A5),D0 ;
//   ADD.W D0,6(pod) ;
//   launch: BTST #launch,53(A5) ; BEQ.W next ; MOVE.W xoff(A5),D0 ; ADD.W D0,6(pod) ;
//   MOVE.W step(A5),D0 ; ADD.W D0,xoff(A5) ; ADDQ.W #1,step(A5) ; MOVE.W foff(A5),D0 ;
//   ADDI.W #$66DA,D0 ; MOVE.W D0,4(pod) ; ADDQ.W #3,foff(A5) ; CMPI.W #9,foff(A5) ; BNE.S st ;
//   CLR.W foff(A5) ; st: CMPI.W #75,step(A5) ; BNE.S next ; BCLR #launch,53(A5) ;
//   BSET #close,53(A5) ; MOVE.L 6(pod),(w_spawn_params).L ; MOVE.W foff(A5),(w_spawn_params+4).L ;
//   MOVE.W step(A5),(w_spawn_params+6).L ; MOVE.L A6,(w_spawn_params+8).L ; MOVEQ #7,D0 ;
//   MOVE.L #$72000000,D3 ; JSR (rc_task_start_with_block).L (02B746, 02B882) ; CLR.W step(A5) ;
//   CLR.W foff(A5) ; MOVE.W #$F800,xoff(A5) ; MOVE.W #$66DA,4(pod) ;
//   (hatch frame: MOVE.W idx(A5),D0 ; LEA frames(PC),A0 ; MOVE.W 0(A0,D0.W),4(hatch) ;
//   MOVE.W 2(A0,D0.W),10(hatch) ; MOVE.L 4(A0,D0.W),12(hatch)) ;
//   02B89C draw: LEA 224(A6),A6 ; 02B8A0 JSR (rc_oddframe_step4_main).L ; LEA -224(A6),A6 ;
//   02B8AA JSR (rc_sprite_add_obj).L ; (LEA 32(A6),A6 ; JSR (rc_sprite_add_obj).L) x 6 ;
//   LEA -32(A6),A6 ; TST.W (w_motion_freeze).L ; 02B8F6 BNE.W done ;
//   02B8FA side A (A6 = part 5), 02B9F8 LEA 32(A6),A6 and side B (part 6):
//   e1: BTST #e1 flag ; BEQ.S e2 ; BTST #0,(w_frame_count+1).L ; BNE.S div ; (entry at $02BCBC) ;
//   div: MOVE.B div(A5),D0 ; ADDQ.B #1,div(A5) ; CMPI.B #2,D0 ; BNE.S e2 ; CLR.B div(A5) ;
//   CMPI.B #192,e1idx(A5) ; BNE.S adv ; MOVE.B #80,e2idx(A5) ; adv: ADDQ.B #8,e1idx(A5) ;
//   BCC.S e2 ; BCLR #e1 flag ;
//   e2: BTST #e2 flag ; BEQ.W next ; BTST #0,(w_frame_count+1).L ; BNE.S (side B: BEQ.S) ctr ;
//   (entry at $02BC3C) ; ctr: TST.B count(A5) ; BMI.S even ; CMPI.B #28,count(A5) ; BNE.S inc ;
//   BSET #e1 flag ; MOVE.B #254,count(A5) ; CLR.B div(A5) ; inc: ADDQ.B #1,count(A5) ;
//   even: BTST #0,(w_frame_count+1).L ; BNE.S next ; CMPI.B #72,e2idx(A5) ; BNE.S e2adv ;
//   MOVE.B #24,e2idx(A5) ; e2adv: ADDQ.B #8,e2idx(A5) ; CMPI.B #128,e2idx(A5) ; BNE.S next ;
//   BCLR #e2 flag ;
//   (entry: JSR (rc_staging_a_add_obj).L (02B90C, 02B97C, 02BA0E, 02BA7E) ; MOVE.B #$0E,-14(A0)
//   (side B: MOVE.W #$0E34,-14(A0)) ; MOVEQ #0,D0 ; MOVE.B idx(A5),D0 ; LEA table(PC),A1 ;
//   MOVE.W 0(A1,D0.W),-12(A0) ; ADDI.L #add,-10(A0) ; MOVE.W 2(A1,D0.W),-6(A0) ;
//   MOVE.L 4(A1,D0.W),-4(A0)) ;
//   02BAFA done: RTS
RC_ROUTINE(0x02B442, rc_twin_launcher_update) {
    bool room;
    RC_JSR_L(0x02B448, rc_motion_script_run);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kFlags), kDestroyedBit), 0x02B44E, 0x02B456);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 8);
    RC_BRA_BODY(0x02B452, 0x02C63A, rc_parts_explode_until_done);
    RC_LABEL(0x02B456);
    RC_JSR_L(0x02B45C, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02B45C, 0x02B464);
    RC_JMP_TAIL(rc_obj_task_end);

    // The pods: a hit flashes the pod and awards, but never reaches the body.
    RC_LABEL(0x02B464);
    for (uint32_t pod : {kPartBytes, 2 * kPartBytes}) {
        RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + pod));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                          // BEQ.S nohit
            RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + pod + kColour, kPodFlash);
            RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + pod, kHitClear);
            RC_JSR_L(pod == kPartBytes ? 0x02B47E : 0x02B4A6, rc_kill_award);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + pod + kHitPoints, kPodHitPoints);
            RC_BRA_FOLDED();                                            // BRA.S next
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + pod + kColour, kPodColour);
        }
    }

    // The body with the armour's hits.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kStatus));
    for (uint32_t p = 3; p <= 6; ++p) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPartBytes * p));
    }
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitMarks);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02B4CA, 0x02B570);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    for (uint32_t p = 3; p <= 6; ++p) {
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPartBytes * p, kHitClear);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kCollectors);
    for (uint32_t p = 3; p <= 6; ++p) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kPartBytes * p + kHitPoints));
    }
    for (uint32_t p = 3; p <= 6; ++p) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPartBytes * p + kHitPoints, kCollector);
    }
    RC_JSR_L(0x02B51E, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                              // BNE.S nz
        RC_CYC(VXM_T_MOVEQ); moveq(0, kBodyColour);
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kBodyFlash);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02B52E, 0x02B586);

    // Destroyed: the award, an item at each pod, and every part an explosion of its own.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBcd);
    RC_JSR_L(0x02B53C, rc_kill_award_chain);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02B542, 0x02B560);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x02B550, rc_pool_a9f6_spawn);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x02B55C, rc_pool_a9f6_spawn);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 2 * kPartBytes);
    RC_LABEL(0x02B560);
    task_bit_set(kFlags, kDestroyedBit);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, TWIN_LAUNCHER_WRECK_LIST);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 8);
    RC_BRA_TAIL(rc_parts_rebuild_from_list);

    // No hit: the body blinks on two frames of sixteen once it is worn down.
    RC_LABEL(0x02B570);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBodyColour);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kBlinkBelow);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02B578, 0x02B586);
    RC_CYC(VXM_T_MOVEQ); moveq(2, kBlinkFrames);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B582, 0x02B586);
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);
    RC_LABEL(0x02B586);
    for (uint32_t p : {0u, 3u, 4u, 5u, 6u}) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPartBytes * p + kColour, CPU.d[0]);
    }
    RC_BSR(0x02B59E, rc_spawn_list_call);

    // The parts placed around part 0, each by one addition of a packed position.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));
    for (uint32_t p = 1; p <= 6; ++p) {
        const Place& pl = kPlaces[p - 1];
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);
        RC_CYC(vxm_t_addi(EA_DN, 4));
        if (pl.add) addi_l(1, pl.offset); else subi_l(1, pl.offset);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPartBytes * p + kPos, CPU.d[1]);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kDecor + kPos, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kHiddenPart + kPos, CPU.d[0]);

    // The open countdown, also while frozen: both bays open together.
    RC_BCC_FWD(task_bit(kFlags, kBusyBit), 0x02B5F8, 0x02B61A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kOpenFromX);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02B600, 0x02B61A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kOpenCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B606, 0x02B61A);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kBays, kBothOpening);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kOpenCount, RB(CPU.a[6] + kOpenReload));
    task_bit_set(kFlags, kBusyBit);

    // The bays, side A then side B; each phase sees the flags as the one before left them.
    RC_LABEL(0x02B61A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02B620, 0x02B89C);
    for (const Bay& b : kBayRows) {
        bay_opening(b);
        bay_closing(b);
        if (RC_BCCW_FOLDED(!task_bit(kBays, b.launching))) continue;    // BEQ.W next
        bay_launch_step(b);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + b.step), kReleaseStep);
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) continue;                    // BNE.S next
        bay_release_block(b);
        RC_JSR_L(b.start_ret, rc_task_start_with_block);
        bay_reset(b);
    }

    // Drawing: the decoration on odd frames, then parts 0-6.
    RC_LABEL(0x02B89C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kDecor);
    RC_JSR_L(0x02B8A6, rc_oddframe_step4_main);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kDecor);
    RC_JSR_L(0x02B8B0, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8BA, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8C4, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8CE, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8D8, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8E2, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);
    RC_JSR_L(0x02B8EC, rc_sprite_add_obj);

    // The launch effects, side A's from part 5, side B's from part 6.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPartBytes);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02B8F6, 0x02BAFA);
    for (const Flares& f : kFlares) {
        if (&f != &kFlares[0]) { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes); }
        if (!RC_BCC_FOLDED(!task_bit(kFlags, f.flare1_bit))) {          // BEQ.S e2
            if (!RC_BCC_FOLDED(odd_frame())) {                          // BNE.S div
                room = vxm_staging_list_room(RL(w_stage_ptr_a), VXM_STAGING_LIST_A);
                RC_JSR_L(f.ret1, rc_staging_a_add_obj);
                flare_entry(f, room, f.flare1_idx, TWIN_LAUNCHER_FLARE1_FRAMES, f.add1);
            }
            flare1_advance(f);
        }
        if (RC_BCCW_FOLDED(!task_bit(f.flare2_byte, f.flare2_bit))) continue;   // BEQ.W next
        if (!RC_BCC_FOLDED(odd_frame() != f.flare2_odd)) {              // BNE.S (B: BEQ.S) ctr
            room = vxm_staging_list_room(RL(w_stage_ptr_a), VXM_STAGING_LIST_A);
            RC_JSR_L(f.ret2, rc_staging_a_add_obj);
            flare_entry(f, room, f.flare2_idx, TWIN_LAUNCHER_FLARE2_FRAMES, f.add2);
        }
        flare2_advance(f);
    }
    RC_LABEL(0x02BAFA);
    RC_RTS();
}
