// Stand-in for the generated side of the game state until the frame tables arrive: 58 frames
// that do nothing but carry their names, lists that use the plain null instance, and no
// behaviour passes. Deleted when the generated frame tables land.
#include "runtime/frames/frames.h"

namespace {
Frame* stub_frames() {
    static Frame frames[frame_count];
    static bool named = false;
    if (!named) {
        named = true;
        for (int32_t i = 0; i < frame_count; ++i) frames[i].name = RuntimeString(frame_names[i]);
    }
    return frames;
}

void stub_set_frame(Frames& f, int32_t index) {
    if (index < 0 || index >= frame_count) return;
    f.current_frame = &stub_frames()[index];
}

void stub_init_lists(Frames&) {
    for (InstanceList& list : instance_lists) list.set_null_instance(&null_frame_object());
}

void stub_nothing(Frames&) {}

constexpr FramesOps kStubOps = {stub_nothing, stub_nothing, stub_set_frame, stub_nothing,
                                stub_init_lists};
}  // namespace

const FramesOps& generated_frames_ops() { return kStubOps; }

const char* event_function_name(WaitFunction) { return "unknown"; }
