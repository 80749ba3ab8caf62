// Sprite configurations of object types 74 to 80: the 4-Boss stickers, two decor types, the
// fire-throwing Pyro, the explosion flash, the cannon bracket and the worm's drill. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <iterator>
#include <new>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_66_115.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"

#define FRAME(id, polygon) \
    { id, std::size(polygon), 0, 1.0f, nullptr, polygon }

namespace {

const BehaviourSlot pin_only[] = {{SlotKind::pin}};
// "imagepoint 1" and "imagepoint 2".
const int32_t two_image_points[] = {17, 18};

// ---- Boss4Sticker: pinned sticker pictures the palace planks carry -------------------------

const float sticker_default_polygon_0[] = {-0.55f, -0.625f, 0.45f,  -0.625f,
                                           0.45f,  0.375f,  -0.55f, 0.375f};
const float sticker23_polygon_both[] = {-0.3541667f, -0.38461557f,  -0.0625f,    -0.42307657f,
                                        0.0625f,     -0.15384656f,  0.16666698f, -0.26923057f,
                                        0.49999994f, 4.172325e-07f, 0.1875f,     0.34615344f,
                                        -0.0625f,    0.3076924f,    -0.229167f,  0.07692343f};
const float sticker68_polygon_0[] = {-0.37500024f, -0.5f,       -0.16847825f,  -0.263889f,
                                     0.42391378f,  -0.5486111f, 0.40760875f,   0.18749899f,
                                     0.20866072f,  0.41886503f, -0.037797272f, 0.19143403f,
                                     -0.21739125f, 0.423611f,   -0.54347825f,  0.131944f};
const float sticker68_polygon_1[] = {-0.37096778f, -0.49315065f, -0.16666678f, -0.26027384f,
                                     0.4193552f,   -0.5410959f,  0.40322524f,  0.18493015f,
                                     0.2064172f,   0.41312718f,  -0.03739077f, 0.18881118f,
                                     -0.21505377f, 0.41780818f,  -0.53763443f, 0.13013715f};
const float sticker69_polygon_0[] = {-0.09433949f,  -0.10416633f, -0.1603775f,  -0.41666633f,
                                     -0.018867493f, -0.625f,      0.32075447f,  -0.4583333f,
                                     0.32075447f,   0.27083367f,  -0.03773552f, 0.33333367f,
                                     -0.6037736f,   0.041666627f, -0.6226415f,  -0.14583331f};
const float sticker69_polygon_1[] = {-0.08771908f, -0.09615338f, -0.14912307f, -0.38461536f,
                                     -0.01754409f, -0.5769231f,  0.2982459f,   -0.42307734f,
                                     0.2982459f,   0.24999964f,  -0.03508705f, 0.30769265f,
                                     -0.56140345f, 0.038461626f, -0.57894737f, -0.13461536f};
const float sticker70_polygon_0[] = {-0.4078948f, -0.4122135f,  -0.11184201f, -0.51526713f,
                                     0.23026401f, -0.49236643f, 0.43421102f,  -0.3549615f,
                                     0.44079f,    0.026717484f, 0.38815802f,  0.4351145f,
                                     -0.4078948f, 0.4351145f,   -0.4605263f,  0.030534506f};
const float sticker70_polygon_1[] = {-0.397436f,  -0.4060148f,  -0.10897401f, -0.50751877f,
                                     0.22435999f, -0.4849624f,  0.423077f,    -0.3496238f,
                                     0.429487f,   0.026316226f, 0.378206f,    0.42857122f,
                                     -0.397436f,  0.42857122f,  -0.4487179f,  0.030075192f};
const float sticker71_polygon_0[] = {-0.41875002f, 0.20879138f,   -0.28750002f, -0.5494506f,
                                     -0.2125f,     -0.4835166f,   -0.28750002f, -0.032966614f,
                                     -0.15312502f, 0.0054944158f, 0.049999982f, -0.2857146f,
                                     0.5625f,      0.0439564f,    0.0625f,      0.39560443f};
const float sticker71_polygon_1[] = {-0.41358027f, 0.20430154f,  -0.28395078f, -0.5376345f,
                                     -0.20987678f, -0.47311848f, -0.28395078f, -0.03225845f,
                                     -0.15123478f, 0.005376518f, 0.049383223f, -0.27956948f,
                                     0.5555552f,   0.043010533f, 0.06172821f,  0.38709652f};
const float sticker75_polygon_0[] = {-0.44444448f, -0.375f,     0.26666632f,  -0.5f,
                                     0.20000032f,  -0.28125f,   0.5333333f,   0.0f,
                                     0.066666335f, 0.40624994f, -0.11111066f, 0.4375f,
                                     -0.24444467f, 0.0625f,     -0.37777776f, 0.0625f};
const float sticker75_polygon_1[] = {-0.42553192f, -0.3529408f,  0.25531888f,   -0.4705883f,
                                     0.19148886f,  -0.2647058f,  0.5106379f,    1.7881393e-07f,
                                     0.0638299f,   0.3823532f,   -0.106383115f, 0.4117642f,
                                     -0.23404211f, 0.058823228f, -0.3617021f,   0.058823228f};
const AnimationFrame sticker_default_frames[] = {FRAME(6454, sticker_default_polygon_0),
                                                 FRAME(6455, sprite_rect_polygon)};
const AnimationFrame sticker23_frames[] = {FRAME(5858, sticker23_polygon_both),
                                           FRAME(5859, sticker23_polygon_both)};
#define STICKER_FRAMES(n, first)                                                        \
    const AnimationFrame sticker##n##_frames[] = {FRAME(first, sticker##n##_polygon_0), \
                                                  FRAME(first + 1, sticker##n##_polygon_1)};
STICKER_FRAMES(68, 5951)
STICKER_FRAMES(69, 5953)
STICKER_FRAMES(70, 5955)
STICKER_FRAMES(71, 5957)
STICKER_FRAMES(75, 5965)
#undef STICKER_FRAMES
const AnimationEntry sticker_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, sticker_default_frames},
    {"Sticker23", 0, 0.0f, 1, 0, 2, sticker23_frames},
    {"Sticker68", 0, 0.0f, 1, 0, 2, sticker68_frames},
    {"Sticker69", 0, 0.0f, 1, 0, 2, sticker69_frames},
    {"Sticker70", 0, 0.0f, 1, 0, 2, sticker70_frames},
    {"Sticker71", 0, 0.0f, 1, 0, 2, sticker71_frames},
    {"Sticker75", 0, 0.0f, 1, 0, 2, sticker75_frames},
};

// ---- Stage32Decor and Stage14OldDecor ------------------------------------------------------

const AnimationFrame stage32_frames[] = {FRAME(1366, sprite_rect_polygon)};
const AnimationEntry stage32_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, stage32_frames}};

const float old_decor_polygon_0[] = {-0.4375f,   0.026562499f, 0.43749994f,
                                     -0.021875f, 0.03125f,     0.975f};
const float old_decor_polygon_1[] = {-0.484375f, 0.05625f, 0.328125f, -0.025f, 0.03125f, 0.975f};
const AnimationFrame old_decor_frames[] = {FRAME(5268, old_decor_polygon_0),
                                           FRAME(5269, old_decor_polygon_1)};
const AnimationEntry old_decor_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, old_decor_frames}};

// ---- Pyro: the fire-throwing enemy ---------------------------------------------------------

const float pyro_shape_a[] = {-0.32500002f, -0.325f,       0.25f,  -0.325f,      0.25f,
                              0.22500002f,  -0.025000006f, 0.375f, -0.32500002f, 0.22500002f};
const float pyro_idle_shape[] = {-0.32500002f, -0.325f,       0.25f,  -0.325f,      0.25f,
                                 0.25f,        -0.025000006f, 0.375f, -0.32500002f, 0.25f};
const float pyro_fire_1_shape[] = {-0.375f,    -0.3958333f,  0.20000002f, -0.3958333f, 0.20000002f,
                                   0.1874997f, -0.07499999f, 0.3124997f,  -0.375f,     0.1874997f};
const float pyro_fire_22_shape[] = {-0.33333334f, -0.325f,     0.21428558f,   -0.325f,
                                    0.21428558f,  0.22500002f, -0.047619432f, 0.375f,
                                    -0.33333334f, 0.22500002f};
const float pyro_fall_shape[] = {-0.35000002f, -0.325f,     0.22499996f,   -0.325f,
                                 0.22499996f,  0.22500002f, -0.050000012f, 0.375f,
                                 -0.35000002f, 0.22500002f};
#define PYRO_FRAME(id, polygon) \
    { id, 10, 2, 1.0f, two_image_points, polygon }
#define PYRO_LONG_FRAME(id, polygon) \
    { id, 10, 2, 2.0f, two_image_points, polygon }
const AnimationFrame pyro_idle_frames[] = {
    PYRO_FRAME(328, pyro_shape_a),    PYRO_FRAME(329, pyro_idle_shape),
    PYRO_FRAME(330, pyro_idle_shape), PYRO_FRAME(331, pyro_idle_shape),
    PYRO_FRAME(332, pyro_shape_a),    PYRO_FRAME(333, pyro_idle_shape),
    PYRO_FRAME(330, pyro_idle_shape), PYRO_FRAME(334, pyro_idle_shape),
};
const AnimationFrame pyro_run_frames[] = {
    PYRO_FRAME(335, pyro_shape_a), PYRO_FRAME(336, pyro_shape_a), PYRO_FRAME(337, pyro_shape_a),
    PYRO_FRAME(338, pyro_shape_a), PYRO_FRAME(339, pyro_shape_a), PYRO_FRAME(340, pyro_shape_a),
    PYRO_FRAME(341, pyro_shape_a), PYRO_FRAME(342, pyro_shape_a),
};
const AnimationFrame pyro_fire_frames[] = {
    PYRO_FRAME(343, pyro_shape_a),         PYRO_LONG_FRAME(344, pyro_fire_1_shape),
    PYRO_LONG_FRAME(345, pyro_shape_a),    PYRO_FRAME(346, pyro_shape_a),
    PYRO_FRAME(347, pyro_shape_a),         PYRO_FRAME(348, pyro_shape_a),
    PYRO_FRAME(349, pyro_shape_a),         PYRO_FRAME(350, pyro_shape_a),
    PYRO_FRAME(351, pyro_shape_a),         PYRO_FRAME(352, pyro_shape_a),
    PYRO_FRAME(353, pyro_shape_a),         PYRO_FRAME(354, pyro_shape_a),
    PYRO_FRAME(355, pyro_shape_a),         PYRO_FRAME(356, pyro_shape_a),
    PYRO_FRAME(357, pyro_shape_a),         PYRO_FRAME(358, pyro_shape_a),
    PYRO_FRAME(359, pyro_shape_a),         PYRO_FRAME(360, pyro_shape_a),
    PYRO_FRAME(361, pyro_shape_a),         PYRO_FRAME(362, pyro_shape_a),
    PYRO_FRAME(363, pyro_shape_a),         PYRO_FRAME(364, pyro_shape_a),
    PYRO_FRAME(365, pyro_fire_22_shape),   PYRO_FRAME(366, pyro_fall_shape),
    PYRO_LONG_FRAME(367, pyro_fall_shape),
};
const AnimationFrame pyro_fall_frames[] = {
    PYRO_FRAME(368, pyro_fall_shape),      PYRO_FRAME(369, pyro_fall_shape),
    PYRO_LONG_FRAME(370, pyro_fall_shape), PYRO_FRAME(371, pyro_fall_shape),
    PYRO_FRAME(372, pyro_fall_shape),
};
const AnimationFrame pyro_land_frames[] = {
    PYRO_FRAME(373, pyro_shape_a),
    PYRO_FRAME(346, pyro_shape_a),
    PYRO_FRAME(347, pyro_shape_a),
    PYRO_FRAME(348, pyro_shape_a),
};
#undef PYRO_FRAME
#undef PYRO_LONG_FRAME
const AnimationEntry pyro_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 8, pyro_idle_frames},  {"Run", 0, 12.0f, -1, 0, 8, pyro_run_frames},
    {"Fire", 0, 12.0f, 1, 0, 25, pyro_fire_frames}, {"Fall", 0, 16.0f, -1, 0, 5, pyro_fall_frames},
    {"Land", 0, 12.0f, 1, 0, 4, pyro_land_frames},
};
const int32_t enemies_and_actors[] = {family_Enemies, family_Actors, 0};  // 545, 554
const double pyro_number_0[] = {0};
const double pyro_number_1[] = {1};

// The runtime's frame-change callback, forwarding to the type's dispatcher.
void pyro_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_Pyro(*f, *s);
}

// ---- ExplosionFlash: the additive flash an explosion leaves -----------------------------------

const float flash_naro_polygon[] = {
    -0.19999999f, -0.19999999f, 0.0f, -0.279167f, 0.19583303f,  -0.195833f,  0.27083302f, 0.0f,
    0.18749994f,  0.18749994f,  0.0f, 0.266667f,  -0.19166699f, 0.19166702f, -0.279167f,  0.0f};
const AnimationFrame flash_default_frames[] = {FRAME(8888, sprite_rect_polygon),
                                               FRAME(304, sprite_rect_polygon),
                                               FRAME(8889, sprite_rect_polygon)};
const AnimationFrame flash_naro_frames[] = {FRAME(8890, sprite_rect_polygon),
                                            FRAME(304, sprite_rect_polygon),
                                            FRAME(8891, flash_naro_polygon)};
const AnimationEntry flash_animations[] = {
    {"Default", 0, 12.0f, 1, 0, 3, flash_default_frames},
    {"Naro", 0, 12.0f, 1, 0, 3, flash_naro_frames},
};
// Full opacity for 0.2 s, down to 0 over 0.6 s, then destroyed.
const FadeSettings flash_fade = {
    .fade_in = 0.0f, .wait = 0.2f, .fade_out = 0.6f, .destroy_at_end = true, .active = true};
const BehaviourSlot flash_slots[] = {{SlotKind::fade, &flash_fade}};

// ---- CannonBracket and WormDrill ----------------------------------------------------------

const float bracket_polygon[] = {-0.8717949f, -0.49253732f, 0.12820512f, -0.49253732f,
                                 0.12820512f, 0.5074627f,   -0.8717949f, 0.5074627f};
#define BRACKET_FRAME(id) \
    { id, 8, 2, 1.0f, two_image_points, bracket_polygon }
const AnimationFrame bracket_frames[] = {
    BRACKET_FRAME(2370), BRACKET_FRAME(2371), BRACKET_FRAME(2372), BRACKET_FRAME(2373),
    BRACKET_FRAME(2370), BRACKET_FRAME(2371), BRACKET_FRAME(2370), BRACKET_FRAME(2371),
    BRACKET_FRAME(2372), BRACKET_FRAME(2373), BRACKET_FRAME(2370), BRACKET_FRAME(2371),
};
#undef BRACKET_FRAME
// Speed 0: it stands still until an event sets a speed or a frame.
const AnimationEntry bracket_animations[] = {{"Default", 0, 0.0f, -1, 0, 12, bracket_frames}};
const double two_zeros[] = {0, 0};

const float drill_polygon[] = {0.75229436f, 2.682209e-07f, 0.1284403f,
                               0.35211328f, 0.1284403f,    -0.36619675f};
#define DRILL_FRAME(id) \
    { id, 6, 2, 1.0f, two_image_points, drill_polygon }
const AnimationFrame worm_drill_frames[] = {
    DRILL_FRAME(5768), DRILL_FRAME(5769), DRILL_FRAME(5770), DRILL_FRAME(5771),
    DRILL_FRAME(5772), DRILL_FRAME(5773), DRILL_FRAME(5774), DRILL_FRAME(5775),
};
#undef DRILL_FRAME
const AnimationEntry worm_drill_animations[] = {{"Drill", 0, 16.0f, -1, 0, 8, worm_drill_frames}};
const int32_t hazards[] = {family_Hazards, 0};  // 558
const double worm_drill_numbers[] = {1, 5, 0};

}  // namespace

#undef FRAME

const SpriteTypeInfo Boss4Sticker_type_info = {type_Boss4Sticker, 7, sticker_animations};
#define STICKER(name, w, h, turn)                                                     \
    {                                                                                 \
        .type = &Boss4Sticker_type_info, .animation = &name, .width = w, .height = h, \
        .angle = turn, .behaviour_count = 1, .behaviours = pin_only                   \
    }
const SpriteConfig Boss4Sticker_configs[Boss4Sticker_config_count] = {
    STICKER(text_Default, -60, 40, 0),                    // 1
    STICKER(text_Sticker75, -34.857f, 24.787f, 13.393f),  // 2
    STICKER(text_Sticker70, 18.781f, 32.373f, 5),         // 3
    STICKER(text_Sticker69, 20.989f, 19.01f, 14.721f),    // 4
    STICKER(text_Sticker71, 21.909f, -12.461f, 80),       // 5: flipped, then turned
    STICKER(text_Sticker71, 21.909f, 12.461f, 95),        // 6
    STICKER(text_Sticker23, 33.613f, 18.207f, -10),       // 7
    STICKER(text_Sticker68, 35.242f, 27.581f, 0),         // 8
};
#undef STICKER

const SpriteTypeInfo Stage32Decor_type_info = {type_Stage32Decor, 1, stage32_animations};
const SpriteConfig Stage32Decor_configs[Stage32Decor_config_count] = {
    {.type = &Stage32Decor_type_info,
     .animation = &text_Default,
     .width = 16,
     .height = 16,
     .opacity = 0.5f,
     .visible = false},
};

const SpriteTypeInfo Stage14OldDecor_type_info = {type_Stage14OldDecor, 1, old_decor_animations};
// Drawn, but never in an overlap test.
#define OLD_DECOR(w, start_frame)                                                             \
    {                                                                                         \
        .type = &Stage14OldDecor_type_info, .animation = &text_Default, .frame = start_frame, \
        .width = w, .height = 640, .collisions = false                                        \
    }
const SpriteConfig Stage14OldDecor_configs[Stage14OldDecor_config_count] = {
    OLD_DECOR(-64, 1),
    OLD_DECOR(-32, 0),
    OLD_DECOR(32, 0),
    OLD_DECOR(64, 1),
};
#undef OLD_DECOR

const SpriteTypeInfo ExplosionFlash_type_info = {type_ExplosionFlash, 2, flash_animations};
const SpriteConfig ExplosionFlash_configs[ExplosionFlash_config_count] = {
    {.type = &ExplosionFlash_type_info,
     .animation = &text_Default,
     .width = 240,
     .height = 240,
     .effect_bits = 1,
     .behaviour_count = 1,
     .behaviours = flash_slots},
};

const SpriteTypeInfo CannonBracket_type_info = {type_CannonBracket, 1, bracket_animations};
#define BRACKET(turn)                                                                            \
    {                                                                                            \
        .type = &CannonBracket_type_info, .animation = &text_Default, .width = 39, .height = 67, \
        .angle = turn, .number_count = 2, .numbers = two_zeros, .behaviour_count = 1,            \
        .behaviours = pin_only                                                                   \
    }
const SpriteConfig CannonBracket_configs[CannonBracket_config_count] = {BRACKET(-90), BRACKET(0)};
#undef BRACKET

const SpriteTypeInfo WormDrill_type_info = {type_WormDrill, 1, worm_drill_animations, hazards};
const SpriteConfig WormDrill_configs[WormDrill_config_count] = {
    {.type = &WormDrill_type_info,
     .animation = &text_Drill,
     .width = 109,
     .height = 71,
     .angle = 90,
     .number_count = 3,
     .numbers = worm_drill_numbers},
};

// ---- Pyro: rows plus the platform behaviour in slot 0, which a row cannot describe ----------

namespace {

const SpriteTypeInfo pyro_type_info = {type_Pyro, 5, pyro_animations, enemies_and_actors};

struct PyroPlatform {
    float gravity;
    bool enabled;
};

#define PYRO(n0, name, start_frame, w, h)                                                     \
    {                                                                                         \
        .type = &pyro_type_info, .animation = &name, .frame = start_frame, .width = w,        \
        .height = h, .number_count = 1, .numbers = n0, .on_frame_changed = pyro_frame_changed \
    }
// "Default" is not in the table: those start on "Idle".
const SpriteConfig pyro_configs[] = {
    PYRO(pyro_number_0, text_Default, 0, -40, 40),  // 1
    PYRO(pyro_number_0, text_Default, 2, -40, 40),  // 2
    PYRO(pyro_number_1, text_Default, 0, -40, 40),  // 3
    PYRO(pyro_number_0, text_Default, 0, 40, 40),   // 4
    PYRO(pyro_number_0, text_Default, 0, 40, 40),   // 5
    PYRO(pyro_number_1, text_Run, 2, 80, 80),       // 6
};
#undef PYRO
const PyroPlatform pyro_platforms[] = {
    {1500, true}, {1500, true}, {1500, true}, {1000, true}, {1500, true}, {1500, false},
};
static_assert(std::size(pyro_configs) == std::size(pyro_platforms));

void attach_pyro_platform(SpriteObject& s, const PyroPlatform& p) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[0] = platform;
    platform->max_speed = 60.0f;
    platform->acceleration = 1000.0f;
    platform->deceleration = 1000.0f;
    platform->jump_strength = 650.0f;
    platform->gravity = p.gravity;
    platform->max_fall_speed = 1000.0f;
    platform->double_jump_allowed = 0;
    platform->enabled = p.enabled ? 1 : 0;
    platform->jump_sustain = 0.0f;
    platform->on_jump = nullptr;
    platform->on_landed = platform_trigger<on_landed_Pyro>;
    platform->init(&s);
}

FrameObject* create_pyro(uint32_t k, double x, double y) {
    FrameObject* o = create_sprite_config(pyro_configs[k - 1], x, y);
    try {
        attach_pyro_platform(*static_cast<SpriteObject*>(o), pyro_platforms[k - 1]);
    } catch (...) {
        // Destroys the half-built enemy and gives its slot back.
        o->release();
        throw;
    }
    return o;
}

}  // namespace

#define PYRO_CREATOR(k) \
    FrameObject* create_Pyro_##k(double x, double y) { return create_pyro(k, x, y); }
PYRO_CREATOR(1)
PYRO_CREATOR(2)
PYRO_CREATOR(3)
PYRO_CREATOR(4)
PYRO_CREATOR(5)
PYRO_CREATOR(6)
#undef PYRO_CREATOR
