// Developer trace of the frontend's per-frame work: lines "[fe] ..." on standard error
// while the environment variable FE_TRACE is set (looked up at every trace point, so a
// debugger can switch it on in a running program).
#pragma once

int fe_trace_on();
// "[fe] %s\n" with tag when tracing is on.
void fe_trace(const char* tag);
// A formatted trace line (the format carries its own "[fe] " and newline).
void fe_tracef(const char* format, ...) __attribute__((format(printf, 1, 2)));
