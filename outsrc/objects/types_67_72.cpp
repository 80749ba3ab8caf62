// Sprite, nine-patch and particle configurations of object types 67 to 72: the 3-Boss carrier,
// the 1-Boss alarm zone, the wardrobe grid of the world map, the 4-4 panel, the boss health bar and
// the 4-A dust emitters. One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

// ---- Boss3Carrier: the machine the rival rides, bobbing a pixel five times a second ---------

// "imagepoint 1" to "imagepoint 4"; the events hold the rival at the fourth.
const int32_t carrier_image_points[] = {17, 18, 19, 20};
const float carrier_polygon[] = {-0.2882353f, -1.3333334f,  0.7117647f,  -1.3333334f,
                                 0.7117647f,  -0.33333337f, -0.2882353f, -0.33333337f};
const AnimationFrame carrier_frames[] = {{9998, 8, 4, 1.0f, carrier_image_points, carrier_polygon}};
const AnimationEntry carrier_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, carrier_frames}};
// Number 0 is eased towards 0.7 by the events; at 0.95 the carrier lands.
const double carrier_numbers[] = {1, 0, 0, 0};
// Starts three quarters into its period: phase 1.5 pi.
const WaveSettings carrier_bob = {
    .movement = WaveBehaviour::vertical, .period = 0.2, .period_offset = 0.15, .magnitude = 1};
const WaveSettings carrier_value = {
    .movement = WaveBehaviour::value_only, .period = 10, .magnitude = 0.1};
const BehaviourSlot carrier_slots[] = {{SlotKind::wave, &carrier_bob},
                                       {SlotKind::wave, &carrier_value}};

// ---- Boss1AlarmZone: an invisible zone the player sets off --------------------------------

const float alarm_polygon[] = {-0.9f, 1.2f, 0.100000024f, 1.2f, 0.100000024f, 2.2f, -0.9f, 2.2f};
const AnimationFrame alarm_frames[] = {{4036, 8, 0, 1.0f, nullptr, alarm_polygon}};
const AnimationEntry alarm_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, alarm_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
const double alarm_numbers[] = {0};

// ---- WardrobeSlot: one cell of the hair and cloak grid ------------------------------------

const AnimationFrame wardrobe_frames[] = {{3767, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry wardrobe_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, wardrobe_frames}};
// Number 0 the column (0-6), number 1 the row (0-3).
#define WARDROBE_NUMBERS(k, column, row) const double wardrobe_numbers_##k[] = {column, row};
WARDROBE_NUMBERS(1, 6, 2)
WARDROBE_NUMBERS(2, 3, 3)
WARDROBE_NUMBERS(3, 4, 0)
WARDROBE_NUMBERS(4, 0, 3)
WARDROBE_NUMBERS(5, 1, 1)
WARDROBE_NUMBERS(6, 2, 1)
WARDROBE_NUMBERS(7, 2, 2)
WARDROBE_NUMBERS(8, 2, 3)
WARDROBE_NUMBERS(9, 5, 0)
WARDROBE_NUMBERS(10, 1, 3)
WARDROBE_NUMBERS(11, 0, 1)
WARDROBE_NUMBERS(12, 1, 2)
WARDROBE_NUMBERS(13, 5, 2)
WARDROBE_NUMBERS(14, 0, 0)
WARDROBE_NUMBERS(15, 3, 1)
WARDROBE_NUMBERS(16, 4, 3)
WARDROBE_NUMBERS(17, 5, 1)
WARDROBE_NUMBERS(18, 5, 3)
WARDROBE_NUMBERS(19, 6, 0)
WARDROBE_NUMBERS(20, 3, 2)
WARDROBE_NUMBERS(21, 0, 2)
WARDROBE_NUMBERS(22, 1, 0)
WARDROBE_NUMBERS(23, 2, 0)
WARDROBE_NUMBERS(24, 4, 1)
WARDROBE_NUMBERS(25, 4, 2)
WARDROBE_NUMBERS(26, 6, 1)
WARDROBE_NUMBERS(27, 6, 3)
#undef WARDROBE_NUMBERS

}  // namespace

const SpriteTypeInfo Boss3Carrier_type_info = {type_Boss3Carrier, 1, carrier_animations};
const SpriteConfig Boss3Carrier_configs[Boss3Carrier_config_count] = {
    {.type = &Boss3Carrier_type_info,
     .animation = &text_Default,
     .width = 340,
     .height = 144,
     .number_count = 4,
     .numbers = carrier_numbers,
     .behaviour_count = 2,
     .behaviours = carrier_slots},
};

const SpriteTypeInfo Boss1AlarmZone_type_info = {type_Boss1AlarmZone, 1, alarm_animations,
                                                 invisible_helpers};
const SpriteConfig Boss1AlarmZone_configs[Boss1AlarmZone_config_count] = {
    // Not drawn, but overlap tests still find it.
    {.type = &Boss1AlarmZone_type_info,
     .animation = &text_Default,
     .width = 120,
     .height = 66,
     .opacity = 0.1f,
     .visible = false,
     .number_count = 1,
     .numbers = alarm_numbers},
};

const SpriteTypeInfo WardrobeSlot_type_info = {type_WardrobeSlot, 1, wardrobe_animations};
// Text 0 names the item the slot shows; its grid cell is numbers 0 and 1.
#define WARDROBE_SLOT(k, w, h, column, row, item, ...)                           \
    {                                                                            \
        .type = &WardrobeSlot_type_info, .animation = &text_Default, .width = w, \
        .height = h __VA_OPT__(, ) __VA_ARGS__, .number_count = 2,               \
        .numbers = wardrobe_numbers_##k, .text_0 = &item                         \
    }
const SpriteConfig WardrobeSlot_configs[WardrobeSlot_config_count] = {
    WARDROBE_SLOT(1, -42, 38, 6, 2, text_Cloak07),
    WARDROBE_SLOT(2, -42, 38, 3, 3, text_Cloak08, .angle = 180),
    WARDROBE_SLOT(3, -42, 38, 4, 0, text_Cloak00, .angle = 180),
    WARDROBE_SLOT(4, 42, -38, 0, 3, text_Hair13),
    WARDROBE_SLOT(5, 42, -38, 1, 1, text_Hair03),
    WARDROBE_SLOT(6, 42, -38, 2, 1, text_Hair04),
    WARDROBE_SLOT(7, 42, -38, 2, 2, text_Hair07),
    WARDROBE_SLOT(8, 42, -38, 2, 3, text_Hair11),
    WARDROBE_SLOT(9, 42, -38, 5, 0, text_Cloak01),
    WARDROBE_SLOT(10, 42, -38, 1, 3, text_Hair10, .angle = 180),
    WARDROBE_SLOT(11, 42, -38, 0, 1, text_Hair02, .angle = 180),
    WARDROBE_SLOT(12, 42, -38, 1, 2, text_Hair06, .angle = 180),
    WARDROBE_SLOT(13, 42, -38, 5, 2, text_Cloak06, .angle = 180),
    WARDROBE_SLOT(14, 42, 38, 0, 0, text_Hair00),
    WARDROBE_SLOT(15, 42, 38, 3, 1, text_Hair12),
    WARDROBE_SLOT(16, 42, 38, 4, 3, text_Cloak09),
    WARDROBE_SLOT(17, 42, 38, 5, 1, text_Cloak03),
    WARDROBE_SLOT(18, 42, 38, 5, 3, text_Cloak10),
    WARDROBE_SLOT(19, 42, 38, 6, 0, text_Cloak12),
    WARDROBE_SLOT(20, 42, 38, 3, 2, text_Hair08),
    WARDROBE_SLOT(21, 42, 38, 0, 2, text_Hair05, .angle = 180),
    WARDROBE_SLOT(22, 42, 38, 1, 0, text_Hair01, .angle = 180),
    WARDROBE_SLOT(23, 42, 38, 2, 0, text_Hair09, .angle = 180),
    WARDROBE_SLOT(24, 42, 38, 4, 1, text_Cloak02, .angle = 180),
    WARDROBE_SLOT(25, 42, 38, 4, 2, text_Cloak05, .angle = 180),
    WARDROBE_SLOT(26, 42, 38, 6, 1, text_Cloak04, .angle = 180),
    WARDROBE_SLOT(27, 42, 38, 6, 3, text_Cloak11, .angle = 180),
};
#undef WARDROBE_SLOT

// ---- Stage44Panel and BossHealthBar: nine-patches ------------------------------------------

namespace {

// Tiled 16-pixel margins; (x, y) is the top-left corner.
const NinePatchConfig stage44_panel = {.type_id = type_Stage44Panel,
                                       .image_id = 5634,
                                       .left_margin = 16,
                                       .right_margin = 16,
                                       .top_margin = 16,
                                       .bottom_margin = 16,
                                       .width = 844,
                                       .height = 97};
// Only the top row of slices has height; (x, y) is the middle of the top edge. Hidden until a
// boss fight shows it.
const NinePatchConfig boss_health_bar = {.type_id = type_BossHealthBar,
                                         .image_id = 2873,
                                         .left_margin = 10,
                                         .right_margin = 10,
                                         .top_margin = 19,
                                         .bottom_margin = 0,
                                         .width = 314,
                                         .height = 19,
                                         .hotspot_x = 0.5f,
                                         .visible = false};

// ---- Stage4AParticles: drifting dust of 4-A -------------------------------------------------

constexpr ParticlesConfig stage4a_dust(float rate, float x_randomiser, float emit_angle) {
    return {.type_id = type_Stage4AParticles,
            .image_id = 10105,
            .rate = rate,
            .one_shot = 0,
            .spray_cone = 120,
            .speed = 12,
            .size = 3,
            .particle_opacity = 1,
            .grow_rate = 0,
            .x_randomiser = x_randomiser,
            .y_randomiser = 3,
            .speed_randomiser = 0,
            .size_randomiser = 0,
            .grow_randomiser = 0,
            .acceleration = 0,
            .gravity = 0,
            .angle_wander = 1718.8734f,
            .speed_wander = 10,
            .opacity_wander = 20,
            .destroy_mode = 0,
            .timeout = 6,
            .width = 16,
            .height = 16,
            .emit_angle = emit_angle,
            .number_count = 3};
}
// -90 sprays upwards, 90 downwards.
const ParticlesConfig stage4a_particles[] = {
    stage4a_dust(20, 96, -90),  stage4a_dust(20, 130, -90), stage4a_dust(45, 400, -90),
    stage4a_dust(70, 670, -90), stage4a_dust(20, 96, 90),   stage4a_dust(45, 400, 90),
};

}  // namespace

FrameObject* create_Stage44Panel_1(double x, double y) {
    return create_nine_patch_config(stage44_panel, x, y);
}
FrameObject* create_BossHealthBar_1(double x, double y) {
    return create_nine_patch_config(boss_health_bar, x, y);
}
#define STAGE4A_PARTICLES(k)                                            \
    FrameObject* create_Stage4AParticles_##k(double x, double y) {      \
        return create_particles_config(stage4a_particles[(k)-1], x, y); \
    }
STAGE4A_PARTICLES(1)
STAGE4A_PARTICLES(2)
STAGE4A_PARTICLES(3)
STAGE4A_PARTICLES(4)
STAGE4A_PARTICLES(5)
STAGE4A_PARTICLES(6)
#undef STAGE4A_PARTICLES
