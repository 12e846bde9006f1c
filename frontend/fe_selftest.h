// "--selftest-state A B": saves slot 1 at input frame A, runs on to A + B and notes the
// state hash, reloads slot 1 by replay, runs to A + B again and compares the hashes.
// The exit code tells the result: 0 identical, 3 anything else.
#pragma once

struct FeContext;

// One frame end of the self-test (nothing while restoring, without selftest or with an
// action pending).
void fe_selftest_step(FeContext* ctx);
