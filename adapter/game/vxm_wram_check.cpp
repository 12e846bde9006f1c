// Compiles the work-RAM header on every build, so that an address named twice (or a
// name outside its memory) stops the build even before a routine includes the header.
#include "vxm_wram.h"
