// A scripted operator for the service screens through the game rig: the test switch and
// player 1's controls of each pass, and a look at the machine after each pass.
//
//   svc_rig_reset();                                   // rig, messages, entry trace on
//   svc_script = {svc_port0(INPUT_UP), svc_port0(0)};  // latch word 0 by pass; the last repeats
//   svc_after_pass = [](int pass) { ... };             // pass 1, 2, ... once it has drawn
//   svc_stop_after = 20;                               // stop after that pass (0: never)
//   vxm_rig_call(0x04B222);
//
// A pass is counted by the screen's input update; the latch a pass reads is set at each
// frame mark from the number of updates made so far, so frame marks that fall outside a
// frame end change nothing.
#pragma once
#include <cstdint>
#include <vector>

constexpr uint16_t SVC_UP = 0x01, SVC_DOWN = 0x02, SVC_LEFT = 0x04, SVC_RIGHT = 0x08;
constexpr uint16_t SVC_BTN1 = 0x10, SVC_BTN2 = 0x20, SVC_BTN3 = 0x40, SVC_COIN = 0x100;
constexpr uint16_t SVC_TEST = 0x200;

// INPUT_PORTS word 0 (active low) with the given bits held.
inline uint16_t svc_port0(uint16_t held) { return (uint16_t)~held; }

extern std::vector<uint16_t> svc_script;
extern void (*svc_after_pass)(int pass);
extern int svc_stop_after;

// vxm_rig_reset, the entry trace on, and every message of the ROM table an empty text
// except those planted with svc_plant_message.
void svc_rig_reset();
// Message n: one character `c` with attribute 0x1200 at the text-layer cell `cell`.
void svc_plant_message(uint32_t n, uint32_t cell, uint8_t c);
// Input updates the screen has made so far.
int svc_passes();
// Entries of a traced routine since the last svc_rig_reset.
int svc_entries(uint32_t address);
