// Layout "1-4Old" (frame 36): an earlier cut of the fourth level of world 1, a wide cave run from
// the start at the far left, past two wheel gates, a Narling spawner, beetle paths and plugs of
// breakable walls, to the goal flag at the far right, with water over the lower reaches. No event
// asks for it by index or name; it is reached only by selecting frame 36. The rows are in
// layout_1_4old_background.inc ("Sky" to "PX1"), layout_1_4old_stage_bg.inc ("StageBG" and
// "Earth"), layout_1_4old_playfield.inc ("Stage") and layout_1_4old_front.inc ("Water" and
// "Overlay"); "Mask", "UI" and "Pause" carry the level overlay set. Positions not fixed by the
// level were chosen within the layout's per-layer ranges (each .inc file says how), with each
// type's configurations in order.
#include "outsrc/layouts/layout_1_4old.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_1_4old_creators.inc"

namespace {

// The water shader's inputs "speed", "speed_x", "speed_y", "intensity", "frequency", "angle",
// "delta", "intence" and "emboss", all at chain position 0; the renderer adds "seconds".
const LayoutEffectParam water_params[] = {
    {0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3},   {0, 3, 3.0},  {0, 4, 4.0},
    {0, 5, 7.0}, {0, 6, 180.0}, {0, 7, 400.0}, {0, 8, 0.3},
};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 89, .background_g = 104, .background_b = 114},
    {.id = 45, .name = "SkyMask", .parallax_x = 0, .parallax_y = 0},
    {.id = 55, .name = "PX7", .parallax_x = 0.300000011921, .parallax_y = 0.300000011921},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 14 << 4, .effect_chain = 14,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
    {.id = 54, .name = "Overlay"},
    {.id = 78, .name = "Silhouette"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 19);

#include "outsrc/layouts/layout_1_4old_background.inc"
#include "outsrc/layouts/layout_1_4old_front.inc"
#include "outsrc/layouts/layout_1_4old_playfield.inc"
#include "outsrc/layouts/layout_1_4old_stage_bg.inc"

// The groups are completed in the placement order of their placed members: wheel gate 1, the
// spawner, the grapple target, wheel gate 2, the player, then the three sticker images of "UI".
const LayoutContainer* const containers[] = {&container_wheel_gate, &container_narling_spawner,
                                             &container_grapple, &container_player,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_1_4Old() {
    // "PX4", "Smoke" and "Silhouette" hold nothing; "Mask", "UI" and "Pause" carry the level
    // overlay set.
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, sky_mask_run, std::size(sky_mask_run)},
        {2, px7_run, std::size(px7_run)},
        {3, px6_run, std::size(px6_run)},
        {4, px5_run, std::size(px5_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, water_run, std::size(water_run)},
        {14, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 16),
        level_overlay_run(OverlayLayer::UI, 17),
        level_overlay_run(OverlayLayer::Pause, 18),
    };
    static const LayoutDesc desc = {.frame_index = 36,
                                    .width = 7432,
                                    .height = 2528,
                                    .left = -641,
                                    .top = -590,
                                    .right = 7521,
                                    .bottom = 2550,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_1_4ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_1_4Old(Frames& f) { build_layout(f, layout_desc_1_4Old()); }
