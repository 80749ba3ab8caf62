// The screen-transition curtain, the stage-end flag and small stage sprites: Curtain, GoalFlag,
// ShopPrize, WormPiece, NaroPartA, SoupPot, SoundSpeaker and Emerger. One frame row: image id,
// polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

const int32_t image_point_1[] = {17};                // "imagepoint 1"
const int32_t pot_points[] = {17, 14};               // "imagepoint 1", "platform"
#define POINT_FRAME(id) {id, 8, 1, 1.0f, image_point_1, sprite_rect_polygon}

// ---- Curtain: two 640 x 360 halves, one each side of the screen -------------------------

// Frame 0 lies right of and below its position, frame 1 left of and below it.
const float curtain_left_poly[] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
const float curtain_right_poly[] = {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, -1.0f, 1.0f};
const AnimationFrame curtain_frames[] = {
    {2885, 8, 0, 1.0f, nullptr, curtain_left_poly},
    {2886, 8, 0, 1.0f, nullptr, curtain_right_poly},
};
const AnimationEntry curtain_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, curtain_frames}};
// Number 0: the curtain's state (1 opening, 2 closing); number 1: 1 while a transition runs.
const double curtain_numbers[] = {0.0, 0.0};

// ---- GoalFlag: the stage-end flag ---------------------------------------------------------

const float flag_poly[] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define FLAG(id) {id, 6, 0, 1.0f, nullptr, flag_poly}
#define FLAG_FOR(id, d) {id, 6, 0, d, nullptr, flag_poly}
const AnimationFrame flag_default_frames[] = {FLAG(2124), FLAG(2125), FLAG(2126), FLAG(2127),
                                              FLAG(2128)};
const AnimationFrame flag_unfurl_frames[] = {
    FLAG(2129), FLAG(2130), FLAG(2131), FLAG(2132), FLAG(2133), FLAG(2134), FLAG(2135),
    FLAG_FOR(2128, 1.5f), FLAG_FOR(2136, 2.0f), FLAG_FOR(2137, 2.0f), FLAG_FOR(2138, 2.0f),
    FLAG_FOR(2139, 2.0f), FLAG_FOR(2128, 2.0f),
};
const AnimationFrame flag_stop_frames[] = {FLAG(2140), FLAG(2141), FLAG(2142), FLAG(2143),
                                           FLAG(2144)};
const AnimationFrame flag_animation2_frames[] = {FLAG(2129), FLAG(2130), FLAG(2131), FLAG(2145),
                                                 FLAG(2146), FLAG(2147), FLAG(2135), FLAG(2128)};
#undef FLAG
#undef FLAG_FOR
const AnimationEntry flag_animations[] = {
    {"Default", 0, 12.0f, -1, 0, 5, flag_default_frames},
    {"Unfurl", 0, 24.0f, 1, 0, 13, flag_unfurl_frames},
    {"Stop", 0, 10.0f, -1, 0, 5, flag_stop_frames},
    {"Animation2", 0, 16.0f, 1, 0, 8, flag_animation2_frames},
};

// ---- ShopPrize: the prize on display, bobbing gently ------------------------------------------

const AnimationFrame prize_gold_key_frames[] = {POINT_FRAME(2882)};
const AnimationFrame prize_sticker_page_frames[] = {POINT_FRAME(2883)};
const AnimationFrame prize_cosmetic_frames[] = {POINT_FRAME(2884)};
const AnimationEntry prize_animations[] = {
    {"GoldKey", 0, 0.0f, 1, 0, 1, prize_gold_key_frames},
    {"StickerPage", 0, 0.0f, 1, 0, 1, prize_sticker_page_frames},
    {"Cosmetic", 0, 0.0f, 1, 0, 1, prize_cosmetic_frames},
};
const double one_zero[] = {0.0};
// A 1-unit vertical bob with a 2-second period.
const WaveSettings prize_bob = {.movement = 1, .period = 2.0f, .magnitude = 1.0f};
const BehaviourSlot prize_slots[] = {{SlotKind::wave, &prize_bob}};

// ---- WormPiece ----------------------------------------------------------------------------

const AnimationFrame worm_piece_frames[] = {POINT_FRAME(5765), POINT_FRAME(5766),
                                            POINT_FRAME(5767)};
const AnimationEntry worm_piece_animations[] = {
    {"Default", 1, 8.0f, -1, 0, 3, worm_piece_frames},
};

// ---- NaroPartA: a part of the final boss ------------------------------------------------------

const AnimationFrame naro_part_a_frames[] = {POINT_FRAME(7229)};
const AnimationEntry naro_part_a_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, naro_part_a_frames}};
const int32_t final_boss_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
// Effect chain 2 at position 0: red, green and blue factors.
const SpriteEffectParam white_colour[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

// ---- SoupPot: front and back halves of the soup pots --------------------------------------

#define POT(id) {id, 8, 2, 1.0f, pot_points, sprite_rect_polygon}
#define POT20(a)                                                                             \
    POT(a), POT(a + 1), POT(a + 2), POT(a + 3), POT(a + 4), POT(a + 5), POT(a + 6), POT(a + 7), \
        POT(a + 8), POT(a + 9), POT(a + 10), POT(a + 11), POT(a + 12), POT(a + 13),          \
        POT(a + 14), POT(a + 15), POT(a + 16), POT(a + 17), POT(a + 18), POT(a + 19)
const AnimationFrame pot_default_frames[] = {POT20(4448)};
const AnimationFrame pot_front_frames[] = {POT20(4468)};
const AnimationFrame pot_front2_frames[] = {POT20(4488)};
const AnimationFrame pot_back2_frames[] = {POT20(4508)};
const AnimationFrame pot_f_frames[] = {POT(4528)};
#undef POT20
#undef POT
const AnimationEntry pot_animations[] = {
    {"Default", 0, 8.0f, -1, 0, 20, pot_default_frames},
    {"Front", 0, 8.0f, -1, 0, 20, pot_front_frames},
    {"Front2", 0, 8.0f, -1, 0, 20, pot_front2_frames},
    {"Back2", 0, 8.0f, -1, 0, 20, pot_back2_frames},
    {"f", 0, 8.0f, -1, 0, 1, pot_f_frames},
};

// ---- SoundSpeaker: an invisible point that plays an ambient sound ---------------------------

const AnimationFrame speaker_frames[] = {RECT_FRAME(5670)};
const AnimationEntry speaker_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, speaker_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
// Volume offset in dB, looped, quieter with distance.
const double speaker_numbers[] = {4.0, 1.0, 1.0};

// ---- Emerger ------------------------------------------------------------------------------

#define RANGE_OF_22(a)                                                                           \
    RECT_FRAME(a), RECT_FRAME(a + 1), RECT_FRAME(a + 2), RECT_FRAME(a + 3), RECT_FRAME(a + 4),     \
        RECT_FRAME(a + 5), RECT_FRAME(a + 6), RECT_FRAME(a + 7), RECT_FRAME(a + 8),                \
        RECT_FRAME(a + 9), RECT_FRAME(a + 10), RECT_FRAME(a + 11), RECT_FRAME(a + 12),             \
        RECT_FRAME(a + 13), RECT_FRAME(a + 14), RECT_FRAME(a + 15), RECT_FRAME(a + 16),            \
        RECT_FRAME(a + 17), RECT_FRAME(a + 18), RECT_FRAME(a + 19), RECT_FRAME(a + 20),            \
        RECT_FRAME(a + 21)
const AnimationFrame emerger_emerge_frames[] = {RANGE_OF_22(1496)};
const AnimationFrame emerger_idle_frames[] = {RANGE_OF_22(1518), RECT_FRAME(1540)};
#undef RANGE_OF_22
const AnimationEntry emerger_animations[] = {
    {"Emerge", 0, 12.0f, 1, 0, 22, emerger_emerge_frames},
    {"Idle", 0, 12.0f, -1, 0, 23, emerger_idle_frames},
};
const int32_t hazards[] = {family_Hazards, 0};  // family 558
const double emerger_numbers[] = {1.0, 7400.0, 8080.0, 0.0, 1.0};
// Effect chain 3 at position 0: hue turned by 0.2, saturation and luminosity kept.
const SpriteEffectParam emerger_hue[] = {{0x00000, 0.2}, {0x10000, 1.0}, {0x20000, 1.0}};
// Moves nothing; the phase starts at a random point of the 5-second cycle.
const WaveSettings emerger_wave = {.period = 5.0f, .period_offset_random = 5.0,
                                   .magnitude = 128.0f};
const BehaviourSlot emerger_slots[] = {{SlotKind::wave, &emerger_wave}};

}  // namespace

#undef RECT_FRAME
#undef POINT_FRAME

const SpriteTypeInfo Curtain_type_info = {type_Curtain, 1, curtain_animations};
const SpriteConfig Curtain_configs[Curtain_config_count] = {
    {.type = &Curtain_type_info, .animation = &text_Default, .frame = 0, .width = 640,
     .height = 360, .number_count = 2, .numbers = curtain_numbers},
    {.type = &Curtain_type_info, .animation = &text_Default, .frame = 1, .width = 640,
     .height = 360, .number_count = 2, .numbers = curtain_numbers},
};

const SpriteTypeInfo GoalFlag_type_info = {type_GoalFlag, 4, flag_animations};
const SpriteConfig GoalFlag_configs[GoalFlag_config_count] = {
    {.type = &GoalFlag_type_info, .animation = &text_Stop, .width = 11, .height = 54},
};

const SpriteTypeInfo ShopPrize_type_info = {type_ShopPrize, 3, prize_animations};
const SpriteConfig ShopPrize_configs[ShopPrize_config_count] = {
    {.type = &ShopPrize_type_info, .animation = &text_Default, .width = 114, .height = 60,
     .number_count = 1, .numbers = one_zero, .behaviour_count = 1, .behaviours = prize_slots},
};

const SpriteTypeInfo WormPiece_type_info = {type_WormPiece, 1, worm_piece_animations};
const SpriteConfig WormPiece_configs[WormPiece_config_count] = {
    {.type = &WormPiece_type_info, .animation = &text_Default, .width = 74, .height = 40,
     .angle = -90, .collisions = false},
};

const SpriteTypeInfo NaroPartA_type_info = {type_NaroPartA, 1, naro_part_a_animations,
                                            final_boss_parts};
const SpriteConfig NaroPartA_configs[NaroPartA_config_count] = {
    {.type = &NaroPartA_type_info, .animation = &text_Default, .width = 30, .height = 78,
     .opacity = 0.58f, .angle = 90, .effect_bits = 32, .effect_param_count = 3,
     .effect_params = white_colour},
};

const SpriteTypeInfo SoupPot_type_info = {type_SoupPot, 5, pot_animations};
// Front parts (1 to 4) never overlap anything; each pairs with a back part at its position.
#define POT_ROW(start_frame, name, w, h, collides)                                          \
    {.type = &SoupPot_type_info, .animation = &name, .frame = start_frame, .width = w,     \
     .height = h, .collisions = collides}
const SpriteConfig SoupPot_configs[SoupPot_config_count] = {
    POT_ROW(8, text_Front, 143, 97, false),    POT_ROW(12, text_Front, 144, 94, false),
    POT_ROW(12, text_Front2, 144, 94, false),  POT_ROW(0, text_Front, 144, 108, false),
    POT_ROW(12, text_Back2, 200, 200, true),   POT_ROW(0, text_Default, 200, 200, true),
    POT_ROW(8, text_Default, 200, 200, true),
};
#undef POT_ROW

const SpriteTypeInfo SoundSpeaker_type_info = {type_SoundSpeaker, 1, speaker_animations,
                                               invisible_helpers};
const SpriteConfig SoundSpeaker_configs[SoundSpeaker_config_count] = {
    {.type = &SoundSpeaker_type_info, .animation = &text_Default, .width = 8, .height = 8,
     .visible = false, .number_count = 3, .numbers = speaker_numbers, .text_0 = &text_Fire},
};

const SpriteTypeInfo Emerger_type_info = {type_Emerger, 2, emerger_animations, hazards};
#define EMERGER(w)                                                                            \
    {.type = &Emerger_type_info, .animation = &text_Default, .width = w, .height = 80,       \
     .effect_bits = 48, .effect_param_count = 3, .effect_params = emerger_hue,               \
     .number_count = 5, .numbers = emerger_numbers, .behaviour_count = 1,                    \
     .behaviours = emerger_slots}
const SpriteConfig Emerger_configs[Emerger_config_count] = {EMERGER(-80), EMERGER(80)};
#undef EMERGER
