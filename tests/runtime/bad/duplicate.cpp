// Both names claim address 0x010000, so it has no single routine.
RC_ROUTINE(0x010000, rc_one) {}
RC_ROUTINE(0x010000, rc_two) {}
