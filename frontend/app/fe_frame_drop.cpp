/*
 * Keeps a count of consecutive drops and their unreported time, which the frame end updates for
 * each live frame, deciding on presentation before it asks for the statistics time.
 */
#include "fe_frame_drop.h"

#include "fe_audio.h"

int (*fe_next_frame_due)(double) = fe_audio_pace_due;

namespace {

int32_t in_a_row;    // frames dropped since the last one presented
uint32_t presented;
uint32_t dropped;
double carried_ms;   // frame time of the dropped frames, for the statistics

}  // namespace

void fe_frame_drop_reset() {
    in_a_row = 0;
    presented = dropped = 0;
    carried_ms = 0;
}

int fe_frame_drop_present(double period_ms) {
    // After eight drops in a row the clock is not consulted, so the ninth frame is presented.
    if (in_a_row < FE_MAX_DROPPED && fe_next_frame_due(period_ms)) {
        in_a_row += 1;
        dropped += 1;
        return 0;
    }
    fe_frame_drop_presented();
    return 1;
}

void fe_frame_drop_presented() {
    in_a_row = 0;
    presented += 1;
}

double fe_frame_drop_stats_ms(double dt_ms, int counted) {
    if (!counted) {
        carried_ms += dt_ms;
        return 0;
    }
    // Two dropped frames of 16 ms and a counted one of 20 give 52.
    const double ms = carried_ms + dt_ms;
    carried_ms = 0;
    return ms;
}

uint32_t fe_frames_presented() { return presented; }
uint32_t fe_frames_dropped() { return dropped; }
