// Byte offsets of the task slot records, the task class table entries and the spawn
// parameter block, for the routines that reach them through the bus:
//   WW(CPU.a[5] + TaskRecord.flags, 0);
//   RB(TaskClassTable + TaskClassEntry.size * slot + TaskClassEntry.further_slots);
#pragma once
#include <cstdint>

// One slot's record: 64 bytes at w_task_records + 64 x slot. The start routines write the
// 16-byte header; the rest belongs to the task class running in the slot. The names from
// part_count_m1 on are the generic object task's use of the class bytes.
struct TaskRecordLayout {
    uint32_t status = 0;          // word: bit 15 active, bit 14 suspended, bits 0-13 the slot
    uint32_t flags = 2;           // byte: bit 0 first run done, bit 6 motion stopped
    uint32_t class_byte = 3;      // byte: cleared at start, free for the task class
    uint32_t start_d1 = 4;        // long: D1 of the start call
    uint32_t part_count_m1 = 4;   // byte: object tasks, part cells minus one
    uint32_t target_player = 5;   // byte: object tasks
    uint32_t parts = 6;           // long: object tasks, the first PartRecord cell
    uint32_t start_d2 = 8;        // long: D2 of the start call
    uint32_t start_d3 = 12;       // long: D3 of the start call
    uint32_t kind = 12;           // byte: object tasks, index into the object type table
    uint32_t obj_flags = 13;      // byte: object tasks
    uint32_t path_index = 14;     // word: object tasks
    uint32_t block = 16;          // 40 bytes: the spawn block copy of a start with a block
    uint32_t step_count = 16;     // byte: object tasks, frames in the current motion command
    uint32_t cmd_ptr = 18;        // long: object tasks, the next motion command
    uint32_t vel_x = 58;          // word: object tasks
    uint32_t vel_y = 60;          // word: object tasks
    uint32_t step_done = 63;      // byte: object tasks, bit 0
    uint32_t header_size = 16;
    uint32_t size = 64;
    uint32_t slot_count = 61;
    uint32_t active = 0x8000;     // status bits
    uint32_t suspended = 0x4000;
    uint32_t slot_mask = 0x3FFF;
};
inline constexpr TaskRecordLayout TaskRecord{};

// One entry of TaskClassTable (ROM): 8 bytes per slot.
struct TaskClassEntryLayout {
    uint32_t handler_jump = 0;    // 6 bytes: JMP (xxx).L to the slot's handler
    uint32_t group_word = 6;      // word read by the library; only its low byte counts
    uint32_t further_slots = 7;   // byte: slots of the group after this one
    uint32_t size = 8;
};
inline constexpr TaskClassEntryLayout TaskClassEntry{};

// The block at w_spawn_params that spawning code fills before a start.
struct SpawnParamsLayout {
    uint32_t position = 0;        // long: x word, then y word
    uint32_t block_bytes = 40;    // the part a task start copies into the new record
    uint32_t size = 44;
};
inline constexpr SpawnParamsLayout SpawnParams{};
