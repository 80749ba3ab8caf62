// The player's companion box (QuimboBox, object type 157), the framed menu window (MenuWindow,
// object type 161) and the World Map's player marker (WorldMapPlayer, object type 159). One frame
// row: image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// ---- QuimboBox: an invisible 24 x 9 box --------------------------------------------------------

const float box_polygon[] = {0.2083334f, -1.0f,       0.9583337f, -1.0f,       1.125f,
                             -0.6666672f, 1.125f,     -0.1111112f, 0.2083334f, -0.1111112f};
const AnimationFrame box_frames[] = {{9106, 10, 0, 1.0f, nullptr, box_polygon}};
const AnimationEntry box_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, box_frames}};
const int32_t box_families[] = {family_InvisibleHelpers, family_QuimboForms, 0};  // 550, 559

// ---- MenuWindow: opens once, then loops over its last frames; closes backwards -----------------

#define WINDOW(id, d) {id, 8, 0, d, nullptr, full_box}
const AnimationFrame open_frames[] = {
    WINDOW(2990, 0.5f), WINDOW(2991, 0.5f), WINDOW(2992, 0.5f), WINDOW(2993, 0.5f),
    WINDOW(2994, 0.5f), WINDOW(2995, 1.0f), WINDOW(2996, 0.5f), WINDOW(2997, 0.5f),
    WINDOW(2998, 1.0f), WINDOW(2999, 1.0f), WINDOW(3000, 1.0f), WINDOW(3001, 1.0f)};
const AnimationFrame close_frames[] = {
    WINDOW(2998, 1.0f), WINDOW(2997, 1.0f), WINDOW(2996, 1.0f), WINDOW(2994, 1.0f),
    WINDOW(2992, 1.0f), WINDOW(2990, 1.0f), WINDOW(304, 1.0f)};
const AnimationFrame open2_frames[] = {
    WINDOW(2990, 0.5f), WINDOW(2991, 0.5f), WINDOW(2992, 0.5f), WINDOW(2993, 0.5f),
    WINDOW(3002, 0.5f), WINDOW(3003, 1.0f), WINDOW(3004, 1.0f), WINDOW(3005, 1.0f),
    WINDOW(3006, 1.0f)};
const AnimationFrame close2_frames[] = {
    WINDOW(3007, 0.5f), WINDOW(2993, 0.5f), WINDOW(2992, 0.5f),
    WINDOW(2991, 0.5f), WINDOW(2990, 0.5f), WINDOW(3008, 1.0f)};
const AnimationFrame open3_frames[] = {
    WINDOW(2990, 0.5f), WINDOW(3009, 0.5f), WINDOW(3010, 0.5f), WINDOW(3011, 0.5f),
    WINDOW(3012, 1.0f), WINDOW(3013, 1.0f), WINDOW(3014, 1.0f), WINDOW(3015, 1.0f)};
const AnimationFrame close3_frames[] = {WINDOW(3016, 0.5f), WINDOW(2992, 0.5f),
                                        WINDOW(2991, 0.5f), WINDOW(2990, 0.5f),
                                        WINDOW(3008, 1.0f)};
const AnimationFrame idle_frames[] = {WINDOW(3017, 1.0f), WINDOW(3018, 1.0f), WINDOW(3019, 1.0f)};
const AnimationFrame idle_large_frames[] = {WINDOW(3020, 1.0f), WINDOW(3021, 1.0f),
                                            WINDOW(3022, 1.0f)};
#undef WINDOW
const AnimationEntry window_animations[] = {
    {"Open", 0, 10.0f, -1, 9, 12, open_frames},    {"Close", 0, 20.0f, 1, 0, 7, close_frames},
    {"Open2", 0, 10.0f, -1, 6, 9, open2_frames},   {"Close2", 0, 20.0f, 1, 0, 6, close2_frames},
    {"Open3", 0, 10.0f, -1, 6, 8, open3_frames},   {"Close3", 0, 20.0f, 1, 0, 5, close3_frames},
    {"Idle", 0, 10.0f, -1, 0, 3, idle_frames},     {"IdleLarge", 0, 10.0f, -1, 0, 3, idle_large_frames},
};
static_assert(std::size(window_animations) == 8);
const double window_numbers[] = {0, 0, 0, 0, 0, 0, 0, 0};

// The menu events start one-shot timers on it; it starts with none.
void attach_menu_timer(SpriteObject& s) { attach_behaviour<TimerBehaviour>(&s); }

// ---- WorldMapPlayer: idles and runs, recoloured by four effects --------------------------------

#define MARKER(id) {id, 8, 0, 1.0f, nullptr, full_box}
const AnimationFrame marker_idle_frames[] = {MARKER(3677), MARKER(3678), MARKER(3679), MARKER(3680)};
const AnimationFrame marker_run_frames[] = {MARKER(3681), MARKER(3682), MARKER(3683), MARKER(3684),
                                            MARKER(3685), MARKER(3686), MARKER(3687), MARKER(3688)};
#undef MARKER
// No "Default": the configuration's request for it falls back to "Idle".
const AnimationEntry marker_animations[] = {{"Idle", 0, 8.0f, -1, 0, 4, marker_idle_frames},
                                            {"Run", 0, 24.0f, -1, 0, 8, marker_run_frames}};
const int32_t world_map_objects[] = {family_WorldMapObjects, 0};  // 547
const double marker_numbers[] = {0, 1, 0, 0, 0, -30, -30, -30, -30, 0, 0, 0, 0};
// Effects at chain positions 0 to 3, seven parameters each: a colour pair given twice and 0.01.
#define RECOLOUR(pos, a, b, c)                                                                 \
    {(0 << 16) | pos, a}, {(1 << 16) | pos, b}, {(2 << 16) | pos, c}, {(3 << 16) | pos, a},   \
        {(4 << 16) | pos, b}, {(5 << 16) | pos, c}, {(6 << 16) | pos, 0.01}
const SpriteEffectParam marker_effects[] = {RECOLOUR(0, 8, 216, 217), RECOLOUR(1, 23, 90, 94),
                                            RECOLOUR(2, 119, 157, 53), RECOLOUR(3, 85, 114, 37)};
#undef RECOLOUR
static_assert(std::size(marker_effects) == 28);

}  // namespace

const SpriteTypeInfo QuimboBox_type_info = {type_QuimboBox, 1, box_animations, box_families};
const SpriteConfig QuimboBox_configs[QuimboBox_config_count] = {
    {.type = &QuimboBox_type_info, .animation = &text_Default, .width = 24, .height = 9,
     .visible = false},
};

const SpriteTypeInfo MenuWindow_type_info = {type_MenuWindow, 8, window_animations, nullptr,
                                             attach_menu_timer};
const SpriteConfig MenuWindow_configs[MenuWindow_config_count] = {
    {.type = &MenuWindow_type_info, .animation = &text_IdleLarge, .width = 395, .height = 240,
     .number_count = 8, .numbers = window_numbers},  // text 0 stays empty
};

const SpriteTypeInfo WorldMapPlayer_type_info = {type_WorldMapPlayer, 2, marker_animations,
                                                 world_map_objects};
const SpriteConfig WorldMapPlayer_configs[WorldMapPlayer_config_count] = {
    {.type = &WorldMapPlayer_type_info, .animation = &text_Default, .width = 28, .height = 28,
     .effect_bits = 0x70, .effect_param_count = 28, .effect_params = marker_effects,
     .number_count = 13, .numbers = marker_numbers},
};
