// The nineteen shader pairs of the default archive through the device layer: every pair loads,
// every input of its list is found by name, every predraw code draws, and the plain pair and
// one effect give the expected pixels.
#include "platform/render/effects.h"
#include "platform/render/shaders.h"
#include "render_fixture.h"
#include "tools/default_archive/effect_shaders.h"

using namespace render;
using namespace render_test;

namespace {

class DefaultShadersTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    for (int asset = 0; asset < kShaderCount; ++asset) {
      default_archive::ShaderPair pair = default_archive::assemble_shader_pair(asset);
      g_shader_items[asset] = shader_item(pair.vertex, pair.pixel);
    }
    restart(640, 360, true);
  }
};

TEST_F(DefaultShadersTest, EveryPairLoadsWithItsInputsAndPredraws) {
  EXPECT_TRUE(g_boxes.empty()) << g_boxes.front();
  for (int asset = 0; asset < kShaderCount; ++asset) {
    const Shader& sh = shader(asset);
    EXPECT_FALSE(sh.failed) << asset;
    const auto& names = shader_input_names(asset);
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_NE(sh.uniform_registers[i], -1) << "shader " << asset << " input " << names[i];
    if (sh.flags & kTakesTextureSize) EXPECT_NE(sh.texture_size_register, -1) << asset;
  }
  ASSERT_TRUE(begin_frame());
  EXPECT_TRUE(logged("all shaders predrawn\n"));
  EXPECT_FALSE(logged("shader variant not included"));
  end_frame();
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DefaultShadersTest, PlainPairCopiesAndBrightnessScales) {
  const uint8_t rgba[8] = {200, 100, 50, 255, 20, 40, 60, 128};
  uint32_t slot = create_texture(rgba, 0, 2, 1);
  RenderTarget target;
  begin_target(target, 4, 1);
  draw_quad(0, 0, 2, 1, 0xFFFFFFFF, slot);
  EffectParamTable params;
  params.set(0, 0.5);  // brightness
  begin_effect(176, 0, &params, 2, 1);
  draw_quad(2, 0, 4, 1, 0xFFFFFFFF, slot);
  end_effect(176, 0);
  auto px = read_target(target);
  EXPECT_EQ(px[0], (Pixel{200, 100, 50, 255}));
  EXPECT_EQ(px[1], (Pixel{20, 40, 60, 128}));
  EXPECT_TRUE(near(px[2], Pixel{100, 50, 25, 255}, 1)) << px[2];
  EXPECT_TRUE(near(px[3], Pixel{10, 20, 30, 128}, 1)) << px[3];
  target.pop();
}

}  // namespace
