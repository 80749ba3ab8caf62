// Configurations of the view and the player's companions: the camera (scroll-to and a value-only
// wave), the health meter of the heads-up display, the player's invisible box, the ice overlay of
// 3-3 and the player's drill. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/manager/manager.h"

namespace {

const int32_t helpers[] = {family_InvisibleHelpers, 0};                     // 550
const int32_t helpers_and_forms[] = {family_InvisibleHelpers, family_QuimboForms, 0};  // 550, 559
const int32_t quimbo_forms[] = {family_QuimboForms, 0};                       // 559

// ---- Camera: the view follows it; its wave moves nothing and only keeps a value -------------

const AnimationFrame camera_frames[] = {{5664, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry camera_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, camera_frames}};

// Seconds and units; all random ranges 0, yet the three draws are made.
const WaveSettings camera_wave = {.movement = WaveBehaviour::value_only, .period = 8, .magnitude = 5};

// Slot 0 the scroll-to (taken from its pool first), slot 1 the wave: the rows have no scroll-to
// slot kind, so both are attached here in slot order.
void attach_camera(SpriteObject& s) {
    auto* scroll = new (behaviour_pool<ScrollToBehaviour>().take()) ScrollToBehaviour();
    s.behaviours[0] = scroll;
    scroll->enabled = 1;
    scroll->init(&s);
    attach_wave_to_slot(s, 1, camera_wave);
}

// ---- HealthMeter: the pips, "hp0" to "hp8" ----------------------------------------------------

constexpr AnimationFrame pip(uint16_t image, float duration = 1.0f) {
    return {image, 8, 0, duration, nullptr, sprite_rect_polygon};
}
const AnimationFrame hp0_frames[] = {pip(2544)};
const AnimationFrame hp1_frames[] = {pip(2545), pip(2546), pip(2547),      pip(2548),
                                     pip(2549), pip(2550, 10.0f), pip(2551)};
const AnimationFrame hp2_frames[] = {pip(2552), pip(2553), pip(2554), pip(2555), pip(2554), pip(2556)};
const AnimationFrame hp3_frames[] = {pip(2557), pip(2558), pip(2559), pip(2560), pip(2559), pip(2558)};
const AnimationFrame hp4_frames[] = {pip(2561), pip(2562), pip(2563), pip(2564), pip(2565), pip(2566)};
const AnimationFrame hp5_frames[] = {pip(2567), pip(2568), pip(2569), pip(2570), pip(2571), pip(2572)};
const AnimationFrame hp6_frames[] = {pip(2573), pip(2574), pip(2575), pip(2576), pip(2577), pip(2578)};
const AnimationFrame hp7_frames[] = {pip(2579), pip(2580), pip(2581), pip(2582), pip(2583), pip(2584)};
const AnimationFrame hp8_frames[] = {pip(2585), pip(2586), pip(2587), pip(2588), pip(2589), pip(2590)};
const AnimationEntry health_animations[] = {
    {"hp0", 0, 5.0f, 1, 0, 1, hp0_frames},   {"hp1", 0, 10.0f, -1, 0, 7, hp1_frames},
    {"hp2", 0, 10.0f, 1, 0, 6, hp2_frames},  {"hp3", 0, 10.0f, 1, 0, 6, hp3_frames},
    {"hp4", 0, 10.0f, 1, 0, 6, hp4_frames},  {"hp5", 0, 10.0f, 1, 0, 6, hp5_frames},
    {"hp6", 0, 10.0f, 1, 0, 6, hp6_frames},  {"hp7", 0, 10.0f, 1, 0, 6, hp7_frames},
    {"hp8", 0, 10.0f, 1, 0, 6, hp8_frames},
};
const double health_numbers[] = {1, 0};

// ---- QuimboBox2 and IceOverlay ----------------------------------------------------------------

// A box with a bevelled lower edge (five corners).
const float box_polygon[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.3f, 0.0f, 0.5f, -0.5f, 0.3f};
const AnimationFrame box_frames[] = {{9107, 10, 0, 1.0f, nullptr, box_polygon}};
const AnimationEntry box_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, box_frames}};

const AnimationFrame ice_frames[] = {{9993, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry ice_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, ice_frames}};

// ---- QuimboDrill: the player's drill ----------------------------------------------------------

const int32_t drill_image_points[] = {17, 18, 19, 20};  // "imagepoint 1" to "imagepoint 4"
// The bit points right; a triangle for the small shapes, a pentagon with the tip for the others.
const float drill_triangle[] = {-0.5f, -0.5f, 0.5f, 0.0f, -0.5f, 0.5f};
const float drill_pentagon[] = {-0.5f, -0.5f, 0.2f, -0.5f, 0.5f, 0.0f, 0.2f, 0.5f, -0.5f, 0.5f};
constexpr AnimationFrame tri(uint16_t image, float duration = 1.0f) {
    return {image, 6, 4, duration, drill_image_points, drill_triangle};
}
constexpr AnimationFrame penta(uint16_t image) {
    return {image, 10, 4, 1.0f, drill_image_points, drill_pentagon};
}
// Durations grow from 1 to 12, then three frames of 1.
const AnimationFrame drill_idle_frames[] = {
    tri(9058, 1),  tri(9059, 2),  tri(9060, 3),   tri(9061, 4),   tri(9062, 5),
    tri(9063, 6),  tri(9064, 7),  tri(9065, 8),   tri(9066, 9),   tri(9067, 10),
    tri(9068, 11), tri(9069, 12), tri(9070, 1),   tri(9071, 1),   tri(9072, 1)};
const AnimationFrame drill_drill_frames[] = {penta(9073), penta(9074), penta(9075),
                                             penta(9076), penta(9077), penta(9078)};
const AnimationFrame drill_small_frames[] = {tri(9079), tri(9080), tri(9081),
                                             tri(9082), tri(9083), tri(9084)};
const AnimationFrame drill_swim_frames[] = {penta(9079), penta(9080), penta(9081),
                                            penta(9082), penta(9083), penta(9084)};
const AnimationFrame drill_pointer1_frames[] = {
    tri(9085, 1),  tri(9086, 2),  tri(9087, 3),   tri(9088, 4),   tri(9089, 5),
    tri(9090, 6),  tri(9091, 7),  tri(9092, 8),   tri(9093, 9),   tri(9094, 10),
    tri(9095, 11), tri(9096, 12), tri(9097, 1),   tri(9098, 1),   tri(9099, 1)};
const AnimationFrame drill_pointer2_frames[] = {penta(9100), penta(9101), penta(9102),
                                                penta(9103), penta(9104), penta(9105)};
const AnimationEntry drill_animations[] = {
    {"Idle", 0, 48.0f, 1, 0, 15, drill_idle_frames},
    {"Drill", 0, 48.0f, -1, 0, 6, drill_drill_frames},
    {"DrillSm", 0, 48.0f, -1, 0, 6, drill_small_frames},
    {"DrillSwim", 0, 48.0f, -1, 0, 6, drill_swim_frames},
    {"Pointer1", 0, 48.0f, 1, 0, 15, drill_pointer1_frames},
    {"Pointer2", 0, 48.0f, -1, 0, 6, drill_pointer2_frames},
};
// Value 0 the aim in degrees, 1 and 2 a target point, 3 a speed bonus, 4 to 10 controller state.
const double drill_numbers[11] = {};
// Chain 9 ("brightness", then "setcolor"): brightness 1; colour 1, 0.4, 0.4.
const SpriteEffectParam drill_effects[] = {
    {(0 << 16) | 0, 1.0}, {(0 << 16) | 1, 1.0}, {(1 << 16) | 1, 0.4}, {(2 << 16) | 1, 0.4}};

// Slot 0 a bullet (off until an event starts it, angle of motion from the instance's), slot 1 a
// whole-move step movement of 5-unit steps.
void attach_drill(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 250.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 0.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 1;
    bullet->enabled = 0;
    bullet->init(&s);
    auto* step = new (behaviour_pool<StepMovementBehaviour>().take()) StepMovementBehaviour();
    s.behaviours[1] = step;
    step->enabled = 1;
    step->step_size = 5;
    step->stepping = 0;
    step->on_step = nullptr;
    step->init(&s);
}

}  // namespace

const SpriteTypeInfo Camera_type_info = {type_Camera, 1, camera_animations, helpers, attach_camera};
const SpriteConfig Camera_configs[Camera_config_count] = {
    {.type = &Camera_type_info, .animation = &text_Default, .width = 12, .height = 12, .visible = false},
};

const SpriteTypeInfo HealthMeter_type_info = {type_HealthMeter, 9, health_animations};
// Names "Default", which the table lacks: it starts in "hp0", frame 6 clamped to 0.
const SpriteConfig HealthMeter_configs[HealthMeter_config_count] = {
    {.type = &HealthMeter_type_info,
     .animation = &text_Default,
     .frame = 6,
     .width = 97,
     .height = 36,
     .number_count = 2,
     .numbers = health_numbers},
};

const SpriteTypeInfo QuimboBox2_type_info = {type_QuimboBox2, 1, box_animations, helpers_and_forms};
const SpriteConfig QuimboBox2_configs[QuimboBox2_config_count] = {
    {.type = &QuimboBox2_type_info, .animation = &text_Default, .width = 24, .height = 9, .visible = false},
};

const SpriteTypeInfo IceOverlay_type_info = {type_IceOverlay, 1, ice_animations};
const SpriteConfig IceOverlay_configs[IceOverlay_config_count] = {
    {.type = &IceOverlay_type_info, .animation = &text_Default, .width = 640, .height = 360},
};

const SpriteTypeInfo QuimboDrill_type_info = {type_QuimboDrill, 6, drill_animations, quimbo_forms,
                                              attach_drill};
#define DRILL(name, w)                                                                             \
    {                                                                                              \
        .type = &QuimboDrill_type_info, .animation = &name, .width = w, .height = 20,              \
        .effect_bits = 0x90, .effect_param_count = 4, .effect_params = drill_effects,              \
        .number_count = 11, .numbers = drill_numbers                                               \
    }
const SpriteConfig QuimboDrill_configs[QuimboDrill_config_count] = {
    DRILL(text_Default, 28),   // 1: no "Default", so "Idle"
    DRILL(text_Pointer1, 28),  // 2: the world map's pointer
    DRILL(text_Drill, 30),     // 3
};
#undef DRILL
