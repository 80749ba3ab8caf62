// Level "1-1" (frame 8), the first level: a 13000 x 3008 layout seen through the 640 x 360 view,
// on 22 layers from two sky layers at the back through seven parallax layers, the stage
// background, smoke, earth, stage, water and overlay layers, to the level overlay set on the
// seven front layers. 2,020 instances: 1,773 rows of its own (layout_1_1_rows.inc), the overlay
// set's runs, and the tail that completes the Narling spawner, lift, player, grapple and sticker
// groups.
//
// Positions and configurations of the scenery, terrain, shading, decal, breakable, breakable
// wall, coin and camera-zone rows that the level's design does not pin were chosen within the
// layout's ranges: each within its layer's stretch for its rows and its type's extent there,
// configurations taken in the listed order with their counts (within a block of the stage
// background's second run in a fixed shuffled order), coin rings laid 48 units around their
// hidden gem group, jelly blobs 4 or 5 units above their coin. Every other row is the authored
// position and configuration.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
#include "outsrc/layouts/layout_1_1_creators.inc"

namespace {

// Parallax rates authored in single precision (0.4, 0.6, 0.85, 0.94 ... 0.99).
constexpr double f32_0_4 = 0.40000000596;
constexpr double f32_0_6 = 0.600000023842;
constexpr double f32_0_85 = 0.850000023842;
constexpr double f32_0_94 = 0.939999997616;
constexpr double f32_0_95 = 0.949999988079;
constexpr double f32_0_96 = 0.959999978542;
constexpr double f32_0_97 = 0.97000002861;
constexpr double f32_0_98 = 0.980000019073;
constexpr double f32_0_99 = 0.990000009537;

// "waterbg" (chain 14) at effect position 0: speed, speed_x, speed_y, intensity, frequency,
// angle, delta, intence, emboss. The shader gets the time in the layout as "seconds".
const LayoutEffectParam water_params[] = {
    {0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3}, {0, 3, 2.0},   {0, 4, 4.0},
    {0, 5, 7.0}, {0, 6, 180}, {0, 7, 400}, {0, 8, 0.3},
};

// Layer ids are the game-wide layer-name table's. Sky and interface layers are pinned to the view.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 109, .background_g = 167, .background_b = 175},
    {.id = 45, .name = "SkyMask", .parallax_x = 0, .parallax_y = 0},
    {.id = 55, .name = "PX7", .parallax_x = f32_0_4, .parallax_y = f32_0_4},
    {.id = 46, .name = "PX6", .parallax_x = f32_0_4, .parallax_y = f32_0_4},
    {.id = 47, .name = "PX5", .parallax_x = f32_0_6, .parallax_y = f32_0_6},
    {.id = 48, .name = "PX4", .parallax_x = f32_0_85, .parallax_y = f32_0_85, .own_texture = true},
    {.id = 49, .name = "PX3", .parallax_x = f32_0_94, .parallax_y = f32_0_95, .own_texture = true},
    {.id = 50, .name = "PX2", .parallax_x = f32_0_96, .parallax_y = f32_0_97},
    {.id = 51, .name = "PX1", .parallax_x = f32_0_98, .parallax_y = f32_0_99, .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 52, .name = "Smoke"},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 14 << 4, .effect_chain = 14,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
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

#include "outsrc/layouts/layout_1_1_rows.inc"

// Groups in the order they are completed: the spawner with its three swaying parts (all placed
// on the stage background), the three lifts (each completed by an elevator at its position), the
// player's five, the two grapple pairs, then the overlay set's three sticker slots.
const LayoutContainer* const containers[] = {&container_narling_spawner, &container_lift,
                                             &container_player, &container_grapple,
                                             &container_sticker};

}  // namespace

void layout_init_1_1(Frames& f) {
    static const LayoutRun runs[] = {
        {0, sky, std::size(sky)},
        {1, sky_mask, std::size(sky_mask)},
        {2, px7, std::size(px7)},
        {3, px6, std::size(px6)},
        {4, px5, std::size(px5)},
        {5, px4, std::size(px4)},
        {6, px3, std::size(px3)},
        {7, px2, std::size(px2)},
        {8, px1, std::size(px1)},
        {9, stage_bg_1, std::size(stage_bg_1)},
        {9, stage_bg_2, std::size(stage_bg_2)},
        {9, stage_bg_3, std::size(stage_bg_3)},
        {11, earth, std::size(earth)},
        {12, stage, std::size(stage)},
        {14, overlay, std::size(overlay)},
        level_overlay_run(OverlayLayer::Mask, 15),
        level_overlay_run(OverlayLayer::UI, 16),
        level_overlay_run(OverlayLayer::Pause, 17),
        level_overlay_run(OverlayLayer::OptionsBase, 18),
        level_overlay_run(OverlayLayer::Options, 19),
        level_overlay_run(OverlayLayer::Controls, 20),
        level_overlay_run(OverlayLayer::InputConfirm, 21),
    };
    static const LayoutDesc desc = {
        .frame_index = 8,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -308,
        .right = 13000,
        .bottom = 3198,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_1_1ES_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    build_layout(f, desc);
}
