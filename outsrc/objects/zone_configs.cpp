// DimZone (object type 167): invisible rectangles where the Global sheet dims the screen, number
// 2 the dimming in percent. CrushZone (object type 171): invisible rectangles that make a falling
// structure dangerous where it lands, pinned to it at layout start; number 0 marks the zones
// removed 0.8 s after they touch terrain. One row: width, height, angle, then the number and,
// for crush zones, whether it starts visible.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame dim_frames[] = {{5671, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry dim_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, dim_frames}};
const AnimationFrame crush_frames[] = {{10056, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry crush_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, crush_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
const double dim_20[] = {0, 0, 20};
const double dim_16[] = {0, 0, 16};
const double crush_0[] = {0};
const double crush_1[] = {1};
const BehaviourSlot crush_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo DimZone_type_info = {type_DimZone, 1, dim_animations, invisible_helpers};
const SpriteTypeInfo CrushZone_type_info = {type_CrushZone, 1, crush_animations, invisible_helpers};

#define DIM(w, h, a, percent)                                                                  \
    {.type = &DimZone_type_info, .animation = &text_Default, .width = w, .height = h,          \
     .opacity = 0.2f, .angle = a, .visible = false, .number_count = 3, .numbers = dim_##percent}
const SpriteConfig DimZone_configs[DimZone_config_count] = {
    DIM(96, 256, 0, 20),  // 1: 1-4Old
    DIM(124, 286, 0, 20),  // 2: 1-4Old
    DIM(143, 611, 0, 20),  // 3: 1-4Old
    DIM(156, 305, 13.9701f, 20),  // 4: 1-4Old
    DIM(162, 133, 0, 20),  // 5: 1-4Old
    DIM(175, 304, 0, 20),  // 6: 1-4Old
    DIM(256, 750, 0, 20),  // 7: 1-1
    DIM(272, 123, 0, 20),  // 8: 1-4Old
    DIM(304, 750, 13.9701f, 20),  // 9: 1-4Old
    DIM(352, 256, 0, 20),  // 10: 2-2
    DIM(354, 1866, 13.9701f, 20),  // 11: 1-4Old
    DIM(399, 100, 13.9701f, 20),  // 12: 1-4Old
    DIM(416, 608, 0, 16),  // 13: 1-A
    DIM(544, 416, 0, 20),  // 14: 1-2
    DIM(574, 1134, 13.9701f, 20),  // 15: 1-4Old
    DIM(579, 673, 0, 20),  // 16: 1-4Old
    DIM(612, 999, 13.9701f, 20),  // 17: 1-4Old
    DIM(640, 354, 13.9701f, 20),  // 18: 1-4Old
    DIM(743, 402, 0, 20),  // 19: 1-4Old
    DIM(792, 935, 13.9701f, 20),  // 20: 1-4Old
    DIM(799, 1230, 13.9701f, 20),  // 21: 1-4Old
    DIM(800, 416, 0, 20),  // 22: 2-A
    DIM(800, 480, 0, 20),  // 23: 2-A
    DIM(896, 608, 0, 16),  // 24: 1-A
    DIM(925, 1139, 13.9701f, 20),  // 25: 1-4Old
    DIM(960, 384, 0, 20),  // 26: 2-2
    DIM(992, 384, 0, 20),  // 27: 1-1
    DIM(1056, 942, 0, 20),  // 28: 1-1
    DIM(1280, 384, 0, 20),  // 29: 1-2
    DIM(1440, 384, 0, 20),  // 30: 2-2
    DIM(1575, 1943, 0, 20),  // 31: 1-4Old
    DIM(1856, 496, 0, 20),  // 32: 2-2
    DIM(1920, 576, 0, 20),  // 33: 2-A
    DIM(2080, 576, 0, 20),  // 34: 1-2
    DIM(3296, 736, 0, 16),  // 35: 1-A
    DIM(4960, 449, 0, 20),  // 36: 2-A
    DIM(5248, 448, 0, 20),  // 37: 2-A
    DIM(9814, 1152, 0, 16),  // 38: 1-A
};
#undef DIM

#define CRUSH(w, h, a, removed, shown)                                                         \
    {.type = &CrushZone_type_info, .animation = &text_Default, .width = w, .height = h,        \
     .opacity = 0.4f, .angle = a, .visible = shown, .number_count = 1,                         \
     .numbers = crush_##removed, .behaviour_count = 1, .behaviours = crush_slots}
const SpriteConfig CrushZone_configs[CrushZone_config_count] = {
    CRUSH(18, 23, 0, 0, false),  // 1: 4-1
    CRUSH(20, 16, 0, 0, false),  // 2: 4-1
    CRUSH(22, 10, 0, 0, false),  // 3: 4-2
    CRUSH(26, 16, 0, 0, false),  // 4: 4-1
    CRUSH(33, 10, 0, 0, false),  // 5: 4-2
    CRUSH(34, 16, 20, 0, false),  // 6: 4-1
    CRUSH(36, 16, 0, 0, false),  // 7: 4-2
    CRUSH(48, 16, 0, 1, false),  // 8: 4-2
    CRUSH(88, 25, -12.8796f, 0, false),  // 9: 4-1
    CRUSH(92, 16, 0, 0, false),  // 10: 4-2 (twice)
    CRUSH(106, 16, 0, 0, false),  // 11: 4-2
    CRUSH(116, 16, 0, 0, false),  // 12: 4-2 (twice)
    CRUSH(140, 16, 0, 0, true),  // 13: Test Stage
    CRUSH(140, 16, 0, 0, false),  // 14: 4-2 (three times)
    CRUSH(192, 16, 0, 0, false),  // 15: 4-1
    CRUSH(140, 40, 0, 0, false),  // 16: 4-2 (twice)
};
#undef CRUSH
