// Fullscreen on an X server without a window manager, as a cabinet runs it: the program
// on a private Xvfb of 1280 x 800 (so no other test's window lies over it), looked at
// from outside with the X tools: the window's geometry from xwininfo and the screen
// from a dump of the root window by xwd.
#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_run.h"

namespace {

constexpr int SCREEN_W = 1280, SCREEN_H = 800;

// An Xvfb of its own; display is empty when it could not be started.
struct BareX {
    pid_t pid = -1;
    std::string display;
    BareX() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H) + "x24";
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        char buf[32];
        std::string number;
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) {
            number.append(buf, static_cast<size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        if (!number.empty() && number.find('\n') != std::string::npos)
            display = ":" + number.substr(0, number.find('\n'));
    }
    ~BareX() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The program's window as xwininfo tells it (w 0 when there is none).
Rect window_geometry(const std::string& display) {
    std::istringstream lines(e2e_command_output("xwininfo -display " + display + " -name 'Holvane Frontend' 2>/dev/null"));
    Rect r;
    std::string line;
    while (std::getline(lines, line)) {
        std::sscanf(line.c_str(), " Absolute upper-left X: %d", &r.x);
        std::sscanf(line.c_str(), " Absolute upper-left Y: %d", &r.y);
        std::sscanf(line.c_str(), " Width: %d", &r.w);
        std::sscanf(line.c_str(), " Height: %d", &r.h);
    }
    return r;
}

// The root window in 0xRRGGBB, read from xwd's dump: a big-endian header of 32-bit
// fields, the colour map, then the rows in the server's byte order.
struct Screen {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

uint32_t be32(const std::string& d, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(d[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d[at + 2])) << 8 | static_cast<uint8_t>(d[at + 3]);
}

uint32_t channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    return (pixel & mask) >> shift;
}

Screen root_screen(const std::string& display) {
    const std::string d = e2e_command_output("xwd -display " + display + " -root -silent");
    Screen s;
    if (d.size() < 100) return s;
    const uint32_t header = be32(d, 0), width = be32(d, 16), height = be32(d, 20), byte_order = be32(d, 28),
                   bpp = be32(d, 44), stride = be32(d, 48), red = be32(d, 56), green = be32(d, 60),
                   blue = be32(d, 64), colours = be32(d, 76);
    const size_t data = header + static_cast<size_t>(colours) * 12;
    // A screen of windows with different visuals comes packed in 3 bytes a pixel.
    const uint32_t bytes = bpp / 8;
    if ((bpp != 24 && bpp != 32) || d.size() < data + static_cast<size_t>(stride) * height) return s;
    s.w = static_cast<int>(width);
    s.h = static_cast<int>(height);
    s.px.resize(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = data + static_cast<size_t>(y) * stride + bytes * x;
            uint32_t p = 0;
            for (uint32_t b = 0; b < bytes; ++b) {
                const uint32_t v = static_cast<uint8_t>(d[at + b]);
                p |= byte_order == 0 ? v << (8 * b) : v << (8 * (bytes - 1 - b));
            }
            s.px[static_cast<size_t>(y) * width + x] =
                channel(p, red) << 16 | channel(p, green) << 8 | channel(p, blue);
        }
    return s;
}

// The fake adapter's picture: green 0x10, blue 0xC0 and a red shade below 0x40 on all
// of it but the small block in its top-left corner. The box of those pixels.
Rect picture_box(const Screen& s) {
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const uint32_t p = s.px[static_cast<size_t>(y) * s.w + x];
            if ((p & 0xFFFF) != 0x10C0 || (p >> 16) >= 0x40) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    if (x1 < 0) return Rect{};
    return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The screen as a PNG in "e2e-shots" of the build folder, to be looked at.
void keep_screen(const Screen& s, const std::string& name) {
    const std::string dir = std::string(FE_E2E_BUILD_DIR) + "/e2e-shots";
    mkdir(dir.c_str(), 0777);
    std::vector<uint8_t> rgb(s.px.size() * 3);
    for (size_t i = 0; i < s.px.size(); ++i) {
        rgb[3 * i] = static_cast<uint8_t>(s.px[i] >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(s.px[i] >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(s.px[i]);
    }
    if (!s.px.empty()) stbi_write_png((dir + "/" + name).c_str(), s.w, s.h, 3, rgb.data(), s.w * 3);
}

bool wait_for_file(const std::string& path, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!e2e_exists(path)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Expected by hand. The window first opens centred on the screen. Its interface is laid
// out at 1280 x 800 (output aspect below 1.65) or 1280 x 720, scaled into the window and
// centred; the 4:3 picture takes the whole logical height.
// - Fullscreen, 1280 x 800 at scale 1: the picture is 1066.7 x 800 at x 106.7.
// - Windowed, 1024 x 600 (aspect 1.71): 1280 x 720 at scale 0.8 fills 1024 x 576, 12
//   rows below the window's top; the picture is 960 x 720 at x 160, so 768 x 576 at
//   128 + 128 across and 100 + 12 down.
struct State {
    int frame;  // of the shot after which it is looked at
    const char* name;
    Rect window, picture;
};
const Rect WINDOWED{128, 100, 1024, 600}, FULL{0, 0, SCREEN_W, SCREEN_H};
const Rect WINDOWED_PICTURE{256, 112, 768, 576}, FULL_PICTURE{107, 0, 1067, 800};

// One paced run in a 1024 x 600 window that ends fullscreen; each state is looked at
// once its shot has been written, long before anything changes again.
struct ProgramRun {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    int frames;
    std::vector<State> states;
};

void look_at(const BareX& x, const State& s) {
    SCOPED_TRACE(s.name);
    const Rect win = window_geometry(x.display);
    const Screen screen = root_screen(x.display);
    keep_screen(screen, std::string("bare-x-") + s.name + ".png");
    EXPECT_EQ(screen.w, SCREEN_W);
    EXPECT_EQ(screen.h, SCREEN_H);
    EXPECT_EQ(win.x, s.window.x);
    EXPECT_EQ(win.y, s.window.y);
    EXPECT_EQ(win.w, s.window.w);
    EXPECT_EQ(win.h, s.window.h);
    const Rect pic = picture_box(screen);
    EXPECT_NEAR(pic.x, s.picture.x, 1);
    EXPECT_NEAR(pic.y, s.picture.y, 1);
    EXPECT_NEAR(pic.w, s.picture.w, 1);
    EXPECT_NEAR(pic.h, s.picture.h, 1);
    // Wholly inside the window.
    EXPECT_GE(pic.x, win.x);
    EXPECT_GE(pic.y, win.y);
    EXPECT_LE(pic.x + pic.w, win.x + win.w);
    EXPECT_LE(pic.y + pic.h, win.y + win.h);
}

TEST(E2eWindowBareX, FullscreenAndBackKeepThePictureInsideTheWindow) {
    BareX x;
    ASSERT_FALSE(x.display.empty()) << "Xvfb could not be started";
    const std::vector<ProgramRun> runs = {
        // F11 (scancode 68) at frames 60, 240 and 420: fullscreen, windowed, fullscreen.
        {"F11", {}, {{"FAKE_ADAPTER_KEYS", "1:60:68,1:240:68,1:420:68"}}, 560,
         {{150, "f11-full", FULL, FULL_PICTURE},
          {330, "f11-back", WINDOWED, WINDOWED_PICTURE},
          {510, "f11-again", FULL, FULL_PICTURE}}},
        {"--fullscreen", {"--fullscreen"}, {}, 120, {{60, "option-full", FULL, FULL_PICTURE}}},
        // The window is created fullscreen.
        {"Steam session", {}, {{"SteamOS", "1"}}, 120, {{60, "steam-full", FULL, FULL_PICTURE}}},
    };
    for (const ProgramRun& run : runs) {
        SCOPED_TRACE(run.name);
        E2eFolders f("bare-x");
        f.add_profile("fake", "libfake.so");
        E2eOptions o;
        o.env = {{"DISPLAY", x.display}, {"SDL_VIDEODRIVER", "x11"}};
        o.env.insert(o.env.end(), run.env.begin(), run.env.end());
        std::vector<std::string> args = {"--test", "--start", "--size", "1024x600", "--frames",
                                         std::to_string(run.frames)};
        for (const State& s : run.states)
            args.insert(args.end(), {"--shot-at", std::to_string(s.frame), std::string(s.name) + ".png"});
        args.insert(args.end(), run.args.begin(), run.args.end());
        args.push_back(f.rom);
        E2eResult r;
        std::thread program([&] { r = e2e_run(f, args, o); });
        // No ASSERT before the program's thread is joined.
        for (const State& s : run.states) {
            if (!wait_for_file(f.work + "/" + s.name + ".png", 60)) {
                ADD_FAILURE() << "no shot " << s.name;
                break;
            }
            look_at(x, s);
        }
        program.join();
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        // Each run ended fullscreen: the settings keep that, and the window size asked for.
        const std::string front = e2e_read(f.config() + "/frontend.json");
        EXPECT_NE(front.find("\"window_w\":\t1024"), std::string::npos) << front;
        EXPECT_NE(front.find("\"window_h\":\t600"), std::string::npos) << front;
        const std::string game = e2e_read(f.config() + "/games/fake.json");
        EXPECT_NE(game.find("\"fullscreen\":\t1"), std::string::npos) << game;
    }
}

}  // namespace
