// A listed routine written as a plain function in a module folder: the generator is
// given only the folder above and must still find and refuse it.
void rc_010000() {}
