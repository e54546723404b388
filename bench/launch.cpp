// Starts a program, waits for the line it prints when its first frame is on the display,
// lets it end, and prints "MILLISECONDS PEAK_KIB": the time from the start to that line
// and the program's peak resident memory.
//   launch PROGRAM [ARG...]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

extern char **environ;

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch PROGRAM [ARG...]\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    close(out[1]);

    std::string line;
    char c = 0;
    double ms = -1;
    while (read(out[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line == "frame" && ms < 0)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        line.clear();
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || ms < 0) {
        std::fprintf(stderr, "launch: %s did not show a frame and end cleanly\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
