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

// The chain worked out on the CPU (fe_crt_cpu.cpp), for the software renderer: the
// overlays of a w x h target as tables, and one pass that applies the three steps to
// the stretched picture in place, with the software renderer's blend arithmetic.
struct FeCrtTables {
    int32_t w, h, turn, quarter;
    // The lines' step by the position across them (y, or x when turned a quarter), as
    // 16-bit lanes per byte of a pixel: v' = add + (v * mul >> 8).
    uint64_t* scan_mul;
    uint64_t* scan_add;
    uint64_t* mask;     // the mask's multipliers by the position along the lines
    uint8_t* vign_src;  // the stretched vignette's alpha, w x h
    uint8_t* vign;      // that after the strength, w x h
    int32_t vign_plain;  // full strength: blended as the lines, not modulated
    float scan_built, mask_built, vign_built;  // -1 = not built
};
// (Re)builds what changed for this target size, turn and settings; 0 when out of memory
// (the tables are then empty).
int fe_crt_build_tables(FeCrtTables* tables, int32_t w, int32_t h, int32_t turn, const GameSettings* settings);
void fe_crt_tables_free(FeCrtTables* tables);
// The three steps over the target's pixels (pitch in pixels), in place.
void fe_crt_compose(const FeCrtTables* tables, uint32_t* pixels, int32_t pitch_px);
// The same one pixel at a time (the form without vectors), rows y0 to y1.
void fe_crt_compose_scalar(const FeCrtTables* tables, uint32_t* pixels, int32_t pitch_px, int32_t y0, int32_t y1);
uint32_t fe_crt_pixel(uint32_t pixel, uint64_t scan_mul, uint64_t scan_add, uint64_t mask, uint32_t vign,
                      int32_t vign_plain);
