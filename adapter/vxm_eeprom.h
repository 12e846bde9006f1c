// The serial EEPROM's lines as the bus sees them.
#pragma once
#include <cstdint>

void vxm_eeprom_control_write(uint32_t byte);
int vxm_eeprom_data_out();
