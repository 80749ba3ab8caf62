// The image bank and the shaders read from an archive file made by our archive writer.
#include <unistd.h>

#include <filesystem>

#include "platform/files/asset_archive.h"
#include "platform/images/image_bank.h"
#include "platform/render/effects.h"
#include "platform/render/shaders.h"
#include "render_fixture.h"
#include "tools/archive_writer/archive_writer.h"

using namespace render;
using namespace render_test;

namespace {

class ArchiveTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    char dir[] = "/tmp/render_archive_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    RenderTest::TearDown();
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    forget_asset_archive_for_tests();
  }
  std::filesystem::path dir_, old_dir_;
};

TEST_F(ArchiveTest, ImagesAndShadersComeFromAssetsDat) {
  archive_writer::ArchiveWriter writer;
  archive_writer::ImageItem image;
  image.width = image.rect_width = 2;
  image.height = image.rect_height = 2;
  image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  writer.set_image(7, image);
  writer.set_image(10255, image);
  std::vector<uint8_t> plain = plain_item();
  uint32_t vs_len = plain[0] | plain[1] << 8;
  std::vector<uint8_t> vs(plain.begin() + 4, plain.begin() + 4 + vs_len);
  std::vector<uint8_t> ps(plain.begin() + 8 + vs_len, plain.end());
  writer.set_shader(0, vs, ps);
  // Brightness (list 11): the value comes out as grey.
  writer.set_shader(1, vs, assemble("ps_2_0\n def c0, 1.0, 0.0, 0.0, 1.0\n mov r0, c3.x\n mov r0.w, c0.x\n mov oC0, r0\n",
                                    {{"$brightness", MOJOSHADER_SYMREGSET_FLOAT4, 3}}));
  std::string error;
  ASSERT_TRUE(writer.write("./Assets.dat", &error)) << error;
  forget_asset_archive_for_tests();
  set_image_source(nullptr);
  set_shader_source(nullptr);
  restart(640, 360, true);
  // Asset 0 and 1 came from the archive; the 17 empty items were reported.
  EXPECT_FALSE(shader(0).failed);
  EXPECT_FALSE(shader(1).failed);
  EXPECT_TRUE(shader(2).failed);
  preload_image_bank();
  ASSERT_NE(get_image(7)->texture, kNoTexture);
  ASSERT_NE(get_image(10255)->texture, kNoTexture);

  RenderTarget target;
  begin_target(target, 4, 2);
  get_image(7)->draw(0, 0, 0xFFFFFFFF, 0, 1, 1);
  EffectParamTable params;
  params.set(0, 0.5);
  begin_effect(176 | 3, 0, &params, 2, 2);
  draw_quad(2, 0, 4, 2, 0xFFFFFFFF, kWhiteTexture);
  end_effect(176 | 3, 0);
  auto px = read_target(target);
  EXPECT_EQ(px[0], (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(px[1], (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(px[4], (Pixel{0, 0, 255, 255}));
  EXPECT_TRUE(near(px[3], Pixel{128, 128, 128, 255}, 1)) << px[3];
  target.pop();
}

}  // namespace
