// Configurations of the effect spawners: hidden 8 x 8 points that the ambient events make emit
// the effect their text names. Values: 0 ready, 1 the pause in seconds, 2 the random extra
// pause (0: none; otherwise redrawn after each emission), 3 the sideways spread of debris.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t helpers[] = {family_InvisibleHelpers, 0};  // 550
const AnimationFrame spawner_frames[] = {{5665, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry spawner_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, spawner_frames}};

// Values 0 to 3 of configuration k, row k - 1.
const double spawner_values[][4] = {
    {1, 3, 0.7, 0},  // 1
    {1, 3, 2.5, 0},  // 2
    {1, 4, 0.7, 0},  // 3
    {1, 4, 1, 0},  // 4
    {1, 4, 5, 0},  // 5
    {1, 4, 6, 0},  // 6
    {1, 5, 4, 0},  // 7
    {1, 5, 4.2, 0},  // 8
    {1, 5, 5, 0},  // 9
    {1, 0.1, 0, 0.25},  // 10
    {1, 0.2, 0, 0.55},  // 11
    {1, 0.25, 0, 0.21},  // 12
    {1, 0.3, 0, 0},  // 13
    {1, 0.32, 0, 0.05},  // 14
    {1, 0.4, 0, 0.25},  // 15
    {1, 0.8, 0, 0.6},  // 16
    {1, 1, 0, 0},  // 17
    {1, 1, 0, 0.55},  // 18
    {1, 2, 0, 0},  // 19
    {1, 2, 0, 0.2},  // 20
    {1, 2, 0, 0.33},  // 21
    {1, 2, 0, 0.55},  // 22
    {1, 3, 0, 0.6},  // 23
    {1, 0.15, 0, 0},  // 24
    {1, 0.2, 0, 0},  // 25
};

}  // namespace

static_assert(std::size(spawner_values) == EffectSpawner_config_count);
const SpriteTypeInfo EffectSpawner_type_info = {type_EffectSpawner, 1, spawner_animations, helpers};
#define SPAWNER(k, effect, turn)                                                                \
    {                                                                                           \
        .type = &EffectSpawner_type_info, .animation = &text_Default, .width = 8, .height = 8,  \
        .angle = turn, .visible = false, .number_count = 4, .numbers = spawner_values[(k) - 1], \
        .text_0 = &effect                                                                       \
    }
// k, the effect emitted, angle in degrees.
const SpriteConfig EffectSpawner_configs[EffectSpawner_config_count] = {
    SPAWNER(1, text_Bubble, 0),
    SPAWNER(2, text_Bubble, 0),
    SPAWNER(3, text_Bubble, 0),
    SPAWNER(4, text_Bubble, 0),
    SPAWNER(5, text_Bubble, 0),
    SPAWNER(6, text_Bubble, 0),
    SPAWNER(7, text_Bubble, 0),
    SPAWNER(8, text_Bubble, 0),
    SPAWNER(9, text_Bubble, 0),
    SPAWNER(10, text_Foam, 90),
    SPAWNER(11, text_Foam, 90),
    SPAWNER(12, text_Foam, 90),
    SPAWNER(13, text_Foam, 90),
    SPAWNER(14, text_Foam, 90),
    SPAWNER(15, text_Foam, 90),
    SPAWNER(16, text_Foam, 90),
    SPAWNER(17, text_Foam, 90),
    SPAWNER(18, text_Foam, 90),
    SPAWNER(19, text_Foam, 90),
    SPAWNER(20, text_Foam, 90),
    SPAWNER(21, text_Foam, 90),
    SPAWNER(22, text_Foam, 90),
    SPAWNER(23, text_Foam, 90),
    SPAWNER(24, text_Smoke, 90),
    SPAWNER(25, text_Smoke, 90),
};
#undef SPAWNER
