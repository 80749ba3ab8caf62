// StickerbookTab (object type 362): a full-screen 640 x 360 panel with one fixed picture (a
// sticker-book page backdrop, a region of the world map, a menu screen), used as an anchor that
// the sheets slide, scroll to and pin to. Numbers: 0 `Page`, 1 `HomeX`. Slot 0 sways along x
// (0.6 pixels over 2 s) where enabled, drawing three times either way. Row k - 1 is
// configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float tab_poly_0[] = {-0.4984375f, -0.49722221f, 0.496875f,  -0.49444443f,
                            0.496875f,   0.494444f,    -0.496875f, 0.494444f};
const float tab_poly_1[] = {-0.49688524f, -0.49447516f, 0.495327f,   -0.4917127f,
                            0.495327f,    0.49171197f,  -0.4953271f, 0.49171197f};
const float tab_poly_2[] = {0.496875f,  0.494444f,    -0.496875f, 0.494444f,
                            -0.496875f, -0.49444443f, 0.498438f,  -0.49722221f};
const float tab_poly_3[] = {-0.498438f, -0.49722221f, 0.496875f,  -0.49444443f,
                            0.496875f,  0.494444f,    -0.496875f, 0.494444f};
const float tab_poly_4[] = {-0.49843752f, -0.49722221f, 0.496875f,  -0.49444443f,
                            0.496875f,    0.494444f,    -0.496875f, 0.494444f};
const float tab_poly_5[] = {-0.4984375f, -0.49722221f, 0.496875f,  -0.49444443f,
                            0.496875f,   0.494444f,    -0.496875f, 0.494444f};
const AnimationFrame tab_frames_0[] = {
    {3670, 8, 0, 1.0f, nullptr, tab_poly_0},
    {3671, 8, 0, 1.0f, nullptr, tab_poly_1},
    {3672, 8, 0, 1.0f, nullptr, tab_poly_2},
    {3673, 8, 0, 1.0f, nullptr, tab_poly_3},
};
const AnimationFrame tab_frames_1[] = {
    {3674, 8, 0, 1.0f, nullptr, tab_poly_4},
};
const AnimationFrame tab_frames_2[] = {
    {3675, 8, 0, 1.0f, nullptr, tab_poly_4},
};
const AnimationFrame tab_frames_3[] = {
    {3676, 8, 0, 1.0f, nullptr, tab_poly_5},
};
const AnimationEntry tab_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 4, tab_frames_0},
    {"SBMenu", 0, 0.0f, 1, 0, 1, tab_frames_1},
    {"CosMenu", 0, 0.0f, 1, 0, 1, tab_frames_2},
    {"Stickerbook", 0, 0.0f, 1, 0, 1, tab_frames_3},
};
const WaveSettings tab_sway = {.movement = 0, .period = 2.0, .magnitude = 0.6};
const WaveSettings tab_still = {.enabled = 0, .movement = 0, .period = 2.0, .magnitude = 0.6};
const BehaviourSlot tab_swaying[] = {{SlotKind::wave, &tab_sway}};
const BehaviourSlot tab_steady[] = {{SlotKind::wave, &tab_still}};
// Numbers 0-1: Page, HomeX.
const double tab_numbers_0[] = {0.0, -320.0};
const double tab_numbers_1[] = {1.0, 320.0};
const double tab_numbers_2[] = {2.0, 960.0};
const double tab_numbers_3[] = {3.0, 1600.0};
const double tab_numbers_4[] = {4.0, 2240.0};
const double tab_numbers_5[] = {5.0, 2880.0};
const double tab_numbers_6[] = {6.0, 3520.0};
const double tab_numbers_7[] = {7.0, 4160.0};
const double tab_numbers_8[] = {8.0, 4800.0};
const double tab_numbers_9[] = {100.0, 320.0};

}  // namespace

const SpriteTypeInfo StickerbookTab_type_info = {type_StickerbookTab, 4, tab_animations};
// animation, frame, opacity, blend mode, collisions, number count and values, wave slot
#define TAB(anim, f, alpha, blend, coll, count, n, slots)                                \
    {                                                                                    \
        .type = &StickerbookTab_type_info, .animation = &anim, .frame = f, .width = 640, \
        .height = 360, .opacity = alpha, .collisions = coll, .effect_bits = blend,       \
        .number_count = count, .numbers = n, .behaviour_count = 1, .behaviours = slots   \
    }
const SpriteConfig StickerbookTab_configs[StickerbookTab_config_count] = {
    TAB(text_Stickerbook, 0, 0.5f, 1, true, 0, nullptr, tab_swaying),       // 1
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_0, tab_steady),  // 2
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_1, tab_steady),  // 3
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_2, tab_steady),  // 4
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_3, tab_steady),  // 5
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_4, tab_steady),  // 6
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_5, tab_steady),  // 7
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_6, tab_steady),  // 8
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_7, tab_steady),  // 9
    TAB(text_Stickerbook, 0, 0.9f, 0, true, 2, tab_numbers_8, tab_steady),  // 10
    TAB(text_Default, 0, 1, 0, true, 0, nullptr, tab_swaying),              // 11
    TAB(text_Default, 1, 1, 0, true, 0, nullptr, tab_swaying),              // 12
    TAB(text_Default, 2, 1, 0, true, 0, nullptr, tab_swaying),              // 13
    TAB(text_Default, 3, 1, 0, true, 0, nullptr, tab_swaying),              // 14
    TAB(text_CosMenu, 0, 1, 0, false, 2, tab_numbers_9, tab_steady),        // 15
    TAB(text_SBMenu, 0, 1, 0, false, 2, tab_numbers_9, tab_steady),         // 16
};
#undef TAB
