// TestStageCamera (object type 456): the invisible 12 x 12 focus the test stage's view follows,
// with a scroll-to behaviour. FlagSocket (457): the socket the drill turns to raise a flag; its
// row names "Default", which the type lacks, so it starts on "Stop".
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const AnimationFrame camera_frames[] = {{5662, 8, 0, 1.0f, nullptr, full_box}};
const AnimationEntry camera_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, camera_frames}};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
const ScrollToSettings follow = {true};
const BehaviourSlot camera_slots[] = {{SlotKind::scroll_to, &follow}};

const float socket_box[] = {-0.34615374f, 0.041666687f, -1.1538463f, 0.041666687f,
                            -1.1538463f,  -0.8333333f,  -0.34615374f, -0.8333333f};
const int32_t socket_points[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
#define SOCKET(id) {id, 8, 2, 1.0f, socket_points, socket_box}
const AnimationFrame stop_frames[] = {SOCKET(2148)};
const AnimationFrame on_frames[] = {SOCKET(2148), SOCKET(2149), SOCKET(2150), SOCKET(2151),
                                    SOCKET(2148), SOCKET(2152), SOCKET(2150), SOCKET(2153)};
const AnimationFrame reverse_frames[] = {SOCKET(2153), SOCKET(2150), SOCKET(2152), SOCKET(2148),
                                         SOCKET(2151), SOCKET(2150), SOCKET(2149), SOCKET(2148)};
#undef SOCKET
const AnimationEntry socket_animations[] = {{"Stop", 0, 32.0f, -1, 0, 1, stop_frames},
                                            {"On", 0, 32.0f, -1, 0, 8, on_frames},
                                            {"Reverse", 0, 32.0f, -1, 0, 8, reverse_frames}};
const double socket_numbers[] = {0, 0, 0, 0};

}  // namespace

const SpriteTypeInfo TestStageCamera_type_info = {type_TestStageCamera, 1, camera_animations,
                                                  invisible_helpers};
const SpriteConfig TestStageCamera_configs[TestStageCamera_config_count] = {
    {.type = &TestStageCamera_type_info, .animation = &text_Default, .width = 12, .height = 12,
     .visible = false, .behaviour_count = 1, .behaviours = camera_slots},
};

const SpriteTypeInfo FlagSocket_type_info = {type_FlagSocket, 3, socket_animations};
const SpriteConfig FlagSocket_configs[FlagSocket_config_count] = {
    {.type = &FlagSocket_type_info, .animation = &text_Default, .width = 26, .height = 24,
     .number_count = 4, .numbers = socket_numbers},
};
