// Choosing the game at start-up, and the play loop: start menu, one adapter run per
// play (fresh or by replaying a slot), and what follows each run.
#pragma once
#include <cstdint>

struct FeContext;
struct FeLaunchOptions;

// The profile to start with: the last whose game id is game (-1 when none is), else
// the last usable one named by frontend.last_game, else 0; a profile without an adapter
// gives way to the first that has one.
int32_t fe_choose_game(const FeContext* ctx, const char* game);

// Runs until the program should end. 1 when it refused to start at all: a play asked
// for without the start menu ("--start", "--test", "--frames" or a self-test) and no
// usable ROM set, which is reported on standard error; otherwise 0, the outcome being
// in ctx->exit_code.
int fe_play_loop(FeContext* ctx, const FeLaunchOptions* opts);

// One play: the save-data folder, then runs until one ends without asking for another
// (restart or load slot). slot < 0 starts fresh. Returns 1 when the program ends after
// it (quit, "--frames", self-test).
int fe_play(FeContext* ctx, int32_t slot);
