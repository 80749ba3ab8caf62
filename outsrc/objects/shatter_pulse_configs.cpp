// Shatter blocks, which report their destruction, and the pulsing Sb6 strips (object types 57 and
// 62). One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

void hook_on_destroyed_ShatterBlock(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_ShatterBlock);
}

namespace {

const float polygon_0[] = {0.5f,  0.2071f,  0.2071f,  0.5f,  -0.2071f, 0.5f,  -0.5f, 0.2071f,
                           -0.5f, -0.2071f, -0.2071f, -0.5f, 0.2071f,  -0.5f, 0.5f,  -0.2071f};
const SolidSettings solid_settings_0 = {};
const PlatformSettings platform_settings_1 = {.max_speed = 330,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 0,
                                              .gravity = 1500,
                                              .max_fall_speed = 1000,
                                              .enabled = false};
const BehaviourSlot shatter_slots_2[] = {{SlotKind::solid, &solid_settings_0},
                                         {SlotKind::platform, &platform_settings_1}};
const PlatformSettings platform_settings_3 = {.max_speed = 330,
                                              .acceleration = 1500,
                                              .deceleration = 1500,
                                              .jump_strength = 0,
                                              .gravity = 1500,
                                              .max_fall_speed = 1000,
                                              .enabled = true};
const BehaviourSlot shatter_slots_4[] = {{SlotKind::solid, &solid_settings_0},
                                         {SlotKind::platform, &platform_settings_3}};
const WaveSettings wave_settings_5 = {
    .movement = 6, .period = 8, .period_offset = 4, .magnitude = 100};
const BehaviourSlot pulse_slots_6[] = {{SlotKind::wave, &wave_settings_5}};
const WaveSettings wave_settings_7 = {
    .movement = 6, .period = 8, .period_offset = 0, .magnitude = 100};
const BehaviourSlot pulse_slots_8[] = {{SlotKind::wave, &wave_settings_7}};

const AnimationFrame shatter_frames_0[] = {
    {5890, 16, 0, 1, nullptr, polygon_0},
};
const AnimationEntry shatter_animations[] = {
    {"Default", 0, 5, 1, 0, 1, shatter_frames_0},
};

DestroyHook* shatter_hook() { return &destroy_hook_node<hook_on_destroyed_ShatterBlock>(); }
const int32_t solid_structures[] = {family_SolidStructures, 0};

// The opacity wave: fully opaque half the period, fading out and back in the other half.
const TiledBackgroundConfig Sb6TilesC_rows[] = {
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 545,
     .height = 776,
     .angle = -90,
     .behaviour_count = 1,
     .behaviours = pulse_slots_6},  // 1
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 545,
     .height = 1900,
     .angle = -90,
     .behaviour_count = 1,
     .behaviours = pulse_slots_6},  // 2
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 545,
     .height = 4324,
     .angle = -90,
     .behaviour_count = 1,
     .behaviours = pulse_slots_6},  // 3
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 600,
     .height = 4000,
     .angle = -90,
     .behaviour_count = 1,
     .behaviours = pulse_slots_6},  // 4
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 764,
     .height = 512,
     .behaviour_count = 1,
     .behaviours = pulse_slots_8},  // 5
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 1900,
     .height = 512,
     .behaviour_count = 1,
     .behaviours = pulse_slots_8},  // 6
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 4000,
     .height = 600,
     .behaviour_count = 1,
     .behaviours = pulse_slots_8},  // 7
    {.type_id = type_Sb6TilesC,
     .image_id = 5045,
     .width = 4318,
     .height = 512,
     .behaviour_count = 1,
     .behaviours = pulse_slots_8},  // 8
};

}  // namespace

const SpriteTypeInfo ShatterBlock_type_info = {type_ShatterBlock, 1,       shatter_animations,
                                               solid_structures,  nullptr, shatter_hook};
const SpriteConfig ShatterBlock_configs[ShatterBlock_config_count] = {
    {.type = &ShatterBlock_type_info,
     .animation = &text_Default,
     .width = -102,
     .height = 102,
     .behaviour_count = 2,
     .behaviours = shatter_slots_2},  // 1
    {.type = &ShatterBlock_type_info,
     .animation = &text_Default,
     .width = 102,
     .height = 102,
     .behaviour_count = 2,
     .behaviours = shatter_slots_2},  // 2
    {.type = &ShatterBlock_type_info,
     .animation = &text_Default,
     .width = 102,
     .height = 102,
     .behaviour_count = 2,
     .behaviours = shatter_slots_4},  // 3
};

#define SB6_TILES_C_CREATOR(k)                                              \
    FrameObject* create_Sb6TilesC_##k(double x, double y) {                 \
        return create_tiled_background_config(Sb6TilesC_rows[(k)-1], x, y); \
    }
SB6_TILES_C_CREATOR(1)
SB6_TILES_C_CREATOR(2)
SB6_TILES_C_CREATOR(3)
SB6_TILES_C_CREATOR(4)
SB6_TILES_C_CREATOR(5)
SB6_TILES_C_CREATOR(6)
SB6_TILES_C_CREATOR(7)
SB6_TILES_C_CREATOR(8)
#undef SB6_TILES_C_CREATOR
