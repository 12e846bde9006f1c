// The CRT effect chain of the game picture: scanline, shadow-mask and vignette
// overlays composed into a render target, with phosphor persistence over the
// previous result. Main thread only.
#pragma once
#include <cstdint>

#include "fe_display.h"

// Alpha of the black scanline overlay in row r for strength scan: darkest at the
// edges of each 4-row group.
uint8_t fe_crt_scan_alpha(int32_t row, float scan);
// Opaque ARGB pixel of the shadow mask in column c: the red, green or blue stripe of
// each 3-column group at full and the other two lowered by strength mask.
uint32_t fe_crt_mask_pixel(int32_t column, float mask);
// Alpha of the black vignette at row i, column j of its 128 x 128 square.
uint8_t fe_crt_vignette_alpha(int32_t row, int32_t column);

// 1 when the settings ask for the chain: crt on and some strength above 0.
int fe_crt_wanted(const GameSettings* settings);

// Runs the chain over game_tex and returns the texture to draw, or none when a
// target or overlay cannot be made (the picture is then drawn without effects, and
// no new attempt is made until the CRT textures are dropped).
SDL_Texture* fe_crt_apply(DisplayState* state, const GameSettings* settings);

// The overlay textures for the current frame size; 0 when one could not be made.
int fe_crt_build_overlays(DisplayState* state, const GameSettings* settings);
