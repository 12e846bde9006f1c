/*
 * Forwards to the platform layer, which judges the file after opening it.
 */
#include "fe_regular_file.h"

#include "fe_platform.h"

FILE* fe_open_regular(const char* path) { return fe_plat_open_regular(path); }
