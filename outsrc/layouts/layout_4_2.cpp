// Layout "4-2" (frame 30): a long town level of world 4, 18976 wide and 3008 high, above
// drillable ground, with water, floating decks, a mecha suit, pipe enemies, a biplane squadron
// carrying two treasures, three checkpoints and the goal near the right edge. Fifteen backdrop
// layers lie behind the play area (twelve of them parallax), and the seven interface layers carry
// the level overlay set. The rows are in layout_4_2_background.inc ("PX8" to "PX1"),
// layout_4_2_stage_bg.inc ("StageBG") and layout_4_2_playfield.inc ("Earth" to "Overlay");
// "Sky", "distcolor", "distcolor2" and "Smoke" get no placement. Positions not fixed by the level
// were chosen within the layout's ranges (each .inc file says how).
// The tail: fifteen pipe-enemy aims, the player's `SpeedTimerEnd` and a `GrappleChain` on
// "Stage", then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_4_2.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_4_2_creators.inc"

namespace {

// "Water": a hue, saturation and luminance adjustment (position 0), then a water distortion
// (position 1), as (position, index, value).
const LayoutEffectParam water_params[] = {
    {0, 0, 0.9}, {0, 1, 0.7}, {0, 2, 0.8}, {1, 0, 0.1}, {1, 1, 0.3}, {1, 2, 0.3},
    {1, 3, 2.0}, {1, 4, 4.0}, {1, 5, 7.0}, {1, 6, 180.0}, {1, 7, 400.0}, {1, 8, 0.3},
};

// Parallax values are single-precision numbers stored as doubles.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 124, .background_g = 148, .background_b = 132},
    {.id = 64, .name = "PX8", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 55, .name = "PX7", .parallax_x = 0.070000000298, .parallax_y = 0.449999988079},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.5},
    {.id = 65, .name = "PX54", .parallax_x = 0.25, .parallax_y = 0.600000023842},
    {.id = 59, .name = "PX53", .parallax_x = 0.300000011921, .parallax_y = 0.649999976158},
    {.id = 60, .name = "PX52", .parallax_x = 0.40000000596, .parallax_y = 0.75},
    {.id = 66, .name = "distcolor", .opacity = 0.4f, .has_background = true,
     .background_r = 32, .background_g = 63, .background_b = 52},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.800000011921},
    {.id = 67, .name = "PX51", .parallax_x = 0.699999988079, .parallax_y = 0.699999988079},
    {.id = 61, .name = "OceanBG"},
    {.id = 68, .name = "distcolor2", .opacity = 0.1f, .has_background = true,
     .background_r = 102, .background_g = 204, .background_b = 204},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 15 << 4, .effect_chain = 15,
     .effect_params = water_params,
     .effect_param_count = static_cast<int32_t>(std::size(water_params))},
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
static_assert(std::size(layers) == 29);

#include "outsrc/layouts/layout_4_2_background.inc"
#include "outsrc/layouts/layout_4_2_playfield.inc"
#include "outsrc/layouts/layout_4_2_stage_bg.inc"

// Handled in this order: the pipe enemies (in their placement order), the player group and the
// grapple pair on "Stage", then the sticker images of "UI".
const LayoutContainer* const containers[] = {&container_pipe_enemy, &container_player,
                                             &container_grapple, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_4_2() {
    static const LayoutRun runs[] = {
        {1, px8_run, std::size(px8_run)},
        {2, px7_run, std::size(px7_run)},
        {3, px6_run, std::size(px6_run)},
        {4, px54_run, std::size(px54_run)},
        {5, px53_run, std::size(px53_run)},
        {6, px52_run, std::size(px52_run)},
        {8, px5_run, std::size(px5_run)},
        {9, px51_run, std::size(px51_run)},
        {10, ocean_bg_run, std::size(ocean_bg_run)},
        {12, px4_run, std::size(px4_run)},
        {13, px3_run, std::size(px3_run)},
        {14, px2_run, std::size(px2_run)},
        {15, px1_run, std::size(px1_run)},
        {16, stage_bg_run, std::size(stage_bg_run)},
        {18, earth_run, std::size(earth_run)},
        {19, stage_run, std::size(stage_run)},
        {20, water_run, std::size(water_run)},
        {21, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::UI, 22),
        level_overlay_run(OverlayLayer::Mask, 23),
        level_overlay_run(OverlayLayer::Pause, 24),
        level_overlay_run(OverlayLayer::OptionsBase, 25),
        level_overlay_run(OverlayLayer::Options, 26),
        level_overlay_run(OverlayLayer::Controls, 27),
        level_overlay_run(OverlayLayer::InputConfirm, 28),
    };
    // The broadphase extent reaches 641 units left of the layout and 199 above it.
    static const LayoutDesc desc = {.frame_index = 30,
                                    .width = 18976,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 18976,
                                    .bottom = 3008,
                                    .unbounded_scrolling = true,
                                    .layers = layers,
                                    .layer_count = std::size(layers),
                                    .include_sheet = sheet_4_2ES_include,
                                    .runs = runs,
                                    .run_count = std::size(runs),
                                    .containers = containers,
                                    .container_count = std::size(containers)};
    return desc;
}

void layout_init_4_2(Frames& f) { build_layout(f, layout_desc_4_2()); }
