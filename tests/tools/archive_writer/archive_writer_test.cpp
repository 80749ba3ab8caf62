#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "stb_image.h"
#include "stb_image_write.h"
#include "support/scratch_folder.h"
#include "tools/archive_writer/archive_writer.h"
#include "tools/archive_writer/shader_assembly.h"

#include <mojoshader.h>

using archive_writer::ArchiveWriter;
using archive_writer::Bytes;
using archive_writer::ImageItem;

namespace {

uint32_t u32_at(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

int16_t i16_at(const Bytes& b, size_t at) { return int16_t(uint16_t(b[at] | b[at + 1] << 8)); }

float f32_at(const Bytes& b, size_t at) {
    uint32_t v = u32_at(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

Bytes inflate(const Bytes& packed, size_t size) {
    Bytes out(size);
    int n = stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), int(size),
                                    reinterpret_cast<const char*>(packed.data()), int(packed.size()));
    out.resize(n < 0 ? 0 : size_t(n));
    return out;
}

ImageItem sample_image() {
    ImageItem image;
    image.width = 20;
    image.height = 10;
    image.rect_x = 3;
    image.rect_y = 2;
    image.rect_width = 2;
    image.rect_height = 1;
    image.hot_x = 10.5f;
    image.hot_y = -1.25f;
    image.points = {{1, 2}, {3.5f, -4}, {5, 6}};
    image.format = 0;
    image.repeat = true;
    image.pixels = {10, 20, 30, 255, 40, 50, 60, 128};
    return image;
}

}  // namespace

// Every field of an image record at its place, and pixels that inflate back.
TEST(ArchiveWriter, ImageRecordLaysOutEveryField) {
    Bytes r = archive_writer::encode_image(sample_image());
    EXPECT_EQ(i16_at(r, 0), 20);
    EXPECT_EQ(i16_at(r, 2), 10);
    EXPECT_EQ(i16_at(r, 4), 2);  // texture size defaults to the rectangle
    EXPECT_EQ(i16_at(r, 6), 1);
    EXPECT_EQ(i16_at(r, 8), 3);  // left, top, right, bottom
    EXPECT_EQ(i16_at(r, 10), 2);
    EXPECT_EQ(i16_at(r, 12), 5);
    EXPECT_EQ(i16_at(r, 14), 3);
    EXPECT_EQ(f32_at(r, 16), 10.5f);
    EXPECT_EQ(f32_at(r, 20), -1.25f);
    ASSERT_EQ(r[24], 3);
    EXPECT_EQ(f32_at(r, 25 + 8 + 0), 3.5f);
    EXPECT_EQ(f32_at(r, 25 + 8 + 4), -4.0f);
    const size_t tail = 25 + 8 * 3;
    EXPECT_EQ(r[tail], 0x80);  // repeat bit over format 0
    uint32_t length = u32_at(r, tail + 1);
    EXPECT_EQ(u32_at(r, tail + 5), 8u);
    ASSERT_EQ(r.size(), tail + 5 + length);
    Bytes packed(r.begin() + tail + 9, r.end());
    EXPECT_EQ(inflate(packed, 8), sample_image().pixels);
}

TEST(ArchiveWriter, RefusesWhatTheFormatCannotHold) {
    ImageItem too_many;
    too_many.points.resize(13);
    EXPECT_THROW(archive_writer::encode_image(too_many), std::invalid_argument);
    ImageItem bad_format;
    bad_format.format = 128;
    EXPECT_THROW(archive_writer::encode_image(bad_format), std::invalid_argument);
    ArchiveWriter writer;
    EXPECT_THROW(writer.set_image(10256, ImageItem{}), std::out_of_range);
    EXPECT_THROW(writer.set_sound(267, {}), std::out_of_range);
    EXPECT_THROW(writer.set_shader(19, {}, {}), std::out_of_range);
}

// Each table entry holds the item's absolute offset and its length; items follow one another
// in kind and index order; unset items are the smallest valid ones.
TEST(ArchiveWriter, HeaderEntriesHoldOffsetsAndLengths) {
    ArchiveWriter writer;
    writer.set_image(1, sample_image());
    writer.set_sound(2, {1, 2, 3, 4, 5});
    Bytes a = writer.build();
    ASSERT_GE(a.size(), 84360u);
    const uint32_t empty_image = 34, empty_shader = 8;
    EXPECT_EQ(u32_at(a, 0), 84360u);
    EXPECT_EQ(u32_at(a, 4), empty_image);
    EXPECT_EQ(u32_at(a, 8), 84360u + empty_image);
    EXPECT_EQ(u32_at(a, 12), archive_writer::encode_image(sample_image()).size());
    uint32_t images_end = u32_at(a, 84336);
    EXPECT_EQ(u32_at(a, 82048), images_end);           // sound 0 starts the sound block
    EXPECT_EQ(u32_at(a, 82048 + 2 * 8 + 4), 5u);       // sound 2's length
    uint32_t sounds_end = u32_at(a, 84340);
    EXPECT_EQ(sounds_end, images_end + 5);
    EXPECT_EQ(u32_at(a, 84344), sounds_end);           // kind 2 is empty
    EXPECT_EQ(u32_at(a, 84184), sounds_end);           // shader 0
    EXPECT_EQ(u32_at(a, 84348), sounds_end + 19 * empty_shader);
    EXPECT_EQ(u32_at(a, 84352), a.size());
    EXPECT_EQ(u32_at(a, 84356), a.size());
}

// Writer and runtime reader agree for every item kind.
TEST(ArchiveWriter, RuntimeReaderFindsEveryKindOfItem) {
    ScratchFolder folder;
    forget_asset_archive_for_tests();
    ArchiveWriter writer;
    writer.set_image(10255, sample_image());
    Bytes sound = {'R', 'I', 'F', 'F', 0, 1, 2};
    writer.set_sound(100, sound);
    writer.set_shader(18, {1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11, 12});
    std::string error;
    ASSERT_TRUE(writer.write("Assets.dat", &error)) << error;
    ASSERT_TRUE(check_asset_archive(kAssetArchiveName, &error)) << error;

    File file;
    ASSERT_TRUE(open_assets(file));
    Bytes record = archive_writer::encode_image(sample_image());
    Bytes got(record.size());
    ASSERT_TRUE(seek_asset(file, 10255, kAssetImage));
    ASSERT_EQ(file.read(got.data(), got.size()), got.size());
    EXPECT_EQ(got, record);
    EXPECT_EQ(asset_block_end(kAssetImage), asset_offset(10255, kAssetImage) + record.size());

    got.resize(sound.size());
    ASSERT_TRUE(seek_asset(file, 100, kAssetSound));
    ASSERT_EQ(file.read(got.data(), got.size()), got.size());
    EXPECT_EQ(got, sound);

    ASSERT_TRUE(seek_asset(file, 18, kAssetShader));
    uint8_t len[4];
    ASSERT_EQ(file.read(len, 4), 4u);
    EXPECT_EQ(len[0], 4);
    ASSERT_TRUE(file.seek(4, 1));
    ASSERT_EQ(file.read(len, 4), 4u);
    EXPECT_EQ(len[0], 8);
    EXPECT_EQ(file.tell() + 8, file.size());
    file.close();
    forget_asset_archive_for_tests();
}

// The command builds an archive from a manifest of PNG images, raw records, sounds and shaders.
TEST(ArchiveWriterCommand, WritesTheItemsOfAManifest) {
    ScratchFolder folder;
    const unsigned char rgba[2 * 1 * 4] = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_TRUE(stbi_write_png("pic.png", 2, 1, 4, rgba, 8));
    std::ofstream("snd.ogg", std::ios::binary) << "OggS";
    std::ofstream("vs.bin", std::ios::binary) << "VV";
    std::ofstream("ps.bin", std::ios::binary) << "PPP";
    {
        std::ofstream m("items.txt");
        m << "# fixture\n\nimage 7 pic.png 1 0.5 repeat\nsound 3 snd.ogg\nshader 2 vs.bin ps.bin\n";
    }
    std::string cmd = std::string(ARCHIVE_WRITER_EXE) + " out.dat " + folder.path() + "/items.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    std::ifstream in("out.dat", std::ios::binary);
    Bytes a((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(a.size(), 84360u);
    uint32_t image = u32_at(a, 7 * 8);
    EXPECT_EQ(i16_at(a, image), 2);
    EXPECT_EQ(f32_at(a, image + 16), 1.0f);
    EXPECT_EQ(f32_at(a, image + 20), 0.5f);
    EXPECT_EQ(a[image + 25], 0x80);
    uint32_t packed_len = u32_at(a, image + 26) - 4;
    Bytes packed(a.begin() + image + 34, a.begin() + image + 34 + packed_len);
    EXPECT_EQ(inflate(packed, 8), Bytes(rgba, rgba + 8));
    uint32_t sound = u32_at(a, 82048 + 3 * 8);
    EXPECT_EQ(std::string(a.begin() + sound, a.begin() + sound + 4), "OggS");
    uint32_t shader = u32_at(a, 84184 + 2 * 8);
    EXPECT_EQ(u32_at(a, shader), 2u);
    EXPECT_EQ(u32_at(a, shader + 6), 3u);

    std::ofstream("bad.txt") << "image 99999 pic.png 0 0\n";
    cmd = std::string(ARCHIVE_WRITER_EXE) + " bad.dat " + folder.path() + "/bad.txt 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(std::ifstream("bad.dat").good());
}

namespace {

const char* const kTintShader =
    "ps_2_0\n"
    "// constant $texture s0\n"
    "// constant $tint c1\n"
    "// constant $weights c2 3\n"
    "dcl t0.xy\n"
    "dcl_2d s0\n"
    "texld r0, t0, s0\n"
    "mul r0, r0, c1\n"
    "mov oC0, r0\n";

}  // namespace

// Assembled bytecode carries a constant table that MojoShader reads back with the declared
// names, register sets, registers and counts.
TEST(ShaderAssembly, DeclaredConstantsBecomeTheConstantTable) {
    Bytes bytecode;
    std::string error;
    ASSERT_TRUE(archive_writer::assemble_shader("tint.asm", kTintShader, bytecode, &error)) << error;
    const MOJOSHADER_parseData* parsed =
        MOJOSHADER_parse("glsl120", "main", bytecode.data(), unsigned(bytecode.size()), nullptr, 0, nullptr, 0,
                         nullptr, nullptr, nullptr);
    ASSERT_EQ(parsed->error_count, 0) << parsed->errors[0].error;
    ASSERT_EQ(parsed->symbol_count, 3);
    struct Want {
        const char* name;
        MOJOSHADER_symbolRegisterSet set;
        unsigned index, count;
    } want[] = {{"$texture", MOJOSHADER_SYMREGSET_SAMPLER, 0, 1},
                {"$tint", MOJOSHADER_SYMREGSET_FLOAT4, 1, 1},
                {"$weights", MOJOSHADER_SYMREGSET_FLOAT4, 2, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(parsed->symbols[i].name, want[i].name);
        EXPECT_EQ(parsed->symbols[i].register_set, want[i].set) << want[i].name;
        EXPECT_EQ(parsed->symbols[i].register_index, want[i].index) << want[i].name;
        EXPECT_EQ(parsed->symbols[i].register_count, want[i].count) << want[i].name;
    }
    MOJOSHADER_freeParseData(parsed);
}

TEST(ShaderAssembly, ErrorsNameTheFile) {
    Bytes bytecode;
    std::string error;
    EXPECT_FALSE(archive_writer::assemble_shader("bad.asm", "ps_2_0\nfrobnicate r0\n", bytecode, &error));
    EXPECT_EQ(error.rfind("bad.asm:", 0), 0u) << error;
    for (const char* declaration : {"// constant $x\n", "// constant $x q0\n", "// constant $x c\n",
                                    "// constant $x c1x\n", "// constant $x c1 0\n"}) {
        error.clear();
        EXPECT_FALSE(archive_writer::assemble_shader("decl.asm", std::string("ps_2_0\n") + declaration, bytecode,
                                                     &error))
            << declaration;
        EXPECT_NE(error.find("decl.asm: line 2"), std::string::npos) << error;
    }
}

TEST(ArchiveWriterCommand, AssemblesShaderSources) {
    ScratchFolder folder;
    std::ofstream("tint.asm") << kTintShader;
    std::ofstream("plain.vs.asm") << "vs_2_0\ndcl_position v0\nmov oPos, v0\n";
    std::ofstream("items.txt") << "shader-asm 4 plain.vs.asm tint.asm\n";
    std::string cmd = std::string(ARCHIVE_WRITER_EXE) + " out.dat " + folder.path() + "/items.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in("out.dat", std::ios::binary);
    Bytes a((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint32_t shader = u32_at(a, 84184 + 4 * 8);
    uint32_t vs_len = u32_at(a, shader);
    EXPECT_EQ(u32_at(a, shader + 4), 0xFFFE0200u);  // vs_2_0 version token
    uint32_t ps_len = u32_at(a, shader + 4 + vs_len);
    EXPECT_EQ(u32_at(a, shader + 8 + vs_len), 0xFFFF0200u);  // ps_2_0 version token
    EXPECT_EQ(shader + 8 + vs_len + ps_len, u32_at(a, 84184 + 5 * 8));

    std::ofstream("broken.asm") << "ps_2_0\nfrobnicate\n";
    std::ofstream("bad.txt") << "shader-asm 4 plain.vs.asm broken.asm\n";
    cmd = std::string(ARCHIVE_WRITER_EXE) + " bad.dat " + folder.path() + "/bad.txt 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
}
