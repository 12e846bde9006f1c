#include "fe_regular_file.h"

#include <sys/stat.h>

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

FILE* fe_open_regular(const char* path) {
    if (!path) return nullptr;
#ifdef _WIN32
    // No FIFO can stand in a Windows folder; a device name ("CON", "NUL") is no
    // regular file, and the check before opening keeps it out.
    struct _stat64 st;
    if (_stat64(path, &st) != 0 || !(st.st_mode & _S_IFREG)) {
        errno = EINVAL;
        return nullptr;
    }
    return std::fopen(path, "rb");
#else
    // O_NONBLOCK makes the opening of a FIFO return at once; the type is then checked on
    // what was opened, so nothing can be swapped in between.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
#endif
}
