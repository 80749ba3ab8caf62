#include "outsrc/sheets/language_refresh.h"

#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/text/number_text.h"
#include "services/ajax/ajax.h"
#include "services/dictionary/dictionary_object.h"

namespace {

constexpr int32_t layer_Pause = 44;

DictionaryObject* first_dictionary(int32_t type_id) {
    InstanceList& list = instance_lists[type_id];
    if (list.instance_count < 2) return nullptr;
    FrameObject* o = list.storage[1].instance;
    if (o == nullptr || o->is_null()) return nullptr;
    return static_cast<DictionaryObject*>(o);
}

// The text of a TextDictionary entry: a text as it is, a number (0 for a missing key) in its
// decimal form.
void dictionary_text(RuntimeString& out, const RuntimeString& key) {
    DictionaryObject* d = first_dictionary(type_TextDictionary);
    const Value* v = d != nullptr ? d->get(key) : nullptr;
    if (v != nullptr && v->is_text()) {
        out = v->text();
    } else {
        number_to_text(out, v != nullptr ? v->number() : 0.0);
    }
}

// A language file that could not be read arrives empty (the file layer has logged it): the
// dictionary keeps the texts it holds, the English defaults at least, rather than losing them
// all and showing "0" in every label.
void load_received_text(Frames& f) {
    const RuntimeString& received = ajax().last_data();
    if (received.empty()) return;
    Pick all(f, type_TextDictionary);
    all.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).load_json(received); });
}

// The text of a label; null for an instance that is not a sprite font yet (a stand-in of a
// configuration not built), which the refresh leaves alone.
SpriteFont* as_font(FrameObject& o) { return dynamic_cast<SpriteFont*>(&o); }

// Pixels added to each glyph's advance for the chosen language: Cyrillic a little tighter than
// the default, the East Asian scripts not at all.
int32_t language_spacing() {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return -4;
    const Value* v = settings->get(text_OptLanguage);
    double language = v->number();
    if (v->is_text()) {
        const RuntimeString& t = v->text();
        language = parse_number_strict(t.data(), t.data() + t.length());
    }
    if (language == 9) return -2;
    if (language == 10 || language == 11 || language == 12 || language == 13) return 0;
    return -4;
}

// A save slot's name: "Adventure N" when the slot holds a game, else "New Game" (both in the
// current language).
void slot_name_text(Pick& texts, const RuntimeString& save_key, int32_t slot) {
    DictionaryObject* settings = settings_dictionary();
    RuntimeString name;
    if (settings != nullptr && settings->has_key(save_key)) {
        dictionary_text(name, text_Adventure);
        name.append_cstr(" ");
        RuntimeString number;
        number_to_text(number, slot);
        name.append(number);
    } else {
        dictionary_text(name, text_NewGame);
    }
    texts.each([&](FrameObject& o) {
        if (SpriteFont* t = as_font(o)) t->set_text(name);
    });
}

struct LabelRow {
    const RuntimeString* tag;
    const RuntimeString* text_key;  // null: a save slot's name
    const RuntimeString* save_key;
    int32_t slot;
};
const LabelRow label_rows[] = {
    {&text_sStart, &text_Start, nullptr, 0},
    {&text_sExit, &text_Exit, nullptr, 0},
    {&text_Options, &text_Options, nullptr, 0},
    {&text_Select, &text_Select, nullptr, 0},
    {&text_Delete, &text_Delete, nullptr, 0},
    {&text_Cancel, &text_Cancel, nullptr, 0},
    {&text_Filename1, nullptr, &text_Slot1Save, 1},
    {&text_Filename2, nullptr, &text_Slot2Save, 2},
    {&text_Filename3, nullptr, &text_Slot3Save, 3},
};

void label_texts(Frames& f) {
    for (const LabelRow& row : label_rows) {
        Pick texts(f, type_MenuText);
        if (!texts.where([&](FrameObject& o) {
                return string_equals(o.values->texts[0], *row.tag);
            })) {
            continue;
        }
        if (row.text_key != nullptr) {
            RuntimeString text;
            dictionary_text(text, *row.text_key);
            texts.each([&](FrameObject& o) {
                if (SpriteFont* t = as_font(o)) t->set_text(text);
            });
        } else {
            slot_name_text(texts, *row.save_key, row.slot);
        }
    }
}

bool instance_on_layer(const FrameObject& o, const Layer* layer) { return o.layer == layer; }

}  // namespace

void titlecards_autosave_text(Frames& f) {
    Pick warnings(f, type_UIText);
    if (!warnings.where([](FrameObject& o) {
            return string_equals(o.values->texts[0], text_AutosaveWarning);
        })) {
        return;
    }
    RuntimeString text;
    RuntimeString second;
    dictionary_text(text, text_Autosave1);
    text.append_cstr("\n");
    dictionary_text(second, text_Autosave2);
    text.append(second);
    int32_t spacing = language_spacing();
    warnings.each([&](FrameObject& o) {
        if (SpriteFont* t = as_font(o)) {
            t->set_text(text);
            t->set_character_spacing(spacing);
        }
    });
}

void mainmenu_language_texts(Frames& f) {
    label_texts(f);
    Pick all(f, type_MenuText);
    for_each_instance(f, all, [](FrameObject& o) {
        if (SpriteFont* t = as_font(o)) t->set_character_spacing(language_spacing());
    });
}

void global_language_texts(Frames& f) { label_texts(f); }

void on_ajax_completed_language(Frames* game) {
    if (game == nullptr) return;
    Frames& f = *game;
    TriggerScope scope(f);
    if (scope.sheet(sheet_TitleCardsES)) {
        load_received_text(f);
        titlecards_autosave_text(f);
        f.commit_instances();
    }
    if (scope.sheet(sheet_MainMenuES)) {
        load_received_text(f);
        mainmenu_language_texts(f);
        f.commit_instances();
    }
    if (scope.sheet(sheet_Global)) {
        // In a level only the pause menu's options screen follows a new language.
        Layer* options = f.layer_at(f.get_layer_index(layer_id_of_name("OptionsBase"),
                                                      missing_layer_index));
        if (!layer_shown(f, layer_Pause) || frame_state(f).PauseMenu != 2 || options == nullptr ||
            options->visible == 0) {
            return;
        }
        Pick windows(f, type_MenuWindow);
        if (!windows.where([&](FrameObject& o) { return instance_on_layer(o, options); })) return;
        load_received_text(f);
        global_language_texts(f);
    }
}

void install_ajax_handlers(Frames& f) {
    static const AjaxHandler completion[] = {nullptr, nullptr, on_ajax_completed_language};
    static_assert(std::size(completion) == ajax_tag_language + 1);
    ajax().set_handlers(completion, nullptr, std::size(completion), &f);
}
