// Stand-ins for the part routines of large object type A that are not written yet: the
// main calls each with A6 = the part and relies on A5 and A6 coming back unchanged.
// Each stand-in notes its entry and the part it was given, and returns.
#pragma once
#include <cstdint>
#include <vector>

struct TypeAPartCall {
    uint32_t routine;   // the entry address
    uint32_t part;      // A6 at the entry
};

// Puts the stand-ins at 0x02D424, 0x02D628, 0x02D7C6, 0x02D98E, 0x02DDF0 and 0x02E114
// (after vxm_rig_reset, which removes them) and empties the list of calls.
void type_a_part_standins();
const std::vector<TypeAPartCall>& type_a_part_calls();
void type_a_part_calls_clear();

// The palette descriptors that the object's init and defeat routines load (the rig's ROM
// set has none): one block each, in group 1 from block 24 on, from w_pal16_buf; the fill
// descriptor with the colour 0x0421.
void type_a_palette_descriptors();
