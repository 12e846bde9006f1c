// A routine written through a macro of the file's own: the compiler sees it, the
// dispatcher's generator does not.
#define SAMPLE_ENTRY(addr, name) \
    RC_ROUTINE(addr, name) {}
SAMPLE_ENTRY(0x010000, rc_010000)
