// Layout "2-A" (frame 19): a long level by the water, 12992 by 1568, with its own event sheet.
// The player starts at the left (496, 1086) and the goal flag stands at x 12802; below y 1170 the
// level is under water. A distant volcano erupts on "PX7"; two earth fields of breakable blocks
// hold buried coins and gems (x 9275-10490 and 11423-11843); a steam field of 17 vents and their
// clouds spans the second half. The rows are in layout_2_a_backdrop.inc ("SkyMask" to "PX1"),
// layout_2_a_stage_bg.inc ("StageBG") and layout_2_a_playfield.inc ("Earth" to "Overlay"); the
// seven interface layers carry the level overlay set. "Sky" and "Smoke" receive no placement.
// Positions not fixed by the level were chosen within the layout's per-layer ranges (each .inc
// file says which), with each configuration's count kept.
// The tail: an emitter on each of the seven copter soldiers, then the player's four partners at
// the player and a `GrappleChain` at its `GrappleTarget` on "Stage", then the overlay set's three
// sticker partners on "UI".
#include "outsrc/layouts/layout_2_a.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_2_a_creators.inc"

namespace {

// The water shader (effect 14) at chain position 0: speed, speed_x, speed_y, intensity,
// frequency, angle, delta, intence, emboss.
constexpr LayoutEffectParam water_effect[] = {{0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3},
                                              {0, 3, 2},   {0, 4, 4},   {0, 5, 7},
                                              {0, 6, 180}, {0, 7, 400}, {0, 8, 0.3}};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.10000000149, .parallax_y = 0.20000000298,
     .has_background = true, .background_r = 109, .background_g = 167, .background_b = 175},
    {.id = 45, .name = "SkyMask"},
    {.id = 55, .name = "PX7", .parallax_x = 0.0799999982119, .parallax_y = 0.77999997139},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.829999983311},
    {.id = 47, .name = "PX5", .parallax_x = 0.15000000596, .parallax_y = 0.850000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.920000016689, .parallax_y = 0.920000016689},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 14 << 4, .effect_chain = 14,
     .effect_params = water_effect,
     .effect_param_count = static_cast<int32_t>(std::size(water_effect))},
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

#include "outsrc/layouts/layout_2_a_backdrop.inc"
#include "outsrc/layouts/layout_2_a_playfield.inc"
#include "outsrc/layouts/layout_2_a_stage_bg.inc"

// Each copter soldier's emitter, then the player group and the grapple chain (all on "Stage"),
// then the sticker images of "UI".
const LayoutContainer* const containers[] = {&container_copter_soldier, &container_player,
                                             &container_grapple, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_A() {
    // Layers 0 "Sky" and 10 "Smoke" hold nothing; layers 15 to 21 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {1, sky_mask_run, std::size(sky_mask_run)},
        {2, px7_run, std::size(px7_run)},
        {3, px6_run, std::size(px6_run)},
        {4, px5_run, std::size(px5_run)},
        {5, px4_run, std::size(px4_run)},
        {6, px3_run, std::size(px3_run)},
        {7, px2_run, std::size(px2_run)},
        {8, px1_run, std::size(px1_run)},
        {9, stage_bg_run, std::size(stage_bg_run)},
        {11, earth_run, std::size(earth_run)},
        {12, stage_run, std::size(stage_run)},
        {13, water_run, std::size(water_run)},
        {14, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 15),
        level_overlay_run(OverlayLayer::UI, 16),
        level_overlay_run(OverlayLayer::Pause, 17),
        level_overlay_run(OverlayLayer::OptionsBase, 18),
        level_overlay_run(OverlayLayer::Options, 19),
        level_overlay_run(OverlayLayer::Controls, 20),
        level_overlay_run(OverlayLayer::InputConfirm, 21),
    };
    // The bounds reach from the left edge of the long "PX5" strip at -790 to the right edge of
    // the other at 25586, past the layout's own width.
    static const LayoutDesc desc = {.frame_index = 19,
                                    .width = 12992,
                                    .height = 1568,
                                    .left = -790,
                                    .top = -266,
                                    .right = 25586,
                                    .bottom = 1722,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_2_AES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_2_A(Frames& f) { build_layout(f, layout_desc_2_A()); }
