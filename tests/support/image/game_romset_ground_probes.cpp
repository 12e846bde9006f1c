// The ground-probe variants of the image: the first stage's shadows test the ground
// under them, and one more row runs the movement-script commands that no other row's
// script holds. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "vxm_wram.h"

namespace {

int ground_probes = -1;

// The handlers of each stage table, in the order the variants take them: the form A and
// form B shadows' probes (the tile's attribute word non-zero, from 0x5000 on, 0x38-0x3B
// in its colour bits) and the player shadows' tests (the tile word zero, below 0x5000).
constexpr uint32_t kFormAProbes[3] = {0x05A13E, 0x05A148, 0x05A152};
constexpr uint32_t kFormBProbes[3] = {0x05A230, 0x05A23A, 0x05A244};
constexpr uint32_t kPlayerTests[2] = {0x0589A8, 0x0589B2};

// The commands row: a homing vehicle of type 8 (as the image's rows of triggers 680 and
// 720, its path further along x), at trigger 130, after the first homing row. Its script
// first sets speed 0x10 (a leading 0x82 or 0x83 would be the path's prefix), then sets
// the head's flip (0x82 0), runs the two one-byte commands without effect (0x83, 0x87),
// packs the words 0x0008 and 0x000F into the head's timer word +30 (0x86: 0, as its
// template left it), and then drives in direction 0x20 for 48 frames over and over (0x80
// 2 jumps back to the direction entry), so that it never stands for the homing drive.
const VxmTestEnemyRow kCommandsRow = {
    VXM_TEST_HOMING8_KIND, 130, 0, 0x40002800,
    {0xC0, 0x10, 0x82, 0x00, 0x83, 0x87, 0x86, 30, 0x00, 0x08, 0x00, 0x0F, 0x20, 0x30, 0x80, 0x02}};

}  // namespace

void vxm_test_set_ground_probes(int k) { ground_probes = k; }
int vxm_test_ground_probes() { return ground_probes; }

const VxmTestEnemyRow* vxm_test_ground_probes_row() { return ground_probes < 0 ? nullptr : &kCommandsRow; }

uint32_t vxm_test_ground_probe(uint32_t table, uint32_t stage) {
    if (ground_probes < 0 || stage != 0) return 0;
    if (table == SHADOW_A_STAGE_HANDLERS) return kFormAProbes[ground_probes % 3];
    if (table == SHADOW_B_STAGE_HANDLERS) return kFormBProbes[ground_probes % 3];
    return kPlayerTests[ground_probes % 2];
}
