// The "DataSetup" sheet's rows in the wait report's name table: its block and its first section,
// both called directly.
#include <iterator>

#include "outsrc/frames/event_function_names.h"
#include "outsrc/sheets/data_setup_sheet.h"

extern const EventFunctionRow data_setup_event_rows[] = {
    {start_of_layout_DataSetup, sheet_line_texts[sheet_DataSetup]},
    {data_setup_settings_defaults, sheet_line_texts[sheet_DataSetup]},
};
extern const size_t data_setup_event_rows_count = std::size(data_setup_event_rows);
static_assert(std::size(data_setup_event_rows) == sheet_event_row_counts[sheet_DataSetup]);
