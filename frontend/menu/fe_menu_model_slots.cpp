// The save-slot summaries the state pages show: time, play time, frames and thumbnail
// of each of the ten slots of the current game.
#include "fe_context.h"
#include "fe_menu_model.h"
#include "fe_state_file.h"

namespace {

uint32_t thumb[FE_THUMB_PIXELS];

}  // namespace

void fe_menu_load_slots() {
    const FeContext* ctx = fe_ui.ctx;
    const char* game_id = ctx && ctx->profile_count > 0 ? ctx->profiles[ctx->current].game_id : nullptr;
    for (int slot = 0; slot < FE_STATE_MENU_SLOTS; ++slot) {
        fe_ui.slot_status[slot] = 0;
        if (fe_ui.slot_textures[slot]) SDL_DestroyTexture(fe_ui.slot_textures[slot]);
        fe_ui.slot_textures[slot] = nullptr;
        fe_ui.slot_time[slot] = 0;
        int32_t has_thumb = 0;
        if (!game_id) continue;
        if (!fe_state_peek(game_id, slot, &fe_ui.slot_time[slot], &fe_ui.slot_playtime[slot],
                           &fe_ui.slot_frames[slot], thumb, &has_thumb)) {
            // A file that is there but does not read is someone's state all the same.
            if (fe_state_slot_unreadable(game_id, slot)) fe_ui.slot_status[slot] = FE_SLOT_UNREADABLE;
            continue;
        }
        fe_ui.slot_status[slot] = has_thumb ? 2 : 1;
        if (!has_thumb || !ctx->renderer) continue;
        SDL_Texture* t = SDL_CreateTexture(ctx->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           FE_THUMB_W, FE_THUMB_H);
        if (t) SDL_UpdateTexture(t, nullptr, thumb, FE_THUMB_W * 4);
        fe_ui.slot_textures[slot] = t;
    }
    fe_ui.slots_loaded = 1;
}
