#include "services/store/service_settings.h"

#include <cstdlib>
#include <cstring>

#ifndef TARVOKIN_SENTRY_DSN
#define TARVOKIN_SENTRY_DSN ""
#endif
#ifndef TARVOKIN_GOG_CLIENT_ID
#define TARVOKIN_GOG_CLIENT_ID ""
#endif
#ifndef TARVOKIN_GOG_CLIENT_SECRET
#define TARVOKIN_GOG_CLIENT_SECRET ""
#endif
#ifndef TARVOKIN_EOS_PRODUCT_ID
#define TARVOKIN_EOS_PRODUCT_ID ""
#endif
#ifndef TARVOKIN_EOS_CLIENT_ID
#define TARVOKIN_EOS_CLIENT_ID ""
#endif
#ifndef TARVOKIN_EOS_CLIENT_SECRET
#define TARVOKIN_EOS_CLIENT_SECRET ""
#endif
#ifndef TARVOKIN_EOS_SANDBOXES
#define TARVOKIN_EOS_SANDBOXES ""
#endif
#ifndef TARVOKIN_STEAM_STORE_URL
#define TARVOKIN_STEAM_STORE_URL "https://store.steampowered.com"
#endif

namespace tarvokin {

namespace {

struct BuiltSetting {
    const char* name;
    const char* value;
};

constexpr BuiltSetting kBuiltSettings[] = {
    {"TARVOKIN_SENTRY_DSN", TARVOKIN_SENTRY_DSN},
    {"TARVOKIN_GOG_CLIENT_ID", TARVOKIN_GOG_CLIENT_ID},
    {"TARVOKIN_GOG_CLIENT_SECRET", TARVOKIN_GOG_CLIENT_SECRET},
    {"TARVOKIN_EOS_PRODUCT_ID", TARVOKIN_EOS_PRODUCT_ID},
    {"TARVOKIN_EOS_CLIENT_ID", TARVOKIN_EOS_CLIENT_ID},
    {"TARVOKIN_EOS_CLIENT_SECRET", TARVOKIN_EOS_CLIENT_SECRET},
    {"TARVOKIN_EOS_SANDBOXES", TARVOKIN_EOS_SANDBOXES},
    {"TARVOKIN_STEAM_STORE_URL", TARVOKIN_STEAM_STORE_URL},
};

}  // namespace

std::string service_setting(const char* name) {
    for (const BuiltSetting& s : kBuiltSettings) {
        if (std::strcmp(s.name, name) != 0) continue;
        if (const char* env = std::getenv(name)) return env;
        return s.value;
    }
    return {};
}

}  // namespace tarvokin
