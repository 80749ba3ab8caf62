// A level entered headless for the Global sheet's scenario tests: the frame switch, then fixed
// ticks of 1/64 s through the frame's own event slot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/instance_list.h"
#include "runtime/support/test_scene.h"

constexpr double dt = 1.0 / 64.0;
constexpr int32_t frame_HUD = 3;
constexpr int32_t frame_1_1 = 8;
constexpr int32_t frame_4_1 = 29;

struct GlobalScene : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        the_manager.frames = &f;
        the_manager.dt = dt;
        // The next layout start is a run's first: the globals and the kept dictionaries are made
        // afresh for every test.
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
        enter(frame_1_1);
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame);
    }
    void tick() { f.update(dt); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    FrameObject& player() {
        InstanceList& list = instance_lists[type_QuimboPlayer];
        EXPECT_GT(list.instance_count, 1);
        return *list.storage[1].instance;
    }
    FrameObject& place(Creator make, double x, double y, int32_t layer_id) {
        FrameObject& o = create_action(f, make, x, y, layer_id, nullptr);
        f.commit_instances();
        return o;
    }
    float layer_scale(int32_t id) { return layer_of(f, id)->scale; }
};

