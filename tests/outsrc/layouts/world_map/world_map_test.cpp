// The World Map layout entered through a frame switch: its layers, what each layer holds and in
// what order, the level-node, player and sticker container groups, and the On created triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/stubs/stand_in.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

using Calls = std::vector<std::string>;

// The On created triggers the layout ran, by name, in the order they ran.
Calls& created_triggers_run() {
    static Calls calls;
    return calls;
}
void record_created_trigger(CreatedTrigger trigger, FrameObject*) {
#define TRIGGER_NAME(name) \
    if (trigger == on_created_##name) created_triggers_run().push_back("on_created_" #name);
    CREATED_TRIGGER_TABLE(TRIGGER_NAME)
#undef TRIGGER_NAME
}

// The layout's own instances of a layer, back to front (the kept dictionary instances that the
// first layout of a run creates on layer 0 are left out).
std::vector<FrameObject*> placed(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

enum : int32_t {
    base, objects, pxmask, pxmask2, page_select, cosmetics, map_ui, play_type, input_confirm,
    curtain, map_ui2
};

struct WorldMapTest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override {
        the_manager.frames = &f;
        enter();
    }
    void TearDown() override {
        created_trigger_observer = nullptr;
        the_manager = saved_manager;
        make_scene(0);
    }

    // Enters frame 2 as a tick's frame switch does (the manager ends the current layout and
    // resets the state, the frame starts, pending instances are committed) and stops there, so
    // the checks see the layout as built, before the sheet's first tick moves the shadows.
    void enter() {
        stand_in_calls().clear();
        created_triggers_run().clear();
        created_trigger_observer = record_created_trigger;
        ASSERT_TRUE(the_manager.set_frame(2));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
    }
};

TEST_F(WorldMapTest, FrameSettingsAndElevenLayers) {
    EXPECT_EQ(f.frame_index, 2);
    EXPECT_EQ(f.width, 6000);
    EXPECT_EQ(f.height, 360);
    EXPECT_EQ(f.grid_left, -640);
    EXPECT_EQ(f.grid_top, -121);
    EXPECT_EQ(f.grid_right, 6000);
    EXPECT_EQ(f.grid_bottom, 1170);
    EXPECT_FALSE(f.unbounded_scrolling);
    EXPECT_EQ(f.layout_effect_bits, 0u);

    struct LayerCase {
        int32_t id;
        const char* name;
        double parallax_x, parallax_y;
        bool visible, own_texture;
    };
    const LayerCase cases[] = {
        {33, "Base", 1, 1, true, false},
        {34, "Objects", 1, 1, true, true},
        {35, "PXMask", 1.20000004768, 1, true, false},
        {23, "PXMask2", 1.39999997616, 1, true, false},
        {36, "SBPageSelect", 0, 0, false, false},
        {37, "Cosmetics", 0, 0, false, false},
        {38, "MapUI", 0, 1, true, false},
        {39, "PlayType", 0, 1, false, false},
        {29, "InputConfirm", 0, 0, false, false},
        {31, "Curtain", 0, 1, true, false},
        {40, "MapUI2", 0, 1, true, false},
    };
    ASSERT_EQ(f.layer_count(), 11);
    int32_t mapped = 0;
    for (int32_t id = 0; id < layer_id_count; ++id) mapped += f.layer_remap[id] != -1;
    EXPECT_EQ(mapped, 11);
    for (int32_t i = 0; i < 11; ++i) {
        const LayerCase& c = cases[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(l.name), c.name);
        EXPECT_EQ(f.layer_remap[c.id], i);
        EXPECT_EQ(l.parallax_x, c.parallax_x);
        EXPECT_EQ(l.parallax_y, c.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, c.visible);
        EXPECT_EQ(l.force_own_texture != 0, c.own_texture);
        EXPECT_EQ(l.opacity, 1.0f);
        EXPECT_EQ(l.effect_key, 0u);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, 0);
        // Only "Base" fills the view, with its slate colour.
        EXPECT_EQ(l.background_alpha, i == base ? 255 : 0);
    }
    EXPECT_EQ(f.layer(base).background_red, 39);
    EXPECT_EQ(f.layer(base).background_green, 51);
    EXPECT_EQ(f.layer(base).background_blue, 52);
}

TEST_F(WorldMapTest, EveryLayerHoldsItsInstancesByType) {
    struct CountCase {
        int32_t layer, type, count;
    };
    const CountCase cases[] = {
        {base, type_StickerbookTab, 4},      {base, type_WorldMapScenery, 1},
        {base, type_ShopMarker, 1},          {objects, type_WorldMapScenery, 559},
        {objects, type_WorldMapFollower, 1}, {objects, type_LevelNodeBacking, 186},
        {objects, type_MapLock, 4},          {objects, type_LevelNode, 186},
        {objects, type_WorldMapPlayer, 1},   {pxmask, type_MaskStrip, 3},
        {pxmask2, type_MaskStrip, 6},        {page_select, type_StickerbookTab, 1},
        {page_select, type_PageIcon, 16},    {page_select, type_PageSelectCursor, 1},
        {cosmetics, type_StickerbookTab, 1}, {cosmetics, type_WardrobeSlot, 27},
        {cosmetics, type_ShopItem, 2},       {cosmetics, type_QuimboPlayer, 1},
        {cosmetics, type_MapButtonPrompt, 1}, {cosmetics, type_CameraFocus, 1},
        {cosmetics, type_SpeedTimerEnd, 1},  {cosmetics, type_QuimboBox, 1},
        {cosmetics, type_QuimboBox2, 1},     {map_ui, type_ControlIcon, 6},
        {map_ui, type_WorldMapDecor, 2},     {map_ui, type_MapCursor, 1},
        {map_ui, type_UiIcon, 9},            {map_ui, type_UIText, 10},
        {map_ui, type_SkullCoinSocket, 6},   {map_ui, type_SaveIndicator, 1},
        {map_ui, type_InputGlyph, 5},        {map_ui, type_StickerImage, 3},
        {map_ui, type_Sticker, 3},           {play_type, type_WorldMapDecorB, 1},
        {play_type, type_MenuText, 2},       {play_type, type_QuimboDrill, 1},
        {input_confirm, type_FadeCover, 1},  {input_confirm, type_ConfirmPrompt, 1},
        {input_confirm, type_MenuText, 1},   {input_confirm, type_InputGlyph, 2},
        {input_confirm, type_UiIcon, 2},     {curtain, type_Curtain, 2},
        {curtain, type_MapClearMarker, 1},   {map_ui2, type_MenuText, 1},
    };
    std::map<int32_t, int32_t> per_layer;
    for (const CountCase& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(of_type(placed(f.layer(c.layer)), c.type).size()), c.count)
            << "layer " << c.layer << " type " << c.type;
        per_layer[c.layer] += c.count;
    }
    int32_t total = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(placed(f.layer(i)).size()), per_layer[i]) << "layer " << i;
        total += static_cast<int32_t>(placed(f.layer(i)).size());
    }
    EXPECT_EQ(total, 1067);
    EXPECT_EQ(per_layer[map_ui], 46);
}

// Rows whose creator and position the map's design fixes, by their place on their layer.
TEST_F(WorldMapTest, TellingRowsStandAtTheirPlaces) {
    struct RowCase {
        int32_t layer, index, type;
        double x, y;
    };
    const RowCase cases[] = {
        {base, 0, type_StickerbookTab, 320, 185},
        {base, 1, type_StickerbookTab, 1047, 185},
        {base, 2, type_StickerbookTab, 1774, 185},
        {base, 3, type_WorldMapScenery, 1820, 183},
        {base, 4, type_StickerbookTab, 2501, 185},
        {base, 5, type_ShopMarker, 6, 559},
        // "Objects": the map player's shadow after 48 scenery sprites, the node shadow after
        // 75, the locks after 287, 303, 351 and 355, then the nodes and the map player.
        {objects, 48, type_WorldMapFollower, 90, 233},
        {objects, 76, type_LevelNodeBacking, 90, 225},
        {objects, 289, type_MapLock, 931, 236},
        {objects, 306, type_MapLock, 283, 230},
        {objects, 355, type_MapLock, 1712, 174},
        {objects, 360, type_MapLock, 2425, 174},
        {objects, 557, type_LevelNode, 1146, 187},
        {objects, 558, type_LevelNode, 90, 223},    // the start
        {objects, 559, type_LevelNode, 137, 180},   // "1-1"
        {objects, 589, type_LevelNode, 2711, 133},  // "4-Boss", the last stage node
        {objects, 743, type_WorldMapPlayer, 91, 222},
        {pxmask, 0, type_MaskStrip, 751, 181},
        {pxmask2, 5, type_MaskStrip, 2954, 180},
        {page_select, 0, type_StickerbookTab, 320, 180},
        {page_select, 1, type_PageIcon, 162, 86},
        {page_select, 5, type_PageIcon, 477, 149},
        {page_select, 16, type_PageIcon, 267, 275},
        {page_select, 17, type_PageSelectCursor, 268, 149},
        {cosmetics, 0, type_StickerbookTab, 320, 180},
        {cosmetics, 1, type_WardrobeSlot, 145, 105},
        {cosmetics, 25, type_WardrobeSlot, 379, 243},
        {cosmetics, 28, type_ShopItem, 145, 105},
        {cosmetics, 29, type_ShopItem, 377, 105},
        {cosmetics, 30, type_QuimboPlayer, 321, 103},
        {cosmetics, 31, type_MapButtonPrompt, 266, 152},
        {map_ui, 6, type_MapCursor, 860, 471},
        {map_ui, 7, type_WorldMapDecor, -432, 36},
        {map_ui, 8, type_WorldMapDecor, -102, -3},
        {map_ui, 9, type_UiIcon, 87.498046875, 15.3051757812},
        {map_ui, 33, type_SkullCoinSocket, 717, 425},  // the boss socket over the middle one
        {map_ui, 34, type_SaveIndicator, 320, 338},
        {play_type, 0, type_WorldMapDecorB, 320, 163},
        {play_type, 1, type_MenuText, 319, 142},
        {play_type, 2, type_MenuText, 319, 176},
        {play_type, 3, type_QuimboDrill, 207, 146},
        {input_confirm, 0, type_FadeCover, -10, -10},
        {input_confirm, 1, type_ConfirmPrompt, 320, -45},
        {input_confirm, 2, type_MenuText, 320, -75.5},
        {curtain, 0, type_Curtain, 1281, 0},
        {curtain, 1, type_Curtain, -639, 0},
        {curtain, 2, type_MapClearMarker, 13, -99},
        {map_ui2, 0, type_MenuText, 83, 61},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " row " + std::to_string(c.index));
        const std::vector<FrameObject*> rows = placed(f.layer(c.layer));
        ASSERT_LT(static_cast<size_t>(c.index), rows.size());
        const FrameObject* o = rows[static_cast<size_t>(c.index)];
        EXPECT_EQ(o->type_id, c.type);
        EXPECT_EQ(o->x, stands_at(o, c.x));
        EXPECT_EQ(o->y, stands_at(o, c.y));
    }
}

TEST_F(WorldMapTest, PageIconsAndItemTilesFillTheirGrids) {
    // Page icons row by row: columns 0, 1, 2, 3 in the first row, 3, 2, 0, 1 in the others.
    const double column_x[] = {162, 267, 372, 477};
    const double row_y[] = {86, 149, 212, 275};
    const int32_t column_order[4][4] = {{0, 1, 2, 3}, {3, 2, 0, 1}, {3, 2, 0, 1}, {3, 2, 0, 1}};
    const std::vector<FrameObject*> pages = of_type(placed(f.layer(page_select)), type_PageIcon);
    ASSERT_EQ(pages.size(), 16u);
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t i = 0; i < 4; ++i) {
            const FrameObject* o = pages[static_cast<size_t>(4 * r + i)];
            EXPECT_EQ(o->x, column_x[column_order[r][i]]) << r << "," << i;
            EXPECT_EQ(o->y, row_y[r]) << r << "," << i;
        }
    }
    // 27 item tiles in 27 distinct cells of the 7 x 4 grid; the cell left free is the one at
    // column 3 of the first row, where the character preview stands.
    const std::vector<FrameObject*> tiles = of_type(placed(f.layer(cosmetics)), type_WardrobeSlot);
    ASSERT_EQ(tiles.size(), 27u);
    const double tile_x[] = {145, 205, 266, 322, 378, 437, 496};
    const double tile_y[] = {105, 151, 197, 243};
    std::vector<int32_t> cells;
    for (const FrameObject* o : tiles) {
        int32_t c = 0, r = 0;
        for (int32_t i = 0; i < 7; ++i) {
            if (std::abs(o->x - tile_x[i]) < std::abs(o->x - tile_x[c])) c = i;
        }
        for (int32_t i = 0; i < 4; ++i) {
            if (std::abs(o->y - tile_y[i]) < std::abs(o->y - tile_y[r])) r = i;
        }
        EXPECT_LE(std::abs(o->x - tile_x[c]) + std::abs(o->y - tile_y[r]), 2.0)
            << o->x << "," << o->y;
        cells.push_back(7 * r + c);
    }
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    EXPECT_EQ(std::find(cells.begin(), cells.end(), 3), cells.end());
}

TEST_F(WorldMapTest, EachGlyphAndStickerImageDrawsOverWhatItBelongsTo) {
    const std::vector<FrameObject*> ui = placed(f.layer(map_ui));
    const std::vector<FrameObject*> icons = of_type(ui, type_ControlIcon);
    for (FrameObject* glyph : of_type(ui, type_InputGlyph)) {
        // The prompt it sits on or beside: the nearest one, placed earlier.
        auto nearest = *std::min_element(icons.begin(), icons.end(), [&](auto* a, auto* b) {
            return std::abs(a->x - glyph->x) + std::abs(a->y - glyph->y) <
                   std::abs(b->x - glyph->x) + std::abs(b->y - glyph->y);
        });
        EXPECT_LT(nearest->z_key, glyph->z_key) << glyph->x << "," << glyph->y;
    }
    std::vector<FrameObject*> slots;
    for (FrameObject* o : of_type(ui, type_UiIcon)) {
        if (o->x > 600 && o->x < 620) slots.push_back(o);
    }
    ASSERT_EQ(slots.size(), 3u);
    const std::vector<FrameObject*> images = of_type(ui, type_StickerImage);
    ASSERT_EQ(images.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(slots[i]->z_key, images[i]->z_key);
        EXPECT_NEAR(slots[i]->x, images[i]->x, 1.0);
        EXPECT_NEAR(slots[i]->y, images[i]->y, 1.0);
    }
}

TEST_F(WorldMapTest, NodesAndSceneryStayWithinTheMapsRanges) {
    const std::vector<FrameObject*> objs = placed(f.layer(objects));
    auto range = [](const std::vector<FrameObject*>& list) {
        auto [lx, hx] = std::minmax_element(list.begin(), list.end(),
                                            [](auto* a, auto* b) { return a->x < b->x; });
        auto [ly, hy] = std::minmax_element(list.begin(), list.end(),
                                            [](auto* a, auto* b) { return a->y < b->y; });
        return std::vector<double>{(*lx)->x, (*hx)->x, (*ly)->y, (*hy)->y};
    };
    EXPECT_EQ(range(of_type(objs, type_LevelNode)), (std::vector<double>{90, 2714, 105, 290}));
    EXPECT_EQ(range(of_type(objs, type_WorldMapScenery)), (std::vector<double>{50, 2851, 27, 340}));
    // The 186 nodes come in one run, right before the map player; eight scenery sprites follow.
    for (size_t i = 557; i < 557 + 186; ++i) EXPECT_EQ(objs[i]->type_id, type_LevelNode) << i;
    for (size_t i = 744; i < 752; ++i) EXPECT_EQ(objs[i]->type_id, type_WorldMapScenery) << i;
    // Everything, on every layer, lies within the instance bounds, so every grid covers it.
    for (int32_t l = 0; l < f.layer_count(); ++l) {
        for (FrameObject* o : placed(f.layer(l))) {
            EXPECT_TRUE(o->x >= -640 && o->x <= 6000 && o->y >= -121 && o->y <= 1170)
                << "layer " << l << " at " << o->x << "," << o->y;
        }
    }
}

TEST_F(WorldMapTest, EveryLevelNodeIsLinkedWithItsShadow) {
    const std::vector<FrameObject*> objs = placed(f.layer(objects));
    const std::vector<FrameObject*> nodes = of_type(objs, type_LevelNode);
    const std::vector<FrameObject*> shadows = of_type(objs, type_LevelNodeBacking);
    ASSERT_EQ(nodes.size(), 186u);
    ASSERT_EQ(shadows.size(), 186u);
    // The one placed shadow pairs with the first placed node, 1056 left of it and 38 below.
    FrameObject* first = nodes[0];
    EXPECT_EQ(first->children[0], first);
    EXPECT_EQ(first->children[1], shadows[0]);
    EXPECT_EQ(shadows[0]->children[0], first);
    EXPECT_EQ(shadows[0]->children[1], shadows[0]);
    EXPECT_EQ(shadows[0]->x, 90);
    EXPECT_EQ(shadows[0]->y, 225);
    // The other 185 shadows were made in node order, at their nodes, in front of everything.
    for (size_t i = 1; i < 186; ++i) {
        SCOPED_TRACE(i);
        FrameObject* node = nodes[i];
        FrameObject* shadow = shadows[i];
        EXPECT_EQ(node->children[0], node);
        EXPECT_EQ(node->children[1], shadow);
        EXPECT_EQ(shadow->children[0], node);
        EXPECT_EQ(shadow->children[1], shadow);
        EXPECT_EQ(shadow->x, node->x);
        EXPECT_EQ(shadow->y, node->y);
        EXPECT_EQ(shadow, objs[751 + i]);
        EXPECT_EQ(node->children[2], nullptr);  // slots past the group stay untouched
    }
}

TEST_F(WorldMapTest, ThePlayerGroupAndTheStickerPairsAreCompletedInTheTail) {
    const std::vector<FrameObject*> cos = placed(f.layer(cosmetics));
    ASSERT_EQ(cos.size(), 36u);
    // After the placed members: CameraFocus, SpeedTimerEnd, QuimboBox, QuimboBox2 at (321, 103).
    const int32_t tail_types[] = {type_CameraFocus, type_SpeedTimerEnd, type_QuimboBox,
                                  type_QuimboBox2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cos[32 + i]->type_id, tail_types[i]);
        EXPECT_EQ(cos[32 + i]->x, 321);
        EXPECT_EQ(cos[32 + i]->y, 103);
    }
    FrameObject* player = cos[30];
    ASSERT_EQ(player->type_id, type_QuimboPlayer);
    FrameObject* const group[5] = {cos[32], player, cos[33], cos[34], cos[35]};
    for (FrameObject* member : group) {
        for (int32_t slot = 0; slot < 5; ++slot) EXPECT_EQ(member->children[slot], group[slot]);
    }

    const std::vector<FrameObject*> ui = placed(f.layer(map_ui));
    const std::vector<FrameObject*> images = of_type(ui, type_StickerImage);
    const std::vector<FrameObject*> stickers = of_type(ui, type_Sticker);
    ASSERT_EQ(stickers.size(), 3u);
    const double at[3][2] = {{614, 491}, {605, 532}, {614, 569}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui[43 + i], stickers[i]);  // the last three of "MapUI", each over its image
        EXPECT_EQ(images[i]->x, at[i][0]);
        EXPECT_EQ(images[i]->y, at[i][1]);
        EXPECT_EQ(stickers[i]->x, at[i][0]);
        EXPECT_EQ(stickers[i]->y, at[i][1]);
        EXPECT_EQ(images[i]->children[0], images[i]);
        EXPECT_EQ(images[i]->children[1], stickers[i]);
        EXPECT_EQ(stickers[i]->children[0], images[i]);
        EXPECT_EQ(stickers[i]->children[1], stickers[i]);
    }
}

TEST_F(WorldMapTest, TriggersRunInPlacementOrderAfterTheLinksAndTheMarkerIsLast) {
    const Calls& triggers = created_triggers_run();
    EXPECT_EQ(triggers, (Calls{"on_created_InputGlyph", "on_created_InputGlyph",
                               "on_created_InputGlyph", "on_created_InputGlyph",
                               "on_created_InputGlyph", "on_created_QuimboDrill",
                               "on_created_InputGlyph", "on_created_InputGlyph",
                               "on_created_MapClearMarker"}));
    // The trigger slot keeps the last instance a trigger ran for: the marker.
    FrameObject* marker = placed(f.layer(curtain))[2];
    EXPECT_EQ(frame_state(f).trigger_instance, marker);
    // The sheet: "World Map" with "DataSetup" and the base sheet, not "Global".
    const uint32_t sheets = frame_state(f).included_sheets;
    EXPECT_NE(sheets & (1u << sheet_World_MapES), 0u);
    EXPECT_NE(sheets & (1u << sheet_DataSetup), 0u);
    EXPECT_NE(sheets & (1u << sheet_Base), 0u);
    EXPECT_EQ(sheets & (1u << sheet_Global), 0u);
}

TEST_F(WorldMapTest, HiddenSubScreensHoldTheirInstancesOffTheVisibleLayers) {
    for (int32_t l : {page_select, cosmetics, play_type, input_confirm}) {
        for (FrameObject* o : placed(f.layer(l))) {
            EXPECT_EQ(o->flags & flag_on_visible_layer, 0u) << "layer " << l;
        }
    }
    for (FrameObject* o : placed(f.layer(map_ui))) EXPECT_NE(o->flags & flag_on_visible_layer, 0u);
}

TEST_F(WorldMapTest, ReenteringRebuildsTheLayoutAndItsLinks) {
    enter();
    EXPECT_EQ(f.frame_index, 2);
    ASSERT_EQ(f.layer_count(), 11);
    int32_t total = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        total += static_cast<int32_t>(placed(f.layer(i)).size());
    }
    EXPECT_EQ(total, 1067);
    const std::vector<FrameObject*> objs = placed(f.layer(objects));
    const std::vector<FrameObject*> nodes = of_type(objs, type_LevelNode);
    const std::vector<FrameObject*> shadows = of_type(objs, type_LevelNodeBacking);
    ASSERT_EQ(nodes.size(), 186u);
    EXPECT_EQ(nodes[0]->children[1], shadows[0]);
    EXPECT_EQ(nodes[185]->children[1], shadows[185]);
    EXPECT_EQ(shadows[185]->children[0], nodes[185]);
    // Creation numbers count from 0 again on every entry.
    EXPECT_EQ(nodes[0]->creation_number, 0);
    EXPECT_EQ(std::count(created_triggers_run().begin(), created_triggers_run().end(),
                         "on_created_MapClearMarker"),
              1);
}

}  // namespace
