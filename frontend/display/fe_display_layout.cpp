/*
 * Decides the logical screen height and the rectangle the game picture fills. fe_game_layout first
 * settles the turn, then the aspect ratio, then the size, and centres the result. Sizes are
 * logical units, except in integer scaling, which works in output pixels and converts back.
 */
#include <algorithm>
#include <cmath>

#include "fe_adapter.h"
#include "fe_display_math.h"
#include "fe_profile.h"
#include "fe_settings.h"

int32_t fe_logical_height(int32_t output_w, int32_t output_h) {
    // 1920 x 1080 compares 38400 with 35640 and gives 720; 1280 x 800 compares 25600 with 26400
    // and gives 800.
    if (output_h == 0) return 720;
    // w / h >= 1.65 in integers, so exactly 1.65 is never lost to rounding.
    return int64_t{20} * output_w >= int64_t{33} * output_h ? 720 : 800;
}

int32_t fe_normal_rotation(int32_t degrees) {
    return degrees == 90 || degrees == 180 || degrees == 270 ? degrees : 0;
}

GameLayout fe_game_layout(const FrameDesc* frame, const GameSettings* settings,
                          const GameProfile* profile, uint32_t caps, int32_t lw, int32_t lh,
                          int32_t output_h) {
    GameLayout out{};
    const int32_t r = fe_normal_rotation(frame->rotation);
    // A nonzero setting wins over the profile; without either the value is 0, which follows the
    // frame's rotation.
    const int32_t o = settings->orient ? settings->orient : (profile ? profile->orientation : 0);
    const bool turned = o == 0 || o == 1;
    const bool quarter = r == 90 || r == 270;
    out.draw_rotation = turned ? r : 0;

    const double fw = frame->width, fh = frame->height;
    double a;
    // A given aspect describes the turned picture, so a quarter turn that is not drawn inverts it.
    // Otherwise a 320 x 240 frame gives 0.75 when drawn with a quarter turn and 1.33 without.
    if (frame->aspect > 0)
        a = quarter && !turned ? 1 / frame->aspect : frame->aspect;
    else if (!quarter)
        a = fw / fh;
    else
        a = turned ? fh / fw : fw / fh;

    const double LW = lw, LH = lh;
    switch (settings->aspect) {
    case 1: a = a >= 1 ? 4.0 / 3.0 : 3.0 / 4.0; break;
    // Filling the screen returns early, so integer scaling has no effect here.
    case 2:
        out.rect = {0, 0, static_cast<float>(LW), static_cast<float>(LH)};
        out.aspect = LH > 0 ? LW / LH : a;
        return out;
    case 3:
        if ((caps & FE_CAP_ASPECT) && a >= 1) a = 16.0 / 9.0;
        break;
    default: break;
    }
    out.aspect = a;

    double w, h;
    if (!settings->integer) {
        h = LH;
        w = a * LH;
        if (w > LW) {
            w = LW;
            h = LW / a;
        }
    } else {
        // E: output pixels per logical unit; whole multiples are counted in output pixels.
        double e = lh > 0 && output_h > 0 ? static_cast<double>(output_h) / LH : 1;
        const bool draw_quarter = out.draw_rotation == 90 || out.draw_rotation == 270;
        const double n = draw_quarter ? fw : fh;
        // n is the count of source pixels down the screen. With n 240, a 4/3, a 1280 x 720 logical
        // screen and 1080 output lines, e is 1.5, the limits are 4.5 and 6, k is 4 and h is 960 /
        // 1.5 = 640.
        const double k = std::floor(std::min(e * LH / n, e * LW / (n * a)));
        h = (k >= 1 ? n * k : n) / e;
        w = a * h;
        // Reached with k below 1, when even one output pixel per source pixel is too large;
        // shrinking both sides by one factor keeps the aspect.
        if (w > LW || h > LH) {
            const double f = std::min(LH / h, LW / w);
            w *= f;
            h *= f;
        }
    }
    out.rect = {static_cast<float>((LW - w) / 2), static_cast<float>((LH - h) / 2),
                static_cast<float>(w), static_cast<float>(h)};
    return out;
}
