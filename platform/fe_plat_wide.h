// Windows only: the wide-character forms of UTF-8 paths and names, and errno values for
// the system's error codes, shared by the platform files' Windows branches.
#pragma once
#ifdef _WIN32
#include <string>

// The UTF-16 form of text: 1, or 0 (errno EILSEQ) when text is not valid UTF-8.
int fe_plat_widen(const char* text, std::wstring* out);
// The UTF-8 form of wide text: 1, or 0 when it does not convert.
int fe_plat_narrow(const wchar_t* text, std::string* out);
// Sets errno from GetLastError() and returns -1.
int fe_plat_fail_from_last_error();
#endif
