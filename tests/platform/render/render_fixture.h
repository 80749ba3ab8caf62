// Shared set-up of the renderer tests: a hidden GL window with the device and renderer on it,
// fixture shaders assembled from D3D9 assembly, log and message-box capture, pixel read-back.
#pragma once

#include <gtest/gtest.h>
#include <mojoshader/mojoshader.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/presentation.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"

namespace render_test {

struct Symbol {
  const char* name;  // as stored: one prefix character, then the input name
  MOJOSHADER_symbolRegisterSet set;
  unsigned reg;
};

// D3D9 shader assembly to bytecode; with symbols a constant table is written.
std::vector<uint8_t> assemble(const std::string& source, const std::vector<Symbol>& symbols = {});
// A shader item: u32 vs length, vs, u32 ps length, ps.
std::vector<uint8_t> shader_item(const std::vector<uint8_t>& vs, const std::vector<uint8_t>& ps);

// The pass-through vertex shader and the plain textured pixel shader.
const std::vector<uint8_t>& plain_vertex_shader();
std::vector<uint8_t> plain_item();

// Shader items the fixture serves by asset index; unset assets read as missing.
extern std::map<int, std::vector<uint8_t>> g_shader_items;

extern std::vector<std::string> g_log;
extern std::vector<std::string> g_boxes;  // "caption|text"
bool logged(const std::string& text);
int count_logged(const std::string& text);

struct Pixel {
  uint8_t r, g, b, a;
  bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Pixel& p);

// RGBA pixels of a target (rows from the top).
std::vector<Pixel> read_target(render::RenderTarget& target);
std::vector<Pixel> read_back_buffer();
bool near(const Pixel& a, const Pixel& b, int tolerance);

// One GL window and device for the whole test program; each test starts from fresh renderer
// state (textures, shaders, targets) made with the shader items set in `shaders`.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // Re-creates the device so shader items changed by the test are loaded.
  // Start-up messages are dropped unless kept.
  void restart(int window_width = 640, int window_height = 360, bool keep_messages = false);

  // A target of the given size, pushed, with the viewport on it and cleared to `clear`.
  void begin_target(render::RenderTarget& target, int width, int height, uint32_t clear = 0);
  static SDL_Window* window_;
  std::string missing_path_;
};

}  // namespace render_test
