/*
 * Measures a program's peak memory by spawning it with posix_spawn, with standard output
 * redirected to /dev/null and this process's environment inherited. It then reaps that child with
 * wait4, whose rusage reports the child's peak resident size.
 */
#include "bench/PeakMemory.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

long PeakResidentKiB(const std::string& program, const std::vector<std::string>& arguments) {
    // The argv array points into the strings passed in, which outlive the spawn; the const_cast
    // matches posix_spawn's parameter type.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;

    int status = 0;
    rusage usage{};
    // A wait error, a death by signal or a nonzero exit status all give -1, so a failed run is
    // never reported as a size.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;  // KiB on Linux
}
