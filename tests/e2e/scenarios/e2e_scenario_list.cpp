// The end-to-end scenarios outside the tests, for scripts that run them with vxm-probe
// (scripts/full_flags_compare.sh):
//   e2e-scenarios list          one line per scenario: NAME FRAMES
//   e2e-scenarios set NAME OUT  writes the scenario's ROM set (as the tests write it) as
//                               the folder OUT
//   e2e-scenarios args NAME     prints the scenario's held inputs, one a line (for
//                               vxm-probe's --args)
// The scenarios are those of the coverage runs on the plain and scoring sets, the whole
// game's four, and the pinned runs' game (the one-player scenario's inputs).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_scenarios.h"
#include "support/image/game_romset.h"

namespace {

struct Listed {
    E2eScenario scenario;
    enum { kPlain, kScoring, kWholeGame } set;
};

std::vector<Listed> listed() {
    std::vector<Listed> out;
    for (const E2eScenario& s : e2e_scenarios()) out.push_back({s, s.scoring ? Listed::kScoring : Listed::kPlain});
    for (const E2eScenario& s : e2e_whole_game_scenarios()) out.push_back({s, Listed::kWholeGame});
    return out;
}

const Listed* find(const char* name) {
    static const std::vector<Listed> all = listed();
    for (const Listed& l : all)
        if (std::strcmp(l.scenario.name, name) == 0) return &l;
    std::fprintf(stderr, "e2e-scenarios: no scenario %s\n", name);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "list" && argc == 2) {
        for (const Listed& l : listed()) std::printf("%s %d\n", l.scenario.name, l.scenario.frames);
        return 0;
    }
    if ((cmd == "set" && argc == 4) || (cmd == "args" && argc == 3)) {
        const Listed* l = find(argv[2]);
        if (!l) return 1;
        if (cmd == "args") {
            for (const std::string& h : l->scenario.held) std::printf("%s\n", h.c_str());
            return 0;
        }
        const std::string path = l->set == Listed::kWholeGame ? vxm_test_game_romset_whole_game()
                                 : l->set == Listed::kScoring ? vxm_test_game_romset_with_scoring_rows()
                                                              : vxm_test_game_romset_path();
        // The tests' folders go when the process ends: the set is copied out, its links
        // followed.
        std::error_code ec;
        std::filesystem::remove_all(argv[3], ec);
        std::filesystem::copy(path, argv[3], std::filesystem::copy_options::recursive, ec);
        if (ec) {
            std::fprintf(stderr, "e2e-scenarios: cannot write %s: %s\n", argv[3], ec.message().c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: e2e-scenarios list | set NAME OUT | args NAME\n");
    return 2;
}
