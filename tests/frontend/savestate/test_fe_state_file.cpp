/*
 * Checks the slot files from both sides: what a save writes is read back by hand and by the
 * reader, and files built byte by byte are given to the read, peek and restore calls. Saves take
 * the global input log that the fixture begins and, where given, a frame for the thumbnail and an
 * adapter for the hash. Tests that write a slot file themselves save slot 0 first, since that save
 * creates the folder. A successful restore leaves a replay active, so it is ended between cases
 * and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fe_input_log.h"
#include "fe_platform.h"
#include "fe_replay.h"
#include "fe_savestate_hooks.h"
#include "fe_state_bytes.h"
#include "fe_state_file.h"
#include "fe_test_adapter.h"
#include "fe_test_files.h"

namespace {

// 12.5 has an exact binary form, so the round trip can be compared with EXPECT_EQ.
double test_playtime() { return 12.5; }

void record(uint32_t w0, uint32_t w1) {
    const uint32_t words[2] = {w0, w1};
    fe_input_log_record(words);
}

// A frame whose pixel (x, y) holds y * 1000 + x, with pad bytes after each row.
struct TestFrame {
    // Widths here stay below 1000, so a value names one pixel: 238318 is x 318, y 238.
    std::vector<uint32_t> pixels;
    FrameDesc desc{};
    // desc points into this object's own pixels, so the frame must outlive every copy of desc. The
    // padding gets a value that no real pixel has, which shows up when a row is read past its
    // width.
    TestFrame(int w, int h, int pad_pixels = 0) : pixels(static_cast<size_t>((w + pad_pixels) * h)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w + pad_pixels; ++x)
                pixels[static_cast<size_t>(y * (w + pad_pixels) + x)] =
                    x < w ? static_cast<uint32_t>(y * 1000 + x) : 0xEEEEEEEE;
        // The pitch is in bytes: 100 pixels and 3 of padding give 412.
        desc = {pixels.data(), w, h, (w + pad_pixels) * 4, 270, 0.75, 57.55};
    }
};

// Releases what a read stored in the info before the info itself is freed: the destructor's body
// runs ahead of the destruction of its members.
struct StateInfoBox {
    std::unique_ptr<StateInfo> info{new StateInfo()};
    ~StateInfoBox() { fe_state_info_release(info.get()); }
};

class FeStateFile : public ::testing::Test {
protected:
    FeFolders folders{"state-file"};
    // Built from folders, so it must stay declared after it.
    std::string dir = folders.home + "/data/states/demo";

    void SetUp() override {
        fe_test_adapter_reset();
        SaveStateHooks hooks{};
        hooks.playtime = test_playtime;
        fe_savestate_set_hooks(&hooks);
        fe_input_log_begin(fe_test_adapter(), "rom");
    }
    // The hooks and the replay are global and would otherwise reach into the next test.
    void TearDown() override {
        fe_savestate_set_hooks(nullptr);
        fe_replay_end();
    }
    std::string slot(int n) const { return dir + "/slot" + std::to_string(n) + ".state"; }
};

TEST_F(FeStateFile, RoundTripKeepsFieldsStartDataAndLog) {
    // Equal inputs in a row share one run of a count and two words: five frames become {5, 0x10,
    // 0} and the sixth {1, 0x1010, 0x4}, so 6 words cover 6 frames.
    for (int i = 0; i < 5; ++i) record(0x10, 0);
    record(0x1010, 0x4);
    fe_test_adapter_state.hash = 0x0123456789ABCDEFull;
    int64_t before = std::time(nullptr);
    ASSERT_EQ(fe_state_write("demo", 3, nullptr, fe_test_adapter()), 1);
    int64_t after = std::time(nullptr);

    // Layout, read back by hand: 40 + 128 + 4 x 6 + 4 bytes without a thumbnail.
    std::string raw = fe_test_read(slot(3));
    ASSERT_EQ(raw.size(), 40u + 128 + 24 + 4);
    EXPECT_EQ(raw.substr(0, 4), "FRS1");
    EXPECT_EQ(fe_test_get_le32(raw, 4), 6u);
    EXPECT_EQ(fe_test_get_le32(raw, 8), 128u);
    EXPECT_EQ(fe_test_get_le32(raw, 12), 6u);
    EXPECT_EQ(fe_test_get_le64(raw, 32), 0x0123456789ABCDEFull);
    // The start data follows the 40-byte header and the log begins at 40 + 128 = 168; its second
    // run is 12 bytes further on, at 180.
    EXPECT_EQ(static_cast<uint8_t>(raw[40]), 0xA5);
    EXPECT_EQ(fe_test_get_le32(raw, 168), 5u);
    EXPECT_EQ(fe_test_get_le32(raw, 180), 1u);
    EXPECT_EQ(fe_test_get_le32(raw, 184), 0x1010u);
    EXPECT_EQ(fe_test_get_le32(raw, 192), 0u);  // has_thumbnail

    StateInfoBox box;
    StateInfo* info = box.info.get();
    ASSERT_EQ(fe_state_read("demo", 3, info, 1), 1);
    EXPECT_EQ(info->valid, 1);
    EXPECT_EQ(info->input_frames, 6u);
    // The time is kept in whole seconds, so a quick save can equal both bounds.
    EXPECT_GE(info->saved_time, before);
    EXPECT_LE(info->saved_time, after);
    EXPECT_EQ(info->playtime, 12.5);
    EXPECT_EQ(info->state_hash, 0x0123456789ABCDEFull);
    ASSERT_EQ(info->blob_len, 128u);
    EXPECT_EQ(std::memcmp(info->blob, fe_input_log()->start, 128), 0);
    ASSERT_EQ(info->log_words, 6u);
    ASSERT_NE(info->log, nullptr);
    const uint32_t log[] = {5, 0x10, 0, 1, 0x1010, 0x4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(info->log[i], log[i]) << i;
    EXPECT_EQ(info->has_thumbnail, 0);
}

// A stored hash of 0 means there is nothing to compare, and the restore step then accepts the
// replay unverified.
TEST_F(FeStateFile, AdapterWithoutHashStoresZero) {
    record(1, 1);
    ASSERT_EQ(fe_state_write("demo", 1, nullptr, fe_test_adapter_no_hash()), 1);
    ASSERT_EQ(fe_state_write("demo", 2, nullptr, nullptr), 1);
    EXPECT_EQ(fe_test_get_le64(fe_test_read(slot(1)), 32), 0u);
    EXPECT_EQ(fe_test_get_le64(fe_test_read(slot(2)), 32), 0u);
}

// The thumbnail is 160 x 120 pixels of 4 bytes, 76800 in all. From 320 x 240 each step is 2
// pixels: (159, 119) takes (318, 238), which holds 238318.
TEST_F(FeStateFile, ThumbnailOfAFullFrameTakesEverySecondPixel) {
    record(0, 0);
    TestFrame frame(320, 240);
    ASSERT_EQ(fe_state_write("demo", 1, &frame.desc, fe_test_adapter()), 1);
    std::string raw = fe_test_read(slot(1));
    EXPECT_EQ(raw.size(), 40u + 128 + 12 + 4 + 76800);
    StateInfoBox box;
    // Reading without the log still finds the thumbnail stored behind it.
    ASSERT_EQ(fe_state_read("demo", 1, box.info.get(), 0), 1);
    ASSERT_EQ(box.info->has_thumbnail, 1);
    const struct { int x, y; } points[] = {{0, 0}, {1, 0}, {0, 1}, {159, 119}, {80, 37}};
    for (auto p : points)
        EXPECT_EQ(box.info->thumbnail[p.y * 160 + p.x], static_cast<uint32_t>(2 * p.y * 1000 + 2 * p.x))
            << p.x << "," << p.y;
}

TEST_F(FeStateFile, ThumbnailScalesOtherSizesAndFollowsThePitch) {
    // Each row takes 412 bytes. Code that took rows as 400 would hit padding at the start of row 1
    // and drift three pixels further with each row.
    TestFrame frame(100, 50, 3);  // rows padded by three pixels
    std::vector<uint32_t> thumb(19200, 0);
    // Integer division rounds down: (159, 119) gives column 15900 / 160 = 99 and row 5950 / 120 =
    // 49, so the last pixel is reached and not passed.
    ASSERT_EQ(fe_state_thumbnail(&frame.desc, thumb.data()), 1);
    // Column x * 100 / 160, row y * 50 / 120.
    const struct { int x, y; uint32_t pixel; } points[] = {
        {0, 0, 0}, {159, 119, 49 * 1000 + 99}, {80, 60, 25 * 1000 + 50}, {1, 2, 0 * 1000 + 0},
        {2, 3, 1 * 1000 + 1}, {16, 24, 10 * 1000 + 10},
    };
    for (auto p : points) EXPECT_EQ(thumb[p.y * 160 + p.x], p.pixel) << p.x << "," << p.y;
    for (uint32_t v : thumb) ASSERT_NE(v, 0xEEEEEEEEu);  // no pad pixel is ever taken
}

TEST_F(FeStateFile, NoThumbnailFromFramesThatDoNotDescribeTheirPixels) {
    TestFrame good(320, 240);
    struct Case {
        const char* name;
        std::function<void(FrameDesc&)> spoil;
    } cases[] = {
        {"no pixels", [](FrameDesc& f) { f.pixels = nullptr; }},
        {"width 0", [](FrameDesc& f) { f.width = 0; }},
        {"height 0", [](FrameDesc& f) { f.height = 0; }},
        {"negative width", [](FrameDesc& f) { f.width = -320; }},
        {"negative height", [](FrameDesc& f) { f.height = -240; }},
        {"pitch below 4 x width", [](FrameDesc& f) { f.pitch = 4 * 320 - 1; }},
        {"negative pitch", [](FrameDesc& f) { f.pitch = -1280; }},
    };
    record(0, 0);
    for (const Case& c : cases) {
        // Each case starts from the good description again; the copy shares the good frame's
        // pixels.
        FrameDesc f = good.desc;
        c.spoil(f);
        // The 7s show that a refused frame leaves the buffer as it was.
        std::vector<uint32_t> thumb(19200, 7);
        EXPECT_EQ(fe_state_thumbnail(&f, thumb.data()), 0) << c.name;
        EXPECT_EQ(thumb[0], 7u) << c.name;
        // A bad frame costs only the picture: the save still succeeds, with one run in the log and
        // no pixels, 184 bytes.
        ASSERT_EQ(fe_state_write("demo", 4, &f, fe_test_adapter()), 1) << c.name;
        EXPECT_EQ(fe_test_read(slot(4)).size(), 40u + 128 + 12 + 4) << c.name;
    }
    EXPECT_EQ(fe_state_thumbnail(nullptr, nullptr), 0);
}

TEST_F(FeStateFile, FailedSaveLeavesTheOldSlot) {
    record(1, 2);
    ASSERT_EQ(fe_state_write("demo", 2, nullptr, fe_test_adapter()), 1);
    std::string old = fe_test_read(slot(2));
    // A second run in the log makes a successful save differ from the old bytes, so the
    // comparisons below can tell the two apart.
    record(3, 4);
    // The temporary name is taken by a folder: the file cannot be opened.
    ASSERT_EQ(fe_plat_make_folder((slot(2) + ".tmp").c_str()), 0);
    EXPECT_EQ(fe_state_write("demo", 2, nullptr, fe_test_adapter()), 0);
    EXPECT_EQ(fe_test_read(slot(2)), old);
    // With the name free again the same save goes through, which ties the failure to the blocked
    // name.
    fe_plat_remove_folder((slot(2) + ".tmp").c_str());
    ASSERT_EQ(fe_state_write("demo", 2, nullptr, fe_test_adapter()), 1);
    EXPECT_NE(fe_test_read(slot(2)), old);
}

TEST_F(FeStateFile, FailedRenameRemovesTheTemporaryFile) {
    // The target is a folder with something in it: the rename cannot replace it.
    ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);  // creates the folder
    ASSERT_EQ(fe_plat_make_folder(slot(5).c_str()), 0);
    fe_test_write(slot(5) + "/keep", "x");
    record(1, 1);
    EXPECT_EQ(fe_state_write("demo", 5, nullptr, fe_test_adapter()), 0);
    // Here the temporary file could be opened, so the save fails later and has to clean up after
    // itself.
    EXPECT_FALSE(fe_test_exists(slot(5) + ".tmp"));
    EXPECT_EQ(fe_test_read(slot(5) + "/keep"), "x");
}

// The id becomes a folder name, so one that holds a separator or climbs upwards is refused by the
// write and the read alike.
TEST_F(FeStateFile, UnsafeGameIdsAreRefused) {
    record(1, 1);
    StateInfoBox box;
    for (const char* id : {"", "../demo", "a/b", ".."}) {
        EXPECT_EQ(fe_state_write(id, 1, nullptr, nullptr), 0) << id;
        EXPECT_EQ(fe_state_read(id, 1, box.info.get(), 1), 0) << id;
    }
    // From data/states, the id ../demo would lead to data/demo.
    EXPECT_FALSE(fe_test_exists(folders.home + "/data/demo"));
}

// --- damaged files ------------------------------------------------------------------

struct Outcome {
    // The answers for one file can differ because the calls need different amounts of it: a peek
    // is content with the header and the start data, while a restore also needs the whole log.
    int read_with_log;
    int read_without_log;
    int peek;
    // The thumbnail output of a peek rather than its return value; it is compared only when the
    // peek succeeds.
    int peek_thumbnail;
    int restore;
};

// One way to spoil a slot file. The bytes are made when the case runs, not when the table is
// built.
struct Damage {
    const char* name;
    std::function<std::string()> file;
    Outcome expected;
};

// The first n bytes of the file, as if the writing had stopped there.
std::string cut(const StateBytes& s, size_t n) { return s.bytes().substr(0, n); }

// The 513-byte blob is present in full, so it is the length itself that is refused. For the log
// one word past the end the picture is left out: 24 + 4 = 28 bytes then follow the start data,
// while 8 words need 32; with the pixels there, the longer log would fit. The zero repeat count
// spoils the log alone, so the calls that skip the log still succeed.
std::vector<Damage> damaged_files() {
    // The cutting lambdas copy it with [=], since they outlive this function. Whole, it has 76996
    // bytes; the cut inside the thumbnail lacks just the last one and loses only the picture.
    const StateBytes good;
    // 40 header, 128 blob, 24 log, 4 flag, 76800 thumbnail.
    return {
        {"intact", [] { return StateBytes().bytes(); }, {1, 1, 1, 1, 1}},
        {"empty", [] { return std::string(); }, {0, 0, 0, 0, 0}},
        {"cut in the header", [=] { return cut(good, 20); }, {0, 0, 0, 0, 0}},
        {"cut in the header's hash", [=] { return cut(good, 39); }, {0, 0, 0, 0, 0}},
        {"wrong magic", [] { StateBytes s; s.magic = "FRS2"; return s.bytes(); }, {0, 0, 0, 0, 0}},
        {"blob_len 513",
         [] { StateBytes s; s.blob_len = 513; s.blob.assign(513, 1); return s.bytes(); },
         {0, 0, 0, 0, 0}},
        {"blob_len 0xFFFFFFFF", [] { StateBytes s; s.blob_len = 0xFFFFFFFF; return s.bytes(); },
         {0, 0, 0, 0, 0}},
        {"cut inside the blob", [=] { return cut(good, 40 + 60); }, {0, 0, 0, 0, 0}},
        {"cut after the blob", [=] { return cut(good, 40 + 128); }, {0, 1, 1, 0, 0}},
        {"cut inside the log", [=] { return cut(good, 40 + 128 + 10); }, {0, 1, 1, 0, 0}},
        {"cut after the log", [=] { return cut(good, 40 + 128 + 24); }, {1, 1, 1, 0, 1}},
        {"cut inside the thumbnail", [=] { return cut(good, 40 + 128 + 24 + 4 + 76799); },
         {1, 1, 1, 0, 1}},
        {"thumbnail flag 0", [] { StateBytes s; s.has_thumbnail = 0; return s.bytes(); },
         {1, 1, 1, 0, 1}},
        {"log_words 0xFFFFFFFF", [] { StateBytes s; s.log_words = 0xFFFFFFFF; return s.bytes(); },
         {0, 1, 1, 0, 0}},
        {"log one word past the end",
         [] { StateBytes s; s.log_words = 8; s.has_thumbnail = 0; return s.bytes(); },
         {0, 1, 1, 0, 0}},
        {"zero repeat count",
         [] { StateBytes s; s.log = {2, 1, 1, 0, 2, 2}; return s.bytes(); }, {0, 1, 1, 1, 0}},
    };
}

TEST_F(FeStateFile, DamagedFilesAreRefusedWithoutHarm) {
    ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);  // creates the folder
    for (const Damage& d : damaged_files()) {
        SCOPED_TRACE(d.name);
        fe_test_write(slot(6), d.file());
        // Two infos, so the second read cannot show a log left by the first.
        StateInfoBox a, b;
        EXPECT_EQ(fe_state_read("demo", 6, a.info.get(), 1), d.expected.read_with_log);
        if (!d.expected.read_with_log) {
            EXPECT_EQ(a.info->log, nullptr);
        }
        EXPECT_EQ(fe_state_read("demo", 6, b.info.get(), 0), d.expected.read_without_log);
        EXPECT_EQ(b.info->log, nullptr);

        // Starting values that none of the files hold, so an output that was written shows.
        int64_t saved = -7;
        double playtime = -7;
        uint32_t frames = 77;
        int32_t has = -7;
        std::vector<uint32_t> thumb(19200, 0);
        EXPECT_EQ(fe_state_peek("demo", 6, &saved, &playtime, &frames, thumb.data(), &has),
                  d.expected.peek);
        if (d.expected.peek) {
            EXPECT_EQ(saved, 1700000000);
            EXPECT_EQ(playtime, 42.5);
            EXPECT_EQ(frames, 3u);
            EXPECT_EQ(has, d.expected.peek_thumbnail);
            // The last pixel tells that the picture was read to its end; without one the buffer
            // keeps its zeros.
            EXPECT_EQ(thumb[19199], d.expected.peek_thumbnail ? 0x00112233u : 0u);
        } else {
            // Outputs are written only on success.
            EXPECT_EQ(saved, -7);
            EXPECT_EQ(playtime, -7);
            EXPECT_EQ(frames, 77u);
            EXPECT_EQ(has, -7);
        }

        // Ended first, so that an active replay below can only come from this restore.
        fe_replay_end();
        uint32_t restore_frames = 99;
        EXPECT_EQ(fe_state_restore("demo", 6, fe_test_adapter(), &restore_frames), d.expected.restore);
        EXPECT_EQ(fe_replay_active(), d.expected.restore);
        // The runs of 2 and 1 in the default log make 3 frames; a refused file leaves the 99.
        EXPECT_EQ(restore_frames, d.expected.restore ? 3u : 99u);
        fe_replay_end();
    }
}

// A restore adds up the runs and accepts only the exact count from the header. The sum has to be
// wider than 32 bits: runs of 0xFFFFFFFF and 1 make 4294967296, which would wrap to 0. An empty
// log is no error as long as the header says 0 frames.
TEST_F(FeStateFile, HeaderFrameCountOtherThanItsLogsIsRefusedWithAMessage) {
    ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);  // creates the folder
    // The default log covers 2 + 1 = 3 frames; a trailing part of a run counts nothing.
    struct Case {
        const char* name;
        uint32_t header_frames;
        std::vector<uint32_t> log;
        int restores;
        const char* message;   // what standard error says, "" for nothing
    };
    const std::vector<uint32_t> two_runs = {2, 0x10, 0x20, 1, 0x30, 0x40};
    const Case cases[] = {
        {"exact", 3, two_runs, 1, ""},
        {"all ones", 0xFFFFFFFF, two_runs, 0,
         "state demo slot 6: the header says 4294967295 frames, its input log covers 3; not loaded\n"},
        {"one more", 4, two_runs, 0,
         "state demo slot 6: the header says 4 frames, its input log covers 3; not loaded\n"},
        {"one fewer", 2, two_runs, 0,
         "state demo slot 6: the header says 2 frames, its input log covers 3; not loaded\n"},
        {"runs summing past 32 bits", 0xFFFFFFFF, {0xFFFFFFFF, 1, 1, 1, 2, 2}, 0,
         "state demo slot 6: the header says 4294967295 frames, its input log covers 4294967296; not loaded\n"},
        {"empty log, no frames", 0, {}, 1, ""},
        {"trailing words", 1, {1, 5, 6, 9, 9}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateBytes s;
        s.input_frames = c.header_frames;
        s.log = c.log;
        // The word count is a field of its own, so it is set along with the log.
        s.log_words = static_cast<uint32_t>(c.log.size());
        fe_test_write(slot(6), s.bytes());
        fe_replay_end();
        uint32_t frames = 99;
        // Captured anew for each case, since a file that loads must print nothing.
        testing::internal::CaptureStderr();
        EXPECT_EQ(fe_state_restore("demo", 6, fe_test_adapter(), &frames), c.restores);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(fe_replay_active(), c.restores);
        EXPECT_EQ(frames, c.restores ? c.header_frames : 99u);
        // The menus' summary does not read the log and still shows the slot.
        EXPECT_EQ(fe_state_peek("demo", 6, nullptr, nullptr, &frames, nullptr, nullptr), 1);
        // The header's number comes back unchecked: the all-ones file shows 4294967295 although
        // its log covers 3.
        EXPECT_EQ(frames, c.header_frames);
        fe_replay_end();
    }
}

TEST_F(FeStateFile, MissingFilesAndFoldersReadAsNone) {
    StateInfoBox box;
    EXPECT_EQ(fe_state_read("demo", 8, box.info.get(), 1), 0);
    EXPECT_EQ(fe_state_peek("demo", 8, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    // A folder under the slot's name has nothing to read.
    ASSERT_EQ(fe_plat_make_folder(slot(8).c_str()), 0);
    EXPECT_EQ(fe_state_read("demo", 8, box.info.get(), 0), 0);
    uint32_t frames = 5;
    EXPECT_EQ(fe_state_restore("demo", 8, fe_test_adapter(), &frames), 0);
    // A failed restore leaves the caller's count alone.
    EXPECT_EQ(frames, 5u);
}

// The flag tells what the file holds, not what was copied, so a caller can ask for it without room
// for the pixels. Outputs passed as null are skipped.
TEST_F(FeStateFile, PeekWithoutThumbnailBufferStillReports) {
    ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);
    fe_test_write(slot(9), StateBytes().bytes());
    int32_t has = 0;
    uint32_t frames = 0;
    EXPECT_EQ(fe_state_peek("demo", 9, nullptr, nullptr, &frames, nullptr, &has), 1);
    EXPECT_EQ(has, 1);
    EXPECT_EQ(frames, 3u);
}

}  // namespace
