#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "support/scratch_folder.h"
#include "tools/archive_writer/archive_writer.h"

using archive_writer::ArchiveWriter;
using archive_writer::Bytes;

namespace {

void save(const Bytes& bytes, const char* name = "Assets.dat") {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

uint32_t u32_at(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

void put_u32_at(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// A small archive: one sound and one shader with known bytes, everything else defaulted.
Bytes small_archive() {
    ArchiveWriter writer;
    writer.set_sound(0, {1, 2, 3});
    writer.set_sound(266, {9, 8, 7, 6});
    writer.set_shader(5, {0xAA, 0xBB}, {0xCC});
    return writer.build();
}

class AssetArchive : public ::testing::Test {
protected:
    void SetUp() override { forget_asset_archive_for_tests(); }
    void TearDown() override { forget_asset_archive_for_tests(); }
    ScratchFolder folder_;
};

Bytes read_at(File& file, uint64_t count) {
    Bytes out(count);
    out.resize(file.read(out.data(), count));
    return out;
}

}  // namespace

TEST_F(AssetArchive, OffsetsAndBlockEndsLocateTheWrittenItems) {
    Bytes archive = small_archive();
    save(archive);
    uint32_t sound0 = asset_offset(0, kAssetSound);
    uint32_t sound266 = asset_offset(266, kAssetSound);
    ASSERT_GE(sound0, kAssetHeaderBytes);
    EXPECT_EQ(Bytes(archive.begin() + sound0, archive.begin() + sound0 + 3), (Bytes{1, 2, 3}));
    // The block ends are absolute: the image block ends where the sounds start, the sound
    // block just after the last sound's bytes.
    EXPECT_EQ(asset_block_end(kAssetImage), sound0);
    EXPECT_EQ(asset_block_end(kAssetSound), sound266 + 4);
    EXPECT_EQ(asset_offset(0, kAssetShader), asset_block_end(kAssetSound));
    EXPECT_EQ(asset_block_end(kAssetShader), archive.size());
    EXPECT_EQ(asset_offset(0, kAssetImage), kAssetHeaderBytes);

    File file;
    ASSERT_TRUE(open_assets(file));
    ASSERT_TRUE(seek_asset(file, 5, kAssetShader));
    EXPECT_EQ(read_at(file, 11), (Bytes{2, 0, 0, 0, 0xAA, 0xBB, 1, 0, 0, 0, 0xCC}));
}

// Indices beyond a kind's table and the empty kinds answer 0 / false instead of reading
// past the tables.
TEST_F(AssetArchive, OutOfTableIndicesGiveNothing) {
    save(small_archive());
    File file;
    ASSERT_TRUE(open_assets(file));
    struct Case {
        uint32_t index, kind;
    } cases[] = {{10256, kAssetImage}, {267, kAssetSound}, {0, 2}, {19, kAssetShader}, {0, 4}, {0, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(asset_offset(c.index, c.kind), 0u) << c.index << " " << c.kind;
        EXPECT_FALSE(seek_asset(file, c.index, c.kind)) << c.index << " " << c.kind;
    }
    EXPECT_EQ(asset_block_end(6), 0u);
}

// The header comes from offset 0 even when the caller's file sits elsewhere, and seek_asset
// leaves the file at the item.
TEST_F(AssetArchive, HeaderIsReadFromTheStartWhateverThePosition) {
    save(small_archive());
    File file;
    ASSERT_TRUE(open_assets(file));
    ASSERT_TRUE(file.seek(1000, 0));
    ASSERT_TRUE(seek_asset(file, 0, kAssetSound));
    EXPECT_EQ(read_at(file, 3), (Bytes{1, 2, 3}));
}

// Once read, the header is kept: later look-ups need no file. A failed read is not kept: the
// archive is looked at again when it appears.
TEST_F(AssetArchive, HeaderIsReadOnceAndAFailedReadIsRetried) {
    EXPECT_EQ(asset_offset(0, kAssetSound), 0u);
    Bytes truncated = small_archive();
    truncated.resize(kAssetHeaderBytes - 1);
    save(truncated);
    forget_mapped_files_for_tests();
    EXPECT_EQ(asset_offset(0, kAssetSound), 0u);
    File short_file;
    ASSERT_TRUE(open_assets(short_file));
    EXPECT_FALSE(seek_asset(short_file, 0, kAssetSound));

    Bytes archive = small_archive();
    save(archive);
    forget_mapped_files_for_tests();
    uint32_t offset = asset_offset(0, kAssetSound);
    EXPECT_EQ(offset, u32_at(archive, 82048));
    std::remove("Assets.dat");
    EXPECT_EQ(asset_offset(0, kAssetSound), offset);
}

TEST_F(AssetArchive, ItemBeyondTheFileIsNotReached) {
    Bytes archive = small_archive();
    put_u32_at(archive, 84184 + 5 * 8, uint32_t(archive.size() + 10));
    save(archive);
    File file;
    ASSERT_TRUE(open_assets(file));
    EXPECT_FALSE(seek_asset(file, 5, kAssetShader));
    EXPECT_EQ(read_at(file, 4).size(), 0u);
}

// Missing, short and damaged archives are refused with a message naming the file.
TEST_F(AssetArchive, CheckRefusesMissingTruncatedAndCorruptedArchives) {
    const Bytes good = small_archive();
    const uint32_t size = uint32_t(good.size());
    struct Case {
        const char* what;
        int64_t truncate_to;  // -1 keeps the size; -2 leaves no file at all
        size_t patch_at;      // 0: no patch
        uint32_t patch_value;
        const char* message;
    } cases[] = {
        {"missing", -2, 0, 0, "Could not open"},
        {"empty", 0, 0, 0, "shorter than its header"},
        {"shorter than the header", kAssetHeaderBytes - 1, 0, 0, "shorter than its header"},
        {"image block end beyond the file", -1, 84336, size + 1, "block end beyond"},
        {"empty kind's end beyond the file", -1, 84336 + 16, size + 1, "block end beyond"},
        {"image past its block end", -1, 8 * 7, u32_at(good, 84336) + 1, "offset outside"},
        {"sound past its block end", -1, 82048 + 8 * 3, u32_at(good, 84340) + 1, "offset outside"},
        {"shader beyond the file", -1, 84184, size + 1, "offset outside"},
        {"item inside the header", -1, 82048, 100, "offset outside"},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        if (c.patch_at) put_u32_at(bytes, c.patch_at, c.patch_value);
        if (c.truncate_to >= 0) bytes.resize(size_t(c.truncate_to));
        std::remove("Assets.dat");
        if (c.truncate_to != -2) save(bytes);
        forget_mapped_files_for_tests();
        std::string message;
        EXPECT_FALSE(check_asset_archive(kAssetArchiveName, &message)) << c.what;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(folder_.path() + "/Assets.dat"), std::string::npos) << message;
    }
    save(good);
    forget_mapped_files_for_tests();
    std::string message;
    EXPECT_TRUE(check_asset_archive(kAssetArchiveName, &message)) << message;
}
