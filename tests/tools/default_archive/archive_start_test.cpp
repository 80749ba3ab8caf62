// The game's start-up reads of the default archive: every shader pair and every image come from
// "./Assets.dat", and images draw as their placeholders with the hot spot where they are drawn.
#include <gtest/gtest.h>

#include "platform/files/asset_archive.h"
#include "platform/images/image_bank.h"
#include "platform/render/shaders.h"
#include "platform/render/render_fixture.h"
#include "support/scratch_folder.h"
#include "tools/default_archive/default_archive.h"
#include "tools/default_archive/frame_sizes.h"
#include "tools/default_archive/placeholder_images.h"
#include "outsrc/audio/sound_table.h"

using namespace render;
using namespace render_test;

namespace {

class DefaultArchiveStart : public RenderTest {
protected:
    void TearDown() override {
        RenderTest::TearDown();
        forget_asset_archive_for_tests();
    }
    ScratchFolder folder_;
};

TEST_F(DefaultArchiveStart, ShadersAndImagesLoadFromTheArchiveFile) {
    archive_writer::ArchiveWriter writer;
    default_archive::fill_default_archive(writer, game_sounds::rows(), 6);
    std::string error;
    ASSERT_TRUE(writer.write("./Assets.dat", &error)) << error;
    forget_asset_archive_for_tests();
    set_image_source(nullptr);
    set_shader_source(nullptr);
    restart(640, 360, true);
    for (int asset = 0; asset < kShaderCount; ++asset) EXPECT_FALSE(shader(asset).failed) << asset;
    EXPECT_TRUE(g_boxes.empty()) << g_boxes.front();

    preload_image_bank();
    EXPECT_TRUE(logged("Preloaded images: 10256"));
    EXPECT_FALSE(logged("Could not load image"));
    // Four images no table sizes (32 x 32), spread over the bank.
    const std::vector<default_archive::PlaceholderShape> shapes =
        default_archive::game_placeholder_shapes(10256);
    const default_archive::PlaceholderShape plain = default_archive::default_shape();
    auto unsized_from = [&](uint32_t id) {
        while (id < shapes.size() && !(shapes[id].width == plain.width && shapes[id].height == plain.height &&
                                       shapes[id].hot_x == plain.hot_x && shapes[id].hot_y == plain.hot_y))
            ++id;
        return id;
    };
    const uint32_t first = unsized_from(0);
    const uint32_t ids[] = {first, unsized_from(first + 1), unsized_from(5000), unsized_from(10000)};
    for (uint32_t id : ids) ASSERT_LT(id, 10256u);
    RenderTarget target;
    begin_target(target, 4 * 40, 40);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(get_image(ids[i])->texture, kNoTexture) << ids[i];
        get_image(ids[i])->draw(float(i * 40 + 20), 20, 0xFFFFFFFF, 0, 1, 1);
    }
    std::vector<Pixel> px = read_target(target);
    target.pop();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("image " + std::to_string(ids[i]));
        int left = i * 40 + 4, top = 4;  // the image's top-left corner: hot spot at (20, 20)
        auto at = [&](int x, int y) { return px[size_t((top + y) * 160 + left + x)]; };
        default_archive::Rgb c = default_archive::placeholder_colour(ids[i]);
        EXPECT_EQ(at(4, 4), (Pixel{c.r, c.g, c.b, 255}));
        EXPECT_EQ(at(15, 15), (Pixel{255, 255, 255, 255}));  // the mark around the hot spot
        EXPECT_EQ(at(16, 16), (Pixel{255, 255, 255, 255}));
        EXPECT_NE(at(0, 4), at(4, 4));                        // the border
        EXPECT_EQ(px[size_t((top - 1) * 160 + left + 4)], (Pixel{0, 0, 0, 0}));  // nothing outside
    }
}

}  // namespace
