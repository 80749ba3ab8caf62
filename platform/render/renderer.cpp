// The drawing core: texture table, shared quad, viewport and point mapping, per-quad draw.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/effects.h"
#include "platform/render/render_log.h"
#include "platform/render/render_target.h"
#include "platform/render/shaders.h"
#include "runtime/objects/frame_object.h"

namespace render {

namespace {

struct TextureTable {
  TextureEntry entries[kTextureSlots];
  bool in_use[kTextureSlots] = {};
  uint32_t next_fresh = 0;
  std::vector<uint32_t> free_slots;
};

TextureTable& table() {
  static TextureTable* t = new TextureTable();  // lives for the program; never destroyed
  return *t;
}

RendererState g_state;
QuadVertex g_quad[6];

constexpr float kDefaultU[6] = {0, 1, 1, 1, 0, 0};
constexpr float kDefaultV[6] = {0, 0, 1, 1, 1, 0};

void set_default_texcoords0() {
  for (int i = 0; i < 6; ++i) {
    g_quad[i].u = kDefaultU[i];
    g_quad[i].v = kDefaultV[i];
  }
}

constexpr D3DVERTEXELEMENT9 kQuadLayout[] = {
    {0, 0, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_POSITION, 0},
    {0, 8, D3DDECLTYPE_D3DCOLOR, 0, D3DDECLUSAGE_COLOR, 0},
    {0, 12, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
    {0, 20, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 1},
    D3DDECL_END,
};

// Grows a quad of an expanding shader about its centre so its farthest corner moves 30 pixels
// (times the draw scale) further out; the texture coordinates follow so the picture stays put.
void expand_quad() {
  RendererState& s = g_state;
  for (int i = 0; i < 6; ++i)
    if ((g_quad[i].u > 0 && g_quad[i].u < 1) || (g_quad[i].v > 0 && g_quad[i].v < 1)) return;
  float px[6], py[6], cx = 0, cy = 0, cu = 0, cv = 0;
  for (int i = 0; i < 6; ++i) {
    px[i] = g_quad[i].x / s.clip_scale_x;
    py[i] = g_quad[i].y / s.clip_scale_y;
    cx += px[i];
    cy += py[i];
    cu += g_quad[i].u;
    cv += g_quad[i].v;
  }
  cx /= 6;
  cy /= 6;
  cu /= 6;
  cv /= 6;
  float e = 0;
  for (int i = 0; i < 6; ++i) e = std::max(e, std::hypot(px[i] - cx, py[i] - cy));
  // A quad of no extent has no direction to grow in.
  if (!(e > 0)) return;
  float b = (::draw_transform.scale * 30.0f + e) / e;
  for (int i = 0; i < 6; ++i) {
    g_quad[i].x = ((px[i] - cx) * b + cx) * s.clip_scale_x;
    g_quad[i].y = ((py[i] - cy) * b + cy) * s.clip_scale_y;
    g_quad[i].u = (g_quad[i].u - cu) * b + cu;
    g_quad[i].v = (g_quad[i].v - cv) * b + cv;
  }
}

// Copies the part of the current target under the quad into the background texture and points
// TEXCOORD 1 at it.
void copy_background(const Shader& sh) {
  RendererState& s = g_state;
  float px[6], py[6];
  int left = s.viewport_width, top = s.viewport_height, right = 0, bottom = 0;
  for (int i = 0; i < 6; ++i) {
    px[i] = (g_quad[i].x - s.clip_offset_x + 1) / s.clip_scale_x;
    py[i] = (-g_quad[i].y - s.clip_offset_y + 1) / s.clip_scale_y;
    // Far-off or broken positions (a damaged image's hot spot) must not overflow the box.
    float bx = std::isfinite(px[i]) ? std::clamp(px[i], -1e6f, 1e6f) : 0.0f;
    float by = std::isfinite(py[i]) ? std::clamp(py[i], -1e6f, 1e6f) : 0.0f;
    left = std::min(left, int(std::floor(bx)));
    top = std::min(top, int(std::floor(by)));
    right = std::max(right, int(std::ceil(bx)));
    bottom = std::max(bottom, int(std::ceil(by)));
  }
  float div_w = 1, div_h = 1;
  bool copied = false;
  if (right - left >= 1 && bottom - top >= 1) {
    RenderTarget* rt = current_render_target();
    d3d9::Surface* source = rt ? rt->surface : s.back_buffer;
    int tw = rt ? rt->width : int(s.device->present_parameters().BackBufferWidth);
    int th = rt ? rt->height : int(s.device->present_parameters().BackBufferHeight);
    div_w = float(tw);
    div_h = float(th);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, tw);
    bottom = std::min(bottom, th);
    if (source && right > left && bottom > top) {
      ensure_background_texture(tw, th);
      TextureEntry* bg = texture_entry(kBackgroundTexture);
      d3d9::Surface* dest = nullptr;
      if (bg && bg->texture && d3d_failed(bg->texture->GetSurfaceLevel(0, &dest)) == false) {
        RECT box = {left, top, right, bottom};
        copied = !d3d_failed(s.device->StretchRect(source, &box, dest, &box, D3DTEXF_NONE));
        dest->Release();
      }
    }
  }
  for (int i = 0; i < 6; ++i) {
    g_quad[i].bu = px[i] / div_w;
    g_quad[i].bv = py[i] / div_h;
  }
  if (sh.background_register >= 0) {
    TextureEntry* e = texture_entry(copied ? kBackgroundTexture : kWhiteTexture);
    s.device->SetTexture(uint32_t(sh.background_register), e ? e->texture : nullptr);
  }
  if (sh.background_offset_register >= 0) {
    float c[4] = {s.effect_width / div_w * ::draw_transform.scale,
                  s.effect_height / div_h * ::draw_transform.scale, 0, 0};
    s.device->SetPixelShaderConstantF(uint32_t(sh.background_offset_register), c, 1);
  }
}

}  // namespace

RendererState& renderer() { return g_state; }
QuadVertex* quad_vertices() { return g_quad; }

TextureEntry* texture_entry(uint32_t slot) {
  return slot < kTextureSlots ? &table().entries[slot] : nullptr;
}

uint32_t textures_in_use() {
  uint32_t n = 0;
  for (bool b : table().in_use) n += b;
  return n;
}

uint32_t alloc_texture_slot() {
  TextureTable& t = table();
  uint32_t slot;
  if (!t.free_slots.empty()) {
    slot = t.free_slots.back();
    t.free_slots.pop_back();
  } else if (t.next_fresh < kTextureSlots) {
    slot = t.next_fresh++;
  } else {
    log_text("Max number of textures reached\n");
    return kNoTexture;
  }
  t.in_use[slot] = true;
  t.entries[slot] = TextureEntry{};
  return slot;
}

void free_texture(uint32_t slot) {
  // The white, transparent and background slots belong to the renderer for the whole run.
  if (slot <= kBackgroundTexture || slot >= kTextureSlots) return;
  TextureTable& t = table();
  if (!t.in_use[slot]) return;  // a second free would hand the slot out twice
  if (t.entries[slot].texture) t.entries[slot].texture->Release();
  t.entries[slot] = TextureEntry{};
  t.in_use[slot] = false;
  t.free_slots.push_back(slot);
}

uint32_t create_texture(const uint8_t* pixels, uint32_t format, int width, int height) {
  RendererState& s = g_state;
  if (format > 1) {
    // Block formats have no upload here: told once per format, the caller gets no texture.
    static bool told[128] = {};
    if (!told[format & 127]) {
      told[format & 127] = true;
      log_text("Could not create texture: unknown format " + num_u(format) + "\n");
    }
    return kWhiteTexture;
  }
  if (!pixels || width <= 0 || height <= 0 || !s.device) return kWhiteTexture;
  uint32_t slot = alloc_texture_slot();
  if (slot == kNoTexture) return kWhiteTexture;
  D3DFORMAT f = format == 0 ? D3DFMT_A8R8G8B8 : D3DFMT_A8;
  d3d9::Texture* tex = nullptr;
  d3d9::Texture* staging = nullptr;
  D3DPOOL pool = s.has_ex_device ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED;
  HRESULT hr = s.device->CreateTexture(width, height, 1, 0, f, pool, &tex);
  if (!d3d_failed(hr) && s.has_ex_device)
    hr = s.device->CreateTexture(width, height, 1, 0, f, D3DPOOL_SYSTEMMEM, &staging);
  D3DLOCKED_RECT lr{};
  d3d9::Texture* locked = staging ? staging : tex;
  if (!d3d_failed(hr)) hr = locked->LockRect(0, &lr, nullptr, 0);
  if (d3d_failed(hr)) {
    log_text("Could not create texture: " + num_u(uint32_t(hr)) + "\n");
    if (staging) staging->Release();
    if (tex) tex->Release();
    table().in_use[slot] = false;
    table().free_slots.push_back(slot);
    return kWhiteTexture;
  }
  auto* dst = static_cast<uint8_t*>(lr.pBits);
  if (format == 0) {
    // R, G, B, A bytes -> B, G, R, A as A8R8G8B8 stores them.
    for (int y = 0; y < height; ++y) {
      const uint8_t* src = pixels + size_t(y) * width * 4;
      uint8_t* row = dst + size_t(y) * lr.Pitch;
      for (int x = 0; x < width; ++x) {
        row[x * 4 + 0] = src[x * 4 + 2];
        row[x * 4 + 1] = src[x * 4 + 1];
        row[x * 4 + 2] = src[x * 4 + 0];
        row[x * 4 + 3] = src[x * 4 + 3];
      }
    }
  } else if (lr.Pitch == width) {
    std::copy(pixels, pixels + size_t(width) * height, dst);
  } else {
    for (int y = 0; y < height; ++y)
      std::copy(pixels + size_t(y) * width, pixels + size_t(y + 1) * width, dst + size_t(y) * lr.Pitch);
  }
  locked->UnlockRect(0);
  if (staging) {
    s.device->UpdateTexture(staging, tex);
    staging->Release();
  }
  TextureEntry& e = table().entries[slot];
  e.texture = tex;
  e.filter = D3DTEXF_POINT;
  e.address = D3DTADDRESS_CLAMP;
  return slot;
}

void ensure_background_texture(int width, int height) {
  RendererState& s = g_state;
  if (width == s.background_width && height == s.background_height) return;
  s.background_width = width;
  s.background_height = height;
  TextureEntry& e = table().entries[kBackgroundTexture];
  if (e.texture) e.texture->Release();
  e.texture = nullptr;
  s.device->CreateTexture(std::max(width, 1), std::max(height, 1), 1, D3DUSAGE_RENDERTARGET,
                          D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &e.texture);
}

void release_background_texture() {
  RendererState& s = g_state;
  TextureEntry& e = table().entries[kBackgroundTexture];
  if (e.texture) e.texture->Release();
  e.texture = nullptr;
  s.background_width = 0;
  s.background_height = 0;
}

bool init_renderer(d3d9::Device* device) {
  RendererState& s = g_state;
  s.device = device;
  if (!s.back_buffer) device->GetRenderTarget(0, &s.back_buffer);
  preload_shaders();
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  static const uint8_t kClear[4] = {0, 0, 0, 0};
  if (create_texture(kWhite, 0, 1, 1) != kWhiteTexture ||
      create_texture(kClear, 0, 1, 1) != kTransparentTexture) {
    log_text("Could not create the default textures\n");
    return false;
  }
  ::set_draw_transform(1, 0);
  set_default_texcoords0();
  for (int i = 0; i < 6; ++i) {
    g_quad[i].bu = kDefaultU[i];
    g_quad[i].bv = kDefaultV[i];
  }
  if (d3d_failed(device->CreateVertexDeclaration(kQuadLayout, &s.vertex_declaration))) return false;
  if (alloc_texture_slot() != kBackgroundTexture) return false;
  restore_render_state();
  ensure_background_texture(1, 1);
  return true;
}

void shutdown_renderer() {
  RendererState& s = g_state;
  reset_render_target_stack();
  unload_shaders();
  TextureTable& t = table();
  for (uint32_t i = 0; i < kTextureSlots; ++i) {
    if (t.entries[i].texture) t.entries[i].texture->Release();
    t.entries[i] = TextureEntry{};
    t.in_use[i] = false;
  }
  t.free_slots.clear();
  t.next_fresh = 0;
  if (s.device) {
    s.device->SetTexture(0, nullptr);
    s.device->SetTexture(1, nullptr);
    s.device->SetVertexDeclaration(nullptr);
  }
  if (s.vertex_declaration) s.vertex_declaration->Release();
  if (s.back_buffer) s.back_buffer->Release();
  s = RendererState{};
}

void restore_render_state() {
  RendererState& s = g_state;
  s.current_shader = nullptr;
  s.current_effect = 0;
  s.blend_restore = 2;
  use_plain_shader();
  s.sampler0_filter = 0xFFFFFFFF;
  s.sampler0_address = 0xFFFFFFFF;
  d3d9::Device* d = s.device;
  d->SetVertexDeclaration(s.vertex_declaration);
  d->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, 1);
  d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  d->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  d->SetRenderState(D3DRS_ZENABLE, 0);
  d->SetRenderState(D3DRS_LIGHTING, 0);
  for (uint32_t sampler = 0; sampler < 2; ++sampler) {
    d->SetSamplerState(sampler, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    d->SetSamplerState(sampler, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
  }
  uint32_t bg_filter = table().entries[kBackgroundTexture].filter;
  d->SetSamplerState(1, D3DSAMP_MAGFILTER, bg_filter);
  d->SetSamplerState(1, D3DSAMP_MINFILTER, bg_filter);
}

void set_viewport(int x, int y, int width, int height) {
  RendererState& s = g_state;
  s.viewport_x = x;
  s.viewport_y = y;
  s.viewport_width = width;
  s.viewport_height = height;
  s.clip_scale_x = 2.0f / float(width);
  s.clip_scale_y = 2.0f / float(height);
  D3DVIEWPORT9 vp = {uint32_t(x), uint32_t(y), uint32_t(width), uint32_t(height), 0.0f, 1.0f};
  if (s.device) s.device->SetViewport(vp);
  s.clip_offset_x = float(-1.1 / double(width));
  s.clip_offset_y = float(-1.1 / double(height));
}

float draw_scale() { return ::draw_transform.scale; }

void transform_point(float x, float y, float* out_x, float* out_y) {
  const RendererState& s = g_state;
  float cx = float(s.viewport_width) * 0.5f;
  float cy = float(s.viewport_height) * 0.5f;
  float dx = x + s.view_x - cx;
  float dy = y + s.view_y - cy;
  const ::DrawTransform& t = ::draw_transform;
  *out_x = dx * t.scale_cos - dy * t.scale_sin + cx - float(s.viewport_x);
  *out_y = dy * t.scale_cos + dx * t.scale_sin + cy - float(s.viewport_y);
}

void point_to_clip(float x, float y, float* out_x, float* out_y) {
  const RendererState& s = g_state;
  float px, py;
  transform_point(x, y, &px, &py);
  *out_x = px * s.clip_scale_x - 1 + s.clip_offset_x;
  *out_y = -(py * s.clip_scale_y - 1 + s.clip_offset_y);
}

void draw_quad(float x1, float y1, float x2, float y2, uint32_t colour, uint32_t slot) {
  const float xs[6] = {x1, x2, x2, x2, x1, x1};
  const float ys[6] = {y1, y1, y2, y2, y2, y1};
  uint32_t c = to_d3d_colour(colour);
  for (int i = 0; i < 6; ++i) {
    point_to_clip(xs[i], ys[i], &g_quad[i].x, &g_quad[i].y);
    g_quad[i].colour = c;
  }
  set_default_texcoords0();
  draw_vertices(slot);
}

void draw_vertices(uint32_t slot) {
  RendererState& s = g_state;
  if (!s.device) return;
  if (s.current_effect == 0) use_plain_shader();
  Shader* sh = s.current_shader;
  if (sh && (sh->flags & kExpandsQuads) && !s.suppress_expansion) expand_quad();
  if (sh && (sh->flags & kReadsBackground)) copy_background(*sh);
  TextureEntry* e = texture_entry(slot);
  s.device->SetTexture(sh ? uint32_t(sh->texture_register) : 0, e ? e->texture : nullptr);
  if (e) {
    if (e->filter != s.sampler0_filter) {
      s.device->SetSamplerState(0, D3DSAMP_MAGFILTER, e->filter);
      s.device->SetSamplerState(0, D3DSAMP_MINFILTER, e->filter);
      s.sampler0_filter = e->filter;
    }
    if (e->address != s.sampler0_address) {
      s.device->SetSamplerState(0, D3DSAMP_ADDRESSU, e->address);
      s.device->SetSamplerState(0, D3DSAMP_ADDRESSV, e->address);
      s.sampler0_address = e->address;
    }
  }
  s.device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, g_quad, sizeof(QuadVertex));
}

void clear_target(uint32_t colour) {
  if (g_state.device) g_state.device->Clear(0, nullptr, D3DCLEAR_TARGET, to_d3d_colour(colour), 0, 0);
}

bool clip_segment_to_rect(float rx1, float ry1, float rx2, float ry2, float x0, float y0, float x1,
                          float y1, float* out_sx, float* out_sy, float* out_ex, float* out_ey) {
  float t_enter = 0, t_exit = 1;
  const float start[2] = {x0, y0}, d[2] = {x1 - x0, y1 - y0};
  const float low[2] = {rx1, ry1}, high[2] = {rx2, ry2};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (start[axis] < low[axis]) return false;
      continue;
    }
    float t_low = (start[axis] - low[axis]) / -d[axis];
    float t_high = (high[axis] - start[axis]) / d[axis];
    float entering = d[axis] > 0 ? t_low : t_high;
    float leaving = d[axis] > 0 ? t_high : t_low;
    t_enter = std::max(t_enter, entering);
    t_exit = std::min(t_exit, leaving);
  }
  if (t_exit < t_enter) return false;
  *out_sx = x0 + t_enter * d[0];
  *out_sy = y0 + t_enter * d[1];
  *out_ex = x0 + t_exit * d[0];
  *out_ey = y0 + t_exit * d[1];
  return true;
}

void set_quad_rect(float x1, float y1, float x2, float y2) {
  set_quad_corners(x1, y1, x2, y1, x2, y2, x1, y2);
}

void set_quad_corners(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                      float y4) {
  float c[4][2];
  point_to_clip(x1, y1, &c[0][0], &c[0][1]);
  point_to_clip(x2, y2, &c[1][0], &c[1][1]);
  point_to_clip(x3, y3, &c[2][0], &c[2][1]);
  point_to_clip(x4, y4, &c[3][0], &c[3][1]);
  // Triangles (1, 2, 3) and (3, 4, 1).
  static constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};
  for (int i = 0; i < 6; ++i) {
    g_quad[i].x = c[kCorner[i]][0];
    g_quad[i].y = c[kCorner[i]][1];
  }
}

void draw_quad_corners(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4, uint32_t colour, uint32_t slot) {
  uint32_t c = to_d3d_colour(colour);
  for (auto& v : g_quad) v.colour = c;
  set_default_texcoords0();
  set_quad_corners(x1, y1, x2, y2, x3, y3, x4, y4);
  draw_vertices(slot);
}

}  // namespace render
