// The per-frame work of the frame end while a save state is replayed (restoring set):
// finish and verify the replay at its last frame, otherwise show its progress every
// 200 ms and let the user cancel it. The self-test of "--selftest-state" rides on the
// same machinery (fe_selftest.h).
#pragma once
#include <cstdint>

struct FeContext;

constexpr uint32_t FE_RESTORE_PROGRESS_MS = 200;

// One frame end while restoring; the result is the frame end's (pending_action != 0).
int fe_restore_step(FeContext* ctx);
// The same at a given SDL_GetTicks value.
int fe_restore_step_at(FeContext* ctx, uint32_t ticks);
// When the progress was last shown (SDL_GetTicks value).
void fe_restore_set_progress_tick(uint32_t ticks);
// The clock of the replay-speed figure (performance-counter ticks); tests put their own
// here, nullptr puts SDL_GetPerformanceCounter back.
void fe_restore_set_clock(uint64_t (*now)());
