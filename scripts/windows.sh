#!/usr/bin/env bash
# Cross-builds the 64-bit Windows program with MinGW-w64 into build-win/, runs its tests
# under Wine, and packs dist/holvane-frontend-<version>-win64.zip.
#
# SDL2 and cJSON are built from their release tarballs, read from the folder named by
# HOLVANE_THIRD_PARTY (default: ../shared/third_party beside the repository), after their
# sums are checked; stb's implementations and googletest (from Debian's sources) are
# built with them. All four go into a prefix under build-win/ named after the sums, so
# a second run reuses it.
#
# WINDOWS_JOBS: build jobs (default: the number of cores).
# WINDOWS_TESTS=0: build and pack only.
# WINDOWS_OPTIONAL=1 (the test command sets it): without the tarballs the stage says so
# and stops with success, except under CI=true, where that is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
jobs=${WINDOWS_JOBS:-$(nproc)}
third_party=${HOLVANE_THIRD_PARTY:-$repo/../shared/third_party}
sdl_tar=SDL2-2.26.5.tar.gz
sdl_sum=8d9a2cb3f6691de93f5fa779de16e72fd1fe0b9348db8031760f457cb33a02e8
cjson_tar=cJSON-1.7.15.tar.gz
cjson_sum=5308fd4bd90cef7aa060558514de6a1a4a0819974a26e6ed13973c5f624c24b2
triple=x86_64-w64-mingw32
stamp() { echo "[windows] $(date +%T) $*"; }
begin=$(date +%s)

if [ ! -f "$third_party/$sdl_tar" ] || [ ! -f "$third_party/$cjson_tar" ]; then
    echo "windows: $sdl_tar and $cjson_tar not found in $third_party: put them there or name their folder in HOLVANE_THIRD_PARTY"
    if [ "${WINDOWS_OPTIONAL:-0}" = 1 ] && [ "${CI:-}" != true ]; then exit 0; fi
    exit 1
fi
for pair in "$sdl_tar:$sdl_sum" "$cjson_tar:$cjson_sum"; do
    file=${pair%%:*}
    want=${pair#*:}
    got=$(sha256sum "$third_party/$file" | cut -d' ' -f1)
    if [ "$got" != "$want" ]; then
        echo "windows: $third_party/$file has sha256 $got, not $want"
        exit 1
    fi
done

bash scripts/deps.sh windows

out=$repo/build-win
mkdir -p "$out"
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gcc_version=$($triple-gcc-posix -dumpversion)
# The recipe below is part of the key: a change to how the libraries are built builds
# them again.
recipe=$(sed -n '/^# --- libraries/,/^# --- end of libraries/p' "$0" | sha256sum | cut -c1-16)
key=$(printf '%s\n' "$sdl_sum" "$cjson_sum" "$gtest_version" "$gcc_version" "$recipe" | sha256sum | cut -c1-16)
prefix=$out/third_party-$key
toolchain=$repo/cmake/mingw-w64.cmake

# --- libraries
if [ ! -f "$prefix/complete" ]; then
    stamp "building SDL2, cJSON, stb and googletest into $prefix"
    rm -rf "$prefix" "$out/third_party-src"
    src=$out/third_party-src
    mkdir -p "$src" "$prefix/lib" "$prefix/include" "$prefix/licenses"
    tar -xzf "$third_party/$sdl_tar" -C "$src"
    tar -xzf "$third_party/$cjson_tar" -C "$src"
    common=(-G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
            -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # SDL as a DLL: the program and adapter libraries share one SDL (an adapter may put
    # events into the program's queue). Its C runtime is the system's; libgcc is linked in.
    cmake -S "$src/SDL2-2.26.5" -B "$src/sdl-build" "${common[@]}" \
        -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
        -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc" >"$src/sdl.log"
    cmake --build "$src/sdl-build" -j"$jobs" >>"$src/sdl.log"
    cmake --install "$src/sdl-build" >>"$src/sdl.log"
    # cJSON's own flags add -fstack-protector-strong, whose helper MinGW's static link
    # lacks. Static: the program contains it and exports its functions.
    cmake -S "$src/cJSON-1.7.15" -B "$src/cjson-build" "${common[@]}" \
        -DENABLE_CUSTOM_COMPILER_FLAGS=OFF -DBUILD_SHARED_LIBS=OFF -DENABLE_CJSON_TEST=OFF \
        -DENABLE_CJSON_UTILS=OFF -DENABLE_TARGET_EXPORT=OFF >"$src/cjson.log"
    cmake --build "$src/cjson-build" -j"$jobs" >>"$src/cjson.log"
    cmake --install "$src/cjson-build" >>"$src/cjson.log"
    # Debian's libstb.a is built for Linux; its headers are not, so the implementations
    # are compiled here from them.
    $triple-gcc-posix -O2 -c "$repo/cmake/windows/stb_impl.c" -I/usr/include/stb -o "$src/stb_impl.o"
    $triple-gcc-ar-posix rcs "$prefix/lib/libstb.a" "$src/stb_impl.o"
    cmake -S /usr/src/googletest -B "$src/gtest-build" "${common[@]}" -DBUILD_GMOCK=OFF \
        >"$src/gtest.log"
    cmake --build "$src/gtest-build" -j"$jobs" >>"$src/gtest.log"
    cmake --install "$src/gtest-build" >>"$src/gtest.log"
    cp "$src/SDL2-2.26.5/LICENSE.txt" "$prefix/licenses/SDL2.txt"
    cp "$src/cJSON-1.7.15/LICENSE" "$prefix/licenses/cJSON.txt"
    rm -rf "$src"
    touch "$prefix/complete"
fi
# --- end of libraries
# Prefixes of other sums are older builds.
for old in "$out"/third_party-*; do
    [ "$old" = "$prefix" ] || rm -rf "$old"
done

# Wine's prefix, made once in a step of its own: its first start takes seconds.
export WINEPREFIX=$out/wineprefix
export WINEDEBUG=-all,err+module
export WINEDLLOVERRIDES="winedbg.exe=d;winealsa.drv=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    stamp "creating the Wine prefix"
    DISPLAY= wineboot -i
    wineserver -w
fi
trap 'wineserver -k 2>/dev/null || true' EXIT

# The cross-platform tests compare with the Linux build's programs.
linux=$repo/build
if [ "${WINDOWS_TESTS:-1}" != 0 ]; then
    if [ ! -f "$linux/CMakeCache.txt" ]; then
        cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
    fi
    stamp "building the Linux programs the cross-platform tests run"
    cmake --build "$linux" -j"$jobs" --target holvane-frontend vxm-probe fe_fake_adapter vxm_test_images_written
fi

stamp "configuring build-win"
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DVXM_WINEPREFIX="$WINEPREFIX" -DVXM_LINUX_BUILD_DIR="$linux" \
    -DVXM_BUILD_BENCH=OFF -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
stamp "building build-win"
cmake --build "$out" -j"$jobs"

# The program needs only Windows' own DLLs and SDL's. (The header is read once: grep -q
# stops reading early, which pipefail would take for objdump's failure.)
header=$($triple-objdump -p "$out/holvane-frontend.exe")
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$header")
for dll in $imports; do
    case "$dll" in
        libstdc++*|libgcc*|libwinpthread*|libcjson*|zlib*|libz*)
            echo "windows: holvane-frontend.exe needs $dll"; exit 1 ;;
    esac
done
if ! grep -q '^Subsystem[[:space:]]*00000003' <<<"$header"; then
    echo "windows: holvane-frontend.exe is not a console program"; exit 1
fi
# cJSON's functions in the program's export table, for adapter DLLs.
if ! grep -q '[[:space:]]cJSON_Parse$' <<<"$header"; then
    echo "windows: holvane-frontend.exe does not export cJSON's functions"; exit 1
fi

# The zip: the program, SDL's DLL, the assets and every licence.
version=$(sed -n 's/^project(HolvaneFrontend VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=holvane-frontend-$version-win64
pack=$out/pack/$name
rm -rf "$out/pack"
mkdir -p "$pack/licenses" dist
cp "$out/holvane-frontend.exe" "$prefix/bin/SDL2.dll" "$pack/"
cp -r assets "$pack/assets"
cp "$prefix/licenses/"* "$pack/licenses/"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$pack/licenses/zlib.txt"
cp /usr/share/doc/libstb-dev/copyright "$pack/licenses/stb.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$pack/licenses/mingw-w64-runtime.txt"
cp "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright" "$pack/licenses/gcc-runtime.txt" 2>/dev/null ||
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$pack/licenses/gcc-runtime.txt"
rm -f "dist/$name.zip"
(cd "$out/pack" && zip -qr "$repo/dist/$name.zip" "$name")
stamp "packed dist/$name.zip"

if [ "${WINDOWS_TESTS:-1}" != 0 ]; then
    stamp "running the Windows tests under Wine"
    (cd "$out" && ctest --output-on-failure -j"$jobs")
fi
stamp "done in $(( $(date +%s) - begin )) s"
