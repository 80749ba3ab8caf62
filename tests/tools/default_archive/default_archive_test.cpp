// The default archive as the runtime reads it: the archive check, every image record, every
// sound through the sound bank, and the constant tables of the shader pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "outsrc/audio/sound_table.h"
#include "platform/audio/asset_sound_archive.h"
#include "platform/audio/decoder.h"
#include "platform/audio/media.h"
#include "platform/files/asset_archive.h"
#include "platform/images/image_bank.h"
#include "platform/render/shaders.h"
#include "support/scratch_folder.h"
#include "tools/default_archive/default_archive.h"
#include "tools/default_archive/frame_sizes.h"
#include "tools/default_archive/placeholder_images.h"
#include "tools/default_archive/tileset_images.h"
#include "tools/default_archive/placeholder_sounds.h"

namespace {

using archive_writer::Bytes;

const Bytes& archive() {
    static const Bytes bytes = [] {
        archive_writer::ArchiveWriter writer;
        default_archive::fill_default_archive(writer, game_sounds::rows(), 6);
        return writer.build();
    }();
    return bytes;
}

uint32_t u32_at(const Bytes& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}
uint32_t item_offset(uint32_t kind, uint32_t index) {
    static const uint32_t table_start[6] = {0, 82048, 84184, 84184, 84336, 84336};
    return u32_at(archive(), table_start[kind] + index * 8);
}
uint32_t item_end(uint32_t kind, uint32_t index) {
    if (index + 1 < kAssetCounts[kind]) return item_offset(kind, index + 1);
    return u32_at(archive(), kAssetTableBytes + kind * 4);
}

class DefaultArchive : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream out("Assets.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(archive().data()), std::streamsize(archive().size()));
        out.close();
        forget_asset_archive_for_tests();
    }
    void TearDown() override { forget_asset_archive_for_tests(); }
    ScratchFolder folder_;
};

TEST_F(DefaultArchive, PassesTheRuntimeArchiveCheck) {
    std::string message;
    EXPECT_TRUE(check_asset_archive(kAssetArchiveName, &message)) << message;
    // Items of each kind lie one after another in index order, inside their kind's block.
    for (uint32_t kind : {0u, 1u, 3u}) {
        for (uint32_t i = 0; i < kAssetCounts[kind]; ++i) {
            ASSERT_LT(item_offset(kind, i), item_end(kind, i)) << "kind " << kind << " item " << i;
            ASSERT_EQ(asset_offset(i, kind), item_offset(kind, i));
        }
    }
    EXPECT_EQ(asset_block_end(kAssetShader), archive().size());
}

TEST_F(DefaultArchive, IsTheSameWhateverTheThreadCount) {
    archive_writer::ArchiveWriter writer;
    default_archive::fill_default_archive(writer, game_sounds::rows(), 2);
    EXPECT_TRUE(writer.build() == archive());
}

uint32_t pixel_at(const render::Image& im, int x, int y) {
    const uint8_t* p = &im.pixels[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Decodes image `id` of the archive into `image`; the reason it failed, empty when it did not.
std::string decode_image(uint32_t id, render::Image* image) {
    uint32_t at = item_offset(kAssetImage, id);
    return render::decode_image_record(&archive()[at], item_end(kAssetImage, id) - at, image);
}

TEST_F(DefaultArchive, EveryImageDecodesToItsPlaceholder) {
    const std::vector<default_archive::PlaceholderShape> shapes =
        default_archive::game_placeholder_shapes(default_archive::kImageCount);
    uint32_t previous_fill = 0, resized = 0;
    std::set<uint32_t> fills;
    for (uint32_t id = 0; id < default_archive::kImageCount; ++id) {
        if (id == default_archive::kRockTilesetImage || id == default_archive::kEarthTilesetImage) {
            continue;  // the terrain tilesets draw their tiles' outlines (below)
        }
        render::Image image;
        ASSERT_EQ(decode_image(id, &image), "") << "image " << id;
        const default_archive::PlaceholderShape& shape = shapes[id];
        ASSERT_EQ(image.width, shape.width) << id;
        ASSERT_EQ(image.height, shape.height) << id;
        ASSERT_EQ(image.format, 0u) << id;
        ASSERT_EQ(image.hotspot_x, shape.hot_x) << id;
        ASSERT_EQ(image.hotspot_y, shape.hot_y) << id;
        ASSERT_EQ(image.pixel_bytes, size_t(shape.width) * size_t(shape.height) * 4) << id;
        resized += shape.width != default_archive::kPlaceholderSize || shape.height != default_archive::kPlaceholderSize;
        uint32_t fill = pixel_at(image, 1, 1);
        default_archive::Rgb rgb = default_archive::placeholder_colour(id);
        ASSERT_EQ(fill, rgb.r | rgb.g << 8 | rgb.b << 16 | 0xFF000000u) << id;
        ASSERT_NE(fill, previous_fill) << "images " << id - 1 << " and " << id << " look alike";
        ASSERT_NE(pixel_at(image, 0, 1), fill) << "no border on image " << id;
        // The pixel at the hot spot (or just above and left of it, on a pixel corner) is marked.
        int mx = int(std::ceil(shape.hot_x)) - 1, my = int(std::ceil(shape.hot_y)) - 1;
        ASSERT_EQ(pixel_at(image, std::max(mx, 0), std::max(my, 0)), 0xFFFFFFFFu) << "no hot spot mark on image " << id;
        previous_fill = fill;
        fills.insert(fill);
    }
    EXPECT_GT(fills.size(), 1000u);  // colours spread, not a handful repeated
    EXPECT_GT(resized, 50u);         // the props' images took their frames' sizes
}

// Each terrain tile shows its collision outline: inside filled, outside clear, rock and earth
// in different colours. Tile t sits at column t mod 8, row t div 8.
TEST_F(DefaultArchive, TerrainTilesetsDrawEachTilesCollisionOutline) {
    struct Case {
        uint32_t image;
        int tile, x, y;  // a pixel of the tile
        bool filled;
    } cases[] = {
        {default_archive::kRockTilesetImage, 4, 16, 16, true},    // the whole square
        {default_archive::kRockTilesetImage, 9, 3, 3, false},     // the wedge's empty top left
        {default_archive::kRockTilesetImage, 9, 30, 30, true},    // and its foot
        {default_archive::kRockTilesetImage, 13, 16, 0, false},   // the top lip's 2-pixel gap
        {default_archive::kRockTilesetImage, 13, 16, 3, true},
        {default_archive::kRockTilesetImage, 56, 31, 28, false},  // the low step's right gap
        {default_archive::kEarthTilesetImage, 17, 4, 16, true},   // the post, 8 pixels wide
        {default_archive::kEarthTilesetImage, 17, 20, 16, false},
        {default_archive::kEarthTilesetImage, 23, 16, 16, true},
    };
    uint32_t rock_fill = 0, earth_fill = 0;
    for (const Case& c : cases) {
        render::Image image;
        ASSERT_EQ(decode_image(c.image, &image), "");
        ASSERT_EQ(image.width, 256);
        const uint32_t px = pixel_at(image, (c.tile % 8) * 32 + c.x, (c.tile / 8) * 32 + c.y);
        EXPECT_EQ(px >> 24, c.filled ? 255u : 0u) << "image " << c.image << " tile " << c.tile;
        if (c.tile == 4) rock_fill = px;
        if (c.tile == 23) earth_fill = px;
    }
    EXPECT_NE(rock_fill, earth_fill);
}

// Images whose size the game's tables fix, worked out by hand from the prop configurations.
TEST_F(DefaultArchive, PropImagesTakeTheSizeAndOriginOfTheirFrame) {
    struct Case {
        uint32_t id;
        int width, height;
        float hot_x, hot_y;
    } cases[] = {
        {9598, 26, 37, 13.0f, 18.5f},  // Skull frame 4, started at -26 x 37
        {9594, 12, 10, 5.0f, 5.0f},    // Skull frame 0 at -12 x 10, origin 5/12 in from the left
        {4817, 11, 17, 5.5f, 8.5f},    // Scenery 45: "Default" frame 15, mirrored 11 x 17
        {8770, 42, 53, 21.0f, 26.5f},  // Lava 1: "Default" frame 15, its box spans the width
        {9729, 38, 64, 19.0f, 32.0f},  // a secret wall's "W14" frame 0, its box the full height
        {5526, 32, 32, 16.0f, 16.0f},  // a tiled background: its rectangle is not its image
        {5125, 32, 32, 16.0f, 16.0f},  // no table names it
        {0, 40, 40, 20.0f, 20.0f},     // Narling "Idle0" frame 0, first started at -40 x 40
        {118, 50, 50, 25.0f, 25.0f},   // Narling "Sleep" frame 0, started at -50 x 50
        {2154, 125, 79, 62.5f, 39.5f}, // the cart switch's "Off" frame at 125 x 79
        {4746, 455, 148, 227.5f, 74.0f},  // scenery prop 1: "Tline" frame 3 at -455 x 148
        {8976, 150, 52, 75.0f, 26.0f},    // door 1: "Default" frame 2 at 150 x 52
        {4551, 202, 55, 101.0f, 27.5f},   // wall decal 1: "Cracks" frame 2 at -202 x 55
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.id));
        render::Image image;
        ASSERT_EQ(decode_image(c.id, &image), "");
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.hotspot_x, c.hot_x);
        EXPECT_EQ(image.hotspot_y, c.hot_y);
    }
}

TEST_F(DefaultArchive, EverySoundDecodesToItsListedLength) {
    std::span<const SoundRow> rows = game_sounds::rows();
    ASSERT_EQ(rows.size(), 267u);
    AssetSoundArchive sound_archive;
    SoundBankSource source{game_sounds::table(), &sound_archive};
    Media media;
    media.output_mode = AudioOutputMode::manual;
    media.load_sound_bank(source);
    ASSERT_EQ(media.sounds.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(i));
        auto* sound = dynamic_cast<PreloadedSound*>(media.sounds[i].get());
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->count, rows[i].length);
        EXPECT_EQ(sound->sample_rate, rows[i].sample_rate);
        EXPECT_EQ(sound->channels, rows[i].channels);
        EXPECT_LE(item_end(kAssetSound, uint32_t(i)) - item_offset(kAssetSound, uint32_t(i)), rows[i].size);
        // Quiet but not silent.
        int16_t peak = 0;
        for (uint32_t k = 0; k < sound->count; ++k) peak = std::max<int16_t>(peak, int16_t(std::abs(sound->pcm[k])));
        EXPECT_GT(peak, 1000);
        EXPECT_LT(peak, 6000);
    }
    media.shutdown();
}

// The path of the long sounds: a decoder over the sound's window of the archive file, read to its
// end, then rewound as a looping stream is.
TEST_F(DefaultArchive, EverySoundStreamsToItsLengthAndRewinds) {
    std::span<const SoundRow> rows = game_sounds::rows();
    AssetSoundArchive sound_archive;
    std::vector<int16_t> pcm;
    for (uint32_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(i));
        const SoundRow& row = rows[i];
        auto decoder = open_sound_decoder(sound_archive.open_window(sound_archive.sound_offset(i), row.size),
                                          row.format, row.size);
        ASSERT_NE(decoder, nullptr);
        decoder->compute_length();
        EXPECT_EQ(decoder->length, row.length);
        pcm.assign(row.length + 4096, 0);
        uint32_t total = 0;
        while (uint32_t n = decoder->read(pcm.data() + total, std::min<uint32_t>(4096, uint32_t(pcm.size()) - total)))
            total += n;
        ASSERT_EQ(total, row.length);
        std::vector<int16_t> first(pcm.begin(), pcm.begin() + 64);
        decoder->seek_samples(0);
        ASSERT_EQ(decoder->read(pcm.data(), 64), 64u);
        EXPECT_TRUE(std::equal(first.begin(), first.end(), pcm.begin()));
    }
}

// The game's bank over the default archive, played through the audio device as the game plays
// it (SDL's dummy driver in tests, which mixes in real time).
class DefaultArchiveBank : public DefaultArchive {
protected:
    void TearDown() override {
        media.shutdown();
        DefaultArchive::TearDown();
    }
    void load(uint64_t preload_budget) {
        source_ = SoundBankSource{game_sounds::table(), &sound_archive_, preload_budget};
        media.load_sound_bank(source_);
    }
    // Plays the row by its name in upper case (look-up ignores case) and waits, boundedly, until
    // the mixer has taken samples of it: the sample's position moves on from 0.
    void play_into_mixer(uint32_t row) {
        std::string name = game_sounds::names()[row];
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        SCOPED_TRACE("row " + std::to_string(row) + " " + name);
        int channel = media.play_by_name(name, false, true, 0, "probe", 0);
        ASSERT_GE(channel, 0);
        EXPECT_EQ(media.channels[channel].sound_index, row);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (media.channels[channel].get_position() == 0 && std::chrono::steady_clock::now() < end) {
            media.update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_GT(media.channels[channel].get_position(), 0) << "no samples reached the mixer";
        EXPECT_TRUE(media.is_tag_playing("probe"));
        media.stop("probe");
    }

    Media media;

private:
    AssetSoundArchive sound_archive_;
    SoundBankSource source_;
};

TEST_F(DefaultArchiveBank, FirstMiddleAndLastRowsPlayByName) {
    load(SoundBankSource{}.preload_budget);
    ASSERT_EQ(media.sounds.size(), 267u);
    // Short placeholders: under the game's budget every row is preloaded.
    for (uint32_t i = 0; i < 267; ++i)
        ASSERT_NE(dynamic_cast<PreloadedSound*>(media.sounds[i].get()), nullptr) << "row " << i;
    for (uint32_t row : {0u, 133u, 266u}) play_into_mixer(row);
}

TEST_F(DefaultArchiveBank, TheLongestRowsStreamUnderASmallerBudgetAndPlayByName) {
    // A budget that rows 0 to 239 stay below and row 240 reaches, as the full-length bank's does.
    std::span<const SoundRow> rows = game_sounds::rows();
    uint64_t below = 0;
    for (uint32_t i = 0; i < 240; ++i) below += uint64_t(rows[i].length) * 2;
    load(below + 1);
    for (uint32_t i = 0; i < 267; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        auto* streamed = dynamic_cast<StreamedSound*>(media.sounds[i].get());
        EXPECT_EQ(streamed != nullptr, i >= 240);
        if (streamed) {
            EXPECT_EQ(streamed->format, 2u) << "a streamed row that is not Ogg Vorbis";
        }
    }
    for (uint32_t row : {240u, 266u}) play_into_mixer(row);
}

TEST(PlaceholderSound, RefusesAnUnknownFormatAndATableSizeTooSmall) {
    SoundRow row{1, 1, 0, 44100, 1000, 0};
    EXPECT_EQ(default_archive::placeholder_sound(0, row).size(), 44u + 2000u);
    row.size = 3000;  // padded to the table's size
    EXPECT_EQ(default_archive::placeholder_sound(0, row).size(), 3000u);
    row.size = 100;
    EXPECT_THROW(default_archive::placeholder_sound(0, row), std::length_error);
    row.format = 3;
    row.size = 0;
    EXPECT_THROW(default_archive::placeholder_sound(0, row), std::invalid_argument);
}

TEST_F(DefaultArchive, ShaderConstantTablesNameExactlyTheLookedUpInputs) {
    for (int asset = 0; asset < render::kShaderCount; ++asset) {
        SCOPED_TRACE("shader " + std::to_string(asset));
        uint32_t at = item_offset(kAssetShader, uint32_t(asset));
        const uint8_t *vs, *ps;
        size_t vs_len, ps_len;
        ASSERT_TRUE(render::split_shader_item(&archive()[at], item_end(kAssetShader, uint32_t(asset)) - at, &vs,
                                              &vs_len, &ps, &ps_len));
        ASSERT_GT(vs_len, 0u);
        ASSERT_TRUE(render::parse_constant_table(ps, ps_len));
        std::multiset<std::string> names;
        for (const auto& c : render::constant_list()) names.insert(c.name.substr(1));
        uint32_t flags = render::shader(asset).flags;
        std::multiset<std::string> want(render::shader_input_names(asset).begin(),
                                        render::shader_input_names(asset).end());
        want.insert("texture");
        if (flags & render::kTakesTextureSize) want.insert("texture_size");
        // The background inputs are there only where the effect reads them.
        for (const char* optional : {"background_texture", "backtex_offset"}) {
            if ((flags & render::kReadsBackground) && names.count(optional)) want.insert(optional);
        }
        EXPECT_EQ(names, want);
    }
}

}  // namespace
