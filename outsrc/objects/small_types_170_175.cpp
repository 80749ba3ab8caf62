// StickerbookPage (object type 170), the sticker book's pointer (numbers 0-7 its state, 6 its
// speed); SecretStone (175), the five-frame crumble where a wall breaks; Stage42DecorB (172),
// NaroPart173 (173) and DrillRocketGlow (174). One frame row: image id, polygon floats,
// image-point count, relative duration, image-point ids, collision polygon (fractions of the
// image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// ---- StickerbookPage ---------------------------------------------------------------------------

const float pointer_square[] = {-0.09375f, -0.09375f, 0.09375f, -0.09375f,
                                0.09375f,  0.09375f,  -0.09375f, 0.09375f};
const float pointer_hand[] = {-0.358173f, -0.128472f, 0.204327f, -0.128472f,
                              0.204327f,  0.684028f,  -0.358173f, 0.684028f};
#define POINTER(id) {id, 8, 0, 1.0f, nullptr, pointer_square}
const AnimationFrame pointer_frames[] = {POINTER(5795), POINTER(5796), POINTER(5797), POINTER(5798),
                                         POINTER(5799)};
#undef POINTER
const AnimationFrame pointer_hand_frames[] = {{5800, 8, 0, 1.0f, nullptr, pointer_hand}};
// "Default" runs forwards and backwards for ever.
const AnimationEntry pointer_animations[] = {{"Default", 1, 8.0f, -1, 0, 5, pointer_frames},
                                             {"Animation2", 0, 8.0f, -1, 0, 1, pointer_hand_frames}};
const double pointer_numbers[] = {0, 0, 0, 0, 0, 0, 200, 0};

// ---- SecretStone -------------------------------------------------------------------------------

// A hexagon (-a, -b), (a, -b), (c, 0), (a, b), (-a, b), (-c, 0) that shrinks frame by frame.
#define HEXAGON(name, a, b, c) \
    const float name[] = {-(a), -(b), (a), -(b), (c), 0.0f, (a), (b), -(a), (b), -(c), 0.0f};
HEXAGON(stone_0, 0.25f, 0.4375f, 0.479167f)
HEXAGON(stone_1, 0.222223f, 0.388889f, 0.425926f)
HEXAGON(stone_2, 0.193548f, 0.355933f, 0.370968f)
HEXAGON(stone_3, 0.171429f, 0.313433f, 0.328572f)
HEXAGON(stone_4_first, 0.15f, 0.2625f, 0.2875f)
HEXAGON(stone_4, 0.146341f, 0.265823f, 0.280488f)
#undef HEXAGON
#define CRUMBLE(a, last)                                                                        \
    {a, 12, 0, 1.0f, nullptr, stone_0}, {a + 1, 12, 0, 1.0f, nullptr, stone_1},                 \
        {a + 2, 12, 0, 1.0f, nullptr, stone_2}, {a + 3, 12, 0, 1.0f, nullptr, stone_3},         \
        {a + 4, 12, 0, 1.0f, nullptr, last}
const AnimationFrame stone1_frames[] = {CRUMBLE(9008, stone_4_first)};
const AnimationFrame stone2_frames[] = {CRUMBLE(9013, stone_4)};
const AnimationFrame stone3_frames[] = {CRUMBLE(9018, stone_4)};
const AnimationFrame stone5_frames[] = {CRUMBLE(9023, stone_4)};
#undef CRUMBLE
const AnimationEntry stone_animations[] = {{"Stone1", 0, 16.0f, 1, 0, 5, stone1_frames},
                                           {"Stone2", 0, 16.0f, 1, 0, 5, stone2_frames},
                                           {"Stone3", 0, 16.0f, 1, 0, 5, stone3_frames},
                                           {"Stone5", 0, 16.0f, 1, 0, 5, stone5_frames}};

// ---- Stage42DecorB, NaroPart173, DrillRocketGlow -----------------------------------------------

const float decor_box[] = {-0.556701f, -0.611111f, 0.443299f, -0.611111f,
                           0.443299f,  0.388889f,  -0.556701f, 0.388889f};
const AnimationFrame decor_frames[] = {{5524, 8, 0, 1.0f, nullptr, decor_box},
                                       {5525, 8, 0, 1.0f, nullptr, decor_box}};
const AnimationEntry decor_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, decor_frames}};

const int32_t image_point_1[] = {17};  // "imagepoint 1"
const float part_box[] = {-0.52381f, 0.42f, -0.52381f, -0.42f, 0.47619f, -0.42f, 0.47619f, 0.42f};
const AnimationFrame part_frames[] = {{6983, 8, 1, 1.0f, image_point_1, part_box}};
const AnimationEntry part_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, part_frames}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

const AnimationFrame glow_frames[] = {{394, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry glow_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, glow_frames}};

}  // namespace

const SpriteTypeInfo StickerbookPage_type_info = {type_StickerbookPage, 2, pointer_animations};
const SpriteConfig StickerbookPage_configs[StickerbookPage_config_count] = {
    {.type = &StickerbookPage_type_info, .animation = &text_Default, .width = 32, .height = 32,
     .number_count = 8, .numbers = pointer_numbers},
};

// "Default" is not a stone's: it starts on "Stone1".
const SpriteTypeInfo SecretStone_type_info = {type_SecretStone, 4, stone_animations};
const SpriteConfig SecretStone_configs[SecretStone_config_count] = {
    {.type = &SecretStone_type_info, .animation = &text_Default, .width = 48, .height = 48},
};

const SpriteTypeInfo Stage42DecorB_type_info = {type_Stage42DecorB, 1, decor_animations};
#define DECOR(start, w, alpha)                                                                  \
    {.type = &Stage42DecorB_type_info, .animation = &text_Default, .frame = start, .width = w,  \
     .height = 36, .opacity = alpha}
const SpriteConfig Stage42DecorB_configs[Stage42DecorB_config_count] = {
    DECOR(0, -194, 0.5f), DECOR(1, -194, 0.5f), DECOR(0, -194, 1), DECOR(0, 194, 1), DECOR(1, 194, 1),
};
#undef DECOR

const SpriteTypeInfo NaroPart173_type_info = {type_NaroPart173, 1, part_animations, naro_parts};
const SpriteConfig NaroPart173_configs[NaroPart173_config_count] = {
    {.type = &NaroPart173_type_info, .animation = &text_Default, .width = 126, .height = 100,
     .opacity = 0.9f, .angle = 90, .effect_bits = 0x20, .effect_param_count = 3,
     .effect_params = tint_white},
};

const SpriteTypeInfo DrillRocketGlow_type_info = {type_DrillRocketGlow, 1, glow_animations};
const SpriteConfig DrillRocketGlow_configs[DrillRocketGlow_config_count] = {
    {.type = &DrillRocketGlow_type_info, .animation = &text_Default, .width = 32, .height = 32,
     .opacity = 0.5f, .effect_bits = 1},
};
