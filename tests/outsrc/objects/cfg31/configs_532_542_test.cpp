// Object types 532 to 542 built from their rows: level nodes, kill zones, the three stage tile
// backgrounds, lava strips, the hover copter, water waves, the worm boss's marker and the menu
// decoration. Each creator gives the documented type, look, size, values and behaviours, and
// draws from the shared random state exactly as often as its waves need.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/objects/tiled_rows.h"
#include "outsrc/objects/wave_sounds.h"
#include "outsrc/sheets/event_helpers.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"

namespace {

constexpr double pi = 3.141592653589793;

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
uint32_t steps(uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) seed = lcg(seed);
    return seed;
}
std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }
std::string str(const RuntimeString* s) { return s == nullptr ? std::string() : str(*s); }

// Every built creator of a type, in the order of k.
std::vector<FrameObject* (*)(double, double)> creators_of(const char* type) {
    std::map<int, FrameObject* (*)(double, double)> by_k;
    const std::string prefix = std::string("create_") + type + "_";
    for (uint32_t i = 0; i < sprite_config_creator_count; ++i) {
        const std::string name = sprite_config_creators[i].name;
        if (name.rfind(prefix, 0) == 0 && name.find('_', prefix.size()) == std::string::npos) {
            by_k[std::stoi(name.substr(prefix.size()))] = sprite_config_creators[i].create;
        }
    }
    std::vector<FrameObject* (*)(double, double)> out;
    for (const auto& [k, c] : by_k) {
        EXPECT_EQ(k, static_cast<int>(out.size()) + 1) << type << " creators have a gap";
        out.push_back(c);
    }
    return out;
}

class Configs532 : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image of these types, 20 x 10 with the origin in the middle.
        for (const SpriteTypeInfo* t :
             {&LevelNode_type_info, &KillZone_type_info, &LavaSurface_type_info,
              &HoverCopter_type_info, &Wave_type_info, &WormBoss_type_info,
              &MainMenuDecor_type_info}) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t n = 0; n < e.frame_count; ++n) {
                    images.add(e.frames[n].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 0x5EED1234u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    // Whether a 60 x 60 picture at (px, py) overlaps the configuration built at (x, y), both on
    // one layer of an empty scene.
    bool touches(FrameObject* (*creator)(double, double), double x, double y, double px,
                 double py) {
        Frames& f = make_scene(1);
        FrameObject* o = creator(x, y);
        FrameObject* probe = create_MainMenuDecor_1(px, py);
        f.add_instance(o, &f.layer(0));
        f.add_instance(probe, &f.layer(0));
        f.commit_instances();
        const bool hit = find_overlapping(probe, o->type_id) == o;
        make_scene(0);
        return hit;
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};

// ---- LevelNode --------------------------------------------------------------------------------

struct NodeRow {
    uint32_t k;
    double id;
    const char* stage;
    const char* title;
    uint16_t frame;
    float width;
    float angle;
    double left, right, up, down, step;
};

// Rows as the map's design gives them: every kind of node, both halves of a shared id, a mirrored
// and an upright node of each size, and the title with two spaces.
const NodeRow quoted_nodes[] = {
    {1, 26, "1-Boss", "BEETLE RIDER", 4, -24, 0, 214, 27, 0, 0, 3},
    {6, 1005, "1-Shop", "CURIOSITY SHOP", 6, -24, 0, 0, 1004, 1004, 0, 2},
    {7, 11, "1-2", "WELLSPRING CANYON", 0, -14, 0, 10, 12, 10, 1001, 1},
    {9, 36, "0-0", "1", 7, -14, 0, 35, 401, 37, 301, 5},
    {26, 106, "0-0", "0", 3, -12, -90, 105, 107, 0, 0, 16},
    {73, 106, "0-0", "0", 2, -12, 90, 105, 107, 0, 0, 16},
    {161, 83, "0-0", "0", 2, 12, 180, 82, 84, 0, 0, 13},
    {162, 83, "0-0", "0", 3, 12, 180, 82, 84, 0, 0, 13},
    {175, 1, "0-0", "1", 7, 14, 0, 0, 2, 2, 0, 0},
    {176, 6, "1-1", "LOST CLAIM", 0, 14, 0, 5, 7, 0, 5, 0},
    {177, 72, "3-2", "BRITTLE  GLACIER", 0, 14, 0, 71, 720, 703, 73, 10},
    {183, 205, "1-A", "CANNONEER'S FOLLY", 0, 14, 180, 204, 206, 0, 0, 101},
    {185, 86, "3-Boss", "MINT'S CONVOY", 4, 24, 0, 85, 87, 0, 0, 13},
    {186, 706, "3-Shop", "CURIOSITY SHOP", 6, 24, 0, 0, 0, 0, 705, 11},
};

TEST(LevelNodeTable, KindsSizesAnglesAndStepsHoldTogether) {
    ASSERT_EQ(LevelNode_config_count, 186u);
    std::map<std::string, int> kinds;  // by start frame
    std::map<float, int> angles;
    int mirrored = 0, frame_2 = 0, frame_3 = 0;
    std::multiset<double> ids;
    std::map<std::string, double> stage_steps;
    for (uint32_t k = 1; k <= 186; ++k) {
        const SpriteConfig& r = LevelNode_configs[k - 1];
        SCOPED_TRACE("configuration " + std::to_string(k));
        ASSERT_EQ(r.number_count, 6);
        const std::string stage = str(r.text_0), title = str(r.text_1);
        const float size = std::fabs(r.width);
        EXPECT_EQ(r.height, size);
        ids.insert(r.numbers[0]);
        ++angles[r.angle];
        mirrored += r.width < 0;
        switch (r.frame) {
            case 0:
                ++kinds["stage"];
                EXPECT_EQ(size, 14);
                EXPECT_NE(title, "0");
                break;
            case 4:
                ++kinds["boss"];
                EXPECT_EQ(size, 24);
                EXPECT_NE(stage.find("-Boss"), std::string::npos);
                break;
            case 6:
                ++kinds["shop"];
                EXPECT_EQ(size, 24);
                EXPECT_EQ(title, "CURIOSITY SHOP");
                break;
            case 7:
                ++kinds["stop"];
                EXPECT_EQ(size, 14);
                EXPECT_EQ(stage, "0-0");
                EXPECT_EQ(title, "1");
                break;
            case 2: ++frame_2; [[fallthrough]];
            case 3:
                frame_3 += r.frame == 3;
                ++kinds["path"];
                EXPECT_EQ(size, 12);
                EXPECT_EQ(stage, "0-0");
                EXPECT_EQ(title, "0");
                break;
            default: ADD_FAILURE() << "start frame " << r.frame;
        }
        if (stage != "0-0") stage_steps[stage] = r.numbers[5];
        const double step = r.numbers[5];
        EXPECT_TRUE((step >= 0 && step <= 18) || step == 101 || step == 102 || step == 201 ||
                    step == 202 || step == 301 || step == 302 || step == 401 || step == 402)
            << step;
        EXPECT_EQ(r.behaviour_count, 1);
        EXPECT_EQ(r.behaviours[0].kind, SlotKind::pin);
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"stage", 19}, {"boss", 4}, {"shop", 4}, {"stop", 5}, {"path", 154}}));
    EXPECT_EQ(frame_2, 113);
    EXPECT_EQ(frame_3, 41);
    EXPECT_EQ(mirrored, 106);
    EXPECT_EQ(angles, (std::map<float, int>{{-90, 27}, {0, 79}, {90, 25}, {180, 55}}));
    // The main route opens the stages in order; the shops with a stage; the secret stages open
    // the branches.
    const std::map<std::string, double> route = {
        {"1-1", 0},     {"1-2", 1},     {"1-3", 2},     {"1-Boss", 3},  {"2-1", 4},
        {"2-2", 5},     {"2-3", 6},     {"2-4", 7},     {"2-Boss", 8},  {"3-1", 9},
        {"3-2", 10},    {"3-3", 11},    {"3-4", 12},    {"3-Boss", 13}, {"4-1", 14},
        {"4-2", 15},    {"4-3", 16},    {"4-4", 17},    {"4-Boss", 18}, {"1-Shop", 2},
        {"2-Shop", 5},  {"3-Shop", 11}, {"4-Shop", 15}, {"1-A", 101},   {"2-A", 201},
        {"3-A", 301},   {"4-A", 401}};
    EXPECT_EQ(stage_steps, route);
    // Ids are unique but for 83 and 106, each held by two path points with the same links.
    for (double id : ids) EXPECT_EQ(ids.count(id), id == 83 || id == 106 ? 2u : 1u) << id;
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 2805);
    for (double id : {83.0, 106.0}) {
        std::vector<const double*> pair;
        for (const SpriteConfig& r : LevelNode_configs) {
            if (r.numbers[0] == id) pair.push_back(r.numbers);
        }
        ASSERT_EQ(pair.size(), 2u);
        for (int n = 1; n < 6; ++n) EXPECT_EQ(pair[0][n], pair[1][n]) << id << " number " << n;
    }
}

TEST(LevelNodeTable, EveryLinkLeadsToANodeAndTheRouteIsConnected) {
    std::map<double, const double*> by_id;
    for (const SpriteConfig& r : LevelNode_configs) by_id[r.numbers[0]] = r.numbers;
    EXPECT_EQ(by_id.count(0), 0u);  // a link of 0 leads nowhere
    for (const auto& [id, n] : by_id) {
        for (int d = 1; d <= 4; ++d) {
            if (n[d] != 0) EXPECT_EQ(by_id.count(n[d]), 1u) << "node " << id << " link " << d;
        }
    }
    // Walking the links from the start reaches every node.
    std::set<double> seen = {1};
    std::vector<double> todo = {1};
    while (!todo.empty()) {
        const double id = todo.back();
        todo.pop_back();
        for (int d = 1; d <= 4; ++d) {
            const double to = by_id[id][d];
            if (to != 0 && seen.insert(to).second) todo.push_back(to);
        }
    }
    EXPECT_EQ(seen.size(), by_id.size());
}

TEST_F(Configs532, LevelNodesCarryTheirValuesLookAndAnUnpinnedPin) {
    const auto creators = creators_of("LevelNode");
    ASSERT_EQ(creators.size(), 186u);
    for (const NodeRow& c : quoted_nodes) {
        SCOPED_TRACE("LevelNode " + std::to_string(c.k));
        const uint32_t seed = random_seed;
        SpriteObject& s = make(creators[c.k - 1], 640, 180);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, 532);
        EXPECT_EQ(s.families, nullptr);
        EXPECT_EQ(s.x, 640.0);
        EXPECT_EQ(s.y, 180.0);
        EXPECT_EQ(s.values->numbers[0], c.id);
        EXPECT_EQ(str(s.values->texts[0]), c.stage);
        EXPECT_EQ(str(s.values->texts[1]), c.title);
        const double links[] = {c.left, c.right, c.up, c.down, c.step};
        for (int n = 0; n < 5; ++n) EXPECT_EQ(s.values->numbers[n + 1], links[n]) << n + 1;
        EXPECT_EQ(s.values->numbers[6], 0.0);
        EXPECT_STREQ(s.animation->name, "Default");
        EXPECT_EQ(s.frame, c.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, 3689 + c.frame);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.scale_x, c.width / 20.0f);
        EXPECT_EQ(s.scale_y, std::fabs(c.width) / 10.0f);
        EXPECT_EQ(s.get_angle(), c.angle < 0 ? c.angle + 360 : c.angle);  // kept as 0..360
        EXPECT_NE(s.flags & flag_visible, 0u);
        EXPECT_TRUE(s.are_collisions_enabled());
        EXPECT_EQ(s.opacity, 1.0f);
        EXPECT_EQ(s.effect_bits, 0u);
        ASSERT_NE(s.effect_params, nullptr);
        EXPECT_EQ(s.effect_params->chain_id, 0);
        EXPECT_EQ(s.on_frame_changed, nullptr);
        auto* pin = dynamic_cast<PinBehaviour*>(s.behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->owner, &s);
        EXPECT_EQ(pin->mode, PinBehaviour::position_and_angle);
        EXPECT_EQ(pin->image_point_index, -1);
        EXPECT_EQ(pin->image_point_id, -1);
        EXPECT_EQ(pin->target, nullptr);
        EXPECT_EQ(pin->target_serial, -1);
        EXPECT_EQ(pin->destroy_with_target, 0);
        EXPECT_FALSE(pin->is_pinned());
        EXPECT_EQ(s.behaviours[1], nullptr);
        // Unpinned, the behaviour leaves the node where it is.
        pin->update(&s);
        EXPECT_EQ(s.x, 640.0);
        EXPECT_EQ(s.y, 180.0);
    }
    // The construction entry builds the same node in a slot the caller gives.
    auto* s = construct_LevelNode_162(sprite_pool().take(), 5, 6);
    made.push_back(s);
    EXPECT_EQ(s->values->numbers[0], 83.0);
    EXPECT_EQ(s->frame, 3);
}

TEST_F(Configs532, EveryLevelNodeKeepsItsStartFrameAndAMirroredNodeKeepsItsBox) {
    const auto creators = creators_of("LevelNode");
    for (uint32_t k = 1; k <= creators.size(); ++k) {
        SpriteObject& s = make(creators[k - 1]);
        EXPECT_EQ(s.frame, LevelNode_configs[k - 1].frame) << k;
        EXPECT_EQ(s.get_width(), LevelNode_configs[k - 1].width) << k;
        EXPECT_EQ(s.get_height(), std::fabs(LevelNode_configs[k - 1].width)) << k;
    }
    // Boss nodes, 24 wide, mirrored (1) and upright (185): the collision polygon is a quarter of
    // the size each side of the position either way. A 60 x 60 probe 4 pixels past the image's
    // edge, inside the polygon, touches; 8 pixels past, between polygon and image edge, does not.
    for (auto create : {creators[0], creators[184]}) {
        EXPECT_TRUE(touches(create, 100, 50, 100 + 30 + 4, 50));
        EXPECT_FALSE(touches(create, 100, 50, 100 + 30 + 8, 50));
        EXPECT_TRUE(touches(create, 100, 50, 100, 50 - 30 - 4));
        EXPECT_FALSE(touches(create, 100, 50, 100, 50 - 30 - 8));
    }
}

// ---- KillZone ---------------------------------------------------------------------------------

TEST(KillZoneTable, SizesRunByWidthAndOnlyThreeAreTurned) {
    ASSERT_EQ(KillZone_config_count, 111u);
    for (uint32_t k = 1; k <= 111; ++k) {
        const SpriteConfig& r = KillZone_configs[k - 1];
        SCOPED_TRACE("KillZone " + std::to_string(k));
        EXPECT_FALSE(r.visible);
        EXPECT_EQ(r.number_count, 1);
        EXPECT_EQ(r.numbers[0], 1.0);
        EXPECT_EQ(r.behaviour_count, 0);
        EXPECT_EQ(r.angle, k == 14 ? -20.0f : k == 19 ? -25.0f : k == 32 ? 28.0f : 0.0f);
        if (k > 1) {
            const SpriteConfig& p = KillZone_configs[k - 2];
            EXPECT_TRUE(p.width < r.width || (p.width == r.width && p.height < r.height));
        }
    }
    const struct {
        uint32_t k;
        float w, h;
    } exact[] = {{1, 32, 176}, {32, 389, 8}, {35, 438, 96}, {36, 448, 33}, {63, 864, 32},
                 {106, 3903, 220}, {111, 6304, 32}};
    for (const auto& e : exact) {
        EXPECT_EQ(KillZone_configs[e.k - 1].width, e.w) << e.k;
        EXPECT_EQ(KillZone_configs[e.k - 1].height, e.h) << e.k;
    }
}

TEST_F(Configs532, KillZonesAreInvisibleHarmfulHelpersUnderEveryName) {
    const auto creators = creators_of("KillZone");
    ASSERT_EQ(creators.size(), 111u);
    // Creator, the configuration it must build.
    const struct {
        const char* what;
        FrameObject* (*create)(double, double);
        uint32_t k;
    } cases[] = {
        {"KillZone_1", creators[0], 1},         {"KillZone_36", creators[35], 36},
        {"KillZone_111", creators[110], 111},   {"PitZone_110", create_PitZone_110, 110},
        {"TallZone_111", create_TallZone_111, 111}, {"HazardZone_93", create_HazardZone_93, 93},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t seed = random_seed;
        SpriteObject& s = make(c.create, 10, 20);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, 533);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], 550);
        EXPECT_EQ(s.families[1], 558);
        EXPECT_EQ(s.families[2], 0);
        EXPECT_EQ(s.values->numbers[0], 1.0);
        EXPECT_EQ(s.flags & flag_visible, 0u);
        EXPECT_TRUE(s.are_collisions_enabled());
        EXPECT_STREQ(s.animation->name, "Default");
        EXPECT_EQ(s.current_frame_record()->image_id, 5669);
        EXPECT_NE(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.get_width(), KillZone_configs[c.k - 1].width);
        EXPECT_EQ(s.get_height(), KillZone_configs[c.k - 1].height);
        EXPECT_EQ(s.opacity, 1.0f);
        EXPECT_EQ(s.effect_params->chain_id, 0);
        EXPECT_EQ(s.behaviours[0], nullptr);
    }
    // 19 is a 224 x 224 square turned by -25 degrees: its box grows to hold the turned square.
    SpriteObject& turned = make(creators[18], 0, 0);
    const double span = 224 * (std::cos(25 * pi / 180) + std::sin(25 * pi / 180));
    EXPECT_NEAR(turned.collision.right - turned.collision.left, span, 0.01);
    EXPECT_NEAR(turned.collision.bottom - turned.collision.top, span, 0.01);
}

TEST_F(Configs532, AnInvisibleKillZoneIsFoundByFamilyOverlapTests) {
    Frames& f = make_scene(1);
    FrameObject* zone = create_KillZone_13(300, 300);  // 160 x 64
    FrameObject* probe = create_MainMenuDecor_1(360, 300);
    FrameObject* away = create_MainMenuDecor_1(600, 300);
    for (FrameObject* o : {zone, probe, away}) f.add_instance(o, &f.layer(0));
    f.commit_instances();
    EXPECT_EQ(find_overlapping(probe, family_InvisibleHelpers), zone);
    EXPECT_EQ(find_overlapping(probe, family_Hazards), zone);
    EXPECT_EQ(find_overlapping(probe, type_KillZone), zone);
    EXPECT_EQ(find_overlapping(away, family_Hazards), nullptr);
    make_scene(0);
}

// ---- Stage tile backgrounds -------------------------------------------------------------------

struct TiledCase {
    FrameObject* (*create)(double, double);
    int32_t type;
    uint16_t image;
    uint64_t effect_bits;
    int32_t chain;
    float width, height, angle, opacity;
};

TEST(StageTiles, EachConfigurationHasItsImageEffectSizeAngleAndOpacity) {
    const TiledCase cases[] = {
        {create_Stage21Tiles_1, 534, 9877, 16, 1, 95, 57, 0, 1},
        {create_Stage21Tiles_5, 534, 9877, 16, 1, 259, 160, 180, 1},
        {create_Stage21Tiles_9, 534, 9877, 16, 1, 608, 91, 0, 0.8f},
        {create_Stage21Tiles_16, 534, 9877, 16, 1, 1503, 91, 0, 1},
        {create_Stage41TilesB_3, 535, 4310, 0, 0, 507, 509, 0, 1},
        {create_Stage41TilesB_6, 535, 4310, 0, 0, 511, 509, 0, 1},
        {create_Stage41TilesB_12, 535, 4310, 0, 0, 1536, 509, 0, 1},
        {create_CommonTilesD_1, 539, 5264, 0, 0, 1024, 342, 0, 1},
        {create_CommonTilesD_8, 539, 5264, 0, 0, 4241, 499, 0, 1},
    };
    for (const TiledCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.width));
        auto* t = dynamic_cast<TiledBackground*>(c.create(100, 200));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->get_type_id(), c.type);
        EXPECT_EQ(t->image, render::get_image(c.image));
        EXPECT_EQ(t->effect_bits, c.effect_bits);
        ASSERT_NE(t->effect_params, nullptr);
        EXPECT_EQ(t->effect_params->chain_id, c.chain);
        EXPECT_EQ(t->get_stored_width(), c.width);
        EXPECT_EQ(t->get_stored_height(), c.height);
        EXPECT_EQ(t->get_angle(), c.angle);
        EXPECT_EQ(t->opacity, c.opacity);
        EXPECT_NE(t->flags & flag_visible, 0u);
        EXPECT_EQ(t->families, nullptr);
        EXPECT_EQ(t->behaviours[0], nullptr);
        // The position is the top-left corner; the turned one covers the area up and left of it.
        const bool turned = c.angle != 0;
        EXPECT_EQ((t->flags & flag_box_collision) != 0, turned);
        EXPECT_NEAR(t->collision.left, turned ? 100 - c.width : 100, 0.01);
        EXPECT_NEAR(t->collision.top, turned ? 200 - c.height : 200, 0.01);
        EXPECT_NEAR(t->collision.right, turned ? 100 : 100 + c.width, 0.01);
        EXPECT_NEAR(t->collision.bottom, turned ? 200 : 200 + c.height, 0.01);
        t->release();
    }
}

TEST(StageTiles, TablesHaveOneCreatorPerRowAndOnlyOneTurnedRow) {
    uint32_t rows = 0;
#define TILED_ROW_TYPE(type, count) rows += (count);
#include "outsrc/objects/tiled_row_types.inc"
#undef TILED_ROW_TYPE
    EXPECT_EQ(tiled_row_creator_count, rows);
    std::set<std::string> names;
    for (uint32_t i = 0; i < tiled_row_creator_count; ++i) {
        EXPECT_TRUE(names.insert(tiled_row_creators[i].name).second);
        for (uint32_t s = 0; s < stub_creator_count; ++s) {
            EXPECT_STRNE(stub_creators[s].name, tiled_row_creators[i].name);
        }
    }
    int turned = 0, faint = 0;
    for (const TiledRow& r : Stage21Tiles_configs) {
        turned += r.angle != 0;
        faint += r.opacity == 0.8f;
        EXPECT_TRUE(r.opacity == 1.0f || r.opacity == 0.8f);
    }
    for (const TiledRow& r : Stage41TilesB_configs) turned += r.angle != 0 || r.opacity != 1;
    for (const TiledRow& r : CommonTilesD_configs) turned += r.angle != 0 || r.opacity != 1;
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(faint, 4);
}

// ---- LavaSurface and HoverCopter --------------------------------------------------------------

TEST_F(Configs532, LavaStripsFaceTheirWayAndAnimateFromTheirStartFrame) {
    const auto creators = creators_of("LavaSurface");
    ASSERT_EQ(creators.size(), 9u);
    const struct {
        const char* animation;
        uint16_t frame;
        float height, angle;
    } rows[] = {{"Default", 8, -256, 180}, {"Default", 0, 256, -90}, {"Ghost", 0, 256, -90},
                {"Ghost", 3, 256, -90},    {"Default", 0, 256, 0},   {"Ghost", 0, 256, 0},
                {"Ghost", 0, 256, 90},     {"Ghost", 8, 256, 90},    {"Ghost", 0, 256, 180}};
    the_manager.dt = 1.0 / 8.0;  // one frame per step at 8 frames per second
    for (uint32_t k = 1; k <= 9; ++k) {
        SCOPED_TRACE("LavaSurface " + std::to_string(k));
        const auto& r = rows[k - 1];
        const uint32_t seed = random_seed;
        SpriteObject& s = make(creators[k - 1], 50, 60);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, 536);
        EXPECT_EQ(s.families, nullptr);
        EXPECT_STREQ(s.animation->name, r.animation);
        EXPECT_EQ(s.frame, r.frame);
        const int first = std::string(r.animation) == "Default" ? 9418 : 9441;
        EXPECT_EQ(s.current_frame_record()->image_id, first + r.frame);
        EXPECT_EQ(s.get_width(), 64.0f);
        EXPECT_EQ(s.get_height(), r.height);
        EXPECT_EQ(s.get_angle(), r.angle < 0 ? r.angle + 360 : r.angle);
        EXPECT_EQ(s.values->numbers[0], 0.0);
        EXPECT_NE(s.flags & flag_visible, 0u);
        // It plays: 23 frames looping at 8 frames per second.
        EXPECT_EQ(s.animation_flags & animation_stopped, 0);
        EXPECT_EQ(s.animation->frame_count, 23u);
        EXPECT_EQ(s.animation->repeat_count, -1);
        EXPECT_EQ(s.animation->speed, 8.0f);
        EXPECT_EQ(s.animation->frames[22].image_id, first + 22);
        s.update_animation();
        EXPECT_EQ(s.frame, r.frame + 1);
    }
    // The polygon leaves out the strip's last 0.078125 of the width on the side it faces: facing
    // right (5) it reaches 27 pixels right of its origin, not 32; turned to face up (2), 27 up.
    EXPECT_TRUE(touches(creators[4], 0, 0, 26 + 30, 0));
    EXPECT_FALSE(touches(creators[4], 0, 0, 29 + 30, 0));
    EXPECT_TRUE(touches(creators[4], 0, 0, -31 - 30, 0));
    EXPECT_TRUE(touches(creators[1], 0, 0, 0, -26 - 30));
    EXPECT_FALSE(touches(creators[1], 0, 0, 0, -29 - 30));
    EXPECT_TRUE(touches(creators[1], 0, 0, 0, 31 + 30));
    the_manager.dt = 0;
}

TEST_F(Configs532, HoverCopterPlaysIdleAndDrawsNineTimesForItsThreeWaves) {
    const uint32_t seed = random_seed;
    SpriteObject& s = make(create_HoverCopter_1, 200, 100);
    EXPECT_EQ(random_seed, steps(seed, 9));
    EXPECT_EQ(s.type_id, 538);
    ASSERT_NE(s.families, nullptr);
    EXPECT_EQ(s.families[0], 554);
    EXPECT_EQ(s.families[1], 0);
    for (int n = 0; n < 6; ++n) EXPECT_EQ(s.values->numbers[n], 0.0) << n;
    EXPECT_STREQ(s.animation->name, "Idle");  // it asks for "Default", which the table lacks
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.current_frame_record()->image_id, 713);
    EXPECT_EQ(s.animation_flags & animation_stopped, 0);
    EXPECT_EQ(s.get_width(), 50.0f);
    EXPECT_EQ(s.get_height(), 34.0f);
    EXPECT_EQ(s.get_angle(), 0.0f);  // the angle wave starts at zero deflection
    const AnimationFrame& fr = *s.current_frame_record();
    ASSERT_EQ(fr.image_point_count, 2);
    EXPECT_EQ(fr.image_point_ids[0], image_point_index_of_name("imagepoint 1"));
    EXPECT_EQ(fr.image_point_ids[1], image_point_index_of_name("imagepoint 2"));
    EXPECT_EQ(fr.polygon_floats, 12);

    const struct {
        uint8_t movement;
        float period, phase, magnitude;
    } waves[] = {{WaveBehaviour::horizontal, 4, 0, 10},
                 {WaveBehaviour::vertical, 2, 0, 5},
                 {WaveBehaviour::angle, 4, static_cast<float>(pi), 10}};
    for (int i = 0; i < 3; ++i) {
        auto* w = dynamic_cast<WaveBehaviour*>(s.behaviours[i]);
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->enabled, 1) << i;
        EXPECT_EQ(w->waveform, WaveBehaviour::sine) << i;
        EXPECT_EQ(w->movement, waves[i].movement) << i;
        EXPECT_EQ(w->period, waves[i].period) << i;
        EXPECT_EQ(w->phase, waves[i].phase) << i;
        EXPECT_EQ(w->magnitude, waves[i].magnitude) << i;
    }
    EXPECT_EQ(s.behaviours[3], nullptr);

    // The construction entry draws the same nine times.
    const uint32_t before = random_seed;
    auto* c = construct_HoverCopter_1(sprite_pool().take(), 0, 0);
    made.push_back(c);
    EXPECT_EQ(random_seed, steps(before, 9));
}

// ---- Wave, WormBoss, MainMenuDecor -------------------------------------------------------------

TEST_F(Configs532, WavesStartOnTheirClampedFrameAndCarryTheFrameTrigger) {
    const auto creators = creators_of("Wave");
    ASSERT_EQ(creators.size(), 9u);
    const struct {
        const char* animation;
        uint16_t frame;
        float width;
        int image;
    } rows[] = {{"SmallLoop", 11, -205, 9914}, {"SmallLoop", 4, -205, 9907},
                {"SmallLoop", 11, 205, 9914},  {"Default", 11, 205, 9889},
                {"SmallLoop", 8, 205, 9911},   {"SmallLoop", 6, 205, 9909},
                {"Small", 3, 205, 9893},       {"SmallLoop", 1, 205, 9904},
                {"SmallLoop", 0, 205, 9903}};
    for (uint32_t k = 1; k <= 9; ++k) {
        SCOPED_TRACE("Wave " + std::to_string(k));
        const auto& r = rows[k - 1];
        const uint32_t seed = random_seed;
        SpriteObject& s = make(creators[k - 1]);
        EXPECT_EQ(random_seed, seed);
        EXPECT_EQ(s.type_id, 537);
        EXPECT_EQ(s.families, nullptr);
        EXPECT_STREQ(s.animation->name, r.animation);
        EXPECT_EQ(s.frame, r.frame);
        EXPECT_EQ(s.current_frame_record()->image_id, r.image);
        EXPECT_EQ(s.get_width(), r.width);
        EXPECT_EQ(s.get_height(), 64.0f);
        EXPECT_EQ(s.opacity, 1.0f);
        EXPECT_NE(s.flags & flag_visible, 0u);
        EXPECT_TRUE(s.are_collisions_enabled());
        EXPECT_EQ(s.on_frame_changed, &on_frame_changed_Wave);
        EXPECT_EQ(s.behaviours[0], nullptr);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(s.values->numbers[n], 0.0);
    }
    // Every animation ends on the calm image; the loop holds it for two long frames.
    const SpriteTypeInfo& t = Wave_type_info;
    ASSERT_EQ(t.animation_count, 3u);
    for (uint32_t a = 0; a < 3; ++a) {
        const AnimationEntry& e = t.animations[a];
        EXPECT_EQ(e.frames[e.frame_count - 1].image_id, 9889) << e.name;
    }
    const AnimationEntry& loop = t.animations[2];
    EXPECT_EQ(loop.repeat_count, -1);
    EXPECT_EQ(loop.frames[12].duration, 1.0f);
    EXPECT_EQ(loop.frames[13].duration, 8.0f);
    EXPECT_EQ(loop.frames[14].duration, 8.0f);
    EXPECT_EQ(loop.frames[13].image_id, 9889);
}

// The splash of the Global and Stickerbook sheets: one draw per sheet that plays a sound, and
// none while the wave is elsewhere in its loop, off screen or playing another animation.
TEST_F(Configs532, WaveFrameTriggerSplashesOncePerSheetOnFrameOneOnScreen) {
    Frames& f = make_scene(1);
    frame_state(f) = TriggerFrameState{};
    auto place = [&](FrameObject* (*create)(double, double), double x) {
        auto* s = static_cast<SpriteObject*>(create(x, 300));
        f.add_instance(s, &f.layer(0));
        return s;
    };
    SpriteObject* on_screen = place(create_Wave_8, 400);  // "SmallLoop", frame 1
    SpriteObject* off_screen = place(create_Wave_8, 4000);
    SpriteObject* elsewhere = place(create_Wave_6, 400);  // "SmallLoop", frame 6
    SpriteObject* small = place(create_Wave_7, 400);      // "Small"
    small->set_frame_now(1);
    ASSERT_EQ(small->frame, 1);
    f.commit_instances();

    const struct {
        std::vector<int32_t> sheets;
        SpriteObject* wave;
        int draws;
    } cases[] = {
        {{sheet_Global}, on_screen, 1},
        {{sheet_Global, sheet_StickerbookES}, on_screen, 2},
        {{sheet_StickerbookES}, on_screen, 1},
        {{sheet_MainMenuES}, on_screen, 0},
        {{sheet_Global, sheet_StickerbookES}, off_screen, 0},
        {{sheet_Global, sheet_StickerbookES}, elsewhere, 0},
        {{sheet_Global, sheet_StickerbookES}, small, 0},
    };
    for (const auto& c : cases) {
        frame_state(f) = TriggerFrameState{};
        for (int32_t sheet : c.sheets) frame_state(f).include_sheet(sheet);
        const uint32_t seed = random_seed;
        const int32_t depth = f.event_depth;
        on_frame_changed_Wave(&f, c.wave);
        EXPECT_EQ(random_seed, steps(seed, c.draws)) << c.sheets.size() << " sheets";
        EXPECT_EQ(f.event_depth, depth);
    }
    make_scene(0);
}

TEST_F(Configs532, WormBossIsAHalfClearHiddenMarkerWithTwoStillWaves) {
    const uint32_t seed = random_seed;
    SpriteObject& s = make(create_WormBoss_1, 900, 400);
    EXPECT_EQ(random_seed, steps(seed, 6));
    EXPECT_EQ(s.type_id, 541);
    ASSERT_NE(s.families, nullptr);
    EXPECT_EQ(s.families[0], 550);
    EXPECT_EQ(s.families[1], 0);
    EXPECT_EQ(s.values->numbers[0], 0.0);
    EXPECT_EQ(s.values->numbers[1], 0.0);
    EXPECT_EQ(s.flags & flag_visible, 0u);
    EXPECT_TRUE(s.are_collisions_enabled());
    EXPECT_EQ(s.opacity, 0.5f);
    EXPECT_EQ(s.get_angle(), 90.0f);
    EXPECT_EQ(s.get_width(), 112.0f);
    EXPECT_EQ(s.get_height(), 200.0f);
    EXPECT_EQ(s.current_frame_record()->image_id, 5785);
    EXPECT_NE(s.animation_flags & animation_stopped, 0);
    const AnimationFrame& fr = *s.current_frame_record();
    ASSERT_EQ(fr.image_point_count, 7);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "imagepoint " + std::to_string(i + 1);
        EXPECT_EQ(fr.image_point_ids[i], image_point_index_of_name(name.c_str())) << name;
    }
    const struct {
        float period, phase, magnitude;
    } waves[] = {{5, static_cast<float>(3.0 / 5.0 * 2 * pi), 132}, {2.5f, 0, 30}};
    for (int i = 0; i < 2; ++i) {
        auto* w = dynamic_cast<WaveBehaviour*>(s.behaviours[i]);
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->enabled, 0) << i;
        EXPECT_EQ(w->waveform, WaveBehaviour::sine) << i;
        EXPECT_EQ(w->movement, WaveBehaviour::value_only) << i;
        EXPECT_EQ(w->period, waves[i].period) << i;
        EXPECT_EQ(w->phase, waves[i].phase) << i;
        EXPECT_EQ(w->magnitude, waves[i].magnitude) << i;
    }
    // Off, the waves leave the marker where it is.
    for (int i = 0; i < 2; ++i) static_cast<WaveBehaviour*>(s.behaviours[i])->update(&s);
    EXPECT_EQ(s.x, 900.0);
    EXPECT_EQ(s.y, 400.0);

    const uint32_t before = random_seed;
    made.push_back(construct_WormBoss_1(sprite_pool().take(), 0, 0));
    EXPECT_EQ(random_seed, steps(before, 6));
}

TEST_F(Configs532, MainMenuDecorIsAPlainStillPicture) {
    const uint32_t seed = random_seed;
    SpriteObject& s = make(create_MainMenuDecor_1, 10, 10);
    EXPECT_EQ(random_seed, seed);
    EXPECT_EQ(s.type_id, 542);
    EXPECT_EQ(s.families, nullptr);
    EXPECT_EQ(s.current_frame_record()->image_id, 3189);
    EXPECT_EQ(s.get_width(), 60.0f);
    EXPECT_EQ(s.get_height(), 60.0f);
    EXPECT_NE(s.flags & flag_visible, 0u);
    EXPECT_NE(s.animation_flags & animation_stopped, 0);
    EXPECT_EQ(s.effect_params->chain_id, 0);
    EXPECT_EQ(s.behaviours[0], nullptr);
}

}  // namespace
