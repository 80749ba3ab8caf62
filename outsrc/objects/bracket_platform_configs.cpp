// BracketPlatform (object type 361): a small jump-through ledge that the Global sheet carries along
// a path of BracketTile markers. Numbers: 1 `NextTile` (the marker it travels to), 2
// `PathPaused`, 3 `TravelSpeed` (pixels per second). Slot 0 is the jump-through, slot 1 a
// disabled x wave (three draws all the same). Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Rectangles from the top right, round to the top left.
const float bracket_poly_0[] = {0.44827598f, -0.277778f,  0.44827598f, 0.27777797f,
                                -0.4482758f, 0.27777797f, -0.4482758f, -0.277778f};
const float bracket_poly_1[] = {0.44827598f, -0.11363646f, 0.44827598f, 0.11363654f,
                                -0.4482758f, 0.11363654f,  -0.4482758f, -0.11363646f};
const float bracket_poly_2[] = {0.44827598f, -0.1041668f,  0.44827598f, 0.104167014f,
                                -0.4482758f, 0.104167014f, -0.4482758f, -0.1041668f};
const float bracket_poly_3[] = {0.44827598f, -0.09803929f, 0.44827598f, 0.0980394f,
                                -0.4482758f, 0.0980394f,   -0.4482758f, -0.09803929f};
const float bracket_poly_4[] = {0.44827598f, -0.119047716f, 0.44827598f, 0.11904727f,
                                -0.4482758f, 0.11904727f,   -0.4482758f, -0.119047716f};
const float bracket_poly_5[] = {0.466667f,   -0.277778f,  0.466667f,   0.27777797f,
                                -0.4666665f, 0.27777797f, -0.4666665f, -0.277778f};
const float bracket_poly_6[] = {0.36363602f,  -0.3125f, 0.36363602f,  0.3125f,
                                -0.36363602f, 0.3125f,  -0.36363602f, -0.3125f};
const AnimationFrame bracket_frames_0[] = {
    {2206, 8, 0, 1.0f, nullptr, bracket_poly_0},
};
const AnimationFrame bracket_frames_1[] = {
    {2207, 8, 0, 1.0f, nullptr, bracket_poly_1}, {2208, 8, 0, 1.0f, nullptr, bracket_poly_1},
    {2209, 8, 0, 1.0f, nullptr, bracket_poly_1}, {2210, 8, 0, 1.0f, nullptr, bracket_poly_2},
    {2211, 8, 0, 1.0f, nullptr, bracket_poly_2}, {2212, 8, 0, 1.0f, nullptr, bracket_poly_2},
    {2213, 8, 0, 1.0f, nullptr, bracket_poly_3}, {2214, 8, 0, 1.0f, nullptr, bracket_poly_4},
    {2215, 8, 0, 1.0f, nullptr, bracket_poly_4}, {2216, 8, 0, 1.0f, nullptr, bracket_poly_4},
    {2217, 8, 0, 1.0f, nullptr, bracket_poly_4},
};
const AnimationFrame bracket_frames_2[] = {
    {2218, 8, 0, 1.0f, nullptr, bracket_poly_5},
};
const AnimationFrame bracket_frames_3[] = {
    {2219, 8, 0, 1.0f, nullptr, bracket_poly_6},
};
const AnimationEntry bracket_animations[] = {
    {"Default", 0, 12.0f, -1, 0, 1, bracket_frames_0},
    {"DefaultDrip", 0, 8.0f, 1, 0, 11, bracket_frames_1},
    {"Wide", 0, 12.0f, -1, 0, 1, bracket_frames_2},
    {"Bracket", 0, 12.0f, -1, 0, 1, bracket_frames_3},
};
const int32_t bracket_families[] = {family_Platforms, family_Actors, 0};
const JumpThruSettings bracket_jump_thru = {};
const WaveSettings bracket_wave = {.enabled = 0, .movement = 0, .period = 4.0, .magnitude = 50.0};
const BehaviourSlot bracket_slots[] = {{SlotKind::jump_thru, &bracket_jump_thru},
                                       {SlotKind::wave, &bracket_wave}};
// Numbers 0-3: unused, NextTile, PathPaused, TravelSpeed.
const double bracket_numbers_0[] = {0, 5, 0, 30};
const double bracket_numbers_1[] = {0, 0, 0, 30};
const double bracket_numbers_2[] = {0, 1, 0, 30};
const double bracket_numbers_3[] = {0, 1, 0, 60};
const double bracket_numbers_4[] = {0, 2, 0, 30};
const double bracket_numbers_5[] = {0, 3, 0, 30};
const double bracket_numbers_6[] = {0, 3, 0, 60};
const double bracket_numbers_7[] = {0, 4, 0, 30};
const double bracket_numbers_8[] = {0, 6, 0, 30};
const double bracket_numbers_9[] = {0, 7, 0, 30};
const double bracket_numbers_10[] = {0, 9, 0, 30};
const double bracket_numbers_11[] = {0, 10, 0, 30};
const double bracket_numbers_12[] = {0, 11, 0, 30};
const double bracket_numbers_13[] = {0, 12, 0, 30};
const double bracket_numbers_14[] = {0, 13, 0, 30};
const double bracket_numbers_15[] = {0, 14, 0, 30};
const double bracket_numbers_16[] = {0, 15, 0, 30};
const double bracket_numbers_17[] = {0, 16, 0, 30};
const double bracket_numbers_18[] = {0, 17, 0, 30};
const double bracket_numbers_19[] = {0, 18, 0, 30};
const double bracket_numbers_20[] = {0, 19, 0, 30};
const double bracket_numbers_21[] = {0, 20, 0, 30};
const double bracket_numbers_22[] = {0, 21, 0, 30};
const double bracket_numbers_23[] = {0, 22, 0, 30};
const double bracket_numbers_24[] = {0, 23, 0, 30};
const double bracket_numbers_25[] = {0, 24, 0, 30};
const double bracket_numbers_26[] = {0, 25, 0, 30};
const double bracket_numbers_27[] = {0, 26, 0, 30};
const double bracket_numbers_28[] = {0, 27, 0, 30};
const double bracket_numbers_29[] = {0, 28, 0, 30};
const double bracket_numbers_30[] = {0, 29, 0, 30};
const double bracket_numbers_31[] = {0, 30, 0, 30};
const double bracket_numbers_32[] = {0, 31, 0, 30};
const double bracket_numbers_33[] = {0, 32, 0, 30};
const double bracket_numbers_34[] = {0, 33, 0, 30};
const double bracket_numbers_35[] = {0, 34, 0, 30};
const double bracket_numbers_36[] = {0, 35, 0, 30};
const double bracket_numbers_37[] = {0, 36, 0, 30};

}  // namespace

const SpriteTypeInfo BracketPlatform_type_info = {type_BracketPlatform, 4, bracket_animations,
                                                  bracket_families};
// animation, width, height, numbers 0-3
#define BRACKET(anim, w, h, n)                                                             \
    {                                                                                      \
        .type = &BracketPlatform_type_info, .animation = &anim, .width = w, .height = h,   \
        .number_count = 4, .numbers = n, .behaviour_count = 2, .behaviours = bracket_slots \
    }
const SpriteConfig BracketPlatform_configs[BracketPlatform_config_count] = {
    BRACKET(text_Bracket, 22, 16, bracket_numbers_0),   // 1
    BRACKET(text_Default, 58, 18, bracket_numbers_1),   // 2
    BRACKET(text_Default, 58, 18, bracket_numbers_2),   // 3
    BRACKET(text_Default, 58, 18, bracket_numbers_3),   // 4
    BRACKET(text_Default, 58, 18, bracket_numbers_4),   // 5
    BRACKET(text_Default, 58, 18, bracket_numbers_5),   // 6
    BRACKET(text_Default, 58, 18, bracket_numbers_6),   // 7
    BRACKET(text_Default, 58, 18, bracket_numbers_7),   // 8
    BRACKET(text_Default, 58, 18, bracket_numbers_0),   // 9
    BRACKET(text_Default, 58, 18, bracket_numbers_8),   // 10
    BRACKET(text_Default, 58, 18, bracket_numbers_9),   // 11
    BRACKET(text_Default, 58, 18, bracket_numbers_10),  // 12
    BRACKET(text_Default, 58, 18, bracket_numbers_11),  // 13
    BRACKET(text_Default, 58, 18, bracket_numbers_12),  // 14
    BRACKET(text_Default, 58, 18, bracket_numbers_13),  // 15
    BRACKET(text_Default, 58, 18, bracket_numbers_14),  // 16
    BRACKET(text_Default, 58, 18, bracket_numbers_15),  // 17
    BRACKET(text_Default, 58, 18, bracket_numbers_16),  // 18
    BRACKET(text_Default, 58, 18, bracket_numbers_17),  // 19
    BRACKET(text_Default, 58, 18, bracket_numbers_18),  // 20
    BRACKET(text_Default, 58, 18, bracket_numbers_19),  // 21
    BRACKET(text_Default, 58, 18, bracket_numbers_20),  // 22
    BRACKET(text_Default, 58, 18, bracket_numbers_21),  // 23
    BRACKET(text_Default, 58, 18, bracket_numbers_22),  // 24
    BRACKET(text_Default, 58, 18, bracket_numbers_23),  // 25
    BRACKET(text_Default, 58, 18, bracket_numbers_24),  // 26
    BRACKET(text_Default, 58, 18, bracket_numbers_25),  // 27
    BRACKET(text_Default, 58, 18, bracket_numbers_26),  // 28
    BRACKET(text_Default, 58, 18, bracket_numbers_27),  // 29
    BRACKET(text_Default, 58, 18, bracket_numbers_28),  // 30
    BRACKET(text_Default, 58, 18, bracket_numbers_29),  // 31
    BRACKET(text_Default, 58, 18, bracket_numbers_30),  // 32
    BRACKET(text_Default, 58, 18, bracket_numbers_31),  // 33
    BRACKET(text_Default, 58, 18, bracket_numbers_32),  // 34
    BRACKET(text_Default, 58, 18, bracket_numbers_33),  // 35
    BRACKET(text_Default, 58, 18, bracket_numbers_34),  // 36
    BRACKET(text_Default, 58, 18, bracket_numbers_35),  // 37
    BRACKET(text_Default, 58, 18, bracket_numbers_36),  // 38
    BRACKET(text_Default, 58, 18, bracket_numbers_37),  // 39
};
#undef BRACKET
