// Frame-change triggers through a dispatcher: a handler's change to its own sprite waits for the
// sprite's next animation step while later handlers already see the pending name; a change to
// another sprite runs that sprite's trigger at once, nested one level deeper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/sheets/trigger_core.h"
#include "runtime/kinds/sprite/sprite_fixture.h"

namespace {

constexpr float square[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
constexpr AnimationFrame frames_4[] = {
    {10, 8, 0, 1.0f, nullptr, square},
    {11, 8, 0, 1.0f, nullptr, square},
    {12, 8, 0, 1.0f, nullptr, square},
    {13, 8, 0, 1.0f, nullptr, square},
};
constexpr AnimationEntry walker_table[] = {
    {"Walk", 0, 10.0f, -1, 0, 4, frames_4},
    {"Wave", 0, 10.0f, -1, 0, 3, frames_4},
};

constexpr int32_t kWalker = 50;
constexpr int32_t kLamp = 51;

std::vector<std::string> seen;
SpriteObject* lamp = nullptr;

std::string shown(SpriteObject& s) { return std::string(s.animation->name) + ":" + std::to_string(s.frame); }

// 1-1ES: at frame 2 of "Walk" the walker waves and lights the lamp.
void on_frame_changed_Walker_1_1ES(Frames& f, SpriteObject& t) {
    seen.push_back("1-1 " + shown(t) + " depth " + std::to_string(f.event_depth));
    if (t.is_animation_playing(text("Walk")) && t.frame == 2) {
        t.set_animation(text("Wave"), 1);
        lamp->set_frame(1);
    }
}
// 3-4ES: reads what the handler before it left.
void on_frame_changed_Walker_3_4ES(Frames& f, SpriteObject& t) {
    if (t.is_animation_playing(text("Wave"))) seen.push_back("3-4 sees Wave at " + shown(t));
}
void on_frame_changed_Walker(Frames* f, SpriteObject* t) {
    TriggerScope scope(*f);
    if (scope.sheet(sheet_1_1ES)) on_frame_changed_Walker_1_1ES(*f, *t);
    if (scope.sheet(sheet_3_4ES)) on_frame_changed_Walker_3_4ES(*f, *t);
}
void on_frame_changed_Lamp(Frames* f, SpriteObject* t) {
    TriggerScope scope(*f);
    if (scope.sheet(sheet_Global)) {
        seen.push_back("lamp " + std::to_string(t->frame) + " depth " + std::to_string(f->event_depth));
    }
}

TEST(FrameChangeTrigger, OwnChangesWaitForTheNextStepOtherSpritesChangeAtOnce) {
    TestImages images;
    for (uint16_t id = 10; id < 14; ++id) images.add(id, 16, 16, 8, 8);
    Frames& f = make_scene(1);
    frame_state(f) = TriggerFrameState{};
    for (int32_t sheet : {sheet_Global, sheet_1_1ES, sheet_3_4ES}) frame_state(f).include_sheet(sheet);
    the_manager.dt = 0.1;  // one frame per step at 10 frames per second

    SpriteObject* walker = make_sprite(walker_table, 2, 0, 0, kWalker);
    lamp = make_sprite(walker_table, 2, 50, 0, kLamp);
    lamp->stop_animation();
    f.add_instance(walker, &f.layer(0));
    f.add_instance(lamp, &f.layer(0));
    walker->on_frame_changed = on_frame_changed_Walker;
    lamp->on_frame_changed = on_frame_changed_Lamp;

    walker->update_animation();
    walker->update_animation();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1-1 Walk:1 depth 1",
                        "1-1 Walk:2 depth 1",
                        "lamp 1 depth 2",  // the other sprite's trigger ran inside this one
                        "3-4 sees Wave at Walk:2",  // pending name, old frame
                    }));
    EXPECT_EQ(shown(*walker), "Walk:2") << "the own change waits";
    EXPECT_EQ(lamp->frame, 1) << "the other sprite changed at once";
    EXPECT_EQ(f.event_depth, 0);

    seen.clear();
    walker->update_animation();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "1-1 Wave:0 depth 1") << "the pending animation shows at the next step";
    EXPECT_EQ(std::string(walker->animation->name), "Wave");
    EXPECT_EQ(f.event_depth, 0);
    lamp = nullptr;
}

TEST(FrameChangeTrigger, SettingTheShownAnimationOrFrameRunsNoTrigger) {
    TestImages images;
    for (uint16_t id = 10; id < 14; ++id) images.add(id, 16, 16, 8, 8);
    Frames& f = make_scene(1);
    frame_state(f) = TriggerFrameState{};
    frame_state(f).include_sheet(sheet_Global);
    lamp = make_sprite(walker_table, 2, 0, 0, kLamp);
    f.add_instance(lamp, &f.layer(0));
    lamp->on_frame_changed = on_frame_changed_Lamp;
    seen.clear();
    lamp->set_animation(text("Walk"), 0);
    lamp->set_frame(0);
    EXPECT_TRUE(seen.empty());
    lamp->set_frame(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"lamp 3 depth 1"}));
    lamp = nullptr;
}

}  // namespace
