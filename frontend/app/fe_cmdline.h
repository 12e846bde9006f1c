// The command line: options that fill the frontend context directly, and the launch
// choices start-up acts on once (window size, game, ROM set, start at once, fullscreen).
#pragma once
#include <cstdint>

struct FeContext;

constexpr int FE_BOT_LIST_CAP = 1024;  // a "--bot" value is read up to 1023 characters

struct FeLaunchOptions {
    int32_t width, height;  // "--size WxH"; width 0 = use the saved size
    const char* game;       // "--game", or none
    const char* rom;        // "--rom" or the first bare argument, or none
    int32_t start;          // "--start" or "--selftest-state": play at once
    int32_t fullscreen;     // "--fullscreen"
};

// Reads argv[1..argc-1] into ctx and opts (both zeroed by the caller). An option
// missing its values, a "--shot-at" beyond the eighth and any unknown "-" argument are
// skipped by one position; what follows is examined as arguments of its own. An unknown
// one is named in one line on standard error. A number that cannot be what its option
// needs ("--frames abc", "--size 800") is a usage error: one line on standard error and
// the result 1, the program's exit code; otherwise 0.
int fe_parse_command_line(FeContext* ctx, FeLaunchOptions* opts, int argc, char** argv);

// Appends the "--bot" schedule in list ("name@first-last" or "name@first", comma
// separated) while fewer than 64 entries exist.
void fe_bot_parse(FeContext* ctx, const char* list);
// Player 1's input bits of a bot name ("coin", "start", "shot", "bomb", "b3", "up",
// "down", "left", "right"); 0 for any other.
uint32_t fe_bot_bits(const char* name);
