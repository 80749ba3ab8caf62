// Which language the game shows its texts in.
#pragma once

#include "runtime/text/runtime_string.h"

// English language name of an ISO 639 code with an optional region ("pt-BR", "de_DE.UTF-8",
// "zh-Hant-TW"); "English" when the code is not known.
const char* language_name_of_iso(const char* code);

// The forced language (TARVOKIN_FORCE_LANGUAGE, read on the first call) when not empty, else
// the store backend's language, else the system's.
RuntimeString get_game_language();

// English name of the system's preferred language, worked out once: the first preferred locale
// of the platform, else LANGUAGE, LC_ALL, LANG; "English" when it cannot be told.
RuntimeString get_os_language();

// Forgets what the first calls read, so tests can change the environment.
void reset_language_cache();

// The platform's first preferred locale as "ll" or "ll-CC"; empty when none is known.
const char* system_preferred_locale();
