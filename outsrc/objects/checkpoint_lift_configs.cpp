// Configurations of the checkpoint and lift mechanisms: the invisible checkpoint strips and
// turret zones, the swaying checkpoint posts, the jump-thru lifts and the shop's winch switch.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const int32_t helpers[] = {family_InvisibleHelpers, 0};                  // 550
const int32_t platforms_and_actors[] = {family_Platforms, family_Actors, 0};  // 548, 554
const int32_t one_image_point[] = {17};       // "imagepoint 1"
const int32_t two_image_points[] = {17, 18};  // and "imagepoint 2"

// ---- CheckpointTrigger: value 0 is the reached flag; TurretZone: value 0 the covering turret ----

const AnimationFrame trigger_frames[] = {{9395, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry trigger_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, trigger_frames}};
const double trigger_values[2][2] = {{0, 0}, {0, 1}};  // by value 1

const AnimationFrame zone_frames[] = {{1187, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry zone_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, zone_frames}};
const double zero[] = {0};

// ---- CheckpointPost: sways by 2 degrees over 1.5 s --------------------------------------------

constexpr AnimationFrame post(uint16_t image) {
    return {image, 8, 1, 1.0f, one_image_point, sprite_rect_polygon};
}
const AnimationFrame post_default_frames[] = {post(9411)};
const AnimationFrame post_back_frames[] = {post(9412)};
const AnimationFrame post_lit_frames[] = {post(9413), post(9414), post(9415), post(9416), post(9417)};
const AnimationEntry post_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, post_default_frames},
    {"Back", 0, 0.0f, 1, 0, 1, post_back_frames},
    {"Lit", 0, 12.0f, -1, 0, 5, post_lit_frames},
};
const WaveSettings post_sway = {.movement = WaveBehaviour::angle, .period = 1.5, .magnitude = 2};
// The Main Menu's post lies on its side and stands still; it still draws its three numbers.
const WaveSettings post_still = {.enabled = 0, .movement = WaveBehaviour::angle, .period = 1.5, .magnitude = 2};
const BehaviourSlot post_sway_slots[] = {{SlotKind::wave, &post_sway}};
const BehaviourSlot post_still_slots[] = {{SlotKind::wave, &post_still}};

// ---- Lift: value 1 the top (0: the start-of-layout events put its y there), value 2 its travel --

// The deck is the upper third of the image.
const float lift_polygon[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.1666667f, -0.5f, -0.1666667f};
constexpr AnimationFrame lift(uint16_t image) {
    return {image, 8, 1, 1.0f, one_image_point, lift_polygon};
}
const AnimationFrame lift_up_frames[] = {lift(2057), lift(2058), lift(2059), lift(2060),
                                         lift(2057), lift(2061), lift(2062), lift(2060)};
const AnimationFrame lift_down_frames[] = {lift(2060), lift(2062), lift(2061), lift(2057),
                                           lift(2060), lift(2059), lift(2058), lift(2057)};
const AnimationEntry lift_animations[] = {
    {"Up", 0, 32.0f, -1, 0, 8, lift_up_frames},
    {"Down", 0, 32.0f, -1, 0, 8, lift_down_frames},
};
const double lift_values[8][3] = {
        {0, 0, 160},
        {0, 7224, 160},
        {0, 7224, 402},
        {0, 0, 160},
        {0, 0, 236},
        {0, 0, 300},
        {0, 0, 514},
        {0, 0, 660},
};

// Jump-thru from creation, in slot 0; the rows have no jump-thru slot kind.
void attach_jump_thru(SpriteObject& s) {
    auto* b = new (behaviour_pool<JumpThruBehaviour>().take()) JumpThruBehaviour();
    s.behaviours[0] = b;
    JumpThruBehaviour::set_enabled(b, &s, true);
    SolidBehaviour::init(b, &s);
}

// ---- WinchSwitch ------------------------------------------------------------------------------

constexpr AnimationFrame winch(uint16_t image) {
    return {image, 8, 2, 1.0f, two_image_points, sprite_rect_polygon};
}
const AnimationFrame winch_stop_frames[] = {winch(2050)};
const AnimationFrame winch_on_frames[] = {winch(2050), winch(2051), winch(2052), winch(2053),
                                          winch(2050), winch(2054), winch(2052), winch(2055)};
const AnimationFrame winch_reverse_frames[] = {winch(2055), winch(2052), winch(2054), winch(2050),
                                               winch(2053), winch(2052), winch(2051), winch(2050)};
const AnimationEntry winch_animations[] = {
    {"Stop", 0, 32.0f, -1, 0, 1, winch_stop_frames},
    {"On", 0, 32.0f, -1, 0, 8, winch_on_frames},
    {"Reverse", 0, 32.0f, -1, 0, 8, winch_reverse_frames},
};
const double winch_values[4] = {};
const BehaviourSlot winch_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo CheckpointTrigger_type_info = {type_CheckpointTrigger, 1, trigger_animations, helpers};
#define TRIGGER(h, value_1, ...)                                                             \
    {                                                                                        \
        .type = &CheckpointTrigger_type_info, .animation = &text_Default, .width = 8,        \
        .height = h, .visible = false __VA_OPT__(, ) __VA_ARGS__, .number_count = 2,         \
        .numbers = trigger_values[value_1]                                                   \
    }
// Height, value 1; the first strip alone has collisions off.
const SpriteConfig CheckpointTrigger_configs[CheckpointTrigger_config_count] = {
    TRIGGER(8, 0, .collisions = false),  // 1
    TRIGGER(8, 0),  // 2
    TRIGGER(96, 0),  // 3
    TRIGGER(98, 0),  // 4
    TRIGGER(100, 0),  // 5
    TRIGGER(128, 0),  // 6
    TRIGGER(130, 0),  // 7
    TRIGGER(154, 0),  // 8
    TRIGGER(160, 0),  // 9
    TRIGGER(162, 0),  // 10
    TRIGGER(190, 0),  // 11
    TRIGGER(192, 0),  // 12
    TRIGGER(194, 0),  // 13
    TRIGGER(224, 0),  // 14
    TRIGGER(226, 0),  // 15
    TRIGGER(227, 0),  // 16
    TRIGGER(247, 0),  // 17
    TRIGGER(256, 0),  // 18
    TRIGGER(258, 0),  // 19
    TRIGGER(288, 0),  // 20
    TRIGGER(290, 0),  // 21
    TRIGGER(352, 0),  // 22
    TRIGGER(384, 0),  // 23
    TRIGGER(385, 0),  // 24
    TRIGGER(836, 1),  // 25
};
#undef TRIGGER

const SpriteTypeInfo TurretZone_type_info = {type_TurretZone, 1, zone_animations, helpers};
#define ZONE(w, h)                                                                                 \
    {                                                                                              \
        .type = &TurretZone_type_info, .animation = &text_Default, .width = w, .height = h,        \
        .opacity = 0.2f, .visible = false, .number_count = 1, .numbers = zero                      \
    }
const SpriteConfig TurretZone_configs[TurretZone_config_count] = {
    ZONE(317, 192),  // 1
    ZONE(512, 192),  // 2
    ZONE(804, 192),  // 3
    ZONE(928, 288),  // 4
    ZONE(1208, 288),  // 5
};
#undef ZONE

const SpriteTypeInfo CheckpointPost_type_info = {type_CheckpointPost, 3, post_animations};
#define POST(k, name, w, h, ...)                                                                  \
    {                                                                                             \
        .type = &CheckpointPost_type_info, .animation = &name, .width = w,                        \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .behaviour_count = 1,                             \
        .behaviours = (k) == 4 ? post_still_slots : post_sway_slots                               \
    }
// k, animation, size (negative width mirrors), angle.
const SpriteConfig CheckpointPost_configs[CheckpointPost_config_count] = {
    POST(1, text_Default, -9, 21),  // sways
    POST(2, text_Back, -7, 8),  // sways
    POST(3, text_Back, 7, 8),  // sways
    POST(4, text_Default, 9, 21, .angle = -90),  // still
    POST(5, text_Default, 9, 21),  // sways
};
#undef POST

const SpriteTypeInfo Lift_type_info = {type_Lift, 2, lift_animations, platforms_and_actors,
                                       attach_jump_thru};
#define LIFT(k, w)                                                                                 \
    {                                                                                              \
        .type = &Lift_type_info, .animation = &text_Default, .width = w, .height = 18,             \
        .number_count = 3, .numbers = lift_values[(k) - 1]                                         \
    }
// Names "Default", which the table lacks: every lift starts in "Up", frame 0.
const SpriteConfig Lift_configs[Lift_config_count] = {
    LIFT(1, -72),  // values 0, 0, 160
    LIFT(2, -72),  // values 0, 7224, 160
    LIFT(3, -72),  // values 0, 7224, 402
    LIFT(4, 72),  // values 0, 0, 160
    LIFT(5, 72),  // values 0, 0, 236
    LIFT(6, 72),  // values 0, 0, 300
    LIFT(7, 72),  // values 0, 0, 514
    LIFT(8, 72),  // values 0, 0, 660
};
#undef LIFT

const SpriteTypeInfo WinchSwitch_type_info = {type_WinchSwitch, 3, winch_animations};
const SpriteConfig WinchSwitch_configs[WinchSwitch_config_count] = {
    {.type = &WinchSwitch_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 24,
     .number_count = 4,
     .numbers = winch_values,
     .behaviour_count = 1,
     .behaviours = winch_slots},
};
