// The drawing core: the texture table, the shared quad, viewport and point mapping, and the
// per-quad draw that applies the current shader, background copy and sampler state.
#pragma once

#include <cstdint>

#include "platform/d3d9/d3d9_device.h"

namespace render {

class Shader;

constexpr uint32_t kTextureSlots = 25000;
// "No texture": never a slot index. Slot 0 is a real texture (opaque white).
constexpr uint32_t kNoTexture = kTextureSlots;
constexpr uint32_t kWhiteTexture = 0;
constexpr uint32_t kTransparentTexture = 1;
constexpr uint32_t kBackgroundTexture = 2;

struct TextureEntry {
  d3d9::Texture* texture = nullptr;
  uint32_t filter = D3DTEXF_POINT;
  uint32_t address = D3DTADDRESS_CLAMP;
};

// One vertex of the shared quad, 28 bytes as the vertex declaration describes it.
struct QuadVertex {
  float x, y;       // clip space
  uint32_t colour;  // D3DCOLOR
  float u, v;       // drawn texture
  float bu, bv;     // background copy texture
};
static_assert(sizeof(QuadVertex) == 28);

struct RendererState {
  d3d9::Device* device = nullptr;
  d3d9::Surface* back_buffer = nullptr;
  d3d9::VertexDeclaration* vertex_declaration = nullptr;
  int viewport_x = 0, viewport_y = 0, viewport_width = 640, viewport_height = 360;
  float clip_scale_x = 2.0f / 640, clip_scale_y = 2.0f / 360;
  float clip_offset_x = float(-1.1 / 640), clip_offset_y = float(-1.1 / 360);
  float view_x = 0, view_y = 0;  // view translation, pixels
  uint32_t sampler0_filter = 0xFFFFFFFF, sampler0_address = 0xFFFFFFFF;
  bool suppress_expansion = false;
  Shader* current_shader = nullptr;
  uint64_t current_effect = 0;
  float effect_width = 0, effect_height = 0;  // effect target size, pixels
  uint8_t blend_restore = 0;  // 0 none, 1 the four factors, 2 also the blend operations
  int background_width = 0, background_height = 0;  // size the background copy was made at
  bool has_ex_device = true;  // textures upload through a staging texture; resets keep targets
};

RendererState& renderer();
QuadVertex* quad_vertices();  // the six shared vertices

// Sets up the renderer on a device (slots 0 to 2, vertex layout, default state, shaders).
bool init_renderer(d3d9::Device* device);
// Releases what init_renderer made (tests and shut-down); the device stays the caller's.
void shutdown_renderer();
void restore_render_state();

// (R | G << 8 | B << 16 | A << 24) -> D3DCOLOR.
constexpr uint32_t to_d3d_colour(uint32_t c) {
  return (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
}

// format 0: RGBA bytes, 1: alpha bytes. Returns the slot; kWhiteTexture when none was made.
uint32_t create_texture(const uint8_t* pixels, uint32_t format, int width, int height);
uint32_t alloc_texture_slot();  // kNoTexture when the table is full
void free_texture(uint32_t slot);  // slots 0 to 2 and kNoTexture are kept
TextureEntry* texture_entry(uint32_t slot);  // null outside the table
uint32_t textures_in_use();

void ensure_background_texture(int width, int height);
void release_background_texture();

void set_viewport(int x, int y, int width, int height);
// The draw transform is the runtime's (`set_draw_transform` beside FrameObject): the scale and
// rotation about the viewport centre applied to every point; these read it.
float draw_scale();
void transform_point(float x, float y, float* out_x, float* out_y);
void point_to_clip(float x, float y, float* out_x, float* out_y);

void draw_quad(float x1, float y1, float x2, float y2, uint32_t colour, uint32_t slot);
void draw_vertices(uint32_t slot);
void clear_target(uint32_t colour);

bool clip_segment_to_rect(float rx1, float ry1, float rx2, float ry2, float x0, float y0, float x1,
                          float y1, float* out_sx, float* out_sy, float* out_ex, float* out_ey);

// Quad helpers of the image bank.
void set_quad_rect(float x1, float y1, float x2, float y2);
void set_quad_corners(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
void draw_quad_corners(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4, uint32_t colour, uint32_t slot);

}  // namespace render
