// Dictionaries: reads of missing keys, writes, for-each loops over a snapshot, the JSON form.
#include "services/dictionary/dictionary_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "services/reports/death_reports.h"
#include "services/support/log_capture.h"

namespace {

RuntimeString rs(std::string_view s) { return RuntimeString(s); }

// Entries as an ordered map of key to "n:<number>" or "t:<text>", for comparisons.
std::map<std::string, std::string> contents(const DictionaryObject& d, const std::vector<std::string>& keys) {
  std::map<std::string, std::string> out;
  for (const std::string& k : keys) {
    if (!d.has_key(rs(k))) continue;
    const Value* v = d.get(rs(k));
    out[k] = v->is_text() ? "t:" + std::string(v->text().view()) : "n:" + std::to_string(v->number());
  }
  return out;
}

TEST(DictionaryRead, MissingKeysGiveSharedDefaultsAndAreNotInserted) {
  DictionaryObject d(0, 0, 1);
  EXPECT_TRUE(d.get(rs("a"))->is_number());
  EXPECT_EQ(d.get(rs("a"))->number(), 0.0);
  EXPECT_TRUE(std::isnan(d.lookup(rs("a"))->number()));
  EXPECT_EQ(d.get(rs("a")), d.get(rs("b")));  // one shared constant, no allocation per miss
  EXPECT_TRUE(d.is_empty());

  d.add_key_number(rs("a"), 5);
  EXPECT_EQ(d.get_by_value(Value(rs("a")))->number(), 5);
  EXPECT_EQ(d.get_by_value(Value(5.0))->number(), 0);  // a number is never a key
  EXPECT_TRUE(std::isnan(d.lookup_by_value(Value(5.0))->number()));
  EXPECT_EQ(d.lookup_by_value(Value(rs("a")))->number(), 5);
}

TEST(DictionaryWrite, AddInsertsSetOnlyAltersAndKindsFollowTheLastWrite) {
  DictionaryObject d(0, 0, 1);
  d.set_int(rs("n"), 3);
  d.set_number(rs("n"), 3);
  d.set_value(rs("n"), Value(3.0));
  EXPECT_FALSE(d.has_key(rs("n")));

  d.add_key_int(rs("n"), -7);
  d.add_key_string(rs("s"), rs(std::string(100, 'x')));  // a long text on the heap
  d.add_key_number(rs("s"), 0.5);                         // text becomes number
  d.set_value(rs("n"), Value(rs("now text")));            // number becomes text
  d.add_key_string(rs("t"), rs("a"));
  d.set_value(rs("t"), Value(rs("b")));
  EXPECT_EQ(contents(d, {"n", "s", "t"}),
            (std::map<std::string, std::string>{{"n", "t:now text"}, {"s", "n:0.500000"}, {"t", "t:b"}}));
  EXPECT_EQ(d.size(), 3u);

  d.delete_key(rs("n"));
  d.delete_key(rs("missing"));
  EXPECT_FALSE(d.has_key(rs("n")));
  d.clear();
  EXPECT_TRUE(d.is_empty());
}

struct ReportCall {
  std::string key, text;
  size_t entries_before;
};
std::vector<ReportCall> reports;
void record_report(const RuntimeString& key, const RuntimeString& text, size_t entries_before) {
  reports.push_back({std::string(key.view()), std::string(text.view()), entries_before});
}

TEST(DictionaryWrite, TextUnderVersionKeysGoesToTheReportHookFirst) {
  reports.clear();
  const DictionaryReportHook previous = DictionaryObject::set_report_hook(record_report);
  DictionaryObject d(0, 0, 1);
  d.add_key_number(rs("a"), 1);
  d.add_key_string(rs("version 1.2 death 5"), rs("x"));
  d.add_key_string(rs("Version 1"), rs("capital"));
  d.add_key_string(rs("version"), rs("no space"));
  d.add_key_number(rs("version 2"), 1);  // numbers are not reports
  d.load_json(rs("{\"data\":{\"version 3\":\"loaded\"}}"));
  DictionaryObject::set_report_hook(previous);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].key, "version 1.2 death 5");
  EXPECT_EQ(reports[0].text, "x");
  EXPECT_EQ(reports[0].entries_before, 1u);
}

TEST(DictionaryWrite, VersionKeysReachTheDeathReportsByDefault) {
  LogCapture log;
  death_reports_set_endpoint("https://127.0.0.1:1/prod");  // refused at once: nothing leaves the machine
  DictionaryObject d(0, 0, 1);
  for (const char* k : {"a", "b", "c", "d"}) d.add_key_number(rs(k), 1);
  d.add_key_string(rs("version 1.0 died at 5"), rs("x"));
  death_reports_shutdown();
  death_reports_set_endpoint("");
  EXPECT_NE(log.take().find("reporting: version 1.0 died at |x\n"), std::string::npos);
}

// Runs one loop the way the generated code does: body(key, snapshot) for each record; the
// body reads the current value through the snapshot's record (current_value).
template <class Body>
std::vector<std::string> for_each(DictionaryObject& d, Body body) {
  std::vector<std::string> visited;
  DictionarySnapshot s;
  d.begin_for_each(s);
  for (; s.position < s.count(); ++s.position) {
    const std::string key(s.entries[s.position].key->view());
    visited.push_back(key);
    body(key, s);
  }
  d.end_for_each(s);
  return visited;
}

const Value& current_value(const DictionarySnapshot& s) { return *s.entries[s.position].value; }

TEST(DictionaryLoop, AddsAreVisitedAndDeletesWaitForTheEnd) {
  DictionaryObject d(0, 0, 1);
  d.add_key_number(rs("a"), 1);
  d.add_key_number(rs("b"), 2);
  std::vector<std::string> visited = for_each(d, [&](const std::string& key, DictionarySnapshot&) {
    if (key == "a" || key == "b") {
      d.add_key_number(rs(key + "2"), 3);  // new key: appended to the loop
      d.add_key_number(rs(key), 9);        // existing key: nothing appended
    }
    if (key == "a") {
      d.delete_key(rs("a"));   // current record: only marked
      EXPECT_TRUE(d.has_key(rs("a")));
      d.delete_key(rs("b2"));  // appended later in this loop: its record is marked too
    }
  });
  ASSERT_EQ(visited.size(), 4u);
  EXPECT_EQ(visited[2].back(), '2');
  EXPECT_EQ(visited[3].back(), '2');
  EXPECT_EQ(contents(d, {"a", "b", "a2", "b2"}),
            (std::map<std::string, std::string>{{"a2", "n:3.000000"}, {"b", "n:9.000000"}}));
}

TEST(DictionaryLoop, DeletingAKeyOutsideTheSnapshotIsLoggedAndErasesNothing) {
  LogCapture log;
  DictionaryObject d(0, 0, 1);
  d.add_key_number(rs("a"), 1);
  for_each(d, [&](const std::string&, DictionarySnapshot&) { d.delete_key(rs("zz")); });
  EXPECT_TRUE(d.has_key(rs("a")));
  EXPECT_NE(log.take().find("DictionaryObject: key not found in current_it: zz\n"), std::string::npos);
}

// Misuse that the loops must survive without touching freed entries (the sanitizers watch the
// reads). Debug builds stop at an assertion instead.
TEST(DictionaryLoop, NestedLoopsAndAClearInsideALoopLeaveNoDanglingRecord) {
#ifndef NDEBUG
  GTEST_SKIP() << "debug builds assert on these";
#endif
  DictionaryObject d(0, 0, 1);
  for (const char* k : {"a", "b", "c"}) d.add_key_string(rs(k), rs(std::string(80, *k)));

  // Inner loop deletes everything; the outer loop still reads its records afterwards.
  std::vector<std::string> outer_values;
  for_each(d, [&](const std::string&, DictionarySnapshot& s) {
    for_each(d, [&](const std::string& key, DictionarySnapshot&) { d.delete_key(rs(key)); });
    outer_values.push_back(std::string(current_value(s).text().view()));
  });
  EXPECT_EQ(outer_values.size(), 3u);
  EXPECT_TRUE(d.is_empty());

  for (const char* k : {"a", "b", "c"}) d.add_key_string(rs(k), rs(std::string(80, *k)));
  std::vector<std::string> seen;
  const std::vector<std::string> visited = for_each(d, [&](const std::string&, DictionarySnapshot& s) {
    if (!seen.empty()) return;
    d.clear();
    const Value& v = current_value(s);
    seen.push_back(v.is_text() ? std::string(v.text().view()) : "number");
    d.add_key_number(rs("after"), 1);
  });
  // The cleared record reads as a number; the loop skips the cleared records and visits the
  // key added after the clear.
  EXPECT_EQ(seen, std::vector<std::string>{"number"});
  ASSERT_EQ(visited.size(), 2u);
  EXPECT_EQ(visited[1], "after");
  EXPECT_TRUE(d.has_key(rs("after")));

  // A dictionary destroyed inside a loop leaves the loop's snapshot harmless.
  DictionarySnapshot s;
  {
    DictionaryObject gone(0, 0, 1);
    gone.add_key_string(rs("k"), rs(std::string(80, 'k')));
    gone.begin_for_each(s);
  }
  ASSERT_EQ(s.count(), 1u);
  EXPECT_TRUE(s.entries[0].key->empty());
}

TEST(DictionaryJson, WritesTheExactTextForKnownEntries) {
  DictionaryObject d(0, 0, 1);
  EXPECT_EQ(d.to_json()->view(), "{\"c2dictionary\":true,\"data\":{}}\n");
  d.add_key_number(rs("a"), 1);
  d.add_key_string(rs("b"), rs("x"));
  const std::string json(d.to_json()->view());
  EXPECT_TRUE(json == "{\"c2dictionary\":true,\"data\":{\"a\":1,\"b\":\"x\"}}\n" ||
              json == "{\"c2dictionary\":true,\"data\":{\"b\":\"x\",\"a\":1}}\n")
      << json;
}

struct RoundTripCase {
  const char* name;
  Value value;
  std::string written;  // the value's JSON text
  Value read_back;
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class DictionaryJsonRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DictionaryJsonRoundTrip, ValueSurvivesToJsonAndLoadJson) {
  const RoundTripCase& c = GetParam();
  const RuntimeString key("k\"\\\n\xc3\xa9");
  DictionaryObject d(0, 0, 1);
  d.set_value(key, c.value);
  d.add_key_number(key, 0);
  d.set_value(key, c.value);
  const std::string json(d.to_json()->view());
  EXPECT_EQ(json, "{\"c2dictionary\":true,\"data\":{\"k\\\"\\\\\\n\xc3\xa9\":" + c.written + "}}\n");

  DictionaryObject back(0, 0, 1);
  back.load_json(RuntimeString(json));
  ASSERT_TRUE(back.has_key(key)) << json;
  const Value* v = back.get(key);
  ASSERT_EQ(v->is_text(), c.read_back.is_text());
  if (v->is_text()) {
    EXPECT_EQ(v->text().view(), c.read_back.text().view());
  } else {
    const double want = c.read_back.number();
    EXPECT_EQ(v->number(), want);
    EXPECT_EQ(std::signbit(v->number()), std::signbit(want));
  }
}

const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryJsonRoundTrip,
    ::testing::Values(
        RoundTripCase{"escapes", Value(RuntimeString("q\"b\\n\n\t\b\f\r/")), "\"q\\\"b\\\\n\\n\\t\\b\\f\\r/\"",
                      Value(RuntimeString("q\"b\\n\n\t\b\f\r/"))},
        RoundTripCase{"utf8_and_control_bytes", Value(RuntimeString("\xe6\x97\xa5\x01")), "\"\xe6\x97\xa5\x01\"",
                      Value(RuntimeString("\xe6\x97\xa5\x01"))},
        RoundTripCase{"long_text", Value(RuntimeString(std::string(300, 'z'))), "\"" + std::string(300, 'z') + "\"",
                      Value(RuntimeString(std::string(300, 'z')))},
        RoundTripCase{"empty_text", Value(RuntimeString("")), "\"\"", Value(RuntimeString(""))},
        RoundTripCase{"nan_becomes_zero", Value(std::nan("")), "0", Value(0.0)},
        RoundTripCase{"infinity", Value(inf), "1e999", Value(inf)},
        RoundTripCase{"minus_infinity", Value(-inf), "-1e999", Value(-inf)},
        RoundTripCase{"minus_zero", Value(-0.0), "-0", Value(-0.0)},
        RoundTripCase{"shortest_fraction", Value(0.1), "0.1", Value(0.1)},
        RoundTripCase{"tiny", Value(1.25e-20), "1.25e-20", Value(1.25e-20)},
        RoundTripCase{"large", Value(1e17), "1e+17", Value(1e17)},
        RoundTripCase{"integer", Value(-123456789.0), "-123456789", Value(-123456789.0)}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

struct LoadCase {
  const char* name;
  const char* json;
  std::map<std::string, std::string> want;
  const char* log_line;  // expected in the log, or null
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class DictionaryJsonLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DictionaryJsonLoad, ReplacesTheContent) {
  const LoadCase& c = GetParam();
  LogCapture log;
  DictionaryObject d(0, 0, 1);
  d.add_key_string(rs("old"), rs("gone"));
  d.load_json(RuntimeString(c.json));
  EXPECT_EQ(contents(d, {"old", "a", "b", "c", "d", "e", "f", "g"}), c.want);
  size_t count = 0;
  for_each(d, [&](const std::string&, DictionarySnapshot&) { ++count; });
  EXPECT_EQ(count, c.want.size());
  if (c.log_line) {
    EXPECT_NE(log.take().find(c.log_line), std::string::npos) << c.log_line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryJsonLoad,
    ::testing::Values(
        LoadCase{"empty", "", {}, "DictionaryObject: could not load empty JSON\n"},
        LoadCase{"zero", "0", {}, "DictionaryObject: could not load empty JSON\n"},
        LoadCase{"array", "[]", {}, "DictionaryObject: not a dict: []\n"},
        LoadCase{"malformed", "{\"data\":{\"a\":1,}}", {}, "DictionaryObject: could not load JSON: {\"data\":{\"a\":1,}}\n"},
        LoadCase{"no_data", "{\"c2dictionary\":true}", {}, "DictionaryObject: not a dict: "},
        LoadCase{"data_not_object", "{\"data\":[1]}", {}, "DictionaryObject: not a dict: "},
        LoadCase{"kinds",
                 "{\"c2dictionary\":true,\"data\":{\"a\":true,\"b\":1e3,\"c\":null,\"d\":\"s\",\"e\":[1],\"f\":{},"
                 "\"g\":\"\\u00e9\"}}",
                 {{"a", "n:0.000000"}, {"b", "n:1000.000000"}, {"c", "n:0.000000"}, {"d", "t:s"},
                  {"e", "n:0.000000"}, {"f", "n:0.000000"}, {"g", "t:\xc3\xa9"}},
                 nullptr},
        LoadCase{"duplicate_keys_keep_the_last", "{\"data\":{\"a\":\"x\",\"b\":1,\"a\":2,\"b\":\"y\"}}",
                 {{"a", "n:2.000000"}, {"b", "t:y"}}, nullptr},
        LoadCase{"last_data_member_wins", "{\"data\":{\"a\":1},\"data\":{\"b\":2}}", {{"b", "n:2.000000"}}, nullptr}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(DictionaryInstance, ReleasedDictionaryFreesItsEntriesAndItsSlotIsReused) {
  DictionaryObject* d = create_dictionary_object(3, 4, 17);
  EXPECT_EQ(d->type_id, 17);
  EXPECT_EQ(d->x, 3);
  d->add_key_string(rs("k"), rs(std::string(200, 'v')));  // heap text: a leak if not freed
  d->to_json();
  const uint32_t serial = d->get_serial();
  d->release();

  DictionaryObject* again = create_dictionary_object(0, 0, 17);
  EXPECT_EQ(again, d);  // the last released slot is taken first
  EXPECT_NE(again->get_serial(), serial);
  EXPECT_TRUE(again->is_empty());
  again->release();
}

TEST(DictionaryInstance, NullInstanceIsEmptyAndNull) {
  DictionaryObject& n = dictionary_null_instance();
  EXPECT_TRUE(n.is_null());
  EXPECT_TRUE(n.is_empty());
  EXPECT_EQ(&n, &dictionary_null_instance());
  EXPECT_EQ(n.get(rs("any"))->number(), 0.0);
}

}  // namespace
