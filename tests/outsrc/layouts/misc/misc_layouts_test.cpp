// The layouts "Test Stage", "Animation Test", "Credits" and "DemoEnd", entered through the frame
// switch: frame settings, layers, instances per layer and type, the rows that tell the layout
// apart, container links and the order of the On created triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/misc_layouts.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

// The layout's own instances on a layer, back to front: the dictionary instances that the first
// layout of a run creates are kept between frames and left out.
std::vector<FrameObject*> placed_on(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

std::vector<FrameObject*> of_type(const Layer& layer, int32_t type) {
    std::vector<FrameObject*> out;
    for (FrameObject* o : placed_on(layer)) {
        if (o->type_id == type) out.push_back(o);
    }
    return out;
}

// The overlay set's run on a layer of the layout, plus the Sticker that the tail adds there
// for each of the set's sticker pictures.
int32_t overlay_count(const LayoutDesc& d, const Layer& layer) {
    int32_t n = 0;
    for (int32_t r = 0; r < d.run_count; ++r) {
        if (d.runs[r].layer == layer.index) n += static_cast<int32_t>(d.runs[r].count);
    }
    return n + static_cast<int32_t>(of_type(layer, type_StickerImage).size());
}

struct LayerRow {
    int32_t id;
    const char* name;
    double px, py;
    bool visible;
    float opacity;
    bool own_texture;
    int32_t background;  // 0xRRGGBB, -1 for none
    uint64_t effect_key;
    int32_t chain;
    int32_t count;  // instances the layout puts on the layer; -1: the level overlay set's run
};

struct LayoutCase {
    int32_t index;
    const char* name;
    const LayoutDesc& (*desc)();
    int32_t width, height, left, top, right, bottom;
    bool unbounded;
    uint32_t sheets;  // included sheet bits once the layout is built
    std::vector<LayerRow> layers;
};

constexpr uint32_t bit(int32_t sheet) { return 1u << sheet; }
constexpr float f32(double v) { return static_cast<float>(v); }

const std::vector<LayoutCase>& cases() {
    static const std::vector<LayoutCase> c = {
        {38, "Test Stage", layout_desc_Test_Stage, 6000, 1600, -652, -1125, 7052, 1899, true,
         bit(sheet_Base) | bit(sheet_DataSetup) | bit(sheet_Global),
         {
             {41, "Sky", 0, 0, true, 1, false, 0x788DA5, 0, 0, 1},
             {55, "PX7", 0.10000000149, 0.10000000149, true, 1, false, -1, 0, 0, 1},
             {46, "PX6", 0.40000000596, 0.40000000596, true, 1, false, -1, 0, 0, 3},
             {47, "PX5", 0.800000011921, 0.800000011921, true, 1, false, -1, 0, 0, 1},
             {48, "PX4", 0.850000023842, 0.850000023842, true, 1, false, -1, 0, 0, 2},
             {49, "PX3", 0.939999997616, 0.949999988079, true, 1, false, -1, 0, 0, 24},
             {50, "PX2", 0.959999978542, 0.97000002861, true, 1, false, -1, 0, 0, 13},
             {51, "PX1", 0.980000019073, 0.990000009537, true, 1, true, -1, 0, 0, 13},
             {9, "StageBG", 1, 1, true, 1, false, -1, 0, 0, 204},
             {52, "Smoke", 1, 1, true, 1, false, -1, 0, 0, 0},
             {56, "Lava", 1, 1, true, 1, true, -1, 0, 0, 15},
             {10, "Earth", 1, 1, true, 1, true, -1, 0, 0, 76},
             {11, "Stage", 1, 1, true, 1, true, -1, 0, 0, 487},
             {74, "Jelly", 1, 1, true, f32(0.7), false, -1, 1, 0, 4},
             {53, "Water", 1, 1, true, 1, false, -1, 0, 0, 0},
             {54, "Overlay", 1, 1, true, 1, false, -1, 0, 0, 68},
             {42, "Mask", 0, 0, true, f32(0.4), false, -1, 16, 1, -1},
             {43, "UI", 0, 0, true, 1, false, -1, 0, 0, -1},
             {44, "Pause", 0, 0, false, 1, false, -1, 0, 0, -1},
             {26, "Optionsbase", 0, 0, false, 1, false, -1, 0, 0, -1},
             {27, "Options", 0, 0, true, 1, true, -1, 0, 0, -1},
             {28, "Controls", 0, 0, true, 1, false, -1, 0, 0, -1},
             {29, "InputConfirm", 0, 0, false, 1, false, -1, 0, 0, -1},
         }},
        {55, "Animation Test", layout_desc_Animation_Test, 640, 360, -15, -192, 665, 380, false,
         bit(sheet_Animation_TestES),
         {{1, "Layer 0", 1, 1, true, 1, false, 0x000000, 0, 0, 36}}},
        {56, "Credits", layout_desc_Credits, 640, 9600, -641, -260, 1850, 9600, false,
         bit(sheet_DataSetup) | bit(sheet_CreditsES),
         {
             {5, "BG", 1, 0.5, true, 1, false, 0x021415, 0, 0, 143},
             {97, "Backing", 1, 1, true, 1, true, -1, 0, 0, 146},
             {21, "Floaties", 1, 1, true, 1, false, -1, 0, 0, 136},
             {98, "Credits", 1, 1, true, 1, false, -1, 0, 0, 98},
             {31, "Curtain", 1, 1, true, 1, false, -1, 0, 0, 2},
             {29, "InputConfirm", 0, 0, false, 1, false, -1, 0, 0, -1},
         }},
        {57, "DemoEnd", layout_desc_DemoEnd, 640, 360, -641, -203, 1496, 565, false,
         bit(sheet_Base) | bit(sheet_DataSetup) | bit(sheet_DemoEndES),
         {
             {1, "Layer 0", 1, 1, true, 1, false, 0xFFFFFF, 0, 0, 26},
             {31, "Curtain", 1, 1, true, 1, false, -1, 0, 0, 2},
         }},
    };
    return c;
}

struct MiscLayoutsTest : ::testing::Test {
    Frames& f = make_scene(0);
    void TearDown() override { make_scene(0); }
    // Enters the layout as a tick's frame switch does (the manager ends the current layout and
    // resets the state, the frame starts, pending instances are committed) and stops before the
    // sheet's first tick, so the checks see the layout as built.
    void enter(int32_t index) {
        ASSERT_TRUE(the_manager.set_frame(index));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, index);
        ASSERT_EQ(f.current_frame, frame_singleton(index));
    }
};

TEST_F(MiscLayoutsTest, FrameSettingsLayersAndCountsPerLayer) {
    for (const LayoutCase& c : cases()) {
        SCOPED_TRACE(c.name);
        enter(c.index);
        EXPECT_EQ(text(f.current_frame->name), c.name);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
        EXPECT_EQ(f.grid_left, c.left);
        EXPECT_EQ(f.grid_top, c.top);
        EXPECT_EQ(f.grid_right, c.right);
        EXPECT_EQ(f.grid_bottom, c.bottom);
        EXPECT_EQ(f.unbounded_scrolling, c.unbounded);
        EXPECT_EQ(f.layout_effect_bits, 0u);
        EXPECT_EQ(frame_state(f).included_sheets & sheet_bits_mask, c.sheets);

        const LayoutDesc& d = c.desc();
        ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c.layers.size()));
        int32_t remapped = 0;
        for (int32_t id = 0; id < layer_id_count; ++id) remapped += f.layer_remap[id] >= 0;
        EXPECT_EQ(remapped, f.layer_count());
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            const LayerRow& e = c.layers[static_cast<size_t>(i)];
            const Layer& l = f.layer(i);
            SCOPED_TRACE(e.name);
            EXPECT_EQ(text(l.name), e.name);
            EXPECT_EQ(f.layer_remap[e.id], i);
            EXPECT_EQ(l.index, i);
            EXPECT_EQ(l.parallax_x, e.px);
            EXPECT_EQ(l.parallax_y, e.py);
            EXPECT_EQ(l.scale_rate, 1.0);
            EXPECT_EQ(l.visible, e.visible ? 1 : 0);
            EXPECT_EQ(l.opacity, e.opacity);
            EXPECT_EQ(l.force_own_texture, e.own_texture ? 1 : 0);
            if (e.background < 0) {
                EXPECT_EQ(l.background_alpha, 0);
            } else {
                EXPECT_EQ(l.background_red, (e.background >> 16) & 0xFF);
                EXPECT_EQ(l.background_green, (e.background >> 8) & 0xFF);
                EXPECT_EQ(l.background_blue, e.background & 0xFF);
                EXPECT_EQ(l.background_alpha, 255);
            }
            EXPECT_EQ(l.effect_key, e.effect_key);
            ASSERT_NE(l.effect_params, nullptr);
            EXPECT_EQ(l.effect_params->chain_id, e.chain);
            EXPECT_EQ(l.effect_params->used_count(), 0);
            const int32_t expected = e.count >= 0 ? e.count : overlay_count(d, l);
            EXPECT_EQ(static_cast<int32_t>(placed_on(l).size()), expected);
        }
    }
}

TEST_F(MiscLayoutsTest, TestStageLayersKeepTheirSplitParallaxAndCaseFreeNames) {
    // "PX3" to "PX1" move at different horizontal and vertical rates, each a float.
    enter(38);
    EXPECT_EQ(static_cast<float>(f.layer(5).parallax_x), 0.94f);
    EXPECT_EQ(static_cast<float>(f.layer(5).parallax_y), 0.95f);
    EXPECT_NE(f.layer(5).parallax_x, f.layer(5).parallax_y);
    // Layer names compare without case: the lower-case b still has the id of "OptionsBase".
    EXPECT_EQ(f.find_layer_index(RuntimeString("OptionsBase"), -1), 19);
    EXPECT_EQ(f.get_layer_index(52, 0xffff), 9);   // "Smoke", empty
    EXPECT_EQ(f.get_layer_index(53, 0xffff), 14);  // "Water", empty
}

struct FrameTypeCount {
    int32_t frame;
    int32_t layer;
    int32_t type;
    int32_t count;
};

TEST_F(MiscLayoutsTest, InstancesPerTypeOnTheirLayers) {
    const FrameTypeCount rows[] = {
        {38, 0, type_CommonTilesD, 1},      {38, 2, type_FadeCover, 1},
        {38, 5, type_ThemeDecor, 21},       {38, 8, type_Breakable, 28},
        {38, 8, type_Scenery, 61},          {38, 8, type_JumpThruPlatform, 36},
        {38, 10, type_Lava, 7},             {38, 11, type_IceBlock, 29},
        {38, 11, type_Collectible, 5},      {38, 11, type_EarthBlock, 20},
        {38, 12, type_GroundFill, 55},      {38, 12, type_CartRailSegment, 98},
        {38, 12, type_Collectible, 15},     {38, 12, type_Beetle, 17},
        {38, 12, type_Pumpkin, 36},         {38, 12, type_CopterSoldier, 6},
        {38, 12, type_CopterParticles, 6},  {38, 12, type_Elevator, 2},
        {38, 12, type_AirshipPanel, 2},     {38, 12, type_CarvablePumpkin, 2},
        {38, 12, type_QuimboPlayer, 1},     {38, 13, type_JellyBlock, 2},
        {38, 15, type_CameraZone, 24},      {38, 15, type_InputGlyph, 14},
        {38, 15, type_LightGlow, 14},       {55, 0, type_InputGlyph, 7},
        {55, 0, type_MenuText, 9},          {55, 0, type_ControlBindingRow, 6},
        {55, 0, type_Beetle, 2},            {55, 0, type_CameraFocus, 1},
        {56, 0, type_StickerImage, 71},     {56, 0, type_Sticker, 71},
        {56, 1, type_MaskStrip, 146},       {56, 2, type_CreditsPortrait, 136},
        {56, 3, type_TitleArt, 18},         {56, 3, type_MenuText, 74},
        {56, 4, type_Curtain, 2},           {57, 0, type_CreditsPortrait, 14},
        {57, 0, type_MaskStrip, 8},         {57, 0, type_MenuText, 3},
    };
    int32_t current = -1;
    for (const FrameTypeCount& r : rows) {
        if (r.frame != current) enter(current = r.frame);
        EXPECT_EQ(static_cast<int32_t>(of_type(f.layer(r.layer), r.type).size()), r.count)
            << "frame " << r.frame << " layer " << r.layer << " type " << r.type;
    }
}

struct Point {
    double x, y;
};

// Every instance of one type on one layer, in placement order.
struct TellingRows {
    int32_t frame;
    int32_t layer;
    int32_t type;
    std::vector<Point> at;
};

TEST_F(MiscLayoutsTest, TellingRowsStandWhereTheLayoutPutsThem) {
    const std::vector<TellingRows> rows = {
        {38, 8, type_WarpPoint, {{3989, -51}}},
        {38, 11, type_GroundW1, {{12, 13}}},
        {38, 11, type_DirtW2, {{12, 13}}},
        {38, 11, type_DirtW3, {{12, 13}}},
        {38, 12, type_CommonTilemap, {{12, 13}}},
        {38, 12, type_GroundW2, {{12, 13}}},
        {38, 12, type_QuimboPlayer, {{3989, -37}}},
        {38, 12, type_CameraFocus, {{3988, -75}}},
        {38, 12, type_SpeedTimerEnd, {{5119, -37}}},
        {38, 12, type_MechaSuit, {{5268, -68}}},
        {38, 12, type_NarMobile, {{4955, 7}}},
        {38, 12, type_CarvablePumpkin, {{3682, 14}, {3682, 14}}},
        {38, 12, type_CopterSoldier,
         {{4524, -87}, {4746, -90}, {3645, 842}, {4655, -90}, {2444, 1426}, {2572, 1426}}},
        {38, 2, type_FadeCover, {{-652, -242}}},
        {38, 2, type_DriftBgW3, {{1747, -1125}}},
        {38, 15, type_CameraZone,
         {{2501, 737.5}, {1945.5, 849}, {-96, -21}, {1352, 549.5}, {2236, 25},
          {703.5, 40.1364135742}, {3768.5, 465}, {4043, 388}, {1966, 91}, {3626.5, 880.5},
          {1228, 1235}, {4555, 940}, {4604, 1155}, {5756, 621.5}, {5756, 814}, {5804, 1197},
          {5772, 1549}, {2348, 1229}, {2348, 1469}, {1628, 1341}, {6332, 93}, {5916, 205},
          {5420, -291}, {6508, -451}}},
        {55, 0, type_Beetle, {{238, -116}, {162, -116}}},
        {55, 0, type_ControlBindingRow, {{526, 91}, {113, 162}, {526, 221}, {526, 133},
                                         {526, 177}, {366, 56}}},
        {56, 0, type_OverlayFill, {{0, -87}}},
        {56, 3, type_QelmutLogo, {{320, 454}}},
        {56, 3, type_Camera, {{281, 165}}},
        {56, 3, type_CreditsDecorC, {{320, 8593}}},
        {56, 4, type_Curtain, {{1281, 0}, {-640, 0}}},
        {57, 0, type_CreditsPortrait,
         {{322, 202}, {322, 138}, {322, 180}, {322, 145}, {322, 199}, {322, 197}, {322, 185},
          {322, 152}, {322, 164}, {322, 221}, {322, 166}, {322, 188}, {322, 203}, {322, 213}}},
        {57, 0, type_MaskStrip,
         {{140, 34}, {500, 34}, {140, 325}, {500, 325}, {140, 384}, {500, 384}, {140, -22},
          {500, -22}}},
        {57, 0, type_MenuText, {{320, 100.5}, {320, 256}, {320, 277}}},
        {57, 1, type_Curtain, {{1280, 0}, {-640, 0}}},
    };
    int32_t current = -1;
    for (const TellingRows& r : rows) {
        if (r.frame != current) enter(current = r.frame);
        SCOPED_TRACE("frame " + std::to_string(r.frame) + " type " + std::to_string(r.type));
        std::vector<FrameObject*> got = of_type(f.layer(r.layer), r.type);
        ASSERT_EQ(got.size(), r.at.size());
        // A sprite font keeps only the whole part of its position.
        const bool whole = r.type == type_MenuText;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->x, whole ? std::trunc(r.at[i].x) : r.at[i].x) << i;
            EXPECT_EQ(whole ? std::trunc(got[i]->y) : got[i]->y,
                      whole ? std::trunc(r.at[i].y) : r.at[i].y)
                << i;
        }
    }
}

TEST_F(MiscLayoutsTest, TestStageLaysItsCartRailAsOneChain) {
    enter(38);
    std::vector<FrameObject*> rail = of_type(f.layer(12), type_CartRailSegment);
    ASSERT_EQ(rail.size(), 98u);
    // In configuration order: 1 at the rail's far right, 32 twice at the bottom right, 97 last.
    EXPECT_EQ(rail.front()->x, 5224);
    EXPECT_EQ(rail.front()->y, 543);
    EXPECT_EQ(rail[31]->x, 5499);
    EXPECT_EQ(rail[32]->x, 5549);
    EXPECT_EQ(rail[31]->y, 1125);
    EXPECT_EQ(rail[32]->y, 1125);
    EXPECT_EQ(rail.back()->x, 5174);
    EXPECT_EQ(rail.back()->y, 541);
}

TEST_F(MiscLayoutsTest, CreditTextsRunDownTheColumnWithTheTwoBlocksSideBySide) {
    enter(56);
    std::vector<FrameObject*> texts = of_type(f.layer(3), type_MenuText);
    ASSERT_EQ(texts.size(), 74u);
    EXPECT_EQ(texts.front()->y, 372);
    EXPECT_EQ(texts.back()->y, 8640);
    int32_t side_by_side = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(texts[i]->y, texts[i - 1]->y) << i;
        }
        if (texts[i]->y == 1204) {
            ++side_by_side;
            EXPECT_EQ(texts[i]->x, side_by_side == 1 ? 181 : 460);
        } else {
            EXPECT_EQ(texts[i]->x, 320) << i;
        }
    }
    EXPECT_EQ(side_by_side, 2);
}

// Every instance of every layout lies in the instance bounds, so none lands in an edge cell
// it does not belong to.
TEST_F(MiscLayoutsTest, EveryPlacementLiesInsideTheInstanceBounds) {
    for (const LayoutCase& c : cases()) {
        SCOPED_TRACE(c.name);
        enter(c.index);
        int32_t left_of_origin = 0;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            for (FrameObject* o : placed_on(f.layer(i))) {
                EXPECT_GE(o->x, c.left);
                EXPECT_LE(o->x, c.right);
                EXPECT_GE(o->y, c.top);
                EXPECT_LE(o->y, c.bottom);
                if (i < 16) left_of_origin += o->x < 0;
            }
        }
        if (c.index == 38) {
            EXPECT_EQ(left_of_origin, 73);
        }
    }
}

void expect_group(const std::vector<FrameObject*>& members, const char* what) {
    SCOPED_TRACE(what);
    for (FrameObject* m : members) {
        ASSERT_NE(m, nullptr);
        for (size_t slot = 0; slot < members.size(); ++slot) {
            EXPECT_EQ(m->children[slot], members[slot]) << "slot " << slot;
        }
    }
}

// The one instance of `type` at (x, y) on the layer.
FrameObject* find_at(Frames& f, int32_t layer, int32_t type, double x, double y) {
    FrameObject* found = nullptr;
    for (FrameObject* o : of_type(f.layer(layer), type)) {
        if (o->x == x && o->y == y) {
            EXPECT_EQ(found, nullptr) << "two of type " << type << " at " << x << "," << y;
            found = o;
        }
    }
    return found;
}

TEST_F(MiscLayoutsTest, AnimationTestCompletesThePlayerGroupAtThePlayer) {
    enter(55);
    std::vector<FrameObject*> all = placed_on(f.layer(0));
    ASSERT_EQ(all.size(), 36u);
    // The tail is the four front-most instances, in member order, at the player.
    const int32_t tail_types[] = {type_CameraFocus, type_SpeedTimerEnd, type_QuimboBox,
                                  type_QuimboBox2};
    for (size_t i = 0; i < 4; ++i) {
        FrameObject* o = all[32 + i];
        EXPECT_EQ(o->type_id, tail_types[i]);
        EXPECT_EQ(o->x, 359);
        EXPECT_EQ(o->y, -83);
    }
    FrameObject* player = find_at(f, 0, type_QuimboPlayer, 359, -83);
    expect_group({all[32], player, all[33], all[34], all[35]}, "player group");
    // The pad picture, placed later at the tab's position, is drawn in front of it.
    FrameObject* tab = find_at(f, 0, type_StickerbookTab, 320, 180);
    FrameObject* pad = find_at(f, 0, type_PadButton, 320, 180);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(pad, nullptr);
    EXPECT_LT(tab->z_key, pad->z_key);
}

TEST_F(MiscLayoutsTest, CreditsPairsEveryStickerPictureWithItsOwnSticker) {
    enter(56);
    std::vector<FrameObject*> bg = placed_on(f.layer(0));
    ASSERT_EQ(bg.size(), 143u);
    std::vector<FrameObject*> images = of_type(f.layer(0), type_StickerImage);
    ASSERT_EQ(images.size(), 71u);
    for (size_t i = 0; i < images.size(); ++i) {
        // The tail follows the main run: sticker i is the i-th of the 71 front-most instances.
        FrameObject* sticker = bg[72 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(sticker->type_id, type_Sticker);
        EXPECT_EQ(sticker->x, images[i]->x);
        EXPECT_EQ(sticker->y, images[i]->y);
        expect_group({images[i], sticker}, "sticker pair");
        EXPECT_EQ(images[i]->children[2], nullptr);
    }
}

// One container group of "Test Stage": members in slot order, each as type at (x, y) on layer.
struct Member {
    int32_t layer;
    int32_t type;
    double x, y;
};

TEST_F(MiscLayoutsTest, TestStageLinksItsContainerGroups) {
    enter(38);
    const std::vector<std::vector<Member>> groups = {
        {{12, type_AirshipSail, 2574, -354}, {11, type_Stage1ABreakable, 2569, -236}},
        {{12, type_Elevator, 1633, 798}, {12, type_Lift, 1623, 805}},
        {{12, type_Elevator, 1718, 805}, {12, type_Lift, 1718, 805}},
        {{12, type_WheelPlatform, 684, 1133}, {12, type_WheelSocket, 547, 1168},
         {12, type_SwitchBlock, 684, 1133}},
        {{12, type_AirshipHull, 694, -889}, {12, type_AirshipPanel, 2440, -276}},
        {{12, type_Cart, 2156, 183}, {12, type_DropThrough, 2112, 177},
         {12, type_CartSocket, 2136, 193}, {12, type_CartSwitch, 2156, 183}},
        {{15, type_DrillRocketGlow, 1417, -12}, {12, type_DrillRocket, 1421, -12}},
        {{12, type_CopterSoldier, 4524, -87}, {12, type_CopterParticles, 4525, -108}},
        {{12, type_GrappleAnchor2, 3209, -23}, {12, type_Mortar, 3206, 15}},
        {{12, type_CameraFocus, 3988, -75}, {12, type_QuimboPlayer, 3989, -37},
         {12, type_SpeedTimerEnd, 5119, -37}, {12, type_QuimboBox, -108, 204},
         {12, type_QuimboBox2, -108, 204}},
        {{12, type_NarMobile, 4955, 7}, {12, type_Stage32DecorB, 4936, 0},
         {12, type_Stage32Decor, 4982, 4}, {12, type_NarMobileBody, 4955, 7}},
        {{12, type_CopterSoldier, 4746, -90}, {12, type_CopterParticles, 4746, -90}},
        {{12, type_CopterSoldier, 3645, 842}, {12, type_CopterParticles, 3645, 842}},
        {{12, type_CopterSoldier, 4655, -90}, {12, type_CopterParticles, 4655, -90}},
        {{12, type_KnifeCook, 2828, 1549}, {12, type_ChefKnife, 2828, 1544}},
        {{12, type_CopterSoldier, 2444, 1426}, {12, type_CopterParticles, 2444, 1426}},
        {{12, type_CopterSoldier, 2572, 1426}, {12, type_CopterParticles, 2572, 1426}},
        {{12, type_PalaceCook, 2820, 1473}, {12, type_CarriedProp, 2820, 1477}},
        {{12, type_AirshipHull, 2348, -368}, {12, type_AirshipPanel, 2348, -368}},
        {{12, type_GrappleChain, -179, 57}, {12, type_GrappleMarker, -185, 229}},
        {{12, type_StickerImage, -144, 230}, {12, type_Sticker, -143, 259}},
        {{12, type_PipeEnemySight, 1842, 1476}, {12, type_PipeEnemy, 1845, 1475}},
        {{12, type_NaroSkull, -300, 108}, {12, type_NaroSkullPartner, -297, 107}},
        {{12, type_Stage34Hatch, 448, 1348}, {12, type_CyclopsEye, 147, 1341}},
        {{15, type_NarCook, 2486, 735}, {15, type_ThrownKnife, 2486, 730}},
    };
    for (size_t g = 0; g < groups.size(); ++g) {
        std::vector<FrameObject*> members;
        for (const Member& m : groups[g]) members.push_back(find_at(f, m.layer, m.type, m.x, m.y));
        expect_group(members, ("group " + std::to_string(g + 1)).c_str());
    }
    // The tail on "Stage", front-most, in the order its groups are completed.
    std::vector<FrameObject*> stage = placed_on(f.layer(12));
    ASSERT_EQ(stage.size(), 487u);
    const int32_t tail[] = {type_Elevator,        type_CopterParticles, type_CopterParticles,
                            type_CopterParticles, type_CopterParticles, type_CopterParticles,
                            type_AirshipPanel};
    for (size_t i = 0; i < std::size(tail); ++i) EXPECT_EQ(stage[480 + i]->type_id, tail[i]) << i;

    // The overlay set's three sticker pictures on "UI" each get a Sticker at their position.
    ASSERT_EQ(of_type(f.layer(17), type_StickerImage).size(), 3u);
    EXPECT_EQ(of_type(f.layer(17), type_Sticker).size(), 3u);
    for (FrameObject* image : of_type(f.layer(17), type_StickerImage)) {
        FrameObject* sticker = image->children[1];
        ASSERT_NE(sticker, nullptr);
        EXPECT_EQ(sticker->type_id, type_Sticker);
        EXPECT_EQ(sticker->x, image->x);
        EXPECT_EQ(sticker->y, image->y);
        expect_group({image, sticker}, "overlay sticker pair");
    }
}

// The On created triggers of a layout, in the order build_layout runs them: placements in run
// order, then the tail (whose members have none in these layouts).
std::vector<std::string> trigger_order(const LayoutDesc& d) {
    static const std::map<LayoutTrigger, std::string> names = {
#define TRIGGER_NAME(name) {on_created_##name, #name},
        CREATED_TRIGGER_TABLE(TRIGGER_NAME)
#undef TRIGGER_NAME
    };
    std::vector<std::string> out;
    for (int32_t r = 0; r < d.run_count; ++r) {
        for (size_t k = 0; k < d.runs[r].count; ++k) {
            LayoutTrigger t = d.runs[r].placements[k].on_created;
            if (t == nullptr) continue;
            auto it = names.find(t);
            out.push_back(it == names.end() ? "?" : it->second);
        }
    }
    return out;
}

std::vector<std::string> repeated(const std::string& name, int32_t n) {
    return std::vector<std::string>(static_cast<size_t>(n), name);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The triggers of the overlay set's runs, from the layer index `first` on.
std::vector<std::string> overlay_triggers(const LayoutDesc& d, int32_t first) {
    LayoutDesc tail = d;
    int32_t r = 0;
    while (r < d.run_count && d.runs[r].layer < first) ++r;
    tail.runs = d.runs + r;
    tail.run_count = d.run_count - r;
    return trigger_order(tail);
}

TEST_F(MiscLayoutsTest, OnCreatedTriggersRunInPlacementOrder) {
    const LayoutDesc& ts = layout_desc_Test_Stage();
    const std::vector<std::string> own = joined({
        {"Collectible"},
        repeated("Collectible", 4),
        {"DirtChunk", "Collectible", "to_layer_10", "Explosion"},
        repeated("Collectible", 15),
        {"SparkEffect", "Debris", "Mandragora", "DrillRocket", "random_turn", "select_Airship",
         "Narling", "ChefKnife", "DustPuff", "EffectPuff", "Droplet", "Droplet", "Narling",
         "QuimboDrill", "to_layer_9"},
        repeated("InputGlyph", 14),
    });
    const std::vector<std::string> overlay = overlay_triggers(ts, 16);
    EXPECT_EQ(trigger_order(ts), joined({own, overlay}));
    // The overlay set's glyphs: 3 on "UI", 2 on "Pause", 6 on "Options", 22 on "Controls" and
    // 2 on "InputConfirm"; 88 runs in all.
    EXPECT_EQ(overlay, repeated("InputGlyph", 35));
    EXPECT_EQ(trigger_order(ts).size(), 88u);

    EXPECT_EQ(trigger_order(layout_desc_Animation_Test()),
              joined({{"Mandragora", "Narling"}, repeated("InputGlyph", 7)}));
    const LayoutDesc& credits = layout_desc_Credits();
    EXPECT_EQ(trigger_order(credits), repeated("InputGlyph", 2));
    EXPECT_TRUE(trigger_order(layout_desc_DemoEnd()).empty());
}

TEST_F(MiscLayoutsTest, ReenteringTestStageRebuildsEverything) {
    enter(38);
    uint32_t first = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) first += placed_on(f.layer(i)).size();
    FrameObject* player = of_type(f.layer(12), type_QuimboPlayer).at(0);
    EXPECT_EQ(player->creation_number, 0);
    enter(38);
    uint32_t second = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) second += placed_on(f.layer(i)).size();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second, 1150u);
    player = of_type(f.layer(12), type_QuimboPlayer).at(0);
    EXPECT_EQ(player->creation_number, 0);
    EXPECT_EQ(player->children[0], find_at(f, 12, type_CameraFocus, 3988, -75));
}

}  // namespace
