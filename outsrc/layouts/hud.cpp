// Layout "HUD" (frame 3): the master copy of the level overlay set over a small room. Its own
// layers are the dark "Sky" fill and "Stage" (tile map, camera zone, camera, player group); the
// six overlay layers hold the set's runs ("InputConfirm" is missing here, so is its run). The
// tail completes the player group (`SpeedTimerEnd` at `QuimboBox2`) and the three sticker pairs.
#include <iterator>

#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/small_layouts.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

namespace {

const LayoutLayer layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 39, .background_g = 37, .background_b = 44},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
};
static_assert(std::size(layers) == 8);

// Layer "Stage": the room, the camera and the player group.
const LayoutPlacement stage_run[] = {
    {create_CommonTilemap_1, 0, 0},
    {create_CameraZone_1029, 320, 180},
    {create_QuimboBox2_1, 126, 268},
    {create_QuimboBox_1, 126, 268},
    {create_QuimboDrill_1, 126, 268, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 119, 268},
    {create_Camera_1, 131, 237},
    {create_CameraFocus_1, 145, 237},
};
static_assert(std::size(stage_run) == 8);

}  // namespace

const LayoutDesc& hud_layout() {
    static const LayoutRun runs[] = {
        {1, stage_run, std::size(stage_run)},
        level_overlay_run(OverlayLayer::Mask, 2),
        level_overlay_run(OverlayLayer::UI, 3),
        level_overlay_run(OverlayLayer::Pause, 4),
        level_overlay_run(OverlayLayer::OptionsBase, 5),
        level_overlay_run(OverlayLayer::Options, 6),
        level_overlay_run(OverlayLayer::Controls, 7),
    };
    static const LayoutContainer* const containers[] = {&container_player, &container_sticker};
    static const LayoutDesc desc = {
        .frame_index = 3,
        .width = 640,
        .height = 360,
        .left = -641,
        .top = -199,
        .right = 1280,
        .bottom = 562,
        .unbounded_scrolling = false,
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

void layout_init_HUD(Frames& f) { build_layout(f, hud_layout()); }
