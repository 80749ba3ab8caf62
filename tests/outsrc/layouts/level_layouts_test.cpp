// What every built level layout shares, said once over a table of the levels: entering a level
// again rebuilds it the same way, and the members of each container hold their whole group in
// slot order. What is particular to one level stays in that level's own test file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/support/test_scene.h"

namespace {

// One container: its member types in slot order and how many groups the level makes of them.
struct ContainerExpect {
    std::vector<int32_t> members;
    size_t groups;
};

// In every group of a container, one member stands at the point of another.
struct SamePoint {
    size_t container;
    size_t member;
    size_t at_member;
};

struct LevelCase {
    const char* name;
    int32_t frame;
    int32_t layer_count;
    std::vector<int32_t> empty_layers = {};         // set up and left without instances
    std::vector<int32_t> unplaced_layers = {};      // hold none of the level's own instances
    std::vector<ContainerExpect> containers = {};  // none: the level's own file checks them
    std::vector<SamePoint> same_points = {};
    std::vector<int32_t> unlinked_types = {};   // in no group: every child slot empty
    std::vector<int32_t> unlinked_layers = {};  // the level's instances there are in no group
    size_t links = 0;  // child slots that hold a member; 0: not counted
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

const std::vector<int32_t> player = {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd,
                                     type_QuimboBox, type_QuimboBox2};
const std::vector<int32_t> stickers = {type_StickerImage, type_Sticker};

const LevelCase levels[] = {
    {"L1_1", 8, 22},
    {"L1_2", 9, 21, {9}, {},
     {{{type_NarlingSpawner, type_SpawnerDanglerB, type_SpawnerDanglerC, type_SpawnerDanglerA}, 1},
      {player, 1},
      {{type_GrappleChain, type_GrappleTargetMarker}, 2},
      {stickers, 3}},
     {{2, 0, 1}}},  // each grapple chain stands at its own target marker
    {"L1_3", 10, 20, {9}, {},
     {{{type_CopterSoldier, type_CopterParticles}, 14},
      {{type_Elevator, type_Lift}, 3},
      {player, 1},
      {{type_GrappleChain, type_GrappleChainBase}, 1},
      {stickers, 3}}},
    {"L1_4Old", 36, 19, {5, 10, 15}, {},
     {{{type_WheelPlatform, type_WheelSocket, type_WheelPlatformB}, 2},
      {{type_NarlingSpawner, type_SpawnerSwayPart2, type_SpawnerSwayPart3,
        type_SpawnerSwayPart1},
       1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {player, 1},
      {stickers, 3}},
     {},
     {type_QuimboDrill}},
    // Pairs by placement order of each type: the k-th tether with the k-th cargo (one layer
    // behind), each soldier with its emitter, each hull with its panel, each image with its
    // sticker.
    {"L1_A", 11, 20, {}, {},
     {{{type_CargoTether, type_AirshipCargo}, 6},
      {{type_CopterSoldier, type_CopterParticles}, 27},
      {{type_AirshipHull, type_AirshipPanel}, 6},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {stickers, 3}}},
    {"L2_1", 14, 21, {4, 9}, {},  // "PX4" and "Smoke"
     {{player, 1}, {{type_GrappleChain, type_GrappleChainEnd}, 1}, {stickers, 3}}},
    {"L2_2", 15, 21, {9}, {},
     {{{type_PalaceCook, type_CarriedProp}, 3},
      {player, 1},
      {{type_GrappleChain, type_GrappleMarker}, 1},
      {stickers, 3}}},
    {"L2_3", 16, 21, {}, {},
     {{{type_KnifeCook, type_ChefKnife}, 15},
      {{type_NarlingSpawner, type_SpawnerPiece3, type_SpawnerPiece4, type_SpawnerPiece2}, 5},
      {{type_CopterSoldier, type_CopterParticles}, 4},
      {player, 1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {{type_NarCook, type_ThrownKnife}, 4},
      {stickers, 3}},
     {{0, 1, 0}, {2, 1, 0}}},  // each knife at its cook, each emitter at its soldier
    {"L2_4", 17, 22, {9}, {},
     {{player, 1},
      {{type_PalaceCook, type_CarriedProp}, 6},
      {{type_CopterSoldier, type_CopterParticles}, 1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {stickers, 3}},
     {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}},  // the first two together
     {},
     {8}},  // "StageBG"
    {"L2_A", 19, 22, {10}, {0},  // "Smoke"; "Sky" holds only the kept dictionaries
     {{{type_CopterSoldier, type_CopterParticles}, 7},
      {player, 1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {stickers, 3}},
     {{0, 1, 0}}},  // each soldier with the emitter standing on it
    {"L3_1", 22, 20, {}, {},
     {{player, 1}, {{type_GrappleChain, type_GrappleTarget}, 1}, {stickers, 3}}},
    {"L3_2", 23, 22, {}, {},
     {{{type_NarMobile, type_Stage32DecorB, type_Stage32Decor, type_NarMobileBody}, 4},
      {player, 1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {stickers, 3}},
     {{0, 0, 3}, {0, 1, 3}, {0, 2, 3}}},  // the mobile and its decor at the body
    {"L3_4", 25, 22, {}, {},
     {{{type_GrappleAnchor2, type_Mortar}, 2},
      {{type_CopterSoldier, type_CopterParticles}, 4},
      {player, 1},
      {{type_GrappleChain, type_GrappleAim}, 1},
      {{type_CyclopsEyeBack, type_CyclopsEye}, 3},
      {stickers, 3}},
     {{0, 1, 0}, {1, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}},  // partners but the player group
     {type_QuimboDrill}},
    {"L3_A", 26, 22, {}, {},
     {{player, 1}, {{type_GrappleChain, type_GrappleReticle}, 1}, {stickers, 3}},
     {},
     {type_QuimboDrill, type_Camera}},
    {"L4_1", 29, 22},
    {"L4_2", 30, 29, {}, {},
     {{{type_PipeEnemyAim, type_PipeEnemy}, 15},
      {player, 1},
      {{type_GrappleChain, type_GrappleTarget}, 1},
      {stickers, 3}},
     {},
     {type_QuimboDrill}},
    {"L4_3", 31, 25},
    {"L4_4", 32, 30, {}, {},
     {{{type_CopterSoldier, type_CopterParticles}, 11},
      {{type_PipeEnemySight, type_PipeEnemy}, 9},
      {{type_Elevator, type_Lift}, 2},
      {player, 1},
      {{type_GrappleChain, type_LevelSprite82}, 1},
      {stickers, 3}},
     {},
     {},
     {},
     129},  // 27 groups
    {"L4_A", 33, 24, {}, {},
     {{player, 1}, {{type_GrappleChain, type_GrappleTarget}, 1}, {stickers, 3}},
     {},
     {type_QuimboDrill}},
};

// The level of the case entered through the frame switch, as the game enters it.
class LevelLayout : public ::testing::TestWithParam<LevelCase> {
protected:
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        f.requested_frame = GetParam().frame;
        f.update(1.0 / 60.0);
        ASSERT_EQ(f.frame_index, GetParam().frame);
    }
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
};

std::string case_name(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; }

using LevelReentering = LevelLayout;

// Every instance comes back on its layer at its place in the draw order, with its type, its
// creation number, its position and its z key.
TEST_P(LevelReentering, RebuildsTheSameLayout) {
    const LevelCase& c = GetParam();
    auto snapshot = [&] {
        std::vector<std::tuple<int32_t, int32_t, int32_t, double, double, uint32_t>> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            for (FrameObject* o : in_z_order(f.layer(i))) {
                out.emplace_back(i, o->type_id, o->creation_number, o->x, o->y, o->z_key);
            }
        }
        return out;
    };
    const auto first = snapshot();
    enter();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(f.layer_count(), c.layer_count);
    for (int32_t i : c.empty_layers) EXPECT_EQ(f.layer(i).instance_count, 0) << "layer " << i;
    for (int32_t i : c.unplaced_layers) EXPECT_TRUE(in_z_order(f.layer(i)).empty()) << i;
    EXPECT_EQ(frame_state(f).state_loaded, 0);
    EXPECT_EQ(frame_state(f).state_load_requested, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReentering, ::testing::ValuesIn(levels), case_name);

using LevelContainers = LevelLayout;

// The n-th instance of each member type forms group n; each member's child slots hold the
// group's members in slot order and nothing after them.
TEST_P(LevelContainers, MembersHoldTheirWholeGroupInSlotOrder) {
    const LevelCase& c = GetParam();
    const std::vector<FrameObject*> all = all_in_order();
    size_t links = 0;
    for (size_t k = 0; k < c.containers.size(); ++k) {
        const std::vector<int32_t>& members = c.containers[k].members;
        const size_t groups = c.containers[k].groups;
        std::vector<std::vector<FrameObject*>> by_member;
        bool complete = true;
        for (int32_t type : members) {
            by_member.push_back(of_type(all, type));
            EXPECT_EQ(by_member.back().size(), groups) << "container " << k << ", type " << type;
            complete = complete && by_member.back().size() == groups;
        }
        if (!complete) continue;
        for (size_t g = 0; g < groups; ++g) {
            for (size_t m = 0; m < members.size(); ++m) {
                const FrameObject* member = by_member[m][g];
                for (size_t slot = 0; slot < frame_object_slots; ++slot) {
                    const FrameObject* expected =
                        slot < members.size() ? by_member[slot][g] : nullptr;
                    EXPECT_EQ(member->children[slot], expected)
                        << "container " << k << ", group " << g << ", member " << m << ", slot "
                        << slot;
                    links += expected != nullptr;
                }
            }
        }
        for (const SamePoint& p : c.same_points) {
            if (p.container != k) continue;
            for (size_t g = 0; g < groups; ++g) {
                const FrameObject* a = by_member[p.member][g];
                const FrameObject* b = by_member[p.at_member][g];
                EXPECT_EQ(std::make_tuple(a->x, a->y), std::make_tuple(b->x, b->y))
                    << "container " << k << ", group " << g << ", member " << p.member;
            }
        }
    }
    if (c.links != 0) {
        EXPECT_EQ(links, c.links);
    }
    for (int32_t type : c.unlinked_types) {
        const std::vector<FrameObject*> of = of_type(all, type);
        ASSERT_EQ(of.size(), 1u) << "type " << type;
        for (size_t slot = 0; slot < frame_object_slots; ++slot) {
            EXPECT_EQ(of[0]->children[slot], nullptr) << "type " << type << ", slot " << slot;
        }
    }
    for (int32_t layer : c.unlinked_layers) {
        for (const FrameObject* o : in_z_order(f.layer(layer))) {
            EXPECT_EQ(o->children[0], nullptr) << "layer " << layer << ", type " << o->type_id;
        }
    }
}

std::vector<LevelCase> with_containers() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.containers.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContainers, ::testing::ValuesIn(with_containers()),
                         case_name);

}  // namespace
