// Lava (object type 178) configurations 1 to 106: the lava surfaces and falls of world 2 and the
// ghost fires of 4-A. One row: animation, starting frame, width, height, angle (the side the
// lava faces: -90 up, 90 down, 0 and 180 sideways), number 0.
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {
const double value0_0[] = {0};
const double value0_1[] = {1};
const BehaviourSlot lava_pin[] = {{SlotKind::pin}};
}  // namespace

#define LAVA(anim, start, w, h, a, value0)                                                      \
    {.type = &Lava_type_info, .animation = &anim, .frame = start, .width = w, .height = h,      \
     .angle = a, .number_count = 1, .numbers = value0,                                          \
     .on_frame_changed = on_animation_frame_Lava, .behaviour_count = 1, .behaviours = lava_pin}
const SpriteConfig Lava_configs[Lava_config_count] = {
    LAVA(text_Default, 15, -42, 53, 90, value0_0),  // 1
    LAVA(text_Default, 13, -36, 34, 90, value0_0),  // 2
    LAVA(text_Default, 11, -21, 28, 90, value0_0),  // 3
    LAVA(text_Default, 10, -20, 26, -90, value0_0),  // 4
    LAVA(text_Default, 10, -20, 26, 0, value0_0),  // 5
    LAVA(text_Default, 10, -20, 26, 90, value0_0),  // 6
    LAVA(text_Default, 7, -17, 20, -90, value0_0),  // 7
    LAVA(text_Default, 7, -17, 20, 90, value0_0),  // 8
    LAVA(text_Default, 4, -14, 14, 90, value0_0),  // 9
    LAVA(text_Default, 3, -12, 12, 90, value0_0),  // 10
    LAVA(text_Default, 1, -10, 8, 90, value0_0),  // 11
    LAVA(text_Ghost, 26, 2, 2, -90, value0_0),  // 12
    LAVA(text_Ghost, 26, 2, 2, -90, value0_1),  // 13
    LAVA(text_Witchfire, 12, 4, 4, -90, value0_1),  // 14
    LAVA(text_Witchfire, 11, 4, 4, -90, value0_1),  // 15
    LAVA(text_Default, 20, 4, 4, 0, value0_0),  // 16
    LAVA(text_Default, 21, 4, 4, 0, value0_0),  // 17
    LAVA(text_Witchfire, 12, 4, 4, 90, value0_1),  // 18
    LAVA(text_Witchfire, 0, 5, 5, -90, value0_1),  // 19
    LAVA(text_Witchfire, 0, 5, 5, 90, value0_1),  // 20
    LAVA(text_Witchfire, 10, 7, 13, -90, value0_1),  // 21
    LAVA(text_Witchfire, 10, 7, 13, 90, value0_1),  // 22
    LAVA(text_Ghost, 0, 9, -6, 90, value0_1),  // 23
    LAVA(text_Ghost, 0, 9, 6, 90, value0_0),  // 24
    LAVA(text_Ghost2, 0, 9, 6, 90, value0_1),  // 25
    LAVA(text_Default, 1, 10, 8, -90, value0_0),  // 26
    LAVA(text_Ghost, 1, 10, 8, -90, value0_1),  // 27
    LAVA(text_Witchfire, 2, 10, 9, -90, value0_1),  // 28
    LAVA(text_Witchfire, 2, 10, 9, 90, value0_1),  // 29
    LAVA(text_Default, 2, 11, 10, -90, value0_0),  // 30
    LAVA(text_Ghost2, 2, 11, 10, -90, value0_1),  // 31
    LAVA(text_Splash, 0, 12, 12, -90, value0_0),  // 32
    LAVA(text_Default, 3, 12, 12, -90, value0_0),  // 33
    LAVA(text_Ghost, 3, 12, 12, -90, value0_0),  // 34
    LAVA(text_Witchfire, 5, 12, 12, -90, value0_1),  // 35
    LAVA(text_Witchfire, 6, 12, 12, -90, value0_1),  // 36
    LAVA(text_Default, 3, 12, 12, 0, value0_0),  // 37
    LAVA(text_Ghost2, 3, 12, 12, 90, value0_1),  // 38
    LAVA(text_Witchfire, 5, 12, 12, 90, value0_1),  // 39
    LAVA(text_Witchfire, 6, 12, 12, 90, value0_1),  // 40
    LAVA(text_Default, 4, 14, 14, -90, value0_0),  // 41
    LAVA(text_Ghost2, 4, 14, 14, -90, value0_1),  // 42
    LAVA(text_Default, 4, 14, 14, 0, value0_0),  // 43
    LAVA(text_Splash, 1, 15, 16, -90, value0_0),  // 44
    LAVA(text_Default, 5, 15, 16, -90, value0_0),  // 45
    LAVA(text_Ghost2, 5, 15, 16, 90, value0_1),  // 46
    LAVA(text_Default, 6, 16, 18, -90, value0_0),  // 47
    LAVA(text_Ghost2, 6, 16, 18, -90, value0_1),  // 48
    LAVA(text_Splash, 2, 17, 20, -90, value0_0),  // 49
    LAVA(text_Default, 7, 17, 20, -90, value0_0),  // 50
    LAVA(text_Ghost2, 7, 17, 20, -90, value0_1),  // 51
    LAVA(text_Ghost2, 7, 17, 20, 0, value0_1),  // 52
    LAVA(text_Ghost2, 7, 17, 20, 90, value0_1),  // 53
    LAVA(text_Ghost2, 7, 17, 20, 180, value0_1),  // 54
    LAVA(text_Default, 8, 18, 22, -90, value0_0),  // 55
    LAVA(text_Default, 8, 18, 22, 0, value0_0),  // 56
    LAVA(text_Splash, 3, 19, 24, -90, value0_0),  // 57
    LAVA(text_Default, 9, 19, 24, -90, value0_0),  // 58
    LAVA(text_Default, 18, 19, 60, -90, value0_0),  // 59
    LAVA(text_Splash, 10, 19, 66, -90, value0_0),  // 60
    LAVA(text_Splash, 11, 19, 66, -90, value0_0),  // 61
    LAVA(text_Splash, 15, 19, 66, -90, value0_0),  // 62
    LAVA(text_Splash, 16, 19, 66, -90, value0_0),  // 63
    LAVA(text_Default, 10, 20, 26, -90, value0_0),  // 64
    LAVA(text_Ghost, 8, 21, 22, -90, value0_0),  // 65
    LAVA(text_Ghost2, 8, 21, 22, -90, value0_1),  // 66
    LAVA(text_Ghost2, 8, 21, 22, 0, value0_1),  // 67
    LAVA(text_Ghost2, 8, 21, 22, 180, value0_1),  // 68
    LAVA(text_Default, 11, 21, 28, -90, value0_0),  // 69
    LAVA(text_Default, 11, 21, 28, 0, value0_0),  // 70
    LAVA(text_Ghost2, 9, 25, 24, 0, value0_1),  // 71
    LAVA(text_Ghost2, 9, 25, 24, 90, value0_1),  // 72
    LAVA(text_Ghost2, 9, 25, 24, 180, value0_1),  // 73
    LAVA(text_Splash, 9, 27, 59, -90, value0_0),  // 74
    LAVA(text_Default, 17, 27, 59, -90, value0_0),  // 75
    LAVA(text_Default, 17, 27, 59, 0, value0_0),  // 76
    LAVA(text_Splash, 4, 29, 34, -90, value0_0),  // 77
    LAVA(text_Default, 12, 29, 34, -90, value0_0),  // 78
    LAVA(text_Default, 12, 29, 34, 0, value0_0),  // 79
    LAVA(text_Ghost2, 10, 32, 26, -90, value0_1),  // 80
    LAVA(text_Ghost2, 10, 32, 26, 0, value0_1),  // 81
    LAVA(text_Ghost2, 10, 32, 26, 180, value0_1),  // 82
    LAVA(text_Splash, 5, 36, 34, -90, value0_0),  // 83
    LAVA(text_Default, 13, 36, 34, -90, value0_0),  // 84
    LAVA(text_Splash, 8, 36, 57, -90, value0_0),  // 85
    LAVA(text_Default, 16, 36, 57, -90, value0_0),  // 86
    LAVA(text_Ghost2, 11, 37, 28, 0, value0_1),  // 87
    LAVA(text_Ghost2, 11, 37, 28, 90, value0_1),  // 88
    LAVA(text_Ghost2, 11, 37, 28, 180, value0_1),  // 89
    LAVA(text_Splash, 6, 37, 36, -90, value0_0),  // 90
    LAVA(text_Default, 14, 37, 36, -90, value0_0),  // 91
    LAVA(text_Default, 14, 37, 36, 0, value0_0),  // 92
    LAVA(text_Ghost, 22, 39, 57, 90, value0_1),  // 93
    LAVA(text_Splash, 7, 42, 53, -90, value0_0),  // 94
    LAVA(text_Default, 15, 42, 53, -90, value0_0),  // 95
    LAVA(text_Default, 15, 42, 53, 0, value0_0),  // 96
    LAVA(text_Ghost2, 12, 45, 30, -90, value0_1),  // 97
    LAVA(text_Ghost2, 12, 45, 30, 0, value0_1),  // 98
    LAVA(text_Ghost2, 12, 45, 30, 180, value0_1),  // 99
    LAVA(text_Ghost, 20, 52, -36, -90, value0_1),  // 100
    LAVA(text_Ghost, 20, 52, 36, -90, value0_1),  // 101
    LAVA(text_Ghost2, 13, 55, 29, -90, value0_1),  // 102
    LAVA(text_Ghost2, 13, 55, 29, 0, value0_1),  // 103
    LAVA(text_Ghost2, 13, 55, 29, 90, value0_1),  // 104
    LAVA(text_Ghost2, 13, 55, 29, 180, value0_1),  // 105
    LAVA(text_Ghost, 18, 67, 32, -90, value0_1),  // 106
};
#undef LAVA
