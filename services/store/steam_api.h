// Our declarations of the Steam library functions the Steam backend calls: the start-up and
// context entry points, and the flat C entry points of the interface methods (each takes the
// interface pointer first).
#pragma once

#include <cstdint>

namespace tarvokin::steam {

// Shaped as the library's callback base: the library calls these three virtual functions (in
// this order) and reads the flags byte and the callback id behind the table pointer. No virtual
// destructor: the library's table has none.
class CallbackObject {
public:
    virtual void run(void* payload) = 0;
    virtual void run_call_result(void* payload, bool io_failure, std::uint64_t call) = 0;
    virtual int payload_size() = 0;

    std::uint8_t flags = 0;
    int callback_id = 0;

protected:
    ~CallbackObject() = default;
};

inline constexpr int kUserStatsReceived = 1101;

// The user-stats-received payload. The library packs its callback payloads to 4 bytes on this
// platform (20 bytes here; 24 where it packs to 8); only the leading game id is read.
#pragma pack(push, 4)
struct UserStatsReceived {
    std::uint64_t game_id;
    int result;
    std::uint64_t steam_id;
};
#pragma pack(pop)
static_assert(sizeof(UserStatsReceived) == 20);

using InitFn = int (*)(const char* interface_versions, char* error_text);
using RegisterCallbackFn = void (*)(CallbackObject*, int callback_id);
using UnregisterCallbackFn = void (*)(CallbackObject*);
using RunCallbacksFn = void (*)();
using GetHandleFn = std::int32_t (*)();
using ContextInitFn = void* (*)(void* context);
using CreateInterfaceFn = void* (*)(const char* version);
using FindOrCreateUserInterfaceFn = void* (*)(std::int32_t user, const char* version);

using GetSteamIdFn = std::uint64_t (*)(void* user);
using GetAchievementFn = bool (*)(void* stats, const char* name, bool* achieved);
using SetStatFloatFn = bool (*)(void* stats, const char* name, float value);
using ResetAllStatsFn = bool (*)(void* stats, bool achievements_too);
using StatsCallFn = bool (*)(void* stats);
using AchievementFn = bool (*)(void* stats, const char* name);
using GetLanguageFn = const char* (*)(void* apps);
using GetBetaNameFn = bool (*)(void* apps, char* name, int size);
using GetAppIdFn = std::uint32_t (*)(void* utils);
using UtilsFlagFn = bool (*)(void* utils);
using ActivateOverlayFn = void (*)(void* friends, const char* dialog);
using ActivateOverlayToStoreFn = void (*)(void* friends, std::uint32_t app_id, int flag);
using ActivateOverlayToWebPageFn = void (*)(void* friends, const char* url, int mode);

// The interface versions the game was built against: the initialiser checks them all.
inline constexpr char kInterfaceVersions[] =
    "SteamUtils010\0"
    "SteamNetworkingUtils004\0"
    "STEAMAPPLIST_INTERFACE_VERSION001\0"
    "STEAMAPPS_INTERFACE_VERSION008\0"
    "SteamController008\0"
    "SteamFriends017\0"
    "SteamMatchGameSearch001\0"
    "STEAMHTMLSURFACE_INTERFACE_VERSION_005\0"
    "STEAMHTTP_INTERFACE_VERSION003\0"
    "SteamInput006\0"
    "STEAMINVENTORY_INTERFACE_V003\0"
    "SteamMatchMakingServers002\0"
    "SteamMatchMaking009\0"
    "STEAMMUSICREMOTE_INTERFACE_VERSION001\0"
    "STEAMMUSIC_INTERFACE_VERSION001\0"
    "SteamNetworkingMessages002\0"
    "SteamNetworkingSockets012\0"
    "SteamNetworking006\0"
    "STEAMPARENTALSETTINGS_INTERFACE_VERSION001\0"
    "SteamParties002\0"
    "STEAMREMOTEPLAY_INTERFACE_VERSION002\0"
    "STEAMREMOTESTORAGE_INTERFACE_VERSION016\0"
    "STEAMSCREENSHOTS_INTERFACE_VERSION003\0"
    "STEAMUGC_INTERFACE_VERSION018\0"
    "STEAMUSERSTATS_INTERFACE_VERSION012\0"
    "SteamUser023\0"
    "STEAMVIDEO_INTERFACE_V002\0";
inline constexpr int kInterfaceVersionCount = 27;

inline constexpr const char* kAppsVersion = "STEAMAPPS_INTERFACE_VERSION008";
inline constexpr const char* kFriendsVersion = "SteamFriends017";
inline constexpr const char* kUserVersion = "SteamUser023";
inline constexpr const char* kUserStatsVersion = "STEAMUSERSTATS_INTERFACE_VERSION012";
inline constexpr const char* kUtilsVersion = "SteamUtils010";

}  // namespace tarvokin::steam
