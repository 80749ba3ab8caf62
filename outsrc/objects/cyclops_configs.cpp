// Configurations of the 3-4 cyclops: the solid eye that opens, closes and idles, and the mouth
// whose animations run through its expressions. One frame row: image id, polygon floats,
// image-point count, relative duration, image-point ids, collision polygon (fractions of the
// image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- CyclopsEye: value 1 is the eye's state ---------------------------------------------------

const int32_t solid_structures[] = {family_SolidStructures, 0};  // 544
// An eye-shaped hexagon about the hotspot.
const float eye_polygon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                             0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};
constexpr AnimationFrame eye(uint16_t image) { return {image, 12, 0, 1.0f, nullptr, eye_polygon}; }
const AnimationFrame open_frames[] = {eye(5532), eye(5533), eye(5534), eye(5535),
                                      eye(5536), eye(5537), eye(5538), eye(5539)};
const AnimationFrame close_frames[] = {eye(5540), eye(5541), eye(5542), eye(5543),
                                       eye(5535), eye(5544), eye(5545), eye(5546)};
const AnimationFrame idle_frames[] = {eye(5547), eye(5548), eye(5549), eye(5550), eye(5551), eye(5552)};
const AnimationEntry eye_animations[] = {
    {"Open", 0, 12.0f, 1, 0, 8, open_frames},
    {"Close", 0, 12.0f, 1, 0, 8, close_frames},
    {"Idle", 1, 8.0f, -1, 0, 6, idle_frames},  // forwards and back
};
const double eye_values[3][2] = {{0, 0}, {1, 0}, {2, 0}};  // by value 0
const SolidSettings solid = {};
const BehaviourSlot eye_slots[] = {{SlotKind::solid, &solid}};

// ---- CyclopsMouth ------------------------------------------------------------------------------

constexpr AnimationFrame mouth(uint16_t image, float duration = 1.0f) {
    return {image, 8, 0, duration, nullptr, sprite_rect_polygon};
}
const AnimationFrame frown_frames[] = {mouth(5344)};
const AnimationFrame frown_to_o_frames[] = {mouth(5345), mouth(5346), mouth(5347)};
const AnimationFrame o_to_smile_frames[] = {mouth(5348), mouth(5349), mouth(5350)};
const AnimationFrame smile_to_o_frames[] = {mouth(5350), mouth(5351), mouth(5352)};
const AnimationFrame smile_to_grin_frames[] = {mouth(5353),    mouth(5637),    mouth(5638),   mouth(5639, 3),
                                               mouth(5640, 3), mouth(5639, 3), mouth(5641, 3)};
const AnimationFrame roar_frames[] = {mouth(5357), mouth(5358), mouth(5359), mouth(5360),
                                      mouth(5361), mouth(5362), mouth(5363)};
const AnimationFrame roar_end_frames[] = {mouth(5356), mouth(5355), mouth(5354)};
const AnimationFrame grin_to_smile_frames[] = {mouth(5639),    mouth(5638),    mouth(5637),
                                               mouth(5353, 3), mouth(5642, 3), mouth(5643, 3)};
const AnimationEntry mouth_animations[] = {
    {"Frown", 0, 0.0f, 1, 0, 1, frown_frames},
    {"FrowntoO", 0, 12.0f, 1, 0, 3, frown_to_o_frames},
    {"OtoSmile", 0, 12.0f, 1, 0, 3, o_to_smile_frames},
    {"SmileToO", 0, 12.0f, 1, 0, 3, smile_to_o_frames},
    {"SmileToGrin", 0, 12.0f, -1, 3, 7, smile_to_grin_frames},
    {"Roar", 0, 12.0f, -1, 4, 7, roar_frames},
    {"RoarEnd", 0, 12.0f, 1, 0, 3, roar_end_frames},
    {"GrinToSmile", 0, 12.0f, -1, 3, 6, grin_to_smile_frames},
};
const double zero[] = {0};

}  // namespace

const SpriteTypeInfo CyclopsEye_type_info = {type_CyclopsEye, 3, eye_animations, solid_structures};
#define EYE(start_frame, name, w, value_0)                                                          \
    {                                                                                               \
        .type = &CyclopsEye_type_info, .animation = &name, .frame = start_frame, .width = w,        \
        .height = 512, .number_count = 2, .numbers = eye_values[value_0], .behaviour_count = 1,     \
        .behaviours = eye_slots                                                                     \
    }
const SpriteConfig CyclopsEye_configs[CyclopsEye_config_count] = {
    EYE(0, text_Idle, -512, 1),
    EYE(0, text_Idle, 512, 0),
    EYE(1, text_IdleBack, 512, 0),  // not in the table: "Open", frame 1
    EYE(0, text_Idle, 512, 2),
};
#undef EYE

const SpriteTypeInfo CyclopsMouth_type_info = {type_CyclopsMouth, 8, mouth_animations};
const SpriteConfig CyclopsMouth_configs[CyclopsMouth_config_count] = {
    {.type = &CyclopsMouth_type_info,
     .animation = &text_OtoSmile,
     .frame = 2,
     .width = 81.43526f,
     .height = 47.903084f,
     .number_count = 1,
     .numbers = zero},
};
