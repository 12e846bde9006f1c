// The large explosion objects (kinds 0x8A and 0x90): one family of generic object tasks
// whose parts are explosion pieces going off one after another. Their inits and updates
// differ only in the part count, the per-part words and the bursts, so both kinds run
// the same bodies here with their own addresses.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// The per-part words of one kind, part k at index k.
struct VxmBlastParts {
    int parts;
    const uint16_t* delays;    // +16: frames before the piece's script starts
    const uint16_t* drifts;    // +26/+27: speed byte, 64-step direction byte
};

// Steps 1-4 of the init: status, attribute, position, delay and drift words of every
// part (A6 = part 0, A5 = the task).
void vxm_blast_parts_fill(const VxmBlastParts& k);
// Step 5 with the fragment attribute already in D0.b, and the task's word +22 cleared.
void vxm_blast_fragment_attr(int parts);
// Step 8: `parts` passes of three fragment spawns and one explosion begin each, the first
// pass at the 68000 address `at`; the last begin is a jump, whose return ends the init.
void vxm_blast_passes(RC_TAIL_SCOPE, int parts, uint32_t at);
// The update: the explosion step on every part in turn from the entry `at`, the last by
// a jump.
void vxm_blast_update(RC_TAIL_SCOPE, int parts, uint32_t at);
