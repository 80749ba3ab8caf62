// Configurations of the enemy biplanes (carried by pivot arms; values: 0 hit points, 1 and 2 the
// fire counter and its period in tenths of a second, 3 the hit timer, 4 the heading, 5 a
// number no event reads, 6 and 7 the last position) and of the hidden drive markers of 3-2,
// whose frame is their role. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/link_behaviours.h"

namespace {

// ---- NarPlane ---------------------------------------------------------------------------------

const int32_t enemies[] = {family_Enemies, 0};                        // 545
const int32_t seven_image_points[] = {17, 18, 19, 20, 28, 29, 30};  // "imagepoint 1" to 7
const float plane_polygon[] = {0.46086964f,  0.325f,       -0.008695334f, 0.325f,
                               -0.37391293f, 0.0625f,      -0.37391314f,  -0.11250201f,
                               0.043478668f, -0.31250203f, 0.46086964f,   -0.23750201f};
constexpr AnimationFrame plane(uint16_t image) { return {image, 12, 7, 1.0f, seven_image_points, plane_polygon}; }
const AnimationFrame plane_frames[] = {plane(707), plane(708), plane(709), plane(710), plane(711), plane(712)};
const AnimationEntry plane_animations[] = {{"Default", 0, 16.0f, -1, 0, 6, plane_frames}};
// Chain 2 ("setcolor"): flashes the plane when switched on.
const SpriteEffectParam plane_effects[] = {{(0 << 16) | 0, 1}, {(1 << 16) | 0, 0}, {(2 << 16) | 0, 0}};
// Values 0 to 7 of configuration k, row k - 1.
const double plane_values[][8] = {
    {3, 0, 30, 0, 0, 0, 0, 0},  // 1
    {3, 1, 8, 0, 0, 6, 0, 0},  // 2
    {3, 3, 8, 0, 0, 6, 0, 0},  // 3
    {3, 5, 8, 0, 0, 6, 0, 0},  // 4
    {3, 6, 8, 0, 0, 6, 0, 0},  // 5
    {3, 7, 8, 0, 0, 6, 0, 0},  // 6
    {3, 0, 30, 0, 0, 0, 0, 0},  // 7
    {3, 100, 30, 0, 0, 1, 0, 0},  // 8
    {3, 100, 30, 0, 0, 2, 0, 0},  // 9
    {3, 100, 30, 0, 0, 3, 0, 0},  // 10
    {3, 100, 30, 0, 0, 4, 0, 0},  // 11
    {3, 100, 30, 0, 0, 5, 0, 0},  // 12
};
// Slot 0 an unpinned pin, slot 1 a line of sight through solids, 10000 units in a 90-degree cone.
void attach_plane(SpriteObject& s) {
    auto* pin = new (behaviour_pool<PinBehaviour>().take()) PinBehaviour();
    s.behaviours[0] = pin;
    pin->target = nullptr;
    pin->target_serial = -1;
    pin->destroy_with_target = 0;
    pin->init(&s);
    auto* sight = new (behaviour_pool<LineOfSightBehaviour>().take()) LineOfSightBehaviour();
    s.behaviours[1] = sight;
    sight->obstacle_mode = 0;
    sight->range = 10000.0f;
    sight->cone = 90.0f;
    sight->init(&s);
}

// ---- DriveMarker: frame 1 jump, 2 drive right, 3 drive left, 4 landing spot -------------------

const int32_t helpers[] = {family_InvisibleHelpers, 0};  // 550
// The origin is the top-left corner.
const float corner_polygon[] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
constexpr AnimationFrame marker(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, corner_polygon}; }
const AnimationFrame marker_frames[] = {marker(162), marker(163), marker(164), marker(165), marker(166)};
const AnimationEntry marker_animations[] = {{"Default", 0, 0.0f, 1, 0, 5, marker_frames}};
const double zero[] = {0};
const BehaviourSlot marker_slots[] = {{SlotKind::pin}};

}  // namespace

static_assert(std::size(plane_values) == NarPlane_config_count);
const SpriteTypeInfo NarPlane_type_info = {type_NarPlane, 1, plane_animations, enemies, attach_plane};
#define PLANE(k, h, ...)                                                                           \
    {                                                                                              \
        .type = &NarPlane_type_info, .animation = &text_Default, .width = 115,                     \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .effect_bits = 0x20, .effect_param_count = 3,      \
        .effect_params = plane_effects, .number_count = 8, .numbers = plane_values[(k) - 1]        \
    }
// k, height (negative flips), angle; the comment names the layouts.
const SpriteConfig NarPlane_configs[NarPlane_config_count] = {
    PLANE(1, -80, .angle = 180),  // "Test Stage"
    PLANE(2, -80, .angle = 180),  // "2-4Planes", "4-2"
    PLANE(3, -80, .angle = 180),  // "4-2"
    PLANE(4, -80, .angle = 180),  // "4-2"
    PLANE(5, -80, .angle = 180),  // "4-2"
    PLANE(6, -80, .angle = 180),  // "4-2"
    PLANE(7, 80),  // "Test Stage"
    PLANE(8, 80),  // "2-4Planes"
    PLANE(9, 80),  // "2-4Planes"
    PLANE(10, 80),  // "2-4Planes"
    PLANE(11, 80),  // "2-4Planes"
    PLANE(12, 80),  // "2-4Planes"
};
#undef PLANE

const SpriteTypeInfo DriveMarker_type_info = {type_DriveMarker, 1, marker_animations, helpers};
#define MARKER(role, w, h)                                                                             \
    {                                                                                                  \
        .type = &DriveMarker_type_info, .animation = &text_Default, .frame = role, .width = w,         \
        .height = h, .opacity = 0.2f, .visible = false, .number_count = 1, .numbers = zero,            \
        .behaviour_count = 1, .behaviours = marker_slots                                               \
    }
// Role (frame), size.
const SpriteConfig DriveMarker_configs[DriveMarker_config_count] = {
    MARKER(1, 56, 96),  // 1
    MARKER(1, 64, 64),  // 2
    MARKER(1, 64, 96),  // 3
    MARKER(2, 64, 128),  // 4
    MARKER(3, 64, 128),  // 5
    MARKER(2, 96, 96),  // 6
    MARKER(3, 96, 96),  // 7
    MARKER(1, 128, 96),  // 8
    MARKER(2, 128, 96),  // 9
    MARKER(3, 160, 96),  // 10
    MARKER(3, 160, 128),  // 11
    MARKER(2, 176, 96),  // 12
    MARKER(2, 223, 128),  // 13
    MARKER(2, 224, 128),  // 14
    MARKER(3, 272, 96),  // 15
    MARKER(2, 272, 160),  // 16
    MARKER(3, 288, 224),  // 17
    MARKER(3, 320, 96),  // 18
    MARKER(3, 320, 160),  // 19
    MARKER(4, 416, 128),  // 20
    MARKER(2, 1151, 96),  // 21
};
#undef MARKER
