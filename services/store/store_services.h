// The store platform the game runs on (Steam, GOG Galaxy, Epic Online Services) behind one
// interface. The program's main picks and starts a backend before anything else; from then on
// the rest of the program talks only to get_services(). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text/runtime_string.h"
#include "runtime/text/string_map.h"

namespace tarvokin {

class StoreServices {
public:
    // The backend's language, lower-cased, "chinese" read as "schinese"; made once.
    virtual RuntimeString get_language();
    virtual RuntimeString get_backend_language() = 0;
    virtual std::int32_t get_user_id() { return 0; }
    virtual bool are_stats_ready() { return true; }
    virtual bool is_initialised() { return true; }
    virtual bool is_steam_backend() { return false; }
    virtual RuntimeString get_name() { return RuntimeString(); }
    virtual RuntimeString get_branch_name() { return RuntimeString(); }
    virtual bool is_achievement_unlocked(const RuntimeString& name) { return false; }
    virtual void unlock_achievement(const RuntimeString& name) {}
    virtual void clear_achievement(const RuntimeString& name) {}
    virtual void set_stat(const RuntimeString& name, float value) {}
    // 0-6: friends, community, players, settings, official group, stats, achievements.
    virtual void open_overlay(int index) {}
    virtual void show_store_page(std::uint32_t app_id) {}
    // Once per main-loop step, from the event pump; platform callbacks arrive inside it.
    virtual void tick() {}
    // True when the store showed the address in its overlay (the caller then opens nothing).
    virtual bool open_overlay_url(const RuntimeString& url) { return false; }

    virtual ~StoreServices() = default;

protected:
    // Names unlocked in this run: each reaches the store at most once (the value is unused).
    StringMap<bool> unlocked_achievements;

private:
    bool language_made_ = false;
    RuntimeString language_;
};

// What the backends need from the rest of the program, and the settings of this build.
struct StoreSetup {
    std::string library_folder;          // absolute, ending in "/"; the executable's folder
    std::string backend_name;            // the backend slot's text
    std::vector<std::string> arguments;  // the whole command line, program name first
    bool debug_achievements = false;     // TARVOKIN_DEBUG_ACHIEVEMENTS is set

    std::string gog_client_id;
    std::string gog_client_secret;
    std::string eos_product_id;
    std::string eos_client_id;
    std::string eos_client_secret;
    std::vector<std::pair<std::string, std::string>> eos_sandboxes;  // (sandbox, deployment)
    std::string steam_store_url;         // no trailing "/"

    std::function<std::string()> os_language;                     // empty backend and GOG
    std::function<std::string(const char*)> language_name_of_iso;  // EOS locale code
    std::function<void(const std::string&)> open_url;             // store page without overlay
    std::function<void(double)> sleep_seconds;                    // the EOS log-in wait
    std::function<double()> now;                                  // seconds, monotonic
    double eos_login_timeout = 120.0;                             // seconds
};

// The setup of this run: settings, the slot, the executable's folder, the platform layer.
StoreSetup default_store_setup(int argc, char** argv);

// The text written into the backend slot by packaging (empty when none).
std::string read_backend_slot();
// The same over any slot image: the marker's 24 bytes, then at most 24 of name, zero-ended.
std::string read_backend_slot(const volatile char* slot);

// 0: a backend is active; 1: no store (the empty backend stays active).
int pick_store_backend(int argc, char** argv);
int pick_store_backend(const StoreSetup& setup);

// The active backend; the empty one when no store runs. Never fails.
StoreServices& get_services();

// Connects the active backend to the rest of the program: the platform's event pump ticks it,
// the platform's URL opener offers addresses to its overlay first, and the language selection
// asks it for its language. Call once, right after pick_store_backend.
void connect_store_services();

// The backend that stands in when no store runs.
class NoStoreServices final : public StoreServices {
public:
    explicit NoStoreServices(std::function<std::string()> os_language)
        : os_language_(std::move(os_language)) {}
    RuntimeString get_backend_language() override;

private:
    std::function<std::string()> os_language_;
};

// Library file names on this platform.
inline constexpr const char* kSteamLibraryName = "libsteam_api.so";
inline constexpr const char* kGalaxyLibraryName = "libGalaxy64.so";
inline constexpr const char* kEosLibraryName = "libEOSSDK-Linux-Shipping.so";

}  // namespace tarvokin
