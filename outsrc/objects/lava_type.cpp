// The Lava type (object type 178): six looping animations at 16 frames per second, the last
// frames of "Default", "Ghost", "Animation2" and "Witchfire" held ten times as long as the pause
// of each loop. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"

namespace {

// The flame's body: a box over the lower part, a pentagon with its tip up, a triangle for the
// dying flames, and the full square of the blank closing frames.
const float lava_box[] = {-0.5f, -0.25f, 0.5f, -0.25f, 0.5f, 0.5f, -0.5f, 0.5f};
const float lava_peak[] = {0.0f, -0.5f, 0.5f, -0.1f, 0.4f, 0.5f, -0.4f, 0.5f, -0.5f, -0.1f};
const float lava_tail[] = {0.0f, -0.2f, 0.4f, 0.5f, -0.4f, 0.5f};
const float full_square[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float small_square[] = {-0.25f, -0.25f, 0.25f, -0.25f, 0.25f, 0.25f, -0.25f, 0.25f};

#define BOX(id, d) {id, 8, 0, d, nullptr, lava_box}
#define PEAK(id, d) {id, 10, 0, d, nullptr, lava_peak}
#define TAIL(id, d) {id, 6, 0, d, nullptr, lava_tail}

// Images 8755 to 8773 (or 8811 to 8829), then 8774 three times; durations 1, 2 x5, 1.5 x6,
// 1 x7, 10 x3.
#define SURFACE(a)                                                                              \
    BOX(a, 1.0f), BOX(a + 1, 2.0f), BOX(a + 2, 2.0f), BOX(a + 3, 2.0f), BOX(a + 4, 2.0f),      \
        BOX(a + 5, 2.0f), BOX(a + 6, 1.5f), BOX(a + 7, 1.5f), BOX(a + 8, 1.5f),                 \
        BOX(a + 9, 1.5f), BOX(a + 10, 1.5f), BOX(a + 11, 1.5f), BOX(a + 12, 1.0f),              \
        BOX(a + 13, 1.0f), BOX(a + 14, 1.0f), BOX(a + 15, 1.0f), BOX(a + 16, 1.0f),             \
        BOX(a + 17, 1.0f), BOX(a + 18, 1.0f), BOX(8774, 10.0f), BOX(8774, 10.0f),               \
        BOX(8774, 10.0f)
const AnimationFrame default_frames[] = {SURFACE(8755)};
const AnimationFrame animation2_frames[] = {SURFACE(8811)};
#undef SURFACE

const AnimationFrame splash_frames[] = {
    BOX(8775, 2.0f), BOX(8776, 2.0f), BOX(8777, 1.5f), BOX(8778, 1.5f),
    BOX(8779, 1.0f), BOX(8780, 1.0f), BOX(8781, 1.0f), BOX(8782, 1.0f),
    BOX(8783, 1.0f), BOX(8784, 1.0f), BOX(8785, 1.0f),
};

// Images 8786 to 8810: durations 1, 2 x5, 1.5 x6, 1 x13.
#define GHOST_FIRE                                                                              \
    BOX(8786, 1.0f), BOX(8787, 2.0f), PEAK(8788, 2.0f), PEAK(8789, 2.0f), PEAK(8790, 2.0f),    \
        PEAK(8791, 2.0f), PEAK(8792, 1.5f), PEAK(8793, 1.5f), PEAK(8794, 1.5f),                 \
        PEAK(8795, 1.5f), PEAK(8796, 1.5f), PEAK(8797, 1.5f), PEAK(8798, 1.0f),                 \
        PEAK(8799, 1.0f), PEAK(8800, 1.0f), PEAK(8801, 1.0f), PEAK(8802, 1.0f),                 \
        PEAK(8803, 1.0f), TAIL(8804, 1.0f), TAIL(8805, 1.0f), TAIL(8806, 1.0f),                 \
        TAIL(8807, 1.0f), TAIL(8808, 1.0f), TAIL(8809, 1.0f), TAIL(8810, 1.0f)
const AnimationFrame ghost_frames[] = {GHOST_FIRE, {304, 8, 0, 10.0f, nullptr, full_square},
                                       {304, 8, 0, 10.0f, nullptr, full_square}};
const AnimationFrame ghost2_frames[] = {GHOST_FIRE};
#undef GHOST_FIRE

const AnimationFrame witchfire_frames[] = {
    PEAK(8830, 2.0f), PEAK(8831, 1.0f), PEAK(8832, 1.0f), PEAK(8833, 1.0f),
    PEAK(8834, 1.0f), PEAK(8835, 1.0f), PEAK(8836, 1.0f), PEAK(8837, 1.0f),
    PEAK(8838, 1.0f), PEAK(8839, 1.0f), PEAK(8840, 1.0f),
    {7956, 8, 0, 10.0f, nullptr, small_square}, {7956, 8, 0, 10.0f, nullptr, small_square},
};
#undef BOX
#undef PEAK
#undef TAIL
static_assert(std::size(default_frames) == 22 && std::size(animation2_frames) == 22);
static_assert(std::size(splash_frames) == 11 && std::size(ghost_frames) == 27);
static_assert(std::size(ghost2_frames) == 25 && std::size(witchfire_frames) == 13);

const AnimationEntry lava_animations[] = {
    {"Default", 0, 16.0f, -1, 0, 22, default_frames},
    {"Splash", 0, 16.0f, -1, 0, 11, splash_frames},
    {"Ghost", 0, 16.0f, -1, 0, 27, ghost_frames},
    {"Ghost2", 0, 16.0f, -1, 0, 25, ghost2_frames},
    {"Animation2", 0, 16.0f, -1, 0, 22, animation2_frames},
    {"Witchfire", 0, 16.0f, -1, 0, 13, witchfire_frames},
};

}  // namespace

const SpriteTypeInfo Lava_type_info = {type_Lava, 6, lava_animations};
