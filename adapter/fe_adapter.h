// The adapter interface between the frontend and any game adapter: the descriptor an
// adapter exports through "fe_adapter_entry" and the callback table the host hands
// to its run operation. Shared by the frontend and the built-in adapter.
//
// The frontend's build reads a copy of this file (its include path holds nothing else
// of the adapter's), so a file that sees both needs a guard by name, not by file.
#ifndef FE_ADAPTER_H
#define FE_ADAPTER_H
#include <cstddef>
#include <cstdint>

constexpr int32_t FE_ADAPTER_API_VERSION = 1;

enum FeLogLevel : int32_t { FE_LOG_INFO = 0, FE_LOG_WARNING = 1, FE_LOG_ERROR = 2 };

// A warning whose text begins with this says that the game's own save data (its
// settings and records) could not be written: the player would otherwise lose a changed
// setting unawares, so the host tells him.
constexpr const char FE_LOG_SAVE_DATA_FAILED[] = "save data not written";

// Bits of the two 32-bit input words, one per player.
constexpr uint32_t INPUT_UP = 0x1, INPUT_DOWN = 0x2, INPUT_LEFT = 0x4, INPUT_RIGHT = 0x8;
constexpr uint32_t INPUT_BTN1 = 0x10, INPUT_BTN2 = 0x20, INPUT_BTN3 = 0x40, INPUT_BTN4 = 0x80;
constexpr uint32_t INPUT_BTN5 = 0x100, INPUT_BTN6 = 0x200, INPUT_BTN7 = 0x400, INPUT_BTN8 = 0x800;
constexpr uint32_t INPUT_START = 0x1000, INPUT_COIN = 0x2000, INPUT_SERVICE = 0x4000;

// Bits of an adapter's capability mask. Bit 0x1 has no meaning to the frontend (the
// built-in adapter reports it), and neither has 0x10; the whole mask still reaches the
// game-picture drawing.
constexpr uint32_t FE_CAP_BIT0 = 0x1, FE_CAP_RESTART = 0x2, FE_CAP_NATIVE_SAVE = 0x4;
constexpr uint32_t FE_CAP_REPLAY = 0x8, FE_CAP_REWIND = 0x20, FE_CAP_AUDIO_MIX = 0x40;
constexpr uint32_t FE_CAP_ORIENTATION = 0x80, FE_CAP_ASPECT = 0x100, FE_CAP_TWO_PLAYERS = 0x200;

// The picture handed to frame_end; the host copies what it keeps.
struct FrameDesc {
    const uint32_t* pixels;  // 0x00RRGGBB per pixel
    int32_t width;
    int32_t height;
    int32_t pitch;           // bytes per row
    int32_t rotation;        // degrees the picture must be turned for display
    double aspect;
    double fps;
};

// Every callback receives user_data first.
struct HostCallbacks {
    int32_t version;
    void* user_data;
    int32_t (*frame_end)(void* user_data, const FrameDesc* frame);  // 1 stops the run
    void (*input_poll)(void* user_data, uint32_t out[2]);
    void (*audio_push)(void* user_data, const int16_t* samples, int32_t frames, int32_t channels,
                       int32_t rate);
    int32_t (*fast_forward)(void* user_data);
    void (*pace)(void* user_data);
    void (*log)(void* user_data, int32_t level, const char* text);
};

struct AdapterDescriptor {
    int32_t api_version;
    const char* id;
    const char* description;
    uint32_t (*capabilities)();
    void* reserved;
    int32_t (*run)(const HostCallbacks* host, const char* rom_path);
    int32_t (*gadget_count)();
    int32_t (*gadget_describe)(int32_t index, uint8_t out_area[8], const char** name,
                               int64_t* value, int32_t* extra);
    uint64_t (*state_hash)();
    int32_t (*get_start_blob)(const char* rom_path, void* buffer, size_t capacity);
    void (*set_start_blob)(const void* blob, size_t length);
    void (*set_nvram_dir)(const char* folder);
};

// What an adapter library exports.
typedef const AdapterDescriptor* (*FeAdapterEntryFn)();

#endif  // FE_ADAPTER_H
