// Stand-ins for the part routines of large object type A that are not written yet: the
// main calls each with A6 = the part and relies on A5 and A6 coming back unchanged.
// Each stand-in notes its entry and the part it was given, and returns; the calls of the
// written ones are noted from the rig's entry log, which must be on for them.
#pragma once
#include <cstdint>
#include <vector>

struct TypeAPartCall {
    uint32_t routine;   // the entry address
    uint32_t part;      // A6 at the entry
};

// Puts the stand-ins at 0x02DDF0 and 0x02E114 (after vxm_rig_reset, which removes them;
// 0x02D424, 0x02D628, 0x02D7C6 and 0x02D98E are written), empties the list of calls and
// switches the entry log on.
void type_a_part_standins();
// The calls of the six part routines, in order.
const std::vector<TypeAPartCall>& type_a_part_calls();
// Empties the list and switches the entry log on (afresh).
void type_a_part_calls_clear();

// The palette descriptors that the object's init and defeat routines load (the rig's ROM
// set has none): one block each, in group 1 from block 24 on, from w_pal16_buf; the fill
// descriptor with the colour 0x0421.
void type_a_palette_descriptors();
