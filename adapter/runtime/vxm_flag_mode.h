// The one switch between the two builds of the translated code's flags. In the plain
// build an instruction whose flags no later instruction, check point or state hash can
// read leaves them out, for speed, under a comment saying so. The full-flag build
// (CMake option VXM_FULL_FLAGS) computes them all the same, as the plain instruction
// forms do: its state hashes, compared frame by frame with the plain build's, show every
// flag dropped where something reads it.
//
//   RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 0; RC_DROPPED_FLAGS(nz_l(0));  // flags dropped for speed ...
//
// A form or helper that leaves flags out tests VXM_FULL_FLAGS itself (`if constexpr`).
#pragma once

#ifndef VXM_FULL_FLAGS
#define VXM_FULL_FLAGS 0
#endif

// The flag work of an instruction whose flags are dropped for speed: done only in the
// full-flag build, where it sets what the plain form would.
#if VXM_FULL_FLAGS
#define RC_DROPPED_FLAGS(...) \
    do {                      \
        __VA_ARGS__;          \
    } while (0)
#else
#define RC_DROPPED_FLAGS(...) ((void)0)
#endif
