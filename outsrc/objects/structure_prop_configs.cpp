// Configurations of level structures, props and decorations: airship hulls, jelly blocks, the
// flip panel, the palace racks, the shop winch, a final-boss part, the shivering 4-4 decoration,
// the lock-on drill zones and the main menu's streak. One frame row: image id, polygon floats,
// image-point count, relative duration, image-point ids, collision polygon (fractions of the
// image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"

#include <new>

namespace {

// "imagepoint 1" to "imagepoint 10".
const int32_t image_points[] = {17, 18, 19, 20, 28, 29, 30, 31, 32, 34};

// Regular polygons about the hotspot, for frames whose shape has more than four corners.
const float hexagon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                         0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};
const float heptagon[] = {0.0f,      -0.5f,     0.390916f,  -0.311745f, 0.487464f,  0.11126f, 0.216942f,
                          0.450484f, -0.216942f, 0.450484f, -0.487464f, 0.11126f,   -0.390916f, -0.311745f};
const float octagon[] = {0.0f,      -0.5f,     0.353553f, -0.353553f, 0.5f,  0.0f,  0.353553f, 0.353553f,
                         0.0f,      0.5f,      -0.353553f, 0.353553f, -0.5f, 0.0f,  -0.353553f, -0.353553f};

// ---- AirshipHull: solid, its loop swinging back and forth -------------------------------------

const int32_t solid_structures[] = {family_SolidStructures, 0};  // 544
constexpr AnimationFrame hull(uint16_t image) { return {image, 16, 3, 1.0f, image_points, octagon}; }
const AnimationFrame hull_frames[] = {hull(8264), hull(8265), hull(8266), hull(8267), hull(8268), hull(8269)};
const AnimationEntry hull_animations[] = {{"Default", 1, 10.0f, -1, 0, 6, hull_frames}};
const double hull_values[2][1] = {{0}, {1}};
const SolidSettings solid = {};
const BehaviourSlot hull_slots[] = {{SlotKind::solid, &solid}};

// ---- JellyBlock: five still variants drawn through a warp ------------------------------------

const int32_t breakables[] = {family_Breakables, 0};  // 543
const AnimationFrame jelly_frames[] = {
    {10096, 8, 0, 1.0f, nullptr, sprite_rect_polygon}, {10097, 16, 0, 1.0f, nullptr, octagon},
    {10098, 12, 0, 1.0f, nullptr, hexagon},            {10099, 14, 0, 1.0f, nullptr, heptagon},
    {10100, 14, 0, 1.0f, nullptr, heptagon}};
const AnimationEntry jelly_animations[] = {{"Default", 0, 0.0f, 1, 0, 5, jelly_frames}};
const double two_zeros[] = {0, 0};
// Chain 8 ("warp").
const SpriteEffectParam jelly_effects[] = {{(0 << 16) | 0, 50},  {(1 << 16) | 0, 50},  {(2 << 16) | 0, 0.5},
                                           {(3 << 16) | 0, 0.5}, {(4 << 16) | 0, 0.5}, {(5 << 16) | 0, 0.5}};

// ---- FlipPanel: hidden, gone 0.1 s after it is made ------------------------------------------

const int32_t family_558[] = {family_Hazards, 0};
const AnimationFrame flip_default_frames[] = {{9857, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame flip_panel_frames[] = {{9858, 12, 0, 1.0f, nullptr, hexagon}};
const AnimationEntry flip_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, flip_default_frames},
                                          {"FlipPanel", 0, 5.0f, 1, 0, 1, flip_panel_frames}};
const double one[] = {1};
const FadeSettings flip_fade = {.fade_out = 0.1f, .destroy_at_end = true, .active = true};
const BehaviourSlot flip_slots[] = {{SlotKind::fade, &flip_fade}};

// ---- PalaceRack: value 0 names the palace prop the 4-Boss events pin it to -------------------

const AnimationFrame rack_frames[] = {{7341, 8, 10, 1.0f, image_points, sprite_rect_polygon},
                                      {7342, 8, 10, 1.0f, image_points, sprite_rect_polygon}};
const AnimationEntry rack_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, rack_frames}};
const double rack_values[3][1] = {{0}, {1}, {2}};
const BehaviourSlot rack_slots[] = {{SlotKind::pin}};

// ---- ShopWinch: a back part and a front part; value 1 counts frames --------------------------

constexpr AnimationFrame winch(uint16_t image) { return {image, 8, 2, 1.0f, image_points, sprite_rect_polygon}; }
const AnimationFrame wind_frames[] = {winch(2232), winch(2233), winch(2234), winch(2235),
                                      winch(2236), winch(2237), winch(2238), winch(2239),
                                      winch(2240), winch(2241), winch(2242)};
const AnimationFrame unwind_frames[] = {winch(2243), winch(2243), winch(2244), winch(2245),
                                        winch(2246), winch(2247), winch(2248), winch(2249),
                                        winch(2250), winch(2251), winch(2252), winch(2243)};
const AnimationFrame back_frames[] = {{2253, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame wind2_frames[] = {winch(2254), winch(2255), winch(2256), winch(2257),
                                       winch(2258), winch(2259), winch(2260), winch(2261),
                                       winch(2262), winch(2263), winch(2264)};
const AnimationFrame back2_frames[] = {winch(2265)};
const AnimationEntry winch_animations[] = {
    {"FrontWind", 0, 16.0f, 1, 0, 11, wind_frames},   {"FrontUnwind", 0, 12.0f, 1, 0, 12, unwind_frames},
    {"Back", 0, 0.0f, 1, 0, 1, back_frames},          {"FrontWind2", 0, 16.0f, 1, 0, 11, wind2_frames},
    {"Back2", 0, 16.0f, 1, 0, 1, back2_frames},
};
const double winch_values[2][2] = {{0, 0}, {1, 0}};
void winch_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_ShopWinch(*f, *s);
}

// ---- NaroPartB -------------------------------------------------------------------------------

const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
const AnimationFrame naro_frames[] = {{7228, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationEntry naro_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, naro_frames}};
// Chain 2 ("setcolor"): white.
const SpriteEffectParam naro_effects[] = {{(0 << 16) | 0, 1}, {(1 << 16) | 0, 1}, {(2 << 16) | 0, 1}};

// ---- Stage44DecorD: shivers 0.3 degrees about its angle, five times a second -----------------

const AnimationFrame shiver_frames[] = {{10230, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                        {10231, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                        {10232, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                        {10233, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry shiver_animations[] = {{"Default", 0, 8.0f, -1, 0, 4, shiver_frames}};
const WaveSettings shiver = {.movement = WaveBehaviour::angle, .period = 0.2, .magnitude = 0.3};
const BehaviourSlot shiver_slots[] = {{SlotKind::wave, &shiver}};

// ---- LockonDrillZone and MenuStreak ----------------------------------------------------------

const AnimationFrame zone_frames[] = {{10255, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry zone_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, zone_frames}};

const AnimationFrame streak_frames[] = {{3315, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
                                        {3316, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry streak_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, streak_frames}};
// Gone 0.91 s after it is made.
const FadeSettings streak_fade = {
    .fade_in = 0.01f, .wait = 0.5f, .fade_out = 0.4f, .destroy_at_end = true, .active = true};
// Slot 0 a bullet flying at 800 px/s along the instance's angle, its angle left alone; the rows
// have no bullet slot kind, so the row's fade goes after it by hand.
void attach_streak(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 800.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 0.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 0;
    bullet->enabled = 1;
    bullet->init(&s);
    auto* fade = new (behaviour_pool<FadeBehaviour>().take()) FadeBehaviour();
    s.behaviours[1] = fade;
    fade->fade_in = streak_fade.fade_in;
    fade->wait = streak_fade.wait;
    fade->fade_out = streak_fade.fade_out;
    fade->flags = FadeBehaviour::destroy_at_end | FadeBehaviour::active;
    fade->restart(&s);
}

}  // namespace

const SpriteTypeInfo AirshipHull_type_info = {type_AirshipHull, 1, hull_animations, solid_structures};
#define HULL(start_frame, w, value_0)                                                                 \
    {                                                                                                 \
        .type = &AirshipHull_type_info, .animation = &text_Default, .frame = start_frame, .width = w, \
        .height = 187, .number_count = 1, .numbers = hull_values[value_0], .behaviour_count = 1,      \
        .behaviours = hull_slots                                                                      \
    }
const SpriteConfig AirshipHull_configs[AirshipHull_config_count] = {
    HULL(0, -300, 0), HULL(1, -300, 0), HULL(0, 300, 0), HULL(2, 300, 0), HULL(0, 300, 1),
};
#undef HULL

const SpriteTypeInfo JellyBlock_type_info = {type_JellyBlock, 1, jelly_animations, breakables};
#define JELLY(start_frame, turn)                                                                           \
    {                                                                                                      \
        .type = &JellyBlock_type_info, .animation = &text_Default, .frame = start_frame, .width = 130,     \
        .height = 130, .angle = turn, .effect_bits = 128, .effect_param_count = 6,                         \
        .effect_params = jelly_effects, .number_count = 2, .numbers = two_zeros                           \
    }
const SpriteConfig JellyBlock_configs[JellyBlock_config_count] = {
    JELLY(1, -90), JELLY(4, -90), JELLY(0, 0), JELLY(1, 0), JELLY(4, 0), JELLY(1, 90), JELLY(4, 90), JELLY(3, 180),
};
#undef JELLY

const SpriteTypeInfo FlipPanel_type_info = {type_FlipPanel, 2, flip_animations, family_558};
const SpriteConfig FlipPanel_configs[FlipPanel_config_count] = {
    {.type = &FlipPanel_type_info,
     .animation = &text_FlipPanel,
     .width = 100,
     .height = 200,
     .angle = -90,
     .visible = false,
     .number_count = 1,
     .numbers = one,
     .behaviour_count = 1,
     .behaviours = flip_slots},
};

const SpriteTypeInfo PalaceRack_type_info = {type_PalaceRack, 1, rack_animations};
#define RACK(start_frame, h, turn, value_0)                                                               \
    {                                                                                                     \
        .type = &PalaceRack_type_info, .animation = &text_Default, .frame = start_frame, .width = 184,    \
        .height = h, .angle = turn, .number_count = 1, .numbers = rack_values[value_0],                   \
        .behaviour_count = 1, .behaviours = rack_slots                                                    \
    }
const SpriteConfig PalaceRack_configs[PalaceRack_config_count] = {
    RACK(1, -23, 180, 2),  // flipped and turned over
    RACK(0, 23, 0, 0),
    RACK(0, 23, 0, 1),
};
#undef RACK

const SpriteTypeInfo ShopWinch_type_info = {type_ShopWinch, 5, winch_animations};
const SpriteConfig ShopWinch_configs[ShopWinch_config_count] = {
    {.type = &ShopWinch_type_info,
     .animation = &text_Back,
     .width = 99,
     .height = 140,
     .collisions = false,
     .number_count = 2,
     .numbers = winch_values[0],
     .on_frame_changed = winch_frame_changed},
    // Names "Default": "FrontWind", frame 10 (its last).
    {.type = &ShopWinch_type_info,
     .animation = &text_Default,
     .frame = 10,
     .width = 100,
     .height = 147,
     .number_count = 2,
     .numbers = winch_values[1],
     .on_frame_changed = winch_frame_changed},
};

const SpriteTypeInfo NaroPartB_type_info = {type_NaroPartB, 1, naro_animations, naro_parts};
const SpriteConfig NaroPartB_configs[NaroPartB_config_count] = {
    {.type = &NaroPartB_type_info,
     .animation = &text_Default,
     .width = 30,
     .height = 78,
     .opacity = 0.6f,
     .angle = 90,
     .effect_bits = 32,
     .effect_param_count = 3,
     .effect_params = naro_effects},
};

const SpriteTypeInfo Stage44DecorD_type_info = {type_Stage44DecorD, 1, shiver_animations};
#define SHIVER(turn)                                                                                 \
    {                                                                                                \
        .type = &Stage44DecorD_type_info, .animation = &text_Default, .width = 52, .height = 256,    \
        .opacity = 0.5f, .angle = turn, .effect_bits = 1, .behaviour_count = 1,                      \
        .behaviours = shiver_slots                                                                   \
    }
const SpriteConfig Stage44DecorD_configs[Stage44DecorD_config_count] = {
    SHIVER(-39.1066f), SHIVER(-38.8632f), SHIVER(-15.7357f), SHIVER(-15), SHIVER(18.7808f),
};
#undef SHIVER

const SpriteTypeInfo LockonDrillZone_type_info = {type_LockonDrillZone, 1, zone_animations};
#define ZONE(w, h) \
    {.type = &LockonDrillZone_type_info, .animation = &text_Default, .width = w, .height = h, .visible = false}
const SpriteConfig LockonDrillZone_configs[LockonDrillZone_config_count] = {
    ZONE(192, 128), ZONE(288, 146), ZONE(288, 192), ZONE(384, 146), ZONE(416, 146), ZONE(416, 224),
};
#undef ZONE

const SpriteTypeInfo MenuStreak_type_info = {type_MenuStreak, 1, streak_animations, nullptr, attach_streak};
const SpriteConfig MenuStreak_configs[MenuStreak_config_count] = {
    {.type = &MenuStreak_type_info, .animation = &text_Default, .width = 32, .height = 32},
};
