#include "cli/StandardStreams.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

void HoldClosedStandardStreams() {
#ifndef _WIN32
    const int wrongWay[] = {O_WRONLY, O_RDONLY, O_RDONLY};
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one: the lower ones are open by now.
            open("/dev/null", wrongWay[fd] | O_CLOEXEC);
        }
    }
#endif
}
