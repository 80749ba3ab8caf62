// The sixteen sticker-book pages entered through the frame switch: the page's own layers under the
// nine frame layers, the counts per layer, telling rows of the scene and of the shared block, the
// sticker previews of "Sb1", the airship pair of "Sb4" and the 13 input-glyph triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/stickerbook_layouts.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

// The two page backgrounds.
FrameObject* create_StickerbookBg_1(double x, double y);
FrameObject* create_StickerbookBg_2(double x, double y);

namespace {

// Where a row placed at `v` stands: particle emitters, nine-patches, tile maps and sprite fonts
// keep only the whole part of their position.
double placed_at(const FrameObject* o, double v) {
    switch (object_type_info(o->get_type_id())->kind) {
        case ObjectKind::particles:
        case ObjectKind::nine_patch:
        case ObjectKind::tile_map:
        case ObjectKind::sprite_font: return std::trunc(v);
        default: return v;
    }
}

// A layer's instances in draw order, without the instances kept between frames.
std::vector<FrameObject*> placed_on(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

struct PageCase {
    int32_t page;
    int32_t width;
    int32_t left, top, bottom;
    int32_t sky;  // 0xRRGGBB
    std::vector<std::string> own_layers;
    std::vector<int32_t> own_counts;
    int32_t total;
};

const PageCase page_cases[] = {
    {1, 5760, -208, -263, 432, 0x81B9C2, {"Sky", "BG2", "BG", "Stage"}, {6, 28, 8, 0}, 412},
    {2, 640, -145, -217, 654, 0x596872, {"Sky", "BG2", "BG", "Stage"}, {13, 50, 6, 0}, 253},
    {3, 640, -49, -181, 856, 0x77B4BE, {"Sky", "BG2", "BG", "Stage"}, {8, 45, 7, 0}, 244},
    {4, 640, -105, -32, 432, 0x77B4BE, {"Sky", "BG2", "BG", "Stage"}, {3, 23, 11, 0}, 221},
    {5, 640, -460, -214, 485, 0x666699, {"Sky", "BG2", "Lava", "BG", "Stage", "Overlay"},
     {8, 41, 11, 3, 0, 8}, 255},
    {6, 640, -769, -378, 1283, 0x666699, {"Sky", "BG2", "BG", "Stage"}, {17, 61, 3, 0}, 265},
    {7, 640, -336, -48, 665, 0x81B9C2, {"Sky", "BG2", "BG", "Stage", "Water"},
     {5, 60, 5, 0, 5}, 259},
    {8, 640, -460, -214, 482, 0x666699, {"Sky", "BG2", "Lava", "BG", "Stage", "Overlay"},
     {8, 52, 10, 3, 0, 6}, 263},
    {9, 640, -1447, -1365, 1889, 0x789199, {"Sky", "BG2", "BG", "Stage", "Overlay"},
     {13, 38, 5, 0, 2}, 242},
    {10, 640, -1415, -1393, 1861, 0x78919B, {"Sky", "BG2", "BG", "Stage", "Water"},
     {9, 18, 7, 0, 7}, 225},
    {11, 640, -1415, -1393, 1861, 0x78919B, {"Sky", "BG2", "BG", "Stage"}, {7, 41, 5, 0}, 237},
    {12, 640, -399, -599, 939, 0x8BB99A, {"Sky", "BG2", "BG", "Stage", "Water", "Overlay"},
     {23, 72, 3, 0, 5, 1}, 288},
    {13, 640, -399, -599, 939, 0x8BB99A,
     {"Sky", "DistColor", "BG3", "BG2", "BG", "Stage", "Water", "Overlay"},
     {21, 0, 3, 61, 3, 0, 5, 7}, 284},
    {14, 640, -399, -599, 939, 0x8BB99A,
     {"Sky", "BG2", "Lava", "BG", "Stage", "Jelly", "Overlay"}, {16, 57, 20, 3, 0, 1, 9}, 290},
    {15, 640, -399, -599, 939, 0x35284F,
     {"Sky", "DistColor2", "BG4", "DistColor", "BG3", "BG2", "BG", "Stage", "Overlay", "Color"},
     {16, 0, 1, 0, 50, 9, 2, 0, 6, 0}, 268},
    {16, 640, -718, -58, 392, 0x201830,
     {"Sky", "BG4", "Bg5", "BG3", "BG2", "BG", "Stage", "Overlay", "Color"},
     {0, 69, 41, 52, 39, 2, 0, 0, 0}, 387},
};

// The frame layers T to T + 8, identical on every page.
struct FrameLayerRow {
    const char* name;
    bool visible;
    bool own_texture;
    int32_t background;  // 0xRRGGBB filled, or -1
    uint64_t effect_key;
    int32_t chain;
    int32_t params;
    int32_t count;  // instances at the start
};
const FrameLayerRow frame_layers[] = {
    {"Filter_ChrmA", false, true, 0xFFFFFF, 256, 16, 10, 0},
    {"Filter_Scanlines", false, false, -1, 0, 0, 0, 1},
    {"Filter_Vignette", false, false, -1, 0, 0, 0, 1},
    {"Filter_Noise", false, false, -1, 0, 0, 0, 1},
    {"Filter_HSL", false, false, 0xFFFFFF, 272, 17, 3, 0},
    {"Filter_Color", false, false, 0x482B00, 1, 0, 0, 0},
    {"Tools2", true, false, -1, 0, 0, 0, 17},
    {"Catalog", false, false, -1, 0, 0, 0, 151},
    {"Tools", true, false, -1, 0, 0, 0, 13},
};

struct StickerbookTest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        the_manager.frames = &f;
        s.state_load_requested = 0;
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    // As a tick's frame switch does, stopping before the sheet's first tick.
    void enter(int32_t page) {
        const int32_t frame = stickerbook_first_frame - 1 + page;
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame);
    }
    int32_t index_of(const char* name) { return f.layer_remap[layer_id_of_name(name)]; }
    std::vector<FrameObject*> on(const char* name) {
        const int32_t index = index_of(name);
        return index < 0 ? std::vector<FrameObject*>{} : placed_on(f.layer(index));
    }
};

TEST_F(StickerbookTest, EachPageHasItsLayersUnderTheFrameAndItsCountsPerLayer) {
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        const std::string name = "Sb" + std::to_string(c.page);
        EXPECT_EQ(frame_index_of_name(name.c_str()), 38 + c.page);
        enter(c.page);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, 360);
        EXPECT_EQ(f.grid_left, c.left);
        EXPECT_EQ(f.grid_top, c.top);
        EXPECT_EQ(f.grid_right, 5760);
        EXPECT_EQ(f.grid_bottom, c.bottom);
        EXPECT_FALSE(f.unbounded_scrolling);
        EXPECT_EQ(f.layout_effect_bits, 0u);
        EXPECT_EQ(s.included_sheets, (1u << sheet_Base) | (1u << sheet_DataSetup) |
                                         (1u << sheet_StickerbookES));

        const int32_t t = static_cast<int32_t>(c.own_layers.size());
        const int32_t previs = c.page == 1 ? 1 : 0;
        ASSERT_EQ(f.layer_count(), t + 9 + previs);
        int32_t total = 0;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            const Layer& l = f.layer(i);
            const std::string expected_name =
                i < t ? c.own_layers[i] : i < t + 9 ? frame_layers[i - t].name : "Previs";
            const int32_t expected_count =
                i < t ? c.own_counts[i] : i < t + 9 ? frame_layers[i - t].count : 186;
            EXPECT_EQ(text(l.name), expected_name);
            EXPECT_EQ(f.layer_remap[layer_id_of_name(expected_name.c_str())], i) << expected_name;
            // The lookup by name ignores case.
            std::string lower = expected_name;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            EXPECT_EQ(f.find_layer_index(RuntimeString(lower.c_str()), -7), i) << lower;
            const int32_t count = static_cast<int32_t>(placed_on(l).size());
            EXPECT_EQ(count, expected_count) << expected_name;
            total += count;
            EXPECT_EQ(l.parallax_x, 1.0);
            EXPECT_EQ(l.parallax_y, 1.0);
            EXPECT_EQ(l.scale_rate, 1.0);
        }
        EXPECT_EQ(total, c.total);
        int32_t remapped = 0;
        for (int32_t id = 0; id < layer_id_count; ++id) remapped += f.layer_remap[id] >= 0;
        EXPECT_EQ(remapped, f.layer_count());
        EXPECT_EQ(index_of("Previs"), c.page == 1 ? t + 9 : -1);
        EXPECT_TRUE(on("Stage").empty());

        const Layer& sky = f.layer(0);
        EXPECT_EQ(sky.background_alpha, 255);
        EXPECT_EQ(sky.background_red, (c.sky >> 16) & 0xFF);
        EXPECT_EQ(sky.background_green, (c.sky >> 8) & 0xFF);
        EXPECT_EQ(sky.background_blue, c.sky & 0xFF);
        EXPECT_NE(f.layer(index_of("BG")).force_own_texture, 0);
    }
}

TEST_F(StickerbookTest, FrameLayersHaveTheSameSettingsOnEveryPage) {
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        enter(c.page);
        const int32_t t = static_cast<int32_t>(c.own_layers.size());
        for (int32_t k = 0; k < 9; ++k) {
            const FrameLayerRow& e = frame_layers[k];
            SCOPED_TRACE(e.name);
            const Layer& l = f.layer(t + k);
            EXPECT_EQ(l.visible != 0, e.visible);
            EXPECT_EQ(l.opacity, 1.0f);
            EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
            if (e.background < 0) {
                EXPECT_EQ(l.background_alpha, 0);
            } else {
                EXPECT_EQ(l.background_alpha, 255);
                EXPECT_EQ(l.background_red, (e.background >> 16) & 0xFF);
                EXPECT_EQ(l.background_green, (e.background >> 8) & 0xFF);
                EXPECT_EQ(l.background_blue, e.background & 0xFF);
            }
            EXPECT_EQ(l.effect_key, e.effect_key);
            ASSERT_NE(l.effect_params, nullptr);
            EXPECT_EQ(l.effect_params->chain_id, e.chain);
            EXPECT_EQ(l.effect_params->used_count(), e.params);
            // Instances of hidden layers are off the visible layers until the layer is shown.
            for (FrameObject* o : placed_on(l)) {
                EXPECT_EQ((o->flags & flag_on_visible_layer) != 0, e.visible);
            }
        }
        // (parameter, position): the chromatic offsets at position 1, the HSL lightness.
        const Layer& chroma = f.layer(t);
        EXPECT_EQ(chroma.effect_params->get(1 | 0 << 16, -1.0), 2.0);
        EXPECT_EQ(chroma.effect_params->get(1 | 2 << 16, -1.0), -2.0);
        EXPECT_EQ(chroma.effect_params->get(1 | 8 << 16, -1.0), 1.0);
        EXPECT_EQ(f.layer(t + 4).effect_params->get(0 | 2 << 16, -1.0), 0.9);
    }
}

TEST_F(StickerbookTest, OwnLayerEffectsTintsAndTextures) {
    struct Setting {
        int32_t page;
        const char* layer;
        float opacity;
        bool own_texture;
        int32_t background;  // 0xRRGGBB filled, or -1
        uint64_t effect_key;
        int32_t chain;
        int32_t params;
        int32_t probe;  // position | index << 16
        double value;
    };
    const Setting settings[] = {
        {1, "BG2", 1.0f, true, -1, 0, 0, 0, 0, -1},
        {5, "Sky", 1.0f, false, 0x666699, 128, 8, 6, 0 | 2 << 16, 0.6},
        {6, "Sky", 1.0f, false, 0x666699, 128, 8, 6, 0 | 5 << 16, 1},
        {7, "Water", 1.0f, false, -1, 224, 14, 9, 0 | 7 << 16, 400},
        {9, "Sky", 1.0f, false, 0x789199, 0, 0, 0, 0, -1},
        {10, "Water", 1.0f, false, -1, 224, 14, 9, 0 | 8 << 16, 0.3},
        {12, "BG2", 1.0f, false, -1, 0, 0, 0, 0, -1},
        {12, "Water", 1.0f, false, -1, 240, 15, 12, 1 | 6 << 16, 180},
        {13, "DistColor", 0.4f, false, 0x203F34, 0, 0, 0, 0, -1},
        {13, "BG3", 1.0f, true, -1, 0, 0, 0, 0, -1},
        {13, "Water", 1.0f, false, -1, 240, 15, 12, 0 | 0 << 16, 0.9},
        {14, "Jelly", 1.0f, false, -1, 1, 0, 0, 0, -1},
        {15, "DistColor2", 0.2f, false, 0x330033, 1, 0, 0, 0, -1},
        {15, "DistColor", 0.3f, false, 0x330066, 1, 0, 0, 0, -1},
        {15, "Color", 0.3f, false, 0x330033, 1, 0, 0, 0, -1},
        {16, "Bg5", 1.0f, false, -1, 0, 0, 0, 0, -1},
        {16, "Color", 0.3f, false, 0x330033, 1, 0, 0, 0, -1},
    };
    for (const Setting& e : settings) {
        SCOPED_TRACE(testing::Message() << "Sb" << e.page << " " << e.layer);
        if (f.frame_index != 38 + e.page) enter(e.page);
        const int32_t index = index_of(e.layer);
        ASSERT_GE(index, 0);
        const Layer& l = f.layer(index);
        EXPECT_NE(l.visible, 0);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (e.background < 0) {
            EXPECT_EQ(l.background_alpha, 0);
        } else {
            EXPECT_EQ(l.background_alpha, 255);
            EXPECT_EQ(l.background_red, (e.background >> 16) & 0xFF);
            EXPECT_EQ(l.background_green, (e.background >> 8) & 0xFF);
            EXPECT_EQ(l.background_blue, e.background & 0xFF);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), e.params);
        if (e.params > 0) {
            EXPECT_EQ(l.effect_params->get(e.probe, -1.0), e.value);
        }
    }
}

// Every table row stands where it puts it, in row order on its layer, the frame's block and the
// rows after it included.
TEST_F(StickerbookTest, EveryLayerHoldsItsRowsInTableOrder) {
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        enter(c.page);
        const LayoutDesc& d = stickerbook_layout(c.page);
        std::map<int32_t, size_t> seen;  // layer index -> rows matched
        size_t rows = 0;
        for (int32_t r = 0; r < d.run_count; ++r) {
            const LayoutRun& run = d.runs[r];
            const std::vector<FrameObject*> got = placed_on(f.layer(run.layer));
            size_t& at = seen[run.layer];
            ASSERT_LE(at + run.count, got.size()) << "run " << r;
            for (size_t k = 0; k < run.count; ++k, ++at) {
                EXPECT_EQ(got[at]->x, placed_at(got[at], run.placements[k].x))
                    << "run " << r << " row " << k;
                EXPECT_EQ(got[at]->y, placed_at(got[at], run.placements[k].y))
                    << "run " << r << " row " << k;
            }
            rows += run.count;
        }
        EXPECT_EQ(static_cast<int32_t>(rows), c.total);
    }
}

struct Row {
    int32_t page;
    const char* layer;
    size_t at;  // draw order on the layer
    int32_t type;
    double x, y;
};

TEST_F(StickerbookTest, TellingRowsOfTheScenes) {
    const Row rows[] = {
        {1, "Sky", 0, type_Rain, 764, 163},
        {1, "BG2", 27, type_Scenery, 26, 96},
        {1, "BG", 0, type_GroundW1, -32, -32},
        {2, "Sky", 7, type_Boss1Tiles, -145, 181},
        {2, "BG", 5, type_WallDecal, 166, 181},
        {3, "Sky", 3, type_ParallaxBgW1A, 1023, 384},
        {3, "BG2", 0, type_Breakable, 199, 129},
        {4, "BG", 4, type_AirshipHull, 175, 102},
        {4, "BG", 9, type_Stage1AParticles, 653, 169},
        {4, "BG", 10, type_AirshipPanel, 175, 102},  // made after the block: front-most
        {5, "Lava", 0, type_LavaBand, 64, 320},
        {5, "Lava", 4, type_LavaSurface, 320, 317},
        {5, "Lava", 10, type_LavaEmbers, 320, 298},
        {6, "Sky", 16, type_Stage22Tiles, -611, 206},
        {6, "BG2", 60, type_ThemeDecor, 122, 540},
        {7, "Water", 0, type_CommonPanel, -64, 272},
        {7, "Water", 4, type_WaterSurface, -64, 240},
        {7, "BG", 0, type_GroundW1, -64, -48},
        {8, "Lava", 9, type_ThemeDecor, 477, 327},
        {8, "BG2", 3, type_SceneryProp, 495, -2},
        {9, "Sky", 8, type_DriftBgA, -1447, -1239},
        {9, "Overlay", 1, type_DriftBgB, -1221, -1337},
        {10, "BG2", 9, type_Stage44Tiles, -34, 113.999977112},
        {10, "Water", 6, type_CommonPanel, -64, 275},
        {11, "BG2", 26, type_CyclopsHead, 320, 373},
        {11, "BG2", 33, type_CyclopsFace, 317, 237},
        {12, "BG2", 29, type_AmbientCritter, 611, 324},
        {12, "Overlay", 0, type_DriftBgC, -317, -427},
        {13, "BG3", 2, type_FissureWall, 550, 65},
        {13, "BG2", 0, type_DriftBgC, -250, -599},
        {14, "Jelly", 0, type_JellyBlock, 192, 109},
        {14, "Overlay", 1, type_LightGlow, 535.72442627, 275.996643066},
        {15, "BG4", 0, type_Stage42TilesB, -192, 98},
        {15, "Overlay", 1, type_Stage42Particles, -101.445846558, -99.2212371826},
        {16, "BG4", 68, type_ParallaxBgW4C, -76, -58},
        {16, "BG3", 0, type_SceneryProp, 26, 251},
        {16, "BG2", 38, type_Breakable, 339, 91},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Sb" << r.page << " " << r.layer << " " << r.at);
        if (f.frame_index != 38 + r.page) enter(r.page);
        const std::vector<FrameObject*> got = on(r.layer);
        ASSERT_LT(r.at, got.size());
        EXPECT_EQ(got[r.at]->get_type_id(), r.type);
        EXPECT_EQ(got[r.at]->x, placed_at(got[r.at], r.x));
        EXPECT_EQ(got[r.at]->y, placed_at(got[r.at], r.y));
    }
}

TEST_F(StickerbookTest, TheBlockIsTheSameOnEveryPage) {
    struct BlockRow {
        const char* layer;
        size_t at;
        int32_t type;
        double x, y;
    };
    const BlockRow rows[] = {
        {"Filter_Scanlines", 0, type_CommonTilesC, -1, -1},
        {"Filter_Vignette", 0, type_StickerPageDecor, 0, 0},
        {"Filter_Noise", 0, type_StickerbookBg, -32, -32},
        {"Tools2", 0, type_ControlIcon, 501, 340},
        {"Tools2", 3, type_InputGlyph, 574, 340},  // in front of its icon
        {"Tools2", 12, type_StickerbookMap, 38, 303},
        {"Tools2", 16, type_InputGlyph, 544, 340},
        {"Catalog", 0, type_StickerbookTab, 960, 180},
        {"Catalog", 8, type_StickerbookTab, 320, 180},
        {"Catalog", 9, type_StickerSlot, 729, 90},
        {"Catalog", 107, type_UiIcon, 488, 56},
        {"Catalog", 129, type_CatalogPageMarker, 320, 37},
        {"Catalog", 150, type_StickerSlot, 584, 296},
        {"Tools", 0, type_StickerbookText, 126, 174},
        {"Tools", 11, type_InputGlyph, 316, 20},
        {"Tools", 12, type_StickerbookPage, 320, 180},
    };
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        enter(c.page);
        for (const BlockRow& r : rows) {
            SCOPED_TRACE(testing::Message() << r.layer << " " << r.at);
            const std::vector<FrameObject*> got = on(r.layer);
            ASSERT_LT(r.at, got.size());
            EXPECT_EQ(got[r.at]->get_type_id(), r.type);
            EXPECT_EQ(got[r.at]->x, r.x);
            EXPECT_EQ(got[r.at]->y, r.y);
        }
        std::map<int32_t, int32_t> catalog;
        for (FrameObject* o : on("Catalog")) {
            ++catalog[o->get_type_id()];
            // Every spread lies inside the extent, so inside the broadphase grid.
            EXPECT_GE(o->x, 0);
            EXPECT_LT(o->x, 5760);
        }
        EXPECT_EQ(catalog, (std::map<int32_t, int32_t>{{type_StickerbookTab, 9},
                                                       {type_StickerSlot, 123},
                                                       {type_UiIcon, 1},
                                                       {type_MenuText, 17},
                                                       {type_CatalogPageMarker, 1}}));
        // The page background: the stronger one up to "Sb9", the fainter one from "Sb10".
        const LayoutDesc& d = stickerbook_layout(c.page);
        int32_t backgrounds = 0;
        for (int32_t r = 0; r < d.run_count; ++r) {
            if (d.runs[r].layer != index_of("Filter_Noise")) continue;
            ASSERT_EQ(d.runs[r].count, 1u);
            EXPECT_EQ(d.runs[r].placements[0].create,
                      c.page <= 9 ? create_StickerbookBg_2 : create_StickerbookBg_1);
            ++backgrounds;
        }
        EXPECT_EQ(backgrounds, 1);
    }
}

// Every member of a group holds the whole group in slot order, the other slots empty.
void expect_group(const std::vector<FrameObject*>& group) {
    for (FrameObject* member : group) {
        for (size_t slot = 0; slot < frame_object_slots; ++slot) {
            EXPECT_EQ(member->children[slot], slot < group.size() ? group[slot] : nullptr)
                << "slot " << slot;
        }
    }
}

TEST_F(StickerbookTest, Sb1PairsEachPreviewWithAStickerAtItsPosition) {
    enter(1);
    const std::vector<FrameObject*> previs = on("Previs");
    ASSERT_EQ(previs.size(), 186u);
    EXPECT_NE(f.layer(index_of("Previs")).visible, 0);
    // Each preview stands near the catalogue slot holding its sticker: spot-check three.
    EXPECT_EQ(previs[0]->x, 729);
    EXPECT_EQ(previs[34]->x, 92);  // "StickerBGM000", the one preview in the first view
    EXPECT_EQ(previs[34]->y, 86);
    EXPECT_EQ(previs[92]->x, 961);
    for (size_t i = 0; i < 93; ++i) {
        SCOPED_TRACE(i);
        FrameObject* image = previs[i];
        FrameObject* sticker = previs[93 + i];
        ASSERT_EQ(image->get_type_id(), type_StickerImage);
        ASSERT_EQ(sticker->get_type_id(), type_Sticker);
        EXPECT_EQ(sticker->x, image->x);
        EXPECT_EQ(sticker->y, image->y);
        EXPECT_GT(image->x, 0);
        EXPECT_LT(image->x, 5760);
        expect_group({image, sticker});
    }
    // Destroying a sticker takes its preview and nothing else.
    previs[93 + 5]->destroy();
    EXPECT_NE(previs[5]->flags & flag_destroyed, 0u);
    EXPECT_EQ(previs[4]->flags & flag_destroyed, 0u);
    EXPECT_EQ(previs[93 + 4]->flags & flag_destroyed, 0u);
    EXPECT_EQ(f.destroy_queue.size(), 2u);
}

TEST_F(StickerbookTest, OnlySb1AndSb4LinkInstances) {
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        enter(c.page);
        int32_t linked = 0;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            for (FrameObject* o : placed_on(f.layer(i))) linked += o->children[0] != nullptr;
        }
        EXPECT_EQ(linked, c.page == 1 ? 186 : c.page == 4 ? 2 : 0);
    }
}

TEST_F(StickerbookTest, Sb4HullAndPanelAreDestroyedTogetherAndPairedAnewOnReentry) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enter(4);
        const std::vector<FrameObject*> bg = on("BG");
        ASSERT_EQ(bg.size(), 11u);
        FrameObject* hull = bg[4];
        FrameObject* panel = bg[10];
        ASSERT_EQ(hull->get_type_id(), type_AirshipHull);
        ASSERT_EQ(panel->get_type_id(), type_AirshipPanel);
        expect_group({hull, panel});
        const size_t queued = f.destroy_queue.size();
        (round == 0 ? panel : hull)->destroy();
        EXPECT_NE(hull->flags & flag_destroyed, 0u);
        EXPECT_NE(panel->flags & flag_destroyed, 0u);
        EXPECT_EQ(f.destroy_queue.size(), queued + 2);  // each queued exactly once
    }
}

TEST_F(StickerbookTest, ThirteenGlyphTriggersRunAfterEveryPlacement) {
    for (const PageCase& c : page_cases) {
        SCOPED_TRACE(testing::Message() << "Sb" << c.page);
        enter(c.page);
        const LayoutDesc& d = stickerbook_layout(c.page);
        EXPECT_EQ(d.frame_index, 38 + c.page);
        int32_t triggers = 0;
        for (int32_t r = 0; r < d.run_count; ++r) {
            for (size_t k = 0; k < d.runs[r].count; ++k) {
                const LayoutTrigger t = d.runs[r].placements[k].on_created;
                if (t == nullptr) continue;
                EXPECT_EQ(t, on_created_InputGlyph);
                ++triggers;
            }
        }
        EXPECT_EQ(triggers, 13);
        // The last trigger ran for the glyph "g5" on "Tools", even where the page places more
        // after the block ("Sb1", "Sb4").
        const std::vector<FrameObject*> tools = on("Tools");
        ASSERT_EQ(tools.size(), 13u);
        EXPECT_EQ(s.trigger_instance, tools[11]);
    }
}

TEST_F(StickerbookTest, Sb16CrowdRowsStandWithinTheirRows) {
    enter(16);
    struct Crowd {
        const char* layer;
        int32_t count;
        double left, right, top, bottom;
    };
    const Crowd rows[] = {
        {"BG4", 67, -6, 637, 218, 226},
        {"Bg5", 33, -31, 650, 226, 234},
        {"BG3", 31, -47, 688, 238, 259},
    };
    for (const Crowd& row : rows) {
        SCOPED_TRACE(row.layer);
        int32_t n = 0;
        for (FrameObject* o : on(row.layer)) {
            if (o->get_type_id() != type_NarvogCrowd) continue;
            ++n;
            EXPECT_GE(o->x, row.left);
            EXPECT_LE(o->x, row.right);
            EXPECT_GE(o->y, row.top);
            EXPECT_LE(o->y, row.bottom);
        }
        EXPECT_EQ(n, row.count);
    }
    // The strips come after the crowd rows, so in front of them.
    EXPECT_EQ(on("BG4").back()->get_type_id(), type_ParallaxBgW4C);
    EXPECT_EQ(on("Bg5").back()->get_type_id(), type_ParallaxBgW4C);
}

}  // namespace
