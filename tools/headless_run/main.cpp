// headless_run: runs a layout of the game without a window or sound device and prints its
// per-tick digest. Usage (README.md has the script format):
//   headless_run [--script FILE] [--layout NAME] [--ticks N] [--seed N] [--dt SECONDS]
//                [--repeat N]
// Options given on the command line replace the script's. With --repeat N the run is made N
// times, each in a fresh process, and the digests must be equal: exit 2 when they are not.
// Exit 1: a bad script or option, an unknown layout or a failed expectation.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/platform.h"
#include "runtime/log/log.h"
#include "tools/headless_run/headless_run.h"

namespace {

int usage(const std::string& why) {
    std::cerr << "headless_run: " << why << "\n"
              << "usage: headless_run [--script FILE] [--layout NAME] [--ticks N] [--seed N]"
                 " [--dt SECONDS] [--repeat N]\n";
    return 1;
}

// Save data goes to a scratch folder of this run, never to the player's; nothing is read from
// a save file; message boxes are only logged.
std::filesystem::path prepare_environment(char* program) {
    std::string pattern = (std::filesystem::temp_directory_path() / "headless_run.XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    std::filesystem::path scratch = mkdtemp(buf.data()) != nullptr ? buf.data() : "";
    if (!scratch.empty()) setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("TARVOKIN_HEADLESS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static char reset_flag[] = "--resetls";
    static char* argv[] = {program, reset_flag, nullptr};
    keep_command_line(2, argv);
    return scratch;
}

int run_once(const headless::Script& script, std::ostream& out, char* program) {
    std::filesystem::path scratch = prepare_environment(program);
    int status;
    {
        headless::Runner runner(script, out);
        status = runner.run();
    }
    out.flush();
    log_flush();
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
    return status;
}

// One run in a child process; its output and exit status.
bool run_in_child(const headless::Script& script, char* program, std::string& out, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::cout.flush();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        std::ostringstream text;
        int code = run_once(script, text, program);
        const std::string s = text.str();
        size_t done = 0;
        while (done < s.size()) {
            ssize_t n = write(fds[1], s.data() + done, s.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        std::exit(code);
    }
    close(fds[1]);
    char buf[65536];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 1;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    headless::Script script;
    std::string script_path, layout, error;
    long ticks = -1, seed = -1, repeat = 1;
    double dt = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage("missing value after " + a);
        std::string v = argv[++i];
        char* end = nullptr;
        if (a == "--script") {
            script_path = v;
        } else if (a == "--layout") {
            layout = v;
        } else if (a == "--ticks" || a == "--seed" || a == "--repeat") {
            long n = std::strtol(v.c_str(), &end, 10);
            if (*end != '\0' || n < 0 || n > 100000000) return usage("bad number " + v);
            (a == "--ticks" ? ticks : a == "--seed" ? seed : repeat) = n;
        } else if (a == "--dt") {
            dt = std::strtod(v.c_str(), &end);
            if (*end != '\0' || !(dt > 0) || dt > 1) return usage("bad tick length " + v);
        } else {
            return usage("unknown option " + a);
        }
    }
    if (!script_path.empty()) {
        std::ifstream in(script_path);
        if (!in) return usage("cannot read " + script_path);
        std::stringstream text;
        text << in.rdbuf();
        if (!headless::parse_script(text.str(), script, error)) {
            std::cerr << script_path << ": " << error << "\n";
            return 1;
        }
    }
    if (!layout.empty()) script.layout = layout;
    if (ticks >= 0) script.ticks = static_cast<uint32_t>(ticks);
    if (seed >= 0) script.seed = static_cast<uint32_t>(seed);
    if (dt > 0) script.dt = dt;
    if (repeat <= 1) return run_once(script, std::cout, argv[0]);

    std::string first;
    int first_status = 0;
    for (long k = 0; k < repeat; ++k) {
        std::string out;
        int status = 0;
        if (!run_in_child(script, argv[0], out, status)) {
            std::cerr << "headless_run: cannot start run " << k + 1 << "\n";
            return 1;
        }
        if (k == 0) {
            first = out;
            first_status = status;
            std::cout << out;
            continue;
        }
        if (out != first || status != first_status) {
            // The first line that differs.
            std::istringstream a(first), b(out);
            std::string la, lb;
            int line = 0;
            while (true) {
                bool ga = static_cast<bool>(std::getline(a, la));
                bool gb = static_cast<bool>(std::getline(b, lb));
                ++line;
                if (!ga && !gb) break;
                if (!ga || !gb || la != lb) break;
            }
            std::cout << "DIFFER run " << k + 1 << " line " << line << "\n  first: " << la
                      << "\n  now:   " << lb << "\n";
            return 2;
        }
        std::cout << "SAME run " << k + 1 << "\n";
    }
    return first_status;
}
