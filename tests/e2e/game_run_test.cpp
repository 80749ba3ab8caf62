// Starts the built game as a player would (from a folder holding the executable, the default
// archive and the English language file, with the debug log on), waits for the first frame to be
// set and drawn, closes its window through the window system and checks how it ended and what it
// left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// After the test framework: Xlib defines macros (Bool, None, Status) its templates use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kStartBound = std::chrono::seconds(60);
constexpr auto kDrawBound = std::chrono::seconds(15);
constexpr auto kExitBound = std::chrono::seconds(30);
constexpr const char* kSoftwareDriver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

// The game process with its merged standard output and error.
class GameProcess {
public:
    GameProcess(const fs::path& folder, const fs::path& home) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            if (chdir(folder.c_str()) != 0) _exit(127);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            setenv("TARVOKIN_SHOW_DEBUGGER", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("TARVOKIN_FORCE_LANGUAGE", "english", 1);
            // A message box would wait for a player that is not there; headless, it is logged.
            setenv("TARVOKIN_HEADLESS", "1", 1);
            // Closing the display unloads Mesa's software driver, which leaks a few blocks;
            // preloaded, it stays mapped, so the leak checker can name it and the suppression
            // of that driver applies.
            if (fs::exists(kSoftwareDriver)) {
                setenv("LD_PRELOAD", kSoftwareDriver, 1);
                std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
                setenv("ASAN_OPTIONS", (asan + ":verify_asan_link_order=0").c_str(), 1);
            }
            execl("./tarvokin", "./tarvokin", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    pid_t pid() const { return pid_; }
    const std::string& output() const { return text_; }

    // Reads what is waiting, for at most `ms` milliseconds.
    void drain(int ms) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return;
        char buf[4096];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) text_.append(buf, static_cast<size_t>(n));
    }
    bool exited() {
        if (status_) return true;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
        return status_.has_value();
    }
    bool wait_for_text(const std::string& needle, Clock::duration bound) {
        auto end = Clock::now() + bound;
        while (Clock::now() < end) {
            if (text_.find(needle) != std::string::npos) return true;
            if (exited()) break;
            drain(50);
        }
        drain(0);
        return text_.find(needle) != std::string::npos;
    }
    bool wait_for_exit(Clock::duration bound) {
        auto end = Clock::now() + bound;
        while (Clock::now() < end && !exited()) drain(20);
        drain(0);
        return exited();
    }
    int status() const { return status_.value_or(-1); }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
    std::optional<int> status_;
};

// The viewable top-level window whose _NET_WM_PID is `pid`, or 0.
Window find_window(Display* d, Window w, pid_t pid) {
    Atom pid_atom = XInternAtom(d, "_NET_WM_PID", True);
    if (pid_atom != None) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success && data != nullptr) {
            bool match = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            XWindowAttributes a;
            if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && found == 0; ++i) found = find_window(d, children[i], pid);
    if (children) XFree(children);
    return found;
}

// True when the window's pixels are not all one colour.
bool window_shows_more_than_one_colour(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return false;
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (img == nullptr) return false;
    unsigned long first = XGetPixel(img, 0, 0) & 0xFFFFFFul;
    bool varied = false;
    for (int y = 0; y < a.height && !varied; ++y)
        for (int x = 0; x < a.width && !varied; ++x)
            varied = (XGetPixel(img, x, y) & 0xFFFFFFul) != first;
    XDestroyImage(img);
    return varied;
}

// Asks the window to close the way a window manager's close button does.
void request_close(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

std::vector<std::string> files_under(const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_directory()) files.push_back(e.path().string());
    return files;
}

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string t = (fs::temp_directory_path() / "tarvokin-run-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(GameRun, OpensFirstFrameDrawsItAndQuitsCleanlyWhenClosed) {
    const char* display_name = std::getenv("DISPLAY");
    ASSERT_NE(display_name, nullptr) << "needs a display (run under xvfb-run)";
    Display* display = XOpenDisplay(display_name);
    ASSERT_NE(display, nullptr);
    // The game's window can go away between two requests; that must fail the checks below, not
    // end this process through Xlib's default error handler.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    TempFolder tmp;
    const fs::path game = tmp.path / "game", home = tmp.path / "home";
    fs::create_directories(game);
    fs::create_directories(home);
    fs::create_symlink(fs::path(TARVOKIN_GAME_FOLDER) / "tarvokin", game / "tarvokin");
    fs::create_symlink(fs::path(TARVOKIN_GAME_FOLDER) / "Assets.dat", game / "Assets.dat");
    fs::create_symlink(fs::path(TARVOKIN_GAME_FOLDER) / "english.txt", game / "english.txt");

    GameProcess run(game, home);
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.wait_for_text("Frame set: Title Cards\n", kStartBound)) << run.output();

    Window window = 0;
    bool drawn = false;
    auto end = Clock::now() + kDrawBound;
    while (Clock::now() < end && !run.exited() && !drawn) {
        if (window == 0) window = find_window(display, DefaultRootWindow(display), run.pid());
        if (window != 0) drawn = window_shows_more_than_one_colour(display, window);
        run.drain(50);
    }
    ASSERT_NE(window, 0u) << "no window of the game\n" << run.output();
    ASSERT_FALSE(run.exited()) << "the game ended before its window was closed\n" << run.output();

    request_close(display, window);
    ASSERT_TRUE(run.wait_for_exit(kExitBound)) << "still running after its window was closed\n"
                                               << run.output();
    XCloseDisplay(display);

    const std::string& out = run.output();
    EXPECT_TRUE(WIFEXITED(run.status()) && WEXITSTATUS(run.status()) == 0)
        << "status " << run.status() << "\n" << out;
    const size_t setting = out.find("Setting frame: 0\n");
    EXPECT_NE(setting, std::string::npos) << out;
    EXPECT_GT(out.find("Frame set: Title Cards\n"), setting);
    // The first layout asks for the language file of the game folder, which is there.
    EXPECT_NE(out.find("AJAX: Request file: 2 english.txt"), std::string::npos) << out;
    EXPECT_EQ(out.find("Could not load file"), std::string::npos) << out;
    // The game's sound table is installed before the bank is built.
    EXPECT_NE(out.find("Number of sounds: 267\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Invalid name: "), std::string::npos) << out;
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(out.find(report), std::string::npos) << out;
    for (const char* written : {"waitlog.txt", "missingshaders.txt"})
        EXPECT_FALSE(fs::exists(game / written)) << written;
    EXPECT_EQ(files_under(home), std::vector<std::string>{});

    // The first frame shows the seizure-warning card's language picture over its black fill.
    EXPECT_TRUE(drawn) << "the window shows one colour only: the first frame drew nothing";
}
