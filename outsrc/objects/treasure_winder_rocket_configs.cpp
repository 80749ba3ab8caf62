// SecretTreasure (object type 374, nine configurations): a treasure a biplane carries, swinging
// on its wave (number 0 is the skull coin it releases); ShopWinder (317, two): the shops' winding
// gear, its frame changes handed to the Shop sheet; DrillRocket (322, one): the mortar's drilling
// rocket, flying on its bullet, with a value-only wave the events read. The treasures and the
// rocket draw three times each (their waves); the winders draw nothing.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t point_1[] = {17};      // "imagepoint 1"
const int32_t points_1_2[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
// A pointed outline about the centred hotspot for the rocket (fractions of the displayed size).
const float rocket_outline[] = {-0.5f, -0.5f, 0.25f, -0.5f, 0.5f, 0.0f, 0.25f, 0.5f, -0.5f, 0.5f};

// ---- SecretTreasure --------------------------------------------------------------------------

#define TREASURE(id) {id, 8, 1, 1.0f, point_1, sprite_rect_polygon}
const AnimationFrame treasure_frames_0[] = {
    TREASURE(9536), TREASURE(9537), TREASURE(9538), TREASURE(9539), TREASURE(9540)
};
const AnimationFrame treasure_frames_1[] = {
    TREASURE(9541), TREASURE(9542), TREASURE(9543)
};
const AnimationFrame treasure_frames_2[] = {
    TREASURE(9544), TREASURE(9545), TREASURE(9546)
};
const AnimationFrame treasure_frames_3[] = {
    TREASURE(9547), TREASURE(9548), TREASURE(9549)
};
const AnimationFrame treasure_frames_4[] = {
    TREASURE(9550), TREASURE(9551)
};
const AnimationEntry treasure_animations[] = {
    {"HeartRoot", 0, 16.0f, -1, 0, 5, treasure_frames_0},
    {"Treasure", 0, 8.0f, -1, 0, 3, treasure_frames_1},
    {"SkullCoin", 0, 8.0f, -1, 0, 3, treasure_frames_2},
    {"SkullCoinCollected", 0, 8.0f, -1, 0, 3, treasure_frames_3},
    {"Misc", 0, 0.0f, -1, 0, 2, treasure_frames_4},
};
#undef TREASURE

const double coin_0[] = {0};
const double coin_1[] = {1};
const double coin_3[] = {3};
const double coin_5[] = {5};
// Swings 4 degrees about its angle once a second, from a random point of four cycles; the phase
// offsets 0, 0.1 and 0.2 s stagger the planes' treasures.
const WaveSettings swing_0 = {.movement = 5, .period = 1, .period_offset_random = 4, .magnitude = 4};
const WaveSettings swing_1 = {.movement = 5, .period = 1, .period_offset = 0.1, .period_offset_random = 4, .magnitude = 4};
const WaveSettings swing_2 = {.movement = 5, .period = 1, .period_offset = 0.2, .period_offset_random = 4, .magnitude = 4};
const BehaviourSlot swing_slots_0[] = {{SlotKind::pin}, {SlotKind::wave, &swing_0}};
const BehaviourSlot swing_slots_1[] = {{SlotKind::pin}, {SlotKind::wave, &swing_1}};
const BehaviourSlot swing_slots_2[] = {{SlotKind::pin}, {SlotKind::wave, &swing_2}};

// ---- ShopWinder ------------------------------------------------------------------------------

#define WINDER(id) {id, 8, 2, 1.0f, points_1_2, sprite_rect_polygon}
const AnimationFrame winder_frames_0[] = {
    WINDER(2500), WINDER(2501), WINDER(2502), WINDER(2503), WINDER(2504), WINDER(2505),
    WINDER(2506), WINDER(2507), WINDER(2508), WINDER(2509), WINDER(2510)
};
const AnimationFrame winder_frames_1[] = {
    WINDER(2511), WINDER(2511), WINDER(2512), WINDER(2513), WINDER(2514), WINDER(2515),
    WINDER(2516), WINDER(2517), WINDER(2518), WINDER(2519), WINDER(2500), WINDER(2511)
};
const AnimationFrame winder_frames_2[] = {
    WINDER(2520)
};
const AnimationEntry winder_animations[] = {
    {"FrontWind", 0, 16.0f, 1, 0, 11, winder_frames_0},
    {"FrontUnwind", 0, 12.0f, 1, 0, 12, winder_frames_1},
    {"Back", 0, 16.0f, 1, 0, 1, winder_frames_2},
};
#undef WINDER

void winder_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_ShopWinder(*f, *s);
}
const double winder_back[] = {0, 0, 0};
const double winder_front[] = {1, 0, 0};

// ---- DrillRocket -----------------------------------------------------------------------------

#define ROCKET(id) {id, 10, 1, 1.0f, point_1, rocket_outline}
#define BLAST(id, d) {id, 10, 0, d, nullptr, rocket_outline}
const AnimationFrame rocket_frames_0[] = {
    ROCKET(374), ROCKET(375), ROCKET(376), ROCKET(377), ROCKET(378), ROCKET(379)
};
const AnimationFrame rocket_frames_1[] = {
    ROCKET(380), ROCKET(381), ROCKET(382), ROCKET(383), ROCKET(378), ROCKET(379)
};
const AnimationFrame rocket_frames_2[] = {
    BLAST(384, 2.0f), BLAST(385, 2.0f), BLAST(386, 1.0f), BLAST(387, 1.0f)
};
const AnimationFrame rocket_frames_3[] = {
    ROCKET(388), ROCKET(389), ROCKET(390), ROCKET(391), ROCKET(392), ROCKET(393)
};
const AnimationEntry rocket_animations[] = {
    {"Startup", 0, 30.0f, 1, 0, 6, rocket_frames_0},
    {"DrillSm", 0, 30.0f, -1, 0, 6, rocket_frames_1},
    {"Destroy", 0, 12.0f, 1, 0, 4, rocket_frames_2},
    {"Blue", 0, 30.0f, -1, 0, 6, rocket_frames_3},
};
#undef ROCKET
#undef BLAST

void rocket_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_DrillRocket(*f, *s);
}
const int32_t actors[] = {family_Actors, 0};
const double rocket_numbers[] = {0, 0, 0, 0};
// Effect chain 11 (brightness), its one parameter at 1.
const SpriteEffectParam rocket_brightness[] = {{0, 1.0}};
// 160 px/s along its angle, turned with its motion; a value-only wave of period 0.5 s and
// amplitude 6 starting anywhere in its cycle.
const BulletSettings rocket_flight = {.speed = 160, .set_angle = true, .enabled = true};
const WaveSettings rocket_wave = {.movement = 7, .period = 0.5, .period_offset_random = 0.5, .magnitude = 6};
const BehaviourSlot rocket_slots[] = {{SlotKind::bullet, &rocket_flight}, {SlotKind::wave, &rocket_wave}};

}  // namespace

// "Default" (treasure 9) names no animation: it starts on "HeartRoot".
const SpriteTypeInfo SecretTreasure_type_info = {type_SecretTreasure, std::size(treasure_animations),
                                                 treasure_animations};
#define TREASURE(name, f, w, h, turn, coin, slots)                                                  \
    {.type = &SecretTreasure_type_info, .animation = &text_##name, .frame = f, .width = w, .height = h, \
     .angle = turn, .number_count = 1, .numbers = coin, .behaviour_count = 2, .behaviours = slots}
const SpriteConfig SecretTreasure_configs[SecretTreasure_config_count] = {
    TREASURE(SkullCoin, 0, -28, 59, -25, coin_3, swing_slots_0),  // 1
    TREASURE(SkullCoin, 0, -28, 59, -25, coin_5, swing_slots_0),  // 2
    TREASURE(Treasure, 0, -23, 59, -25, coin_3, swing_slots_0),   // 3
    TREASURE(Misc, 1, 20, 51, 0, coin_0, swing_slots_0),          // 4
    TREASURE(Misc, 0, 20, 51, 15, coin_0, swing_slots_1),         // 5
    TREASURE(Misc, 1, 20, 51, 30, coin_0, swing_slots_2),         // 6
    TREASURE(Treasure, 0, 23, 59, 30, coin_0, swing_slots_0),     // 7
    TREASURE(SkullCoin, 0, 28, 59, 30, coin_1, swing_slots_0),    // 8
    TREASURE(Default, 0, 30, 50, 30, coin_0, swing_slots_0),      // 9
};
#undef TREASURE

// Winder 2 asks for "Default" and so shows "FrontWind", played once.
const SpriteTypeInfo ShopWinder_type_info = {type_ShopWinder, std::size(winder_animations), winder_animations};
const SpriteConfig ShopWinder_configs[ShopWinder_config_count] = {
    {.type = &ShopWinder_type_info, .animation = &text_Back, .width = 89, .height = 113, .number_count = 3,
     .numbers = winder_back, .on_frame_changed = winder_frame_changed},  // 1
    {.type = &ShopWinder_type_info, .animation = &text_Default, .width = 89, .height = 113, .number_count = 3,
     .numbers = winder_front, .on_frame_changed = winder_frame_changed},  // 2
};

// "Default" names no animation: a new rocket plays "Startup" once.
const SpriteTypeInfo DrillRocket_type_info = {type_DrillRocket, std::size(rocket_animations), rocket_animations,
                                              actors};
const SpriteConfig DrillRocket_configs[DrillRocket_config_count] = {
    {.type = &DrillRocket_type_info,
     .animation = &text_Default,
     .width = 31,
     .height = 14,
     .effect_bits = 0xb0,
     .effect_param_count = 1,
     .effect_params = rocket_brightness,
     .number_count = 4,
     .numbers = rocket_numbers,
     .text_0 = &text_Dirt,
     .on_frame_changed = rocket_frame_changed,
     .behaviour_count = 2,
     .behaviours = rocket_slots},  // 1
};
