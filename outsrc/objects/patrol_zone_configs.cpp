// PatrolZone (object type 455): invisible rectangles along the enemies' paths. The frame is the
// zone's kind as the enemy events read it: 0 plain, 1 for the mandragora, 2 turn right, 3 turn
// left. Numbers 0 and 1 are 0 but where a row says otherwise; slot 0 an unpinned pin. One row:
// frame, width (negative mirrors), height, angle, opacity, numbers. Rows 1 to 48 are built here.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define ZONE_FRAME(id) {id, 8, 0, 1.0f, nullptr, full_box}
const AnimationFrame zone_frames[] = {ZONE_FRAME(162), ZONE_FRAME(163), ZONE_FRAME(164), ZONE_FRAME(165),
                                      ZONE_FRAME(166)};
#undef ZONE_FRAME
const AnimationEntry zone_animations[] = {{"Default", 0, 0.0f, 1, 0, 5, zone_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
const double n_0_0[] = {0, 0};
const double n_0_2[] = {0, 2};
const double n_1_1[] = {1, 1};
const BehaviourSlot zone_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo PatrolZone_type_info = {type_PatrolZone, 1, zone_animations, invisible_helpers};

#define ZONE(f, w, h, a, alpha, values)                                                          \
    {.type = &PatrolZone_type_info, .animation = &text_Default, .frame = f, .width = w,           \
     .height = h, .opacity = alpha, .angle = a, .visible = false, .number_count = 2,              \
     .numbers = values, .behaviour_count = 1, .behaviours = zone_slots}
const SpriteConfig PatrolZone_configs[PatrolZone_config_count] = {
    ZONE(3, -1056, 28, 0, 0.5f, n_0_2),  // 1
    ZONE(0, 6, 14, 0, 1, n_0_0),  // 2
    ZONE(0, 6, 28, -90, 0.5f, n_0_0),  // 3
    ZONE(1, 6, 28, -90, 0.5f, n_0_0),  // 4
    ZONE(1, 6, 28, -45, 0.5f, n_0_0),  // 5
    ZONE(3, 6, 28, -40, 0.5f, n_0_0),  // 6
    ZONE(2, 6, 28, -15, 0.5f, n_0_0),  // 7
    ZONE(0, 6, 28, 0, 0.5f, n_0_0),  // 8
    ZONE(1, 6, 28, 0, 0.5f, n_0_0),  // 9
    ZONE(2, 6, 28, 0, 0.5f, n_0_0),  // 10
    ZONE(3, 6, 28, 0, 0.5f, n_0_0),  // 11
    ZONE(1, 6, 28, 45, 0.5f, n_0_0),  // 12
    ZONE(3, 6, 28, 55, 0.5f, n_0_0),  // 13
    ZONE(0, 6, 28, 90, 0.5f, n_0_0),  // 14
    ZONE(2, 6, 28, 90, 0.5f, n_0_0),  // 15
    ZONE(3, 6, 28, 90, 0.5f, n_0_0),  // 16
    ZONE(2, 8, 31, 0, 0.5f, n_0_0),  // 17
    ZONE(3, 8, 31, 0, 0.5f, n_0_0),  // 18
    ZONE(3, 14, 31, 0, 0.5f, n_0_0),  // 19
    ZONE(2, 16, 28, 0, 0.5f, n_0_0),  // 20
    ZONE(3, 16, 28, 0, 0.5f, n_0_0),  // 21
    ZONE(2, 16, 32, 0, 0.5f, n_0_0),  // 22
    ZONE(3, 16, 32, 0, 0.5f, n_0_0),  // 23
    ZONE(2, 16, 64, 0, 0.5f, n_0_0),  // 24
    ZONE(3, 16, 64, 0, 0.5f, n_0_0),  // 25
    ZONE(2, 30, 32, 0, 0.5f, n_0_0),  // 26
    ZONE(3, 30, 32, 0, 0.5f, n_0_0),  // 27
    ZONE(2, 31, 28, 0, 0.5f, n_0_0),  // 28
    ZONE(2, 32, 28, 0, 0.5f, n_1_1),  // 29
    ZONE(2, 32, 32, 0, 0.5f, n_0_0),  // 30
    ZONE(3, 32, 32, 0, 0.5f, n_0_0),  // 31
    ZONE(2, 32, 40, 0, 0.5f, n_0_0),  // 32
    ZONE(3, 32, 40, 0, 0.5f, n_0_0),  // 33
    ZONE(2, 32, 64, 0, 0.5f, n_0_0),  // 34
    ZONE(3, 32, 64, 0, 0.5f, n_0_0),  // 35
    ZONE(2, 35, 28, 0, 0.5f, n_0_0),  // 36
    ZONE(3, 38, 28, 0, 0.5f, n_0_0),  // 37
    ZONE(3, 45, 213, -36.9925f, 0.5f, n_0_0),  // 38
    ZONE(2, 51, 170, 0, 0.5f, n_0_0),  // 39
    ZONE(3, 51, 170, 0, 0.5f, n_0_0),  // 40
    ZONE(3, 62, 32, 0, 0.5f, n_0_0),  // 41
    ZONE(3, 64, 144, 0, 0.5f, n_0_0),  // 42
    ZONE(3, 64, 160, 0, 0.5f, n_0_0),  // 43
    ZONE(2, 64, 164, 0, 0.5f, n_0_0),  // 44
    ZONE(3, 64, 170, 0, 0.5f, n_0_0),  // 45
    ZONE(3, 67, 32, 0, 0.5f, n_0_0),  // 46
    ZONE(2, 67, 170, 0, 0.5f, n_0_0),  // 47
    ZONE(3, 70, 164, 0, 0.5f, n_0_0),  // 48
};
#undef ZONE
