#include "outsrc/sheets/sheet_runs.h"

#include <cstddef>

#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/sheets/language_refresh.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/instance_list.h"

// ---- Handler wrappers ------------------------------------------------------------------------

void run_sheet_once(Frames& f, SheetId sheet, SheetBody body) {
    GeneratedFrameState& s = frame_state(f);
    int32_t tick = static_cast<int32_t>(f.ticks_in_frame);
    if (s.run_guard[sheet] == tick) return;
    s.run_guard[sheet] = tick;
    if (body != nullptr) body(f);
    f.commit_instances();
    if (s.snapshot_requested != 0) snapshot_state(f);
    s.snapshot_requested = 0;
}

void sheet_Base_run(Frames& f) { run_sheet_once(f, sheet_Base, nullptr); }
void sheet_DataSetup_run(Frames& f) { run_sheet_once(f, sheet_DataSetup, nullptr); }
void sheet_TitleCardsES_run(Frames& f) {
    run_sheet_once(f, sheet_TitleCardsES, sheet_TitleCardsES_body);
}

// ---- Block tables ----------------------------------------------------------------------------

namespace {

using SheetBlock = void (*)(Frames&);
using AnimationFinishedBlock = void (*)(Frames&, SpriteObject&);

struct BlockList {
    const SheetBlock* blocks = nullptr;
    size_t count = 0;
};

template <size_t N>
constexpr BlockList blocks(const SheetBlock (&list)[N]) {
    return {list, N};
}

constexpr int32_t tick_begin_group_count = 6;     // music ended .. load complete
constexpr int32_t start_of_tick_group_count = 5;  // storage written .. mouse button down

// "Base" rows.
constexpr SheetBlock base_start_of_layout[] = {start_of_layout_Base_apply_settings};

// "DataSetup" rows.
constexpr SheetBlock data_setup_start_of_layout[] = {start_of_layout_DataSetup};

// "TitleCards" rows.
constexpr SheetBlock title_cards_any_key[] = {tick_begin_Global_any_key};
constexpr SheetBlock title_cards_fixed_keys[] = {tick_begin_TitleCardsES_dev_menu_key,
                                                 tick_begin_TitleCardsES_fullscreen_key,
                                                 tick_begin_TitleCardsES_return_key};
constexpr SheetBlock title_cards_bound_keys[] = {tick_begin_TitleCardsES_confirm};
constexpr SheetBlock title_cards_start_of_layout[] = {titlecards_detect_controller,
                                                      start_of_layout_TitleCards_events,
                                                      start_of_layout_TitleCards_language};

// Rows [group][sheet] of the tick-begin dispatcher: 1 music ended, 2 any key down, 3 fixed keys
// down, 4 bound keys down, 5 bound keys released, 6 load complete.
struct TickBeginTable {
    BlockList rows[tick_begin_group_count][sheet_count];
};
constexpr TickBeginTable make_tick_begin_table() {
    TickBeginTable t{};
    t.rows[1][sheet_TitleCardsES] = blocks(title_cards_any_key);
    t.rows[2][sheet_TitleCardsES] = blocks(title_cards_fixed_keys);
    t.rows[3][sheet_TitleCardsES] = blocks(title_cards_bound_keys);
    return t;
}
constexpr TickBeginTable tick_begin_table = make_tick_begin_table();

// Rows [group][sheet] of the start-of-tick dispatcher's once-per-tick groups: 1 storage
// written, 2 storage cleared, 3 storage item arrived, 4 storage item missing, 5 mouse button
// down.
struct StartOfTickTable {
    BlockList rows[start_of_tick_group_count][sheet_count];
};
constexpr SheetBlock title_cards_storage_read[] = {tick_start_TitleCardsES_profile_loaded};
constexpr StartOfTickTable make_start_of_tick_table() {
    StartOfTickTable t{};
    t.rows[2][sheet_TitleCardsES] = blocks(title_cards_storage_read);
    return t;
}
constexpr StartOfTickTable start_of_tick_table = make_start_of_tick_table();

// Per-instance rows of pass A (any finished animation) and pass B (a named one).
struct AnimationFinishedRow {
    SheetId sheet;
    int32_t type_id;
    const AnimationFinishedBlock* blocks;
    size_t count;
};
struct AnimationFinishedPass {
    const AnimationFinishedRow* rows = nullptr;
    size_t count = 0;
};
constexpr AnimationFinishedPass animation_finished_passes[2] = {};

// Rows [sheet] of the start-of-layout dispatcher.
struct StartOfLayoutTable {
    BlockList rows[sheet_count];
};
constexpr StartOfLayoutTable make_start_of_layout_table() {
    StartOfLayoutTable t{};
    t.rows[sheet_Base] = blocks(base_start_of_layout);
    t.rows[sheet_DataSetup] = blocks(data_setup_start_of_layout);
    t.rows[sheet_TitleCardsES] = blocks(title_cards_start_of_layout);
    return t;
}
constexpr StartOfLayoutTable start_of_layout_table = make_start_of_layout_table();

void run_rows(Frames& f, const BlockList (&rows)[sheet_count]) {
    for (int32_t sheet = 0; sheet < sheet_count; ++sheet) {
        const BlockList& row = rows[sheet];
        if (row.count == 0 || !frame_state(f).is_sheet_included(sheet)) continue;
        for (size_t i = 0; i < row.count; ++i) row.blocks[i](f);
    }
}

// One block over every sprite of the type whose animation ended this tick, by position in the
// type's current level (re-read each step: a block may push levels and move the storage).
// Animation requests made inside the block wait for the sprite's next animation step.
void walk_finished(Frames& f, int32_t type_id, AnimationFinishedBlock block) {
    InstanceList& list = instance_lists[type_id];
    for (uint32_t i = 1; i < list.current_count; ++i) {
        FrameObject* o = list.current[i].instance;
        if (o == nullptr || o->is_null()) continue;
        auto* sprite = static_cast<SpriteObject*>(o);
        if (sprite->finished_animation == nullptr || sprite->finished_animation[0] == '\0') {
            continue;
        }
        sprite->animation_flags |= 0x20;
        block(f, *sprite);
        sprite->animation_flags &= static_cast<uint8_t>(~0x20);
    }
}

// The sheets whose confirm events the confirm function runs, in sheet order.
struct FunctionBodyRow {
    SheetId sheet;
    SheetBody body;
};
constexpr FunctionBodyRow confirm_bodies[] = {
    {sheet_TitleCardsES, on_function_confirm_TitleCardsES},
};

}  // namespace

// ---- Block dispatchers -----------------------------------------------------------------------

DispatchObserver dispatch_observer = nullptr;

void run_tick_begin_events(Frames& f) {
    if (dispatch_observer != nullptr) dispatch_observer("run_tick_begin_events");
    for (const auto& group : tick_begin_table.rows) {
        run_rows(f, group);
        f.commit_instances();
    }
}

void run_start_of_tick_events(Frames& f) {
    if (dispatch_observer != nullptr) dispatch_observer("run_start_of_tick_events");
    for (const auto& group : start_of_tick_table.rows) {
        run_rows(f, group);
        f.commit_instances();
    }
    for (const AnimationFinishedPass& pass : animation_finished_passes) {
        for (size_t r = 0; r < pass.count; ++r) {
            const AnimationFinishedRow& row = pass.rows[r];
            if (!frame_state(f).is_sheet_included(row.sheet)) continue;
            for (size_t b = 0; b < row.count; ++b) walk_finished(f, row.type_id, row.blocks[b]);
        }
    }
    f.commit_instances();
}

void run_start_of_layout_events(Frames& f) {
    if (dispatch_observer != nullptr) dispatch_observer("run_start_of_layout_events");
    // Before any block can request a file: the handlers of the files' arrival.
    install_ajax_handlers(f);
    int32_t saved_depth = f.event_depth;
    ++f.event_depth;
    run_rows(f, start_of_layout_table.rows);
    f.event_depth = saved_depth;
}

// ---- On functions ----------------------------------------------------------------------------

void on_function_confirm(Frames& f) {
    TriggerScope scope(f);
    for (const FunctionBodyRow& row : confirm_bodies) {
        if (scope.sheet(row.sheet)) row.body(f);
    }
}

double call_confirm(Frames& f) {
    uint32_t saved_count = static_cast<uint32_t>(f.call_parameter_count);
    f.call_parameter_count = 0;
    on_function_confirm(f);
    f.call_parameter_count = static_cast<int32_t>(saved_count);
    return f.call_result_number;
}
