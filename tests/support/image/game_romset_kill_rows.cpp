// The kill rows' variant of the program image: the same tables as the image it is built
// on, but for the templates of the ground types whose kills (and part losses) no plain
// run makes. See game_romset.h.
//
// On the plain image these templates mark their hittable parts as shut to the shots
// (status bits 5 and 0 clear), as the long plays' courses were set with them, and give
// them more hit points than a few shots take. On this variant bits 5 and 0 are set and
// the hit points are few (the fan turret's 4, marked as given its 0x600 already; the
// ground core's 0x735, just above its first pod's limit; 4 for the group-6 targets'
// long entries and the seven-part crawler's body), so that a ship that fires along the
// row's line destroys the type, or takes it past its part-loss limit, as layer 1 carries
// it toward the ship.
#include "support/image/game_romset.h"

namespace {

bool kill_rows = false;

}  // namespace

void vxm_test_set_kill_rows(bool on) { kill_rows = on; }
bool vxm_test_kill_rows() { return kill_rows; }

uint32_t vxm_test_kill_rows_status(uint32_t status) { return kill_rows ? status | 0x21000000 : status; }
