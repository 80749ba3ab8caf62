// Layout "3-1" (frame 22): the first level of world 3, a rainy glacier 8000 wide and 9984 high.
// The route starts at the bottom left (the player at (300, 9690)), runs right along the lower
// route past two checkpoints, climbs the column at x 4800 and ends at the goal flag at the top
// right (7418, 911). Rain falls on the sky and the far layers, three layout-sized rain sheets
// drift on "PX5" to "PX3" and two more on "StageBG" and "Overlay". The rows are in
// layout_3_1_background.inc ("Sky" to "PX1"), layout_3_1_stage_bg.inc ("StageBG") and
// layout_3_1_playfield.inc ("Earth", "Stage", "Overlay"); the seven interface layers carry the
// level overlay set. Positions not fixed by the level were chosen within the layout's ranges
// (each .inc file says which), with each configuration's count kept.
// The tail: the player's `SpeedTimerEnd` at its boxes and a `GrappleChain` at its
// `GrappleTarget` on "Stage", then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_3_1.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_3_1_creators.inc"

namespace {

// Same parallax on both axes everywhere; only "Mask" has an effect (1, no parameters).
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.0299999993294, .parallax_y = 0.0299999993294,
     .has_background = true, .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.15000000596, .parallax_y = 0.15000000596},
    {.id = 48, .name = "PX4", .parallax_x = 0.300000011921, .parallax_y = 0.300000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.75, .parallax_y = 0.75, .own_texture = true},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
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

#include "outsrc/layouts/layout_3_1_background.inc"
#include "outsrc/layouts/layout_3_1_playfield.inc"
#include "outsrc/layouts/layout_3_1_stage_bg.inc"

// The player group and the grapple pair (both on "Stage"), then the sticker images of "UI".
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_3_1() {
    // Layer 9 "Smoke" holds nothing; layers 13 to 19 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, px7_run, std::size(px7_run)},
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
    // The left and top bounds are the rain sheet of "PX5", the layout's leftmost and topmost
    // instance.
    static const LayoutDesc desc = {.frame_index = 22,
                                    .width = 8000,
                                    .height = 9984,
                                    .left = -3418,
                                    .top = -3694,
                                    .right = 8386,
                                    .bottom = 10080,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_Global_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_3_1(Frames& f) { build_layout(f, layout_desc_3_1()); }
