// The sprite list: latched from SPRITE_RAM at vertical blank, drawn at render (the
// loop that draws it is in vxm_video_loops.h).
#include "vxm_cpu.h"
#include "vxm_video.h"
#include "vxm_video_planes.h"

VxmSprite vxm_sprite_list[VXM_SPRITE_LIMIT];
int32_t vxm_sprite_count;
uint16_t vxm_sprite_order[VXM_SCREEN_PIXELS];

namespace {
constexpr uint32_t kBankSize = 0x4000;
constexpr uint64_t kStatusBeforeMark = 0x3C100;  // the status bit rises 32000 cycles after a mark

int32_t sign10(uint32_t v) { return (int32_t)((v & 0x3FF) ^ 0x200) - 0x200; }
}  // namespace

void vxm_video_vblank_mark() {
    vxm_vblank_irq = 1;
    vxm_vblank_status_cycle = vxm_cpu.next_frame_cycle - kStatusBeforeMark;
}

void vxm_video_vblank() {
    vxm_video_vblank_mark();
    vxm_sprite_count = 0;

    const uint8_t* bank = vxm_sprite_ram + (vxm_video_regs[4] & 3) * kBankSize;
    const bool screen_flip_x = vxm_video_regs[0] & 0x8000;
    const bool screen_flip_y = vxm_video_regs[1] & 0x8000;
    // Every entry examined costs 32 pixels of the budget, a taken one its area as well.
    uint32_t budget = 0;
    for (int i = 0; i < VXM_SPRITE_LIMIT; ++i) {
        const uint8_t* e = bank + i * 16;
        budget += 32;
        const uint32_t attr = vxm_be16(e), size = vxm_be16(e + 8);
        const int32_t w = (int32_t)((size >> 8) & 0x1F) * 16, h = (int32_t)(size & 0x1F) * 16;
        int32_t x = sign10(vxm_be16(e + 4)), y = sign10(vxm_be16(e + 6));
        if (w == 0 || h == 0) continue;
        if (x + w <= 0 || x > VXM_SCREEN_W - 1) continue;
        if (y + h <= 0 || y > VXM_SCREEN_H - 1) continue;
        budget += (uint32_t)(w * h);
        if (budget > VXM_SPRITE_BUDGET) break;

        VxmSprite& s = vxm_sprite_list[vxm_sprite_count++];
        int32_t flip_x = (attr >> 3) & 1, flip_y = (attr >> 2) & 1;
        if (screen_flip_x) {
            x = VXM_SCREEN_W - x - w;
            flip_x ^= 1;
        }
        if (screen_flip_y) {
            y = VXM_SCREEN_H - y - h;
            flip_y ^= 1;
        }
        s.x = x;
        s.y = y;
        s.w = w;
        s.h = h;
        s.pixel_offset = vxm_be16(e + 2) * 256;
        s.colour_base = ((attr >> 8) & 0x3F) * 256;
        s.priority = (int32_t)((attr >> 4) & 3);
        s.flip_x = flip_x;
        s.flip_y = flip_y;
    }
}
