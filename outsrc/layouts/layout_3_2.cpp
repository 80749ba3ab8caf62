// Layout "3-2" (frame 23): the second level of world 3, a long icy stage 35965 wide and 3008
// high. The route starts at the player (710, 1333), drives east on the NarMobile machines across
// two driving stretches, passes three checkpoints and ends at the goal flag (33903, 943). The
// rows are in layout_3_2_background.inc ("PX7" to "PX1"), layout_3_2_stage_bg.inc ("StageBG")
// and layout_3_2_playfield.inc ("Earth", "Stage", "Overlay"); the seven interface layers carry
// the level overlay set. "Sky" and "Smoke" hold nothing. Positions not fixed by the level were
// chosen within the layout's ranges (each .inc file says which), with each configuration's
// count kept.
// The tail: the four NarMobile groups, the player's `SpeedTimerEnd` and a `GrappleChain` on
// "Stage", then the set's three sticker partners on "UI". The groups interleave (NarMobiles
// 1 to 3, the player, the grapple aim, NarMobile 4), so they are completed in placement order.
#include "outsrc/layouts/layout_3_2.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_3_2_creators.inc"

namespace {

// Same parallax on both axes everywhere; only "Sky" has a background and only "Mask" an effect
// (chain 1, no parameters).
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 59, .name = "PX53", .parallax_x = 0.15000000596, .parallax_y = 0.15000000596},
    {.id = 60, .name = "PX52", .parallax_x = 0.25, .parallax_y = 0.25},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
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
static_assert(std::size(layers) == 22);

#include "outsrc/layouts/layout_3_2_background.inc"
#include "outsrc/layouts/layout_3_2_playfield.inc"
#include "outsrc/layouts/layout_3_2_stage_bg.inc"

// With groups completed in placement order, the table order does not matter.
const LayoutContainer* const containers[] = {&container_nar_mobile, &container_player,
                                             &container_grapple, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_3_2() {
    // Layers 0 "Sky" and 11 "Smoke" hold nothing; layers 15 to 21 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px53_run, std::size(px53_run)},
        {4, px52_run, std::size(px52_run)},
        {5, px5_run, std::size(px5_run)},
        {6, px4_run, std::size(px4_run)},
        {7, px3_run, std::size(px3_run)},
        {8, px2_run, std::size(px2_run)},
        {9, px1_run, std::size(px1_run)},
        {10, stage_bg_run, std::size(stage_bg_run)},
        {12, earth_run, std::size(earth_run)},
        {13, stage_run, std::size(stage_run)},
        {14, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 15),
        level_overlay_run(OverlayLayer::UI, 16),
        level_overlay_run(OverlayLayer::Pause, 17),
        level_overlay_run(OverlayLayer::OptionsBase, 18),
        level_overlay_run(OverlayLayer::Options, 19),
        level_overlay_run(OverlayLayer::Controls, 20),
        level_overlay_run(OverlayLayer::InputConfirm, 21),
    };
    static const LayoutDesc desc = {.frame_index = 23,
                                    .width = 35965,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 36004,
                                    .bottom = 3028,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_Global_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_3_2(Frames& f) { build_layout(f, layout_desc_3_2()); }
