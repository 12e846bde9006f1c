// The test rig for translated game routines: a synthetic machine without a host.
//
//   vxm_rig_reset();                          // board, CPU (A7 0x110000, mask 7), ROM set
//   vxm_rig_w16(w_credits, 3);                // work RAM the routine reads
//   vxm_test_rom_poke16(0x057CA8, 0x1234);    // ROM tables (program_rom.h)
//   ASSERT_EQ(vxm_rig_call(0x05718E), 0);     // as a JSR would; 0 = it returned
//   EXPECT_EQ(vxm_rig_entry_calls(0x05A802), 1);   // with vxm_rig_trace_entries(true)
//   EXPECT_EQ(CPU.d[0], 0x02A00000u);
//
// Frames: the rig completes each frame mark itself (vertical blank raised, sprite list
// latched, frame counted) instead of a host's frame service, and stops the call with
// VXM_STOP_HOST once vxm_rig.frame_limit frames have passed.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "vxm_dispatch.h"

struct VxmRig {
    int frames;             // frame marks completed since vxm_rig_reset
    int frame_limit;        // a call is stopped when frames reaches it (default 600)
    uint16_t latch[2];      // input latch words set at every frame (active low)
    void (*on_frame)();     // optional extra work at each frame mark, after the rest
};
extern VxmRig vxm_rig;

// Power-on state for a routine test: the default synthetic ROM set loaded (program ROM
// restored to its default image), board and video reset, CpuState cleared with
// A7 = 0x110000 and sr = 0x27, no host, no dispatch or task-body overrides, entry
// tracing off.
void vxm_rig_reset();

// Calls the routine at a 68000 address (or a function) as a JSR from a sentinel return
// address would; returns 0 when it returned, else the stop code (VXM_STOP_HOST when the
// frame limit was reached, VXM_STOP_UNTRACED for untraced code).
int vxm_rig_call(uint32_t entry);
int vxm_rig_call_fn(VxmRoutineFn fn);

// One pass of the main loop's task walk over the given slots, in order: A5 := the slot's
// TaskRecord; when its status has bit 15 set and bit 14 clear, a computed call through
// the task table entry 0x00043A + 8 x slot with return address 0x000ACC. Returns like
// vxm_rig_call.
int vxm_rig_pass(const std::vector<int>& slots);

// Work RAM and every other bus address, through the bus.
void vxm_rig_w8(uint32_t address, uint32_t value);
void vxm_rig_w16(uint32_t address, uint32_t value);
void vxm_rig_w32(uint32_t address, uint32_t value);
uint32_t vxm_rig_r8(uint32_t address);
uint32_t vxm_rig_r16(uint32_t address);
uint32_t vxm_rig_r32(uint32_t address);

// A 16-byte SpriteEntry of a SPRITE_RAM bank (0-3), as words.
struct VxmRigSprite {
    uint16_t word[8];
};
VxmRigSprite vxm_rig_sprite(int bank, int index);
// One tile-map cell (a long: attribute word, tile code) at a VRAM bus address.
uint32_t vxm_rig_cell(uint32_t address);
// The text-layer cell at row and column (layer 2 as the game addresses it from 0x704000).
uint32_t vxm_rig_text_cell(int row, int column);

// A call recorded by the entry trace.
struct VxmRigCall {
    uint32_t address;
    uint64_t cycles_in;      // cycles at entry, after the caller's JSR
    uint64_t cycles_out;     // cycles after its RTS
    uint32_t d[8], a[8];     // registers at entry
    uint32_t ret;            // the long at A7 at entry: the return address the call pushed
    bool returned;           // the call came back (cycles_out is then the cycles after it)
};

// Entries of translated routines, recorded (with the registers at entry) while switched
// on: for tests that check a real routine was called, and with what. Tracing costs no
// 68000 cycles. vxm_rig_reset switches it off.
void vxm_rig_trace_entries(bool on);
// Called with every entry that the log records, whoever switched the log on, until
// vxm_rig_reset: for a test that gathers the calls of several passes.
extern void (*vxm_rig_entry_listener)(uint32_t entry);
int vxm_rig_entry_calls(uint32_t address);
// Each entry's cycles_out is the cycle count when its native call came back: after its RTS,
// or after the RTS of the routine it ended in by a tail jump. Entries left by a long jump
// stay unreturned.
const std::vector<VxmRigCall>& vxm_rig_entry_log();
// The return addresses that the calls of `address` pushed, in call order, from the entry
// log (switch tracing on first).
std::vector<uint32_t> vxm_rig_returns_of(uint32_t address);
// Cycles spent inside the returned calls of one traced routine (entry to return), to
// separate a callee's cycles from its caller's own.
uint64_t vxm_rig_entry_cycles(uint32_t address);

// Entries reached without a call of their routine (a branch, a jump or a fall-through
// that the translated code reports as entering a listed entry), in order, recorded
// while switched on; switching on also switches the entry trace on (and empties both
// logs). vxm_rig_reset switches it off.
void vxm_rig_trace_jumps(bool on);
const std::vector<uint32_t>& vxm_rig_jumps();
int vxm_rig_jumps_to(uint32_t address);

// Check points: from this call on, every check point whose loop_pc lies in [from, to)
// is recorded in vxm_rig_check_points() (emptied here), and the next check point comes
// back at once. vxm_rig_reset puts the rig's own frame hook back.
void vxm_rig_trace_check_points(uint32_t from = 0, uint32_t to = 0x01000000);
const std::vector<uint32_t>& vxm_rig_check_points();

// Stops at a cycle limit: a test sets the limit inside a loop and installs
// vxm_rig_record_stop as vxm_test_frame_hook; each stop is recorded with the check
// point's branch, the cycles and the check points passed by then, and the next frame is
// moved out of the test's reach so that the run goes on to its end.
struct VxmRigStop {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
};
extern std::vector<VxmRigStop> vxm_rig_stops;
void vxm_rig_record_stop();

// What a run leaves, for comparing a run with the shortcuts on against the same run with
// them off: work and sprite RAM, registers, the status word, the last check point's
// branch, the last routine entered and computed jump, and, counted from the run's start,
// its cycles, check points and one-step passes, and its stops at the cycle limit (their
// cycles from the start too).
struct VxmRigRunEnd {
    std::vector<uint8_t> work, sprites;
    uint32_t d[8], a[8], sr, loop_pc, pc, jump_pc;
    uint64_t cycles, check_points, passes;
    std::vector<VxmRigStop> stops;
};
// Runs `run` (which must return 0) with the shortcuts on or off and, unless `limit` is 0,
// the cycle limit `limit` cycles on with vxm_rig_record_stop recording the stops; the
// switch and the frame hook are put back before it returns what the run left.
VxmRigRunEnd vxm_rig_run_end(bool shortcuts, uint64_t limit, const std::function<int()>& run);

// The level-1 interrupt at a check point: from this call on, the `nth` check point (1 =
// the first) whose branch is at `loop_pc` reaches the cycle limit with the vertical-blank
// interrupt pending and the mask at 0, so the boundary enters the interrupt there as the
// runtime does (status word and a zero return address pushed, 44 cycles). The handler is
// replaced by one that records what it was entered with and returns as an RTE would,
// with the interrupt no longer pending; every other check point passes as under
// vxm_rig_trace_check_points. vxm_rig_reset puts the rig's own frame hook and handler
// back.
struct VxmRigInterrupt {
    uint32_t loop_pc;      // the check point's branch
    uint32_t d[8], a[8];   // registers at the handler's entry; a[7] as before the pushes
    uint16_t sr;           // the status word the interrupt stacked
    uint32_t pc;           // the return address it stacked
};
void vxm_rig_interrupt_at(uint32_t loop_pc, int nth = 1);
const std::vector<VxmRigInterrupt>& vxm_rig_interrupts();
