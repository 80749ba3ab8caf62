// Configurations of object types 93 to 98: the spawner's swaying piece, the 2-4 pump water
// pieces, the player's spray, the mecha suit's jump-thru, the worm drill follower and a world-4
// decoration. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_66_115.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const int32_t one_image_point[] = {17};  // "imagepoint 1"
// "imagepoint 1" to "imagepoint 4", then "imagepoint 5" to "imagepoint 9".
const int32_t nine_image_points[] = {17, 18, 19, 20, 28, 29, 30, 31, 32};

// ---- SpawnerSwayA: swings its angle from a random point of its 2 s cycle ------------------------

const float sway_polygon[] = {-4.768372e-07f, -0.05f, 0.5454545f, 0.89375f, -0.4545455f, 0.9f};
const AnimationFrame sway_frames[] = {{1112, 6, 0, 1.0f, nullptr, sway_polygon},
                                      {1113, 6, 0, 1.0f, nullptr, sway_polygon},
                                      {1114, 6, 0, 1.0f, nullptr, sway_polygon}};
const AnimationEntry sway_animations[] = {{"Default", 1, 10.0f, -1, 0, 3, sway_frames}};
const int32_t actors[] = {family_Actors, 0};  // 554
const WaveSettings sway_wave = {
    .movement = WaveBehaviour::angle, .period = 2, .period_offset_random = 2, .magnitude = 3};
const BehaviourSlot sway_slots[] = {{SlotKind::wave, &sway_wave}};

// ---- PumpElevator: water that runs while its pump is on -----------------------------------------

const float pump_polygon[] = {-0.5f, -0.1818182f, 0.5f, -0.1818182f, 0.0f, 0.8181818f};
#define PUMP_FRAME(id) \
    { id, 6, 1, 1.0f, one_image_point, pump_polygon }
const AnimationFrame pump_frames[] = {PUMP_FRAME(2316), PUMP_FRAME(2317), PUMP_FRAME(2318),
                                      PUMP_FRAME(2319), PUMP_FRAME(2320), PUMP_FRAME(2321)};
#undef PUMP_FRAME
const AnimationEntry pump_animations[] = {{"Default", 0, 30.0f, -1, 0, 6, pump_frames}};
// Number 0 links the piece to the pump switches with the same number.
const double pump_link[5][1] = {{0}, {1}, {2}, {3}, {4}};

void pump_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_PumpElevator(*f, *s);
}

// ---- MechaJumpThru: a hidden platform riding on the mecha suit ----------------------------------

const float mecha_polygon[] = {-0.9f,       -0.1428571f, 0.03333366f, -0.1428571f,
                               0.03333366f, 0.7142848f,  -0.9f,       0.7142848f};
const AnimationFrame mecha_frames[] = {{2496, 8, 1, 1.0f, one_image_point, mecha_polygon}};
const AnimationEntry mecha_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, mecha_frames}};
const int32_t platforms_and_helpers[] = {family_Platforms, family_InvisibleHelpers, 0};
const double zero[] = {0};

// Jump-thru from creation, in slot 0; the rows have no jump-thru slot kind.
void attach_jump_thru(SpriteObject& s) {
    auto* b = new (behaviour_pool<JumpThruBehaviour>().take()) JumpThruBehaviour();
    s.behaviours[0] = b;
    JumpThruBehaviour::set_enabled(b, &s, true);
    SolidBehaviour::init(b, &s);
}

// ---- WormDrill2Follower and Stage44DecorB
// --------------------------------------------------------

const float follower_polygon[] = {0.9054054f,  -0.575f, 0.9054054f,  0.425f,
                                  -0.0945946f, 0.425f,  -0.0945946f, -0.575f};
#define FOLLOWER_FRAME(id) \
    { id, 8, 1, 1.0f, one_image_point, follower_polygon }
const AnimationFrame follower_frames[] = {FOLLOWER_FRAME(5778), FOLLOWER_FRAME(5779),
                                          FOLLOWER_FRAME(5780)};
#undef FOLLOWER_FRAME
const AnimationEntry follower_animations[] = {{"Default", 1, 8.0f, -1, 0, 3, follower_frames}};

const float decor_b_polygon_1[] = {0.49612403f,  0.48421085f,  -0.49612427f,   0.48421085f,
                                   -0.49612427f, -0.50526315f, -0.0038759708f, -0.50526315f,
                                   0.49612403f,  -0.50526315f};
const float decor_b_polygon_2[] = {0.4736846f, 0.90624905f,    -0.488722f, 0.90624905f, -0.488722f,
                                   -0.0875f,   -0.0037593842f, -0.0875f,   0.4736846f,  -0.0875f};
const AnimationFrame decor_b_frames[] = {
    {10106, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10207, 10, 9, 1.0f, nine_image_points, decor_b_polygon_1},
    {10208, 10, 9, 1.0f, nine_image_points, decor_b_polygon_2},
};
const AnimationEntry decor_b_animations[] = {{"Default", 0, 0.0f, 1, 0, 3, decor_b_frames}};

}  // namespace

const SpriteTypeInfo SpawnerSwayA_type_info = {type_SpawnerSwayA, 1, sway_animations, actors};
const SpriteConfig SpawnerSwayA_configs[SpawnerSwayA_config_count] = {
    {.type = &SpawnerSwayA_type_info,
     .animation = &text_Default,
     .width = 11,
     .height = 20,
     .behaviour_count = 1,
     .behaviours = sway_slots},
};

const SpriteTypeInfo PumpElevator_type_info = {type_PumpElevator, 1, pump_animations};
#define PUMP(link, start_frame)                                                            \
    {                                                                                      \
        .type = &PumpElevator_type_info, .animation = &text_Default, .frame = start_frame, \
        .width = 10, .height = 11, .number_count = 1, .numbers = pump_link[link],          \
        .on_frame_changed = pump_frame_changed                                             \
    }
const SpriteConfig PumpElevator_configs[PumpElevator_config_count] = {
    PUMP(0, 0), PUMP(0, 1), PUMP(0, 3), PUMP(1, 0), PUMP(1, 1), PUMP(1, 3), PUMP(2, 0), PUMP(2, 1),
    PUMP(2, 3), PUMP(3, 0), PUMP(3, 1), PUMP(3, 2), PUMP(3, 3), PUMP(4, 0), PUMP(4, 1), PUMP(4, 3),
};
#undef PUMP

const SpriteTypeInfo MechaJumpThru_type_info = {type_MechaJumpThru, 1, mecha_animations,
                                                platforms_and_helpers, attach_jump_thru};
const SpriteConfig MechaJumpThru_configs[MechaJumpThru_config_count] = {
    {.type = &MechaJumpThru_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 7,
     .visible = false,
     .number_count = 1,
     .numbers = zero},
};

const SpriteTypeInfo WormDrill2Follower_type_info = {type_WormDrill2Follower, 1,
                                                     follower_animations};
const SpriteConfig WormDrill2Follower_configs[WormDrill2Follower_config_count] = {
    {.type = &WormDrill2Follower_type_info,
     .animation = &text_Default,
     .width = 74,
     .height = 40,
     .angle = -90,
     .collisions = false},
};

const SpriteTypeInfo Stage44DecorB_type_info = {type_Stage44DecorB, 1, decor_b_animations};
#define DECOR_B(w, h, start_frame, ...)                                                        \
    {                                                                                          \
        .type = &Stage44DecorB_type_info, .animation = &text_Default, .frame = start_frame,    \
        .width = w, .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 1, .numbers = zero \
    }
const SpriteConfig Stage44DecorB_configs[Stage44DecorB_config_count] = {
    DECOR_B(-133, 160, 2),                  // 1
    DECOR_B(-129, 95, 1, .opacity = 0.6f),  // 2
    DECOR_B(-129, 95, 1),                   // 3
    DECOR_B(129, 95, 1),                    // 4
    DECOR_B(129, 95, 1, .angle = 180),      // 5
    DECOR_B(133, 160, 2),                   // 6
    DECOR_B(133, 160, 2, .angle = 90),      // 7
};
#undef DECOR_B

// ---- PlayerSprayParticles: the additive spray that follows the player ---------------------------

namespace {

const ParticlesConfig player_spray = {.type_id = type_PlayerSprayParticles,
                                      .image_id = 10243,
                                      .rate = 100,
                                      .one_shot = 0,
                                      .spray_cone = 360,
                                      .speed = 30,
                                      .size = 5,
                                      .particle_opacity = 1,
                                      .grow_rate = 0,
                                      .x_randomiser = 8,
                                      .y_randomiser = 8,
                                      .speed_randomiser = 0,
                                      .size_randomiser = 0,
                                      .grow_randomiser = 0,
                                      .acceleration = -30,
                                      .gravity = -50,
                                      .angle_wander = 1718.8734f,
                                      .speed_wander = 600,
                                      .opacity_wander = 10,
                                      .destroy_mode = 0,
                                      .timeout = 0.8f,
                                      .width = 128,
                                      .height = 128,
                                      .emit_angle = -90,
                                      .effect_bits = 1};

}  // namespace

FrameObject* create_PlayerSprayParticles_1(double x, double y) {
    return create_particles_config(player_spray, x, y);
}
