// FE_TRACE: the adapter's start line at every run and a boundary line for the first 40
// frames of the program's life. The count lives as long as the process, so the case
// runs in a fresh process of its own (a re-executed death-test child), which leaves
// by exit() so that its scratch folders are removed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fe_platform.h"
#include "support/romset_builder.h"
#include "support/test_adapter_host.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_rc.h"

namespace {

void loop_reset() {
    RC_LABEL(0x0052EA);
    RC_CYC(990);
    RC_BRA_BACK(0x0052EE, 0x0052EA);
}

// Two runs of 30 frames with FE_TRACE set and standard error in a file; 0 when the file
// holds two start lines and the boundary lines 1 to 40, in order, with their cycles.
int traced_runs(const std::string& log_path) {
    fe_plat_setenv("FE_TRACE", "1");
    if (!std::freopen(log_path.c_str(), "w", stderr)) return 10;
    if (vxm_test_romset_load_default() != 0) return 11;
    vxm_set_nvram_dir(vxm_test_tmpdir("trace").c_str());
    vxm_reset_routine = loop_reset;
    for (int run = 0; run < 2; ++run) {
        VxmTestHost host;
        host.stop_at = 30;
        HostCallbacks cb = vxm_test_host_callbacks(&host);
        if (vxm_run(&cb, vxm_test_romset_default_path().c_str()) != 0) return 12;
    }
    std::fflush(stderr);

    FILE* f = std::fopen(log_path.c_str(), "r");
    if (!f) return 13;
    char line[256];
    int starts = 0, boundaries = 0, bad = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strcmp(line, "[vxm] start: rom loaded\n") == 0) {
            ++starts;
            continue;
        }
        int n = 0;
        unsigned long long cyc = 0;
        if (std::sscanf(line, "[vxm] boundary %d cyc=%llu", &n, &cyc) == 2) {
            ++boundaries;
            // Passes of 1000 cycles: frame k of a run at the multiple of 1000 past its mark.
            const int k = (n - 1) % 30 + 1;
            const unsigned long long want = (278016ull * (unsigned)k + 999) / 1000 * 1000;
            if (n != boundaries || cyc != want) bad = 1;
        }
    }
    std::fclose(f);
    if (starts != 2) return 14;
    if (boundaries != 40) return 15;
    return bad ? 16 : 0;
}

TEST(AdapterTrace, FortyBoundaryLinesOverTheProgramsLife) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string log_path = vxm_test_tmpdir("trace-log") + "/stderr.txt";
    EXPECT_EXIT(std::exit(traced_runs(log_path)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
