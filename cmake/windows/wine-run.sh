#!/bin/sh
# Runs a program of the Windows build: a Windows executable under Wine in the given
# prefix, headless and with Wine's own chatter cut to the line that names a missing
# DLL; anything else (the host's Python running a check script) as it is.
#   wine-run.sh PREFIX PROGRAM [ARGS...]
prefix=$1
shift
case "$1" in
    *.exe|*.EXE) ;;
    *) exec "$@" ;;
esac
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all,err+module}"
# No debugger dump on a crash (one line instead), no ALSA lines from the audio driver.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winedbg.exe=d;winealsa.drv=d}"
# SDL's Windows video driver needs a display Wine does not have here.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec wine "$@"
