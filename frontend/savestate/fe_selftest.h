// "--selftest-state A B": saves slot 1 at input frame A, runs on to A + B and notes the
// state hash, reloads slot 1 by replay, runs to A + B again and compares the hashes.
// The exit code tells the result: 3 for anything but identical hashes; identical
// hashes leave the code as it was (a failed verification's 2 stays).
#pragma once

struct FeContext;

// selftest_phase once the comparison is made (0, 1 and 2 are the phases before it).
constexpr int FE_SELFTEST_DONE = 3;

// One frame end of the self-test (nothing while restoring, without selftest or with an
// action pending).
void fe_selftest_step(FeContext* ctx);
