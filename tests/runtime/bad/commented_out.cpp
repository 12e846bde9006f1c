// Only the last definition is one: the others are commented out or quoted, so the
// address is not defined twice.
// RC_ROUTINE(0x010000, rc_old_name) {}
/* RC_ROUTINE(0x010000, rc_older_name) {}
   void rc_010000() {} */
const char* note = "RC_ROUTINE(0x010000, rc_quoted) {}";
RC_ROUTINE(0x010000, rc_010000) {}
