// libFuzzer target for the EEPROM image: the input's first bytes are the image file,
// which the load must take whole when it holds 128 bytes (else the default image);
// the bytes after them drive the chip's control lines as the game does, and whatever
// the serial commands leave must reach the file whole.
#include <cstring>

#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "fuzz_files.h"

namespace {

std::string image_path;

bool same_file(const uint8_t* expected) {
    FILE* f = std::fopen(image_path.c_str(), "rb");
    if (!f) return false;
    uint8_t got[VXM_EEPROM_IMAGE_SIZE + 1];
    const size_t n = std::fread(got, 1, sizeof got, f);
    std::fclose(f);
    return n == VXM_EEPROM_IMAGE_SIZE && std::memcmp(got, expected, n) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = fuzz_home() + "/home/data/saves/fuzz";
    fuzz_mkdirs(dir);
    image_path = dir + "/nvram.bin";
    // A recognisable default, so a load that fell back to it is told from the file.
    for (uint32_t i = 0; i < VXM_EEPROM_IMAGE_SIZE; ++i) vxm_default_eeprom[i] = static_cast<uint8_t>(0xA5 ^ i);
    vxm_eeprom_set_path(image_path.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t file_len = size < VXM_EEPROM_IMAGE_SIZE ? size : VXM_EEPROM_IMAGE_SIZE;
    fuzz_write(image_path, data, file_len);
    vxm_eeprom_load();
    uint8_t cells[VXM_EEPROM_IMAGE_SIZE];
    if (vxm_eeprom_export(cells) != static_cast<int>(VXM_EEPROM_IMAGE_SIZE)) std::abort();
    const uint8_t* expected = file_len == VXM_EEPROM_IMAGE_SIZE ? data : vxm_default_eeprom;
    if (std::memcmp(cells, expected, VXM_EEPROM_IMAGE_SIZE) != 0) std::abort();

    for (size_t i = file_len; i < size; ++i) {
        vxm_eeprom_control_write(data[i]);
        const int out = vxm_eeprom_data_out();
        if (out != 0 && out != 1) std::abort();
    }
    if (!vxm_eeprom_save()) std::abort();
    vxm_eeprom_export(cells);
    if (!same_file(cells)) std::abort();
    return 0;
}
