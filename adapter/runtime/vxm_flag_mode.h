// The one switch between the two builds of the translated code's flags. In the plain
// build an instruction whose flags no later instruction, check point or state hash can
// read leaves them out, for speed: the flagless forms of vxm_ops.h (`move_w_nf`). The
// full-flag build (CMake option VXM_FULL_FLAGS) computes them all the same, as the plain
// instruction forms do: its state hashes, compared frame by frame with the plain build's
// (scripts/full_flags_compare.sh), show every flag dropped where something reads it.
// A form that leaves flags out tests VXM_FULL_FLAGS itself.
#pragma once

#ifndef VXM_FULL_FLAGS
#define VXM_FULL_FLAGS 0
#endif
