// The same routine written properly in a module folder goes through.
RC_ROUTINE(0x010000, rc_010000) {}
