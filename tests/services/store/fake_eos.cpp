// A stand-in for the Epic Online Services library: every function the EOS backend looks up.
// Completions are queued and delivered by EOS_Platform_Tick, as the real platform does.
// Knobs: init_result, auth_result, copy_result, connect_result, create_result, locale ("fail"
// for a failing call), never_complete. Records every call.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "services/fakes/fake_knobs.h"
#include "services/store/eos_api.h"

namespace e = tarvokin::eos;

FAKE_EXPORT_RECORD_AND_KNOBS

namespace {

int platform, auth_iface, connect_iface, user_info_iface, achievements_iface, ui_iface;
int epic_account, product_user, continuance;
e::LogCallback log_callback = nullptr;
std::vector<std::function<void()>> pending;
e::IdToken id_token{1, &epic_account, "jwt-abc"};
e::AuthExpirationCallback expiration_callback = nullptr;
void* expiration_data = nullptr;

void later(std::function<void()> f) {
    if (fake::knob_int("never_complete", 0) == 0) pending.push_back(std::move(f));
}

}  // namespace

extern "C" {

void fake_expire_auth() {
    if (expiration_callback != nullptr) {
        e::ConnectAuthExpirationCallbackInfo info{expiration_data, &product_user};
        expiration_callback(&info);
    }
}

void EOS_Achievements_QueryDefinitions() {}
void EOS_Achievements_QueryPlayerAchievements() {}
void EOS_Achievements_UnlockAchievements(e::Handle h, const e::UnlockAchievementsOptions* o,
                                         void* data, e::UnlockedCallback cb) {
    std::string ids;
    for (std::uint32_t i = 0; i < o->achievements_count; ++i) ids += std::string(" ") + o->achievement_ids[i];
    fake::record("UnlockAchievements v" + std::to_string(o->api_version) +
                 (h == &achievements_iface ? "" : " WRONG HANDLE") +
                 (o->user_id == &product_user ? " user" : " WRONG USER") + ids);
    later([cb, data] {
        e::AchievementsUnlockedCallbackInfo info{0, data, &product_user, 1};
        cb(&info);
    });
}
e::Result EOS_Auth_CopyIdToken(e::Handle, const e::CopyIdTokenOptions* o, e::IdToken** out) {
    fake::record("CopyIdToken v" + std::to_string(o->api_version) +
                 (o->account_id == &epic_account ? " account" : " WRONG ACCOUNT"));
    int result = fake::knob_int("copy_result", 0);
    *out = result == 0 ? &id_token : nullptr;
    return result;
}
void EOS_Auth_IdToken_Release(e::IdToken* token) {
    fake::record(std::string("IdToken_Release") + (token == &id_token ? "" : " WRONG TOKEN"));
}
void EOS_Auth_Login(e::Handle h, const e::AuthLoginOptions* o, void* data, e::AuthLoginCallback cb) {
    const e::AuthCredentials* c = o->credentials;
    fake::record("Auth_Login v" + std::to_string(o->api_version) + " scope " +
                 std::to_string(o->scope_flags) + " credentials v" +
                 std::to_string(c->api_version) + " type " + std::to_string(c->type) + " id " +
                 fake::text(c->id) + " token " + fake::text(c->token) +
                 (h == &auth_iface ? "" : " WRONG HANDLE"));
    later([cb, data] {
        e::AuthLoginCallbackInfo info{};
        info.result_code = fake::knob_int("auth_result", 0);
        info.client_data = data;
        info.local_user_id = &epic_account;
        cb(&info);
    });
}
std::uint64_t EOS_Connect_AddNotifyAuthExpiration(e::Handle, const e::AddNotifyAuthExpirationOptions* o,
                                                  void* data, e::AuthExpirationCallback cb) {
    fake::record("AddNotifyAuthExpiration v" + std::to_string(o->api_version));
    expiration_callback = cb;
    expiration_data = data;
    return 1;
}
void EOS_Connect_CreateUser(e::Handle, const e::CreateUserOptions* o, void* data,
                            e::CreateUserCallback cb) {
    fake::record("Connect_CreateUser v" + std::to_string(o->api_version) +
                 (o->continuance_token == &continuance ? " token" : " WRONG TOKEN"));
    later([cb, data] {
        e::ConnectCreateUserCallbackInfo info{fake::knob_int("create_result", 0), data, &product_user};
        cb(&info);
    });
}
void EOS_Connect_Login(e::Handle h, const e::ConnectLoginOptions* o, void* data,
                       e::ConnectLoginCallback cb) {
    fake::record("Connect_Login v" + std::to_string(o->api_version) + " credentials v" +
                 std::to_string(o->credentials->api_version) + " type " +
                 std::to_string(o->credentials->type) + " token " +
                 fake::text(o->credentials->token) + (o->user_login_info ? " info" : " no info") +
                 (h == &connect_iface ? "" : " WRONG HANDLE"));
    later([cb, data] {
        e::ConnectLoginCallbackInfo info{};
        info.result_code = fake::knob_int("connect_result", 0);
        info.client_data = data;
        info.local_user_id = info.result_code == 0 ? &product_user : nullptr;
        info.continuance_token = &continuance;
        cb(&info);
    });
}
void EOS_EpicAccountId_ToString() {}
const char* EOS_GetVersion() { return "fake"; }
e::Result EOS_Initialize(const e::InitializeOptions* o) {
    fake::record("Initialize v" + std::to_string(o->api_version) + " " + fake::text(o->product_name) +
                 " " + fake::text(o->product_version) +
                 (o->allocate_memory || o->system_initialize_options || o->override_thread_affinity
                      ? " EXTRA OPTIONS" : ""));
    return fake::knob_int("init_result", 0);
}
e::Result EOS_Logging_SetCallback(e::LogCallback cb) {
    log_callback = cb;
    return 0;
}
e::Result EOS_Logging_SetLogLevel(std::int32_t category, std::int32_t level) {
    fake::record("SetLogLevel " + std::to_string(category) + " " + std::to_string(level));
    return 0;
}
e::PlatformHandle EOS_Platform_Create(const e::PlatformOptions* o) {
    fake::record("Platform_Create v" + std::to_string(o->api_version) + " product " +
                 fake::text(o->product_id) + " sandbox " + fake::text(o->sandbox_id) +
                 " deployment " + fake::text(o->deployment_id) + " client " +
                 fake::text(o->client_credentials.client_id) + " secret " +
                 fake::text(o->client_credentials.client_secret) + " server " +
                 std::to_string(o->is_server) + " flags " + std::to_string(o->flags) +
                 " budget " + std::to_string(o->tick_budget_ms));
    if (log_callback != nullptr) {
        e::LogMessage message{"LogEOS", "platform made", 300};
        log_callback(&message);
    }
    return &platform;
}
e::Handle EOS_Platform_GetAchievementsInterface(e::PlatformHandle) { return &achievements_iface; }
e::Result EOS_Platform_GetActiveLocaleCode(e::PlatformHandle, e::EpicAccountId account, char* out,
                                           std::int32_t* length) {
    fake::record(std::string("GetActiveLocaleCode") +
                 (account == &epic_account ? " account" : " WRONG ACCOUNT") + " room " +
                 std::to_string(*length));
    std::string locale = fake::knob("locale", "en-US");
    if (locale == "fail") return 10;
    std::strncpy(out, locale.c_str(), static_cast<std::size_t>(*length));
    *length = static_cast<std::int32_t>(locale.size() + 1);
    return 0;
}
e::Handle EOS_Platform_GetAuthInterface(e::PlatformHandle) { return &auth_iface; }
e::Handle EOS_Platform_GetConnectInterface(e::PlatformHandle) { return &connect_iface; }
e::Handle EOS_Platform_GetUIInterface(e::PlatformHandle) { return &ui_iface; }
e::Handle EOS_Platform_GetUserInfoInterface(e::PlatformHandle) { return &user_info_iface; }
void EOS_Platform_Release(e::PlatformHandle) { fake::record("Platform_Release"); }
#ifndef FAKE_OMIT_EOS_Platform_Tick
void EOS_Platform_Tick(e::PlatformHandle) {
    fake::record("Tick");
    std::vector<std::function<void()>> now;
    now.swap(pending);
    for (auto& f : now) f();
}
#endif
e::Result EOS_Shutdown() {
    fake::record("Shutdown");
    return 0;
}
void EOS_UI_AddNotifyDisplaySettingsUpdated() {}
void EOS_UserInfo_CopyUserInfo() {}
void EOS_UserInfo_QueryUserInfo() {}
void EOS_UserInfo_Release() {}

}  // extern "C"
