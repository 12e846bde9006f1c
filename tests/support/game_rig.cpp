/*
 * Drives translated routines on a synthetic machine and records what they do. A reset comes first:
 * it loads or restores the program image, clears the machine and installs the rig's frame hook.
 * Calls then run until they return or until a long jump to vxm_run_env stops them. The logs are
 * file-level vectors filled by observers and hooks that the runtime calls during a run. The check
 * point, interrupt and stop recorders all use the single vxm_test_frame_hook, so installing one
 * replaces another, along with the normal frame handling and its frame limit.
 */
#include "support/game_rig.h"

#include <csetjmp>
#include <cstring>

#include <gtest/gtest.h>

#include "fe_platform.h"
#include "support/program_rom.h"
#include "support/romset_builder.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_one_step.h"
#include "vxm_spin.h"
#include "vxm_task_table.h"
#include "vxm_test_hooks.h"
#include "vxm_video.h"

VxmRig vxm_rig;
void (*vxm_rig_entry_listener)(uint32_t entry) = nullptr;

namespace {

std::vector<VxmRigCall> entry_log;
// Indices are kept instead of pointers because entry_log may move its elements when it grows.
std::vector<size_t> entry_open;   // indices of traced calls not yet returned

void record_entry(uint32_t entry) {
    VxmRigCall c{};
    c.address = entry;
    // Both counts start equal, so a call that never returns shows a span of 0 cycles.
    c.cycles_in = c.cycles_out = vxm_cpu.cycles;
    std::memcpy(c.d, vxm_cpu.d, sizeof c.d);
    std::memcpy(c.a, vxm_cpu.a, sizeof c.a);
    c.ret = vxm_bus_read32(vxm_cpu.a[7]);
    entry_open.push_back(entry_log.size());
    entry_log.push_back(c);
    // The listener runs last and finds the new call already at the end of the log.
    if (vxm_rig_entry_listener) vxm_rig_entry_listener(entry);
}

// Closes the innermost open call of this routine; calls above it that never came back
// (left by a long jump through them) are dropped from the open list.
void record_return(uint32_t entry) {
    while (!entry_open.empty()) {
        VxmRigCall& c = entry_log[entry_open.back()];
        entry_open.pop_back();
        if (c.address == entry) {
            c.cycles_out = vxm_cpu.cycles;
            c.returned = true;
            return;
        }
    }
}
std::vector<uint32_t> jump_log;
void record_jump(uint32_t target) { jump_log.push_back(target); }

// Image of the program ROM taken after the first load. While it is empty, no reset has run yet in
// this process.
std::vector<uint8_t> default_program;

// The arrays the ROM set unpacks into are 30 MB that every test process fills once:
// backed by huge pages where the system offers them, they fault in 2 MB at a time
// instead of 4 KB (nothing changes where it does not).
void huge_pages(void* p, size_t n) {
    // Rounds the start up and the end down to 2 MB, so only whole huge pages inside the array are
    // advised. An array at 0x100000 of 0x500000 bytes gives 0x200000 to 0x600000; one that holds
    // no whole page gives nothing.
    const uintptr_t from = ((uintptr_t)p + 0x1FFFFF) & ~(uintptr_t)0x1FFFFF;
    const uintptr_t to = ((uintptr_t)p + n) & ~(uintptr_t)0x1FFFFF;
    if (to > from) fe_plat_advise_huge_pages((void*)from, to - from);
}

void rig_frame() {
    ++vxm_rig.frames;
    vxm_video_vblank();
    vxm_input_latch_set(vxm_rig.latch[0], vxm_rig.latch[1]);
    if (vxm_rig.on_frame) vxm_rig.on_frame();
    // Comes last because longjmp does not return: on_frame has run by then and may still raise the
    // limit for this very frame.
    if (vxm_rig.frames >= vxm_rig.frame_limit) longjmp(vxm_run_env, VXM_STOP_HOST);
}

}  // namespace

void vxm_rig_reset() {
    vxm_rig_entry_listener = nullptr;
    if (default_program.empty()) {
        // The advice is given before the load, since it is the first write to a page that faults
        // it in.
        huge_pages(vxm_sprite_pixels, sizeof vxm_sprite_pixels);
        huge_pages(vxm_layer_tiles0, sizeof vxm_layer_tiles0);
        huge_pages(vxm_layer_tiles1, sizeof vxm_layer_tiles1);
        huge_pages(vxm_layer_tiles2, sizeof vxm_layer_tiles2);
        huge_pages(vxm_sample_rom, sizeof vxm_sample_rom);
        vxm_test_romset_load_default();
        default_program.assign(vxm_program_rom, vxm_program_rom + VXM_PROGRAM_ROM_SIZE);
    } else {
        // Later resets copy back only the program ROM, which undoes a test's pokes without
        // unpacking the whole set again.
        std::memcpy(vxm_program_rom, default_program.data(), VXM_PROGRAM_ROM_SIZE);
    }
    vxm_board_reset();
    vxm_video_reset();
    vxm_cpu_reset();
    vxm_cpu.a[7] = 0x110000;
    vxm_cpu.sr = 0x27;
    vxm_host = nullptr;
    vxm_test_override_clear();
    vxm_task_body_override_clear();
    vxm_test_frame_hook = rig_frame;
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    vxm_rig = VxmRig{0, 600, {0xFFFF, 0xF7FF}, nullptr};
    // Follows vxm_cpu_reset because it also sets the trace flag inside the CPU state.
    vxm_rig_trace_entries(false);
    vxm_rig_trace_jumps(false);
}

// Switching off empties the jump log but leaves the entry trace as it is. The observer is removed
// only if it is this rig's own.
void vxm_rig_trace_jumps(bool on) {
    jump_log.clear();
    if (on) {
        vxm_rig_trace_entries(true);
        vxm_test_jump_observer = record_jump;
    } else if (vxm_test_jump_observer == record_jump) {
        vxm_test_jump_observer = nullptr;
    }
}

const std::vector<uint32_t>& vxm_rig_jumps() { return jump_log; }

int vxm_rig_jumps_to(uint32_t address) {
    int n = 0;
    for (uint32_t t : jump_log) n += t == address;
    return n;
}

// Both directions empty the log, so a test must read its results before switching the trace off.
void vxm_rig_trace_entries(bool on) {
    entry_log.clear();
    entry_open.clear();
    vxm_cpu.trace_enabled = on;
    vxm_test_entry_observer = on ? record_entry : nullptr;
    vxm_test_return_observer = on ? record_return : nullptr;
}

int vxm_rig_entry_calls(uint32_t address) {
    int n = 0;
    for (auto& c : entry_log) n += c.address == address;
    return n;
}

const std::vector<VxmRigCall>& vxm_rig_entry_log() { return entry_log; }

// Calls that never returned are left out. If a routine calls itself, the inner call's cycles count
// in both spans.
uint64_t vxm_rig_entry_cycles(uint32_t address) {
    uint64_t total = 0;
    for (auto& c : entry_log)
        if (c.address == address && c.returned) total += c.cycles_out - c.cycles_in;
    return total;
}

int vxm_rig_call(uint32_t entry) { return vxm_test_call(entry); }
int vxm_rig_call_fn(VxmRoutineFn fn) { return vxm_test_call_fn(fn); }

namespace {
// Hands the slot list to pass_body; it points at the caller's vector and is set anew by each
// vxm_rig_pass.
const std::vector<int>* pass_slots;
void pass_body() {
    for (int slot : *pass_slots) {
        CPU.a[5] = 0x100002 + 64 * (uint32_t)slot;
        // Read just before each slot's turn, so a task can enable or disable a later slot in the
        // same pass. Slot 2 has its record at 0x100082 and its table entry at 0x00044A; status
        // 0x8000 runs it, 0xC000 skips it.
        const uint32_t status = RW(CPU.a[5]);
        if ((status & 0x8000) && !(status & 0x4000)) {
            vxm_push_return(0x000ACC);
            CPU.jump_pc = 0x000AC8;
            vxm_dispatch(0x00043A + 8 * (uint32_t)slot);
            // A non-zero unwind depth gives up one level here and ends the pass: the remaining
            // slots do not run, and vxm_rig_pass still returns 0.
            if (CPU.unwind_depth) {
                --CPU.unwind_depth;
                return;
            }
        }
    }
}
}  // namespace

int vxm_rig_pass(const std::vector<int>& slots) {
    pass_slots = &slots;
    // A stop inside a task jumps back here with its non-zero code, which becomes the result.
    const int code = setjmp(vxm_run_env);
    if (code != 0) return code;
    pass_body();
    return 0;
}

void vxm_rig_w8(uint32_t a, uint32_t v) { vxm_bus_write8(a, v); }
void vxm_rig_w16(uint32_t a, uint32_t v) { vxm_bus_write16(a, v); }
void vxm_rig_w32(uint32_t a, uint32_t v) { vxm_bus_write32(a, v); }
uint32_t vxm_rig_r8(uint32_t a) { return vxm_bus_read8(a); }
uint32_t vxm_rig_r16(uint32_t a) { return vxm_bus_read16(a); }
uint32_t vxm_rig_r32(uint32_t a) { return vxm_bus_read32(a); }

// Reads sprite RAM directly, high byte first. Bank and index wrap to 0-3 and 0-1023: bank 1, index
// 2 starts at offset 0x4020, and index 1024 is entry 0 again.
VxmRigSprite vxm_rig_sprite(int bank, int index) {
    VxmRigSprite s{};
    const uint32_t base = (uint32_t)(bank & 3) * 0x4000 + (uint32_t)(index & 1023) * 16;
    for (int i = 0; i < 8; ++i)
        s.word[i] = (uint16_t)(vxm_sprite_ram[base + 2 * i] << 8 | vxm_sprite_ram[base + 2 * i + 1]);
    return s;
}

uint32_t vxm_rig_cell(uint32_t address) { return vxm_bus_read32(address); }
uint32_t vxm_rig_text_cell(int row, int column) {
    // A row takes 256 bytes, or 64 cells of 4 bytes; row 2, column 3 is at 0x70420C.
    return vxm_bus_read32(0x704000 + (uint32_t)row * 256 + (uint32_t)column * 4);
}

std::vector<uint32_t> vxm_rig_returns_of(uint32_t address) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : entry_log)
        if (c.address == address) out.push_back(c.ret);
    return out;
}

namespace {
std::vector<uint32_t> check_point_log;
uint32_t check_point_from, check_point_to;
void record_check_point() {
    if (vxm_cpu.loop_pc >= check_point_from && vxm_cpu.loop_pc < check_point_to)
        check_point_log.push_back(vxm_cpu.loop_pc);
    // Rearmed even for a branch outside the range; otherwise the trace would end at the first one
    // it filters out.
    vxm_cpu.next_frame_cycle = vxm_cpu.cycles + 1;
}
}  // namespace

void vxm_rig_trace_check_points(uint32_t from, uint32_t to) {
    check_point_log.clear();
    check_point_from = from;
    check_point_to = to;
    vxm_test_frame_hook = record_check_point;
    // With both at 0, the very next check point already counts as having reached the limit.
    vxm_cpu.next_frame_cycle = vxm_cpu.cycle_limit = 0;
}

const std::vector<uint32_t>& vxm_rig_check_points() { return check_point_log; }

namespace {
std::vector<VxmRigInterrupt> interrupt_log;
uint32_t interrupt_pc;
int interrupt_left;

void interrupt_handler() {
    CpuState& c = vxm_cpu;
    VxmRigInterrupt r{};
    r.loop_pc = c.loop_pc;
    std::memcpy(r.d, c.d, sizeof r.d);
    std::memcpy(r.a, c.a, sizeof r.a);
    // The interrupt pushed 6 bytes, the status word at A7 and the return address at A7+2, so
    // adding 6 gives A7 as it was before.
    r.a[7] = c.a[7] + 6;
    r.sr = (uint16_t)vxm_bus_read16(c.a[7]);
    r.pc = vxm_bus_read32(c.a[7] + 2);
    interrupt_log.push_back(r);
    // Cleared before the status word is put back, so the same interrupt is no longer pending once
    // its mask applies again.
    vxm_vblank_irq = 0;
    vxm_sr_split(r.sr);
    c.a[7] += 6;
}

void interrupt_check_point() {
    CpuState& c = vxm_cpu;
    // The countdown moves only at the chosen branch. With nth = 3 the first two hits leave 2 and
    // 1, and the third reaches 0 and raises the interrupt; an nth of 0 never does.
    if (c.loop_pc == interrupt_pc && interrupt_left > 0 && --interrupt_left == 0) {
        // Moves the next frame far away, so that this hook does not come back soon after the
        // interrupt.
        c.next_frame_cycle = c.cycles + 100000000;
        vxm_vblank_irq = 1;
        c.sr &= ~7u;
        return;
    }
    c.next_frame_cycle = c.cycles + 1;
}
}  // namespace

void vxm_rig_interrupt_at(uint32_t loop_pc, int nth) {
    interrupt_log.clear();
    interrupt_pc = loop_pc;
    interrupt_left = nth;
    // The handler's address is read from the level-1 autovector at 0x64 and cut to the 24 address
    // bits of the 68000.
    vxm_test_override(vxm_bus_read32(0x000064) & 0xFFFFFF, interrupt_handler);
    vxm_test_frame_hook = interrupt_check_point;
    vxm_cpu.next_frame_cycle = vxm_cpu.cycle_limit = 0;
}

const std::vector<VxmRigInterrupt>& vxm_rig_interrupts() { return interrupt_log; }

std::vector<VxmRigStop> vxm_rig_stops;
void vxm_rig_record_stop() {
    vxm_rig_stops.push_back({vxm_cpu.loop_pc, vxm_cpu.cycles, vxm_cpu.boundary_count});
    vxm_cpu.next_frame_cycle = vxm_cpu.cycles + 100000000;
}

VxmRigRunEnd vxm_rig_run_end(bool shortcuts, uint64_t limit, const std::function<int()>& run) {
    CpuState& c = vxm_cpu;
    vxm_rig_stops.clear();
    // The counters keep running across calls, so their starting values are subtracted at the end.
    const uint64_t start = c.cycles, checks = c.boundary_count, passes = vxm_one_step_passes;
    if (limit) {
        vxm_test_frame_hook = vxm_rig_record_stop;
        c.next_frame_cycle = c.cycle_limit = start + limit;
    }
    vxm_test_set_no_shortcuts(!shortcuts);
    // A failed run is reported without leaving the function, so the shortcut switch is still reset
    // and the end state still collected.
    EXPECT_EQ(run(), 0);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    vxm_test_frame_hook = nullptr;
    VxmRigRunEnd e;
    e.passes = vxm_one_step_passes - passes;
    e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    e.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    for (int i = 0; i < 8; ++i) e.d[i] = c.d[i], e.a[i] = c.a[i];
    e.sr = vxm_sr_word();
    e.loop_pc = c.loop_pc;
    e.pc = c.pc;
    e.jump_pc = c.jump_pc;
    e.cycles = c.cycles - start;
    e.check_points = c.boundary_count - checks;
    e.stops = vxm_rig_stops;
    // Only the copy is made relative: with a start of 1000, a stop at 1500 becomes 500, while
    // vxm_rig_stops keeps 1500.
    for (VxmRigStop& st : e.stops) st.cycles -= start;
    return e;
}
