// EarthBlock (object type 110): the solid, breakable earth of the pump and steam-vent levels.
// The events drive it through its numbers: 0 the controller it follows, 1 its state (the frame
// they show), 2 and 3 its home position, 4 the controller's state, 5 steam off, 6 a countdown.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float earth_polygon[12] = {-0.275f, -0.45f, 0.27499998f, -0.45f, 0.47500002f, 0.0f,
                                 0.27499998f, 0.45f, -0.275f, 0.45f, -0.475f, 0.0f};
const float earth_top1_polygon[12] = {0.47500002f, 0.0f, 0.27499998f, 0.45f, -0.275f, 0.45f,
                                      -0.475f, 0.0f, -0.45f, -0.025000006f, 0.45f, -0.025000006f};
const float earth_top2_polygon[14] = {-0.15f, -0.18181819f, -0.11f, -0.23376629f,
                                      0.709999f, -0.23376629f, 0.75f, -0.18181857f,
                                      0.75f, 0.6071427f, 0.6f, 0.7012987f,
                                      -0.15f, 0.1558437f};

#define FRAME(id, polygon) {id, std::size(polygon), 0, 1.0f, nullptr, polygon}
// Ten frames from `first`; `last` is the image of frame 9.
#define EARTH_FRAMES(first, last, polygon)                                                \
    {FRAME(first, polygon),     FRAME(first + 1, polygon), FRAME(first + 2, polygon),    \
     FRAME(first + 3, polygon), FRAME(first + 4, polygon), FRAME(first + 5, polygon),    \
     FRAME(first + 6, polygon), FRAME(first + 7, polygon), FRAME(first + 8, polygon),    \
     FRAME(last, polygon)}
const AnimationFrame earth_default_frames[] = EARTH_FRAMES(7485, 7494, earth_polygon);
// The last frame of "Top0" and "Top1" is the broken block of "Default".
const AnimationFrame earth_top0_frames[] = EARTH_FRAMES(7495, 7494, earth_polygon);
const AnimationFrame earth_top1_frames[] = EARTH_FRAMES(7504, 7494, earth_top1_polygon);
const AnimationFrame earth_top2_frames[] = EARTH_FRAMES(7513, 7522, earth_top2_polygon);
#undef EARTH_FRAMES
#undef FRAME

// Still animations: the events choose the frame.
const AnimationEntry earth_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 10, earth_default_frames},
    {"Top0", 0, 0.0f, 1, 0, 10, earth_top0_frames},
    {"Top1", 0, 0.0f, 1, 0, 10, earth_top1_frames},
    {"Top2", 0, 0.0f, 1, 0, 10, earth_top2_frames},
};
const int32_t breakables[] = {family_Breakables, 0};
const SolidSettings earth_solid = {};
const BehaviourSlot earth_slots[] = {{SlotKind::solid, &earth_solid}};

// Numbers 0 to 6: controller, state 10, home x and y 0, controller state, steam off, countdown 0.
#define EARTH_NUMBERS(k, controller, controller_state, steam_off) \
    const double earth_numbers_##k[] = {controller, 10, 0, 0, controller_state, steam_off, 0};
EARTH_NUMBERS(1, 0, 0, 0)
EARTH_NUMBERS(2, 1, 0, 0)
EARTH_NUMBERS(3, 2, 0, 0)
EARTH_NUMBERS(4, 1, 0, 0)
EARTH_NUMBERS(5, 1, 0, 0)
EARTH_NUMBERS(6, 2, 0, 0)
EARTH_NUMBERS(7, 3, 0, 0)
EARTH_NUMBERS(8, 4, 0, 0)
EARTH_NUMBERS(9, 4, 1, 0)
EARTH_NUMBERS(10, 0, 0, 0)
EARTH_NUMBERS(11, 0, 0, 0)
EARTH_NUMBERS(12, 0, 0, 0)
EARTH_NUMBERS(13, 0, 0, 0)
EARTH_NUMBERS(14, 1, 0, 0)
EARTH_NUMBERS(15, 1, 0, 0)
EARTH_NUMBERS(16, 1, 0, 1)
EARTH_NUMBERS(17, 1, 0, 1)
EARTH_NUMBERS(18, 1, 0, 1)
EARTH_NUMBERS(19, 2, 0, 0)
EARTH_NUMBERS(20, 2, 0, 0)
EARTH_NUMBERS(21, 2, 0, 1)
EARTH_NUMBERS(22, 2, 0, 1)
EARTH_NUMBERS(23, 2, 0, 1)
EARTH_NUMBERS(24, 3, 0, 0)
EARTH_NUMBERS(25, 3, 0, 0)
EARTH_NUMBERS(26, 3, 0, 1)
EARTH_NUMBERS(27, 3, 0, 1)
EARTH_NUMBERS(28, 3, 0, 1)
EARTH_NUMBERS(29, 4, 0, 0)
EARTH_NUMBERS(30, 4, 0, 0)
EARTH_NUMBERS(31, 4, 0, 1)
EARTH_NUMBERS(32, 4, 0, 1)
EARTH_NUMBERS(33, 4, 0, 1)
EARTH_NUMBERS(34, 4, 1, 0)
EARTH_NUMBERS(35, 4, 1, 0)
EARTH_NUMBERS(36, 5, 0, 1)
EARTH_NUMBERS(37, 5, 0, 1)
EARTH_NUMBERS(38, 5, 0, 1)
EARTH_NUMBERS(39, 6, 0, 1)
EARTH_NUMBERS(40, 6, 0, 1)
EARTH_NUMBERS(41, 6, 0, 1)
EARTH_NUMBERS(42, 8, 0, 1)
EARTH_NUMBERS(43, 8, 0, 1)
EARTH_NUMBERS(44, 8, 0, 1)
EARTH_NUMBERS(45, 9, 0, 1)
EARTH_NUMBERS(46, 10, 0, 1)
EARTH_NUMBERS(47, 12, 0, 1)
EARTH_NUMBERS(48, 13, 0, 1)
EARTH_NUMBERS(49, 14, 0, 1)
EARTH_NUMBERS(50, 15, 0, 1)
EARTH_NUMBERS(51, 16, 0, 1)
EARTH_NUMBERS(52, 17, 0, 1)
EARTH_NUMBERS(53, 17, 0, 1)
EARTH_NUMBERS(54, 17, 0, 1)
EARTH_NUMBERS(55, 18, 0, 1)
EARTH_NUMBERS(56, 18, 0, 1)
EARTH_NUMBERS(57, 18, 0, 1)
EARTH_NUMBERS(58, 69, 0, 0)
EARTH_NUMBERS(59, 69, 0, 0)
EARTH_NUMBERS(60, 69, 0, 0)
EARTH_NUMBERS(61, 4, 1, 0)
EARTH_NUMBERS(62, 0, 0, 0)
EARTH_NUMBERS(63, 3, 0, 0)
EARTH_NUMBERS(64, 4, 0, 0)
#undef EARTH_NUMBERS

}  // namespace

const SpriteTypeInfo EarthBlock_type_info = {type_EarthBlock, 4, earth_animations, breakables};

// "Alt1" and "Alt2" are not in the table: those blocks start on "Default".
#define EARTH_BLOCK(k, name, w, h, ...)                                                       \
    {.type = &EarthBlock_type_info, .animation = &name, .width = w,                          \
     .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 7, .numbers = earth_numbers_##k, \
     .behaviour_count = 1, .behaviours = earth_slots}
const SpriteConfig EarthBlock_configs[EarthBlock_config_count] = {
    EARTH_BLOCK(1, text_Top2, -100, 77),  // 1: "2-4"
    EARTH_BLOCK(2, text_Top2, -100, 77),  // 2: "2-4"
    EARTH_BLOCK(3, text_Top2, -100, 77),  // 3: "2-4"
    EARTH_BLOCK(4, text_Default, -40, 40),  // 4: "2-4"
    EARTH_BLOCK(5, text_Top0, -40, 40),  // 5: "2-4"
    EARTH_BLOCK(6, text_Top0, -40, 40),  // 6: "2-4"
    EARTH_BLOCK(7, text_Top0, -40, 40),  // 7: "2-4"
    EARTH_BLOCK(8, text_Top0, -40, 40),  // 8: "2-4"
    EARTH_BLOCK(9, text_Top0, -40, 40),  // 9: "2-Boss"
    EARTH_BLOCK(10, text_Alt1, 40, 40),  // 10: "Test Stage"
    EARTH_BLOCK(11, text_Alt2, 40, 40),  // 11: "Test Stage"
    EARTH_BLOCK(12, text_Default, 40, 40),  // 12: "2-4", "Test Stage"
    EARTH_BLOCK(13, text_Top1, 40, 40),  // 13: "2-4"
    EARTH_BLOCK(14, text_Default, 40, 40),  // 14: "2-4"
    EARTH_BLOCK(15, text_Top1, 40, 40),  // 15: "2-4"
    EARTH_BLOCK(16, text_Default, 40, 40),  // 16: "2-A"
    EARTH_BLOCK(17, text_Top0, 40, 40),  // 17: "2-A"
    EARTH_BLOCK(18, text_Top1, 40, 40),  // 18: "2-A"
    EARTH_BLOCK(19, text_Default, 40, 40),  // 19: "2-4"
    EARTH_BLOCK(20, text_Top1, 40, 40),  // 20: "2-4"
    EARTH_BLOCK(21, text_Default, 40, 40),  // 21: "2-A"
    EARTH_BLOCK(22, text_Top0, 40, 40),  // 22: "2-A"
    EARTH_BLOCK(23, text_Top1, 40, 40),  // 23: "2-A"
    EARTH_BLOCK(24, text_Default, 40, 40),  // 24: "2-4"
    EARTH_BLOCK(25, text_Top1, 40, 40),  // 25: "2-4"
    EARTH_BLOCK(26, text_Default, 40, 40),  // 26: "2-A"
    EARTH_BLOCK(27, text_Top0, 40, 40),  // 27: "2-A"
    EARTH_BLOCK(28, text_Top1, 40, 40),  // 28: "2-A"
    EARTH_BLOCK(29, text_Default, 40, 40),  // 29: "2-4"
    EARTH_BLOCK(30, text_Top1, 40, 40),  // 30: "2-4"
    EARTH_BLOCK(31, text_Default, 40, 40),  // 31: "2-A"
    EARTH_BLOCK(32, text_Top0, 40, 40),  // 32: "2-A"
    EARTH_BLOCK(33, text_Top1, 40, 40),  // 33: "2-A"
    EARTH_BLOCK(34, text_Default, 40, 40),  // 34: "2-Boss"
    EARTH_BLOCK(35, text_Top1, 40, 40),  // 35: "2-Boss"
    EARTH_BLOCK(36, text_Default, 40, 40),  // 36: "2-A"
    EARTH_BLOCK(37, text_Top0, 40, 40),  // 37: "2-A"
    EARTH_BLOCK(38, text_Top1, 40, 40),  // 38: "2-A"
    EARTH_BLOCK(39, text_Default, 40, 40),  // 39: "2-A"
    EARTH_BLOCK(40, text_Top0, 40, 40),  // 40: "2-A"
    EARTH_BLOCK(41, text_Top1, 40, 40),  // 41: "2-A"
    EARTH_BLOCK(42, text_Default, 40, 40),  // 42: "2-A"
    EARTH_BLOCK(43, text_Top0, 40, 40),  // 43: "2-A"
    EARTH_BLOCK(44, text_Top1, 40, 40),  // 44: "2-A"
    EARTH_BLOCK(45, text_Default, 40, 40),  // 45: "2-A"
    EARTH_BLOCK(46, text_Default, 40, 40),  // 46: "2-A"
    EARTH_BLOCK(47, text_Default, 40, 40),  // 47: "2-A"
    EARTH_BLOCK(48, text_Default, 40, 40),  // 48: "2-A"
    EARTH_BLOCK(49, text_Default, 40, 40),  // 49: "2-A"
    EARTH_BLOCK(50, text_Default, 40, 40),  // 50: "2-A"
    EARTH_BLOCK(51, text_Default, 40, 40),  // 51: "2-A"
    EARTH_BLOCK(52, text_Default, 40, 40),  // 52: "2-A"
    EARTH_BLOCK(53, text_Top0, 40, 40),  // 53: "2-A"
    EARTH_BLOCK(54, text_Top1, 40, 40),  // 54: "2-A"
    EARTH_BLOCK(55, text_Default, 40, 40),  // 55: "2-A"
    EARTH_BLOCK(56, text_Top0, 40, 40),  // 56: "2-A"
    EARTH_BLOCK(57, text_Top1, 40, 40),  // 57: "2-A"
    EARTH_BLOCK(58, text_Default, 40, 40),  // 58: "Test Stage"
    EARTH_BLOCK(59, text_Top0, 40, 40),  // 59: "Test Stage"
    EARTH_BLOCK(60, text_Top1, 40, 40),  // 60: "Test Stage"
    EARTH_BLOCK(61, text_Top1, 40, 40, .angle = 180),  // 61: "2-Boss"
    EARTH_BLOCK(62, text_Top2, 100, 77),  // 62: "2-4"
    EARTH_BLOCK(63, text_Top2, 100, 77),  // 63: "2-4"
    EARTH_BLOCK(64, text_Top2, 100, 77),  // 64: "2-4"
};
#undef EARTH_BLOCK
