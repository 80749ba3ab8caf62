// The MenuText configurations.
#include "outsrc/objects/menu_text.h"

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/kinds/sprite_font/full_character_set.h"

const BehaviourSlot idle_pin = {SlotKind::pin};

const TextType menu_text_type = {type_MenuText, menu_text_font_image, 18, 18, 0, &glyph_index_full,
                                 3, {0.0, 0.0, 1.0}, 1, &idle_pin};

const TextConfig menu_text_configs[menu_text_config_count] = {
#include "outsrc/objects/menu_text_rows.inc"
};

#define MENU_TEXT_DEFINE(k)                                                            \
    SpriteFont* construct_MenuText_##k(void* slot, double x, double y) {               \
        return construct_text_config(slot, x, y, menu_text_type, menu_text_configs[(k) - 1]); \
    }                                                                                  \
    FrameObject* create_MenuText_##k(double x, double y) {                             \
        return create_text_config(x, y, menu_text_type, menu_text_configs[(k) - 1]);   \
    }
MENU_TEXT_CONFIG_NUMBERS(MENU_TEXT_DEFINE)
#undef MENU_TEXT_DEFINE

const BuiltCreatorEntry menu_text_creators[menu_text_config_count] = {
#define MENU_TEXT_ENTRY(k) {"create_MenuText_" #k, &create_MenuText_##k, type_MenuText},
    MENU_TEXT_CONFIG_NUMBERS(MENU_TEXT_ENTRY)
#undef MENU_TEXT_ENTRY
};
