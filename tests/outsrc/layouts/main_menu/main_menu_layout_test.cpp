// "Main Menu" entered through a frame switch: the 383 placements per layer and object type with
// their ranges, the rows whose positions are fixed at their exact place in the layer order, z and
// creation order, the visible flags of hidden layers, and the On created triggers run after the
// last placement. Frame settings and layers are rows of tests/outsrc/layouts/layouts_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

constexpr int32_t main_menu_frame = 1;
constexpr int32_t layer_count = 28;
constexpr int32_t placement_count = 383;

// "Slide2", "Slide1", "Start", "OptionsBase", "InputConfirm" and "QR" start hidden.
bool hidden_at_start(int32_t layer) {
    for (int32_t hidden : {7, 8, 20, 21, 24, 25}) {
        if (layer == hidden) return true;
    }
    return false;
}

struct TypeOnLayer {
    int32_t layer;
    int32_t type;
    int32_t count;
    double x_min, x_max, y_min, y_max;
};

struct TellingRow {
    int32_t number;  // among all placements, from 1
    int32_t layer;
    int32_t type;
    double x, y;
};

// Layer, object type, instances, x range, y range: every object type of every layer.
const TypeOnLayer types_on_layers[] = {
    {0, 445, 1, -190, -190, 50, 50},  // MainMenuTiles
    {0, 92, 3, -11, 501, 141, 201},  // TitleArt
    {0, 228, 2, 640, 727, 140, 270},  // ObjectType228
    {0, 229, 2, 0, 0, -34, 0},  // MenuBackdrop
    {1, 449, 1, 0, 0, 424, 424},  // MainMenuTilesB
    {1, 230, 2, 426, 572, 908, 934},  // ParallaxBgW1B
    {1, 21, 3, 0, 640, 720, 720},  // ScreenMask
    {1, 489, 1, -32, -32, 949, 949},  // Stage33Tiles
    {1, 35, 4, 44, 1157, 773, 858},  // Rain
    {1, 76, 1, 1060, 1060, 778, 778},  // Stage14OldDecor
    {2, 385, 1, 733, 733, 900, 900},  // Stage12Panel
    {3, 394, 7, 827, 1438, 888, 1298},  // ThemeDecor
    {3, 393, 2, 1100, 1394, 1017, 1048},  // GroundFill
    {3, 354, 2, 1239, 1423, 1027, 1053},  // WallDecal
    {3, 149, 1, 1008, 1008, 943, 943},  // Scenery
    {4, 149, 42, 29, 1750, 879, 1125},  // Scenery
    {4, 372, 7, 1099, 1648, 881, 921},  // SceneryProp
    {4, 332, 2, 1109, 1162, 1040, 1040},  // Tent
    {4, 537, 2, 392, 409, 994, 994},  // Wave
    {4, 258, 1, 131, 131, 1078, 1078},  // MainMenuDecorB
    {4, 92, 1, 320, 320, 362, 362},  // TitleArt
    {4, 404, 3, 1344, 1344, 883, 883},  // ObjectType404
    {4, 448, 1, 1344, 1344, 883, 883},  // ObjectType448
    {4, 168, 1, 1438, 1438, 977, 977},  // WeatherParticles
    {4, 139, 3, 1344, 1662, 935, 963},  // JumpThruPlatform
    {4, 2, 3, 1130, 1356, 918, 946},  // Breakable
    {4, 288, 1, 1185, 1185, 909, 909},  // CheckpointPost
    {4, 73, 1, 1312, 1312, 987, 987},  // Solid
    {5, 142, 1, 0, 0, 696, 696},  // GroundW1
    {5, 115, 1, 0, 0, 696, 696},  // ObjectType115
    {6, 463, 1, 0, 0, 696, 696},  // CommonTilemap
    {6, 115, 1, 0, 0, 696, 696},  // ObjectType115
    {6, 354, 4, 897, 1143, 993, 1121},  // WallDecal
    {6, 453, 1, 392, 392, 975, 975},  // QuimboActor
    {6, 218, 1, 320, 320, 180, 180},  // Camera
    {6, 149, 1, 1647, 1647, 878, 878},  // Scenery
    {6, 404, 3, 1344, 1344, 883, 883},  // ObjectType404
    {6, 372, 1, 1609, 1609, 1002, 1002},  // SceneryProp
    {7, 182, 2, 430, 585, 955, 987},  // Townsfolk
    {7, 130, 1, 488, 488, 974, 974},  // Mint
    {8, 267, 2, 471, 471, 980, 980},  // AirshipPart
    {8, 475, 13, 343, 570, 953, 1007},  // Collectible
    {8, 182, 3, 428, 609, 954, 989},  // Townsfolk
    {9, 475, 14, 343, 570, 953, 1007},  // Collectible
    {9, 267, 2, 473, 473, 983, 983},  // AirshipPart
    {10, 506, 1, 934, 934, 1056, 1056},  // Stage44Decor
    {10, 278, 2, 42, 64, 703, 703},  // WaterTiles
    {10, 375, 1, -32, -32, 992, 992},  // Water
    {10, 479, 2, -58, -54, 991, 991},  // WaterBody
    {10, 282, 1, 116, 116, 992, 992},  // WaterSurface
    {11, 21, 1, 0, 0, 0, 0},  // ScreenMask
    {13, 92, 9, -273.31262207, 320, 22.5, 327},  // TitleArt
    {13, 124, 1, -190, -190, 82, 82},  // ObjectType124
    {14, 92, 17, 122, 326, 105, 271},  // TitleArt
    {15, 21, 2, 0, 640, 0, 0},  // ScreenMask
    // ObjectType152
    {15, 152, 1, -0.00000148699996316, -0.00000148699996316, -69.9829788208, -69.9829788208},
    {16, 522, 14, 320, 320, 490, 573},  // CreditsPortrait
    {17, 272, 4, 142, 502, 461, 752},  // ObjectType272
    {18, 272, 12, 141, 503, 461, 895},  // ObjectType272
    {19, 100, 1, 391, 391, 440, 440},  // MainMenuWindow
    {19, 411, 1, 163, 163, 444, 444},  // ObjectType411
    {19, 263, 4, 316, 320, 444, 683},  // SaveSlotFrame
    {19, 23, 13, 218, 396, 424, 621},  // UIText
    {19, 247, 6, 210, 338, 457, 630},  // UiIcon
    {19, 480, 7, 191, 582, 419, 675},  // MenuText
    {19, 540, 5, 501, 577, 411, 697},  // InputGlyph
    {19, 498, 2, 501, 577, 697, 697},  // ControlIcon
    {20, 498, 2, 618, 640, 313, 341},  // ControlIcon
    {20, 480, 2, 566, 586, 305, 335},  // MenuText
    {20, 540, 2, 499, 519, 297, 325},  // InputGlyph
    {21, 148, 2, 225, 415, 53, 53},  // OptionsTab
    {21, 480, 2, 125, 316, 44, 44},  // MenuText
    {21, 126, 1, -20, -20, -20, -20},  // FadeCover
    {21, 161, 1, 320, 320, 180, 180},  // MenuWindow
    {21, 128, 1, -16, -16, -16, -16},  // OptionsBackdrop
    {22, 480, 15, 385, 430, 94, 448},  // MenuText
    {22, 247, 10, 254, 257, 97, 439},  // UiIcon
    {22, 155, 10, 281, 332, 217, 369},  // OptionsBar
    {22, 272, 4, 321, 331, -24, 381},  // ObjectType272
    {22, 301, 1, 136, 136, 52, 52},  // ObjectType301
    {22, 498, 4, 297, 452, 310, 325},  // ControlIcon
    {22, 540, 6, 179, 452, 310, 314},  // InputGlyph
    {23, 180, 9, 225, 415, 95, 271},  // ControlBindingRow
    {23, 480, 11, 196.5, 387, 93, 272.5},  // MenuText
    {23, 540, 22, 164, 488, 94, 315},  // InputGlyph
    {23, 498, 4, 282, 452, 310, 326},  // ControlIcon
    {24, 126, 1, -10, -10, -10, -10},  // FadeCover
    {24, 9, 1, 320, 320, -45, -45},  // ConfirmPrompt
    {24, 480, 1, 320, 320, -75.5, -75.5},  // MenuText
    {24, 540, 2, 267, 342, -36, -36},  // InputGlyph
    {24, 247, 2, 300, 374, -37, -37},  // UiIcon
    {25, 542, 1, 50, 50, -211, -211},  // MainMenuDecor
    {25, 480, 1, 206, 206, -159, -159},  // MenuText
    {25, 247, 1, 168, 168, -182, -182},  // UiIcon
    {26, 194, 2, -639, 1280, 0, 0},  // Curtain
    {26, 357, 1, 320, 320, 540, 540},  // ObjectType357
    {27, 470, 1, 604, 604, 324, 324},  // ObjectType470
};

// Placement number (1 to 383), layer, object type, position.
const TellingRow telling_rows[] = {
    {1, 0, 445, -190, 50},  // create_MainMenuTiles_1
    {7, 0, 229, 0, 0},  // create_MenuBackdrop_2
    {8, 0, 229, 0, -34},  // create_MenuBackdrop_1
    {102, 5, 142, 0, 696},  // create_GroundW1_1
    {104, 6, 463, 0, 696},  // create_CommonTilemap_8
    {110, 6, 453, 392, 975},  // create_QuimboActor_2
    {111, 6, 218, 320, 180},  // create_Camera_1
    {118, 7, 130, 488, 974},  // create_Mint_1
    {155, 10, 278, 42, 703},  // create_WaterTiles_2
    {156, 10, 375, -32, 992},  // create_Water_8
    {159, 10, 282, 116, 992},  // create_WaterSurface_1
    {161, 11, 21, 0, 0},  // create_ScreenMask_9
    {189, 15, 21, 640, 0},  // create_ScreenMask_1
    {191, 15, 21, 0, 0},  // create_ScreenMask_7
    {222, 19, 100, 391, 440},  // create_MainMenuWindow_1
    {224, 19, 263, 320, 444},  // create_SaveSlotFrame_3
    {225, 19, 263, 320, 530},  // create_SaveSlotFrame_4
    {226, 19, 263, 320, 616},  // create_SaveSlotFrame_2
    {254, 19, 263, 316, 683},  // create_SaveSlotFrame_1
    {261, 20, 498, 640, 313},  // create_ControlIcon_28
    {262, 20, 498, 618, 341},  // create_ControlIcon_29
    {263, 20, 480, 586, 305},  // create_MenuText_6
    {264, 20, 540, 519, 297},  // create_InputGlyph_17
    {265, 20, 480, 566, 335},  // create_MenuText_5
    {266, 20, 540, 499, 325},  // create_InputGlyph_19
    {267, 21, 148, 415, 53},  // create_OptionsTab_1
    {269, 21, 126, -20, -20},  // create_FadeCover_2
    {270, 21, 148, 225, 53},  // create_OptionsTab_2
    {271, 21, 161, 320, 180},  // create_MenuWindow_1
    {273, 21, 128, -16, -16},  // create_OptionsBackdrop_1
    {370, 24, 126, -10, -10},  // create_FadeCover_7
    {371, 24, 9, 320, -45},  // create_ConfirmPrompt_1
    {372, 24, 480, 320, -75.5},  // create_MenuText_72
    {373, 24, 540, 267, -36},  // create_InputGlyph_24
    {374, 24, 540, 342, -36},  // create_InputGlyph_25
    {377, 25, 542, 50, -211},  // create_MainMenuDecor_1
    {380, 26, 194, 1280, 0},  // create_Curtain_2
    {381, 26, 194, -639, 0},  // create_Curtain_1
    {382, 26, 357, 320, 540},  // create_ZoomZone_2
    {383, 27, 470, 604, 324},  // create_SaveIndicator_2
};

// Types whose instances the layout start set-up creates and keeps between frames; they are not
// placements of this layout.
constexpr int32_t dictionary_types[] = {320, 497, 458, 113, 420, 56};

bool is_dictionary(const FrameObject* o) {
    return std::find(std::begin(dictionary_types), std::end(dictionary_types),
                     o->get_type_id()) != std::end(dictionary_types);
}

// The layout's own instances on a layer, back to front.
std::vector<FrameObject*> placed_on(Layer& layer) {
    std::vector<FrameObject*> out;
    if (layer.instance_count == 0) return out;
    for (FrameObject* o = layer.back(); !layer.is_ring_end(o); o = o->prev_in_layer) {
        if (!is_dictionary(o)) out.push_back(o);
    }
    return out;
}

struct MainMenuLayoutTest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    // Enters the layout as a tick's frame switch does, and stops before the sheet's first tick;
    // the Main Menu sheet's start-of-layout blocks (which hide pages and pin what was placed)
    // are left out, so the checks see the layout as built.
    void enter_main_menu() {
        ASSERT_TRUE(enter_as_built(f, main_menu_frame, sheet_MainMenuES));
        ASSERT_EQ(f.frame_index, main_menu_frame);
    }
    void SetUp() override {
        the_manager.frames = &f;
        enter_main_menu();
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }

    // Placement number (from 1) of the first instance of each layer.
    std::vector<int32_t> first_numbers() const {
        std::vector<int32_t> first(layer_count + 1, 0);
        std::vector<int32_t> per_layer(layer_count, 0);
        for (const TypeOnLayer& t : types_on_layers) per_layer[t.layer] += t.count;
        first[0] = 1;
        for (int32_t i = 0; i < layer_count; ++i) first[i + 1] = first[i] + per_layer[i];
        return first;
    }
};

TEST_F(MainMenuLayoutTest, CountsAndRangesPerLayerAndObjectType) {
    int32_t total = 0;
    for (int32_t i = 0; i < layer_count; ++i) {
        std::map<int32_t, std::vector<const FrameObject*>> by_type;
        for (FrameObject* o : placed_on(f.layer(i))) by_type[o->get_type_id()].push_back(o);
        std::map<int32_t, const TypeOnLayer*> expected;
        for (const TypeOnLayer& t : types_on_layers) {
            if (t.layer == i) expected[t.type] = &t;
        }
        EXPECT_EQ(by_type.size(), expected.size()) << "object types on layer " << i;
        for (const auto& [type, instances] : by_type) {
            SCOPED_TRACE("layer " + std::to_string(i) + " type " + std::to_string(type));
            auto it = expected.find(type);
            ASSERT_NE(it, expected.end());
            const TypeOnLayer& t = *it->second;
            EXPECT_EQ(static_cast<int32_t>(instances.size()), t.count);
            auto [x0, x1] = std::minmax_element(instances.begin(), instances.end(),
                                                [](auto a, auto b) { return a->x < b->x; });
            auto [y0, y1] = std::minmax_element(instances.begin(), instances.end(),
                                                [](auto a, auto b) { return a->y < b->y; });
            EXPECT_EQ((*x0)->x, stands_at(*x0, t.x_min));
            EXPECT_EQ((*x1)->x, stands_at(*x1, t.x_max));
            EXPECT_EQ((*y0)->y, stands_at(*y0, t.y_min));
            EXPECT_EQ((*y1)->y, stands_at(*y1, t.y_max));
            total += static_cast<int32_t>(instances.size());
        }
    }
    EXPECT_EQ(total, placement_count);
    EXPECT_TRUE(placed_on(f.layer(12)).empty()) << "\"Black\" holds no instance";
}

TEST_F(MainMenuLayoutTest, TellingRowsAtTheirPlaceInTheLayerOrder) {
    std::vector<int32_t> first = first_numbers();
    EXPECT_EQ(first[layer_count], placement_count + 1);
    for (const TellingRow& row : telling_rows) {
        SCOPED_TRACE("placement " + std::to_string(row.number));
        std::vector<FrameObject*> placed = placed_on(f.layer(row.layer));
        size_t at = static_cast<size_t>(row.number - first[row.layer]);
        ASSERT_LT(at, placed.size());
        EXPECT_EQ(placed[at]->get_type_id(), row.type);
        EXPECT_EQ(placed[at]->x, stands_at(placed[at], row.x));
        EXPECT_EQ(placed[at]->y, stands_at(placed[at], row.y));
    }
}

TEST_F(MainMenuLayoutTest, PlacementOrderGivesZOrderCreationNumbersAndVisibleFlags) {
    std::map<int32_t, int32_t> created;  // per object type, in placement order
    for (int32_t i = 0; i < layer_count; ++i) {
        Layer& l = f.layer(i);
        uint32_t previous_key = 0;
        bool first = true;
        for (FrameObject* o : placed_on(l)) {
            SCOPED_TRACE("layer " + std::to_string(i) + " type " +
                         std::to_string(o->get_type_id()));
            if (!first) {
                EXPECT_GT(o->z_key, previous_key);
            }
            first = false;
            previous_key = o->z_key;
            EXPECT_EQ(o->creation_number, created[o->get_type_id()]++);
            EXPECT_EQ((o->flags & flag_on_visible_layer) != 0, !hidden_at_start(i));
            EXPECT_EQ(o->layer, &l);
        }
    }
    // Layer 4: three floaters, then the platform, all at one spot; the later over the earlier.
    std::vector<FrameObject*> stage_bg = placed_on(f.layer(4));
    const int32_t at_spot[] = {404, 404, 404, 448};
    for (size_t j = 0; j < std::size(at_spot); ++j) {
        const FrameObject* o = stage_bg[55 + j];  // placements 89 to 92
        EXPECT_EQ(o->get_type_id(), at_spot[j]);
        EXPECT_EQ(o->x, 1344.0);
        EXPECT_EQ(o->y, 883.0);
    }
}

TEST_F(MainMenuLayoutTest, OnCreatedTriggersRunAfterTheLastPlacement) {
    // Collectibles of layers 8 and 9, then the input glyphs of layers 19 to 24: the last trigger
    // ran for the glyph of placement 374, after the save notice of placement 383 existed.
    std::vector<FrameObject*> confirm = placed_on(f.layer(24));
    ASSERT_EQ(confirm.size(), 7u);
    EXPECT_EQ(frame_state(f).trigger_instance, confirm[4]);
    EXPECT_EQ(confirm[4]->get_type_id(), 540);
    EXPECT_EQ(f.event_depth, 0);
    int32_t collectibles = 0, glyphs = 0;
    for (int32_t i = 0; i < layer_count; ++i) {
        for (FrameObject* o : placed_on(f.layer(i))) {
            collectibles += o->get_type_id() == 475;
            glyphs += o->get_type_id() == 540;
        }
    }
    EXPECT_EQ(collectibles, 27);
    EXPECT_EQ(glyphs, 37);
    // No container links on this layout.
    for (int32_t i = 0; i < layer_count; ++i) {
        for (FrameObject* o : placed_on(f.layer(i))) {
            for (FrameObject* child : o->children) EXPECT_EQ(child, nullptr);
        }
    }
}

TEST_F(MainMenuLayoutTest, MenuScreensStayOnTheScreenWhileTheSceneScrollsPastTheLayoutEdge) {
    // Scrolling is unbounded here: a position left of and below the 1760 x 1080 layout is kept.
    f.set_scroll(-400.0, 1500.0);
    EXPECT_EQ(f.scroll_x, -400.0);
    EXPECT_EQ(f.scroll_y, 1500.0);
    // The options, controls, confirmation, curtain and save-notice layers (parallax 0) show the
    // screen's own rectangle; the menus layer moves with the layout, the scene backdrop at half
    // the rate.
    for (int32_t i : {11, 15, 21, 22, 23, 24, 26, 27}) {
        EXPECT_NEAR(f.layer(i).get_view_left(), 0.0f, 1.0f) << "layer " << i;
        EXPECT_NEAR(f.layer(i).get_view_top(), 0.0f, 1.0f) << "layer " << i;
    }
    EXPECT_NEAR(f.layer(19).get_view_left(), -720.0f, 1.0f);
    EXPECT_NEAR(f.layer(19).get_view_top(), 1320.0f, 1.0f);
    EXPECT_NEAR(f.layer(1).get_view_left(), -360.0f, 1.0f);
    EXPECT_NEAR(f.layer(1).get_view_top(), 1320.0f, 1.0f);
}

TEST_F(MainMenuLayoutTest, EnteringAgainStartsEveryLayerFresh) {
    f.layer(7).set_visible(true);
    f.layer(11).opacity = 1.0f;
    f.layer(12).background_red = 200;
    enter_main_menu();
    ASSERT_EQ(f.layer_count(), layer_count);
    EXPECT_EQ(f.layer(7).visible, 0);
    EXPECT_EQ(f.layer(11).opacity, 0.0f);
    EXPECT_EQ(f.layer(12).background_red, 14);
    int32_t total = 0;
    for (int32_t i = 0; i < layer_count; ++i) {
        total += static_cast<int32_t>(placed_on(f.layer(i)).size());
    }
    EXPECT_EQ(total, placement_count);
    EXPECT_EQ(placed_on(f.layer(0)).front()->creation_number, 0);
}

}  // namespace
