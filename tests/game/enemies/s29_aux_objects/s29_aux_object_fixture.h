// The auxiliary multi-part object on the enemy fixture: its task through the generic
// object task (the init on the first pass), or a task record with 21 parts in scratch
// work RAM for direct calls of its part routines with A5 and A6 set. The ROM tables are
// the image's (game_romset_enemies_29.cpp): the templates, burst times, colour loads,
// fade sources and waypoints, and the shared muzzle table (game_romset_ground_guns.cpp).
//
//   aux_begin();                                   // enemy_begin, the kind, path 3
//   EnemyPass p = aux_start();                     // the init through its first pass
//   aux_direct();                                  // or: record + 21 parts for calls
//   aux_call(0x01F42E, 10);                        // A5 = the record, A6 = part 10
#pragma once
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"

constexpr int AUX_SLOT = 20;
constexpr uint32_t AUX_KIND = 0x9F;                   // the tests' own kind for the object
constexpr uint32_t AUX_INIT = 0x01E96C, AUX_UPDATE = 0x01EA72;
constexpr uint32_t AUX_PATH = 3;
constexpr uint32_t AUX_DIRECT_PARTS = ENEMY_SCRATCH;  // part 0 of aux_direct's object

// enemy_begin, the image's tables of the object in the rig's program ROM, the object's kind with the count word `count_word` (20 as the image has
// it) and stage 0's path AUX_PATH starting at `position` (standing there).
void aux_begin(uint32_t count_word = 20, uint32_t position = 0x30001000);
// The task started in AUX_SLOT (obj_flags 0, path AUX_PATH) and its first pass.
EnemyPass aux_start();
// The object's TaskRecord (AUX_SLOT's record) and part n.
uint32_t aux_record();
uint32_t aux_part(int n);
// For direct calls: AUX_SLOT's record live with count byte 20 and +6 = AUX_DIRECT_PARTS,
// its 21 parts all zero, entry tracing on.
void aux_direct();
// A direct call of `entry` with A5 = aux_record(), A6 = part n; returns as vxm_rig_call.
int aux_call(uint32_t entry, int part);
// The traced calls of `address` since the last aux_direct / aux_call.
std::vector<VxmRigCall> aux_calls(uint32_t address);
// A direct call of `entry` on part n, as aux_call, and its own cycles: the call's less
// those of the calls it made itself (those that pushed a return address in
// [entry, code_to)) and of the routine it ended in (the call that took over its own
// return address). 0 when the call stopped.
uint64_t aux_own_cycles(uint32_t entry, int part, uint32_t code_to);

// Part n's fields for the tests: `using namespace aux_fields;`.
namespace aux_fields {
inline uint32_t r8(int n, uint32_t at) { return vxm_rig_r8(aux_part(n) + at); }
inline uint32_t r16(int n, uint32_t at) { return vxm_rig_r16(aux_part(n) + at); }
inline uint32_t r32(int n, uint32_t at) { return vxm_rig_r32(aux_part(n) + at); }
inline void w8(int n, uint32_t at, uint32_t v) { vxm_rig_w8(aux_part(n) + at, v); }
inline void w16(int n, uint32_t at, uint32_t v) { vxm_rig_w16(aux_part(n) + at, v); }
inline void w32(int n, uint32_t at, uint32_t v) { vxm_rig_w32(aux_part(n) + at, v); }
}  // namespace aux_fields
