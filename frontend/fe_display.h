// The display pipeline's state: one per window, made at start-up and held by the
// frontend context. The pipeline itself adds its textures, buffers and grading here.
#pragma once
#include <SDL.h>

#include <cstdint>

struct DisplayState {
    SDL_Window* window;
    SDL_Renderer* renderer;
    int32_t logical_w, logical_h;  // renderer logical size in use; 0 x 0 before the first frame
    int32_t output_w, output_h;    // renderer output size at the last logical-size call
};
