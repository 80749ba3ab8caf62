#include "outsrc/objects/flag_events.h"

#include <algorithm>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

constexpr int image_point_1 = 17;  // "imagepoint 1"

void lift_goal(Frames& f, SpriteObject& flag) {
    Pick sockets(f, type_FlagSocket);
    if (!sockets.where([](FrameObject& s) { return s.values->numbers[1] == 1.0; })) return;
    const double top = flag.get_image_point_y(image_point_1);
    const double bottom = flag.y;
    Pick goals(f, type_GoalFlag);
    goals.each([&](FrameObject& goal) {
        // The top bound first, then the bottom one, so a flag shorter than its image point
        // still ends at its own y.
        goal.set_y(std::min(std::max(goal.y - 2.0, top), bottom));
    });
}

}  // namespace

void frame_callback_Flag(Frames* f, SpriteObject* flag) {
    TriggerScope scope(*f);
    if (scope.sheet(sheet_Global)) lift_goal(*f, *flag);
}
