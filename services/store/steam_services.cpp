#include <cstring>

#include "services/store/service_log.h"
#include "services/store/store_backends.h"

namespace tarvokin {

namespace {

constexpr const char* kOverlayDialogs[] = {
    "Friends", "Community", "Players", "Settings", "OfficialGameGroup", "Stats", "Achievements",
};
constexpr const char* kResetAll = "reset_all_achievements";
constexpr int kStoreFlagAddToCartAndShow = 2;
constexpr int kWebPageModeDefault = 0;
constexpr int kErrorTextBytes = 1024;
constexpr int kBranchNameBytes = 256;

static_assert(sizeof(steam::kInterfaceVersions) > 1);

}  // namespace

SteamServices::SteamServices(const StoreSetup& setup) : setup_(setup) {
    stats_callback_.owner = this;
}

SteamServices::~SteamServices() {
    if (callback_registered_ && unregister_callback_ != nullptr) {
        unregister_callback_(&stats_callback_);
    }
}

bool SteamServices::look_up_functions() {
    bool all = true;
    auto find = [&](const char* name, auto& out) {
        if (!library_.find_as(name, out)) {
            service_log(std::string("Could not load Steam func: ") + name + "\n");
            all = false;
        }
    };
    find("SteamInternal_SteamAPI_Init", init_);
    find("SteamAPI_RegisterCallback", register_callback_);
    find("SteamAPI_UnregisterCallback", unregister_callback_);
    find("SteamAPI_RunCallbacks", run_callbacks_);
    find("SteamAPI_GetHSteamUser", get_user_handle_);
    find("SteamAPI_GetHSteamPipe", get_pipe_handle_);
    find("SteamInternal_ContextInit", context_init_);
    find("SteamInternal_CreateInterface", create_interface_);
    find("SteamInternal_FindOrCreateUserInterface", find_user_interface_);
    // The interface methods, through the library's flat entry points.
    find("SteamAPI_ISteamUser_GetSteamID", get_steam_id_);
    find("SteamAPI_ISteamUserStats_GetAchievement", get_achievement_);
    find("SteamAPI_ISteamUserStats_SetStatFloat", set_stat_float_);
    find("SteamAPI_ISteamUserStats_ResetAllStats", reset_all_stats_);
    find("SteamAPI_ISteamUserStats_RequestCurrentStats", request_current_stats_);
    find("SteamAPI_ISteamUserStats_SetAchievement", set_achievement_);
    find("SteamAPI_ISteamUserStats_ClearAchievement", clear_achievement_);
    find("SteamAPI_ISteamUserStats_StoreStats", store_stats_);
    find("SteamAPI_ISteamApps_GetCurrentGameLanguage", get_game_language_);
    find("SteamAPI_ISteamApps_GetCurrentBetaName", get_beta_name_);
    find("SteamAPI_ISteamUtils_GetAppID", get_app_id_);
    find("SteamAPI_ISteamUtils_IsOverlayEnabled", is_overlay_enabled_);
    find("SteamAPI_ISteamUtils_IsSteamInBigPictureMode", is_big_picture_);
    find("SteamAPI_ISteamFriends_ActivateGameOverlay", activate_overlay_);
    find("SteamAPI_ISteamFriends_ActivateGameOverlayToStore", activate_overlay_to_store_);
    find("SteamAPI_ISteamFriends_ActivateGameOverlayToWebPage", activate_overlay_to_web_page_);
    return all;
}

bool SteamServices::start() {
    if (!library_.open(setup_.library_folder, kSteamLibraryName)) {
        service_log(std::string("Could not find DLL: ") + kSteamLibraryName + "\n" +
                    library_.error() + "\n" + "Could not load Steam DLL\n");
        return false;
    }
    if (!look_up_functions()) return false;

    char error_text[kErrorTextBytes] = {};
    if (init_(steam::kInterfaceVersions, error_text) != 0) {
        service_log("Could not initialize Steam API\n");
        return false;
    }
    initialised_ = true;
    service_log("Initialized Steam API\n");

    std::int32_t user = get_user_handle_();
    apps_ = find_user_interface_(user, steam::kAppsVersion);
    friends_ = find_user_interface_(user, steam::kFriendsVersion);
    user_ = find_user_interface_(user, steam::kUserVersion);
    user_stats_ = find_user_interface_(user, steam::kUserStatsVersion);
    utils_ = find_user_interface_(0, steam::kUtilsVersion);

    stats_callback_.callback_id = steam::kUserStatsReceived;
    register_callback_(&stats_callback_, steam::kUserStatsReceived);
    callback_registered_ = true;

    if (setup_.debug_achievements && !reset_all_stats_(user_stats_, true)) {
        service_log("Could not reset stats\n");
    }
    if (!request_current_stats_(user_stats_)) service_log("Could not request Steam stats\n");

    const char* language = get_game_language_(apps_);
    std::string detected = language != nullptr ? language : "";
    if (detected.empty()) detected = "english";
    if (detected[0] >= 'a' && detected[0] <= 'z') detected[0] = static_cast<char>(detected[0] - 'a' + 'A');
    if (detected == "Koreana") detected = "Korean";
    else if (detected == "Schinese") detected = "Chinese";
    else if (detected == "Tchinese") detected = "TChinese";
    language_ = detected;
    service_log("Detected Steam language: " + language_ + "\n");
    return true;
}

void SteamServices::StatsCallback::run(void* payload) {
    if (payload == nullptr) return;
    steam::UserStatsReceived received;
    std::memcpy(&received, payload, sizeof received);
    if (received.game_id == owner->get_app_id_(owner->utils_)) owner->stats_ready_ = true;
}

std::int32_t SteamServices::get_user_id() {
    if (!initialised_) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(get_steam_id_(user_)));
}

RuntimeString SteamServices::get_branch_name() {
    if (!initialised_) return RuntimeString();
    if (!branch_asked_) {
        branch_asked_ = true;
        char name[kBranchNameBytes] = {};
        if (get_beta_name_(apps_, name, kBranchNameBytes)) {
            name[kBranchNameBytes - 1] = '\0';
            branch_ = name;
        }
    }
    return RuntimeString(branch_);
}

bool SteamServices::is_achievement_unlocked(const RuntimeString& name) {
    if (!initialised_) return false;
    bool achieved = false;
    if (!get_achievement_(user_stats_, name.c_str(), &achieved)) return false;
    return achieved;
}

void SteamServices::unlock_achievement(const RuntimeString& name) {
    if (!initialised_) return;
    if (name.view() == kResetAll) {
        reset_all_stats_(user_stats_, true);
        store_stats_(user_stats_);
        return;
    }
    if (unlocked_achievements.count(name) != 0) return;
    set_achievement_(user_stats_, name.c_str());
    store_stats_(user_stats_);
    unlocked_achievements.emplace(name, true);
}

void SteamServices::clear_achievement(const RuntimeString& name) {
    if (!initialised_) return;
    if (name.view() == kResetAll) {
        reset_all_stats_(user_stats_, true);
    } else {
        clear_achievement_(user_stats_, name.c_str());
    }
    store_stats_(user_stats_);
}

void SteamServices::set_stat(const RuntimeString& name, float value) {
    if (!initialised_) return;
    set_stat_float_(user_stats_, name.c_str(), value);
}

void SteamServices::open_overlay(int index) {
    if (!initialised_) return;
    if (index < 0 || index >= static_cast<int>(std::size(kOverlayDialogs))) return;
    activate_overlay_(friends_, kOverlayDialogs[index]);
}

void SteamServices::show_store_page(std::uint32_t app_id) {
    if (!initialised_) return;
    service_log("Show store for " + std::to_string(app_id) + "\n");
    if (is_overlay_enabled_(utils_)) {
        activate_overlay_to_store_(friends_, app_id, kStoreFlagAddToCartAndShow);
    } else if (setup_.open_url && !setup_.steam_store_url.empty()) {
        setup_.open_url(setup_.steam_store_url + "/app/" + std::to_string(app_id));
    }
}

void SteamServices::tick() {
    if (initialised_) run_callbacks_();
}

bool SteamServices::open_overlay_url(const RuntimeString& url) {
    if (!initialised_) return false;
    if (!is_overlay_enabled_(utils_) || !is_big_picture_(utils_)) return false;
    activate_overlay_to_web_page_(friends_, url.c_str(), kWebPageModeDefault);
    return true;
}

}  // namespace tarvokin
