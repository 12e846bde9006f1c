// A stand-in game adapter for end-to-end runs of the program. Its machine is a frame
// counter and a running mix of every input word it was given, started from 128 bytes
// of start data made from the ROM set's one file "fake.bin"; picture and samples follow
// from that state, so equal inputs give equal runs. It calls the host in the built-in
// adapter's order and reports each run as one JSON line, written with the program's
// cJSON (this library does not link it).
//
// Environment:
//   FAKE_ADAPTER_TRACE   file that gets one JSON line per run
//   FAKE_ADAPTER_NONDET  set: every run mixes its own number into the state, so a
//                        replay never meets the state it was saved from
//   FAKE_ADAPTER_FAIL    "rom": the run fails at once as with an unreadable ROM set;
//                        "untraced@N": it fails at frame N as with untraced code;
//                        "silent": the run fails at once without a message
//   FAKE_ADAPTER_KEYS    "run:frame:scancode,...": a key press put into SDL's event
//                        queue just before that frame's frame end in that run; the
//                        scancode -1 puts a window's focus-lost event there instead,
//                        -2 makes the folder of SDL_DISKAUDIOFILE (the device of
//                        SDL's disk driver can then open) and announces an output
//                        device, -3 only makes the folder
//   FAKE_ADAPTER_FF_MS   N: each fast-forwarded frame takes at least N ms (SDL_Delay),
//                        so a replay's frames count its time from below
#include <SDL.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif
#include <cjson/cJSON.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_adapter.h"

#ifndef FAKE_ADAPTER_API
#define FAKE_ADAPTER_API 1
#endif

namespace {

constexpr int W = 320, H = 240;
constexpr int SAMPLES = 766;  // 44100 / 57.55, one frame of mono sound
constexpr int BLOB = 128;
constexpr int ROM_BYTES = 16;
constexpr int ORDER_FRAMES = 2;  // frames whose callback order the trace lists

uint32_t pixels[W * H];
int16_t samples[SAMPLES];

struct Machine {
    uint32_t frame;
    uint64_t mix;
    uint8_t blob[BLOB];
};
Machine m;
uint8_t override_blob[BLOB];
int has_override;
int runs;
char nvram_dir[900];

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

int read_rom(const char* rom_path, uint8_t out[ROM_BYTES]) {
    char path[1100];
    std::snprintf(path, sizeof path, "%s/fake.bin", rom_path ? rom_path : "");
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    size_t n = std::fread(out, 1, ROM_BYTES, f);
    std::fclose(f);
    return n == ROM_BYTES;
}

void blob_from_rom(const uint8_t rom[ROM_BYTES], uint8_t* blob) {
    for (int i = 0; i < BLOB; ++i) blob[i] = static_cast<uint8_t>(rom[i % ROM_BYTES] ^ i);
}

uint32_t capabilities() { return 0x28F; }
int32_t gadget_count() { return 0; }
int32_t gadget_describe(int32_t, uint8_t*, const char**, int64_t*, int32_t*) { return -1; }

uint64_t state_hash() {
    uint64_t h = 0x14650fb0739d0383ull;
    h = fnv(h, &m.frame, sizeof m.frame);
    h = fnv(h, &m.mix, sizeof m.mix);
    return fnv(h, m.blob, sizeof m.blob);
}

int32_t get_start_blob(const char* rom_path, void* buffer, size_t capacity) {
    uint8_t rom[ROM_BYTES];
    if (capacity < BLOB || !read_rom(rom_path, rom)) return 0;
    blob_from_rom(rom, static_cast<uint8_t*>(buffer));
    return BLOB;
}

void set_start_blob(const void* blob, size_t length) {
    has_override = blob && length >= BLOB;
    if (has_override) std::memcpy(override_blob, blob, BLOB);
}

void set_nvram_dir(const char* folder) {
    std::snprintf(nvram_dir, sizeof nvram_dir, "%s", folder ? folder : "");
}

void render() {
    const uint32_t shade = static_cast<uint32_t>(m.mix >> 8) & 0x3F;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) pixels[y * W + x] = 0x000010C0u | shade << 16;
    // A small block that changes every frame, so consecutive pictures differ.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[y * W + x] = (m.frame * 37u & 0xFF) << 8;
}

void sound() {
    for (int i = 0; i < SAMPLES; ++i)
        samples[i] = static_cast<int16_t>(((m.frame * SAMPLES + i) / 50 % 2) ? 2000 : -2000);
}

void device_arrives(bool announced) {
    if (const char* file = std::getenv("SDL_DISKAUDIOFILE")) {
        char folder[900];
        std::snprintf(folder, sizeof folder, "%s", file);
        if (char* slash = std::strrchr(folder, '/')) {
            *slash = 0;
#ifdef _WIN32
            _mkdir(folder);
#else
            mkdir(folder, 0777);
#endif
        }
    }
    if (!announced) return;
    SDL_Event e{};
    e.type = SDL_AUDIODEVICEADDED;
    e.adevice.iscapture = 0;
    SDL_PushEvent(&e);
}

void push_keys(int run, uint32_t frame) {
    const char* list = std::getenv("FAKE_ADAPTER_KEYS");
    if (!list) return;
    const char* p = list;
    while (*p) {
        int r = 0, sc = 0;
        unsigned f = 0;
        const bool due = std::sscanf(p, "%d:%u:%d", &r, &f, &sc) == 3 && r == run && f == frame;
        if (due && sc == -1) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&e);
        } else if (due && (sc == -2 || sc == -3)) {
            device_arrives(sc == -2);
        } else if (due) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.scancode = static_cast<SDL_Scancode>(sc);
            SDL_PushEvent(&e);
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        const char* comma = std::strchr(p, ',');
        if (!comma) break;
        p = comma + 1;
    }
}

uint32_t untraced_frame() {
    const char* fail = std::getenv("FAKE_ADAPTER_FAIL");
    unsigned n = 0;
    if (fail && std::sscanf(fail, "untraced@%u", &n) == 1) return n;
    return 0;
}

// What one run did, written at its end.
struct Report {
    cJSON* root;
    cJSON* order;
    cJSON* inputs;
    int pushes, paces, ff_frames;
};

void report_begin(Report* r) {
    r->root = cJSON_CreateObject();
    r->order = cJSON_AddArrayToObject(r->root, "order");
    r->inputs = cJSON_AddArrayToObject(r->root, "inputs");
    r->pushes = r->paces = r->ff_frames = 0;
}

void note(Report* r, const char* what) {
    if (m.frame <= ORDER_FRAMES) cJSON_AddItemToArray(r->order, cJSON_CreateString(what));
}

int32_t report_end(Report* r, int32_t result) {
    cJSON_AddNumberToObject(r->root, "run", runs);
    cJSON_AddNumberToObject(r->root, "result", result);
    cJSON_AddNumberToObject(r->root, "frames", m.frame);
    cJSON_AddNumberToObject(r->root, "pushes", r->pushes);
    cJSON_AddNumberToObject(r->root, "paces", r->paces);
    cJSON_AddNumberToObject(r->root, "ff_frames", r->ff_frames);
    cJSON_AddStringToObject(r->root, "nvram_dir", nvram_dir);
    cJSON_AddBoolToObject(r->root, "replayed_start", has_override);
    cJSON_AddStringToObject(r->root, "cjson", cJSON_Version());
    if (const char* path = std::getenv("FAKE_ADAPTER_TRACE")) {
        char* text = cJSON_PrintUnformatted(r->root);
        if (FILE* f = text ? std::fopen(path, "a") : nullptr) {
            std::fprintf(f, "%s\n", text);
            std::fclose(f);
        }
        cJSON_free(text);
    }
    cJSON_Delete(r->root);
    return result;
}

int32_t run(const HostCallbacks* host, const char* rom_path) {
    runs += 1;
    void* u = host->user_data;
    Report rep;
    report_begin(&rep);
    m = Machine{};
    uint8_t rom[ROM_BYTES];
    const char* fail = std::getenv("FAKE_ADAPTER_FAIL");
    if (fail && std::strcmp(fail, "silent") == 0) return report_end(&rep, -1);
    if (!read_rom(rom_path, rom) || (fail && std::strcmp(fail, "rom") == 0)) {
        host->log(u, FE_LOG_ERROR, "cannot load the ROM set");
        return report_end(&rep, -1);
    }
    if (has_override)
        std::memcpy(m.blob, override_blob, BLOB);
    else
        blob_from_rom(rom, m.blob);
    m.mix = fnv(0xcbf29ce484222325ull, m.blob, BLOB);
    if (std::getenv("FAKE_ADAPTER_NONDET"))
        m.mix ^= static_cast<uint64_t>(runs) * 0x9E3779B97F4A7C15ull;
    const uint32_t fail_at = untraced_frame();
    const char* ff_ms_text = std::getenv("FAKE_ADAPTER_FF_MS");
    const Uint32 ff_ms = ff_ms_text ? static_cast<Uint32>(std::atoi(ff_ms_text)) : 0;

    for (;;) {
        m.frame += 1;
        note(&rep, "ff");
        const int32_t ff = host->fast_forward(u);
        if (ff) {
            rep.ff_frames += 1;
            if (ff_ms) SDL_Delay(ff_ms);
        } else {
            render();
            sound();
            note(&rep, "push");
            host->audio_push(u, samples, SAMPLES, 1, 44100);
            rep.pushes += 1;
        }
        if (m.frame % 100 == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "run %d frame %u", runs, m.frame);
            host->log(u, FE_LOG_INFO, text);
        }
        push_keys(runs, m.frame);
        const FrameDesc desc = {pixels, W, H, W * 4, 0, 4.0 / 3.0, 16000000.0 / 278016.0};
        note(&rep, "end");
        if (host->frame_end(u, &desc) == 1) return report_end(&rep, 0);
        uint32_t words[2] = {0, 0};
        note(&rep, "poll");
        host->input_poll(u, words);
        if (words[0] || words[1]) {
            cJSON* entry = cJSON_CreateArray();
            cJSON_AddItemToArray(entry, cJSON_CreateNumber(m.frame));
            cJSON_AddItemToArray(entry, cJSON_CreateNumber(words[0]));
            cJSON_AddItemToArray(entry, cJSON_CreateNumber(words[1]));
            cJSON_AddItemToArray(rep.inputs, entry);
        }
        m.mix = fnv(m.mix, words, sizeof words);
        if (fail_at && m.frame == fail_at) {
            host->log(u, FE_LOG_ERROR,
                      "untraced code at 012345 (indirect target missing from the trace)");
            return report_end(&rep, -1);
        }
        note(&rep, "ff");
        if (!host->fast_forward(u)) {
            note(&rep, "pace");
            host->pace(u);
            rep.paces += 1;
        }
    }
}

const AdapterDescriptor descriptor = {
    FAKE_ADAPTER_API,
    "fake",
    "fake adapter for end-to-end tests",
    capabilities,
    nullptr,
    run,
    gadget_count,
    gadget_describe,
    state_hash,
    get_start_blob,
    set_start_blob,
    set_nvram_dir,
};

}  // namespace

#ifdef _WIN32
#define FAKE_ADAPTER_EXPORT __declspec(dllexport)
#else
#define FAKE_ADAPTER_EXPORT __attribute__((visibility("default")))
#endif

#ifndef FAKE_ADAPTER_NO_ENTRY
extern "C" FAKE_ADAPTER_EXPORT const AdapterDescriptor* fe_adapter_entry() {
    return &descriptor;
}
#else
// Something else is exported, so the library loads but offers no entry.
extern "C" FAKE_ADAPTER_EXPORT int fe_fake_adapter_marker() {
    return descriptor.api_version;
}
#endif
