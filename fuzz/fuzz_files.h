// What the file readers' fuzz targets share: a home of their own for the frontend's
// folders (made once per process, under TMPDIR), and each input written as the file
// the reader under test opens, as a user's file would be.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void fuzz_mkdirs(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

// The folder HOLVANE_FE_HOME and HOLVANE_FE_ASSETS point at (config, data and assets
// below it).
inline const std::string& fuzz_home() {
    static const std::string home = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/holvane-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        setenv("HOLVANE_FE_HOME", (pattern + "/home").c_str(), 1);
        setenv("HOLVANE_FE_ASSETS", (pattern + "/assets").c_str(), 1);
        fuzz_mkdirs(pattern + "/home/config");
        fuzz_mkdirs(pattern + "/home/data");
        fuzz_mkdirs(pattern + "/assets/profiles");
        return pattern;
    }();
    return home;
}

inline void fuzz_write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// A string field of a filled record must end inside its array.
template <size_t N>
inline void fuzz_check_text(const char (&text)[N]) {
    size_t n = 0;
    while (n < N && text[n]) ++n;
    if (n == N) std::abort();
}
