/*
 * Writes a StateBytes out as one byte string, integers low byte first on a host of either byte
 * order, and reads such integers back at a given offset.
 */
#include "fe_state_bytes.h"

#include <cstring>

void fe_test_put_le32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

void fe_test_put_le64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

uint32_t fe_test_get_le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // Highest byte first, so 78 56 34 12 gives 0x12345678; at() throws when the string is too
    // short.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s.at(at + i));
    return v;
}

uint64_t fe_test_get_le64(const std::string& s, size_t at) {
    return fe_test_get_le32(s, at) | static_cast<uint64_t>(fe_test_get_le32(s, at + 4)) << 32;
}

std::string StateBytes::bytes() const {
    std::string s = magic;
    fe_test_put_le32(s, input_frames);
    // The stored lengths are independent of the vectors' sizes, so a test can make them disagree;
    // with the defaults the blob starts at byte 40 and the log at 168.
    fe_test_put_le32(s, blob_len);
    fe_test_put_le32(s, log_words);
    fe_test_put_le64(s, static_cast<uint64_t>(saved_time));
    uint64_t bits;
    std::memcpy(&bits, &playtime, sizeof bits);
    fe_test_put_le64(s, bits);
    fe_test_put_le64(s, state_hash);
    s.append(blob.begin(), blob.end());
    for (uint32_t w : log) fe_test_put_le32(s, w);
    fe_test_put_le32(s, has_thumbnail);
    if (has_thumbnail)
        for (uint32_t p : thumbnail) fe_test_put_le32(s, p);
    return s;
}
