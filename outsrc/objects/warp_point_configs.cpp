// WarpPoint (object type 504): the invisible 16 x 16 room markers of a level. Number 0 is the
// room number, text 0 the role ("Start", "Checkpoint", "End", or empty for a plain room).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame marker_frames[] = {{5668, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry marker_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, marker_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
// Room numbers 0 to 28.
const double rooms[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

}  // namespace

const SpriteTypeInfo WarpPoint_type_info = {type_WarpPoint, 1, marker_animations, invisible_helpers};
#define MARKER(room, role, start)                                                                 \
    {.type = &WarpPoint_type_info, .animation = &text_Default, .frame = start, .width = 16,         \
     .height = 16, .visible = false, .number_count = 1, .numbers = &rooms[room], .text_0 = role}
const SpriteConfig WarpPoint_configs[WarpPoint_config_count] = {
    MARKER(0, &text_Start, 0),  // 1
    MARKER(1, nullptr, 0),  // 2
    MARKER(2, nullptr, 0),  // 3
    MARKER(3, nullptr, 0),  // 4
    MARKER(4, nullptr, 0),  // 5
    MARKER(4, &text_Checkpoint, 0),  // 6
    MARKER(5, nullptr, 0),  // 7
    MARKER(5, &text_Checkpoint, 0),  // 8
    MARKER(6, nullptr, 0),  // 9
    MARKER(6, &text_Checkpoint, 0),  // 10
    MARKER(7, nullptr, 0),  // 11
    MARKER(7, &text_Checkpoint, 0),  // 12
    MARKER(8, nullptr, 0),  // 13
    MARKER(8, nullptr, 2),  // 14
    MARKER(9, nullptr, 0),  // 15
    MARKER(9, nullptr, 2),  // 16
    MARKER(10, nullptr, 0),  // 17
    MARKER(10, &text_Checkpoint, 0),  // 18
    MARKER(11, nullptr, 0),  // 19
    MARKER(11, &text_Checkpoint, 0),  // 20
    MARKER(12, nullptr, 0),  // 21
    MARKER(13, nullptr, 0),  // 22
    MARKER(13, &text_Checkpoint, 0),  // 23
    MARKER(13, &text_End, 0),  // 24
    MARKER(14, nullptr, 0),  // 25
    MARKER(14, &text_Checkpoint, 0),  // 26
    MARKER(14, &text_End, 0),  // 27
    MARKER(15, nullptr, 0),  // 28
    MARKER(15, &text_Checkpoint, 0),  // 29
    MARKER(15, &text_End, 0),  // 30
    MARKER(16, nullptr, 0),  // 31
    MARKER(16, &text_End, 0),  // 32
    MARKER(17, nullptr, 0),  // 33
    MARKER(17, &text_Checkpoint, 0),  // 34
    MARKER(17, &text_End, 0),  // 35
    MARKER(18, nullptr, 0),  // 36
    MARKER(18, &text_End, 0),  // 37
    MARKER(19, nullptr, 0),  // 38
    MARKER(19, &text_Checkpoint, 0),  // 39
    MARKER(19, &text_End, 0),  // 40
    MARKER(20, nullptr, 0),  // 41
    MARKER(20, &text_End, 0),  // 42
    MARKER(21, nullptr, 0),  // 43
    MARKER(21, &text_End, 0),  // 44
    MARKER(22, nullptr, 0),  // 45
    MARKER(23, nullptr, 0),  // 46
    MARKER(23, &text_End, 0),  // 47
    MARKER(24, nullptr, 0),  // 48
    MARKER(25, nullptr, 0),  // 49
    MARKER(26, nullptr, 0),  // 50
    MARKER(27, nullptr, 0),  // 51
    MARKER(28, &text_End, 0),  // 52
};
#undef MARKER
