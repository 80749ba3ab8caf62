// A Direct3D 9-shaped device over an OpenGL compatibility context made by SDL2.
//
// Only the calls the renderer makes exist, with D3D9's semantics; the layer owns every difference
// from GL: pixel centres (D3D9 samples at integer coordinates, so every vertex shader gets a
// half-pixel shift appended), render targets kept top-down in memory (the vertical flip is added
// while one is bound, so texture coordinates and blit rectangles map 1:1), viewport and clear
// rectangles counted from the top, D3DCOLOR vertex colours and A8R8G8B8 texels (BGRA in memory),
// sampler state per stage, separate alpha blending, constant registers mapped to the uniforms of
// the GLSL that MojoShader makes from D3D9 bytecode. With no shader set, a built-in stand-in for
// the fixed-function stage modulates texture by vertex colour.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3d9/d3d9_types.h"

struct MOJOSHADER_parseData;

namespace d3d9 {

class Device;
class Texture;

// Reference counted like the COM objects it stands for: Release at zero deletes.
class RefCounted {
 public:
  virtual ~RefCounted() = default;
  uint32_t AddRef() { return ++refs_; }
  uint32_t Release() {
    uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  uint32_t refs_ = 1;
};

// Level 0 of a render-target texture, or the back buffer (texture null).
class Surface {
 public:
  uint32_t AddRef();
  uint32_t Release();
  Texture* texture() const { return texture_; }
  uint32_t width() const;
  uint32_t height() const;

 private:
  friend class Device;
  friend class Texture;
  Device* device_ = nullptr;
  Texture* texture_ = nullptr;
};

class Texture : public RefCounted {
 public:
  ~Texture() override;
  HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* out, const RECT* rect, uint32_t flags);
  HRESULT UnlockRect(uint32_t level);
  // Adds a reference to the texture; release the surface when done.
  HRESULT GetSurfaceLevel(uint32_t level, Surface** out);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  D3DFORMAT format() const { return format_; }
  bool is_render_target() const { return (usage_ & D3DUSAGE_RENDERTARGET) != 0; }
  uint32_t gl_name() const { return gl_texture_; }
  uint32_t gl_framebuffer() const { return gl_framebuffer_; }

 private:
  friend class Device;
  Device* device_ = nullptr;
  uint32_t width_ = 0, height_ = 0;
  D3DFORMAT format_ = D3DFMT_UNKNOWN;
  uint32_t usage_ = 0;
  D3DPOOL pool_ = D3DPOOL_DEFAULT;
  uint32_t gl_texture_ = 0;      // 0 for system-memory textures
  uint32_t gl_framebuffer_ = 0;  // render targets only
  std::vector<uint8_t> cpu_;     // locked bytes; kept for system-memory textures
  bool locked_ = false;
  Surface surface_;
};

class VertexDeclaration : public RefCounted {
 public:
  std::vector<D3DVERTEXELEMENT9> elements;
};

// A translated shader: the GLSL MojoShader made plus what its parse data says about registers.
class Shader : public RefCounted {
 public:
  ~Shader() override;
  struct Uniform {
    int reg;    // first constant register
    int count;  // registers
  };
  bool is_pixel = false;
  uint32_t gl_shader = 0;
  std::vector<Uniform> float_uniforms;  // packed in this order into <prefix>_uniforms_vec4
  std::vector<int> samplers;            // sampler register (= texture unit) of ps_sN / vs_sN
  struct Attribute {
    int usage, index;
    std::string name;
  };
  std::vector<Attribute> attributes;  // vertex shaders: inputs by D3D usage
  Device* device = nullptr;
};
using VertexShader = Shader;
using PixelShader = Shader;

// What the layer makes of shader bytecode before GL sees it: the GLSL text (a vertex shader's main
// renamed and the position fix-up appended) and the register lists. D3DERR_INVALIDCALL for
// bytecode that MojoShader refuses or that is of the other kind. Makes no GL call.
struct TranslatedShader {
  std::string glsl;
  std::vector<Shader::Uniform> float_uniforms;
  std::vector<int> samplers;
  std::vector<Shader::Attribute> attributes;
};
HRESULT translate_shader(const uint32_t* bytecode, size_t bytes, bool pixel, TranslatedShader* out);

// Caps the layer reports; only the texture flags the start-up checks.
struct Caps {
  static constexpr uint32_t kPow2 = 0x2;
  static constexpr uint32_t kNonPow2Conditional = 0x100;
  uint32_t TextureCaps = kNonPow2Conditional;
};

class Device {
 public:
  // Makes the GL context on a window created with SDL_WINDOW_OPENGL. Null on failure (the SDL
  // error is logged by the caller).
  static Device* create(SDL_Window* window, const D3DPRESENT_PARAMETERS& params);
  ~Device();

  HRESULT GetDeviceCaps(Caps* caps) const;
  HRESULT TestCooperativeLevel() const { return D3D_OK; }
  // Resizes the back buffer to the parameters; textures and render targets keep their contents.
  HRESULT Reset(const D3DPRESENT_PARAMETERS& params);
  HRESULT BeginScene();
  HRESULT EndScene();
  HRESULT Present();

  HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                        D3DFORMAT format, D3DPOOL pool, Texture** out);
  HRESULT UpdateTexture(Texture* source, Texture* destination);
  HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, VertexDeclaration** out);
  HRESULT SetVertexDeclaration(VertexDeclaration* declaration);
  // Bytecode with its length in bytes: the layer never scans past what the caller holds.
  HRESULT CreateVertexShader(const uint32_t* bytecode, size_t bytes, VertexShader** out);
  HRESULT CreatePixelShader(const uint32_t* bytecode, size_t bytes, PixelShader** out);
  HRESULT SetVertexShader(VertexShader* shader);
  HRESULT SetPixelShader(PixelShader* shader);
  HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count);
  HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count);

  HRESULT GetRenderTarget(uint32_t index, Surface** out);
  HRESULT SetRenderTarget(uint32_t index, Surface* surface);
  HRESULT SetViewport(const D3DVIEWPORT9& viewport);
  HRESULT GetViewport(D3DVIEWPORT9* viewport) const;
  HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
  HRESULT SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value);
  HRESULT SetTexture(uint32_t stage, Texture* texture);
  HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                uint32_t stencil);
  HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitives, const void* vertices,
                          uint32_t stride);
  HRESULT StretchRect(Surface* source, const RECT* source_rect, Surface* destination,
                      const RECT* destination_rect, D3DTEXTUREFILTERTYPE filter);

  // Reads a rectangle of a surface back as RGBA bytes, rows from the top (the layer's stand-in for
  // GetRenderTargetData, which tests and screenshots use).
  HRESULT read_pixels(Surface* surface, int x, int y, int width, int height,
                      std::vector<uint8_t>* rgba);

  const D3DPRESENT_PARAMETERS& present_parameters() const { return params_; }
  SDL_Window* window() const { return window_; }
  // GL draw calls issued since creation (benchmarks compare batching with it).
  uint64_t draw_calls() const { return draw_calls_; }
  // Consecutive DrawPrimitiveUP calls with identical state become one GL draw. Any call that
  // changes state, reads or presents draws what is pending first, so callers see no difference.
  void set_batching(bool on);
  bool batching() const { return batching_; }

  static constexpr int kStages = 8;
  static constexpr int kConstantRegisters = 256;

 private:
  friend class Texture;
  friend class Surface;
  friend class Shader;
  struct Program;

  Device() = default;
  bool init_gl();
  HRESULT create_shader(const uint32_t* bytecode, size_t bytes, bool pixel, Shader** out);
  Program* program_for(Shader* vs, Shader* ps);
  void forget_shader(Shader* shader);
  void flush();
  void draw_now(const void* vertices, uint32_t vertex_count, uint32_t stride);
  void bind_framebuffer_for_drawing();
  void bind_stage_textures(const Shader* ps);
  void apply_viewport();
  void apply_blend();
  uint32_t surface_height(Surface* s) const;
  bool is_back_buffer(Surface* s) const { return s == &back_buffer_; }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  D3DPRESENT_PARAMETERS params_{};
  Surface back_buffer_;
  Surface* render_target_ = nullptr;
  D3DVIEWPORT9 viewport_{};
  VertexDeclaration* declaration_ = nullptr;
  Shader* vertex_shader_ = nullptr;
  Shader* pixel_shader_ = nullptr;
  std::array<Texture*, kStages> textures_{};
  std::array<uint32_t, kStages> samplers_{};  // GL sampler objects, one per stage
  std::array<std::array<float, 4>, kConstantRegisters> vs_constants_{};
  std::array<std::array<float, 4>, kConstantRegisters> ps_constants_{};

  // Blend state as D3D9 values; applied at the next draw.
  uint32_t blend_enable_ = 0;
  uint32_t separate_alpha_ = 0;
  uint32_t src_blend_ = D3DBLEND_ONE, dest_blend_ = D3DBLEND_ZERO;
  uint32_t src_blend_alpha_ = D3DBLEND_ONE, dest_blend_alpha_ = D3DBLEND_ZERO;
  uint32_t blend_op_ = D3DBLENDOP_ADD, blend_op_alpha_ = D3DBLENDOP_ADD;
  bool blend_dirty_ = true;

  std::vector<std::unique_ptr<Program>> programs_;
  Program* current_program_ = nullptr;
  Shader* builtin_vs_ = nullptr;
  Shader* builtin_ps_ = nullptr;
  uint32_t vertex_buffer_ = 0;
  size_t vertex_buffer_size_ = 0;
  uint64_t draw_calls_ = 0;
  bool batching_ = true;
  std::vector<uint8_t> pending_;  // vertices of draws not yet sent
  uint32_t pending_vertices_ = 0;
  uint32_t pending_stride_ = 0;
  // D3D9 sampler state per stage, indexed by D3DSAMPLERSTATETYPE (1 to 7).
  std::array<std::array<uint32_t, 8>, kStages> sampler_values_{};
  std::array<uint32_t, kStages> gl_bound_{};  // GL texture bound on each stage's unit
  uint32_t enabled_attributes_ = 0;            // bit per GL attribute location
  const VertexDeclaration* attributes_for_ = nullptr;
  uint32_t attributes_stride_ = 0;
  bool framebuffer_dirty_ = true;
  bool viewport_dirty_ = true;
  bool in_scene_ = false;
};

}  // namespace d3d9
