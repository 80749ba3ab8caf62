// The three store backends. The picker makes and starts them; the rest of the program sees
// only StoreServices.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "services/store/galaxy_api.h"
#include "services/store/eos_api.h"
#include "services/store/platform_library.h"
#include "services/store/steam_api.h"
#include "services/store/store_services.h"

namespace tarvokin {

class SteamServices final : public StoreServices {
public:
    explicit SteamServices(const StoreSetup& setup);
    ~SteamServices() override;

    // The whole Steam start-up; false when the library, a function or the initialiser failed.
    bool start();

    RuntimeString get_backend_language() override { return RuntimeString(language_); }
    std::int32_t get_user_id() override;
    bool are_stats_ready() override { return stats_ready_; }
    bool is_initialised() override { return initialised_; }
    bool is_steam_backend() override { return true; }
    RuntimeString get_name() override { return RuntimeString("Steam"); }
    RuntimeString get_branch_name() override;
    bool is_achievement_unlocked(const RuntimeString& name) override;
    void unlock_achievement(const RuntimeString& name) override;
    void clear_achievement(const RuntimeString& name) override;
    void set_stat(const RuntimeString& name, float value) override;
    void open_overlay(int index) override;
    void show_store_page(std::uint32_t app_id) override;
    void tick() override;
    bool open_overlay_url(const RuntimeString& url) override;

private:
    struct StatsCallback final : steam::CallbackObject {
        SteamServices* owner = nullptr;
        void run(void* payload) override;
        void run_call_result(void* payload, bool, std::uint64_t) override { run(payload); }
        int payload_size() override { return sizeof(steam::UserStatsReceived); }
    };

    bool look_up_functions();

    const StoreSetup& setup_;
    PlatformLibrary library_;
    bool initialised_ = false;
    bool stats_ready_ = false;
    std::string language_ = "English";
    bool branch_asked_ = false;
    std::string branch_;
    StatsCallback stats_callback_;
    bool callback_registered_ = false;

    void* apps_ = nullptr;
    void* friends_ = nullptr;
    void* user_ = nullptr;
    void* user_stats_ = nullptr;
    void* utils_ = nullptr;

    steam::InitFn init_ = nullptr;
    steam::RegisterCallbackFn register_callback_ = nullptr;
    steam::UnregisterCallbackFn unregister_callback_ = nullptr;
    steam::RunCallbacksFn run_callbacks_ = nullptr;
    steam::GetHandleFn get_user_handle_ = nullptr;
    steam::GetHandleFn get_pipe_handle_ = nullptr;
    steam::ContextInitFn context_init_ = nullptr;
    steam::CreateInterfaceFn create_interface_ = nullptr;
    steam::FindOrCreateUserInterfaceFn find_user_interface_ = nullptr;

    steam::GetSteamIdFn get_steam_id_ = nullptr;
    steam::GetAchievementFn get_achievement_ = nullptr;
    steam::SetStatFloatFn set_stat_float_ = nullptr;
    steam::ResetAllStatsFn reset_all_stats_ = nullptr;
    steam::StatsCallFn request_current_stats_ = nullptr;
    steam::AchievementFn set_achievement_ = nullptr;
    steam::AchievementFn clear_achievement_ = nullptr;
    steam::StatsCallFn store_stats_ = nullptr;
    steam::GetLanguageFn get_game_language_ = nullptr;
    steam::GetBetaNameFn get_beta_name_ = nullptr;
    steam::GetAppIdFn get_app_id_ = nullptr;
    steam::UtilsFlagFn is_overlay_enabled_ = nullptr;
    steam::UtilsFlagFn is_big_picture_ = nullptr;
    steam::ActivateOverlayFn activate_overlay_ = nullptr;
    steam::ActivateOverlayToStoreFn activate_overlay_to_store_ = nullptr;
    steam::ActivateOverlayToWebPageFn activate_overlay_to_web_page_ = nullptr;
};

class GalaxyServices final : public StoreServices {
public:
    explicit GalaxyServices(const StoreSetup& setup);
    ~GalaxyServices() override;

    // False when the settings, the library or one of its functions are missing.
    bool start();

    RuntimeString get_backend_language() override;
    RuntimeString get_name() override { return RuntimeString("GOG"); }
    void unlock_achievement(const RuntimeString& name) override;
    void tick() override;

private:
    class AuthListener final : public galaxy::IAuthListener {
    public:
        GalaxyServices* owner = nullptr;
        void on_auth_success() override;
        void on_auth_failure(int reason) override;
        void on_auth_lost() override;
    };

    const StoreSetup& setup_;
    PlatformLibrary library_;
    AuthListener auth_listener_;
    galaxy::IStats* stats_ = nullptr;  // none until sign-in succeeds

    galaxy::InitFn init_ = nullptr;
    galaxy::ListenerRegistrarFn listener_registrar_ = nullptr;
    galaxy::StatsFn stats_interface_ = nullptr;
    galaxy::UserFn user_ = nullptr;
    galaxy::ProcessDataFn process_data_ = nullptr;
    galaxy::ShutdownFn shutdown_ = nullptr;
};

// Launcher arguments: "-key=value" entries of the command line (the program name included).
// A repeated key keeps its last value. Every pair is logged ("eos arg: ...") except the one-time
// log-in code under "AUTH_PASSWORD", which is a credential.
std::unordered_map<std::string, std::string> read_launcher_arguments(
    const std::vector<std::string>& arguments);

class EosServices final : public StoreServices {
public:
    explicit EosServices(const StoreSetup& setup);
    ~EosServices() override;

    // 0 signed in; 1 anything failed (logged).
    int start();

    RuntimeString get_backend_language() override;
    RuntimeString get_name() override { return RuntimeString("EOS"); }
    void unlock_achievement(const RuntimeString& name) override;
    void tick() override;

    // The launcher argument's value, or nullptr.
    const std::string* launcher_argument(const std::string& key) const;

private:
    static void on_log(const eos::LogMessage* message);
    static void on_auth_login(const eos::AuthLoginCallbackInfo* info);
    static void on_connect_login(const eos::ConnectLoginCallbackInfo* info);
    static void on_create_user(const eos::ConnectCreateUserCallbackInfo* info);
    static void on_auth_expiration(const eos::ConnectAuthExpirationCallbackInfo* info);
    static void on_unlocked(const eos::AchievementsUnlockedCallbackInfo* info);

    bool look_up_functions();
    void connect_log_in();
    void finish_log_in(bool succeeded);

    const StoreSetup& setup_;
    PlatformLibrary library_;
    std::unordered_map<std::string, std::string> launcher_arguments_;
    bool language_made_ = false;
    std::string language_;

    eos::PlatformHandle platform_ = nullptr;
    eos::Handle auth_ = nullptr;
    eos::Handle connect_ = nullptr;
    eos::Handle user_info_ = nullptr;
    eos::Handle achievements_ = nullptr;
    eos::Handle ui_ = nullptr;
    eos::EpicAccountId epic_account_ = nullptr;
    eos::ProductUserId product_user_ = nullptr;
    bool sdk_initialised_ = false;
    bool log_in_finished_ = false;
    bool log_in_succeeded_ = false;

    eos::Functions fn_{};
};

}  // namespace tarvokin
