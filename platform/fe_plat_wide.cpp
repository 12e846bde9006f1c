/*
 * Converts text between UTF-8 and UTF-16 for the Windows branches and translates system error
 * codes to errno. Both conversions measure first, then fill a string of that size, and treat null
 * or empty text as an empty result. Elsewhere the file compiles to nothing.
 */
#include "fe_plat_wide.h"

#ifdef _WIN32
#include <windows.h>

#include <cerrno>

int fe_plat_widen(const char* text, std::wstring* out) {
    out->clear();
    if (!text || !text[0]) return 1;
    // A length of -1 makes the count include the terminator, so "ab" gives 3 and the string is cut
    // to 2 after the fill.
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (n <= 0) {
        errno = EILSEQ;
        return 0;
    }
    out->resize(static_cast<size_t>(n));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out->data(), n);
    out->resize(static_cast<size_t>(n - 1));   // the terminator is the string's own
    return 1;
}

int fe_plat_narrow(const wchar_t* text, std::string* out) {
    out->clear();
    if (!text || !text[0]) return 1;
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        errno = EILSEQ;
        return 0;
    }
    out->resize(static_cast<size_t>(n));
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out->data(), n, nullptr, nullptr);
    out->resize(static_cast<size_t>(n - 1));
    return 1;
}

// It must run before another system call can replace the last error. Codes without a case become
// EIO, and the constant -1 lets a caller return it directly.
int fe_plat_fail_from_last_error() {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME: errno = ENOENT; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: errno = EACCES; break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: errno = EEXIST; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
    case ERROR_FILENAME_EXCED_RANGE: errno = ENAMETOOLONG; break;
    case ERROR_DIR_NOT_EMPTY: errno = ENOTEMPTY; break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: errno = ENOMEM; break;
    case ERROR_CANT_RESOLVE_FILENAME: errno = ELOOP; break;
    case ERROR_DIRECTORY: errno = ENOTDIR; break;
    default: errno = EIO; break;
    }
    return -1;
}
#endif
