// Small sprite types of the levels and the save icon: SnapRope (the sinking ship's ropes),
// WormDrillPlatform (an invisible ledge that rides the worm boss's drills), SaveIndicator,
// Pump and Boss4Flash. One frame row: image id, polygon floats, image-point count, relative
// duration, image-point ids, collision polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const BehaviourSlot pin_slot = {SlotKind::pin};

// ---- SnapRope -------------------------------------------------------------------------------

const float rope_poly[] = {-0.0030864198f, -0.5f, 0.01543208f, -0.5f,
                           0.01543208f,    0.5f,  -0.0030864198f, 0.5f};
// A snapping rope spans its whole image to the right of its origin.
const float rope_snap_poly[] = {0.0f, -0.5f, 1.0f, -0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
#define SNAP(id) {id, 8, 0, 1.0f, nullptr, rope_snap_poly}
#define SNAP_LONG(id) {id, 8, 0, 2.0f, nullptr, rope_snap_poly}
const AnimationFrame rope_default_frames[] = {{10210, 8, 0, 1.0f, nullptr, rope_poly}};
const AnimationFrame rope_snap0_frames[] = {
    SNAP(10211),      SNAP(10212),      SNAP(10213),      SNAP(10214),      SNAP(10215),
    SNAP(10216),      SNAP(10217),      SNAP(10218),      SNAP_LONG(10219), SNAP_LONG(10220),
    SNAP_LONG(10221), SNAP_LONG(10222), SNAP_LONG(10223),
};
const AnimationFrame rope_snap1_frames[] = {
    SNAP(10212),      SNAP(10213),      SNAP(10214),      SNAP(10215),      SNAP(10216),
    SNAP(10217),      SNAP(10218),      SNAP_LONG(10219), SNAP_LONG(10220), SNAP_LONG(10221),
    SNAP_LONG(10222), SNAP_LONG(10223), SNAP(10224),
};
#undef SNAP
#undef SNAP_LONG
const AnimationEntry rope_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, rope_default_frames},
    {"Snap0", 0, 22.0f, 1, 0, 13, rope_snap0_frames},
    {"Snap1", 0, 22.0f, 1, 0, 13, rope_snap1_frames},
};
const double rope_digit_1[] = {1.0};
const double rope_digit_0[] = {0.0};
// Slot 0 pins the rope to the deck at the start of the layout; slot 1's value stretches it.
#define ROPE_SLOTS(name, offset, offset_random)                                              \
    const WaveSettings name##_wave = {.period = 4.0f, .period_offset = offset,               \
                                      .period_offset_random = offset_random,                 \
                                      .magnitude = 6.0f};                                    \
    const BehaviourSlot name[] = {pin_slot, {SlotKind::wave, &name##_wave}};
ROPE_SLOTS(rope_1, 0.3, 0.0)
ROPE_SLOTS(rope_2, 2.1, 0.0)
ROPE_SLOTS(rope_3, 0.0, 0.0)
ROPE_SLOTS(rope_4, 0.0, 4.1)
#undef ROPE_SLOTS

// ---- WormDrillPlatform ----------------------------------------------------------------------

const float ledge_poly[] = {0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame ledge_frames[] = {{5791, 6, 0, 1.0f, nullptr, ledge_poly}};
const AnimationEntry ledge_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, ledge_frames}};
const int32_t ledge_families[] = {family_SolidStructures, family_InvisibleHelpers, 0};
// Number 0 names the drill it rides: 1 the second drill, 2 the first.
const double ledge_drill_1[] = {1.0};
const double ledge_drill_2[] = {2.0};
const SolidSettings ledge_solid = {};
const BehaviourSlot ledge_slots[] = {{SlotKind::solid, &ledge_solid}};

// ---- SaveIndicator --------------------------------------------------------------------------

const float save_poly[] = {-0.25f, -0.25f, 0.25f, -0.25f, 0.25f, 0.25f, -0.25f, 0.25f};
#define SAVE(id) {id, 8, 0, 1.0f, nullptr, save_poly}
const AnimationFrame save_frames[] = {SAVE(2876), SAVE(2877), SAVE(2878),
                                      SAVE(2879), SAVE(2880), SAVE(2881)};
#undef SAVE
const AnimationEntry save_animations[] = {{"Default", 0, 16.0f, -1, 0, 6, save_frames}};

// ---- Pump -----------------------------------------------------------------------------------

// Vertex lists run from the bottom right; the origin is near the bottom edge.
#define PUMP_POLY(name, bottom, top) \
    const float name[] = {0.5f, bottom, -0.5f, bottom, -0.5f, top, 0.5f, top};
PUMP_POLY(pump_poly_a, 0.025641024f, -0.94871795f)
PUMP_POLY(pump_poly_b, 0.023255646f, -0.95348835f)
PUMP_POLY(pump_poly_c, 0.02702707f, -0.9459459f)
PUMP_POLY(pump_poly_d, 0.023809016f, -0.95238096f)
PUMP_POLY(pump_poly_e, 0.025000036f, -0.95f)
#undef PUMP_POLY
#define PUMP(id, poly) {id, 8, 0, 1.0f, nullptr, poly}
const AnimationFrame pump_frames[] = {
    PUMP(2306, pump_poly_a), PUMP(2307, pump_poly_b), PUMP(2308, pump_poly_b),
    PUMP(2309, pump_poly_c), PUMP(2310, pump_poly_a), PUMP(2311, pump_poly_d),
    PUMP(2312, pump_poly_b), PUMP(2313, pump_poly_d), PUMP(2314, pump_poly_c),
    PUMP(2315, pump_poly_e),
};
#undef PUMP
const AnimationEntry pump_animations[] = {{"Default", 0, 12.0f, -1, 0, 10, pump_frames}};
// Number 0 links a pump to the pump switch of the same number.
const double pump_links[] = {4.0, 0.0, 1.0, 2.0, 3.0};

// ---- Boss4Flash -----------------------------------------------------------------------------

const float flash_poly_a[] = {-0.4f, -0.8103448f, 0.6f, -0.8103448f,
                              0.6f,  0.18965518f, -0.4f, 0.18965518f};
const float flash_poly_b[] = {-0.45f, -0.82758623f, 0.55f, -0.82758623f,
                              0.55f,  0.17241377f,  -0.45f, 0.17241377f};
// Six vertices, some repeated, as the large flash's frames were traced.
const float flash_large_0[] = {-0.050000995f, -0.039604187f, 0.5f, 0.1980198f,
                               0.5f,          -0.039604187f, 0.5f, 0.1980198f,
                               0.5f,          0.1980198f,    -0.050000995f, 0.1980198f};
const float flash_large_1[] = {-0.027779013f, -0.038835227f, 0.47222197f, 0.19417477f,
                               0.47222197f,   -0.038835227f, 0.47222197f, 0.19417477f,
                               0.47222197f,   0.19417477f,   -0.027779013f, 0.19417477f};
const float flash_large_2[] = {-0.026317f, -0.039604187f, 0.5f, 0.1980198f,
                               0.5f,       -0.039604187f, 0.5f, 0.1980198f,
                               0.5f,       0.1980198f,    -0.026317f, 0.1980198f};
const float flash_large_3[] = {-0.07317111f, -0.03636384f, 0.4878049f, 0.18181819f,
                               0.4878049f,   -0.03636384f, 0.4878049f, 0.18181819f,
                               0.4878049f,   0.18181819f,  -0.07317111f, 0.18181819f};
const AnimationFrame flash_default_frames[] = {
    {7235, 8, 0, 1.0f, nullptr, flash_poly_a}, {7236, 8, 0, 1.0f, nullptr, flash_poly_b},
    {7237, 8, 0, 1.0f, nullptr, flash_poly_a}, {7238, 8, 0, 1.0f, nullptr, flash_poly_a},
};
const AnimationFrame flash_large_frames[] = {
    {7239, 12, 0, 1.0f, nullptr, flash_large_0}, {7240, 12, 0, 1.0f, nullptr, flash_large_1},
    {7241, 12, 0, 1.0f, nullptr, flash_large_2}, {7242, 12, 0, 1.0f, nullptr, flash_large_3},
};
const AnimationEntry flash_animations[] = {
    {"Default", 0, 16.0f, -1, 0, 4, flash_default_frames},
    {"Large", 0, 16.0f, -1, 0, 4, flash_large_frames},
};
// Shown for 0.2 s, faded out over 0.2 s, then destroyed.
const FadeSettings flash_fade = {.wait = 0.2f, .fade_out = 0.2f, .destroy_at_end = true,
                                 .active = true};
const BehaviourSlot flash_slots[] = {{SlotKind::fade, &flash_fade}};

}  // namespace

const SpriteTypeInfo SnapRope_type_info = {type_SnapRope, 3, rope_animations};
#define ROPE(turn, digit, slots)                                                              \
    {.type = &SnapRope_type_info, .animation = &text_Default, .width = 324, .height = 6,     \
     .angle = turn, .number_count = 1, .numbers = digit, .behaviour_count = 2,               \
     .behaviours = slots}
const SpriteConfig SnapRope_configs[SnapRope_config_count] = {
    ROPE(51.9929f, rope_digit_1, rope_1),
    ROPE(53.3616f, rope_digit_1, rope_2),
    ROPE(106.6565f, rope_digit_0, rope_3),
    ROPE(109.7734f, rope_digit_0, rope_4),
};
#undef ROPE

const SpriteTypeInfo WormDrillPlatform_type_info = {type_WormDrillPlatform, 1, ledge_animations,
                                                    ledge_families};
#define LEDGE(drill)                                                                            \
    {.type = &WormDrillPlatform_type_info, .animation = &text_Default, .width = 58, .height = 8, \
     .opacity = 0.5f, .visible = false, .number_count = 1, .numbers = drill,                   \
     .behaviour_count = 1, .behaviours = ledge_slots}
const SpriteConfig WormDrillPlatform_configs[WormDrillPlatform_config_count] = {
    LEDGE(ledge_drill_1),
    LEDGE(ledge_drill_2),
};
#undef LEDGE

const SpriteTypeInfo SaveIndicator_type_info = {type_SaveIndicator, 1, save_animations};
const SpriteConfig SaveIndicator_configs[SaveIndicator_config_count] = {
    // The title cards show it from the start; elsewhere a save shows it for a second.
    {.type = &SaveIndicator_type_info, .animation = &text_Default, .width = 32, .height = 32},
    {.type = &SaveIndicator_type_info, .animation = &text_Default, .width = 32, .height = 32,
     .visible = false},
};

const SpriteTypeInfo Pump_type_info = {type_Pump, 1, pump_animations};
#define PUMP(w, k)                                                                            \
    {.type = &Pump_type_info, .animation = &text_Default, .width = w, .height = 39,          \
     .number_count = 1, .numbers = &pump_links[(k) - 1]}
const SpriteConfig Pump_configs[Pump_config_count] = {
    PUMP(-32, 1), PUMP(32, 2), PUMP(32, 3), PUMP(32, 4), PUMP(32, 5),
};
#undef PUMP

const SpriteTypeInfo Boss4Flash_type_info = {type_Boss4Flash, 2, flash_animations};
const SpriteConfig Boss4Flash_configs[Boss4Flash_config_count] = {
    // Additive blending, no effect chain.
    {.type = &Boss4Flash_type_info, .animation = &text_Default, .width = 20, .height = 58,
     .effect_bits = 1, .behaviour_count = 1, .behaviours = flash_slots},
};
