// The shared helpers of event code: angles, number and value conversions, text concatenation,
// random draws in order, and settings read as numbers and codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "outsrc/sheets/event_helpers.h"
#include "runtime/behaviours/link_behaviours.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

namespace {

RuntimeString text(const char* s) { return RuntimeString(s); }

TEST(AngleRotateToward, TurnsTheShorterWayByAtMostTheStep) {
    struct Case {
        float from, to, step, expected;
    };
    const Case cases[] = {
        {350, 10, 5, 355},    // across 0 upwards
        {10, 350, 30, -10},   // across 0 downwards, not normalised
        {0, 180, 10, 10},     // exactly opposite: the sign of +180
        {180, 0, 10, 170},    // exactly opposite the other way: -180
        {0, 540, 10, 10},     // 540 is opposite too, raw difference positive
        {20, 25, 30, 25},     // a step larger than the gap lands on the target
        {-90, 270, 5, -90},   // the same direction: no turn
        {100, 90, 0, 100},    // a zero step stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(angle_rotate_toward(c.from, c.to, c.step), c.expected)
            << c.from << " -> " << c.to << " by " << c.step;
    }
}

TEST(AngleWithin, OppositeQuarterBoundariesAreInclusive) {
    // A drill at exactly 90 is within 90 of both 0 and 180.
    EXPECT_TRUE(angle_within(90, 0, 90));
    EXPECT_TRUE(angle_within(90, 180, 90));
    EXPECT_TRUE(angle_within(-45, 0, 90));
    EXPECT_TRUE(angle_within(315, 0, 90));
    EXPECT_FALSE(angle_within(91, 0, 90));
    EXPECT_FALSE(angle_within(269, 0, 90));
}

TEST(ValueToNumber, TextsAreParsedNeverReadAsDoubles) {
    struct Case {
        Value value;
        double expected;
    };
    const Case cases[] = {
        {Value(text("  12abc")), 12.0},
        {Value(text("abc")), 0.0},
        {Value(text("")), 0.0},
        {Value(text("-4.5e1x")), -45.0},
        {Value(3.5), 3.5},
        {Value(-0.25), -0.25},
    };
    for (const Case& c : cases) EXPECT_EQ(value_to_number(c.value), c.expected);
}

TEST(NumberToText, RoundsOrdinaryNumbersAndKeepsEveryDigitOfReferences) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1, "1"},           {-2.5, "-2.5"},          {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.3333333333"}, {-1.0 / 3, "-0.3333333333"}, {1e-12, "0"},
    };
    for (const Case& c : cases) {
        RuntimeString out;
        number_to_text(out, c.value);
        EXPECT_EQ(out.view(), c.expected) << c.value;
    }
    RuntimeString joined;
    concat_number(joined, text("Break"), 1);
    EXPECT_EQ(joined.view(), "Break1");
}

TEST(NumberToText, ReferenceNumberTextsNameTheirInstanceUntilItIsGone) {
    Frames& f = make_scene(1);
    Thing* a = place(f, 44);
    Thing* b = place(f, 44);
    RuntimeString tag_a, tag_b, digits;
    concat_number(tag_a, text("LavaGhost"), encode_instance_ref(a));
    concat_number(tag_b, text("LavaGhost"), encode_instance_ref(b));
    EXPECT_NE(tag_a, tag_b) << "two instances get two tags";

    number_to_text(digits, encode_instance_ref(a));
    EXPECT_EQ(decode_instance_ref(digits), a);
    a->destroy();
    f.commit_instances();
    EXPECT_EQ(decode_instance_ref(digits), nullptr) << "a stale reference gives no instance";
}

TEST(StringConcatMoved, BuildsInTheRightOperandWhateverAliases) {
    const std::string l40(40, 'L'), r40(40, 'r'), l100(100, 'K');
    {  // plain: the right operand is left empty
        RuntimeString out, left = text("ab"), right = text("cd");
        string_concat_moved(out, left, std::move(right));
        EXPECT_EQ(out.view(), "abcd");
        EXPECT_TRUE(right.empty());
        EXPECT_EQ(left.view(), "ab");
    }
    {  // out is left: s = s + temporary, across the short-form limit
        RuntimeString s(l40);
        string_concat_moved(s, s, RuntimeString(r40));
        EXPECT_EQ(std::string(s.view()), l40 + r40);
    }
    {  // left and right are one string
        RuntimeString s(l40);
        RuntimeString out;
        string_concat_moved(out, s, std::move(s));
        EXPECT_EQ(std::string(out.view()), l40 + l40);
    }
    {  // out is right
        RuntimeString left(l100), right = text("tail");
        string_concat_moved(right, left, std::move(right));
        EXPECT_EQ(std::string(right.view()), l100 + "tail");
    }
    {  // all three are one string
        RuntimeString s = text("xy");
        string_concat_moved(s, s, std::move(s));
        EXPECT_EQ(s.view(), "xyxy");
    }
}

TEST(StringEquals, SameBytesAndLengthCaseMatters) {
    EXPECT_TRUE(string_equals(text("Idle"), text("Idle")));
    EXPECT_FALSE(string_equals(text("Idle"), text("idle")));
    EXPECT_FALSE(string_equals(text("Idle"), text("Idle ")));
    EXPECT_TRUE(string_equals(text(""), RuntimeString()));
    RuntimeString nul_inside("a\0b", 3), nul_other("a\0c", 3);
    EXPECT_FALSE(string_equals(nul_inside, nul_other));
}

TEST(TextEqualsNumber, OnlyAWholeNumberTextEquals) {
    struct Case {
        const char* text;
        int32_t n;
        bool equal;
    };
    const Case cases[] = {
        {"3", 3, true},   {" 3 ", 3, true}, {"3.0", 3, true}, {"3x", 3, false},
        {"x3", 3, false}, {"4", 3, false},  {"-2", -2, true},
    };
    for (const Case& c : cases) EXPECT_EQ(text_equals_number(text(c.text), c.n), c.equal) << c.text;
    EXPECT_TRUE(string_differs(text("4-Boss"), text("4-boss")));
    EXPECT_FALSE(string_differs(text("4-Boss"), text("4-Boss")));
}

TEST(SolAnyPicked, AnEmptiedLevelPicksNothing) {
    Frames& f = make_scene(1);
    place(f, 60);
    f.commit_instances();
    InstanceList& list = instance_lists[60];
    EXPECT_TRUE(sol_any_picked(list));
    SelectionSave saved = list.save();
    list.push_copy();
    sol_select_none(list);
    EXPECT_FALSE(sol_any_picked(list));
    list.pop(saved);
    make_scene(0);
}

// The generator as its own formula, to check the helpers draw exactly once each, in order.
struct Lcg {
    uint32_t seed;
    float next() {
        seed = seed * 214013u + 2531011u;
        return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f;
    }
};

TEST(RandomDraws, EachHelperStepsTheSharedSeedOnceInOrder) {
    random_seed = 12345;
    Lcg ref{12345};
    uint64_t before = event_random_draws;

    float r1 = ref.next();
    EXPECT_EQ(random_range(0.6f, 1.1f), 0.6f + r1 * (1.1f - 0.6f));
    float r2 = ref.next();
    EXPECT_EQ(random_choose(3), static_cast<int32_t>(std::floor(r2 * 3.0)));
    float r3 = ref.next();
    EXPECT_EQ(random_bit(), r3 >= 0.5f);
    float r4 = ref.next();
    EXPECT_EQ(random_unit(), r4);
    EXPECT_EQ(random_range(-30.0f, 30.0f), -30.0f + ref.next() * 60.0f);

    EXPECT_EQ(event_random_draws - before, 5u);
    EXPECT_EQ(random_seed, ref.seed);
}

TEST(RandomDraws, ChooseCoversEveryValueAndStaysInRange) {
    random_seed = 1;
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int32_t k = random_choose(3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        ++counts[k];
    }
    for (int c : counts) EXPECT_GT(c, 800);
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = &make_scene(1);
        frame_state(*f) = TriggerFrameState{};
        settings = create_dictionary_object(0, 0, settings_type_id);
        f->add_instance(settings, &f->layer(0));
    }
    // Stores a value of either kind under a key, adding the key when absent.
    void store(const RuntimeString& key, const Value& v) {
        settings->add_key_number(key, 0);
        settings->set_value(key, v);
    }
    Frames* f = nullptr;
    DictionaryObject* settings = nullptr;
};

TEST_F(SettingsTest, VolumesSubtractTheOptionAndTheMute) {
    store(text_OptVolSFX, Value(5.0));
    store(text_OptVolBGM, Value(text("3 dB")));
    frame_state(*f).MuteSFX = 2;
    frame_state(*f).MuteBGM = 100;
    EXPECT_EQ(sfx_volume(*f, -6), -13.0);
    EXPECT_EQ(music_volume(*f, -8), -111.0) << "a text option is parsed, not reinterpreted";
}

TEST_F(SettingsTest, CodesAreTruncatedNumbersInRangeOrNone) {
    struct Case {
        Value stored;
        int32_t expected;
    };
    const Case cases[] = {
        {Value(3.0), 3},     {Value(15.0), 15},       {Value(16.0), -1},
        {Value(-1.0), -1},   {Value(2.5), 2},        {Value(text("7")), 7},     {Value(15.9), 15},  {Value(-0.5), 0},
        {Value(text("nan")), -1}, {Value(text("1e300")), -1}, {Value(text("down")), 0},
    };
    for (const Case& c : cases) {
        store(text_GpDown, c.stored);
        EXPECT_EQ(settings_code(*f, text_GpDown, 15), c.expected);
    }
    EXPECT_EQ(settings_code(*f, text_KbDown, 15), 0) << "a missing key reads as 0";
}

TEST_F(SettingsTest, ShakeStartsTheScrollBehaviourInSlotZeroOnly) {
    Thing* camera = place(*f, 45);
    shake(*camera, 3.0f, 0.5f);  // an empty slot: nothing to shake, no fault

    Behaviour other;  // not a scroll-to behaviour: left alone
    camera->behaviours[0] = &other;
    shake(*camera, 3.0f, 0.5f);

    ScrollToBehaviour scroll;
    scroll.shake(1.0f, 9.0f, 2);
    camera->behaviours[0] = &scroll;
    shake(*camera, 3.0f, 0.5f);
    camera->behaviours[0] = nullptr;
    EXPECT_EQ(scroll.shake_magnitude, 3.0f);
    EXPECT_EQ(scroll.shake_duration, 0.5f);
    EXPECT_EQ(scroll.shake_time_left, 0.5f);
    EXPECT_EQ(scroll.shake_mode, 0) << "event shakes fade out";
}

TEST(Settings, NoSettingsDictionaryReadsZero) {
    Frames& f = make_scene(1);
    frame_state(f) = TriggerFrameState{};
    EXPECT_EQ(settings_number(f, text_OptVolSFX), 0.0);
    EXPECT_EQ(sfx_volume(f, -4), -4.0);
}

}  // namespace
