// The trigger contract: sheet gating, what dispatchers put back, the Create and Destroy actions
// with held types, destroy hooks, Repeat and For-each loops and waits that keep a pick.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/support/test_scene.h"

namespace {

constexpr int32_t kProp = 40;   // picked and destroyed by the events below
constexpr int32_t kPuff = 41;   // created by the events below
constexpr int32_t kOther = 42;  // a type the events pick but never create

std::vector<std::string> calls;

// Everything a dispatcher must put back.
struct EventState {
    int32_t depth;
    FrameObject* trigger;
    int32_t loop_index;
    uint8_t in_loop;
    uint32_t levels[3];
    bool operator==(const EventState&) const = default;
};
EventState state_of(Frames& f) {
    TriggerFrameState& s = frame_state(f);
    return {f.event_depth,
            s.trigger_instance,
            s.loop_index,
            s.in_loop,
            {instance_lists[kProp].level_base, instance_lists[kPuff].level_base,
             instance_lists[kOther].level_base}};
}

Frames& scene_with(int props) {
    Frames& f = make_scene(2);
    TriggerFrameState& s = frame_state(f);
    s = TriggerFrameState{};
    f.event_depth = 0;
    f.layer_remap[0] = 0;  // layer ids 0 and 1 name the two layers; every other id is absent
    f.layer_remap[1] = 1;
    calls.clear();
    for (int i = 0; i < props; ++i) place(f, kProp, 0, 10.0 * i, 0);
    return f;
}

// A dispatcher over three sheets whose handlers record the depth they see; the first one
// disturbs the depth, which the next sheet must not inherit.
void handler_global(Frames& f, FrameObject&) {
    calls.push_back("Global@" + std::to_string(f.event_depth));
    f.event_depth = 99;
}
void handler_2boss(Frames& f, FrameObject&) {
    calls.push_back("2-Boss@" + std::to_string(f.event_depth));
}
void handler_4boss(Frames& f, FrameObject&) {
    calls.push_back("4-Boss@" + std::to_string(f.event_depth));
}
void on_landed_Probe(Frames& f, FrameObject& t) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) handler_global(f, t);
    if (scope.sheet(sheet_2_BossES)) handler_2boss(f, t);
    if (scope.sheet(sheet_4_BossES)) handler_4boss(f, t);
}

TEST(TriggerDispatch, RunsTheIncludedSheetsInOrderAtOneDepthAndPutsTheDepthBack) {
    struct Case {
        std::vector<int32_t> included;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{sheet_Global}, {"Global@4"}},
        {{sheet_4_BossES}, {"4-Boss@4"}},
        {{sheet_Global, sheet_2_BossES, sheet_4_BossES}, {"Global@4", "2-Boss@4", "4-Boss@4"}},
        {{sheet_2_BossES, sheet_4_BossES, sheet_1_BossES}, {"2-Boss@4", "4-Boss@4"}},
    };
    for (const Case& c : cases) {
        Frames& f = scene_with(1);
        for (int32_t sheet : c.included) frame_state(f).include_sheet(sheet);
        f.event_depth = 3;
        FrameObject& t = *instance_lists[kProp].storage[1].instance;
        on_landed_Probe(f, t);
        EXPECT_EQ(calls, c.expected) << "sheets included: " << c.included.size();
        EXPECT_EQ(f.event_depth, 3);
    }
}

// ---- Destroy --------------------------------------------------------------------------------

struct HookSeen {
    FrameObject* trigger;
    uint32_t props_selected;
    int32_t depth;
};
std::vector<HookSeen> hook_seen;

void on_destroyed_Prop_Global(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    hook_seen.push_back(
        {&trigger_instance(f), instance_lists[kProp].selected_count(), f.event_depth});
}
void on_destroyed_Prop(FrameObject* o, void*, int flag) {
    run_destroy_hook(o, flag, on_destroyed_Prop_Global);
}

TEST(DestroyAction, HookBodiesSeeEveryInstanceAndTheEventKeepsItsPick) {
    Frames& f = scene_with(5);
    frame_state(f).include_sheet(sheet_Global);
    hook_seen.clear();
    for (uint32_t i = 1; i <= 5; ++i) {
        attach_destroy_hook(instance_lists[kProp].storage[i].instance,
                            destroy_hook_node<on_destroyed_Prop>());
    }
    EventState before = state_of(f);
    std::vector<FrameObject*> picked;
    {
        Pick props(f, kProp);
        ASSERT_TRUE(props.where([](FrameObject& o) { return o.x >= 25.0; }));  // x 30 and 40
        props.each([&](FrameObject& o) { picked.push_back(&o); });
        destroy_action(f, props);
        EXPECT_EQ(props.count(), 2u) << "the rest of the event acts on its own pick again";

        size_t seen = hook_seen.size();
        destroy_action(f, props);
        EXPECT_EQ(hook_seen.size(), seen) << "a second Destroy adds nothing and runs no hook";
    }
    ASSERT_EQ(hook_seen.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(hook_seen[i].trigger, picked[i]) << "hooks run in queue order";
        EXPECT_EQ(hook_seen[i].props_selected, 5u) << "held type presented as all instances";
        EXPECT_EQ(hook_seen[i].depth, 1);
    }
    EXPECT_EQ(state_of(f), before);

    f.commit_instances();  // the destroy pass calls the hooks with flag 1: no body
    EXPECT_EQ(hook_seen.size(), 2u);
    EXPECT_EQ(instance_lists[kProp].instance_count, 4);
}

TEST(DestroyAction, ChildrenAreDestroyedWithTheirHooksAndAnUnpickedTypeIsNotWidened) {
    Frames& f = scene_with(3);
    frame_state(f).include_sheet(sheet_Global);
    hook_seen.clear();
    FrameObject* parent = place(f, kOther, 0);
    FrameObject* child = instance_lists[kProp].storage[2].instance;
    parent->children[0] = child;
    attach_destroy_hook(child, destroy_hook_node<on_destroyed_Prop>());
    {
        Pick props(f, kProp);
        props.none();  // the event holds an empty pick of the child's type
        destroy_action(f, *parent);
        EXPECT_FALSE(props.any());
    }
    ASSERT_EQ(hook_seen.size(), 1u);
    EXPECT_EQ(hook_seen[0].trigger, child);
    EXPECT_EQ(hook_seen[0].props_selected, 3u);
    EXPECT_EQ(f.destroy_queue, (std::vector<FrameObject*>{parent, child}));
}

TEST(DestroyHooks, SharedNodeLinksOnceAtTheEndOfTheList) {
    Frames& f = scene_with(1);
    FrameObject* o = instance_lists[kProp].storage[1].instance;
    static DestroyHook pin_node{nullptr, [](FrameObject*, void*, int) {}, nullptr};
    o->destroy_hooks = &pin_node;
    DestroyHook& shared = destroy_hook_node<on_destroyed_Prop>();
    attach_destroy_hook(o, shared);
    attach_destroy_hook(o, shared);
    EXPECT_EQ(o->destroy_hooks, &pin_node);
    EXPECT_EQ(pin_node.next, &shared);
    EXPECT_EQ(shared.next, nullptr);
    pin_node.next = nullptr;
    o->destroy_hooks = nullptr;
    (void)f;
}

// ---- Create ---------------------------------------------------------------------------------

struct CreatedSeen {
    FrameObject* trigger;
    uint32_t puffs_selected;
    uint32_t props_selected;
    int32_t depth;
};
std::vector<CreatedSeen> created_seen;

FrameObject* create_Puff_1(double x, double y) { return Thing::make(x, y, kPuff); }
FrameObject* create_Other_1(double x, double y) { return Thing::make(x, y, kOther); }

void on_created_Puff(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    created_seen.push_back({&trigger_instance(f), instance_lists[kPuff].selected_count(),
                            instance_lists[kProp].selected_count(), f.event_depth});
}

TEST(CreateAction, HeldAndUnheldTypesAroundTheOnCreatedTrigger) {
    struct Case {
        const char* name;
        bool hold_puffs;     // the event holds a level of the created type
        bool empty_first;    // ... emptied before the create
        bool pick_two_props; // the event picked 2 of the 5 props
        uint32_t trigger_puffs, trigger_props;  // selected while On created runs
        uint32_t puffs_after;                   // in the event's level after the create
    };
    const Case cases[] = {
        // Not held: the trigger starts from the selections as they are (all), nothing changes.
        {"not held", false, false, false, 2, 5, 2},
        // Emptied then created into: the event's pick is the new instance alone.
        {"emptied", true, true, false, 2, 5, 1},
        // Picked (one of two) then created into: appended after the pick.
        {"picked", true, false, false, 2, 5, 2},
        // A narrowed pick of another type is presented as all instances to the trigger.
        {"other type narrowed", false, false, true, 2, 5, 2},
    };
    for (const Case& c : cases) {
        Frames& f = scene_with(5);
        frame_state(f).include_sheet(sheet_Global);
        place(f, kPuff, 0, 0, 0);
        place(f, kPuff, 0, 100, 0);
        created_seen.clear();
        EventState before = state_of(f);
        FrameObject* made = nullptr;
        {
            Pick props(f, kProp);
            if (c.pick_two_props) props.where([](FrameObject& o) { return o.x < 15.0; });
            std::optional<Pick> puffs;
            if (c.hold_puffs) {
                puffs.emplace(f, kPuff);
                if (c.empty_first) {
                    puffs->none();
                } else {
                    puffs->where([](FrameObject& o) { return o.x > 50.0; });
                }
            }
            made = &create_action(f, create_Puff_1, 5, 6, 0, on_created_Puff,
                                  [](FrameObject& o) { o.set_angle(30.0f); });
            EXPECT_EQ(made->layer, &f.layer(0)) << c.name;
            if (puffs) {
                EXPECT_EQ(puffs->count(), c.puffs_after) << c.name;
                FrameObject* last = nullptr;
                puffs->each([&](FrameObject& o) { last = &o; });
                EXPECT_EQ(last, made) << c.name << ": the new instance comes last";
            } else {
                EXPECT_EQ(instance_lists[kPuff].selected_count(), c.puffs_after) << c.name;
            }
            EXPECT_EQ(props.count(), c.pick_two_props ? 2u : 5u) << c.name;
        }
        ASSERT_EQ(created_seen.size(), 1u) << c.name;
        EXPECT_EQ(created_seen[0].trigger, made) << c.name;
        EXPECT_EQ(created_seen[0].puffs_selected, c.trigger_puffs)
            << c.name << ": the new instance is pending, reached only through the slot";
        EXPECT_EQ(created_seen[0].props_selected, c.trigger_props) << c.name;
        EXPECT_EQ(created_seen[0].depth, 1) << c.name;
        EXPECT_EQ(state_of(f), before) << c.name;
    }
}

// On created of Other creates a Puff; the Puff's trigger runs at once, nested, and the slot
// holds the Other again afterwards.
std::vector<FrameObject*> other_trigger_after_nested;
void on_created_Other(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    repeat(f, 2, [&] {
        Pick puffs(f, kPuff);
        puffs.none();
        create_action(f, create_Puff_1, 0, 0, 1, on_created_Puff);
        other_trigger_after_nested.push_back(&trigger_instance(f));
        EXPECT_EQ(puffs.count(), 1u);
    });
}

TEST(CreateAction, NestedOnCreatedTriggersPutBackTheOuterSlotDepthLoopAndLevels) {
    Frames& f = scene_with(2);
    frame_state(f).include_sheet(sheet_Global);
    created_seen.clear();
    other_trigger_after_nested.clear();
    frame_state(f).loop_index = 7;
    frame_state(f).in_loop = 1;
    EventState before = state_of(f);
    FrameObject& other = create_action(f, create_Other_1, 0, 0, 1, on_created_Other);
    ASSERT_EQ(created_seen.size(), 2u);
    for (const CreatedSeen& s : created_seen) EXPECT_EQ(s.depth, 2) << "nested one deeper";
    EXPECT_NE(created_seen[0].trigger, created_seen[1].trigger);
    EXPECT_EQ(other_trigger_after_nested, (std::vector<FrameObject*>{&other, &other}));
    EXPECT_EQ(state_of(f), before);
}

TEST(CreateAction, LayerTheLayoutLacksDestroysTheNewInstanceAtOnce) {
    Frames& f = scene_with(0);  // layer id 11 ("Stage") is not in this layout
    FrameObject& o = create_action(f, create_Puff_1, 0, 0, 11, nullptr);
    EXPECT_TRUE(o.flags & flag_destroyed);
}

TEST(LayoutStart, PlacedInstancesRunTheirOnCreatedTriggerThroughTheSlot) {
    Frames& f = scene_with(0);
    frame_state(f).include_sheet(sheet_Global);
    created_seen.clear();
    FrameObject* puff = place(f, kPuff, 0);
    run_created_trigger(f, puff, on_created_Puff);
    ASSERT_EQ(created_seen.size(), 1u);
    EXPECT_EQ(created_seen[0].trigger, puff);
    EXPECT_EQ(created_seen[0].puffs_selected, 1u) << "placed instances are already listed";
    EXPECT_EQ(frame_state(f).trigger_instance, nullptr);
}

// ---- Loops and waits -------------------------------------------------------------------------

TEST(Repeat, IndexRunsFromZeroStopEndsAfterThePassAndNestingRestores) {
    Frames& f = scene_with(0);
    std::vector<std::string> seen;
    repeat(f, 3, [&] {
        int32_t outer = loop_index(f);
        repeat(f, 4, [&] {
            seen.push_back(std::to_string(outer) + "." + std::to_string(loop_index(f)));
            if (loop_index(f) == 1) stop_loop(f);
        });
        EXPECT_EQ(loop_index(f), outer);
        EXPECT_EQ(frame_state(f).in_loop, 1) << "the inner stop leaves the outer loop running";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0.0", "0.1", "1.0", "1.1", "2.0", "2.1"}));
    EXPECT_EQ(frame_state(f).in_loop, 0);
    EXPECT_EQ(loop_index(f), 0);

    int passes = 0;
    repeat(f, 0, [&] { ++passes; });
    repeat(f, -3, [&] { ++passes; });
    EXPECT_EQ(passes, 0);
}

TEST(ForEach, VisitsThePickOneInstanceAtATimeAndPutsTheLoopAndPickBack) {
    Frames& f = scene_with(5);  // props at x 0, 10, 20, 30, 40
    EventState before = state_of(f);
    std::vector<std::string> seen;
    repeat(f, 1, [&] {
        Pick props(f, kProp);
        props.where([](FrameObject& o) { return o.x >= 20.0; });
        for_each_instance(f, props, [&](FrameObject& o) {
            // Inside the body the type's selection is the visited instance alone, and a nested
            // pick of the type starts from it.
            Pick inner(f, kProp);
            std::string entry = std::to_string(loop_index(f)) + ":x" +
                                std::to_string(static_cast<int>(o.x)) + " sel" +
                                std::to_string(inner.count());
            if (&inner.first() != &o) entry += " not first";
            repeat(f, 2, [] {});
            if (loop_index(f) != static_cast<int32_t>(seen.size())) entry += " index lost";
            seen.push_back(entry);
        });
        EXPECT_EQ(props.count(), 3u) << "the pick's own level is back after the loop";
        EXPECT_EQ(loop_index(f), 0) << "the enclosing Repeat's index";
        EXPECT_EQ(frame_state(f).in_loop, 1);

        uint32_t passes = 0;
        for_each_instance(f, props, [&](FrameObject&) {
            ++passes;
            stop_loop(f);
        });
        EXPECT_EQ(passes, 1u) << "a stop ends the loop after that pass";
        EXPECT_EQ(frame_state(f).in_loop, 1);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0:x20 sel1", "1:x30 sel1", "2:x40 sel1"}));
    EXPECT_EQ(state_of(f), before);
}

TEST(ForEach, AnEmptyPickRunsNoPass) {
    Frames& f = scene_with(2);
    Pick props(f, kProp);
    props.none();
    int passes = 0;
    for_each_instance(f, props, [&](FrameObject&) { ++passes; });
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(frame_state(f).in_loop, 0);
}

// A family's list has selection levels of its own: a family pick is held like a type's.
constexpr int32_t kFamily = 550;
constexpr int32_t prop_families[] = {kFamily, 0};
std::vector<uint32_t> family_seen_by_hook;
void on_destroyed_Member_Global(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    family_seen_by_hook.push_back(instance_lists[kFamily].selected_count());
}
void on_destroyed_Member(FrameObject* o, void*, int flag) {
    run_destroy_hook(o, flag, on_destroyed_Member_Global);
}

TEST(HeldTypes, AFamilyPickIsPresentedAsAllAndKeptByTheEvent) {
    Frames& f = scene_with(0);
    frame_state(f).include_sheet(sheet_Global);
    family_seen_by_hook.clear();
    for (int i = 0; i < 3; ++i) {
        Thing* t = Thing::make(10.0 * i, 0, kProp);
        t->families = prop_families;
        attach_destroy_hook(t, destroy_hook_node<on_destroyed_Member>());
        f.add_instance(t, &f.layer(0));
    }
    EventState before = state_of(f);
    {
        Pick members(f, kFamily);
        members.where([](FrameObject& o) { return o.x > 15.0; });
        ASSERT_EQ(members.count(), 1u);
        EXPECT_TRUE(is_held(kFamily));
        EXPECT_FALSE(is_held(kProp)) << "a family pick holds no level of its member types";
        destroy_action(f, members);
        EXPECT_EQ(family_seen_by_hook, std::vector<uint32_t>{3}) << "the hook starts from all";
        EXPECT_EQ(members.count(), 1u) << "the event goes on with its own family pick";

        // The created member joins no selection: only a level of its own type would take it.
        Creator make_member = [](double x, double y) -> FrameObject* {
            Thing* t = Thing::make(x, y, kProp);
            t->families = prop_families;
            return t;
        };
        create_action(f, make_member, 0, 0, 0, nullptr);
        EXPECT_EQ(members.count(), 1u);
    }
    EXPECT_EQ(state_of(f), before);
}

std::vector<FrameObject*> wait_saw;
void probe_wait1(Frames&) {
    instance_lists[kProp].for_each_selected([](FrameObject* o) { wait_saw.push_back(o); });
}

TEST(Waits, ContinuationRunsLaterWithTheKeptPickOfTheTriggeringInstance) {
    Frames& f = scene_with(4);
    wait_saw.clear();
    static const int32_t keep[] = {kProp, -1};
    FrameObject* t = instance_lists[kProp].storage[3].instance;
    {
        Pick self(f, kProp);
        self.only(*t);
        ASSERT_TRUE(wait_then(f, 0.5, probe_wait1, keep));
    }
    f.run_waits(0.25);
    EXPECT_TRUE(wait_saw.empty());
    f.run_waits(0.25);
    EXPECT_EQ(wait_saw, (std::vector<FrameObject*>{t}));
}

}  // namespace

namespace {

TEST(EventConditions, PendingInstancesAreSeenOnlyUntilTheCommit) {
    Frames& f = scene_with(0);
    FrameObject& a = create_action(f, create_Puff_1, 30, 0, 0, nullptr);
    FrameObject& b = create_action(f, create_Puff_1, 60, 0, 0, nullptr);
    auto far = [](FrameObject& o) { return o.x > 50.0; };
    EXPECT_TRUE(any_pending(f, kPuff, far));
    EXPECT_FALSE(any_pending(f, kOther, far));
    b.destroy();
    EXPECT_FALSE(any_pending(f, kPuff, far)) << "a destroyed pending instance is not seen";
    f.commit_instances();
    EXPECT_FALSE(any_pending(f, kPuff, [](FrameObject&) { return true; }));
    EXPECT_EQ(instance_lists[kPuff].storage[1].instance, &a);
}

TEST(EventConditions, LayerShownNeedsTheLayerInThisLayoutAndVisible) {
    Frames& f = scene_with(0);
    constexpr int32_t kPause = 44;
    EXPECT_FALSE(layer_shown(f, kPause)) << "absent";
    f.layer_remap[kPause] = 1;
    f.layer(1).visible = 0;
    EXPECT_FALSE(layer_shown(f, kPause)) << "hidden";
    f.layer(1).visible = 1;
    EXPECT_TRUE(layer_shown(f, kPause));
    f.layer_remap[kPause] = -1;
}

}  // namespace

namespace {

// A Prop's hook body destroys every Other; each Other's hook runs once, inside that body, and the
// outer action does not run it again.
std::vector<std::string> chain_log;
void on_destroyed_Other_Global(Frames& f) {
    TriggerScope scope(f);
    chain_log.push_back("other@" + std::to_string(f.event_depth));
}
void on_destroyed_Other(FrameObject* o, void*, int flag) {
    run_destroy_hook(o, flag, on_destroyed_Other_Global);
}
void on_destroyed_ChainProp_Global(Frames& f) {
    TriggerScope scope(f);
    chain_log.push_back("prop@" + std::to_string(f.event_depth));
    Pick others(f, kOther);
    destroy_action(f, others);
    chain_log.push_back("prop done");
}
void on_destroyed_ChainProp(FrameObject* o, void*, int flag) {
    run_destroy_hook(o, flag, on_destroyed_ChainProp_Global);
}

TEST(DestroyAction, DestroyInsideAHookBodyRunsEachHookOnce) {
    Frames& f = scene_with(1);
    chain_log.clear();
    FrameObject* prop = instance_lists[kProp].storage[1].instance;
    attach_destroy_hook(prop, destroy_hook_node<on_destroyed_ChainProp>());
    for (int i = 0; i < 2; ++i) {
        attach_destroy_hook(place(f, kOther, 0), destroy_hook_node<on_destroyed_Other>());
    }
    EventState before = state_of(f);
    destroy_action(f, *prop);
    EXPECT_EQ(chain_log,
              (std::vector<std::string>{"prop@1", "other@2", "other@2", "prop done"}));
    EXPECT_EQ(state_of(f), before);
    f.commit_instances();
    EXPECT_EQ(chain_log.size(), 4u);
}

}  // namespace

namespace {

TEST(Pick, FirstAndPairedFollowTheSelectionAndFallBackToTheNullInstance) {
    Frames& f = scene_with(3);  // props at x 0, 10, 20
    Pick props(f, kProp);
    props.where([](FrameObject& o) { return o.x > 5.0; });
    EXPECT_EQ(props.first().x, 10.0);
    const double paired_x[] = {10, 20, 10, 20};
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(props.paired(k).x, paired_x[k]) << k;
    props.none();
    EXPECT_TRUE(props.first().is_null());
    EXPECT_TRUE(props.paired(3).is_null());
    EXPECT_EQ(props.count(), 0u);
}

}  // namespace
