#include "fe_write_report.h"

#include <cstdio>

namespace {

int raised[FE_WRITE_KINDS];   // a failure of the kind happened in this run
int pending[FE_WRITE_KINDS];  // and its toast has not been taken yet

}  // namespace

void fe_write_failed(int kind, const char* path, const char* cause) {
    std::fprintf(stderr, "could not write %s: %s\n", path ? path : "(no path)", cause ? cause : "unknown error");
    if (kind < 0 || kind >= FE_WRITE_KINDS || raised[kind]) return;
    raised[kind] = 1;
    pending[kind] = 1;
}

int fe_write_notice_take(int kind) {
    if (kind < 0 || kind >= FE_WRITE_KINDS || !pending[kind]) return 0;
    pending[kind] = 0;
    return 1;
}

void fe_write_report_reset() {
    for (int k = 0; k < FE_WRITE_KINDS; ++k) raised[k] = pending[k] = 0;
}
