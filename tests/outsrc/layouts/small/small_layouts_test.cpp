// The HUD, empty world and developer menu layouts, entered through the frame switch: layers and
// their settings, what each layer holds in placement order, the container links of the tail and
// the On created triggers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/small_layouts.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/frames/frame.h"
#include "runtime/manager/manager.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

bool is_dictionary(const FrameObject* o) {
    for (int32_t t : {320, 497, 458, 113, 420, 56}) {
        if (o->get_type_id() == t) return true;
    }
    return false;
}

// A layer's instances in placement order (back to front), without the dictionary instances that
// the first layout after a restart creates on layer 0.
std::vector<FrameObject*> placed(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if (!is_dictionary(o)) out.push_back(o);
    }
    return out;
}

struct LayoutCase {
    int32_t index;
    const char* frame_name;
    const LayoutDesc& (*desc)();
    std::vector<std::string> layers;  // names in index order
    std::vector<int32_t> counts;      // instances per layer, tail included
    int32_t total;
};

const LayoutDesc& empty_1() { return empty_world_layout(1); }
const LayoutDesc& empty_2() { return empty_world_layout(2); }
const LayoutDesc& empty_3() { return empty_world_layout(3); }
const LayoutDesc& empty_4() { return empty_world_layout(4); }

const std::vector<LayoutCase>& layout_cases() {
    static const std::vector<LayoutCase> cases = {
        {3, "HUD", hud_layout,
         {"Sky", "Stage", "Mask", "UI", "Pause", "OptionsBase", "Options", "Controls"},
         {0, 9, 1, 98, 29, 7, 50, 46}, 240},
        {4, "Empty W1", empty_1,
         {"Sky", "SkyMask", "PX6", "PX5", "PX4", "PX3", "PX2", "PX1", "StageBG", "Smoke", "Earth",
          "Stage", "Water", "Overlay", "Mask", "UI", "Pause", "OptionsBase", "Options",
          "Controls", "InputConfirm"},
         {8, 1, 1, 0, 0, 0, 0, 0, 1, 0, 2, 12, 0, 0, 1, 98, 29, 7, 50, 46, 7}, 263},
        {5, "Empty W2", empty_2,
         {"Sky", "PX7", "PX6", "PX5", "PX4", "PX3", "PX2", "PX1", "StageBG", "Smoke", "Lava",
          "Earth", "Stage", "Overlay", "Mask", "UI", "Pause", "OptionsBase", "Options",
          "Controls", "InputConfirm"},
         {3, 1, 27, 8, 0, 1, 1, 1, 10, 0, 10, 3, 13, 4, 1, 98, 29, 7, 50, 46, 7}, 320},
        {6, "Empty W3", empty_3,
         {"Sky", "PX7", "PX6", "PX5", "PX4", "PX3", "PX2", "PX1", "StageBG", "Smoke", "Earth",
          "Stage", "Overlay", "Mask", "UI", "Pause", "OptionsBase", "Options", "Controls",
          "InputConfirm"},
         {0, 1, 1, 1, 1, 2, 0, 1, 16, 0, 4, 13, 2, 1, 98, 29, 7, 50, 46, 7}, 280},
        {7, "Empty W4", empty_4,
         {"Sky", "PX7", "PX6", "PX5", "PX4", "PX3", "PX2", "PX1", "StageBG", "Smoke", "Earth",
          "Stage", "Water", "Overlay", "UI", "Mask", "Pause", "OptionsBase", "Options",
          "Controls", "InputConfirm"},
         {0, 7, 2, 0, 1, 2, 2, 1, 37, 0, 4, 13, 4, 2, 98, 1, 29, 7, 50, 46, 7}, 313},
        {37, "DevMenu", dev_menu_layout, {"Root", "Info", "Menus", "Stages", "Stickerbook"},
         {6, 5, 4, 28, 12}, 55},
    };
    return cases;
}

struct SmallLayoutsTest : ::testing::Test {
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        s.state_load_requested = 0;
        s.state_loaded = 0;
    }
    void TearDown() override { make_scene(0); }

    // Enters the frame as the switch does, without the tick's events (which move the player's
    // companions and the particles that follow the view): the layout as placed.
    void enter(int32_t index) {
        ASSERT_TRUE(the_manager.set_frame(index));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, index);
    }
    std::vector<FrameObject*> on(const char* layer_name) {
        const int32_t id = layer_id_of_name(layer_name);
        return id < 0 || f.layer_remap[id] < 0 ? std::vector<FrameObject*>{}
                                               : placed(f.layer(f.layer_remap[id]));
    }
};

TEST_F(SmallLayoutsTest, EachLayoutBuildsItsLayersAndPlacesItsInstancesLayerByLayer) {
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.frame_name);
        EXPECT_EQ(frame_index_of_name(c.frame_name), c.index);
        enter(c.index);
        ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c.layers.size()));
        ASSERT_EQ(c.counts.size(), c.layers.size());
        int32_t total = 0;
        int32_t remapped = 0;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            const Layer& layer = f.layer(i);
            EXPECT_EQ(text(layer.name), c.layers[i]);
            EXPECT_EQ(layer.index, i);
            // The id of each layer is its name's place in the game-wide table.
            EXPECT_EQ(f.layer_remap[layer_id_of_name(c.layers[i].c_str())], i) << c.layers[i];
            EXPECT_EQ(static_cast<int32_t>(placed(layer).size()), c.counts[i]) << c.layers[i];
            total += static_cast<int32_t>(placed(layer).size());
        }
        for (int32_t id = 0; id < layer_id_count; ++id) remapped += f.layer_remap[id] >= 0;
        EXPECT_EQ(remapped, f.layer_count());
        EXPECT_EQ(total, c.total);
    }
}

// Every placed instance stands where its table row puts it, in row order on its layer; the
// container step adds the tail at the end of its layers.
TEST_F(SmallLayoutsTest, PlacementOrderFollowsTheTablesRowForRow) {
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.frame_name);
        enter(c.index);
        const LayoutDesc& d = c.desc();
        std::map<int32_t, size_t> seen;  // layer index -> rows matched
        for (int32_t r = 0; r < d.run_count; ++r) {
            const LayoutRun& run = d.runs[r];
            const std::vector<FrameObject*> got = placed(f.layer(run.layer));
            size_t& at = seen[run.layer];
            ASSERT_LE(at + run.count, got.size()) << "run " << r;
            for (size_t k = 0; k < run.count; ++k, ++at) {
                EXPECT_EQ(got[at]->x, stands_at(got[at], run.placements[k].x)) << "run " << r << " row " << k;
                EXPECT_EQ(got[at]->y, stands_at(got[at], run.placements[k].y)) << "run " << r << " row " << k;
            }
        }
    }
}

TEST_F(SmallLayoutsTest, LayerSettingsAreTheStoredOnes) {
    struct Setting {
        int32_t frame;
        const char* layer;
        double parallax_x, parallax_y;
        bool visible;
        float opacity;
        bool own_texture;
        int32_t background;  // 0xRRGGBB, -1 none
        uint64_t effect_key;
        int32_t chain;
        int32_t params;
    };
    const Setting settings[] = {
        {3, "Sky", 0, 0, true, 1.0f, false, 0x27252C, 0, 0, 0},
        {3, "Stage", 1, 1, true, 1.0f, true, -1, 0, 0, 0},
        {3, "Mask", 0, 0, true, 0.4f, false, -1, 16, 1, 0},
        {3, "Pause", 0, 0, false, 1.0f, false, -1, 0, 0, 0},
        {3, "OptionsBase", 0, 0, false, 1.0f, false, -1, 0, 0, 0},
        {3, "Options", 0, 0, true, 1.0f, true, -1, 0, 0, 0},
        {3, "Controls", 0, 0, true, 1.0f, false, -1, 0, 0, 0},
        {4, "Sky", 0, 0, true, 1.0f, false, 0x6DA7AF, 0, 0, 0},
        {4, "PX6", 0.40000000596, 0.40000000596, true, 1.0f, false, -1, 0, 0, 0},
        {4, "PX3", 0.939999997616, 0.949999988079, true, 1.0f, false, -1, 0, 0, 0},
        {4, "PX1", 0.980000019073, 0.990000009537, true, 1.0f, true, -1, 0, 0, 0},
        {4, "Smoke", 1, 1, true, 0.75f, false, -1, 0, 0, 0},
        {4, "Water", 1, 1, true, 1.0f, false, -1, 224, 14, 9},
        {4, "InputConfirm", 0, 0, false, 1.0f, false, -1, 0, 0, 0},
        {5, "Sky", 0.25, 0.25, true, 1.0f, false, 0x666699, 0, 0, 0},
        {5, "PX7", 0.34999999404, 0.34999999404, true, 1.0f, false, -1, 128, 8, 6},
        {5, "PX6", 0.40000000596, 0.40000000596, true, 1.0f, false, -1, 128, 8, 6},
        {5, "PX2", 0.959999978542, 0.97000002861, true, 1.0f, false, -1, 0, 0, 0},
        {5, "Lava", 1, 1, true, 1.0f, false, -1, 0, 0, 0},
        {6, "Sky", 0, 0, true, 1.0f, false, 0x789199, 0, 0, 0},
        {6, "PX7", 0.0500000007451, 0.0500000007451, true, 1.0f, false, -1, 0, 0, 0},
        {6, "PX3", 0.850000023842, 0.850000023842, true, 1.0f, false, -1, 0, 0, 0},
        {6, "Earth", 1, 1, true, 1.0f, true, -1, 0, 0, 0},
        {7, "Sky", 0, 0, true, 1.0f, false, 0x8BB99A, 0, 0, 0},
        {7, "PX5", 0.449999988079, 0.449999988079, true, 1.0f, false, -1, 0, 0, 0},
        {7, "Water", 1, 1, true, 1.0f, false, -1, 240, 15, 12},
        {7, "Mask", 0, 0, true, 0.4f, false, -1, 16, 1, 0},
        {37, "Root", 1, 1, true, 1.0f, false, 0x002828, 0, 0, 0},
        {37, "Stickerbook", 1, 1, true, 1.0f, false, -1, 0, 0, 0},
    };
    for (const Setting& e : settings) {
        SCOPED_TRACE(testing::Message() << e.frame << " " << e.layer);
        enter(e.frame);
        const int32_t index = f.layer_remap[layer_id_of_name(e.layer)];
        ASSERT_GE(index, 0);
        const Layer& l = f.layer(index);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        EXPECT_EQ(l.visible != 0, e.visible);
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
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), e.params);
    }
}

TEST_F(SmallLayoutsTest, InstancesOfLayersHiddenAtStartAreNotOnAVisibleLayer) {
    struct Case {
        int32_t frame;
        const char* layer;
        bool on_visible;
    };
    const Case cases[] = {
        {3, "Pause", false},        {3, "OptionsBase", false}, {3, "UI", true},
        {3, "Controls", true},      {4, "InputConfirm", false}, {4, "Options", true},
        {7, "Pause", false},        {37, "Stages", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.layer);
        enter(c.frame);
        const std::vector<FrameObject*> got = on(c.layer);
        ASSERT_FALSE(got.empty());
        for (FrameObject* o : got) {
            EXPECT_EQ((o->flags & flag_on_visible_layer) != 0, c.on_visible);
        }
    }
}

TEST_F(SmallLayoutsTest, WaterAndWarpParametersSitUnderPositionAndIndex) {
    struct Param {
        int32_t frame;
        const char* layer;
        int32_t position, index;
        double value;
    };
    const Param params[] = {
        {4, "Water", 0, 0, 0.1}, {4, "Water", 0, 6, 180}, {4, "Water", 0, 8, 0.3},
        {5, "PX7", 0, 0, 80},    {5, "PX7", 0, 5, 1},     {5, "PX6", 0, 2, 0.7},
        {5, "PX6", 0, 4, 3},     {7, "Water", 0, 0, 0.9}, {7, "Water", 0, 2, 0.8},
        {7, "Water", 1, 0, 0.1}, {7, "Water", 1, 7, 400}, {7, "Water", 1, 8, 0.3},
    };
    for (const Param& p : params) {
        SCOPED_TRACE(testing::Message() << p.frame << " " << p.layer << " " << p.position << ","
                                        << p.index);
        if (f.frame_index != p.frame) enter(p.frame);
        const Layer& l = f.layer(f.layer_remap[layer_id_of_name(p.layer)]);
        EXPECT_EQ(l.effect_params->get(p.position | p.index << 16, -1.0), p.value);
    }
}

TEST_F(SmallLayoutsTest, FrameSettingsAndMissingLayers) {
    struct Frame {
        int32_t index, width, height, left, top, right, bottom;
        bool unbounded;
    };
    const Frame frames[] = {
        {3, 640, 360, -641, -199, 1280, 562, false},
        {4, 13000, 3008, -641, -199, 13000, 3008, true},
        {5, 13000, 3008, -641, -199, 13000, 3008, true},
        {6, 13000, 3008, -641, -199, 13000, 3028, true},
        {7, 13000, 3008, -1098, -421, 13182, 3921, true},
        {37, 640, 360, 0, 0, 721, 360, false},
    };
    for (const Frame& e : frames) {
        SCOPED_TRACE(e.index);
        enter(e.index);
        EXPECT_EQ(f.width, e.width);
        EXPECT_EQ(f.height, e.height);
        EXPECT_EQ(f.grid_left, e.left);
        EXPECT_EQ(f.grid_top, e.top);
        EXPECT_EQ(f.grid_right, e.right);
        EXPECT_EQ(f.grid_bottom, e.bottom);
        EXPECT_EQ(f.unbounded_scrolling, e.unbounded);
        EXPECT_EQ(f.layout_effect_bits, 0u);
    }
    // "Empty W3" has neither "Water" nor "Lava"; the HUD has no "InputConfirm".
    enter(6);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Water")], -1);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("Lava")], -1);
    enter(3);
    EXPECT_EQ(f.layer_remap[layer_id_of_name("InputConfirm")], -1);
}

struct Row {
    int32_t frame;
    const char* layer;
    size_t at;  // placement order on the layer
    int32_t type;
    double x, y;
};

TEST_F(SmallLayoutsTest, TellingRowsHaveTheirTypeAndPosition) {
    const Row rows[] = {
        {3, "Stage", 0, type_CommonTilemap, 0, 0},
        {3, "Stage", 5, type_QuimboPlayer, 119, 268},
        {3, "Stage", 7, type_CameraFocus, 145, 237},
        {3, "Stage", 8, type_SpeedTimerEnd, 126, 268},  // tail, at QuimboBox2, not the player
        {3, "UI", 94, type_MenuText, 83, 61},
        {3, "UI", 95, type_Sticker, 459, 151},
        {3, "UI", 97, type_Sticker, 236, 156},
        {3, "Mask", 0, type_ScreenMask, 0, 0},
        {4, "Sky", 3, type_Collectible, -127.588691711, -40.8260192871},
        {4, "StageBG", 0, type_ObjectType325, -116, -8},
        {4, "Stage", 9, type_CameraFocus, -47.8498764038, -6.31451034546},
        {4, "Stage", 10, type_SpeedTimerEnd, -53, 18},
        {4, "Stage", 11, type_GrappleChain, -94, 15},
        {5, "PX6", 26, type_LightGlow, 5491, 1157},
        {5, "StageBG", 4, type_WarpPoint, 403, 801},
        {5, "Lava", 2, type_ObjectType536, -448, 2648},
        {5, "Stage", 12, type_GrappleChain, 319.159667969, 723.826965332},
        {6, "PX7", 0, type_CommonTilesD, -229.260375977, 135.329650879},
        {6, "StageBG", 10, type_Checkpoint, -61, 1404},
        {6, "Stage", 6, type_CameraFocus, 326, 1322},
        {7, "PX3", 0, type_ObjectType255, -1098, -421},
        {7, "StageBG", 36, type_Scenery, 390, 1537},
        {7, "Water", 3, type_WaterTiles, 0, 0},
        {7, "InputConfirm", 4, type_InputGlyph, 342, -36},
        {37, "Root", 0, type_PatrolZone, 263, -7.34400009605e-06},
        {37, "Menus", 3, type_DebugText, 120, 65.9506378174},
        {37, "Stickerbook", 11, type_DebugText, 119, 166},
    };
    int32_t entered = -1;  // each layout is entered afresh: earlier tests may have changed it
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.frame << " " << r.layer << " " << r.at);
        if (entered != r.frame) enter(entered = r.frame);
        const std::vector<FrameObject*> got = on(r.layer);
        ASSERT_LT(r.at, got.size());
        EXPECT_EQ(got[r.at]->get_type_id(), r.type);
        EXPECT_EQ(got[r.at]->x, stands_at(got[r.at], r.x));
        EXPECT_EQ(got[r.at]->y, stands_at(got[r.at], r.y));
    }
}

// Every member of a group holds the whole group in slot order, itself included.
void expect_group(const std::vector<FrameObject*>& group) {
    for (FrameObject* member : group) {
        for (size_t slot = 0; slot < group.size(); ++slot) {
            EXPECT_EQ(member->children[slot], group[slot]) << "slot " << slot;
        }
    }
}

FrameObject* first_of(const std::vector<FrameObject*>& objects, int32_t type) {
    for (FrameObject* o : objects) {
        if (o->get_type_id() == type) return o;
    }
    return nullptr;
}

TEST_F(SmallLayoutsTest, TailCompletesAndLinksPlayerGrappleAndStickerGroups) {
    for (int32_t index : {3, 4, 5, 6, 7}) {
        SCOPED_TRACE(index);
        enter(index);
        const std::vector<FrameObject*> stage = on("Stage");
        std::vector<FrameObject*> player;
        for (int32_t t : {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd, type_QuimboBox,
                          type_QuimboBox2}) {
            player.push_back(first_of(stage, t));
            ASSERT_NE(player.back(), nullptr) << t;
        }
        expect_group(player);
        FrameObject* drill = first_of(stage, type_QuimboDrill);
        ASSERT_NE(drill, nullptr);
        EXPECT_EQ(drill->children[0], nullptr);  // the drill belongs to no group
        if (index != 3) {
            FrameObject* chain = first_of(stage, type_GrappleChain);
            FrameObject* marker = first_of(stage, type_ObjectType82);
            ASSERT_TRUE(chain && marker);
            EXPECT_EQ(chain->x, marker->x);
            EXPECT_EQ(chain->y, marker->y);
            expect_group({chain, marker});
        }
        // Each sticker image with the sticker created at its position, never across pairs.
        std::vector<FrameObject*> images, stickers;
        for (FrameObject* o : on("UI")) {
            if (o->get_type_id() == type_StickerImage) images.push_back(o);
            if (o->get_type_id() == type_Sticker) stickers.push_back(o);
        }
        ASSERT_EQ(images.size(), 3u);
        ASSERT_EQ(stickers.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stickers[i]->x, images[i]->x);
            EXPECT_EQ(stickers[i]->y, images[i]->y);
            expect_group({images[i], stickers[i]});
        }
    }
}

TEST_F(SmallLayoutsTest, OnCreatedTriggersRunForCoinsDrillAndGlyphsInPlacementOrder) {
    struct Expected {
        int32_t index;
        std::vector<LayoutTrigger> order;
    };
    auto repeat = [](std::vector<LayoutTrigger> v, LayoutTrigger t, int n) {
        v.insert(v.end(), static_cast<size_t>(n), t);
        return v;
    };
    const std::vector<LayoutTrigger> coins(5, on_created_Collectible);
    const std::vector<LayoutTrigger> level =
        repeat(repeat(coins, on_created_QuimboDrill, 1), on_created_InputGlyph, 35);
    const Expected expected[] = {
        {3, repeat({on_created_QuimboDrill}, on_created_InputGlyph, 33)},
        {4, level},
        {5, level},
        {6, level},
        {7, level},
        {37, {}},
    };
    const std::map<LayoutTrigger, int32_t> type_of = {
        {on_created_Collectible, type_Collectible},
        {on_created_QuimboDrill, type_QuimboDrill},
        {on_created_InputGlyph, type_InputGlyph},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        enter(e.index);
        const LayoutDesc* d = nullptr;
        for (const LayoutCase& c : layout_cases()) {
            if (c.index == e.index) d = &c.desc();
        }
        ASSERT_NE(d, nullptr);
        // The triggers of the rows in placement order, each with the instance its row built.
        std::vector<LayoutTrigger> order;
        std::map<int32_t, size_t> seen;
        FrameObject* last = nullptr;
        for (int32_t r = 0; r < d->run_count; ++r) {
            const LayoutRun& run = d->runs[r];
            const std::vector<FrameObject*> got = placed(f.layer(run.layer));
            for (size_t k = 0; k < run.count; ++k) {
                FrameObject* o = got[seen[run.layer]++];
                if (run.placements[k].on_created == nullptr) continue;
                order.push_back(run.placements[k].on_created);
                EXPECT_EQ(o->get_type_id(), type_of.at(run.placements[k].on_created));
                last = o;
            }
        }
        for (int32_t c = 0; c < d->container_count; ++c) {
            for (int32_t m = 0; m < d->containers[c]->member_count; ++m) {
                EXPECT_EQ(d->containers[c]->members[m].on_created, nullptr);
            }
        }
        EXPECT_EQ(order, e.order);
        // The slot keeps the instance of the last trigger.
        if (last != nullptr) EXPECT_EQ(s.trigger_instance, last);
    }
}

TEST_F(SmallLayoutsTest, ReenteringBuildsAFreshLayoutWithNewLinks) {
    enter(3);
    FrameObject* first_player = first_of(on("Stage"), type_QuimboPlayer);
    const uint32_t first_serial = first_player->get_serial();
    f.requested_frame = 3;
    f.update(1.0 / 60.0);
    const std::vector<FrameObject*> stage = on("Stage");
    ASSERT_EQ(stage.size(), 9u);
    FrameObject* player = first_of(stage, type_QuimboPlayer);
    EXPECT_FALSE(player == first_player && player->get_serial() == first_serial);
    EXPECT_EQ(player->children[1], player);
    EXPECT_EQ(player->children[2], first_of(stage, type_SpeedTimerEnd));
    EXPECT_EQ(static_cast<int32_t>(placed(f.layer(3)).size()), 98);
}

TEST_F(SmallLayoutsTest, DevMenuListsNameFramesAndStickerBookLinesReachThePages) {
    enter(37);
    // The line texts are the configurations'; their order and places are the layout's.
    const std::vector<FrameObject*> stages = on("Stages");
    ASSERT_EQ(stages.size(), 28u);
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i]->x, 120);
        EXPECT_EQ(stages[i]->y, 46 + 10.0 * static_cast<double>(i));
    }
    EXPECT_EQ(frame_index_of_name("SB1"), 39);
    EXPECT_EQ(frame_index_of_name("SB12"), 50);
}

}  // namespace
