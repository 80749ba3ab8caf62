#include "services/store/store_services.h"

#include <cstdlib>
#include <memory>

#include "platform/window/platform.h"
#include "runtime/language/language.h"
#include "runtime/manager/frame_timer.h"
#include "runtime/manager/platform_seams.h"
#include "services/store/service_log.h"
#include "services/store/service_settings.h"
#include "services/store/store_backends.h"

namespace tarvokin {

// The backend slot: a packaging step finds the marker in the executable and writes a backend
// name (at most 23 characters) over the zeros behind it. Read through volatile so the compiler
// never folds the zeros into the code.
extern "C" {
__attribute__((used)) volatile const char tarvokin_backend_slot[48] = "TARVOKIN_BACKEND_PICKER=";
}

namespace {

constexpr std::size_t kSlotMarkerLength = 24;
constexpr std::size_t kSlotNameBytes = 24;

// Never destroyed: the platform libraries may call into the active backend until the process
// ends, and nothing may touch it after a static destructor ran.
StoreServices* active_backend = nullptr;
StoreSetup* active_setup = nullptr;

std::string default_os_language() {
    RuntimeString name = get_os_language();
    return std::string(name.view());
}

std::string default_language_name_of_iso(const char* code) { return language_name_of_iso(code); }

void default_open_url(const std::string& url) { open_url(url.c_str()); }

std::vector<std::pair<std::string, std::string>> parse_sandboxes(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        std::size_t colon = entry.find(':');
        if (colon != std::string::npos && colon > 0 && colon + 1 < entry.size()) {
            pairs.emplace_back(entry.substr(0, colon), entry.substr(colon + 1));
        }
        start = end + 1;
    }
    return pairs;
}

void make_active(StoreServices* backend, StoreSetup* setup) {
    StoreServices* old_backend = active_backend;
    StoreSetup* old_setup = active_setup;
    active_backend = backend;
    active_setup = setup;
    delete old_backend;
    if (old_setup != setup) delete old_setup;
}

}  // namespace

RuntimeString StoreServices::get_language() {
    if (!language_made_) {
        RuntimeString text = get_backend_language();
        text.to_lower();
        if (text.view() == "chinese") text.assign(std::string_view("schinese"));
        language_ = text;
        language_made_ = true;
        service_log("get language: " + std::string(language_.view()) + "\n");
    }
    return language_;
}

RuntimeString NoStoreServices::get_backend_language() {
    return RuntimeString(os_language_ ? os_language_() : std::string("English"));
}

std::string read_backend_slot(const volatile char* slot) {
    std::string name;
    for (std::size_t i = 0; i < kSlotNameBytes; ++i) {
        char c = slot[kSlotMarkerLength + i];
        if (c == '\0') break;
        name += c;
    }
    return name;
}

std::string read_backend_slot() { return read_backend_slot(tarvokin_backend_slot); }

StoreSetup default_store_setup(int argc, char** argv) {
    StoreSetup setup;
    setup.library_folder = executable_folder();
    setup.backend_name = read_backend_slot();
    for (int i = 0; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr) setup.arguments.emplace_back(argv[i]);
    }
    setup.debug_achievements = std::getenv("TARVOKIN_DEBUG_ACHIEVEMENTS") != nullptr;
    setup.gog_client_id = service_setting("TARVOKIN_GOG_CLIENT_ID");
    setup.gog_client_secret = service_setting("TARVOKIN_GOG_CLIENT_SECRET");
    setup.eos_product_id = service_setting("TARVOKIN_EOS_PRODUCT_ID");
    setup.eos_client_id = service_setting("TARVOKIN_EOS_CLIENT_ID");
    setup.eos_client_secret = service_setting("TARVOKIN_EOS_CLIENT_SECRET");
    setup.eos_sandboxes = parse_sandboxes(service_setting("TARVOKIN_EOS_SANDBOXES"));
    setup.steam_store_url = service_setting("TARVOKIN_STEAM_STORE_URL");
    while (!setup.steam_store_url.empty() && setup.steam_store_url.back() == '/') {
        setup.steam_store_url.pop_back();
    }
    setup.os_language = default_os_language;
    setup.language_name_of_iso = default_language_name_of_iso;
    setup.open_url = default_open_url;
    setup.sleep_seconds = sleep_seconds;
    setup.now = frame_clock_seconds;
    return setup;
}

int pick_store_backend(int argc, char** argv) {
    return pick_store_backend(default_store_setup(argc, argv));
}

int pick_store_backend(const StoreSetup& given) {
    // The setup lives as long as the backend that reads it.
    auto* setup = new StoreSetup(given);
    make_active(new NoStoreServices(setup->os_language), setup);
    const std::string& name = setup->backend_name;

    if (name.empty() || name == "Steam") {
        auto steam = std::make_unique<SteamServices>(*setup);
        if (steam->start()) {
            make_active(steam.release(), setup);
            return 0;
        }
        // A failed Steam start leaves its callback unregistered and its library unloaded.
    }
    if (name.empty() || name == "GOG") {
        auto galaxy = std::make_unique<GalaxyServices>(*setup);
        if (galaxy->start()) {
            make_active(galaxy.release(), setup);
            return 0;
        }
    }
    if (name.empty() || name == "EOS") {
        auto eos = std::make_unique<EosServices>(*setup);
        if (eos->start() == 0) {
            make_active(eos.release(), setup);
            return 0;
        }
    }
    return 1;
}

StoreServices& get_services() {
    if (active_backend == nullptr) {
        active_setup = new StoreSetup();
        active_backend = new NoStoreServices(default_os_language);
    }
    return *active_backend;
}

namespace {

void tick_store() { get_services().tick(); }

bool offer_url_to_store(const char* url) {
    return get_services().open_overlay_url(RuntimeString(url != nullptr ? url : ""));
}

// Answered as a C text: kept here until the next question.
const char* store_backend_language() {
    static RuntimeString language;
    language = get_services().get_backend_language();
    return language.c_str();
}

}  // namespace

void connect_store_services() {
    platform_hooks().store_tick = tick_store;
    platform_hooks().store_open_url = offer_url_to_store;
    platform_seams.store_backend_language = store_backend_language;
}

}  // namespace tarvokin
