// Address 0x010000 is defined here as rc_other_name, not rc_010000.
RC_ROUTINE(0x010000, rc_other_name) {}
