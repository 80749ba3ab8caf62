#include "outsrc/frames/frame_table.h"
#include "runtime/frames/frames.h"

namespace {
void no_operation(Frames&) {}

constexpr FramesOps generated_ops = {
    frames_update_behaviors, frames_update_behaviors_late, frames_set_frame, no_operation,
    frames_init_lists,
};
}  // namespace

const FramesOps& generated_frames_ops() { return generated_ops; }
