// Layout "3-4" (frame 25): the glacier level of the cyclops, 15872 wide and 3008 high. The route
// starts low on the left (the player at (481, 2423)), climbs east past the cyclops set piece at
// x 9130 to 9430 and ends high on the right at (15600, 756). The rows are in
// layout_3_4_background.inc ("PX7" to "PX1"), layout_3_4_stage_bg.inc ("StageBG") and
// layout_3_4_playfield.inc ("StageBG2", "Earth", "Stage", "Overlay"); "Mask" and the six
// interface layers carry the level overlay set. "Sky" and "Smoke" receive no placement.
// Positions not fixed by the level were chosen within the layout's ranges (each .inc file says
// which), with each configuration's count kept.
// The tail, in the order of each group's first placed member: the grapple anchors of the two
// mortars on "StageBG"; on "Stage" the rotor emitters of the two western copter soldiers, the
// player's `SpeedTimerEnd`, the `GrappleChain` of the aim, the backs of the three cyclops eyes
// (which their On created trigger moves to "StageBG") and the emitters of the two eastern
// soldiers; then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_3_4.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_3_4_creators.inc"

namespace {

// Same parallax on both axes everywhere; only "Mask" has an effect (1, no parameters). The
// parallax of "PX7" to "PX1" is the percent taken through single precision.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 60, .name = "PX52", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 9, .name = "StageBG"},
    {.id = 58, .name = "StageBG2", .visible = false},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth"},
    {.id = 11, .name = "Stage"},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 22);

#include "outsrc/layouts/layout_3_4_background.inc"
#include "outsrc/layouts/layout_3_4_playfield.inc"
#include "outsrc/layouts/layout_3_4_stage_bg.inc"

// Groups are completed in the placement order of their first members (the copter soldiers'
// groups come before and after the player's), so the table order here does not matter.
const LayoutContainer* const containers[] = {
    &container_mortar,  &container_copter_soldier, &container_player,
    &container_grapple, &container_cyclops_eye,    &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_3_4() {
    // Layers 0 "Sky" and 11 "Smoke" hold nothing; layers 15 to 21 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px52_run, std::size(px52_run)},
        {4, px5_run, std::size(px5_run)},
        {5, px4_run, std::size(px4_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {10, stage_bg2_run, std::size(stage_bg2_run)},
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
    static const LayoutDesc desc = {.frame_index = 25,
                                    .width = 15872,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 16571,
                                    .bottom = 3028,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_3_4ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_3_4(Frames& f) { build_layout(f, layout_desc_3_4()); }
