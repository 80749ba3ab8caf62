// Layout "1-2" (frame 9): the second level of world 1, a swamp of brambles, jelly-blob coins and
// five water bodies, with three checkpoints, a door with its key lock and one Narling spawner.
// The rows are in layout_1_2_background.inc ("Sky" to "PX1"), layout_1_2_stage_bg.inc
// ("StageBG") and layout_1_2_playfield.inc ("Earth" to "Overlay"); the seven interface layers
// carry the level overlay set. Positions not fixed by the level were chosen within the layout's
// per-layer ranges (each .inc file says which ranges), with each type's configurations in order.
#include "outsrc/layouts/layout_1_2.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_1_2_creators.inc"

namespace {

// The "waterbg" effect at chain position 0: speed, speed_x, speed_y, intensity, frequency,
// angle, delta, intence, emboss.
constexpr LayoutEffectParam water_waterbg[] = {{0, 0, 0.1}, {0, 1, 0.3}, {0, 2, 0.3},
                                               {0, 3, 2},   {0, 4, 4},   {0, 5, 7},
                                               {0, 6, 180}, {0, 7, 400}, {0, 8, 0.3}};

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 109, .background_g = 167, .background_b = 175},
    {.id = 45, .name = "SkyMask", .parallax_x = 0, .parallax_y = 0},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842,
     .own_texture = true},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079,
     .own_texture = true},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861,
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG", .own_texture = true},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 14 << 4, .effect_chain = 14,
     .effect_params = water_waterbg,
     .effect_param_count = static_cast<int32_t>(std::size(water_waterbg))},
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

#include "outsrc/layouts/layout_1_2_background.inc"
#include "outsrc/layouts/layout_1_2_playfield.inc"
#include "outsrc/layouts/layout_1_2_stage_bg.inc"

// Groups in the placement order of their placed member: the spawner on "StageBG", the player
// and the two grapple target markers on "Stage", the sticker images of "UI" last.
const LayoutContainer* const containers[] = {&container_narling_spawner, &container_player,
                                             &container_grapple, &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_1_2() {
    // Layer 9 "Smoke" holds nothing; layers 14 to 20 hold the overlay set's runs.
    static const LayoutRun runs[] = {
        {0, sky_run, std::size(sky_run)},
        {1, sky_mask_run, std::size(sky_mask_run)},
        {2, px6_run, std::size(px6_run)},
        {3, px5_run, std::size(px5_run)},
        {4, px4_run, std::size(px4_run)},
        {5, px3_run, std::size(px3_run)},
        {6, px2_run, std::size(px2_run)},
        {7, px1_run, std::size(px1_run)},
        {8, stage_bg_run, std::size(stage_bg_run)},
        {10, earth_run, std::size(earth_run)},
        {11, stage_run, std::size(stage_run)},
        {12, water_run, std::size(water_run)},
        {13, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {.frame_index = 9,
                                    .width = 13000,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 13000,
                                    .bottom = 4226,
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

void layout_init_1_2(Frames& f) { build_layout(f, layout_desc_1_2()); }
