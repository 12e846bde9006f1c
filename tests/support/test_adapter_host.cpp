/*
 * Each callback gets the VxmTestHost back through its user pointer, takes its answer from the
 * scripted fields and appends to the record. The events list, shared by every callback but log,
 * holds the relative order of calls. Counters double as positions in the script, so a host serves
 * one run unless it is reset.
 */
#include "support/test_adapter_host.h"

#include "vxm_board.h"
#include "vxm_cpu.h"

namespace {

VxmTestHost* self(void* user) { return static_cast<VxmTestHost*>(user); }

int32_t frame_end(void* user, const FrameDesc* frame) {
    VxmTestHost* h = self(user);
    // Counted first, so the first frame compares as 1 with stop_at; a frame past stop_at gets
    // other_result again.
    ++h->frame_ends;
    h->events.push_back("end");
    h->frames.push_back(*frame);
    h->first_pixel.push_back(frame->pixels[0]);
    h->latch_at_end.emplace_back(vxm_input_latch[0], vxm_input_latch[1]);
    h->cycles_at_end.push_back(vxm_cpu.cycles);
    return h->frame_ends == h->stop_at ? h->stop_result : h->other_result;
}

void input_poll(void* user, uint32_t out[2]) {
    VxmTestHost* h = self(user);
    const size_t k = (size_t)h->polls++;
    h->events.push_back("poll");
    out[0] = k < h->p1_inputs.size() ? h->p1_inputs[k] : 0;
    out[1] = k < h->p2_inputs.size() ? h->p2_inputs[k] : 0;
}

void audio_push(void* user, const int16_t*, int32_t frames, int32_t channels, int32_t rate) {
    VxmTestHost* h = self(user);
    h->events.push_back("push");
    h->pushes.push_back({h->frame_ends + 1, frames, channels, rate});
}

int32_t fast_forward(void* user) {
    VxmTestHost* h = self(user);
    h->events.push_back("ff");
    // Every frame asks twice, before the picture and before pacing.
    const int query = h->ff_queries++;
    // Query 5, the sixth call, gives index 2 and, being odd, the second answer.
    const size_t frame = (size_t)(query / 2);
    if (frame >= h->fast_forward.size()) return 0;
    return query % 2 ? h->fast_forward[frame].second : h->fast_forward[frame].first;
}

void pace(void* user) {
    VxmTestHost* h = self(user);
    ++h->paces;
    h->events.push_back("pace");
}

void log(void* user, int32_t level, const char* text) {
    self(user)->logs.emplace_back(level, text);
}

}  // namespace

HostCallbacks vxm_test_host_callbacks(VxmTestHost* host) {
    // The table keeps the bare host pointer, so the host must outlive its use.
    return {1, host, frame_end, input_poll, audio_push, fast_forward, pace, log};
}
