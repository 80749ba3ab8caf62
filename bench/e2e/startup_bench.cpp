// Start-up to the first presented frame and peak memory of the game, each run a fresh process
// started the way a player starts the game, from the current folder (the game folder, holding
// the default archive). Prints every run and the median, fastest and slowest.
//
//   startup_bench [runs]      default 5 runs; needs a display (xvfb-run under CI)
//
// A run ends itself cleanly after its first presented frame; the time is taken from before the
// process is started to the moment that frame is presented, so loading the executable, the
// archive, the image bank and the window all count. With TARVOKIN_SHOW_DEBUGGER set, each run's
// log (with the time of each start-up step) is shown.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/program_start.h"

namespace {

int g_report_fd = -1;
bool g_presented = false;
void (*g_present)() = nullptr;
bool (*g_quit_requested)() = nullptr;

// One run inside the child: the game's start, its main loop until the first frame is
// presented, and its normal shut-down.
int run_once(int argc, char** argv) {
    program::start(argc, argv);
    program::connect_seams();
    g_present = platform_seams.present;
    g_quit_requested = platform_seams.is_quit_requested;
    platform_seams.present = [] {
        g_present();
        if (!g_presented) {
            g_presented = true;
            (void)!write(g_report_fd, "presented\n", 10);
        }
    };
    platform_seams.is_quit_requested = [] { return g_presented || g_quit_requested(); };
    int32_t code = the_manager.run();
    program::stop();
    return code;
}

struct Run {
    double seconds = 0;
    long peak_kib = 0;
};

bool measure(const char* self, Run& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);  // the child must not print the parent's buffered lines again
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        if (std::getenv("TARVOKIN_SHOW_DEBUGGER") == nullptr) {
            if (FILE* devnull = std::freopen("/dev/null", "w", stdout)) (void)devnull;
        }
        execl(self, self, "--once", fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.peak_kib = usage.ru_maxrss;
    bool ok = n > 0 && std::strncmp(buf, "presented", 9) == 0 && WIFEXITED(status) &&
              WEXITSTATUS(status) == 0;
    if (!ok) std::fprintf(stderr, "run failed (status %d)\n", status);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--once") == 0) {
        g_report_fd = std::atoi(argv[2]);
        char* game_argv[] = {argv[0], nullptr};
        return run_once(1, game_argv);
    }
    int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        Run r;
        if (!measure("/proc/self/exe", r)) return 1;
        std::printf("run %d: first frame presented after %.3f s, peak memory %.1f MiB\n", i + 1,
                    r.seconds, r.peak_kib / 1024.0);
        all.push_back(r);
    }
    auto by_time = all;
    std::sort(by_time.begin(), by_time.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    auto by_peak = all;
    std::sort(by_peak.begin(), by_peak.end(), [](const Run& a, const Run& b) { return a.peak_kib < b.peak_kib; });
    std::printf("start-up to first presented frame: median %.3f s, fastest %.3f s, slowest %.3f s\n",
                by_time[by_time.size() / 2].seconds, by_time.front().seconds, by_time.back().seconds);
    std::printf("peak memory: median %.1f MiB, largest %.1f MiB\n",
                by_peak[by_peak.size() / 2].peak_kib / 1024.0, by_peak.back().peak_kib / 1024.0);
    return 0;
}
