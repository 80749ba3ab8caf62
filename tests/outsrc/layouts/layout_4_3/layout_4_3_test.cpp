// Layout "4-3" entered through the frame switch: the interleaved container tail with its links
// and the level's figures. The frame settings, the layers, entering again, the On created
// triggers, what each layer holds and the rows the level fixes (its testdata) are checked for
// every level in level_layouts_test.cpp.
#include "outsrc/layouts/layout_4_3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

constexpr int32_t stage_bg_layer = 13;
constexpr int32_t stage_layer = 16;
constexpr int32_t ui_layer = 18;

struct TailRow {
    int32_t type;
    double x, y;
    int32_t layer;
};

// The container tail in creation order: type, position and layer.
const TailRow tail[] = {
    {type_PipeEnemyGun, 15456, 1302, stage_layer},
    {type_PipeEnemyGun, 15151, 1302, stage_layer},
    {type_PipeEnemyGun, 15406, 1332, stage_layer},
    {type_PipeEnemyGun, 4498, 1203, stage_layer},
    {type_PipeEnemyGun, 4700, 1266, stage_layer},
    {type_PipeEnemyGun, 4742, 1237, stage_layer},
    {type_PipeEnemyGun, 4210, 1268, stage_layer},
    {type_CopterParticles, 9400, 1002, stage_layer},
    {type_CopterParticles, 9564, 993, stage_layer},
    {type_CopterParticles, 9575, 1046, stage_layer},
    {type_CopterParticles, 9424, 946, stage_layer},
    {type_PipeEnemyGun, 10182, 1192, stage_layer},
    {type_CarriedProp, 11149, 1396, stage_layer},
    {type_CarriedProp, 10890, 1432, stage_layer},
    {type_CarriedProp, 10833, 1365, stage_layer},
    {type_CarriedProp, 10806, 1454, stage_layer},
    {type_CarriedProp, 10706, 1463, stage_layer},
    {type_CarriedProp, 10969, 1400, stage_layer},
    {type_CarriedProp, 10965, 1464, stage_layer},
    {type_CopterParticles, 10715, 906, stage_layer},
    {type_CopterParticles, 10879, 837, stage_layer},
    {type_CopterParticles, 10797, 1017, stage_layer},
    {type_CopterParticles, 10750, 635, stage_layer},
    {type_CopterParticles, 10905, 522, stage_layer},
    {type_CopterParticles, 10832, 726, stage_layer},
    {type_CarriedProp, 3090, 1333, stage_layer},
    {type_CarriedProp, 2688, 1334, stage_layer},
    {type_CarriedProp, 2419, 1300, stage_layer},
    {type_PipeEnemyGun, 3221, 1222, stage_layer},
    {type_CarriedProp, 6297, 1240, stage_layer},
    {type_CarriedProp, 10201, 1222, stage_layer},
    {type_SpeedTimerEnd, 603, 873, stage_layer},
    {type_GrappleChain, 617, 813, stage_layer},
    {type_Sticker, 459, 151, ui_layer},
    {type_Sticker, 343, 146, ui_layer},
    {type_Sticker, 236, 156, ui_layer},
};

struct Layout43Test : ::testing::Test {
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    void enter() {
        // The layout as placed: entered without a tick, whose events move the player's
        // companions and the particles that follow the view.
        ASSERT_TRUE(the_manager.set_frame(31));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, 31);
    }
};

TEST_F(Layout43Test, TheTailFollowsThePlacementOrderOfItsGroupsAndLinksEachGroup) {
    std::vector<FrameObject*> stage = in_z_order(f.layer(stage_layer));
    std::vector<FrameObject*> ui = in_z_order(f.layer(ui_layer));
    ASSERT_EQ(stage.size(), 343u + 33u);
    ASSERT_EQ(ui.size(), 95u + 3u);
    std::vector<FrameObject*> made;
    made.insert(made.end(), stage.begin() + 343, stage.end());
    made.insert(made.end(), ui.begin() + 95, ui.end());
    ASSERT_EQ(made.size(), std::size(tail));
    for (size_t i = 0; i < made.size(); ++i) {
        const FrameObject* o = made[i];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y, o->layer),
                  std::make_tuple(tail[i].type, tail[i].x, tail[i].y, &f.layer(tail[i].layer)))
            << "tail row " << i + 1;
    }
    // Every pair lists (slot 0, slot 1) in member order, whichever member came first; the rest
    // of the slots stay empty.
    struct Pair {
        int32_t lead, second;
        size_t groups;
    };
    const Pair pairs[] = {{type_PipeEnemyGun, type_PipeEnemy, 9},
                          {type_CopterSoldier, type_CopterParticles, 10},
                          {type_PalaceCook, type_CarriedProp, 12},
                          {type_GrappleChain, type_GrappleReticle, 1},
                          {type_StickerImage, type_Sticker, 3}};
    for (const Pair& p : pairs) {
        const std::vector<FrameObject*> on = p.lead == type_StickerImage ? ui : stage;
        const std::vector<FrameObject*> leads = of_type(on, p.lead);
        ASSERT_EQ(leads.size(), p.groups) << "type " << p.lead;
        for (const FrameObject* lead : leads) {
            const FrameObject* second = lead->children[1];
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->type_id, p.second);
            EXPECT_EQ(std::make_tuple(second->x, second->y), std::make_tuple(lead->x, lead->y));
            for (const FrameObject* member : {lead, second}) {
                EXPECT_EQ(member->children[0], lead);
                EXPECT_EQ(member->children[1], second);
                for (size_t slot = 2; slot < frame_object_slots; ++slot) {
                    EXPECT_EQ(member->children[slot], nullptr);
                }
            }
        }
    }
    // The player group: five members in slot order, the end marker made at the boxes.
    const int32_t player_types[] = {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd,
                                    type_QuimboBox, type_QuimboBox2};
    std::vector<FrameObject*> group;
    for (int32_t type : player_types) {
        const std::vector<FrameObject*> found = of_type(stage, type);
        ASSERT_EQ(found.size(), 1u) << "type " << type;
        group.push_back(found[0]);
    }
    EXPECT_EQ(std::make_tuple(group[2]->x, group[2]->y), std::make_tuple(603.0, 873.0));
    for (const FrameObject* member : group) {
        for (size_t slot = 0; slot < 5; ++slot) EXPECT_EQ(member->children[slot], group[slot]);
    }
}

TEST_F(Layout43Test, TheLevelsFiguresHold) {
    // "PX2": each lit sign is followed by its glows at fixed offsets, so they are drawn over it.
    const std::vector<FrameObject*> px2 = in_z_order(f.layer(11));
    int32_t signs = 0;
    for (size_t i = 0; i < px2.size(); ++i) {
        const FrameObject* sign = px2[i];
        if (sign->type_id != type_NeonSign) continue;
        ++signs;
        ASSERT_LT(i + 2, px2.size());
        for (size_t g = 1; g <= 2; ++g) {
            EXPECT_EQ(px2[i + g]->type_id, type_LightGlow) << sign->x;
            EXPECT_LE(std::abs(px2[i + g]->x - sign->x), 11) << sign->x;
            EXPECT_LE(std::abs(px2[i + g]->y - sign->y), 51) << sign->x;
        }
    }
    EXPECT_EQ(signs, 14);
    // Its wall blocks come first, with one silhouette among them (row 37), and the two late
    // blocks at rows 150 and 151.
    for (int32_t row = 2; row <= 39; ++row) {
        const int32_t type = px2[row - 1]->type_id;
        if (row == 37) {
            EXPECT_EQ(type, type_TallHouse);
        } else {
            EXPECT_NE(type, type_TallHouse) << row;
        }
    }
    for (const auto& [row, x] : {std::pair{150, 3662.0}, std::pair{151, 3924.0}}) {
        EXPECT_EQ(std::make_tuple(px2[row - 1]->type_id, px2[row - 1]->x),
                  std::make_tuple(int32_t{type_Stage43Panel}, x));
    }
    // Repeated figures: a poster wall 4098 to the right, a graffiti cluster at (+4530, -39) and
    // its first four decals at (+503, -49).
    const std::tuple<int32_t, int32_t, int32_t, double, double> repeats[] = {
        {312, 334, 7, 4098, 0}, {249, 256, 7, 4530, -39}, {249, 88, 4, 503, -49}};
    for (const auto& [from, to, count, dx, dy] : repeats) {
        for (int32_t k = 0; k < count; ++k) {
            const FrameObject* a = px2[from - 1 + k];
            const FrameObject* b = px2[to - 1 + k];
            EXPECT_EQ(std::make_tuple(b->type_id, b->x, b->y),
                      std::make_tuple(a->type_id, a->x + dx, a->y + dy))
                << "row " << to + k;
        }
    }
    // "StageBG": each trolley car back has its two wheel sets 58 (57 for a column's top car)
    // below it, 95 to its left and 93 to its right.
    const std::vector<FrameObject*> stage_bg = in_z_order(f.layer(stage_bg_layer));
    const std::vector<FrameObject*> wheels = of_type(stage_bg, type_TrolleyWheels);
    for (const FrameObject* back : of_type(stage_bg, type_TrolleyCarBack)) {
        const double drop = back->y == 1640 || back->y == 1736 ? 57 : 58;
        for (const double dx : {-95.0, 93.0}) {
            int32_t found = 0;
            for (const FrameObject* w : wheels) {
                found += w->x == back->x + dx && w->y == back->y + drop;
            }
            EXPECT_EQ(found, 1) << back->x << ", " << back->y << " " << dx;
        }
    }
    // Two rubble pieces of one configuration a pixel apart are two instances.
    EXPECT_EQ(std::make_tuple(stage_bg[237]->x, stage_bg[238]->x),
              std::make_tuple(3653.0, 3654.0));
    EXPECT_EQ(stage_bg[237]->type_id, type_SceneryProp);
    EXPECT_EQ(stage_bg[238]->type_id, type_SceneryProp);
    // "Stage": no wall decal between the east breakable walls' approach and the cooks' quarter,
    // nor right of the last crack run.
    for (const FrameObject* d : of_type(in_z_order(f.layer(stage_layer)), type_WallDecal)) {
        EXPECT_FALSE(d->x > 9821 && d->x < 10279) << d->x;
        EXPECT_TRUE(d->x >= 523 && d->x <= 16660 && d->y >= 1025 && d->y <= 1668)
            << d->x << ", " << d->y;
    }
}

}  // namespace
