// The program image's tables of the group-2 enemy types built so far: the ground
// emplacement that opens and fires bursts and the three-part turret with sweeping
// volleys. See game_romset.h. Their kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEmplacementInit = 0x0136C2, kEmplacementUpdate = 0x01373A;
constexpr uint32_t kEmplacementBlock = 0x0136F6, kEmplacementTemplate = 0x01370C;
constexpr uint32_t kEmplacementOffsets = 0x013A2E;
constexpr uint32_t kTurretInit = 0x013DF6, kTurretUpdate = 0x013EEA;
constexpr uint32_t kTurretMirror = 0x013E78, kTurretTemplate = 0x013E84;

// A long part entry: colour 0x39, `code` 32 x 32 centred on the offsets `offsets`, a hit
// box of 32 x 32 on it, `hp_bytes` (hit points, then the two bytes +26/+27) and the long
// +28.
void long_entry(uint8_t* rom, uint32_t at, uint16_t code, uint32_t offsets, uint32_t hp_bytes, uint32_t last) {
    vxm_test_poke32(rom, at, 0xC0003900);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, hp_bytes);
    vxm_test_poke32(rom, at + 24, last);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_group2_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EMPLACEMENT_KIND, kEmplacementInit, kEmplacementUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TURRET3_KIND, kTurretInit, kTurretUpdate, 2);
}

// rc_opening_emplacement_init: the emplacement's set-up block: a wait of 0x40 frames and 0x60 after each
// cycle, the other three quadrants 32 pixels right, below and both of the first, a
// first burst 9 frames after opening, twelve bursts a phase.
void vxm_test_block_for_emplacement_init(uint8_t* rom) {
    const uint8_t block[22] = {0, 0, 0x40, 0x60, 0x00, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x0C, 0x00, 0x00};
    for (uint32_t i = 0; i < 22; ++i) vxm_test_poke8(rom, kEmplacementBlock + i, block[i]);
}

// rc_opening_emplacement_init (through rc_part_setup): the emplacement's one long entry, colour 0x39, the
// closed picture, a 64 x 64 hit box, 0x600 hit points; an empty spawn list.
void vxm_test_template_for_emplacement_init(uint8_t* rom) {
    vxm_test_poke32(rom, kEmplacementTemplate, 0xC0003900);
    vxm_test_poke16(rom, kEmplacementTemplate + 4, 0x9435);
    vxm_test_poke16(rom, kEmplacementTemplate + 6, 0x0101);
    vxm_test_poke32(rom, kEmplacementTemplate + 8, 0xF800F800);
    vxm_test_poke32(rom, kEmplacementTemplate + 12, 0x08000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 16, 0x08000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 20, 0x06000000);
    vxm_test_poke32(rom, kEmplacementTemplate + 24, 0);
    vxm_test_poke16(rom, kEmplacementTemplate + 28, 0x8000);
}

// rc_opening_emplacement_update: the seven muzzles of a burst, in a row across the emplacement's front.
void vxm_test_offsets_for_emplacement_burst(uint8_t* rom) {
    for (uint32_t k = 0; k < 7; ++k)
        vxm_test_poke32(rom, kEmplacementOffsets + 4 * k, ((0xFD00u + 0x100 * k) & 0xFFFF) << 16 | 0x0400);
}

// rc_sweeping_turret_init (through rc_part_setup): the turret's three long entries: the body, two
// steps from open; the second part with the life 0x0400; the third with the sweep steps
// +4 and -3 and the starting directions 0x80 and 0x90. An empty spawn list.
void vxm_test_template_for_turret3_init(uint8_t* rom) {
    long_entry(rom, kTurretTemplate, 0x95AD, 0xF800F800, 0x7FFF0000, 0);
    long_entry(rom, kTurretTemplate + 28, 0x95C0, 0xF8000000, 0x7FFF0000, 0x04000000);
    long_entry(rom, kTurretTemplate + 56, 0x95C4, 0x0000F800, 0x7FFF04FD, 0x80900000);
    vxm_test_poke16(rom, kTurretTemplate + 84, 0x8000);
}

// rc_sweeping_turret_init: the mirrored offsets of parts 0 and 1 and the mirrored boxes of parts 1 and 2.
void vxm_test_mirror_for_turret3_init(uint8_t* rom) {
    vxm_test_poke16(rom, kTurretMirror, 0x0000);
    vxm_test_poke16(rom, kTurretMirror + 2, 0xF800);
    vxm_test_poke32(rom, kTurretMirror + 4, 0x04000400);
    vxm_test_poke32(rom, kTurretMirror + 8, 0x04000400);
}

// The pictures of the emplacement (closed 0x9435 to open 0x9507, 30 apart, the last one
// taking the 16 codes after it) and of the three-part turret (its closed-to-open run
// 0x9585-0x95BD and the two side parts' codes), framed squares as the panel sprites are.
void vxm_test_sprites_for_group2_guns(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x9435, 0x9507 + 16);
    vxm_test_framed_sprites(set, 0x9585, 0x95BD + 8);
    vxm_test_framed_sprites(set, 0x95C0, 0x95C8);
}

// ---- The invisible formation starter, the object spawner and the break-ups ----------

namespace {

constexpr uint32_t kFormationInit = 0x014262, kFormationUpdate = 0x0143CA;
constexpr uint32_t kFormationBlock = 0x0144D0, kFormationTableA = 0x0144EC, kFormationTableB = 0x01450C;
constexpr uint32_t kFormationOffsets = 0x01452C, kFormationParams = 0x0145AC;
constexpr uint32_t kSpawnerInit = 0x01672A, kSpawnerUpdate = 0x016774, kSpawnerTemplate = 0x0167E0;
constexpr uint32_t kBreakup6Init = 0x016480, kBreakup6AltInit = 0x016550, kBreakup7Init = 0x016594;
constexpr uint32_t kBreakupUpdate = 0x01651C;
// The fixed explosion object (kind 5) and the drifting object-table explosion.
constexpr uint32_t kExplosionUpdate = 0x053FF6;
constexpr uint32_t kDriftInit = 0x05432E, kDriftUpdate = 0x0543E6;

// An offset (dx, dy) as the long that one 32-bit addition adds to a position.
uint32_t offset_long(int32_t dx, int32_t dy) { return (uint32_t)(dx * 65536 + dy); }

}  // namespace

// rc_obj_task: the ObjectTypeTable entries of the formation starter (one part), the
// spawner (one part) and the break-ups (six, six and seven pieces).
void vxm_test_group2_starter_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FORMATION_KIND, kFormationInit, kFormationUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SPAWNER_KIND, kSpawnerInit, kSpawnerUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_BREAKUP6_KIND, kBreakup6Init, kBreakupUpdate, 5);
    vxm_test_put_object_kind(rom, VXM_TEST_BREAKUP6_ALT_KIND, kBreakup6AltInit, kBreakupUpdate, 5);
    vxm_test_put_object_kind(rom, VXM_TEST_BREAKUP7_KIND, kBreakup7Init, kBreakupUpdate, 6);
}

// rc_obj_task: kinds that are started but whose own routines no one has built: 0xCA and
// 0xCB, which the formation starter starts, and 0xCC, which large object F's end starts in
// slot group 5. They take kind 5's entry, the fixed explosion object (the init long at its
// count word).
void vxm_test_started_kinds_for_obj_task(uint8_t* rom) {
    for (uint32_t kind : {VXM_TEST_FORMATION_KIND_A, VXM_TEST_FORMATION_KIND_B, VXM_TEST_LARGE_F_END_KIND}) {
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind, EXPLOSION_OBJ_COUNT);
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind + 4, kExplosionUpdate);
    }
}

// rc_objtab_spawn: object-table type 0xB4, which the formation starter releases. No
// routine of it is built yet: it takes type 0x93's entry, the drifting explosion.
void vxm_test_type_b4_for_objtab_spawn(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TYPE_B4, kDriftInit);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TYPE_B4 + 4, kDriftUpdate);
}

// rc_formation_starter_init: the part block: an active part that releases its first object 16 updates
// after its start, from entry 15 (index 30) down; the rest 0.
void vxm_test_part_block_for_formation_init(uint8_t* rom) {
    vxm_test_poke32(rom, kFormationBlock, 0x80000010);
    vxm_test_poke16(rom, kFormationBlock + 4, 30);
    for (uint32_t at = kFormationBlock + 6; at < kFormationBlock + 28; at += 2) vxm_test_poke16(rom, at, 0);
}

// rc_formation_starter_update: the tile addresses of tables A and B (a row of 16 cells each, B's 64 words
// below A's), the offsets of each entry's pair (A above the part, B below it, a column
// 16 pixels apart per entry) and the parameter pairs (0: the drifting explosion that
// type 0xB4 stands in for takes no further meaning from them).
void vxm_test_tables_for_formation_update(uint8_t* rom) {
    for (uint32_t e = 0; e < 16; ++e) {
        vxm_test_poke16(rom, kFormationTableA + 2 * e, 0x0100 + 4 * e);
        vxm_test_poke16(rom, kFormationTableB + 2 * e, 0x0180 + 4 * e);
        vxm_test_poke32(rom, kFormationOffsets + 8 * e, offset_long(0x0400 * (int32_t)e - 0x1E00, -0x0600));
        vxm_test_poke32(rom, kFormationOffsets + 8 * e + 4, offset_long(0x0400 * (int32_t)e - 0x1E00, 0x0600));
        vxm_test_poke32(rom, kFormationParams + 8 * e, 0);
        vxm_test_poke32(rom, kFormationParams + 8 * e + 4, 0);
    }
}

// rc_object_spawner_init (through rc_part_setup): the spawner's one short entry, never drawn (words +2
// and +4 zero). The word after it is the count word of the gunship kind's init.
void vxm_test_template_for_spawner_init(uint8_t* rom) {
    vxm_test_poke32(rom, kSpawnerTemplate, 0x00000000);
    vxm_test_poke16(rom, kSpawnerTemplate + 4, 0x0000);
    vxm_test_poke16(rom, kSpawnerTemplate + 6, 0x0101);
    vxm_test_poke32(rom, kSpawnerTemplate + 8, 0);
    vxm_test_poke32(rom, kSpawnerTemplate + 12, 0);
}

namespace {

// The first break-up's fragment type bytes, entry k of its table: types 0-3 in turn. On
// the other drops' variants entries 5 and 3, which its pieces 0 and 2 read
// (the pieces count down), the two pieces that stand on the screen where the long play
// meets it (the break-ups start at the block the slot's last writer left), take two of
// the types that no plain table names, the plain types 5-7 and the aimed types 8-15
// (bytes 0xF7 down to 0xF0), by the variant's bonus kind.
uint8_t breakup_fragment_type(uint32_t k) {
    static const uint8_t other[11] = {0x05, 0x07, 0xF7, 0xF6, 0xF5, 0xF4, 0xF3, 0xF2, 0xF1, 0xF0, 0x06};
    const int kind = vxm_test_other_drops();
    if (kind < 0 || (k != 5 && k != 3)) return (uint8_t)(k & 3);
    return other[(2 * kind + (k == 3)) % 11];
}

}  // namespace

// rc_breakup6_init, rc_breakup6_alt_init: the six pieces' status addends (the explosion
// kinds), countdowns 0 to 10 (the first shows at once, each later one while those before
// it still show), fragment types 0-3 and offsets on a ring around the position.
void vxm_test_tables_for_breakup6_init(uint8_t* rom) {
    static const int32_t ring[6][2] = {{-0x400, -0x400}, {0x400, -0x400}, {-0x600, 0}, {0x600, 0}, {-0x400, 0x400}, {0x400, 0x400}};
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_poke8(rom, 0x016478 + k, k);
        vxm_test_poke8(rom, 0x01657C + k, 5 - k);
        vxm_test_poke16(rom, 0x0164F2 + 2 * k, 2 * k);
        vxm_test_poke8(rom, 0x0164FE + k, breakup_fragment_type(k));
        vxm_test_poke32(rom, 0x016504 + 4 * k, offset_long(ring[k][0], ring[k][1]));
    }
}

// rc_breakup7_init: the seven pieces' attribute addends (staging list B throughout),
// status addends, drift (speed 8, seven directions apart), countdowns 0 to 12, fragment
// types and offsets along a line.
void vxm_test_tables_for_breakup7_init(uint8_t* rom) {
    for (uint32_t k = 0; k < 7; ++k) {
        vxm_test_poke8(rom, 0x016582 + k, k);
        vxm_test_poke8(rom, 0x01658A + k, k);
        vxm_test_poke16(rom, 0x01660E + 2 * k, 0x0800 + 9 * k);
        vxm_test_poke16(rom, 0x01661C + 2 * k, 2 * k);
        vxm_test_poke8(rom, 0x01662A + k, k & 3);
        vxm_test_poke32(rom, 0x016632 + 4 * k, offset_long(0x0300 * (int32_t)k - 0x0900, 0x0100 * (int32_t)k - 0x0300));
    }
}
