// Small sprite types of the controls screen, the final boss, the world map, the level interface
// and the sinking ship: ControlBindingRow (object type 180; number 0 is its row), NaroGlow (181),
// MapClearMarker (183), DimOverlay (185) and SinkingDeck (186; solid decks of 4-1's ship). One
// frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float glow_octagon[] = {-0.2f, -0.5f, 0.2f, -0.5f, 0.5f, -0.2f, 0.5f, 0.2f,
                              0.2f,  0.5f,  -0.2f, 0.5f, -0.5f, 0.2f, -0.5f, -0.2f};
#define BOX(id) {id, 8, 0, 1.0f, nullptr, full_box}

// The rows loop through four frames from different starting frames, out of step.
const AnimationFrame row_frames[] = {BOX(3176), BOX(3177), BOX(3178), BOX(3177)};
const AnimationEntry row_animations[] = {{"Default", 0, 5.0f, -1, 0, 4, row_frames}};
const double row_1[] = {1}, row_2[] = {2}, row_3[] = {3}, row_4[] = {4}, row_5[] = {5},
             row_6[] = {6}, row_7[] = {7}, row_8[] = {8}, row_9[] = {9};

const AnimationFrame glow_frames[] = {{6978, 16, 0, 1.0f, nullptr, glow_octagon}};
const AnimationEntry glow_animations[] = {{"Default", 0, 12.0f, 1, 0, 1, glow_frames}};

// Plays its five frames once and stays on the last.
const AnimationFrame marker_frames[] = {BOX(3759), BOX(3760), BOX(3761), BOX(3762), BOX(3763)};
const AnimationEntry marker_animations[] = {{"Default", 0, 16.0f, 1, 0, 5, marker_frames}};

const AnimationFrame overlay_frames[] = {BOX(4799)};
const AnimationEntry overlay_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, overlay_frames}};
const double overlay_numbers[] = {20};

const AnimationFrame deck_frames[] = {BOX(10190), BOX(10191)};
const AnimationEntry deck_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, deck_frames}};
#undef BOX
const int32_t solid_structures[] = {family_SolidStructures, 0};  // 544
const double deck_1[] = {2, 0, 30};
const double deck_2[] = {1, 0, 30};
const SolidSettings solid_on = {};
const BehaviourSlot deck_slots[] = {{SlotKind::pin}, {SlotKind::solid, &solid_on}};

}  // namespace

const SpriteTypeInfo ControlBindingRow_type_info = {type_ControlBindingRow, 1, row_animations};
#define ROW(k, start)                                                                          \
    {.type = &ControlBindingRow_type_info, .animation = &text_Default, .frame = start,         \
     .width = 178, .height = 44, .number_count = 1, .numbers = row_##k}
const SpriteConfig ControlBindingRow_configs[ControlBindingRow_config_count] = {
    ROW(1, 0), ROW(2, 2), ROW(3, 1), ROW(4, 3), ROW(5, 1), ROW(6, 3), ROW(7, 0), ROW(8, 2), ROW(9, 0),
};
#undef ROW

const SpriteTypeInfo NaroGlow_type_info = {type_NaroGlow, 1, glow_animations};
const SpriteConfig NaroGlow_configs[NaroGlow_config_count] = {
    {.type = &NaroGlow_type_info, .animation = &text_Default, .width = 64, .height = 64,
     .effect_bits = 1},
};

const SpriteTypeInfo MapClearMarker_type_info = {type_MapClearMarker, 1, marker_animations};
const SpriteConfig MapClearMarker_configs[MapClearMarker_config_count] = {
    {.type = &MapClearMarker_type_info, .animation = &text_Default, .width = 14, .height = 30},
};

const SpriteTypeInfo DimOverlay_type_info = {type_DimOverlay, 1, overlay_animations};
const SpriteConfig DimOverlay_configs[DimOverlay_config_count] = {
    {.type = &DimOverlay_type_info, .animation = &text_Default, .width = 640, .height = 360,
     .opacity = 0.3f, .effect_bits = 1, .number_count = 1, .numbers = overlay_numbers},
};

const SpriteTypeInfo SinkingDeck_type_info = {type_SinkingDeck, 1, deck_animations, solid_structures};
#define DECK(k, h)                                                                             \
    {.type = &SinkingDeck_type_info, .animation = &text_Default, .width = 340, .height = h,    \
     .angle = -90, .number_count = 3, .numbers = deck_##k, .behaviour_count = 2,               \
     .behaviours = deck_slots}
const SpriteConfig SinkingDeck_configs[SinkingDeck_config_count] = {DECK(1, -18), DECK(2, 18)};
#undef DECK
