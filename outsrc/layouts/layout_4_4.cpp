// Layout "4-4" (frame 32): the fourth level of world 4, a rainy night city 13824 wide and 3008
// high that ends in a crowded palace. Twelve parallax layers carry the distant throne room, the
// skyline and the street scenery; the playfield is "StageBG", "Earth" and "Stage", with the
// player at (300, 1678) and the goal flag at (13544, 333); "Overlay" holds the camera, respawn
// and kill zones and the lights. The rows are in layout_4_4_background.inc ("PX7" to "PX1"),
// layout_4_4_stage_bg.inc ("StageBG") and layout_4_4_playfield.inc ("Earth", "Stage",
// "Overlay"); the seven interface layers carry the level overlay set. Positions not fixed by the
// level were chosen within the layout's ranges (each .inc file says how), with each
// configuration's count kept.
// The tail, in the placement order of the groups it completes: a `CopterParticles` at each of the
// eleven copter soldiers and a `PipeEnemySight` at each of the nine pipe enemies, interleaved as
// they stand on "Stage", the player's `SpeedTimerEnd` (at its `QuimboBox2`, the group's first
// placed member) and the `GrappleChain` of its grapple marker, then the set's three sticker
// partners on "UI".
#include "outsrc/layouts/layout_4_4.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_4_4_creators.inc"

namespace {

// "Water": a hue, saturation and lightness adjustment (position 0) and a time-driven distortion
// (position 1), chain 15. Values are the plain doubles the level stores.
const LayoutEffectParam water_params[] = {
    {0, 0, 0.9}, {0, 1, 0.7}, {0, 2, 0.8},   {1, 0, 0.1}, {1, 1, 0.3},   {1, 2, 0.3},
    {1, 3, 2.0}, {1, 4, 4.0}, {1, 5, 7.0}, {1, 6, 180.0}, {1, 7, 400.0}, {1, 8, 0.3},
};

// The colour washes (blend mode 1, additive) fill the screen with their colour and hold nothing.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 53, .background_g = 40, .background_b = 79},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 69, .name = "PX60", .parallax_x = 0.300000011921, .parallax_y = 0.20000000298},
    {.id = 70, .name = "DistColor3", .opacity = 0.2f, .has_background = true, .background_r = 37,
     .background_b = 37, .effect_key = 1},
    {.id = 71, .name = "PX61", .parallax_x = 0.34999999404, .parallax_y = 0.25},
    {.id = 72, .name = "PX62", .parallax_x = 0.40000000596, .parallax_y = 0.379999995232},
    {.id = 68, .name = "DistColor2", .opacity = 0.2f, .has_background = true, .background_r = 51,
     .background_b = 51, .effect_key = 1},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 66, .name = "DistColor", .opacity = 0.3f, .has_background = true, .background_r = 51,
     .background_b = 102, .effect_key = 1},
    {.id = 60, .name = "PX52", .parallax_x = 0.5, .parallax_y = 0.5},
    {.id = 59, .name = "PX53", .parallax_x = 0.550000011921, .parallax_y = 0.550000011921,
     .own_texture = true},
    {.id = 48, .name = "PX4", .parallax_x = 0.649999976158, .parallax_y = 0.649999976158},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 15 << 4, .effect_chain = 15,
     .effect_params = water_params, .effect_param_count = std::size(water_params)},
    {.id = 54, .name = "Overlay"},
    {.id = 73, .name = "Color", .opacity = 0.3f, .has_background = true, .background_r = 51,
     .background_b = 51, .effect_key = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f,
     .effect_key = 1 << 4, .effect_chain = 1},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(layers) == 30);

#include "outsrc/layouts/layout_4_4_background.inc"
#include "outsrc/layouts/layout_4_4_playfield.inc"
#include "outsrc/layouts/layout_4_4_stage_bg.inc"

// The groups interleave on "Stage" (three copter soldiers, four pipe enemies, the two lifts,
// five pipe enemies, eight soldiers, the player, the grapple marker), so they are completed in
// the placement order of their first members; the stickers of "UI" come last.
const LayoutContainer* const containers[] = {
    &container_copter_soldier, &container_pipe_enemy, &container_lift,
    &container_player,         &container_grapple,    &container_sticker,
};

}  // namespace

const LayoutDesc& layout_desc_4_4() {
    // Sky, the colour washes, Smoke, Water and Color hold nothing; layers 23 to 29 hold the
    // overlay set's runs.
    static const LayoutRun runs[] = {
        {1, px7_run, std::size(px7_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px60_run, std::size(px60_run)},
        {5, px61_run, std::size(px61_run)},
        {6, px62_run, std::size(px62_run)},
        {8, px5_run, std::size(px5_run)},
        {10, px52_run, std::size(px52_run)},
        {11, px53_run, std::size(px53_run)},
        {12, px4_run, std::size(px4_run)},
        {13, px3_run, std::size(px3_run)},
        {14, px2_run, std::size(px2_run)},
        {15, px1_run, std::size(px1_run)},
        {16, stage_bg_run, std::size(stage_bg_run)},
        {18, earth_run, std::size(earth_run)},
        {19, stage_run, std::size(stage_run)},
        {21, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 23),
        level_overlay_run(OverlayLayer::Mask, 24),
        level_overlay_run(OverlayLayer::Pause, 25),
        level_overlay_run(OverlayLayer::OptionsBase, 26),
        level_overlay_run(OverlayLayer::Options, 27),
        level_overlay_run(OverlayLayer::Controls, 28),
        level_overlay_run(OverlayLayer::InputConfirm, 29),
    };
    // The grid area runs from the leftmost fill (x -1098) and the topmost panel (y -429).
    static const LayoutDesc desc = {.frame_index = 32,
                                    .width = 13824,
                                    .height = 3008,
                                    .left = -1098,
                                    .top = -429,
                                    .right = 13824,
                                    .bottom = 3921,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_4_4ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers),
                                    .groups_in_placement_order = true};
    return desc;
}

void layout_init_4_4(Frames& f) { build_layout(f, layout_desc_4_4()); }
