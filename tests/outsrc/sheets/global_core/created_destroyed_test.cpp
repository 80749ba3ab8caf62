// On-created and On-destroyed triggers reached through the create and destroy actions on level
// "1-1": placed coins remember where they were placed, effects randomise their look, and a
// broken chain opens the doors tied to it.
#include <gtest/gtest.h>

#include <string>

#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/global/core_layers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_Debris_1(double x, double y);
FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_Chain_1(double x, double y);
FrameObject* create_Door_1(double x, double y);

namespace {

using Triggers = GlobalScene;

TEST_F(Triggers, PlacedCoinsKeepTheirPlacedX) {
    int32_t coins = 0;
    instance_lists[type_Collectible].for_each_selected([&](FrameObject* c) {
        EXPECT_EQ(c->values->numbers[3], c->x);
        ++coins;
    });
    EXPECT_GT(coins, 0);
}

TEST_F(Triggers, DebrisAndDustAreRandomisedWithinTheirRanges) {
    for (int i = 0; i < 20; ++i) {
        FrameObject& d = create_action(f, create_Debris_1, 300, 100, core_layer::Stage, on_created_Debris);
        auto* bullet = dynamic_cast<BulletBehaviour*>(d.behaviours[0]);
        ASSERT_NE(bullet, nullptr);
        EXPECT_GE(bullet->speed, 50);
        EXPECT_LE(bullet->speed, 200);
        EXPECT_GE(d.values->numbers[0], 650);
        EXPECT_LE(d.values->numbers[0], 750);
        EXPECT_EQ(bullet->gravity, static_cast<float>(d.values->numbers[0]));
        EXPECT_LE(as_sprite(d).frame, 2);
        FrameObject& puff = create_action(f, create_DustPuff_1, 300, 100, core_layer::Stage, on_created_DustPuff);
        std::string colour(puff.values->texts[0].data(), puff.values->texts[0].length());
        EXPECT_TRUE(colour == "Teal" || colour == "Purple" || colour == "Green") << colour;
    }
    f.commit_instances();
}

TEST_F(Triggers, ABrokenChainOpensTheDoorsTiedToIt) {
    FrameObject& chain = create_action(f, create_Chain_1, 300, 100, core_layer::Stage, nullptr);
    FrameObject& tied = create_action(f, create_Door_1, 400, 100, core_layer::Stage, nullptr);
    FrameObject& other = create_action(f, create_Door_1, 500, 100, core_layer::Stage, nullptr);
    f.commit_instances();
    chain.values->numbers[6] = 7;
    tied.values->numbers[6] = 7;
    other.values->numbers[6] = 8;
    tied.values->numbers[0] = 0;
    other.values->numbers[0] = 0;
    destroy_action(f, chain);
    EXPECT_EQ(tied.values->numbers[0], 1);
    EXPECT_EQ(other.values->numbers[0], 0);
}

}  // namespace
