// libFuzzer target for the ROM-set loader's zip reader. Built by hand with clang only:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I adapter/romset \
//       tests/fuzz/fuzz_zip_reader.cpp adapter/romset/vxm_zip.cpp adapter/romset/vxm_romset_members.cpp -lz \
//       -o /tmp/vxm_zip_fuzz && cp -r tests/fuzz/corpus /tmp/zipcorpus &&
//       /tmp/vxm_zip_fuzz -max_len=4096 /tmp/zipcorpus   (libFuzzer adds its finds to the folder)
// or through CMake: configure with CXX=clang++ and -DVXM_FUZZ=ON, build vxm_zip_fuzz.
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
