#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outsrc/frames/behaviour_passes.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/objects/instance_list.h"
#include "runtime/support/test_scene.h"

#if __has_include("outsrc/frames/list_kinds.h")
#include "outsrc/frames/list_kinds.h"
#define HAVE_LIST_KINDS 1
#endif

namespace {

struct TestBehaviour : Behaviour {
    explicit TestBehaviour(BehaviourKind k) : kind(k) {}
    BehaviourKind kind;
};

// A solid an instance last touched; steps leave it behind so the next clearing shows.
FrameObject* const touched_solid = &null_frame_object();

// Records every call as "<instance> <step>@<slot>", with " cleared" when the instance's last
// solid contact was none when the step began. Each step then leaves a contact behind.
class RecordingExecutor final : public BehaviourStepExecutor {
public:
    std::vector<std::string> calls;
    std::map<const FrameObject*, std::string> labels;
    std::function<void(BehaviourStep, FrameObject&)> during_step;

    bool holds(BehaviourKind kind, const Behaviour& b) const override {
        const auto* t = dynamic_cast<const TestBehaviour*>(&b);
        return t != nullptr && t->kind == kind;
    }
    void run_step(BehaviourStep step, Behaviour& b, FrameObject& o) override {
        EXPECT_NE(instance_type_id(&o), -1) << "step on a released instance";
        int slot = -1;
        for (int s = 0; s < frame_object_slots; ++s) {
            if (o.behaviours[s] == &b) slot = s;
        }
        calls.push_back(label(o) + " " + behaviour_step_name(step) + "@" + std::to_string(slot) +
                        (o.last_solid_contact == nullptr ? " cleared" : ""));
        o.last_solid_contact = touched_solid;
        if (during_step) during_step(step, o);
    }
    void update_animation(FrameObject& o) override {
        EXPECT_NE(instance_type_id(&o), -1) << "animation of a released instance";
        calls.push_back(label(o) + " animation" + (o.last_solid_contact == nullptr ? " cleared" : ""));
    }
    void update_particles(FrameObject& o) override {
        calls.push_back(label(o) + " particles");
    }
    std::string label(const FrameObject& o) const {
        auto it = labels.find(&o);
        return it == labels.end() ? "new" : it->second;
    }
};

using Slots = std::initializer_list<std::pair<int, BehaviourKind>>;

class BehaviourPasses : public ::testing::Test {
protected:
    void SetUp() override { frames_ = &make_scene(1); }
    // Every instance goes before the behaviours its slots point at.
    void TearDown() override { make_scene(0); }

    // Places an instance of `type` (listed at once) with behaviours of the given kinds in the
    // given slots.
    Thing* add(int32_t type, const std::string& label, Slots slots) {
        Thing* t = Thing::make(0, 0, type);
        for (auto [slot, kind] : slots) t->behaviours[slot] = &behaviours_.emplace_back(kind);
        frames_->add_instance(t, &frames_->layer(0));
        exec_.labels[t] = label;
        return t;
    }

    void early(const BehaviourPassTables& tables) {
        run_early_behaviour_pass(tables, instance_lists, exec_);
    }
    void late(const BehaviourPassTables& tables) {
        run_late_behaviour_pass(tables, instance_lists, exec_);
    }

    Frames* frames_ = nullptr;
    std::deque<TestBehaviour> behaviours_;
    RecordingExecutor exec_;
};

using K = BehaviourKind;
using S = BehaviourStep;

// Fixture types: a walker with wave and bullet steps, a platform and a pin (sprite); an emitter
// with a timer (particles); a plain platform mover without a per-kind step (tiled background);
// a sprite type that never has an instance.
constexpr int32_t walker = 10, emitter = 11, mover = 12, absent = 13;
constexpr TypeOrderEntry fixture_order[] = {
    {emitter, DrawableKind::particles},
    {mover, DrawableKind::tiled_background},
    {walker, DrawableKind::sprite},
    {absent, DrawableKind::sprite},
};
constexpr BehaviourRow fixture_rows[] = {
    {emitter, {{0, S::timer}}, -1, {{0, S::timer_rearm}}, "Emitter"},
    {mover, {}, 1, {}, "Mover"},
    {walker, {{1, S::wave}, {2, S::bullet}}, 0, {{3, S::pin}}, "Walker"},
    {absent, {{0, S::wave}}, -1, {}, "Absent"},
};
const BehaviourPassTables fixture{fixture_order, fixture_rows};

constexpr Slots walker_slots = {{0, K::platform}, {1, K::wave}, {2, K::bullet}, {3, K::pin}};

TEST_F(BehaviourPasses, PhasesRunInOrderWithStepsInSlotOrderAndTheContactClearedPerLoop) {
    add(walker, "w1", walker_slots);
    add(emitter, "e1", {{0, K::timer}});
    add(walker, "w2", walker_slots);
    add(mover, "m1", {{1, K::platform}});

    early(fixture);
    EXPECT_EQ(exec_.calls, (std::vector<std::string>{
                               // behaviour steps, in table order, storage order within a type
                               "e1 timer@0 cleared",
                               "w1 wave@1 cleared",
                               "w1 bullet@2",
                               "w2 wave@1 cleared",
                               "w2 bullet@2",
                               // platform steps
                               "m1 platform@1 cleared",
                               "w1 platform@0 cleared",
                               "w2 platform@0 cleared",
                               // animation and particle steps in project order; contact kept
                               "e1 particles",
                               "w1 animation",
                               "w2 animation",
                           }));

    exec_.calls.clear();
    late(fixture);
    EXPECT_EQ(exec_.calls, (std::vector<std::string>{
                               "e1 timer re-arm@0 cleared",
                               "w1 pin@3 cleared",
                               "w2 pin@3 cleared",
                           }));
}

TEST_F(BehaviourPasses, InstancesListedDuringALoopWaitForTheNextLoopWhileTheStorageMoves) {
    add(walker, "w1", walker_slots);
    add(walker, "w2", walker_slots);
    const SelectionEntry* storage_before = instance_lists[walker].storage;
    exec_.during_step = [&](BehaviourStep step, FrameObject& o) {
        // A trigger of w1's wave step lists forty more walkers: the storage grows many times.
        if (step != S::wave || exec_.label(o) != "w1") return;
        for (int i = 0; i < 40; ++i) {
            Thing* t = Thing::make(0, 0, walker);
            for (auto [slot, kind] : walker_slots) t->behaviours[slot] = &behaviours_.emplace_back(kind);
            frames_->add_instance(t, &frames_->layer(0));
        }
    };
    early(fixture);
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer every growth moves the storage and frees the old block.
    EXPECT_NE(instance_lists[walker].storage, storage_before);
#else
    (void)storage_before;
#endif

    auto count = [&](const std::string& text) {
        return std::count(exec_.calls.begin(), exec_.calls.end(), text);
    };
    EXPECT_EQ(count("new wave@1 cleared"), 0) << "not in the loop that listed them";
    EXPECT_EQ(count("w2 wave@1 cleared"), 1) << "entries after the growth still read";
    EXPECT_EQ(count("new platform@0 cleared"), 40);
    EXPECT_EQ(count("new animation"), 40);
}

TEST_F(BehaviourPasses, CommitInsideAStepEndsTheWalkAtTheListsNewEnd) {
    Thing* w1 = add(walker, "w1", walker_slots);
    add(walker, "w2", walker_slots);
    add(walker, "w3", walker_slots);
    Thing* reborn = nullptr;
    exec_.during_step = [&](BehaviourStep step, FrameObject& o) {
        if (step != S::wave || &o != w1 || reborn != nullptr) return;
        w1->destroy();
        frames_->commit_instances();  // w2 and w3 move up one entry
        // The same step lists a new walker, which takes w1's pool slot again.
        reborn = add(walker, "reborn", walker_slots);
    };
    early(fixture);
    ASSERT_EQ(reborn, w1) << "the fixture must reuse the released slot";
    EXPECT_EQ(exec_.calls, (std::vector<std::string>{
                               "w1 wave@1 cleared",  // released: the rest of its steps dropped
                               "w3 wave@1 cleared",  // w2 moved to the entry already walked
                               "w3 bullet@2",
                               // listed within the walked length: a life of its own, stepped once
                               "reborn wave@1 cleared",
                               "reborn bullet@2",
                               "w2 platform@0 cleared",
                               "w3 platform@0 cleared",
                               "reborn platform@0 cleared",
                               "w2 animation",
                               "w3 animation",
                               "reborn animation",
                           }));
}

TEST_F(BehaviourPasses, PassesWalkTheBaseLevelWhateverSelectionIsPushed) {
    add(walker, "w1", walker_slots);
    Thing* w2 = add(walker, "w2", walker_slots);
    add(walker, "w3", walker_slots);
    InstanceList& list = instance_lists[walker];
    const SelectionSave saved = list.save();
    // A trigger left a level selecting only w2 ...
    list.push_empty();
    list.select_one(w2);
    // ... and a step pushes an empty one on top of it.
    exec_.during_step = [&](BehaviourStep step, FrameObject&) {
        if (step == S::wave && list.level_base == saved.level_base + 1) list.push_empty();
    };
    early(fixture);
    late(fixture);
    list.pop(saved);

    for (const char* name : {"w1", "w2", "w3"}) {
        for (const char* step : {" wave@1 cleared", " platform@0 cleared", " animation",
                                 " pin@3 cleared"}) {
            std::string call = std::string(name) + step;
            EXPECT_EQ(std::count(exec_.calls.begin(), exec_.calls.end(), call), 1) << call;
        }
    }
}

TEST_F(BehaviourPasses, SlotsThatAreEmptyOrHoldAnotherKindAreSkipped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        Slots slots;  // slot 2 is where the table wants a bullet
    };
    const Case cases[] = {
        {"empty slot", {{0, K::platform}, {1, K::wave}, {3, K::pin}}},
        {"another kind", {{0, K::platform}, {1, K::wave}, {2, K::fade}, {3, K::pin}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_scene(1);
        exec_.calls.clear();
        add(walker, "w1", c.slots);
        EXPECT_DEBUG_DEATH(early(fixture), "behaviour slot does not hold");
#ifdef NDEBUG
        EXPECT_EQ(exec_.calls, (std::vector<std::string>{"w1 wave@1 cleared",
                                                         "w1 platform@0 cleared", "w1 animation"}));
#endif
    }
    // The null instances' slots hold the shared empty behaviour: the same skip.
    make_scene(1);
    exec_.calls.clear();
    Thing* w = add(walker, "w1", walker_slots);
    w->behaviours[2] = &empty_behaviour;
    EXPECT_DEBUG_DEATH(early(fixture), "behaviour slot does not hold");
    w->behaviours[2] = nullptr;
}

// The game's own tables, walked by the same routine.
TEST_F(BehaviourPasses, GameTablesStepANarlingAndSkipKindsWithoutAStep) {
    constexpr int32_t narling = 209, emitter_type = 8, nine_patch = 13, dictionary = 56,
                      unused_type = 204;
    add(narling, "narling", walker_slots);
    add(emitter_type, "emitter", {});
    for (int32_t type : {nine_patch, dictionary, unused_type}) add(type, "never", {});

    early(game_behaviour_tables());
    late(game_behaviour_tables());
    EXPECT_EQ(exec_.calls, (std::vector<std::string>{
                               "narling wave@1 cleared",
                               "narling bullet@2",
                               "narling platform@0 cleared",
                               "narling animation",
                               "emitter particles",
                               "narling pin@3 cleared",
                           }));
}

// The game's executor runs the real steps: a bullet of type 45 (its slot 0 is a bullet) moves;
// the same type with a wave where the bullet should be is passed over.
TEST_F(BehaviourPasses, GameExecutorRunsTheRealStepsOfTheKindTheTableNames) {
    constexpr int32_t bullet_type = 45;
    the_manager.dt = 0.5;
    Thing* shot = Thing::make(100, 50, bullet_type);
    BulletBehaviour* bullet = attach_behaviour<BulletBehaviour>(shot);
    bullet->init(shot);
    bullet->set_enabled(true);
    bullet->set_speed(20.0f);
    frames_->add_instance(shot, &frames_->layer(0));
    Thing* odd = Thing::make(100, 50, bullet_type);
    WaveBehaviour* wave = attach_behaviour<WaveBehaviour>(odd);
    frames_->add_instance(odd, &frames_->layer(0));

    frames_update_behaviors(*frames_);
    EXPECT_DOUBLE_EQ(shot->x, 110.0);
    EXPECT_DOUBLE_EQ(shot->y, 50.0);
    EXPECT_DOUBLE_EQ(odd->x, 100.0);
    EXPECT_NE(wave, nullptr);
}

constexpr float square[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
constexpr AnimationFrame four_frames[] = {
    {10, 8, 0, 1.0f, nullptr, square}, {11, 8, 0, 1.0f, nullptr, square},
    {12, 8, 0, 1.0f, nullptr, square}, {13, 8, 0, 1.0f, nullptr, square},
};
constexpr AnimationEntry looping[] = {{"Loop", 0, 10.0f, -1, 0, 4, four_frames}};

// The game's executor on the game state's own lists: sprites of a sprite type advance their
// animation once per early pass; an instance of another class in such a list is passed over.
TEST_F(BehaviourPasses, EarlyPassAdvancesEverySpriteOfASpriteTypeOncePerTick) {
    constexpr int32_t sprite_type = 146;  // a sprite type without behaviours
    TestImages images;
    for (uint16_t id = 10; id < 14; ++id) images.add(id, 16, 16, 8, 8);
    the_manager.dt = 0.1;  // one frame of "Loop" per tick
    SpriteObject* a = make_sprite(looping, 1, 0, 0, sprite_type);
    frames_->add_instance(a, &frames_->layer(0));
    add(sprite_type, "not a sprite", {});
    SpriteObject* b = make_sprite(looping, 1, 0, 0, sprite_type);
    frames_->add_instance(b, &frames_->layer(0));

    for (int tick = 1; tick <= 3; ++tick) {
        frames_update_behaviors(*frames_);
        frames_update_behaviors_late(*frames_);
        EXPECT_EQ(a->frame, tick);
        EXPECT_EQ(b->frame, tick);
    }
    make_scene(0);  // the sprites go before their images
}

// --- The committed tables ----------------------------------------------------------------

// Types that have no drawable kind: nine-patches, tile maps, dictionaries and the unused 204.
const std::set<int32_t> types_without_drawable_kind = {
    13,  48,  58,  68,  70,  118, 169, 286, 311, 353, 355, 358, 385, 389, 399, 513, 530,  // nine
    24,  47,  106, 142, 191, 212, 221, 278, 359, 463,                                     // tile
    56,  113, 320, 420, 458, 497,                                                         // dict
    204,
};

TEST(BehaviourTables, ProjectOrderHoldsEveryDrawableTypeOnce) {
    std::set<int32_t> seen;
    std::map<DrawableKind, int> per_kind;
    for (const TypeOrderEntry& e : project_type_order) {
        EXPECT_TRUE(e.type_id >= 0 && e.type_id < object_type_count) << e.type_id;
        EXPECT_TRUE(seen.insert(e.type_id).second) << "type " << e.type_id << " twice";
        EXPECT_EQ(types_without_drawable_kind.count(e.type_id), 0u) << "type " << e.type_id;
        ++per_kind[e.kind];
    }
    EXPECT_EQ(seen.size() + types_without_drawable_kind.size(),
              static_cast<size_t>(object_type_count));
    EXPECT_EQ(per_kind[DrawableKind::sprite], 415);
    EXPECT_EQ(per_kind[DrawableKind::tiled_background], 68);
    EXPECT_EQ(per_kind[DrawableKind::particles], 21);
    EXPECT_EQ(per_kind[DrawableKind::sprite_font], 4);
    EXPECT_EQ(per_kind[DrawableKind::text], 1);
    EXPECT_EQ(project_type_order[0].type_id, 209);
    EXPECT_EQ(project_type_order[project_type_count - 1].type_id, 223);
}

#ifdef HAVE_LIST_KINDS
TEST(BehaviourTables, ProjectOrderKindsAgreeWithTheInstanceListKinds) {
    std::map<int32_t, DrawableKind> order_kind;
    for (const TypeOrderEntry& e : project_type_order) order_kind[e.type_id] = e.kind;
    const std::map<ListKind, DrawableKind> drawable = {
        {ListKind::sprite, DrawableKind::sprite},
        {ListKind::tiled_background, DrawableKind::tiled_background},
        {ListKind::particles, DrawableKind::particles},
        {ListKind::sprite_font, DrawableKind::sprite_font},
        {ListKind::text, DrawableKind::text},
    };
    for (int32_t id = 0; id < object_type_count; ++id) {
        auto want = drawable.find(list_kind(id));
        auto have = order_kind.find(id);
        if (want == drawable.end()) {
            EXPECT_EQ(have, order_kind.end()) << "type " << id << " has no drawable kind";
        } else {
            ASSERT_NE(have, order_kind.end()) << "type " << id << " missing from the order";
            EXPECT_EQ(have->second, want->second) << "type " << id;
        }
    }
}
#endif

bool is_early(BehaviourStep s) {
    return s == S::bullet || s == S::step_movement || s == S::rotate || s == S::wave ||
           s == S::fade || s == S::timer;
}
bool is_late(BehaviourStep s) { return s == S::pin || s == S::timer_rearm || s == S::scroll_to; }

TEST(BehaviourTables, BehaviourRowsFollowTheProjectOrderAndGiveEachSlotOneKind) {
    std::map<int32_t, size_t> position;
    for (size_t i = 0; i < std::size(project_type_order); ++i) {
        position[project_type_order[i].type_id] = i;
    }
    size_t last = 0;
    bool first = true;
    for (const BehaviourRow& row : behaviour_table) {
        const std::string where = "row of type " + std::to_string(row.type_id);
        auto pos = position.find(row.type_id);
        ASSERT_NE(pos, position.end()) << where << " is not in the project order";
        EXPECT_TRUE(first || pos->second > last) << where << " out of order or repeated";
        first = false;
        last = pos->second;

        std::map<int, BehaviourKind> slot_kind;
        auto claim = [&](int slot, BehaviourKind kind) {
            EXPECT_TRUE(slot >= 0 && slot < frame_object_slots) << where << " slot " << slot;
            auto [it, fresh] = slot_kind.emplace(slot, kind);
            EXPECT_TRUE(fresh || it->second == kind) << where << " slot " << slot << " two kinds";
        };
        int steps = 0;
        auto walk = [&](const SlotStep* list, bool (*allowed)(BehaviourStep), const char* pass) {
            int previous = -1;
            std::set<int> slots;
            for (int k = 0; k < frame_object_slots && list[k].slot >= 0; ++k, ++steps) {
                EXPECT_TRUE(allowed(list[k].step))
                    << where << ": " << behaviour_step_name(list[k].step) << " in the " << pass;
                EXPECT_GT(list[k].slot, previous) << where << ": " << pass << " slots not rising";
                previous = list[k].slot;
                claim(list[k].slot, behaviour_kind_of(list[k].step));
            }
        };
        walk(row.early, is_early, "early steps");
        walk(row.late, is_late, "late steps");
        if (row.platform_slot >= 0) {
            claim(row.platform_slot, K::platform);
            ++steps;
        }
        EXPECT_GT(steps, 0) << where << " has no step";
    }
}

std::string render(const SlotStep* list) {
    std::string out;
    for (int k = 0; k < frame_object_slots && list[k].slot >= 0; ++k) {
        if (!out.empty()) out += ", ";
        out += std::to_string(list[k].slot) + ": " + behaviour_step_name(list[k].step);
    }
    return out;
}

TEST(BehaviourTables, QuotedRowsReadAsWritten) {
    struct Quoted {
        int32_t type;
        const char* name;
        const char* early;
        int platform;
        const char* late;
    };
    const Quoted quoted[] = {
        {209, "Narling", "1: wave, 2: bullet", 0, "3: pin"},
        {459, "NarvogCrowd", "0: wave, 1: wave, 2: wave, 3: timer", -1, "3: timer re-arm"},
        {475, "Collectible", "0: fade, 1: bullet, 2: rotate, 3: step", -1, "4: pin"},
        {2, "Breakable", "0: step, 1: wave", 4, "2: pin"},
        {182, "Townsfolk", "1: step", 2, "0: pin"},
        {218, "Camera", "1: wave", -1, "0: scroll-to"},
        {456, nullptr, "", -1, "0: scroll-to"},
        {38, "QuimboPlayer", "1: step", 0, ""},
        {251, nullptr, "0: wave, 1: wave, 2: wave", -1, ""},
    };
    for (const Quoted& q : quoted) {
        const BehaviourRow* row = find_behaviour_row(q.type);
        ASSERT_NE(row, nullptr) << "type " << q.type;
        EXPECT_EQ(row->name == nullptr ? std::string() : std::string(row->name),
                  q.name == nullptr ? std::string() : std::string(q.name));
        EXPECT_EQ(render(row->early), q.early) << "type " << q.type;
        EXPECT_EQ(row->platform_slot, q.platform) << "type " << q.type;
        EXPECT_EQ(render(row->late), q.late) << "type " << q.type;
    }
    for (int32_t type : {146, 204, 8, 542}) {
        EXPECT_EQ(find_behaviour_row(type), nullptr) << "type " << type << " has no step";
    }
    EXPECT_EQ(behaviour_table[0].type_id, 209);
    EXPECT_EQ(behaviour_table[behaviour_row_count - 1].type_id, 251);
}

}  // namespace
