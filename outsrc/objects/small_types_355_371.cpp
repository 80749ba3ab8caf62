// Small sprite types: ZoomZone (object type 357, an invisible region whose number 0 is the camera
// zoom inside it), DustPuff (360, the dust of landings, jumps and impacts; text 0 "Teal"),
// Boss4PartE and Boss4PartF (365, 368, final-boss parts drawn through effect chain 2 with three
// parameters), ShipSink (369, cuts itself out of what lies beneath) and WormFireZone (371, the
// worm head's fire region, collisions off until the boss events switch them on).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t small_point[] = {17};  // "imagepoint 1"
const float gen_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const AnimationFrame zoom_frames_0[] = {
    {5667, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry zoom_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, zoom_frames_0},
};
const AnimationFrame puff_frames_0[] = {
    {7929, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7930, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7931, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7932, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7933, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame puff_frames_1[] = {
    {7934, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7935, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7936, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7937, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7938, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame puff_frames_2[] = {
    {7939, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7940, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7941, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7942, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame puff_frames_3[] = {
    {7943, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7944, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7945, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame puff_frames_4[] = {
    {7946, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7947, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7948, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7949, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7950, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame puff_frames_5[] = {
    {7951, 6, 0, 1.0f, nullptr, gen_poly_3}, {7952, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7953, 6, 0, 1.0f, nullptr, gen_poly_3}, {7954, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7955, 6, 0, 1.0f, nullptr, gen_poly_3}, {7956, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame puff_frames_6[] = {
    {7957, 6, 0, 1.0f, nullptr, gen_poly_3}, {7958, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7959, 6, 0, 1.0f, nullptr, gen_poly_3}, {7960, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7956, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame puff_frames_7[] = {
    {7961, 6, 0, 1.0f, nullptr, gen_poly_3}, {7962, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7963, 6, 0, 1.0f, nullptr, gen_poly_3}, {7964, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7965, 6, 0, 1.0f, nullptr, gen_poly_3}, {7966, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7967, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame puff_frames_8[] = {
    {7968, 6, 0, 1.0f, nullptr, gen_poly_3}, {7969, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7970, 6, 0, 1.0f, nullptr, gen_poly_3}, {7971, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7972, 6, 0, 1.0f, nullptr, gen_poly_3}, {7967, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationFrame puff_frames_9[] = {
    {7973, 6, 0, 1.0f, nullptr, gen_poly_3}, {7974, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7975, 6, 0, 1.0f, nullptr, gen_poly_3}, {7976, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7977, 6, 0, 1.0f, nullptr, gen_poly_3}, {7978, 6, 0, 1.0f, nullptr, gen_poly_3},
    {7967, 6, 0, 1.0f, nullptr, gen_poly_3},
};
const AnimationEntry puff_animations[] = {
    {"Default", 0, 24.0f, 1, 0, 5, puff_frames_0},
    {"Big", 0, 38.0f, 1, 0, 5, puff_frames_1},
    {"Jump", 0, 24.0f, 1, 0, 4, puff_frames_2},
    {"Land", 0, 24.0f, 1, 0, 3, puff_frames_3},
    {"Deflect", 0, 24.0f, 1, 0, 5, puff_frames_4},
    {"IntoLand", 0, 24.0f, 1, 0, 6, puff_frames_5},
    {"DrillCrusher", 0, 24.0f, 1, 0, 5, puff_frames_6},
    {"BigDust", 0, 16.0f, 1, 0, 7, puff_frames_7},
    {"Animation2", 0, 16.0f, 1, 0, 6, puff_frames_8},
    {"Lava", 0, 12.0f, 1, 0, 7, puff_frames_9},
};
const AnimationFrame part_e_frames_0[] = {
    {6985, 8, 1, 1.0f, small_point, sprite_rect_polygon},
};
const AnimationEntry part_e_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, part_e_frames_0},
};
const AnimationFrame part_f_frames_0[] = {
    {7087, 8, 1, 1.0f, small_point, sprite_rect_polygon},
};
const AnimationEntry part_f_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, part_f_frames_0},
};
const AnimationFrame sink_frames_0[] = {
    {10185, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame sink_frames_1[] = {
    {10186, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10187, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10188, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10189, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry sink_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 1, sink_frames_0},
    {"Sink", 0, 4.0f, 1, 0, 4, sink_frames_1},
};
const AnimationFrame fire_frames_0[] = {
    {5793, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry fire_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, fire_frames_0},
};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
// Parameters 0, 1 and 2 of the first effect of the chain, each 1.
const SpriteEffectParam boss_part_params[] = {{0, 1.0}, {65536, 1.0}, {131072, 1.0}};
const double zoom_1[] = {1.0};
const double zoom_09[] = {0.9};
const double zoom_05[] = {0.5};
const double zero[] = {0.0};

}  // namespace

const SpriteTypeInfo ZoomZone_type_info = {type_ZoomZone, 1, zoom_animations, invisible_helpers};
const SpriteTypeInfo DustPuff_type_info = {type_DustPuff, 10, puff_animations};
const SpriteTypeInfo Boss4PartE_type_info = {type_Boss4PartE, 1, part_e_animations, naro_parts};
const SpriteTypeInfo Boss4PartF_type_info = {type_Boss4PartF, 1, part_f_animations, naro_parts};
const SpriteTypeInfo ShipSink_type_info = {type_ShipSink, 2, sink_animations};
const SpriteTypeInfo WormFireZone_type_info = {type_WormFireZone, 1, fire_animations,
                                               invisible_helpers};

const SpriteConfig ZoomZone_configs[ZoomZone_config_count] = {
    {.type = &ZoomZone_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 32,
     .opacity = 0.25f,
     .visible = false,
     .number_count = 1,
     .numbers = zoom_1},  // 1
    {.type = &ZoomZone_type_info,
     .animation = &text_Default,
     .width = 640,
     .height = 360,
     .opacity = 0.1f,
     .visible = false,
     .number_count = 1,
     .numbers = zoom_1},  // 2
    {.type = &ZoomZone_type_info,
     .animation = &text_Default,
     .width = 659,
     .height = 643,
     .opacity = 0.25f,
     .visible = false,
     .number_count = 1,
     .numbers = zoom_1},  // 3
    {.type = &ZoomZone_type_info,
     .animation = &text_Default,
     .width = 790,
     .height = 1016,
     .opacity = 0.25f,
     .visible = false,
     .number_count = 1,
     .numbers = zoom_09},  // 4
    {.type = &ZoomZone_type_info,
     .animation = &text_Default,
     .width = 801,
     .height = 715,
     .opacity = 0.25f,
     .visible = false,
     .number_count = 1,
     .numbers = zoom_05},  // 5
};
const SpriteConfig DustPuff_configs[DustPuff_config_count] = {
    {.type = &DustPuff_type_info,
     .animation = &text_Default,
     .width = 13,
     .height = 14,
     .number_count = 1,
     .numbers = zero,
     .text_0 = &text_Teal},  // 1
};
const SpriteConfig Boss4PartE_configs[Boss4PartE_config_count] = {
    {.type = &Boss4PartE_type_info,
     .animation = &text_Default,
     .width = 81,
     .height = 90,
     .opacity = 0.8f,
     .angle = 90,
     .effect_bits = 32,
     .effect_param_count = 3,
     .effect_params = boss_part_params},  // 1
};
const SpriteConfig Boss4PartF_configs[Boss4PartF_config_count] = {
    {.type = &Boss4PartF_type_info,
     .animation = &text_Default,
     .width = 56,
     .height = 52,
     .opacity = 0.95f,
     .effect_bits = 32,
     .effect_param_count = 3,
     .effect_params = boss_part_params},  // 1
};
const SpriteConfig ShipSink_configs[ShipSink_config_count] = {
    {.type = &ShipSink_type_info,
     .animation = &text_Default,
     .width = 489,
     .height = 90,
     .effect_bits = 8,
     .number_count = 1,
     .numbers = zero},  // 1
};
const SpriteConfig WormFireZone_configs[WormFireZone_config_count] = {
    {.type = &WormFireZone_type_info,
     .animation = &text_Default,
     .width = 64,
     .height = 168,
     .opacity = 0.5f,
     .visible = false,
     .collisions = false},  // 1
};
