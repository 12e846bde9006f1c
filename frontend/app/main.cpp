// The program's entry: hands the command line, as UTF-8, and the built-in adapter to
// the frontend.
#include <SDL.h>

#include <cstdio>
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

// On Windows SDL's header names this SDL_main: SDL2main's console entry converts the
// UTF-16 command line to UTF-8 arguments and calls it.
int main(int argc, char* argv[]) { return run(argc, argv); }
