// Object types 439 to 442 as rows. ParallaxMask: a faint full-screen picture the events move to
// layer "PX6" (text 0). Boss4Breakable: the final boss's solid pieces, number 0 the piece's
// place, in the breakables' family. Stage21Decor: a looping strip of arrows, forwards or back.
// Checkpoint: the light of a checkpoint post, drawn additively and fully transparent until the
// player reaches its trigger; its wave only offers a value to the events (three draws).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- ParallaxMask -------------------------------------------------------------------------

const float mask_box[] = {0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f};
const AnimationFrame mask_frames[] = {{4308, 8, 0, 1.0f, nullptr, mask_box}};
// Speed 5 over a single frame: stopped from the start.
const AnimationEntry mask_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, mask_frames}};
const double mask_numbers[] = {0, 0};

// ---- Boss4Breakable -----------------------------------------------------------------------

const float piece_0[] = {-0.4142857f, 0.228571f,  -0.4142857f, -0.228571f, 0.0f,       -0.4428571f,
                         0.42142898f, -0.285714f, 0.42142898f, 0.185714f,  0.0f,       0.44285703f};
const float piece_1[] = {-0.39999998f,    0.23214316f,  -0.39999998f, -0.23214287f,
                         -1.7881393e-07f, -0.40178606f, 0.40869585f,  -0.25892887f,
                         0.40869585f,     0.20535707f,  -1.7881393e-07f, 0.44642812f};
const float piece_2[] = {-0.39285755f, 0.346666f,    -0.39285755f, -0.119999975f, -0.04761955f, -0.4133333f,
                         0.33333343f,  -0.293334f,   0.33333343f,  0.17333302f,   -0.04761955f, 0.44000003f};
const float piece_3[] = {-0.228571f,  -0.4142857f, 0.228571f,   -0.4142857f, 0.44285703f, 0.0f,
                         0.28571397f, 0.42142898f, -0.185714f, 0.42142898f, -0.4428571f, 0.0f};
const int32_t seven_points[] = {17, 18, 19, 20, 28, 29, 30};  // "imagepoint 1" to "imagepoint 7"
const AnimationFrame piece_frames[] = {{7222, 12, 0, 1.0f, nullptr, piece_0},
                                       {7223, 12, 7, 1.0f, seven_points, piece_1},
                                       {7224, 12, 0, 1.0f, nullptr, piece_2},
                                       {7225, 12, 0, 1.0f, nullptr, piece_3},
                                       {7226, 12, 0, 1.0f, nullptr, piece_3}};
const AnimationEntry piece_animations[] = {{"Default", 0, 0.0f, 1, 0, 5, piece_frames}};
const int32_t breakables[] = {family_Breakables, 0};
#define PIECE_NUMBERS(n) const double piece_number_##n[] = {n, 0, 0, 0};
PIECE_NUMBERS(0)
PIECE_NUMBERS(1)
PIECE_NUMBERS(2)
PIECE_NUMBERS(3)
PIECE_NUMBERS(4)
PIECE_NUMBERS(5)
PIECE_NUMBERS(6)
PIECE_NUMBERS(7)
PIECE_NUMBERS(8)
PIECE_NUMBERS(9)
#undef PIECE_NUMBERS
const SolidSettings piece_solid = {};
const BehaviourSlot piece_slots[] = {{SlotKind::solid, &piece_solid}};

// ---- Stage21Decor -------------------------------------------------------------------------

const float arrow_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float arrow_box_turned[] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
#define ARROW_FRAME(id) {id, 8, 0, 1.0f, nullptr, (id) >= 2229 ? arrow_box_turned : arrow_box}
const AnimationFrame forward_frames[] = {ARROW_FRAME(2220), ARROW_FRAME(2221), ARROW_FRAME(2222),
                                         ARROW_FRAME(2223), ARROW_FRAME(2224), ARROW_FRAME(2225),
                                         ARROW_FRAME(2226), ARROW_FRAME(2227), ARROW_FRAME(2228),
                                         ARROW_FRAME(2229), ARROW_FRAME(2230)};
const AnimationFrame back_frames[] = {ARROW_FRAME(2230), ARROW_FRAME(2229), ARROW_FRAME(2228),
                                      ARROW_FRAME(2227), ARROW_FRAME(2226), ARROW_FRAME(2225),
                                      ARROW_FRAME(2224), ARROW_FRAME(2223), ARROW_FRAME(2222),
                                      ARROW_FRAME(2221), ARROW_FRAME(2220)};
#undef ARROW_FRAME
const AnimationEntry arrow_animations[] = {{"Forward", 0, 16.0f, -1, 0, 11, forward_frames},
                                           {"Back", 0, 16.0f, -1, 0, 11, back_frames}};

// ---- Checkpoint ---------------------------------------------------------------------------

const float light_box[] = {-0.09375f, -0.09375f, 0.09375f, -0.09375f, 0.09375f, 0.09375f, -0.09375f, 0.09375f};
const AnimationFrame light_frames[] = {{7772, 8, 0, 1.0f, nullptr, light_box},
                                       {7773, 8, 0, 1.0f, nullptr, light_box}};
const AnimationEntry light_animations[] = {{"Med", 0, 0.0f, 1, 0, 2, light_frames}};
const WaveSettings light_wave = {.movement = 7, .period = 4, .period_random = 2, .period_offset_random = 4,
                                 .magnitude = 6, .magnitude_random = 6};
const BehaviourSlot light_slots[] = {{SlotKind::wave, &light_wave}};

}  // namespace

const SpriteTypeInfo ParallaxMask_type_info = {type_ParallaxMask, 1, mask_animations};
const SpriteTypeInfo Boss4Breakable_type_info = {type_Boss4Breakable, 1, piece_animations, breakables};
const SpriteTypeInfo Stage21Decor_type_info = {type_Stage21Decor, 2, arrow_animations};
const SpriteTypeInfo Checkpoint_type_info = {type_Checkpoint, 1, light_animations};

#define MASK(w, h, alpha)                                                                        \
    {.type = &ParallaxMask_type_info, .animation = &text_Default, .width = w, .height = h,        \
     .opacity = alpha, .number_count = 2, .numbers = mask_numbers, .text_0 = &text_PX6}
const SpriteConfig ParallaxMask_configs[ParallaxMask_config_count] = {
    MASK(1408, 864, 0.25f),  // 1
    MASK(1600, 756, 0.1f),  // 2
};
#undef MASK

#define PIECE(f, w, h, a, n)                                                                     \
    {.type = &Boss4Breakable_type_info, .animation = &text_Default, .frame = f, .width = w,       \
     .height = h, .angle = a, .number_count = 4, .numbers = piece_number_##n, .behaviour_count = 1,      \
     .behaviours = piece_slots}
const SpriteConfig Boss4Breakable_configs[Boss4Breakable_config_count] = {
    PIECE(0, -140, 140, -90, 0),  // 1
    PIECE(1, -115, 112, 0, 4),  // 2
    PIECE(1, -115, 112, 180, 5),  // 3
    PIECE(2, -84, 75, 90, 0),  // 4
    PIECE(2, -84, 75, 180, 0),  // 5
    PIECE(2, 84, 75, 0, 0),  // 6
    PIECE(2, 84, 75, 90, 0),  // 7
    PIECE(2, 84, 75, 180, 0),  // 8
    PIECE(1, 115, -112, 180, 8),  // 9
    PIECE(1, 115, 112, 0, 2),  // 10
    PIECE(1, 115, 112, 180, 1),  // 11
    PIECE(1, 115, 112, 180, 3),  // 12
    PIECE(1, 115, 112, 180, 6),  // 13
    PIECE(1, 115, 112, 180, 7),  // 14
    PIECE(1, 115, 112, 180, 9),  // 15
    PIECE(0, 140, 140, -90, 0),  // 16
    PIECE(0, 140, 140, 90, 0),  // 17
};
#undef PIECE

#define ARROW(anim, f, w) {.type = &Stage21Decor_type_info, .animation = &anim, .frame = f, .width = w, .height = 14}
const SpriteConfig Stage21Decor_configs[Stage21Decor_config_count] = {
    ARROW(text_Forward, 0, -14),  // 1
    ARROW(text_Forward, 1, -14),  // 2
    ARROW(text_Forward, 6, -14),  // 3
    ARROW(text_Back, 0, 14),  // 4
    ARROW(text_Back, 1, 14),  // 5
    ARROW(text_Back, 3, 14),  // 6
    ARROW(text_Back, 6, 14),  // 7
    ARROW(text_Forward, 1, 14),  // 8
    ARROW(text_Forward, 6, 14),  // 9
};
#undef ARROW

// "Default" is no name of the table: the light takes "Med". Effect bits 1: additive.
const SpriteConfig Checkpoint_configs[Checkpoint_config_count] = {
    {.type = &Checkpoint_type_info, .animation = &text_Default, .width = 64, .height = 64, .opacity = 0,
     .effect_bits = 1, .behaviour_count = 1, .behaviours = light_slots},  // 1
};
