// SecretWall (object type 202): the solid wall pieces that the drill breaks open. Animation "W"
// + world digit + strength; every frame carries the image points "sk3", "sk2" and "sk1" and a
// box that narrows with the strength. One configuration row: animation, width, height, angle,
// numbers 0 (strength), 1 (drilling progress) and 2 (world digit).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t wall_points[] = {38, 39, 40};  // "sk3", "sk2", "sk1"
// The box spans x from -22/38 to right/38 of the image about its hotspot, y over the full height.
#define WALL_BOX(right) \
    const float wall_box_##right[] = {-22.0f / 38, -0.5f, right##.0f / 38, -0.5f, \
                                      right##.0f / 38, 0.5f, -22.0f / 38, 0.5f};
WALL_BOX(14)
WALL_BOX(13)
WALL_BOX(11)
WALL_BOX(7)
#undef WALL_BOX
#define WALL(id, right) {id, 8, 3, 1.0f, wall_points, wall_box_##right}
const AnimationFrame w14_frames[] = {WALL(9729, 14), WALL(9730, 14), WALL(9731, 14), WALL(9732, 14)};
const AnimationFrame w13_frames[] = {WALL(9733, 13), WALL(9734, 13), WALL(9735, 13), WALL(9736, 13)};
const AnimationFrame w12_frames[] = {WALL(9737, 11), WALL(9738, 11), WALL(9739, 11), WALL(9740, 11)};
const AnimationFrame w11_frames[] = {WALL(9741, 7), WALL(9742, 7), WALL(9743, 7), WALL(9742, 7)};
const AnimationFrame w24_frames[] = {WALL(9744, 14), WALL(9745, 14), WALL(9746, 14), WALL(9747, 14)};
const AnimationFrame w23_frames[] = {WALL(9748, 13), WALL(9749, 13), WALL(9750, 13), WALL(9751, 13)};
const AnimationFrame w22_frames[] = {WALL(9752, 11), WALL(9753, 11), WALL(9754, 11), WALL(9755, 11)};
const AnimationFrame w21_frames[] = {WALL(9756, 7), WALL(9757, 7), WALL(9758, 7), WALL(9757, 7)};
const AnimationFrame w34_frames[] = {WALL(9759, 14), WALL(9760, 14), WALL(9761, 14), WALL(9762, 14)};
const AnimationFrame w33_frames[] = {WALL(9763, 13), WALL(9764, 13), WALL(9765, 13), WALL(9766, 13)};
const AnimationFrame w32_frames[] = {WALL(9767, 11), WALL(9768, 11), WALL(9767, 11), WALL(9769, 11)};
const AnimationFrame w31_frames[] = {WALL(9770, 7), WALL(9771, 7), WALL(9772, 7), WALL(9771, 7)};
const AnimationFrame w44_frames[] = {WALL(9773, 14), WALL(9774, 14), WALL(9775, 14), WALL(9776, 14)};
const AnimationFrame w43_frames[] = {WALL(9777, 13), WALL(9778, 13), WALL(9779, 13), WALL(9780, 13)};
const AnimationFrame w42_frames[] = {WALL(9781, 11), WALL(9782, 11), WALL(9781, 11), WALL(9783, 11)};
const AnimationFrame w41_frames[] = {WALL(9784, 7), WALL(9785, 7), WALL(9786, 7), WALL(9785, 7)};
#undef WALL

const AnimationEntry wall_animations[] = {
    {"W14", 0, 8.0f, -1, 0, 4, w14_frames},
    {"W13", 0, 8.0f, -1, 0, 4, w13_frames},
    {"W12", 0, 8.0f, -1, 0, 4, w12_frames},
    {"W11", 0, 8.0f, -1, 0, 4, w11_frames},
    {"W24", 0, 8.0f, -1, 0, 4, w24_frames},
    {"W23", 0, 8.0f, -1, 0, 4, w23_frames},
    {"W22", 0, 8.0f, -1, 0, 4, w22_frames},
    {"W21", 0, 8.0f, -1, 0, 4, w21_frames},
    {"W34", 0, 8.0f, -1, 0, 4, w34_frames},
    {"W33", 0, 8.0f, -1, 0, 4, w33_frames},
    {"W32", 0, 8.0f, -1, 0, 4, w32_frames},
    {"W31", 0, 8.0f, -1, 0, 4, w31_frames},
    {"W44", 0, 8.0f, -1, 0, 4, w44_frames},
    {"W43", 0, 8.0f, -1, 0, 4, w43_frames},
    {"W42", 0, 8.0f, -1, 0, 4, w42_frames},
    {"W41", 0, 8.0f, -1, 0, 4, w41_frames},
};
static_assert(std::size(wall_animations) == 16);

// Every wall shares one hook node: its next link stays empty, as each new wall's list is.
void link_destroy_hook(SpriteObject& s) {
    attach_destroy_hook(&s, destroy_hook_node<on_destroyed_hook_SecretWall>());
}

const SolidSettings solid_on = {};
const BehaviourSlot wall_slots[] = {{SlotKind::solid, &solid_on}};
const double wall_4_1[] = {4, 0, 1};
const double wall_4_2[] = {4, 0, 2};
const double wall_4_3[] = {4, 0, 3};
const double wall_4_4[] = {4, 0, 4};
const double wall_3_1[] = {3, 0, 1};

}  // namespace

void on_destroyed_hook_SecretWall(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_SecretWall);
}

const SpriteTypeInfo SecretWall_type_info = {type_SecretWall, 16, wall_animations, nullptr,
                                             link_destroy_hook};

// "Default" is not in the table: those walls start on "W14".
#define WALL_ROW(anim, w, h, a, strength, world)                                               \
    {.type = &SecretWall_type_info, .animation = &anim, .width = w, .height = h, .angle = a,   \
     .number_count = 3, .numbers = wall_##strength##_##world, .behaviour_count = 1,            \
     .behaviours = wall_slots}
const SpriteConfig SecretWall_configs[SecretWall_config_count] = {
    WALL_ROW(text_Default, -38, 64, 0, 4, 1),  // 1: 1-1, 1-3 x 2
    WALL_ROW(text_W34, -38, 64, 0, 4, 3),  // 2: 3-1, 3-4, 3-A
    WALL_ROW(text_Default, -38, 64, 90, 4, 1),  // 3: 1-A
    WALL_ROW(text_W34, -38, 64, 90, 4, 3),  // 4: 3-2
    WALL_ROW(text_Default, 38, -64, -90, 4, 1),  // 5: 1-2, 1-1
    WALL_ROW(text_W34, 38, -64, -90, 4, 3),  // 6: 3-A
    WALL_ROW(text_Default, 38, 64, -90, 4, 1),  // 7: 1-2
    WALL_ROW(text_W24, 38, 64, -90, 4, 2),  // 8: 2-1, 2-3, 2-4Planes
    WALL_ROW(text_W44, 38, 64, -90, 4, 4),  // 9: 4-2
    WALL_ROW(text_Default, 38, 64, 0, 3, 1),  // 10: Test Stage
    WALL_ROW(text_Default, 38, 64, 0, 4, 1),  // 11: 1-2, 1-1
    WALL_ROW(text_W24, 38, 64, 0, 4, 2),  // 12: 2-1, 2-3
    WALL_ROW(text_W34, 38, 64, 0, 4, 3),  // 13: 3-1, 3-A x 2
};
#undef WALL_ROW
