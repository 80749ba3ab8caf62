// Layout "1-A" (frame 11): the bonus level of world 1, 17984 x 1856 on twenty layers, with no
// sheet of its own (it includes only the Global sheet). 2011 placements: the rain and parallax
// backdrops (layout_1_a_backdrop.inc), the stage background's scenery, shades, rails, coins in
// jelly blobs, platforms, breakables, warp points and checkpoints (layout_1_a_stage_bg.inc), the
// earth and stage terrain with the player start, goal, airships, enemies and cannons, and the
// invisible regions of "Overlay" (layout_1_a_playfield.inc); the seven interface layers carry
// the level overlay set. The tail adds 41 container members.
//
// Positions not fixed by the level were chosen within the layout's ranges (each .inc file says
// how): the parallax rows of "PX3" to "PX1" within their clusters, the swaying scenery and the
// coin pairs of "StageBG" within their runs, the free Earth coins within their clusters, and
// the breakable-wall tiles and wall decals of "Stage" within their walls and groups.
#include "outsrc/layouts/layout_1_a.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_1_a_creators.inc"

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

// Layer ids are the game-wide layer-name table's. "SkyMask" scrolls with the layout here, and
// "PX6" starts hidden.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 117, .background_g = 178, .background_b = 189},
    {.id = 45, .name = "SkyMask"},
    {.id = 46, .name = "PX6", .parallax_x = f32_0_4, .parallax_y = f32_0_4, .visible = false},
    {.id = 47, .name = "PX5", .parallax_x = f32_0_6, .parallax_y = f32_0_6},
    {.id = 48, .name = "PX4", .parallax_x = f32_0_85, .parallax_y = f32_0_85},
    {.id = 49, .name = "PX3", .parallax_x = f32_0_94, .parallax_y = f32_0_95, .own_texture = true},
    {.id = 50, .name = "PX2", .parallax_x = f32_0_96, .parallax_y = f32_0_97, .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = f32_0_98, .parallax_y = f32_0_99, .own_texture = true},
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

#include "outsrc/layouts/layout_1_a_backdrop.inc"
#include "outsrc/layouts/layout_1_a_playfield.inc"
#include "outsrc/layouts/layout_1_a_stage_bg.inc"

// Groups in the order they are handled: the six tether and cargo pairs (both placed, so nothing
// is made), the 27 copter soldiers with their emitters, the player's five, the grapple target
// with its chain, the six hulls with their panels, then the overlay set's three sticker slots.
const LayoutContainer* const containers[] = {
    &container_cargo_tether, &container_copter_soldier, &container_player,
    &container_grapple,      &container_airship_hull,   &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_1_A() {
    // "PX6", "PX5" and "Smoke" hold nothing; layers 13 to 19 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {0, sky, std::size(sky)},
        {1, sky_mask, std::size(sky_mask)},
        {4, px4, std::size(px4)},
        {5, px3, std::size(px3)},
        {6, px2, std::size(px2)},
        {7, px1, std::size(px1)},
        {8, stage_bg, std::size(stage_bg)},
        {10, earth, std::size(earth)},
        {11, stage, std::size(stage)},
        {12, overlay, std::size(overlay)},
        level_overlay_run(OverlayLayer::Mask, 13),
        level_overlay_run(OverlayLayer::UI, 14),
        level_overlay_run(OverlayLayer::Pause, 15),
        level_overlay_run(OverlayLayer::OptionsBase, 16),
        level_overlay_run(OverlayLayer::Options, 17),
        level_overlay_run(OverlayLayer::Controls, 18),
        level_overlay_run(OverlayLayer::InputConfirm, 19),
    };
    static const LayoutDesc desc = {
        .frame_index = 11,
        .width = 17984,
        .height = 1856,
        .left = -641,
        .top = -199,
        .right = 17984,
        .bottom = 2062,
        .unbounded_scrolling = true,
        .layers = layers,
        .layer_count = static_cast<int32_t>(std::size(layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return desc;
}

void layout_init_1_A(Frames& f) { build_layout(f, layout_desc_1_A()); }
