// Full-screen pictures and overlays of the title cards, menus and credits: the animation tables
// and configuration rows of MapButtonPrompt, LanguageScreen, QelmutLogo, CreditsDecor,
// TitleCardsDecor, ScreenMask and OptionsTab. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

// ---- MapButtonPrompt: the world map's selection marker ------------------------------------

const AnimationFrame map_button_prompt_frames[] = {RECT_FRAME(3768)};
const AnimationEntry map_button_prompt_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, map_button_prompt_frames},
};

// Number 0 is the column and number 1 the row of the grid cell it marks.
const double map_button_prompt_numbers[] = {0.0, 0.0};

// ---- LanguageScreen: one still frame per language, in the order of the language numbers ----

const AnimationFrame language_screen_frames[] = {
    RECT_FRAME(3444), RECT_FRAME(3445), RECT_FRAME(3446), RECT_FRAME(3447), RECT_FRAME(3448),
    RECT_FRAME(3449), RECT_FRAME(3450), RECT_FRAME(3451), RECT_FRAME(3452), RECT_FRAME(3453),
    RECT_FRAME(3454), RECT_FRAME(3455), RECT_FRAME(3456), RECT_FRAME(3457),
};
const AnimationEntry language_screen_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 14, language_screen_frames},
};

// ---- QelmutLogo: the studio logo ------------------------------------------------------------

const AnimationFrame qelmut_logo_frames[] = {RECT_FRAME(3319)};
const AnimationEntry qelmut_logo_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, qelmut_logo_frames},
};

// ---- CreditsDecor and TitleCardsDecor: card artwork ----------------------------------------

const AnimationFrame credits_decor_default_frames[] = {RECT_FRAME(3440)};
const AnimationFrame credits_decor_temp_frames[] = {RECT_FRAME(3441)};
const AnimationEntry credits_decor_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, credits_decor_default_frames},
    {"Temp", 0, 5.0f, 1, 0, 1, credits_decor_temp_frames},
};

const AnimationFrame title_cards_decor_frames[] = {RECT_FRAME(3442)};
const AnimationEntry title_cards_decor_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, title_cards_decor_frames},
};

// ---- ScreenMask: a screen-sized overlay through the hue/saturation/luminosity effect --------

const AnimationFrame screen_mask_frames[] = {RECT_FRAME(9393), RECT_FRAME(9394)};
const AnimationEntry screen_mask_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, screen_mask_frames},
};

// Effect chain 3 with additive blending; configuration 9 blends normally (48).
constexpr uint64_t screen_mask_additive = 49;
constexpr uint64_t screen_mask_normal = 48;
// Hue rotation, saturation and luminosity of the effect at chain position 0, in that order.
#define SCREEN_MASK_PARAMS(name, hue, saturation, luminosity)                          \
    const SpriteEffectParam name[] = {{0x00000, hue}, {0x10000, saturation}, {0x20000, luminosity}};
SCREEN_MASK_PARAMS(screen_mask_plain, 0.0, 1.0, 1.0)
SCREEN_MASK_PARAMS(screen_mask_boss, 0.2, 1.0, 0.6)
SCREEN_MASK_PARAMS(screen_mask_saturated, 0.0, 2.0, 1.0)
SCREEN_MASK_PARAMS(screen_mask_old, 0.3, 1.3, 0.8)
#undef SCREEN_MASK_PARAMS

// Number 0, which no event reads.
const double screen_mask_numbers[] = {0.0};

// ---- OptionsTab: the two tabs of the options screen, found by the name in text 0 ----------

// 0.64 of the image wide, the whole image high, about its centre.
const float options_tab_poly[] = {-0.32f, -0.5f, 0.32f, -0.5f, 0.32f, 0.5f, -0.32f, 0.5f};
const AnimationFrame options_tab_frames[] = {
    {3173, 8, 0, 1.0f, nullptr, options_tab_poly},
    {3174, 8, 0, 1.0f, nullptr, options_tab_poly},
    {3175, 8, 0, 1.0f, nullptr, options_tab_poly},
};
const AnimationEntry options_tab_animations[] = {
    {"Default", 0, 10.0f, -1, 0, 3, options_tab_frames},
};

}  // namespace

#undef RECT_FRAME

const SpriteTypeInfo MapButtonPrompt_type_info = {type_MapButtonPrompt, 1,
                                                  map_button_prompt_animations};
const SpriteConfig MapButtonPrompt_configs[MapButtonPrompt_config_count] = {
    {.type = &MapButtonPrompt_type_info, .animation = &text_Default, .width = 38, .height = 38,
     .number_count = 2, .numbers = map_button_prompt_numbers},
};

const SpriteTypeInfo LanguageScreen_type_info = {type_LanguageScreen, 1,
                                                 language_screen_animations};
// The whole internal screen, showing English until the title-card events choose a language.
const SpriteConfig LanguageScreen_configs[LanguageScreen_config_count] = {
    {.type = &LanguageScreen_type_info, .animation = &text_Default, .width = 640, .height = 360},
};

const SpriteTypeInfo QelmutLogo_type_info = {type_QelmutLogo, 1, qelmut_logo_animations};
const SpriteConfig QelmutLogo_configs[QelmutLogo_config_count] = {
    {.type = &QelmutLogo_type_info, .animation = &text_Default, .width = 233.89174f,
     .height = 77.696915f},
    // The title cards fade it in from here.
    {.type = &QelmutLogo_type_info, .animation = &text_Default, .width = 1168, .height = 388,
     .opacity = 0.3f},
};

const SpriteTypeInfo CreditsDecor_type_info = {type_CreditsDecor, 2, credits_decor_animations};
const SpriteConfig CreditsDecor_configs[CreditsDecor_config_count] = {
    {.type = &CreditsDecor_type_info, .animation = &text_Default, .width = 157.9172f,
     .height = 71.486824f},
    {.type = &CreditsDecor_type_info, .animation = &text_Default, .width = 391, .height = 177},
};

const SpriteTypeInfo TitleCardsDecor_type_info = {type_TitleCardsDecor, 1,
                                                  title_cards_decor_animations};
const SpriteConfig TitleCardsDecor_configs[TitleCardsDecor_config_count] = {
    {.type = &TitleCardsDecor_type_info, .animation = &text_Default, .width = 100, .height = 31},
};

const SpriteTypeInfo ScreenMask_type_info = {type_ScreenMask, 1, screen_mask_animations};
#define SCREEN_MASK(start_frame, w, h, alpha, turn, bits, params)                               \
    {.type = &ScreenMask_type_info, .animation = &text_Default, .frame = start_frame, .width = w, \
     .height = h, .opacity = alpha, .angle = turn, .effect_bits = bits,                        \
     .effect_param_count = 3, .effect_params = params, .number_count = 1,                      \
     .numbers = screen_mask_numbers}
const SpriteConfig ScreenMask_configs[ScreenMask_config_count] = {
    SCREEN_MASK(0, -640, 360, 0.3f, 0, screen_mask_additive, screen_mask_plain),       // 1
    SCREEN_MASK(0, 640, -360, 0.2f, 0, screen_mask_additive, screen_mask_plain),       // 2
    SCREEN_MASK(1, 640, 360, 0.1f, 0, screen_mask_additive, screen_mask_plain),        // 3
    SCREEN_MASK(0, 640, 360, 0.2f, 0, screen_mask_additive, screen_mask_plain),        // 4
    SCREEN_MASK(1, 640, 360, 0.2f, 0, screen_mask_additive, screen_mask_plain),        // 5
    SCREEN_MASK(0, 640, 360, 0.2f, 0, screen_mask_additive, screen_mask_boss),         // 6
    SCREEN_MASK(1, 640, 360, 0.4f, 0, screen_mask_additive, screen_mask_plain),        // 7
    SCREEN_MASK(0, 640, 360, 0.6f, 0, screen_mask_additive, screen_mask_saturated),    // 8
    SCREEN_MASK(0, 640, 360, 1.0f, 0, screen_mask_normal, screen_mask_plain),          // 9
    SCREEN_MASK(0, 640, 360, 0.2f, 180, screen_mask_additive, screen_mask_old),        // 10
};
#undef SCREEN_MASK

const SpriteTypeInfo OptionsTab_type_info = {type_OptionsTab, 1, options_tab_animations};
const SpriteConfig OptionsTab_configs[OptionsTab_config_count] = {
    {.type = &OptionsTab_type_info, .animation = &text_Default, .frame = 0, .width = 200,
     .height = 26, .text_0 = &text_ControlTab},
    {.type = &OptionsTab_type_info, .animation = &text_Default, .frame = 1, .width = 200,
     .height = 26, .text_0 = &text_OptionTab},
};
