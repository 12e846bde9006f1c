#include <gtest/gtest.h>
#include <stb_image.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "fe_dirs.h"
#include "fe_host_rig.h"
#include "fe_screenshot_file.h"
#include "fe_shots.h"

namespace {

TEST(FeRenderShot, ReadsTheWholeLetterboxedOutput) {
    FeFolders folders("render-shot");
    RenderRig rig(700, 400);
    ASSERT_TRUE(rig.ok());
    rig.clear(0xFF000000);
    // 1280 x 720 in 700 x 400: scale 0.547, so 393.75 rows with about three black rows
    // above and below.
    SDL_RenderSetLogicalSize(rig.renderer, 1280, 720);
    SDL_SetRenderDrawColor(rig.renderer, 255, 0, 0, 255);
    SDL_Rect all = {0, 0, 1280, 720};
    SDL_RenderFillRect(rig.renderer, &all);
    const std::string path = folders.root + "/out.png";
    ASSERT_EQ(fe_render_shot_from(rig.renderer, path.c_str()), 1);

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 400);
    auto red = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4] > 128; };
    int top = 0, bottom = 0;
    while (top < h && !red(350, top)) ++top;
    while (bottom < h && !red(350, h - 1 - bottom)) ++bottom;
    EXPECT_GE(top, 2);
    EXPECT_LE(top, 4);
    EXPECT_NEAR(top, bottom, 1);
    EXPECT_EQ(px[0], 0);    // the bars are black ...
    EXPECT_EQ(px[3], 255);  // ... and opaque
    stbi_image_free(px);

    // The renderer keeps drawing in its logical coordinates afterwards.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(rig.renderer, &lw, &lh);
    EXPECT_EQ(lw, 1280);
    EXPECT_EQ(lh, 720);
}

TEST(FeRenderShot, UnwritablePathFails) {
    FeFolders folders("render-shot-fails");
    RenderRig rig(32, 32);
    testing::internal::CaptureStderr();
    const std::string path = folders.root + "/missing/out.png";
    EXPECT_EQ(fe_render_shot_from(rig.renderer, path.c_str()), 0);
    EXPECT_EQ(fe_render_shot_from(nullptr, path.c_str()), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("shot: cannot write " + path),
              std::string::npos);
    EXPECT_FALSE(fe_test_exists(path));
}

TEST(FeScreenshotAction, TellsWhatHappened) {
    HostRig h("screenshot-action");
    fe_screenshot_action(h.ctx.get());
    EXPECT_STREQ(h.ctx->toast_text, "No frame to capture");

    fe_draw_game(h.ctx->display, &h.desc, &h.ctx->settings, nullptr, 0, &h.ctx->theme, 0);
    fe_screenshot_action(h.ctx.get());
    const std::string text = h.ctx->toast_text;
    const std::string said = "Screenshot saved: ";
    const std::string prefix = said + h.folders.home + "/data/screenshots/demo-";
    ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0) << text;
    EXPECT_TRUE(fe_test_exists(text.substr(said.size())));

    // A frame exists, but the file cannot be written.
    std::filesystem::remove_all(h.folders.home + "/data/screenshots");
    fe_test_write(h.folders.home + "/data/screenshots", "");
    fe_screenshot_action(h.ctx.get());
    EXPECT_STREQ(h.ctx->toast_text, "Screenshot failed");
}

TEST(FeScreenshotAction, ShotsOfOneSecondGetNumbersRatherThanReplacingEachOther) {
    HostRig h("screenshot-same-second");
    fe_draw_game(h.ctx->display, &h.desc, &h.ctx->settings, nullptr, 0, &h.ctx->theme, 0);
    const std::string said = "Screenshot saved: ";
    std::vector<std::string> paths;
    // Four shots; the stamp may change second once among them, never twice.
    for (int i = 0; i < 4; ++i) {
        fe_screenshot_action(h.ctx.get());
        const std::string text = h.ctx->toast_text;
        ASSERT_EQ(text.compare(0, said.size(), said), 0) << text;
        paths.push_back(text.substr(said.size()));
    }
    int numbered = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(fe_test_exists(paths[i])) << paths[i];
        for (size_t j = 0; j < i; ++j) EXPECT_NE(paths[i], paths[j]);
        const std::string end = paths[i].substr(paths[i].size() - 6);
        if (end == "-2.png" || end == "-3.png" || end == "-4.png") ++numbered;
    }
    EXPECT_GE(numbered, 2);
    // The first of a second has no number; the next one of it is "-2".
    const std::string base = paths[0].substr(0, paths[0].size() - 4);
    if (paths[1].compare(0, base.size(), base) == 0) {
        EXPECT_EQ(paths[1], base + "-2.png");
    }
}

#ifndef _WIN32
// A full disk, as the kernel gives it without root: a file-size limit makes every write
// past it fail (EFBIG) while the process goes on.
struct FileSizeLimit {
    rlimit saved{};
    explicit FileSizeLimit(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
};

TEST(FeScreenshotAction, FullDiskIsAFailureAndLeavesNoFile) {
    HostRig h("screenshot-full-disk");
    fe_draw_game(h.ctx->display, &h.desc, &h.ctx->settings, nullptr, 0, &h.ctx->theme, 0);
    const std::string folder = h.folders.home + "/data/screenshots";
    {
        FileSizeLimit full(16);  // less than a PNG's signature and header
        fe_screenshot_action(h.ctx.get());
    }
    EXPECT_STREQ(h.ctx->toast_text, "Screenshot failed");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        ++files;
        ADD_FAILURE() << "left behind: " << e.path();
    }
    EXPECT_EQ(files, 0);

    // The rendered-output shot the same way.
    RenderRig rig(64, 48);
    const std::string path = h.folders.root + "/out.png";
    {
        FileSizeLimit full(16);
        EXPECT_EQ(fe_render_shot_from(rig.renderer, path.c_str()), 0);
    }
    EXPECT_FALSE(fe_test_exists(path));
    EXPECT_FALSE(fe_test_exists(path + ".tmp"));
    // With room again both write whole files.
    EXPECT_EQ(fe_render_shot_from(rig.renderer, path.c_str()), 1);
    int w = 0, hh = 0, n = 0;
    EXPECT_EQ(stbi_info(path.c_str(), &w, &hh, &n), 1);
    EXPECT_EQ(w, 64);
}
#endif

}  // namespace
