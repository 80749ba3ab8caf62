// Configurations of three final-boss chain segments, the wheel sockets of the wheel gates, the
// debris chunk and the water glint. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const int32_t one_image_point[] = {17};       // "imagepoint 1"
const int32_t two_image_points[] = {17, 18};  // and "imagepoint 2"
constexpr AnimationFrame still(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon}; }

// ---- NaroPartC, NaroPartD, NaroPartE: segments pointing straight down ------------------------

const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
const AnimationFrame segment_frames[] = {{7229, 8, 1, 1.0f, one_image_point, sprite_rect_polygon}};
const AnimationFrame head_segment_frames[] = {{6982, 8, 1, 1.0f, one_image_point, sprite_rect_polygon}};
// C and D share one table.
const AnimationEntry segment_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, segment_frames}};
const AnimationEntry head_segment_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, head_segment_frames}};
// Chain 2 ("setcolor"): red, green and blue at 1.
const SpriteEffectParam white[] = {{(0 << 16) | 0, 1}, {(1 << 16) | 0, 1}, {(2 << 16) | 0, 1}};

// ---- WheelSocket: values 0 turning, 4 target offset, 5 steps of 22.5 degrees, 6 and 11 speeds,
// 7 the wheel pieces' variant, 9 the wheel's turn, 10 its direction -----------------------------

constexpr AnimationFrame socket(uint16_t image) {
    return {image, 8, 2, 1.0f, two_image_points, sprite_rect_polygon};
}
const AnimationFrame socket_stop_frames[] = {socket(2069)};
const AnimationFrame socket_on_frames[] = {socket(2070), socket(2071), socket(2072), socket(2073),
                                           socket(2070), socket(2074), socket(2072), socket(2075)};
const AnimationFrame socket_rev_frames[] = {socket(2076), socket(2077), socket(2078), socket(2079),
                                            socket(2080), socket(2081), socket(2082), socket(2083)};
// Not "On" backwards: the seventh frame shows 2084.
const AnimationFrame socket_reverse_frames[] = {socket(2075), socket(2072), socket(2074), socket(2070),
                                                socket(2073), socket(2072), socket(2084), socket(2070)};
const AnimationEntry socket_animations[] = {
    {"Stop", 0, 32.0f, -1, 0, 1, socket_stop_frames},
    {"On", 0, 32.0f, -1, 0, 8, socket_on_frames},
    {"Rev", 0, 32.0f, 1, 0, 8, socket_rev_frames},
    {"Reverse", 0, 32.0f, -1, 0, 8, socket_reverse_frames},
};
const double socket_values[3][12] = {
    {0, 0, 1920, 2016, 0, 90, 16, 0, 0, 0, 0, 60},
    {0, 0, 4096, 832, 0, 90, 16, 0, 0, 0, 0, 60},
    {0, 0, 684, 1133, 0, 0, 16, 0, 0, 0, 0, 60},
};
const BehaviourSlot socket_slots[] = {{SlotKind::pin}};

// ---- DirtChunk: a still piece of material, gone after its wait and a 0.4 s fade -------------

const AnimationFrame chunk_dirt_frames[] = {still(7355), still(7356), still(7357)};
const AnimationFrame chunk_dirt2_frames[] = {still(7358), still(7359), still(7360)};
const AnimationFrame chunk_dirt4_frames[] = {still(7361), still(7362), still(7363)};
const AnimationFrame chunk_dirt5_frames[] = {still(7364), still(7365), still(7366)};
const AnimationFrame chunk_big_frames[] = {still(7367), still(7368), still(7369), still(7370), still(7371)};
const AnimationFrame chunk_big2_frames[] = {still(7372), still(7373), still(7374), still(7375), still(7376)};
const AnimationFrame chunk_steak_frames[] = {still(7377), still(7378), still(7379)};
const AnimationFrame chunk_wood_frames[] = {still(7380), still(7381), still(7382)};
const AnimationFrame chunk_jelly_frames[] = {still(7383), still(7384), still(7385)};
const AnimationFrame chunk_bone_frames[] = {still(7386), still(7387), still(7388)};
const AnimationFrame chunk_char_frames[] = {still(7389), still(7390)};
const AnimationEntry chunk_animations[] = {
    {"Dirt", 0, 0.0f, 1, 0, 3, chunk_dirt_frames},   {"Dirt2", 0, 0.0f, 1, 0, 3, chunk_dirt2_frames},
    {"Dirt4", 0, 0.0f, 1, 0, 3, chunk_dirt4_frames}, {"Dirt5", 0, 0.0f, 1, 0, 3, chunk_dirt5_frames},
    {"Big", 0, 0.0f, 1, 0, 5, chunk_big_frames},     {"Big2", 0, 0.0f, 1, 0, 5, chunk_big2_frames},
    {"Steak", 0, 0.0f, 1, 0, 3, chunk_steak_frames}, {"Wood", 0, 0.0f, 1, 0, 3, chunk_wood_frames},
    {"Jelly", 0, 0.0f, 1, 0, 3, chunk_jelly_frames}, {"Bone", 0, 0.0f, 1, 0, 3, chunk_bone_frames},
    {"Char", 0, 0.0f, 1, 0, 2, chunk_char_frames},
};
const FadeSettings chunk_fade = {.wait = 1, .fade_out = 0.4f, .destroy_at_end = true, .active = true};
const BehaviourSlot chunk_slots[] = {{SlotKind::fade, &chunk_fade}, {SlotKind::pin}};

// ---- WaterSurface: a glint that drifts 30 pixels from a random phase and is gone in 0.7 s -----

const float glint_polygon[] = {-0.5f, 0.0f, -0.25f, -0.5f, 0.25f, -0.5f, 0.5f, 0.0f, 0.25f, 0.5f, -0.25f, 0.5f};
const AnimationFrame glint_frames[] = {{8892, 12, 0, 1.0f, nullptr, glint_polygon},
                                       {8893, 12, 0, 1.0f, nullptr, glint_polygon},
                                       {8894, 12, 0, 1.0f, nullptr, glint_polygon}};
const AnimationEntry glint_animations[] = {{"Water", 0, 0.0f, 1, 0, 3, glint_frames}};
const WaveSettings glint_drift = {
    .movement = WaveBehaviour::horizontal, .period = 10, .period_offset_random = 10, .magnitude = 30};
const FadeSettings glint_fade = {.fade_in = 0.1f, .wait = 0.5f, .fade_out = 0.1f, .destroy_at_end = true, .active = true};
const BehaviourSlot glint_slots[] = {{SlotKind::wave, &glint_drift}, {SlotKind::fade, &glint_fade}};

}  // namespace

#define SEGMENT(info, w, h, fade)                                                                   \
    {                                                                                               \
        .type = &info, .animation = &text_Default, .width = w, .height = h, .opacity = fade,       \
        .angle = 90, .effect_bits = 32, .effect_param_count = 3, .effect_params = white            \
    }
const SpriteTypeInfo NaroPartC_type_info = {type_NaroPartC, 1, segment_animations, naro_parts};
const SpriteConfig NaroPartC_configs[NaroPartC_config_count] = {SEGMENT(NaroPartC_type_info, 30, 78, 0.58f)};
const SpriteTypeInfo NaroPartD_type_info = {type_NaroPartD, 1, segment_animations, naro_parts};
const SpriteConfig NaroPartD_configs[NaroPartD_config_count] = {SEGMENT(NaroPartD_type_info, 30, 78, 0.58f)};
const SpriteTypeInfo NaroPartE_type_info = {type_NaroPartE, 1, head_segment_animations, naro_parts};
const SpriteConfig NaroPartE_configs[NaroPartE_config_count] = {SEGMENT(NaroPartE_type_info, 131, 110, 0.95f)};
#undef SEGMENT

const SpriteTypeInfo WheelSocket_type_info = {type_WheelSocket, 4, socket_animations};
#define SOCKET(k, name, w)                                                                               \
    {                                                                                                    \
        .type = &WheelSocket_type_info, .animation = &name, .width = w, .height = 24, .number_count = 12, \
        .numbers = socket_values[(k) - 1], .behaviour_count = 1, .behaviours = socket_slots              \
    }
const SpriteConfig WheelSocket_configs[WheelSocket_config_count] = {
    SOCKET(1, text_Stop, -26),     // 1: 1-4Old
    SOCKET(2, text_Stop, -26),     // 2: 1-4Old
    SOCKET(3, text_Default, 26),   // 3: Test Stage; "Default" gives "Stop"
};
#undef SOCKET

const SpriteTypeInfo DirtChunk_type_info = {type_DirtChunk, 11, chunk_animations};
// Hidden until its creator shows it; blend mode 9 shows it only over drawn pixels.
const SpriteConfig DirtChunk_configs[DirtChunk_config_count] = {
    {.type = &DirtChunk_type_info,
     .animation = &text_Default,
     .width = 17,
     .height = 18,
     .visible = false,
     .effect_bits = 9,
     .behaviour_count = 2,
     .behaviours = chunk_slots},
};

const SpriteTypeInfo WaterSurface_type_info = {type_WaterSurface, 1, glint_animations};
const SpriteConfig WaterSurface_configs[WaterSurface_config_count] = {
    {.type = &WaterSurface_type_info,
     .animation = &text_Default,
     .width = 12,
     .height = 55,
     .effect_bits = 1,
     .behaviour_count = 2,
     .behaviours = glint_slots},
};
