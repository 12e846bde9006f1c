// Per-frame service: sound, vertical blank, picture and the host's callbacks.
#include "vxm_runtime.h"

void vxm_frame_service() {}
