#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/frames/frames.h"
#include "runtime/language/language.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

namespace {

TEST(Language, IsoCodesMapToLanguageNames) {
    struct Case { const char* code; const char* name; };
    const Case cases[] = {
        {"en-US", "English"}, {"pt-BR", "Brazilian"}, {"pt-PT", "Portuguese"}, {"pt", "Portuguese"},
        {"zh-CN", "Chinese"}, {"zh-TW", "TChinese"}, {"zh-HK", "TChinese"}, {"zh-Hant-TW", "TChinese"},
        {"zh-Hans", "Chinese"}, {"es-MX", "Latam"}, {"es-419", "Latam"}, {"es-ES", "Spanish"},
        {"es_US.UTF-8", "Latam"}, {"de_DE.UTF-8", "German"}, {"de", "German"}, {"gsw", "German"},
        {"fil-PH", "Filipino"}, {"nb-NO", "Norwegian"}, {"ja_JP", "Japanese"}, {"C", "English"},
        {"", "English"}, {"x", "English"}, {"qq-ZZ", "English"}, {"FR-fr", "French"},
        {"tr_TR.ISO-8859-9", "Turkish"}, {"abcdefghijklmnopqrstuvwxyz", "English"},
    };
    for (const Case& c : cases) EXPECT_STREQ(language_name_of_iso(c.code), c.name) << c.code;
    EXPECT_STREQ(language_name_of_iso(nullptr), "English");
}

struct DetectTest : ::testing::Test {
    PlatformSeams saved = platform_seams;
    Frames* saved_frames = the_manager.frames;
    void SetUp() override {
        unsetenv("TARVOKIN_FORCE_LANGUAGE");
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
        reset_language_cache();
        the_manager.frames = &the_frames;
    }
    void TearDown() override {
        platform_seams = saved;
        unsetenv("TARVOKIN_FORCE_LANGUAGE");
        reset_language_cache();
        the_manager.frames = saved_frames;
    }
    std::string detected() {
        the_manager.detect_language();
        return std::string(the_frames.SystemLanguage.data(), the_frames.SystemLanguage.length());
    }
};

TEST_F(DetectTest, ForcedLanguageWinsAndIsLowerCasedAndRenamed) {
    struct Case { const char* forced; const char* language; };
    for (Case c : {Case{"French", "french"}, Case{"Chinese", "simplifiedchinese"},
                   Case{"TChinese", "traditionalchinese"}, Case{"BRAZILIAN", "portuguesebr"},
                   Case{"dutch", "dutch"}}) {
        reset_language_cache();
        setenv("TARVOKIN_FORCE_LANGUAGE", c.forced, 1);
        platform_seams.store_backend_language = [] { return "German"; };
        EXPECT_EQ(detected(), c.language) << c.forced;
    }
    EXPECT_EQ(std::string(the_frames.Platform.data(), the_frames.Platform.length()), "pc");
    EXPECT_EQ(std::string(the_frames.BuildType.data(), the_frames.BuildType.length()), "Release");
    EXPECT_EQ(the_frames.SwapAB, 0.0);
}

TEST_F(DetectTest, EmptyForcedLanguageFallsToTheStoreThenTheSystem) {
    setenv("TARVOKIN_FORCE_LANGUAGE", "", 1);
    platform_seams.store_backend_language = [] { return "Latam"; };
    EXPECT_EQ(detected(), "latam");
    platform_seams.store_backend_language = [] { return ""; };
    platform_seams.preferred_locale = [] { return "zh-Hant-TW"; };
    EXPECT_EQ(detected(), "traditionalchinese");
}

TEST_F(DetectTest, SystemLanguageComesFromTheEnvironmentWhenThePlatformHasNone) {
    struct Case { const char* var; const char* value; const char* language; };
    const Case cases[] = {
        {"LANG", "pt_BR.UTF-8", "portuguesebr"}, {"LC_ALL", "C", "english"},
        {"LANGUAGE", "es_MX:es", "latam"}, {"LANG", "", "english"},
    };
    for (const Case& c : cases) {
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
        setenv(c.var, c.value, 1);
        reset_language_cache();
        EXPECT_EQ(detected(), c.language) << c.var << "=" << c.value;
    }
    // Worked out once: later changes are not seen.
    setenv("LANG", "ko_KR", 1);
    EXPECT_EQ(detected(), "english");
}
}  // namespace
