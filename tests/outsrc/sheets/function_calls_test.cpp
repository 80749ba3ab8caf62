// Calls of event functions: the thunk table, what one call keeps and puts back (parameters, the
// count, value slots with their storage, the caller's selections), the On-function dispatchers'
// sheet rule, the parameter helpers and the sticker-book page reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/support/test_scene.h"
#include "runtime/text/number_text.h"
#include "runtime/text/value.h"
#include "services/dictionary/dictionary_object.h"

namespace {

// ---- The thunk table --------------------------------------------------------------------------

TEST(ThunkTable, HasEveryThunkOnceWithTheShapesAndListsOfItsCalls) {
    ASSERT_EQ(thunk_table_count, 306u);
    std::map<ThunkShape, int> by_shape;
    std::set<std::string> names;
    std::set<std::pair<OnFunction, std::vector<int32_t>>> combinations;
    for (size_t i = 0; i < thunk_table_count; ++i) {
        const ThunkRow& row = thunk_table[i];
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "name used twice";
        ++by_shape[row.shape];
        std::vector<int32_t> types;
        for (const int32_t* t = row.pushed_types; *t >= 0; ++t) {
            EXPECT_LT(*t, instance_list_count);
            types.push_back(*t);
        }
        EXPECT_LE(types.size(), 6u);
        // Lists not written yet are empty; a written one makes its call distinct.
        if (!types.empty()) {
            std::vector<int32_t> sorted = types;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_TRUE(combinations.insert({row.function, sorted}).second)
                << "two thunks with one function and one list";
        }
    }
    EXPECT_EQ(by_shape[ThunkShape::none], 128);
    EXPECT_EQ(by_shape[ThunkShape::number], 59);
    EXPECT_EQ(by_shape[ThunkShape::numbers4], 88);
    EXPECT_EQ(by_shape[ThunkShape::value], 26);
    EXPECT_EQ(by_shape[ThunkShape::values2], 5);
}

TEST(ThunkTable, RowsWithListsOfTheirOwnPushInTheCallingEventsOrder) {
    auto find = [](const char* name) -> const ThunkRow* {
        for (size_t i = 0; i < thunk_table_count; ++i) {
            if (std::string(thunk_table[i].name) == name) return &thunk_table[i];
        }
        return nullptr;
    };
    auto list = [](const ThunkRow* row) {
        std::vector<int32_t> out;
        for (const int32_t* t = row->pushed_types; *t >= 0; ++t) out.push_back(*t);
        return out;
    };
    const ThunkRow* recoil = find("call_drill_recoil_23");
    ASSERT_NE(recoil, nullptr);
    EXPECT_EQ(list(recoil), (std::vector<int32_t>{type_QuimboPlayer, family_SolidStructures,
                                                  family_TerrainTilemaps, type_QuimboDrill}));
    EXPECT_EQ(recoil->function, &on_function_drill_launch);
    const ThunkRow* shake = find("call_screenshake_9");
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(list(shake).size(), 6u);
    EXPECT_EQ(shake->shape, ThunkShape::number);
    EXPECT_EQ(find("call_screenshake_2")->shape, ThunkShape::none);
    EXPECT_EQ(find("call_nar_helmet_function")->shape, ThunkShape::values2);
    EXPECT_EQ(find("call_vibrate")->shape, ThunkShape::numbers4);
}

// ---- One call ---------------------------------------------------------------------------------

struct Seen {
    int32_t count = -1;
    double numbers[4] = {};
    std::string texts[2];
    double number_of_value[2] = {};
    std::vector<uint32_t> selected;  // per probed list
};
std::vector<Seen> seen;
std::vector<int32_t> probed_types;
std::string long_text(char c) { return std::string(90, c); }
RuntimeString rs(const std::string& s) { return RuntimeString(s.c_str()); }

void record(Frames& f) {
    Seen s;
    s.count = f.call_parameter_count;
    for (uint32_t k = 0; k < 4; ++k) s.numbers[k] = function_param_number(f, k);
    for (uint32_t k = 0; k < 2; ++k) {
        const Value& v = function_param_value(f, k);
        if (v.is_text()) s.texts[k] = std::string(v.text().data(), v.text().length());
        s.number_of_value[k] = v.number();
    }
    for (int32_t t : probed_types) s.selected.push_back(instance_lists[t].selected_count());
    seen.push_back(s);
}

struct OneCall : ::testing::Test {
    Frames& f = make_scene(1);
    void SetUp() override {
        seen.clear();
        probed_types.clear();
        f.call_parameter_count = 0;
        for (double& n : f.call_numbers) n = 0;
        for (Value& v : f.call_values) v.reset();
    }
    void TearDown() override { make_scene(0); }
};

TEST_F(OneCall, ANestedCallPutsBackTheOuterParametersAndCount) {
    const double outer[4] = {1, 2, 3, 4};
    call_function(
        f,
        [](Frames& g) {
            record(g);
            const double inner = 9;
            call_function(g, record, ThunkShape::number, &inner, nullptr, nullptr);
            record(g);
        },
        ThunkShape::numbers4, outer, nullptr, nullptr);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].count, 4);
    EXPECT_EQ(seen[1].count, 1);
    EXPECT_EQ(seen[1].numbers[0], 9);
    EXPECT_EQ(seen[1].numbers[1], 0) << "a parameter the call did not pass reads 0";
    EXPECT_EQ(seen[2].count, 4);
    EXPECT_EQ(seen[2].numbers[0], 1);
    EXPECT_EQ(seen[2].numbers[3], 4);
    EXPECT_EQ(f.call_parameter_count, 0);
    EXPECT_EQ(f.call_numbers[0], 0);
}

TEST_F(OneCall, ValueSlotsGetCopiesAndKeepTheirOwnTextAndStorage) {
    f.call_values[0] = Value(rs(long_text('a')));
    const char* before = f.call_values[0].text().data();
    Value arg0(rs(long_text('b')));
    Value arg1(42.0);
    const Value* args[2] = {&arg0, &arg1};
    call_function(f, record, ThunkShape::values2, nullptr, args, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].count, 2);
    EXPECT_EQ(seen[0].texts[0], long_text('b'));
    EXPECT_EQ(seen[0].number_of_value[1], 42);
    EXPECT_EQ(f.call_values[0].text().data(), before) << "the slot's own storage is back";
    EXPECT_EQ(std::string(arg0.text().data(), arg0.text().length()), long_text('b'));
    EXPECT_TRUE(f.call_values[1].is_number());
}

TEST_F(OneCall, PushedTypesSeeAllInstancesAndTheCallerGetsItsPicksBack) {
    for (int i = 0; i < 5; ++i) place(f, type_DustPuff, 0, i, 0);
    f.commit_instances();
    probed_types = {type_DustPuff, type_Gib};
    Pick puffs(f, type_DustPuff);
    puffs.where([](FrameObject& o) { return o.x < 2; });
    ASSERT_EQ(puffs.count(), 2u);
    const SelectionSave caller = instance_lists[type_DustPuff].save();
    const int32_t types[] = {type_DustPuff, type_Gib, -1};
    call_function(
        f,
        [](Frames& g) {
            record(g);
            // The function narrows and grows the same list; the caller must not notice.
            Pick inner(g, type_DustPuff);
            inner.where([](FrameObject& o) { return o.x == 4; });
            for (int i = 0; i < 40; ++i) instance_lists[type_DustPuff].push_copy();
        },
        ThunkShape::none, nullptr, nullptr, types);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].selected, (std::vector<uint32_t>{5, 0}));
    const SelectionSave after = instance_lists[type_DustPuff].save();
    EXPECT_EQ(after.level_base, caller.level_base);
    EXPECT_EQ(after.count, caller.count);
    EXPECT_EQ(after.first_selected, caller.first_selected);
    EXPECT_EQ(puffs.count(), 2u);
}

TEST_F(OneCall, TheEmptyFunctionsThunkOnlyPushesAndPops) {
    place(f, type_WormHead);
    f.commit_instances();
    Pick heads(f, type_WormHead);
    heads.none();
    EXPECT_EQ(call_empty_function_1(f), 0);
    EXPECT_FALSE(heads.any());
    EXPECT_EQ(f.call_parameter_count, 0);
}

// ---- Dispatchers --------------------------------------------------------------------------------

std::vector<std::string> bodies;

struct Dispatchers : ::testing::Test {
    Frames& f = make_scene(1);
    void SetUp() override {
        bodies.clear();
        block_observer = [](const char* name) { bodies.emplace_back(name); };
        frame_state(f).included_sheets = 0;
    }
    void TearDown() override {
        block_observer = nullptr;
        frame_state(f).included_sheets = 0;
        make_scene(0);
    }
};

TEST_F(Dispatchers, ABodySharedByTwoIncludedSheetsRunsOnceForEachInBitOrder) {
    frame_state(f).include_sheet(sheet_ShopES);
    frame_state(f).include_sheet(sheet_World_MapES);
    f.event_depth = 2;
    EXPECT_EQ(call_collect_stickers(f), 0);
    EXPECT_EQ(bodies, (std::vector<std::string>{"collect_sticker_sets", "collect_sticker_sets"}));
    EXPECT_EQ(f.event_depth, 2);
}

TEST_F(Dispatchers, OnlyTheIncludedSheetsBodiesRunAndEveryFunctionHasOneDispatcher) {
    frame_state(f).include_sheet(sheet_Global);
    frame_state(f).include_sheet(sheet_4_BossES);
    call_menu_confirm(f);
    EXPECT_EQ(bodies, (std::vector<std::string>{"on_function_confirm_Global",
                                                "on_function_confirm_4_BossES"}));
    ASSERT_EQ(on_function_table_count, 73u);
    std::set<std::string> names;
    for (size_t i = 0; i < on_function_table_count; ++i) {
        const OnFunctionRow& row = on_function_table[i];
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        for (size_t b = 1; b < row.count; ++b) {
            EXPECT_LE(row.bodies[b - 1].sheet, row.bodies[b].sheet) << row.name;
        }
    }
}

// ---- Parameter helpers and the page reward ----------------------------------------------------

TEST(FunctionParameters, MissingValuesReadZeroAndReferencesMatchOnlyTheirInstance) {
    Frames& f = make_scene(1);
    FrameObject* a = place(f, type_DustPuff);
    FrameObject* b = place(f, type_DustPuff);
    f.call_parameter_count = 0;
    EXPECT_TRUE(function_param_value(f, 0).is_number());
    EXPECT_EQ(function_param_value(f, 0).number(), 0);

    const double ref = encode_instance_ref(a);
    RuntimeString as_text;
    number_to_string(as_text, ref);
    struct Case {
        Value v;
        bool names_a;
    };
    const Case cases[] = {
        {Value(ref), true},
        {Value(as_text), true},
        {Value(encode_instance_ref(b)), false},
        {Value(0.0), false},
        {Value(rs("12abc")), false},
    };
    for (const Case& c : cases) EXPECT_EQ(value_is_instance_ref(c.v, *a), c.names_a);
    EXPECT_FALSE(value_is_instance_ref(Value(0.0), null_frame_object()));
    make_scene(0);
}

TEST(StickerPageReward, NeedsEveryPageFromTwoToSixteen) {
    Frames& f = make_scene(1);
    DictionaryObject* save = create_dictionary_object(0, 0, type_SaveDictionary);
    f.add_instance(save, &f.layer(0));
    f.commit_instances();
    for (int page = 2; page <= 15; ++page) {
        save->add_key_int(rs("SB" + std::to_string(page)), 1);
    }
    award_unlock_bgs(f);
    EXPECT_FALSE(save->has_key(text_UnlockBGs));
    save->add_key_int(text_SB16, 1);
    award_unlock_bgs(f);
    ASSERT_NE(save->lookup(text_UnlockBGs), nullptr);
    EXPECT_EQ(save->lookup(text_UnlockBGs)->number(), 1);
    make_scene(0);
}

}  // namespace
