// Layout "2-2" (frame 15): the second level of world 2, a wide volcanic stage of 16480 x 3008
// pixels. The player starts at the left at (300, 1608) and the goal flag stands at the bottom of
// the right end; between them lie collectibles covered by jelly blobs, grapple points, breakable
// wall clusters, beetles, cooks and a fire-thrower, three checkpoints, camera and respawn zones.
// The rows are in layout_2_2_background.inc ("Sky" to "PX1"), layout_2_2_stage_bg.inc
// ("StageBG") and layout_2_2_playfield.inc ("Lava" to "Overlay"); the seven interface layers
// carry the level overlay set. Positions not fixed by the level were chosen within the layout's
// per-configuration and per-run ranges, with each type's configurations in listed order.
#include "outsrc/layouts/layout_2_2.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_2_2_creators.inc"

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149,
     .has_background = true, .background_r = 102, .background_g = 102, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.20000000298, .parallax_y = 0.20000000298},
    {.id = 46, .name = "PX6", .parallax_x = 0.25, .parallax_y = 0.25},
    {.id = 47, .name = "PX5", .parallax_x = 0.280000001192, .parallax_y = 0.280000001192},
    {.id = 48, .name = "PX4", .parallax_x = 0.300000011921, .parallax_y = 0.300000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava"},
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
static_assert(std::size(layers) == 21);

#include "outsrc/layouts/layout_2_2_background.inc"
#include "outsrc/layouts/layout_2_2_playfield.inc"
#include "outsrc/layouts/layout_2_2_stage_bg.inc"

// Groups in the order their partners are made: the three cooks' props, the player's four
// partners, the grapple claw's chain (the claw is member 1), the sticker images' stickers.
const LayoutContainer* const containers[] = {&container_palace_cook, &container_player,
                                             &container_grapple, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_2() {
    // Layer 9 "Smoke" holds nothing; layers 14 to 20 hold the overlay set's runs.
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
        {10, lava_run, std::size(lava_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {.frame_index = 15,
                                    .width = 16480,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 16608,
                                    .bottom = 4554,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_2_2ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_2_2(Frames& f) { build_layout(f, layout_desc_2_2()); }
