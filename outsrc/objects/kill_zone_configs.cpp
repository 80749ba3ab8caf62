// KillZone (object type 533): the invisible rectangles where the player falls out of play,
// placed by the level layouts. A row is width and height in pixels and angle in degrees; the
// comment names the layouts that place it (xN: N times). Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const AnimationFrame kill_zone_frames[] = {{5669, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry kill_zone_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, kill_zone_frames}};
// Family 558 reads number 0 as its harm flag: a KillZone always harms.
const int32_t kill_zone_families[] = {family_InvisibleHelpers, family_Hazards, 0};
const double harm_flag[] = {1.0};

}  // namespace

const SpriteTypeInfo KillZone_type_info = {type_KillZone, 1, kill_zone_animations,
                                           kill_zone_families};

// Never drawn; overlap tests ignore the visible flag.
#define KILL_ZONE(w, h, a)                                                                  \
    {.type = &KillZone_type_info, .animation = &text_Default, .width = w, .height = h,      \
     .angle = a, .visible = false, .number_count = 1, .numbers = harm_flag}
const SpriteConfig KillZone_configs[KillZone_config_count] = {
    KILL_ZONE(32, 176, 0),  // 1: 3-3 x2
    KILL_ZONE(32, 288, 0),  // 2: 3-3
    KILL_ZONE(32, 416, 0),  // 3: 3-Boss
    KILL_ZONE(32, 512, 0),  // 4: 1-A, 3-4
    KILL_ZONE(32, 1184, 0),  // 5: 3-3
    KILL_ZONE(32, 1248, 0),  // 6: 3-3
    KILL_ZONE(32, 1696, 0),  // 7: 3-1
    KILL_ZONE(64, 320, 0),  // 8: 4-3 x2
    KILL_ZONE(128, 32, 0),  // 9: 1-A
    KILL_ZONE(128, 64, 0),  // 10: 1-A
    KILL_ZONE(128, 224, 0),  // 11: 3-2
    KILL_ZONE(128, 1408, 0),  // 12: 3-1
    KILL_ZONE(160, 64, 0),  // 13: 1-1, 1-A
    KILL_ZONE(192, 32, -20),  // 14: 1-A
    KILL_ZONE(192, 64, 0),  // 15: 1-A x2
    KILL_ZONE(192, 96, 0),  // 16: 3-2
    KILL_ZONE(224, 32, 0),  // 17: 2-3 x2, 2-4Planes
    KILL_ZONE(224, 64, 0),  // 18: 2-4
    KILL_ZONE(224, 224, -25),  // 19: 3-1
    KILL_ZONE(224, 1088, 0),  // 20: 3-1
    KILL_ZONE(256, 32, 0),  // 21: 2-3, 2-4Planes
    KILL_ZONE(256, 64, 0),  // 22: 1-1 x3, 1-A
    KILL_ZONE(256, 192, 0),  // 23: 4-4
    KILL_ZONE(288, 64, 0),  // 24: 1-1, 1-A, 3-3
    KILL_ZONE(320, 64, 0),  // 25: 1-1
    KILL_ZONE(352, 32, 0),  // 26: 1-3
    KILL_ZONE(352, 96, 0),  // 27: 3-2
    KILL_ZONE(384, 32, 0),  // 28: 2-3, 2-4Planes
    KILL_ZONE(384, 48, 0),  // 29: 2-3
    KILL_ZONE(384, 64, 0),  // 30: 1-1, 1-A, 4-4
    KILL_ZONE(384, 96, 0),  // 31: 3-2
    KILL_ZONE(389, 8, 28),  // 32: 1-A
    KILL_ZONE(416, 32, 0),  // 33: 3-A x3
    KILL_ZONE(416, 64, 0),  // 34: 1-A
    KILL_ZONE(438, 96, 0),  // 35: 1-A
    KILL_ZONE(448, 33, 0),  // 36: 1-2
    KILL_ZONE(448, 64, 0),  // 37: 1-A
    KILL_ZONE(448, 96, 0),  // 38: 1-A, 3-2
    KILL_ZONE(480, 32, 0),  // 39: 3-A
    KILL_ZONE(480, 96, 0),  // 40: 3-1
    KILL_ZONE(512, 32, 0),  // 41: 3-A
    KILL_ZONE(512, 64, 0),  // 42: 1-A x2
    KILL_ZONE(512, 80, 0),  // 43: 1-2
    KILL_ZONE(512, 96, 0),  // 44: 3-2
    KILL_ZONE(544, 32, 0),  // 45: 3-A
    KILL_ZONE(576, 32, 0),  // 46: 2-3, 2-4Planes, 3-4
    KILL_ZONE(576, 112, 0),  // 47: 1-2
    KILL_ZONE(576, 160, 0),  // 48: 3-1, 4-4
    KILL_ZONE(608, 32, 0),  // 49: 3-A
    KILL_ZONE(608, 64, 0),  // 50: 1-A
    KILL_ZONE(608, 96, 0),  // 51: 3-2
    KILL_ZONE(672, 96, 0),  // 52: 1-A
    KILL_ZONE(704, 32, 0),  // 53: 2-3, 2-4Planes
    KILL_ZONE(704, 64, 0),  // 54: 1-1
    KILL_ZONE(736, 64, 0),  // 55: 3-3
    KILL_ZONE(736, 96, 0),  // 56: 3-4
    KILL_ZONE(768, 48, 0),  // 57: 1-2
    KILL_ZONE(768, 96, 0),  // 58: 3-4 x2, 4-1
    KILL_ZONE(800, 32, 0),  // 59: 2-1
    KILL_ZONE(816, 32, 0),  // 60: 1-A
    KILL_ZONE(832, 64, 0),  // 61: 4-Boss
    KILL_ZONE(832, 192, 0),  // 62: 4-4
    KILL_ZONE(864, 32, 0),  // 63: 3-4
    KILL_ZONE(864, 80, 0),  // 64: 1-2
    KILL_ZONE(960, 48, 0),  // 65: 2-3, 2-4Planes
    KILL_ZONE(992, 32, 0),  // 66: 3-4
    KILL_ZONE(1056, 32, 0),  // 67: 2-1
    KILL_ZONE(1056, 64, 0),  // 68: 1-A
    KILL_ZONE(1088, 64, 0),  // 69: 1-A x2
    KILL_ZONE(1152, 32, 0),  // 70: 3-A
    KILL_ZONE(1152, 64, 0),  // 71: 3-3
    KILL_ZONE(1184, 32, 0),  // 72: 2-1
    KILL_ZONE(1184, 48, 0),  // 73: 1-2
    KILL_ZONE(1184, 96, 0),  // 74: 3-2
    KILL_ZONE(1216, 32, 0),  // 75: 3-A
    KILL_ZONE(1248, 32, 0),  // 76: 3-A
    KILL_ZONE(1280, 32, 0),  // 77: 2-1
    KILL_ZONE(1280, 96, 0),  // 78: 3-1
    KILL_ZONE(1344, 64, 0),  // 79: 1-A
    KILL_ZONE(1344, 96, 0),  // 80: 1-A, 3-4
    KILL_ZONE(1344, 320, 0),  // 81: 3-2
    KILL_ZONE(1376, 224, 0),  // 82: 3-1
    KILL_ZONE(1440, 32, 0),  // 83: 3-3, 3-A
    KILL_ZONE(1440, 64, 0),  // 84: 2-4
    KILL_ZONE(1440, 96, 0),  // 85: 3-2
    KILL_ZONE(1472, 48, 0),  // 86: 3-3
    KILL_ZONE(1536, 32, 0),  // 87: 2-1 x2
    KILL_ZONE(1632, 64, 0),  // 88: 2-4
    KILL_ZONE(1632, 96, 0),  // 89: 3-1
    KILL_ZONE(1792, 32, 0),  // 90: 2-1
    KILL_ZONE(1792, 96, 0),  // 91: 3-4
    KILL_ZONE(1856, 32, 0),  // 92: 3-3
    KILL_ZONE(1920, 64, 0),  // 93: 1-A
    KILL_ZONE(1920, 96, 0),  // 94: 3-1
    KILL_ZONE(1952, 48, 0),  // 95: 2-4Planes
    KILL_ZONE(1984, 32, 0),  // 96: 3-A
    KILL_ZONE(2112, 64, 0),  // 97: 2-4
    KILL_ZONE(2496, 160, 0),  // 98: 3-1
    KILL_ZONE(2880, 64, 0),  // 99: 4-2
    KILL_ZONE(2912, 96, 0),  // 100: 3-4
    KILL_ZONE(2976, 48, 0),  // 101: 3-3
    KILL_ZONE(2976, 64, 0),  // 102: 4-3
    KILL_ZONE(3200, 96, 0),  // 103: 3-2
    KILL_ZONE(3264, 64, 0),  // 104: 2-4
    KILL_ZONE(3616, 64, 0),  // 105: 4-3
    KILL_ZONE(3903, 220, 0),  // 106: 1-4Old
    KILL_ZONE(4256, 96, 0),  // 107: 2-2
    KILL_ZONE(4288, 80, 0),  // 108: 2-2
    KILL_ZONE(4864, 96, 0),  // 109: 3-2
    KILL_ZONE(5536, 96, 0),  // 110: 2-2
    KILL_ZONE(6304, 32, 0),  // 111: 3-Boss
};
#undef KILL_ZONE
