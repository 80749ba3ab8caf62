// Identifiers and secrets of outside services: store client ids and secrets, the online-service
// product, sandbox and deployment ids, and the crash-reporting address. They are build settings,
// empty unless the build defines them (for example
// -DCMAKE_CXX_FLAGS='-DTARVOKIN_SENTRY_DSN=\"https://...\"'), and an environment variable of the
// same name overrides the built value at run time. Empty means the service stays off.
#pragma once

#include <string>

namespace tarvokin {

// Names understood (each also a macro of the same name):
//   TARVOKIN_SENTRY_DSN           crash-reporting address
//   TARVOKIN_GOG_CLIENT_ID        17 decimal digits
//   TARVOKIN_GOG_CLIENT_SECRET    64 hexadecimal digits
//   TARVOKIN_EOS_PRODUCT_ID       32 hexadecimal digits
//   TARVOKIN_EOS_CLIENT_ID        32 letters and digits
//   TARVOKIN_EOS_CLIENT_SECRET    43 base64url characters
//   TARVOKIN_EOS_SANDBOXES        "sandbox:deployment" pairs separated by commas, the first the
//                                 default
//   TARVOKIN_STEAM_STORE_URL      the store's web address, default https://store.steampowered.com
// Any other name answers empty.
std::string service_setting(const char* name);

}  // namespace tarvokin
