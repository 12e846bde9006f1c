// Little-endian fields of the frontend's binary files, independent of the host's order.
#pragma once
#include <cstdint>
#include <cstring>

// Shifting the value instead of copying its memory gives the same bytes on any host: 0x01020304 is
// stored as 04 03 02 01.
inline void fe_put_le32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void fe_put_le64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t fe_get_le32(const uint8_t* p) {
    // Each byte is widened first, since a promoted signed int has no room for 0x80 or more shifted
    // by 24.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t fe_get_le64(const uint8_t* p) {
    return static_cast<uint64_t>(fe_get_le32(p)) | static_cast<uint64_t>(fe_get_le32(p + 4)) << 32;
}
inline uint64_t fe_double_bits(double d) {
    uint64_t v;
    // Copies the bit pattern, where a cast would convert the number.
    std::memcpy(&v, &d, sizeof v);
    return v;
}
inline double fe_bits_double(uint64_t v) {
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}
