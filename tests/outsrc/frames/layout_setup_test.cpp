#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>

#include "outsrc/frames/layout_setup.h"
#include "runtime/frames/frames.h"
#include "runtime/language/language.h"
#include "runtime/support/test_scene.h"

namespace {

std::string text(const RuntimeString& s) { return std::string(s.data(), s.length()); }

constexpr int32_t dictionary_types[] = {320, 497, 458, 113, 420, 56};

int32_t instances_of(int32_t type) {
    return static_cast<int32_t>(instance_lists[type].current_count) - 1;
}

// A layout start as an initialiser runs it: layers, the set-up, then the kept instances.
void start_layout(Frames& f) {
    f.add_layer().init(0, 1.0, 1.0, 1.0, true);
    begin_layout_setup(f);
    f.restore_global_instances();
}

// Leaves the layout as a frame switch does (the kept instances are parked).
void leave_layout(Frames& f) { f.reset(false); }

// What a restart does to the game state before the next layout starts.
void restart(Frames& f) {
    ++the_manager.restart_count;
    for (FrameObject* o : f.kept_instances) o->release();
    f.kept_instances.clear();
    f.reset(true);
}

struct LayoutSetupTest : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        setenv("TARVOKIN_FORCE_LANGUAGE", "Brazilian", 1);
        reset_language_cache();
        the_manager.restart_count = 1;
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
    }
    void TearDown() override {
        unsetenv("TARVOKIN_FORCE_LANGUAGE");
        reset_language_cache();
        the_manager = saved_manager;
        make_scene(0);
    }
};

TEST_F(LayoutSetupTest, ResetGivesEveryGlobalItsInitialValueAndTheDetectedLanguage) {
    using Initial = std::variant<double, const char*>;
    struct Case {
        const char* name;
        Initial value;
    };
    // Platform, BuildType, SwapAB, DemoSwitch and SystemLanguage as the language detection
    // leaves them; the others as declared.
    const Case cases[] = {
        {"BGM2Rate", 1.0},        {"CreditsSwitch", 0.0},   {"ButtonType", 0.0},
        {"AmbientOffset", 0.0},   {"Platform", "pc"},       {"BuildType", "Release"},
        {"SwapAB", 0.0},          {"DemoSwitch", 0.0},      {"Clock", 0.0},
        {"CurrentLevelName", ""}, {"DevCamX", 0.0},         {"DevCamY", 0.0},
        {"DevHUD", 0.0},          {"DevPosX", 0.0},         {"DevPosY", 0.0},
        {"Display", 0.0},         {"FakeAnalog", 0.0},      {"FakeLstick", 0.0},
        {"FireVol", -30.0},       {"FlyMode", 0.0},         {"Gamespeed", 1.0},
        {"GameTime", 0.0},        {"Gold", 0.0},            {"GoldCombo", 0.0},
        {"GoldTotal", 0.0},       {"GoldKeyTotal", 0.0},    {"Health", 4.0},
        {"InputType", 0.0},       {"BGMoffset", 0.0},       {"ToggleBGM", 0.0},
        {"VolBGM", 0.0},          {"VolSFX", 0.0},          {"P1Lstick", 0.0},
        {"P1Deadzone", 60.0},     {"PauseMenu", 0.0},       {"ResMode", 2.0},
        {"Screenshake", 1.0},     {"Theme", "Cave"},        {"Timer", 0.0},
        {"SpeedTimer", 0.0},      {"TimeAttack", 0.0},      {"Zoom", 1.0},
        {"MapPosition", 0.0},     {"MapReveal", 0.0},       {"MenuScreen", 0.0},
        {"MuteSFX", 0.0},         {"MuteBGM", 0.0},         {"List1", 0.0},
        {"List2", 0.0},           {"SystemLanguage", "portuguesebr"},
    };
    static_assert(std::size(cases) == global_variable_count);

    // Every field holds something else first, so a value the reset skips shows.
#define SPOIL_NUMBER(name, initial, owner) GLOBAL_VARIABLE(f, name, owner) = 12345.0;
#define SPOIL_TEXT(name, initial, owner) GLOBAL_VARIABLE(f, name, owner).assign_cstr("stale");
    GLOBAL_VARIABLES(SPOIL_NUMBER, SPOIL_TEXT)
#undef SPOIL_NUMBER
#undef SPOIL_TEXT
    reset_global_variables(f);

    int32_t row = 0;
    auto check_number = [&](const char* name, double actual) {
        SCOPED_TRACE(name);
        ASSERT_STREQ(cases[row].name, name) << "declared order";
        ASSERT_TRUE(std::holds_alternative<double>(cases[row].value));
        EXPECT_EQ(actual, std::get<double>(cases[row].value));
        ++row;
    };
    auto check_text = [&](const char* name, const RuntimeString& actual) {
        SCOPED_TRACE(name);
        ASSERT_STREQ(cases[row].name, name) << "declared order";
        ASSERT_TRUE(std::holds_alternative<const char*>(cases[row].value));
        EXPECT_EQ(text(actual), std::get<const char*>(cases[row].value));
        ++row;
    };
#define CHECK_NUMBER(name, initial, owner) check_number(#name, GLOBAL_VARIABLE(f, name, owner));
#define CHECK_TEXT(name, initial, owner) check_text(#name, GLOBAL_VARIABLE(f, name, owner));
    GLOBAL_VARIABLES(CHECK_NUMBER, CHECK_TEXT)
#undef CHECK_NUMBER
#undef CHECK_TEXT
    EXPECT_EQ(row, global_variable_count);
}

TEST_F(LayoutSetupTest, GlobalsAndDictionariesCarryOverWithinARunAndComeBackNewAfterARestart) {
    start_layout(f);
    EXPECT_EQ(s.Health, 4.0);
    EXPECT_EQ(text(f.BuildType), "Release");
    for (int32_t type : dictionary_types) EXPECT_EQ(instances_of(type), 1) << type;
    FrameObject* settings = instance_lists[320].first_selected;
    const uint32_t settings_serial = instance_serial(settings);

    // Events change the state during the first layout.
    s.Gold = 25.0;
    s.Health = 2.0;
    s.Theme.assign_cstr("Forest");
    s.group_active[3] = 0;

    leave_layout(f);
    start_layout(f);
    EXPECT_EQ(s.Gold, 25.0);
    EXPECT_EQ(s.Health, 2.0);
    EXPECT_EQ(text(s.Theme), "Forest");
    EXPECT_EQ(s.group_active[3], 0);
    for (int32_t type : dictionary_types) EXPECT_EQ(instances_of(type), 1) << type;
    EXPECT_EQ(instance_lists[320].first_selected, settings);
    EXPECT_EQ(instance_serial(settings), settings_serial);

    restart(f);
    start_layout(f);
    EXPECT_EQ(s.Gold, 0.0);
    EXPECT_EQ(s.Health, 4.0);
    EXPECT_EQ(text(s.Theme), "Cave");
    EXPECT_EQ(s.group_active[3], 1);
    for (int32_t type : dictionary_types) EXPECT_EQ(instances_of(type), 1) << type;
    FrameObject* fresh = instance_lists[320].first_selected;
    EXPECT_FALSE(fresh == settings && instance_serial(fresh) == settings_serial);
    EXPECT_EQ(fresh->get_type_id(), 320);
    EXPECT_NE(fresh->flags & flag_global, 0u);
}

TEST_F(LayoutSetupTest, EveryLayoutStartPutsBackTheFrameScopeEventState) {
    start_layout(f);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // State as the last tick of a layout left it.
        s.included_sheets = 0xF0000000u | (1u << sheet_Global) | (1u << sheet_1_1ES);
        s.loop_index = 7;
        s.in_loop = 1;
        static const RuntimeString key("OptVolSFX");
        static const Value value;
        s.loop_key = &key;
        s.loop_value = &value;
        s.last_key_code = 32;
        for (int32_t& m : s.trigger_once) m = 41;
        for (double& t : s.every_seconds_last) t = 3.5;
        s.grapple_local = 9.0;
        s.vehicle_local = 0.2;

        leave_layout(f);
        if (run == 1) restart(f);
        start_layout(f);

        EXPECT_EQ(s.included_sheets, 0xF0000000u) << "the four spare bits stay";
        EXPECT_FALSE(s.is_sheet_included(sheet_Global));
        EXPECT_EQ(s.loop_index, 0);
        EXPECT_EQ(s.in_loop, 0);
        EXPECT_EQ(s.loop_key, &empty_string);
        ASSERT_NE(s.loop_value, nullptr);
        EXPECT_EQ(s.loop_value, &empty_loop_value);
        EXPECT_EQ(s.last_key_code, 0);
        for (int32_t m : s.trigger_once) EXPECT_EQ(m, -2);
        for (double t : s.every_seconds_last) EXPECT_EQ(t, -9999999.0);
        EXPECT_EQ(s.grapple_local, 0.0);
        EXPECT_EQ(s.vehicle_local, 0.8);
    }
}

TEST_F(LayoutSetupTest, ATriggerOnceConditionHoldsOnItsFirstEvaluationInANewLayout) {
    // The condition holds unless its memory is exactly one tick behind the count.
    auto trigger_once = [&](int32_t& memory) {
        bool holds = memory != static_cast<int32_t>(f.ticks_in_frame) - 1;
        memory = static_cast<int32_t>(f.ticks_in_frame);
        return holds;
    };
    start_layout(f);
    int32_t& memory = s.trigger_once[once_global_layout_start];
    f.ticks_in_frame = 0;
    EXPECT_TRUE(trigger_once(memory)) << "tick 0 of the first layout";
    f.ticks_in_frame = 1;
    EXPECT_FALSE(trigger_once(memory));
    f.ticks_in_frame = 0;
    EXPECT_TRUE(trigger_once(memory));

    // It held on tick 0 of the old layout; the new layout first evaluates it on tick 1.
    leave_layout(f);
    start_layout(f);
    f.ticks_in_frame = 1;
    EXPECT_TRUE(trigger_once(memory));
}

TEST_F(LayoutSetupTest, ALayoutWithoutLayersCreatesNoDictionaryAndTheNextLayoutDoes) {
    LogCapture log;
    begin_layout_setup(f);
    EXPECT_EQ(s.Health, 4.0);
    for (int32_t type : dictionary_types) EXPECT_EQ(instances_of(type), 0) << type;
    EXPECT_NE(log.text().find("No layer for the global dictionaries"), std::string::npos);

    leave_layout(f);
    s.Health = 3.0;
    start_layout(f);
    EXPECT_EQ(s.Health, 3.0) << "same run: the globals are kept";
    for (int32_t type : dictionary_types) EXPECT_EQ(instances_of(type), 1) << type;
}

TEST_F(LayoutSetupTest, PersistentFlagsAreSetByTheFirstLayoutAndBySetPersistentFlags) {
    std::fill(std::begin(s.group_active), std::end(s.group_active), uint8_t{0});
    start_layout(f);
    for (uint8_t flag : s.group_active) EXPECT_EQ(flag, 1);
    std::fill(std::begin(s.group_active), std::end(s.group_active), uint8_t{0});
    set_persistent_flags(f);
    for (uint8_t flag : s.group_active) EXPECT_EQ(flag, 1);
}

}  // namespace
