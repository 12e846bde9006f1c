/*
 * Checks that a game runs on identically after a reload. With selftest_at 100 and selftest_len 50
 * it saves at frame 100, notes the state hash at 150, reloads the slot and compares the hash when
 * the count reaches 150 again. The phase kept in the context carries the test from call to call.
 * Frame counts are tested for equality, so a step skipped at the awaited frame would leave the
 * phase waiting.
 */
#include "fe_selftest.h"

#include <cstdio>

#include "fe_context.h"
#include "fe_input_log.h"
#include "fe_state_file.h"

namespace {

// Only requests the quit, so the caller must return by itself.
void fail(FeContext* ctx, const char* why) {
    std::fprintf(stderr, "selftest: %s -> MISMATCH\n", why);
    ctx->exit_code = 3;
    ctx->pending_action = FE_ACTION_QUIT;
}

}  // namespace

void fe_selftest_step(FeContext* ctx) {
    // The test stands still during the replay and while an action is pending, so phase 2 cannot
    // compare before the requested load is taken up.
    if (!ctx->selftest || ctx->restoring || ctx->pending_action != 0) return;
    const AdapterDescriptor* adapter = ctx->adapter;
    // Without a state hash there is nothing to compare: passing would prove nothing.
    if (!adapter || !adapter->state_hash) {
        fail(ctx, "the adapter has no state hash");
        return;
    }
    const char* game_id = ctx->profiles[ctx->current].game_id;
    uint32_t n = fe_input_log_frames();
    uint32_t end = ctx->selftest_at + ctx->selftest_len;
    switch (ctx->selftest_phase) {
        case 0:
            if (n != ctx->selftest_at) return;
            // An old slot 1 left from elsewhere would be reloaded instead of this one.
            if (!fe_state_write(game_id, FE_STATE_SLOT_QUICK, &ctx->frame, adapter)) {
                fail(ctx, "could not write the state");
                return;
            }
            ctx->selftest_hash_saved = adapter->state_hash();
            std::fprintf(stderr, "selftest: saved at input frame %u, hash %016llx\n", n,
                         static_cast<unsigned long long>(ctx->selftest_hash_saved));
            ctx->selftest_phase = 1;
            break;
        case 1:
            if (n != end) return;
            ctx->selftest_hash_run = adapter->state_hash();
            std::fprintf(stderr, "selftest: continued to %u, hash %016llx; reloading state\n", n,
                         static_cast<unsigned long long>(ctx->selftest_hash_run));
            ctx->selftest_phase = 2;
            // The load is only requested here; restoring empties the input log, and the count then
            // climbs to end a second time.
            ctx->pending_action = FE_ACTION_LOAD_SLOT;
            ctx->pending_slot = FE_STATE_SLOT_QUICK;
            break;
        case 2: {
            if (n != end) return;
            uint64_t h = adapter->state_hash();
            int same = h == ctx->selftest_hash_run;
            std::fprintf(stderr, "selftest: after reload+continue hash %016llx -> %s\n",
                         static_cast<unsigned long long>(h),
                         same ? "IDENTICAL (deterministic)" : "MISMATCH");
            // A verification that failed on the way (2) is not forgotten by a match.
            if (!same) ctx->exit_code = 3;
            ctx->selftest_phase = FE_SELFTEST_DONE;
            ctx->pending_action = FE_ACTION_QUIT;
            break;
        }
        default: break;
    }
}
