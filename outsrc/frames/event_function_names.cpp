#include "outsrc/frames/event_function_names.h"

// EVENT_ROWS(array): one entry per exported row array `array` (with `array##_count` beside it),
// in the order the lookup scans them. A shared function reports the text of its first row.
#define EVENT_FUNCTION_ROW_ARRAYS(EVENT_ROWS) \
    EVENT_ROWS(data_setup_event_rows)         \
    EVENT_ROWS(title_cards_event_rows)        \
    EVENT_ROWS(load_complete_event_rows)

#define DECLARE_EVENT_ROWS(array)                \
    extern const EventFunctionRow array[];       \
    extern const size_t array##_count;
EVENT_FUNCTION_ROW_ARRAYS(DECLARE_EVENT_ROWS)
#undef DECLARE_EVENT_ROWS

#define DECLARE_STAND_IN_ROWS(id)                                  \
    extern const EventFunctionRow* const stand_in_event_rows_##id; \
    extern const size_t stand_in_event_rows_##id##_count;
STAND_IN_EVENT_ROW_SHEETS(DECLARE_STAND_IN_ROWS)
#undef DECLARE_STAND_IN_ROWS

#define LIST_EVENT_ROWS(array) {array, array##_count},
#define LIST_STAND_IN_ROWS(id) {stand_in_event_rows_##id, stand_in_event_rows_##id##_count},
const EventFunctionRows event_function_tables[] = {
    EVENT_FUNCTION_ROW_ARRAYS(LIST_EVENT_ROWS) STAND_IN_EVENT_ROW_SHEETS(LIST_STAND_IN_ROWS){nullptr, 0},
};
#undef LIST_STAND_IN_ROWS
#undef LIST_EVENT_ROWS

const char* find_event_function_name(const EventFunctionRows* tables, WaitFunction function) {
    if (function != nullptr) {
        for (const EventFunctionRows* t = tables; t->rows != nullptr; ++t) {
            for (size_t i = 0; i < t->count; ++i) {
                if (t->rows[i].function == function) return t->rows[i].sheet_text;
            }
        }
    }
    return "unknown";
}

const char* event_function_name(WaitFunction continuation) {
    return find_event_function_name(event_function_tables, continuation);
}
