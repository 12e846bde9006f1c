#include "fe_cmdline.h"

#include <cerrno>
#include <cstdint>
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

const char* const OPTIONS[] = {"--size", "--game", "--rom", "--start", "--fullscreen", "--fake-audio",
                               "--frames", "--test", "--open-menu-at", "--turbo", "--shot-at", "--bot",
                               "--selftest-state"};

bool known(const char* arg) {
    for (const char* o : OPTIONS)
        if (is(arg, o)) return true;
    return false;
}

// A whole decimal number from lo up to 2^31 - 1, nothing before or after it; atoi would
// turn "abc" into 0 and "-1" into a frame count of four billion.
bool read_count(const char* text, long lo, int32_t* out) {
    if (!text || *text < '0' || *text > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != 0 || v < lo || v > INT32_MAX) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

// "--fake-audio" takes a latency only when the next word is one, so a ROM path after it
// stays a ROM path.
bool is_number(const char* text) {
    if (!text || !*text) return false;
    char* end = nullptr;
    std::strtod(text, &end);
    return end != text && *end == 0;
}

// "usage: <the option and its values>: <what they must be>", one line; the exit code of
// a start-up failure.
int usage(char** argv, int at, int values, const char* wanted) {
    std::fprintf(stderr, "usage:");
    for (int k = 0; k <= values; ++k) std::fprintf(stderr, " %s", argv[at + k]);
    std::fprintf(stderr, ": %s\n", wanted);
    return 1;
}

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

int fe_parse_command_line(FeContext* ctx, FeLaunchOptions* opts, int argc, char** argv) {
    bool bare_rom_seen = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool has1 = i + 1 < argc, has2 = i + 2 < argc;
        if (is(a, "--size") && has1) {
            const char* v = argv[++i];
            int w = 0, h = 0;
            const int fields = std::sscanf(v, "%dx%d", &w, &h);
            // An unreadable width means the saved size; a width without a height, or a
            // size that is not positive, would open a window of one pixel.
            if (fields >= 1 && (fields < 2 || w <= 0 || h <= 0))
                return usage(argv, i - 1, 1, "expected WxH with both numbers above 0");
            opts->width = fields == 2 ? w : 0;
            opts->height = fields == 2 ? h : 0;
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
            if (has1 && argv[i + 1][0] != '-' && is_number(argv[i + 1]))
                ctx->fake_audio_jitter_ms = std::atof(argv[++i]);
        } else if (is(a, "--frames") && has1) {
            int32_t n = 0;
            if (!read_count(argv[i + 1], 1, &n))
                return usage(argv, i, 1, "expected a whole number of frames above 0");
            ctx->frames_limit = static_cast<uint32_t>(n);
            ++i;
        } else if (is(a, "--test")) {
            ctx->test_mode = 1;
        } else if (is(a, "--open-menu-at") && has1) {
            ctx->open_menu_at = static_cast<uint32_t>(std::atoi(argv[++i]));
        } else if (is(a, "--turbo")) {
            ctx->turbo = 1;
        } else if (is(a, "--shot-at") && has2 && ctx->shot_count < FE_MAX_SHOTS) {
            int32_t frame = 0;
            if (!read_count(argv[i + 1], 1, &frame))
                return usage(argv, i, 2, "expected a frame number above 0, then a file name");
            ShotAt& s = ctx->shots[ctx->shot_count++];
            s.frame = frame;
            fe_copy_cut(s.name, sizeof s.name, argv[i + 2]);
            i += 2;
        } else if (is(a, "--bot") && has1) {
            fe_bot_parse(ctx, argv[++i]);
        } else if (is(a, "--selftest-state") && has2) {
            int32_t at = 0, len = 0;
            if (!read_count(argv[i + 1], 0, &at))
                return usage(argv, i, 2, "expected a save frame of 0 or more, then a length above 0");
            // A length of 0 compares at the frame that saved, which never comes again.
            if (!read_count(argv[i + 2], 1, &len) || INT32_MAX - at < len)
                return usage(argv, i, 2, "expected a save frame of 0 or more, then a length above 0");
            ctx->selftest = 1;
            ctx->selftest_at = static_cast<uint32_t>(at);
            ctx->selftest_len = static_cast<uint32_t>(len);
            ctx->test_mode = 1;
            opts->start = 1;
            i += 2;
        } else if (a[0] != '-') {
            if (!bare_rom_seen) opts->rom = a;
            bare_rom_seen = true;
        } else if (!known(a)) {
            // A typo ("--fulscreen") would otherwise do nothing without a word.
            std::fprintf(stderr, "unknown option %s: passed over\n", a);
        }
        // Anything else, an option short of its values, is passed over.
    }
    return 0;
}
