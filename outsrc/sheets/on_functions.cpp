#include "outsrc/sheets/on_functions.h"

#include <bit>
#include <cstring>
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"
#include "runtime/text/number_text.h"
#include "runtime/text/value.h"
#include "services/dictionary/dictionary_object.h"
#include "services/store/store_services.h"

namespace {

// Depth raised for the whole dispatcher; each included sheet's body in bit order.
void run_function_bodies(Frames& f, const OnFunctionBody* rows, size_t count) {
    int32_t saved_depth = f.event_depth;
    for (size_t i = 0; i < count; ++i) {
        f.event_depth = saved_depth + 1;
        if (!frame_state(f).is_sheet_included(rows[i].sheet)) continue;
        if (block_observer != nullptr) block_observer(rows[i].name);
        rows[i].body(f);
    }
    f.event_depth = saved_depth;
}

const Value empty_parameter_value;

}  // namespace

#define BODY(sheet, body) {sheet_##sheet, body, #body}
#define ON_FUNCTION(name, ...)                                                  \
    namespace {                                                                 \
    constexpr OnFunctionBody name##_bodies[] = {__VA_ARGS__};                   \
    }                                                                           \
    void name(Frames& f) { run_function_bodies(f, name##_bodies, std::size(name##_bodies)); }
#include "outsrc/sheets/on_functions.inc"
#undef ON_FUNCTION

#define ON_FUNCTION(name, ...) {#name, name, name##_bodies, std::size(name##_bodies)},
const OnFunctionRow on_function_table[] = {
#include "outsrc/sheets/on_functions.inc"
};
#undef ON_FUNCTION
#undef BODY
const size_t on_function_table_count = std::size(on_function_table);
static_assert(std::size(on_function_table) == 73);

double function_param_number(Frames& f, uint32_t k) {
    const bool passed = static_cast<uint32_t>(f.call_parameter_count) > k && k < 4;
    return passed ? f.call_numbers[k] : 0.0;
}

const Value& function_param_value(Frames& f, uint32_t k) {
    const bool passed = static_cast<uint32_t>(f.call_parameter_count) > k && k < 4;
    return passed ? f.call_values[k] : empty_parameter_value;
}

bool value_is_instance_ref(const Value& v, const FrameObject& p) {
    double number;
    if (v.is_number()) {
        number = v.number();
    } else if (v.is_text()) {
        number = parse_number_strict(v.text().data(), v.text().end());
    } else {
        return false;
    }
    return number == encode_instance_ref(&p);
}

void award_unlock_bgs(Frames& f) {
    static const RuntimeString* const page_keys[] = {
        &text_SB2,  &text_SB3,  &text_SB4,  &text_SB5,  &text_SB6,  &text_SB7,  &text_SB8, &text_SB9,
        &text_SB10, &text_SB11, &text_SB12, &text_SB13, &text_SB14, &text_SB15, &text_SB16};
    Pick saves(f, type_SaveDictionary);
    for (const RuntimeString* key : page_keys) {
        if (!saves.where([&](FrameObject& o) {
                return static_cast<DictionaryObject&>(o).has_key(*key);
            })) {
            return;
        }
    }
    tarvokin::get_services().unlock_achievement(text_UnlockBGs);
    saves.each([](FrameObject& o) {
        static_cast<DictionaryObject&>(o).add_key_int(text_UnlockBGs, 1);
    });
}
