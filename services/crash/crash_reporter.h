// Crash reporting: when the crash-reporting library lies in the game folder and a reporting
// address (TARVOKIN_SENTRY_DSN) is configured, the program switches it on at start-up.
// Without either the game runs as before.
#pragma once

#include <string>

namespace tarvokin {

struct CrashReporterSetup {
    std::string dsn;             // empty: the reporter does not start
    std::string library_folder;  // absolute, ending in "/"; the library and its handler live here
    // Where the library keeps its database and "uuid.txt"; empty means the preference folder
    // "QuimboZarvick Crash Reporter" (or ".sentry-native/" when there is none).
    std::string data_folder;
};

// The setup of this run: the DSN setting, the executable's folder, the preference folder.
CrashReporterSetup default_crash_reporter_setup();

// Loads the library and looks up its functions; false when anything is missing (logged).
bool load_crash_reporter(const CrashReporterSetup& setup);
bool load_crash_reporter();

// The whole start-up; nothing is returned. Call once, after the debug log is switched on.
void start_crash_reporter(const CrashReporterSetup& setup);
void start_crash_reporter();

// The user id kept in folder + "uuid.txt": its whole text when it can be read, else a new id
// (32 lower-case hexadecimal digits) written there; a failed write keeps the new id for this run.
std::string read_or_make_crash_user_id(const std::string& folder);

// File names on this platform.
inline constexpr const char* kCrashLibraryName = "libsentry.so";
inline constexpr const char* kCrashHandlerName = "crashpad_handler";

}  // namespace tarvokin
