// Whole-file replacement: a killed writer or a failed write never leaves a damaged file.
#include "services/storage/atomic_file.h"
#include "services/storage/save_file.h"
#include "services/support/temp_folder.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string read_all(const std::string& path) {
  std::string out;
  EXPECT_EQ(read_whole_file_bounded(path, out), FileReadStatus::ok) << path;
  return out;
}

// Names in a folder other than the save itself: temporary files left behind.
std::vector<std::string> leftovers(const std::string& folder) {
  std::vector<std::string> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename() != "savedata.dat") out.push_back(e.path().filename().string());
  return out;
}

// A save whose two slots both carry the generation number, one of them padded to a size that
// varies with it (up to 200 KB, so that a write takes long enough to be interrupted).
std::string save_of_generation(uint32_t gen) {
  std::array<std::string, save_slot_count> owned;
  owned[1] = std::to_string(gen) + ":" + std::string((gen % 5) * 50000, char('a' + gen % 26));
  owned[2] = std::to_string(gen);
  std::array<std::string_view, save_slot_count> values{};
  std::array<bool, save_slot_count> set{};
  for (uint32_t i : {1u, 2u}) {
    values[i] = owned[i];
    set[i] = true;
  }
  return encode_save_file(values, set);
}

// The generation a file holds, or -1 when it is not one whole save written by
// save_of_generation.
int64_t generation_of(const std::string& bytes) {
  const SaveFileContents c = decode_save_file(bytes);
  if (!c.current_form || c.truncated || !c.set[1] || !c.set[2]) return -1;
  const uint32_t gen = uint32_t(std::stoul(std::string(c.values[2])));
  if (save_of_generation(gen) != bytes) return -1;
  return gen;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  TempFolder dir;
  const std::string path = dir.file("savedata.dat");
  ASSERT_TRUE(write_file_atomically(path, "first, longer content"));
  ASSERT_TRUE(write_file_atomically(path, "second"));
  EXPECT_EQ(read_all(path), "second");
  EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
}

TEST(AtomicFile, KilledWriterAlwaysLeavesAWholeSave) {
  TempFolder dir;
  const std::string path = dir.file("savedata.dat");
  ASSERT_TRUE(write_file_atomically(path, save_of_generation(0)));

  std::mt19937 rng(20261217);
  for (int round = 0; round < 200; ++round) {
    // The child reports each finished save on a pipe (never blocking on it), so the kill
    // always lands while it is saving again, however loaded the machine is.
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    ASSERT_EQ(::fcntl(done[1], F_SETFL, O_NONBLOCK), 0);
    const uint32_t first_gen = uint32_t(round) * 100000 + 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      for (uint32_t gen = first_gen;; ++gen) {
        if (write_file_atomically(path, save_of_generation(gen))) (void)!::write(done[1], "s", 1);
      }
    }
    ::close(done[1]);
    char byte;
    ASSERT_EQ(::read(done[0], &byte, 1), 1) << "the writer finished no save in round " << round;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(done[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Whole, and at least as new as the save the child reported.
    const int64_t gen = generation_of(read_all(path));
    ASSERT_GE(gen, int64_t(first_gen)) << "damaged or stale save after the kill in round " << round;
  }
}

// Each case blocks one step of the replacement; the old file stays whole and the failure is
// reported.
struct BlockedCase {
  const char* name;
  void (*block)(const std::string& path);  // null: nothing on disk is changed
  bool old_file_kept;
  rlim_t size_limit;  // the largest file the write may make; 0 for no limit
  friend void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }
};

class AtomicFileBlocked : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(AtomicFileBlocked, ReportsFailureAndKeepsTheOldFile) {
  TempFolder dir;
  const std::string path = dir.file("savedata.dat");
  const bool has_old = GetParam().old_file_kept;
  if (has_old) {
    ASSERT_TRUE(write_file_atomically(path, "old save"));
  }
  if (GetParam().block) GetParam().block(path);

  std::string error;
  {
    std::optional<FileSizeLimit> limit;
    if (GetParam().size_limit) limit.emplace(GetParam().size_limit);
    EXPECT_FALSE(write_file_atomically(path, "new save", &error));
  }
  EXPECT_FALSE(error.empty());
  if (has_old) {
    EXPECT_EQ(read_all(path), "old save");
  }
  for (const std::string& name : leftovers(dir.path())) EXPECT_EQ(name.rfind("savedata.dat.", 0), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AtomicFileBlocked,
    ::testing::Values(
        BlockedCase{"temporary_cannot_be_written", nullptr, true, 4},
        BlockedCase{"target_is_a_folder", [](const std::string& p) { fs::create_directories(p + "/x"); }, false, 0},
        BlockedCase{"folder_is_gone",
                    [](const std::string& p) { fs::remove_all(fs::path(p).parent_path()); }, false, 0}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

// Two processes saving at once (two copies of the game): every save each reports done is whole,
// and every read meanwhile finds a whole save.
TEST(AtomicFile, TwoWritersAtOnceEachInstallWholeSaves) {
  TempFolder dir;
  const std::string path = dir.file("savedata.dat");
  ASSERT_TRUE(write_file_atomically(path, save_of_generation(0)));
  pid_t writers[2];
  for (uint32_t k = 0; k < 2; ++k) {
    writers[k] = ::fork();
    ASSERT_GE(writers[k], 0);
    if (writers[k] == 0) {
      int failures = 0;
      for (uint32_t gen = 1 + k * 1000000; gen <= 120 + k * 1000000; ++gen)
        failures += write_file_atomically(path, save_of_generation(gen)) ? 0 : 1;
      ::_exit(std::min(failures, 255));
    }
  }
  int damaged_reads = 0, running = 2, failures = 0;
  while (running > 0) {
    if (generation_of(read_all(path)) < 0) ++damaged_reads;
    for (pid_t& w : writers) {
      int status = 0;
      if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
        failures += WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
        w = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(damaged_reads, 0);
  EXPECT_GE(generation_of(read_all(path)), 1);
  EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
  TempFolder dir;
  std::string out = "stale";
  EXPECT_EQ(read_whole_file_bounded(dir.file("none"), out), FileReadStatus::missing);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(read_whole_file_bounded(dir.path(), out), FileReadStatus::failed);
  ASSERT_TRUE(write_file_atomically(dir.file("f"), std::string("a\0b", 3)));
  EXPECT_EQ(read_whole_file_bounded(dir.file("f"), out), FileReadStatus::ok);
  EXPECT_EQ(out, std::string("a\0b", 3));
}

}  // namespace
