// The headless runner's script reader and state digest, and what the digest shows of a state
// load: a level saved at a checkpoint and loaded into its restart runs on as the original did.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "tools/headless_run/headless_run.h"
#include "tools/headless_run/script.h"

namespace {

using headless::Script;

TEST(HeadlessScript, ReadsEveryStatement) {
    const char* text =
        "# a route\n"
        "layout \"Main Menu\"\n"
        "seed 9\n"
        "dt 1/64\n"
        "ticks 40\n"
        "watch x(QuimboPlayer#1) value(Narling,3) count(Bullet) tick\n"
        "at 5 tap key:Return   # confirm\n"
        "when frame == \"1-1\" and x(QuimboPlayer) >= 1200 press pad:a\n"
        "hold key:Right until x(QuimboPlayer) >= 1200\n"
        "at 3 hold pad:dpleft for 4\n"
        "expect count(Bullet) != 0 by 30\n";
    Script s;
    std::string error;
    ASSERT_TRUE(headless::parse_script(text, s, error)) << error;
    EXPECT_EQ(s.layout, "Main Menu");
    EXPECT_EQ(s.seed, 9u);
    EXPECT_EQ(s.dt, 1.0 / 64);
    EXPECT_EQ(s.ticks, 40u);
    ASSERT_EQ(s.watches.size(), 4u);
    EXPECT_EQ(s.watches[0].kind, headless::Quantity::x);
    EXPECT_EQ(s.watches[0].type_id, type_QuimboPlayer);
    EXPECT_EQ(s.watches[0].instance, 1u);
    EXPECT_EQ(s.watches[1].slot, 3);
    ASSERT_EQ(s.rules.size(), 4u);
    EXPECT_EQ(s.rules[0].at_tick, 5u);
    EXPECT_EQ(s.rules[0].action, headless::Rule::tap);
    EXPECT_TRUE(s.rules[1].by_condition);
    ASSERT_EQ(s.rules[1].when.all.size(), 2u);
    EXPECT_EQ(s.rules[1].when.all[0].right, frame_index_of_name("1-1"));
    EXPECT_EQ(s.rules[1].input.device, headless::Input::pad);
    EXPECT_EQ(s.rules[2].action, headless::Rule::hold_until);
    EXPECT_EQ(s.rules[2].at_tick, 0u);
    EXPECT_EQ(s.rules[2].until.all[0].op, headless::Comparison::ge);
    EXPECT_EQ(s.rules[3].hold_ticks, 4u);
    EXPECT_TRUE(s.uses_pad);
    ASSERT_EQ(s.expectations.size(), 1u);
    EXPECT_EQ(s.expectations[0].by_tick, 30u);
}

TEST(HeadlessScript, NamesTheLineAndTheFaultOfABadStatement) {
    struct Bad {
        const char* line;
        const char* error;
    };
    const Bad bad[] = {
        {"at x tap key:Return", "\"at\" needs a tick number"},
        {"tap key:NoSuchKey", "unknown key"},
        {"tap pad:z", "unknown pad button"},
        {"tap mouse:1", "an input is key:<name> or pad:<button>"},
        {"when x(NoSuchType) > 3 tap key:A", "unknown object type"},
        {"when frame == \"No Layout\" tap key:A", "unknown layout"},
        {"when x(Narling) ~ 3 tap key:A", "unknown comparison"},
        {"when x(Narling) > three tap key:A", "is not a number"},
        {"watch value(Narling,35)", "slot 0 to 34"},
        {"dt 0", "dt needs seconds"},
        {"dt 3/2", "dt needs seconds"},
        {"hold key:A for", "needs a number of ticks"},
        {"jump key:A", "unknown action"},
        {"expect tick > 3", "expect <condition> by <tick>"},
        {"layout \"Title Cards", "unclosed quote"},
        {"tap key:A now", "unexpected \"now\""},
    };
    for (const Bad& b : bad) {
        Script s;
        std::string error;
        EXPECT_FALSE(headless::parse_script(std::string("seed 1\n") + b.line, s, error)) << b.line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(b.error), std::string::npos) << b.line << " gave: " << error;
    }
}

// A layout run through the runner, keeping the state hash after every tick.
struct LevelRun {
    Script script;
    std::ostringstream out;
    headless::Runner runner{script, out};
    std::vector<uint64_t> hashes;
    headless::HashParts parts;

    explicit LevelRun(const char* layout) {
        script.layout = layout;
        script.seed = 7;
        script.dt = 1.0 / 60;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            runner.tick();
            hashes.push_back(headless::state_hash(the_frames, parts));
        }
    }
};

TEST(HeadlessRun, TheDigestFollowsTheStateAndRepeatsForTheSameSeed) {
    std::vector<uint64_t> first;
    for (int run = 0; run < 2; ++run) {
        LevelRun level("1-1");
        ASSERT_TRUE(level.runner.start()) << level.out.str();
        level.ticks(60);
        if (run == 0) {
            first = level.hashes;
        } else {
            EXPECT_EQ(level.hashes, first);
        }
        // A moved instance or a changed value changes the hash; putting it back restores it.
        FrameObject* o = instance_lists[type_QuimboPlayer].current[1].instance;
        ASSERT_NE(o, nullptr);
        uint64_t before = headless::state_hash(the_frames);
        o->x += 1;
        EXPECT_NE(headless::state_hash(the_frames), before);
        o->x -= 1;
        o->values->numbers[20] += 1;
        EXPECT_NE(headless::state_hash(the_frames), before);
        o->values->numbers[20] -= 1;
        EXPECT_EQ(headless::state_hash(the_frames), before);
    }
}

TEST(HeadlessRun, ALevelLoadedFromItsSnapshotRunsOnAsTheSavedRunDid) {
    constexpr int after = 300;
    LevelRun level("1-1");
    // A snapshot keeps no random state (the restarted layout's placements draw from it) and no
    // time within a sprite's frame (a restored animation starts its frame afresh), and the types
    // it does not list start afresh, so the digests compare what it keeps: the listed types'
    // places, layers, angles, visibility and values, and the view.
    level.parts.random_state = false;
    level.parts.animation_frames = false;
    level.parts.snapshot_types_only = true;
    // A platform mover saves no state: the player, falling through this level's empty ground,
    // and the level's Narlings fall on from rest after the load.
    level.parts.skipped_types = {type_QuimboPlayer, type_Narling};
    // The player's marker stands where the player stands, every tick.
    level.parts.skipped_types.push_back(type_SpeedTimerEnd);
    ASSERT_TRUE(level.runner.start()) << level.out.str();
    level.ticks(45);
    // The checkpoint at the end of a tick, and the 300 ticks that follow it.
    snapshot_state(the_frames);
    level.hashes.clear();
    level.ticks(after);
    const std::vector<uint64_t> original = level.hashes;

    // The load request restarts the layout at the next tick's frame change; the state goes
    // back before the first events of the restarted layout run.
    GeneratedFrameState& s = frame_state(the_frames);
    s.state_load_requested = 1;
    the_frames.requested_frame = the_frames.frame_index;
    level.hashes.clear();
    level.ticks(after);
    EXPECT_EQ(s.state_loaded, 1);
    EXPECT_EQ(s.state_load_requested, 0);
    ASSERT_EQ(level.hashes.size(), original.size());
    int first_difference = -1;
    for (int i = 0; i < after && first_difference < 0; ++i) {
        if (level.hashes[i] != original[i]) first_difference = i;
    }
    EXPECT_EQ(first_difference, -1) << "the digest differs from tick " << first_difference
                                    << " after the load";
}

}  // namespace
