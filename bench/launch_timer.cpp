// Times a window program from launch to its first drawn window.
//
//   launch_timer PROGRAM [ARGS...]
//
// Starts the program with CIRROVANE_REPORT_FIRST_PAINT=1, reads the
// "first-paint <ns>" line it prints once its window has been drawn, ends it and
// prints the milliseconds from just before the launch to that moment. Both
// clocks are the same monotonic clock, so nothing of the launcher's own start
// or of a shell is counted.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

constexpr int kTimeoutMs = 20000;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    setenv("CIRROVANE_REPORT_FIRST_PAINT", "1", 1);
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    pid_t child = 0;
    const long long start = monotonic_ns();
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[1], std::strerror(spawned));
        return 1;
    }

    std::string text;
    long long painted = -1;
    const long long give_up = start + kTimeoutMs * 1000000LL;
    while (painted < 0) {
        const long long left_ms = (give_up - monotonic_ns()) / 1000000;
        pollfd p{out[0], POLLIN, 0};
        if (left_ms <= 0 || poll(&p, 1, static_cast<int>(left_ms)) <= 0) break;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (const auto at = text.find("first-paint "); at != std::string::npos) {
            const auto end = text.find('\n', at);
            if (end != std::string::npos) painted = std::atoll(text.c_str() + at + 12);
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(out[0]);
    if (painted < 0) {
        std::fprintf(stderr, "%s reported no first paint\n", argv[1]);
        return 1;
    }
    std::printf("%.3f\n", static_cast<double>(painted - start) / 1e6);
    return 0;
}
