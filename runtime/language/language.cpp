#include "runtime/language/language.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

namespace {
struct LanguageRow {
    const char* key;
    const char* name;
};

// Keys of two or three letters; "pt", "zh" and "es" depend on the region and are handled apart.
constexpr LanguageRow kLanguages[] = {
    {"af", "Afrikaans"}, {"ak", "Akan"}, {"am", "Amharic"}, {"ar", "Arabic"},
    {"as", "Assamese"}, {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bm", "Bambara"}, {"bn", "Bengali"}, {"bo", "Tibetan"}, {"br", "Breton"},
    {"bs", "Bosnian"}, {"ca", "Catalan"}, {"cs", "Czech"}, {"cy", "Welsh"},
    {"da", "Danish"}, {"de", "German"}, {"dz", "Dzongkha"}, {"ee", "Ewe"},
    {"el", "Greek"}, {"eo", "Esperanto"}, {"et", "Estonian"}, {"eu", "Basque"},
    {"fa", "Persian"}, {"ff", "Fulah"}, {"fi", "Finnish"}, {"fo", "Faroese"},
    {"fr", "French"}, {"ga", "Irish"}, {"gl", "Galician"}, {"gu", "Gujarati"},
    {"gv", "Manx"}, {"ha", "Hausa"}, {"he", "Hebrew"}, {"hi", "Hindi"},
    {"hr", "Croatian"}, {"hu", "Hungarian"}, {"hy", "Armenian"}, {"id", "Indonesian"},
    {"ig", "Igbo"}, {"is", "Icelandic"}, {"it", "Italian"}, {"iu", "Inuktitut"},
    {"ja", "Japanese"}, {"ka", "Georgian"}, {"ki", "Kikuyu"}, {"kk", "Kazakh"},
    {"kl", "Kalaallisut"}, {"km", "Khmer"}, {"kn", "Kannada"}, {"ko", "Korean"},
    {"ks", "Kashmiri"}, {"kw", "Cornish"}, {"ky", "Kyrgyz"}, {"lb", "Luxembourgish"},
    {"lg", "Ganda"}, {"ln", "Lingala"}, {"lo", "Lao"}, {"lt", "Lithuanian"},
    {"lu", "Luba-Katanga"}, {"lv", "Latvian"}, {"mg", "Malagasy"}, {"mk", "Macedonian"},
    {"ml", "Malayalam"}, {"mn", "Mongolian"}, {"mr", "Marathi"}, {"ms", "Malay"},
    {"mt", "Maltese"}, {"my", "Burmese"}, {"nb", "Norwegian"}, {"ne", "Nepali"},
    {"nl", "Dutch"}, {"nn", "Norwegian"}, {"om", "Oromo"}, {"or", "Oriya"},
    {"os", "Ossetic"}, {"pa", "Punjabi"}, {"pl", "Polish"}, {"ps", "Pashto"},
    {"qu", "Quechua"}, {"rm", "Romansh"}, {"rn", "Rundi"}, {"ro", "Romanian"},
    {"ru", "Russian"}, {"rw", "Kinyarwanda"}, {"sg", "Sango"}, {"si", "Sinhala"},
    {"sk", "Slovak"}, {"sl", "Slovenian"}, {"sn", "Shona"}, {"so", "Somali"},
    {"sq", "Albanian"}, {"sr", "Serbian"}, {"sv", "Swedish"}, {"sw", "Swahili"},
    {"ta", "Tamil"}, {"te", "Telugu"}, {"tg", "Tajik"}, {"th", "Thai"},
    {"ti", "Tigrinya"}, {"tk", "Turkmen"}, {"to", "Tongan"}, {"tr", "Turkish"},
    {"ug", "Uyghur"}, {"uk", "Ukrainian"}, {"ur", "Urdu"}, {"uz", "Uzbek"},
    {"vi", "Vietnamese"}, {"yi", "Yiddish"}, {"yo", "Yoruba"}, {"zu", "Zulu"},
    {"agq", "Aghem"}, {"asa", "Asu"}, {"bas", "Basaa"}, {"bem", "Bemba"},
    {"bez", "Bena"}, {"brx", "Bodo"}, {"cgg", "Chiga"}, {"chr", "Cherokee"},
    {"dav", "Taita"}, {"dje", "Zarma"}, {"dua", "Duala"}, {"dyo", "Jola-Fonyi"},
    {"ebu", "Embu"}, {"ewo", "Ewondo"}, {"fil", "Filipino"}, {"fur", "Friulian"},
    {"gsw", "German"}, {"guz", "Gusii"}, {"haw", "Hawaiian"}, {"jgo", "Ngomba"},
    {"jmc", "Machame"}, {"kab", "Kabyle"}, {"kam", "Kamba"}, {"kde", "Makonde"},
    {"kea", "Kabuverdianu"}, {"kkj", "Kako"}, {"kln", "Kalenjin"}, {"kok", "Konkani"},
    {"ksb", "Shambala"}, {"ksf", "Bafia"}, {"ksh", "Colognian"}, {"lag", "Langi"},
    {"lkt", "Lakota"}, {"luo", "Luo"}, {"luy", "Luyia"}, {"mas", "Masai"},
    {"mer", "Meru"}, {"mfe", "Morisyen"}, {"mgh", "Makhuwa-Meetto"}, {"mua", "Mundang"},
    {"naq", "Nama"}, {"nmg", "Kwasio"}, {"nnh", "Ngiemboon"}, {"nus", "Nuer"},
    {"nyn", "Nyankole"}, {"rof", "Rombo"}, {"rwk", "Rwa"}, {"sah", "Sakha"},
    {"saq", "Samburu"}, {"sbp", "Sangu"}, {"seh", "Sena"}, {"shi", "Tachelhit"},
    {"teo", "Teso"}, {"twq", "Tasawaq"}, {"vai", "Vai"}, {"vun", "Vunjo"},
    {"wae", "Walser"}, {"xog", "Soga"}, {"yav", "Yangben"},
};
static_assert(std::size(kLanguages) == 171);

bool one_of(const std::string& s, std::initializer_list<const char*> options) {
    for (const char* o : options) {
        if (s == o) return true;
    }
    return false;
}

bool forced_read = false;
RuntimeString forced_language;
bool os_language_known = false;
RuntimeString os_language;
}  // namespace

const char* system_preferred_locale() {
    static char code[32];
    code[0] = '\0';
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return code;
    if (locales[0].language != nullptr) {
        SDL_strlcpy(code, locales[0].language, sizeof code);
        if (locales[0].country != nullptr && locales[0].country[0] != '\0') {
            SDL_strlcat(code, "-", sizeof code);
            SDL_strlcat(code, locales[0].country, sizeof code);
        }
    }
    SDL_free(locales);
    return code;
}

const char* language_name_of_iso(const char* code) {
    char buf[16] = {};
    size_t n = 0;
    if (code != nullptr) {
        while (n < 15 && code[n] != '\0' && code[n] != '.') {
            char c = code[n];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c == '_') c = '-';
            buf[n] = c;
            ++n;
        }
    }
    if (n < 2) return "English";
    std::string key(buf, 2);
    if (n > 2 && buf[2] != '-') key += buf[2];
    std::string subtag;
    if (n > 3) {
        const char* start = buf + 3;
        const char* end = std::strchr(start, '-');
        subtag = end != nullptr ? std::string(start, end) : std::string(start);
    }
    if (key == "pt") return subtag == "br" ? "Brazilian" : "Portuguese";
    if (key == "zh") return one_of(subtag, {"hk", "mo", "tw", "hant"}) ? "TChinese" : "Chinese";
    if (key == "es") {
        return one_of(subtag, {"419", "ar", "bo", "cl", "co", "cr", "cu", "do", "ec", "gt", "hn",
                               "mx", "ni", "pa", "pe", "pr", "py", "sv", "us", "uy", "ve"})
                   ? "Latam"
                   : "Spanish";
    }
    for (const LanguageRow& row : kLanguages) {
        if (key == row.key) return row.name;
    }
    return "English";
}

void reset_language_cache() {
    forced_read = false;
    forced_language = RuntimeString();
    os_language_known = false;
    os_language = RuntimeString();
}

RuntimeString get_os_language() {
    if (!os_language_known) {
        os_language_known = true;
        const char* code = platform_seams.preferred_locale();
        if (code == nullptr || code[0] == '\0') {
            for (const char* var : {"LANGUAGE", "LC_ALL", "LANG"}) {
                const char* v = std::getenv(var);
                if (v != nullptr && v[0] != '\0') {
                    code = v;
                    break;
                }
            }
        }
        std::string first;
        if (code != nullptr) {
            // LANGUAGE may list several, separated by colons; the first is preferred.
            first = code;
            first = first.substr(0, first.find(':'));
        }
        // "C" and "POSIX" name no language.
        if (first.empty() || first == "C" || first == "POSIX" || first.rfind("C.", 0) == 0) {
            os_language = RuntimeString("English");
        } else {
            os_language = RuntimeString(language_name_of_iso(first.c_str()));
        }
    }
    return os_language;
}

RuntimeString get_game_language() {
    if (!forced_read) {
        forced_read = true;
        if (const char* v = std::getenv("TARVOKIN_FORCE_LANGUAGE")) forced_language = RuntimeString(v);
    }
    if (forced_language.length() != 0) return forced_language;
    const char* store = platform_seams.store_backend_language();
    if (store != nullptr && store[0] != '\0') return RuntimeString(store);
    return get_os_language();
}

void Manager::detect_language() {
    Frames& f = frames != nullptr ? *frames : the_frames;
    f.Platform = RuntimeString("pc");
    RuntimeString lang = get_game_language();
    std::string lower(lang.data(), lang.length());
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "brazilian") {
        lower = "portuguesebr";
    } else if (lower == "chinese") {
        lower = "simplifiedchinese";
    } else if (lower == "tchinese") {
        lower = "traditionalchinese";
    }
    f.SystemLanguage = RuntimeString(lower.c_str());
    f.SwapAB = 0.0;
    f.DemoSwitch = 0.0;
    f.BuildType = RuntimeString("Release");
}
