// Shortening a text with "..." until it fits a width in the UI font.
#pragma once
#include <cstddef>
#include <cstdint>

// Copies text into buffer (cut to capacity). When it is wider than max_width at the
// pixel size and has at least 4 characters, its last four characters become "..." and
// the "..." then moves left one character at a time while the text is still too wide,
// at most until the text is just "...".
void fe_text_fit(char* buffer, size_t capacity, int32_t size, float max_width, const char* text);
