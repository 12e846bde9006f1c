// Set A's 37 bullet type initialisers. Each takes its set-B twin's steps, through the
// family bodies of s16_bullet_init.h, with set A's frame picker, frame and code tables,
// update routines and call returns (s15_bullet_chosen.h). Three are not pure twins:
// type 16 starts in colour 0x37 where set B's starts in 0x03; type 27 draws nothing on
// its first frame and holds still as type 24 does (code 0x7199), where set B's draws
// and flies at once; type 30 stores `base_code` and `anim_phase` as two words.
#include "s15_bullet_chosen.h"
#include "s15_bullet_init_a.h"
#include "s16_bullet_init.h"
#include "vxm_ops.h"

namespace {

using Look = BulletInitLook;
using Extra = BulletInitExtra;

// Handed to the family bodies that need a frame picker, direction tables or call returns. The
// flash, code, pulse and hold bodies are called without it and get their few set-A values as plain
// arguments.
const BulletInitSet kSetA = {BULLET_INIT_A_CALL_RET, rc_bullet_frame_pick_a, BULLET_DIR_FRAME_INDEX_A,
                             BULLET_DIR_FLIPS_A};

// Each call return is the initialiser's entry plus its twin's offset; type 27 calls
// nothing. By type: set A's initialiser, set B's.
struct Twin {
    // Entry addresses of the two initialisers; only the distance between them matters to the check
    // below.
    uint32_t a, b;
};
// Indexed by type, so the order of the pairs is fixed. Three slots repeat another type's entry
// because the types share an initialiser: 34 has 17's, 38 has 37's and 39 has 35's, which leaves
// 37 different set-A entries for 40 types. Slot 27 names set B's type 24 entry as its twin, since
// it holds still as that type does.
constexpr Twin kTwins[40] = {
    {0x05166A, 0x0555C4}, {0x0516B4, 0x05560C}, {0x051700, 0x055656}, {0x0527CA, 0x05665A},
    {0x05280E, 0x056698}, {0x052852, 0x0566D6}, {0x052896, 0x056714}, {0x05174C, 0x0556A0},
    {0x052914, 0x05678C}, {0x051798, 0x0556EA}, {0x052A9E, 0x05690A}, {0x051872, 0x0557C2},
    {0x0518AA, 0x0557FA}, {0x051902, 0x055850}, {0x051B6E, 0x055AEE}, {0x051C3A, 0x055BAE},
    {0x051CB4, 0x055C26}, {0x051E22, 0x055D56}, {0x051E6E, 0x055DA0}, {0x051EEE, 0x055E18},
    {0x051FFC, 0x055F16}, {0x05212A, 0x056036}, {0x052188, 0x056092}, {0x052B42, 0x0569A6},
    {0x0521D4, 0x0560DC}, {0x052250, 0x05615A}, {0x0522D2, 0x0561E4}, {0x0523A0, 0x0560DC},
    {0x05243E, 0x0562F6}, {0x052492, 0x056350}, {0x05254C, 0x056400}, {0x0525B0, 0x05645C},
    {0x052608, 0x0564B0}, {0x05266C, 0x05650C}, {0x051E22, 0x055D56}, {0x0526DC, 0x056576},
    {0x05274A, 0x0565E0}, {0x052968, 0x0567DA}, {0x052968, 0x0567DA}, {0x0526DC, 0x056576},
};
// Evaluated by the compiler only; it compares the two call-return tables type by type and stops at
// the first that disagrees.
constexpr bool twin_offsets_hold() {
    for (uint32_t k = 0; k < 40; ++k) {
        const uint32_t b = BULLET_INIT_B_CALL_RET[k];
        const uint32_t a = BULLET_INIT_A_CALL_RET[k];
        // A zero return stands for no call, so it must be zero in both sets; type 27 is tested
        // first because it must be zero whatever set B's entry holds. Otherwise the offset from
        // the entry must match. For type 0 the entries are 0x05166A and 0x0555C4, so set A's
        // return has to lie exactly 0x3F5A below set B's.
        if (k == 27 ? a != 0 : (b == 0 ? a != 0 : a != kTwins[k].a + (b - kTwins[k].b))) return false;
    }
    return true;
}
// A changed entry or call return in one table alone fails the build here. The update addresses in
// the descriptors below and the addresses given to RC_ROUTINE are outside this check and must be
// kept in step by hand.
static_assert(twin_offsets_hold(), "a set-A call returns at its twin's offset from its own entry");

// Short names for the two frame tables; each descriptor below that has a frame table field picks
// one of them.
constexpr uint32_t F1 = BULLET_FRAMES_1_A, F2 = BULLET_FRAMES_2_A;
// The first field is the type number, the same index the call-return table uses. The long packs
// the look: in 0x353083B0 the top byte 0x35 is the colour and the low word 0x83B0 the code. The
// last field is the update routine, which here lies between this type's entry and the next one's.
constexpr BulletConstInit kT00 = {0, false, F1, Look::kAttrCode, 0x353083B0, Extra::kNone, 0x05169C};
constexpr BulletConstInit kT01 = {1, false, F2, Look::kAttrCode, 0x1A3083B6, Extra::kNone, 0x0516E8};
constexpr BulletConstInit kT02 = {2, false, F2, Look::kAttrCode, 0x353083BA, Extra::kNone, 0x051734};
constexpr BulletConstInit kT07 = {7, false, F1, Look::kAttrCode, 0x35308A57, Extra::kNone, 0x051780};
// With kCodeOnly the value is a bare code word, 0x84F3, and carries no colour.
constexpr BulletConstInit kT10 = {10, true, F1, Look::kCodeOnly, 0x84F3, Extra::kPhase, 0x052AD4};
constexpr BulletConstInit kT12 = {12, true, F2, Look::kAttrCode, 0x353085E1, Extra::kNone, 0x0518DE};
// The same starting look as type 22, 0x35308A89; the two part in their second field, their extra
// step and their update routine.
constexpr BulletConstInit kT15 = {15, true, F2, Look::kAttrCode, 0x35308A89, Extra::kTargetDir, 0x051C80};
constexpr BulletConstInit kT16 = {16, true, F1, Look::kAttrCode, 0x37308A5B, Extra::kStage16, 0x051CFC};
constexpr BulletConstInit kT17 = {17, true, F2, Look::kAttrCode, 0x35308034, Extra::kNone, 0x051E56};
constexpr BulletConstInit kT21 = {21, false, F2, Look::kAttrCode, 0x32308A83, Extra::kStageTest, 0x052170};
constexpr BulletConstInit kT22 = {22, false, F2, Look::kAttrCode, 0x35308A89, Extra::kNone, 0x0521BC};
constexpr BulletConstInit kT23 = {23, true, F2, Look::kAttrCode, 0x3530803A, Extra::kPhase, 0x052B7A};
// Types 33 and 35 take kColour08, so the upper half of the value is zero and only the code, 0x71FD
// or 0x7207, is given.
constexpr BulletConstInit kT33 = {33, false, F2, Look::kColour08, 0x000071FD, Extra::kNone, 0x0526AE};
constexpr BulletConstInit kT35 = {35, false, F2, Look::kColour08, 0x00007207, Extra::kNone, 0x05271E};

// Types 3, 4, 5 and 8 share the update routine at 0x052A34, which steps the code by 9, and differ
// in code table and packed start value. That value is two words in one long: 0x001B0001 is 27 and
// 1, 0x00240002 is 36 and 2.
constexpr BulletStepInit kT03 = {3, F1, 0x35, BULLET_T03_CODES_A, 0x001B0001, 0x052A34};
constexpr BulletStepInit kT04 = {4, F1, 0x35, BULLET_T04_CODES_A, 0x00240002, 0x052A34};
constexpr BulletStepInit kT05 = {5, F1, 0x35, BULLET_T05_CODES_A, 0x00240000, 0x052A34};
// The update at 0x0528DA also steps by 9, but through the fixed form of the step where types 3, 4,
// 5 and 8 use the moved one.
constexpr BulletStepInit kT06 = {6, F2, 0x1A, BULLET_T06_CODES_A, 0x001B0001, 0x0528DA};
constexpr BulletStepInit kT08 = {8, F2, 0x35, BULLET_T08_CODES_A, 0x001B0001, 0x052A34};
// Its update at 0x052A6A steps the code by 1, not 9, so its code table and packed value cannot be
// swapped with those above.
constexpr BulletStepInit kT37 = {37, F1, 0, BULLET_T37_CODES_A, 0x00040001, 0x052A6A};

// Types 14 and 18 read one code table and types 19 and 20 another, so an edit to either table
// changes two types; each type still has its own update routine.
constexpr BulletDirInit kT14 = {14, F1, BULLET_T14_CODES_A, 0x051BB4};
constexpr BulletDirInit kT18 = {18, F1, BULLET_T14_CODES_A, 0x051EC6};
constexpr BulletDirInit kT19 = {19, F2, BULLET_T19_CODES_A, 0x051F4E};
constexpr BulletDirInit kT20 = {20, F2, BULLET_T19_CODES_A, 0x05205C};

}  // namespace

// One plain function per initialiser, which the addressed routines at the end enter. The tail call
// ends the function, so nothing placed after it would run.
void vxm_bullet_init_a_t00(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT00); }
void vxm_bullet_init_a_t01(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT01); }
void vxm_bullet_init_a_t02(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT02); }
void vxm_bullet_init_a_t03(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT03); }
void vxm_bullet_init_a_t04(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT04); }
void vxm_bullet_init_a_t05(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT05); }
void vxm_bullet_init_a_t06(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT06); }
void vxm_bullet_init_a_t07(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT07); }
void vxm_bullet_init_a_t08(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT08); }
void vxm_bullet_init_a_t09(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_flash, 0x0517BE); }
void vxm_bullet_init_a_t10(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT10); }
void vxm_bullet_init_a_t11(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_code, 0x85DE, 0x051886); }
void vxm_bullet_init_a_t12(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT12); }
void vxm_bullet_init_a_t13(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_pulse, 0x051926); }
void vxm_bullet_init_a_t14(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir14, kSetA, kT14); }
void vxm_bullet_init_a_t15(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT15); }
void vxm_bullet_init_a_t16(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT16); }
void vxm_bullet_init_a_t17(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT17); }
void vxm_bullet_init_a_t18(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir18, kSetA, kT18); }
// Types 19 and 20 go through one body; the last argument tells them apart, along with the
// descriptor.
void vxm_bullet_init_a_t19(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir19, kSetA, kT19, false); }
void vxm_bullet_init_a_t20(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir19, kSetA, kT20, true); }
void vxm_bullet_init_a_t21(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT21); }
void vxm_bullet_init_a_t22(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT22); }
void vxm_bullet_init_a_t23(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT23); }
void vxm_bullet_init_a_t24(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x7160, false, 0x0521F8); }
// Starts at code 0x7160 like type 24. Its update adds 1 on each held step it does not skip, so the
// fifth reaches 0x7165, which releases the shot and puts the code at 0x7169. Moving the start
// changes how long the shot is held, and a start at or past 0x7165 would miss the equality test.
void vxm_bullet_init_a_t25(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x7160, false, 0x052274); }
void vxm_bullet_init_a_t26(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x716D, true, 0x0522F6); }
// From 0x7199 the fourth held step reaches 0x719D and releases the shot. The update then adds the
// release phase, 0 to 7: with phase 5 the flight begins at 0x71A2 and runs on to 0x71AC before
// returning to 0x719D.
void vxm_bullet_init_a_t27(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x7199, false, 0x0523C4); }
void vxm_bullet_init_a_t28(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_wide, kSetA, 28, 0x05246C); }
void vxm_bullet_init_a_t29(RC_TAIL_SCOPE) {
    // Shares the turn body and the update at 0x052518 with type 36, which passes its own code
    // table and 0x35 in place of 0.
    RC_TAIL_CALL(vxm_bullet_init_turn, kSetA, 29, BULLET_T29_CODES_A, 0, 0x052518);
}
// The trailing true picks the two-word store; types 31 and 32 leave that argument at its default.
// The first codes of the three lie 4 apart: 0x71F1, 0x71F5, 0x71F9.
void vxm_bullet_init_a_t30(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, kSetA, 30, 0x71F1, 0x052576, true); }
void vxm_bullet_init_a_t31(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, kSetA, 31, 0x71F5, 0x0525DA); }
void vxm_bullet_init_a_t32(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, kSetA, 32, 0x71F9, 0x052632); }
void vxm_bullet_init_a_t33(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT33); }
// There is no function for type 34, which enters through type 17's; this one serves type 39 as
// well.
void vxm_bullet_init_a_t35(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, kSetA, kT35); }
void vxm_bullet_init_a_t36(RC_TAIL_SCOPE) {
    RC_TAIL_CALL(vxm_bullet_init_turn, kSetA, 36, BULLET_T36_CODES_A, 0x35, 0x052518);
}
void vxm_bullet_init_a_t37(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, kSetA, kT37); }

// Each address must equal the set-A entry of its type in kTwins. The list runs in address order,
// not type order.
RC_ROUTINE(0x05166A, rc_bullet_init_t00_a) { RC_TAIL_CALL(vxm_bullet_init_a_t00); }
RC_ROUTINE(0x0516B4, rc_bullet_init_t01_a) { RC_TAIL_CALL(vxm_bullet_init_a_t01); }
RC_ROUTINE(0x051700, rc_bullet_init_t02_a) { RC_TAIL_CALL(vxm_bullet_init_a_t02); }
RC_ROUTINE(0x05174C, rc_bullet_init_t07_a) { RC_TAIL_CALL(vxm_bullet_init_a_t07); }
RC_ROUTINE(0x051798, rc_bullet_init_t09_a) { RC_TAIL_CALL(vxm_bullet_init_a_t09); }
RC_ROUTINE(0x051872, rc_bullet_init_t11_a) { RC_TAIL_CALL(vxm_bullet_init_a_t11); }
RC_ROUTINE(0x0518AA, rc_bullet_init_t12_a) { RC_TAIL_CALL(vxm_bullet_init_a_t12); }
RC_ROUTINE(0x051902, rc_bullet_init_t13_a) { RC_TAIL_CALL(vxm_bullet_init_a_t13); }
RC_ROUTINE(0x051B6E, rc_bullet_init_t14_a) { RC_TAIL_CALL(vxm_bullet_init_a_t14); }
RC_ROUTINE(0x051C3A, rc_bullet_init_t15_a) { RC_TAIL_CALL(vxm_bullet_init_a_t15); }
RC_ROUTINE(0x051CB4, rc_bullet_init_t16_a) { RC_TAIL_CALL(vxm_bullet_init_a_t16); }
RC_ROUTINE(0x051E22, rc_bullet_init_t17_a) { RC_TAIL_CALL(vxm_bullet_init_a_t17); }
RC_ROUTINE(0x051E6E, rc_bullet_init_t18_a) { RC_TAIL_CALL(vxm_bullet_init_a_t18); }
RC_ROUTINE(0x051EEE, rc_bullet_init_t19_a) { RC_TAIL_CALL(vxm_bullet_init_a_t19); }
RC_ROUTINE(0x051FFC, rc_bullet_init_t20_a) { RC_TAIL_CALL(vxm_bullet_init_a_t20); }
RC_ROUTINE(0x05212A, rc_bullet_init_t21_a) { RC_TAIL_CALL(vxm_bullet_init_a_t21); }
RC_ROUTINE(0x052188, rc_bullet_init_t22_a) { RC_TAIL_CALL(vxm_bullet_init_a_t22); }
RC_ROUTINE(0x0521D4, rc_bullet_init_t24_a) { RC_TAIL_CALL(vxm_bullet_init_a_t24); }
RC_ROUTINE(0x052250, rc_bullet_init_t25_a) { RC_TAIL_CALL(vxm_bullet_init_a_t25); }
RC_ROUTINE(0x0522D2, rc_bullet_init_t26_a) { RC_TAIL_CALL(vxm_bullet_init_a_t26); }
RC_ROUTINE(0x0523A0, rc_bullet_init_t27_a) { RC_TAIL_CALL(vxm_bullet_init_a_t27); }
RC_ROUTINE(0x05243E, rc_bullet_init_t28_a) { RC_TAIL_CALL(vxm_bullet_init_a_t28); }
RC_ROUTINE(0x052492, rc_bullet_init_t29_a) { RC_TAIL_CALL(vxm_bullet_init_a_t29); }
RC_ROUTINE(0x05254C, rc_bullet_init_t30_a) { RC_TAIL_CALL(vxm_bullet_init_a_t30); }
RC_ROUTINE(0x0525B0, rc_bullet_init_t31_a) { RC_TAIL_CALL(vxm_bullet_init_a_t31); }
RC_ROUTINE(0x052608, rc_bullet_init_t32_a) { RC_TAIL_CALL(vxm_bullet_init_a_t32); }
RC_ROUTINE(0x05266C, rc_bullet_init_t33_a) { RC_TAIL_CALL(vxm_bullet_init_a_t33); }
RC_ROUTINE(0x0526DC, rc_bullet_init_t35_a) { RC_TAIL_CALL(vxm_bullet_init_a_t35); }
RC_ROUTINE(0x05274A, rc_bullet_init_t36_a) { RC_TAIL_CALL(vxm_bullet_init_a_t36); }
// Types 3 to 6, 8, 37, 10 and 23 come last because their entries lie above type 36's.
RC_ROUTINE(0x0527CA, rc_bullet_init_t03_a) { RC_TAIL_CALL(vxm_bullet_init_a_t03); }
RC_ROUTINE(0x05280E, rc_bullet_init_t04_a) { RC_TAIL_CALL(vxm_bullet_init_a_t04); }
RC_ROUTINE(0x052852, rc_bullet_init_t05_a) { RC_TAIL_CALL(vxm_bullet_init_a_t05); }
RC_ROUTINE(0x052896, rc_bullet_init_t06_a) { RC_TAIL_CALL(vxm_bullet_init_a_t06); }
RC_ROUTINE(0x052914, rc_bullet_init_t08_a) { RC_TAIL_CALL(vxm_bullet_init_a_t08); }
// Types 37 and 38 both start here.
RC_ROUTINE(0x052968, rc_bullet_init_t37_a) { RC_TAIL_CALL(vxm_bullet_init_a_t37); }
RC_ROUTINE(0x052A9E, rc_bullet_init_t10_a) { RC_TAIL_CALL(vxm_bullet_init_a_t10); }
RC_ROUTINE(0x052B42, rc_bullet_init_t23_a) { RC_TAIL_CALL(vxm_bullet_init_a_t23); }
