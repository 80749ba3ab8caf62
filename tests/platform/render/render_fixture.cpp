#include "render_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "platform/images/image_bank.h"
#include "platform/render/effects.h"
#include "platform/render/render_log.h"
#include "platform/render/shaders.h"

namespace render_test {

std::map<int, std::vector<uint8_t>> g_shader_items;
std::vector<std::string> g_log;
std::vector<std::string> g_boxes;
SDL_Window* RenderTest::window_ = nullptr;

std::vector<uint8_t> assemble(const std::string& source, const std::vector<Symbol>& symbols) {
  std::vector<MOJOSHADER_symbol> syms(symbols.size());
  for (size_t i = 0; i < symbols.size(); ++i) {
    MOJOSHADER_symbol& s = syms[i];
    std::memset(&s, 0, sizeof s);
    s.name = symbols[i].name;
    s.register_set = symbols[i].set;
    s.register_index = symbols[i].reg;
    s.register_count = 1;
    bool sampler = symbols[i].set == MOJOSHADER_SYMREGSET_SAMPLER;
    s.info.parameter_class = sampler ? MOJOSHADER_SYMCLASS_OBJECT : MOJOSHADER_SYMCLASS_VECTOR;
    s.info.parameter_type = sampler ? MOJOSHADER_SYMTYPE_SAMPLER2D : MOJOSHADER_SYMTYPE_FLOAT;
    s.info.rows = 1;
    s.info.columns = sampler ? 1 : 4;
    s.info.elements = 1;
  }
  const MOJOSHADER_parseData* pd =
      MOJOSHADER_assemble(nullptr, source.data(), unsigned(source.size()), nullptr, 0,
                          syms.empty() ? nullptr : syms.data(), unsigned(syms.size()), nullptr, 0,
                          nullptr, nullptr, nullptr, nullptr, nullptr);
  std::vector<uint8_t> out;
  if (pd->error_count == 0 && pd->output)
    out.assign(pd->output, pd->output + pd->output_len);
  else
    ADD_FAILURE() << "assembly failed: " << (pd->error_count ? pd->errors[0].error : "?");
  MOJOSHADER_freeParseData(pd);
  return out;
}

std::vector<uint8_t> shader_item(const std::vector<uint8_t>& vs, const std::vector<uint8_t>& ps) {
  std::vector<uint8_t> item;
  auto put = [&](const std::vector<uint8_t>& b) {
    uint32_t n = uint32_t(b.size());
    for (int i = 0; i < 4; ++i) item.push_back(uint8_t(n >> (8 * i)));
    item.insert(item.end(), b.begin(), b.end());
  };
  put(vs);
  put(ps);
  return item;
}

const std::vector<uint8_t>& plain_vertex_shader() {
  static const std::vector<uint8_t> vs = assemble(
      "vs_2_0\n"
      "dcl_position v0\n dcl_color v1\n dcl_texcoord0 v2\n dcl_texcoord1 v3\n"
      "mov oPos, v0\n mov oD0, v1\n mov oT0, v2\n mov oT1, v3\n");
  return vs;
}

std::vector<uint8_t> plain_item() {
  return shader_item(plain_vertex_shader(),
                     assemble("ps_2_0\n dcl t0.xy\n dcl v0\n dcl_2d s0\n"
                              "texld r0, t0, s0\n mul r0, r0, v0\n mov oC0, r0\n",
                              {{"$texture", MOJOSHADER_SYMREGSET_SAMPLER, 0}}));
}

bool logged(const std::string& text) { return count_logged(text) > 0; }

int count_logged(const std::string& text) {
  int n = 0;
  for (const auto& l : g_log)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

bool near(const Pixel& a, const Pixel& b, int t) {
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t &&
         std::abs(a.a - b.a) <= t;
}

static std::vector<Pixel> to_pixels(const std::vector<uint8_t>& bytes) {
  std::vector<Pixel> px(bytes.size() / 4);
  std::memcpy(px.data(), bytes.data(), bytes.size());
  return px;
}

std::vector<Pixel> read_target(render::RenderTarget& target) {
  std::vector<uint8_t> bytes;
  EXPECT_EQ(render::device()->read_pixels(target.surface, 0, 0, std::max(target.width, 1),
                                          std::max(target.height, 1), &bytes),
            D3D_OK);
  return to_pixels(bytes);
}

std::vector<Pixel> read_back_buffer() {
  std::vector<uint8_t> bytes;
  auto& p = render::device()->present_parameters();
  d3d9::Surface* bb = render::renderer().back_buffer;
  EXPECT_EQ(render::device()->read_pixels(bb, 0, 0, int(p.BackBufferWidth),
                                          int(p.BackBufferHeight), &bytes),
            D3D_OK);
  return to_pixels(bytes);
}

void RenderTest::SetUpTestSuite() {
  if (window_) return;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  window_ = SDL_CreateWindow("render test", 0, 0, 640, 360, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_NE(window_, nullptr) << SDL_GetError();
}

void RenderTest::TearDownTestSuite() {}

void RenderTest::SetUp() {
  render::set_log_sink([](const std::string& t) { g_log.push_back(t); });
  render::set_info_box_sink([](const char* caption, const std::string& text, int) {
    g_boxes.push_back(std::string(caption) + "|" + text);
  });
  render::set_shader_source([](int asset, std::vector<uint8_t>* item) {
    auto it = g_shader_items.find(asset);
    if (it == g_shader_items.end()) return false;
    *item = it->second;
    return true;
  });
  // Reports of missing variants go to a file of this process, removed after each test.
  missing_path_ = "/tmp/render_test_missing_" + std::to_string(getpid()) + ".txt";
  std::remove(missing_path_.c_str());
  render::set_missing_shaders_path(missing_path_);
  g_shader_items.clear();
  g_shader_items[0] = plain_item();
  restart();
}

void RenderTest::restart(int window_width, int window_height, bool keep_messages) {
  render::reset_image_bank();
  render::destroy_device();
  render::reset_shader_run_state();
  SDL_SetWindowSize(window_, window_width, window_height);
  g_log.clear();
  g_boxes.clear();
  ASSERT_TRUE(render::create_device(window_)) << SDL_GetError();
  if (!keep_messages) {
    g_log.clear();
    g_boxes.clear();
  }
}

void RenderTest::TearDown() {
  render::reset_image_bank();
  render::destroy_device();
  render::set_log_sink(nullptr);
  render::set_info_box_sink(nullptr);
  render::set_shader_source(nullptr);
  render::set_missing_shaders_path("./missingshaders.txt");
  std::remove(missing_path_.c_str());
}

void RenderTest::begin_target(render::RenderTarget& target, int width, int height, uint32_t clear) {
  target.init(width, height);
  target.push();
  render::set_viewport(0, 0, width, height);
  render::clear_target(clear);
}

}  // namespace render_test
