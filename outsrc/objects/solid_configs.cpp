// Object type 73, level geometry: invisible blocks and slopes with an enabled solid behaviour
// (slot 0) and a pin (slot 1). Numbers 0 and 1 are the block's selection number and link number
// (the controllers that switch blocks on and off by link number show frames 0 and 1 of "Invis"
// for on and off). One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float block_square[] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
// A slope: the lower left half of the block.
const float block_slope[] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
const float cauldron_poly[] = {
    -0.27906996f, 0.106382705f, -0.27906996f, 0.3829777f, 0.27131802f, 0.3829787f,
    0.27131802f,  0.063829504f, 0.49612403f,  2.02097e-07f, 0.49612403f, 0.7446807f,
    0.0f,         0.9787237f,   -0.503876f,   0.7446807f, -0.503876f,  2.02097e-07f,
};
const float walkway_poly[] = {-0.4848485f, -0.3181818f, 0.48484802f, 0.3863634f,
                              0.48484802f, 0.59090936f, -0.4848485f, -0.11363661f};
const float elevator_poly[] = {-0.9324325f,   -0.9411765f,    -0.013513982f, -0.9411765f,
                               -0.013513982f, -1.7881393e-07f, -0.067568004f, -1.7881393e-07f,
                               -0.067568004f, -0.84313715f,   -0.9324325f,   -0.84313715f};
const int32_t image_point_1[] = {17};  // "imagepoint 1"

const AnimationFrame invis_frames[] = {
    {7632, 8, 0, 1.0f, nullptr, block_square},
    {7633, 8, 0, 1.0f, nullptr, block_square},
    {7634, 6, 0, 1.0f, nullptr, block_slope},
};
const AnimationFrame invis2_frames[] = {
    {7635, 6, 0, 1.0f, nullptr, block_slope},
    {7634, 6, 0, 1.0f, nullptr, block_slope},
};
const AnimationFrame cauldron_frames[] = {{7636, 18, 1, 1.0f, image_point_1, cauldron_poly}};
const AnimationFrame walkway_frames[] = {{7637, 8, 0, 1.0f, nullptr, walkway_poly}};
const AnimationFrame elevator_frames[] = {{7638, 12, 0, 1.0f, nullptr, elevator_poly}};
const AnimationEntry solid_animations[] = {
    {"Invis", 0, 0.0f, 1, 0, 3, invis_frames},
    {"Invis2", 0, 0.0f, 1, 0, 2, invis2_frames},
    {"Cauldron", 0, 5.0f, 1, 0, 1, cauldron_frames},
    {"Walkway", 0, 5.0f, 1, 0, 1, walkway_frames},
    {"Elevator", 0, 0.0f, 1, 0, 1, elevator_frames},
};

const int32_t solid_structures[] = {family_SolidStructures, 0};
const SolidSettings enabled_solid = {};
const BehaviourSlot solid_slots[] = {{SlotKind::solid, &enabled_solid}, {SlotKind::pin}};

// Numbers 0 to 3 of configuration k.
const double solid_numbers[Solid_config_count][4] = {
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0},
    {0, 3, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 100, 0, 0}, {0, 101, 0, 0}, {0, 102, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 100, 0, 0}, {0, 101, 0, 0}, {0, 102, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 111, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0},
    {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0},
    {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
};

}  // namespace

const SpriteTypeInfo Solid_type_info = {type_Solid, 5, solid_animations, solid_structures};

// k, width (negative mirrors), height, angle, opacity, animation ("Facade" is no entry and gives
// "Invis"), frame, visible.
#define SOLID_ROW(k, w, h, turn, alpha, name, start_frame, shown, extra)                        \
    {.type = &Solid_type_info, .animation = &name, .frame = start_frame, .width = w,           \
     .height = h, .opacity = alpha, .angle = turn, .visible = shown extra, .number_count = 4,  \
     .numbers = solid_numbers[(k) - 1], .behaviour_count = 2, .behaviours = solid_slots}
#define SOLID(k, w, h, turn, alpha, name, start_frame, shown) \
    SOLID_ROW(k, w, h, turn, alpha, name, start_frame, shown, )
// Collisions off: never blocks anything until an event switches its collisions on.
#define SOLID_OFF(k, w, h, turn, alpha, name, start_frame, shown) \
    SOLID_ROW(k, w, h, turn, alpha, name, start_frame, shown, COMMA_COLLISIONS_OFF)
// Blend mode 9, source atop.
#define SOLID_ATOP(k, w, h, turn, alpha, name, start_frame, shown) \
    SOLID_ROW(k, w, h, turn, alpha, name, start_frame, shown, COMMA_SOURCE_ATOP)
#define COMMA_COLLISIONS_OFF , .collisions = false
#define COMMA_SOURCE_ATOP , .effect_bits = 9
const SpriteConfig Solid_configs[Solid_config_count] = {
    SOLID(1, -47, 32, 0, 0.5f, text_Invis, 2, false),
    SOLID(2, -32, 29, 180, 0.5f, text_Invis, 2, false),
    SOLID(3, -17, 12, 0, 0.5f, text_Invis, 2, false),
    SOLID(4, -16, 16, 0, 1, text_Facade, 0, true),
    SOLID(5, -16, 24, 180, 0.5f, text_Invis, 2, false),
    SOLID(6, -13, 100, 180, 0.5f, text_Invis, 2, false),
    SOLID(7, -10, 7, 0, 0.5f, text_Invis, 2, false),
    SOLID(8, -4, 1, 0, 0.5f, text_Invis, 2, false),
    SOLID(9, 2, 22, 180, 0.5f, text_Invis, 2, false),
    SOLID(10, 3, 3, 45, 0.5f, text_Invis, 0, false),
    SOLID(11, 4, 1, 0, 0.5f, text_Invis, 2, false),
    SOLID(12, 4, 6, 0, 0.5f, text_Invis, 0, false),
    SOLID(13, 4, 8, -15, 0.5f, text_Invis, 0, false),
    SOLID(14, 4, 21, 0, 0.5f, text_Invis, 1, false),
    SOLID(15, 4, 35, -90, 0.5f, text_Invis, 2, false),
    SOLID(16, 5, 7, 0, 0.5f, text_Invis, 1, false),
    SOLID(17, 6, 7, 0, 0.5f, text_Invis, 1, false),
    SOLID(18, 6, 8, -90, 0.5f, text_Invis, 2, false),
    SOLID(19, 7, -51, 90, 0.5f, text_Invis, 2, false),
    SOLID(20, 8, 8, 0, 0.5f, text_Invis, 2, false),
    SOLID(21, 9, 5, 45, 0.5f, text_Invis, 0, false),
    SOLID(22, 10, 7, 0, 0.5f, text_Invis, 2, false),
    SOLID(23, 11, 7, 0, 0.5f, text_Invis, 2, false),
    SOLID(24, 11, 14, 0, 0.5f, text_Invis, 2, false),
    SOLID(25, 11, 111, 0, 0.5f, text_Invis, 1, false),
    SOLID(26, 13, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(27, 13, 24, 0, 0.5f, text_Invis, 1, false),
    SOLID(28, 13, 35, -90, 0.5f, text_Invis, 2, false),
    SOLID(29, 13, 64, 180, 0.5f, text_Invis, 2, false),
    SOLID(30, 14, 11, -90, 0.5f, text_Invis, 2, false),
    SOLID(31, 14, 14, 180, 0.5f, text_Invis, 0, false),
    SOLID(32, 14, 15, -90, 0.5f, text_Invis, 2, false),
    SOLID(33, 14, 15, 0, 0.5f, text_Invis, 1, false),
    SOLID(34, 14, 16, 0, 0.5f, text_Invis, 0, false),
    SOLID(35, 14, 17, -90, 0.5f, text_Invis, 2, false),
    SOLID(36, 14, 17, 0, 0.5f, text_Invis, 0, false),
    SOLID(37, 14, 17, 90, 0.5f, text_Invis, 0, false),
    SOLID(38, 14, 18, 0, 0.5f, text_Invis, 0, false),
    SOLID(39, 14, 18, 90, 0.5f, text_Invis, 0, false),
    SOLID(40, 14, 19, -90, 0.5f, text_Invis, 2, false),
    SOLID(41, 14, 26, 0, 0.5f, text_Invis, 0, false),
    SOLID(42, 14, 165, 180, 0.5f, text_Invis, 2, false),
    SOLID(43, 15, 14, 0, 0.5f, text_Invis, 2, false),
    SOLID(44, 16, 16, 180, 1, text_Facade, 0, true),
    SOLID(45, 16, 18, 0, 0.5f, text_Invis, 0, false),
    SOLID(46, 16, 18, 90, 0.5f, text_Invis, 0, false),
    SOLID_OFF(47, 16, 31, 45, 0.5f, text_Invis, 0, false),
    SOLID(48, 16, 269, 0, 0.5f, text_Invis, 0, false),
    SOLID_OFF(49, 16, 269, 0, 0.5f, text_Invis, 0, false),
    SOLID(50, 16, 297, 0, 0.5f, text_Invis, 1, false),
    SOLID(51, 17, 12, 0, 0.5f, text_Invis, 2, false),
    SOLID(52, 18, 122, 0, 0.5f, text_Invis, 0, false),
    SOLID(53, 19, 77, 90, 0.5f, text_Invis, 2, false),
    SOLID(54, 20, 13, 0, 0.5f, text_Invis, 1, false),
    SOLID(55, 20, 20, -45, 0.5f, text_Invis, 0, false),
    SOLID(56, 20, 20, 90, 0.5f, text_Invis, 2, false),
    SOLID(57, 22, 15, 180, 0.5f, text_Invis, 2, false),
    SOLID(58, 23, 29, 180, 0.5f, text_Invis, 2, false),
    SOLID(59, 23, 71, 0, 0.5f, text_Invis, 1, false),
    SOLID(60, 28, 31, 0, 0.5f, text_Invis, 1, false),
    SOLID(61, 29, -15, 90, 0.5f, text_Invis, 2, false),
    SOLID(62, 29, 15, 90, 0.5f, text_Invis, 2, false),
    SOLID(63, 30, 36, 0, 0.5f, text_Invis, 1, false),
    SOLID(64, 30, 36, 90, 0.5f, text_Invis, 2, false),
    SOLID(65, 31, 16, 45, 0.5f, text_Invis, 0, false),
    SOLID(66, 32, 23, 0, 0.5f, text_Invis, 0, false),
    SOLID(67, 32, 32, -135, 0.5f, text_Invis, 0, false),
    SOLID(68, 32, 32, -45, 0.5f, text_Invis, 0, false),
    SOLID(69, 32, 32, 135, 0.5f, text_Invis, 0, false),
    SOLID(70, 32, 43, 45, 0.5f, text_Invis, 0, false),
    SOLID(71, 32, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(72, 32, 160, 0, 0.5f, text_Invis, 0, false),
    SOLID(73, 32, 352, 0, 0.5f, text_Invis, 0, false),
    SOLID(74, 32, 414, 0, 0.5f, text_Invis, 0, false),
    SOLID(75, 32, 512, 0, 0.5f, text_Invis, 0, false),
    SOLID(76, 32, 768, 0, 0.5f, text_Invis, 0, false),
    SOLID(77, 32, 832, -90, 1, text_Invis, 0, false),
    SOLID(78, 33, 17, 0, 0.5f, text_Invis, 1, false),
    SOLID(79, 35, 13, 0, 0.5f, text_Invis, 2, false),
    SOLID(80, 36, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(81, 36, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(82, 36, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(83, 36, 66, 0, 0.5f, text_Invis, 1, false),
    SOLID(84, 37, 22, 180, 0.5f, text_Invis, 2, false),
    SOLID(85, 39, 4, 0, 0.5f, text_Invis, 2, false),
    SOLID(86, 39, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(87, 42, 44, 0, 0.5f, text_Invis, 1, false),
    SOLID(88, 43, 32, 45, 0.5f, text_Invis, 0, false),
    SOLID(89, 44, 78, 0, 0.5f, text_Invis, 1, false),
    SOLID(90, 47, 12, 180, 0.5f, text_Invis, 2, false),
    SOLID(91, 47, 107, 0, 0.5f, text_Invis, 1, false),
    SOLID(92, 48, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(93, 49, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(94, 50, 58, 0, 0.5f, text_Invis, 0, false),
    SOLID(95, 51, 63, 0, 0.5f, text_Invis, 1, false),
    SOLID(96, 54, -22, 90, 0.5f, text_Invis, 2, false),
    SOLID(97, 54, 12, 0, 0.5f, text_Invis, 1, false),
    SOLID(98, 62, 3, 0, 0.5f, text_Invis, 0, false),
    SOLID(99, 62, 198, 0, 0.5f, text_Invis, 0, false),
    SOLID(100, 62, 512, 0, 0.5f, text_Invis, 0, false),
    SOLID(101, 63, -18, 90, 0.5f, text_Invis, 2, false),
    SOLID(102, 64, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(103, 64, 222, 0, 0.5f, text_Invis, 1, false),
    SOLID(104, 65, 18, 90, 0.5f, text_Invis, 2, false),
    SOLID(105, 66, 36, 90, 0.5f, text_Invis, 2, false),
    SOLID(106, 69, 2, 0, 0.5f, text_Invis, 1, false),
    SOLID(107, 69, 2, 0, 0.5f, text_Invis, 1, false),
    SOLID(108, 69, 2, 0, 0.5f, text_Invis, 1, false),
    SOLID(109, 69, 54, 0, 0.5f, text_Invis, 1, false),
    SOLID(110, 72, 65, 0, 0.5f, text_Invis, 1, false),
    SOLID(111, 73, 83, 0, 0.5f, text_Invis, 1, false),
    SOLID(112, 78, 169, 0, 0.5f, text_Invis, 0, false),
    SOLID(113, 80, 112, 0, 0.5f, text_Invis, 1, false),
    SOLID(114, 80, 191, 0, 0.5f, text_Invis, 0, false),
    SOLID(115, 82, 55, 0, 0.5f, text_Invis, 1, false),
    SOLID(116, 82, 128, 0, 0.5f, text_Invis, 0, false),
    SOLID(117, 83, 41, 90, 0.5f, text_Invis, 2, false),
    SOLID(118, 84, 14, 0, 0.5f, text_Invis, 0, false),
    SOLID(119, 84, 46, -90, 0.5f, text_Invis, 0, false),
    SOLID(120, 86, 18, 0, 0.5f, text_Invis, 0, false),
    SOLID(121, 86, 34, 180, 0.5f, text_Invis2, 0, false),
    SOLID(122, 87, 144, 0, 0.5f, text_Invis, 1, false),
    SOLID(123, 90, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(124, 96, 3, -90, 0.5f, text_Invis, 0, false),
    SOLID(125, 96, 2304, 0, 0.5f, text_Invis, 0, false),
    SOLID(126, 97, 104, 0, 0.5f, text_Invis, 1, false),
    SOLID(127, 98, 29, 0, 0.5f, text_Invis, 1, false),
    SOLID(128, 99, 57, 0, 0.5f, text_Invis, 1, false),
    SOLID(129, 100, 44, 90, 0.5f, text_Invis, 2, false),
    SOLID(130, 112, 16, 0, 0.5f, text_Invis, 1, false),
    SOLID(131, 112, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(132, 114, 4, 0, 0.5f, text_Invis, 1, false),
    SOLID(133, 116, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(134, 120, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(135, 129, 94, 0, 0.5f, text_Cauldron, 0, false),
    SOLID(136, 131, 29, 0, 0.5f, text_Invis, 1, false),
    SOLID(137, 131, 112, 0, 0.5f, text_Invis, 1, false),
    SOLID(138, 151, 96, 0, 0.5f, text_Invis, 1, false),
    SOLID(139, 151, 187, 0, 0.5f, text_Invis, 0, false),
    SOLID(140, 158, 288, 0, 0.5f, text_Invis, 0, false),
    SOLID(141, 159, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID_OFF(142, 160, 269, 0, 0.5f, text_Invis, 0, false),
    SOLID_OFF(143, 160, 434, 0, 0.5f, text_Invis, 0, false),
    SOLID(144, 164, 30, 0, 0.5f, text_Invis, 0, false),
    SOLID(145, 185, 95, 0, 0.5f, text_Invis, 1, false),
    SOLID(146, 185, 166, 0, 0.5f, text_Invis, 1, false),
    SOLID(147, 189, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(148, 192, 576, 0, 0.5f, text_Invis, 0, false),
    SOLID(149, 192, 1856, 0, 0.5f, text_Invis, 0, false),
    SOLID(150, 192, 2528, 0, 0.5f, text_Invis, 0, false),
    SOLID(151, 196, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(152, 199, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(153, 217, 45, 0, 0.5f, text_Invis, 0, false),
    SOLID(154, 224, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(155, 249, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID_OFF(156, 256, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(157, 256, 608, 0, 0.5f, text_Invis, 0, false),
    SOLID(158, 282, 95, 0, 0.5f, text_Invis, 1, false),
    SOLID(159, 288, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(160, 292, 86, 0, 0.5f, text_Invis, 1, false),
    SOLID(161, 316, 24, 0, 0.5f, text_Invis, 0, false),
    SOLID(162, 320, 20, 0, 0.5f, text_Invis, 0, false),
    SOLID(163, 320, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(164, 337, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID(165, 342, 14, 0, 0.5f, text_Invis, 1, false),
    SOLID(166, 362, 36, 0, 0.5f, text_Invis, 1, false),
    SOLID(167, 414, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(168, 423, 22, 0, 0.5f, text_Invis, 1, false),
    SOLID_OFF(169, 448, 57, 0, 0.5f, text_Invis, 1, false),
    SOLID(170, 448, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(171, 448, 165, 0, 0.5f, text_Invis, 0, false),
    SOLID(172, 512, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID_ATOP(173, 530, 87, 0, 1, text_Invis, 1, true),
    SOLID(174, 563, 24, 0, 0.5f, text_Invis, 0, false),
    SOLID(175, 577, 124, 0, 0.5f, text_Invis, 1, false),
    SOLID(176, 640, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(177, 640, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(178, 697, 29, 0, 0.5f, text_Invis, 1, false),
    SOLID(179, 736, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(180, 928, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(181, 960, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(182, 960, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(183, 960, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(184, 992, 192, 0, 0.5f, text_Invis, 0, false),
    SOLID(185, 1056, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(186, 1120, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(187, 1120, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(188, 1152, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(189, 1248, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(190, 1376, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(191, 1440, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(192, 1600, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(193, 1920, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(194, 1952, 32, 0, 0.5f, text_Invis, 0, false),
    SOLID(195, 2080, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(196, 2112, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(197, 2560, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(198, 3168, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(199, 4288, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(200, 5248, 64, 0, 0.5f, text_Invis, 0, false),
    SOLID(201, 5696, 96, 0, 0.5f, text_Invis, 0, false),
    SOLID(202, 7424, 127, 0, 0.5f, text_Invis, 1, true),
    SOLID(203, 8096, 32, 0, 0.5f, text_Invis, 0, false),
};
#undef SOLID_ROW
#undef SOLID
#undef SOLID_OFF
#undef SOLID_ATOP
#undef COMMA_COLLISIONS_OFF
#undef COMMA_SOURCE_ATOP
