// The 22 animations of object type 2, shared by every configuration. One row per frame: image
// id, polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (x, y in fractions of the image size about the image origin).
#include <iterator>

#include "outsrc/objects/breakable.h"

namespace {

const int32_t* const no_points = nullptr;
// Image-point ids: 17 is "imagepoint 1", 18 "imagepoint 2".
const int32_t point_17[] = {17};
const int32_t points_17_18[] = {17, 18};

// The whole image with the origin five twelfths in from the left, half way down.
const float skull_rect_poly[] = {-0.4167f, -0.5f, 0.5833f, -0.5f, 0.5833f, 0.5f, -0.4167f, 0.5f};
const float rect_poly[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
// A box with its top corners cut to a peak (lids, stacked props).
const float pentagon_poly[] = {0.0f, -0.5f, 0.5f, -0.2f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.2f};
const float triangle_poly[] = {0.0f, -0.4706f, 0.2727f, 0.2353f, -0.2727f, 0.2353f};
const float octagon_poly[] = {-0.3182f, -0.3182f, 0.0f, -0.4091f, 0.3182f, -0.3182f, 0.4091f, 0.0f,
                              0.3182f, 0.3182f, 0.0f, 0.4091f, -0.3182f, 0.3182f, -0.4091f, 0.0f};

const AnimationFrame skull_frames[] = {  // Skull
    {9594, 8, 0, 1.0f, no_points, skull_rect_poly},
    {9595, 8, 0, 1.0f, no_points, rect_poly},
    {9596, 8, 0, 1.0f, no_points, rect_poly},
    {9597, 10, 1, 1.0f, point_17, pentagon_poly},
    {9598, 10, 1, 1.0f, point_17, pentagon_poly},
    {9599, 8, 0, 1.0f, no_points, rect_poly},
    {9600, 8, 0, 1.0f, no_points, rect_poly},
    {9601, 8, 1, 1.0f, point_17, rect_poly},
    {9602, 8, 0, 1.0f, no_points, rect_poly},
    {9603, 8, 1, 1.0f, point_17, rect_poly},
    {9604, 8, 0, 1.0f, no_points, rect_poly},
    {9605, 8, 0, 1.0f, no_points, rect_poly},
    {9606, 8, 0, 1.0f, no_points, rect_poly},
    {9607, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame skullx_frames[] = {  // SkullX
    {9608, 8, 0, 1.0f, no_points, rect_poly},
    {9596, 8, 0, 1.0f, no_points, rect_poly},
    {9596, 8, 0, 1.0f, no_points, rect_poly},
    {9609, 10, 1, 1.0f, point_17, pentagon_poly},
    {9610, 10, 1, 1.0f, point_17, pentagon_poly},
    {9600, 8, 0, 1.0f, no_points, rect_poly},
    {9600, 8, 0, 1.0f, no_points, rect_poly},
    {9611, 8, 1, 1.0f, point_17, rect_poly},
    {9608, 8, 0, 1.0f, no_points, rect_poly},
    {9611, 8, 1, 1.0f, point_17, rect_poly},
    {9605, 8, 0, 1.0f, no_points, rect_poly},
    {9605, 8, 0, 1.0f, no_points, rect_poly},
    {9607, 8, 0, 1.0f, no_points, rect_poly},
    {9607, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame parsnip_frames[] = {  // Parsnip
    {9612, 8, 0, 1.0f, no_points, rect_poly},
    {9613, 8, 0, 1.0f, no_points, rect_poly},
    {9614, 8, 0, 1.0f, no_points, rect_poly},
    {9615, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame parsnipbundle_frames[] = {  // ParsnipBundle
    {9616, 8, 1, 1.0f, point_17, rect_poly},
    {9617, 8, 1, 1.0f, point_17, rect_poly},
    {9618, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame mandragora_frames[] = {  // Mandragora
    {9619, 8, 0, 1.0f, no_points, rect_poly},
    {9620, 8, 0, 1.0f, no_points, rect_poly},
    {9621, 8, 0, 1.0f, no_points, rect_poly},
    {9622, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame heartroot_frames[] = {  // HeartRoot
    {9623, 8, 0, 1.0f, no_points, rect_poly},
    {9624, 8, 0, 1.0f, no_points, rect_poly},
    {9625, 8, 1, 1.0f, point_17, rect_poly},
    {9626, 8, 1, 1.0f, point_17, rect_poly},
    {9627, 8, 0, 1.0f, no_points, rect_poly},
    {9628, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame pumpkin_frames[] = {  // Pumpkin
    {3407, 8, 0, 1.0f, no_points, rect_poly},
    {9629, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame bottle_frames[] = {  // Bottle
    {6016, 8, 0, 1.0f, no_points, rect_poly},
    {9630, 8, 0, 1.0f, no_points, rect_poly},
    {9631, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame woodfrntr_frames[] = {  // WoodFrntr
    {9632, 8, 0, 1.0f, no_points, rect_poly},
    {3391, 8, 0, 1.0f, no_points, rect_poly},
    {9633, 8, 0, 1.0f, no_points, rect_poly},
    {9634, 8, 0, 1.0f, no_points, rect_poly},
    {9635, 8, 0, 1.0f, no_points, rect_poly},
    {6000, 8, 0, 1.0f, no_points, rect_poly},
    {9636, 10, 1, 1.0f, point_17, pentagon_poly},
    {9637, 10, 0, 1.0f, no_points, pentagon_poly},
    {9638, 8, 0, 1.0f, no_points, rect_poly},
    {9639, 10, 2, 1.0f, points_17_18, pentagon_poly},
    {9640, 10, 2, 1.0f, points_17_18, pentagon_poly},
    {9641, 8, 0, 1.0f, no_points, rect_poly},
    {9642, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame woodfrntrx_frames[] = {  // WoodFrntrX
    {9643, 8, 0, 1.0f, no_points, rect_poly},
    {9644, 8, 0, 1.0f, no_points, rect_poly},
    {9645, 8, 0, 1.0f, no_points, rect_poly},
    {9646, 8, 0, 1.0f, no_points, rect_poly},
    {9647, 8, 0, 1.0f, no_points, rect_poly},
    {9648, 8, 0, 1.0f, no_points, rect_poly},
    {9649, 10, 1, 1.0f, point_17, pentagon_poly},
    {9650, 10, 0, 1.0f, no_points, pentagon_poly},
    {9651, 8, 0, 1.0f, no_points, rect_poly},
    {9652, 10, 2, 1.0f, points_17_18, pentagon_poly},
    {9653, 8, 0, 1.0f, no_points, rect_poly},
    {9646, 8, 0, 1.0f, no_points, rect_poly},
    {9651, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame pots_frames[] = {  // Pots
    {9654, 8, 1, 1.0f, point_17, rect_poly},
    {9655, 10, 1, 1.0f, point_17, pentagon_poly},
    {9656, 8, 1, 1.0f, point_17, rect_poly},
    {9657, 10, 1, 1.0f, point_17, pentagon_poly},
    {9658, 10, 1, 1.0f, point_17, pentagon_poly},
};

const AnimationFrame potsx_frames[] = {  // PotsX
    {9659, 8, 1, 1.0f, point_17, rect_poly},
    {9660, 10, 1, 1.0f, point_17, pentagon_poly},
    {9661, 8, 1, 1.0f, point_17, rect_poly},
    {9662, 10, 1, 1.0f, point_17, pentagon_poly},
    {9663, 10, 1, 1.0f, point_17, pentagon_poly},
};

const AnimationFrame orebarrel_frames[] = {  // OreBarrel
    {9664, 8, 1, 1.0f, point_17, rect_poly},
    {9665, 8, 1, 1.0f, point_17, rect_poly},
};

const AnimationFrame orebarrelx_frames[] = {  // OreBarrelX
    {9666, 8, 1, 1.0f, point_17, rect_poly},
    {9667, 8, 1, 1.0f, point_17, rect_poly},
};

const AnimationFrame armorpod_frames[] = {  // ArmorPod
    {2266, 16, 0, 1.0f, no_points, octagon_poly},
    {2267, 16, 0, 1.0f, no_points, octagon_poly},
    {2268, 16, 0, 1.0f, no_points, octagon_poly},
    {2269, 16, 0, 1.0f, no_points, octagon_poly},
    {2270, 16, 0, 1.0f, no_points, octagon_poly},
    {2271, 16, 0, 1.0f, no_points, octagon_poly},
    {2272, 16, 0, 1.0f, no_points, octagon_poly},
};

const AnimationFrame candle1_frames[] = {  // Candle1
    {9668, 6, 0, 1.0f, no_points, triangle_poly},
    {9669, 6, 0, 1.0f, no_points, triangle_poly},
    {9670, 6, 0, 1.0f, no_points, triangle_poly},
    {9671, 6, 0, 1.0f, no_points, triangle_poly},
};

const AnimationFrame candle2_frames[] = {  // Candle2
    {9672, 6, 0, 1.0f, no_points, triangle_poly},
    {9673, 6, 0, 1.0f, no_points, triangle_poly},
    {9674, 6, 0, 1.0f, no_points, triangle_poly},
    {9675, 6, 0, 1.0f, no_points, triangle_poly},
};

const AnimationFrame candle3_frames[] = {  // Candle3
    {9676, 6, 0, 1.0f, no_points, triangle_poly},
    {9677, 6, 0, 1.0f, no_points, triangle_poly},
    {9678, 6, 0, 1.0f, no_points, triangle_poly},
    {9679, 6, 0, 1.0f, no_points, triangle_poly},
};

const AnimationFrame crate_frames[] = {  // Crate
    {9680, 8, 0, 1.0f, no_points, rect_poly},
    {9681, 8, 0, 1.0f, no_points, rect_poly},
    {9682, 8, 0, 1.0f, no_points, rect_poly},
    {9683, 8, 0, 1.0f, no_points, rect_poly},
    {9684, 8, 0, 1.0f, no_points, rect_poly},
};

const AnimationFrame cratestack_frames[] = {  // CrateStack
    {9685, 8, 2, 1.0f, points_17_18, rect_poly},
    {9686, 8, 2, 1.0f, points_17_18, rect_poly},
};

const AnimationFrame medal_frames[] = {  // Medal
    {9687, 6, 1, 1.0f, point_17, triangle_poly},
    {9688, 8, 1, 1.0f, point_17, rect_poly},
    {9687, 8, 1, 1.0f, point_17, rect_poly},
};

const AnimationFrame paintpot_frames[] = {  // PaintPot
    {9689, 8, 1, 1.0f, point_17, rect_poly},
};

}  // namespace

const AnimationEntry breakable_animations[breakable_animation_count] = {
    {"Skull", 0, 0.0f, 1, 0, 14, skull_frames},
    {"SkullX", 0, 0.0f, 1, 0, 14, skullx_frames},
    {"Parsnip", 0, 0.0f, 1, 0, 4, parsnip_frames},
    {"ParsnipBundle", 0, 0.0f, 1, 0, 3, parsnipbundle_frames},
    {"Mandragora", 0, 0.0f, 1, 0, 4, mandragora_frames},
    {"HeartRoot", 0, 0.0f, 1, 0, 6, heartroot_frames},
    {"Pumpkin", 0, 0.0f, 1, 0, 2, pumpkin_frames},
    {"Bottle", 0, 0.0f, 1, 0, 3, bottle_frames},
    {"WoodFrntr", 0, 0.0f, 1, 0, 13, woodfrntr_frames},
    {"WoodFrntrX", 0, 0.0f, 1, 0, 13, woodfrntrx_frames},
    {"Pots", 0, 0.0f, 1, 0, 5, pots_frames},
    {"PotsX", 0, 0.0f, 1, 0, 5, potsx_frames},
    {"OreBarrel", 0, 0.0f, 1, 0, 2, orebarrel_frames},
    {"OreBarrelX", 0, 0.0f, 1, 0, 2, orebarrelx_frames},
    {"ArmorPod", 0, 10.0f, -1, 0, 7, armorpod_frames},
    {"Candle1", 0, 8.0f, -1, 0, 4, candle1_frames},
    {"Candle2", 0, 8.0f, -1, 0, 4, candle2_frames},
    {"Candle3", 0, 8.0f, -1, 0, 4, candle3_frames},
    {"Crate", 1, 4.0f, -1, 0, 5, crate_frames},
    {"CrateStack", 0, 0.0f, 1, 0, 2, cratestack_frames},
    {"Medal", 0, 5.0f, 1, 0, 3, medal_frames},
    {"PaintPot", 0, 0.0f, 1, 0, 1, paintpot_frames},
};
static_assert(std::size(breakable_animations) == breakable_animation_count);
