// A synthetic explosion for the step and its script commands, through the game rig.
//
//   begin_rig();                              // kind tables, sprite lists, a task of three parts
//   put_script(4, {0, 0x0401});                 // kind 4's script words
//   put_record(0x04, 0x07, 0x00, 0x5555, 0);   // the exploding record at REC
//   const Row r = drive(BEGIN, false);          // one frame: one call of an entry
//
// Kind k: blink word 0 (tests set their own), script at script_of(k), sound request
// 4 x (k + 1), kind 15 none. The entry trace is on.
#pragma once
#include <cstdint>
#include <vector>

constexpr uint32_t BEGIN = 0x053BCC, START = 0x053C16, BEGIN_KEEP = 0x053C64, BEGIN_KEEP_ATTR = 0x053C6A,
                   START_KEEP = 0x053C76, CMD_DISPATCH = 0x053D12, STEP = 0x053D28, ADVANCE = 0x053D2E,
                   FINISH = 0x053D9C, ROUTE0 = 0x053E26, ROUTE1 = 0x053E2A, ROUTE2 = 0x053E2E,
                   QUEUE2 = 0x053E32, SPRITE_EMIT = 0x053E4E, QUEUE1 = 0x053EA4, LAYER_SCROLL_X = 0x053EC0;
constexpr uint32_t SOUND_PLAY = 0x06D7C8, MOVE = 0x05968A, MOVE_BY = 0x059696, TASK_END = 0x048B0C,
                   XCMD_END = 0x053CA2;
constexpr uint32_t REC = 0x104AF6;               // part 0 of the task, in part pool A
constexpr uint32_t TASK = 0x100002 + 64 * 10;    // slot 10
constexpr uint32_t SCRIPTS = 0x070000;           // kind k's script at SCRIPTS + 0x100 x k
constexpr uint32_t BANK1 = 0x404000, LIST_A = 0x40C000, LIST_B = 0x40E000;
constexpr uint16_t FILL = 0xA5A5;

uint32_t script_of(int kind);
void put_script(int kind, const std::vector<uint16_t>& words);

// The rig reset with the kind tables, SPRITE_RAM filled with FILL, the sprite pointers
// and staging lists, TASK (slot 10, three parts from REC, each in use), A5 = TASK,
// A6 = REC and the entry trace on.
void begin_rig();

// A live record: status 0x80, flags, colour, attribute low byte, code, x 0x2000, y 0x3000,
// size 0x0202, display offsets 0xFE00, countdown, word +18 0x0A00, the kind's script,
// blink word, speed and direction.
void put_record(uint8_t flags, uint8_t colour, uint8_t attr_low, uint16_t code, uint16_t countdown,
                uint16_t blink = 0, uint8_t speed = 0, uint8_t dir = 0);

int sounds();   // rc_sound_play entries so far
bool drawn_since(uint32_t sprite, uint32_t a, uint32_t b);

struct Row {
    uint16_t code, countdown;
    bool drawn;
    int sounds;
};

// The frame driver: bit 0 of the frame counter's low byte set on odd steps, D4 loaded
// from the record's flags byte as the game's callers do (for STEP), one call of `entry`
// (A5 = TASK, A6 = REC), one row.
Row drive(uint32_t entry, bool odd);
