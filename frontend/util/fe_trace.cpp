#include "fe_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "fe_platform.h"

// Read once: the frame end traces several steps of every frame, a replay included.
int fe_trace_on() {
    static const int on = fe_plat_getenv("FE_TRACE") != nullptr;
    return on;
}

void fe_trace(const char* tag) {
    if (fe_trace_on()) std::fprintf(stderr, "[fe] %s\n", tag);
}

void fe_tracef(const char* format, ...) {
    if (!fe_trace_on()) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
