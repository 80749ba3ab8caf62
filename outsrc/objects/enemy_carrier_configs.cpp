// EnemyCarrier (object type 352): the large breathing creature of 4-4 that townsfolk ride on its
// three image points. A value-only wave (the events add it to the height) and a width wave 0.4
// of a cycle in; six draws. Shaded through colour chain 2 at full red, green and blue.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t points_1_3[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
const float carrier_outline[] = {0.0f, -0.5f, 0.5f, -0.1f, 0.3f, 0.5f, -0.3f, 0.5f, -0.5f, -0.1f};
const AnimationFrame carrier_frames[] = {{1493, 10, 3, 1.0f, points_1_3, carrier_outline},
                                         {1494, 10, 3, 1.0f, points_1_3, carrier_outline},
                                         {1495, 10, 3, 1.0f, points_1_3, carrier_outline}};
const AnimationEntry carrier_animations[] = {{"Default", 0, 5.0f, -1, 0, 3, carrier_frames}};
const int32_t enemies[] = {family_Enemies, 0};
const double carrier_numbers[] = {120, 0};
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
const WaveSettings breath = {.movement = 7, .period = 1, .magnitude = 8};
const WaveSettings swell = {.movement = 3, .period = 1, .period_offset = 0.4, .magnitude = 8};
const BehaviourSlot carrier_slots[] = {{SlotKind::wave, &breath}, {SlotKind::wave, &swell}};

}  // namespace

const SpriteTypeInfo EnemyCarrier_type_info = {type_EnemyCarrier, 1, carrier_animations, enemies};
const SpriteConfig EnemyCarrier_configs[EnemyCarrier_config_count] = {
    {.type = &EnemyCarrier_type_info, .animation = &text_Default, .width = 266, .height = 200,
     .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white, .number_count = 2,
     .numbers = carrier_numbers, .behaviour_count = 2, .behaviours = carrier_slots},  // 1
};
