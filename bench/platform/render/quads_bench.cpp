// One frame of 2000 textured 16 x 16 quads from 50 textures drawn into the canvas and presented:
// main-thread CPU time per frame ("CPU" column), with the textures interleaved as z order mixes
// them and in runs of one texture, each with and without the device layer's batching of
// consecutive quads of identical state.
#include <benchmark/benchmark.h>
#include <mojoshader/mojoshader.h>

#include <cstring>
#include <vector>

#include "platform/render/presentation.h"
#include "platform/render/render_log.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"

namespace {

std::vector<uint8_t> assemble(const char* source, const MOJOSHADER_symbol* symbols, unsigned count) {
  const MOJOSHADER_parseData* pd = MOJOSHADER_assemble(nullptr, source, unsigned(std::strlen(source)),
                                                       nullptr, 0, symbols, count, nullptr, 0,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr);
  std::vector<uint8_t> out(pd->output, pd->output + pd->output_len);
  MOJOSHADER_freeParseData(pd);
  return out;
}

std::vector<uint8_t> plain_item() {
  MOJOSHADER_symbol texture{};
  texture.name = "$texture";
  texture.register_set = MOJOSHADER_SYMREGSET_SAMPLER;
  texture.register_count = 1;
  texture.info.parameter_class = MOJOSHADER_SYMCLASS_OBJECT;
  texture.info.parameter_type = MOJOSHADER_SYMTYPE_SAMPLER2D;
  texture.info.rows = texture.info.columns = texture.info.elements = 1;
  auto vs = assemble("vs_2_0\n dcl_position v0\n dcl_color v1\n dcl_texcoord0 v2\n dcl_texcoord1 v3\n"
                     "mov oPos, v0\n mov oD0, v1\n mov oT0, v2\n mov oT1, v3\n", nullptr, 0);
  auto ps = assemble("ps_2_0\n dcl t0.xy\n dcl v0\n dcl_2d s0\n texld r0, t0, s0\n mul r0, r0, v0\n mov oC0, r0\n",
                     &texture, 1);
  std::vector<uint8_t> item;
  for (auto* half : {&vs, &ps}) {
    uint32_t n = uint32_t(half->size());
    for (int i = 0; i < 4; ++i) item.push_back(uint8_t(n >> (8 * i)));
    item.insert(item.end(), half->begin(), half->end());
  }
  return item;
}

struct Scene {
  SDL_Window* window = nullptr;
  std::vector<uint32_t> textures;
  bool ready = false;

  Scene() {
    render::set_log_sink([](const std::string&) {});
    render::set_info_box_sink([](const char*, const std::string&, int) {});
    static const std::vector<uint8_t> plain = plain_item();
    render::set_shader_source([](int asset, std::vector<uint8_t>* item) {
      if (asset != 0) return false;
      *item = plain;
      return true;
    });
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", 0, 0, 640, 360, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !render::create_device(window)) return;
    std::vector<uint8_t> pixels(16 * 16 * 4);
    for (int t = 0; t < 50; ++t) {
      for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(t * 5 + i);
      textures.push_back(render::create_texture(pixels.data(), 0, 16, 16));
    }
    ready = true;
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void draw_frame(bool runs) {
  render::begin_frame();
  render::clear_target(0xFF000000);
  for (int i = 0; i < 2000; ++i) {
    int t = runs ? i / 40 : i % 50;
    float x = float((i * 37) % 624), y = float((i * 53) % 344);
    render::draw_quad(x, y, x + 16, y + 16, 0xFFFFFFFF, scene().textures[size_t(t)]);
  }
  render::end_frame();
}

void BM_FrameOf2000Quads(benchmark::State& state) {
  if (!scene().ready) {
    state.SkipWithError("no GL device (run under Xvfb)");
    return;
  }
  bool runs = state.range(0) != 0;
  render::device()->set_batching(state.range(1) != 0);
  for (int i = 0; i < 30; ++i) draw_frame(runs);  // predraw and warm-up
  uint64_t draws = render::device()->draw_calls();
  for (auto _ : state) draw_frame(runs);
  state.counters["gl_draws_per_frame"] =
      double(render::device()->draw_calls() - draws) / double(state.iterations());
}
BENCHMARK(BM_FrameOf2000Quads)
    ->ArgNames({"texture_runs", "batching"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
