// Layout "2-4" (frame 17): the second volcano level of world 2, built around five pump circuits.
// From the start at (300, 2451) the lower route runs east over lava pools, earth mounds and the
// hanging platforms, climbs at x 6300 to the upper route, passes the checkpoints at x 8692 and
// 11822 and climbs to the goal flag at (12932, 897). The rows are in layout_2_4_backdrop.inc
// ("Sky" to "PX1"), layout_2_4_stage_bg.inc ("StageBG"), layout_2_4_lava_earth.inc ("Lava",
// "Earth") and layout_2_4_playfield.inc ("StageBG2", "Stage", "Overlay"); "Mask" and the six
// interface layers carry the level overlay set. Positions not fixed by the level were chosen
// within the layout's per-layer ranges (each .inc file says which).
// The tail on "Stage": the player's four partners at the player, a sign for each cook and the
// copter soldier's rotor emitter in the order the cooks and the soldier were placed, the grapple
// chain at its target; then the set's three stickers on "UI".
#include "outsrc/layouts/layout_2_4.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_2_4_creators.inc"

namespace {

// The "warp" effect at chain position 0: freqX, freqY, ampX, ampY, speedX, speedY.
constexpr LayoutEffectParam px7_warp[] = {{0, 0, 80}, {0, 1, 50}, {0, 2, 0.6},
                                          {0, 3, 0.4}, {0, 4, 1},  {0, 5, 1}};
constexpr LayoutEffectParam px6_warp[] = {{0, 0, 120}, {0, 1, 90}, {0, 2, 0.7},
                                          {0, 3, 0.4}, {0, 4, 3},  {0, 5, 3}};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.25, .parallax_y = 0.25, .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.34999999404, .parallax_y = 0.34999999404,
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px7_warp,
     .effect_param_count = static_cast<int32_t>(std::size(px7_warp))},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596,
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px6_warp,
     .effect_param_count = static_cast<int32_t>(std::size(px6_warp))},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava"},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 58, .name = "StageBG2"},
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

#include "outsrc/layouts/layout_2_4_backdrop.inc"
#include "outsrc/layouts/layout_2_4_lava_earth.inc"
#include "outsrc/layouts/layout_2_4_playfield.inc"
#include "outsrc/layouts/layout_2_4_stage_bg.inc"

// The groups are handled in the order of their placed members: the player, four cooks, the
// copter soldier, two more cooks and the grapple target on "Stage", then the sticker images of
// "UI"; so the soldier's emitter comes between the fourth and the fifth cook's sign.
const LayoutContainer* const containers[] = {&container_player, &container_palace_cook,
                                             &container_copter_soldier, &container_grapple,
                                             &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_4() {
    // Layer 9 "Smoke" holds nothing; layers 15 to 21 hold the overlay set's runs.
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
        {12, stage_bg2_run, std::size(stage_bg2_run)},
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
    // The bounds reach 88 beyond the right edge and 1870 below the bottom edge.
    static const LayoutDesc desc = {.frame_index = 17,
                                    .width = 13000,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 13088,
                                    .bottom = 4878,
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

void layout_init_2_4(Frames& f) { build_layout(f, layout_desc_2_4()); }
