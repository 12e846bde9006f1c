// Opening files that other people may have put in place: a FIFO, a device or a socket
// where a settings file, a save state, a ROM archive or a wallpaper should be would
// block the program for ever in its open call, or feed it without end. Only a regular
// file is opened; anything else fails like a file that cannot be read.
#pragma once
#include <cstdio>

// The file opened for reading as bytes, or none (errno set) when it is missing,
// unreadable or not a regular file. Never blocks on the opening itself.
FILE* fe_open_regular(const char* path);
