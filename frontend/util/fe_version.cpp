/*
 * Returns HOLVANE_VERSION through a function, so callers need no definition of it.
 */
#include "fe_version.h"

const char* fe_version() { return HOLVANE_VERSION; }
