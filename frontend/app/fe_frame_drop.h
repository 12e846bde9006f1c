// The frames paced play does not present. When presenting cannot keep up with the game
// (a large window on a renderer without a GPU), the game keeps its speed and its sound
// and the picture drops frames: a frame end whose next game frame is already due by the
// pacing clock does not draw, so the loop runs the due frames at once and presents the
// latest. Never more than FE_MAX_DROPPED frames in a row go unseen, so that a game that
// cannot keep up by itself still shows its picture. Main thread only.
#pragma once
#include <cstdint>

constexpr int32_t FE_MAX_DROPPED = 8;

// Whether the next frame is due already, the game being behind its clock:
// fe_audio_pace_due by default; tests put their own clock here.
extern int (*fe_next_frame_due)(double period_ms);

// A new run: nothing dropped, nothing presented, no time carried.
void fe_frame_drop_reset();
// This paced frame's answer, with frames of period_ms: 1 to present it.
int fe_frame_drop_present(double period_ms);
// A frame presented for another reason (a shot, the frame after a menu): the next
// dropped frame starts a new count.
void fe_frame_drop_presented();
// The frame statistics count presented frames: the milliseconds since the last frame
// counted, dt_ms (this frame's time) added to the time of the frames dropped since, when
// this frame is counted; else dt_ms is kept for the next one and the result is 0.
double fe_frame_drop_stats_ms(double dt_ms, int counted);
// Frames presented and dropped since the run began.
uint32_t fe_frames_presented();
uint32_t fe_frames_dropped();
