// Configurations of the mask strips (long bands that shape the edges of backdrops and mask
// layers, shimmering by a pixel; some cut their shape out of what lies beneath, blend mode 8)
// and of the world-4 parallax windows. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size
// about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

constexpr AnimationFrame still(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon}; }

// ---- MaskStrip --------------------------------------------------------------------------------

const AnimationFrame strip_default_frames[] = {still(3733), still(3734), still(3735)};
const AnimationFrame strip_small_frames[] = {still(3736), still(3737), still(3738), still(3739)};
const AnimationEntry strip_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, strip_default_frames},
    {"Sm", 0, 0.0f, 1, 0, 4, strip_small_frames},
};
// The shimmer of configuration k, row k - 1: a pixel either way, once a second.
const WaveSettings strip_waves[] = {
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 1
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 2
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 3
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 4
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 5
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 6
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 7
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 8
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 1, .magnitude = 1},  // 9
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.5, .magnitude = 1},  // 10
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 11
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.6, .magnitude = 1},  // 12
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.1, .magnitude = 1},  // 13
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.3, .magnitude = 1},  // 14
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.5, .magnitude = 1},  // 15
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 16
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.1, .magnitude = 1},  // 17
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.2, .magnitude = 1},  // 18
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 19
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.6, .magnitude = 1},  // 20
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 21
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.8, .magnitude = 1},  // 22
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.2, .magnitude = 1},  // 23
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.1, .magnitude = 1},  // 24
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 25
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.1, .magnitude = 1},  // 26
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.6, .magnitude = 1},  // 27
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 28
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.8, .magnitude = 1},  // 29
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.3, .magnitude = 1},  // 30
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 31
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.5, .magnitude = 1},  // 32
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 33
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.3, .magnitude = 1},  // 34
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 35
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.5, .magnitude = 1},  // 36
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 37
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 38
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 39
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.3, .magnitude = 1},  // 40
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 41
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 42
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset_random = 1, .magnitude = 1},  // 43
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.2, .magnitude = 1},  // 44
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.7, .magnitude = 1},  // 45
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 46
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.2, .magnitude = 1},  // 47
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 48
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 49
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.2, .magnitude = 1},  // 50
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 51
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .magnitude = 1},  // 52
    {.enabled = 0, .movement = WaveBehaviour::vertical, .period = 1, .period_offset_random = 1, .magnitude = 1},  // 53
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 54
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset_random = 0.5, .magnitude = 1},  // 55
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.4, .period_offset_random = 0.5, .magnitude = 1},  // 56
    {.movement = WaveBehaviour::horizontal, .period = 1, .period_offset = 0.6, .magnitude = 1},  // 57
    {.movement = WaveBehaviour::horizontal, .period = 1, .magnitude = 1},  // 58
    {.enabled = 0, .movement = WaveBehaviour::vertical, .period = 1, .period_offset_random = 1, .magnitude = 1},  // 59
};
#define SHIMMER(k) {SlotKind::wave, &strip_waves[(k) - 1]}
const BehaviourSlot strip_slots[][1] = {
    {SHIMMER(1)},
    {SHIMMER(2)},
    {SHIMMER(3)},
    {SHIMMER(4)},
    {SHIMMER(5)},
    {SHIMMER(6)},
    {SHIMMER(7)},
    {SHIMMER(8)},
    {SHIMMER(9)},
    {SHIMMER(10)},
    {SHIMMER(11)},
    {SHIMMER(12)},
    {SHIMMER(13)},
    {SHIMMER(14)},
    {SHIMMER(15)},
    {SHIMMER(16)},
    {SHIMMER(17)},
    {SHIMMER(18)},
    {SHIMMER(19)},
    {SHIMMER(20)},
    {SHIMMER(21)},
    {SHIMMER(22)},
    {SHIMMER(23)},
    {SHIMMER(24)},
    {SHIMMER(25)},
    {SHIMMER(26)},
    {SHIMMER(27)},
    {SHIMMER(28)},
    {SHIMMER(29)},
    {SHIMMER(30)},
    {SHIMMER(31)},
    {SHIMMER(32)},
    {SHIMMER(33)},
    {SHIMMER(34)},
    {SHIMMER(35)},
    {SHIMMER(36)},
    {SHIMMER(37)},
    {SHIMMER(38)},
    {SHIMMER(39)},
    {SHIMMER(40)},
    {SHIMMER(41)},
    {SHIMMER(42)},
    {SHIMMER(43)},
    {SHIMMER(44)},
    {SHIMMER(45)},
    {SHIMMER(46)},
    {SHIMMER(47)},
    {SHIMMER(48)},
    {SHIMMER(49)},
    {SHIMMER(50)},
    {SHIMMER(51)},
    {SHIMMER(52)},
    {SHIMMER(53)},
    {SHIMMER(54)},
    {SHIMMER(55)},
    {SHIMMER(56)},
    {SHIMMER(57)},
    {SHIMMER(58)},
    {SHIMMER(59)},
};
#undef SHIMMER

// ---- ParallaxWindow ---------------------------------------------------------------------------

const AnimationFrame window_default_frames[] = {still(5646), still(5647), still(5648), still(5649)};
const AnimationFrame window_lit_frames[] = {still(5650), still(5651), still(5652), still(5653)};
const AnimationFrame window_dark_frames[] = {still(5654), still(5655), still(5656), still(5657)};
const AnimationFrame window_lit_dark_frames[] = {still(5658), still(5659), still(5660), still(5661)};
const AnimationEntry window_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 4, window_default_frames},
    {"Lit", 0, 0.0f, 1, 0, 4, window_lit_frames},
    {"DefaultDark", 0, 0.0f, 1, 0, 4, window_dark_frames},
    {"LitDark", 0, 0.0f, 1, 0, 4, window_lit_dark_frames},
};

}  // namespace

const SpriteTypeInfo MaskStrip_type_info = {type_MaskStrip, 2, strip_animations};
#define STRIP(k, name, start_frame, w, h, ...)                                                  \
    {                                                                                           \
        .type = &MaskStrip_type_info, .animation = &name, .frame = start_frame, .width = w,     \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .behaviour_count = 1, .behaviours = strip_slots[(k) - 1] \
    }
// k, animation, frame, size (a negative height flips), then what differs; the comment is where
// it is placed (instances).
const SpriteConfig MaskStrip_configs[MaskStrip_config_count] = {
    STRIP(1, text_Sm, 3, 23, -240, .angle = -90.0f),  // "Backing" Credits (2)
    STRIP(2, text_Sm, 3, 23, -240, .angle = 90.0f),  // "Backing" Credits (3)
    STRIP(3, text_Sm, 1, 24, -364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(4, text_Sm, 1, 24, -364, .angle = -90.0f),  // "Backing" Credits (14)
    STRIP(5, text_Sm, 1, 24, -364, .angle = 89.9999f),  // "Backing" Credits (1)
    STRIP(6, text_Sm, 1, 24, -364, .angle = 90.0f),  // "Backing" Credits (14)
    STRIP(7, text_Sm, 1, 24, -364, .angle = 90.0f),  // "Backing" Credits (2)
    STRIP(8, text_Sm, 1, 24, 364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(9, text_Sm, 2, 26, -240, .angle = -90.0f),  // "Backing" Credits (1)
    STRIP(10, text_Sm, 2, 26, -240, .angle = -90.0f),  // "Backing" Credits (2)
    STRIP(11, text_Sm, 2, 26, -240, .angle = -90.0f),  // "Backing" Credits (1)
    STRIP(12, text_Sm, 0, 34, 364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(13, text_Sm, 0, 34, 364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(14, text_Sm, 0, 34, 364, .angle = -90.0001f),  // "Backing" Credits (3)
    STRIP(15, text_Sm, 0, 34, 364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(16, text_Sm, 0, 34, 364, .angle = -90.0001f),  // "Backing" Credits (1)
    STRIP(17, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (2)
    STRIP(18, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (1)
    STRIP(19, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (2)
    STRIP(20, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (1)
    STRIP(21, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (2)
    STRIP(22, text_Sm, 0, 34, 364, .angle = -90.0f),  // "Backing" Credits (1)
    STRIP(23, text_Sm, 0, 34, 364, .angle = 89.9999f),  // "Backing" Credits (1)
    STRIP(24, text_Sm, 0, 34, 364, .angle = 89.9999f),  // "Backing" Credits (1)
    STRIP(25, text_Sm, 0, 34, 364, .angle = 89.9999f),  // "Backing" Credits (1)
    STRIP(26, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (2)
    STRIP(27, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (2)
    STRIP(28, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (3)
    STRIP(29, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (1)
    STRIP(30, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (3)
    STRIP(31, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (1)
    STRIP(32, text_Sm, 0, 34, 364, .angle = 90.0f),  // "Backing" Credits (1)
    STRIP(33, text_Default, 2, 103, 364, .angle = -90.0f),  // "Backing" Credits (8)
    STRIP(34, text_Default, 2, 103, 364, .angle = -90.0f),  // "Backing" Credits (2), "PXMask2" Main Menu (2)
    STRIP(35, text_Default, 2, 103, 364, .angle = -90.0f),  // "Backing" Credits (16)
    STRIP(36, text_Default, 2, 103, 364, .angle = -90.0f),  // "Backing" Credits (4)
    STRIP(37, text_Default, 2, 103, 364, .angle = -90.0f),  // "Backing" Credits (12), "PXMask2" Main Menu (2)
    STRIP(38, text_Default, 2, 103, 364, .angle = 90.0f),  // "Backing" Credits (2)
    STRIP(39, text_Default, 2, 103, 364, .angle = 90.0f, .effect_bits = 8),  // "Backing" Credits (2)
    STRIP(40, text_Default, 2, 103, 364, .angle = 90.0f, .effect_bits = 8),  // "Backing" Credits (2)
    STRIP(41, text_Default, 2, 103, 364, .angle = 90.0f, .effect_bits = 8),  // "Backing" Credits (4)
    STRIP(42, text_Default, 0, 202, -362, .angle = -90.0f, .effect_bits = 8),  // "Options" of 34 layouts
    STRIP(43, text_Default, 0, 202, 362, .opacity = 0.5f, .angle = -90.0f),  // "PXMask2" Main Menu (2)
    STRIP(44, text_Default, 1, 202, 362, .opacity = 0.5f, .angle = -90.0f),  // "PXMask2" Main Menu (2)
    STRIP(45, text_Default, 1, 202, 362, .opacity = 0.5f, .angle = -90.0f),  // "PXMask2" Main Menu (2)
    STRIP(46, text_Default, 0, 202, 362, .opacity = 0.5f, .angle = -90.0f, .effect_bits = 8),  // "Options" of 34 layouts
    STRIP(47, text_Default, 0, 202, 362, .opacity = 0.8f, .angle = -90.0f),  // "PXMask2" Main Menu (2)
    STRIP(48, text_Default, 0, 202, 362, .opacity = 0.9f, .angle = -90.0f, .effect_bits = 8),  // "Options" of 34 layouts
    STRIP(49, text_Default, 1, 202, 362, .angle = -90.0f),  // "Backing" Credits (12)
    STRIP(50, text_Default, 0, 202, 362, .angle = -90.0f),  // "Layer 0" DemoEnd (2)
    STRIP(51, text_Default, 0, 202, 362, .angle = -90.0f),  // "Layer 0" DemoEnd (2)
    STRIP(52, text_Default, 1, 202, 362, .angle = -90.0f),  // "Backing" Credits (8)
    STRIP(53, text_Default, 0, 202, 362),  // "PXMask" World Map (3)
    STRIP(54, text_Default, 1, 202, 362, .angle = 90.0f),  // "Layer 0" DemoEnd (2)
    STRIP(55, text_Default, 0, 202, 362, .angle = 90.0f),  // "PXMask1" Main Menu (2)
    STRIP(56, text_Default, 0, 202, 362, .angle = 90.0f),  // "PXMask1" Main Menu (2)
    STRIP(57, text_Default, 1, 202, 362, .angle = 90.0f),  // "Layer 0" DemoEnd (2)
    STRIP(58, text_Default, 0, 202, 362, .angle = 90.0f, .effect_bits = 8),  // "Options" of 34 layouts
    STRIP(59, text_Default, 0, 202, 362, .opacity = 0.9f, .angle = 180.0f),  // "PXMask2" World Map (6)
};
#undef STRIP

const SpriteTypeInfo ParallaxWindow_type_info = {type_ParallaxWindow, 4, window_animations};
#define WINDOW(name, start_frame, w, h) \
    {.type = &ParallaxWindow_type_info, .animation = &name, .frame = start_frame, .width = w, .height = h}
// Animation, picture (frame), size (a negative width mirrors).
const SpriteConfig ParallaxWindow_configs[ParallaxWindow_config_count] = {
    WINDOW(text_LitDark, 3, -119, 202),  // 1: "PX4" 4-4 (1)
    WINDOW(text_Default, 2, -118, 199),  // 2: "PX4" 4-2 (1)
    WINDOW(text_Default, 3, -117, 202),  // 3: "PX4" 4-2 (1)
    WINDOW(text_LitDark, 2, -117, 202),  // 4: "PX53" 4-4 (1), "BG3" Sb15 (1)
    WINDOW(text_LitDark, 1, 117, 153),  // 5: "PX53" 4-4 (2), "BG3" Sb15 (1)
    WINDOW(text_Default, 3, 117, 202),  // 6: "PX4" 4-2 (3), "PX51" 4-2 (2), "PX4" 4-3 (1)
    WINDOW(text_DefaultDark, 3, 117, 202),  // 7: "PX4" 4-4 (5), "PX53" 4-4 (1), "BG3" Sb15 (1)
    WINDOW(text_LitDark, 2, 117, 202),  // 8: "PX53" 4-4 (1)
    WINDOW(text_LitDark, 0, 118, 153),  // 9: "PX4" 4-4 (1)
    WINDOW(text_Default, 0, 118, 154),  // 10: "PX4" 4-2 (5), "PX51" 4-2 (4), "PX51" 4-3 (1)
    WINDOW(text_Default, 1, 118, 154),  // 11: "PX4" 4-2 (4), "PX51" 4-2 (6), "PX4" 4-3 (1), "PX51" 4-3 (1)
    WINDOW(text_DefaultDark, 0, 118, 154),  // 12: "PX4" 4-4 (1)
    WINDOW(text_DefaultDark, 1, 118, 154),  // 13: "PX4" 4-4 (1), "PX53" 4-4 (5)
    WINDOW(text_Default, 2, 118, 199),  // 14: "PX4" 4-2 (5), "PX51" 4-2 (11), "PX4" 4-3 (1), "PX51" 4-3 (2)
    WINDOW(text_DefaultDark, 2, 118, 199),  // 15: "PX4" 4-4 (3), "PX53" 4-4 (1), "BG3" Sb15 (1)
};
#undef WINDOW
