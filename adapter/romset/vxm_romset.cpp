#include "vxm_romset.h"

#include <strings.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_platform.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "vxm_video.h"
#include "vxm_zip.h"

const RomsetRequirement vxm_romset_required[VXM_ROMSET_REQUIRED] = {
    {"b1.u27", 0x80000},  {"b2.u26", 0x80000},  {"u50.bin", 0x200000}, {"u51.bin", 0x200000},
    {"u52.bin", 0x200000}, {"u53.bin", 0x200000}, {"u60.bin", 0x200000}, {"u61.bin", 0x200000},
    {"u62.bin", 0x200000}, {"u6.bin", 0x200000},  {"u7.bin", 0x200000},
    {"eeprom-vexmoor.bin", VXM_EEPROM_IMAGE_SIZE},
};

RomMemberTable vxm_romset_members;

namespace {

enum : int { B1, B2, U50, U51, U52, U53, U60, U61, U62, U6, U7, EEPROM };

bool loaded;
// Empty when the last path did not fit: a cut path must never match a different one.
char last_path[VXM_ROMSET_PATH_MAX + 1];

bool is_zip_path(const char* path) {
    const size_t n = std::strlen(path);
    return n >= 5 && strcasecmp(path + n - 4, ".zip") == 0;
}

// The 68000 sees the two 8-bit program chips as one 16-bit bus: b1 the high bytes.
void build_program(const uint8_t* even, const uint8_t* odd) {
    for (uint32_t i = 0; i < VXM_PROGRAM_ROM_SIZE / 2; ++i) {
        vxm_program_rom[2 * i] = even[i];
        vxm_program_rom[2 * i + 1] = odd[i];
    }
}

// A byte's two pixels, the high nibble first, as the two bytes of a 16-bit value in the
// host's memory order: one store writes both.
const std::array<uint16_t, 256> kPixelPairs = [] {
    std::array<uint16_t, 256> t{};
    for (uint32_t b = 0; b < 256; ++b) {
        const uint8_t pair[2] = {(uint8_t)(b >> 4), (uint8_t)(b & 0x0F)};
        std::memcpy(&t[b], pair, sizeof pair);
    }
    return t;
}();

// Sprite chips hold 4-bit pixels, two a byte, high nibble first, in 16-bit words whose
// bytes are swapped: each word's second byte gives the first two pixels.
void unpack_sprites(uint8_t* out, const uint8_t* chip, uint32_t size) {
    for (uint32_t i = 0; i + 1 < size; i += 2, out += 4) {
        const uint16_t pixels[2] = {kPixelPairs[chip[i + 1]], kPixelPairs[chip[i]]};
        std::memcpy(out, pixels, sizeof pixels);
    }
}

// Layers 0 and 1: 32 bytes a tile, four a row, high nibble the left pixel. Byte i of
// the chip is pixels 2i and 2i + 1 of the 64-byte-a-tile array.
void unpack_4bit_tiles(uint8_t* out, const uint8_t* chip, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        out[2 * i] = chip[i] >> 4;
        out[2 * i + 1] = chip[i] & 0x0F;
    }
}

// Layer 2: 64 bytes a tile; the 8-bit pixel pair of bytes a, b takes its high nibbles
// from the odd byte b and its low nibbles from the even byte a.
void unpack_8bit_tiles(uint8_t* out, const uint8_t* chip, uint32_t size) {
    for (uint32_t i = 0; i + 1 < size; i += 2) {
        const uint8_t a = chip[i], b = chip[i + 1];
        out[i] = (uint8_t)((b & 0xF0) | (a >> 4));
        out[i + 1] = (uint8_t)((b & 0x0F) << 4 | (a & 0x0F));
    }
}

// The whole 2 MB pages inside [p, p + n) backed by huge pages where the system offers
// them: the arrays a set unpacks into are 30 MB that a process fills once, and they then
// fault in 2 MB at a time instead of 4 KB (nothing changes where it does not).
void advise_huge_pages(void* p, size_t n) {
    const uintptr_t from = ((uintptr_t)p + 0x1FFFFF) & ~(uintptr_t)0x1FFFFF;
    const uintptr_t to = ((uintptr_t)p + n) & ~(uintptr_t)0x1FFFFF;
    if (to > from) fe_plat_advise_huge_pages((void*)from, to - from);
}

void build(const RomMember* const* m) {
    static const bool advised = [] {
        advise_huge_pages(vxm_sprite_pixels, sizeof vxm_sprite_pixels);
        advise_huge_pages(vxm_layer_tiles0, sizeof vxm_layer_tiles0);
        advise_huge_pages(vxm_layer_tiles1, sizeof vxm_layer_tiles1);
        advise_huge_pages(vxm_layer_tiles2, sizeof vxm_layer_tiles2);
        advise_huge_pages(vxm_sample_rom, sizeof vxm_sample_rom);
        return true;
    }();
    (void)advised;
    build_program(m[B1]->data, m[B2]->data);
    const uint32_t chip = 0x200000;
    for (int k = 0; k < 4; ++k)
        unpack_sprites(vxm_sprite_pixels + k * 2 * chip, m[U50 + k]->data, chip);
    unpack_4bit_tiles(vxm_layer_tiles0, m[U60]->data, chip);
    unpack_4bit_tiles(vxm_layer_tiles1, m[U61]->data, chip);
    unpack_8bit_tiles(vxm_layer_tiles2, m[U62]->data, chip);
    vxm_layer_tile_count[0] = VXM_LAYER01_TILES;
    vxm_layer_tile_count[1] = VXM_LAYER01_TILES;
    vxm_layer_tile_count[2] = VXM_LAYER2_TILES;
    for (int layer = 0; layer < 3; ++layer) vxm_layer_classify(layer, 0, vxm_layer_tile_count[layer]);
    std::memcpy(vxm_sample_rom, m[U6]->data, chip);
    std::memcpy(vxm_sample_rom + chip, m[U7]->data, chip);
    vxm_sample_rom_size = VXM_SAMPLE_ROM_SIZE;
    std::memcpy(vxm_default_eeprom, m[EEPROM]->data, VXM_EEPROM_IMAGE_SIZE);
}

// The last failure told, so that the same cause is told once: the frontend loads the
// set for the start data and again for the run, and would print each line twice.
char last_report[2 * VXM_ROMSET_PATH_MAX + 400];

// The first line is the one scripts read, with the reader's code (-1 cannot be read or
// has no end record, -2 a member does not inflate); the cause follows on its own line.
void report_unreadable(const char* path, int code, const char* cause) {
    char report[sizeof last_report];
    std::snprintf(report, sizeof report, "cannot read romset '%s' (%d)\nromset: %s\n", path, code, cause);
    if (std::strcmp(report, last_report) == 0) return;
    std::snprintf(last_report, sizeof last_report, "%s", report);
    std::fputs(report, stderr);
}

int load(const char* path) {
    if (loaded && last_path[0] && std::strcmp(path, last_path) == 0) return VXM_ROMSET_OK;

    vxm_zip_failure[0] = 0;
    // Only the twelve members are unpacked, each at most at its own size.
    const bool zip = is_zip_path(path);
    const int code = zip ? vxm_zip_read_file(path, &vxm_romset_members, vxm_romset_required,
                                             VXM_ROMSET_REQUIRED)
                         : vxm_romset_read_dir(path);
    if (code != 0) {
        report_unreadable(path, code, zip ? vxm_zip_error() : "the folder cannot be opened");
        return VXM_ROMSET_UNREADABLE;
    }
    // Every member is looked up, so that each missing or wrong one is reported.
    const RomMember* m[VXM_ROMSET_REQUIRED];
    bool complete = true;
    for (int i = 0; i < VXM_ROMSET_REQUIRED; ++i) {
        m[i] = vxm_romset_member(vxm_romset_required[i].name, vxm_romset_required[i].size);
        if (!m[i]) complete = false;
    }
    if (!complete) return VXM_ROMSET_INCOMPLETE;

    build(m);
    last_report[0] = 0;
    if (!vxm_eeprom_path()[0]) {
        char nv[VXM_EEPROM_PATH_MAX + 1];
        std::snprintf(nv, sizeof nv, "%s.nv", path);
        vxm_eeprom_set_path(nv);
    }
    if (std::strlen(path) <= (size_t)VXM_ROMSET_PATH_MAX)
        std::snprintf(last_path, sizeof last_path, "%s", path);
    else
        last_path[0] = 0;
    loaded = true;
    return VXM_ROMSET_OK;
}

}  // namespace

const char* vxm_romset_failure() { return vxm_zip_failure; }

int vxm_romset_load(const char* path) {
    if (!path) path = "";
    vxm_member_table_clear(&vxm_romset_members);
    const int r = load(path);
    // The members are up to 22 MiB of buffers; none outlives the load, failed or not.
    vxm_member_table_clear(&vxm_romset_members);
    return r;
}

int vxm_romset_read_dir(const char* folder) {
    FePlatDir* dir = fe_plat_dir_open(folder);
    if (!dir) return -1;
    RomMemberTable* table = &vxm_romset_members;
    while (!vxm_member_table_full(table)) {
        const char* name = fe_plat_dir_next(dir);
        if (!name) break;
        if (name[0] == '.') continue;
        char path[1400];
        std::snprintf(path, sizeof path, "%s/%s", folder, name);
        // Sub-folders, FIFOs and devices are passed over: the opening does not block,
        // and only a regular file opens.
        FILE* f = fe_plat_open_regular(path);
        if (!f) continue;
        const int64_t length = fe_plat_file_size(f);
        if (length < 0) {
            std::fclose(f);
            continue;
        }
        const size_t name_length = std::strlen(name);
        if ((uint64_t)length > VXM_ROMSET_MEMBER_CAP) {
            // Kept unread with its size (saturated at 32 bits) for the size message.
            const uint32_t size = (uint64_t)length > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)length;
            vxm_member_table_add(table, name, name_length, nullptr, size);
            std::fclose(f);
            continue;
        }
        const size_t size = (size_t)length;
        uint8_t* data = (uint8_t*)std::malloc(size ? size : 1);
        if (data && std::fread(data, 1, size, f) == size)
            vxm_member_table_add(table, name, name_length, data, (uint32_t)size);
        else
            std::free(data);
        std::fclose(f);
    }
    fe_plat_dir_close(dir);
    return 0;
}

const RomMember* vxm_romset_member(const char* name, uint32_t size) {
    const RomMemberTable& t = vxm_romset_members;
    const RomMember* found = nullptr;
    for (int i = 0; i < t.count && !found; ++i)
        if (std::strcmp(t.members[i].name, name) == 0) found = &t.members[i];
    // The frontend's ROM-set check matches names without letter case, so a set with
    // upper-case names passes that check; it must load as well.
    for (int i = 0; i < t.count && !found; ++i)
        if (strcasecmp(t.members[i].name, name) == 0) found = &t.members[i];
    if (!found) {
        std::fprintf(stderr, "rom: missing %s\n", name);
        return nullptr;
    }
    if (found->size != size || !found->data) {
        std::fprintf(stderr, "rom: %s has size %u, expected %u\n", name, found->size, size);
        return nullptr;
    }
    return found;
}
