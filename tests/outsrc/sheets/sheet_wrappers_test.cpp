// Handler wrappers and include routines: a sheet's body at most once per tick however it is
// reached, the snapshot request answered by the first wrapper that runs, the include rule; the
// layer and layer-name helpers; the end-of-layout events of Global.
#include <gtest/gtest.h>

#include <string>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/layout_helpers.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/end_of_layout_events.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

namespace {

struct Wrappers : ::testing::Test {
    Frames& f = make_scene(1);
    GeneratedFrameState& s = frame_state(f);
    void SetUp() override { s = GeneratedFrameState{}; }
    void TearDown() override {
        s = GeneratedFrameState{};
        make_scene(0);
    }
};

TEST_F(Wrappers, ALevelSheetRunsGlobalAndItsIncludesOncePerTick) {
    sheet_1_1ES_include(f);
    for (SheetId id : {sheet_Base, sheet_DataSetup, sheet_Global, sheet_1_1ES}) {
        EXPECT_TRUE(s.is_sheet_included(id)) << id;
        EXPECT_EQ(s.run_guard[id], -1) << id;
    }
    f.ticks_in_frame = 0;
    sheet_1_1ES_run(f);
    for (SheetId id : {sheet_Base, sheet_DataSetup, sheet_Global, sheet_1_1ES}) {
        EXPECT_EQ(s.run_guard[id], 0) << "reached through the body's includes: " << id;
    }
    // The snapshot request of a later body in the same tick: a wrapper that already ran does
    // nothing at all, so the request stays for the next one that runs.
    s.snapshot_requested = 1;
    sheet_Global_run(f);
    EXPECT_EQ(s.snapshot_requested, 1);
    f.ticks_in_frame = 1;
    sheet_Base_run(f);
    EXPECT_EQ(s.snapshot_requested, 0) << "even an empty sheet answers it";
    EXPECT_EQ(s.run_guard[sheet_Base], 1);
    EXPECT_EQ(s.run_guard[sheet_Global], 0);
    f.ticks_in_frame = 0;
}

TEST_F(Wrappers, AnIncludeRoutineRunsOncePerLayoutStartAndPutsBackItsConditions) {
    sheet_4_BossES_include(f);
    SheetConditions& c = sheet_conditions(sheet_4_BossES);
    ASSERT_EQ(c.trigger_once.size(), 95u);
    ASSERT_EQ(c.collision_memory.size(), 9u);
    ASSERT_EQ(c.every_seconds.size(), 42u);
    EXPECT_EQ(c.trigger_once[94], -2);
    EXPECT_EQ(c.collision_memory[8], -1);
    EXPECT_EQ(c.every_seconds[41], -9999999.0);
    EXPECT_EQ(s.included_sheets, (1u << sheet_Base) | (1u << sheet_DataSetup) |
                                     (1u << sheet_Global) | (1u << sheet_4_BossES));

    c.trigger_once[0] = 17;
    s.loop_index = 3;
    sheet_4_BossES_include(f);  // the same layout start: nothing is reset
    EXPECT_EQ(c.trigger_once[0], 17);
    EXPECT_EQ(s.loop_index, 3);

    s.included_sheets = 0;  // the next layout start
    sheet_4_BossES_include(f);
    EXPECT_EQ(c.trigger_once[0], -2);
    EXPECT_EQ(s.loop_index, 0);
}

TEST_F(Wrappers, TheAnimationTestSheetIncludesNothing) {
    sheet_Animation_TestES_include(f);
    EXPECT_EQ(s.included_sheets, 1u << sheet_Animation_TestES);
    EXPECT_EQ(sheet_conditions(sheet_Animation_TestES).trigger_once.size(), 1u);
}

// ---- Layer helpers ------------------------------------------------------------------------------

TEST(LayerHelpers, OpacityIsHeldToZeroToOne) {
    Layer layer;
    const float cases[][2] = {{-50, 0}, {0, 0}, {37, 0.37f}, {100, 1}, {250, 1}};
    for (const auto& c : cases) {
        layer_set_opacity(layer, c[0]);
        EXPECT_FLOAT_EQ(layer.opacity, c[1]) << c[0];
    }
}

TEST(LayerHelpers, TheMissingIndexGivesTheNullLayerAndVisibilityNeedsBothBits) {
    Frames& f = make_scene(2);
    EXPECT_EQ(&layer_by_index(f, missing_layer_index), &null_layer);
    EXPECT_EQ(&layer_by_index(f, 2), &null_layer);
    EXPECT_EQ(&layer_by_index(f, 1), &f.layer(1));
    FrameObject& o = *place(f, type_DustPuff);
    for (uint32_t bits : {0u, 0x1u, 0x1000u, 0x1001u}) {
        o.flags = (o.flags & ~0x1001u) | bits;
        EXPECT_EQ(instance_visible_on_layer(o), bits == 0x1001u) << bits;
    }
    make_scene(0);
}

TEST(LayerHelpers, ResizingAnEmptiedFrameGivesItExactlyTheLayers) {
    Frames& f = make_scene(0);
    layers_resize(f, 0);
    EXPECT_EQ(f.layer_count(), 0);
    layers_resize(f, 30);
    ASSERT_EQ(f.layer_count(), 30);
    EXPECT_EQ(f.layer(29).index, 29);
    place(f, type_DustPuff, 3);
    layers_resize(f, 1);
    EXPECT_EQ(f.layer_count(), 4) << "a layer holding an instance stays";
    make_scene(0);
}

TEST(StringMoveAssign, TakesTheTextAndLeavesTheSourceEmpty) {
    const std::string long_text(100, 'x');
    RuntimeString target(std::string(80, 'y').c_str());
    RuntimeString source(long_text.c_str());
    const char* heap = source.data();
    string_move_assign(target, source);
    EXPECT_EQ(target.data(), heap) << "the long text is taken over, not copied";
    EXPECT_TRUE(source.empty());

    RuntimeString short_source("Stage");
    string_move_assign(target, short_source);
    EXPECT_EQ(target.view(), "Stage");
    EXPECT_FALSE(target.is_long()) << "the long target's storage was released";
    EXPECT_TRUE(short_source.empty());

    RuntimeString self(long_text.c_str());
    string_move_assign(self, self);
    EXPECT_TRUE(self.empty());
}

// ---- End of layout ------------------------------------------------------------------------------

TEST(EndOfLayout, GlobalKeepsTheHealthAndUnfreezesTheGame) {
    Frames& f = make_scene(1);
    DictionaryObject* save = create_dictionary_object(0, 0, type_SaveDictionary);
    f.add_instance(save, &f.layer(0));
    save->add_key_int(text_RestartHealth, 4);  // as the save defaults have it
    f.commit_instances();
    frame_state(f).Health = 3;
    the_manager.set_time_scale(0.0f);
    frame_state(f).included_sheets = 1u << sheet_Global;
    run_end_of_layout_events(f);
    ASSERT_NE(save->lookup(text_RestartHealth), nullptr);
    EXPECT_EQ(save->lookup(text_RestartHealth)->number(), 3);
    EXPECT_EQ(the_manager.time_scale, 1.0f) << "also without a Pause layer";
    frame_state(f).included_sheets = 0;
    make_scene(0);
}

}  // namespace
