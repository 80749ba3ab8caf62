// Layout "3-A" (frame 26): the alternative level of world 3, a glacier coast 14592 wide and 3136
// high. The player starts at the bottom left (300, 2798); streams of falling, spinning pieces
// fill the "Earth" layer, bombs fall down seven columns in the east and 111 collectibles sit in
// jelly blobs on "Stage". Nine far layers ("PX7" to "PX1") carry the scenery behind it. The rows
// are in layout_3_a_background.inc ("PX7" to "PX1"), layout_3_a_stage_bg.inc ("StageBG"),
// layout_3_a_earth.inc ("Earth") and layout_3_a_playfield.inc ("Stage", "Overlay"); "Mask" and
// the six interface layers carry the level overlay set. Positions not fixed by the level were
// chosen within the layout's ranges (each .inc file says which), with each configuration's count
// kept. The tail: the player's `SpeedTimerEnd` at its boxes and a `GrappleChain` at its
// `GrappleReticle` on "Stage", then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_3_a.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_3_a_creators.inc"

namespace {

// Same parallax on both axes everywhere; only "Mask" has an effect (1, no parameters).
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 59, .name = "PX53", .parallax_x = 0.20000000298, .parallax_y = 0.20000000298},
    {.id = 60, .name = "PX52", .parallax_x = 0.5, .parallax_y = 0.5},
    {.id = 47, .name = "PX5", .parallax_x = 0.649999976158, .parallax_y = 0.649999976158},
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

#include "outsrc/layouts/layout_3_a_background.inc"
#include "outsrc/layouts/layout_3_a_earth.inc"
#include "outsrc/layouts/layout_3_a_playfield.inc"
#include "outsrc/layouts/layout_3_a_stage_bg.inc"

// The player group and the grapple pair (both on "Stage"), then the sticker images of "UI".
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_3_A() {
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
    // Every placement lies inside these bounds; the right bound is the right edge of the water
    // backdrop of "Overlay".
    static const LayoutDesc desc = {.frame_index = 26,
                                    .width = 14592,
                                    .height = 3136,
                                    .left = -641,
                                    .top = -199,
                                    .right = 15475,
                                    .bottom = 3306,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_3_AES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_3_A(Frames& f) { build_layout(f, layout_desc_3_A()); }
