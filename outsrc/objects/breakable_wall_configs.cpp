// Configurations of the breakable walls: solid 40 x 40 wall tiles that the drill, explosions and
// stones crack and break. Every animation is one look, still, its frames the intact wall and two
// damage stages. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t family_546[] = {family_Family546, 0};

// A hexagon per damage stage, pointed at the left and right edges, smaller as the wall crumbles.
const float wall_polygon_0[] = {-0.25f, -0.425f, 0.25f, -0.425f, 0.475f, 0.0f,
                                0.25f,  0.425f,  -0.25f, 0.425f, -0.475f, 0.0f};
const float wall_polygon_1[] = {-0.238095f, -0.404762f, 0.238095f,  -0.404762f, 0.452381f,  0.0f,
                                0.238095f,  0.404762f,  -0.238095f, 0.404762f,  -0.452381f, 0.0f};
const float wall_polygon_2[] = {-0.227273f, -0.377778f, 0.227273f,  -0.377778f, 0.431818f,  0.0f,
                                0.227273f,  0.377778f,  -0.227273f, 0.377778f,  -0.431818f, 0.0f};
#define LOOK(name, intact, cracked, crumbled)                                  \
    const AnimationFrame name##_frames[] = {                                   \
        {intact, 12, 0, 1.0f, nullptr, wall_polygon_0},                        \
        {cracked, 12, 0, 1.0f, nullptr, wall_polygon_1},                       \
        {crumbled, 12, 0, 1.0f, nullptr, wall_polygon_2},                      \
    };
LOOK(w1, 8983, 8984, 8985)
LOOK(w1b, 8986, 8987, 8988)
LOOK(w1c, 8989, 8990, 8988)
LOOK(w2, 8991, 8992, 8993)
LOOK(w2b, 8994, 8995, 8996)
LOOK(w2c, 8997, 8992, 8993)
LOOK(w3, 8998, 8999, 9000)
LOOK(w3b, 9001, 8999, 9000)
LOOK(w3c, 9002, 8999, 9000)
LOOK(w5, 9003, 9004, 9005)
LOOK(w5b, 9006, 9004, 9005)
LOOK(w5c, 9007, 9004, 9005)
#undef LOOK
// There is no "W4" look. "Default" and "Alt" name none, so they give "W1".
const AnimationEntry wall_animations[] = {
    {"W1", 0, 0.0f, 1, 0, 3, w1_frames},   {"W1b", 0, 0.0f, 1, 0, 3, w1b_frames},
    {"W1c", 0, 0.0f, 1, 0, 3, w1c_frames}, {"W2", 0, 0.0f, 1, 0, 3, w2_frames},
    {"W2b", 0, 0.0f, 1, 0, 3, w2b_frames}, {"W2c", 0, 0.0f, 1, 0, 3, w2c_frames},
    {"W3", 0, 0.0f, 1, 0, 3, w3_frames},   {"W3b", 0, 0.0f, 1, 0, 3, w3b_frames},
    {"W3c", 0, 0.0f, 1, 0, 3, w3c_frames}, {"W5", 0, 0.0f, 1, 0, 3, w5_frames},
    {"W5b", 0, 0.0f, 1, 0, 3, w5b_frames}, {"W5c", 0, 0.0f, 1, 0, 3, w5c_frames},
};
// Value 0: 1 keeps the wall whole against explosions and stones.
const double wall_values[2][1] = {{0}, {1}};
const SolidSettings solid = {};
const BehaviourSlot wall_slots[] = {{SlotKind::solid, &solid}};

}  // namespace

const SpriteTypeInfo BreakableWall_type_info = {type_BreakableWall, 12, wall_animations, family_546};
#define WALL(name, w, turn, value_0)                                                        \
    {                                                                                       \
        .type = &BreakableWall_type_info, .animation = &name, .width = w, .height = 40,     \
        .angle = turn, .number_count = 1, .numbers = wall_values[value_0],                  \
        .behaviour_count = 1, .behaviours = wall_slots                                      \
    }
// Animation as named (case ignored), width (rows 1 to 51 mirrored), angle in degrees, value 0.
const SpriteConfig BreakableWall_configs[BreakableWall_config_count] = {
    WALL(text_W5, -40, -90, 0),  // 1
    WALL(text_Alt, -40, -90, 0),  // 2: shows W1
    WALL(text_Default, -40, -90, 0),  // 3: shows W1
    WALL(text_W1b, -40, -90, 0),  // 4
    WALL(text_W1c, -40, -90, 0),  // 5
    WALL(text_W3, -40, -90, 0),  // 6
    WALL(text_W3B, -40, -90, 0),  // 7: shows W3b
    WALL(text_W3C, -40, -90, 0),  // 8: shows W3c
    WALL(text_W3c, -40, -90, 0),  // 9
    WALL(text_W5, -40, -90, 0),  // 10
    WALL(text_W5c, -40, -90, 0),  // 11
    WALL(text_W3, -40, -90, 1),  // 12
    WALL(text_W3c, -40, -90, 1),  // 13
    WALL(text_Default, -40, -90, 0),  // 14: shows W1
    WALL(text_Alt, -40, 0, 0),  // 15: shows W1
    WALL(text_Default, -40, 0, 0),  // 16: shows W1
    WALL(text_W1b, -40, 0, 0),  // 17
    WALL(text_W1c, -40, 0, 0),  // 18
    WALL(text_W3, -40, 0, 0),  // 19
    WALL(text_W3C, -40, 0, 0),  // 20: shows W3c
    WALL(text_W3b, -40, 0, 0),  // 21
    WALL(text_W3c, -40, 0, 0),  // 22
    WALL(text_W5, -40, 0, 0),  // 23
    WALL(text_W5b, -40, 0, 0),  // 24
    WALL(text_W5c, -40, 0, 0),  // 25
    WALL(text_W3, -40, 0, 1),  // 26
    WALL(text_W3b, -40, 0, 1),  // 27
    WALL(text_W5, -40, 90, 0),  // 28
    WALL(text_Alt, -40, 90, 0),  // 29: shows W1
    WALL(text_Default, -40, 90, 0),  // 30: shows W1
    WALL(text_W1b, -40, 90, 0),  // 31
    WALL(text_W1c, -40, 90, 0),  // 32
    WALL(text_W3, -40, 90, 0),  // 33
    WALL(text_W3c, -40, 90, 0),  // 34
    WALL(text_W5, -40, 90, 0),  // 35
    WALL(text_W5b, -40, 90, 0),  // 36
    WALL(text_W5c, -40, 90, 0),  // 37
    WALL(text_W3, -40, 90, 1),  // 38
    WALL(text_Alt, -40, 180, 0),  // 39: shows W1
    WALL(text_Default, -40, 180, 0),  // 40: shows W1
    WALL(text_W1b, -40, 180, 0),  // 41
    WALL(text_W1c, -40, 180, 0),  // 42
    WALL(text_W3, -40, 180, 0),  // 43
    WALL(text_W3B, -40, 180, 0),  // 44: shows W3b
    WALL(text_W3C, -40, 180, 0),  // 45: shows W3c
    WALL(text_W3c, -40, 180, 0),  // 46
    WALL(text_W5, -40, 180, 0),  // 47
    WALL(text_W5b, -40, 180, 0),  // 48
    WALL(text_W5c, -40, 180, 0),  // 49
    WALL(text_W3, -40, 180, 1),  // 50
    WALL(text_W3b, -40, 180, 1),  // 51
    WALL(text_Default, 40, -90, 0),  // 52: shows W1
    WALL(text_W1b, 40, -90, 0),  // 53
    WALL(text_W2, 40, -90, 0),  // 54
    WALL(text_W2c, 40, -90, 0),  // 55
    WALL(text_W3B, 40, -90, 0),  // 56: shows W3b
    WALL(text_W5, 40, -90, 0),  // 57
    WALL(text_Default, 40, 0, 0),  // 58: shows W1
    WALL(text_W1b, 40, 0, 0),  // 59
    WALL(text_W1c, 40, 0, 0),  // 60
    WALL(text_W2, 40, 0, 0),  // 61
    WALL(text_W2b, 40, 0, 0),  // 62
    WALL(text_W2c, 40, 0, 0),  // 63
    WALL(text_W5, 40, 0, 0),  // 64
    WALL(text_W5b, 40, 0, 0),  // 65
    WALL(text_W5c, 40, 0, 0),  // 66
    WALL(text_W3b, 40, 0, 1),  // 67
    WALL(text_W5b, 40, 90, 0),  // 68
    WALL(text_Alt, 40, 90, 0),  // 69: shows W1
    WALL(text_Default, 40, 90, 0),  // 70: shows W1
    WALL(text_W1b, 40, 90, 0),  // 71
    WALL(text_W1c, 40, 90, 0),  // 72
    WALL(text_W2, 40, 90, 0),  // 73
    WALL(text_W2b, 40, 90, 0),  // 74
    WALL(text_W2c, 40, 90, 0),  // 75
    WALL(text_W5, 40, 90, 0),  // 76
    WALL(text_W5b, 40, 90, 0),  // 77
    WALL(text_W5c, 40, 90, 0),  // 78
    WALL(text_W2, 40, 180, 0),  // 79
    WALL(text_Alt, 40, 180, 0),  // 80: shows W1
    WALL(text_Default, 40, 180, 0),  // 81: shows W1
    WALL(text_W1b, 40, 180, 0),  // 82
    WALL(text_W2, 40, 180, 0),  // 83
    WALL(text_W2b, 40, 180, 0),  // 84
    WALL(text_W2c, 40, 180, 0),  // 85
    WALL(text_W5b, 40, 180, 0),  // 86
    WALL(text_W5c, 40, 180, 0),  // 87
};
#undef WALL
