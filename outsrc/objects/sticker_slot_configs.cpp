// Configurations of the sticker book's catalogue slots: one per sticker, text 0 naming it, value
// 0 counting the copies the sticker-book events put in it. Each shows a fixed picture (its frame)
// at opacity 0.9. One frame row: image id, polygon floats, image-point count, relative duration,
// image-point ids, collision polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t one_image_point[] = {17};  // "imagepoint 1"
const float slot_polygon_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float slot_polygon_1[] = {-0.5f, -0.342857f, 0.5f, -0.342857f, 0.5f, 0.342857f, -0.5f, 0.342857f};
const float slot_polygon_2[] = {-0.32f, -0.18897599f, 0.32f, -0.18897599f, 0.32f, 0.18897599f, -0.32f, 0.18897599f};
const float slot_polygon_3[] = {-0.5f, -0.266667f, 0.5f, -0.266667f, 0.5f, 0.266667f, -0.5f, 0.266667f};
const float slot_polygon_4[] = {-0.4918033f, -0.47692335f, 0.5081967f, -0.47692335f, 0.5081967f, -0.24615434f, -0.4918033f, -0.24615434f};
const AnimationFrame slot_frames[] = {
    {5804, 8, 1, 1.0f, one_image_point, slot_polygon_0},
    {5805, 8, 1, 1.0f, one_image_point, slot_polygon_0},
    {5806, 8, 1, 1.0f, one_image_point, slot_polygon_0},
    {5807, 8, 1, 1.0f, one_image_point, slot_polygon_1},
    {5808, 8, 1, 1.0f, one_image_point, slot_polygon_2},
    {5809, 8, 1, 1.0f, one_image_point, slot_polygon_1},
    {5810, 8, 1, 1.0f, one_image_point, slot_polygon_3},
    {5811, 8, 1, 1.0f, one_image_point, slot_polygon_4},
    {5812, 8, 1, 1.0f, one_image_point, slot_polygon_0},
};
const AnimationEntry slot_animations[] = {{"Default", 0, 0.0f, 1, 0, 9, slot_frames}};
const double zero[] = {0};
// Slot 0: a pin, unpinned until its page takes it along.
const BehaviourSlot slot_pin[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo StickerSlot_type_info = {type_StickerSlot, 1, slot_animations};
#define SLOT(sticker, start_frame, w, h, ...)                                                        \
    {                                                                                                \
        .type = &StickerSlot_type_info, .animation = &text_Default, .frame = start_frame, .width = w, \
        .height = h, .opacity = 0.9f __VA_OPT__(, ) __VA_ARGS__, .number_count = 1, .numbers = zero,   \
        .text_0 = &sticker, .behaviour_count = 1, .behaviours = slot_pin                             \
    }
// Sticker, picture (frame), size (negative mirrors or flips), angle.
const SpriteConfig StickerSlot_configs[StickerSlot_config_count] = {
    SLOT(text_StickerBGM011, 1, -96, 96),  // 1
    SLOT(text_Sticker57, 7, 61, -260, .angle = 180),  // 2
    SLOT(text_Sticker84, 6, 68, -180),  // 3
    SLOT(text_Sticker83, 5, 68, -140),  // 4
    SLOT(text_Sticker68, 3, 96, -140, .angle = -90),  // 5
    SLOT(text_Sticker72, 3, 96, -140, .angle = -90),  // 6
    SLOT(text_Sticker80, 3, 96, -140, .angle = -90),  // 7
    SLOT(text_Sticker56, 3, 96, -140),  // 8
    SLOT(text_Sticker78, 3, 96, -140),  // 9
    SLOT(text_Sticker81, 3, 96, -140),  // 10
    SLOT(text_Sticker38, 3, 96, -140, .angle = 180),  // 11
    SLOT(text_Sticker76, 0, 96, -96),  // 12
    SLOT(text_StickerBGM024, 1, 96, -96),  // 13
    SLOT(text_StickerBGM026, 1, 96, -96),  // 14
    SLOT(text_Sticker11, 0, 96, -96),  // 15
    SLOT(text_Sticker110, 1, 96, -96),  // 16
    SLOT(text_Sticker17, 0, 96, -96),  // 17
    SLOT(text_Sticker20, 1, 96, -96),  // 18
    SLOT(text_Sticker24, 1, 96, -96),  // 19
    SLOT(text_Sticker30, 1, 96, -96),  // 20
    SLOT(text_Sticker37, 0, 96, -96),  // 21
    SLOT(text_Sticker4, 1, 96, -96),  // 22
    SLOT(text_Sticker43, 0, 96, -96),  // 23
    SLOT(text_Sticker47, 0, 96, -96),  // 24
    SLOT(text_Sticker55, 0, 96, -96),  // 25
    SLOT(text_Sticker60, 0, 96, -96),  // 26
    SLOT(text_Sticker64, 1, 96, -96),  // 27
    SLOT(text_Sticker66, 0, 96, -96),  // 28
    SLOT(text_Sticker7, 0, 96, -96),  // 29
    SLOT(text_Sticker9, 8, 96, -96),  // 30
    SLOT(text_StickerBGM002, 0, 96, -96),  // 31
    SLOT(text_StickerBGM004, 1, 96, -96),  // 32
    SLOT(text_StickerBGM006, 0, 96, -96),  // 33
    SLOT(text_StickerBGM012, 1, 96, -96),  // 34
    SLOT(text_StickerBGM016, 0, 96, -96),  // 35
    SLOT(text_StickerBGM019, 1, 96, -96),  // 36
    SLOT(text_Sticker46, 8, 96, -96, .angle = 90),  // 37
    SLOT(text_Sticker100, 1, 96, -96, .angle = 180),  // 38
    SLOT(text_Sticker12, 0, 96, -96, .angle = 180),  // 39
    SLOT(text_Sticker16, 1, 96, -96, .angle = 180),  // 40
    SLOT(text_Sticker21, 0, 96, -96, .angle = 180),  // 41
    SLOT(text_Sticker25, 0, 96, -96, .angle = 180),  // 42
    SLOT(text_Sticker29, 0, 96, -96, .angle = 180),  // 43
    SLOT(text_Sticker3, 0, 96, -96, .angle = 180),  // 44
    SLOT(text_Sticker34, 1, 96, -96, .angle = 180),  // 45
    SLOT(text_Sticker42, 1, 96, -96, .angle = 180),  // 46
    SLOT(text_Sticker50, 0, 96, -96, .angle = 180),  // 47
    SLOT(text_Sticker51, 0, 96, -96, .angle = 180),  // 48
    SLOT(text_Sticker52, 0, 96, -96, .angle = 180),  // 49
    SLOT(text_Sticker53, 0, 96, -96, .angle = 180),  // 50
    SLOT(text_Sticker58, 1, 96, -96, .angle = 180),  // 51
    SLOT(text_Sticker61, 1, 96, -96, .angle = 180),  // 52
    SLOT(text_Sticker69, 0, 96, -96, .angle = 180),  // 53
    SLOT(text_Sticker71, 2, 96, -96, .angle = 180),  // 54
    SLOT(text_Sticker73, 2, 96, -96, .angle = 180),  // 55
    SLOT(text_Sticker74, 0, 96, -96, .angle = 180),  // 56
    SLOT(text_Sticker75, 0, 96, -96, .angle = 180),  // 57
    SLOT(text_Sticker79, 2, 96, -96, .angle = 180),  // 58
    SLOT(text_Sticker8, 1, 96, -96, .angle = 180),  // 59
    SLOT(text_Sticker85, 2, 96, -96, .angle = 180),  // 60
    SLOT(text_Sticker87, 0, 96, -96, .angle = 180),  // 61
    SLOT(text_StickerBGM003, 1, 96, -96, .angle = 180),  // 62
    SLOT(text_StickerBGM008, 1, 96, -96, .angle = 180),  // 63
    SLOT(text_StickerBGM017, 1, 96, -96, .angle = 180),  // 64
    SLOT(text_StickerBGM023, 0, 96, -96, .angle = 180),  // 65
    SLOT(text_StickerBGM025, 1, 96, -96, .angle = 180),  // 66
    SLOT(text_Sticker22, 8, 96, 96, .angle = -90),  // 67
    SLOT(text_Sticker1, 0, 96, 96),  // 68
    SLOT(text_Sticker101, 1, 96, 96),  // 69
    SLOT(text_Sticker14, 1, 96, 96),  // 70
    SLOT(text_Sticker18, 1, 96, 96),  // 71
    SLOT(text_Sticker23, 0, 96, 96),  // 72
    SLOT(text_Sticker26, 0, 96, 96),  // 73
    SLOT(text_Sticker27, 0, 96, 96),  // 74
    SLOT(text_Sticker31, 0, 96, 96),  // 75
    SLOT(text_Sticker36, 1, 96, 96),  // 76
    SLOT(text_Sticker39, 0, 96, 96),  // 77
    SLOT(text_Sticker40, 1, 96, 96),  // 78
    SLOT(text_Sticker44, 1, 96, 96),  // 79
    SLOT(text_Sticker49, 0, 96, 96),  // 80
    SLOT(text_Sticker5, 0, 96, 96),  // 81
    SLOT(text_Sticker59, 1, 96, 96),  // 82
    SLOT(text_Sticker62, 0, 96, 96),  // 83
    SLOT(text_Sticker63, 0, 96, 96),  // 84
    SLOT(text_Sticker65, 0, 96, 96),  // 85
    SLOT(text_Sticker67, 0, 96, 96),  // 86
    SLOT(text_Sticker86, 2, 96, 96),  // 87
    SLOT(text_Sticker88, 1, 96, 96),  // 88
    SLOT(text_StickerBGM000, 0, 96, 96),  // 89
    SLOT(text_StickerBGM005, 0, 96, 96),  // 90
    SLOT(text_StickerBGM009, 0, 96, 96),  // 91
    SLOT(text_StickerBGM013, 0, 96, 96),  // 92
    SLOT(text_StickerBGM014, 0, 96, 96),  // 93
    SLOT(text_StickerBGM018, 0, 96, 96),  // 94
    SLOT(text_StickerBGM020, 0, 96, 96),  // 95
    SLOT(text_StickerBGM021, 0, 96, 96),  // 96
    SLOT(text_StickerBGM027, 0, 96, 96),  // 97
    SLOT(text_StickerBGM029, 1, 96, 96),  // 98
    SLOT(text_StickerBGM007, 0, 96, 96),  // 99
    SLOT(text_Sticker45, 8, 96, 96, .angle = 90),  // 100
    SLOT(text_Sticker10, 0, 96, 96, .angle = 180),  // 101
    SLOT(text_Sticker13, 0, 96, 96, .angle = 180),  // 102
    SLOT(text_Sticker15, 0, 96, 96, .angle = 180),  // 103
    SLOT(text_Sticker19, 0, 96, 96, .angle = 180),  // 104
    SLOT(text_Sticker2, 1, 96, 96, .angle = 180),  // 105
    SLOT(text_Sticker28, 1, 96, 96, .angle = 180),  // 106
    SLOT(text_Sticker32, 1, 96, 96, .angle = 180),  // 107
    SLOT(text_Sticker33, 0, 96, 96, .angle = 180),  // 108
    SLOT(text_Sticker35, 0, 96, 96, .angle = 180),  // 109
    SLOT(text_Sticker41, 0, 96, 96, .angle = 180),  // 110
    SLOT(text_Sticker48, 1, 96, 96, .angle = 180),  // 111
    SLOT(text_Sticker54, 0, 96, 96, .angle = 180),  // 112
    SLOT(text_Sticker6, 1, 96, 96, .angle = 180),  // 113
    SLOT(text_Sticker89, 0, 96, 96, .angle = 180),  // 114
    SLOT(text_StickerBGM001, 1, 96, 96, .angle = 180),  // 115
    SLOT(text_StickerBGM010, 1, 96, 96, .angle = 180),  // 116
    SLOT(text_StickerBGM015, 1, 96, 96, .angle = 180),  // 117
    SLOT(text_StickerBGM022, 1, 96, 96, .angle = 180),  // 118
    SLOT(text_StickerBGM028, 1, 96, 96, .angle = 180),  // 119
    SLOT(text_StickerBGM030, 1, 96, 96, .angle = 180),  // 120
    SLOT(text_Sticker77, 4, 150, 254, .angle = 90),  // 121
    SLOT(text_Sticker70, 4, 150, 254, .angle = 180),  // 122
    SLOT(text_Sticker82, 4, 150, 254, .angle = 180),  // 123
};
#undef SLOT
