// Placeholder EEPROM lines until the serial EEPROM is in: the chip idles with data-out
// high and ignores its control lines. The real definitions override these.
#include "vxm_eeprom.h"

__attribute__((weak)) void vxm_eeprom_control_write(uint32_t) {}
__attribute__((weak)) int vxm_eeprom_data_out() { return 1; }
