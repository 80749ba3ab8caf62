// A stand-in for the GOG Galaxy library: its entry points under their C++ names, and user,
// stats and registrar objects. The sign-in result (knob "auth": success, failure or lost)
// reaches the registered auth listener at the next ProcessData. Records every call.
#include <cstdint>
#include <string>

#include "services/fakes/fake_knobs.h"
#include "services/store/galaxy_api.h"

namespace g = tarvokin::galaxy;

FAKE_EXPORT_RECORD_AND_KNOBS

namespace {

g::IAuthListener* auth_listener = nullptr;
bool sign_in_pending = false;

class Registrar final : public g::IListenerRegistrar {
public:
    void register_listener(int type, g::IGalaxyListener* listener) override {
        fake::record("Register " + std::to_string(type));
        if (type == g::kAuthListenerType) auth_listener = static_cast<g::IAuthListener*>(listener);
    }
    void unregister_listener(int, g::IGalaxyListener*) override {}
};

class User final : public g::IUser {
public:
    bool signed_in() override { return false; }
    std::uint64_t unused_galaxy_id() override { return 0; }
    void unused_sign_in_credentials() override {}
    void unused_sign_in_token() override {}
    void unused_sign_in_launcher() override {}
    void unused_sign_in_steam() override {}
    void unused_sign_in_epic() override {}
    void sign_in_galaxy(bool require_online, std::uint32_t timeout, g::IAuthListener* l) override {
        fake::record(std::string("SignInGalaxy ") + (require_online ? "1" : "0") + " " +
                     std::to_string(timeout) + (l == nullptr ? " no listener" : " listener"));
        sign_in_pending = true;
    }
};

class Stats final : public g::IStats {
public:
    void request_user_stats_and_achievements(const g::GalaxyId* user, void* listener) override {
        fake::record("RequestUserStatsAndAchievements user " + std::to_string(user->value) +
                     (listener == nullptr ? " no listener" : " listener"));
    }
    void unused_get_stat_int() override {}
    void unused_get_stat_float() override {}
    void unused_set_stat_int() override {}
    void unused_set_stat_float() override {}
    void unused_update_avg_rate_stat() override {}
    void unused_get_achievement() override {}
    void set_achievement(const char* name) override { fake::record("SetAchievement " + fake::text(name)); }
    void unused_clear_achievement() override {}
    void store_stats_and_achievements(void* listener) override {
        fake::record(std::string("StoreStatsAndAchievements") +
                     (listener == nullptr ? " no listener" : " listener"));
    }
};

Registrar registrar;
User user;
Stats stats;

}  // namespace

namespace galaxy::api {

struct InitOptions;

__attribute__((visibility("default"))) void Init(const InitOptions& options) {
    const auto* o = reinterpret_cast<const g::InitOptions*>(&options);
    fake::record("Init " + fake::text(o->client_id) + " " + fake::text(o->client_secret) + " " +
                 fake::text(o->config_file_path) + " " + fake::text(o->storage_path) + " " +
                 std::to_string(o->port));
}
__attribute__((visibility("default"))) g::IListenerRegistrar* ListenerRegistrar() {
    return fake::knob_int("no_registrar", 0) != 0 ? nullptr : &registrar;
}
__attribute__((visibility("default"))) g::IStats* Stats() { return &stats; }
__attribute__((visibility("default"))) g::IUser* User() { return &user; }
#ifndef FAKE_OMIT_ProcessData
__attribute__((visibility("default"))) void ProcessData() {
    fake::record("ProcessData");
    if (!sign_in_pending || auth_listener == nullptr) return;
    sign_in_pending = false;
    std::string outcome = fake::knob("auth", "success");
    if (outcome == "success") auth_listener->on_auth_success();
    else if (outcome == "failure") auth_listener->on_auth_failure(fake::knob_int("reason", 2));
    else auth_listener->on_auth_lost();
}
#endif
__attribute__((visibility("default"))) void Shutdown() { fake::record("Shutdown"); }

}  // namespace galaxy::api
