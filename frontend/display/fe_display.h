// The display pipeline's state: one per window, made at start-up and held by the
// frontend context, with the operations that put the background, the game picture
// (graded, turned, scaled, through the CRT effects) and screenshots on the window.
// Main thread only.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_adapter.h"
#include "fe_json.h"

struct GameSettings;
struct GameProfile;
struct Theme;

constexpr int FE_OVERLAY_FACTOR = 4;  // CRT targets and overlays are 4 x the frame size
constexpr int FE_VIGNETTE_SIDE = 128;

struct DisplayState {
    SDL_Window* window;
    SDL_Renderer* renderer;
    int32_t logical_w, logical_h;  // renderer logical size in use; 0 x 0 before the first frame
    int32_t output_w, output_h;    // renderer output size at the last logical-size call
    SDL_Texture* game_tex;         // streaming ARGB, the frame's size, or turned
    int32_t tex_w, tex_h;
    // The turn (0, 90, 180, 270) already applied to game_tex's pixels on the CPU: a
    // turned picture without curvature is drawn as a plain scaled copy, which costs a
    // renderer without a GPU far less than the turned mesh. The CRT overlays are built
    // turned alike.
    int32_t tex_turn;
    uint32_t* turned;              // the upload turned, tex_w x tex_h
    SDL_Texture* crt_tex;          // render targets, FE_OVERLAY_FACTOR x the frame size
                                   // (crt_tex streaming when crt_on_cpu)
    SDL_Texture* phos_work;
    SDL_Texture* phos_hist;
    SDL_Texture* scan_tex;         // static overlays, FE_OVERLAY_FACTOR x the frame size
    SDL_Texture* mask_tex;
    SDL_Texture* vign_tex;         // FE_VIGNETTE_SIDE square
    uint32_t* frame_copy;          // the last frame, rows packed, alpha forced to 0xFF
    uint32_t* graded;              // frame_copy after brightness and gamma
    int32_t copy_w, copy_h, copy_rotation;
    uint8_t lut[256];
    float lut_bright, lut_gamma;   // -1 = never built
    int32_t lut_valid;
    float scan_built, mask_built;  // strengths of scan_tex and mask_tex; -1 = none
    int32_t overlay_factor;
    // On SDL's software renderer the CRT chain is worked out on the CPU into crt_tex,
    // with the renderer's own blend arithmetic (the same pixels as the target passes,
    // a fraction of their time); the overlays are then crt_tables, not textures. Set by
    // fe_display_create from the renderer.
    int32_t crt_on_cpu;
    struct FeCrtTables* crt_tables;
    const uint32_t* upload_pixels;  // what was last put into game_tex, tex_w x tex_h
    // On the software renderer the background's full-screen shade, when its colours are
    // opaque and the logical screen fills the output at its scale, is drawn once into
    // shade_tex (the output's size, drawn at the screen's scale) and copied from it (the
    // same pixels, a fraction of the time). Set by fe_display_create.
    int32_t shade_cached;
    SDL_Texture* shade_tex;
    uint32_t shade_top, shade_bottom;  // the colours shade_tex holds
    int32_t shade_failed;              // no target for them: drawn every frame
    // The shade's colour in each of the output's rows (ARGB8888), for those colours at
    // an output of shade_rows_w x shade_rows_h (0 x 0 when none is known).
    uint32_t* shade_rows;
    int32_t shade_rows_w, shade_rows_h;
    // The same for the shades at the top and the bottom, which are blended over the
    // pattern: their colours kept in a texture of the output's width that holds the top
    // quarter's rows and then the bottom quarter's, and blended from it, as the renderer
    // blends a shape (rasterised into a clear surface first).
    SDL_Texture* edges_tex;
    int32_t edges_failed;
    // The moving scan band's rows, spread over the output's width each frame from a
    // column drawn (blended from here; kept so that no frame takes fresh memory).
    SDL_Texture* band_tex;
    SDL_Texture* band_probe;  // the column's target
    int32_t band_failed;
    SDL_Texture* wall_tex;         // bytes R, G, B, A
    char wall_path[512];           // kept after a failed load too, so it is not retried
    int32_t wall_w, wall_h;
    SDL_FRect game_rect;           // where the picture went last, logical coordinates
    // Set by fe_display_cover_game for the next background only: the part of the screen
    // that the picture and its opaque frame will paint over, which the background's
    // full-width shades leave out.
    SDL_FRect cover;
    int32_t cover_set;
    // A texture or target that could not be made for the current frame size (a huge
    // frame): no new attempt until the size changes or the CRT textures are dropped.
    int32_t tex_failed;
    int32_t crt_failed;
};

DisplayState* fe_display_create(SDL_Window* window, SDL_Renderer* renderer);
void fe_display_destroy(DisplayState* state);  // null is ignored
SDL_Renderer* fe_display_renderer(const DisplayState* state);
SDL_Window* fe_display_window(const DisplayState* state);

// Destroys the CRT targets and overlays; they are rebuilt on the next frame.
void fe_display_drop_crt(DisplayState* state);

// Chooses 1280 x 720 or 1280 x 800 from the renderer output and sets it when it
// changed; returns the logical height.
int32_t fe_display_logical_size(DisplayState* state, int32_t* width, int32_t* height);

// The theme's animated background, or the wallpaper of the settings (may be none).
void fe_draw_background(DisplayState* state, const Theme* theme, const GameSettings* settings,
                        double time_s);

// The game picture with its frame and effects; profile may be none; dim 0..1 darkens
// it (the pause menu). A frame without pixels draws nothing and keeps the last copy.
// Tells the next fe_draw_background that the picture of frame will be drawn over it
// with these settings (fe_draw_game right after it): what the picture hides is not
// shaded first. Without a frame to draw, nothing is hidden.
void fe_display_cover_game(DisplayState* state, const FrameDesc* frame, const GameSettings* settings,
                           const GameProfile* profile, uint32_t caps);
void fe_draw_game(DisplayState* state, const FrameDesc* frame, const GameSettings* settings,
                  const GameProfile* profile, uint32_t caps, const Theme* theme, float dim);

// The picture as a mesh over rect turned by rotation (degrees) and bent by curvature.
void fe_draw_mesh(SDL_Renderer* renderer, SDL_Texture* texture, SDL_FRect rect, int32_t rotation,
                  float curvature);

void fe_display_game_rect(const DisplayState* state, float* x, float* y, float* w, float* h);

// A PNG of the last frame as delivered (no grading or effects), turned upright.
// 0 when no frame was drawn yet, else the PNG writer's result (nonzero = written).
int fe_screenshot_save(const DisplayState* state, const char* path);

// Texture creation of the pipeline; tests put a failing one here.
extern SDL_Texture* (*fe_display_create_texture)(SDL_Renderer* renderer, Uint32 format,
                                                 int access, int w, int h);
