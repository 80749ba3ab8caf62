// Our declarations of the GOG Galaxy library entry points and of the interface methods the
// Galaxy backend calls. The interfaces are C++ objects of the library: each class below lists
// the virtual functions in the library's table order (placeholders stand for those never
// called), so that a call lands in the same slot. The slots follow the library version the game
// ships with: check them when that version changes.
#pragma once

#include <cstdint>

namespace tarvokin::galaxy {

struct InitOptions {
    const char* client_id;
    const char* client_secret;
    const char* config_file_path;
    const char* storage_path;
    void* allocator;
    void* thread_factory;
    const char* host;
    std::uint16_t port;
};

class IGalaxyListener {
public:
    virtual ~IGalaxyListener() = default;
};

class IAuthListener : public IGalaxyListener {
public:
    virtual void on_auth_success() = 0;
    virtual void on_auth_failure(int reason) = 0;
    virtual void on_auth_lost() = 0;
};

inline constexpr int kAuthListenerType = 7;

class IListenerRegistrar {
public:
    virtual ~IListenerRegistrar() = default;
    virtual void register_listener(int listener_type, IGalaxyListener* listener) = 0;
    virtual void unregister_listener(int listener_type, IGalaxyListener* listener) = 0;
};

class IUser {
public:
    virtual ~IUser() = default;
    virtual bool signed_in() = 0;
    virtual std::uint64_t unused_galaxy_id() = 0;
    virtual void unused_sign_in_credentials() = 0;
    virtual void unused_sign_in_token() = 0;
    virtual void unused_sign_in_launcher() = 0;
    virtual void unused_sign_in_steam() = 0;
    virtual void unused_sign_in_epic() = 0;
    // Signs in with the Galaxy client; the result arrives at the auth listener.
    virtual void sign_in_galaxy(bool require_online, std::uint32_t timeout,
                                IAuthListener* listener) = 0;
};

// The library's user id is a class passed by address; the default user is id 0.
struct GalaxyId {
    std::uint64_t value;
};

class IStats {
public:
    virtual ~IStats() = default;
    virtual void request_user_stats_and_achievements(const GalaxyId* user, void* listener) = 0;
    virtual void unused_get_stat_int() = 0;
    virtual void unused_get_stat_float() = 0;
    virtual void unused_set_stat_int() = 0;
    virtual void unused_set_stat_float() = 0;
    virtual void unused_update_avg_rate_stat() = 0;
    virtual void unused_get_achievement() = 0;
    virtual void set_achievement(const char* name) = 0;
    virtual void unused_clear_achievement() = 0;
    virtual void store_stats_and_achievements(void* listener) = 0;
};

using InitFn = void (*)(const InitOptions* options);
using ListenerRegistrarFn = IListenerRegistrar* (*)();
using StatsFn = IStats* (*)();
using UserFn = IUser* (*)();
using ProcessDataFn = void (*)();
using ShutdownFn = void (*)();

// Exported names (the library's C++ names as this platform's compiler spells them) with the
// readable name that the log uses.
struct Entry {
    const char* symbol;
    const char* readable;
};
inline constexpr Entry kInit = {"_ZN6galaxy3api4InitERKNS0_11InitOptionsE", "galaxy::api::Init"};
inline constexpr Entry kListenerRegistrar = {"_ZN6galaxy3api17ListenerRegistrarEv",
                                             "galaxy::api::ListenerRegistrar"};
inline constexpr Entry kStats = {"_ZN6galaxy3api5StatsEv", "galaxy::api::Stats"};
inline constexpr Entry kUser = {"_ZN6galaxy3api4UserEv", "galaxy::api::User"};
inline constexpr Entry kProcessData = {"_ZN6galaxy3api11ProcessDataEv", "galaxy::api::ProcessData"};
inline constexpr Entry kShutdown = {"_ZN6galaxy3api8ShutdownEv", "galaxy::api::Shutdown"};

}  // namespace tarvokin::galaxy
