// Configurations of three one-frame sprites: the hidden return-point marker that the return zones
// read their point from, the sticker-book page cursor of the world map and an airship's panel.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t helpers[] = {family_InvisibleHelpers, 0};  // 550

const AnimationFrame marker_frames[] = {{5683, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry marker_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, marker_frames}};

const AnimationFrame cursor_frames[] = {{3758, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry cursor_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, cursor_frames}};
// Column 1, row 1 of the 4 x 4 page grid.
const double cursor_values[] = {1, 1};

const AnimationFrame panel_frames[] = {{8909, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry panel_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, panel_frames}};

}  // namespace

const SpriteTypeInfo ReturnPointMarker_type_info = {type_ReturnPointMarker, 1, marker_animations, helpers};
const SpriteConfig ReturnPointMarker_configs[ReturnPointMarker_config_count] = {
    {.type = &ReturnPointMarker_type_info,
     .animation = &text_Default,
     .width = 48,
     .height = 48,
     .opacity = 0.5f,
     .visible = false},
};

const SpriteTypeInfo PageSelectCursor_type_info = {type_PageSelectCursor, 1, cursor_animations};
const SpriteConfig PageSelectCursor_configs[PageSelectCursor_config_count] = {
    {.type = &PageSelectCursor_type_info,
     .animation = &text_Default,
     .width = 88,
     .height = 54,
     .number_count = 2,
     .numbers = cursor_values},
};

const SpriteTypeInfo AirshipPanel_type_info = {type_AirshipPanel, 1, panel_animations};
const SpriteConfig AirshipPanel_configs[AirshipPanel_config_count] = {
    {.type = &AirshipPanel_type_info, .animation = &text_Default, .width = 84, .height = 27, .angle = -90},
};
