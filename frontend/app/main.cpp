// The program's entry: hands the command line, as UTF-8, and the built-in adapter to
// the frontend.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_json_exports.h"
#include "fe_main.h"
#include "fe_version.h"
#include "vxm_adapter.h"

namespace {

int run(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Holvane Frontend %s\n", fe_version());
        return 0;
    }
    // Keeps the JSON library's functions in the program for adapter libraries.
    if (fe_json_export_count() == 0) return 1;
    return fe_main(argc, argv, vxm_adapter_descriptor());
}

}  // namespace

#ifdef _WIN32
// The console entry of Windows gets its arguments in the system code page; the
// frontend wants UTF-8, so the command line is taken again as UTF-16 and converted.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace {

char* utf8_from_wide(const wchar_t* w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return nullptr;
    char* out = static_cast<char*>(std::malloc(static_cast<size_t>(n)));
    if (out && WideCharToMultiByte(CP_UTF8, 0, w, -1, out, n, nullptr, nullptr) <= 0) {
        std::free(out);
        out = nullptr;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetMainReady();
    int wargc = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    if (!wargv) return run(argc, argv);
    std::vector<char*> args;
    for (int i = 0; i < wargc; ++i) {
        char* a = utf8_from_wide(wargv[i]);
        if (!a) break;
        args.push_back(a);
    }
    LocalFree(wargv);
    // A conversion that failed part-way falls back to the arguments as they came.
    const bool whole = static_cast<int>(args.size()) == wargc;
    args.push_back(nullptr);
    int code = whole ? run(wargc, args.data()) : run(argc, argv);
    for (char* a : args) std::free(a);
    return code;
}
#else
int main(int argc, char** argv) { return run(argc, argv); }
#endif
