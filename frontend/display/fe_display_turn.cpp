/*
 * Finds the source pixel behind a turned one, undoing the mesh's clockwise turn.
 */
#include "fe_display_math.h"

void fe_turned_source(int32_t turn, int32_t w, int32_t h, int32_t x, int32_t y, int32_t* col,
                      int32_t* row) {
    switch (turn) {
    // For 320 x 240, (0, 0) reads column 0, row 239.
    case 90: *col = y, *row = h - 1 - x; break;
    case 180: *col = w - 1 - x, *row = h - 1 - y; break;
    case 270: *col = w - 1 - y, *row = x; break;
    default: *col = x, *row = y; break;
    }
}
