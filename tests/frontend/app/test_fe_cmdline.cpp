/*
 * Runs the command line parser on lists of arguments and checks what it leaves in the launch
 * options and in the context. Parsed does the parsing in its constructor, so a test builds one and
 * then reads its result, options and context. Options that describe the run, such as frame limits,
 * shots and bots, land in the context, while the window size, the game and the ROM path land in
 * the launch options. The cases concentrate on the edges: unreadable numbers, values that are
 * absent, unknown options and full tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fe_cmdline.h"
#include "fe_context.h"

namespace {

struct Parsed {
    std::unique_ptr<FeContext> ctx{new FeContext()};
    FeLaunchOptions opts{};
    std::vector<std::string> storage;
    std::vector<char*> argv;
    int result = 0;

    // Builds an argv as main would get it. The strings stay in storage for the life of the object,
    // so pointers into them that the parser may keep remain valid while a test reads the options.
    explicit Parsed(std::vector<std::string> args) : storage(std::move(args)) {
        // The program name must go in before the pointers are taken: inserting moves the strings,
        // and pointers from data() taken earlier would no longer hold.
        storage.insert(storage.begin(), "holvane-frontend");
        for (std::string& s : storage) argv.push_back(s.data());
        // The closing null is in argv but not in the count, which comes from storage, as the C
        // convention for main has it.
        argv.push_back(nullptr);
        result = fe_parse_command_line(ctx.get(), &opts, static_cast<int>(storage.size()), argv.data());
    }
    // Gives an unset path a printable form, since building a std::string from a null pointer is
    // undefined.
    std::string rom() const { return opts.rom ? opts.rom : "(none)"; }
};

TEST(FeCommandLine, WindowSize) {
    struct Case {
        const char* value;
        int w, h;
    };
    // An unreadable width leaves 0, which means the saved size.
    for (const Case& c : {Case{"1024x600", 1024, 600}, Case{"x600", 0, 0}}) {
        Parsed p({"--size", c.value});
        EXPECT_EQ(p.result, 0) << c.value;
        EXPECT_EQ(p.opts.width, c.w) << c.value;
        EXPECT_EQ(p.opts.height, c.h) << c.value;
    }
}

TEST(FeCommandLine, NumbersThatCannotBeWhatTheOptionNeedsAreUsageErrors) {
    // Several of these sit just past a limit: 0 frames, a height of 0, a self-test length of 0. In
    // the last one both numbers fit a signed 32-bit integer, but their sum, 2147484000, is above
    // its maximum of 2147483647.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"},        {"--frames", "-1"},         {"--frames", "0"},
        {"--frames", "12x"},        {"--frames", "99999999999"}, {"--size", "800"},
        {"--size", "-5x-5"},        {"--size", "800x0"},        {"--shot-at", "abc", "a.png"},
        {"--shot-at", "-3", "a.png"}, {"--selftest-state", "60", "0"},
        {"--selftest-state", "-1", "30"}, {"--selftest-state", "x", "30"},
        {"--selftest-state", "2147483000", "1000"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        Parsed p(args);
        EXPECT_EQ(p.result, 1);  // a start-up failure
        // A refused value must leave no trace: the limit, the shot count and the self-test flag
        // keep their starting zeros.
        EXPECT_EQ(p.ctx->frames_limit, 0u);
        EXPECT_EQ(p.ctx->shot_count, 0);
        EXPECT_EQ(p.ctx->selftest, 0);
    }
    // The smallest values that make sense pass.
    Parsed ok({"--frames", "1", "--shot-at", "1", "a.png", "--selftest-state", "0", "1"});
    EXPECT_EQ(ok.result, 0);
    EXPECT_EQ(ok.ctx->frames_limit, 1u);
    EXPECT_EQ(ok.ctx->shots[0].frame, 1);
    EXPECT_EQ(ok.ctx->selftest_len, 1u);
}

TEST(FeCommandLine, FakeAudioTakesOnlyANumberAsItsLatency) {
    // "ROM.zip" does not read as a number, so it is left in place and is then taken as the bare
    // ROM path.
    Parsed rom({"--fake-audio", "ROM.zip"});
    EXPECT_EQ(rom.ctx->fake_audio, 1);
    EXPECT_EQ(rom.ctx->fake_audio_jitter_ms, 0);
    EXPECT_EQ(rom.rom(), "ROM.zip");
    Parsed ms({"--fake-audio", "30", "ROM.zip"});
    EXPECT_EQ(ms.ctx->fake_audio_jitter_ms, 30);
    EXPECT_EQ(ms.rom(), "ROM.zip");
}

TEST(FeCommandLine, FlagsAndNumbers) {
    // No bare argument is left over here: 300, 100 and "vexmoor" are consumed by the options
    // before them, so the ROM path stays unset.
    Parsed p({"--start", "--fullscreen", "--test", "--turbo", "--frames", "300", "--open-menu-at",
              "100", "--game", "vexmoor"});
    EXPECT_EQ(p.opts.start, 1);
    EXPECT_EQ(p.opts.fullscreen, 1);
    EXPECT_EQ(p.ctx->test_mode, 1);
    EXPECT_EQ(p.ctx->turbo, 1);
    EXPECT_EQ(p.ctx->frames_limit, 300u);
    EXPECT_EQ(p.ctx->open_menu_at, 100u);
    EXPECT_STREQ(p.opts.game, "vexmoor");
    EXPECT_EQ(p.rom(), "(none)");
}

TEST(FeCommandLine, SelftestImpliesStartAndTestMode) {
    // The first number is the frame where the self-test begins and the second its length. Neither
    // --start nor --test is given, yet both of their flags must come out set.
    Parsed p({"--selftest-state", "600", "300"});
    EXPECT_EQ(p.ctx->selftest, 1);
    EXPECT_EQ(p.ctx->selftest_at, 600u);
    EXPECT_EQ(p.ctx->selftest_len, 300u);
    EXPECT_EQ(p.ctx->test_mode, 1);
    EXPECT_EQ(p.opts.start, 1);
}

TEST(FeCommandLine, FakeAudioTakesAValueOnlyWhenOneFollows) {
    Parsed with({"--fake-audio", "2.5", "--turbo"});
    EXPECT_EQ(with.ctx->fake_audio, 1);
    EXPECT_DOUBLE_EQ(with.ctx->fake_audio_jitter_ms, 2.5);
    EXPECT_EQ(with.ctx->turbo, 1);
    // "--turbo" begins with "-": no value, and it is examined as an option.
    Parsed without({"--fake-audio", "--turbo"});
    EXPECT_EQ(without.ctx->fake_audio, 1);
    EXPECT_DOUBLE_EQ(without.ctx->fake_audio_jitter_ms, 0);
    EXPECT_EQ(without.ctx->turbo, 1);
}

TEST(FeCommandLine, RomPathFromBareArgumentsAndRom) {
    struct Case {
        std::vector<std::string> args;
        const char* rom;
    };
    // The first bare argument and --rom write the same field, so the later of the two wins. A
    // second bare argument does not count, even though it comes later.
    const std::vector<Case> cases = {
        {{"a.zip", "b.zip"}, "a.zip"},            // later bare arguments are ignored
        {{"a.zip", "--rom", "c.zip"}, "c.zip"},   // a later --rom replaces it
        {{"--rom", "c.zip", "a.zip"}, "a.zip"},   // the first bare argument acts as --rom
        {{"--bogus", "a.zip"}, "a.zip"},          // unknown options are passed over
        {{"--rom"}, "(none)"},                    // an option short of its value does nothing
    };
    for (const Case& c : cases) {
        Parsed p(c.args);
        EXPECT_EQ(p.rom(), c.rom) << c.args[0];
    }
}

TEST(FeCommandLine, AnUnknownOptionIsNamedInOneLineAndPassedOver) {
    // Capturing has to begin before Parsed is built, because the parser prints its messages during
    // construction.
    testing::internal::CaptureStderr();
    Parsed p({"--bogus", "a.zip", "--fulscreen", "--frames", "10", "-x"});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "unknown option --bogus: passed over\n"
              "unknown option --fulscreen: passed over\n"
              "unknown option -x: passed over\n");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.rom(), "a.zip");
    EXPECT_EQ(p.ctx->frames_limit, 10u);
    // The misspelt option must not be matched to the real one.
    EXPECT_EQ(p.opts.fullscreen, 0);
    // Known options, even short of their values, say nothing.
    testing::internal::CaptureStderr();
    Parsed known({"--start", "--fullscreen", "--fake-audio", "--turbo", "--test", "--frames"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(known.result, 0);
}

TEST(FeCommandLine, ValuesMissingAtTheEndAreSkipped) {
    // --selftest-state needs two values and has one, so the option is dropped without consuming
    // it.
    Parsed p({"--frames", "10", "--selftest-state", "5"});
    EXPECT_EQ(p.ctx->frames_limit, 10u);
    EXPECT_EQ(p.ctx->selftest, 0);
    // Its one value is then a bare argument: the ROM path.
    EXPECT_EQ(p.rom(), "5");
}

TEST(FeCommandLine, NinthShotIsSkippedAndItsValuesExaminedOnTheirOwn) {
    std::vector<std::string> args;
    for (int i = 1; i <= 9; ++i) {
        args.push_back("--shot-at");
        args.push_back(std::to_string(i * 10));
        args.push_back(std::string("s").append(std::to_string(i)).append(".png"));
    }
    // The table holds 8 shots. The ninth --shot-at is dropped without its values, so "90" becomes
    // the first bare argument, hence the ROM path, and "s9.png" is a second one that is ignored.
    Parsed p(args);
    ASSERT_EQ(p.ctx->shot_count, 8);
    EXPECT_EQ(p.ctx->shots[0].frame, 10);
    EXPECT_STREQ(p.ctx->shots[0].name, "s1.png");
    EXPECT_EQ(p.ctx->shots[7].frame, 80);
    EXPECT_STREQ(p.ctx->shots[7].name, "s8.png");
    EXPECT_EQ(p.rom(), "90");
}

TEST(FeCommandLine, BotList) {
    // The second --bot adds to the first list instead of replacing it. Of the eight pieces five
    // become entries: "@7" has no name and "coin" no frame. The backward range 9-8 is stored as
    // written.
    Parsed p({"--bot", "start@100,shot@200-260,left@5-5,foo@1", "--bot", "@7,coin,b3@9-8"});
    struct Want {
        int32_t first, last;
        uint32_t bits;
    };
    // A bare frame holds for six frames; an unknown name gives no bits; pieces without a
    // frame are ignored.
    const Want want[] = {{100, 105, 0x1000}, {200, 260, 0x10}, {5, 5, 0x4}, {1, 6, 0},
                         {9, 8, 0x40}};
    ASSERT_EQ(p.ctx->bot_count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.ctx->bots[i].first_frame, want[i].first) << i;
        EXPECT_EQ(p.ctx->bots[i].last_frame, want[i].last) << i;
        EXPECT_EQ(p.ctx->bots[i].bits, want[i].bits) << i;
    }
}

TEST(FeCommandLine, BotNamesAndTheSixtyFourEntryLimit) {
    // "Start" gives 0 because names are matched with their case.
    const std::pair<const char*, uint32_t> names[] = {
        {"coin", 0x2000}, {"start", 0x1000}, {"shot", 0x10}, {"bomb", 0x20}, {"b3", 0x40},
        {"up", 0x1},      {"down", 0x2},     {"left", 0x4},  {"right", 0x8}, {"Start", 0}};
    for (const auto& [name, bits] : names) EXPECT_EQ(fe_bot_bits(name), bits) << name;

    // The list has 70 entries, for frames 0 to 69, and ends in a comma. The first 64 are kept, so
    // the last one stored is for frame 63.
    std::string list;
    for (int i = 0; i < 70; ++i) list += "up@" + std::to_string(i) + ",";
    Parsed p({"--bot", list});
    ASSERT_EQ(p.ctx->bot_count, 64);
    EXPECT_EQ(p.ctx->bots[63].first_frame, 63);
}

}  // namespace
