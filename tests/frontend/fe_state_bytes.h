// State files built byte by byte for the save-state tests, independent of the writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StateBytes {
    std::string magic = "FRS1";
    uint32_t input_frames = 3;
    uint32_t blob_len = 128;       // as stored in the header
    std::vector<uint8_t> blob = std::vector<uint8_t>(128, 0x5A);
    uint32_t log_words = 6;        // as stored in the header
    std::vector<uint32_t> log = {2, 0x10, 0x20, 1, 0x30, 0x40};
    int64_t saved_time = 1700000000;
    double playtime = 42.5;
    uint64_t state_hash = 0xDEADBEEFCAFEF00Dull;
    uint32_t has_thumbnail = 1;
    std::vector<uint32_t> thumbnail = std::vector<uint32_t>(19200, 0x00112233);

    std::string bytes() const;
};

void fe_test_put_le32(std::string& s, uint32_t v);
void fe_test_put_le64(std::string& s, uint64_t v);
uint32_t fe_test_get_le32(const std::string& s, size_t at);
uint64_t fe_test_get_le64(const std::string& s, size_t at);
