// The arithmetic of the display pipeline, free of the renderer: logical size, where
// and how large the game picture goes, the grading table, the frame copy, the
// curvature mesh and the screenshot's pixel turn.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "fe_display.h"

constexpr int32_t FE_LOGICAL_W = 1280;
constexpr int FE_MESH_CELLS = 24;  // per side when the screen is curved
constexpr int FE_MESH_MAX_VERTICES = (FE_MESH_CELLS + 1) * (FE_MESH_CELLS + 1);
constexpr int FE_MESH_MAX_INDICES = FE_MESH_CELLS * FE_MESH_CELLS * 6;

// 720 when the output is at least 1.65 times as wide as high (or has no height), else 800.
int32_t fe_logical_height(int32_t output_w, int32_t output_h);

// 0, 90, 180 or 270; any other value counts as 0.
int32_t fe_normal_rotation(int32_t degrees);

struct GameLayout {
    SDL_FRect rect;           // logical coordinates
    int32_t draw_rotation;  // the turn the picture is drawn with
    double aspect;          // width over height on screen
};
// Where the picture of frame goes on a logical screen of lw x lh whose output is
// output_h pixels high; profile may be none.
GameLayout fe_game_layout(const FrameDesc* frame, const GameSettings* settings,
                          const GameProfile* profile, uint32_t caps, int32_t lw, int32_t lh,
                          int32_t output_h);

// The pixel of a w x h picture that shows at (x, y) of the picture turned by `turn`
// (0, 90, 180, 270) as the mesh turns it: *col, *row in the source. The turned picture
// is h x w for quarter turns.
void fe_turned_source(int32_t turn, int32_t w, int32_t h, int32_t x, int32_t y, int32_t* col,
                      int32_t* row);

// lut[i] = the brightness and gamma of i, 255 where it exceeds full scale.
void fe_grade_lut(uint8_t lut[256], float bright, float gamma);
// Opaque pixels with red, green and blue through lut.
void fe_grade_pixels(const uint32_t* src, uint32_t* dst, size_t count, const uint8_t lut[256]);
// The frame's rows packed into dst (width x height pixels) with alpha forced to 0xFF:
// frames arrive as 0x00RRGGBB, and an alpha of 0 would blend the picture away.
void fe_copy_frame(const FrameDesc* frame, uint32_t* dst);

// The curvature mesh: vertices and triangle indices over rect, turned by rotation and
// bent by curvature; returns the cells per side (24 when curved, else 1).
int fe_mesh_build(SDL_FRect rect, int32_t rotation, float curvature, SDL_Vertex* vertices,
                  int* indices);

// The screenshot image: src (w x h, 0x??RRGGBB) turned by rotation into R, G, B, 255
// bytes of *out_w x *out_h (h x w for quarter turns). rgba holds w x h x 4 bytes.
void fe_screenshot_pixels(const uint32_t* src, int32_t w, int32_t h, int32_t rotation,
                          uint8_t* rgba, int32_t* out_w, int32_t* out_h);
