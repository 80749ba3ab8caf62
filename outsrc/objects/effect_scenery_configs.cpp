// Configurations of event-made effects (the wrecked boat's halves, droplets, the shop's falling
// sticker) and of scenery (the cyclops head, a slime bubble, 3-3's decoration). One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

namespace {

const float hexagon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                         0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};
const float heptagon[] = {0.0f,      -0.5f,     0.390916f,  -0.311745f, 0.487464f,  0.11126f, 0.216942f,
                          0.450484f, -0.216942f, 0.450484f, -0.487464f, 0.11126f,   -0.390916f, -0.311745f};
const float octagon[] = {0.0f, -0.5f, 0.353553f, -0.353553f, 0.5f, 0.0f, 0.353553f, 0.353553f,
                         0.0f, 0.5f,  -0.353553f, 0.353553f, -0.5f, 0.0f, -0.353553f, -0.353553f};
const float pentagon[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.3f, 0.0f, 0.5f, -0.5f, 0.3f};
const float triangle[] = {-0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 0.5f};
constexpr AnimationFrame still(uint16_t image) { return {image, 8, 0, 1.0f, nullptr, sprite_rect_polygon}; }

// ---- BoatHalf: rocks by its value-only wave as the events let it sink ------------------------

const AnimationFrame boat_front_frames[] = {{173, 14, 0, 1.0f, nullptr, heptagon}};
constexpr AnimationFrame boat_back(uint16_t image) { return {image, 16, 0, 1.0f, nullptr, octagon}; }
const AnimationFrame boat_back_frames[] = {boat_back(174), boat_back(175), boat_back(176), boat_back(177),
                                           boat_back(178), boat_back(179), boat_back(180), boat_back(181)};
const AnimationEntry boat_animations[] = {
    {"Front", 0, 0.0f, 1, 0, 1, boat_front_frames},
    {"Back", 0, 8.0f, 1, 0, 8, boat_back_frames},
};
const WaveSettings boat_rock = {.movement = WaveBehaviour::value_only, .period = 4, .magnitude = 50};
const BehaviourSlot boat_slots[] = {{SlotKind::wave, &boat_rock}};

// ---- Droplet: drifts up slowly and fades away --------------------------------------------------

constexpr AnimationFrame drop(uint16_t image) { return {image, 12, 0, 1.0f, nullptr, hexagon}; }
const AnimationFrame drop_a_frames[] = {drop(5097), drop(5098), drop(5099), drop(5097), drop(5100)};
const AnimationFrame drop_b_frames[] = {drop(5101), drop(5102), drop(5103), drop(5101),
                                        drop(5104), drop(5105), drop(5106), drop(5101)};
const AnimationEntry drop_animations[] = {
    {"A", 0, 8.0f, -1, 0, 5, drop_a_frames},
    {"B", 0, 8.0f, -1, 0, 8, drop_b_frames},
};
const FadeSettings drop_fades[2] = {
    {.fade_out = 1, .destroy_at_end = true, .active = true},                          // gone in 1 s
    {.fade_in = 0.2f, .wait = 3, .fade_out = 1, .destroy_at_end = true, .active = true},  // in 4.2 s
};
// Slot 0 a bullet at 1 px/s rising against a gravity of -50, not turning with its motion; the row's
// fade goes into slot 1 after it.
void attach_drop(SpriteObject& s, const FadeSettings& f) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 1.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = -50.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 0;
    bullet->enabled = 1;
    bullet->init(&s);
    auto* fade = new (behaviour_pool<FadeBehaviour>().take()) FadeBehaviour();
    s.behaviours[1] = fade;
    fade->fade_in = f.fade_in;
    fade->wait = f.wait;
    fade->fade_out = f.fade_out;
    fade->flags = FadeBehaviour::destroy_at_end | FadeBehaviour::active;
    fade->restart(&s);
}
void attach_drop_1(SpriteObject& s) { attach_drop(s, drop_fades[0]); }
void attach_drop_2(SpriteObject& s) { attach_drop(s, drop_fades[1]); }

// ---- ShopSticker: "Sticker2" and "Sticker3" bounce between their ends -------------------------

const AnimationFrame sticker1_frames[] = {still(2274), still(2275), still(2276), still(2277),
                                          still(2278), still(2279), still(2280), still(2279),
                                          still(2278), still(2281), still(2276), still(2275)};
const AnimationFrame sticker2_frames[] = {still(2282), still(2283), still(2284), still(2285),
                                          still(2286), still(2287), still(2288), still(2289)};
const AnimationFrame sticker3_frames[] = {still(2290), still(2291), still(2292), still(2293),
                                          still(2294), still(2295), still(2296), still(2297)};
const AnimationFrame sticker4_frames[] = {still(2298), still(2299), still(2300), still(2301),
                                          still(2302), still(2303), still(2304), still(2303),
                                          still(2302), still(2305), still(2300), still(2299)};
const AnimationEntry sticker_animations[] = {
    {"Sticker1", 0, 10.0f, -1, 0, 12, sticker1_frames},
    {"Sticker2", 1, 10.0f, -1, 0, 8, sticker2_frames},
    {"Sticker3", 1, 10.0f, -1, 0, 8, sticker3_frames},
    {"Sticker4", 0, 10.0f, -1, 0, 12, sticker4_frames},
};
const double four_zeros[] = {0, 0, 0, 0};

// ---- CyclopsHead: waits with its eye shut, opens it, then breathes to and fro -----------------

const int32_t two_points[] = {17, 18};  // "imagepoint 1" and 2
constexpr AnimationFrame head(uint16_t image, bool wide) {
    return {image, static_cast<uint8_t>(wide ? 10 : 6), 2, 1.0f, two_points, wide ? pentagon : triangle};
}
const AnimationFrame head_wait_frames[] = {head(5619, false)};
const AnimationFrame head_open_frames[] = {head(5620, false), head(5621, true), head(5622, true), head(5623, true),
                                           head(5624, true),  head(5625, true), head(5626, true)};
const AnimationFrame head_frames[] = {head(5627, true), head(5628, true), head(5629, true), head(5630, true),
                                      head(5631, true)};
const AnimationEntry head_animations[] = {
    {"HeadWait", 0, 16.0f, 1, 0, 1, head_wait_frames},
    {"HeadOpenEye", 0, 16.0f, 1, 0, 7, head_open_frames},
    {"Head", 1, 8.0f, -1, 0, 5, head_frames},
};
const double two_zeros[] = {0, 0};
void head_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_CyclopsHead(*f, *s);
}

// ---- SlimeBubble2 and Stage33Decor -----------------------------------------------------------

const int32_t breakables[] = {family_Breakables, 0};  // 543
const AnimationFrame arm_frames[] = {still(10103)};
const AnimationFrame bubble_frames[] = {still(10104)};
const AnimationEntry bubble_animations[] = {
    {"Arm", 0, 0.0f, 1, 0, 1, arm_frames},
    {"Bubble", 0, 0.0f, 1, 0, 1, bubble_frames},
};
const AnimationFrame decor_frames[] = {{5337, 12, 0, 1.0f, nullptr, hexagon},
                                       {5338, 12, 0, 1.0f, nullptr, hexagon},
                                       {5339, 12, 0, 1.0f, nullptr, hexagon}};
const AnimationEntry decor_animations[] = {{"Default", 0, 0.0f, 1, 0, 3, decor_frames}};

}  // namespace

const SpriteTypeInfo BoatHalf_type_info = {type_BoatHalf, 2, boat_animations};
// Names "Default": "Front".
const SpriteConfig BoatHalf_configs[BoatHalf_config_count] = {
    {.type = &BoatHalf_type_info,
     .animation = &text_Default,
     .width = 102,
     .height = 85,
     .behaviour_count = 1,
     .behaviours = boat_slots},
};

const SpriteTypeInfo Droplet_type_info = {type_Droplet, 2, drop_animations};
// Names "Default": "A".
const SpriteConfig Droplet_configs[Droplet_config_count] = {
    {.type = &Droplet_type_info, .animation = &text_Default, .width = 6, .height = 6, .attach_behaviours = attach_drop_1},
    {.type = &Droplet_type_info,
     .animation = &text_Default,
     .width = 6,
     .height = 6,
     .effect_bits = 1,
     .attach_behaviours = attach_drop_2},  // the longer fade
};

const SpriteTypeInfo ShopSticker_type_info = {type_ShopSticker, 4, sticker_animations};
// Names "Default": "Sticker1" until the shop's events pick one.
const SpriteConfig ShopSticker_configs[ShopSticker_config_count] = {
    {.type = &ShopSticker_type_info,
     .animation = &text_Default,
     .width = 22,
     .height = 22,
     .number_count = 4,
     .numbers = four_zeros},
};

const SpriteTypeInfo CyclopsHead_type_info = {type_CyclopsHead, 3, head_animations};
#define HEAD(name)                                                                                   \
    {                                                                                                \
        .type = &CyclopsHead_type_info, .animation = &name, .width = 360, .height = 424,             \
        .number_count = 2, .numbers = two_zeros, .on_frame_changed = head_frame_changed              \
    }
const SpriteConfig CyclopsHead_configs[CyclopsHead_config_count] = {
    HEAD(text_Head),      // 1: Sb11
    HEAD(text_HeadWait),  // 2: 3-4, its eye shut
};
#undef HEAD

const SpriteTypeInfo SlimeBubble2_type_info = {type_SlimeBubble2, 2, bubble_animations, breakables};
// Upside down, and in no collision test until an event turns collisions back on.
const SpriteConfig SlimeBubble2_configs[SlimeBubble2_config_count] = {
    {.type = &SlimeBubble2_type_info,
     .animation = &text_Bubble,
     .width = 34,
     .height = 34,
     .angle = 180,
     .collisions = false},
};

const SpriteTypeInfo Stage33Decor_type_info = {type_Stage33Decor, 1, decor_animations};
#define DECOR(picture, w, h, turn) \
    {.type = &Stage33Decor_type_info, .animation = &text_Default, .frame = picture, .width = w, .height = h, .angle = turn}
// Picture (frame), size (a negative width mirrors), angle.
const SpriteConfig Stage33Decor_configs[Stage33Decor_config_count] = {
    DECOR(0, -707, 701, 90), DECOR(2, -531, 540, -90), DECOR(1, 369, 382, 0), DECOR(2, 531, 540, 0), DECOR(0, 707, 701, 0),
};
#undef DECOR
