// The address is even, so only its height is at issue.
RC_ROUTINE(0x06DF8A, rc_too_high) {}
