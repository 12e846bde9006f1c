#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "fe_dirs.h"
#include "fe_host_rig.h"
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

}  // namespace
