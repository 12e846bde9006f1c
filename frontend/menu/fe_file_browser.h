// The file browser behind the ROM and wallpaper choosers: one folder at a time, folders
// first, then files that pass the ROM (".zip") or image (".png", ".jpg", ".jpeg")
// filter, each group sorted by name ignoring case. Its state is part of fe_ui.
#pragma once
#include <cstdint>

constexpr int32_t FE_BROWSER_MAX_ENTRIES = 512;

struct BrowserEntry {
    char name[256];
    int32_t is_dir;
};

// Starts browsing for a wallpaper image (1) or a ROM set (0): picks the start folder,
// lists it and pushes the browser page.
void fe_browser_open(int32_t images);
// Makes path (resolved to a full path) the browser's folder and lists it; the folder
// also becomes where the next browsing starts.
void fe_browser_list(const char* path);
// Sort order: folders before files, then by name ignoring case. qsort-style.
int fe_browser_compare(const void* a, const void* b);
// 1 when a file name passes the filter of the mode (folders always pass).
int fe_browser_name_passes(const char* name, int32_t images);
// The folder browsing starts in for the mode, into out (cap bytes).
void fe_browser_start_dir(int32_t images, char* out, int cap);
