#include "services/store/service_log.h"
#include "services/store/store_backends.h"

namespace tarvokin {

namespace {

constexpr const char* kLaunchCodeKey = "AUTH_PASSWORD";
constexpr const char* kSandboxKey = "epicsandboxid";
constexpr double kLogInPollSeconds = 0.1;
constexpr std::uint32_t kTickBudgetMs = 5;
constexpr std::int32_t kLocaleCodeBytes = 10;

}  // namespace

std::unordered_map<std::string, std::string> read_launcher_arguments(
    const std::vector<std::string>& arguments) {
    std::unordered_map<std::string, std::string> map;
    for (const std::string& argument : arguments) {
        if (argument.empty() || argument[0] != '-') continue;
        std::size_t equals = argument.find('=');
        if (equals == std::string::npos) continue;
        std::string key = argument.substr(1, equals - 1);
        std::string value = argument.substr(equals + 1);
        if (key != kLaunchCodeKey) {
            service_log("eos arg: \"" + key + "\" -> \"" + value + "\"\n");
        }
        map[key] = std::move(value);
    }
    return map;
}

EosServices::EosServices(const StoreSetup& setup) : setup_(setup) {}

// A start that failed after the SDK came up hands it back before its library goes: its own
// threads must not outlive the code they run.
EosServices::~EosServices() {
    if (platform_ != nullptr) fn_.get<eos::PlatformTickFn>(eos::kPlatformRelease)(platform_);
    if (sdk_initialised_) fn_.get<eos::ShutdownFn>(eos::kShutdown)();
}

const std::string* EosServices::launcher_argument(const std::string& key) const {
    auto it = launcher_arguments_.find(key);
    return it == launcher_arguments_.end() ? nullptr : &it->second;
}

bool EosServices::look_up_functions() {
    for (int i = 0; i < eos::kFunctionCount; ++i) {
        fn_.address[i] = library_.find(eos::kFunctionNames[i]);
        if (fn_.address[i] == nullptr) {
            // Logged without the "EOS_" prefix.
            service_log(std::string("EOS func ") + (eos::kFunctionNames[i] + 4) + " not found\n");
            return false;
        }
    }
    return true;
}

void EosServices::on_log(const eos::LogMessage* message) {
    if (message == nullptr) return;
    service_log(std::string("EOS: ") + (message->message ? message->message : "") + " (" +
                (message->category ? message->category : "") + ", level " +
                std::to_string(message->level) + ")\n");
}

int EosServices::start() {
    if (setup_.eos_product_id.empty() || setup_.eos_client_id.empty() ||
        setup_.eos_client_secret.empty() || setup_.eos_sandboxes.empty()) {
        // No product settings in this build: the store stays off.
        service_log("EOS product settings not set\n");
        return 1;
    }
    if (!library_.open(setup_.library_folder, kEosLibraryName)) {
        service_log(std::string("Could not find DLL: ") + kEosLibraryName + "\n" +
                    library_.error() + "\n" + kEosLibraryName + " not found\n");
        return 1;
    }
    if (!look_up_functions()) return 1;

    eos::InitializeOptions init{};
    init.api_version = 4;
    init.product_name = "QuimboZarvick";
    init.product_version = "1.0";
    if (fn_.get<eos::InitializeFn>(eos::kInitialize)(&init) != eos::kSuccess) return 1;
    sdk_initialised_ = true;

    fn_.get<eos::SetLogCallbackFn>(eos::kLoggingSetCallback)(&EosServices::on_log);
    fn_.get<eos::SetLogLevelFn>(eos::kLoggingSetLogLevel)(eos::kAllCategories, eos::kLogWarning);

    launcher_arguments_ = read_launcher_arguments(setup_.arguments);

    const std::string* asked = launcher_argument(kSandboxKey);
    std::string sandbox = asked != nullptr ? *asked : setup_.eos_sandboxes.front().first;
    const std::string* deployment = nullptr;
    for (const auto& pair : setup_.eos_sandboxes) {
        if (pair.first == sandbox) {
            deployment = &pair.second;
            break;
        }
    }
    if (deployment == nullptr) {
        service_log("Could not find matching sandbox ID: " + sandbox + "\n");
        return 1;
    }

    eos::PlatformOptions options{};
    options.api_version = 13;
    options.product_id = setup_.eos_product_id.c_str();
    options.sandbox_id = sandbox.c_str();
    options.client_credentials.client_id = setup_.eos_client_id.c_str();
    options.client_credentials.client_secret = setup_.eos_client_secret.c_str();
    options.is_server = 0;
    options.deployment_id = deployment->c_str();
    options.flags = eos::kOverlayForDirect3D9;
    options.tick_budget_ms = kTickBudgetMs;
    platform_ = fn_.get<eos::PlatformCreateFn>(eos::kPlatformCreate)(&options);
    if (platform_ == nullptr) {
        service_log("Could not create EOS platform\n");
        return 1;
    }
    auth_ = fn_.get<eos::PlatformGetInterfaceFn>(eos::kPlatformGetAuthInterface)(platform_);
    connect_ = fn_.get<eos::PlatformGetInterfaceFn>(eos::kPlatformGetConnectInterface)(platform_);
    user_info_ = fn_.get<eos::PlatformGetInterfaceFn>(eos::kPlatformGetUserInfoInterface)(platform_);
    achievements_ =
        fn_.get<eos::PlatformGetInterfaceFn>(eos::kPlatformGetAchievementsInterface)(platform_);
    ui_ = fn_.get<eos::PlatformGetInterfaceFn>(eos::kPlatformGetUIInterface)(platform_);

    eos::AuthCredentials credentials{};
    credentials.api_version = 4;
    const std::string* launch_code = launcher_argument(kLaunchCodeKey);
    if (launch_code != nullptr) {
        credentials.type = eos::kCredentialExchangeCode;
        credentials.token = launch_code->c_str();
    } else {
        credentials.type = eos::kCredentialAccountPortal;
    }
    eos::AuthLoginOptions login{};
    login.api_version = 3;
    login.credentials = &credentials;
    login.scope_flags = eos::kScopeBasicProfile;
    log_in_finished_ = false;
    log_in_succeeded_ = false;
    fn_.get<eos::AuthLoginFn>(eos::kAuthLogin)(auth_, &login, this, &EosServices::on_auth_login);

    // The log-in completes through the platform's tick. A player who never finishes the
    // account portal must not hang the game for ever: give up after a generous time.
    const double started = setup_.now ? setup_.now() : 0.0;
    while (!log_in_finished_) {
        if (setup_.now && setup_.now() - started > setup_.eos_login_timeout) {
            service_log("EOS log-in timed out\n");
            log_in_finished_ = true;
            log_in_succeeded_ = false;
            break;
        }
        if (setup_.sleep_seconds) setup_.sleep_seconds(kLogInPollSeconds);
        fn_.get<eos::PlatformTickFn>(eos::kPlatformTick)(platform_);
    }
    if (!log_in_succeeded_) return 1;

    eos::AddNotifyAuthExpirationOptions expiration{};
    expiration.api_version = 1;
    fn_.get<eos::AddNotifyAuthExpirationFn>(eos::kConnectAddNotifyAuthExpiration)(
        connect_, &expiration, this, &EosServices::on_auth_expiration);
    return 0;
}

void EosServices::finish_log_in(bool succeeded) {
    log_in_finished_ = true;
    log_in_succeeded_ = succeeded;
}

void EosServices::on_auth_login(const eos::AuthLoginCallbackInfo* info) {
    auto* self = static_cast<EosServices*>(info->client_data);
    if (info->result_code != eos::kSuccess) {
        self->finish_log_in(false);
        return;
    }
    self->epic_account_ = info->local_user_id;
    self->connect_log_in();
}

void EosServices::connect_log_in() {
    eos::CopyIdTokenOptions copy{};
    copy.api_version = 1;
    copy.account_id = epic_account_;
    eos::IdToken* token = nullptr;
    if (fn_.get<eos::CopyIdTokenFn>(eos::kAuthCopyIdToken)(auth_, &copy, &token) != eos::kSuccess ||
        token == nullptr) {
        finish_log_in(false);
        return;
    }
    eos::ConnectCredentials credentials{};
    credentials.api_version = 1;
    credentials.token = token->json_web_token;
    credentials.type = eos::kExternalEpicIdToken;
    eos::ConnectLoginOptions login{};
    login.api_version = 2;
    login.credentials = &credentials;
    fn_.get<eos::ConnectLoginFn>(eos::kConnectLogin)(connect_, &login, this,
                                                     &EosServices::on_connect_login);
    fn_.get<eos::IdTokenReleaseFn>(eos::kAuthIdTokenRelease)(token);
}

void EosServices::on_connect_login(const eos::ConnectLoginCallbackInfo* info) {
    auto* self = static_cast<EosServices*>(info->client_data);
    if (info->result_code == eos::kInvalidUser) {
        eos::CreateUserOptions create{};
        create.api_version = 1;
        create.continuance_token = info->continuance_token;
        self->fn_.get<eos::CreateUserFn>(eos::kConnectCreateUser)(self->connect_, &create, self,
                                                                  &EosServices::on_create_user);
        return;
    }
    if (info->result_code == eos::kSuccess) {
        self->product_user_ = info->local_user_id;
        self->finish_log_in(true);
        return;
    }
    self->finish_log_in(false);
}

void EosServices::on_create_user(const eos::ConnectCreateUserCallbackInfo* info) {
    auto* self = static_cast<EosServices*>(info->client_data);
    if (info->result_code == eos::kSuccess) {
        self->product_user_ = info->local_user_id;
        self->finish_log_in(true);
    } else {
        self->finish_log_in(false);
    }
}

void EosServices::on_auth_expiration(const eos::ConnectAuthExpirationCallbackInfo* info) {
    static_cast<EosServices*>(info->client_data)->connect_log_in();
}

void EosServices::on_unlocked(const eos::AchievementsUnlockedCallbackInfo*) {}

RuntimeString EosServices::get_backend_language() {
    if (language_made_) return RuntimeString(language_);
    language_made_ = true;
    language_ = "English";
    if (platform_ == nullptr) return RuntimeString(language_);
    char code[kLocaleCodeBytes + 1] = {};
    std::int32_t length = kLocaleCodeBytes;
    if (fn_.get<eos::GetActiveLocaleCodeFn>(eos::kPlatformGetActiveLocaleCode)(
            platform_, epic_account_, code, &length) != eos::kSuccess) {
        return RuntimeString(language_);
    }
    code[kLocaleCodeBytes] = '\0';
    if (setup_.language_name_of_iso) language_ = setup_.language_name_of_iso(code);
    return RuntimeString(language_);
}

void EosServices::unlock_achievement(const RuntimeString& name) {
    if (achievements_ == nullptr || !log_in_succeeded_ || unlocked_achievements.count(name) != 0) {
        return;
    }
    unlocked_achievements.emplace(name, true);
    service_log("Unlock EOS achievement: " + std::string(name.view()) + "\n");
    const char* ids[1] = {name.c_str()};
    eos::UnlockAchievementsOptions options{};
    options.api_version = 1;
    options.user_id = product_user_;
    options.achievement_ids = ids;
    options.achievements_count = 1;
    fn_.get<eos::UnlockAchievementsFn>(eos::kAchievementsUnlockAchievements)(
        achievements_, &options, nullptr, &EosServices::on_unlocked);
}

void EosServices::tick() {
    if (platform_ != nullptr) fn_.get<eos::PlatformTickFn>(eos::kPlatformTick)(platform_);
}

}  // namespace tarvokin
