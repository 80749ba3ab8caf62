// Layout "4-A" (frame 33): the first level of world 4, a lava cavern 13000 wide and 3008 high.
// The route starts at the bottom left (the player at (364, 1321)), runs right over lava pools
// and pockets, climbs three lava shafts past x 9600 and ends at the goal flag at (12348, 1090).
// The rows are in layout_4_a_backdrop.inc ("PX7" to "PX1"), layout_4_a_stage_bg.inc
// ("StageBG") and layout_4_a_playfield.inc ("Lava", "Earth", "Stage", "Jelly", "Overlay"); the
// seven interface layers carry the level overlay set. "Sky", "PX5", "distcolor", "Smoke" and
// "Layer 0" hold nothing. Positions not fixed by the level were chosen within the layout's
// ranges (each .inc file says which), with each configuration's count and order kept.
// The tail: the player's `SpeedTimerEnd` at its boxes and a `GrappleChain` at its
// `GrappleTarget` on "Stage", then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_4_a.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_4_a_creators.inc"

namespace {

// Same parallax on both axes everywhere. "Jelly" blends additively (blend mode 1, no effect
// chain); "Mask" runs effect 1 without parameters.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 66, .name = "distcolor", .opacity = 0.5f, .has_background = true, .background_r = 148,
     .background_g = 185, .background_b = 183},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava", .own_texture = true},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 74, .name = "Jelly", .opacity = 0.7f, .effect_key = 1},
    {.id = 54, .name = "Overlay"},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 1, .name = "Layer 0"},
};
static_assert(std::size(layers) == 24);

#include "outsrc/layouts/layout_4_a_backdrop.inc"
#include "outsrc/layouts/layout_4_a_playfield.inc"
#include "outsrc/layouts/layout_4_a_stage_bg.inc"

// The player group and the grapple pair (both on "Stage"), then the sticker images of "UI".
const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_4_A() {
    // "Lava" (11) and "Earth" (12) come before "Stage" (13); "Jelly" (14) after it.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {5, px4_run, std::size(px4_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, lava_run, std::size(lava_run)},
        {12, earth_run, std::size(earth_run)},
        {13, stage_run, std::size(stage_run)},
        {14, jelly_run, std::size(jelly_run)},
        {15, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 16),
        level_overlay_run(OverlayLayer::Mask, 17),
        level_overlay_run(OverlayLayer::Pause, 18),
        level_overlay_run(OverlayLayer::OptionsBase, 19),
        level_overlay_run(OverlayLayer::Options, 20),
        level_overlay_run(OverlayLayer::Controls, 21),
        level_overlay_run(OverlayLayer::InputConfirm, 22),
    };
    // The left and top bounds are the drift sheet of "PX3", the layout's leftmost and topmost
    // instance.
    static const LayoutDesc desc = {.frame_index = 33,
                                    .width = 13000,
                                    .height = 3008,
                                    .left = -1403,
                                    .top = -478,
                                    .right = 13182,
                                    .bottom = 3921,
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

void layout_init_4_A(Frames& f) { build_layout(f, layout_desc_4_A()); }
