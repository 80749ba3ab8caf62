// Configurations of the bosses' bullet (flies along its angle, eases toward the speed in value
// 2 while value 0 is 1, ends in a burst) and of the airship's loose parts. One frame row: image
// id, polygon floats, image-point count, relative duration, image-point ids, collision polygon
// (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"

namespace {

const float hexagon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                         0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};
const float heptagon[] = {0.0f,      -0.5f,     0.390916f,  -0.311745f, 0.487464f,  0.11126f, 0.216942f,
                          0.450484f, -0.216942f, 0.450484f, -0.487464f, 0.11126f,   -0.390916f, -0.311745f};
const float octagon[] = {0.0f, -0.5f, 0.353553f, -0.353553f, 0.5f, 0.0f, 0.353553f, 0.353553f,
                         0.0f, 0.5f,  -0.353553f, 0.353553f, -0.5f, 0.0f, -0.353553f, -0.353553f};

const AnimationFrame bullet_Bullet_frames[] = {
    {9491, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9492, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9493, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9494, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9495, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9496, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame bullet_Shot_frames[] = {
    {9497, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9498, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9499, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9500, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9501, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9502, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9503, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9504, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame bullet_Pop_frames[] = {
    {301, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9505, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {9506, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame bullet_BigBullet_frames[] = {
    {9507, 12, 0, 1.0f, nullptr, hexagon},
    {9508, 12, 0, 1.0f, nullptr, hexagon},
    {9509, 12, 0, 1.0f, nullptr, hexagon},
    {9510, 12, 0, 1.0f, nullptr, hexagon},
    {9511, 12, 0, 1.0f, nullptr, hexagon},
    {9512, 12, 0, 1.0f, nullptr, hexagon},
    {9513, 12, 0, 1.0f, nullptr, hexagon}};
const AnimationFrame bullet_BigPop_frames[] = {
    {9514, 14, 0, 1.0f, nullptr, heptagon},
    {9515, 14, 0, 1.0f, nullptr, heptagon},
    {9516, 14, 0, 1.0f, nullptr, heptagon},
    {9517, 14, 0, 1.0f, nullptr, heptagon},
    {9518, 14, 0, 1.0f, nullptr, heptagon},
    {9519, 14, 0, 1.0f, nullptr, heptagon},
    {9520, 14, 0, 1.0f, nullptr, heptagon},
    {9521, 14, 0, 1.0f, nullptr, heptagon}};
const AnimationFrame bullet_BigPop2_frames[] = {
    {9514, 14, 0, 1.0f, nullptr, heptagon},
    {9522, 14, 0, 1.0f, nullptr, heptagon},
    {9523, 14, 0, 1.0f, nullptr, heptagon},
    {9524, 14, 0, 1.0f, nullptr, heptagon},
    {9525, 14, 0, 1.0f, nullptr, heptagon},
    {9526, 14, 0, 1.0f, nullptr, heptagon},
    {9527, 14, 0, 1.0f, nullptr, heptagon},
    {9528, 14, 0, 1.0f, nullptr, heptagon}};
const AnimationFrame bullet_BigPop3_frames[] = {
    {9514, 14, 0, 1.0f, nullptr, heptagon},
    {9529, 14, 0, 1.0f, nullptr, heptagon},
    {9530, 14, 0, 1.0f, nullptr, heptagon},
    {9531, 14, 0, 1.0f, nullptr, heptagon},
    {9532, 14, 0, 1.0f, nullptr, heptagon},
    {9533, 14, 0, 1.0f, nullptr, heptagon},
    {9534, 14, 0, 1.0f, nullptr, heptagon},
    {9535, 14, 0, 1.0f, nullptr, heptagon}};
const AnimationEntry bullet_animations[] = {
    {"Bullet", 0, 12.0f, -1, 2, 6, bullet_Bullet_frames},
    {"Shot", 0, 12.0f, 6, 2, 8, bullet_Shot_frames},
    {"Pop", 0, 16.0f, 1, 0, 4, bullet_Pop_frames},
    {"BigBullet", 0, 12.0f, -1, 0, 7, bullet_BigBullet_frames},
    {"BigPop", 0, 12.0f, 1, 0, 8, bullet_BigPop_frames},
    {"BigPop2", 0, 16.0f, 1, 0, 8, bullet_BigPop2_frames},
    {"BigPop3", 0, 16.0f, 1, 0, 8, bullet_BigPop3_frames},
};

const AnimationFrame part_Default_frames[] = {
    {1704, 16, 0, 1.0f, nullptr, octagon},
    {1705, 16, 0, 1.0f, nullptr, octagon},
    {1706, 16, 0, 1.0f, nullptr, octagon},
    {1707, 16, 0, 1.0f, nullptr, octagon}};
const AnimationFrame part_Cargo_frames[] = {
    {1708, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1709, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1710, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1711, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1712, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame part_Cargo2_frames[] = {
    {1713, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1714, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1715, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1716, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1717, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1718, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1719, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1720, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame part_Flag_frames[] = {
    {1721, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1722, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1723, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1724, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1725, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame part_Hammock_frames[] = {
    {1726, 8, 0, 1.5f, nullptr, sprite_rect_polygon},
    {1727, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1728, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1729, 8, 0, 1.5f, nullptr, sprite_rect_polygon}};
const AnimationFrame part_Propeller_frames[] = {
    {1730, 16, 0, 1.0f, nullptr, octagon},
    {1731, 16, 0, 1.0f, nullptr, octagon},
    {1732, 16, 0, 1.0f, nullptr, octagon},
    {1733, 16, 0, 1.0f, nullptr, octagon},
    {1734, 16, 0, 1.0f, nullptr, octagon},
    {1735, 16, 0, 1.0f, nullptr, octagon}};
const AnimationFrame part_SliderR_frames[] = {
    {1736, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1737, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1738, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1739, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1740, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1741, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1742, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1743, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1744, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1745, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1746, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1747, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1748, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1749, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1750, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1751, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame part_SliderL_frames[] = {
    {1751, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1752, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1753, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1754, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1755, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1756, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1757, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1758, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1759, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1760, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1761, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1762, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1763, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1764, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1765, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1766, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1767, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry part_animations[] = {
    {"Default", 0, 10.0f, -1, 0, 4, part_Default_frames},
    {"Cargo", 0, 10.0f, -1, 0, 5, part_Cargo_frames},
    {"Cargo2", 0, 0.0f, 1, 0, 8, part_Cargo2_frames},
    {"Flag", 0, 10.0f, -1, 0, 5, part_Flag_frames},
    {"Hammock", 1, 5.0f, -1, 0, 4, part_Hammock_frames},
    {"Propeller", 0, 30.0f, -1, 0, 6, part_Propeller_frames},
    {"SliderR", 0, 16.0f, 1, 0, 16, part_SliderR_frames},
    {"SliderL", 0, 16.0f, 1, 0, 17, part_SliderL_frames},
};

const int32_t actors_hazards[] = {family_Actors, family_Hazards, 0};  // 554, 558
const double bullet_values[] = {1, 0, 0};  // eases toward speed 0 unless an event sets value 2
// Slot 0: 400 px/s along the instance's angle, which follows the motion.
void attach_bullet(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 400.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 0.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 1;
    bullet->enabled = 1;
    bullet->init(&s);
}

const double three_zeros[] = {0, 0, 0};
const BehaviourSlot part_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo BossBullet_type_info = {type_BossBullet, 7, bullet_animations, actors_hazards,
                                             attach_bullet};
// Names "Default": "Bullet" from frame 0.
const SpriteConfig BossBullet_configs[BossBullet_config_count] = {
    {.type = &BossBullet_type_info,
     .animation = &text_Default,
     .width = 32,
     .height = 64,
     .number_count = 3,
     .numbers = bullet_values},
};

const SpriteTypeInfo AirshipPart_type_info = {type_AirshipPart, 8, part_animations};
#define PART(name, start_frame, w, h, ...)                                                         \
    {                                                                                              \
        .type = &AirshipPart_type_info, .animation = &name, .frame = start_frame, .width = w,      \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 3, .numbers = three_zeros,          \
        .behaviour_count = 1, .behaviours = part_slots                                             \
    }
// Animation, frame, size; the 2-Boss cargo collides with nothing.
const SpriteConfig AirshipPart_configs[AirshipPart_config_count] = {
    PART(text_Cargo2, 1, 28.5f, 11.5f, .collisions = false),  // 1: 2-Boss
    PART(text_Cargo2, 7, 30, 20, .collisions = false),        // 2: 2-Boss
    PART(text_Cargo, 0, 50, 19.5f, .collisions = false),      // 3: 2-Boss
    PART(text_Cargo, 3, 50, 19.5f, .collisions = false),      // 4: 2-Boss
    PART(text_Cargo2, 3, 57, 24),                             // 5: Main Menu
    PART(text_Cargo2, 5, 59, 31),                             // 6: Main Menu
    PART(text_Cargo2, 2, 60, 41),                             // 7: Main Menu
    PART(text_Cargo2, 4, 63, 45),                             // 8: Main Menu
};
#undef PART
