#include "s34_type_a_part_standins.h"

#include "vxm_cpu.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"
#include "support/game_rig.h"
#include "support/program_rom.h"

namespace {

constexpr uint32_t kRoutines[6] = {0x02D424, 0x02D628, 0x02D7C6, 0x02D98E, 0x02DDF0, 0x02E114};

std::vector<TypeAPartCall> calls;

// The address is a template argument so that each override, called without arguments, knows which
// entry it replaces.
template <uint32_t Entry>
void standin() {
    calls.push_back({Entry, CPU.a[6]});
    vxm_rts_op();
}

// The written part routines, seen in the entry log.
void listen(uint32_t entry) {
    for (uint32_t r : kRoutines)
        if (entry == r) calls.push_back({r, CPU.a[6]});
}

}  // namespace

void type_a_part_standins() {
    calls.clear();
    vxm_test_override(0x02DDF0, standin<0x02DDF0>);
    vxm_test_override(0x02E114, standin<0x02E114>);
    vxm_rig_entry_listener = listen;
    vxm_rig_trace_entries(true);
}

const std::vector<TypeAPartCall>& type_a_part_calls() { return calls; }
void type_a_part_calls_clear() {
    calls.clear();
    vxm_rig_trace_entries(true);
}

void type_a_palette_descriptors() {
    const uint32_t loads[] = {TYPE_A_LOAD_MAIN, TYPE_A_LOAD_FIRST, TYPE_A_LOAD_SECOND,
                              TYPE_A_LOAD_THIRD, TYPE_A_LOAD_GLOW,  TYPE_A_LOAD_WRECK};
    // Low words step by 32, from 0x700 for i = 0 to 0x7A0 for i = 5; the fill below takes 0x7C0,
    // so none coincide.
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_rom_poke32(loads[i], 1u << 16 | (0x400 + 32 * (24 + i)));
        vxm_test_rom_poke32(loads[i] + 4, w_pal16_buf);
    }
    vxm_test_rom_poke32(TYPE_A_FILL, 1u << 16 | (0x400 + 32 * 30));
    vxm_test_rom_poke16(TYPE_A_FILL + 4, 0x0421);
}
