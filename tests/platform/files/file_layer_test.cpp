#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/files/file.h"
#include "support/no_block.h"
#include "support/scratch_folder.h"

namespace {

void write_file(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

class FileLayer : public ::testing::Test {
protected:
    void SetUp() override { forget_mapped_files_for_tests(); }
    void TearDown() override { forget_mapped_files_for_tests(); }
    ScratchFolder folder_;
};

}  // namespace

// Seeks on a 100-byte stream: the position is min(target, size) and only an exact landing is
// a success; a target before the start wraps and ends at the size.
TEST(MemoryStream, SeekClampsToTheEndAndReportsMisses) {
    struct Case {
        int64_t start;
        int64_t offset;
        int origin;
        bool ok;
        uint64_t position;
    } cases[] = {
        {0, 40, 0, true, 40},    {0, 100, 0, true, 100}, {0, 110, 0, false, 100},
        {0, -1, 0, false, 100},  {30, 5, 1, true, 35},   {30, -30, 1, true, 0},
        {30, -31, 1, false, 100}, {0, -10, 2, true, 90},  {0, 10, 2, false, 100},
    };
    std::vector<uint8_t> bytes(100);
    for (const Case& c : cases) {
        MemoryStream stream(bytes.data(), bytes.size());
        ASSERT_TRUE(stream.seek(c.start, 0));
        EXPECT_EQ(stream.seek(c.offset, c.origin), c.ok) << c.start << " " << c.offset << " " << c.origin;
        EXPECT_EQ(stream.tell(), c.position) << c.start << " " << c.offset << " " << c.origin;
    }
}

TEST(MemoryStream, ReadsStopAtTheEndAndWritesNothing) {
    std::vector<uint8_t> bytes(100);
    std::iota(bytes.begin(), bytes.end(), 0);
    MemoryStream stream(bytes.data(), bytes.size());
    ASSERT_TRUE(stream.seek(80, 0));
    uint8_t out[50] = {};
    EXPECT_EQ(stream.read(out, 50), 20u);
    EXPECT_EQ(out[0], 80);
    EXPECT_EQ(out[19], 99);
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.read(out, 50), 0u);
    EXPECT_EQ(stream.write(out, 10), 0u);
}

TEST_F(FileLayer, ArchiveOpensAreIndependentStreamsOverOneMapping) {
    write_file("Assets.dat", "0123456789");
    File a("./Assets.dat", "r");
    File b("./Assets.dat", "r");
    ASSERT_TRUE(a.is_memory_stream());
    ASSERT_TRUE(b.is_memory_stream());
    EXPECT_EQ(map_asset_file("./Assets.dat").base, map_asset_file("./Assets.dat").base);
    char x[4] = {};
    ASSERT_EQ(a.read(x, 3), 3u);
    EXPECT_EQ(std::string(x), "012");
    a.close();
    EXPECT_FALSE(a.is_open());
    EXPECT_EQ(a.read(x, 3), 0u);
    ASSERT_EQ(b.read(x, 3), 3u);
    EXPECT_EQ(std::string(x), "012");
    EXPECT_EQ(b.size(), 10u);
    EXPECT_EQ(b.tell(), 3u);
}

TEST_F(FileLayer, MovingAFileHandsOverItsPosition) {
    write_file("Assets.dat", "abcdef");
    write_file("plain.txt", "uvwxyz");
    for (const char* name : {"./Assets.dat", "plain.txt"}) {
        File a(name, "r");
        ASSERT_TRUE(a.seek(2, 0));
        File b(std::move(a));
        EXPECT_FALSE(a.is_open()) << name;
        EXPECT_EQ(b.tell(), 2u) << name;
        File c;
        c = std::move(b);
        EXPECT_FALSE(b.is_open()) << name;
        char x = 0;
        EXPECT_EQ(c.read(&x, 1), 1u) << name;
        EXPECT_EQ(x, name[0] == '.' ? 'c' : 'w') << name;
    }
}

// Only the exact name in read mode goes through the mapping; an empty archive cannot be
// mapped and opens as an ordinary empty file.
TEST_F(FileLayer, OtherNamesWritesAndEmptyArchivesAreOrdinaryFiles) {
    write_file("Assets.dat", "abc");
    File plain("Assets.dat", "r");
    ASSERT_TRUE(plain.is_open());
    EXPECT_FALSE(plain.is_memory_stream());
    File dotted("././Assets.dat", "r");
    EXPECT_FALSE(dotted.is_memory_stream());


    write_file("Assets.dat", "");
    File empty("./Assets.dat", "r");
    ASSERT_TRUE(empty.is_open());
    EXPECT_FALSE(empty.is_memory_stream());
    EXPECT_EQ(empty.size(), 0u);
}

TEST_F(FileLayer, MissingFilesAndFoldersStayClosed) {
    mkdir("folder", 0755);
    for (const char* name : {"missing.txt", "./Assets.dat", "folder", ""}) {
        File file(name, "r");
        EXPECT_FALSE(file.is_open()) << name;
        EXPECT_EQ(file.flags() & File::kClosed, File::kClosed) << name;
        char x[4];
        EXPECT_EQ(file.read(x, 4), 0u) << name;
        EXPECT_FALSE(file.seek(0, 0)) << name;
        EXPECT_EQ(file.tell(), 0u) << name;
    }
}

// A FIFO, a device or a folder in place of a file is refused at once; none is waited on.
TEST_F(FileLayer, FifosDevicesAndFoldersAreRefusedWithoutBlocking) {
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_EQ(mkfifo("Assets.dat", 0644), 0);
    mkdir("folder", 0755);
    for (const char* name : {"pipe", "./Assets.dat", "/dev/zero", "folder"}) {
        SCOPED_TRACE(name);
        const std::string fifo = name[0] == '/' ? "pipe" : name;
        EXPECT_TRUE(returns_without_blocking([&] {
            File file(name, "r");
            EXPECT_FALSE(file.is_open());
        }, fifo));
        EXPECT_TRUE(returns_without_blocking([&] {
            std::string text;
            EXPECT_FALSE(read_whole_file(name, text, true));
        }, fifo));
        EXPECT_TRUE(returns_without_blocking([&] { EXPECT_EQ(map_asset_file(name).base, nullptr); }, fifo));
    }
}

TEST_F(FileLayer, WrittenFileReadsBackAndSizeKeepsThePosition) {
    {
        File out("data.bin", "w");
        ASSERT_TRUE(out.is_open());
        EXPECT_EQ(out.flags() & File::kWrite, File::kWrite);
        EXPECT_EQ(out.write("hello world", 11), 11u);
    }
    File in("data.bin", "r");
    ASSERT_TRUE(in.seek(6, 0));
    EXPECT_EQ(in.size(), 11u);
    EXPECT_EQ(in.tell(), 6u);
    char x[6] = {};
    EXPECT_EQ(in.read(x, 10), 5u);
    EXPECT_EQ(std::string(x), "world");
    EXPECT_EQ(in.write("x", 1), 0u);
    // Rewriting truncates.
    { File again("data.bin", "w"); }
    File empty("data.bin", "r");
    EXPECT_EQ(empty.size(), 0u);
}

// Names reach the file system as given: a backslash is part of the name, not a separator, and
// case is kept. Look-alike files beside the real one catch a conversion on reading; the folder's
// listing shows the name a write created.
TEST_F(FileLayer, NamesAreNotConverted) {
    mkdir("a", 0755);
    write_file("a/b.txt", "slashed");
    write_file("a\\b.txt", "as named");
    write_file("mixed.txt", "lower case");
    write_file("Mixed.TXT", "mixed case");
    for (const char* name : {"a\\b.txt", "Mixed.TXT"}) {
        File file(name, "r");
        ASSERT_TRUE(file.is_open()) << name;
        char bytes[16] = {};
        file.read(bytes, sizeof bytes - 1);
        EXPECT_STREQ(bytes, name[0] == 'a' ? "as named" : "mixed case") << name;
    }

    auto entries = [] {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator("."))
            out.insert(e.path().lexically_relative(".").string());
        return out;
    };
    const std::set<std::string> before = entries();
    {
        File out("Out\\Name.TXT", "w");
        ASSERT_TRUE(out.is_open());
        EXPECT_EQ(out.write("w", 1), 1u);
    }
    std::set<std::string> added;
    for (const std::string& e : entries()) {
        if (before.count(e) == 0) added.insert(e);
    }
    EXPECT_EQ(added, std::set<std::string>{"Out\\Name.TXT"});
}

TEST_F(FileLayer, ReadWholeFileInBinaryAndTextModes) {
    write_file("text.txt", std::string("ab\0c", 4));
    std::string binary;
    ASSERT_TRUE(read_whole_file("text.txt", binary, true));
    EXPECT_EQ(binary, std::string("ab\0c", 4));
    std::string text;
    ASSERT_TRUE(read_whole_file("text.txt", text, false));
    EXPECT_EQ(text, std::string("ab\0c\0", 5));

    write_file("Assets.dat", "mapped");
    std::string archive;
    ASSERT_TRUE(read_whole_file("./Assets.dat", archive, true));
    EXPECT_EQ(archive, "mapped");

    RuntimeString runtime_text;
    ASSERT_TRUE(read_whole_file(RuntimeString("text.txt"), runtime_text, false));
    EXPECT_EQ(runtime_text.length(), 5u);
    EXPECT_EQ(std::string(runtime_text.data(), 5), std::string("ab\0c\0", 5));

    std::string missing = "kept";
    EXPECT_FALSE(read_whole_file("missing.txt", missing, true));
}

// A file whose size promises more than a read delivers is a failed read, not a whole file.
// Kernel attribute files report a size of a page and hold a few bytes: a ready-made short read.
TEST_F(FileLayer, ShortReadIsAFailure) {
    const char* name = "/sys/devices/system/cpu/online";
    File probe(name, "r");
    if (!probe.is_open() || probe.size() <= 64) GTEST_SKIP() << "no short-reading file here";
    probe.close();
    std::string text;
    EXPECT_FALSE(read_whole_file(name, text, false));
}

TEST_F(FileLayer, FullPathIsAbsoluteAndCutToTheCapacity) {
    std::string expected = folder_.path() + "/waitlog.txt";
    char buffer[260];
    EXPECT_EQ(get_full_path("./waitlog.txt", sizeof buffer, buffer), expected.size());
    EXPECT_EQ(std::string(buffer), expected);
    char small[8];
    EXPECT_EQ(get_full_path("waitlog.txt", sizeof small, small), expected.size());
    EXPECT_EQ(std::string(small), expected.substr(0, 7));
}
