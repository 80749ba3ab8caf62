// Shader items, constant tables, the effect inputs uploaded to them, background copies, quad
// expansion, the predraw and the missing-variant report.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/images/image_bank.h"
#include "platform/render/effects.h"
#include "platform/render/render_log.h"
#include "platform/render/shaders.h"
#include "platform/window/platform.h"
#include "render_fixture.h"
#include "support/source_path.h"
#include "runtime/objects/effect_params.h"
#include "runtime/objects/frame_object.h"

using namespace render;
using namespace render_test;

namespace {

constexpr auto kSampler = MOJOSHADER_SYMREGSET_SAMPLER;
constexpr auto kFloat = MOJOSHADER_SYMREGSET_FLOAT4;

std::vector<uint8_t> table_shader() {
  return assemble("ps_2_0\n dcl t0.xy\n dcl_2d s0\n dcl_2d s1\n"
                  "texld r0, t0, s0\n texld r1, t0, s1\n add r0, r0, r1\n add r0, r0, c2\n"
                  "add r0, r0, c5\n add r0, r0, c9\n mov oC0, r0\n",
                  {{"$texture", kSampler, 0},
                   {"$background_texture", kSampler, 1},
                   {"$texture_size", kFloat, 2},
                   {"$backtex_offset", kFloat, 5},
                   {"$textures", kFloat, 9}});
}

TEST(ConstantTable, NamesAreFoundWithTheirFirstCharacterSkipped) {
  std::vector<uint8_t> ps = table_shader();
  ASSERT_TRUE(parse_constant_table(ps.data(), ps.size()));
  ASSERT_EQ(constant_list().size(), 5u);
  EXPECT_EQ(constant_list()[2].name, "$texture_size");
  const struct {
    const char* name;
    int reg;
  } cases[] = {{"texture", 0}, {"background_texture", 1}, {"texture_size", 2},
               {"backtex_offset", 5}, {"textures", 9}, {"texture_siz", -1}, {"$texture", -1},
               {"seconds", -1}};
  for (const auto& c : cases) EXPECT_EQ(find_uniform(c.name), c.reg) << c.name;

  // A constant stored without a prefix character never matches its own name.
  std::vector<uint8_t> bare = assemble("ps_2_0\n dcl t0.xy\n dcl_2d s3\n texld r0, t0, s3\n mov oC0, r0\n",
                                       {{"texture", kSampler, 3}});
  ASSERT_TRUE(parse_constant_table(bare.data(), bare.size()));
  EXPECT_EQ(find_uniform("texture"), -1);
  EXPECT_EQ(find_uniform("exture"), 3);
}

TEST(ConstantTable, ParsingStaysInsideTheBytecode) {
  std::vector<uint8_t> ps = table_shader();
  // Every prefix of the shader: parsed within its bytes or refused, never read past.
  for (size_t n = 0; n < ps.size(); ++n) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[n + 1]);
    std::memcpy(exact.get(), ps.data(), n);
    parse_constant_table(exact.get(), n);
  }
  // Locate the table, then damage its fields.
  size_t ctab = 0;
  for (size_t i = 4; i + 4 <= ps.size(); i += 4)
    if (std::memcmp(&ps[i], "CTAB", 4) == 0) ctab = i + 4;
  ASSERT_NE(ctab, 0u);
  auto damaged = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> copy = ps;
    std::memcpy(&copy[ctab + at], &value, 4);
    return copy;
  };
  const struct {
    const char* name;
    std::vector<uint8_t> code;
  } cases[] = {
      {"size field not 28", damaged(0, 29)},
      {"count beyond the table", damaged(12, 0x10000000)},
      {"records beyond the table", damaged(16, 0xFFFFFF00)},
      {"name beyond the table", [&] {
         std::vector<uint8_t> copy = ps;
         uint32_t records;
         std::memcpy(&records, &copy[ctab + 16], 4);
         uint32_t far = 0x7FFFFFFF;
         std::memcpy(&copy[ctab + records], &far, 4);
         return copy;
       }()},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(parse_constant_table(c.code.data(), c.code.size())) << c.name;
    EXPECT_TRUE(constant_list().empty()) << c.name;
  }
  std::vector<uint8_t> no_table = assemble("ps_2_0\n mov oC0, c0\n");
  EXPECT_FALSE(parse_constant_table(no_table.data(), no_table.size()));
}

// Bytecode whose constant table points outside itself (the first from the fuzzer, which crashed
// the translator) is refused before translation, with the reason logged; a sound table passes;
// a stream cut inside an instruction is refused by the translator, never read past.
std::vector<std::string> g_sdl_log;

TEST(ShaderBytecode, DamagedConstantTablesAreRefusedBeforeTranslation) {
  std::string dir = test_source_path(__FILE__);
  dir = dir.substr(0, dir.rfind('/')) + "/testdata/";
  std::ifstream in(dir + "ctab_member_list_outside.bin", std::ios::binary);
  std::vector<uint8_t> fuzzed((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(fuzzed.size(), 236u);
  // Ends inside a declaration: read past its end once (found by the fuzzer, not every run).
  std::ifstream cut_in(dir + "stream_ends_inside_an_instruction.bin", std::ios::binary);
  std::vector<uint8_t> cut((std::istreambuf_iterator<char>(cut_in)), {});
  ASSERT_EQ(cut.size(), 95u);

  std::vector<uint8_t> ps = table_shader();
  size_t ctab = 0;
  for (size_t i = 4; i + 4 <= ps.size(); i += 4)
    if (std::memcmp(&ps[i], "CTAB", 4) == 0) ctab = i + 4;
  ASSERT_NE(ctab, 0u);
  auto u32 = [&](size_t at) { uint32_t v; std::memcpy(&v, &ps[ctab + at], 4); return v; };
  const size_t first_type = u32(u32(16) + 12);  // type info of the first constant
  auto with_members = [&](uint16_t count, uint16_t list) {
    std::vector<uint8_t> copy = ps;
    std::memcpy(&copy[ctab + first_type + 10], &count, 2);
    std::memcpy(&copy[ctab + first_type + 12], &list, 2);
    return copy;
  };
  // Two members of the first constant's type, each of that same type, written over the start of
  // the creator text (named by the target text): a structure without end.
  std::vector<uint8_t> endless = with_members(2, uint16_t(u32(4)));
  for (int m = 0; m < 2; ++m) {
    const uint32_t entry[2] = {u32(24), uint32_t(first_type)};
    std::memcpy(&endless[ctab + u32(4) + 8 * m], entry, 8);
  }
  const struct {
    const char* name;
    std::vector<uint8_t> code;
    bool refused;
    bool for_its_table;
  } cases[] = {
      {"sound table", ps, false, false},
      {"fuzzer's input", fuzzed, true, true},
      {"member list past the table", with_members(1, 0xFFF0), true, true},
      {"members of their own type", endless, true, true},
      {"stream ending inside a vertex shader's declaration", cut, true, false},
  };
  SDL_LogOutputFunction previous = nullptr;
  void* previous_data = nullptr;
  SDL_LogGetOutputFunction(&previous, &previous_data);
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* m) { g_sdl_log.push_back(m); }, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_sdl_log.clear();
    std::vector<uint32_t> tokens((c.code.size() + 3) / 4);
    std::memcpy(tokens.data(), c.code.data(), c.code.size());
    d3d9::TranslatedShader out;
    EXPECT_EQ(d3d9::translate_shader(tokens.data(), c.code.size(), true, &out) != D3D_OK, c.refused);
    const bool logged_reason = std::find(g_sdl_log.begin(), g_sdl_log.end(),
                                         "d3d9 layer: shader rejected: damaged constant table") != g_sdl_log.end();
    EXPECT_EQ(logged_reason, c.for_its_table);
  }
  SDL_LogSetOutputFunction(previous, previous_data);
}

TEST(ShaderItem, LengthsMustFitTheItem) {
  std::vector<uint8_t> item = shader_item({1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11, 12});
  const uint8_t *vs, *ps;
  size_t vs_len, ps_len;
  ASSERT_TRUE(split_shader_item(item.data(), item.size(), &vs, &vs_len, &ps, &ps_len));
  EXPECT_EQ(vs_len, 4u);
  EXPECT_EQ(ps_len, 8u);
  EXPECT_EQ(ps[0], 5);
  for (size_t n = 0; n < item.size(); ++n)
    EXPECT_FALSE(split_shader_item(item.data(), n, &vs, &vs_len, &ps, &ps_len)) << n;
  std::vector<uint8_t> huge = item;
  huge[0] = 0xFF;
  huge[3] = 0xFF;
  EXPECT_FALSE(split_shader_item(huge.data(), huge.size(), &vs, &vs_len, &ps, &ps_len));
}

// Pixel shaders that write their inputs out as colour, one per shader asset under test.
std::vector<uint8_t> item_writing(const std::string& body, const std::vector<Symbol>& symbols) {
  return shader_item(plain_vertex_shader(),
                     assemble("ps_2_0\n def c0, 1.0, 0.0, 0.0, 1.0\n dcl t0.xy\n dcl t1.xy\n dcl v0\n"
                              "dcl_2d s0\n dcl_2d s1\n" + body + "mov oC0, r0\n",
                              symbols));
}

class ShaderDrawTest : public RenderTest {
 protected:
  // Draws one quad over a fresh w x h target with `code` and returns its pixels.
  std::vector<Pixel> draw_with(uint64_t code, EffectParamSource* block, int w = 2, int h = 2,
                               float ew = 2, float eh = 2, uint32_t clear = 0) {
    RenderTarget target;
    begin_target(target, w, h, clear);
    begin_effect(code, 0, block, ew, eh);
    draw_quad(0, 0, float(w), float(h), 0xFFFFFFFF, kWhiteTexture);
    end_effect(code, 0);
    auto px = read_target(target);
    target.pop();
    return px;
  }
};

TEST_F(ShaderDrawTest, EffectCodesBindTheirShaderAndUploadFromTheirPositions) {
  g_shader_items[2] = item_writing("mov r0.x, c3.x\n mov r0.y, c2.x\n mov r0.z, c4.x\n mov r0.w, c1.x\n",
                                   {{"$blue", kFloat, 4}, {"$brightness", kFloat, 1},
                                    {"$green", kFloat, 2}, {"$red", kFloat, 3}});
  g_shader_items[14] = item_writing("mov r0.x, c3.x\n mov r0.y, c2.x\n mov r0.z, c1.x\n mov r0.w, c0.x\n",
                                    {{"$blue", kFloat, 1}, {"$green", kFloat, 2}, {"$red", kFloat, 3}});
  g_shader_items[1] = item_writing("mov r0, c5.x\n mov r0.w, c0.x\n", {{"$brightness", kFloat, 5}});
  restart();
  EffectParamTable params;
  params.set(0x00000, 0.5);   // brightness, position 0
  params.set(0x00001, 1.0);   // red, position 1
  params.set(0x10001, 0.25);  // green, position 1
  params.set(0x20001, 0.75);  // blue, position 1
  params.set(0x10000, 0.1);   // what a setcolor at position 0 would read
  params.set(0x20000, 0.1);
  const struct {
    uint64_t code;  // blend 3 (ONE, ZERO) writes the shader's output as it is
    Pixel want;
  } cases[] = {
      {0x93, {255, 64, 191, 128}},    // brightness and setcolor
      {0x293, {255, 64, 191, 255}},   // brightness off: setcolor still reads position 1
      {0x493, {128, 128, 128, 255}},  // setcolor off: brightness only
      {0x2A3, {255, 255, 255, 255}},  // colorblend off: no shader, drawn plainly
  };
  for (const auto& c : cases) {
    Pixel got = draw_with(c.code, &params)[0];
    EXPECT_TRUE(near(got, c.want, 1)) << std::hex << c.code << ": " << got;
  }
  EXPECT_EQ(shader_for_effect(0x91), 2);
  EXPECT_EQ(shader_for_effect(0x2A0), -1);
  EXPECT_TRUE(logged("shader variant not included: 10\n"));
}

TEST_F(ShaderDrawTest, TextureSizeIsTheInverseTargetSizeAndZeroForAnEmptySprite) {
  // Scanlines (list 13) takes the texture size; lineHeight comes from key 0.
  g_shader_items[13] = item_writing("mov r0, c0\n mov r0.xy, c1\n mov r0.z, c2.x\n",
                                    {{"$texture_size", kFloat, 1}, {"$lineHeight", kFloat, 2}});
  restart();
  EffectParamTable params;
  params.set(0, 0.5);
  Pixel got = draw_with(208 | 3, &params, 2, 2, 4, 8)[0];
  EXPECT_TRUE(near(got, Pixel{64, 32, 128, 255}, 1)) << got;
  got = draw_with(208 | 3, &params, 2, 2, 0, 0)[0];
  EXPECT_TRUE(near(got, Pixel{0, 0, 128, 255}, 1)) << got;
}

TEST_F(ShaderDrawTest, BackgroundShaderReadsWhatIsUnderTheQuad) {
  // Colorblend (list 10) reads the background: this one writes it back with red and blue swapped.
  g_shader_items[4] = item_writing("texld r0, t1, s1\n mov r1, r0\n mov r0.x, r1.z\n mov r0.z, r1.x\n",
                                   {{"$texture", kSampler, 0}, {"$background_texture", kSampler, 1}});
  restart();
  RenderTarget target;
  begin_target(target, 4, 2, 0xFF00FF00);   // green
  draw_quad(0, 0, 2, 2, 0xFF0000FF, kWhiteTexture);  // red left half
  begin_effect(160 | 3, 0, nullptr, 6, 2);
  draw_quad(-2, 0, 4, 2, 0xFFFFFFFF, kWhiteTexture);  // partly outside the target
  end_effect(160 | 3, 0);
  auto px = read_target(target);
  EXPECT_EQ(px[0], (Pixel{0, 0, 255, 255}));  // red under the quad came back blue
  EXPECT_EQ(px[1 * 4 + 1], (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(px[3], (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(px[1 * 4 + 2], (Pixel{0, 255, 0, 255}));
  target.pop();
}

TEST_F(ShaderDrawTest, ExpandingShaderGrowsWholeQuadsOnly) {
  g_shader_items[15] = item_writing("texld r0, t0, s0\n", {{"$texture", kSampler, 0}});
  restart();
  const struct {
    const char* name;
    float x1, y1, x2, y2;
    float u0, u1;
    bool corner_drawn;  // does (0, 0) of the 32 x 32 target get covered?
  } cases[] = {
      {"whole texture grows by 30 pixels", 14, 14, 18, 18, 0, 1, true},
      {"sub-image keeps its size", 14, 14, 18, 18, 0.25f, 0.75f, false},
      {"quad of no extent stays empty", 16, 16, 16, 16, 0, 1, false},
  };
  for (const auto& c : cases) {
    RenderTarget target;
    begin_target(target, 32, 32);
    begin_effect(128 | 3, 0, nullptr, 4, 4);
    set_quad_rect(c.x1, c.y1, c.x2, c.y2);
    QuadVertex* q = quad_vertices();
    const float us[6] = {c.u0, c.u1, c.u1, c.u1, c.u0, c.u0}, vs[6] = {c.u0, c.u0, c.u1, c.u1, c.u1, c.u0};
    for (int i = 0; i < 6; ++i) {
      q[i].u = us[i];
      q[i].v = vs[i];
      q[i].colour = 0xFFFFFFFF;
    }
    draw_vertices(kWhiteTexture);
    end_effect(128 | 3, 0);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(std::isfinite(q[i].x) && std::isfinite(q[i].u)) << c.name;
    auto px = read_target(target);
    EXPECT_EQ(px[0] == (Pixel{255, 255, 255, 255}), c.corner_drawn) << c.name;
    target.pop();
  }
}

TEST_F(ShaderDrawTest, FailedHalfDrawsAsThePlainShader) {
  g_shader_items[1] = shader_item(plain_vertex_shader(), {0x00, 0x02, 0xFF, 0xFF, 1, 2, 3, 4});
  restart(640, 360, true);
  EXPECT_EQ(count_logged("Pixel shader error"), 0);  // boxes, not log lines
  bool box = false;
  for (const auto& b : g_boxes) box |= b == "Pixel shader error|Could not create pixel shader";
  EXPECT_TRUE(box);
  EffectParamTable params;
  params.set(0, 0.25);
  EXPECT_EQ(draw_with(176 | 3, &params)[0], (Pixel{255, 255, 255, 255}));
}

// The renderer's own box goes to the platform's box once per failure, and loading goes on.
std::vector<std::string> g_platform_boxes;

TEST_F(ShaderDrawTest, DamagedItemReachesThePlatformBoxThroughTheDefaultSink) {
  set_info_box_sink(nullptr);
  g_platform_boxes.clear();
  set_message_box_function([](const char* caption, const char* text, const char* buttons,
                              const char* icon, bool) {
    g_platform_boxes.push_back(std::string(caption) + "|" + text + "|" + buttons + "|" + icon);
    return MessageBoxChoice::kOk;
  });
  for (int asset = 0; asset < kShaderCount; ++asset) g_shader_items[asset] = plain_item();
  g_shader_items[1] = {0x08, 0x00, 0x00, 0x00, 0xFE};  // vertex length past the item's end
  restart(640, 360, true);
  set_message_box_function(nullptr);
  const std::vector<std::string> expected = {
      "Vertex shader error|Could not create vertex shader|ok|info",
      "Pixel shader error|Could not create pixel shader|ok|info"};
  EXPECT_EQ(g_platform_boxes, expected);
  EXPECT_TRUE(logged("Shader item 1 is missing or cut short\n"));
  EffectParamTable params;
  params.set(0, 0.25);
  EXPECT_EQ(draw_with(176 | 3, &params)[0], (Pixel{255, 255, 255, 255}));  // drawn as the plain shader
}

TEST_F(ShaderDrawTest, PredrawDrawsEveryCodeInTheFirstFrameOnly) {
  uint64_t before = device()->draw_calls();
  ASSERT_TRUE(begin_frame());
  EXPECT_GE(device()->draw_calls() - before, 26u);
  EXPECT_EQ(count_logged("all shaders predrawn\n"), 1);
  EXPECT_FALSE(logged("shader variant not included"));
  end_frame();
  before = device()->draw_calls();
  ASSERT_TRUE(begin_frame());
  EXPECT_EQ(device()->draw_calls(), before);
  EXPECT_EQ(count_logged("all shaders predrawn\n"), 1);
  end_frame();
}

class MissingVariantTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    char dir[] = "/tmp/render_missing_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    path_ = dir_ + "/missingshaders.txt";
    set_missing_shaders_path(path_);
  }
  void TearDown() override {
    RenderTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string file() {
    std::ifstream in(path_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir_, path_;
};

TEST_F(MissingVariantTest, NewVariantsAreWrittenSortedWithOneMessageBox) {
  report_missing_variant(0x300);  // list 16, noisemask off
  report_missing_variant(0x2A0);  // list 10, colorblend off
  report_missing_variant(0x2A0);
  EXPECT_EQ(file(), "colorblend(d)\nnoisemask(d)|separatechannel\n");
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].rfind("Missing shader variant|The following shader variant was missing:\n"
                             "noisemask(d)|separatechannel\n\nPlease report this",
                             0),
            0u);
  EXPECT_NE(g_boxes[0].find(path_.substr(path_.rfind('/'))), std::string::npos);
  EXPECT_EQ(count_logged("missing shader: colorblend(d) \n"), 2);
  EXPECT_EQ(count_logged("shader variant not included: 10\n"), 2);
}

TEST_F(MissingVariantTest, KnownVariantsAndInvalidListsWriteNothing) {
  std::ofstream(path_) << "brightness(d)|setcolor\n";
  report_missing_variant(0x290);
  EXPECT_TRUE(logged("missing shader: brightness(d) setcolor \n"));
  EXPECT_EQ(file(), "brightness(d)|setcolor\n");
  report_missing_variant(0x130);  // list 19 does not exist
  EXPECT_TRUE(logged("invalid shader id: 19\n"));
  EXPECT_TRUE(logged("shader variant not included: 19\n"));
  EXPECT_EQ(file(), "brightness(d)|setcolor\n");
  EXPECT_TRUE(g_boxes.empty());
}

}  // namespace

namespace {

double quarter_second() { return 0.25; }

TEST_F(ShaderDrawTest, TimeScaleAndRepeatedInputNamesReachTheirRegisters) {
  // Water (list 12): seconds. Warp (list 8): layer_scale. Noisemask with separatechannel
  // (list 16): the second "intensity" is "intensity_0".
  g_shader_items[17] = item_writing("mov r0, c0\n mov r0.x, c1.x\n", {{"$seconds", kFloat, 1}});
  g_shader_items[15] = item_writing("mov r0, c0\n mov r0.x, c2.x\n", {{"$layer_scale", kFloat, 2}});
  g_shader_items[8] = item_writing("mov r0, c0\n mov r0.x, c3.x\n mov r0.y, c4.x\n",
                                   {{"$intensity", kFloat, 3}, {"$intensity_0", kFloat, 4}});
  restart();
  set_time_in_frame_source(quarter_second);
  ::set_draw_transform(0.5f, 0);
  EffectParamTable params;
  params.set(0x00000, 0.25);           // noisemask intensity, position 0
  params.set((8u << 16) | 1u, 0.75);   // separatechannel intensity, position 1
  const struct {
    uint64_t code;
    Pixel want;
  } cases[] = {
      {192 | 3, {64, 0, 0, 255}},
      {128 | 3, {128, 0, 0, 255}},
      {256 | 3, {64, 191, 0, 255}},
  };
  for (const auto& c : cases) {
    Pixel got = draw_with(c.code, &params)[0];
    EXPECT_TRUE(near(got, c.want, 1)) << c.code << ": " << got;
  }
  EXPECT_EQ(params.get(kTimeKey), 0.25);
  EXPECT_EQ(params.get(kScaleKey), 0.5);
  set_time_in_frame_source(nullptr);
  ::set_draw_transform(1, 0);
}

TEST_F(ShaderDrawTest, SpriteEffectsUseTheScaledImageSizeUnlessSwitchedOff) {
  g_shader_items[13] = item_writing("mov r0, c0\n mov r0.y, c1.x\n", {{"$texture_size", kFloat, 1}});
  restart();
  Image image;
  image.width = image.rect_width = 4;
  image.height = image.rect_height = 4;
  image.texture = kWhiteTexture;  // drawn plainly: white
  EffectParamTable params;
  const struct {
    uint32_t instance_flags;
    float scale;
    Pixel want;
  } cases[] = {
      {0, 1.0f, {255, 64, 0, 255}},         // 1 / 4
      {0, 1.5f, {255, 43, 0, 255}},         // 1 / truncate(6)
      {0x4000, 1.0f, {255, 255, 255, 255}}, // drawn without effects
  };
  for (const auto& c : cases) {
    RenderTarget target;
    begin_target(target, 8, 8);
    draw_image_with_effect(&image, 208 | 3, c.instance_flags, &params, 0, 0, 0xFFFFFFFF, 0,
                           c.scale, c.scale);
    EXPECT_EQ(renderer().current_effect, 0u);
    Pixel got = read_target(target)[0];
    EXPECT_TRUE(near(got, c.want, 1)) << c.instance_flags << " at scale " << c.scale << ": " << got;
    target.pop();
  }
  image.texture = kNoTexture;  // the white slot belongs to the renderer
}

}  // namespace

namespace {

TEST_F(ShaderDrawTest, RuntimeParameterBlocksFeedTheInputs) {
  g_shader_items[1] = item_writing("mov r0, c5.x\n mov r0.w, c0.x\n", {{"$brightness", kFloat, 5}});
  g_shader_items[17] = item_writing("mov r0, c0\n mov r0.x, c1.x\n", {{"$seconds", kFloat, 1}});
  restart();
  set_time_in_frame_source(quarter_second);
  EffectParams* block = alloc_effect_params();
  set_effect_param(block, 0, 0.5);
  EffectParamsBlock view(block);
  EXPECT_TRUE(near(draw_with(176 | 3, &view)[0], Pixel{128, 128, 128, 255}, 1));
  EXPECT_TRUE(near(draw_with(192 | 3, &view)[0], Pixel{64, 0, 0, 255}, 1));
  EXPECT_EQ(block->get(effect_key_time), 0.25);  // written into the block before it is read
  free_effect_params(block);
  set_time_in_frame_source(nullptr);
}

}  // namespace
