// Our declarations of the Epic Online Services C functions and option records the EOS backend
// uses. Every option record starts with its version number; the versions below are the ones the
// backend fills in.
#pragma once

#include <cstdint>

namespace tarvokin::eos {

using Result = std::int32_t;
inline constexpr Result kSuccess = 0;
inline constexpr Result kInvalidUser = 3;

using Handle = void*;
using PlatformHandle = void*;
using EpicAccountId = void*;
using ProductUserId = void*;
using ContinuanceToken = void*;

struct InitializeOptions {  // version 4
    std::int32_t api_version;
    void* allocate_memory;
    void* reallocate_memory;
    void* release_memory;
    const char* product_name;
    const char* product_version;
    void* reserved;
    void* system_initialize_options;
    void* override_thread_affinity;
};

struct LogMessage {
    const char* category;
    const char* message;
    std::int32_t level;
};
using LogCallback = void (*)(const LogMessage*);
inline constexpr std::int32_t kAllCategories = 0x7fffffff;
inline constexpr std::int32_t kLogWarning = 300;

struct ClientCredentials {
    const char* client_id;
    const char* client_secret;
};

struct PlatformOptions {  // version 13
    std::int32_t api_version;
    void* reserved;
    const char* product_id;
    const char* sandbox_id;
    ClientCredentials client_credentials;
    std::int32_t is_server;
    const char* encryption_key;
    const char* override_country_code;
    const char* override_locale_code;
    const char* deployment_id;
    std::uint64_t flags;
    const char* cache_directory;
    std::uint32_t tick_budget_ms;
    const void* rtc_options;
    void* integrated_platform_options;
    const void* system_specific_options;
    double* task_network_timeout_seconds;
};
inline constexpr std::uint64_t kOverlayForDirect3D9 = 0x10;

struct AuthCredentials {  // version 4
    std::int32_t api_version;
    const char* id;
    const char* token;
    std::int32_t type;
    void* system_auth_credentials_options;
    std::int32_t external_type;
};
inline constexpr std::int32_t kCredentialExchangeCode = 1;
inline constexpr std::int32_t kCredentialAccountPortal = 6;

struct AuthLoginOptions {  // version 3
    std::int32_t api_version;
    const AuthCredentials* credentials;
    std::uint64_t scope_flags;
    std::uint64_t login_flags;
};
inline constexpr std::uint64_t kScopeBasicProfile = 1;

struct AuthLoginCallbackInfo {
    Result result_code;
    void* client_data;
    EpicAccountId local_user_id;
    const void* pin_grant_info;
    ContinuanceToken continuance_token;
    EpicAccountId selected_account_id;
};
using AuthLoginCallback = void (*)(const AuthLoginCallbackInfo*);

struct CopyIdTokenOptions {  // version 1
    std::int32_t api_version;
    EpicAccountId account_id;
};

struct IdToken {
    std::int32_t api_version;
    EpicAccountId account_id;
    const char* json_web_token;
};

struct ConnectCredentials {  // version 1
    std::int32_t api_version;
    const char* token;
    std::int32_t type;
};
inline constexpr std::int32_t kExternalEpicIdToken = 16;

struct ConnectLoginOptions {  // version 2
    std::int32_t api_version;
    const ConnectCredentials* credentials;
    const void* user_login_info;
};

struct ConnectLoginCallbackInfo {
    Result result_code;
    void* client_data;
    ProductUserId local_user_id;
    ContinuanceToken continuance_token;
};
using ConnectLoginCallback = void (*)(const ConnectLoginCallbackInfo*);

struct CreateUserOptions {  // version 1
    std::int32_t api_version;
    ContinuanceToken continuance_token;
};

struct ConnectCreateUserCallbackInfo {
    Result result_code;
    void* client_data;
    ProductUserId local_user_id;
};
using CreateUserCallback = void (*)(const ConnectCreateUserCallbackInfo*);

struct AddNotifyAuthExpirationOptions {  // version 1
    std::int32_t api_version;
};

struct ConnectAuthExpirationCallbackInfo {
    void* client_data;
    ProductUserId local_user_id;
};
using AuthExpirationCallback = void (*)(const ConnectAuthExpirationCallbackInfo*);

struct UnlockAchievementsOptions {  // version 1
    std::int32_t api_version;
    ProductUserId user_id;
    const char** achievement_ids;
    std::uint32_t achievements_count;
};

struct AchievementsUnlockedCallbackInfo {
    Result result_code;
    void* client_data;
    ProductUserId user_id;
    std::uint32_t achievements_count;
};
using UnlockedCallback = void (*)(const AchievementsUnlockedCallbackInfo*);

// The functions in look-up order; each is found by its full name.
enum Function {
    kAchievementsQueryDefinitions,
    kAchievementsQueryPlayerAchievements,
    kAchievementsUnlockAchievements,
    kAuthCopyIdToken,
    kAuthIdTokenRelease,
    kAuthLogin,
    kConnectAddNotifyAuthExpiration,
    kConnectCreateUser,
    kConnectLogin,
    kEpicAccountIdToString,
    kGetVersion,
    kInitialize,
    kLoggingSetCallback,
    kLoggingSetLogLevel,
    kPlatformCreate,
    kPlatformGetAchievementsInterface,
    kPlatformGetActiveLocaleCode,
    kPlatformGetAuthInterface,
    kPlatformGetConnectInterface,
    kPlatformGetUIInterface,
    kPlatformGetUserInfoInterface,
    kPlatformRelease,
    kPlatformTick,
    kShutdown,
    kUIAddNotifyDisplaySettingsUpdated,
    kUserInfoCopyUserInfo,
    kUserInfoQueryUserInfo,
    kUserInfoRelease,
    kFunctionCount
};

inline constexpr const char* kFunctionNames[kFunctionCount] = {
    "EOS_Achievements_QueryDefinitions",
    "EOS_Achievements_QueryPlayerAchievements",
    "EOS_Achievements_UnlockAchievements",
    "EOS_Auth_CopyIdToken",
    "EOS_Auth_IdToken_Release",
    "EOS_Auth_Login",
    "EOS_Connect_AddNotifyAuthExpiration",
    "EOS_Connect_CreateUser",
    "EOS_Connect_Login",
    "EOS_EpicAccountId_ToString",
    "EOS_GetVersion",
    "EOS_Initialize",
    "EOS_Logging_SetCallback",
    "EOS_Logging_SetLogLevel",
    "EOS_Platform_Create",
    "EOS_Platform_GetAchievementsInterface",
    "EOS_Platform_GetActiveLocaleCode",
    "EOS_Platform_GetAuthInterface",
    "EOS_Platform_GetConnectInterface",
    "EOS_Platform_GetUIInterface",
    "EOS_Platform_GetUserInfoInterface",
    "EOS_Platform_Release",
    "EOS_Platform_Tick",
    "EOS_Shutdown",
    "EOS_UI_AddNotifyDisplaySettingsUpdated",
    "EOS_UserInfo_CopyUserInfo",
    "EOS_UserInfo_QueryUserInfo",
    "EOS_UserInfo_Release",
};

using InitializeFn = Result (*)(const InitializeOptions*);
using SetLogCallbackFn = Result (*)(LogCallback);
using SetLogLevelFn = Result (*)(std::int32_t category, std::int32_t level);
using PlatformCreateFn = PlatformHandle (*)(const PlatformOptions*);
using PlatformGetInterfaceFn = Handle (*)(PlatformHandle);
using PlatformTickFn = void (*)(PlatformHandle);  // also the platform's release
using ShutdownFn = Result (*)();
using GetActiveLocaleCodeFn = Result (*)(PlatformHandle, EpicAccountId, char* out,
                                         std::int32_t* in_out_length);
using AuthLoginFn = void (*)(Handle, const AuthLoginOptions*, void* client_data, AuthLoginCallback);
using CopyIdTokenFn = Result (*)(Handle, const CopyIdTokenOptions*, IdToken** out);
using IdTokenReleaseFn = void (*)(IdToken*);
using ConnectLoginFn = void (*)(Handle, const ConnectLoginOptions*, void* client_data,
                                ConnectLoginCallback);
using CreateUserFn = void (*)(Handle, const CreateUserOptions*, void* client_data, CreateUserCallback);
using AddNotifyAuthExpirationFn = std::uint64_t (*)(Handle, const AddNotifyAuthExpirationOptions*,
                                                    void* client_data, AuthExpirationCallback);
using UnlockAchievementsFn = void (*)(Handle, const UnlockAchievementsOptions*, void* client_data,
                                      UnlockedCallback);

struct Functions {
    void* address[kFunctionCount];

    template <typename Fn>
    Fn get(Function f) const {
        return reinterpret_cast<Fn>(address[f]);
    }
};

}  // namespace tarvokin::eos
