// Narling (object type 209) configurations 1 to 23, the common foot-soldier, and the cart switch
// (type 208). One Narling row: numbers 0-8 (8: 2, state, 0, 0, 0, animation variant, dive
// flag, 1, burrow side), debris name, start animation and frame, size, angle, and whether its
// platform movement starts on. Frame rows: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/narling_triggers.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// "imagepoint 1", "imagepoint 2" and "imagepoint 3".
const int32_t narling_points[] = {17, 18, 19};

// Dug in: the body with the mound of earth it pushes up, wider at the bottom.
const float burrow_polygon[] = {-0.25f, -0.5f, 0.25f, -0.5f, 0.5f, 0.0f,
                                0.5f,   0.5f,  -0.5f, 0.5f,  -0.5f, 0.0f};

#define F(id) {id, 8, 2, 1.0f, narling_points, sprite_rect_polygon}
#define FD(id, d) {id, 8, 2, d, narling_points, sprite_rect_polygon}
#define B(id) {id, 12, 2, 1.0f, narling_points, burrow_polygon}
#define BD(id, d) {id, 12, 2, d, narling_points, burrow_polygon}
#define S(id, d) {id, 8, 3, d, narling_points, sprite_rect_polygon}

const AnimationFrame idle0[] = {F(0), F(1), F(2), F(3)};
const AnimationFrame run0[] = {F(4), F(5), F(6), F(7), F(8), F(9), F(10), F(11)};
const AnimationFrame burrow0[] = {B(12), B(13), B(14), B(15), B(16), B(17), B(18), B(19)};
const AnimationFrame jump0[] = {F(20), F(21), F(22), F(23)};
const AnimationFrame dive[] = {FD(24, 2.0f), FD(25, 3.0f), F(26), F(27), F(28), F(29), F(30), F(31),
                               F(32), F(33), F(34), F(33), F(35), F(36), F(37), F(38)};
const AnimationFrame paint_idle[] = {F(39), F(40), F(41), F(42), F(43), F(44), F(45), F(46)};
const AnimationFrame paint_throw[] = {F(47), F(48), F(49), F(50), F(51), FD(52, 2.0f),
                                      FD(53, 2.0f), F(54), F(55), FD(56, 2.0f), FD(57, 2.0f)};
const AnimationFrame idle1[] = {F(58), F(59), F(60), F(61)};
const AnimationFrame run1[] = {F(62), F(63), F(64), F(65), F(66), F(67), F(68), F(69)};
const AnimationFrame idle2[] = {F(70), F(71), F(72), F(73)};
const AnimationFrame run2[] = {F(74), F(75), F(76), F(77), F(78), F(79), F(80), F(81)};
const AnimationFrame jump2[] = {F(82), F(83), F(84), F(85)};
const AnimationFrame burrow2[] = {B(86), B(87), B(88), B(89), B(90), B(91), B(92), B(93)};
const AnimationFrame guard[] = {F(94), F(95), F(94)};
const AnimationFrame reanimate[] = {F(96), F(97), F(98), F(99), F(100), F(101), F(102), F(103), F(104)};
// Out of the ground: the mound shape from frame 4 on.
const AnimationFrame emerge[] = {FD(105, 0.5f), FD(106, 0.5f), FD(107, 0.5f), FD(108, 0.5f),
                                 BD(109, 0.5f), B(110),        BD(111, 3.0f), B(112),
                                 BD(113, 3.0f), B(114),        B(115),        B(116),
                                 BD(117, 3.0f), B(116),        B(115)};
const AnimationFrame sleep[] = {S(118, 5.0f), S(119, 1.0f), S(120, 1.0f), S(121, 5.0f),
                                S(122, 2.0f), S(123, 1.0f), S(124, 1.0f)};
const AnimationFrame getup[] = {F(125), F(126), F(127), F(128), F(38)};
#undef F
#undef FD
#undef B
#undef BD
#undef S

#define ANIM(name, speed, repeat, frames) {name, 0, speed, repeat, 0, std::size(frames), frames}
const AnimationEntry narling_animations[] = {
    ANIM("Idle0", 8.0f, -1, idle0),          ANIM("Run0", 16.0f, -1, run0),
    ANIM("Burrow0", 20.0f, -1, burrow0),     ANIM("Jump0", 8.0f, -1, jump0),
    ANIM("Dive", 16.0f, 1, dive),            ANIM("PaintIdle", 8.0f, -1, paint_idle),
    ANIM("PaintThrow", 16.0f, 1, paint_throw), ANIM("Idle1", 8.0f, -1, idle1),
    ANIM("Run1", 16.0f, -1, run1),           ANIM("Idle2", 8.0f, -1, idle2),
    ANIM("Run2", 16.0f, -1, run2),           ANIM("Jump2", 8.0f, -1, jump2),
    ANIM("Burrow2", 20.0f, -1, burrow2),     ANIM("Guard", 8.0f, -1, guard),
    ANIM("Reanimate", 12.0f, 1, reanimate),  ANIM("Emerge", 16.0f, 1, emerge),
    ANIM("Sleep", 8.0f, -1, sleep),          ANIM("Getup", 16.0f, 1, getup),
};
const int32_t narling_families[] = {family_Enemies, family_Family546, family_Actors, 0};

// The setcolor effect (chain 2) at full red, green and blue.
const SpriteEffectParam full_colour[] = {{0, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

// Slots 0-3: platform movement, a value-only wave at a random point of its 2-second cycle
// (three draws), the bullet movement switched off until the events throw it, an unpinned pin.
const PlatformSettings walking = {.max_speed = 120, .acceleration = 1000, .deceleration = 1000,
                                  .jump_strength = 300, .gravity = 1000, .max_fall_speed = 1000};
const PlatformSettings painting = {.max_speed = 120, .acceleration = 1000, .deceleration = 1000,
                                   .jump_strength = 300, .gravity = 1000, .max_fall_speed = 1000,
                                   .enabled = false};
const WaveSettings bob = {.enabled = 1, .movement = 7, .period = 2, .period_offset_random = 2, .magnitude = 10};
const BulletSettings thrown = {.speed = 120, .set_angle = true, .enabled = false};
const BehaviourSlot walking_slots[] = {{SlotKind::platform, &walking}, {SlotKind::wave, &bob},
                                       {SlotKind::bullet, &thrown}, {SlotKind::pin}};
const BehaviourSlot painting_slots[] = {{SlotKind::platform, &painting}, {SlotKind::wave, &bob},
                                        {SlotKind::bullet, &thrown}, {SlotKind::pin}};

const double state_0[] = {2, 0, 0, 0, 0, 0, 0, 1, 0};
const double state_11[] = {2, 11, 0, 0, 0, 0, 0, 1, 0};
const double dive_ready[] = {2, 0, 0, 0, 0, 0, 3, 1, 0};
const double variant_2[] = {2, 0, 0, 0, 0, 2, 0, 1, 0};
const double burrowed_0[] = {2, 5, 0, 0, 0, 0, 0, 1, 0};
const double burrowed_1[] = {2, 5, 0, 0, 0, 0, 0, 1, 1};
const double burrowed_2[] = {2, 5, 0, 0, 0, 0, 0, 1, 2};
const double burrowed_3[] = {2, 5, 0, 0, 0, 0, 0, 1, 3};
const double burrowed_7[] = {2, 5, 0, 0, 0, 0, 0, 1, 7};
const double burrowed_8[] = {2, 5, 0, 0, 0, 0, 0, 1, 8};

void narling_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Narling(*f, *s);
}

}  // namespace

const SpriteTypeInfo Narling_type_info = {type_Narling, std::size(narling_animations),
                                          narling_animations, narling_families};

// "Idle" names no entry: those start on "Idle0".
#define NARLING(values, debris, anim, frame_, w, h, a, slots)                                   \
    {.type = &Narling_type_info, .animation = &anim, .frame = frame_, .width = w, .height = h,  \
     .angle = a, .effect_bits = 32, .effect_param_count = 3, .effect_params = full_colour,     \
     .number_count = 9, .numbers = values, .text_0 = &text_0, .text_1 = &debris,               \
     .on_frame_changed = narling_frame_changed, .behaviour_count = 4, .behaviours = slots}
const SpriteConfig Narling_configs[Narling_config_count] = {
    NARLING(state_11, text_Dirt, text_Sleep, 0, -50, 50, 0, walking_slots),        // 1
    NARLING(state_0, text_Dirt, text_PaintIdle, 0, -40, 40, 0, painting_slots),    // 2
    NARLING(state_0, text_Dirt, text_Idle, 0, -40, 40, 0, walking_slots),          // 3
    NARLING(state_0, text_Dirt1, text_Idle, 0, -40, 40, 0, walking_slots),         // 4
    NARLING(state_0, text_Dirt1, text_Jump0, 0, -40, 40, 0, walking_slots),        // 5
    NARLING(state_0, text_Dirt1, text_Jump0, 1, -40, 40, 0, walking_slots),        // 6
    NARLING(state_0, text_Dirt1, text_Jump0, 2, -40, 40, 0, walking_slots),        // 7
    NARLING(dive_ready, text_Dirt4, text_Jump0, 0, -40, 40, 0, walking_slots),     // 8
    NARLING(variant_2, text_Dirt1, text_Idle2, 0, -40, 40, 0, walking_slots),      // 9
    NARLING(state_11, text_Dirt, text_PaintIdle, 0, -40, 40, 0, painting_slots),   // 10
    NARLING(state_0, text_Dirt1, text_Idle, 0, 40, 40, 0, walking_slots),          // 11
    NARLING(state_0, text_Dirt1, text_Jump0, 0, 40, 40, 0, walking_slots),         // 12
    NARLING(state_0, text_Dirt1, text_Jump0, 3, 40, 40, 0, walking_slots),         // 13
    NARLING(dive_ready, text_Dirt4, text_Jump0, 0, 40, 40, 0, walking_slots),      // 14
    NARLING(variant_2, text_Dirt1, text_Idle2, 0, 40, 40, 0, walking_slots),       // 15
    NARLING(burrowed_0, text_Dirt, text_Burrow0, 0, 44, 40, 90, walking_slots),    // 16
    NARLING(burrowed_1, text_Dirt, text_Burrow0, 0, 44, 40, 180, walking_slots),   // 17
    NARLING(burrowed_2, text_Dirt, text_Burrow0, 0, 44, 40, 180, walking_slots),   // 18
    NARLING(burrowed_2, text_Dirt, text_Burrow0, 4, 44, 40, 180, walking_slots),   // 19
    NARLING(burrowed_3, text_Dirt, text_Burrow0, 0, 44, 40, 180, walking_slots),   // 20
    NARLING(burrowed_7, text_Dirt, text_Burrow0, 0, 44, 40, 180, walking_slots),   // 21
    NARLING(burrowed_8, text_Dirt, text_Burrow0, 0, 44, 40, 180, walking_slots),   // 22
    // "Run" names no entry: it starts on "Idle0" at frame 2, standing still.
    NARLING(burrowed_0, text_Dirt, text_Run, 2, 80, 80, 0, painting_slots),        // 23
};
#undef NARLING

// ---- CartSwitch: the lever the cart events throw ------------------------------------------

namespace {

// A lever on its base: the post leans, the base is flat.
const float lever_polygon[] = {-0.5f, 0.5f, -0.5f, 0.1f, -0.1f, -0.5f,
                               0.1f,  -0.5f, 0.5f, 0.1f,  0.5f,  0.5f};
#define L(id) {id, 12, 3, 1.0f, narling_points, lever_polygon}
const AnimationFrame switch_off[] = {L(2154)};
const AnimationFrame switch_on[] = {L(2155), L(2156), L(2157), L(2158),
                                    L(2159), L(2160), L(2161), L(2162)};
#undef L
const AnimationEntry switch_animations[] = {ANIM("Off", 12.0f, -1, switch_off),
                                            ANIM("On", 12.0f, -1, switch_on)};
#undef ANIM
const int32_t switch_families[] = {family_Actors, 0};
const double switch_numbers[] = {1, 1, 96, 50, 0, 0, 0, 0};

}  // namespace

const SpriteTypeInfo CartSwitch_type_info = {type_CartSwitch, 2, switch_animations, switch_families};
// "Default" names no entry: it starts on "Off", running.
const SpriteConfig CartSwitch_configs[CartSwitch_config_count] = {
    {.type = &CartSwitch_type_info, .animation = &text_Default, .width = 125, .height = 79,
     .number_count = 8, .numbers = switch_numbers},
};
