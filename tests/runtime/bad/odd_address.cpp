// The address is odd, where no 68000 instruction can start.
RC_ROUTINE(0x010001, rc_odd) {}
