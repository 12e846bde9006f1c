// The built-in adapter's entry points: its descriptor, the run operation, the state
// hash and the start data that save states replay from, and the per-frame service state.
#pragma once
#include <cstddef>
#include <cstdint>

#include "fe_adapter.h"
#include "vxm_dispatch.h"

// Save states (restart and replay), the game's own save data, the orientation choice
// and two players; no rewind.
constexpr uint32_t VXM_CAPABILITIES = FE_CAP_BIT0 | FE_CAP_RESTART | FE_CAP_NATIVE_SAVE |
                                      FE_CAP_REPLAY | FE_CAP_ORIENTATION | FE_CAP_TWO_PLAYERS;
constexpr uint32_t VXM_AUDIO_RATE = 44100;

const AdapterDescriptor* vxm_adapter_descriptor();

uint32_t vxm_capabilities();
int32_t vxm_gadget_count();
int32_t vxm_gadget_describe(int32_t index, uint8_t out_area[8], const char** name, int64_t* value,
                            int32_t* extra);
int32_t vxm_run(const HostCallbacks* host, const char* rom_path);
uint64_t vxm_state_hash();
int32_t vxm_get_start_blob(const char* rom_path, void* buffer, size_t capacity);
void vxm_set_start_blob(const void* blob, size_t length);
void vxm_set_nvram_dir(const char* folder);

// State of the frame service (vxm_frame_service, declared with the runtime). The
// save-data folder, vxm_nvram_dir, lives with the EEPROM, whose file it names.
extern uint32_t vxm_input_words[2];  // the last input poll: [0] player 1, [1] player 2
extern int32_t vxm_coin_prev[2];     // 1 when INPUT_COIN was set in the previous frame
extern int32_t vxm_coin_pulse[2];    // frames of coin line still to come after this one

// Tests only: the routine vxm_run starts, rc_reset unless a test puts its own here.
extern VxmRoutineFn vxm_reset_routine;
