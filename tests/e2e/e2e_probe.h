// The probe (the built-in adapter headless, with work-RAM words watched and the players'
// inputs held) as the end-to-end tests of the translated game run it on the synthetic
// game ROM set, and its pictures.
#pragma once
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e_run.h"
#include "e2e_scenarios.h"
#include "support/image/game_romset.h"
#include "vxm_wram.h"


// What a probe run printed and how it ended.
struct ProbeRun {
    std::string out;
    int frames = -1;       // frame ends done
    int result = 99;       // the adapter's run result
    std::string hash;
    int audio_peak = -1;   // loudest sample pushed (watch runs)
    // Watched word -> (frame, value) in the order printed.
    std::map<uint32_t, std::vector<std::pair<int, uint32_t>>> changes;
    // Watched word -> its value where a run stopped inside a frame.
    std::map<uint32_t, uint32_t> stopped;

    // The value of a watched word when the run ended: where it stopped, or after its
    // last frame.
    uint32_t last(uint32_t address) const {
        auto it = stopped.find(address);
        return it != stopped.end() ? it->second : at(address, frames);
    }
    // The first value a watched word took after frame f: its first change printed after
    // f, else where the run stopped, else the value it kept.
    uint32_t first_after(uint32_t address, int f) const {
        for (const auto& [frame, value] : seen(address))
            if (frame > f) return value;
        return last(address);
    }

    // The changes of a watched word as printed, {frame, value}.
    const std::vector<std::pair<int, uint32_t>>& seen(uint32_t address) const {
        static const std::vector<std::pair<int, uint32_t>> none;
        auto it = changes.find(address);
        return it == changes.end() ? none : it->second;
    }
    // The value of a watched word after frame f.
    uint32_t at(uint32_t address, int f) const {
        uint32_t v = 0xFFFFFFFF;
        auto it = changes.find(address);
        if (it == changes.end()) return v;
        for (const auto& [frame, value] : it->second)
            if (frame <= f) v = value;
        return v;
    }
};

inline ProbeRun probe(const std::vector<std::string>& args) {
    std::string cmd = FE_E2E_PROBE;
    // More inputs than one shell command line takes (the whole game's) go to the probe
    // through a file of the process's own ("--args FILE").
    size_t length = 0;
    for (const std::string& a : args) length += a.size() + 3;
    static int serial = 0;
    const std::string inputs = length < 65536 ? "" : "/tmp/holvane-probe-inputs-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(__atomic_fetch_add(&serial, 1, __ATOMIC_RELAXED)) + ".txt";
    FILE* in = inputs.empty() ? nullptr : std::fopen(inputs.c_str(), "w");
    for (const std::string& a : args) {
        if (in && a.find('@') != std::string::npos && a.rfind("picture@", 0) != 0) std::fprintf(in, "%s\n", a.c_str());
        else cmd += " '" + a + "'";
    }
    if (in) {
        std::fclose(in);
        cmd += " --args '" + inputs + "'";
    }
    cmd += " 2>&1";
    ProbeRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
        r.out += line;
        int frame = 0;
        unsigned address = 0, value = 0;
        char hash[17] = "";
        if (std::sscanf(line, "frame %d: %x=%x", &frame, &address, &value) == 3)
            r.changes[address].push_back({frame, value});
        else if (std::sscanf(line, "stopped: %x=%x", &address, &value) == 2)
            r.stopped[address] = value;
        else if (std::sscanf(line, "audio: peak %d", &r.audio_peak) == 1)
            continue;
        else if (std::sscanf(line, "run: result %d after %d frames, state hash %16s", &r.result, &r.frames, hash) == 3)
            r.hash = hash;
    }
    pclose(p);
    if (!inputs.empty()) std::remove(inputs.c_str());
    return r;
}

inline const std::string& romset() { return vxm_test_game_romset_path(); }

// The variant set with the scoring rows (written on the first call, which must not run
// beside another one).
inline const std::string& scoring_romset() {
    static const std::string set = vxm_test_game_romset_with_scoring_rows();
    return set;
}

// The set a scenario plays on.
inline const std::string& scenario_romset(const E2eScenario& s) { return s.scoring ? scoring_romset() : romset(); }

// The game's own profile (the one the program ships) in the run's assets; false when it
// could not be read or written.
inline bool copy_game_profile(const E2eFolders& f) {
    const std::string profile = e2e_read(std::string(FE_E2E_SOURCE_DIR) + "/assets/profiles/vexmoor.json");
    FILE* out = std::fopen((f.assets + "/profiles/vexmoor.json").c_str(), "w");
    if (profile.empty() || !out) {
        if (out) std::fclose(out);
        return false;
    }
    std::fputs(profile.c_str(), out);
    return std::fclose(out) == 0;
}

inline std::string shot_dir() {
    const std::string d = std::string(FE_E2E_BUILD_DIR) + "/e2e-shots";
    mkdir(d.c_str(), 0777);
    return d;
}

// The probe's raw 320 x 240 picture (P6), as 0xRRGGBB words.
struct Raster {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[(size_t)y * w + x]; }
    // Pixels of colour c in raster columns x0..x1 and lines y0..y1 (inclusive).
    int count(uint32_t c, int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += at(x, y) == c;
        return n;
    }
};

inline Raster read_ppm(const std::string& path) {
    Raster r;
    const std::string d = e2e_read(path);
    std::istringstream in(d);
    std::string magic;
    int maxval = 0;
    in >> magic >> r.w >> r.h >> maxval;
    in.get();
    const size_t start = (size_t)in.tellg();
    if (magic != "P6" || d.size() < start + (size_t)r.w * r.h * 3) return Raster{};
    r.px.resize((size_t)r.w * r.h);
    for (size_t i = 0; i < r.px.size(); ++i) {
        const uint8_t* b = (const uint8_t*)d.data() + start + 3 * i;
        r.px[i] = (uint32_t)b[0] << 16 | b[1] << 8 | b[2];
    }
    return r;
}

// Writes the picture as the player sees it (turned: raster x runs up the screen) to
// e2e-shots/<name>.png.
inline void save_png(const Raster& r, const std::string& name) {
    std::vector<uint8_t> rgb((size_t)r.w * r.h * 3);
    for (int sy = 0; sy < r.w; ++sy)
        for (int sx = 0; sx < r.h; ++sx) {
            const uint32_t c = r.at(r.w - 1 - sy, sx);
            uint8_t* o = rgb.data() + ((size_t)sy * r.h + sx) * 3;
            o[0] = (uint8_t)(c >> 16);
            o[1] = (uint8_t)(c >> 8);
            o[2] = (uint8_t)c;
        }
    EXPECT_NE(stbi_write_png((shot_dir() + "/" + name + ".png").c_str(), r.h, r.w, 3, rgb.data(), r.h * 3), 0);
}

// A probe picture after `frames` frames with the inputs held, also saved as a PNG. The
// raw picture's file is the process's own: tests run side by side take the same screens,
// and one's removal must not take another's picture away before it is read.
inline Raster probe_shot(int frames, const std::string& name, const std::vector<std::string>& held = {},
                         const std::string& set = romset()) {
    const std::string ppm = shot_dir() + "/" + name + "." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", set, std::to_string(frames), ppm};
    args.insert(args.end(), held.begin(), held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, frames) << run.out;
    Raster r = read_ppm(ppm);
    EXPECT_EQ(r.w, 320);
    EXPECT_EQ(r.h, 240);
    if (r.w == 320 && r.h == 240) save_png(r, name);
    std::remove(ppm.c_str());
    return r;
}

inline std::string hex(uint32_t a) {
    char b[8];
    std::snprintf(b, sizeof b, "%06x", (unsigned)a);
    return b;
}

// The values a watched word took, in order, repeats dropped.
inline std::vector<uint32_t> values_seen(const ProbeRun& run, uint32_t address) {
    std::vector<uint32_t> v;
    for (const auto& [frame, value] : run.seen(address))
        if (v.empty() || v.back() != value) v.push_back(value);
    return v;
}

// The flow states in the order a run visits them, repeats dropped.
inline std::vector<uint32_t> flow_states_seen(const ProbeRun& run) { return values_seen(run, w_flow_state); }

// The first frame after `after` at which a watched word took `value` (-1: never).
inline int frame_of(const ProbeRun& run, uint32_t address, uint32_t value, int after = 0) {
    for (const auto& [frame, v] : run.seen(address))
        if (frame > after && v == value) return frame;
    return -1;
}

// The variant of the image that a large object's run plays on, written once a run.
inline const std::string& large_object_set(const E2eLargeObjectRun& run) {
    static std::map<std::string, std::string> sets;
    auto it = sets.find(run.name);
    if (it == sets.end())
        it = sets.emplace(run.name, vxm_test_game_romset_with_large_object(run.name, run.row, run.enemy_rows)).first;
    return it->second;
}

// A large object's run played through its scenario with the words `words` watched.
inline ProbeRun watch_large_object_run(const E2eLargeObjectRun& run, const std::vector<uint32_t>& words) {
    std::vector<std::string> args = {"watch", large_object_set(run), std::to_string(run.scenario.frames)};
    for (uint32_t w : words) args.push_back(hex(w));
    args.insert(args.end(), run.scenario.held.begin(), run.scenario.held.end());
    return probe(args);
}

// The first frame after `after` at which a watched word had all of `bits` set (-1: never).
inline int frame_with_bits(const ProbeRun& run, uint32_t address, uint32_t bits, int after = 0) {
    for (const auto& [frame, v] : run.seen(address))
        if (frame > after && (v & bits) == bits) return frame;
    return -1;
}

// The values a watched word took from frame `from` on, in the order printed.
inline std::vector<uint32_t> values_since(const ProbeRun& run, uint32_t address, int from) {
    std::vector<uint32_t> v;
    for (const auto& [frame, value] : run.seen(address))
        if (frame >= from) v.push_back(value);
    return v;
}

