// LavaSurface (object type 536), the animated lava strips of world 2 and 4-A, and HoverCopter
// (object type 538), the bobbing copter of the test stage. One frame row: image id, polygon
// floats, image-point count, relative duration, image-point ids, collision polygon (fractions of
// the image size about its origin).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- LavaSurface: a 64 x 256 strip; its angle is the side it throws the player to -----------

// The box leaves out the last 0.078125 of the width on the side the angle points to.
const float lava_poly[] = {0.421875f, -0.5f, 0.421875f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f};
#define LAVA(id) {id, 8, 0, 1.0f, nullptr, lava_poly}
#define LAVA_RUN(a)                                                                            \
    LAVA(a), LAVA(a + 1), LAVA(a + 2), LAVA(a + 3), LAVA(a + 4), LAVA(a + 5), LAVA(a + 6),     \
        LAVA(a + 7), LAVA(a + 8), LAVA(a + 9), LAVA(a + 10), LAVA(a + 11), LAVA(a + 12),       \
        LAVA(a + 13), LAVA(a + 14), LAVA(a + 15), LAVA(a + 16), LAVA(a + 17), LAVA(a + 18),    \
        LAVA(a + 19), LAVA(a + 20), LAVA(a + 21), LAVA(a + 22)
const AnimationFrame lava_default_frames[] = {LAVA_RUN(9418)};
const AnimationFrame lava_ghost_frames[] = {LAVA_RUN(9441)};
#undef LAVA_RUN
#undef LAVA
static_assert(std::size(lava_default_frames) == 23 && std::size(lava_ghost_frames) == 23);
// 8 frames per second; the Global sheet speeds up the upward-facing strips at layout start.
const AnimationEntry lava_animations[] = {
    {"Default", 0, 8.0f, -1, 0, 23, lava_default_frames},
    {"Ghost", 0, 8.0f, -1, 0, 23, lava_ghost_frames},
};
const double lava_number_0[] = {0.0};

// ---- HoverCopter: three sine waves bob it in x, y and angle ---------------------------------

// "imagepoint 1" and "imagepoint 2" (image_point_index_of_name).
const int32_t copter_points[] = {17, 18};
const float copter_poly[] = {-0.44f,       -0.55882365f, 0.39999998f, -0.55882365f,
                             0.24000001f,  -0.44117662f, 0.19999999f, 0.20588237f,
                             -0.18f,       0.20588237f,  -0.18f,      -0.44117662f};
#define COPTER(id) {id, 12, 2, 1.0f, copter_points, copter_poly}
const AnimationFrame copter_frames[] = {COPTER(713), COPTER(714), COPTER(715),
                                        COPTER(716), COPTER(717), COPTER(718)};
#undef COPTER
// No "Default": the configuration's request for it falls back to "Idle".
const AnimationEntry copter_animations[] = {{"Idle", 0, 16.0f, -1, 0, 6, copter_frames}};
const int32_t copter_families[] = {family_Actors, 0};
const double six_zeros[] = {0, 0, 0, 0, 0, 0};
// x by 10 pixels over 4 s, y by 5 pixels over 2 s, the angle by 10 degrees over 4 s starting
// half a cycle on (a 2 s offset).
const WaveSettings copter_sway_x = {.movement = 0, .period = 4.0f, .magnitude = 10.0f};
const WaveSettings copter_bob_y = {.movement = 1, .period = 2.0f, .magnitude = 5.0f};
const WaveSettings copter_tilt = {.movement = 5, .period = 4.0f, .period_offset = 2.0,
                                  .magnitude = 10.0f};
const BehaviourSlot copter_slots[] = {{SlotKind::wave, &copter_sway_x},
                                      {SlotKind::wave, &copter_bob_y},
                                      {SlotKind::wave, &copter_tilt}};

}  // namespace

const SpriteTypeInfo LavaSurface_type_info = {type_LavaSurface, 2, lava_animations};

// Height -256 flips the strip; angle -90 faces up, 0 right, 90 down, 180 left.
#define LAVA(name, start_frame, h, a)                                                          \
    {.type = &LavaSurface_type_info, .animation = &name, .frame = start_frame, .width = 64,    \
     .height = h, .angle = a, .number_count = 1, .numbers = lava_number_0}
const SpriteConfig LavaSurface_configs[LavaSurface_config_count] = {
    LAVA(text_Default, 8, -256, 180),  // 1: 2-1 x5
    LAVA(text_Default, 0, 256, -90),   // 2: the lava of world 2, 117 placements
    LAVA(text_Ghost, 0, 256, -90),     // 3: 4-A x25, Sb14 x2
    LAVA(text_Ghost, 3, 256, -90),     // 4: 4-A x2
    LAVA(text_Default, 0, 256, 0),     // 5: 2-1 x5
    LAVA(text_Ghost, 0, 256, 0),       // 6: 4-A x3
    LAVA(text_Ghost, 0, 256, 90),      // 7: 4-A x3, Sb14 x2
    LAVA(text_Ghost, 8, 256, 90),      // 8: 4-A x2
    LAVA(text_Ghost, 0, 256, 180),     // 9: 4-A x4
};
#undef LAVA

const SpriteTypeInfo HoverCopter_type_info = {type_HoverCopter, 1, copter_animations,
                                              copter_families};
const SpriteConfig HoverCopter_configs[HoverCopter_config_count] = {
    {.type = &HoverCopter_type_info, .animation = &text_Default, .width = 50, .height = 34,
     .number_count = 6, .numbers = six_zeros, .behaviour_count = 3, .behaviours = copter_slots},
};
