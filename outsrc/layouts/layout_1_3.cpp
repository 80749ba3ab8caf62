// Layout "1-3" (frame 10): the third level of world 1, one tall climb up a single shaft from the
// start room at the bottom left to the goal flag at the surface, past hinged gates, lifts, copter
// soldiers, beetles and turrets, with three checkpoints on the stage background. The rows are in
// layout_1_3_background.inc ("Sky" to "PX1"), layout_1_3_stage_bg.inc ("StageBG") and
// layout_1_3_playfield.inc ("Earth" to "Overlay"); the seven interface layers carry the level
// overlay set. Positions not fixed by the level were chosen within the layout's per-layer ranges
// (each .inc file says which ranges), with each type's configurations in order.
#include "outsrc/layouts/layout_1_3.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_1_3_creators.inc"

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 89, .background_g = 104, .background_b = 114},
    {.id = 45, .name = "SkyMask"},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842,
     .own_texture = true},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079,
     .own_texture = true},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 20);

#include "outsrc/layouts/layout_1_3_background.inc"
#include "outsrc/layouts/layout_1_3_playfield.inc"
#include "outsrc/layouts/layout_1_3_stage_bg.inc"

// The level completes its groups in the placement order of their placed members: the first six
// copter soldiers, the three lifts, the other eight soldiers, the player, the grapple base on
// "Stage", then the three sticker images of "UI".
const LayoutContainer* const containers[] = {&container_copter_soldier, &container_lift,
                                             &container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_1_3() {
    // Layer 9 "Smoke" holds nothing; layers 13 to 19 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, sky_mask_run, std::size(sky_mask_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, px3_run, std::size(px3_run)},
        {6, px2_run, std::size(px2_run)},
        {7, px1_run, std::size(px1_run)},
        {8, stage_bg_run, std::size(stage_bg_run)},
        {10, earth_run, std::size(earth_run)},
        {11, stage_run, std::size(stage_run)},
        {12, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 13),
        level_overlay_run(OverlayLayer::UI, 14),
        level_overlay_run(OverlayLayer::Pause, 15),
        level_overlay_run(OverlayLayer::OptionsBase, 16),
        level_overlay_run(OverlayLayer::Options, 17),
        level_overlay_run(OverlayLayer::Controls, 18),
        level_overlay_run(OverlayLayer::InputConfirm, 19),
    };
    static const LayoutDesc desc = {.frame_index = 10,
                                    .width = 3000,
                                    .height = 12992,
                                    .left = -641,
                                    .top = -199,
                                    .right = 3000,
                                    .bottom = 12992,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_1_3ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_1_3(Frames& f) { build_layout(f, layout_desc_1_3()); }
