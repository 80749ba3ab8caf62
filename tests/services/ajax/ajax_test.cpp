// Local-file requests: completions at the next tick in request order, the slot cache, and the
// paths that are refused.
#include "services/ajax/ajax.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "services/support/log_capture.h"
#include "services/support/temp_folder.h"

namespace {

// What the handlers saw, in order: "<handler>:<tag>:<last data>".
std::vector<std::string> seen;
AJAX* under_test = nullptr;

void on_language(Frames*) { seen.push_back("Language:" + std::to_string(under_test->current_tag()) + ":" + std::string(under_test->last_data().view())); }
void on_any(Frames*) { seen.push_back("any:" + std::to_string(under_test->current_tag())); }
void on_error_any(Frames*) { seen.push_back("error:" + std::to_string(under_test->current_tag())); }

const AjaxHandler completion_table[3] = {nullptr, on_any, on_language};
const AjaxHandler error_table[3] = {nullptr, on_error_any, nullptr};
constexpr uint32_t language_tag = 2;

// Counts reads and serves files from the game folder (the test's working folder).
int reads = 0;
bool counting_reader(const RuntimeString& path, RuntimeString& out) {
  ++reads;
  std::ifstream in(path.c_str(), std::ios::binary);
  if (!in) {
    out.clear();
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.assign(bytes);
  return true;
}

class AjaxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    ASSERT_EQ(::getcwd(old_cwd, sizeof old_cwd), old_cwd);
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    std::ofstream("english.txt") << "hello";
    std::ofstream("french.txt") << "bonjour";
    seen.clear();
    reads = 0;
    under_test = &ajax;
    ajax.set_handlers(completion_table, error_table, 3, nullptr);
  }
  void TearDown() override { ASSERT_EQ(::chdir(old_cwd), 0); }

  TempFolder folder;
  char old_cwd[4096] = {};
  AJAX ajax{counting_reader};
};

TEST_F(AjaxTest, HandlersRunAtTheNextTickInRequestOrderWithTheFileText) {
  ajax.request(language_tag, RuntimeString("english.txt"));
  ajax.request(1, RuntimeString("french.txt"));
  EXPECT_TRUE(seen.empty());  // nothing runs in the tick of the request
  ajax.complete_requests();
  EXPECT_EQ(seen, (std::vector<std::string>{"Language:2:hello", "any:2", "any:1", "any:1"}));
  seen.clear();
  ajax.complete_requests();
  EXPECT_TRUE(seen.empty());
}

TEST_F(AjaxTest, SameUrlIsReadOnceAndAnotherUrlReplacesTheText) {
  ajax.request(language_tag, RuntimeString("english.txt"));
  ajax.complete_requests();
  ajax.request(language_tag, RuntimeString("english.txt"));
  ajax.complete_requests();
  EXPECT_EQ(reads, 1);
  ajax.request(language_tag, RuntimeString("french.txt"));
  ajax.complete_requests();
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(seen.back(), "any:2");
  EXPECT_EQ(seen[seen.size() - 2], "Language:2:bonjour");
}

TEST_F(AjaxTest, MissingFileCompletesWithEmptyTextAndIsNotReadAgain) {
  ajax.request(language_tag, RuntimeString("english.txt"));
  ajax.complete_requests();
  ajax.request(language_tag, RuntimeString("klingon.txt"));
  ajax.request(language_tag, RuntimeString("klingon.txt"));
  ajax.complete_requests();
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"Language:2:hello", "any:2", "Language:2:", "any:2", "Language:2:", "any:2"}));
}

TEST_F(AjaxTest, RequestMadeByAHandlerCompletesAtTheFollowingTick) {
  static AJAX* self;
  self = &ajax;
  static const AjaxHandler chaining[3] = {nullptr, nullptr, [](Frames*) {
                                            seen.push_back(std::string(self->last_data().view()));
                                            if (seen.size() == 1) self->request(language_tag, RuntimeString("french.txt"));
                                          }};
  ajax.set_handlers(chaining, nullptr, 3, nullptr);
  ajax.request(language_tag, RuntimeString("english.txt"));
  ajax.complete_requests();
  EXPECT_EQ(seen, std::vector<std::string>{"hello"});
  ajax.complete_requests();
  EXPECT_EQ(seen, (std::vector<std::string>{"hello", "bonjour"}));
}

TEST_F(AjaxTest, PathsOutsideTheGameFolderAreRefusedAndCompleteEmpty) {
  // A secret beside the game folder that every refused form below would reach.
  std::ofstream(folder.file("../tarvokin-ajax-secret.txt")) << "secret";
  std::ofstream("sub.txt") << "sub";
  LogCapture log;
  for (const char* url : {"../tarvokin-ajax-secret.txt", "/etc/passwd", "a/../../tarvokin-ajax-secret.txt", "..",
                          "sub/..", "..\\secret", "dir\\file.txt", "C:/Windows/win.ini", "c:secret", ""}) {
    seen.clear();
    reads = 0;
    ajax.request(language_tag, RuntimeString(url));
    ajax.complete_requests();
    EXPECT_EQ(reads, 0) << url;
    EXPECT_EQ(seen, (std::vector<std::string>{"Language:2:", "any:2"})) << url;
  }
  EXPECT_EQ(LogCapture::count(log.take(), "AJAX: refused file outside the game folder: "), 10u);
  std::remove(folder.file("../tarvokin-ajax-secret.txt").c_str());

  RuntimeString with_nul("english.txt\0../x", 16);
  EXPECT_FALSE(ajax_url_is_local(with_nul));
  for (const char* ok : {"english.txt", "lang/english.txt", "a..b.txt", "..a", "./english.txt"}) {
    EXPECT_TRUE(ajax_url_is_local(RuntimeString(ok))) << ok;
  }
}

TEST_F(AjaxTest, TagsOf128AndAboveAreRefused) {
  LogCapture log;
  ajax.request(1, RuntimeString("english.txt"));
  ajax.complete_requests();
  ajax.request(AJAX::slot_count, RuntimeString("english.txt"));
  ajax.post_result(500, "x", false);
  EXPECT_EQ(ajax.current_tag(), 1u);  // unchanged by the refused request
  seen.clear();
  ajax.complete_requests();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(LogCapture::count(log.take(), "AJAX: tag out of range: "), 2u);
  ajax.set_current_tag(4000);
  EXPECT_TRUE(ajax.last_data().empty());
}

TEST_F(AjaxTest, ResultsPostedFromAnotherThreadCompleteOnTheMainThread) {
  std::thread poster([this] {
    ajax.post_result(language_tag, "posted", false);
    ajax.post_result(0, "failed", true);
  });
  poster.join();
  ajax.complete_requests();
  EXPECT_EQ(seen, (std::vector<std::string>{"Language:2:posted", "any:2", "error:0"}));
}

TEST(AjaxGameFolder, DefaultReaderReadsThroughTheFileLayer) {
  TempFolder folder;
  char old_cwd[4096];
  ASSERT_EQ(::getcwd(old_cwd, sizeof old_cwd), old_cwd);
  ASSERT_EQ(::chdir(folder.path().c_str()), 0);
  std::ofstream("english.txt") << std::string("a\0b", 3);
  AJAX ajax;
  ajax.request(2, RuntimeString("english.txt"));
  EXPECT_EQ(ajax.last_data().view(), std::string_view("a\0b", 3));
  ajax.request(3, RuntimeString("none.txt"));
  EXPECT_TRUE(ajax.last_data().empty());
  std::filesystem::create_directory("folder");
  ajax.request(4, RuntimeString("folder"));
  EXPECT_TRUE(ajax.last_data().empty());
  ASSERT_EQ(::chdir(old_cwd), 0);
}

}  // namespace
