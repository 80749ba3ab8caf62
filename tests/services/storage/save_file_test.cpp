// The save file's two forms, decoded from bytes and encoded back.
#include "services/storage/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

// Little-endian byte builder for fixture files.
struct Bytes {
  std::string s;
  Bytes& u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& text(std::string_view t) {
    s.append(t);
    return *this;
  }
  Bytes& record(std::string_view name, std::string_view value) {
    return u32(uint32_t(name.size())).text(name).u32(uint32_t(value.size())).text(value);
  }
};

TEST(SaveSlotIndex, FindsEveryNameIgnoringCaseAndNothingElse) {
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    std::string upper(save_slot_names[i]), lower(save_slot_names[i]);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(save_slot_index(save_slot_names[i]), int(i));
    EXPECT_EQ(save_slot_index(upper), int(i));
    EXPECT_EQ(save_slot_index(lower), int(i));
  }
  // Same length and same fifth character as a real name, a prefix, an extension, short keys.
  for (std::string_view key : {"", "Slot", "Slot4", "Slot1X", "ProfileDatb", "TimeScratc", "Slot1Stickerboo",
                               "Slot1Stickerbooks", "Slot3Stickerbool", "GameTimeScratch ", "slot1\xc3\xa9"}) {
    EXPECT_EQ(save_slot_index(key), -1) << key;
  }
}

TEST(SaveFileEncode, TwoSlotsGiveHeaderThenRecordsInSlotOrder) {
  std::array<std::string_view, save_slot_count> values{};
  std::array<bool, save_slot_count> set{};
  values[9] = "x";
  set[9] = true;
  values[2] = "{\"a\":1}";
  set[2] = true;
  values[5] = "not saved";  // present but unset: absent from the file
  const std::string golden = Bytes{}
                                 .u32(save_file_magic)
                                 .u32(2)
                                 .record("ProfileData", "{\"a\":1}")
                                 .record("ProfileScratch", "x")
                                 .s;
  const std::string file = encode_save_file(values, set);
  EXPECT_EQ(file, golden);
  EXPECT_EQ(file.substr(0, 8), std::string("\x40\x30\x20\x10\x02\x00\x00\x00", 8));

  const SaveFileContents back = decode_save_file(file);
  EXPECT_TRUE(back.current_form);
  EXPECT_FALSE(back.truncated);
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    EXPECT_EQ(back.set[i], set[i]) << i;
    if (set[i]) {
      EXPECT_EQ(back.values[i], values[i]) << i;
    }
  }
}

TEST(SaveFileEncode, NoSlotSetIsJustTheHeader) {
  EXPECT_EQ(encode_save_file({}, {}), Bytes{}.u32(save_file_magic).u32(0).s);
}

TEST(SaveFileDecode, CurrentFormMatchesNamesIgnoringCaseAndSkipsUnknownNames) {
  const std::string file = Bytes{}
                               .u32(save_file_magic)
                               .u32(4)
                               .record("profiledata", "lower")
                               .record("Bogus", "skipped")
                               .record("SLOT3", std::string("a\0b", 3))
                               .record("Slot3", "last wins")
                               .s;
  const SaveFileContents c = decode_save_file(file);
  EXPECT_TRUE(c.current_form);
  EXPECT_FALSE(c.truncated);
  EXPECT_TRUE(c.set[2]);
  EXPECT_EQ(c.values[2], "lower");
  EXPECT_TRUE(c.set[7]);
  EXPECT_EQ(c.values[7], "last wins");
  ASSERT_EQ(c.unknown_names.size(), 1u);
  EXPECT_EQ(c.unknown_names[0], "Bogus");
  EXPECT_EQ(std::count(c.set.begin(), c.set.end(), true), 2);
}

TEST(SaveFileDecode, OlderFormFillsSlotsByIndexAndSkipsIndexesAboveNine) {
  const std::string file = Bytes{}
                               .u32(3)
                               .u32(3).u32(2).text("hi")
                               .u32(10).u32(1).text("?")
                               .u32(0).u32(0)
                               .s;
  const SaveFileContents c = decode_save_file(file);
  EXPECT_FALSE(c.current_form);
  EXPECT_FALSE(c.truncated);
  EXPECT_TRUE(c.set[3]);
  EXPECT_EQ(c.values[3], "hi");
  EXPECT_TRUE(c.set[0]);
  EXPECT_EQ(c.values[0], "");
  ASSERT_EQ(c.bad_indexes.size(), 1u);
  EXPECT_EQ(c.bad_indexes[0], 10u);
  EXPECT_EQ(std::count(c.set.begin(), c.set.end(), true), 2);
}

// Damaged files: whole records before the damage are kept, the cut one is not applied, and
// nothing is read past the end (the sanitizers would see it: each case is decoded from a
// buffer of exactly its size).
struct DamagedCase {
  const char* name;
  std::string bytes;
  bool truncated;
  int slot1_set;  // whether slot 1 ("Slot1", set by the first whole record) survives
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(SaveFileDamaged, StopsAtTheDamageAndKeepsWholeRecords) {
  const DamagedCase& p = GetParam();
  const std::string exact(p.bytes);  // own heap block of exactly this size
  const SaveFileContents c = decode_save_file(exact);
  EXPECT_EQ(c.truncated, p.truncated);
  EXPECT_EQ(c.set[1], p.slot1_set == 1);
  if (c.set[1]) {
    EXPECT_EQ(c.values[1], "one");
  }
  for (uint32_t i = 0; i < save_slot_count; ++i) {
    if (i != 1) {
      EXPECT_FALSE(c.set[i]) << "slot " << i;
    }
    // Every view lies inside the input.
    if (c.set[i]) {
      EXPECT_GE(c.values[i].data(), exact.data());
      EXPECT_LE(c.values[i].data() + c.values[i].size(), exact.data() + exact.size());
    }
  }
  EXPECT_LE(c.unknown_names.size() + c.bad_indexes.size(), exact.size() / 8);
}

const std::string one = Bytes{}.record("Slot1", "one").s;

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFileDamaged,
    ::testing::Values(
        DamagedCase{"empty", "", false, 0},
        DamagedCase{"three_bytes", "\x40\x30\x20", true, 0},
        DamagedCase{"magic_only", Bytes{}.u32(save_file_magic).s, true, 0},
        DamagedCase{"huge_count_no_records", Bytes{}.u32(save_file_magic).u32(0xFFFFFFFF).s, true, 0},
        DamagedCase{"huge_count_one_record", Bytes{}.u32(save_file_magic).u32(0xFFFFFFFF).text(one).s, true, 1},
        DamagedCase{"name_length_past_end",
                    Bytes{}.u32(save_file_magic).u32(2).text(one).u32(0x7FFFFFFF).text("Slot2").s, true, 1},
        DamagedCase{"value_length_past_end",
                    Bytes{}.u32(save_file_magic).u32(2).text(one).u32(5).text("Slot2").u32(1000).text("abc").s,
                    true, 1},
        DamagedCase{"value_length_missing", Bytes{}.u32(save_file_magic).u32(2).text(one).u32(5).text("Slot2").s,
                    true, 1},
        DamagedCase{"trailing_garbage_ignored",
                    Bytes{}.u32(save_file_magic).u32(1).text(one).text("\xff\xff\xff\xff\xff").s, false, 1},
        DamagedCase{"older_huge_count", Bytes{}.u32(0xFFFFFFFE).u32(1).u32(3).text("one").s, true, 1},
        DamagedCase{"older_value_past_end",
                    Bytes{}.u32(2).u32(1).u32(3).text("one").u32(4).u32(0xFFFFFFFF).text("x").s, true, 1},
        DamagedCase{"older_huge_index_and_length", Bytes{}.u32(1).u32(0xFFFFFFFF).u32(0xFFFFFFFF).s, true, 0},
        DamagedCase{"garbage_text", std::string("this is not a save file at all"), true, 0}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
