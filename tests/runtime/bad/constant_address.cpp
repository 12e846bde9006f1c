// The address as a named constant: the generator cannot read it.
constexpr unsigned kEntry = 0x010000;
RC_ROUTINE(kEntry, rc_010000) {}
