#include "services/crash/crash_reporter.h"

#include <sys/random.h>
#include <unistd.h>

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdio>

#include "platform/files/file.h"
#include "services/crash/sentry_api.h"
#include "services/storage/atomic_file.h"
#include "services/store/platform_library.h"
#include "services/store/service_log.h"
#include "services/store/service_settings.h"

namespace tarvokin {

namespace {

// Every function must be present although five are never called: a library without them is
// not the one this reporter was written for.
constexpr const char* kSentryFunctions[] = {
    "sentry_options_new",
    "sentry_options_set_dsn",
    "sentry_options_set_database_path",
    "sentry_options_set_release",
    "sentry_options_set_debug",
    "sentry_capture_event",
    "sentry_value_new_message_event",
    "sentry_init",
    "sentry_options_set_logger",
    "sentry_options_set_handler_path",
    "sentry_options_set_before_send",
    "sentry_options_set_auto_session_tracking",
    "sentry_value_set_by_key",
    "sentry_value_new_string",
    "sentry_set_user",
    "sentry_value_new_object",
};
constexpr int kSentryFunctionCount = 16;
static_assert(std::size(kSentryFunctions) == kSentryFunctionCount);

constexpr const char* kRelease = "QuimboZarvick@Debug";
constexpr const char* kPreferenceApp = "QuimboZarvick Crash Reporter";
constexpr const char* kFallbackDataFolder = ".sentry-native/";
constexpr const char* kUserIdFile = "uuid.txt";
// A user id is 32 characters; anything longer than this is not one of ours and is replaced.
constexpr long kMaxUserIdFileBytes = 4096;

// Kept for the life of the program once loaded.
struct CrashLibrary {
    PlatformLibrary library;
    void* functions[kSentryFunctionCount] = {};

    template <typename Fn>
    Fn get(int index) const {
        return reinterpret_cast<Fn>(functions[index]);
    }
};

// Never destroyed: once started, the library's handlers stay installed until the process ends,
// so its code must stay mapped through static destruction.
CrashLibrary* crash_library = nullptr;

void forget_crash_library() {
    delete crash_library;
    crash_library = nullptr;
}

enum SentryFunction {
    kOptionsNew = 0,
    kSetDsn = 1,
    kSetDatabasePath = 2,
    kSetRelease = 3,
    kInit = 7,
    kSetHandlerPath = 9,
    kSetAutoSessionTracking = 11,
    kValueSetByKey = 12,
    kValueNewString = 13,
    kSetUser = 14,
    kValueNewObject = 15,
};

std::string preference_folder() {
    char* pref = SDL_GetPrefPath(nullptr, kPreferenceApp);
    if (pref == nullptr) return kFallbackDataFolder;
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}

std::string make_user_id() {
    unsigned char bytes[16] = {};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A random (version 4) UUID as it lies in memory.
    bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += digits[b >> 4];
        id += digits[b & 0x0F];
    }
    return id;
}

bool read_whole_file(const std::string& path, std::string& out) {
    const int fd = open_regular_file(path.c_str());
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        ::close(fd);
        return false;
    }
    std::string text;
    char buffer[512];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        text.append(buffer, n);
        if (static_cast<long>(text.size()) > kMaxUserIdFileBytes) {
            ok = false;
            break;
        }
        if (n < sizeof buffer) {
            ok = std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    if (ok) out = std::move(text);
    return ok;
}

// Written beside the target and renamed over it, so a failed write never leaves half an id
// that a later run would take for the user's; two copies starting at once never share the
// temporary file.
bool write_whole_file(const std::string& path, const std::string& text) {
    return write_file_atomically(path, text);
}

}  // namespace

CrashReporterSetup default_crash_reporter_setup() {
    CrashReporterSetup setup;
    setup.dsn = service_setting("TARVOKIN_SENTRY_DSN");
    setup.library_folder = executable_folder();
    return setup;
}

std::string read_or_make_crash_user_id(const std::string& folder) {
    std::string path = folder + kUserIdFile;
    std::string id;
    if (read_whole_file(path, id)) return id;
    id = make_user_id();
    write_whole_file(path, id);
    return id;
}

bool load_crash_reporter(const CrashReporterSetup& setup) {
    forget_crash_library();
    crash_library = new CrashLibrary();
    if (!crash_library->library.open(setup.library_folder, kCrashLibraryName)) {
        service_log(std::string(kCrashLibraryName) + " not found\n" +
                    crash_library->library.error() + "\n");
        forget_crash_library();
        return false;
    }
    for (int i = 0; i < kSentryFunctionCount; ++i) {
        crash_library->functions[i] = crash_library->library.find(kSentryFunctions[i]);
        if (crash_library->functions[i] == nullptr) {
            service_log(std::string("Sentry func ") + kSentryFunctions[i] + " not found\n");
            forget_crash_library();
            return false;
        }
    }
    return true;
}

bool load_crash_reporter() { return load_crash_reporter(default_crash_reporter_setup()); }

void start_crash_reporter(const CrashReporterSetup& setup) {
    if (setup.dsn.empty()) {
        service_log("Crash reporter off: no DSN set\n");
        return;
    }
    if (!load_crash_reporter(setup)) return;
    const CrashLibrary& lib = *crash_library;

    std::string data_folder = setup.data_folder.empty() ? preference_folder() : setup.data_folder;
    std::string handler = setup.library_folder + kCrashHandlerName;

    sentry::Options* options = lib.get<sentry::OptionsNewFn>(kOptionsNew)();
    lib.get<sentry::OptionsSetTextFn>(kSetDsn)(options, setup.dsn.c_str());
    lib.get<sentry::OptionsSetTextFn>(kSetDatabasePath)(options, data_folder.c_str());
    lib.get<sentry::OptionsSetTextFn>(kSetRelease)(options, kRelease);
    lib.get<sentry::OptionsSetIntFn>(kSetAutoSessionTracking)(options, 0);
    lib.get<sentry::OptionsSetTextFn>(kSetHandlerPath)(options, handler.c_str());

    std::string user_id = read_or_make_crash_user_id(data_folder);
    sentry::Value user = lib.get<sentry::ValueNewObjectFn>(kValueNewObject)();
    sentry::Value id_text = lib.get<sentry::ValueNewStringFn>(kValueNewString)(user_id.c_str());
    lib.get<sentry::ValueSetByKeyFn>(kValueSetByKey)(user, "id", id_text);
    lib.get<sentry::SetUserFn>(kSetUser)(user);

    int result = lib.get<sentry::InitFn>(kInit)(options);
    service_log("sentry_init: " + std::to_string(result) + "\n");
}

void start_crash_reporter() { start_crash_reporter(default_crash_reporter_setup()); }

}  // namespace tarvokin
