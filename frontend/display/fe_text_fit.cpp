#include "fe_text_fit.h"

#include <cstring>

#include "fe_font.h"
#include "fe_strings.h"

void fe_text_fit(char* buffer, size_t capacity, int32_t size, float max_width, const char* text) {
    if (!buffer || capacity == 0) return;
    fe_copy_cut(buffer, capacity, text);
    size_t n = std::strlen(buffer);
    if (n < 4 || fe_text_width(0, size, buffer) <= max_width) return;
    // keep = characters kept in front of the "..."; n >= 4 leaves room for it in place.
    size_t keep = n - 4;
    std::memcpy(buffer + keep, "...", 4);
    while (keep > 0 && fe_text_width(0, size, buffer) > max_width) {
        keep -= 1;
        std::memcpy(buffer + keep, "...", 4);
    }
}
