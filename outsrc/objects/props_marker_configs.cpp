// Configurations of 3-4's hatch, dust and falling block, a credits decoration, the menus'
// pointer and 2-Boss's worm marker. One frame row: image id, polygon floats, image-point count,
// relative duration, image-point ids, collision polygon (fractions of the image size about the
// hotspot).
#include <new>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"

namespace {

constexpr AnimationFrame still(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon}; }

// ---- Stage34Hatch: idles to and fro, opens, closes ---------------------------------------------

const AnimationFrame hatch_idle_frames[] = {still(5604), still(5605), still(5606),
                                            still(5607), still(5608), still(5609)};
const AnimationFrame hatch_open_frames[] = {still(5610), still(5611), still(5612), still(5613),
                                            still(5614), still(5615), still(5616), still(5617)};
const AnimationFrame hatch_close_frames[] = {still(5617), still(5616), still(5615), still(5614),
                                             still(5613), still(5612), still(5611), still(5610)};
const AnimationEntry hatch_animations[] = {
    {"Idle", 1, 8.0f, -1, 0, 6, hatch_idle_frames},
    {"Open", 0, 12.0f, 1, 0, 8, hatch_open_frames},
    {"Close", 0, 12.0f, 1, 0, 8, hatch_close_frames},
};

// ---- Stage34Particles: faint dust; particles start unseen and drift in opacity ---------------

const ParticlesConfig stage34_dust = {.type_id = type_Stage34Particles,
                                      .image_id = 9994,
                                      .rate = 10,
                                      .one_shot = 0,
                                      .spray_cone = 360,
                                      .speed = 10,
                                      .size = 3,
                                      .particle_opacity = 0,
                                      .grow_rate = 0,
                                      .x_randomiser = 70,
                                      .y_randomiser = 50,
                                      .speed_randomiser = 10,
                                      .size_randomiser = 0,
                                      .grow_randomiser = 0,
                                      .acceleration = 0,
                                      .gravity = 0,
                                      .angle_wander = 3437.7468f,
                                      .speed_wander = 800,
                                      .opacity_wander = 40,
                                      .destroy_mode = 0,
                                      .timeout = 0.2f,
                                      .width = 128,
                                      .height = 128,
                                      .emit_angle = 0,
                                      .effect_bits = 0};

// ---- BreakableDropBlock: a solid block that falls ---------------------------------------------

const int32_t breakables[] = {family_Breakables, 0};  // 543
const AnimationFrame drop_block_frames[] = {still(9728)};
const AnimationEntry drop_block_animations[] = {{"Default", 0, 0.0f, 1, 0, 1, drop_block_frames}};
const SolidSettings solid = {};
const BehaviourSlot drop_block_slots[] = {{SlotKind::solid, &solid}};
// Slot 1, after the row's solid: falls under a gravity of 1500; landing runs the empty handler.
void attach_drop_block(SpriteObject& s) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[1] = platform;
    platform->max_speed = 330.0f;
    platform->acceleration = 1500.0f;
    platform->deceleration = 1500.0f;
    platform->jump_strength = 0.0f;
    platform->gravity = 1500.0f;
    platform->max_fall_speed = 1000.0f;
    platform->double_jump_allowed = 0;
    platform->enabled = 1;
    platform->jump_sustain = 0.0f;
    platform->on_jump = nullptr;
    platform->on_landed = landed_callback_BreakableDropBlock;
    platform->init(&s);
}

// ---- CreditsDecorC, MenuCursor, WormMarker -----------------------------------------------------

const AnimationFrame credits_frames[] = {still(10242)};
const AnimationEntry credits_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, credits_frames}};

const AnimationFrame cursor_frames[] = {still(3428), still(3429), still(3430)};
const AnimationFrame cursor_dev_frames[] = {still(3431), still(3432), still(3433)};
const AnimationEntry cursor_animations[] = {
    {"Default", 0, 10.0f, -1, 0, 3, cursor_frames},
    {"Dev", 0, 10.0f, -1, 0, 3, cursor_dev_frames},
};
const double zero[] = {0};

const int32_t helpers[] = {family_InvisibleHelpers, 0};  // 550
const int32_t one_image_point[] = {17};                   // "imagepoint 1"
const AnimationFrame worm_marker_frames[] = {{5781, 8, 1, 1.0f, one_image_point, sprite_rect_polygon}};
const AnimationEntry worm_marker_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, worm_marker_frames}};

}  // namespace

void landed_callback_BreakableDropBlock(Frames&, FrameObject*) {}

// Names "Default": "Idle".
const SpriteTypeInfo Stage34Hatch_type_info = {type_Stage34Hatch, 3, hatch_animations};
const SpriteConfig Stage34Hatch_configs[Stage34Hatch_config_count] = {
    {.type = &Stage34Hatch_type_info, .animation = &text_Default, .width = 512, .height = 512},
};

FrameObject* create_Stage34Particles_1(double x, double y) { return create_particles_config(stage34_dust, x, y); }

const SpriteTypeInfo BreakableDropBlock_type_info = {type_BreakableDropBlock, 1, drop_block_animations,
                                                     breakables, attach_drop_block};
const SpriteConfig BreakableDropBlock_configs[BreakableDropBlock_config_count] = {
    {.type = &BreakableDropBlock_type_info,
     .animation = &text_Default,
     .width = 102,
     .height = 102,
     .behaviour_count = 1,
     .behaviours = drop_block_slots},
};

const SpriteTypeInfo CreditsDecorC_type_info = {type_CreditsDecorC, 1, credits_animations};
const SpriteConfig CreditsDecorC_configs[CreditsDecorC_config_count] = {
    {.type = &CreditsDecorC_type_info, .animation = &text_Default, .width = 77.5f, .height = 77.5f},
};

const SpriteTypeInfo MenuCursor_type_info = {type_MenuCursor, 2, cursor_animations};
const SpriteConfig MenuCursor_configs[MenuCursor_config_count] = {
    {.type = &MenuCursor_type_info, .animation = &text_Dev, .width = 12, .height = 10, .number_count = 1, .numbers = zero},
    {.type = &MenuCursor_type_info, .animation = &text_Default, .width = 18, .height = 17, .number_count = 1, .numbers = zero},
};

const SpriteTypeInfo WormMarker_type_info = {type_WormMarker, 1, worm_marker_animations, helpers};
const SpriteConfig WormMarker_configs[WormMarker_config_count] = {
    {.type = &WormMarker_type_info,
     .animation = &text_Default,
     .width = 8,
     .height = 8,
     .opacity = 0.5f,
     .angle = 90,
     .visible = false},
};
