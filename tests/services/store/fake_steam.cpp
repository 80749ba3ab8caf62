// A stand-in for the Steam library: the start-up, context and flat interface entry points the
// Steam backend looks up. Records every call; knobs: init_result, language, app_id,
// stats_game_id, overlay, big_picture, beta (absent: the call fails), steam_id, reset_fails,
// request_fails, achieved.
#include <cstdint>
#include <cstring>
#include <string>

#include "services/fakes/fake_knobs.h"
#include "services/store/steam_api.h"

using tarvokin::steam::CallbackObject;
using tarvokin::steam::UserStatsReceived;

FAKE_EXPORT_RECORD_AND_KNOBS

namespace {

int apps_iface, friends_iface, user_iface, stats_iface, utils_iface;
CallbackObject* stats_callback = nullptr;
bool stats_requested = false;

void* iface_of(const std::string& version) {
    if (version == "STEAMAPPS_INTERFACE_VERSION008") return &apps_iface;
    if (version == "SteamFriends017") return &friends_iface;
    if (version == "SteamUser023") return &user_iface;
    if (version == "STEAMUSERSTATS_INTERFACE_VERSION012") return &stats_iface;
    if (version == "SteamUtils010") return &utils_iface;
    return nullptr;
}

void check(void* self, void* expected, const char* what) {
    if (self != expected) fake::record(std::string("WRONG INTERFACE for ") + what);
}

}  // namespace

extern "C" {

int SteamInternal_SteamAPI_Init(const char* versions, char* error_text) {
    int count = 0;
    std::string first, last;
    for (const char* p = versions; *p != '\0'; p += std::strlen(p) + 1) {
        if (count == 0) first = p;
        last = p;
        ++count;
    }
    fake::record("Init " + std::to_string(count) + " " + first + " .. " + last);
    int result = fake::knob_int("init_result", 0);
    if (result != 0) std::strcpy(error_text, "no Steam client");
    return result;
}
void SteamAPI_RegisterCallback(CallbackObject* object, int id) {
    fake::record("RegisterCallback " + std::to_string(id) + " id field " +
                 std::to_string(object->callback_id));
    if (id == 1101) stats_callback = object;
}
void SteamAPI_UnregisterCallback(CallbackObject* object) {
    if (object == stats_callback) stats_callback = nullptr;
}
#ifndef FAKE_OMIT_SteamAPI_RunCallbacks
void SteamAPI_RunCallbacks() {
    fake::record("RunCallbacks");
    if (stats_requested && stats_callback != nullptr) {
        stats_requested = false;
        UserStatsReceived payload{};
        payload.game_id = static_cast<std::uint64_t>(
            fake::knob_int("stats_game_id", fake::knob_int("app_id", 480)));
        stats_callback->run(&payload);
    }
}
#endif
std::int32_t SteamAPI_GetHSteamUser() { return 7; }
std::int32_t SteamAPI_GetHSteamPipe() { return 3; }
void* SteamInternal_ContextInit(void*) { return nullptr; }
void* SteamInternal_CreateInterface(const char*) { return nullptr; }
void* SteamInternal_FindOrCreateUserInterface(std::int32_t user, const char* version) {
    fake::record("FindOrCreateUserInterface " + std::to_string(user) + " " + version);
    return iface_of(version);
}

std::uint64_t SteamAPI_ISteamUser_GetSteamID(void* self) {
    check(self, &user_iface, "GetSteamID");
    return std::stoull(fake::knob("steam_id", "76561198000000001"));
}
bool SteamAPI_ISteamUserStats_GetAchievement(void* self, const char* name, bool* achieved) {
    check(self, &stats_iface, "GetAchievement");
    fake::record("GetAchievement " + fake::text(name));
    *achieved = fake::knob("achieved", "") == name;
    return true;
}
bool SteamAPI_ISteamUserStats_SetStatFloat(void* self, const char* name, float value) {
    check(self, &stats_iface, "SetStatFloat");
    fake::record("SetStatFloat " + fake::text(name) + " " + std::to_string(value));
    return true;
}
bool SteamAPI_ISteamUserStats_ResetAllStats(void* self, bool achievements_too) {
    check(self, &stats_iface, "ResetAllStats");
    fake::record(std::string("ResetAllStats ") + (achievements_too ? "1" : "0"));
    return fake::knob_int("reset_fails", 0) == 0;
}
bool SteamAPI_ISteamUserStats_RequestCurrentStats(void* self) {
    check(self, &stats_iface, "RequestCurrentStats");
    fake::record("RequestCurrentStats");
    stats_requested = true;
    return fake::knob_int("request_fails", 0) == 0;
}
bool SteamAPI_ISteamUserStats_SetAchievement(void* self, const char* name) {
    check(self, &stats_iface, "SetAchievement");
    fake::record("SetAchievement " + fake::text(name));
    return true;
}
bool SteamAPI_ISteamUserStats_ClearAchievement(void* self, const char* name) {
    check(self, &stats_iface, "ClearAchievement");
    fake::record("ClearAchievement " + fake::text(name));
    return true;
}
bool SteamAPI_ISteamUserStats_StoreStats(void* self) {
    check(self, &stats_iface, "StoreStats");
    fake::record("StoreStats");
    return true;
}
const char* SteamAPI_ISteamApps_GetCurrentGameLanguage(void* self) {
    check(self, &apps_iface, "GetCurrentGameLanguage");
    static std::string language;
    language = fake::knob("language", "english");
    return language.c_str();
}
bool SteamAPI_ISteamApps_GetCurrentBetaName(void* self, char* name, int size) {
    check(self, &apps_iface, "GetCurrentBetaName");
    fake::record("GetCurrentBetaName " + std::to_string(size));
    auto it = fake::knobs.find("beta");
    if (it == fake::knobs.end()) return false;
    std::strncpy(name, it->second.c_str(), static_cast<std::size_t>(size));
    return true;
}
std::uint32_t SteamAPI_ISteamUtils_GetAppID(void* self) {
    check(self, &utils_iface, "GetAppID");
    return static_cast<std::uint32_t>(fake::knob_int("app_id", 480));
}
bool SteamAPI_ISteamUtils_IsOverlayEnabled(void* self) {
    check(self, &utils_iface, "IsOverlayEnabled");
    return fake::knob_int("overlay", 1) != 0;
}
bool SteamAPI_ISteamUtils_IsSteamInBigPictureMode(void* self) {
    check(self, &utils_iface, "IsSteamInBigPictureMode");
    return fake::knob_int("big_picture", 0) != 0;
}
void SteamAPI_ISteamFriends_ActivateGameOverlay(void* self, const char* dialog) {
    check(self, &friends_iface, "ActivateGameOverlay");
    fake::record("ActivateGameOverlay " + fake::text(dialog));
}
void SteamAPI_ISteamFriends_ActivateGameOverlayToStore(void* self, std::uint32_t app, int flag) {
    check(self, &friends_iface, "ActivateGameOverlayToStore");
    fake::record("ActivateGameOverlayToStore " + std::to_string(app) + " " + std::to_string(flag));
}
void SteamAPI_ISteamFriends_ActivateGameOverlayToWebPage(void* self, const char* url, int mode) {
    check(self, &friends_iface, "ActivateGameOverlayToWebPage");
    fake::record("ActivateGameOverlayToWebPage " + fake::text(url) + " " + std::to_string(mode));
}

}  // extern "C"
