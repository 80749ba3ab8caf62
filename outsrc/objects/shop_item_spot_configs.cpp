// ShopItemSpot (object type 370): an invisible 4 x 4 marker where the player stands to be offered
// one shop item; text 0 (`ItemId`) names the item's animation of ShopItem. Row k - 1 is
// configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const AnimationFrame spot_frames[] = {{10206, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry spot_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, spot_frames}};
const int32_t spot_families[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo ShopItemSpot_type_info = {type_ShopItemSpot, 1, spot_animations,
                                               spot_families};
#define SPOT(item)                                                                            \
    {                                                                                         \
        .type = &ShopItemSpot_type_info, .animation = &text_Default, .width = 4, .height = 4, \
        .visible = false, .text_0 = &item                                                     \
    }
const SpriteConfig ShopItemSpot_configs[ShopItemSpot_config_count] = {
    SPOT(text_Cloak01),     // 1
    SPOT(text_Cloak02),     // 2
    SPOT(text_Cloak03),     // 3
    SPOT(text_Cloak04),     // 4
    SPOT(text_Cloak05),     // 5
    SPOT(text_Cloak06),     // 6
    SPOT(text_Cloak07),     // 7
    SPOT(text_Cloak08),     // 8
    SPOT(text_Cloak09),     // 9
    SPOT(text_Cloak10),     // 10
    SPOT(text_Cloak11),     // 11
    SPOT(text_Cloak12),     // 12
    SPOT(text_GoldKey),     // 13
    SPOT(text_Hair01),      // 14
    SPOT(text_Hair02),      // 15
    SPOT(text_Hair03),      // 16
    SPOT(text_Hair04),      // 17
    SPOT(text_Hair05),      // 18
    SPOT(text_Hair06),      // 19
    SPOT(text_Hair07),      // 20
    SPOT(text_Hair08),      // 21
    SPOT(text_Hair09),      // 22
    SPOT(text_Hair10),      // 23
    SPOT(text_Hair11),      // 24
    SPOT(text_Hair12),      // 25
    SPOT(text_Hair13),      // 26
    SPOT(text_StkrPage10),  // 27
    SPOT(text_StkrPage11),  // 28
    SPOT(text_StkrPage12),  // 29
    SPOT(text_StkrPage13),  // 30
    SPOT(text_StkrPage14),  // 31
    SPOT(text_StkrPage15),  // 32
    SPOT(text_StkrPage16),  // 33
    SPOT(text_StkrPage2),   // 34
    SPOT(text_StkrPage3),   // 35
    SPOT(text_StkrPage4),   // 36
    SPOT(text_StkrPage5),   // 37
    SPOT(text_StkrPage6),   // 38
    SPOT(text_StkrPage7),   // 39
    SPOT(text_StkrPage8),   // 40
    SPOT(text_StkrPage9),   // 41
};
#undef SPOT
