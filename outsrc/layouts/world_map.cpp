// "World Map" (frame 2): the map on which the player picks the next stage. Four world panels on
// "Base"; the scenery, the level nodes with their shadows, the locks and the map player on
// "Objects"; two foreground parallax strips; the hidden sub-screens (sticker-book page picker,
// cosmetics, play type, confirmation prompt), the map interface and the curtains.
//
// Positions of the scenery and of the path points between the stage nodes are not fixed by the
// map's design; they were chosen within the layout's ranges (world_map_objects.inc says how).
// Every other row is the authored position.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
#include "outsrc/layouts/world_map_creators.inc"

namespace {

// Parallax rates authored in single precision.
constexpr double parallax_1_2 = 1.20000004768;
constexpr double parallax_1_4 = 1.39999997616;

// Layer ids (the game-wide layer-name table): Base 33, Objects 34, PXMask 35, PXMask2 23,
// SBPageSelect 36, Cosmetics 37, MapUI 38, PlayType 39, InputConfirm 29, Curtain 31, MapUI2 40.
const LayoutLayer layers[] = {
    {.id = 33, .name = "Base", .has_background = true, .background_r = 39, .background_g = 51,
     .background_b = 52},
    {.id = 34, .name = "Objects", .own_texture = true},
    {.id = 35, .name = "PXMask", .parallax_x = parallax_1_2},
    {.id = 23, .name = "PXMask2", .parallax_x = parallax_1_4},
    {.id = 36, .name = "SBPageSelect", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 37, .name = "Cosmetics", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 38, .name = "MapUI", .parallax_x = 0},
    {.id = 39, .name = "PlayType", .parallax_x = 0, .visible = false},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 31, .name = "Curtain", .parallax_x = 0},
    {.id = 40, .name = "MapUI2", .parallax_x = 0},
};

// The four world panels (frames 0 to 3 of "Default", 727 apart) and one "World3" piece between
// the third and the fourth.
const LayoutPlacement base_run[] = {
    {create_StickerbookTab_11, 320, 185},
    {create_StickerbookTab_12, 1047, 185},
    {create_StickerbookTab_13, 1774, 185},
    {create_WorldMapScenery_8, 1820, 183},
    {create_StickerbookTab_14, 2501, 185},
    {create_ObjectType502_1, 6, 559},  // below the layout
};

const LayoutPlacement objects_run[] = {
#include "outsrc/layouts/world_map_objects.inc"
};

const LayoutPlacement pxmask_run[] = {
    {create_MaskStrip_53, 751, 181},
    {create_MaskStrip_53, 1631, 181},
    {create_MaskStrip_53, 2504, 181},
};

const LayoutPlacement pxmask2_run[] = {
    {create_MaskStrip_59, 740, 180},  {create_MaskStrip_59, 910, 180},
    {create_MaskStrip_59, 1768, 180}, {create_MaskStrip_59, 1938, 180},
    {create_MaskStrip_59, 2784, 180}, {create_MaskStrip_59, 2954, 180},
};

// The page picker: page n sits in column (n - 1) mod 4, row (n - 1) div 4 and is configuration
// 4 x column + row + 1; the cursor frame starts on page 1.
const LayoutPlacement page_select_run[] = {
    {create_StickerbookTab_16, 320, 180},  // "SBMenu"
    {create_PageIcon_1, 162, 86},          // row 0: columns 0, 1, 2, 3
    {create_PageIcon_5, 267, 86},
    {create_PageIcon_9, 372, 86},
    {create_PageIcon_13, 477, 86},
    {create_PageIcon_14, 477, 149},  // rows 1 to 3: columns 3, 2, 0, 1
    {create_PageIcon_10, 372, 149},
    {create_PageIcon_2, 162, 149},
    {create_PageIcon_6, 267, 149},
    {create_PageIcon_15, 477, 212},
    {create_PageIcon_11, 372, 212},
    {create_PageIcon_3, 162, 212},
    {create_PageIcon_7, 267, 212},
    {create_PageIcon_16, 477, 275},
    {create_PageIcon_12, 372, 275},
    {create_PageIcon_4, 162, 275},
    {create_PageIcon_8, 267, 275},
    {create_ObjectType279_1, 268, 149},
};

// The cosmetics picker: item tiles row by row (column 3 of row 0 is the character preview's),
// then the two previews and the grid marker over their tiles, and the player character.
const LayoutPlacement cosmetics_run[] = {
    {create_StickerbookTab_15, 320, 180},  // "CosMenu"
    {create_WardrobeSlot_14, 145, 105},    // "Hair00"
    {create_WardrobeSlot_22, 205, 105},    // "Hair01"
    {create_WardrobeSlot_23, 266, 105},    // "Hair09"
    {create_WardrobeSlot_3, 378, 105},     // "Cloak00"
    {create_WardrobeSlot_9, 437, 105},     // "Cloak01"
    {create_WardrobeSlot_19, 496, 105},    // "Cloak12"
    {create_WardrobeSlot_11, 145, 151},    // "Hair02"
    {create_WardrobeSlot_5, 205, 151},     // "Hair03"
    {create_WardrobeSlot_6, 266, 152},     // "Hair04"
    {create_WardrobeSlot_15, 322, 152},    // "Hair12"
    {create_WardrobeSlot_24, 378, 152},    // "Cloak02"
    {create_WardrobeSlot_17, 437, 151},    // "Cloak03"
    {create_WardrobeSlot_26, 496, 151},    // "Cloak04"
    {create_WardrobeSlot_21, 145, 197},    // "Hair05"
    {create_WardrobeSlot_12, 205, 197},    // "Hair06"
    {create_WardrobeSlot_7, 266, 199},     // "Hair07"
    {create_WardrobeSlot_20, 322, 199},    // "Hair08"
    {create_WardrobeSlot_25, 378, 199},    // "Cloak05"
    {create_WardrobeSlot_13, 437, 197},    // "Cloak06"
    {create_WardrobeSlot_1, 496, 197},     // "Cloak07"
    {create_WardrobeSlot_4, 145, 243},     // "Hair13"
    {create_WardrobeSlot_10, 205, 243},    // "Hair10"
    {create_WardrobeSlot_8, 266, 243},     // "Hair11"
    {create_WardrobeSlot_2, 322, 243},     // "Cloak08"
    {create_WardrobeSlot_16, 379, 243},    // "Cloak09"
    {create_WardrobeSlot_18, 437, 243},    // "Cloak10"
    {create_WardrobeSlot_27, 496, 243},    // "Cloak11"
    {create_ShopItem_17, 145, 105},        // preview "Hair00"
    {create_ShopItem_38, 377, 105},        // preview "Cloak00"
    {create_QuimboPlayer_3, 321, 103},     // in "Outro1"; the rest of its group comes in the tail
    {create_MapButtonPrompt_1, 266, 152},
};

// The map interface. Each glyph is placed after the prompt it sits on, the boss socket after the
// middle socket and each sticker image after its slot.
const LayoutPlacement map_ui_run[] = {
    {create_ControlIcon_15, 587, 49},   // "Confirm"
    {create_ControlIcon_4, 574, 23},    // "Back"
    {create_ControlIcon_21, 8, 350},    // "Stickerbook"
    {create_ControlIcon_20, 99, 350},   // "Cosmetics"
    {create_ControlIcon_30, 772, 492},  // "Flash"
    {create_ControlIcon_16, 781, 455},  // "TimeAttack"
    {create_MapCursor_1, 860, 471},
    {create_WorldMapDecor_2, -432, 36},  // banners, parked left
    {create_WorldMapDecor_1, -102, -3},
    {create_UiIcon_2, 87.498046875, 15.3051757812},  // "CoinUI"
    {create_UiIcon_1, 18.921875, 15.3051757812},     // "SkullCoinUI"
    {create_UiIcon_29, -159, 53},                    // "GoldKeyUI"
    {create_UiIcon_31, 656, 503},                    // "TimeGold"
    {create_UiIcon_32, 655, 538},                    // "TimeSilver"
    {create_UiIcon_30, 654, 573},                    // "TimeBronze"
    {create_UiIcon_36, 614, 491},                    // sticker slot 901
    {create_UiIcon_37, 604, 531},                    // sticker slot 902
    {create_UiIcon_35, 614, 569},                    // sticker slot 903
    {create_UIText_10, 96, 7},                       // "Gold"
    {create_UIText_2, 30, 7},                        // "SkullCoins"
    {create_UIText_1, -144, 45},                     // "Keys"
    {create_UIText_21, 599, 365},                    // "Number"
    {create_UIText_22, 590, 384},                    // "Level"
    {create_UIText_20, 579, 448},                    // "Time"
    {create_UIText_23, 589, 471},                    // "TimeAttack"
    {create_UIText_18, 669, 491},                    // gold par time
    {create_UIText_19, 669, 526},                    // "TimeSilver"
    {create_UIText_17, 669, 561},                    // "TimeBronze"
    {create_SkullCoinSocket_2, 637, 425},
    {create_SkullCoinSocket_5, 677, 425},
    {create_SkullCoinSocket_8, 717, 425},
    {create_SkullCoinSocket_10, 757, 425},
    {create_SkullCoinSocket_15, 797, 425},
    {create_SkullCoinSocket_16, 717, 425},  // "BossEmpty"
    {create_ObjectType470_2, 320, 338},
    {create_InputGlyph_4, 587, 49, on_created_InputGlyph},    // "G0"
    {create_InputGlyph_6, 574, 23, on_created_InputGlyph},    // "Select"
    {create_InputGlyph_7, 74, 333, on_created_InputGlyph},    // "G2"
    {create_InputGlyph_71, 781, 456, on_created_InputGlyph},  // "G7"
    {create_InputGlyph_15, 165, 333, on_created_InputGlyph},  // "Start"
    {create_StickerImage_78, 614, 491},                       // "1"
    {create_StickerImage_85, 605, 532},                       // "2"
    {create_StickerImage_80, 614, 569},                       // "3"
};

const LayoutPlacement play_type_run[] = {
    {create_WorldMapDecorB_1, 320, 163},
    {create_MenuText_59, 319, 142},  // "Casual Play"
    {create_MenuText_60, 319, 176},  // "Time Attack"
    {create_QuimboDrill_2, 207, 146, on_created_QuimboDrill},
};

const LayoutPlacement input_confirm_run[] = {
    {create_FadeCover_7, -10, -10},
    {create_ConfirmPrompt_1, 320, -45},  // parked above the view
    {create_MenuText_72, 320, -75.5},    // "Delete Profile?"
    {create_InputGlyph_24, 267, -36, on_created_InputGlyph},
    {create_InputGlyph_25, 342, -36, on_created_InputGlyph},
    {create_UiIcon_23, 300, -37},
    {create_UiIcon_24, 374, -37},
};

const LayoutPlacement curtain_run[] = {
    {create_Curtain_2, 1281, 0},
    {create_Curtain_1, -639, 0},
    {create_MapClearMarker_1, 13, -99, on_created_MapClearMarker},
};

const LayoutPlacement map_ui2_run[] = {
    {create_MenuText_32, 83, 61},  // speed-run timer
};

template <size_t N>
constexpr LayoutRun run(int32_t layer, const LayoutPlacement (&placements)[N]) {
    return {layer, placements, N};
}

const LayoutRun runs[] = {
    run(0, base_run),      run(1, objects_run),       run(2, pxmask_run),
    run(3, pxmask2_run),   run(4, page_select_run),   run(5, cosmetics_run),
    run(6, map_ui_run),    run(7, play_type_run),     run(8, input_confirm_run),
    run(9, curtain_run),   run(10, map_ui2_run),
};

// Containers, in the order their groups are completed: every level node with its shadow (the
// sheet reads the shadow through the node's slot 1 and the node through the shadow's slot 0),
// the player group on "Cosmetics", the three sticker pairs of the stage card.
const ContainerMember level_node_members[] = {
    {type_LevelNode, create_LevelNode_1},
    {type_LevelNodeBacking, create_ObjectType348_1},
};
const LayoutContainer level_node_container = {level_node_members,
                                              static_cast<int32_t>(std::size(level_node_members))};
const LayoutContainer* const containers[] = {&level_node_container, &container_player,
                                             &container_sticker};

const LayoutDesc world_map = {
    .frame_index = 2,
    .width = 6000,
    .height = 360,
    .left = -640,
    .top = -121,
    .right = 6000,
    .bottom = 1170,
    .unbounded_scrolling = false,
    .layers = layers,
    .layer_count = static_cast<int32_t>(std::size(layers)),
    .include_sheet = sheet_World_MapES_include,
    .runs = runs,
    .run_count = static_cast<int32_t>(std::size(runs)),
    .containers = containers,
    .container_count = static_cast<int32_t>(std::size(containers)),
};

}  // namespace

void layout_init_World_Map(Frames& f) { build_layout(f, world_map); }
