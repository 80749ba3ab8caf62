// Quads drawn through the renderer and read back: exact 1:1 copies, alpha textures, sampler
// addressing and filtering, blend modes, render-target stacking and the letterboxed frame.
#include <cmath>

#include "platform/render/effects.h"
#include "platform/render/seams.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/objects/effect_params.h"
#include "platform/render/shaders.h"
#include "render_fixture.h"

using namespace render;
using namespace render_test;

namespace {

// A quad over the given pixels with texture coordinates (u0, v0) to (u1, v1).
void draw_textured_rect(float x1, float y1, float x2, float y2, float u0, float v0, float u1,
                        float v1, uint32_t slot, uint32_t colour = 0xFFFFFFFF) {
  set_quad_rect(x1, y1, x2, y2);
  QuadVertex* q = quad_vertices();
  const float us[6] = {u0, u1, u1, u1, u0, u0}, vs[6] = {v0, v0, v1, v1, v1, v0};
  for (int i = 0; i < 6; ++i) {
    q[i].u = us[i];
    q[i].v = vs[i];
    q[i].colour = to_d3d_colour(colour);
  }
  draw_vertices(slot);
}

using DrawTest = RenderTest;

TEST_F(DrawTest, ImageDrawnOneToOneIntoTargetReadsBackIdentical) {
  // 7 x 5 premultiplied pixels, all different, some translucent.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      uint8_t a = uint8_t(255 - 20 * x);
      rgba.insert(rgba.end(), {uint8_t(std::min<int>(a, 30 * x + 7 * y)), uint8_t(std::min<int>(a, 11 * y)),
                               uint8_t(std::min<int>(a, 5 + x * y)), a});
    }
  uint32_t slot = create_texture(rgba.data(), 0, 7, 5);
  RenderTarget target;
  begin_target(target, 16, 12);
  draw_quad(3, 2, 10, 7, 0xFFFFFFFF, slot);
  auto px = read_target(target);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      Pixel want{0, 0, 0, 0};
      if (x >= 3 && x < 10 && y >= 2 && y < 7) {
        const uint8_t* s = &rgba[((y - 2) * 7 + (x - 3)) * 4];
        want = {s[0], s[1], s[2], s[3]};
      }
      ASSERT_EQ(px[y * 16 + x], want) << "at " << x << ", " << y;
    }
  target.pop();
}

TEST_F(DrawTest, AlphaOnlyTextureCoversByItsAlpha) {
  const uint8_t alpha[4] = {0, 64, 128, 255};
  uint32_t slot = create_texture(alpha, 1, 4, 1);
  RenderTarget target;
  begin_target(target, 4, 1, 0xFFFFFFFF);  // opaque white below
  draw_quad(0, 0, 4, 1, 0xFFFFFFFF, slot);
  auto px = read_target(target);
  // An alpha texture samples as black with that alpha: white * (1 - a) remains.
  for (int i = 0; i < 4; ++i) {
    uint8_t left = uint8_t(255 - alpha[i]);
    EXPECT_TRUE(near(px[i], Pixel{left, left, left, 255}, 1)) << i << ": " << px[i];
  }
  target.pop();
}

TEST_F(DrawTest, SamplerAddressingAndFilteringFollowTheTextureEntry) {
  const uint8_t red_blue[8] = {255, 0, 0, 255, 0, 0, 255, 255};
  // Vertices sit 0.55 pixel up and left of their coordinates (the game's clip offset) and
  // pixel centres on whole coordinates, so linear filtering over four pixels samples texel
  // positions 0.275 and 0.775 in pixels 1 and 2.
  const Pixel R{255, 0, 0, 255}, B{0, 0, 255, 255}, RB{185, 0, 70, 255}, BR{57, 0, 198, 255};
  struct Case {
    const char* name;
    uint32_t address, filter;
    float u1;  // texture coordinates 0 to u1 over four pixels
    Pixel want[4];
  } cases[] = {
      {"wrap repeats", D3DTADDRESS_WRAP, D3DTEXF_POINT, 2.0f, {R, B, R, B}},
      {"clamp holds the edge", D3DTADDRESS_CLAMP, D3DTEXF_POINT, 2.0f, {R, B, B, B}},
      {"point takes the nearest texel", D3DTADDRESS_CLAMP, D3DTEXF_POINT, 1.0f, {R, R, B, B}},
      {"linear mixes neighbours", D3DTADDRESS_CLAMP, D3DTEXF_LINEAR, 1.0f, {R, RB, BR, B}},
  };
  for (const Case& c : cases) {
    uint32_t slot = create_texture(red_blue, 0, 2, 1);
    texture_entry(slot)->address = c.address;
    texture_entry(slot)->filter = c.filter;
    RenderTarget target;
    begin_target(target, 4, 1);
    draw_textured_rect(0, 0, 4, 1, 0, 0, c.u1, 1, slot);
    auto px = read_target(target);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(near(px[i], c.want[i], 1)) << c.name << " pixel " << i << ": " << px[i];
    target.pop();
    free_texture(slot);
  }
}

TEST_F(DrawTest, EachBlendModeGivesTheHandComputedPixel) {
  // Destination (R 40, G 80, B 120, A 160); source: white texture times vertex colour
  // (R 200, G 100, B 50, A 128): premultiplied as the game's images are.
  const double dst[4] = {40, 80, 120, 160}, src[4] = {200, 100, 50, 128};
  enum F { ZERO, ONE, SRCA, INVSRCA, DSTA, INVDSTA };
  auto factor = [&](F f) {
    switch (f) {
      case ZERO: return 0.0;
      case ONE: return 1.0;
      case SRCA: return src[3] / 255;
      case INVSRCA: return 1 - src[3] / 255;
      case DSTA: return dst[3] / 255;
      case INVDSTA: return 1 - dst[3] / 255;
    }
    return 0.0;
  };
  const struct {
    int mode;
    F s, d;
  } modes[] = {{0, ONE, INVSRCA},  {1, ONE, ONE},      {2, ONE, INVSRCA},     {3, ONE, ZERO},
               {4, INVDSTA, ONE},  {5, DSTA, ZERO},    {6, ZERO, SRCA},       {7, INVDSTA, ZERO},
               {8, ZERO, INVSRCA}, {9, DSTA, INVSRCA}, {10, INVDSTA, SRCA},   {12, ONE, INVSRCA}};
  for (const auto& m : modes) {
    RenderTarget target;
    begin_target(target, 2, 2, 0xA0785028);  // R 40, G 80, B 120, A 160
    RendererState& s = renderer();
    s.current_effect = uint64_t(m.mode);  // list 0: the plain shader with this blend
    apply_effect(uint64_t(m.mode), static_cast<EffectParams*>(nullptr), 2, 2);
    draw_quad(0, 0, 2, 2, 0x803264C8, kWhiteTexture);
    s.current_effect = 0;
    auto px = read_target(target);
    uint8_t want[4];
    for (int c = 0; c < 4; ++c)
      want[c] = uint8_t(std::lround(std::clamp(src[c] * factor(m.s) + dst[c] * factor(m.d), 0.0, 255.0)));
    EXPECT_TRUE(near(px[0], Pixel{want[0], want[1], want[2], want[3]}, 1))
        << "mode " << m.mode << ": " << px[0] << " want "
        << Pixel{want[0], want[1], want[2], want[3]};
    target.pop();
  }
  // A plain draw afterwards is back on the normal blend.
  RenderTarget target;
  begin_target(target, 1, 1, 0xFF0000FF);
  draw_quad(0, 0, 1, 1, 0x80000080, kWhiteTexture);
  EXPECT_TRUE(near(read_target(target)[0], Pixel{255, 0, 0, 255}, 1));
  target.pop();
}

TEST_F(DrawTest, TargetsStackAndKeepTheirPicturesTopDown) {
  RenderTarget canvas, layer;
  canvas.init(8, 4);
  layer.init(8, 4);
  canvas.push();
  set_viewport(0, 0, 8, 4);
  clear_target(0xFF000000);
  layer.push();
  set_viewport(0, 0, 8, 4);
  clear_target(0x00000000);
  draw_quad(0, 0, 8, 1, 0xFF0000FF, kWhiteTexture);  // red top row in the layer
  EXPECT_EQ(layer.pop(), &canvas);
  EXPECT_EQ(current_render_target(), &canvas);
  // The layer drawn onto the canvas, shifted down one row: its top row lands on row 1.
  set_viewport(0, 0, 8, 4);
  draw_quad(0, 1, 8, 5, 0xFFFFFFFF, layer.texture_slot);
  auto px = read_target(canvas);
  EXPECT_EQ(px[0 * 8 + 3], (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(px[1 * 8 + 3], (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(px[2 * 8 + 3], (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(canvas.pop(), nullptr);
  EXPECT_EQ(current_render_target(), nullptr);
  // With nothing bound above the back buffer a pop changes nothing.
  EXPECT_EQ(canvas.pop(), nullptr);
  EXPECT_EQ(current_render_target(), nullptr);
}

TEST_F(DrawTest, ZeroSizedTargetIsMadeOnePixelAndRefitLater) {
  RenderTarget t;
  t.init(0, 360);
  EXPECT_TRUE(logged("FBO init: width is 0\n"));
  EXPECT_EQ(t.width, 0);
  ASSERT_TRUE(t.has_texture());
  EXPECT_EQ(t.surface->width(), 1u);
  EXPECT_EQ(t.surface->height(), 360u);
  uint32_t before = textures_in_use();
  t.fit_canvas(1.0f);  // canvas 640 x 360 at start
  EXPECT_EQ(t.width, 640);
  EXPECT_EQ(t.surface->width(), 640u);
  EXPECT_EQ(textures_in_use(), before);
}

}  // namespace

namespace {

std::vector<Pixel> g_presented;
int g_presented_width = 0;

void capture_back_buffer() {
  g_presented = read_back_buffer();
  g_presented_width = int(render::device()->present_parameters().BackBufferWidth);
}

struct LetterboxCase {
  int window_w, window_h;
  int left, top, right, bottom;  // expected picture inside black bars
};

class FrameTest : public RenderTest, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(FrameTest, CanvasIsComposedBetweenBlackBars) {
  const LetterboxCase& c = GetParam();
  restart(c.window_w, c.window_h);
  set_before_present_hook(capture_back_buffer);
  ASSERT_TRUE(begin_frame());
  const DisplayLayout& l = get_display_layout();
  EXPECT_EQ(l.left, c.left);
  EXPECT_EQ(l.top, c.top);
  EXPECT_EQ(l.right, c.right);
  EXPECT_EQ(l.bottom, c.bottom);
  EXPECT_EQ(game_canvas().width, c.right - c.left);
  EXPECT_EQ(game_canvas().height, c.bottom - c.top);
  clear_target(0xFF3060C0);  // the whole canvas
  end_frame();
  set_before_present_hook(nullptr);
  ASSERT_EQ(g_presented_width, c.window_w);
  auto at = [&](int x, int y) { return g_presented[size_t(y) * c.window_w + x]; };
  const Pixel black{0, 0, 0, 255}, picture{0xC0, 0x60, 0x30, 255};
  int mid_x = (c.left + c.right) / 2, mid_y = (c.top + c.bottom) / 2;
  EXPECT_EQ(at(c.left, c.top), picture);
  EXPECT_EQ(at(c.right - 1, c.bottom - 1), picture);
  EXPECT_EQ(at(mid_x, mid_y), picture);
  if (c.top > 0) {
    EXPECT_EQ(at(mid_x, c.top - 1), black);
    EXPECT_EQ(at(mid_x, c.bottom), black);
  }
  if (c.left > 0) {
    EXPECT_EQ(at(c.left - 1, mid_y), black);
    EXPECT_EQ(at(c.right, mid_y), black);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameTest,
                         ::testing::Values(LetterboxCase{1280, 720, 0, 0, 1280, 720},
                                           LetterboxCase{1000, 1000, 0, 219, 1000, 781},
                                           LetterboxCase{1000, 360, 180, 0, 820, 360}));

TEST(Letterbox, ScaleModesFollowTheirRules) {
  struct {
    int mode, W, H, w, h;
  } cases[] = {
      {0, 1920, 1200, 1920, 1080}, {0, 1280, 720, 1280, 720}, {1, 1920, 1200, 1920, 1080},
      {1, 1000, 700, 640, 360},    {1, 600, 300, 0, 0},       {2, 1000, 700, 1000, 700},
      {7, 1920, 1200, 1920, 1080},
  };
  for (const auto& c : cases) {
    int w = -1, h = -1;
    compute_letterbox(c.mode, c.W, c.H, &w, &h);
    EXPECT_EQ(w, c.w) << "mode " << c.mode << " on " << c.W << "x" << c.H;
    EXPECT_EQ(h, c.h) << "mode " << c.mode << " on " << c.W << "x" << c.H;
  }
}

using ResetTest = RenderTest;

TEST_F(ResetTest, ResizedWindowResetsOnceAndTargetsKeepSlotsAndPictures) {
  RenderTarget layer;
  begin_target(layer, 4, 4, 0xFF00FF00);
  layer.pop();
  uint32_t layer_slot = layer.texture_slot, in_use = textures_in_use();
  for (int i = 0; i < 10; ++i) {
    SDL_SetWindowSize(window_, 700 + 10 * i, 400);
    g_log.clear();
    ASSERT_TRUE(begin_frame());
    end_frame();
    EXPECT_EQ(count_logged("Reset D3D device: "), 1);
    EXPECT_EQ(get_window_width(), 700 + 10 * i);
  }
  EXPECT_EQ(textures_in_use(), in_use);
  EXPECT_EQ(layer.texture_slot, layer_slot);
  EXPECT_EQ(read_target(layer)[5], (Pixel{0, 255, 0, 255}));
  // Same size again: the size is logged, nothing is reset.
  g_log.clear();
  request_device_reset();
  ASSERT_TRUE(begin_frame());
  end_frame();
  EXPECT_EQ(count_logged("Backbuffer size: false 790 400"), 1);
  EXPECT_EQ(count_logged("Reset D3D device: "), 0);
  // A forced reset re-creates every registered target in its slot at its stored size.
  reset_device(true);
  EXPECT_EQ(layer.texture_slot, layer_slot);
  ASSERT_TRUE(layer.has_texture());
  EXPECT_EQ(layer.surface->width(), 4u);
}

TEST_F(ResetTest, FailedFrameBeginSkipsTheFrame) {
  // A scene already open makes the next BeginScene fail, as D3D9 does.
  ASSERT_EQ(device()->BeginScene(), D3D_OK);
  EXPECT_FALSE(begin_frame());
  EXPECT_TRUE(logged("BeginScene failed: "));
  EXPECT_EQ(current_render_target(), nullptr);
  end_frame();  // nothing to pop, nothing presented
  EXPECT_EQ(current_render_target(), nullptr);
  ASSERT_EQ(device()->EndScene(), D3D_OK);
  ASSERT_TRUE(begin_frame());
  EXPECT_EQ(current_render_target(), &game_canvas());
  end_frame();
  EXPECT_EQ(current_render_target(), nullptr);
}

}  // namespace

namespace {

using TextureTableTest = RenderTest;

TEST_F(TextureTableTest, SlotsRunOutAtTheTableSizeAndFreedSlotsComeBack) {
  // Slots 0 to 2 are the renderer's; the canvas took one more.
  std::vector<uint32_t> taken;
  uint32_t slot;
  while ((slot = alloc_texture_slot()) != kNoTexture) taken.push_back(slot);
  EXPECT_EQ(taken.back(), kTextureSlots - 1);
  EXPECT_EQ(count_logged("Max number of textures reached\n"), 1);
  const uint8_t pixel[4] = {1, 2, 3, 4};
  EXPECT_EQ(create_texture(pixel, 0, 1, 1), kWhiteTexture);
  EXPECT_EQ(count_logged("Max number of textures reached\n"), 2);
  // The fixed slots are never freed; "none" frees nothing; a second free is ignored.
  for (uint32_t fixed : {kWhiteTexture, kTransparentTexture, kBackgroundTexture, kNoTexture})
    free_texture(fixed);
  EXPECT_EQ(alloc_texture_slot(), kNoTexture);
  free_texture(taken[100]);
  free_texture(taken[100]);
  EXPECT_EQ(alloc_texture_slot(), taken[100]);
  EXPECT_EQ(alloc_texture_slot(), kNoTexture);
  ASSERT_NE(texture_entry(kWhiteTexture)->texture, nullptr);
  // A target that finds no slot stays without texture, and its release frees nothing.
  RenderTarget t;
  t.init(4, 4);
  EXPECT_EQ(t.texture_slot, kNoTexture);
  EXPECT_FALSE(t.has_texture());
  t.release();
  EXPECT_EQ(alloc_texture_slot(), kNoTexture);
  for (uint32_t s : taken) free_texture(s);
}

TEST_F(TextureTableTest, FullScreenQuadMapsToClipSpaceWithTheOffset) {
  set_viewport(0, 0, 640, 360);
  draw_quad(0, 0, 640, 360, 0x80FF0000, kWhiteTexture);
  const QuadVertex* q = quad_vertices();
  EXPECT_FLOAT_EQ(q[0].x, -1.0f - float(1.1 / 640));
  EXPECT_FLOAT_EQ(q[0].y, 1.0f + float(1.1 / 360));
  EXPECT_FLOAT_EQ(q[2].x, 1.0f - float(1.1 / 640));
  EXPECT_FLOAT_EQ(q[2].y, -1.0f + float(1.1 / 360));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(q[i].colour, 0x800000FFu) << i;
}

TEST(SegmentClip, LiangBarskyAgainstTheRectangle) {
  const struct {
    float x0, y0, x1, y1;
    bool hit;
    float sx, sy, ex, ey;
  } cases[] = {
      {0, 5, 20, 5, true, 5, 5, 10, 5},
      {0, -5, 20, -5, false, 0, 0, 0, 0},  // start below the low edge of y
      {7, 0, 7, 20, true, 7, 0, 7, 10},
      {20, 10, 0, 0, true, 10, 5, 5, 2.5f},
      {0, 20, 4, 12, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    float sx = -1, sy = -1, ex = -1, ey = -1;
    ASSERT_EQ(clip_segment_to_rect(5, 0, 10, 10, c.x0, c.y0, c.x1, c.y1, &sx, &sy, &ex, &ey), c.hit)
        << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    if (!c.hit) continue;
    EXPECT_FLOAT_EQ(sx, c.sx);
    EXPECT_FLOAT_EQ(sy, c.sy);
    EXPECT_FLOAT_EQ(ex, c.ex);
    EXPECT_FLOAT_EQ(ey, c.ey);
  }
}

}  // namespace

namespace {

using DeviceTest = RenderTest;

// Viewports and clear rectangles count from the top on targets (stored top-down) and on the
// back buffer (GL's bottom-up window) alike.
TEST_F(DeviceTest, ViewportsAndClearRectanglesCountFromTheTop) {
  for (bool back_buffer : {false, true}) {
    RenderTarget target;
    if (!back_buffer) target.init(8, 4);
    if (!back_buffer) target.push();
    int w = back_buffer ? 640 : 8;
    set_viewport(0, 0, w, back_buffer ? 360 : 4);
    clear_target(0);
    set_viewport(2, 1, 4, 2);
    // Points stay in target pixels; the viewport cuts the quad to itself.
    draw_quad(0, 0, 8, 4, 0xFF0000FF, kWhiteTexture);
    set_viewport(0, 0, w, back_buffer ? 360 : 4);
    D3DRECT rect = {6, 2, 7, 4};
    device()->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF00FF00, 0, 0);
    std::vector<Pixel> px = back_buffer ? read_back_buffer() : read_target(target);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        Pixel want{0, 0, 0, 0};
        if (x >= 2 && x < 6 && y >= 1 && y < 3) want = {255, 0, 0, 255};
        if (x == 6 && y >= 2) want = {0, 255, 0, 255};
        Pixel got = px[size_t(y) * w + x];
        if (back_buffer) got.a = want.a;  // the window's alpha is not kept
        EXPECT_EQ(got, want) << (back_buffer ? "back buffer " : "target ") << x << ", " << y;
      }
    if (!back_buffer) target.pop();
  }
}

// The same drawing with and without batching gives the same pixels, with fewer GL draws.
TEST_F(DeviceTest, BatchingChangesNothingButTheNumberOfDraws) {
  const uint8_t a[4] = {200, 0, 0, 200}, b[4] = {0, 0, 150, 150};
  uint32_t ta = create_texture(a, 0, 1, 1), tb = create_texture(b, 0, 1, 1);
  auto scene = [&](bool batching) {
    device()->set_batching(batching);
    RenderTarget layer, target;
    begin_target(target, 16, 8, 0xFF404040);
    for (int i = 0; i < 4; ++i) draw_quad(float(i), 0, float(i + 3), 3, 0xFFFFFFFF, ta);
    for (int i = 0; i < 3; ++i) draw_quad(float(2 * i), 2, float(2 * i + 2), 6, 0x80FFFFFF, tb);
    renderer().current_effect = 1;  // additive
    apply_effect(1, static_cast<EffectParams*>(nullptr), 16, 8);
    draw_quad(8, 0, 12, 8, 0xFF808080, ta);
    draw_quad(10, 4, 16, 8, 0xFFFFFFFF, tb);
    renderer().current_effect = 0;
    clear_target(0xFF404040);  // a clear between draws keeps its place
    draw_quad(12, 0, 16, 2, 0xFFFFFFFF, ta);
    layer.init(16, 8);
    layer.push();
    set_viewport(0, 0, 16, 8);
    clear_target(0);
    draw_quad(0, 6, 4, 8, 0xFFFFFFFF, tb);
    layer.pop();
    set_viewport(0, 0, 16, 8);
    draw_quad(0, 0, 16, 8, 0xFFFFFFFF, layer.texture_slot);
    auto px = read_target(target);
    target.pop();
    return px;
  };
  uint64_t before = device()->draw_calls();
  auto plain = scene(false);
  uint64_t unbatched = device()->draw_calls() - before;
  before = device()->draw_calls();
  auto batched = scene(true);
  uint64_t batched_draws = device()->draw_calls() - before;
  EXPECT_EQ(batched, plain);
  EXPECT_LT(batched_draws, unbatched);
}

}  // namespace

namespace {

int g_drawn = 0;

TEST_F(ResetTest, MainLoopSeamsSkipTheDrawingOfAFrameThatCouldNotBegin) {
  PlatformSeams saved = platform_seams;
  platform_seams.draw_frame = [] { ++g_drawn; };
  install_frame_seams();
  g_drawn = 0;
  ASSERT_EQ(device()->BeginScene(), D3D_OK);  // the next BeginScene fails
  platform_seams.begin_frame();
  platform_seams.draw_frame();
  platform_seams.present();
  EXPECT_EQ(g_drawn, 0);
  ASSERT_EQ(device()->EndScene(), D3D_OK);
  platform_seams.begin_frame();
  EXPECT_TRUE(frame_is_open());
  platform_seams.draw_frame();
  platform_seams.present();
  EXPECT_EQ(g_drawn, 1);
  EXPECT_FALSE(frame_is_open());
  int32_t w = 0, h = 0;
  platform_seams.get_canvas_size(w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
  platform_seams = saved;
  set_time_in_frame_source(nullptr);
}

}  // namespace

namespace {

float g_offset_at_present[2] = {-1.0f, -1.0f};
void (*g_present)() = nullptr;

TEST_F(ResetTest, TheMainLoopPresentsWithTheDrawOffsetBackAtZero) {
  PlatformSeams saved = platform_seams;
  Manager saved_manager = the_manager;
  // A drawing pass that ends on a scrolled layer leaves that layer's offset behind.
  platform_seams.draw_frame = [] {
    renderer().view_x = 40.0f;
    renderer().view_y = -12.0f;
  };
  install_frame_seams();
  g_present = platform_seams.present;
  platform_seams.present = [] {
    g_offset_at_present[0] = renderer().view_x;
    g_offset_at_present[1] = renderer().view_y;
    g_present();
  };
  // No game tick: the step goes straight to drawing.
  platform_seams.is_update_suspended = [] { return true; };
  platform_seams.get_time = [] { return 0.0; };
  platform_seams.sleep_seconds = [](double) {};
  for (int step = 0; step < 2; ++step) {
    g_offset_at_present[0] = g_offset_at_present[1] = -1.0f;
    ASSERT_TRUE(the_manager.step());
    EXPECT_EQ(g_offset_at_present[0], 0.0f) << step;
    EXPECT_EQ(g_offset_at_present[1], 0.0f) << step;
  }
  EXPECT_FALSE(frame_is_open());
  platform_seams = saved;
  the_manager = saved_manager;
  set_time_in_frame_source(nullptr);
}

}  // namespace
