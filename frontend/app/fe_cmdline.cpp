#include "fe_cmdline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_context.h"
#include "fe_strings.h"

namespace {

struct BotName {
    const char* name;
    uint32_t bits;
};

const BotName BOT_NAMES[] = {
    {"coin", INPUT_COIN}, {"start", INPUT_START}, {"shot", INPUT_BTN1}, {"bomb", INPUT_BTN2},
    {"b3", INPUT_BTN3},   {"up", INPUT_UP},       {"down", INPUT_DOWN}, {"left", INPUT_LEFT},
    {"right", INPUT_RIGHT},
};

bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

}  // namespace

uint32_t fe_bot_bits(const char* name) {
    for (const BotName& b : BOT_NAMES)
        if (std::strcmp(name, b.name) == 0) return b.bits;
    return 0;
}

void fe_bot_parse(FeContext* ctx, const char* list) {
    char buf[FE_BOT_LIST_CAP];
    fe_copy_cut(buf, sizeof buf, list);
    char* piece = buf;
    while (piece && ctx->bot_count < FE_MAX_BOTS) {
        char* comma = std::strchr(piece, ',');
        if (comma) *comma = 0;
        char name[16] = "";
        int first = 0, last = 0;
        int fields = std::sscanf(piece, "%15[a-z0-9]@%d-%d", name, &first, &last);
        if (fields >= 2) {
            // A bare frame is a press of six frames.
            if (fields == 2) last = first + 5;
            BotEntry& e = ctx->bots[ctx->bot_count++];
            e.first_frame = first;
            e.last_frame = last;
            e.bits = fe_bot_bits(name);
        }
        piece = comma ? comma + 1 : nullptr;
    }
}

void fe_parse_command_line(FeContext* ctx, FeLaunchOptions* opts, int argc, char** argv) {
    bool bare_rom_seen = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool has1 = i + 1 < argc, has2 = i + 2 < argc;
        if (is(a, "--size") && has1) {
            int w = 0, h = 0;
            std::sscanf(argv[++i], "%dx%d", &w, &h);
            opts->width = w;
            opts->height = h;
        } else if (is(a, "--game") && has1) {
            opts->game = argv[++i];
        } else if (is(a, "--rom") && has1) {
            opts->rom = argv[++i];
        } else if (is(a, "--start")) {
            opts->start = 1;
        } else if (is(a, "--fullscreen")) {
            opts->fullscreen = 1;
        } else if (is(a, "--fake-audio")) {
            ctx->fake_audio = 1;
            if (has1 && argv[i + 1][0] != '-') ctx->fake_audio_jitter_ms = std::atof(argv[++i]);
        } else if (is(a, "--frames") && has1) {
            ctx->frames_limit = static_cast<uint32_t>(std::atoi(argv[++i]));
        } else if (is(a, "--test")) {
            ctx->test_mode = 1;
        } else if (is(a, "--open-menu-at") && has1) {
            ctx->open_menu_at = static_cast<uint32_t>(std::atoi(argv[++i]));
        } else if (is(a, "--turbo")) {
            ctx->turbo = 1;
        } else if (is(a, "--shot-at") && has2 && ctx->shot_count < FE_MAX_SHOTS) {
            ShotAt& s = ctx->shots[ctx->shot_count++];
            s.frame = std::atoi(argv[i + 1]);
            fe_copy_cut(s.name, sizeof s.name, argv[i + 2]);
            i += 2;
        } else if (is(a, "--bot") && has1) {
            fe_bot_parse(ctx, argv[++i]);
        } else if (is(a, "--selftest-state") && has2) {
            ctx->selftest = 1;
            ctx->selftest_at = static_cast<uint32_t>(std::atoi(argv[i + 1]));
            ctx->selftest_len = static_cast<uint32_t>(std::atoi(argv[i + 2]));
            ctx->test_mode = 1;
            opts->start = 1;
            i += 2;
        } else if (a[0] != '-') {
            if (!bare_rom_seen) opts->rom = a;
            bare_rom_seen = true;
        }
        // Anything else, an option short of its values among it, is passed over.
    }
}
