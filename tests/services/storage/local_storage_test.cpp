// LocalStorage over a save folder of its own: ticks, latches, the file on disk.
#include "services/storage/local_storage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/window/platform.h"
#include "services/storage/atomic_file.h"
#include "services/storage/save_file.h"
#include "services/support/log_capture.h"
#include "services/support/temp_folder.h"
#include "support/file_size_limit.h"
#include "support/no_block.h"

namespace fs = std::filesystem;

namespace {

bool resetls_given(const char* name) { return std::string_view(name) == "resetls"; }

class LocalStorageTest : public ::testing::Test {
 protected:
  LocalStorage make(LocalStorage::FlagReader flags = nullptr) { return LocalStorage({dir.path(), flags}); }
  std::string save_path() const { return dir.file("savedata.dat"); }
  std::string on_disk() const {
    std::string bytes;
    EXPECT_EQ(read_whole_file_bounded(save_path(), bytes), FileReadStatus::ok);
    return bytes;
  }
  void put_on_disk(const std::string& bytes) { ASSERT_TRUE(write_file_atomically(save_path(), bytes)); }
  static std::string text(const RuntimeString& s) { return std::string(s.view()); }

  TempFolder dir;
  LogCapture log;
};

std::string record(std::string_view name, std::string_view value) {
  std::string out;
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
  };
  u32(uint32_t(name.size()));
  out.append(name);
  u32(uint32_t(value.size()));
  out.append(value);
  return out;
}

const std::string current_header_2 = std::string("\x40\x30\x20\x10\x02\x00\x00\x00", 8);

TEST_F(LocalStorageTest, SetsInOneTickGiveOneWriteOfTheCurrentForm) {
  LocalStorage ls = make();
  ls.set_item(9, RuntimeString("first"));
  ls.set_item(2, RuntimeString("{\"a\":1}"));
  ls.set_item(9, RuntimeString("x"));
  EXPECT_TRUE(ls.is_write_pending());
  EXPECT_FALSE(fs::exists(save_path()));  // nothing reaches the disk before the hook

  ls.update();
  EXPECT_TRUE(ls.is_write_done());
  EXPECT_EQ(on_disk(), current_header_2 + record("ProfileData", "{\"a\":1}") + record("ProfileScratch", "x"));
  EXPECT_EQ(LogCapture::count(log.take(), "LocalStorage::write_data\n"), 1u);

  ls.update();
  EXPECT_FALSE(ls.is_write_done());
  EXPECT_FALSE(ls.is_write_pending());
  EXPECT_EQ(LogCapture::count(log.take(), "LocalStorage::write_data\n"), 0u);
}

TEST_F(LocalStorageTest, OlderFormIsReadThenRewrittenInTheCurrentForm) {
  put_on_disk(std::string("\x01\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00hi", 14));
  LocalStorage ls = make();
  ls.get_item(3);
  ls.update();
  ASSERT_TRUE(ls.on_item_get(3));
  EXPECT_EQ(text(ls.item_value()), "hi");

  ls.set_item(0, RuntimeString("t"));
  ls.update();
  EXPECT_EQ(on_disk(), current_header_2 + record("TimeScratch", "t") + record("Slot1Stickerbook", "hi"));
}

TEST_F(LocalStorageTest, GetRaisesItsConditionForExactlyTheNextTick) {
  put_on_disk(std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("profiledata", "p"));
  LocalStorage ls = make();
  ls.get_item(2);
  ls.get_item(1);   // unset
  ls.get_item(12);  // no such slot
  EXPECT_FALSE(ls.on_item_get(2));  // not in the tick of the request
  const std::string requested = log.take();
  EXPECT_NE(requested.find("Local storage: Request: 1\nMissing LS index: 1\n"), std::string::npos) << requested;
  EXPECT_NE(requested.find("Missing LS index: 12\n"), std::string::npos);

  ls.update();
  EXPECT_TRUE(ls.on_item_get(2));
  EXPECT_EQ(text(ls.item_value()), "p");
  EXPECT_FALSE(ls.on_item_get(1));
  EXPECT_FALSE(ls.on_item_missing(1));  // nothing asks whether a slot exists
  ls.update();
  EXPECT_FALSE(ls.on_item_get(2));
}

TEST_F(LocalStorageTest, ClearKeepsTheFileUntilTheNextSetWhichWritesOnlyNewSlots) {
  put_on_disk(std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("Slot1", "old"));
  const std::string old = on_disk();
  LocalStorage ls = make();
  ls.clear();
  ls.update();
  EXPECT_TRUE(ls.on_cleared());
  EXPECT_EQ(on_disk(), old);
  ls.update();
  EXPECT_FALSE(ls.on_cleared());

  ls.set_item_number(7, 0.1);
  ls.update();
  EXPECT_EQ(on_disk(), std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("Slot3", "0.1"));
}

TEST_F(LocalStorageTest, ResetFlagSkipsTheFileAndTheFirstSetReplacesIt) {
  put_on_disk(std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("Slot1", "old"));
  LocalStorage ls = make(resetls_given);
  ls.get_item(1);
  EXPECT_NE(log.take().find("Skipping local storage\n"), std::string::npos);
  ls.set_item(6, RuntimeString("new"));
  ls.update();
  EXPECT_EQ(on_disk(), std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("Slot2", "new"));
}

TEST_F(LocalStorageTest, RemoveAloneNeverReachesTheDisk) {
  LocalStorage ls = make();
  ls.set_item(1, RuntimeString("a"));
  ls.set_item(6, RuntimeString("b"));
  ls.update();
  const std::string both = on_disk();
  ls.remove_item(1);
  ls.update();
  ls.update();
  EXPECT_EQ(on_disk(), both);
  ls.set_item(7, RuntimeString("c"));
  ls.update();
  EXPECT_EQ(on_disk(), current_header_2 + record("Slot2", "b") + record("Slot3", "c"));
}

TEST_F(LocalStorageTest, BadSlotNumbersAreLoggedAndChangeNothing) {
  LocalStorage ls = make();
  ls.set_item(10, RuntimeString("x"));
  EXPECT_NE(log.take().find("Cannot set LS index: 10\n"), std::string::npos);
  EXPECT_FALSE(ls.is_write_pending());
  ls.update();
  EXPECT_FALSE(fs::exists(save_path()));
}

TEST_F(LocalStorageTest, FailedWriteKeepsTheOldSaveStaysPendingAndRetriesNextTick) {
  LocalStorage ls = make();
  ls.set_item(1, RuntimeString("old"));
  ls.update();
  const std::string old = on_disk();

  {
    FileSizeLimit no_room(4);
    ls.set_item(1, RuntimeString("new"));
    ls.update();
    EXPECT_FALSE(ls.is_write_done());
    EXPECT_TRUE(ls.is_write_pending());
    EXPECT_NE(log.take().find("LocalStorage: save not written"), std::string::npos);
    ls.update();
    EXPECT_TRUE(ls.is_write_pending());
  }
  EXPECT_EQ(on_disk(), old);
  ls.update();
  EXPECT_TRUE(ls.is_write_done());
  EXPECT_EQ(on_disk(), std::string("\x40\x30\x20\x10\x01\x00\x00\x00", 8) + record("Slot1", "new"));
}

TEST_F(LocalStorageTest, DamagedFileKeepsItsWholeRecordsAndIsNotRewrittenByReading) {
  const std::string damaged = std::string("\x40\x30\x20\x10\xff\xff\xff\xff", 8) + record("Slot1", "kept") +
                              record("Bogus", "?") + std::string("\x05\x00\x00\x00Slot2\xff\xff\xff\x7f", 13);
  put_on_disk(damaged);
  LocalStorage ls = make();
  ls.get_item(1);
  ls.get_item(6);
  ls.update();
  EXPECT_TRUE(ls.on_item_get(1));
  EXPECT_EQ(text(ls.item_value()), "kept");
  EXPECT_FALSE(ls.on_item_get(6));
  const std::string lines = log.take();
  EXPECT_NE(lines.find("invalid ls key: Bogus\n"), std::string::npos);
  EXPECT_NE(lines.find("cut short"), std::string::npos);
  EXPECT_EQ(on_disk(), damaged);
}

TEST_F(LocalStorageTest, MissingFileIsLoggedWithItsPath) {
  LocalStorage ls = make();
  ls.get_item(0);
  EXPECT_NE(log.take().find("No storage file " + save_path() + "\n"), std::string::npos);
}

// A FIFO in place of the save is refused at once: the game starts with empty slots.
TEST_F(LocalStorageTest, FifoInPlaceOfTheSaveIsRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(save_path().c_str(), 0644), 0);
  LocalStorage ls = make();
  EXPECT_TRUE(returns_without_blocking([&] { ls.get_item(1); }, save_path()));
  const std::string lines = log.take();
  EXPECT_NE(lines.find("No storage file " + save_path() + "\n"), std::string::npos);
  EXPECT_NE(lines.find("Missing LS index: 1\n"), std::string::npos);
}

// Saves beyond the caps are refused with a log line and moved aside, whole; at the caps they are
// read. Empty records are the densest form: 8 bytes each.
TEST_F(LocalStorageTest, SavesBeyondTheSizeOrRecordCapAreRefusedAndKept) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  // n empty records, then one of Slot1
  auto empty_records = [&](uint32_t n) {
    return u32(save_file_magic) + u32(n + 1) + std::string(size_t(n) * 8, '\0') + record("Slot1", "last");
  };
  std::string older_form = u32(save_file_max_records + 1);
  for (uint32_t i = 0; i <= save_file_max_records; ++i) older_form += u32(11) + u32(0);  // no such slot
  const struct {
    const char* name;
    std::string bytes;  // empty: a sparse file of `size` bytes
    uint64_t size;
    const char* refusal;  // null: read
  } cases[] = {
      {"records at the cap", empty_records(save_file_max_records - 1), 0, nullptr},
      {"one record above the cap", empty_records(save_file_max_records), 0, "more than 65536 records"},
      {"older form above the cap", older_form, 0, "more than 65536 records"},
      {"one byte above the size cap", "", save_file_max_bytes + 1, "larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(save_path() + ".refused");
    if (c.bytes.empty()) {
      { std::ofstream(save_path(), std::ios::binary | std::ios::trunc); }
      fs::resize_file(save_path(), c.size);
    } else {
      put_on_disk(c.bytes);
    }
    const uint64_t size = fs::file_size(save_path());
    LocalStorage ls = make();
    ls.get_item(1);
    ls.update();
    const std::string lines = log.take();
    if (!c.refusal) {
      EXPECT_TRUE(ls.on_item_get(1));
      EXPECT_EQ(text(ls.item_value()), "last");
      EXPECT_EQ(lines.find("refused"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(ls.on_item_get(1));
    EXPECT_NE(lines.find(std::string("LocalStorage: save file refused, ") + c.refusal + "; kept as " +
                         save_path() + ".refused\n"),
              std::string::npos)
        << lines.substr(0, 300);
    ASSERT_TRUE(fs::exists(save_path() + ".refused"));
    EXPECT_EQ(fs::file_size(save_path() + ".refused"), size);
    ls.set_item(2, RuntimeString("new"));
    ls.update();
    EXPECT_TRUE(ls.is_write_done());
    EXPECT_EQ(fs::file_size(save_path() + ".refused"), size);  // the next save leaves it alone
  }
}

TEST(LocalStorageKeys, KeyIndexFindsSlotNamesIgnoringCase) {
  EXPECT_EQ(LocalStorage::key_index(RuntimeString("gametimescratch")), 8);
  EXPECT_EQ(LocalStorage::key_index_of(RuntimeString("SLOT2")), 6);
  EXPECT_EQ(LocalStorage::key_index(RuntimeString("")), -1);
  EXPECT_EQ(LocalStorage::key_index(RuntimeString("Slot9")), -1);
}

}  // namespace

namespace {

TEST(LocalStorageProcess, ReadsTheResetFlagFromTheKeptCommandLine) {
  char program[] = "game";
  char flag[] = "--resetls";
  char* argv[] = {program, flag, nullptr};
  keep_command_line(2, argv);
  LogCapture log;
  local_storage().get_item(2);  // skipping the file: the preference folder is never touched
  EXPECT_NE(log.take().find("Skipping local storage\nLocal storage: Request: 2\nMissing LS index: 2\n"),
            std::string::npos);
}

}  // namespace
