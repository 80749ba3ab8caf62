// Layout "4-3" (frame 31): a level of world 4, a rainy city 17024 wide and 3008 high. The route
// runs left to right from the start warp point at (656, 980) to the goal flag at (16568, 973),
// past four checkpoints, two trolley lines with their cars and spawner rows, and the cooks,
// copter soldiers and pipe enemies of the palace quarter. Ten parallax layers of distant city
// lie behind it, two of them ("distcolor", "distcolor2") empty colour veils over the farther
// ones. The rows are in layout_4_3_background.inc ("PX7" to "PX1"), layout_4_3_stage_bg.inc
// ("StageBG") and layout_4_3_playfield.inc ("Earth", "Stage", "Overlay"); the seven interface
// layers carry the level overlay set. Positions not fixed by the level were chosen within the
// layout's ranges (each .inc file says which), with each configuration's count kept.
// The tail, in the placement order of each group's first placed member: the guns of the nine
// pipe enemies, the rotor emitters of the ten copter soldiers and the props of the twelve cooks,
// interleaved along "Stage"; then the player's SpeedTimerEnd at its boxes and the GrappleChain at
// its reticle on "Stage"; then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_4_3.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_4_3_creators.inc"

namespace {

// Same parallax on both axes but for "PX51"; only "Mask" has an effect (key 16, chain 1, no
// parameters). "Sky" and the two veils fill the target with their colour before drawing.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 59, .name = "PX53", .parallax_x = 0.300000011921, .parallax_y = 0.300000011921},
    {.id = 60, .name = "PX52", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 66, .name = "distcolor", .opacity = 0.4f, .has_background = true, .background_r = 32,
     .background_g = 63, .background_b = 52},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 67, .name = "PX51", .parallax_x = 0.600000023842, .parallax_y = 0.5},
    {.id = 68, .name = "distcolor2", .opacity = 0.2f, .has_background = true, .background_r = 59,
     .background_g = 84, .background_b = 73},
    {.id = 48, .name = "PX4", .parallax_x = 0.75, .parallax_y = 0.75},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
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
static_assert(std::size(layers) == 25);

#include "outsrc/layouts/layout_4_3_background.inc"
#include "outsrc/layouts/layout_4_3_playfield.inc"
#include "outsrc/layouts/layout_4_3_stage_bg.inc"

// The groups interleave along "Stage" (pipe enemies, copter soldiers and cooks alternate), so
// they are completed in the placement order of their first placed members.
const LayoutContainer* const containers[] = {
    &container_pipe_enemy, &container_copter_soldier, &container_palace_cook,
    &container_player,     &container_grapple,        &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_4_3() {
    // Sky, the two veils and "Smoke" hold nothing; layers 18 to 24 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px53_run, std::size(px53_run)},
        {4, px52_run, std::size(px52_run)},
        {6, px5_run, std::size(px5_run)},
        {7, px51_run, std::size(px51_run)},
        {9, px4_run, std::size(px4_run)},
        {10, px3_run, std::size(px3_run)},
        {11, px2_run, std::size(px2_run)},
        {12, px1_run, std::size(px1_run)},
        {13, stage_bg_run, std::size(stage_bg_run)},
        {15, earth_run, std::size(earth_run)},
        {16, stage_run, std::size(stage_run)},
        {17, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 18),
        level_overlay_run(OverlayLayer::Mask, 19),
        level_overlay_run(OverlayLayer::Pause, 20),
        level_overlay_run(OverlayLayer::OptionsBase, 21),
        level_overlay_run(OverlayLayer::Options, 22),
        level_overlay_run(OverlayLayer::Controls, 23),
        level_overlay_run(OverlayLayer::InputConfirm, 24),
    };
    // The left and top bounds are the rain sheet of "PX3", the layout's leftmost and topmost
    // instance.
    static const LayoutDesc desc = {.frame_index = 31,
                                    .width = 17024,
                                    .height = 3008,
                                    .left = -1098,
                                    .top = -421,
                                    .right = 17024,
                                    .bottom = 3008,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_4_3ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_4_3(Frames& f) { build_layout(f, layout_desc_4_3()); }
