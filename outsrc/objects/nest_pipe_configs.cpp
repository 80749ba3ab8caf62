// Solid set pieces: Nest (object type 336, a breakable slab of meat with a pin and a wave),
// Chandelier (335) and SpawnPipe (339, the pipe enemies emerge from). Each is solid from its
// creation. Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t nest_point[] = {17};  // "imagepoint 1"
const float gen_poly_5[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float gen_poly_6[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0, 0.5f, -0.5f, 0.5f};
const float gen_poly_7[] = {-0.5f, -0.5f, 0,    -0.5f, 0.5f, -0.5f, 0.5f,
                            0,     0.5f,  0.5f, -0.5f, 0.5f, -0.5f, 0};
const AnimationFrame nest_frames_0[] = {
    {9552, 14, 1, 1.0f, nest_point, gen_poly_7}, {9553, 10, 1, 1.0f, nest_point, gen_poly_5},
    {9554, 10, 1, 1.0f, nest_point, gen_poly_5}, {9555, 10, 1, 1.0f, nest_point, gen_poly_5},
    {9556, 10, 1, 1.0f, nest_point, gen_poly_5},
};
const AnimationEntry nest_animations[] = {
    {"Steak", 0, 0.0f, 1, 0, 5, nest_frames_0},
};
const AnimationFrame chandelier_frames_0[] = {
    {10193, 12, 0, 1.0f, nullptr, gen_poly_6},
    {10194, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry chandelier_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, chandelier_frames_0},
};
const AnimationFrame pipe_frames_0[] = {
    {10195, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pipe_frames_1[] = {
    {10196, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10197, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10198, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10200, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10201, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10202, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame pipe_frames_2[] = {
    {10199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10202, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10201, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10200, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10198, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10197, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10196, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry pipe_animations[] = {
    {"Default", 0, 12.0f, -1, 0, 1, pipe_frames_0},
    {"Up", 0, 8.0f, -1, 0, 8, pipe_frames_1},
    {"Down", 0, 24.0f, -1, 0, 8, pipe_frames_2},
};
const int32_t nest_families[] = {family_Breakables, 0};
const int32_t solid_structures[] = {family_SolidStructures, 0};
const double chandelier_numbers[] = {1.0};
const SolidSettings solid_on = {};
const BehaviourSlot solid_slots[] = {{SlotKind::solid, &solid_on}};
// Wave settings: movement (5 angle, 7 value only), period, period offset random, magnitude.
const WaveSettings nest_slots_0_wave = {
    .movement = 5, .period = 3.0, .period_offset_random = 0.0, .magnitude = 2.0};
const BehaviourSlot nest_slots_0[] = {
    {SlotKind::solid, &solid_on}, {SlotKind::pin}, {SlotKind::wave, &nest_slots_0_wave}};
const WaveSettings nest_slots_1_wave = {
    .movement = 7, .period = 2.0, .period_offset_random = 2.0, .magnitude = 4.0};
const BehaviourSlot nest_slots_1[] = {
    {SlotKind::solid, &solid_on}, {SlotKind::pin}, {SlotKind::wave, &nest_slots_1_wave}};
const WaveSettings nest_slots_2_wave = {
    .movement = 7, .period = 3.0, .period_offset_random = 2.0, .magnitude = 4.0};
const BehaviourSlot nest_slots_2[] = {
    {SlotKind::solid, &solid_on}, {SlotKind::pin}, {SlotKind::wave, &nest_slots_2_wave}};

}  // namespace

const SpriteTypeInfo Nest_type_info = {type_Nest, 1, nest_animations, nest_families};
// "Default" names no entry: a nest shows "Steak" at frame 1.
#define NEST(w, slots)                                                               \
    {                                                                                \
        .type = &Nest_type_info, .animation = &text_Default, .frame = 1, .width = w, \
        .height = 138, .behaviour_count = 3, .behaviours = slots                     \
    }
const SpriteConfig Nest_configs[Nest_config_count] = {
    NEST(-63, nest_slots_0),  // 1
    NEST(-63, nest_slots_1),  // 2
    NEST(-63, nest_slots_2),  // 3
    NEST(63, nest_slots_1),   // 4
    NEST(63, nest_slots_2),   // 5
};
#undef NEST

const SpriteTypeInfo Chandelier_type_info = {type_Chandelier, 1, chandelier_animations,
                                             solid_structures};
const SpriteConfig Chandelier_configs[Chandelier_config_count] = {
    {.type = &Chandelier_type_info,
     .animation = &text_Default,
     .width = 194,
     .height = 380,
     .number_count = 1,
     .numbers = chandelier_numbers,
     .behaviour_count = 1,
     .behaviours = solid_slots},
};

const SpriteTypeInfo SpawnPipe_type_info = {type_SpawnPipe, 3, pipe_animations, solid_structures};
const SpriteConfig SpawnPipe_configs[SpawnPipe_config_count] = {
    {.type = &SpawnPipe_type_info,
     .animation = &text_Default,
     .width = 320,
     .height = 32,
     .behaviour_count = 1,
     .behaviours = solid_slots},
};
