// CameraZone (object type 207) configurations 1 to 44: invisible rectangles that steer the camera
// while the player is inside. Numbers 0-10: pick keys 0 and 1, zoom (2), two carried values (3,
// 4), the focus limits left, right, top and bottom (5-8; 999999999 never binds) and the focus
// offsets x and y (9, 10). One row: configuration, width, height, where it is placed.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float zone_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame zone_frames[] = {{5666, 8, 0, 1.0f, nullptr, zone_box}};
const AnimationEntry zone_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, zone_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};

// Off until an event starts it; moves nothing (its value bobs the focus). Period 0 makes it
// draw twice.
const WaveSettings zone_bob = {.enabled = 0, .movement = 7};
const BehaviourSlot zone_slots[] = {{SlotKind::pin}, {SlotKind::wave, &zone_bob}};

const double zone_1[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 0, 0};
const double zone_2[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 2, 0};
const double zone_3[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 4, 0};
const double zone_4[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 6, 0};
const double zone_5[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 8, 0};
const double zone_6[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 10, 0};
const double zone_7[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 12, 0};
const double zone_8[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 14, 0};
const double zone_9[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 16, 0};
const double zone_10[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 18, 0};
const double zone_11[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 20, 0};
const double zone_12[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 22, 0};
const double zone_13[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 24, 0};
const double zone_14[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 26, 0};
const double zone_15[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 28, 0};
const double zone_16[] = {0, 0, 1.3, 2, 2, 416, 999999999, 1248, 1248, 30, 0};
const double zone_17[] = {0, 0, 1.2, 2, 2, 6736, 999999999, 2528, 2528, -64, 0};
const double zone_18[] = {0, 0, 1.2, 2, 2, 6736, 999999999, 2528, 2528, -48, 0};
const double zone_19[] = {0, 0, 1.2, 2, 2, 6736, 999999999, 2528, 2528, -32, 0};
const double zone_20[] = {0, 0, 1.2, 2, 2, 6736, 999999999, 2528, 2528, -16, 0};
const double zone_21[] = {0, 0, 0.9, 2, 2, 6288, 999999999, 880, 928, 64, 0};
const double zone_22[] = {0, 0, 0.9, 2, 2, 6288, 999999999, 896, 928, 64, 0};
const double zone_23[] = {0, 0, 0.9, 2, 2, 6288, 999999999, 904, 928, 64, 0};
const double zone_24[] = {0, 0, 0.9, 2, 2, 6288, 999999999, 916, 928, 64, 0};
const double zone_25[] = {0, 0, 1.2, 2, 2, 304, 999999999, 864, 875, 200, 0};
const double zone_26[] = {0, 0, 1.2, 2, 2, 304, 999999999, 864, 880, 168, 0};
const double zone_27[] = {0, 0, 1.2, 2, 2, 304, 999999999, 864, 885, 136, 0};
const double zone_28[] = {0, 0, 1.2, 2, 2, 304, 999999999, 864, 892, 112, 0};
const double zone_29[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1700, 98, 0};
const double zone_30[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1710, 98, 0};
const double zone_31[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1720, 98, 0};
const double zone_32[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1730, 98, 0};
const double zone_33[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1740, 98, 0};
const double zone_34[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1750, 98, 0};
const double zone_35[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1755, 98, 0};
const double zone_36[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1760, 98, 0};
const double zone_37[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1765, 98, 0};
const double zone_38[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1770, 98, 0};
const double zone_39[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1775, 98, 0};
const double zone_40[] = {0, 0, 1, 2, 2, 6528, 12080, 864, 1780, 98, 0};
const double zone_41[] = {0, 0, 1.2, 2, 2, 6736, 999999999, 2528, 2528, 0, 0};
const double zone_42[] = {0, 0, 1, 2, 2, 416, 999999999, 2512, 2512, 82, 0};
const double zone_43[] = {0, 0, 1, 2, 2, 416, 999999999, 2512, 2512, 90, 0};
const double zone_44[] = {0, 0, 1, 2, 2, 416, 999999999, 2512, 2512, 98, 0};

}  // namespace

const SpriteTypeInfo CameraZone_type_info = {type_CameraZone, 1, zone_animations,
                                             invisible_helpers};

#define ZONE(k, w, h)                                                                          \
    {.type = &CameraZone_type_info, .animation = &text_Default, .width = w, .height = h,       \
     .opacity = 0.25f, .visible = false, .number_count = 11, .numbers = zone_##k,              \
     .behaviour_count = 2, .behaviours = zone_slots}
const SpriteConfig CameraZone_configs[CameraZone_config_count] = {
    ZONE(1, 2, 320),  // 4-3 (5919, 1248)
    ZONE(2, 2, 320),  // 4-3 (5917, 1248)
    ZONE(3, 2, 320),  // 4-3 (5915, 1248)
    ZONE(4, 2, 320),  // 4-3 (5913, 1248)
    ZONE(5, 2, 320),  // 4-3 (5911, 1248)
    ZONE(6, 2, 320),  // 4-3 (5909, 1248)
    ZONE(7, 2, 320),  // 4-3 (5907, 1248)
    ZONE(8, 2, 320),  // 4-3 (5905, 1248)
    ZONE(9, 2, 320),  // 4-3 (5903, 1248)
    ZONE(10, 2, 320),  // 4-3 (5901, 1248)
    ZONE(11, 2, 320),  // 4-3 (5899, 1248)
    ZONE(12, 2, 320),  // 4-3 (5897, 1248)
    ZONE(13, 2, 320),  // 4-3 (5895, 1248)
    ZONE(14, 2, 320),  // 4-3 (5893, 1248)
    ZONE(15, 2, 320),  // 4-3 (5891, 1248)
    ZONE(16, 2, 320),  // 4-3 (5889, 1248)
    ZONE(17, 8, 128),  // 2-1 (6900, 2432)
    ZONE(18, 8, 128),  // 2-1 (6908, 2432)
    ZONE(19, 8, 128),  // 2-1 (6916, 2432)
    ZONE(20, 8, 128),  // 2-1 (6924, 2432)
    ZONE(21, 8, 192),  // 1-2 (7204, 736)
    ZONE(22, 8, 192),  // 1-2 (7212, 736)
    ZONE(23, 8, 192),  // 1-2 (7220, 736)
    ZONE(24, 8, 192),  // 1-2 (7228, 736)
    ZONE(25, 8, 544),  // 1-A (348, 752)
    ZONE(26, 8, 544),  // 1-A (340, 752)
    ZONE(27, 8, 544),  // 1-A (332, 752)
    ZONE(28, 8, 544),  // 1-A (324, 752)
    ZONE(29, 8, 608),  // 2-4 (11772, 1744)
    ZONE(30, 8, 608),  // 2-4 (11764, 1744)
    ZONE(31, 8, 608),  // 2-4 (11756, 1744)
    ZONE(32, 8, 608),  // 2-4 (11748, 1744)
    ZONE(33, 8, 608),  // 2-4 (11740, 1744)
    ZONE(34, 8, 608),  // 2-4 (11732, 1744)
    ZONE(35, 8, 608),  // 2-4 (11724, 1744)
    ZONE(36, 8, 608),  // 2-4 (11716, 1744)
    ZONE(37, 8, 608),  // 2-4 (11708, 1744)
    ZONE(38, 8, 608),  // 2-4 (11700, 1744)
    ZONE(39, 8, 608),  // 2-4 (11692, 1744)
    ZONE(40, 8, 608),  // 2-4 (11684, 1744)
    ZONE(41, 16, 128),  // 2-1 (6936, 2432)
    ZONE(42, 16, 160),  // 2-4 (2456, 2640)
    ZONE(43, 16, 160),  // 2-4 (2440, 2640)
    ZONE(44, 16, 160),  // 2-4 (2424, 2640)
};
#undef ZONE
