#!/bin/sh
# Runs a program of the Windows build: a Windows executable under Wine in the given
# prefix, headless and with Wine's own chatter cut to the line that names a missing
# DLL; anything else (the host's Python running a check script) as it is. DLLS is the
# folder of SDL2.dll, for the test programs that lie elsewhere.
#   wine-run.sh PREFIX DLLS PROGRAM [ARGS...]
prefix=$1
dlls=$2
shift 2
case "$1" in
    *.exe|*.EXE) ;;
    *) exec "$@" ;;
esac
export WINEPREFIX="$prefix"
# Wine's drive Z: is the Unix root.
export WINEPATH="Z:$dlls${WINEPATH:+;$WINEPATH}"
# Arguments and variables reach the program through the locale's character set.
export LC_ALL=C.UTF-8
export WINEDEBUG="${WINEDEBUG:--all,err+module}"
# No debugger dump on a crash (one line instead), no ALSA lines from the audio driver.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winedbg.exe=d;winealsa.drv=d}"
# SDL's Windows video driver needs a display Wine does not have here.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
# Headless: Wine's own display driver stays off too (under xvfb-run as well).
unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec wine "$@"
