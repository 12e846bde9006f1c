// The board's serial EEPROM: 64 16-bit cells behind the bit-serial command set of a
// 93C46, driven by the game through EEPROM_PORT and read back on input bit 11, and
// the file that keeps the cells between runs.
#pragma once
#include <cstdint>

constexpr int VXM_EEPROM_CELLS = 64;
constexpr int VXM_EEPROM_PATH_MAX = 1023;

// The game's save-data folder as vxm_set_nvram_dir received it (empty until then).
// The legacy-file migration forms "nvram.bin" in it.
constexpr int VXM_NVRAM_DIR_SIZE = 900;
extern char vxm_nvram_dir[VXM_NVRAM_DIR_SIZE];

// One change of the control lines: bit 1 chip select, bit 2 clock, bit 3 data in.
void vxm_eeprom_control_write(uint32_t byte);
// The data-out line, 1 = high.
int vxm_eeprom_data_out();

// Fills the cells from the override, else from the EEPROM file when it holds at least
// 128 bytes, else from the ROM set's default image, and resets the serial state.
void vxm_eeprom_load();
// Writes the 128-byte image to the EEPROM file through "<file>.tmp", flushed to the
// disk before it replaces the file. 1 when written or held (below); 0 when the write
// failed, which leaves the old file whole and calls the failure report (when one is
// set) for the first failure after a load or a successful save.
int vxm_eeprom_save();
// While held, completed writes change the cells only and the file keeps what it holds:
// a replay fast-forwarding through a state's timeline must not leave that timeline's
// settings behind when it is cancelled. The next write after the hold rewrites the
// whole image, replayed cells included.
void vxm_eeprom_hold_file(int held);
// 1 while an override image is installed (the next load replays a save state's start).
int vxm_eeprom_override_active();
// Called with the file's path and errno when a save fails; none by default.
void vxm_eeprom_set_failure_report(void (*report)(const char* path, int error));

// With an image and length >= 128, installs its first 128 bytes as the image the next
// vxm_eeprom_load uses instead of the file, returning 1; otherwise removes it, 0.
int vxm_eeprom_set_override(const void* image, int length);
// Writes the cells as 64 big-endian words, cell 0 first; returns 128.
int vxm_eeprom_export(void* out);

void vxm_eeprom_set_path(const char* path);   // cut to 1023 characters
const char* vxm_eeprom_path();

// Copies "<rom_path>.nv" to "nvram.bin" of the save-data folder once, when the latter
// does not exist yet and the former holds at least 128 bytes.
void vxm_nvram_migrate(const char* rom_path);
