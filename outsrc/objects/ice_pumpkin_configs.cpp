// IceBlock (object type 165): solid 40 x 40 blocks of ice in three shapes (whole, lower and upper
// half), each with a still picture, a breaking and a freezing animation; number 0 names the shape
// whose "Break" the frame trigger reacts to. CarvablePumpkin (object type 160): solid pumpkins
// that the carving events step through their pictures. Both are Breakables. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- IceBlock ----------------------------------------------------------------------------------

const float hexagon[] = {-0.275f, -0.45f, 0.275f, -0.45f, 0.475f, 0.0f,
                         0.275f,  0.45f,  -0.275f, 0.45f, -0.475f, 0.0f};
const float hexagon_08[] = {-0.22f, -0.36f, 0.22f, -0.36f, 0.38f, 0.0f,
                            0.22f,  0.36f,  -0.22f, 0.36f, -0.38f, 0.0f};
const float hexagon_from_left[] = {-0.475f, 0.0f,  -0.275f, -0.45f, 0.275f, -0.45f,
                                   0.475f,  0.0f,  0.275f,  0.45f,  -0.275f, 0.45f};
const float lower_half[] = {0.475f, 0.0f, 0.275f, 0.45f, -0.275f, 0.45f, -0.475f, 0.0f};
const float lower_half_08[] = {0.38f, 0.0f, 0.22f, 0.36f, -0.22f, 0.36f, -0.38f, 0.0f};
const float upper_half[] = {-0.475f, 0.0f, -0.275f, -0.45f, 0.275f, -0.45f, 0.475f, 0.0f};
const float upper_half_08[] = {-0.38f, 0.0f, -0.22f, -0.36f, 0.22f, -0.36f, 0.38f, 0.0f};

#define HEX(id, d) {id, 12, 0, d, nullptr, hexagon}
#define LOW(id) {id, 8, 0, 1.0f, nullptr, lower_half}
#define UP(id) {id, 8, 0, 1.0f, nullptr, upper_half}
const AnimationFrame default0_frames[] = {HEX(9803, 8.0f)};
const AnimationFrame break0_frames[] = {HEX(9804, 1.0f), {9805, 12, 0, 1.0f, nullptr, hexagon_08},
                                        HEX(7494, 1.0f)};
const AnimationFrame freeze0_frames[] = {HEX(9806, 1.0f), HEX(9807, 1.0f), HEX(9808, 1.0f),
                                         HEX(9809, 1.0f), HEX(9810, 1.0f), HEX(9811, 1.0f),
                                         HEX(9812, 1.0f), HEX(9813, 1.0f), HEX(9814, 1.0f),
                                         HEX(9803, 1.0f)};
const AnimationFrame default1_frames[] = {{9815, 8, 0, 8.0f, nullptr, lower_half}};
const AnimationFrame break1_frames[] = {LOW(9816), {9817, 8, 0, 1.0f, nullptr, lower_half_08},
                                        HEX(7494, 1.0f)};
const AnimationFrame freeze1_frames[] = {LOW(9818), LOW(9819), LOW(9820), LOW(9821), LOW(9822),
                                         LOW(9823), LOW(9824), LOW(9825), LOW(9826), LOW(9827)};
const AnimationFrame default2_frames[] = {{9828, 8, 0, 8.0f, nullptr, upper_half}};
const AnimationFrame break2_frames[] = {UP(9829), {9830, 8, 0, 1.0f, nullptr, upper_half_08},
                                        {7494, 12, 0, 1.0f, nullptr, hexagon_from_left}};
const AnimationFrame freeze2_frames[] = {UP(9831), UP(9832), UP(9833), UP(9834), UP(9835),
                                         UP(9836), UP(9837), UP(9838), UP(9839), UP(9840)};
#undef HEX
#undef LOW
#undef UP
const AnimationEntry ice_animations[] = {
    {"Default0", 0, 16.0f, -1, 0, 1, default0_frames}, {"Break0", 0, 8.0f, 1, 0, 3, break0_frames},
    {"Freeze0", 0, 8.0f, 1, 0, 10, freeze0_frames},    {"Default1", 0, 16.0f, -1, 0, 1, default1_frames},
    {"Break1", 0, 8.0f, 1, 0, 3, break1_frames},       {"Freeze1", 0, 8.0f, 1, 0, 10, freeze1_frames},
    {"Default2", 0, 16.0f, -1, 0, 1, default2_frames}, {"Break2", 0, 8.0f, 1, 0, 3, break2_frames},
    {"Freeze2", 0, 8.0f, 1, 0, 10, freeze2_frames},
};
static_assert(std::size(ice_animations) == 9);

// ---- CarvablePumpkin ---------------------------------------------------------------------------

const int32_t image_point_1[] = {17};  // "imagepoint 1"
const float pumpkin_whole[] = {-0.282895f,  -0.9158873f, 0.31579f,    -0.9158873f,
                               0.460526f,   -0.6635508f, 0.460527f,   -0.3084118f,
                               0.223683f,   0.01869118f, -0.289474f,  0.01869118f,
                               -0.4605263f, -0.3177588f, -0.4605263f, -0.6635508f};
const float pumpkin_carved[] = {-0.282895f,  -0.7538458f, 0.31579f,    -0.7538458f,
                                0.460526f,   -0.5461538f, 0.460527f,   -0.2538468f,
                                0.223683f,   0.01538426f, -0.289474f,  0.01538426f,
                                -0.4605263f, -0.2615398f, -0.4605263f, -0.5461538f};
const float pumpkin_other[] = {-0.2848009f, -1.008734f,  0.2848011f,  -1.008734f,
                               0.2848011f,  -0.7316255f, 0.2848011f,  -0.3416215f,
                               0.2346551f,  -0.1157025f, -0.2848009f, -0.1157025f,
                               -0.2848009f, -0.3518855f, -0.2848009f, -0.7316255f};
const AnimationFrame pumpkin_default_frames[] = {{4970, 16, 1, 1.0f, image_point_1, pumpkin_whole},
                                                 {4971, 16, 1, 1.0f, image_point_1, pumpkin_carved},
                                                 {4972, 16, 1, 1.0f, image_point_1, pumpkin_carved}};
const AnimationFrame pumpkin_animation2_frames[] = {{4973, 16, 0, 1.0f, nullptr, pumpkin_other},
                                                    {4974, 16, 0, 1.0f, nullptr, pumpkin_other}};
const AnimationEntry pumpkin_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, pumpkin_default_frames},
    {"Animation2", 0, 0.0f, 1, 0, 2, pumpkin_animation2_frames},
};

const int32_t breakables[] = {family_Breakables, 0};  // 543
const SolidSettings solid_on = {};
const BehaviourSlot solid_slots[] = {{SlotKind::solid, &solid_on}};
const double two_zeros[] = {0, 0};
const double pumpkin_plain[] = {0, 0, 0, 0, 0, 0};
const double pumpkin_coin[] = {0, 0, 0, 0, 0, 4};

}  // namespace

const SpriteTypeInfo IceBlock_type_info = {type_IceBlock, 9, ice_animations, breakables};
const SpriteTypeInfo CarvablePumpkin_type_info = {type_CarvablePumpkin, 2, pumpkin_animations,
                                                  breakables};

// "Default" is not an ice animation: those blocks start on "Default0".
#define ICE(anim, a)                                                                           \
    {.type = &IceBlock_type_info, .animation = &anim, .width = 40, .height = 40, .angle = a,   \
     .number_count = 2, .numbers = two_zeros, .on_frame_changed = on_animation_frame_IceBlock, \
     .behaviour_count = 1, .behaviours = solid_slots}
const SpriteConfig IceBlock_configs[IceBlock_config_count] = {
    ICE(text_Default, -90), ICE(text_Default0, -90), ICE(text_Default, 0),  ICE(text_Default0, 0),
    ICE(text_Default1, 0),  ICE(text_Default2, 0),   ICE(text_Default, 90), ICE(text_Default0, 90),
};
#undef ICE

#define PUMPKIN(start, h, values)                                                              \
    {.type = &CarvablePumpkin_type_info, .animation = &text_Default, .frame = start,            \
     .width = 152, .height = h, .number_count = 6, .numbers = values, .behaviour_count = 1,    \
     .behaviours = solid_slots}
const SpriteConfig CarvablePumpkin_configs[CarvablePumpkin_config_count] = {
    PUMPKIN(0, 107, pumpkin_plain),  // 1: 2-3, Test Stage
    PUMPKIN(1, 130, pumpkin_plain),  // 2: Test Stage
    PUMPKIN(1, 130, pumpkin_coin),   // 3: 2-3
};
#undef PUMPKIN
