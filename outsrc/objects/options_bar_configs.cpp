// OptionsBar (object type 155): the knobs and bars of the options screen's five percentage
// rows. Numbers: 0 the row code (knobs 4 to 8, bars ten times it), 1 the knob's base x, 2 the
// setting in percent. One row: configuration, animation, starting frame, width, height,
// collisions.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float knob_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float bar_box[] = {-0.051723987f, -0.19999999f, 0.051724017f, -0.19999999f,
                         0.051724017f,  0.19999999f,  -0.051723987f, 0.19999999f};
const AnimationFrame knob_frames[] = {{3023, 8, 0, 1.0f, nullptr, knob_box}};
const AnimationFrame bar_frames[] = {{3024, 8, 0, 1.0f, nullptr, bar_box},
                                     {3025, 8, 0, 1.0f, nullptr, bar_box},
                                     {3026, 8, 0, 1.0f, nullptr, bar_box}};
// The knob plays its one frame once; the bar loops.
const AnimationEntry options_bar_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, knob_frames},
                                                 {"bar", 0, 10.0f, -1, 0, 3, bar_frames}};

const double bar_1[] = {4, 282, 100};
const double bar_2[] = {5, 282, 100};
const double bar_3[] = {6, 282, 100};
const double bar_4[] = {7, 282, 100};
const double bar_5[] = {8, 282, 100};
const double bar_6[] = {40, 0, 100};
const double bar_7[] = {50, 0, 100};
const double bar_8[] = {60, 0, 100};
const double bar_9[] = {70, 0, 100};
const double bar_10[] = {80, 0, 100};

}  // namespace

const SpriteTypeInfo OptionsBar_type_info = {type_OptionsBar, 2, options_bar_animations};

#define BAR(k, anim, start, w, h, collide)                                                     \
    {.type = &OptionsBar_type_info, .animation = &anim, .frame = start, .width = w,            \
     .height = h, .collisions = collide, .number_count = 3, .numbers = bar_##k}
const SpriteConfig OptionsBar_configs[OptionsBar_config_count] = {
    BAR(1, text_Default, 0, 12, 16, true),  // 1: knob, sound effects at (282, 217)
    BAR(2, text_Default, 0, 12, 16, true),  // 2: knob, music at (282, 255)
    BAR(3, text_Default, 0, 12, 16, true),  // 3: knob, screen shake at (282, 293)
    BAR(4, text_Default, 0, 12, 16, true),  // 4: knob, vibration at (281, 331)
    BAR(5, text_Default, 0, 12, 16, true),  // 5: knob, game speed at (281, 369)
    BAR(6, text_bar, 0, 116, 10, false),  // 6: bar, sound effects at (332, 217)
    BAR(7, text_bar, 0, 116, 10, false),  // 7: bar, music at (332, 255)
    BAR(8, text_bar, 1, 116, 10, false),  // 8: bar, screen shake at (332, 293)
    BAR(9, text_bar, 0, 116, 10, false),  // 9: bar, vibration at (331, 331)
    BAR(10, text_bar, 0, 116, 10, false),  // 10: bar, game speed at (331, 369)
};
#undef BAR
