// The finish's parking of unused sprite entries, as its turns passed together store it:
// bytes +4..+9 of each entry (x, y and size) set to one parked image, in two forms, the
// machine's baseline and AVX2, chosen once at start from what the processor has. Both
// leave the same bytes.
#pragma once
#include <cstdint>

// Stores the parked position `xy` and size `size` (both in the bus's byte order) into
// bytes +4..+9 of `count` entries 16 bytes apart from `first`, in plain sprite RAM.
void vxm_sprite_park_entries(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size);

// 1 while the AVX2 form is used (the tests switch it to run both forms); what
// vxm_sprite_park_avx2_available() says at start.
extern int vxm_sprite_park_avx2;
int vxm_sprite_park_avx2_available();
