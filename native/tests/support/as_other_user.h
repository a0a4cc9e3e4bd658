#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace qm::test {

// Runs `body` in a child process that has dropped root (to "nobody"), so
// permission checks apply even when the suite runs as root. Returns the
// child's exit status: body's return value, or 99 when it could not drop.
inline int run_as_unprivileged(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace qm::test
