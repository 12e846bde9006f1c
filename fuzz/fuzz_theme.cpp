// libFuzzer target for theme files: each input is a theme of the configuration folder,
// loaded by name and listed.
#include "fe_theme.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_mkdirs(fuzz_home() + "/home/config/themes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write(fuzz_home() + "/home/config/themes/fuzz.json", data, size);
    Theme theme;
    const int read = fe_theme_load(&theme, "fuzz");
    if (read != 0 && read != 1) std::abort();
    fuzz_check_text(theme.name);
    fuzz_check_text(theme.label);
    char names[8][FE_THEME_NAME_CAP];
    const int n = fe_theme_list(names, 8);
    if (n < 3 || n > 8) std::abort();
    return 0;
}
