// The text sections of the "DataSetup" block: the English texts of the text dictionary, from the
// table the language-file tool writes "english.txt" from. Each row is an ensure-key event: the
// key is added to every TextDictionary that lacks it; a present key keeps its value.
#include <iterator>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/english_texts.h"
#include "services/dictionary/dictionary_object.h"

namespace {

struct TextRow {
    RuntimeString key;
    RuntimeString text;
};

// The rows of one table as runtime texts, made on first use and kept for the run.
template <const auto& Table>
const std::vector<TextRow>& text_rows() {
    static const std::vector<TextRow> rows = [] {
        std::vector<TextRow> out;
        out.reserve(std::size(Table));
        for (const EnglishText& row : Table) {
            out.push_back({RuntimeString(row.key), RuntimeString(row.text)});
        }
        return out;
    }();
    return rows;
}

DictionaryObject& as_dictionary(FrameObject& o) { return static_cast<DictionaryObject&>(o); }

// Picks the text dictionaries without `key`; false when every one holds it.
bool pick_lacking(Pick& pick, const RuntimeString& key) {
    return pick.where([&](FrameObject& o) { return !as_dictionary(o).has_key(key); });
}

void ensure_texts(Frames& f, const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        Pick lacking(f, type_TextDictionary);
        if (!pick_lacking(lacking, row.key)) continue;
        lacking.each([&](FrameObject& o) { as_dictionary(o).add_key_string(row.key, row.text); });
    }
}

// A name built from each lacking dictionary's own text of the base sticker: a text as it is, a
// number in its decimal form, then the suffix.
void ensure_derived_sticker_names(Frames& f) {
    static const RuntimeString base(english_derived_sticker_base);
    for (const DerivedStickerName& row : english_derived_sticker_names) {
        const RuntimeString key(row.key);
        Pick lacking(f, type_TextDictionary);
        if (!pick_lacking(lacking, key)) continue;
        lacking.each([&](FrameObject& o) {
            DictionaryObject& d = as_dictionary(o);
            const Value* v = d.get(base);
            RuntimeString name;
            if (v->is_text()) {
                name = v->text();
            } else {
                number_to_text(name, v->number());
            }
            name.append_cstr(row.suffix);
            d.add_key_string(key, name);
        });
    }
}

}  // namespace

void data_setup_sticker_names(Frames& f) {
    ensure_texts(f, text_rows<english_sticker_names>());
    ensure_derived_sticker_names(f);
}

void data_setup_interface_texts(Frames& f) {
    ensure_texts(f, text_rows<english_interface_texts_first>());
    data_setup_sticker_names(f);
    ensure_texts(f, text_rows<english_interface_texts_last>());
}
