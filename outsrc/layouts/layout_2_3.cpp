// Layout "2-3" (frame 16): the second volcano level of world 2. From the start at (384, 2528)
// the level runs past jelly-sealed coins, knife cooks and soup pots, hanging chains with their
// doors, locks and explosives, three checkpoints (x 4374, 6669, 9056), a beetle field, a pumpkin
// patch and copter soldiers over seven lava pools, to the spawner field and the goal flag at
// x 10136. The rows are in layout_2_3_backdrop.inc ("Sky" to "PX1"), layout_2_3_stage_bg.inc
// ("StageBG") and layout_2_3_playfield.inc ("Lava" to "Overlay"); "Smoke" holds nothing, and
// "Mask" and the six interface layers carry the level overlay set. Positions the level does not
// fix were chosen within the layout's per-layer ranges (each .inc file says which).
// The tail: a knife for each of the 15 knife cooks (2 on "StageBG", 13 on "Stage") and particles
// for the 4 copter soldiers, in the order their groups were placed, the player's four partners
// and the grapple chain on "Stage", then the set's three sticker partners on "UI".
#include "outsrc/layouts/layout_2_3.h"

#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

#include "outsrc/layouts/layout_2_3_creators.inc"

namespace {

// The "warp" effect at chain position 0: freqX, freqY, ampX, ampY, speedX, speedY.
constexpr LayoutEffectParam px7_warp[] = {{0, 0, 80}, {0, 1, 50}, {0, 2, 0.6},
                                          {0, 3, 0.4}, {0, 4, 1},  {0, 5, 1}};
constexpr LayoutEffectParam px6_warp[] = {{0, 0, 120}, {0, 1, 90}, {0, 2, 0.7},
                                          {0, 3, 0.4}, {0, 4, 3},  {0, 5, 3}};

// Parallax values other than 0, 1 and 0.25 are single-precision values widened to double.
const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.25, .parallax_y = 0.25, .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = double{0.35f}, .parallax_y = double{0.35f},
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px7_warp,
     .effect_param_count = static_cast<int32_t>(std::size(px7_warp))},
    {.id = 46, .name = "PX6", .parallax_x = double{0.4f}, .parallax_y = double{0.4f},
     .effect_key = 8 << 4, .effect_chain = 8, .effect_params = px6_warp,
     .effect_param_count = static_cast<int32_t>(std::size(px6_warp))},
    {.id = 47, .name = "PX5", .parallax_x = double{0.45f}, .parallax_y = double{0.45f}},
    {.id = 48, .name = "PX4", .parallax_x = double{0.85f}, .parallax_y = double{0.85f}},
    {.id = 49, .name = "PX3", .parallax_x = double{0.94f}, .parallax_y = double{0.95f}},
    {.id = 50, .name = "PX2", .parallax_x = double{0.96f}, .parallax_y = double{0.97f},
     .own_texture = true},
    {.id = 51, .name = "PX1", .parallax_x = double{0.98f}, .parallax_y = double{0.99f},
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava"},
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
static_assert(std::size(layers) == 21);

#include "outsrc/layouts/layout_2_3_backdrop.inc"
#include "outsrc/layouts/layout_2_3_playfield.inc"
#include "outsrc/layouts/layout_2_3_stage_bg.inc"

// The groups are completed in the order of their earliest placed member, across containers: the
// two cooks of "StageBG", the spawner sets, the cooks and copter soldiers of "Stage" as they were
// placed, the player group, the grapple pair, the pot cooks of "Overlay", the sticker images.
const LayoutContainer* const containers[] = {
    &container_knife_cook, &container_narling_spawner, &container_copter_soldier,
    &container_player,     &container_grapple,         &container_nar_cook,
    &container_sticker};

}  // namespace

const LayoutDesc& layout_desc_2_3() {
    // Layer 9 "Smoke" holds nothing; layers 14 to 20 hold the overlay set's runs.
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
        {12, stage_run, std::size(stage_run)},
        {13, overlay_run, std::size(overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {.frame_index = 16,
                                    .width = 13000,
                                    .height = 3008,
                                    .left = -641,
                                    .top = -199,
                                    .right = 13000,
                                    .bottom = 3008,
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

void layout_init_2_3(Frames& f) { build_layout(f, layout_desc_2_3()); }
