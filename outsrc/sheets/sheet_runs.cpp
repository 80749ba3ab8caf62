#include "outsrc/sheets/sheet_runs.h"

#include <iterator>
#include <vector>

#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/base_sheet.h"
#include "outsrc/sheets/data_setup_sheet.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/end_of_layout_events.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/language_refresh.h"
#include "outsrc/sheets/routine_names.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/main_menu_sheet.h"
#include "outsrc/sheets/title_cards_sheet.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/instance_list.h"
#include "services/storage/local_storage.h"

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

#define SHEET_WRAPPER(id) \
    void sheet_##id##_run(Frames& f) { run_sheet_once(f, sheet_##id, sheet_##id##_body); }
SHEET_WRAPPER(TitleCardsES)
SHEET_WRAPPER(MainMenuES)
SHEET_WRAPPER(World_MapES)
SHEET_WRAPPER(Global)
SHEET_WRAPPER(1_1ES)
SHEET_WRAPPER(1_3ES)
SHEET_WRAPPER(1_BossES)
SHEET_WRAPPER(ShopES)
SHEET_WRAPPER(2_2ES)
SHEET_WRAPPER(2_AES)
SHEET_WRAPPER(2_BossES)
SHEET_WRAPPER(3_3ES)
SHEET_WRAPPER(3_4ES)
SHEET_WRAPPER(3_AES)
SHEET_WRAPPER(3_BossES)
SHEET_WRAPPER(4_1ES)
SHEET_WRAPPER(4_2ES)
SHEET_WRAPPER(4_3ES)
SHEET_WRAPPER(4_4ES)
SHEET_WRAPPER(4_BossES)
SHEET_WRAPPER(1_4ES)
SHEET_WRAPPER(DevMenuES)
SHEET_WRAPPER(StickerbookES)
SHEET_WRAPPER(Animation_TestES)
SHEET_WRAPPER(CreditsES)
SHEET_WRAPPER(DemoEndES)
#undef SHEET_WRAPPER

// ---- Steps the start-of-layout dispatcher holds itself -----------------------------------------

// World Map, after the completion unlocks: the scratch storage slots 0 and 8 are dropped.
void start_of_layout_World_Map_storage_cleanup(Frames&) {
    local_storage().remove_item(0);
    local_storage().remove_item(8);
}

// ---- Block tables ----------------------------------------------------------------------------

namespace {

using SheetBlock = void (*)(Frames&);
using AnimationBlock = void (*)(Frames&, SpriteObject&);

// A block with the name its table gives it (which may be another name of the routine it runs).
struct NamedBlock {
    SheetBlock run;
    const char* name;
};
struct NamedAnimBlock {
    AnimationBlock run;
    const char* name;
};
struct BlockRow {
    int32_t group;
    SheetId sheet;
    const NamedBlock* blocks;
    size_t count;
};
struct AnimationRow {
    SheetId sheet;
    int32_t type_id;
    const NamedAnimBlock* blocks;
    size_t count;
};
struct LayoutRow {
    SheetId sheet;
    const NamedBlock* blocks;
    size_t count;
};

// A step of a start-of-layout sequence that calls a function through its thunk.
template <auto Thunk>
void thunk_step(Frames& f) {
    Thunk(f);
}
// A block the sequence runs only in a "Debug" build.
template <SheetBlock Block>
void debug_only(Frames& f) {
    if (string_equals(f.BuildType, text_Debug)) Block(f);
}
// A block run once for each instance of a type, with that instance alone selected and the loop
// index counting the passes.
template <int32_t TypeId, SheetBlock Block>
void each_instance(Frames& f) {
    Pick all(f, TypeId);
    for_each_instance(f, all, [&](FrameObject&) { Block(f); });
}

#define B(routine, name) {routine, name}
#define A(routine, name) {routine, name}
#define THUNK_STEP(thunk) {thunk_step<thunk>, #thunk}
#define DEBUG_ONLY(block) {debug_only<block>, #block}
#define EACH(type, block) {each_instance<type, block>, #block}
#include "outsrc/sheets/dispatch_tables.inc"
#undef B
#undef A
#undef THUNK_STEP
#undef DEBUG_ONLY
#undef EACH

constexpr int32_t tick_begin_group_count = 6;
constexpr int32_t start_of_tick_group_count = 5;

// Rows sorted by group, and by sheet bit within a group: the walks rely on it.
template <size_t N>
constexpr bool in_dispatch_order(const BlockRow (&rows)[N]) {
    for (size_t i = 1; i < N; ++i) {
        if (rows[i].group < rows[i - 1].group) return false;
        if (rows[i].group == rows[i - 1].group && rows[i].sheet <= rows[i - 1].sheet) return false;
    }
    return true;
}
template <size_t N>
constexpr bool in_sheet_order(const AnimationRow (&rows)[N]) {
    for (size_t i = 1; i < N; ++i) {
        if (rows[i].sheet < rows[i - 1].sheet) return false;
    }
    return true;
}
static_assert(in_dispatch_order(tick_begin_rows));
static_assert(in_dispatch_order(start_of_tick_rows));
static_assert(in_sheet_order(pass_a_rows));
static_assert(in_sheet_order(pass_b_rows));

// The end-of-layout events, a commit after each.
constexpr NamedBlock end_of_layout_MainMenuES_row[] = {
    {end_of_layout_MainMenuES, "end_of_layout_MainMenuES"}};
constexpr NamedBlock end_of_layout_World_MapES_row[] = {
    {end_of_layout_World_MapES_1, "end_of_layout_World_MapES_1"},
    {end_of_layout_World_MapES_2, "end_of_layout_World_MapES_2"}};
constexpr NamedBlock end_of_layout_Global_row[] = {
    {end_of_layout_Global_1, "end_of_layout_Global_1"},
    {end_of_layout_Global_2, "end_of_layout_Global_2"}};
constexpr NamedBlock end_of_layout_2_BossES_row[] = {
    {end_of_layout_2_BossES, "end_of_layout_2_BossES"}};
constexpr LayoutRow end_of_layout_rows[] = {
    {sheet_MainMenuES, end_of_layout_MainMenuES_row, std::size(end_of_layout_MainMenuES_row)},
    {sheet_World_MapES, end_of_layout_World_MapES_row, std::size(end_of_layout_World_MapES_row)},
    {sheet_Global, end_of_layout_Global_row, std::size(end_of_layout_Global_row)},
    {sheet_2_BossES, end_of_layout_2_BossES_row, std::size(end_of_layout_2_BossES_row)},
};

inline void tell_dispatcher(const char* name) {
    if (dispatch_observer != nullptr) dispatch_observer(name);
}

void run_block(Frames& f, const NamedBlock& block) {
    if (block_observer != nullptr) block_observer(block.name);
    block.run(f);
}

// The rows of one group (from `next`, while they belong to it), then a commit; returns the index
// of the first row of the next group.
template <size_t N>
size_t run_group(Frames& f, const BlockRow (&rows)[N], size_t next, int32_t group) {
    for (; next < N && rows[next].group == group; ++next) {
        const BlockRow& row = rows[next];
        if (!frame_state(f).is_sheet_included(row.sheet)) continue;
        for (size_t b = 0; b < row.count; ++b) run_block(f, row.blocks[b]);
    }
    f.commit_instances();
    return next;
}

// One block over every sprite of the type whose animation ended in this tick's animation step,
// by position in the type's current level (count and entries re-read each step: a block may push
// levels and move the storage). The in-callback bit makes animation requests wait for the
// sprite's next animation step.
void walk_finished(Frames& f, int32_t type_id, const NamedAnimBlock& block) {
    InstanceList& list = instance_lists[type_id];
    for (uint32_t i = 1; i < list.current_count; ++i) {
        FrameObject* o = list.current[i].instance;
        if (o == nullptr || o->is_null()) continue;
        auto* sprite = static_cast<SpriteObject*>(o);
        if (sprite->finished_animation == nullptr || sprite->finished_animation[0] == '\0') {
            continue;
        }
        sprite->animation_flags |= 0x20;
        if (block_observer != nullptr) block_observer(block.name);
        block.run(f, *sprite);
        sprite->animation_flags &= static_cast<uint8_t>(~0x20);
    }
}

template <size_t N>
void run_animation_pass(Frames& f, const AnimationRow (&rows)[N]) {
    for (const AnimationRow& row : rows) {
        if (!frame_state(f).is_sheet_included(row.sheet)) continue;
        for (size_t b = 0; b < row.count; ++b) walk_finished(f, row.type_id, row.blocks[b]);
    }
}

template <typename Row, size_t N>
void visit_rows(const Row (&rows)[N], void (*visit)(const DispatchRowView&, void*), void* context,
                int32_t (*group_of)(const Row&), int32_t (*type_of)(const Row&)) {
    for (const Row& row : rows) {
        std::vector<const char*> names;
        for (size_t b = 0; b < row.count; ++b) names.push_back(row.blocks[b].name);
        visit({group_of(row), row.sheet, type_of(row), names.data(), names.size()}, context);
    }
}

}  // namespace

// ---- Block dispatchers -----------------------------------------------------------------------

DispatchObserver dispatch_observer = nullptr;
BlockObserver block_observer = nullptr;

bool load_complete(Frames& f) {
    return f.ticks_in_frame == 1 && frame_state(f).state_loaded != 0;
}

void run_tick_begin_events(Frames& f) {
    tell_dispatcher("run_tick_begin_events");
    size_t next = 0;
    for (int32_t group = 1; group <= tick_begin_group_count; ++group) {
        next = run_group(f, tick_begin_rows, next, group);
    }
}

void run_start_of_tick_events(Frames& f) {
    tell_dispatcher("run_start_of_tick_events");
    size_t next = 0;
    for (int32_t group = 1; group <= start_of_tick_group_count; ++group) {
        next = run_group(f, start_of_tick_rows, next, group);
    }
    // No commit between the two passes: instances created by a block join their lists after
    // both, and destroyed ones stay visible to the later walks until then.
    run_animation_pass(f, pass_a_rows);
    run_animation_pass(f, pass_b_rows);
    f.commit_instances();
}

void run_start_of_layout_events(Frames& f) {
    tell_dispatcher("run_start_of_layout_events");
    // Before any block can request a file: the handlers of the files' arrival.
    install_ajax_handlers(f);
    int32_t saved_depth = f.event_depth;
    ++f.event_depth;
    for (const LayoutRow& row : start_of_layout_rows) {
        if (!frame_state(f).is_sheet_included(row.sheet)) continue;
        for (size_t b = 0; b < row.count; ++b) run_block(f, row.blocks[b]);
    }
    f.event_depth = saved_depth;
}

void run_end_of_layout_events(Frames& f) {
    tell_dispatcher("run_end_of_layout_events");
    int32_t saved_depth = f.event_depth;
    ++f.event_depth;
    for (const LayoutRow& row : end_of_layout_rows) {
        if (!frame_state(f).is_sheet_included(row.sheet)) continue;
        for (size_t b = 0; b < row.count; ++b) {
            run_block(f, row.blocks[b]);
            f.commit_instances();
        }
    }
    f.event_depth = saved_depth;
}

void for_each_dispatch_row(DispatchPass pass, void (*visit)(const DispatchRowView&, void*),
                           void* context) {
    auto block_group = [](const BlockRow& r) { return r.group; };
    auto no_type = [](const BlockRow&) { return -1; };
    auto anim_group = [](const AnimationRow&) { return 0; };
    auto anim_type = [](const AnimationRow& r) { return r.type_id; };
    auto layout_group = [](const LayoutRow&) { return 0; };
    auto layout_type = [](const LayoutRow&) { return -1; };
    switch (pass) {
        case DispatchPass::tick_begin:
            visit_rows<BlockRow>(tick_begin_rows, visit, context, block_group, no_type);
            break;
        case DispatchPass::start_of_tick:
            visit_rows<BlockRow>(start_of_tick_rows, visit, context, block_group, no_type);
            break;
        case DispatchPass::animation_finished_any:
            visit_rows<AnimationRow>(pass_a_rows, visit, context, anim_group, anim_type);
            break;
        case DispatchPass::animation_finished_named:
            visit_rows<AnimationRow>(pass_b_rows, visit, context, anim_group, anim_type);
            break;
        case DispatchPass::start_of_layout:
            visit_rows<LayoutRow>(start_of_layout_rows, visit, context, layout_group,
                                  layout_type);
            break;
        case DispatchPass::end_of_layout:
            visit_rows<LayoutRow>(end_of_layout_rows, visit, context, layout_group, layout_type);
            break;
    }
}
