// A listed routine written as a plain function: the weak stub would win at link time.
void rc_010000() {}
