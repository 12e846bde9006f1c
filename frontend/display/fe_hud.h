// HUD gadgets drawn over the running game: frames per second, frame time, player 1's
// inputs, play time, and the gadgets an adapter describes (at most 16 in all). Their
// placement is the gadgets block of the game settings. Main thread only.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_adapter.h"

struct GameSettings;
struct Theme;

constexpr int32_t FE_BUILTIN_GADGETS = 4;  // "FPS", "Frame time", "Input display", "Playtime"
constexpr int32_t FE_MAX_GADGETS = 16;

// 4 + the adapter's gadget count, at most 16; 4 without an adapter or count operation.
int32_t fe_gadget_count(const AdapterDescriptor* adapter);
// The menu name of gadget index; "?" for an adapter gadget that describes nothing.
const char* fe_gadget_name(const AdapterDescriptor* adapter, int32_t index);

// Draws the gadgets that are on (nothing when gadgets_on is 0), and gadget selected
// (-1: none) outlined whether on or not, while it is placed in the gadget menu.
void fe_gadgets_draw(SDL_Renderer* renderer, const GameSettings* settings, const Theme* theme,
                     const AdapterDescriptor* adapter, int32_t logical_w, int32_t logical_h,
                     int32_t selected);

// The frame of one gadget at scale s: cut-corner panel, accent bar and mark, label.
void fe_gadget_panel(SDL_Renderer* renderer, const Theme* theme, float x, float y, float w,
                     float h, const char* label, float s, int highlighted);
