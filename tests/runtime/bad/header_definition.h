// A routine defined in a header.
RC_ROUTINE(0x010000, rc_010000) {}
