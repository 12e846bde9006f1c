#include "vxm_eeprom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fe_platform.h"
#include "vxm_board.h"

char vxm_nvram_dir[VXM_NVRAM_DIR_SIZE];

namespace {

enum : int { IDLE = 0, COMMAND = 1, DATA_IN = 2, DATA_OUT = 3, READ_DONE = 4 };
enum : int { OP_EXTENDED = 0, OP_WRITE = 1, OP_READ = 2, OP_ERASE = 3, OP_WRITE_ALL = 4 };

struct Eeprom {
    uint16_t cells[VXM_EEPROM_CELLS];
    int state;
    int in_count;
    uint32_t in_shift;
    int opcode;
    int address;
    uint16_t out_shift;
    int out_count;
    int write_enable;
    int last_clock;
    int last_select;
    int data_out;
};

Eeprom chip = {{}, IDLE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
uint8_t override_image[VXM_EEPROM_IMAGE_SIZE];
bool override_installed;
char file_path[VXM_EEPROM_PATH_MAX + 1];
bool file_held;       // completed writes change the cells only
bool save_failing;    // the last save failed (reported once until one succeeds)
void (*failure_report)(const char* path, int error);

void cells_from_image(const uint8_t* image) {
    for (int i = 0; i < VXM_EEPROM_CELLS; ++i)
        chip.cells[i] = (uint16_t)(image[2 * i] << 8 | image[2 * i + 1]);
}

// Only a regular file is read: a FIFO of that name would block the start for ever.
bool read_image(const char* path, uint8_t* image) {
    FILE* f = fe_plat_open_regular(path);
    if (!f) return false;
    const bool ok = std::fread(image, 1, VXM_EEPROM_IMAGE_SIZE, f) == VXM_EEPROM_IMAGE_SIZE;
    std::fclose(f);
    return ok;
}

// The image goes to "<path>.tmp" first, reaches the disk, and only then replaces the
// file in one step, so a crash, a power loss or a full disk in the middle of a write
// leaves the previous file whole, never a short one that the next load would silently
// pass over for the default image. A linked file is written through to its target; the
// temporary file is created new and follows no link. errno tells why a write failed.
bool write_image(const char* path, const uint8_t* image) {
    if (!path[0]) {
        errno = ENOENT;
        return false;
    }
    FePlatReplace r;
    int error = fe_plat_replace_open(&r, path);
    if (!error) {
        const bool complete = std::fwrite(image, 1, VXM_EEPROM_IMAGE_SIZE, r.file) == VXM_EEPROM_IMAGE_SIZE;
        error = fe_plat_replace_commit(&r, complete ? 1 : 0);
    }
    if (error) {
        errno = error;
        return false;
    }
    return true;
}

void to_idle() {
    chip.state = IDLE;
    chip.data_out = 1;
}

void command_complete() {
    chip.address = (int)(chip.in_shift & 0x3F);
    chip.opcode = (int)((chip.in_shift >> 6) & 3);
    switch (chip.opcode) {
    case OP_READ:
        chip.out_shift = chip.cells[chip.address];
        chip.out_count = 0;
        chip.data_out = 0;   // the dummy bit before the data
        chip.state = DATA_OUT;
        return;
    case OP_WRITE:
        chip.state = DATA_IN;
        chip.in_count = 0;
        chip.in_shift = 0;
        return;
    case OP_ERASE:
        if (chip.write_enable) chip.cells[chip.address] = 0xFFFF;
        to_idle();
        return;
    default:
        switch ((chip.address >> 4) & 3) {
        case 3: chip.write_enable = 1; break;   // EWEN
        case 0: chip.write_enable = 0; break;   // EWDS
        case 2:                                 // ERAL
            if (chip.write_enable)
                for (uint16_t& c : chip.cells) c = 0xFFFF;
            break;
        case 1:                                 // WRAL: sixteen data bits follow
            chip.opcode = OP_WRITE_ALL;
            chip.state = DATA_IN;
            chip.in_count = 0;
            chip.in_shift = 0;
            chip.data_out = 1;
            return;
        }
        to_idle();
        return;
    }
}

void data_complete() {
    if (chip.write_enable) {
        const uint16_t value = (uint16_t)chip.in_shift;
        if (chip.opcode == OP_WRITE_ALL) {
            for (uint16_t& c : chip.cells) c = value;
        } else {
            chip.cells[chip.address] = value;
        }
        vxm_eeprom_save();
    }
    to_idle();
}

void rising_edge(int di) {
    switch (chip.state) {
    case IDLE:
        if (di) {   // the start bit
            chip.state = COMMAND;
            chip.in_count = 0;
            chip.in_shift = 0;
        }
        break;
    case COMMAND:
        chip.in_shift = chip.in_shift << 1 | (uint32_t)di;
        if (++chip.in_count == 8) command_complete();
        break;
    case DATA_IN:
        chip.in_shift = chip.in_shift << 1 | (uint32_t)di;
        if (++chip.in_count == 16) data_complete();
        break;
    case DATA_OUT:
        chip.data_out = chip.out_shift >> 15 & 1;
        chip.out_shift = (uint16_t)(chip.out_shift << 1);
        if (++chip.out_count == 16) chip.state = READ_DONE;
        break;
    default:   // READ_DONE: this edge only ends the read, it cannot start a command
        to_idle();
        break;
    }
}

}  // namespace

void vxm_eeprom_control_write(uint32_t byte) {
    const int di = (int)(byte >> 3 & 1), cs = (int)(byte >> 1 & 1), clk = (int)(byte >> 2 & 1);
    if (cs != chip.last_select) {
        chip.last_select = cs;
        if (!cs) {
            to_idle();
            chip.in_count = 0;
            chip.in_shift = 0;
        }
    }
    const bool rising = clk && !chip.last_clock;
    chip.last_clock = clk;
    if (rising && chip.last_select) rising_edge(di);
}

int vxm_eeprom_data_out() { return chip.data_out; }

void vxm_eeprom_load() {
    cells_from_image(vxm_default_eeprom);
    uint8_t image[VXM_EEPROM_IMAGE_SIZE];
    if (override_installed) {
        cells_from_image(override_image);
    } else if (file_path[0] && read_image(file_path, image)) {
        cells_from_image(image);
    }
    chip.state = IDLE;
    chip.in_count = 0;
    chip.in_shift = 0;
    chip.write_enable = 0;
    chip.last_clock = 0;
    chip.last_select = 0;
    chip.data_out = 1;
    save_failing = false;
}

int vxm_eeprom_save() {
    if (file_held) return 1;
    uint8_t image[VXM_EEPROM_IMAGE_SIZE];
    vxm_eeprom_export(image);
    if (write_image(file_path, image)) {
        save_failing = false;
        return 1;
    }
    // One report per spell of failures: the game saves its settings cell by cell.
    const int error = errno;
    if (!save_failing && failure_report) failure_report(file_path, error);
    save_failing = true;
    return 0;
}

void vxm_eeprom_hold_file(int held) { file_held = held != 0; }

int vxm_eeprom_override_active() { return override_installed ? 1 : 0; }

void vxm_eeprom_set_failure_report(void (*report)(const char* path, int error)) {
    failure_report = report;
}

int vxm_eeprom_set_override(const void* image, int length) {
    if (!image || length < (int)VXM_EEPROM_IMAGE_SIZE) {
        override_installed = false;
        return 0;
    }
    std::memcpy(override_image, image, VXM_EEPROM_IMAGE_SIZE);
    override_installed = true;
    return 1;
}

int vxm_eeprom_export(void* out) {
    uint8_t* p = (uint8_t*)out;
    for (int i = 0; i < VXM_EEPROM_CELLS; ++i) {
        p[2 * i] = (uint8_t)(chip.cells[i] >> 8);
        p[2 * i + 1] = (uint8_t)chip.cells[i];
    }
    return (int)VXM_EEPROM_IMAGE_SIZE;
}

void vxm_eeprom_set_path(const char* path) {
    std::snprintf(file_path, sizeof file_path, "%s", path ? path : "");
}

const char* vxm_eeprom_path() { return file_path; }

void vxm_nvram_migrate(const char* rom_path) {
    char target[VXM_NVRAM_DIR_SIZE + 16];
    std::snprintf(target, sizeof target, "%s/nvram.bin", vxm_nvram_dir[0] ? vxm_nvram_dir : ".");
    // Anything of that name is the game's file already; none is opened here, so a FIFO
    // cannot block.
    if (fe_plat_exists(target)) return;
    if (!rom_path) return;
    char legacy[1200];
    std::snprintf(legacy, sizeof legacy, "%s.nv", rom_path);
    uint8_t image[VXM_EEPROM_IMAGE_SIZE];
    if (read_image(legacy, image)) write_image(target, image);
}
