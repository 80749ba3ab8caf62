// LockonDrill (object type 196): a small drilling unit that moves on a platform behaviour and
// bounces (numbers 0-4; number 1 the bounce stage, which its landing trigger advances). One frame
// row: image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"

namespace {

const int32_t image_point_1[] = {17};  // "imagepoint 1"
const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define BARE(id, d) {id, 8, 0, d, nullptr, full_box}
#define POINTED(id, d) {id, 8, 1, d, image_point_1, full_box}
const AnimationFrame default_frames[] = {BARE(9933, 1.0f)};
const AnimationFrame lockon_frames[] = {BARE(9934, 3.0f), BARE(9935, 1.0f), POINTED(9936, 1.0f)};
const AnimationFrame drill_frames[] = {POINTED(9937, 1.0f), POINTED(9938, 1.0f), POINTED(9939, 1.0f),
                                       POINTED(9940, 1.0f), POINTED(9941, 1.0f), POINTED(9938, 1.0f),
                                       POINTED(9942, 1.0f)};
const AnimationFrame idle_frames[] = {POINTED(9943, 1.0f), POINTED(9938, 1.0f), POINTED(9939, 2.0f),
                                      POINTED(9944, 2.5f), POINTED(9945, 3.0f), POINTED(9938, 4.0f),
                                      POINTED(9946, 4.5f), POINTED(9943, 4.5f), POINTED(9947, 5.0f),
                                      POINTED(9943, 1.0f)};
#undef BARE
#undef POINTED
const AnimationEntry drill_animations[] = {{"Default", 0, 8.0f, -1, 0, 1, default_frames},
                                           {"Lockon", 0, 16.0f, 1, 0, 3, lockon_frames},
                                           {"Drill", 0, 32.0f, -1, 0, 7, drill_frames},
                                           {"Idle", 0, 32.0f, 1, 0, 10, idle_frames}};
const int32_t drill_attachables[] = {family_DrillAttachables, 0};  // 560
const double five_zeros[] = {0, 0, 0, 0, 0};

// Runs on its platform from the start; its landings run the Global sheet's bounce events.
void attach_platform(SpriteObject& s) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[0] = platform;
    platform->max_speed = 330.0f;
    platform->acceleration = 1500.0f;
    platform->deceleration = 1500.0f;
    platform->jump_strength = 650.0f;
    platform->gravity = 1500.0f;
    platform->max_fall_speed = 1000.0f;
    platform->double_jump_allowed = 0;
    platform->enabled = 1;
    platform->jump_sustain = 0.0f;
    platform->on_jump = nullptr;
    platform->on_landed = platform_trigger<on_landed_LockonDrill>;
    platform->init(&s);
}

}  // namespace

const SpriteTypeInfo LockonDrill_type_info = {type_LockonDrill, 4, drill_animations,
                                              drill_attachables, attach_platform};
const SpriteConfig LockonDrill_configs[LockonDrill_config_count] = {
    {.type = &LockonDrill_type_info, .animation = &text_Default, .width = 34, .height = 20,
     .number_count = 5, .numbers = five_zeros},
};
