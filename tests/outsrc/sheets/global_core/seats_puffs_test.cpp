// The drop-through seat and the dust-puff sparks on level "1-1": a seated player is carried at
// the seat's point with his platform movement off; a big puff throws four sparks once.
#include <gtest/gtest.h>

#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"

FrameObject* create_DustPuff_1(double x, double y);
FrameObject* create_DropThrough_1(double x, double y);

namespace {

using SeatsAndPuffs = GlobalScene;

TEST_F(SeatsAndPuffs, ABigPuffThrowsFourSparksOncePerRunOfBigPuffs) {
    int32_t sparks = instance_lists[type_ColorSpark].instance_count;
    FrameObject& puff = create_action(f, create_DustPuff_1, 400, 300, core_layer::Stage, nullptr);
    f.commit_instances();
    as_sprite(puff).set_animation_now(text_Big, 1);
    ASSERT_TRUE(as_sprite(puff).is_animation_playing(text_Big));
    tick();
    EXPECT_EQ(instance_lists[type_ColorSpark].instance_count, sparks + 4);
    as_sprite(puff).set_animation_now(text_Big, 0);
    tick();
    EXPECT_EQ(instance_lists[type_ColorSpark].instance_count, sparks + 4);
}

TEST_F(SeatsAndPuffs, ASeatedPlayerRidesTheSeatWithHisMovementOff) {
    FrameObject& p = player();
    FrameObject& seat = create_action(f, create_DropThrough_1, 500, 200, core_layer::Stage, nullptr);
    f.commit_instances();
    seat.values->numbers[1] = 1;
    seat.set_angle(20);
    p.values->numbers[player_value::State] = player_state::DropThroughSeat;
    tick();
    auto* platform = dynamic_cast<PlatformBehaviour*>(p.behaviours[0]);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->enabled, 0);
    double sx, sy;
    as_sprite(seat).get_image_point_at(1, sx, sy);
    EXPECT_EQ(p.x, sx);
    EXPECT_EQ(p.y, sy);
    EXPECT_FLOAT_EQ(p.get_angle(), 20.0f);
    EXPECT_TRUE(as_sprite(p).is_animation_playing(text_Idle));
}

}  // namespace
