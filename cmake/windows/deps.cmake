# The Windows build's libraries: SDL2 through its own CMake package (its pkg-config file
# would make a GUI-subsystem program), cJSON and stb from the prefix scripts/windows.sh
# built, zlib from Debian's MinGW package. The names the rest of the build uses for them
# on Linux are given here too, so that both builds share one CMake.
find_package(SDL2 CONFIG REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2)

# zlib linked in, not zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
# stb's headers are architecture-free: Debian's own, outside MinGW's root.
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The GCC runtime, libstdc++ and winpthread linked in: the programs need no DLL beyond
# Windows' own and SDL's, and those the build runs start under Wine without MinGW's.
add_link_options(-static)
# SDL's header renames main to SDL_main for its own entry; only the program takes that
# entry (cmake/windows/program.cmake), every other program keeps its plain main.
add_compile_definitions(SDL_MAIN_HANDLED)
