// Sample routines of the runtime tests and what they leave for the tests to read.
#pragma once
#include <cstdint>

extern int sample_body_runs;        // loop bodies run by rc_t_dbra_loop
extern int sample_after_call_runs;  // times rc_t_middle's code after its call ran
extern int sample_reset_entries;
extern uintptr_t sample_reset_frames[2];  // native frame address at the first and last entry
extern int32_t sample_reset_shadow[2];
extern int sample_reset_limit;

constexpr uint32_t SAMPLE_RET_IN_OUTER = 0x010206;
constexpr uint32_t SAMPLE_TABLE = 0x100100;   // the long that rc_t_call_table and rc_t_jump_table read
extern uint64_t sample_entry_cycles, sample_target_read_cycles;
