// The layout builder over small fixture layouts whose creators and triggers record what they see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/stubs/stand_in.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/layouts/layout_builder.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

using Calls = std::vector<std::string>;

// Object types of the fixture: ids 500 to 529, none of them a dictionary type.
constexpr int32_t type_a = 500, type_b = 501;
constexpr int32_t type_m0 = 510, type_m1 = 511, type_m2 = 512;  // one container's members
constexpr int32_t type_p0 = 520, type_p1 = 521;                  // a second container's

// Every fixture creator and trigger appends to the stand-in record, so one list shows the order
// of the creators, the triggers and the start-of-layout dispatcher.
Calls& record() { return stand_in_calls(); }

std::string number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

template <int32_t Type>
FrameObject* make(double x, double y) {
    record().push_back("make " + std::to_string(Type) + " " + number(x) + "," + number(y));
    return Thing::make(x, y, Type);
}

// What each On created trigger saw: its instance and that instance's child slots.
struct TriggerSight {
    FrameObject* instance;
    FrameObject* children[frame_object_slots];
};
std::vector<TriggerSight>& sights() {
    static std::vector<TriggerSight> s;
    return s;
}

void on_created_fixture(Frames& f) {
    FrameObject* o = frame_state(f).trigger_instance;
    record().push_back("created " + std::to_string(o->type_id) + " " + number(o->x) + "," +
                       number(o->y));
    TriggerSight sight{o, {}};
    std::copy(std::begin(o->children), std::end(o->children), std::begin(sight.children));
    sights().push_back(sight);
}

// The sheet include: the layers exist and begin_layout_setup has cleared the included sheets.
uint32_t sheets_seen_by_include = 0xFFFFFFFFu;
int32_t layers_seen_by_include = -1;
void include_fixture_sheet(Frames& f) {
    record().emplace_back("include");
    sheets_seen_by_include = frame_state(f).included_sheets & sheet_bits_mask;
    layers_seen_by_include = f.layer_count();
    frame_state(f).include_sheet(sheet_Base);
}

const LayoutEffectParam scanline_params[] = {{0, 0, 1.0}, {1, 2, 0.25}, {0, 0, 0.5}};

// Three layers with ids out of order, one of each kind of setting.
const LayoutLayer fixture_layers[] = {
    {.id = 40, .name = "Back", .visible = false, .own_texture = true, .has_background = true,
     .background_r = 0, .background_g = 10, .background_b = 10},
    {.id = 7, .name = "Scan", .parallax_x = 0.5, .parallax_y = 0.0, .scale_rate = 0.25,
     .opacity = 0.6f, .own_texture = true, .effect_key = 208, .effect_chain = 13,
     .effect_params = scanline_params, .effect_param_count = 3},
    {.id = 98, .name = "Front", .opacity = 1.5f},
};

const LayoutPlacement back_run[] = {
    {make<type_a>, 1, 2},
    {make<type_b>, 1, 2, on_created_fixture},
    {make<type_a>, 3, 4},
};
const LayoutPlacement scan_run[] = {
    {make<type_m1>, 10, 20, on_created_fixture},  // first member of group 0
    {make<type_b>, 5, 6},
};
// Group 0's earliest member is its m1 (the higher of its two slots), group 1's its m0 (the
// lower): the missing m2 of each is made at the earliest, whichever slot that is.
const LayoutPlacement front_run[] = {
    {make<type_m0>, 30, 40},                        // group 0 (placed after its m1)
    {make<type_m0>, 50, 60, on_created_fixture},  // group 1: m2 made here
    {make<type_p1>, 70, 80},                        // the second container: p0 made here
    {make<type_m1>, 90, 100, on_created_fixture}, // group 1, placed after its m0
};
const LayoutRun fixture_runs[] = {
    {0, back_run, std::size(back_run)},
    {1, scan_run, std::size(scan_run)},
    {2, front_run, std::size(front_run)},
};

const ContainerMember three_members[] = {
    {type_m0, make<type_m0>, on_created_fixture},
    {type_m1, make<type_m1>, on_created_fixture},
    {type_m2, make<type_m2>, on_created_fixture},
};
const LayoutContainer three = {three_members, 3};
const ContainerMember pair_members[] = {
    {type_p0, make<type_p0>, on_created_fixture},
    {type_p1, make<type_p1>},
};
const LayoutContainer pair = {pair_members, 2};
const LayoutContainer* const fixture_containers[] = {&three, &pair};

const LayoutDesc fixture = {
    .frame_index = 12,
    .width = 1000,
    .height = 500,
    .left = -264, .top = -29, .right = 904, .bottom = 361,
    .unbounded_scrolling = false,
    .layers = fixture_layers,
    .layer_count = 3,
    .include_sheet = include_fixture_sheet,
    .runs = fixture_runs,
    .run_count = 3,
    .containers = fixture_containers,
    .container_count = 2,
};

// One plain layer with id 3 and one placement: a layout smaller than the fixture.
const LayoutLayer small_layers[] = {{.id = 3, .name = "Only"}, {.id = 4, .name = "Top"}};
const LayoutPlacement small_run[] = {{make<type_a>, 9, 9}};
const LayoutRun small_runs[] = {{1, small_run, 1}};
const LayoutDesc small = {
    .frame_index = 13, .width = 640, .height = 360, .left = 0, .top = 0, .right = 640,
    .bottom = 360, .unbounded_scrolling = true, .layers = small_layers, .layer_count = 2,
    .include_sheet = include_fixture_sheet, .runs = small_runs, .run_count = 1};

// Instances of a layer from back to front.
std::vector<FrameObject*> back_to_front(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        out.push_back(o);
    }
    return out;
}

bool is_fixture_type(const FrameObject* o) { return o->type_id >= 500 && o->type_id < 530; }

std::vector<int32_t> fixture_types_back_to_front(const Layer& layer) {
    std::vector<int32_t> out;
    for (FrameObject* o : back_to_front(layer)) {
        if (is_fixture_type(o)) out.push_back(o->type_id);
    }
    return out;
}

// The record without the dictionary stand-ins that the first layout of a run creates.
Calls fixture_record() {
    Calls out;
    for (const std::string& c : record()) {
        if (c.rfind("create_", 0) != 0) out.push_back(c);
    }
    return out;
}

struct LayoutBuilderTest : ::testing::Test {
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        record().clear();
        sights().clear();
        s.state_load_requested = 0;
        s.state_loaded = 0;
        dispatch_observer = [](const char* name) { record().emplace_back(name); };
    }
    void TearDown() override {
        dispatch_observer = nullptr;
        s.state_load_requested = 0;
        s.state_loaded = 0;
        make_scene(0);
    }
    // Leaving a layout as a frame switch does.
    void leave() {
        f.reset(false);
        record().clear();
        sights().clear();
    }
};

TEST_F(LayoutBuilderTest, FrameSettingsAndRemapComeFromTheTable) {
    // A pooled block that last held chain 9: the layout's block must still say chain 0.
    EffectParams* stale = alloc_effect_params();
    stale->chain_id = 9;
    free_effect_params(stale);

    build_layout(f, fixture);
    EXPECT_EQ(f.frame_index, 12);
    EXPECT_EQ(f.width, 1000);
    EXPECT_EQ(f.height, 500);
    EXPECT_EQ(f.grid_left, -264);
    EXPECT_EQ(f.grid_top, -29);
    EXPECT_EQ(f.grid_right, 904);
    EXPECT_EQ(f.grid_bottom, 361);
    EXPECT_FALSE(f.unbounded_scrolling);
    EXPECT_EQ(f.layout_effect_bits, 0u);
    ASSERT_NE(f.layout_effect_params, nullptr);
    EXPECT_EQ(f.layout_effect_params->chain_id, 0);
    EXPECT_EQ(f.layout_effect_params->used_count(), 0);
    for (int32_t id = 0; id < layer_id_count; ++id) {
        const int32_t expected = id == 40 ? 0 : id == 7 ? 1 : id == 98 ? 2 : -1;
        EXPECT_EQ(f.layer_remap[id], expected) << "layer id " << id;
    }
    EXPECT_EQ(f.get_layer_index(98, 0xffff), 2);
    EXPECT_EQ(f.get_layer_index(3, 0xffff), 0xffff);
}

TEST_F(LayoutBuilderTest, EveryLayerGetsItsRowSettings) {
    build_layout(f, fixture);
    ASSERT_EQ(f.layer_count(), 3);

    struct Expected {
        const char* name;
        bool visible;
        double px, py, rate;
        float opacity;
        uint8_t own;
        uint8_t bg[4];
        uint64_t key;
        int32_t chain;
    };
    const Expected rows[] = {
        {"Back", false, 1, 1, 1, 1.0f, 1, {0, 10, 10, 255}, 0, 0},
        {"Scan", true, 0.5, 0.0, 0.25, 0.6f, 1, {0, 0, 0, 0}, 208, 13},
        {"Front", true, 1, 1, 1, 1.0f, 0, {0, 0, 0, 0}, 0, 0},  // 1.5 clamped
    };
    for (int32_t i = 0; i < 3; ++i) {
        const Layer& l = f.layer(i);
        const Expected& e = rows[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(l.index, i);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(l.visible, e.visible ? 1 : 0);
        EXPECT_EQ(l.parallax_x, e.px);
        EXPECT_EQ(l.parallax_y, e.py);
        EXPECT_EQ(l.scale_rate, e.rate);
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.red, 1.0f);
        EXPECT_EQ(l.scale, 1.0f);
        EXPECT_EQ(l.force_own_texture, e.own);
        EXPECT_EQ(l.background_red, e.bg[0]);
        EXPECT_EQ(l.background_green, e.bg[1]);
        EXPECT_EQ(l.background_blue, e.bg[2]);
        EXPECT_EQ(l.background_alpha, e.bg[3]);
        EXPECT_EQ(l.effect_key, e.key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
    }
    // Keys are position | index << 16; a repeated key overwrites its entry.
    const EffectParams& p = *f.layer(1).effect_params;
    EXPECT_EQ(p.used_count(), 2);
    EXPECT_EQ(p.get(0, -1), 0.5);
    EXPECT_EQ(p.get(1 | (2 << 16), -1), 0.25);
    EXPECT_EQ(f.layer(0).effect_params->used_count(), 0);
}

TEST_F(LayoutBuilderTest, OpacityIsClampedToZeroToOne) {
    const float cases[][2] = {{1.5f, 1.0f}, {-0.25f, 0.0f}, {0.0f, 0.0f}, {0.6f, 0.6f},
                              {NAN, 0.0f}};
    for (const auto& c : cases) {
        LayoutLayer row{.id = 0, .name = "L", .opacity = c[0]};
        LayoutDesc d = small;
        d.layers = &row;
        d.layer_count = 1;
        d.runs = nullptr;
        d.run_count = 0;
        build_layout(f, d);
        EXPECT_EQ(f.layer(0).opacity, c[1]) << c[0];
        leave();
    }
}

TEST_F(LayoutBuilderTest, PlacementsAreMadeInTableOrderAndEachDrawsOverTheEarlierOnes) {
    build_layout(f, fixture);
    const Calls expected_prefix = {
        "include",
        "make 500 1,2", "make 501 1,2", "make 500 3,4",
        "make 511 10,20", "make 501 5,6",
        "make 510 30,40", "make 510 50,60", "make 521 70,80", "make 511 90,100",
    };
    const Calls got = fixture_record();
    ASSERT_GE(got.size(), expected_prefix.size());
    EXPECT_EQ(Calls(got.begin(), got.begin() + expected_prefix.size()), expected_prefix);

    EXPECT_EQ(fixture_types_back_to_front(f.layer(0)), (std::vector<int32_t>{500, 501, 500}));
    // Two placements at one position: the later has the greater z key.
    std::vector<FrameObject*> back = back_to_front(f.layer(0));
    back.erase(std::remove_if(back.begin(), back.end(),
                              [](FrameObject* o) { return !is_fixture_type(o); }),
               back.end());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_LT(back[0]->z_key, back[1]->z_key);
    EXPECT_LT(back[1]->z_key, back[2]->z_key);
    // Layer 0 starts hidden: its instances are not on a visible layer; layer 1's are.
    EXPECT_EQ(back[0]->flags & flag_on_visible_layer, 0u);
    EXPECT_NE(back_to_front(f.layer(1)).front()->flags & flag_on_visible_layer, 0u);
    // Creation numbers per type count from 0 in placement order.
    EXPECT_EQ(back[0]->creation_number, 0);
    EXPECT_EQ(back[2]->creation_number, 1);
    EXPECT_EQ(sheets_seen_by_include, 0u);
    EXPECT_EQ(layers_seen_by_include, 3);
}

TEST_F(LayoutBuilderTest, ContainerGroupsAreCompletedAtTheirFirstMemberAndLinkedBeforeTriggers) {
    build_layout(f, fixture);
    // Tail: group 0 lacks m2 (made at its m1, placed first, on "Scan"); group 1 lacks m2 (made
    // at its m0, placed before its m1, on "Front"); then the pair's group lacks p0 (made at its
    // p1).
    const Calls expected = {
        "include",
        "make 500 1,2", "make 501 1,2", "make 500 3,4", "make 511 10,20", "make 501 5,6",
        "make 510 30,40", "make 510 50,60", "make 521 70,80", "make 511 90,100",
        "make 512 10,20",
        "make 512 50,60",
        "make 520 70,80",
        // Triggers: placements in order, then the tail in creation order.
        "created 501 1,2", "created 511 10,20", "created 510 50,60", "created 511 90,100",
        "created 512 10,20", "created 512 50,60", "created 520 70,80",
        "run_start_of_layout_events",
    };
    EXPECT_EQ(fixture_record(), expected);

    EXPECT_EQ(fixture_types_back_to_front(f.layer(1)), (std::vector<int32_t>{511, 501, 512}));
    EXPECT_EQ(fixture_types_back_to_front(f.layer(2)),
              (std::vector<int32_t>{510, 510, 521, 511, 512, 520}));

    // Every trigger saw its group complete, in member order, itself included.
    ASSERT_EQ(sights().size(), 7u);
    for (const TriggerSight& sight : sights()) {
        FrameObject* o = sight.instance;
        if (o->type_id == type_b) {
            EXPECT_EQ(sight.children[0], nullptr);
            continue;
        }
        const bool in_three = o->type_id >= 510 && o->type_id <= 512;
        const int32_t size = in_three ? 3 : 2;
        const int32_t first_type = in_three ? type_m0 : type_p0;
        for (int32_t slot = 0; slot < size; ++slot) {
            ASSERT_NE(sight.children[slot], nullptr) << o->type_id << " slot " << slot;
            EXPECT_EQ(sight.children[slot]->type_id, first_type + slot);
            EXPECT_EQ(sight.children[slot]->children[slot], sight.children[slot]);
        }
        EXPECT_EQ(sight.children[size], nullptr);
        EXPECT_NE(std::find(sight.children, sight.children + size, o), sight.children + size);
    }
    // Group 0: the m0 placed at (30, 40) and the m1 at (10, 20) are one group, across layers.
    const TriggerSight& m1 = sights()[1];
    EXPECT_EQ(m1.children[0]->x, 30);
    EXPECT_EQ(m1.children[0]->layer, &f.layer(2));
    EXPECT_EQ(m1.children[2]->layer, &f.layer(1));
    // The trigger slot keeps the last instance.
    EXPECT_EQ(s.trigger_instance, sights().back().instance);
}

TEST_F(LayoutBuilderTest, GroupsInPlacementOrderInterleaveTheContainersTails) {
    // The pair's p1 is placed between the two m0: its group comes between the two groups of the
    // three-member container, whatever the order of the container table.
    static const LayoutPlacement interleaved[] = {
        {make<type_m0>, 30, 40}, {make<type_p1>, 70, 80}, {make<type_m0>, 50, 60}};
    static const LayoutRun runs[] = {{1, scan_run, std::size(scan_run)},
                                     {2, interleaved, std::size(interleaved)}};
    static const LayoutContainer* const pair_first[] = {&pair, &three};
    struct Case {
        bool in_placement_order;
        const LayoutContainer* const* containers;
        Calls tail;
    };
    const Case cases[] = {
        {false, fixture_containers,
         {"make 512 10,20", "make 511 50,60", "make 512 50,60", "make 520 70,80"}},
        {false, pair_first,
         {"make 520 70,80", "make 512 10,20", "make 511 50,60", "make 512 50,60"}},
        {true, fixture_containers,
         {"make 512 10,20", "make 520 70,80", "make 511 50,60", "make 512 50,60"}},
        {true, pair_first,
         {"make 512 10,20", "make 520 70,80", "make 511 50,60", "make 512 50,60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in placement order " << c.in_placement_order
                                        << ", pair first " << (c.containers == pair_first));
        LayoutDesc d = fixture;
        d.runs = runs;
        d.run_count = 2;
        d.containers = c.containers;
        d.groups_in_placement_order = c.in_placement_order;
        build_layout(f, d);
        Calls made;
        for (const std::string& call : fixture_record()) {
            if (call.rfind("make", 0) == 0) made.push_back(call);
        }
        ASSERT_EQ(made.size(), 9u);
        EXPECT_EQ(Calls(made.begin() + 5, made.end()), c.tail);
        // The links do not depend on the order: the pair holds p0 then p1, each group its own.
        const std::vector<FrameObject*> front = back_to_front(f.layer(2));
        for (FrameObject* o : front) {
            if (o->type_id == type_p1) {
                ASSERT_NE(o->children[0], nullptr);
                EXPECT_EQ(o->children[0]->type_id, type_p0);
                EXPECT_EQ(o->children[0]->children[1], o);
            }
        }
        leave();
    }
}

TEST_F(LayoutBuilderTest, DestroyingOneMemberDestroysItsWholeGroupAndNoOther) {
    build_layout(f, fixture);
    // sights()[2] is the m0 placed at (50, 60): group 1.
    FrameObject* const* group1 = sights()[2].children;
    FrameObject* const* group0 = sights()[1].children;
    group1[1]->destroy();
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(group1[slot]->flags & flag_destroyed, 0u) << slot;
        EXPECT_EQ(group0[slot]->flags & flag_destroyed, 0u) << slot;
    }
    EXPECT_EQ(f.destroy_queue.size(), 3u);
}

TEST_F(LayoutBuilderTest, KeptInstancesComeBackBehindThePlacementsOnTheirLayerOrTheLast) {
    build_layout(f, fixture);
    Thing* kept_front = place(f, type_a, 2, 77, 77);
    kept_front->flags |= flag_global;
    Thing* kept_back = place(f, type_b, 0, 66, 66);
    kept_back->flags |= flag_global;
    leave();

    build_layout(f, small);
    ASSERT_EQ(f.layer_count(), 2);
    EXPECT_TRUE(f.kept_instances.empty());
    EXPECT_EQ(kept_back->layer, &f.layer(0));
    EXPECT_EQ(kept_front->layer, &f.layer(1));  // former index 2 is past the last layer
    // The placement on layer 1 is drawn over the kept instance restored there.
    std::vector<FrameObject*> top;
    for (FrameObject* o : back_to_front(f.layer(1))) {
        if (is_fixture_type(o)) top.push_back(o);
    }
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], kept_front);
    EXPECT_EQ(top[1]->x, 9);
}

TEST_F(LayoutBuilderTest, ReenteringRebuildsEveryLayerFromNothing) {
    build_layout(f, fixture);
    f.layer(1).set_visible(false);
    f.layer(2).opacity = 0.1f;
    leave();

    build_layout(f, small);
    ASSERT_EQ(f.layer_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const Layer& l = f.layer(i);
        EXPECT_EQ(l.visible, 1);
        EXPECT_EQ(l.opacity, 1.0f);
        EXPECT_EQ(l.force_own_texture, 0);
        EXPECT_EQ(l.background_alpha, 0);
        EXPECT_EQ(l.effect_key, 0u);
        EXPECT_EQ(l.effect_params->chain_id, 0);
        EXPECT_EQ(l.effect_params->used_count(), 0);
    }
    EXPECT_EQ(f.layer_remap[40], -1);
    EXPECT_EQ(f.layer_remap[3], 0);
    EXPECT_TRUE(f.unbounded_scrolling);
    EXPECT_EQ(fixture_types_back_to_front(f.layer(0)).size(), 0u);
    leave();

    build_layout(f, fixture);
    EXPECT_EQ(f.layer(1).visible, 1);
    EXPECT_EQ(f.layer(2).opacity, 1.0f);
    EXPECT_EQ(fixture_types_back_to_front(f.layer(2)).size(), 6u);
    EXPECT_EQ(sights().size(), 7u);
}

TEST_F(LayoutBuilderTest, AStateLoadRequestIsLoadedAfterTheStartEventsAndFlaggedForTheVisit) {
    s.state_load_requested = 1;
    {
        LogCapture log;
        build_layout(f, small);
        EXPECT_NE(log.text().find("loading state from startup...\n"), std::string::npos);
    }
    EXPECT_EQ(s.state_loaded, 1);
    EXPECT_EQ(s.state_load_requested, 0);
    EXPECT_EQ(fixture_record().back(), "run_start_of_layout_events");
    leave();

    build_layout(f, small);
    EXPECT_EQ(s.state_loaded, 0);
    EXPECT_EQ(fixture_record().back(), "run_start_of_layout_events");
}

}  // namespace
