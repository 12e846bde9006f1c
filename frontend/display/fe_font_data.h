// The two TrueType fonts the program carries in its read-only data, made from
// assets/fonts/ at build time and used in place.
#pragma once
#include <cstddef>

extern const unsigned char fe_font_rajdhani[];     // "Rajdhani" SemiBold: the UI font
extern const size_t fe_font_rajdhani_size;
extern const unsigned char fe_font_press_start[];  // "Press Start 2P": the pixel font
extern const size_t fe_font_press_start_size;
