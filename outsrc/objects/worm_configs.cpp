// The second boss's worm: WormHead (object type 200; text 0 "Default", numbers 0-8, the death
// sequence on its frame changes) and WormBody (189; numbers 0 and 1 the segment's number). Slots:
// an unpinned pin and a value-only wave of period 2 for the events to read. One frame row: image
// id, polygon floats, image-point count, relative duration, image-point ids, collision polygon.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t four_points[] = {17, 18, 19, 20};  // "imagepoint 1" to "imagepoint 4"
const float pentagon[] = {0.0f, -0.5f, 0.5f, -0.1f, 0.4f, 0.5f, -0.4f, 0.5f, -0.5f, -0.1f};
const float hexagon[] = {-0.3f, -0.5f, 0.3f, -0.5f, 0.5f, 0.0f, 0.3f, 0.5f, -0.3f, 0.5f, -0.5f, 0.0f};
const float heptagon[] = {0.0f, -0.5f, 0.4f, -0.3f, 0.5f, 0.1f, 0.3f, 0.5f,
                          -0.3f, 0.5f, -0.5f, 0.1f, -0.4f, -0.3f};
const float octagon[] = {-0.2f, -0.5f, 0.2f, -0.5f, 0.5f, -0.2f, 0.5f, 0.2f,
                         0.2f,  0.5f,  -0.2f, 0.5f, -0.5f, 0.2f, -0.5f, -0.2f};
const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// ---- WormHead ----------------------------------------------------------------------------------

#define HEAD(id, d) {id, 10, 1, d, four_points, pentagon}
const AnimationFrame head_default_frames[] = {HEAD(5700, 1.0f), HEAD(5701, 1.0f), HEAD(5702, 1.0f),
                                              HEAD(5703, 1.0f), HEAD(5704, 1.0f), HEAD(5705, 1.0f),
                                              HEAD(5706, 1.0f), HEAD(5707, 1.0f), HEAD(5708, 1.0f)};
const AnimationFrame head_death_frames[] = {
    HEAD(5709, 1.0f), HEAD(5710, 1.0f), HEAD(5711, 1.0f), HEAD(5712, 1.0f), HEAD(5713, 1.0f),
    HEAD(5714, 1.0f), HEAD(5715, 1.0f), HEAD(5716, 1.0f), HEAD(5717, 1.0f), HEAD(5718, 1.0f),
    HEAD(5719, 1.0f), HEAD(5720, 1.0f), HEAD(5721, 1.0f), HEAD(5722, 1.0f), HEAD(5723, 1.0f),
    HEAD(5724, 1.0f), HEAD(5725, 1.0f), HEAD(5726, 1.0f)};
const AnimationFrame head_fire_frames[] = {HEAD(5727, 2.0f), HEAD(5728, 2.0f), HEAD(5729, 4.0f),
                                           HEAD(5730, 1.0f), HEAD(5731, 1.0f), HEAD(5730, 1.0f),
                                           HEAD(5729, 1.0f), HEAD(5732, 1.0f)};
const AnimationFrame head_fire_end_frames[] = {HEAD(5729, 2.0f), HEAD(5728, 2.0f), HEAD(5727, 2.0f)};
const AnimationFrame head_default1_frames[] = {
    {5733, 10, 4, 1.0f, four_points, pentagon}, {5734, 10, 4, 1.0f, four_points, pentagon},
    {5735, 10, 4, 1.0f, four_points, pentagon}, {5736, 10, 4, 1.0f, four_points, pentagon},
    {5737, 10, 4, 1.0f, four_points, pentagon}};
const AnimationFrame head_animation2_frames[] = {
    HEAD(5738, 1.0f), HEAD(5739, 1.0f), HEAD(5740, 1.0f), HEAD(5741, 1.0f), HEAD(5742, 1.0f),
    HEAD(5743, 1.0f), HEAD(5744, 1.0f), HEAD(5745, 1.0f), HEAD(5746, 0.5f), HEAD(5747, 0.5f),
    {5748, 8, 1, 0.5f, four_points, full_box}, {5749, 8, 1, 0.5f, four_points, full_box},
    HEAD(5750, 0.5f), HEAD(5751, 1.0f), HEAD(5752, 1.0f), HEAD(5753, 1.0f), HEAD(5754, 1.0f),
    HEAD(5755, 1.0f)};
#undef HEAD
// "Death" ends repeating its last three frames; "Fire" repeats its last two, 18 times in all.
const AnimationEntry head_animations[] = {
    {"Default", 1, 8.0f, -1, 0, 9, head_default_frames},
    {"Death", 0, 8.0f, -1, 15, 18, head_death_frames},
    {"Fire", 0, 16.0f, 18, 6, 8, head_fire_frames},
    {"FireEnd", 0, 16.0f, 1, 0, 3, head_fire_end_frames},
    {"Default1", 1, 8.0f, -1, 0, 5, head_default1_frames},
    {"Animation2", 0, 8.0f, 1, 0, 18, head_animation2_frames},
};
const double head_numbers[] = {0, 100, 0, 0, 0, 0, 0, 0, 0};
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
const WaveSettings head_sway = {.movement = 7, .period = 2, .magnitude = 7};
const BehaviourSlot head_slots[] = {{SlotKind::pin}, {SlotKind::wave, &head_sway}};

// ---- WormBody ----------------------------------------------------------------------------------

#define SEGMENT(id, points, shape) {id, sizeof(shape) / sizeof(float), points, 1.0f, four_points, shape}
const AnimationFrame body_frames[] = {SEGMENT(5684, 1, heptagon), SEGMENT(5685, 1, heptagon),
                                      SEGMENT(5686, 1, heptagon), SEGMENT(5687, 1, heptagon)};
const AnimationFrame body2_frames[] = {SEGMENT(5688, 3, hexagon), SEGMENT(5689, 3, hexagon),
                                       SEGMENT(5690, 3, hexagon), SEGMENT(5691, 3, hexagon)};
const AnimationFrame body3_frames[] = {SEGMENT(5692, 3, octagon), SEGMENT(5693, 1, octagon),
                                       SEGMENT(5694, 1, octagon), SEGMENT(5695, 1, octagon)};
const AnimationFrame tail_frames[] = {{5696, 10, 0, 1.0f, nullptr, pentagon},
                                      {5697, 10, 0, 1.0f, nullptr, pentagon},
                                      {5698, 10, 0, 1.0f, nullptr, pentagon},
                                      {5699, 10, 0, 1.0f, nullptr, pentagon}};
#undef SEGMENT
const AnimationEntry body_animations[] = {{"Body", 0, 16.0f, -1, 0, 4, body_frames},
                                          {"Body2", 0, 16.0f, -1, 0, 4, body2_frames},
                                          {"Body3", 0, 16.0f, -1, 0, 4, body3_frames},
                                          {"Tail", 0, 16.0f, -1, 0, 4, tail_frames}};
const int32_t worm_segments[] = {family_WormSegments, 0};  // 557
// A quarter period ahead of the head's.
const WaveSettings body_sway = {.movement = 7, .period = 2, .period_offset = 2.5, .magnitude = 10};
const BehaviourSlot body_slots[] = {{SlotKind::pin}, {SlotKind::wave, &body_sway}};
const double segment_1[] = {1, 1}, segment_2[] = {2, 2}, segment_3[] = {3, 3}, segment_4[] = {4, 4};

}  // namespace

const SpriteTypeInfo WormHead_type_info = {type_WormHead, 6, head_animations};
const SpriteConfig WormHead_configs[WormHead_config_count] = {
    {.type = &WormHead_type_info, .animation = &text_Default, .frame = 4, .width = 114,
     .height = 114, .angle = 90, .effect_bits = 0x20, .effect_param_count = 3,
     .effect_params = tint_white, .number_count = 9, .numbers = head_numbers,
     .text_0 = &text_Default, .on_frame_changed = on_frame_change_WormHead, .behaviour_count = 2,
     .behaviours = head_slots},
};

const SpriteTypeInfo WormBody_type_info = {type_WormBody, 4, body_animations, worm_segments};
#define BODY(n, start, anim, w, h, a)                                                           \
    {.type = &WormBody_type_info, .animation = &anim, .frame = start, .width = w, .height = h,  \
     .angle = a, .number_count = 2, .numbers = segment_##n, .behaviour_count = 2,               \
     .behaviours = body_slots}
const SpriteConfig WormBody_configs[WormBody_config_count] = {
    BODY(3, 2, text_Body, 136, -158, -90),  // 1
    BODY(2, 0, text_Body, 136, 158, -90),   // 2
    BODY(4, 3, text_Body, 136, 158, -90),   // 3
    BODY(1, 1, text_Body2, 180, 180, 90),   // 4
};
#undef BODY
