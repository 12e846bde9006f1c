// The frontend's entry: start-up, the play loop and shut-down. The program's own main
// hands it the built-in adapter (none is allowed: then only adapter libraries bind).
#pragma once
#include "fe_adapter.h"

// Returns 1 on a start-up failure, else the context's exit code: 0 normal, 1 a run
// with "--frames" or "--selftest-state" that the adapter failed, 2 a restored state
// that failed verification, 3 a self-test mismatch or a self-test that never finished.
int fe_main(int argc, char** argv, const AdapterDescriptor* builtin);
