// The UIText configurations and their builder.
#include "outsrc/objects/ui_text.h"

#include <cstring>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/text_configs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite_font/full_character_set.h"

namespace {

RuntimeString sample(const char* utf8) {
    return make_text_constant(utf8, static_cast<uint32_t>(std::strlen(utf8)));
}

// The test stage's character-set samples: the last ten glyphs of the set, and its first 194.
const RuntimeString cjk_sample = sample("雜藍鯊魚靈觸軀貨閃霊");
const RuntimeString first_glyphs_sample = sample(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,;:?!-_~#\"'&()[]|`\\/@°+=*"
    "$£€<>¡¿\u00A0…ÀÁÂÃÄÇÈÉÊÍÎÑÓÕÖÚÜàáâãäçèéêёíñóôõöúüßЁАБВГДЕЖЗИЙКЛМНОПРСТУФХЧШЪЫЬЭЯабвгдежз"
    "ийклмнопрстуфхцчшщыьэюя");

const BehaviourSlot idle_pin = {SlotKind::pin};

const TextType ui_text_type = {type_UIText, ui_text_font_image, ui_text_cell, ui_text_cell, 0,
                                &glyph_index_full, 0, {}, 1, &idle_pin};

}  // namespace

// The text of configurations 14 to 16 and 20: a bar, a space and three dashes.
#define T3 text_2673
const UITextConfig ui_text_configs[ui_text_config_count] = {
    {&text_Keys, &text_0, 42, 30, -3, 0, 0},                       // 1
    {&text_SkullCoins, &text_000, 42, 30, 0, 0, 0},                // 2
    {&text_SkullCoins1, &text_000, 42, 30, -3, 0, 0},              // 3
    {&text_SkullCoins2, &text_000, 42, 30, -3, 0, 0},              // 4
    {&text_SkullCoins3, &text_000, 42, 30, -3, 0, 0},              // 5
    {&text_Completion1, &text_0_26, 53, 30, -3, 0.5f, 0},          // 6
    {&text_Completion2, &text_0_26, 53, 30, -3, 0.5f, 0},          // 7
    {&text_Completion3, &text_0_26, 53, 30, -4, 0.5f, 0},          // 8
    {&text_Completion3, &text_0_26, 53, 30, -3, 0.5f, 0},          // 9
    {&text_Gold, &text_0000000, 95, 30, 0, 0, 0},                  // 10
    {&text_Gold1, &text_0000000, 95, 30, -3, 0, 0},                // 11
    {&text_Gold2, &text_0000000, 95, 30, -3, 0, 0},                // 12
    {&text_Gold3, &text_0000000, 95, 30, -3, 0, 0},                // 13
    {&text_Time1, &T3, 114, 30, -3, 0.5f, 0},                      // 14
    {&text_Time2, &T3, 114, 30, -3, 0.5f, 0},                      // 15
    {&text_Time3, &T3, 114, 30, -3, 0.5f, 0},                      // 16
    {&text_TimeBronze, &text_00_00_02_10, 201, 30, -3, 0, 0},      // 17
    {nullptr, &text_00_00_01_35, 201, 30, -3, 0, 0},               // 18
    {&text_TimeSilver, &text_00_00_01_50, 201, 30, -3, 0, 0},      // 19
    {&text_Time, &T3, 240, 30, -3, 0.5f, 0},                       // 20
    {&text_Number, &text_0_0, 248, 18, -4, 0.5f, 0},               // 21
    {&text_Level, &text_LEVEL_NAME, 260, 21, -4, 0.5f, 1},         // 22
    {&text_TimeAttack, &text_Time_Attack, 260, 30, -4, 0.5f, 0},   // 23
    {&text_Test, &cjk_sample, 288, 160, 0, 0, 0},                  // 24
    // The title cards' autosave notice: word-wrapped, centred on its position.
    {&text_AutosaveWarning, &text_This_game_uses_an_autosave_feature_Do_no, 482, 73, -4, 0.5f, 1,
     0.5f, 0.5f, 0},                                               // 25
    {&text_Test, &first_glyphs_sample, 505, 774, 0, 0, 0},         // 26
};
#undef T3

SpriteFont* construct_ui_text(void* slot, double x, double y, const UITextConfig& row) {
    TextConfig text{row.tag != nullptr ? row.tag->c_str() : nullptr,
                    row.text->c_str(),
                    row.width,
                    row.height,
                    row.character_spacing,
                    row.origin_x,
                    row.origin_y,
                    row.horizontal_align,
                    row.vertical_align,
                    row.wrap_by_character};
    return construct_text_config(slot, x, y, ui_text_type, text);
}

#define UI_TEXT_DEFINE(k)                                                       \
    SpriteFont* construct_UIText_##k(void* slot, double x, double y) {          \
        return construct_ui_text(slot, x, y, ui_text_configs[(k) - 1]);         \
    }                                                                           \
    FrameObject* create_UIText_##k(double x, double y) {                        \
        void* slot = sprite_font_pool().take();                                 \
        try {                                                                   \
            return construct_UIText_##k(slot, x, y);                            \
        } catch (...) {                                                         \
            sprite_font_pool().give_back(slot);                                 \
            throw;                                                              \
        }                                                                       \
    }
UI_TEXT_CONFIG_NUMBERS(UI_TEXT_DEFINE)
#undef UI_TEXT_DEFINE

const BuiltCreatorEntry ui_text_creators[ui_text_config_count] = {
#define UI_TEXT_ENTRY(k) {"create_UIText_" #k, &create_UIText_##k, type_UIText},
    UI_TEXT_CONFIG_NUMBERS(UI_TEXT_ENTRY)
#undef UI_TEXT_ENTRY
};
