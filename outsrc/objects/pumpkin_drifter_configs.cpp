// Pumpkin (object type 419): the solid, breakable pumpkins of 2-3 (the small-props events hit
// and break them). Stage34DecorB (418): a small piece of 3-4 that drifts and rocks on three waves
// (nine draws). One pumpkin row: frame, width, height, angle.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

#define STILL(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
const AnimationFrame pumpkin_frames[] = {STILL(4975), STILL(4976), STILL(4977)};
const AnimationFrame red_frames[] = {STILL(4978)};
const AnimationFrame hit_frames[] = {STILL(4979), STILL(4980), STILL(4981)};
const AnimationFrame drifter_frames[] = {STILL(5370)};
#undef STILL
const AnimationEntry pumpkin_animations[] = {{"Default", 0, 0.0f, 1, 0, 3, pumpkin_frames},
                                             {"red", 0, 0.0f, 1, 0, 1, red_frames},
                                             {"Hit", 0, 0.0f, 1, 0, 3, hit_frames}};
const AnimationEntry drifter_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, drifter_frames}};
const int32_t breakables[] = {family_Breakables, 0};
const SolidSettings pumpkin_solid = {};
const BehaviourSlot pumpkin_slots[] = {{SlotKind::solid, &pumpkin_solid}};
// 12 pixels either way over 10 s, 7 pixels over 6 s from half a period on, 6 degrees over 4 s.
const WaveSettings drift_x = {.movement = 0, .period = 10, .magnitude = 12};
const WaveSettings drift_y = {.movement = 1, .period = 6, .period_offset = 3, .magnitude = 7};
const WaveSettings rock = {.movement = 5, .period = 4, .magnitude = 6};
const BehaviourSlot drifter_slots[] = {{SlotKind::wave, &drift_x}, {SlotKind::wave, &drift_y}, {SlotKind::wave, &rock}};

}  // namespace

const SpriteTypeInfo Pumpkin_type_info = {type_Pumpkin, 3, pumpkin_animations, breakables};
const SpriteTypeInfo Stage34DecorB_type_info = {type_Stage34DecorB, 1, drifter_animations};

#define PUMPKIN(f, w, h, a)                                                                      \
    {.type = &Pumpkin_type_info, .animation = &text_Default, .frame = f, .width = w, .height = h, \
     .angle = a, .behaviour_count = 1, .behaviours = pumpkin_slots}
const SpriteConfig Pumpkin_configs[Pumpkin_config_count] = {
    PUMPKIN(1, -28, 28, -90),  // 1: placed 2 times in 2-3 and in Test Stage
    PUMPKIN(1, -28, 28, 0),  // 2: placed 2 times in 2-3 and in Test Stage
    PUMPKIN(1, -28, 28, 90),  // 3: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(0, -28, 28, 180),  // 4: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(1, -28, 28, 180),  // 5: placed 5 times in 2-3 and in Test Stage
    PUMPKIN(2, 28, -28, -90),  // 6: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(2, 28, -28, 180),  // 7: placed 4 times in 2-3 and in Test Stage
    PUMPKIN(0, 28, 28, -90),  // 8: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(0, 28, 28, 0),  // 9: placed 4 times in 2-3 and in Test Stage
    PUMPKIN(1, 28, 28, 0),  // 10: placed 4 times in 2-3 and in Test Stage
    PUMPKIN(2, 28, 28, 0),  // 11: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(1, 28, 28, 90),  // 12: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(2, 28, 28, 90),  // 13: placed 1 times in 2-3 and in Test Stage
    PUMPKIN(0, 28, 28, 180),  // 14: placed 2 times in 2-3 and in Test Stage
    PUMPKIN(1, 28, 28, 180),  // 15: placed 4 times in 2-3 and in Test Stage
    PUMPKIN(2, 28, 28, 180),  // 16: placed 2 times in 2-3 and in Test Stage
};
#undef PUMPKIN
const SpriteConfig Stage34DecorB_configs[Stage34DecorB_config_count] = {
    {.type = &Stage34DecorB_type_info, .animation = &text_Default, .width = 20, .height = 17,
     .behaviour_count = 3, .behaviours = drifter_slots},  // 1
};
