// AirshipAttachment (object type 150), pinned to airships at layout start; SwitchZone (151),
// invisible zones that switch solid blocks (number 0 the link, number 1 the mode);
// MenuScrollStrip (152), the main menu's translucent streaming strip; NaroPart153 (153), a
// tinted segment of the final boss's chain; NaroVanishFx (154), the effect that takes the final
// boss away (number 0 its scale). One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size).
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// ---- AirshipAttachment -------------------------------------------------------------------------

const float hanging_triangle[] = {0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame attachment_frames[] = {{8905, 6, 0, 1.0f, nullptr, hanging_triangle},
                                            {8906, 6, 0, 1.0f, nullptr, hanging_triangle},
                                            {8907, 6, 0, 1.0f, nullptr, hanging_triangle}};
const AnimationEntry attachment_animations[] = {{"Default", 0, 0.0f, 1, 0, 3, attachment_frames}};
// Off until an event starts it: 50 pixels of height every 4 s. It still draws three times.
const WaveSettings attachment_stretch = {.enabled = 0, .movement = 4, .period = 4, .magnitude = 50};
const BehaviourSlot attachment_slots[] = {{SlotKind::pin}, {SlotKind::wave, &attachment_stretch}};

// ---- SwitchZone --------------------------------------------------------------------------------

const AnimationFrame switch_frames[] = {{10234, 8, 0, 1.0f, nullptr, full_box},
                                        {10234, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry switch_animations[] = {{"Default", 0, 5.0f, 1, 0, 2, switch_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};  // 550
const double switch_1[] = {1, 0};
const double switch_2[] = {0, 1};

// ---- NaroPart153 -------------------------------------------------------------------------------

const int32_t image_point_1[] = {17};  // "imagepoint 1"
const float segment_box[] = {-0.10000001f, -0.4871795f, 0.7f, -0.4871795f,
                             0.7f,         0.5128205f,  -0.10000001f, 0.5128205f};
const AnimationFrame segment_frames[] = {{7088, 8, 1, 1.0f, image_point_1, segment_box}};
const AnimationEntry segment_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, segment_frames}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

// ---- NaroVanishFx ------------------------------------------------------------------------------

const float vanish_box[] = {-0.44f, -1.0f, 0.56f, -1.0f, 0.56f, 0.0f, -0.44f, 0.0f};
#define VANISH(id, d) {id, 8, 0, d, nullptr, vanish_box}
#define VANISH_RUN(a)                                                                 \
    VANISH(a, 1.0f), VANISH(a + 1, 1.0f), VANISH(a + 2, 1.0f), VANISH(a + 3, 1.0f), \
        VANISH(a + 4, 1.0f)
const AnimationFrame vanish_default_frames[] = {
    VANISH(7255, 1.0f), VANISH(7256, 1.0f), VANISH(7257, 1.0f), VANISH(7258, 1.0f),
    VANISH(7255, 1.0f), VANISH(7256, 1.0f), VANISH(7257, 1.0f), VANISH(7259, 1.5f),
    VANISH(7260, 1.5f), VANISH(7261, 1.0f), VANISH(7262, 1.0f), VANISH(7263, 1.0f),
    VANISH_RUN(7264),   VANISH_RUN(7269),   VANISH_RUN(7274),   VANISH_RUN(7279)};
const AnimationFrame vanish_end_frames[] = {VANISH_RUN(7284), VANISH_RUN(7289), VANISH(7294, 1.0f),
                                            VANISH(7295, 1.0f), VANISH(7296, 1.0f)};
#undef VANISH_RUN
#undef VANISH
static_assert(std::size(vanish_default_frames) == 32 && std::size(vanish_end_frames) == 13);
// "Default" plays once, then repeats its last three frames.
const AnimationEntry vanish_animations[] = {{"Default", 0, 30.0f, -1, 29, 32, vanish_default_frames},
                                            {"End", 0, 30.0f, 1, 0, 13, vanish_end_frames}};
const double vanish_scale[] = {0.5};
// Rocks 8 degrees either way once a second.
const WaveSettings vanish_rock = {.movement = 5, .period = 1, .magnitude = 8};
const BehaviourSlot vanish_slots[] = {{SlotKind::wave, &vanish_rock}};

// ---- MenuScrollStrip ---------------------------------------------------------------------------

constexpr TiledBackgroundConfig menu_strip = {.type_id = type_MenuScrollStrip, .image_id = 1790,
                                              .width = 1361, .height = 512, .opacity = 0.6f};
// Rises and falls 30 pixels every 4 s.
const WaveSettings strip_bob = {.movement = 1, .period = 4, .magnitude = 30};

}  // namespace

const SpriteTypeInfo AirshipAttachment_type_info = {type_AirshipAttachment, 1, attachment_animations};
#define ATTACHMENT(start, w, h)                                                                \
    {.type = &AirshipAttachment_type_info, .animation = &text_Default, .frame = start,         \
     .width = w, .height = h, .behaviour_count = 2, .behaviours = attachment_slots}
const SpriteConfig AirshipAttachment_configs[AirshipAttachment_config_count] = {
    ATTACHMENT(0, -152, 510),  // 1: Test Stage
    ATTACHMENT(0, 152, 510),   // 2: 1-A
    ATTACHMENT(1, 180, 91),    // 3: Sb4
};
#undef ATTACHMENT

const SpriteTypeInfo SwitchZone_type_info = {type_SwitchZone, 1, switch_animations, invisible_helpers};
const SpriteConfig SwitchZone_configs[SwitchZone_config_count] = {
    {.type = &SwitchZone_type_info, .animation = &text_Default, .width = 46, .height = 16,
     .opacity = 0.5f, .visible = false, .number_count = 2, .numbers = switch_1},
    {.type = &SwitchZone_type_info, .animation = &text_Default, .width = 46, .height = 66,
     .opacity = 0.5f, .angle = 90, .visible = false, .number_count = 2, .numbers = switch_2},
};

const SpriteTypeInfo NaroPart153_type_info = {type_NaroPart153, 1, segment_animations, naro_parts};
const SpriteConfig NaroPart153_configs[NaroPart153_config_count] = {
    {.type = &NaroPart153_type_info, .animation = &text_Default, .width = 30, .height = 78,
     .opacity = 0.64f, .angle = 90, .effect_bits = 0x20, .effect_param_count = 3,
     .effect_params = tint_white},
};

const SpriteTypeInfo NaroVanishFx_type_info = {type_NaroVanishFx, 2, vanish_animations};
const SpriteConfig NaroVanishFx_configs[NaroVanishFx_config_count] = {
    {.type = &NaroVanishFx_type_info, .animation = &text_Default, .width = 150, .height = 150,
     .number_count = 1, .numbers = vanish_scale, .behaviour_count = 1, .behaviours = vanish_slots},
};

FrameObject* create_MenuScrollStrip_1(double x, double y) {
    FrameObject* o = create_tiled_background_config(menu_strip, x, y);
    try {
        attach_wave_to_slot(*o, 0, strip_bob);
    } catch (...) {
        o->release();  // destroys the half-built strip and gives its slot back
        throw;
    }
    return o;
}
