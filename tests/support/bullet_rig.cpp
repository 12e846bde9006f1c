/*
 * Builds bullet records and ROM fixture tables, runs one bullet routine at a time and collects
 * what it wrote. A test resets first, since that points the sprite list at its bank and installs
 * the log capture, then pokes fixtures and records, then runs frames. Records go through the bus
 * and tables into the program ROM image. Each frame rewinds the sprite pointer, calls the routine
 * and reads the entries back from the range the pointer moved over. A cost measurement runs the
 * routine too, but rolls CPU state, work RAM and sprite RAM back afterwards.
 */
#include "support/bullet_rig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "fe_adapter.h"
#include "s15_bullet_walk.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"

namespace {

std::vector<std::string> logged;
void keep_warning(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) logged.emplace_back(text);
}
// Only the log callback is filled in. The object is static because vxm_host keeps pointing at it
// after the reset returns.
const HostCallbacks log_host = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, keep_warning};

}  // namespace

void vxm_bullet_rig_reset() {
    vxm_rig_reset();
    vxm_bullet_walk_reset();
    // Has to follow vxm_rig_reset, which sets vxm_host to null and would drop the capture.
    vxm_host = &log_host;
    logged.clear();
    vxm_rig_w32(w_sprite_base, VXM_BULLET_RIG_BANK);
    vxm_rig_w32(w_sprite_ptr, VXM_BULLET_RIG_BANK);
}

const std::vector<std::string>& vxm_bullet_rig_logged() { return logged; }

uint32_t vxm_bullet_put(uint32_t n, const VxmBulletSpec& s) {
    namespace R = BulletRecord;
    const uint32_t rec = vxm_bullet_record(n);
    vxm_rig_w16(rec + R::status, s.status);
    vxm_rig_w16(rec + R::attr, s.attr);
    vxm_rig_w16(rec + R::code, s.code);
    vxm_rig_w16(rec + R::x, s.x);
    vxm_rig_w16(rec + R::y, s.y);
    vxm_rig_w16(rec + R::sprite_size, s.size);
    vxm_rig_w16(rec + R::off_x, s.off_x);
    vxm_rig_w16(rec + R::off_y, s.off_y);
    vxm_rig_w8(rec + R::speed, s.speed);
    vxm_rig_w8(rec + R::dir, s.dir);
    vxm_rig_w32(rec + R::parent, s.parent);
    vxm_rig_w32(rec + R::parent_offset, s.parent_offset);
    vxm_rig_w16(rec + R::vel_x, s.vel_x);
    vxm_rig_w16(rec + R::vel_y, s.vel_y);
    vxm_rig_w32(rec + R::handler, s.handler);
    return rec;
}

uint16_t vxm_bullet_fixture_frame_code(uint32_t k) { return (uint16_t)(0x1000 + k); }

// Entry 3, for example, gets attr 0x0004, code 0x1003, dy 3 and dx 0xFFFD, the 16-bit form of -3.
void vxm_bullet_frames_fixture(uint32_t table) {
    for (uint32_t k = 0; k < 32; ++k) {
        const uint32_t e = table + 8 * k;
        vxm_test_rom_poke16(e + 0, 0x0004 * (k & 1));
        vxm_test_rom_poke16(e + 2, vxm_bullet_fixture_frame_code(k));
        vxm_test_rom_poke16(e + 4, k);
        vxm_test_rom_poke16(e + 6, (0u - k) & 0xFFFF);
    }
}

void vxm_bullet_velocity_fixture(uint32_t offsets, uint32_t a, uint32_t b) {
    for (uint32_t s = 0; s < 256; ++s) vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, VXM_BULLET_RIG_VEL_BLOCK);
    // With every direction offset 0, any speed and direction lead to the same pair at the block's
    // start.
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(offsets + 2 * d, 0);
    vxm_test_rom_poke32(VXM_BULLET_RIG_VEL_BLOCK, a);
    vxm_test_rom_poke32(VXM_BULLET_RIG_VEL_BLOCK + 4, b);
}

std::vector<VxmBulletSprite> vxm_bullet_sprites() {
    std::vector<VxmBulletSprite> out;
    const uint32_t end = vxm_rig_r32(w_sprite_ptr);
    // The second bound stops the scan after 0x4000 / 16 = 1024 entries, however far the routine
    // moved the pointer. A pointer still at the bank base gives an empty list.
    for (uint32_t e = VXM_BULLET_RIG_BANK; e < end && e < VXM_BULLET_RIG_BANK + 0x4000; e += 16)
        out.push_back({(uint16_t)vxm_rig_r16(e), (uint16_t)vxm_rig_r16(e + 2), (uint16_t)vxm_rig_r16(e + 4),
                       (uint16_t)vxm_rig_r16(e + 6), (uint16_t)vxm_rig_r16(e + 8)});
    return out;
}

VxmBulletFrame vxm_bullet_frame(uint32_t entry) {
    VxmBulletFrame f{};
    vxm_rig_w32(w_sprite_ptr, VXM_BULLET_RIG_BANK);
    const uint32_t a7 = CPU.a[7];
    const int32_t top = CPU.shadow_top;
    // Marks where this call's warnings begin, so that those of earlier frames are not checked
    // again.
    const size_t warnings = logged.size();
    const uint64_t before = CPU.cycles;
    f.code = vxm_test_call(entry);
    f.cycles = CPU.cycles - before;
    f.sprites = vxm_bullet_sprites();
    // Counted after the call, so the routine still sees the old frame number.
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    EXPECT_EQ(CPU.a[7], a7) << "A7 is not back after the call of " << std::hex << entry;
    EXPECT_EQ(CPU.shadow_top, top) << "the shadow stack is not back after the call of " << std::hex << entry;
    for (size_t i = warnings; i < logged.size(); ++i)
        EXPECT_EQ(logged[i].find("rts to unexpected address"), std::string::npos) << logged[i];
    return f;
}

VxmBulletCost vxm_bullet_cost_of(uint32_t entry) {
    // Saved on the heap: the CPU state alone holds the 4096-entry shadow stack.
    const auto cpu = std::make_unique<CpuState>(vxm_cpu);
    const auto wram = std::make_unique<uint8_t[]>(VXM_WORK_RAM_SIZE);
    const auto sprites = std::make_unique<uint8_t[]>(VXM_SPRITE_RAM_SIZE);
    std::memcpy(wram.get(), vxm_work_ram, VXM_WORK_RAM_SIZE);
    std::memcpy(sprites.get(), vxm_sprite_ram, VXM_SPRITE_RAM_SIZE);
    auto* on_entry = vxm_test_entry_observer;
    auto* on_return = vxm_test_return_observer;
    vxm_test_entry_observer = nullptr;
    vxm_test_return_observer = nullptr;
    // Cleared along with the observers so that the measured run leaves no entries in a test's
    // trace log. The copy of the CPU state taken above brings the flag back.
    CPU.trace_enabled = 0;
    CPU.loop_pc = 0;

    VxmBulletCost c{};
    c.code = vxm_test_call(entry);
    // The differences must be taken before vxm_cpu is restored, which also winds the cycle and
    // check point counters back.
    c.cycles = CPU.cycles - cpu->cycles;
    c.check_points = CPU.boundary_count - cpu->boundary_count;
    c.loop_pc = c.check_points ? CPU.loop_pc : 0;

    vxm_test_entry_observer = on_entry;
    vxm_test_return_observer = on_return;
    vxm_cpu = *cpu;
    std::memcpy(vxm_work_ram, wram.get(), VXM_WORK_RAM_SIZE);
    std::memcpy(vxm_sprite_ram, sprites.get(), VXM_SPRITE_RAM_SIZE);
    return c;
}
