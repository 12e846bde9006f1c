# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads). Programs
# the build or the tests run go through cmake/windows/wine-run.sh, which starts a Windows
# program under Wine and anything else (the host's Python) as it is.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VXM_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VXM_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VXM_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VXM_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${VXM_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VXM_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from MinGW's own root and from the prefix the script
# built (CMAKE_PREFIX_PATH); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VXM_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Wine prefix lives in the build folder unless WINEPREFIX names another.
if(NOT DEFINED VXM_WINEPREFIX)
    if(DEFINED ENV{WINEPREFIX})
        set(VXM_WINEPREFIX $ENV{WINEPREFIX})
    else()
        set(VXM_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
    endif()
endif()
set(VXM_WINEPREFIX ${VXM_WINEPREFIX} CACHE PATH "Wine prefix the Windows programs run in")
list(GET CMAKE_PREFIX_PATH 0 vxm_first_prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR sh;${CMAKE_CURRENT_LIST_DIR}/windows/wine-run.sh;${VXM_WINEPREFIX};${vxm_first_prefix}/bin)
