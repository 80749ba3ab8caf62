// Stand-in rows of the wait report's name table for the sheets not built yet: each such sheet has
// as many rows as its events will have, all naming the sheet's registered entry (its handler
// wrapper), so the table keeps its size and a stand-in sheet still reports its own name. A sheet
// that lands exports its own rows and deletes its line here.
#include <array>
#include <cstddef>

#include "outsrc/frames/event_function_names.h"
#include "outsrc/frames/frame_table.h"

namespace {

template <size_t N>
constexpr std::array<EventFunctionRow, N> entry_rows(WaitFunction entry, SheetId sheet) {
    std::array<EventFunctionRow, N> rows{};
    for (EventFunctionRow& row : rows) row = {entry, sheet_line_texts[sheet]};
    return rows;
}

// Rows a sheet not built yet already exports from the parts of it that landed: Global's
// checkpoint-restore wait of the load-complete blocks.
constexpr size_t rows_built_elsewhere(SheetId sheet) { return sheet == sheet_Global ? 1 : 0; }

}  // namespace

#define DEFINE_STAND_IN_ROWS(id)                                                            \
    constexpr auto stand_in_rows_##id =                                                     \
        entry_rows<sheet_event_row_counts[sheet_##id] - rows_built_elsewhere(sheet_##id)>(  \
            sheet_##id##_run, sheet_##id);                                                   \
    extern const EventFunctionRow* const stand_in_event_rows_##id = stand_in_rows_##id.data(); \
    extern const size_t stand_in_event_rows_##id##_count = stand_in_rows_##id.size();
STAND_IN_EVENT_ROW_SHEETS(DEFINE_STAND_IN_ROWS)
#undef DEFINE_STAND_IN_ROWS
