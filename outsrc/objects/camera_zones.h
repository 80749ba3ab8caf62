// Camera zones (object type 207) from configuration 45 on, as sprite rows: row k - first of
// `CameraZone_configs_<first>_<last>` is configuration k. A zone is an invisible box with eleven
// numbers (tags, zoom, two carried values, the focus limits and offsets), an unpinned pin in
// slot 0 and a value-only wave in slot 1 that the camera adds to its vertical target.
#pragma once

#include <cstdint>

#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

extern const SpriteTypeInfo CameraZone_type_info;

// Behaviour slots of a zone, one list per wave set-up: still (off, period 0: two draws), the
// 3-second sway (on, offset 1 s, 3 pixels), the 0.6-second sway (on, 1 pixel), the 0.6-second
// wave left off (no value), the 6-second sway (on, 2 pixels). The others draw three times.
extern const BehaviourSlot camera_zone_still[2];
extern const BehaviourSlot camera_zone_sway_3s[2];
extern const BehaviourSlot camera_zone_sway_06s[2];
extern const BehaviourSlot camera_zone_off_06s[2];
extern const BehaviourSlot camera_zone_sway_6s[2];

// One zone: its eleven numbers, width and height (pixels), angle (degrees), wave set-up.
#define CAMERA_ZONE_ROW(values, w, h, a, wave)                                                  \
    {.type = &CameraZone_type_info, .animation = &text_Default, .width = w, .height = h,         \
     .opacity = 0.25f, .angle = a, .visible = false, .number_count = 11, .numbers = values,      \
     .behaviour_count = 2, .behaviours = camera_zone_##wave}

extern const SpriteConfig CameraZone_configs_45_144[100];
extern const SpriteConfig CameraZone_configs_145_244[100];
extern const SpriteConfig CameraZone_configs_245_344[100];
extern const SpriteConfig CameraZone_configs_345_444[100];
extern const SpriteConfig CameraZone_configs_445_1223[779];
// The configurations of 445 to 1223 whose rows the levels give outright; the others were
// authored to the stated figures of the range (camera_zone_rows_test checks both).
extern const uint16_t camera_zone_given_rows[];
extern const uint32_t camera_zone_given_row_count;

// The first and last configuration built from these rows.
constexpr uint32_t camera_zone_rows_first = 45;
constexpr uint32_t camera_zone_rows_last = 1223;

// Configuration k's row, or null when k is outside the rows above.
const SpriteConfig* camera_zone_config(uint32_t k);

// construct_CameraZone_<k> for every row; the creators are declared in built_creators.h.
#define CAMERA_ZONE_CONFIG(k) SpriteObject* construct_CameraZone_##k(void* slot, double x, double y);
#include "outsrc/objects/camera_zone_numbers.inc"
#undef CAMERA_ZONE_CONFIG

// create_CameraZone_<k> by name, for checks.
extern const BuiltCreatorEntry camera_zone_creators[];
extern const uint32_t camera_zone_creator_count;
