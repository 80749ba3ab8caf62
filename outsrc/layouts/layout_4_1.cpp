// Layout "4-1" (frame 29): the first level of world 4, 13024 wide and 3008 high, along a rainy
// shore. The player starts at the left (404, 1353), crosses the water front past pipe enemies,
// rafts and four boats, passes a sinking ship at x 8900 whose back half stands on "StageBG" and
// front half on "Stage", dives among chained mines and jelly-wrapped pick-ups and reaches the
// goal flag at (12877, 1486). The rows are in layout_4_1_background.inc ("PX7" to "PX1"),
// layout_4_1_stage_bg.inc ("StageBG") and layout_4_1_playfield.inc ("Earth", "Stage", "Water",
// "Overlay"); the seven interface layers carry the level overlay set. Positions not fixed by the
// level were chosen within the layout's ranges (each .inc file says which).
// The tail, in the placement order of each group's first member: a companion at each of the
// five pipe enemies, a prop for each of the three cooks, the player's `SpeedTimerEnd` at its
// boxes and a `GrappleChain` at the latched end on "Stage", then the set's three stickers on "UI".
#include "outsrc/layouts/layout_4_1.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_4_1_creators.inc"

namespace {

// Parallax is the same on both axes everywhere. "Water" runs effect chain 15 (a colour
// adjustment, then a distortion that advances with time); "Mask" has effect 1 without
// parameters.
const LayoutEffectParam water_params[] = {  // (position, index, value)
    // Hue, saturation, luminance.
    {0, 0, 0.9}, {0, 1, 0.7}, {0, 2, 0.8},
    // Speed, speed x, speed y, intensity, frequency, angle, delta, strength, emboss.
    {1, 0, 0.1}, {1, 1, 0.3}, {1, 2, 0.3}, {1, 3, 2}, {1, 4, 4}, {1, 5, 7}, {1, 6, 180},
    {1, 7, 400}, {1, 8, 0.3},
};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 61, .name = "OceanBG"},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 15 << 4, .effect_chain = 15,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
    {.id = 54, .name = "Overlay"},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 22);

#include "outsrc/layouts/layout_4_1_background.inc"
#include "outsrc/layouts/layout_4_1_playfield.inc"
#include "outsrc/layouts/layout_4_1_stage_bg.inc"

// Boats, pipe enemies and cooks interleave on "Stage", so the groups are completed in the
// placement order of their first members rather than container by container.
const LayoutContainer* const containers[] = {&container_boat,        &container_pipe_enemy,
                                             &container_palace_cook, &container_player,
                                             &container_grapple,     &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_4_1() {
    // "Sky" (0) and "Smoke" (10) hold nothing; "UI" (15) comes before "Mask" (16) here.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, ocean_bg_run, std::size(ocean_bg_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, water_run, std::size(water_run)},
        {14, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Mask, 16),
        level_overlay_run(OverlayLayer::Pause, 17),
        level_overlay_run(OverlayLayer::OptionsBase, 18),
        level_overlay_run(OverlayLayer::Options, 19),
        level_overlay_run(OverlayLayer::Controls, 20),
        level_overlay_run(OverlayLayer::InputConfirm, 21),
    };
    // The left and top bounds are the corner of the rain sheet of "PX3"; the right bound is the
    // right edge of the water's surface strip.
    static const LayoutDesc desc = {.frame_index = 29,
                                    .width = 13024,
                                    .height = 3008,
                                    .left = -1098,
                                    .top = -421,
                                    .right = 13692,
                                    .bottom = 3102,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_4_1ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_4_1(Frames& f) { build_layout(f, layout_desc_4_1()); }
