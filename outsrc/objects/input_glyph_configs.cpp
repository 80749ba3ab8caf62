// The input glyph type: the picture of one input (a pad button, a stick, a key). The animation
// names the input ("g" and a pad button number, "k" and a key code), the frame the controller
// family. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

constexpr uint32_t input_glyph_animation_count = 96;

// Pad entries show images a, a+1, a+2, a+2, a as the five controller families; sticks b, b,
// b+1, b+1, b; key entries have a single frame, so any family shows it.
// The 96 glyph animations: frame rows, then the table in order.
const AnimationFrame glyph_g0_frames[] = {RECT_FRAME(3028), RECT_FRAME(3029), RECT_FRAME(3030), RECT_FRAME(3030), RECT_FRAME(3028)};
const AnimationFrame glyph_g1_frames[] = {RECT_FRAME(3031), RECT_FRAME(3032), RECT_FRAME(3033), RECT_FRAME(3033), RECT_FRAME(3031)};
const AnimationFrame glyph_g2_frames[] = {RECT_FRAME(3034), RECT_FRAME(3035), RECT_FRAME(3036), RECT_FRAME(3036), RECT_FRAME(3034)};
const AnimationFrame glyph_g3_frames[] = {RECT_FRAME(3037), RECT_FRAME(3038), RECT_FRAME(3039), RECT_FRAME(3039), RECT_FRAME(3037)};
const AnimationFrame glyph_g4_frames[] = {RECT_FRAME(3040), RECT_FRAME(3041), RECT_FRAME(3042), RECT_FRAME(3042), RECT_FRAME(3040)};
const AnimationFrame glyph_g5_frames[] = {RECT_FRAME(3043), RECT_FRAME(3044), RECT_FRAME(3045), RECT_FRAME(3045), RECT_FRAME(3043)};
const AnimationFrame glyph_g6_frames[] = {RECT_FRAME(3046), RECT_FRAME(3047), RECT_FRAME(3048), RECT_FRAME(3048), RECT_FRAME(3046)};
const AnimationFrame glyph_g7_frames[] = {RECT_FRAME(3049), RECT_FRAME(3050), RECT_FRAME(3051), RECT_FRAME(3051), RECT_FRAME(3049)};
const AnimationFrame glyph_dpad_frames[] = {RECT_FRAME(3052), RECT_FRAME(3053), RECT_FRAME(3054), RECT_FRAME(3054), RECT_FRAME(3052)};
const AnimationFrame glyph_g12_frames[] = {RECT_FRAME(3055), RECT_FRAME(3056), RECT_FRAME(3057), RECT_FRAME(3057), RECT_FRAME(3055)};
const AnimationFrame glyph_g13_frames[] = {RECT_FRAME(3058), RECT_FRAME(3059), RECT_FRAME(3060), RECT_FRAME(3060), RECT_FRAME(3058)};
const AnimationFrame glyph_g14_frames[] = {RECT_FRAME(3061), RECT_FRAME(3062), RECT_FRAME(3063), RECT_FRAME(3063), RECT_FRAME(3061)};
const AnimationFrame glyph_g15_frames[] = {RECT_FRAME(3064), RECT_FRAME(3065), RECT_FRAME(3066), RECT_FRAME(3066), RECT_FRAME(3064)};
const AnimationFrame glyph_analogup_frames[] = {RECT_FRAME(3067), RECT_FRAME(3067), RECT_FRAME(3068), RECT_FRAME(3068), RECT_FRAME(3067)};
const AnimationFrame glyph_analogdown_frames[] = {RECT_FRAME(3069), RECT_FRAME(3069), RECT_FRAME(3070), RECT_FRAME(3070), RECT_FRAME(3069)};
const AnimationFrame glyph_analogleft_frames[] = {RECT_FRAME(3071), RECT_FRAME(3071), RECT_FRAME(3072), RECT_FRAME(3072), RECT_FRAME(3071)};
const AnimationFrame glyph_analogright_frames[] = {RECT_FRAME(3073), RECT_FRAME(3073), RECT_FRAME(3074), RECT_FRAME(3074), RECT_FRAME(3073)};
const AnimationFrame glyph_lanalog_frames[] = {RECT_FRAME(3075), RECT_FRAME(3075), RECT_FRAME(3076), RECT_FRAME(3076), RECT_FRAME(3075)};
const AnimationFrame glyph_ranalog_frames[] = {RECT_FRAME(3077), RECT_FRAME(3077), RECT_FRAME(3078), RECT_FRAME(3078), RECT_FRAME(3077)};
const AnimationFrame glyph_start_frames[] = {RECT_FRAME(3079), RECT_FRAME(3080), RECT_FRAME(3081), RECT_FRAME(3082), RECT_FRAME(3083)};
const AnimationFrame glyph_select_frames[] = {RECT_FRAME(3084), RECT_FRAME(3085), RECT_FRAME(3086), RECT_FRAME(3087), RECT_FRAME(3088)};
const AnimationFrame glyph_empty_frames[] = {RECT_FRAME(3089), RECT_FRAME(3090)};
const AnimationFrame glyph_k65_frames[] = {RECT_FRAME(3091)};
const AnimationFrame glyph_k66_frames[] = {RECT_FRAME(3092)};
const AnimationFrame glyph_k67_frames[] = {RECT_FRAME(3093)};
const AnimationFrame glyph_k68_frames[] = {RECT_FRAME(3094)};
const AnimationFrame glyph_k69_frames[] = {RECT_FRAME(3095)};
const AnimationFrame glyph_k70_frames[] = {RECT_FRAME(3096)};
const AnimationFrame glyph_k71_frames[] = {RECT_FRAME(3097)};
const AnimationFrame glyph_k72_frames[] = {RECT_FRAME(3098)};
const AnimationFrame glyph_k73_frames[] = {RECT_FRAME(3099)};
const AnimationFrame glyph_k74_frames[] = {RECT_FRAME(3100)};
const AnimationFrame glyph_k75_frames[] = {RECT_FRAME(3101)};
const AnimationFrame glyph_k76_frames[] = {RECT_FRAME(3102)};
const AnimationFrame glyph_k77_frames[] = {RECT_FRAME(3103)};
const AnimationFrame glyph_k78_frames[] = {RECT_FRAME(3104)};
const AnimationFrame glyph_k79_frames[] = {RECT_FRAME(3105)};
const AnimationFrame glyph_k80_frames[] = {RECT_FRAME(3106)};
const AnimationFrame glyph_k81_frames[] = {RECT_FRAME(3107)};
const AnimationFrame glyph_k82_frames[] = {RECT_FRAME(3108)};
const AnimationFrame glyph_k83_frames[] = {RECT_FRAME(3109)};
const AnimationFrame glyph_k84_frames[] = {RECT_FRAME(3110)};
const AnimationFrame glyph_k85_frames[] = {RECT_FRAME(3111)};
const AnimationFrame glyph_k86_frames[] = {RECT_FRAME(3112)};
const AnimationFrame glyph_k87_frames[] = {RECT_FRAME(3113)};
const AnimationFrame glyph_k88_frames[] = {RECT_FRAME(3114)};
const AnimationFrame glyph_k89_frames[] = {RECT_FRAME(3115)};
const AnimationFrame glyph_k90_frames[] = {RECT_FRAME(3116)};
const AnimationFrame glyph_k32_frames[] = {RECT_FRAME(3117)};
const AnimationFrame glyph_k16_frames[] = {RECT_FRAME(3118)};
const AnimationFrame glyph_k9_frames[] = {RECT_FRAME(3119)};
const AnimationFrame glyph_k17_frames[] = {RECT_FRAME(3120)};
const AnimationFrame glyph_k18_frames[] = {RECT_FRAME(3121)};
const AnimationFrame glyph_k27_frames[] = {RECT_FRAME(3122)};
const AnimationFrame glyph_k37_frames[] = {RECT_FRAME(3123)};
const AnimationFrame glyph_k38_frames[] = {RECT_FRAME(3124)};
const AnimationFrame glyph_k39_frames[] = {RECT_FRAME(3125)};
const AnimationFrame glyph_k40_frames[] = {RECT_FRAME(3126)};
const AnimationFrame glyph_k46_frames[] = {RECT_FRAME(3127)};
const AnimationFrame glyph_k48_frames[] = {RECT_FRAME(3128)};
const AnimationFrame glyph_k49_frames[] = {RECT_FRAME(3129)};
const AnimationFrame glyph_k50_frames[] = {RECT_FRAME(3130)};
const AnimationFrame glyph_k51_frames[] = {RECT_FRAME(3131)};
const AnimationFrame glyph_k52_frames[] = {RECT_FRAME(3132)};
const AnimationFrame glyph_k53_frames[] = {RECT_FRAME(3133)};
const AnimationFrame glyph_k54_frames[] = {RECT_FRAME(3134)};
const AnimationFrame glyph_k55_frames[] = {RECT_FRAME(3135)};
const AnimationFrame glyph_k56_frames[] = {RECT_FRAME(3136)};
const AnimationFrame glyph_k57_frames[] = {RECT_FRAME(3137)};
const AnimationFrame glyph_k33_frames[] = {RECT_FRAME(3138)};
const AnimationFrame glyph_k34_frames[] = {RECT_FRAME(3139)};
const AnimationFrame glyph_k35_frames[] = {RECT_FRAME(3140)};
const AnimationFrame glyph_k36_frames[] = {RECT_FRAME(3141)};
const AnimationFrame glyph_k12_frames[] = {RECT_FRAME(3133)};
const AnimationFrame glyph_k8_frames[] = {RECT_FRAME(3142)};
const AnimationFrame glyph_k91_frames[] = {RECT_FRAME(3143)};
const AnimationFrame glyph_k92_frames[] = {RECT_FRAME(3143)};
const AnimationFrame glyph_k192_frames[] = {RECT_FRAME(3144)};
const AnimationFrame glyph_k189_frames[] = {RECT_FRAME(3145)};
const AnimationFrame glyph_k187_frames[] = {RECT_FRAME(3146)};
const AnimationFrame glyph_k219_frames[] = {RECT_FRAME(3147)};
const AnimationFrame glyph_k221_frames[] = {RECT_FRAME(3148)};
const AnimationFrame glyph_k186_frames[] = {RECT_FRAME(3149)};
const AnimationFrame glyph_k222_frames[] = {RECT_FRAME(3150)};
const AnimationFrame glyph_k220_frames[] = {RECT_FRAME(3151)};
const AnimationFrame glyph_k188_frames[] = {RECT_FRAME(3152)};
const AnimationFrame glyph_k190_frames[] = {RECT_FRAME(3153)};
const AnimationFrame glyph_k191_frames[] = {RECT_FRAME(3154)};
const AnimationFrame glyph_k111_frames[] = {RECT_FRAME(3154)};
const AnimationFrame glyph_k109_frames[] = {RECT_FRAME(3145)};
const AnimationFrame glyph_k107_frames[] = {RECT_FRAME(3155)};
const AnimationFrame glyph_k106_frames[] = {RECT_FRAME(3156)};
const AnimationFrame glyph_k45_frames[] = {RECT_FRAME(3157)};
const AnimationFrame glyph_k13_frames[] = {RECT_FRAME(3158)};
const AnimationFrame glyph_arrowkeys_frames[] = {RECT_FRAME(3159)};
const AnimationFrame glyph_wasd_frames[] = {RECT_FRAME(3160)};

const AnimationEntry input_glyph_animations[input_glyph_animation_count] = {
    {"g0", 0, 0.0f, 1, 0, 5, glyph_g0_frames},
    {"g1", 0, 0.0f, 1, 0, 5, glyph_g1_frames},
    {"g2", 0, 0.0f, 1, 0, 5, glyph_g2_frames},
    {"g3", 0, 0.0f, 1, 0, 5, glyph_g3_frames},
    {"g4", 0, 0.0f, 1, 0, 5, glyph_g4_frames},
    {"g5", 0, 0.0f, 1, 0, 5, glyph_g5_frames},
    {"g6", 0, 0.0f, 1, 0, 5, glyph_g6_frames},
    {"g7", 0, 0.0f, 1, 0, 5, glyph_g7_frames},
    {"Dpad", 0, 0.0f, 1, 0, 5, glyph_dpad_frames},
    {"g12", 0, 0.0f, 1, 0, 5, glyph_g12_frames},
    {"g13", 0, 0.0f, 1, 0, 5, glyph_g13_frames},
    {"g14", 0, 0.0f, 1, 0, 5, glyph_g14_frames},
    {"g15", 0, 0.0f, 1, 0, 5, glyph_g15_frames},
    {"AnalogUp", 0, 0.0f, 1, 0, 5, glyph_analogup_frames},
    {"AnalogDown", 0, 0.0f, 1, 0, 5, glyph_analogdown_frames},
    {"AnalogLeft", 0, 0.0f, 1, 0, 5, glyph_analogleft_frames},
    {"AnalogRight", 0, 0.0f, 1, 0, 5, glyph_analogright_frames},
    {"LAnalog", 0, 0.0f, 1, 0, 5, glyph_lanalog_frames},
    {"RAnalog", 0, 0.0f, 1, 0, 5, glyph_ranalog_frames},
    {"Start", 0, 0.0f, 1, 0, 5, glyph_start_frames},
    {"Select", 0, 0.0f, 1, 0, 5, glyph_select_frames},
    {"Empty", 0, 8.0f, -1, 0, 2, glyph_empty_frames},
    {"k65", 0, 0.0f, 1, 0, 1, glyph_k65_frames},
    {"k66", 0, 0.0f, 1, 0, 1, glyph_k66_frames},
    {"k67", 0, 0.0f, 1, 0, 1, glyph_k67_frames},
    {"k68", 0, 0.0f, 1, 0, 1, glyph_k68_frames},
    {"k69", 0, 0.0f, 1, 0, 1, glyph_k69_frames},
    {"k70", 0, 0.0f, 1, 0, 1, glyph_k70_frames},
    {"k71", 0, 0.0f, 1, 0, 1, glyph_k71_frames},
    {"k72", 0, 0.0f, 1, 0, 1, glyph_k72_frames},
    {"k73", 0, 0.0f, 1, 0, 1, glyph_k73_frames},
    {"k74", 0, 0.0f, 1, 0, 1, glyph_k74_frames},
    {"k75", 0, 0.0f, 1, 0, 1, glyph_k75_frames},
    {"k76", 0, 0.0f, 1, 0, 1, glyph_k76_frames},
    {"k77", 0, 0.0f, 1, 0, 1, glyph_k77_frames},
    {"k78", 0, 0.0f, 1, 0, 1, glyph_k78_frames},
    {"k79", 0, 0.0f, 1, 0, 1, glyph_k79_frames},
    {"k80", 0, 0.0f, 1, 0, 1, glyph_k80_frames},
    {"k81", 0, 0.0f, 1, 0, 1, glyph_k81_frames},
    {"k82", 0, 0.0f, 1, 0, 1, glyph_k82_frames},
    {"k83", 0, 0.0f, 1, 0, 1, glyph_k83_frames},
    {"k84", 0, 0.0f, 1, 0, 1, glyph_k84_frames},
    {"k85", 0, 0.0f, 1, 0, 1, glyph_k85_frames},
    {"k86", 0, 0.0f, 1, 0, 1, glyph_k86_frames},
    {"k87", 0, 0.0f, 1, 0, 1, glyph_k87_frames},
    {"k88", 0, 0.0f, 1, 0, 1, glyph_k88_frames},
    {"k89", 0, 0.0f, 1, 0, 1, glyph_k89_frames},
    {"k90", 0, 8.0f, -1, 0, 1, glyph_k90_frames},
    {"k32", 0, 0.0f, 1, 0, 1, glyph_k32_frames},
    {"k16", 0, 0.0f, 1, 0, 1, glyph_k16_frames},
    {"k9", 0, 0.0f, 1, 0, 1, glyph_k9_frames},
    {"k17", 0, 0.0f, 1, 0, 1, glyph_k17_frames},
    {"k18", 0, 0.0f, 1, 0, 1, glyph_k18_frames},
    {"k27", 0, 0.0f, 1, 0, 1, glyph_k27_frames},
    {"k37", 0, 0.0f, 1, 0, 1, glyph_k37_frames},
    {"k38", 0, 0.0f, 1, 0, 1, glyph_k38_frames},
    {"k39", 0, 0.0f, 1, 0, 1, glyph_k39_frames},
    {"k40", 0, 0.0f, 1, 0, 1, glyph_k40_frames},
    {"k46", 0, 0.0f, 1, 0, 1, glyph_k46_frames},
    {"k48", 0, 0.0f, 1, 0, 1, glyph_k48_frames},
    {"k49", 0, 0.0f, 1, 0, 1, glyph_k49_frames},
    {"k50", 0, 0.0f, 1, 0, 1, glyph_k50_frames},
    {"k51", 0, 0.0f, 1, 0, 1, glyph_k51_frames},
    {"k52", 0, 0.0f, 1, 0, 1, glyph_k52_frames},
    {"k53", 0, 0.0f, 1, 0, 1, glyph_k53_frames},
    {"k54", 0, 0.0f, 1, 0, 1, glyph_k54_frames},
    {"k55", 0, 0.0f, 1, 0, 1, glyph_k55_frames},
    {"k56", 0, 0.0f, 1, 0, 1, glyph_k56_frames},
    {"k57", 0, 0.0f, 1, 0, 1, glyph_k57_frames},
    {"k33", 0, 0.0f, 1, 0, 1, glyph_k33_frames},
    {"k34", 0, 0.0f, 1, 0, 1, glyph_k34_frames},
    {"k35", 0, 0.0f, 1, 0, 1, glyph_k35_frames},
    {"k36", 0, 0.0f, 1, 0, 1, glyph_k36_frames},
    {"k12", 0, 0.0f, 1, 0, 1, glyph_k12_frames},
    {"k8", 0, 0.0f, 1, 0, 1, glyph_k8_frames},
    {"k91", 0, 0.0f, 1, 0, 1, glyph_k91_frames},
    {"k92", 0, 0.0f, 1, 0, 1, glyph_k92_frames},
    {"k192", 0, 0.0f, 1, 0, 1, glyph_k192_frames},
    {"k189", 0, 0.0f, 1, 0, 1, glyph_k189_frames},
    {"k187", 0, 0.0f, 1, 0, 1, glyph_k187_frames},
    {"k219", 0, 0.0f, 1, 0, 1, glyph_k219_frames},
    {"k221", 0, 0.0f, 1, 0, 1, glyph_k221_frames},
    {"k186", 0, 0.0f, 1, 0, 1, glyph_k186_frames},
    {"k222", 0, 0.0f, 1, 0, 1, glyph_k222_frames},
    {"k220", 0, 0.0f, 1, 0, 1, glyph_k220_frames},
    {"k188", 0, 0.0f, 1, 0, 1, glyph_k188_frames},
    {"k190", 0, 0.0f, 1, 0, 1, glyph_k190_frames},
    {"k191", 0, 0.0f, 1, 0, 1, glyph_k191_frames},
    {"k111", 0, 0.0f, 1, 0, 1, glyph_k111_frames},
    {"k109", 0, 0.0f, 1, 0, 1, glyph_k109_frames},
    {"k107", 0, 0.0f, 1, 0, 1, glyph_k107_frames},
    {"k106", 0, 0.0f, 1, 0, 1, glyph_k106_frames},
    {"k45", 0, 0.0f, 1, 0, 1, glyph_k45_frames},
    {"k13", 0, 0.0f, 1, 0, 1, glyph_k13_frames},
    {"ArrowKeys", 0, 0.0f, 1, 0, 1, glyph_arrowkeys_frames},
    {"WASD", 0, 0.0f, 1, 0, 1, glyph_wasd_frames},
};
static_assert(std::size(input_glyph_animations) == input_glyph_animation_count);

// Slot 0 pins the glyph to what it describes (set by events); slot 1 fades it out over 0.5 s and
// destroys it once an event starts it.
const FadeSettings glyph_fade = {.fade_out = 0.5f, .destroy_at_end = true};
const BehaviourSlot glyph_behaviours[] = {{SlotKind::pin}, {SlotKind::fade, &glyph_fade}};

// Number 0 of configuration k: the glyph id the sheets select it by.
const double input_glyph_ids[InputGlyph_config_count] = {
    0, 0, 0, 1, 1, 2, 3, 5, 6, 7,
    8, 9, 10, 12, 30, 81, 101, 101, 102, 102,
    201, 202, 203, 301, 303, 401, 402, 403, 404, 409,
    410, 411, 501, 501, 501, 502, 503, 504, 505, 506,
    507, 508, 510, 601, 602, 603, 604, 605, 606, 607,
    608, 701, 702, 1001, 3001, 3002, 999999999, 999999999, 999999999, 999999999,
    999999999, 999999999, 999999999, 999999999, 999999999, 999999999, 999999999, 3, 2, 4,
    4, 11, 506, 3000,
};

}  // namespace

#undef RECT_FRAME

const SpriteTypeInfo InputGlyph_type_info = {type_InputGlyph, input_glyph_animation_count,
                                             input_glyph_animations};

// k, animation asked for (resolved without case; unknown names give "g0"), width, visible,
// collisions; every glyph is 24 high and starts on frame 0.
#define INPUT_GLYPH(k, name, w, shown, collides)                                          \
    {.type = &InputGlyph_type_info, .animation = &name, .width = w, .height = 24,         \
     .visible = shown, .collisions = collides, .number_count = 1,                         \
     .numbers = &input_glyph_ids[(k) - 1], .behaviour_count = 2,                          \
     .behaviours = glyph_behaviours}
const SpriteConfig InputGlyph_configs[InputGlyph_config_count] = {
    INPUT_GLYPH(1, text_AButton, 24, true, true),
    INPUT_GLYPH(2, text_BButton, 24, true, true),
    INPUT_GLYPH(3, text_Default, 24, true, true),
    INPUT_GLYPH(4, text_G0, 24, true, true),
    INPUT_GLYPH(5, text_select, 24, true, false),
    INPUT_GLYPH(6, text_Select, 24, true, true),
    INPUT_GLYPH(7, text_G2, 24, false, true),
    INPUT_GLYPH(8, text_LAnalog, 24, true, false),
    INPUT_GLYPH(9, text_g0, 24, true, false),
    INPUT_GLYPH(10, text_g2, 24, true, false),
    INPUT_GLYPH(11, text_RAnalog, 24, true, false),
    INPUT_GLYPH(12, text_g1, 24, true, false),
    INPUT_GLYPH(13, text_g3, 24, true, false),
    INPUT_GLYPH(14, text_DPad, 24, true, false),
    INPUT_GLYPH(15, text_Start, 24, false, true),
    INPUT_GLYPH(16, text_RAnalog, 24, true, false),
    INPUT_GLYPH(17, text_g0, 24, true, true),
    INPUT_GLYPH(18, text_g0, 24, false, true),
    INPUT_GLYPH(19, text_Select, 24, true, true),
    INPUT_GLYPH(20, text_g1, 24, true, true),
    INPUT_GLYPH(21, text_g0, 24, true, true),
    INPUT_GLYPH(22, text_g2, 24, true, true),
    INPUT_GLYPH(23, text_g1, 24, true, true),
    INPUT_GLYPH(24, text_g0, 24, true, true),
    INPUT_GLYPH(25, text_g1, 24, true, true),
    INPUT_GLYPH(26, text_g12, 24, true, false),
    INPUT_GLYPH(27, text_g13, 24, true, false),
    INPUT_GLYPH(28, text_g14, 24, true, false),
    INPUT_GLYPH(29, text_g15, 24, true, false),
    INPUT_GLYPH(30, text_g0, 24, true, false),
    INPUT_GLYPH(31, text_g1, 24, true, false),
    INPUT_GLYPH(32, text_g1, 24, true, false),
    INPUT_GLYPH(33, text_AnalogUp, 24, true, false),
    INPUT_GLYPH(34, text_Dpad, 24, true, false),
    INPUT_GLYPH(35, text_g12, 24, true, false),
    INPUT_GLYPH(36, text_g13, 24, true, false),
    INPUT_GLYPH(37, text_g14, 24, true, false),
    INPUT_GLYPH(38, text_g15, 24, true, false),
    INPUT_GLYPH(39, text_g0, 24, true, false),
    INPUT_GLYPH(40, text_start, 24, true, false),
    INPUT_GLYPH(41, text_g2, 24, true, false),
    INPUT_GLYPH(42, text_g1, 24, true, false),
    INPUT_GLYPH(43, text_g0, 24, true, false),
    INPUT_GLYPH(44, text_Empty, 24, true, false),
    INPUT_GLYPH(45, text_Empty, 24, true, false),
    INPUT_GLYPH(46, text_Empty, 24, true, false),
    INPUT_GLYPH(47, text_Empty, 24, true, false),
    INPUT_GLYPH(48, text_Empty, 24, true, false),
    INPUT_GLYPH(49, text_Empty, 24, true, false),
    INPUT_GLYPH(50, text_Empty, 24, true, false),
    INPUT_GLYPH(51, text_Empty, 24, true, false),
    INPUT_GLYPH(52, text_g0, 24, true, false),
    INPUT_GLYPH(53, text_g1, 24, true, false),
    INPUT_GLYPH(54, text_g2, 24, true, true),
    INPUT_GLYPH(55, text_g2, 24, true, true),
    INPUT_GLYPH(56, text_g1, 24, true, true),
    INPUT_GLYPH(57, text_k65, 24, true, false),
    INPUT_GLYPH(58, text_k68, 24, true, false),
    INPUT_GLYPH(59, text_k69, 24, true, false),
    INPUT_GLYPH(60, text_k74, 24, true, false),
    INPUT_GLYPH(61, text_k75, 24, true, false),
    INPUT_GLYPH(62, text_k76, 24, true, false),
    INPUT_GLYPH(63, text_k79, 24, true, false),
    INPUT_GLYPH(64, text_k80, 24, true, false),
    INPUT_GLYPH(65, text_k81, 24, true, false),
    INPUT_GLYPH(66, text_k83, 24, true, false),
    INPUT_GLYPH(67, text_k87, 24, true, false),
    INPUT_GLYPH(68, text_g5, 28, true, false),
    INPUT_GLYPH(69, text_g4, 28, true, false),
    INPUT_GLYPH(70, text_g7, 30, true, false),
    INPUT_GLYPH(71, text_G7, 30, false, true),
    INPUT_GLYPH(72, text_g6, 30, false, false),
    INPUT_GLYPH(73, text_g7, 30, true, false),
    INPUT_GLYPH(74, text_g7, 30, true, true),
};
#undef INPUT_GLYPH
