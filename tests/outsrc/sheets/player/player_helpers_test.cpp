// The event-code helpers of the player controller: numbers compared with values, the upper-case
// text, the container-member pick, and the angle arithmetic of the aim events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_events.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"

namespace {

Value text_value(const char* s) {
    RuntimeString t;
    t.assign_cstr(s);
    return Value(t);
}

struct CompareCase {
    double x;
    const char* text;  // null: the number 5
    bool greater, at_most, less;
};

TEST(ValueComparisons, ReadTextsWhollyAndFailOnAnythingElse) {
    const CompareCase cases[] = {
        {6, " 5 ", true, false, false}, {5, " 5 ", false, true, false}, {4, " 5 ", false, true, true},
        {6, "5x", false, false, false}, {4, "abc", false, false, false}, {1, "", true, false, false},
        {0, "", false, true, false},     {6, nullptr, true, false, false}, {5, nullptr, false, true, false},
    };
    for (const CompareCase& c : cases) {
        Value v = c.text != nullptr ? text_value(c.text) : Value(5.0);
        SCOPED_TRACE(std::string(c.text != nullptr ? c.text : "number 5") + " vs " + std::to_string(c.x));
        EXPECT_EQ(number_greater_than_value(c.x, v), c.greater);
        EXPECT_EQ(number_at_most_value(c.x, v), c.at_most);
        EXPECT_EQ(number_less_than_value(c.x, v), c.less);
    }
}

std::string upper(const std::string& s) {
    RuntimeString t;
    t.assign(s);
    RuntimeString u = string_uppercase(t);
    return std::string(u.data(), u.length());
}

TEST(StringUppercase, MapsCodePointsOneToOneAndDropsMalformedBytes) {
    EXPECT_EQ(upper(""), "");
    EXPECT_EQ(upper("drill 1-1"), "DRILL 1-1");
    EXPECT_EQ(upper("\xC3\xA9t\xC3\xA9"), "\xC3\x89T\xC3\x89");  // été
    EXPECT_EQ(upper("a\xFF" "b\xC3"), "AB");                      // a stray and a cut sequence
    EXPECT_EQ(upper("\xC0\xAF"), "");                             // overlong
    // A long text keeps every character.
    std::string long_text(63, 'q');
    EXPECT_EQ(upper(long_text), std::string(63, 'Q'));
}

TEST(SelectSiblings, APickOfContainerMembersFollowsThePickOfTheirOwner) {
    // Two owners with their member in child slot 2; B selects the second owner only.
    static FrameObject null_a(0, 0, 1), null_b(0, 0, 2);
    FrameObject owner1(0, 0, 2), owner2(0, 0, 2), member1(0, 0, 1), member2(0, 0, 1);
    owner1.children[2] = &member1;
    owner2.children[2] = &member2;
    InstanceList a, b;
    a.set_null_instance(&null_a);
    b.set_null_instance(&null_b);
    a.add(&member1);
    a.add(&member2);
    b.add(&owner1);
    b.add(&owner2);
    SelectionSave sb = b.save();
    b.push_copy();
    b.filter([&](FrameObject* o) { return o == &owner2; });
    SelectionSave sa = a.save();
    a.push_copy();
    sol_select_siblings(a, b, 2);
    std::vector<FrameObject*> picked;
    a.for_each_selected([&](FrameObject* o) { picked.push_back(o); });
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], &member2);
    a.pop(sa);
    // Nothing picked in B: A's level is empty; its head is the member of B's head, copied the
    // same way (a list's head holds its null instance or its first instance).
    b.filter([](FrameObject*) { return false; });
    a.push_copy();
    sol_select_siblings(a, b, 2);
    EXPECT_FALSE(a.has_selection());
    EXPECT_EQ(a.current[0].instance, b.current[0].instance->children[2]);
    EXPECT_EQ(a.first_selected, a.current[0].instance);
    a.pop(sa);
    b.pop(sb);
}

TEST(AimArithmetic, EasesTheShortWayAndMeasuresTheShorterArc) {
    EXPECT_FLOAT_EQ(ease_angle(350, 0, 0.5f), 355);
    EXPECT_FLOAT_EQ(ease_angle(0, 180, 1), 180);   // d = 180 stays +180
    EXPECT_FLOAT_EQ(ease_angle(10, -1, 1), -1);
    EXPECT_FLOAT_EQ(ease_angle(170, 181, 1), 181);
    EXPECT_FLOAT_EQ(angle_distance(210, 270), 60);
    EXPECT_FLOAT_EQ(angle_distance(-1, 359), 0);
    EXPECT_FLOAT_EQ(angle_distance(0, 180), 180);
}

}  // namespace
