// TownBuilding (object type 188): still pictures of town buildings that the boss sheets hang on
// chains and drop; numbers 0 (the building's number in the 2-Boss script) and 1 (the stage of
// its fall). NarlingSpawner (object type 187): background spawners that rock on their angle and
// keep their spawn cycle in numbers 0 to 9. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- TownBuilding ------------------------------------------------------------------------------

const int32_t image_point_1[] = {17};  // "imagepoint 1"
const float building_box[] = {-0.4873f, -0.4773f, 0.4873f, -0.4773f, 0.4873f, 0.4773f, -0.4873f, 0.4773f};
#define BUILDING_FRAME(id) {id, 8, 1, 1.0f, image_point_1, building_box}
const AnimationFrame default_frames[] = {BUILDING_FRAME(5321), BUILDING_FRAME(5322), BUILDING_FRAME(5323),
                                         BUILDING_FRAME(5324), BUILDING_FRAME(5325)};
const AnimationFrame small_frames[] = {BUILDING_FRAME(5326)};
const AnimationFrame open_frames[] = {BUILDING_FRAME(5327), BUILDING_FRAME(5328)};
const AnimationFrame alt_frames[] = {BUILDING_FRAME(5329), BUILDING_FRAME(5330)};
const AnimationFrame mint_frames[] = {BUILDING_FRAME(5331), BUILDING_FRAME(5332), BUILDING_FRAME(5333),
                                      BUILDING_FRAME(5334)};
#undef BUILDING_FRAME
const AnimationEntry building_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 5, default_frames}, {"Small", 0, 0.0f, 1, 0, 1, small_frames},
    {"Open", 0, 0.0f, 1, 0, 2, open_frames},       {"Alt", 0, 0.0f, 1, 0, 2, alt_frames},
    {"Mint", 0, 0.0f, 1, 0, 4, mint_frames},
};
const double building_0_0[] = {0, 0, 0};
const double building_1_2[] = {1, 2, 0};
const double building_2_2[] = {2, 2, 0};
const double building_3_2[] = {3, 2, 0};
const double building_4_2[] = {4, 2, 0};
const double building_5_1[] = {5, 1, 0};
const double building_6_1[] = {6, 1, 0};
const BehaviourSlot building_slots[] = {{SlotKind::pin}};

// ---- NarlingSpawner ----------------------------------------------------------------------------

const int32_t four_points[] = {17, 18, 19, 20};  // "imagepoint 1" to "imagepoint 4"
const float spawner_hexagon[] = {-0.3f, -0.5f, 0.3f, -0.5f, 0.5f, 0.0f, 0.3f, 0.5f, -0.3f, 0.5f, -0.5f, 0.0f};
#define SPAWNER_FRAME(id) {id, 12, 4, 1.0f, four_points, spawner_hexagon}
const AnimationFrame spawner_default_frames[] = {SPAWNER_FRAME(147)};
const AnimationFrame shake1_frames[] = {SPAWNER_FRAME(147), SPAWNER_FRAME(148), SPAWNER_FRAME(149),
                                        SPAWNER_FRAME(150), SPAWNER_FRAME(151), SPAWNER_FRAME(152),
                                        SPAWNER_FRAME(153), SPAWNER_FRAME(147)};
const AnimationFrame shake2_frames[] = {SPAWNER_FRAME(154), SPAWNER_FRAME(155), SPAWNER_FRAME(156),
                                        SPAWNER_FRAME(157), SPAWNER_FRAME(158), SPAWNER_FRAME(159),
                                        SPAWNER_FRAME(160), SPAWNER_FRAME(161)};
#undef SPAWNER_FRAME
const AnimationEntry spawner_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, spawner_default_frames},
    {"Shake1", 0, 16.0f, 1, 0, 8, shake1_frames},
    {"Shake2", 0, 16.0f, 1, 0, 8, shake2_frames},
};
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
// Rocks 1 to 2 degrees either way every 4 to 6 s, from a random point of its cycle.
const WaveSettings spawner_rock = {.movement = 5, .period = 4, .period_random = 2,
                                   .period_offset_random = 4, .magnitude = 1, .magnitude_random = 1};
const BehaviourSlot spawner_slots[] = {{SlotKind::wave, &spawner_rock}};
const double spawner_1[] = {0, 1, 0, 0, 0, 0, 3, 0, 0, 18};
const double spawner_2[] = {0, 1, 0.25, 0, 0, 0, 3, 0, 0, 18};
const double spawner_3[] = {0, 1, 0.7, 0, 0, 0, 3, 0, 0, 18};
const double spawner_4[] = {0, 1, 0, 0, 0, 0, 3, 0, 1, 18};
const double spawner_5[] = {0, 1, 0, 0, 0, 0, 3, 112, 0, 18};
const double spawner_6[] = {0, 1, 0, 0, 0, 0, 3, 112, 1, 18};
const double spawner_7[] = {0, 1, 0.5, 0, 0, 0, 3, 0, 0, 18};
const double spawner_8[] = {0, 1, 1, 0, 0, 0, 3, 0, 0, 18};
const double spawner_9[] = {1, 1, 0, 0, 0, 0, 3, 0, 0, 18};
const double spawner_10[] = {1, 1, 0, 0, 0, 0, 3, 1, 1, 18};

}  // namespace

const SpriteTypeInfo TownBuilding_type_info = {type_TownBuilding, 5, building_animations};
const SpriteTypeInfo NarlingSpawner_type_info = {type_NarlingSpawner, 3, spawner_animations};

#define BUILDING(anim, start, w, h, a, collide, nums)                                           \
    {.type = &TownBuilding_type_info, .animation = &anim, .frame = start, .width = w,           \
     .height = h, .angle = a, .collisions = collide, .number_count = 3,                         \
     .numbers = building_##nums, .behaviour_count = 1, .behaviours = building_slots}
const SpriteConfig TownBuilding_configs[TownBuilding_config_count] = {
    BUILDING(text_Default, 3, -158, 132, -3.5f, true, 6_1),  // 1: 2-Boss: PX3 x1
    BUILDING(text_Default, 0, -158, 132, 0, false, 0_0),  // 2: 3-Boss: StageBG x1
    BUILDING(text_Default, 0, -158, 132, 0, true, 0_0),  // 3: 4-2: StageBG x2
    BUILDING(text_Default, 1, -158, 132, 0, true, 0_0),  // 4: 4-2: StageBG x2
    BUILDING(text_Default, 2, -158, 132, 0, true, 0_0),  // 5: 4-2: PX1 x1
    BUILDING(text_Default, 3, -158, 132, 0, true, 0_0),  // 6: 4-2: PX1 x1
    BUILDING(text_Default, 4, -158, 132, 0, true, 0_0),  // 7: 4-2: PX1 x1
    BUILDING(text_Default, 0, -158, 132, 0, true, 4_2),  // 8: 2-Boss: Stage x1
    BUILDING(text_Default, 1, -158, 132, 20, false, 0_0),  // 9: 3-2: PX3 x1
    BUILDING(text_Default, 1, -115.748f, 96.701f, 13.6854f, false, 0_0),  // 10: 3-2: PX3 x1
    BUILDING(text_Small, 0, -106, 70, 0, true, 0_0),  // 11: 3-Boss: StageBG x1; 4-2: StageBG x1
    BUILDING(text_Small, 0, -106, 70, 96.226f, false, 0_0),  // 12: 3-Boss: StageBG x1
    BUILDING(text_Default, 1, -79, 66, 0, false, 0_0),  // 13: 2-Boss: PX6 x1
    BUILDING(text_Mint, 1, 61, 132, -5, false, 0_0),  // 14: 3-Boss: PX3 x1
    BUILDING(text_Default, 0, 79, 66, 0, false, 0_0),  // 15: 2-Boss: PX6 x1
    BUILDING(text_Default, 1, 115.748f, 96.701f, -36.6233f, false, 0_0),  // 16: 3-2: PX3 x1
    BUILDING(text_Default, 1, 115.748f, 96.701f, -25, false, 0_0),  // 17: 3-Boss: PX4 x1
    BUILDING(text_Default, 3, 115.748f, 96.701f, 15, false, 0_0),  // 18: 3-Boss: PX4 x1
    BUILDING(text_Mint, 0, 130, 132, -5, false, 0_0),  // 19: 3-Boss: PX3 x1
    BUILDING(text_Default, 0, 138.51436f, 115.720856f, -49.3001f, false, 0_0),  // 20: 3-2: PX2 x1
    BUILDING(text_Alt, 0, 157, 119, 0, true, 0_0),  // 21: 3-Boss: StageBG x1
    BUILDING(text_Default, 0, 158, 132, -21.2664f, false, 0_0),  // 22: 3-2: PX2 x1
    BUILDING(text_Default, 0, 158, 132, -15, false, 0_0),  // 23: 3-Boss: StageBG x1
    BUILDING(text_Default, 0, 158, 132, 0, true, 0_0),  // 24: 4-2: StageBG x1
    BUILDING(text_Default, 1, 158, 132, 0, true, 0_0),  // 25: 4-2: PX1 x1; 4-2: StageBG x1
    BUILDING(text_Default, 3, 158, 132, 0, true, 0_0),  // 26: 2-Boss: StageBG x1; 4-2: PX1 x1
    BUILDING(text_Default, 4, 158, 132, 0, true, 0_0),  // 27: 2-Boss: StageBG x1
    BUILDING(text_Default, 1, 158, 132, 0, true, 1_2),  // 28: 2-Boss: Stage x1
    BUILDING(text_Default, 0, 158, 132, 0, true, 2_2),  // 29: 2-Boss: Stage x1
    BUILDING(text_Default, 2, 158, 132, 0, true, 3_2),  // 30: 2-Boss: Stage x1
    BUILDING(text_Default, 3, 158, 132, 3.4631f, true, 5_1),  // 31: 2-Boss: PX3 x1
};
#undef BUILDING

#define SPAWNER(k, w)                                                                           \
    {.type = &NarlingSpawner_type_info, .animation = &text_Default, .width = w, .height = 110,  \
     .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white,                 \
     .number_count = 10, .numbers = spawner_##k, .behaviour_count = 1, .behaviours = spawner_slots}
const SpriteConfig NarlingSpawner_configs[NarlingSpawner_config_count] = {
    SPAWNER(1, -62),  // 2-3, StageBG, (9567, 2361)
    SPAWNER(2, -62),  // 2-3, StageBG, (9761, 2305)
    SPAWNER(3, -62),  // 2-3, StageBG, (9489, 2247)
    SPAWNER(4, 62),  // 1-1, StageBG, (9632, 584)
    SPAWNER(5, 62),  // 3-3, StageBG, (6524, 1408) and (6726, 1408)
    SPAWNER(6, 62),  // 3-3, StageBG, (6625, 1342)
    SPAWNER(7, 62),  // 2-3, StageBG, (9679, 2277)
    SPAWNER(8, 62),  // 2-3, StageBG, (9413, 2293)
    SPAWNER(9, 62),  // 1-4Old, Stage, (1920, 1471)
    SPAWNER(10, 62),  // 1-2, StageBG, (6224, 752)
};
#undef SPAWNER
