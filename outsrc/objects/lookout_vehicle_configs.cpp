// Configurations of the swaying lookouts, the defeat effect, the drivable NarMobile's movement
// body, the grapple switch of the mecha suit and the dirt truck's parts. One frame row: image
// id, polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// ---- Lookout: sways 12 pixels either way over 8 s ---------------------------------------------

const int32_t enemies_554[] = {family_Enemies, family_Actors, 0};  // 545, 554
const int32_t points_123[] = {17, 18, 19};                          // "imagepoint 1" to 3
const int32_t points_13[] = {17, 19};                               // "imagepoint 1" and 3
const float idle_polygon[] = {-0.25f, -0.425f, 0.29999998f, -0.424999f, 0.29999998f, 0.125f, -0.25f, 0.125f};
const float look_polygon[] = {-0.25f,       -0.38636357f, 0.29999998f, -0.38636255f,
                              0.29999998f, 0.113636434f, -0.25f,      0.113636434f};
constexpr AnimationFrame idle(uint16_t image, bool all_points) {
    return {image, 8, static_cast<uint8_t>(all_points ? 3 : 2), 1.0f, all_points ? points_123 : points_13,
            idle_polygon};
}
constexpr AnimationFrame look(uint16_t image) { return {image, 8, 3, 1.0f, points_123, look_polygon}; }
const AnimationFrame lookout_idle_frames[] = {idle(489, true),  idle(490, false), idle(491, false),
                                              idle(492, false), idle(493, true),  idle(494, false),
                                              idle(495, false), idle(496, false)};
const AnimationFrame lookout_look_frames[] = {look(497), look(498), look(499), look(500),
                                              look(501), look(502), look(503)};
const AnimationEntry lookout_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 8, lookout_idle_frames},
    {"Look", 1, 8.0f, 1, 0, 7, lookout_look_frames},  // there and back, once
};
const WaveSettings lookout_sway = {.movement = WaveBehaviour::horizontal, .period = 8, .magnitude = 12};
const BehaviourSlot lookout_slots[] = {{SlotKind::wave, &lookout_sway}};

// ---- DefeatFx ---------------------------------------------------------------------------------

const float fx_small[] = {-0.375f, -0.375f, 0.375f, -0.375f, 0.375f, 0.375f, -0.375f, 0.375f};
const float fx_last[] = {-0.34782636f, -0.36363596f, 0.34782565f,  -0.36363596f,
                         0.34782565f,  0.36363605f,  -0.34782636f, 0.36363605f};
const AnimationFrame fx_default_frames[] = {{1100, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                            {1101, 8, 0, 1.0f, nullptr, fx_small},
                                            {1102, 8, 0, 1.0f, nullptr, fx_small},
                                            {1103, 8, 0, 1.0f, nullptr, fx_last}};
const AnimationFrame fx_second_frames[] = {{1104, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                           {1105, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                           {1106, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                           {1107, 8, 0, 1.0f, nullptr, fx_small},
                                           {1107, 8, 0, 0.1f, nullptr, fx_small}};
const AnimationFrame fx_floaty_frames[] = {{1108, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                           {1109, 8, 0, 1.0f, nullptr, fx_small},
                                           {1110, 8, 0, 1.0f, nullptr, fx_small},
                                           {1111, 8, 0, 1.0f, nullptr, fx_last}};
const AnimationEntry fx_animations[] = {
    {"Default", 0, 16.0f, 1, 0, 4, fx_default_frames},
    {"Animation2", 0, 24.0f, 1, 0, 5, fx_second_frames},
    {"Floaty", 0, 16.0f, 1, 0, 4, fx_floaty_frames},
};

// ---- NarMobile: the drivable body's movement box ----------------------------------------------

const float pentagon[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.3f, 0.0f, 0.5f, -0.5f, 0.3f};
const float triangle[] = {-0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 0.5f};
const AnimationFrame mobile_frames[] = {{2522, 10, 0, 1.0f, nullptr, pentagon},
                                        {2522, 6, 0, 1.0f, nullptr, triangle}};
const AnimationEntry mobile_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, mobile_frames}};
const double three_zeros[] = {0, 0, 0};
void mobile_jumped(Frames& f, FrameObject* o) {
    if (o != nullptr) on_jump_NarMobile(f, *o);
}
void mobile_landed(Frames& f, FrameObject* o) {
    if (o != nullptr) on_landed_NarMobile(f, *o);
}
void attach_mobile(SpriteObject& s) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[0] = platform;
    platform->max_speed = 450.0f;
    platform->acceleration = 1500.0f;
    platform->deceleration = 200.0f;
    platform->jump_strength = 450.0f;
    platform->gravity = 1000.0f;
    platform->max_fall_speed = 1000.0f;
    platform->double_jump_allowed = 0;
    platform->enabled = 1;
    platform->jump_sustain = 0.0f;
    platform->on_jump = mobile_jumped;
    platform->on_landed = mobile_landed;
    platform->init(&s);
}

// ---- MechaSwitch: caught by the grapple; "Reverse" is "On" backwards --------------------------

const int32_t switch_families[] = {family_GrappleMovers, family_Grappleables, family_DrillAttachables, 0};
const int32_t two_points[] = {17, 18};  // "imagepoint 1" and 2
constexpr AnimationFrame gear(uint16_t image) { return {image, 8, 2, 1.0f, two_points, sprite_rect_polygon}; }
const AnimationFrame switch_stop_frames[] = {gear(2374)};
const AnimationFrame switch_on_frames[] = {gear(2374), gear(2375), gear(2376), gear(2377),
                                           gear(2374), gear(2378), gear(2376), gear(2379)};
const AnimationFrame switch_reverse_frames[] = {gear(2379), gear(2376), gear(2378), gear(2374),
                                                gear(2377), gear(2376), gear(2375), gear(2374)};
const AnimationEntry switch_animations[] = {
    {"Stop", 0, 32.0f, -1, 0, 1, switch_stop_frames},
    {"On", 0, 32.0f, -1, 0, 8, switch_on_frames},
    {"Reverse", 0, 32.0f, -1, 0, 8, switch_reverse_frames},
};
const double switch_values[] = {1, 0, 0, 0, 0, 0, 0};
void destroy_hook_MechaSwitch(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_MechaSwitch);
}
// The switch has no behaviour; this links the type's one destroy hook.
void attach_switch_hook(SpriteObject& s) { attach_destroy_hook(&s, destroy_hook_node<destroy_hook_MechaSwitch>()); }

// ---- DirtTruck: two hidden solid boxes and the bed ---------------------------------------------

const int32_t breakables[] = {family_Breakables, 0};  // 543
const float octagon[] = {0.0f, -0.5f, 0.353553f, -0.353553f, 0.5f, 0.0f, 0.353553f, 0.353553f,
                         0.0f, 0.5f,  -0.353553f, 0.353553f, -0.5f, 0.0f, -0.353553f, -0.353553f};
const float hexagon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                         0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};
const AnimationFrame truck_default_frames[] = {{7343, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame truck_fill_frames[] = {{7344, 16, 0, 1.0f, nullptr, octagon},
                                           {7345, 12, 0, 1.0f, nullptr, hexagon}};
const AnimationEntry truck_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, truck_default_frames},
    {"TruckFill", 0, 0.0f, 1, 0, 2, truck_fill_frames},
};
const SolidSettings solid_on = {};
const SolidSettings solid_off = {.enabled = false};
const BehaviourSlot truck_slots_off[] = {{SlotKind::solid, &solid_off}, {SlotKind::pin}};
const BehaviourSlot truck_slots_on[] = {{SlotKind::solid, &solid_on}, {SlotKind::pin}};

}  // namespace

const SpriteTypeInfo Lookout_type_info = {type_Lookout, 2, lookout_animations, enemies_554};
#define LOOKOUT(start_frame, w)                                                                      \
    {                                                                                                \
        .type = &Lookout_type_info, .animation = &text_Default, .frame = start_frame, .width = w,    \
        .height = 40, .behaviour_count = 1, .behaviours = lookout_slots                              \
    }
// Names "Default": "Idle" at the start frame. Frame, width (negative mirrors).
const SpriteConfig Lookout_configs[Lookout_config_count] = {
    LOOKOUT(0, -40),  // 1: 2-A, 4-1
    LOOKOUT(5, -40),  // 2: 4-1
    LOOKOUT(2, 40),   // 3: 4-1
};
#undef LOOKOUT

const SpriteTypeInfo DefeatFx_type_info = {type_DefeatFx, 3, fx_animations};
const SpriteConfig DefeatFx_configs[DefeatFx_config_count] = {
    {.type = &DefeatFx_type_info, .animation = &text_Default, .width = 48, .height = 48},
};

const SpriteTypeInfo NarMobile_type_info = {type_NarMobile, 1, mobile_animations, nullptr, attach_mobile};
const SpriteConfig NarMobile_configs[NarMobile_config_count] = {
    {.type = &NarMobile_type_info,
     .animation = &text_Default,
     .width = 36,
     .height = 36,
     .opacity = 0.1f,
     .visible = false,
     .number_count = 3,
     .numbers = three_zeros},
};

const SpriteTypeInfo MechaSwitch_type_info = {type_MechaSwitch, 3, switch_animations, switch_families,
                                              attach_switch_hook};
const SpriteConfig MechaSwitch_configs[MechaSwitch_config_count] = {
    {.type = &MechaSwitch_type_info,
     .animation = &text_Stop,
     .width = 26,
     .height = 24,
     .number_count = 7,
     .numbers = switch_values},
};

const SpriteTypeInfo DirtTruck_type_info = {type_DirtTruck, 2, truck_animations, breakables};
const SpriteConfig DirtTruck_configs[DirtTruck_config_count] = {
    // A hidden box whose solid starts disabled: it blocks nothing but is filed as an obstacle.
    {.type = &DirtTruck_type_info,
     .animation = &text_Default,
     .width = 16,
     .height = 16,
     .visible = false,
     .text_0 = &text_Dirt,
     .behaviour_count = 2,
     .behaviours = truck_slots_off},
    {.type = &DirtTruck_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 34,
     .visible = false,
     .text_0 = &text_Dirt,
     .behaviour_count = 2,
     .behaviours = truck_slots_on},
    // Asks for "Truckfill": the bed, on "TruckFill" frame 0.
    {.type = &DirtTruck_type_info,
     .animation = &text_Truckfill,
     .width = 194,
     .height = 75,
     .text_0 = &text_Dirt4,
     .behaviour_count = 2,
     .behaviours = truck_slots_on},
};
