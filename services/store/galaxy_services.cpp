#include "services/store/service_log.h"
#include "services/store/store_backends.h"

namespace tarvokin {

GalaxyServices::GalaxyServices(const StoreSetup& setup) : setup_(setup) {
    auth_listener_.owner = this;
}

GalaxyServices::~GalaxyServices() = default;

bool GalaxyServices::start() {
    if (setup_.gog_client_id.empty() || setup_.gog_client_secret.empty()) {
        // No client id or secret in this build: the store stays off.
        service_log("GOG client id or secret not set\n");
        return false;
    }
    bool found = library_.open(setup_.library_folder, kGalaxyLibraryName);
    if (!found) {
        service_log(std::string("Could not find DLL: ") + kGalaxyLibraryName + "\n" +
                    library_.error() + "\n" + kGalaxyLibraryName + " not found\n");
    } else {
        auto find = [&](const galaxy::Entry& entry, auto& out) {
            if (!found) return;
            if (!library_.find_as(entry.symbol, out)) {
                service_log(std::string("GOG func ") + entry.readable + " not found\n");
                found = false;
            }
        };
        find(galaxy::kInit, init_);
        find(galaxy::kListenerRegistrar, listener_registrar_);
        find(galaxy::kStats, stats_interface_);
        find(galaxy::kUser, user_);
        find(galaxy::kProcessData, process_data_);
        find(galaxy::kShutdown, shutdown_);
    }
    if (!found) {
        service_log("Galaxy DLL not found\n");
        return false;
    }

    service_log("Init Galaxy\n");
    galaxy::InitOptions options{};
    options.client_id = setup_.gog_client_id.c_str();
    options.client_secret = setup_.gog_client_secret.c_str();
    options.config_file_path = ".";
    init_(&options);

    service_log("Listen Galaxy auth\n");
    galaxy::IListenerRegistrar* registrar = listener_registrar_();
    if (registrar == nullptr) {
        service_log("could not register listener\n");
    } else {
        registrar->register_listener(galaxy::kAuthListenerType, &auth_listener_);
    }

    service_log("Sign in Galaxy\n");
    if (galaxy::IUser* user = user_()) user->sign_in_galaxy(false, 0, nullptr);
    service_log("Done\n");
    return true;
}

void GalaxyServices::AuthListener::on_auth_success() {
    owner->stats_ = owner->stats_interface_();
    if (owner->stats_ != nullptr) {
        const galaxy::GalaxyId default_user{0};
        owner->stats_->request_user_stats_and_achievements(&default_user, nullptr);
    }
    service_log("auth success\n");
}

void GalaxyServices::AuthListener::on_auth_failure(int reason) {
    service_log("auth failure: " + std::to_string(reason) + "\n");
}

void GalaxyServices::AuthListener::on_auth_lost() { service_log("auth lost\n"); }

RuntimeString GalaxyServices::get_backend_language() {
    return RuntimeString(setup_.os_language ? setup_.os_language() : std::string("English"));
}

void GalaxyServices::unlock_achievement(const RuntimeString& name) {
    if (stats_ == nullptr || unlocked_achievements.count(name) != 0) return;
    service_log("Unlock GOG achievement: " + std::string(name.view()) + "\n");
    stats_->set_achievement(name.c_str());
    stats_->store_stats_and_achievements(nullptr);
    unlocked_achievements.emplace(name, true);
}

void GalaxyServices::tick() {
    if (process_data_ != nullptr) process_data_();
}

}  // namespace tarvokin
