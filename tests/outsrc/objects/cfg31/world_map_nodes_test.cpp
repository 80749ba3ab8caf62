// The World Map entered through a frame switch: its 186 level nodes stand where the map's design
// puts each id, visible, unpinned, with the values of their configurations, and every link of
// the route leads to a placed node.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

std::string text(const RuntimeString& s) { return std::string(s.data(), s.length()); }

// Position and node id of every node in the order the layout places them.
struct Placed {
    double x, y, id;
};
const Placed design[] = {
    {1146, 187, 52}, {90, 223, 1}, {137, 180, 6}, {307, 144, 19}, {207, 229, 11}, {274, 205, 15},
    {503, 196, 26}, {831, 170, 31}, {969, 141, 41}, {937, 212, 36}, {1017, 208, 405},
    {181, 285, 1005}, {1081, 133, 46}, {1213, 217, 56}, {1131, 194, 51}, {1010, 290, 305},
    {1555, 158, 67}, {349, 254, 205}, {411, 181, 210}, {1741, 265, 77}, {1686, 176, 72},
    {1814, 199, 82}, {1665, 114, 706}, {1937, 194, 86}, {1758, 105, 724}, {2272, 182, 95},
    {2406, 164, 100}, {2494, 130, 105}, {2584, 168, 109}, {2354, 249, 803}, {2487, 215, 810},
    {2670, 178, 113}, {2711, 133, 117}, {140, 187, 5}, {178, 209, 9}, {960, 151, 40},
    {1699, 195, 73}, {1732, 250, 76}, {2529, 144, 106}, {2649, 175, 112}, {279, 221, 201},
    {430, 184, 211}, {997, 278, 304}, {1060, 177, 310}, {1791, 165, 727}, {2275, 199, 800},
    {202, 240, 1001}, {106, 208, 3}, {239, 220, 13}, {255, 213, 14}, {288, 171, 17},
    {564, 193, 28}, {774, 178, 29}, {947, 186, 38}, {956, 169, 39}, {989, 137, 42},
    {1098, 128, 47}, {1308, 200, 59}, {1337, 195, 60}, {1361, 185, 62}, {1460, 180, 63},
    {1462, 177, 64}, {1491, 168, 65}, {1634, 189, 70}, {1772, 240, 79}, {2009, 188, 88},
    {2195, 187, 93}, {2328, 178, 97}, {2381, 165, 99}, {2439, 147, 102}, {2629, 158, 111},
    {2690, 178, 114}, {2690, 153, 115}, {374, 224, 207}, {482, 207, 214}, {1711, 169, 720},
    {1712, 146, 721}, {2546, 191, 813}, {190, 259, 1003}, {186, 287, 1004}, {594, 190, 2800},
    {621, 187, 2801}, {634, 184, 2803}, {740, 162, 2805}, {2514, 142, 106}, {165, 202, 8},
    {193, 223, 10}, {838, 179, 32}, {1132, 181, 50}, {1706, 215, 74}, {1721, 232, 75},
    {2714, 140, 116}, {307, 228, 202}, {1049, 200, 309}, {1676, 145, 704}, {1669, 132, 705},
    {2316, 219, 801}, {2466, 202, 809}, {198, 252, 1002}, {1014, 137, 43}, {226, 226, 12},
    {296, 156, 18}, {897, 198, 34}, {1061, 126, 45}, {1361, 190, 61}, {1662, 173, 71},
    {1762, 260, 78}, {1788, 224, 80}, {1966, 202, 87}, {2238, 178, 94}, {2456, 147, 103},
    {2565, 176, 108}, {2601, 171, 110}, {335, 262, 204}, {369, 249, 206}, {1041, 287, 306},
    {1041, 244, 307}, {2507, 216, 811}, {283, 190, 16}, {942, 198, 37}, {1109, 172, 49},
    {1797, 213, 81}, {1914, 194, 85}, {2425, 157, 101}, {931, 230, 301}, {1042, 222, 308},
    {1074, 163, 311}, {1003, 206, 404}, {1732, 131, 722}, {2382, 207, 805}, {2393, 188, 806},
    {100, 229, 2}, {156, 180, 7}, {350, 160, 21}, {393, 172, 23}, {1101, 161, 48},
    {1179, 208, 54}, {1236, 228, 57}, {1573, 173, 68}, {1605, 173, 69}, {2046, 191, 89},
    {2187, 189, 92}, {445, 185, 212}, {964, 246, 302}, {979, 260, 303}, {969, 208, 402},
    {986, 209, 403}, {1779, 139, 726}, {2333, 232, 802}, {2448, 193, 808}, {634, 187, 2802},
    {733, 181, 2804}, {119, 198, 4}, {2351, 172, 98}, {386, 208, 208}, {405, 197, 209},
    {1682, 158, 703}, {1745, 121, 723}, {1820, 182, 728}, {2368, 226, 804}, {2582, 191, 814},
    {326, 147, 20}, {370, 167, 22}, {522, 209, 27}, {803, 176, 30}, {873, 191, 33},
    {916, 200, 35}, {1034, 137, 44}, {1163, 203, 53}, {1197, 209, 55}, {1276, 202, 58},
    {1526, 152, 66}, {1838, 225, 83}, {1862, 199, 83}, {1887, 194, 84}, {2086, 190, 90},
    {2088, 186, 91}, {2299, 175, 96}, {2474, 124, 104}, {2545, 153, 107}, {320, 237, 203},
    {466, 193, 213}, {955, 230, 401}, {1777, 110, 725}, {2425, 169, 807}, {2525, 194, 812},
};

struct WorldMapNodes : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override {
        the_manager.frames = &f;
        // Enters frame 2 as a tick's frame switch does and stops before the sheet's first tick,
        // which hides the nodes not yet revealed.
        ASSERT_TRUE(the_manager.set_frame(2));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        const Layer& objects = f.layer(1);
        ASSERT_EQ(text(objects.name), "Objects");
        FrameObject* o = objects.back();
        for (int32_t i = 0; i < objects.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
            if (o->type_id == type_LevelNode) nodes.push_back(static_cast<SpriteObject*>(o));
        }
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    std::vector<SpriteObject*> nodes;  // placement order
};

TEST_F(WorldMapNodes, EachNodeStandsWhereTheDesignPutsItsId) {
    ASSERT_EQ(nodes.size(), std::size(design));
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        EXPECT_EQ(nodes[i]->x, design[i].x);
        EXPECT_EQ(nodes[i]->y, design[i].y);
        EXPECT_EQ(nodes[i]->values->numbers[0], design[i].id);
        EXPECT_NE(nodes[i]->flags & flag_visible, 0u);
        EXPECT_EQ(nodes[i]->families, nullptr);
        auto* pin = dynamic_cast<PinBehaviour*>(nodes[i]->behaviours[0]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->owner, nodes[i]);
        EXPECT_FALSE(pin->is_pinned());
    }
}

TEST_F(WorldMapNodes, StagesStopsAndPathPointsCarryTheirTexts) {
    // Id -> stage name, title and look of the telling nodes.
    const struct {
        double id;
        const char* stage;
        const char* title;
        uint16_t frame;
        double left, right, up, down, step;
    } cases[] = {
        {1, "0-0", "1", 7, 0, 2, 2, 0, 0},  // the start
        {6, "1-1", "LOST CLAIM", 0, 5, 7, 0, 5, 0},
        {117, "4-Boss", "EMPEROR NARO", 4, 116, 0, 0, 116, 18},
        {803, "4-Shop", "CURIOSITY SHOP", 6, 802, 804, 804, 0, 15},
        {72, "3-2", "BRITTLE  GLACIER", 0, 71, 720, 703, 73, 10},
        {52, "0-0", "0", 2, 51, 53, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int found = 0;
        for (SpriteObject* n : nodes) {
            if (n->values->numbers[0] != c.id) continue;
            ++found;
            EXPECT_EQ(text(n->values->texts[0]), c.stage);
            EXPECT_EQ(text(n->values->texts[1]), c.title);
            EXPECT_EQ(n->frame, c.frame);
            const double links[] = {c.left, c.right, c.up, c.down, c.step};
            for (int d = 0; d < 5; ++d) EXPECT_EQ(n->values->numbers[d + 1], links[d]) << d;
        }
        EXPECT_EQ(found, 1);
    }
    // 19 stages, 4 bosses and 4 shops can be entered; everything else says "0-0".
    std::set<std::string> stages;
    int stops = 0, path_points = 0;
    for (SpriteObject* n : nodes) {
        const std::string stage = text(n->values->texts[0]), title = text(n->values->texts[1]);
        if (stage != "0-0") {
            EXPECT_TRUE(stages.insert(stage).second) << stage;
        } else {
            stops += title == "1";
            path_points += title == "0";
        }
    }
    EXPECT_EQ(stages.size(), 27u);
    EXPECT_EQ(stops, 5);
    EXPECT_EQ(path_points, 154);
}

TEST_F(WorldMapNodes, EveryLinkLeadsToAPlacedNode) {
    std::map<double, int> placed;
    for (SpriteObject* n : nodes) ++placed[n->values->numbers[0]];
    EXPECT_EQ(placed.size(), 184u);  // ids 83 and 106 are held twice
    EXPECT_EQ(placed[83], 2);
    EXPECT_EQ(placed[106], 2);
    for (SpriteObject* n : nodes) {
        for (int d = 1; d <= 4; ++d) {
            const double to = n->values->numbers[d];
            if (to != 0) EXPECT_EQ(placed.count(to), 1u) << n->values->numbers[0] << " -> " << to;
        }
    }
}

}  // namespace
