// Layout "DevMenu" (frame 37): the developer's jump menu, sprite-font lines over a teal fill.
// No instance belongs to a container group and none has an On created trigger.
#include <iterator>

#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/small_layouts.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/sheet_includes.h"

namespace {

const LayoutLayer layers[] = {
    {.id = 79, .name = "Root", .has_background = true, .background_r = 0, .background_g = 40,
     .background_b = 40},
    {.id = 80, .name = "Info"},
    {.id = 24, .name = "Menus"},
    {.id = 81, .name = "Stages"},
    {.id = 82, .name = "Stickerbook"},
};

// Layer "Root": the menu of lists and the sprite beside its first line.
const LayoutPlacement root_run[] = {
    {create_PatrolZone_79, 263, -7.34400009605e-06},
    {create_PatrolZone_53, 632, 22.0000152588},
    {create_ObjectType301_1, 27, 35},
    {create_DebugText_5, 31, 36},
    {create_DebugText_12, 31, 46},
    {create_DebugText_27, 31, 56},
};

// Layer "Info": fixed help lines.
const LayoutPlacement info_run[] = {
    {create_DebugText_60, 423, 342},
    {create_DebugText_61, 444, 11},
    {create_DebugText_81, 307, 33},
    {create_DebugText_82, 307, 57},
    {create_DebugText_83, 307, 67},
};

// Lists of layout names, one layer each; a line's text is the frame it requests.
const LayoutPlacement menus_run[] = {
    {create_DebugText_8, 120, 36},
    {create_DebugText_10, 120, 46},
    {create_DebugText_28, 120, 56},
    {create_DebugText_38, 120, 65.9506378174},
};

const LayoutPlacement stages_run[] = {
    {create_DebugText_7, 120, 46},
    {create_DebugText_9, 120, 56},
    {create_DebugText_25, 120, 66},
    {create_DebugText_37, 120, 76},
    {create_DebugText_40, 120, 86},
    {create_DebugText_42, 120, 96},
    {create_DebugText_44, 120, 106},
    {create_DebugText_46, 120, 116},
    {create_DebugText_48, 120, 126},
    {create_DebugText_50, 120, 136},
    {create_DebugText_13, 120, 146},
    {create_DebugText_15, 120, 156},
    {create_DebugText_17, 120, 166},
    {create_DebugText_18, 120, 176},
    {create_DebugText_19, 120, 186},
    {create_DebugText_20, 120, 196},
    {create_DebugText_21, 120, 206},
    {create_DebugText_22, 120, 216},
    {create_DebugText_23, 120, 226},
    {create_DebugText_24, 120, 236},
    {create_DebugText_29, 120, 246},
    {create_DebugText_30, 120, 256},
    {create_DebugText_31, 120, 266},
    {create_DebugText_32, 120, 276},
    {create_DebugText_33, 120, 286},
    {create_DebugText_34, 120, 296},
    {create_DebugText_35, 120, 306},
    {create_DebugText_36, 120, 316},
};

const LayoutPlacement stickerbook_run[] = {
    {create_DebugText_6, 120, 56},
    {create_DebugText_11, 120, 66},
    {create_DebugText_26, 120, 76},
    {create_DebugText_39, 120, 86},
    {create_DebugText_41, 120, 96},
    {create_DebugText_43, 120, 106},
    {create_DebugText_45, 120, 116},
    {create_DebugText_47, 120, 126},
    {create_DebugText_49, 120, 136},
    {create_DebugText_51, 120, 146},
    {create_DebugText_14, 120, 156},
    {create_DebugText_16, 119, 166},
};

const LayoutRun runs[] = {
    {0, root_run, std::size(root_run)},
    {1, info_run, std::size(info_run)},
    {2, menus_run, std::size(menus_run)},
    {3, stages_run, std::size(stages_run)},
    {4, stickerbook_run, std::size(stickerbook_run)},
};

const LayoutDesc desc = {
    .frame_index = 37,
    .width = 640,
    .height = 360,
    .left = 0,
    .top = 0,
    .right = 721,
    .bottom = 360,
    .unbounded_scrolling = false,
    .layers = layers,
    .layer_count = static_cast<int32_t>(std::size(layers)),
    .include_sheet = sheet_DevMenuES_include,
    .runs = runs,
    .run_count = static_cast<int32_t>(std::size(runs)),
};

}  // namespace

const LayoutDesc& dev_menu_layout() { return desc; }

void layout_init_DevMenu(Frames& f) { build_layout(f, desc); }
