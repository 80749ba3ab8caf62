// Configurations of the menus' pieces: the main menu's sunken decoration, the save-slot frames
// and the interface icons of the menus, the heads-up display, the world map and the sticker
// book. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// ---- MainMenuDecorB: bobs one unit over 3 s; its angle wave starts switched off ---------------

const int32_t three_image_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
constexpr AnimationFrame sunken(uint16_t image) {
    return {image, 8, 3, 1.0f, three_image_points, sprite_rect_polygon};
}
const AnimationFrame decor_default_frames[] = {sunken(1696)};
const AnimationFrame decor_sunken_frames[] = {sunken(1697), sunken(1698), sunken(1699), sunken(1700),
                                              sunken(1701), sunken(1702), sunken(1703)};
const AnimationEntry decor_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, decor_default_frames},
    {"Sunken", 0, 6.0f, -1, 0, 7, decor_sunken_frames},
};
const double zero[] = {0};
const WaveSettings decor_bob = {.movement = WaveBehaviour::vertical, .period = 3, .magnitude = 1};
const WaveSettings decor_tilt = {
    .enabled = 0, .movement = WaveBehaviour::angle, .period = 3, .period_offset = 2, .magnitude = 1};
const BehaviourSlot decor_slots[] = {{SlotKind::wave, &decor_bob}, {SlotKind::wave, &decor_tilt}};

// ---- SaveSlotFrame: half a unit sideways over 1 s, each frame at its own point of the cycle ----

constexpr AnimationFrame slot_frame(uint16_t image) {
    return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon};
}
const AnimationFrame frame1_frames[] = {slot_frame(3161), slot_frame(3162), slot_frame(3163)};
const AnimationFrame frame2_frames[] = {slot_frame(3164), slot_frame(3165), slot_frame(3166)};
const AnimationFrame frame3_frames[] = {slot_frame(3167), slot_frame(3168), slot_frame(3169)};
const AnimationFrame option_frames[] = {slot_frame(3170), slot_frame(3171), slot_frame(3172)};
const AnimationEntry save_slot_animations[] = {
    {"Frame1", 0, 8.0f, -1, 0, 3, frame1_frames},
    {"Frame2", 0, 8.0f, -1, 0, 3, frame2_frames},
    {"Frame3", 0, 8.0f, -1, 0, 3, frame3_frames},
    {"Option", 0, 8.0f, -1, 0, 3, option_frames},
};
// Period offsets 0.8, 0.6, 0 and 0.2 s of configurations 1 to 4.
#define SWAY(offset) {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = offset, .magnitude = 0.5}
const WaveSettings sways[4] = {SWAY(0.8), SWAY(0.6), SWAY(0), SWAY(0.2)};
#undef SWAY
const BehaviourSlot sway_slots[4][1] = {{{SlotKind::wave, &sways[0]}},
                                        {{SlotKind::wave, &sways[1]}},
                                        {{SlotKind::wave, &sways[2]}},
                                        {{SlotKind::wave, &sways[3]}}};

// ---- UiIcon: which picture is the animation; value 0 is the number the events pick by --------

// Collision polygons: four corners (x1, y1), (x2, y1), (x2, y2), (x1, y2).
const float icon_polygon_0[] = {-0.121212006f, -0.121212006f, 0.121212006f, -0.121212006f, 0.121212006f, 0.121212006f, -0.121212006f, 0.121212006f};
const float icon_polygon_1[] = {-0.5f, -0.4893617f, 0.5f, -0.4893617f, 0.5f, 0.5106383f, -0.5f, 0.5106383f};
const float icon_polygon_2[] = {-0.4977778f, -0.4893617f, 0.50222224f, -0.4893617f, 0.50222224f, 0.5106383f, -0.4977778f, 0.5106383f};
const float icon_polygon_3[] = {-0.4955357f, -0.4893617f, 0.5044643f, -0.4893617f, 0.5044643f, 0.5106383f, -0.4955357f, 0.5106383f};
const float icon_polygon_4[] = {-0.26875f, -0.098214f, -0.29375002f, -0.098214f, -0.29375002f, -0.1875f, -0.26875f, -0.1875f};
const float icon_polygon_5[] = {0.33571386f, -0.08870897f, 0.30714285f, -0.08870897f, 0.30714285f, -0.16935495f, 0.33571386f, -0.16935495f};
const float icon_polygon_6[] = {0.32142898f, -0.08870897f, 0.292858f, -0.08870897f, 0.292858f, -0.16935495f, 0.32142898f, -0.16935495f};
const float icon_polygon_7[] = {-0.83928573f, -0.08333349f, -0.83928573f, -0.08333349f, -0.83928573f, -0.1590915f, -0.83928573f, -0.1590915f};
const float icon_polygon_8[] = {-0.8318584f, -0.08333349f, -0.8318584f, -0.08333349f, -0.8318584f, -0.1590915f, -0.8318584f, -0.1590915f};
const float icon_polygon_9[] = {-0.046666667f, -0.5f, 0.37000036f, -0.5f, 0.37000036f, 0.5f, -0.046666667f, 0.5f};
const float icon_polygon_10[] = {-0.112f, -0.5f, 0.888f, -0.5f, 0.888f, 0.5f, -0.112f, 0.5f};
const float icon_polygon_11[] = {-0.5416667f, -0.45f, 0.4583333f, -0.45f, 0.4583333f, 0.55f, -0.5416667f, 0.55f};
const float icon_polygon_12[] = {-0.5217391f, -0.4347826f, 0.47826087f, -0.4347826f, 0.47826087f, 0.56521744f, -0.5217391f, 0.56521744f};
const float icon_polygon_13[] = {-0.53571427f, -0.47826087f, 0.46428573f, -0.47826087f, 0.46428573f, 0.5217391f, -0.53571427f, 0.5217391f};
const float icon_polygon_14[] = {-0.53846157f, -0.53846157f, 0.46153843f, -0.53846157f, 0.46153843f, 0.46153843f, -0.53846157f, 0.46153843f};
const float icon_polygon_15[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float icon_polygon_16[] = {-0.52f, -0.53333336f, 0.48000002f, -0.53333336f, 0.48000002f, 0.46666664f, -0.52f, 0.46666664f};
const float icon_polygon_17[] = {-0.5f, -0.4347826f, 0.321429f, -0.4347826f, 0.321429f, 0.5652174f, -0.5f, 0.5652174f};
const float icon_polygon_18[] = {-0.9493671f, -0.6f, -0.8860759f, -0.6f, -0.8860759f, 0.057142973f, -0.9493671f, 0.057142973f};
const float icon_polygon_19[] = {-0.52f, -0.5769231f, 0.48000002f, -0.5769231f, 0.48000002f, 0.42307693f, -0.52f, 0.42307693f};
const float icon_polygon_20[] = {-0.15116279f, -0.375f, 0.1395352f, -0.375f, 0.1395352f, 0.27499998f, -0.15116279f, 0.27499998f};
const float icon_polygon_21[] = {-0.31578898f, -0.342105f, 0.34210497f, -0.342105f, 0.34210497f, 0.34210497f, -0.31578898f, 0.34210497f};
const float icon_polygon_22[] = {-0.31189018f, -0.31322187f, 0.33788186f, -0.31322187f, 0.33788186f, 0.3376121f, -0.31189018f, 0.3376121f};
const AnimationFrame icon_Pause_frames[] = {{2767, 8, 0, 1.0f, nullptr, icon_polygon_0}, {2768, 8, 0, 1.0f, nullptr, icon_polygon_0}, {2769, 8, 0, 1.0f, nullptr, icon_polygon_0}};
const AnimationFrame icon_SKBack_frames[] = {{2770, 8, 0, 1.0f, nullptr, icon_polygon_1}, {2771, 8, 0, 1.0f, nullptr, icon_polygon_2}, {2772, 8, 0, 1.0f, nullptr, icon_polygon_3}};
const AnimationFrame icon_LevelName0_frames[] = {{2773, 8, 0, 1.0f, nullptr, icon_polygon_4}};
const AnimationFrame icon_LevelName1_frames[] = {{2774, 8, 0, 1.0f, nullptr, icon_polygon_5}, {2775, 8, 0, 1.0f, nullptr, icon_polygon_5}, {2776, 8, 0, 1.0f, nullptr, icon_polygon_6}};
const AnimationFrame icon_LevelName2_frames[] = {{2777, 8, 0, 1.0f, nullptr, icon_polygon_7}, {2778, 8, 0, 1.0f, nullptr, icon_polygon_8}, {2779, 8, 0, 1.0f, nullptr, icon_polygon_8}};
const AnimationFrame icon_inputsGP_frames[] = {{2780, 8, 0, 1.0f, nullptr, icon_polygon_9}, {2781, 8, 0, 1.0f, nullptr, icon_polygon_10}, {2782, 8, 0, 1.0f, nullptr, icon_polygon_10}};
const AnimationFrame icon_Resolution_frames[] = {{2783, 8, 0, 1.0f, nullptr, icon_polygon_11}};
const AnimationFrame icon_Display_frames[] = {{2784, 8, 0, 1.0f, nullptr, icon_polygon_11}};
const AnimationFrame icon_SFX_frames[] = {{2785, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_BGM_frames[] = {{2785, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_Screenshake_frames[] = {{2786, 8, 0, 1.0f, nullptr, icon_polygon_13}};
const AnimationFrame icon_Language_frames[] = {{2787, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_Vibe_frames[] = {{2788, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_GameSpeed_frames[] = {{2789, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_MashSwitch_frames[] = {{2790, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_Credits_frames[] = {{2791, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_CoinUI_frames[] = {{2792, 8, 0, 1.0f, nullptr, icon_polygon_14}, {2793, 8, 0, 1.0f, nullptr, icon_polygon_14}, {2794, 8, 0, 1.0f, nullptr, icon_polygon_14}};
const AnimationFrame icon_SkullCoinUI0_frames[] = {{2795, 8, 0, 1.0f, nullptr, icon_polygon_15}};
const AnimationFrame icon_SkullCoinUI_frames[] = {{2796, 8, 0, 1.0f, nullptr, icon_polygon_15}, {2797, 8, 0, 1.0f, nullptr, icon_polygon_15}, {2798, 8, 0, 1.0f, nullptr, icon_polygon_15}};
const AnimationFrame icon_KeyUI_frames[] = {{2799, 8, 0, 1.0f, nullptr, icon_polygon_16}};
const AnimationFrame icon_GoldKeyUI_frames[] = {{2800, 8, 0, 1.0f, nullptr, icon_polygon_16}};
const AnimationFrame icon_Confirm_frames[] = {{2801, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_Back_frames[] = {{2801, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_ConfirmWide_frames[] = {{2802, 8, 0, 1.0f, nullptr, icon_polygon_17}};
const AnimationFrame icon_ConfirmSymbol_frames[] = {{2803, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_BackSymbol_frames[] = {{2804, 8, 0, 1.0f, nullptr, icon_polygon_12}};
const AnimationFrame icon_QRarrow_frames[] = {{2805, 8, 0, 1.0f, nullptr, icon_polygon_18}};
const AnimationFrame icon_TimeGold_frames[] = {{2806, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2807, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2808, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeSilver_frames[] = {{2809, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2810, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2811, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeBronze_frames[] = {{2812, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2813, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2814, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeGoldAlt_frames[] = {{2815, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2816, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2817, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeSilverAlt_frames[] = {{2818, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2819, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2820, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeBronzeAlt_frames[] = {{2821, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2822, 8, 0, 1.0f, nullptr, icon_polygon_19}, {2823, 8, 0, 1.0f, nullptr, icon_polygon_19}};
const AnimationFrame icon_TimeGoldR_frames[] = {{2824, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2825, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2826, 8, 0, 1.0f, nullptr, icon_polygon_20}};
const AnimationFrame icon_TimeSilverR_frames[] = {{2827, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2828, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2829, 8, 0, 1.0f, nullptr, icon_polygon_20}};
const AnimationFrame icon_TimeBronzeR_frames[] = {{2830, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2831, 8, 0, 1.0f, nullptr, icon_polygon_20}, {2832, 8, 0, 1.0f, nullptr, icon_polygon_20}};
const AnimationFrame icon_StickerSlot_frames[] = {{2833, 8, 0, 1.0f, nullptr, icon_polygon_21}, {2834, 8, 0, 1.0f, nullptr, icon_polygon_21}};
const AnimationFrame icon_RecordPlayer_frames[] = {{2835, 8, 0, 1.0f, nullptr, icon_polygon_22}};
const AnimationEntry icon_animations[] = {
    {"Pause", 0, 10.0f, -1, 0, 3, icon_Pause_frames},  // 0
    {"SKBack", 0, 10.0f, -1, 0, 3, icon_SKBack_frames},  // 1
    {"LevelName0", 0, 10.0f, -1, 0, 1, icon_LevelName0_frames},  // 2
    {"LevelName1", 0, 10.0f, -1, 0, 3, icon_LevelName1_frames},  // 3
    {"LevelName2", 0, 10.0f, -1, 0, 3, icon_LevelName2_frames},  // 4
    {"inputsGP", 0, 10.0f, -1, 0, 3, icon_inputsGP_frames},  // 5
    {"Resolution", 0, 5.0f, 1, 0, 1, icon_Resolution_frames},  // 6
    {"Display", 0, 5.0f, 1, 0, 1, icon_Display_frames},  // 7
    {"SFX", 0, 5.0f, 1, 0, 1, icon_SFX_frames},  // 8
    {"BGM", 0, 5.0f, 1, 0, 1, icon_BGM_frames},  // 9
    {"Screenshake", 0, 5.0f, 1, 0, 1, icon_Screenshake_frames},  // 10
    {"Language", 0, 5.0f, 1, 0, 1, icon_Language_frames},  // 11
    {"Vibe", 0, 5.0f, 1, 0, 1, icon_Vibe_frames},  // 12
    {"GameSpeed", 0, 5.0f, 1, 0, 1, icon_GameSpeed_frames},  // 13
    {"MashSwitch", 0, 5.0f, 1, 0, 1, icon_MashSwitch_frames},  // 14
    {"Credits", 0, 5.0f, 1, 0, 1, icon_Credits_frames},  // 15
    {"CoinUI", 0, 8.0f, -1, 0, 3, icon_CoinUI_frames},  // 16
    {"SkullCoinUI0", 0, 8.0f, -1, 0, 1, icon_SkullCoinUI0_frames},  // 17
    {"SkullCoinUI", 0, 8.0f, -1, 0, 3, icon_SkullCoinUI_frames},  // 18
    {"KeyUI", 0, 5.0f, 1, 0, 1, icon_KeyUI_frames},  // 19
    {"GoldKeyUI", 0, 5.0f, 1, 0, 1, icon_GoldKeyUI_frames},  // 20
    {"Confirm", 0, 5.0f, 1, 0, 1, icon_Confirm_frames},  // 21
    {"Back", 0, 5.0f, 1, 0, 1, icon_Back_frames},  // 22
    {"ConfirmWide", 0, 5.0f, 1, 0, 1, icon_ConfirmWide_frames},  // 23
    {"ConfirmSymbol", 0, 5.0f, 1, 0, 1, icon_ConfirmSymbol_frames},  // 24
    {"BackSymbol", 0, 5.0f, 1, 0, 1, icon_BackSymbol_frames},  // 25
    {"QRarrow", 0, 5.0f, 1, 0, 1, icon_QRarrow_frames},  // 26
    {"TimeGold", 0, 8.0f, -1, 0, 3, icon_TimeGold_frames},  // 27
    {"TimeSilver", 0, 8.0f, -1, 0, 3, icon_TimeSilver_frames},  // 28
    {"TimeBronze", 0, 8.0f, -1, 0, 3, icon_TimeBronze_frames},  // 29
    {"TimeGoldAlt", 0, 8.0f, -1, 0, 3, icon_TimeGoldAlt_frames},  // 30
    {"TimeSilverAlt", 0, 8.0f, -1, 0, 3, icon_TimeSilverAlt_frames},  // 31
    {"TimeBronzeAlt", 0, 8.0f, -1, 0, 3, icon_TimeBronzeAlt_frames},  // 32
    {"TimeGoldR", 0, 8.0f, -1, 0, 3, icon_TimeGoldR_frames},  // 33
    {"TimeSilverR", 0, 8.0f, -1, 0, 3, icon_TimeSilverR_frames},  // 34
    {"TimeBronzeR", 0, 8.0f, -1, 0, 3, icon_TimeBronzeR_frames},  // 35
    {"StickerSlot", 0, 0.0f, 1, 0, 2, icon_StickerSlot_frames},  // 36
    {"RecordPlayer", 0, 0.0f, 1, 0, 1, icon_RecordPlayer_frames},  // 37
};
// Value 0 of configuration k, row k - 1.
const double icon_numbers[][1] = {
    {3}, {3}, {100}, {100}, {100}, {0}, {100}, {100}, {100}, {501}, {502}, {503},
    {504}, {505}, {999}, {1}, {4}, {5}, {7}, {8}, {9}, {10}, {69}, {96},
    {101}, {102}, {2}, {3}, {3}, {3}, {3}, {3}, {900}, {6}, {903}, {901},
    {902}, {0}, {999}, {666}, {901}, {902}, {903}, {0}, {0}, {0}, {0},
};
// Slot 0: a pin, unpinned.
const BehaviourSlot icon_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo MainMenuDecorB_type_info = {type_MainMenuDecorB, 2, decor_animations};
const SpriteConfig MainMenuDecorB_configs[MainMenuDecorB_config_count] = {
    {.type = &MainMenuDecorB_type_info,
     .animation = &text_Sunken,
     .width = 224,
     .height = 195,
     .number_count = 1,
     .numbers = zero,
     .behaviour_count = 2,
     .behaviours = decor_slots},
};

const SpriteTypeInfo SaveSlotFrame_type_info = {type_SaveSlotFrame, 4, save_slot_animations};
#define SAVE_SLOT(k, name, start_frame, w, h)                                                     \
    {                                                                                            \
        .type = &SaveSlotFrame_type_info, .animation = &name, .frame = start_frame, .width = w, \
        .height = h, .behaviour_count = 1, .behaviours = sway_slots[(k) - 1]                     \
    }
const SpriteConfig SaveSlotFrame_configs[SaveSlotFrame_config_count] = {
    SAVE_SLOT(1, text_Option, 0, 201, 56),
    SAVE_SLOT(2, text_Frame3, 2, 306, 97),
    SAVE_SLOT(3, text_Frame1, 0, 306, 97),
    SAVE_SLOT(4, text_Frame2, 1, 306, 97),
};
#undef SAVE_SLOT

static_assert(std::size(icon_animations) == 38);
static_assert(std::size(icon_numbers) == UiIcon_config_count);
const SpriteTypeInfo UiIcon_type_info = {type_UiIcon, 38, icon_animations};
#define ICON(k, name, start_frame, w, h, ...)                                                    \
    {                                                                                            \
        .type = &UiIcon_type_info, .animation = &name, .frame = start_frame, .width = w,        \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 1, .numbers = icon_numbers[(k) - 1], \
        .behaviour_count = 1, .behaviours = icon_slots                                          \
    }
// k, initial animation as named (case ignored; "Default" gives "Pause"), frame, size; the
// comment is the group of layouts that place it.
const SpriteConfig UiIcon_configs[UiIcon_config_count] = {
    ICON(1, text_SkullCoinUI, 0, -20, 20),  // W
    ICON(2, text_CoinUI, 0, -13, 13),  // W
    ICON(3, text_CoinUI, 0, -13, 13),  // M
    ICON(4, text_CoinUI, 1, -13, 13),  // M
    ICON(5, text_CoinUI, 2, -13, 13),  // M
    ICON(6, text_CoinUI, 0, 13, 13),  // H
    ICON(7, text_SkullCoinUI, 0, 20, 20),  // M
    ICON(8, text_SkullCoinUI, 1, 20, 20),  // M
    ICON(9, text_SkullCoinUI, 2, 20, 20),  // M
    ICON(10, text_SkullCoinUI0, 0, 20, 20),  // H
    ICON(11, text_SkullCoinUI0, 0, 20, 20),  // H
    ICON(12, text_SkullCoinUI0, 0, 20, 20),  // H
    ICON(13, text_SkullCoinUI0, 0, 20, 20),  // H
    ICON(14, text_SkullCoinUI0, 0, 20, 20),  // H
    ICON(15, text_SkullcoinUI, 0, 20, 20, .visible = false),  // H
    ICON(16, text_Language, 0, 23, 23),  // O
    ICON(17, text_SFX, 0, 23, 23),  // O
    ICON(18, text_BGM, 0, 23, 23),  // O
    ICON(19, text_Vibe, 0, 23, 23),  // O
    ICON(20, text_GameSpeed, 0, 23, 23),  // O
    ICON(21, text_MashSwitch, 0, 23, 23),  // O
    ICON(22, text_Credits, 0, 23, 23),  // O
    ICON(23, text_ConfirmSymbol, 0, 23, 23),  // C
    ICON(24, text_BackSymbol, 0, 23, 23),  // C
    ICON(25, text_ConfirmSymbol, 0, 23, 23),  // H
    ICON(26, text_BackSymbol, 0, 23, 23),  // H
    ICON(27, text_Resolution, 0, 24, 20),  // O
    ICON(28, text_Display, 0, 24, 20),  // O
    ICON(29, text_GoldKeyUI, 0, 25, 15),  // W
    ICON(30, text_TimeBronze, 2, 25, 26),  // W
    ICON(31, text_TimeGold, 0, 25, 26),  // W
    ICON(32, text_TimeSilver, 1, 25, 26),  // W
    ICON(33, text_TimeGoldAlt, 2, 25, 26, .visible = false),  // H
    ICON(34, text_Screenshake, 0, 28, 23),  // O
    ICON(35, text_StickerSlot, 0, 38, 38, .angle = -90),  // W
    ICON(36, text_StickerSlot, 0, 38, 38),  // W
    ICON(37, text_StickerSlot, 0, 38, 38, .angle = 90),  // W
    ICON(38, text_Default, 0, 66, 66),  // H
    ICON(39, text_QRarrow, 0, 79, 35),  // M
    ICON(40, text_RecordPlayer, 0, 81, 41),  // S
    ICON(41, text_TimeGoldR, 0, 86, 40, .visible = false),  // H
    ICON(42, text_TimeSilverR, 1, 86, 40, .visible = false),  // H
    ICON(43, text_TimeBronzeR, 2, 86, 40, .visible = false),  // H
    ICON(44, text_LevelName2, 0, 112, 33),  // H
    ICON(45, text_LevelName1, 0, 140, 31),  // H
    ICON(46, text_LevelName0, 0, 160, 28),  // H
    ICON(47, text_SKBack, 0, 224, 47),  // H
};
#undef ICON
