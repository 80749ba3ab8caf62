// TitleArt (object type 92): the pieces of the title screen and credits artwork (skull parts,
// title text, drill, tunnel and flag masks, bloom glows, demo badge). Every piece jitters on three
// sine waves (x, y, angle) and carries a fourth that moves nothing; each creation draws twelve
// random numbers. Polygons are fractions of the image size about the hotspot.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

// x from a to b, y from c to d: the four corners clockwise from the top-left.
#define BOX(a, b, c, d) {a, c, b, c, b, d, a, d}
const float skull_polygons[][8] = {
    BOX(-0.446281f, 0.553719f, -1.0708661f, -0.07086611f),  // 0
    BOX(-0.03f, 0.97f, 0.20754717f, 1.2075472f),  // 1
    BOX(-1.6428572f, -0.6428572f, -0.61904764f, 0.38095236f),  // 2
    BOX(0.005882353f, 1.0058824f, -1.0985916f, -0.098591566f),  // 3
    BOX(1.1551725f, 1.7327585f, -0.29166663f, -0.041666627f),  // 4
    BOX(0.37349397f, 1.3734939f, -0.53333336f, 0.46666664f),  // 5
    BOX(0.3137255f, 1.3137255f, -0.78640777f, 0.21359223f),  // 6
    BOX(0.20930232f, 1.2093023f, -0.6666667f, 0.3333333f),  // 7
    BOX(0.2f, 1.2f, -1.2435898f, -0.24358976f),  // 8
};
const float text_polygons[][8] = {
    BOX(-1.0126582f, -0.1392405f, -0.952f, -0.13600004f),  // 0
    BOX(0.14492753f, 1.1449275f, -1.057971f, -0.057971f),  // 1
    BOX(0.9583333f, 1.9583334f, -1.1346154f, -0.13461542f),  // 2
    BOX(-0.08955224f, 0.9104478f, -0.902439f, 0.097561f),  // 3
    BOX(-0.67479676f, 0.32520324f, -0.4698795f, 0.5301205f),  // 4
    BOX(-0.4186851f, 0.5813149f, -0.43209878f, 0.56790125f),  // 5
    BOX(-0.40686274f, 0.59313726f, -0.60227275f, 0.39772725f),  // 6
    BOX(-0.4683908f, 0.53160924f, -0.64220184f, 0.35779816f),  // 7
};
const float demo_polygons[][8] = {
    BOX(0.5416667f, 1.5416666f, -0.69014084f, 0.30985916f),  // 0
};
const float drill_polygons[][10] = {
    {-0.5092025f, -0.62f, -0.07975447f, -0.62f, 0.49079752f, -0.406667f, 0.030673504f, 0.38f, -0.5092025f, 0.38f},  // 0
    {-0.50764525f, -0.6666667f, -0.07819724f, -0.6666667f, 0.49235475f, -0.45333368f, 0.032230735f, 0.3333333f, -0.50764525f, 0.3333333f},  // 1
    {-0.50914633f, -0.67142856f, -0.079698324f, -0.67142856f, 0.49085367f, -0.45809555f, 0.030729651f, 0.32857144f, -0.50914633f, 0.32857144f},  // 2
    {-0.50914633f, -0.615942f, -0.079698324f, -0.615942f, 0.49085367f, -0.402609f, 0.030729651f, 0.384058f, -0.50914633f, 0.384058f},  // 3
    {-0.50609756f, -0.62416106f, -0.07664955f, -0.62416106f, 0.49390244f, -0.41082805f, 0.03377843f, 0.37583894f, -0.50609756f, 0.37583894f},  // 4
    {-0.51057404f, -0.6689189f, -0.081126034f, -0.6689189f, 0.48942596f, -0.4555859f, 0.029301941f, 0.3310811f, -0.51057404f, 0.3310811f},  // 5
    {-0.50755286f, -0.67375886f, -0.07810485f, -0.67375886f, 0.49244714f, -0.46042585f, 0.032323122f, 0.32624114f, -0.50755286f, 0.32624114f},  // 6
    {-0.5060606f, -0.6099291f, -0.07661259f, -0.6099291f, 0.4939394f, -0.39659607f, 0.033815384f, 0.39007092f, -0.5060606f, 0.39007092f},  // 7
    {-0.50609756f, -0.6013514f, -0.07664955f, -0.6013514f, 0.49390244f, -0.38801837f, 0.03377843f, 0.39864862f, -0.50609756f, 0.39864862f},  // 8
    {-0.50609756f, -0.6357616f, -0.07664955f, -0.6357616f, 0.49390244f, -0.4224286f, 0.03377843f, 0.36423838f, -0.50609756f, 0.36423838f},  // 9
    {-0.506135f, -0.66433567f, -0.07668698f, -0.66433567f, 0.493865f, -0.45100266f, 0.033740997f, 0.33566433f, -0.506135f, 0.33566433f},  // 10
    {-0.50773996f, -0.6013986f, -0.07829195f, -0.6013986f, 0.49226004f, -0.38806558f, 0.032136023f, 0.3986014f, -0.50773996f, 0.3986014f},  // 11
    {-0.5109718f, -0.62416106f, -0.081523776f, -0.62416106f, 0.48902822f, -0.41082805f, 0.0289042f, 0.37583894f, -0.5109718f, 0.37583894f},  // 12
    {-0.50931674f, -0.6533333f, -0.079868734f, -0.6533333f, 0.49068326f, -0.4400003f, 0.030559242f, 0.3466667f, -0.50931674f, 0.3466667f},  // 13
    {-0.506135f, -0.67142856f, -0.07668698f, -0.67142856f, 0.493865f, -0.45809555f, 0.033740997f, 0.32857144f, -0.506135f, 0.32857144f},  // 14
    {-0.50769234f, -0.6115108f, -0.07824433f, -0.6115108f, 0.49230766f, -0.3981778f, 0.032183647f, 0.3884892f, -0.50769234f, 0.3884892f},  // 15
    {-0.5092593f, -0.6308725f, -0.079811275f, -0.6308725f, 0.49074072f, -0.41753948f, 0.0306167f, 0.3691275f, -0.5092593f, 0.3691275f},  // 16
    {-0.50764525f, -0.64666665f, -0.07819724f, -0.64666665f, 0.49235475f, -0.43333364f, 0.032230735f, 0.35333335f, -0.50764525f, 0.35333335f},  // 17
    {-0.506135f, -0.67142856f, -0.07668698f, -0.67142856f, 0.493865f, -0.45809555f, 0.033740997f, 0.32857144f, -0.506135f, 0.32857144f},  // 18
    {-0.5092025f, -0.60431653f, -0.07975447f, -0.60431653f, 0.49079752f, -0.39098352f, 0.030673504f, 0.39568347f, -0.5092025f, 0.39568347f},  // 19
};

#undef BOX

// The mask pieces list their corners from the bottom-right.
const float mask_end_polygon[8] = {0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f};
// "imagepoint 1" in the image-point name table: where the events spawn the drill's effects.
const int32_t drill_image_points[] = {17};

#define FRAME(id, polygon) {id, 8, 0, 1.0f, nullptr, polygon}
#define DRILL_FRAME(f) {3236 + f, 10, 1, 1.0f, drill_image_points, drill_polygons[f]}
#define MASK_FRAMES(first, polygon)                                                         \
    {FRAME(first, polygon), FRAME(first + 1, polygon), FRAME(first + 2, polygon),           \
     FRAME(first + 3, polygon), FRAME(first + 4, polygon), FRAME(first + 5, polygon),       \
     FRAME(first + 6, polygon), FRAME(first + 7, polygon), FRAME(first + 8, polygon),       \
     FRAME(first + 9, polygon), FRAME(first + 10, polygon)}

const AnimationFrame skull_frames[] = {
    FRAME(3219, skull_polygons[0]), FRAME(3220, skull_polygons[1]), FRAME(3221, skull_polygons[2]),
    FRAME(3222, skull_polygons[3]), FRAME(3223, skull_polygons[4]), FRAME(3224, skull_polygons[5]),
    FRAME(3225, skull_polygons[6]), FRAME(3226, skull_polygons[7]), FRAME(3227, skull_polygons[8]),
};
const AnimationFrame text_frames[] = {
    FRAME(3228, text_polygons[0]), FRAME(3229, text_polygons[1]), FRAME(3230, text_polygons[2]),
    FRAME(3231, text_polygons[3]), FRAME(3232, text_polygons[4]), FRAME(3233, text_polygons[5]),
    FRAME(3234, text_polygons[6]), FRAME(3235, text_polygons[7]),
};
const AnimationFrame drill_frames[] = {
    DRILL_FRAME(0),  DRILL_FRAME(1),  DRILL_FRAME(2),  DRILL_FRAME(3),  DRILL_FRAME(4),
    DRILL_FRAME(5),  DRILL_FRAME(6),  DRILL_FRAME(7),  DRILL_FRAME(8),  DRILL_FRAME(9),
    DRILL_FRAME(10), DRILL_FRAME(11), DRILL_FRAME(12), DRILL_FRAME(13), DRILL_FRAME(14),
    DRILL_FRAME(15), DRILL_FRAME(16), DRILL_FRAME(17), DRILL_FRAME(18), DRILL_FRAME(19),
};
const AnimationFrame tunnel_mask_frames[] = MASK_FRAMES(3256, sprite_rect_polygon);
const AnimationFrame tunnel_mask2_frames[] = MASK_FRAMES(3267, sprite_rect_polygon);
const AnimationFrame tunnel_mask_end_frames[] = MASK_FRAMES(3278, mask_end_polygon);
const AnimationFrame tunnel_mask_end2_frames[] = MASK_FRAMES(3289, mask_end_polygon);
const AnimationFrame tunnel_mask_end3_frames[] = MASK_FRAMES(3300, mask_end_polygon);
const AnimationFrame bloom_frames[] = {FRAME(3311, sprite_rect_polygon),
                                       FRAME(3312, sprite_rect_polygon)};
const AnimationFrame flag_mask_frames[] = {FRAME(3313, sprite_rect_polygon)};
const AnimationFrame demo_frames[] = {FRAME(3314, demo_polygons[0])};
#undef FRAME
#undef DRILL_FRAME
#undef MASK_FRAMES

// Speed 0 is a still piece showing its initial frame; -1 loops for ever.
const AnimationEntry title_art_animations[] = {
    {"SkullParts", 0, 0.0f, 1, 0, 9, skull_frames},
    {"Text", 0, 0.0f, 1, 0, 8, text_frames},
    {"Drill", 0, 24.0f, -1, 0, 20, drill_frames},
    {"TunnelMask", 0, 32.0f, -1, 0, 11, tunnel_mask_frames},
    {"TunnelMask2", 0, 32.0f, -1, 0, 11, tunnel_mask2_frames},
    {"TunnelMaskEnd", 0, 32.0f, -1, 0, 11, tunnel_mask_end_frames},
    {"TunnelMaskEnd2", 0, 32.0f, -1, 0, 11, tunnel_mask_end2_frames},
    {"TunnelMaskEnd3", 0, 32.0f, -1, 0, 11, tunnel_mask_end3_frames},
    {"Bloom", 0, 0.0f, 1, 0, 2, bloom_frames},
    {"Flagmask", 0, 32.0f, -1, 0, 1, flag_mask_frames},
    {"Demo", 0, 0.0f, 1, 0, 1, demo_frames},
};

// Slot 3 moves nothing; the same in every configuration but for being switched off.
const WaveSettings value_wave = {.movement = 7, .period = 0.5, .period_random = 0.5f,
                                 .magnitude = 10, .magnitude_random = 10.0f};
const WaveSettings value_wave_off = {.enabled = 0, .movement = 7, .period = 0.5,
                                     .period_random = 0.5f, .magnitude = 10,
                                     .magnitude_random = 10.0f};

// Per configuration: the x (movement 0), y (1) and angle (5) waves; numbers 0 to 2.
const WaveSettings wave_1_x = {.movement = 0, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_1_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_1_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_1[] = {{SlotKind::wave, &wave_1_x}, {SlotKind::wave, &wave_1_y}, {SlotKind::wave, &wave_1_angle}, {SlotKind::wave, &value_wave}};
const double numbers_1[] = {0, 291, 209};
const WaveSettings wave_2_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 1.1, .magnitude_random = 0.0f};
const WaveSettings wave_2_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.5, .magnitude_random = 0.0f};
const WaveSettings wave_2_angle = {.movement = 5, .period = 0.7, .period_random = 0.0f, .period_offset = 0.7, .period_offset_random = 0, .magnitude = 1.2, .magnitude_random = 0.0f};
const BehaviourSlot slots_2[] = {{SlotKind::wave, &wave_2_x}, {SlotKind::wave, &wave_2_y}, {SlotKind::wave, &wave_2_angle}, {SlotKind::wave, &value_wave}};
const double numbers_2[] = {0, 231, 81};
const WaveSettings wave_3_x = {.movement = 0, .period = 0.3, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_3_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.8, .magnitude_random = 0.0f};
const WaveSettings wave_3_angle = {.movement = 5, .period = 0.8, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1.5, .magnitude_random = 0.0f};
const BehaviourSlot slots_3[] = {{SlotKind::wave, &wave_3_x}, {SlotKind::wave, &wave_3_y}, {SlotKind::wave, &wave_3_angle}, {SlotKind::wave, &value_wave}};
const double numbers_3[] = {0, 218, 184};
const WaveSettings wave_4_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_4_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_4_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_4[] = {{SlotKind::wave, &wave_4_x}, {SlotKind::wave, &wave_4_y}, {SlotKind::wave, &wave_4_angle}, {SlotKind::wave, &value_wave}};
const double numbers_4[] = {0, 275, 204};
const WaveSettings wave_5_x = {.movement = 0, .period = 0.14, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_5_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const WaveSettings wave_5_angle = {.movement = 5, .period = 0.3, .period_random = 0.0f, .period_offset = 0.32, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const BehaviourSlot slots_5[] = {{SlotKind::wave, &wave_5_x}, {SlotKind::wave, &wave_5_y}, {SlotKind::wave, &wave_5_angle}, {SlotKind::wave, &value_wave}};
const double numbers_5[] = {0, 289, 217};
const WaveSettings wave_6_x = {.movement = 0, .period = 0.14, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_6_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const WaveSettings wave_6_angle = {.movement = 5, .period = 0.3, .period_random = 0.0f, .period_offset = 0.32, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const BehaviourSlot slots_6[] = {{SlotKind::wave, &wave_6_x}, {SlotKind::wave, &wave_6_y}, {SlotKind::wave, &wave_6_angle}, {SlotKind::wave, &value_wave}};
const double numbers_6[] = {0, 289, 217};
const WaveSettings wave_7_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0.05, .magnitude = 1.5, .magnitude_random = 0.0f};
const WaveSettings wave_7_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0.05, .magnitude = 0.7, .magnitude_random = 0.0f};
const WaveSettings wave_7_angle = {.movement = 5, .period = 0.8, .period_random = 0.0f, .period_offset = 0.7, .period_offset_random = 0, .magnitude = 1.1, .magnitude_random = 0.0f};
const BehaviourSlot slots_7[] = {{SlotKind::wave, &wave_7_x}, {SlotKind::wave, &wave_7_y}, {SlotKind::wave, &wave_7_angle}, {SlotKind::wave, &value_wave}};
const double numbers_7[] = {0, 329, 324};
const WaveSettings wave_8_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.7, .magnitude_random = 0.0f};
const WaveSettings wave_8_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0.07, .period_offset_random = 0, .magnitude = 1.3, .magnitude_random = 0.0f};
const WaveSettings wave_8_angle = {.movement = 5, .period = 0.2, .period_random = 0.0f, .period_offset = 0.03, .period_offset_random = 0, .magnitude = 1.6, .magnitude_random = 0.0f};
const BehaviourSlot slots_8[] = {{SlotKind::wave, &wave_8_x}, {SlotKind::wave, &wave_8_y}, {SlotKind::wave, &wave_8_angle}, {SlotKind::wave, &value_wave}};
const double numbers_8[] = {0, 277, 201};
const WaveSettings wave_9_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.7, .magnitude_random = 0.0f};
const WaveSettings wave_9_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0.07, .period_offset_random = 0, .magnitude = 1.3, .magnitude_random = 0.0f};
const WaveSettings wave_9_angle = {.movement = 5, .period = 0.2, .period_random = 0.0f, .period_offset = 0.03, .period_offset_random = 0, .magnitude = 1.6, .magnitude_random = 0.0f};
const BehaviourSlot slots_9[] = {{SlotKind::wave, &wave_9_x}, {SlotKind::wave, &wave_9_y}, {SlotKind::wave, &wave_9_angle}, {SlotKind::wave, &value_wave}};
const double numbers_9[] = {0, 277, 201};
const WaveSettings wave_10_x = {.movement = 0, .period = 1, .period_random = 0.0f, .period_offset = 0.9, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_10_y = {.movement = 1, .period = 0.12, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 0.6, .magnitude_random = 0.0f};
const WaveSettings wave_10_angle = {.movement = 5, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.1, .magnitude_random = 0.0f};
const BehaviourSlot slots_10[] = {{SlotKind::wave, &wave_10_x}, {SlotKind::wave, &wave_10_y}, {SlotKind::wave, &wave_10_angle}, {SlotKind::wave, &value_wave}};
const double numbers_10[] = {0, 215, 94};
const WaveSettings wave_11_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_11_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_11_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_11[] = {{SlotKind::wave, &wave_11_x}, {SlotKind::wave, &wave_11_y}, {SlotKind::wave, &wave_11_angle}, {SlotKind::wave, &value_wave}};
const double numbers_11[] = {0, 275, 201};
const WaveSettings wave_12_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_12_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_12_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_12[] = {{SlotKind::wave, &wave_12_x}, {SlotKind::wave, &wave_12_y}, {SlotKind::wave, &wave_12_angle}, {SlotKind::wave, &value_wave}};
const double numbers_12[] = {0, 279, 211};
const WaveSettings wave_13_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_13_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_13_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_13[] = {{SlotKind::wave, &wave_13_x}, {SlotKind::wave, &wave_13_y}, {SlotKind::wave, &wave_13_angle}, {SlotKind::wave, &value_wave}};
const double numbers_13[] = {0, 273, 202};
const WaveSettings wave_14_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_14_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_14_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_14[] = {{SlotKind::wave, &wave_14_x}, {SlotKind::wave, &wave_14_y}, {SlotKind::wave, &wave_14_angle}, {SlotKind::wave, &value_wave}};
const double numbers_14[] = {0, 275, 202};
const WaveSettings wave_15_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.5, .magnitude_random = 0.0f};
const WaveSettings wave_15_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.7, .magnitude_random = 0.0f};
const WaveSettings wave_15_angle = {.movement = 5, .period = 0.8, .period_random = 0.0f, .period_offset = 0.3, .period_offset_random = 0, .magnitude = 1.1, .magnitude_random = 0.0f};
const BehaviourSlot slots_15[] = {{SlotKind::wave, &wave_15_x}, {SlotKind::wave, &wave_15_y}, {SlotKind::wave, &wave_15_angle}, {SlotKind::wave, &value_wave}};
const double numbers_15[] = {0, 330, 291};
const WaveSettings wave_16_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0.02, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const WaveSettings wave_16_y = {.movement = 1, .period = 0.07, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.8, .magnitude_random = 0.0f};
const WaveSettings wave_16_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0.04, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const BehaviourSlot slots_16[] = {{SlotKind::wave, &wave_16_x}, {SlotKind::wave, &wave_16_y}, {SlotKind::wave, &wave_16_angle}, {SlotKind::wave, &value_wave}};
const double numbers_16[] = {0, 281, 205};
const WaveSettings wave_17_x = {.movement = 0, .period = 0.3, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 1.3, .magnitude_random = 0.0f};
const WaveSettings wave_17_y = {.movement = 1, .period = 0.13, .period_random = 0.0f, .period_offset = 0.4, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_17_angle = {.movement = 5, .period = 0.6, .period_random = 0.0f, .period_offset = 0.5, .period_offset_random = 0, .magnitude = 0.8, .magnitude_random = 0.0f};
const BehaviourSlot slots_17[] = {{SlotKind::wave, &wave_17_x}, {SlotKind::wave, &wave_17_y}, {SlotKind::wave, &wave_17_angle}, {SlotKind::wave, &value_wave}};
const double numbers_17[] = {0, 215, 115};
const WaveSettings wave_18_x = {.movement = 0, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_18_y = {.movement = 1, .period = 0.2, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.7, .magnitude_random = 0.0f};
const WaveSettings wave_18_angle = {.movement = 5, .period = 0.2, .period_random = 0.0f, .period_offset = 0.2, .period_offset_random = 0, .magnitude = 1.9, .magnitude_random = 0.0f};
const BehaviourSlot slots_18[] = {{SlotKind::wave, &wave_18_x}, {SlotKind::wave, &wave_18_y}, {SlotKind::wave, &wave_18_angle}, {SlotKind::wave, &value_wave}};
const double numbers_18[] = {0, 332, 289};
const WaveSettings wave_19_x = {.movement = 0, .period = 0.3, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 1.6, .magnitude_random = 0.0f};
const WaveSettings wave_19_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0.2, .period_offset_random = 0, .magnitude = 0.6, .magnitude_random = 0.0f};
const WaveSettings wave_19_angle = {.movement = 5, .period = 0.4, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.4, .magnitude_random = 0.0f};
const BehaviourSlot slots_19[] = {{SlotKind::wave, &wave_19_x}, {SlotKind::wave, &wave_19_y}, {SlotKind::wave, &wave_19_angle}, {SlotKind::wave, &value_wave}};
const double numbers_19[] = {0, 329, 292};
const WaveSettings wave_20_x = {.movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_20_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_20_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_20[] = {{SlotKind::wave, &wave_20_x}, {SlotKind::wave, &wave_20_y}, {SlotKind::wave, &wave_20_angle}, {SlotKind::wave, &value_wave}};
const double numbers_20[] = {0, 0, 0};
const WaveSettings wave_21_x = {.movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_21_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_21_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_21[] = {{SlotKind::wave, &wave_21_x}, {SlotKind::wave, &wave_21_y}, {SlotKind::wave, &wave_21_angle}, {SlotKind::wave, &value_wave}};
const double numbers_21[] = {0, 0, 0};
const WaveSettings wave_22_x = {.movement = 0, .period = 0.5, .period_random = 0.0f, .period_offset = 0.1, .period_offset_random = 0, .magnitude = 5.1, .magnitude_random = 0.0f};
const WaveSettings wave_22_y = {.movement = 1, .period = 0.1, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1.3, .magnitude_random = 0.0f};
const WaveSettings wave_22_angle = {.movement = 5, .period = 0.3, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const BehaviourSlot slots_22[] = {{SlotKind::wave, &wave_22_x}, {SlotKind::wave, &wave_22_y}, {SlotKind::wave, &wave_22_angle}, {SlotKind::wave, &value_wave}};
const double numbers_22[] = {0, 0, 0};
const WaveSettings wave_23_x = {.movement = 0, .period = 0.4, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 2, .magnitude_random = 0.0f};
const WaveSettings wave_23_y = {.movement = 1, .period = 0.13, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.6, .magnitude_random = 0.0f};
const WaveSettings wave_23_angle = {.movement = 5, .period = 0.5, .period_random = 0.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const BehaviourSlot slots_23[] = {{SlotKind::wave, &wave_23_x}, {SlotKind::wave, &wave_23_y}, {SlotKind::wave, &wave_23_angle}, {SlotKind::wave, &value_wave}};
const double numbers_23[] = {0, 332, 291};
const WaveSettings wave_24_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const WaveSettings wave_24_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0, .magnitude = 0.5, .magnitude_random = 0.0f};
const WaveSettings wave_24_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 0, .magnitude = 1, .magnitude_random = 0.0f};
const BehaviourSlot slots_24[] = {{SlotKind::wave, &wave_24_x}, {SlotKind::wave, &wave_24_y}, {SlotKind::wave, &wave_24_angle}, {SlotKind::wave, &value_wave}};
const double numbers_24[] = {0, 0, 0};
const WaveSettings wave_25_x = {.movement = 0, .period = 0.2, .period_random = 0.2f, .period_offset = 0, .period_offset_random = 0.4, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_25_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 0.5, .magnitude_random = 0.5f};
const WaveSettings wave_25_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_25[] = {{SlotKind::wave, &wave_25_x}, {SlotKind::wave, &wave_25_y}, {SlotKind::wave, &wave_25_angle}, {SlotKind::wave, &value_wave}};
const double numbers_25[] = {0, 0, 0};
const WaveSettings wave_26_x = {.movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_26_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_26_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_26[] = {{SlotKind::wave, &wave_26_x}, {SlotKind::wave, &wave_26_y}, {SlotKind::wave, &wave_26_angle}, {SlotKind::wave, &value_wave}};
const double numbers_26[] = {0, 0, 0};
const WaveSettings wave_27_x = {.movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_27_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_27_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_27[] = {{SlotKind::wave, &wave_27_x}, {SlotKind::wave, &wave_27_y}, {SlotKind::wave, &wave_27_angle}, {SlotKind::wave, &value_wave}};
const double numbers_27[] = {0, 0, 0};
const WaveSettings wave_28_x = {.movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_28_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_28_angle = {.movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_28[] = {{SlotKind::wave, &wave_28_x}, {SlotKind::wave, &wave_28_y}, {SlotKind::wave, &wave_28_angle}, {SlotKind::wave, &value_wave}};
const double numbers_28[] = {0, 0, 0};
const WaveSettings wave_29_x = {.enabled = 0, .movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_29_y = {.enabled = 0, .movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_29_angle = {.enabled = 0, .movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_29[] = {{SlotKind::wave, &wave_29_x}, {SlotKind::wave, &wave_29_y}, {SlotKind::wave, &wave_29_angle}, {SlotKind::wave, &value_wave}};
const double numbers_29[] = {0, 0, 0};
const WaveSettings wave_30_x = {.enabled = 0, .movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_30_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_30_angle = {.enabled = 0, .movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_30[] = {{SlotKind::wave, &wave_30_x}, {SlotKind::wave, &wave_30_y}, {SlotKind::wave, &wave_30_angle}, {SlotKind::wave, &value_wave_off}};
const double numbers_30[] = {0, 0, 0};
const WaveSettings wave_31_x = {.enabled = 0, .movement = 0, .period = 0.2, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1, .magnitude = 2, .magnitude_random = 6.0f};
const WaveSettings wave_31_y = {.movement = 1, .period = 0.1, .period_random = 0.1f, .period_offset = 0, .period_offset_random = 0.2, .magnitude = 1, .magnitude_random = 1.0f};
const WaveSettings wave_31_angle = {.enabled = 0, .movement = 5, .period = 0.1, .period_random = 1.0f, .period_offset = 0, .period_offset_random = 1.1, .magnitude = 1, .magnitude_random = 1.0f};
const BehaviourSlot slots_31[] = {{SlotKind::wave, &wave_31_x}, {SlotKind::wave, &wave_31_y}, {SlotKind::wave, &wave_31_angle}, {SlotKind::wave, &value_wave_off}};
const double numbers_31[] = {0, 0, 0};

}  // namespace

const SpriteTypeInfo TitleArt_type_info = {type_TitleArt, 11, title_art_animations};

// "Default" is not in the table: those pieces start on "SkullParts" at their frame.
#define TITLE_ART(k, name, start_frame, w, h, ...)                                          \
    {.type = &TitleArt_type_info, .animation = &name, .frame = start_frame, .width = w,    \
     .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 3, .numbers = numbers_##k,    \
     .behaviour_count = 4, .behaviours = slots_##k}
const SpriteConfig TitleArt_configs[TitleArt_config_count] = {
    TITLE_ART(1, text_Default, 2, 14.0f, 21.0f, .visible = false),  // 1: "Main Menu", "Credits"
    TITLE_ART(2, text_Text, 2, 42.262913f, 45.784824f),  // 2: "Main Menu", "Credits"
    TITLE_ART(3, text_Text, 0, 66.87065f, 105.808f),  // 3: "Main Menu", "Credits"
    TITLE_ART(4, text_Default, 5, 83.0f, 90.0f, .visible = false),  // 4: "Main Menu", "Credits"
    TITLE_ART(5, text_Default, 1, 87.8893f, 46.581326f, .angle = -7.5226f, .collisions = false),  // 5: "Main Menu"
    TITLE_ART(6, text_Default, 1, 87.8893f, 46.581326f, .collisions = false),  // 6: "Credits"
    TITLE_ART(7, text_Demo, 6, 99.97301f, 62.53105f, .visible = false),  // 7: "Main Menu"
    TITLE_ART(8, text_Default, 0, 106.880974f, 112.180855f, .collisions = false),  // 8: "Credits"
    TITLE_ART(9, text_Default, 0, 106.880974f, 112.180855f, .angle = 44.6368f, .collisions = false),  // 9: "Main Menu"
    TITLE_ART(10, text_Text, 1, 114.78676f, 57.39338f),  // 10: "Main Menu", "Credits"
    TITLE_ART(11, text_Default, 8, 115.0f, 78.0f, .visible = false),  // 11: "Main Menu", "Credits"
    TITLE_ART(12, text_Default, 4, 116.0f, 24.0f, .visible = false),  // 12: "Main Menu", "Credits"
    TITLE_ART(13, text_Default, 7, 129.0f, 138.0f, .visible = false),  // 13: "Main Menu", "Credits"
    TITLE_ART(14, text_Default, 6, 153.0f, 103.0f, .visible = false),  // 14: "Main Menu", "Credits"
    TITLE_ART(15, text_Text, 6, 169.95412f, 77.50327f),  // 15: "Main Menu", "Credits"
    TITLE_ART(16, text_Default, 3, 170.0f, 71.0f, .visible = false),  // 16: "Main Menu", "Credits"
    TITLE_ART(17, text_Text, 3, 172.88774f, 70.53132f),  // 17: "Main Menu", "Credits"
    TITLE_ART(18, text_Text, 4, 203.6061f, 68.696365f),  // 18: "Main Menu", "Credits"
    TITLE_ART(19, text_Text, 5, 233.95161f, 61.289364f),  // 19: "Main Menu", "Credits"
    TITLE_ART(20, text_TunnelMask, 0, 250.0f, 250.0f),  // 20: "Main Menu"
    TITLE_ART(21, text_TunnelMask2, 6, 250.0f, 250.0f),  // 21: "Main Menu"
    TITLE_ART(22, text_Drill, 0, 278.25348f, 128.03075f),  // 22: "Main Menu", "Credits"
    TITLE_ART(23, text_Text, 7, 295.44858f, 91.54892f),  // 23: "Main Menu", "Credits"
    TITLE_ART(24, text_Bloom, 1, 500.0f, 500.0f, .opacity = 0.2f, .effect_bits = 1),  // 24: "Main Menu"
    TITLE_ART(25, text_Bloom, 0, 500.0f, 500.0f, .opacity = 0.3f, .effect_bits = 1),  // 25: "Main Menu"
    TITLE_ART(26, text_TunnelMaskEnd, 0, 512.0f, 250.0f, .collisions = false),  // 26: "Main Menu"
    TITLE_ART(27, text_TunnelMaskEnd2, 6, 512.0f, 250.0f),  // 27: "Main Menu"
    TITLE_ART(28, text_TunnelMaskEnd3, 1, 512.0f, 250.0f),  // 28: "Main Menu"
    TITLE_ART(29, text_FlagMask, 0, 640.0f, 148.0f),  // 29: "Main Menu"
    TITLE_ART(30, text_Flagmask, 0, 716.0f, 79.0f, .collisions = false),  // 30: "Main Menu"
    TITLE_ART(31, text_Flagmask, 0, 716.0f, 360.0f),  // 31: "Main Menu"
};
#undef TITLE_ART
