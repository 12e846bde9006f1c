// The phase table of the auxiliary multi-part object: each of its twelve entries charges
// its branch and runs its handler; the table's other words are no entries; all eighteen
// routines of the phases and turrets are translated ones in the dispatch table.
#include <gtest/gtest.h>

#include <cstdint>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"

namespace {

constexpr uint32_t FAN_RING = 0x020224, SPRAY = 0x020384, JABS = 0x0204A4, TURRETS = 0x020630;

}  // namespace

// Entry k's handler is entered 10 cycles after the entry (the BRA.W) and starts its
// phase (part 16's bit 7).
TEST(AuxObjectPhaseTable, EachEntryRunsItsHandler) {
    const uint32_t handlers[12] = {FAN_RING, JABS,  FAN_RING, JABS, FAN_RING, JABS,
                                   FAN_RING, SPRAY, TURRETS,  FAN_RING, SPRAY, TURRETS};
    for (uint32_t k = 0; k < 12; ++k) {
        const uint32_t entry = 0x01EFB0 + 4 * k;
        SCOPED_TRACE(entry);
        aux_begin();
        aux_direct();
        vxm_rig_w32(aux_part(16) + 6, 0x30002000);
        ASSERT_EQ(aux_call(entry, 0), 0);
        const auto& log = vxm_rig_entry_log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].address, entry);
        EXPECT_EQ(log[1].address, handlers[k]);
        EXPECT_EQ(log[1].cycles_in - log[0].cycles_in, 10u);
        EXPECT_EQ(vxm_rig_r8(aux_part(16) + 1) & 0x80, 0x80u);
    }
}

// Calls of the table's second words stop as untraced code.
TEST(AuxObjectPhaseTable, OtherWordsAreNoEntries) {
    for (uint32_t at : {0x01EFB2u, 0x01EFE0u}) {
        SCOPED_TRACE(at);
        aux_begin();
        aux_direct();
        vxm_untraced_target = 0;
        EXPECT_EQ(aux_call(at, 0), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, at);
    }
}

// The eighteen entries are translated routines.
TEST(AuxObjectPhaseTable, EighteenTranslatedEntries) {
    const uint32_t entries[] = {0x01EFB0, 0x01EFB4, 0x01EFB8, 0x01EFBC, 0x01EFC0, 0x01EFC4,
                                0x01EFC8, 0x01EFCC, 0x01EFD0, 0x01EFD4, 0x01EFD8, 0x01EFDC,
                                FAN_RING, SPRAY,    JABS,     TURRETS,  0x0206C6, 0x0207FC};
    for (uint32_t at : entries) {
        SCOPED_TRACE(at);
        int real = -1;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == at) real = vxm_routine_info[i].real;
        EXPECT_EQ(real, 1);
    }
}
