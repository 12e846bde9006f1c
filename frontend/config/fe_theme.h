// Themes: the colours of the frontend's screens and the pattern and speed of the
// animated background. Three are built in; "themes/<name>.json" in the configuration
// or assets folder overrides or adds to them.
#pragma once
#include <cstdint>

#include "fe_json.h"

constexpr int FE_THEME_NAME_CAP = 32;
constexpr int FE_BUILTIN_THEME_COUNT = 3;

struct Theme {
    char name[FE_THEME_NAME_CAP];
    char label[48];
    Color bg0;      // background gradient, top
    Color bg1;      // background gradient, bottom
    Color panel;
    Color accent;
    Color accent2;
    Color text;
    Color dim;
    Color good;
    Color bad;
    float scan_speed;
    float glow;
    int32_t pattern;  // 0 perspective grid, 1 drifting dots, other values vertical bands
};

// The built-in themes in menu order: "arcade_gold", "arcade_red", "arcade_blue".
extern const Theme FE_BUILTIN_THEMES[FE_BUILTIN_THEME_COUNT];

// Fills theme for name: the built-in of that name (else "arcade_gold") with a theme
// file of that name over it. 1 when the name is built in or a file was read; 0 when
// neither, the record then holding "arcade_gold".
int fe_theme_load(Theme* theme, const char* name);

// The selectable theme names (built-ins, then files of the configuration folder, then
// of the assets folder, each name once), at most capacity of them; returns how many.
int fe_theme_list(char (*names)[FE_THEME_NAME_CAP], int capacity);
