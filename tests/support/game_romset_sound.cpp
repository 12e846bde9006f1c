// The sample chips of the synthetic game ROM set. See game_romset.h.
#include "support/game_romset.h"

void vxm_test_game_samples(VxmTestRomset*) {}
