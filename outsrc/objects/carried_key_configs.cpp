// Object types 434 to 437 as rows. CarriedProp: the pick, sword or sign a character holds (the
// events link it to its carrier and pick a sign by number 1). Key: a key that falls and bounces
// under its platform mover (number 1 counts its landings). ShopElevator: the shops' drill socket.
// Boss4PartK: a final-boss piece shown from frame 8 through colour-factor chain 2.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- CarriedProp --------------------------------------------------------------------------

const int32_t point_1[] = {17};              // "imagepoint 1"
const int32_t points_1_3[] = {17, 18, 19};   // "imagepoint 1" to "imagepoint 3"
const float pick_0[] = {0.62162185f, 0.48148152f, -0.16216215f, 0.44444457f,
                        -0.16216215f, -0.25925946f, 0.62162185f, -0.37037054f};
const float pick_1[] = {0.59459484f, 0.34210485f, -0.16216215f, 0.31578982f,
                        -0.16216215f, -0.18421116f, 0.59459484f, -0.39473718f};
const float pick_2[] = {0.57894725f,  0.2549026f,   -0.15789473f, 0.23529363f, -0.15789473f,
                        -0.13725436f, 0.21052626f,  -0.60784316f, 0.57894725f, -0.4705884f};
const float sword_0[] = {0.64864886f, 0.48148152f, -0.16216215f, 0.44444457f,
                         -0.16216215f, -0.25925946f, 0.64864886f, -0.37037054f};
const float sword_1[] = {0.57894725f, 0.25f, -0.15789473f, 0.25f, -0.15789473f, -0.250001f, 0.57894725f, -0.464286f};
const float sword_2[] = {0.57894725f,  0.2549026f,  -0.15789473f, 0.23529363f, -0.15789473f,
                         -0.13725436f, 0.21052626f, -0.60784316f, 0.57894725f, -0.43137237f};
const float sign_0[] = {0.8596488f, 0.42222235f, -0.10526316f, 0.26666632f,
                        -0.10526316f, -0.15555567f, 0.8596488f, -0.40000027f};
const float sign_1[] = {0.8596488f, 0.43181828f, -0.10526316f, 0.27272728f,
                        -0.10526316f, -0.15909073f, 0.8596488f, -0.40909123f};
const AnimationFrame pick_frames[] = {{1324, 8, 1, 1.0f, point_1, pick_0},
                                      {1325, 8, 1, 1.0f, point_1, pick_1},
                                      {1326, 10, 1, 1.0f, point_1, pick_2}};
const AnimationFrame sword_frames[] = {{1327, 8, 1, 1.0f, point_1, sword_0},
                                       {1328, 8, 1, 1.0f, point_1, sword_1},
                                       {1329, 10, 1, 1.0f, point_1, sword_2}};
const AnimationFrame sign_frames[] = {{1330, 8, 3, 1.0f, points_1_3, sign_0},
                                      {1331, 8, 3, 1.0f, points_1_3, sign_1}};
const AnimationEntry prop_animations[] = {{"Pick", 0, 0.0f, -1, 0, 3, pick_frames},
                                          {"Sword", 0, 0.0f, -1, 0, 3, sword_frames},
                                          {"Sign", 0, 0.0f, -1, 0, 2, sign_frames}};
const int32_t scenery_shakers[] = {family_Actors, 0};  // 554
const double sign_0_numbers[] = {0, 0};
const double sign_1_numbers[] = {0, 1};
const double sign_2_numbers[] = {0, 2};
const double sign_3_numbers[] = {0, 3};
const double sign_4_numbers[] = {0, 4};

// ---- Key ----------------------------------------------------------------------------------

const float key_box[] = {-0.2105264f, -0.24000001f, 0.21052589f, -0.24000001f,
                         0.21052589f, 0.23999995f,  -0.2105264f, 0.23999995f};
const float key_drill_box[] = {0.15151513f, -0.4f, 1.0909091f, -0.4f, 1.0909091f, 0.39999998f, 0.15151513f, 0.39999998f};
#define KEY(id, d) {id, 8, 0, d, nullptr, key_drill_box}
const AnimationFrame key_frames[] = {{9709, 8, 0, 1.0f, nullptr, key_box}, {9710, 8, 0, 1.0f, nullptr, key_box},
                                     {9711, 8, 0, 1.0f, nullptr, key_box}, {9712, 8, 0, 1.0f, nullptr, key_box}};
const AnimationFrame key_drill_frames[] = {KEY(9713, 1.0f), KEY(9714, 1.0f), KEY(9715, 1.0f), KEY(9716, 1.0f),
                                           KEY(9717, 1.0f), KEY(9718, 1.0f), KEY(9719, 1.0f), KEY(9720, 1.0f)};
const AnimationFrame key_idle_frames[] = {KEY(9721, 1.0f), KEY(9722, 1.5f), KEY(9723, 2.0f), KEY(9717, 2.5f),
                                          KEY(9724, 3.0f), KEY(9725, 3.5f), KEY(9726, 4.0f), KEY(9727, 4.0f)};
#undef KEY
const AnimationEntry key_animations[] = {{"Default", 0, 8.0f, -1, 0, 4, key_frames},
                                         {"Drill", 0, 32.0f, -1, 0, 8, key_drill_frames},
                                         {"Idle", 0, 32.0f, 1, 0, 8, key_idle_frames}};
const int32_t drill_attachables[] = {family_DrillAttachables, 0};  // 560
const double key_numbers[] = {0, 0, 0, 0, 0};
const PlatformSettings key_platform = {.max_speed = 330, .acceleration = 1500, .deceleration = 1500,
                                       .jump_strength = 650, .gravity = 1000, .max_fall_speed = 1000,
                                       .on_landed = platform_trigger<on_landed_Key>};
const BehaviourSlot key_slots[] = {{SlotKind::platform, &key_platform}};

// ---- ShopElevator -------------------------------------------------------------------------

const int32_t points_1_2[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
const float socket_box[] = {-4.0978193e-08f, -0.8333333f, 0.8076924f,      -0.8333333f,
                            0.8076924f,      0.041666687f, -4.0978193e-08f, 0.041666687f};
#define SOCKET(id) {id, 8, 2, 1.0f, points_1_2, socket_box}
const AnimationFrame socket_stop[] = {SOCKET(2050)};
const AnimationFrame socket_on[] = {SOCKET(2050), SOCKET(2051), SOCKET(2052), SOCKET(2053),
                                    SOCKET(2050), SOCKET(2054), SOCKET(2052), SOCKET(2055)};
const AnimationFrame socket_reverse[] = {SOCKET(2055), SOCKET(2052), SOCKET(2054), SOCKET(2050),
                                         SOCKET(2053), SOCKET(2052), SOCKET(2051), SOCKET(2050)};
#undef SOCKET
const AnimationEntry socket_animations[] = {{"Stop", 0, 32.0f, -1, 0, 1, socket_stop},
                                            {"On", 0, 32.0f, -1, 0, 8, socket_on},
                                            {"Reverse", 0, 32.0f, -1, 0, 8, socket_reverse}};
const double socket_numbers[] = {0, 0, 0, 0};
const BehaviourSlot socket_slots[] = {{SlotKind::pin}};

// ---- Boss4PartK ---------------------------------------------------------------------------

const int32_t four_points[] = {17, 18, 19, 20};  // "imagepoint 1" to "imagepoint 4"
#define RECT(name, x0, x1, y0, y1) const float name[] = {x0, y0, x1, y0, x1, y1, x0, y1};
RECT(k_0, -0.18181819f, 0.8181818f, -0.8305085f, 0.16949153f)
RECT(k_1, -0.1764706f, 0.8235294f, -0.82758623f, 0.17241377f)
RECT(k_2, -0.16216215f, 0.8378378f, -0.82758623f, 0.17241377f)
RECT(k_3, -0.14285715f, 0.85714287f, -0.8103448f, 0.18965518f)
RECT(k_4, -0.11764706f, 0.88235295f, -0.8035714f, 0.1964286f)
RECT(k_5, -0.0952381f, 0.9047619f, -0.7818182f, 0.21818179f)
RECT(k_6, -0.07692308f, 0.9230769f, -0.7735849f, 0.2264151f)
RECT(k_7, -0.06451613f, 0.9354839f, -0.7647059f, 0.2352941f)
RECT(k_8, -0.055045873f, 0.9449541f, -0.75510204f, 0.24489796f)
RECT(k_9, -0.04761905f, 0.95238096f, -0.7234042f, 0.27659577f)
RECT(k_10, -0.04195804f, 0.95804197f, -0.7111111f, 0.28888887f)
RECT(k_11, -0.03773585f, 0.9622641f, -0.6818182f, 0.3181818f)
RECT(k_12, -0.03448276f, 0.9655172f, -0.6666667f, 0.3333333f)
RECT(k_13, -0.031914894f, 0.9680851f, -0.63414633f, 0.36585367f)
RECT(k_14, -0.03482587f, 0.96517414f, -0.61538464f, 0.38461536f)
RECT(k_15, -0.033175357f, 0.96682465f, -0.6052632f, 0.39473683f)
RECT(k_16, -0.03181818f, 0.96818185f, -0.5833333f, 0.4166667f)
RECT(k_17, -0.030837005f, 0.969163f, -0.5714286f, 0.4285714f)
RECT(k_18, -0.030172413f, 0.9698276f, -0.57575756f, 0.42424244f)
RECT(k_19, -0.025531914f, 0.9744681f, -0.59375f, 0.40625f)
RECT(k_20, -0.025316456f, 0.9746835f, -0.58064514f, 0.41935486f)
RECT(k_21, -0.029166667f, 0.97083336f, -0.58064514f, 0.41935486f)
RECT(k_22, -0.029045643f, 0.97095436f, -0.58064514f, 0.41935486f)
RECT(k_23, -0.029045643f, 0.97095436f, -0.5625f, 0.4375f)
#undef RECT
#define PART_K(id, poly) {id, 8, 4, 1.0f, four_points, poly}
const AnimationFrame part_k_frames[] = {
    PART_K(7090, k_0),  PART_K(7091, k_1),  PART_K(7092, k_2),  PART_K(7093, k_3),  PART_K(7094, k_4),
    PART_K(7095, k_5),  PART_K(7096, k_6),  PART_K(7097, k_7),  PART_K(7098, k_8),  PART_K(7099, k_9),
    PART_K(7100, k_10), PART_K(7101, k_11), PART_K(7102, k_12), PART_K(7103, k_13), PART_K(7104, k_14),
    PART_K(7105, k_15), PART_K(7106, k_16), PART_K(7107, k_17), PART_K(7108, k_18), PART_K(7109, k_19),
    PART_K(7110, k_20), PART_K(7111, k_21), PART_K(7112, k_22), PART_K(7113, k_23), PART_K(7114, k_23)};
#undef PART_K
const AnimationEntry part_k_animations[] = {{"Default", 0, 0.0f, -1, 0, 25, part_k_frames}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
const double part_k_numbers[] = {0};
// Chain 2 at position 0: red, green and blue factors, all 1.
const SpriteEffectParam part_k_effects[] = {{0x00000, 1}, {0x10000, 1}, {0x20000, 1}};

}  // namespace

const SpriteTypeInfo CarriedProp_type_info = {type_CarriedProp, 3, prop_animations, scenery_shakers};
const SpriteTypeInfo Key_type_info = {type_Key, 3, key_animations, drill_attachables};
const SpriteTypeInfo ShopElevator_type_info = {type_ShopElevator, 3, socket_animations};
const SpriteTypeInfo Boss4PartK_type_info = {type_Boss4PartK, 1, part_k_animations, naro_parts};

#define PROP(anim, w, h, a, values)                                                               \
    {.type = &CarriedProp_type_info, .animation = &anim, .width = w, .height = h, .angle = a,     \
     .number_count = 2, .numbers = values}
// Row 1 names "Default", which no entry has: it shows "Pick".
const SpriteConfig CarriedProp_configs[CarriedProp_config_count] = {
    PROP(text_Default, 37, 27, 0, sign_0_numbers),  // 1
    PROP(text_Sign, 57, -45, -90, sign_2_numbers),  // 2
    PROP(text_Sign, 57, -45, -90, sign_3_numbers),  // 3
    PROP(text_Sign, 57, -45, -90, sign_4_numbers),  // 4
    PROP(text_Sign, 57, 45, -90, sign_1_numbers),   // 5
};
#undef PROP
const SpriteConfig Key_configs[Key_config_count] = {
    {.type = &Key_type_info, .animation = &text_Default, .width = 38, .height = 25, .number_count = 5,
     .numbers = key_numbers, .behaviour_count = 1, .behaviours = key_slots},  // 1
};
// "Default" names no entry: the socket stands on "Stop", which loops on its one frame.
const SpriteConfig ShopElevator_configs[ShopElevator_config_count] = {
    {.type = &ShopElevator_type_info, .animation = &text_Default, .width = 26, .height = 24, .number_count = 4,
     .numbers = socket_numbers, .behaviour_count = 1, .behaviours = socket_slots},  // 1
};
// Effect bits 32: shader chain 2, normal blending.
const SpriteConfig Boss4PartK_configs[Boss4PartK_config_count] = {
    {.type = &Boss4PartK_type_info, .animation = &text_Default, .frame = 8, .width = 109, .height = 49,
     .angle = 70, .effect_bits = 32, .effect_param_count = 3, .effect_params = part_k_effects,
     .number_count = 1, .numbers = part_k_numbers},  // 1
};
