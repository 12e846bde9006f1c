// libFuzzer target for the ROM-set loader's zip reader: every member it returns must
// really be as large as it says. Built and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vxm_zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A buffer of exactly the input's size, so any read past the end is caught.
    uint8_t* archive = (uint8_t*)std::malloc(size ? size : 1);
    if (size) std::memcpy(archive, data, size);
    RomMemberTable table{};
    const int r = vxm_zip_read_buffer(archive, size, &table);
    if (r != 0 && r != VXM_ZIP_UNREADABLE && r != VXM_ZIP_BAD_DEFLATE) std::abort();
    for (int i = 0; i < table.count; ++i) {
        const RomMember& m = table.members[i];
        if ((m.data == nullptr) != (m.size > VXM_ROMSET_MEMBER_CAP)) std::abort();
        if (m.data && m.size) {
            // Touch both ends of every buffer: it must really be as large as its size.
            volatile uint8_t first = m.data[0], last = m.data[m.size - 1];
            (void)first;
            (void)last;
        }
    }
    vxm_member_table_clear(&table);
    std::free(archive);
    return 0;
}
