// Alone in its program: it needs a process in which no frame was asked for yet.
#include <gtest/gtest.h>

#include "outsrc/frames/frame_table.h"
#include "runtime/frames/frames.h"

namespace {

TEST(FrameSingletons, TheFirstRequestBuildsAll58WhateverTheIndexAndLaterOnesBuildNone) {
    ASSERT_EQ(frames_constructed(), 0);
    the_frames.set_frame(57);
    EXPECT_EQ(frames_constructed(), 58);
    the_frames.set_frame(0);
    the_frames.set_frame(99);
    EXPECT_EQ(frames_constructed(), 58);
    EXPECT_EQ(the_frames.current_frame, frame_singleton(0));
}

}  // namespace
