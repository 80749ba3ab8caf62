// The D3D9-shaped device over OpenGL. See d3d9_device.h for what the layer owns.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/d3d9/d3d9_device.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <mojoshader/mojoshader.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace d3d9 {

namespace {

// Texture unit used for uploads, so that the units of the eight stages keep their bindings.
constexpr int kUploadUnit = Device::kStages;
constexpr int kMaxAttributes = 16;

// GL attribute location of a D3D vertex input: fixed per usage so any vertex shader and any
// declaration meet without a per-pair lookup.
int attribute_location(int usage, int index) {
  switch (usage) {
    case D3DDECLUSAGE_POSITION: return index == 0 ? 0 : -1;
    case D3DDECLUSAGE_COLOR: return index < 2 ? 1 + index : -1;
    case D3DDECLUSAGE_TEXCOORD: return index < 8 ? 3 + index : -1;
    default: return -1;
  }
}

GLenum gl_blend_factor(uint32_t d3d) {
  switch (d3d) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    default: return GL_ONE;
  }
}

GLenum gl_blend_op(uint32_t d3d) {
  switch (d3d) {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
  }
}

GLint gl_address(uint32_t d3d) {
  switch (d3d) {
    case D3DTADDRESS_WRAP: return GL_REPEAT;
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_CLAMP_TO_EDGE;
  }
}

GLint gl_filter(uint32_t d3d) { return d3d == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST; }

uint32_t bytes_per_pixel(D3DFORMAT f) { return f == D3DFMT_A8 ? 1 : 4; }

// Appended to every vertex shader: D3D9 puts pixel centres on integer coordinates (GL on halves),
// counts clip y upward from the top of the target where GL render targets here are stored
// top-down, and clips depth to [0, 1] where GL uses [-1, 1].
constexpr const char* kPositionFixup = R"(
uniform vec4 d3d9_position_fixup;
void main()
{
	d3d9_shader_main();
	gl_Position.x += d3d9_position_fixup.x * gl_Position.w;
	gl_Position.y += d3d9_position_fixup.y * gl_Position.w;
	gl_Position.y *= d3d9_position_fixup.z;
	gl_Position.z = gl_Position.z * 2.0 - gl_Position.w;
}
)";

constexpr const char* kBuiltinVertex = R"(#version 120
attribute vec4 vs_v0;
attribute vec4 vs_v1;
attribute vec4 vs_v2;
attribute vec4 vs_v3;
void d3d9_shader_main()
{
	gl_Position = vs_v0;
	gl_FrontColor = vs_v1;
	gl_TexCoord[0] = vs_v2;
	gl_TexCoord[1] = vs_v3;
}
)";

constexpr const char* kBuiltinPixel = R"(#version 120
uniform sampler2D ps_s0;
void main()
{
	gl_FragColor = texture2D(ps_s0, gl_TexCoord[0].xy) * gl_Color;
}
)";

GLuint compile(GLenum kind, const std::string& text) {
  GLuint s = glCreateShader(kind);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    SDL_Log("d3d9 layer: shader compile failed: %s", info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// MojoShader reads a constant table ("CTAB" comment) without bounding every offset in it: a
// structure's member list is read wherever its offset points, and members may refer to each other
// without end. Any comment in the stream that MojoShader would take for a constant table is
// checked here first, and a preshader ("PRES", found only in effect files) is refused outright.
// Offsets are bounded by the comment's own data. A candidate is any comment-shaped token, wherever
// it lies, so that no walk of the instructions is needed.
constexpr uint32_t kCtab = 0x42415443;  // "CTAB"
constexpr uint32_t kPres = 0x53455250;  // "PRES"
constexpr uint32_t kMaxTypeVisits = 4096;
constexpr int kMaxTypeDepth = 64;

struct TableView {
  const uint8_t* start;
  uint32_t bytes;
  uint32_t u32(uint32_t at) const {
    uint32_t v;
    std::memcpy(&v, start + at, 4);
    return v;
  }
  uint16_t u16(uint32_t at) const {
    uint16_t v;
    std::memcpy(&v, start + at, 2);
    return v;
  }
  bool string_at(uint32_t at) const { return at < bytes && std::memchr(start + at, 0, bytes - at) != nullptr; }
};

bool type_info_sound(const TableView& t, uint32_t pos, int depth, uint32_t* visits) {
  if (++*visits > kMaxTypeVisits || depth > kMaxTypeDepth) return false;
  if (pos >= t.bytes || t.bytes - pos < 16) return false;
  uint32_t members = t.u16(pos + 10), list = t.u16(pos + 12);
  if (members == 0) return true;
  if (list > t.bytes || (t.bytes - list) / 8 < members) return false;
  for (uint32_t m = 0; m < members; ++m) {
    uint32_t entry = list + 8 * m;
    if (!t.string_at(t.u32(entry)) || !type_info_sound(t, t.u32(entry + 4), depth + 1, visits)) return false;
  }
  return true;
}

bool constant_table_sound(const TableView& t) {
  if (t.bytes < 28) return false;
  uint32_t creator = t.u32(4), constants = t.u32(12), info = t.u32(16), target = t.u32(24);
  if (!t.string_at(creator) || !t.string_at(target)) return false;
  if (info > t.bytes || (t.bytes - info) / 20 < constants) return false;
  uint32_t visits = 0;
  for (uint32_t c = 0; c < constants; ++c) {
    uint32_t entry = info + 20 * c;
    if (!t.string_at(t.u32(entry)) || t.u32(entry + 16) >= t.bytes) return false;
    if (!type_info_sound(t, t.u32(entry + 12), 0, &visits)) return false;
  }
  return true;
}

bool comment_tables_sound(const uint32_t* tokens, size_t count) {
  for (size_t i = 1; i + 2 < count; ++i) {
    if ((tokens[i] & 0xFFFF) != 0xFFFE) continue;
    uint32_t length = tokens[i] >> 16;  // data tokens after the comment token
    if (length < 2 || length >= count - i) continue;  // MojoShader reads none of these
    if (tokens[i + 1] == kPres) return false;
    if (tokens[i + 1] != kCtab) continue;
    TableView table{reinterpret_cast<const uint8_t*>(tokens + i + 2), (length - 1) * 4};
    if (!constant_table_sound(table)) return false;
  }
  return true;
}

}  // namespace

struct Device::Program {
  Shader* vs = nullptr;
  Shader* ps = nullptr;
  GLuint name = 0;
  GLint vs_uniforms = -1;
  GLint ps_uniforms = -1;
  GLint fixup = -1;
  std::vector<float> scratch;  // packed constants for one upload
};

// ---- Surface ----

uint32_t Surface::AddRef() { return texture_ ? texture_->AddRef() : 1; }
uint32_t Surface::Release() { return texture_ ? texture_->Release() : 1; }
uint32_t Surface::width() const {
  return texture_ ? texture_->width() : device_->present_parameters().BackBufferWidth;
}
uint32_t Surface::height() const {
  return texture_ ? texture_->height() : device_->present_parameters().BackBufferHeight;
}

// ---- Texture ----

Texture::~Texture() {
  if (device_) device_->flush();
  if (gl_framebuffer_) glDeleteFramebuffers(1, &gl_framebuffer_);
  if (gl_texture_) glDeleteTextures(1, &gl_texture_);
  if (device_) {
    for (int i = 0; i < Device::kStages; ++i)
      if (device_->gl_bound_[i] == gl_texture_) device_->gl_bound_[i] = 0;
  }
}

HRESULT Texture::LockRect(uint32_t level, D3DLOCKED_RECT* out, const RECT* rect, uint32_t) {
  if (level != 0 || !out || locked_ || is_render_target() || rect) return D3DERR_INVALIDCALL;
  size_t pitch = size_t(width_) * bytes_per_pixel(format_);
  if (cpu_.size() != pitch * height_) cpu_.assign(pitch * height_, 0);
  out->Pitch = static_cast<int32_t>(pitch);
  out->pBits = cpu_.data();
  locked_ = true;
  return D3D_OK;
}

HRESULT Texture::UnlockRect(uint32_t level) {
  if (level != 0 || !locked_) return D3DERR_INVALIDCALL;
  locked_ = false;
  if (pool_ == D3DPOOL_SYSTEMMEM) return D3D_OK;
  device_->flush();
  glActiveTexture(GL_TEXTURE0 + kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, gl_texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format_ == D3DFMT_A8)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RED, GL_UNSIGNED_BYTE, cpu_.data());
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, cpu_.data());
  std::vector<uint8_t>().swap(cpu_);
  return D3D_OK;
}

HRESULT Texture::GetSurfaceLevel(uint32_t level, Surface** out) {
  if (level != 0 || !out || !is_render_target()) return D3DERR_INVALIDCALL;
  AddRef();
  *out = &surface_;
  return D3D_OK;
}

// ---- Shader ----

Shader::~Shader() {
  if (device) device->flush();
  if (device) device->forget_shader(this);
  if (gl_shader) glDeleteShader(gl_shader);
}

// ---- Device ----

Device* Device::create(SDL_Window* window, const D3DPRESENT_PARAMETERS& params) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return nullptr;
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  // Software GL cannot wait for the display; the frame timer paces those runs.
  SDL_GL_SetSwapInterval(1);
  auto* device = new Device();
  device->window_ = window;
  device->context_ = context;
  device->params_ = params;
  device->back_buffer_.device_ = device;
  if (!device->init_gl()) {
    delete device;
    return nullptr;
  }
  return device;
}

bool Device::init_gl() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Sampler objects, texture swizzles and framebuffer blits are 3.3.
  if (major * 10 + minor < 33) {
    SDL_SetError("OpenGL 3.3 compatibility context needed, got %d.%d", major, minor);
    return false;
  }
  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glGenSamplers(kStages, samplers_.data());
  for (int i = 0; i < kStages; ++i) {
    // D3D9's sampler defaults: wrap addressing, point filtering.
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindSampler(i, samplers_[i]);
    sampler_values_[i] = {0, D3DTADDRESS_WRAP, D3DTADDRESS_WRAP, 0, 0, D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_NONE};
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);

  builtin_vs_ = new Shader();
  builtin_vs_->device = this;
  builtin_vs_->gl_shader = compile(GL_VERTEX_SHADER, std::string(kBuiltinVertex) + kPositionFixup);
  builtin_vs_->attributes = {{D3DDECLUSAGE_POSITION, 0, "vs_v0"},
                             {D3DDECLUSAGE_COLOR, 0, "vs_v1"},
                             {D3DDECLUSAGE_TEXCOORD, 0, "vs_v2"},
                             {D3DDECLUSAGE_TEXCOORD, 1, "vs_v3"}};
  builtin_ps_ = new Shader();
  builtin_ps_->device = this;
  builtin_ps_->is_pixel = true;
  builtin_ps_->gl_shader = compile(GL_FRAGMENT_SHADER, kBuiltinPixel);
  builtin_ps_->samplers = {0};
  if (!builtin_vs_->gl_shader || !builtin_ps_->gl_shader) return false;

  viewport_ = {0, 0, params_.BackBufferWidth, params_.BackBufferHeight, 0.0f, 1.0f};
  render_target_ = &back_buffer_;
  return true;
}

Device::~Device() {
  pending_vertices_ = 0;
  for (auto& t : textures_)
    if (t) t->Release();
  if (render_target_) render_target_->Release();
  if (declaration_) declaration_->Release();
  if (vertex_shader_) vertex_shader_->Release();
  if (pixel_shader_) pixel_shader_->Release();
  for (auto& p : programs_) glDeleteProgram(p->name);
  programs_.clear();
  if (builtin_vs_) builtin_vs_->Release();
  if (builtin_ps_) builtin_ps_->Release();
  glDeleteSamplers(kStages, samplers_.data());
  glDeleteBuffers(1, &vertex_buffer_);
  SDL_GL_DeleteContext(context_);
}

HRESULT Device::GetDeviceCaps(Caps* caps) const {
  if (!caps) return D3DERR_INVALIDCALL;
  *caps = Caps{};
  return D3D_OK;
}

HRESULT Device::Reset(const D3DPRESENT_PARAMETERS& params) {
  if (params.BackBufferWidth == 0 || params.BackBufferHeight == 0) return D3DERR_INVALIDCALL;
  flush();
  params_ = params;
  // D3D9 leaves render target 0 on the back buffer after a reset, with a full viewport.
  SetRenderTarget(0, &back_buffer_);
  return D3D_OK;
}

HRESULT Device::BeginScene() {
  if (in_scene_) return D3DERR_INVALIDCALL;
  in_scene_ = true;
  return D3D_OK;
}

HRESULT Device::EndScene() {
  flush();
  if (!in_scene_) return D3DERR_INVALIDCALL;
  in_scene_ = false;
  return D3D_OK;
}

HRESULT Device::Present() {
  flush();
  SDL_GL_SwapWindow(window_);
  return D3D_OK;
}

HRESULT Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                              D3DFORMAT format, D3DPOOL pool, Texture** out) {
  if (!out || width == 0 || height == 0 || levels > 1) return D3DERR_INVALIDCALL;
  if (format != D3DFMT_A8R8G8B8 && format != D3DFMT_A8) return D3DERR_INVALIDCALL;
  if ((usage & D3DUSAGE_RENDERTARGET) && (pool != D3DPOOL_DEFAULT || format != D3DFMT_A8R8G8B8))
    return D3DERR_INVALIDCALL;
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (width > uint32_t(max_size) || height > uint32_t(max_size)) return D3DERR_INVALIDCALL;

  flush();
  auto* t = new Texture();
  t->device_ = this;
  t->width_ = width;
  t->height_ = height;
  t->format_ = format;
  t->usage_ = usage;
  t->pool_ = pool;
  t->surface_.device_ = this;
  t->surface_.texture_ = t;
  if (pool != D3DPOOL_SYSTEMMEM) {
    glGenTextures(1, &t->gl_texture_);
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, t->gl_texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (format == D3DFMT_A8) {
      // D3D9 samples A8 as (0, 0, 0, a).
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
      const GLint swizzle[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                   nullptr);
    }
    if (usage & D3DUSAGE_RENDERTARGET) {
      glGenFramebuffers(1, &t->gl_framebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, t->gl_framebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->gl_texture_, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        framebuffer_dirty_ = true;
        delete t;
        return D3DERR_NOTAVAILABLE;
      }
      // Fresh targets start transparent black so nothing depends on stale video memory.
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      framebuffer_dirty_ = true;
    }
  }
  *out = t;
  return D3D_OK;
}

HRESULT Device::UpdateTexture(Texture* source, Texture* destination) {
  if (!source || !destination || source->pool_ != D3DPOOL_SYSTEMMEM ||
      destination->pool_ == D3DPOOL_SYSTEMMEM || source->width_ != destination->width_ ||
      source->height_ != destination->height_ || source->format_ != destination->format_)
    return D3DERR_INVALIDCALL;
  flush();
  size_t size = size_t(source->width_) * source->height_ * bytes_per_pixel(source->format_);
  if (source->cpu_.size() != size) source->cpu_.assign(size, 0);
  destination->cpu_ = source->cpu_;
  destination->locked_ = true;
  return destination->UnlockRect(0);
}

HRESULT Device::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                        VertexDeclaration** out) {
  if (!elements || !out) return D3DERR_INVALIDCALL;
  auto* d = new VertexDeclaration();
  for (int i = 0; i < 64 && elements[i].Stream != 0xFF; ++i) {
    const auto& e = elements[i];
    if (e.Stream != 0 || e.Type > D3DDECLTYPE_D3DCOLOR) {
      delete d;
      return D3DERR_INVALIDCALL;
    }
    d->elements.push_back(e);
  }
  *out = d;
  return D3D_OK;
}

HRESULT Device::SetVertexDeclaration(VertexDeclaration* declaration) {
  if (declaration == declaration_) return D3D_OK;
  flush();
  if (declaration) declaration->AddRef();
  if (declaration_) declaration_->Release();
  declaration_ = declaration;
  attributes_for_ = nullptr;
  return D3D_OK;
}

HRESULT translate_shader(const uint32_t* bytecode, size_t bytes, bool pixel, TranslatedShader* out) {
  if (!bytecode || !out || bytes < 8 || bytes > 0x7FFFFFFF) return D3DERR_INVALIDCALL;
  if (!comment_tables_sound(bytecode, bytes / 4)) {
    SDL_Log("d3d9 layer: shader rejected: damaged constant table");
    return D3DERR_INVALIDCALL;
  }
  // MojoShader reads an instruction's operand tokens before it checks that the stream holds them:
  // the copy it reads ends in zero tokens, more than the longest instruction has.
  constexpr size_t kTailTokens = 16;
  std::vector<uint32_t> padded((bytes + 3) / 4 + kTailTokens, 0);
  std::memcpy(padded.data(), bytecode, bytes);
  const MOJOSHADER_parseData* pd =
      MOJOSHADER_parse(MOJOSHADER_PROFILE_GLSL120, "main", reinterpret_cast<const uint8_t*>(padded.data()),
                       static_cast<unsigned>(bytes), nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr);
  bool right_kind = pd->shader_type == (pixel ? MOJOSHADER_TYPE_PIXEL : MOJOSHADER_TYPE_VERTEX);
  if (pd->error_count > 0 || !pd->output || !right_kind) {
    if (pd->error_count > 0) SDL_Log("d3d9 layer: shader rejected: %s", pd->errors[0].error);
    MOJOSHADER_freeParseData(pd);
    return D3DERR_INVALIDCALL;
  }
  HRESULT hr = D3D_OK;
  TranslatedShader t;
  t.glsl.assign(pd->output, pd->output_len);
  if (!pixel) {
    auto at = t.glsl.find("void main()");
    if (at == std::string::npos) hr = D3DERR_INVALIDCALL;
    else t.glsl.replace(at, 11, "void d3d9_shader_main()");
    t.glsl += kPositionFixup;
  }
  for (int i = 0; i < pd->uniform_count; ++i) {
    const auto& u = pd->uniforms[i];
    if (u.type != MOJOSHADER_UNIFORM_FLOAT) continue;  // the game's shaders use float constants only
    t.float_uniforms.push_back({u.index, u.array_count > 0 ? u.array_count : 1});
  }
  for (int i = 0; i < pd->sampler_count; ++i) t.samplers.push_back(pd->samplers[i].index);
  for (int i = 0; i < pd->attribute_count; ++i)
    if (pd->attributes[i].name)
      t.attributes.push_back({pd->attributes[i].usage, pd->attributes[i].index, pd->attributes[i].name});
  MOJOSHADER_freeParseData(pd);
  if (hr == D3D_OK) *out = std::move(t);
  return hr;
}

HRESULT Device::create_shader(const uint32_t* bytecode, size_t bytes, bool pixel, Shader** out) {
  if (!out) return D3DERR_INVALIDCALL;
  TranslatedShader t;
  HRESULT hr = translate_shader(bytecode, bytes, pixel, &t);
  if (hr != D3D_OK) return hr;
  auto* s = new Shader();
  s->device = this;
  s->is_pixel = pixel;
  s->gl_shader = compile(pixel ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER, t.glsl);
  if (!s->gl_shader) {
    s->Release();
    return D3DERR_INVALIDCALL;
  }
  s->float_uniforms = std::move(t.float_uniforms);
  s->samplers = std::move(t.samplers);
  s->attributes = std::move(t.attributes);
  *out = s;
  return D3D_OK;
}

HRESULT Device::CreateVertexShader(const uint32_t* bytecode, size_t bytes, VertexShader** out) {
  return create_shader(bytecode, bytes, false, out);
}

HRESULT Device::CreatePixelShader(const uint32_t* bytecode, size_t bytes, PixelShader** out) {
  return create_shader(bytecode, bytes, true, out);
}

HRESULT Device::SetVertexShader(VertexShader* shader) {
  if (shader && shader->is_pixel) return D3DERR_INVALIDCALL;
  if (shader == vertex_shader_) return D3D_OK;
  flush();
  if (shader) shader->AddRef();
  if (vertex_shader_) vertex_shader_->Release();
  vertex_shader_ = shader;
  return D3D_OK;
}

HRESULT Device::SetPixelShader(PixelShader* shader) {
  if (shader && !shader->is_pixel) return D3DERR_INVALIDCALL;
  if (shader == pixel_shader_) return D3D_OK;
  flush();
  if (shader) shader->AddRef();
  if (pixel_shader_) pixel_shader_->Release();
  pixel_shader_ = shader;
  return D3D_OK;
}

HRESULT Device::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) {
  if (!data || start > kConstantRegisters || count > kConstantRegisters - start)
    return D3DERR_INVALIDCALL;
  if (std::memcmp(vs_constants_[start].data(), data, count * 4 * sizeof(float)) == 0) return D3D_OK;
  flush();
  std::memcpy(vs_constants_[start].data(), data, count * 4 * sizeof(float));
  return D3D_OK;
}

HRESULT Device::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) {
  if (!data || start > kConstantRegisters || count > kConstantRegisters - start)
    return D3DERR_INVALIDCALL;
  if (std::memcmp(ps_constants_[start].data(), data, count * 4 * sizeof(float)) == 0) return D3D_OK;
  flush();
  std::memcpy(ps_constants_[start].data(), data, count * 4 * sizeof(float));
  return D3D_OK;
}

void Device::forget_shader(Shader* shader) {
  for (auto it = programs_.begin(); it != programs_.end();) {
    if ((*it)->vs == shader || (*it)->ps == shader) {
      if (current_program_ == it->get()) current_program_ = nullptr;
      glDeleteProgram((*it)->name);
      it = programs_.erase(it);
    } else {
      ++it;
    }
  }
}

Device::Program* Device::program_for(Shader* vs, Shader* ps) {
  for (auto& p : programs_)
    if (p->vs == vs && p->ps == ps) return p.get();
  auto p = std::make_unique<Program>();
  p->vs = vs;
  p->ps = ps;
  p->name = glCreateProgram();
  glAttachShader(p->name, vs->gl_shader);
  glAttachShader(p->name, ps->gl_shader);
  for (const auto& a : vs->attributes) {
    int loc = attribute_location(a.usage, a.index);
    if (loc >= 0) glBindAttribLocation(p->name, loc, a.name.c_str());
  }
  glLinkProgram(p->name);
  GLint ok = 0;
  glGetProgramiv(p->name, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(p->name, sizeof info, nullptr, info);
    SDL_Log("d3d9 layer: program link failed: %s", info);
    glDeleteProgram(p->name);
    return nullptr;
  }
  glUseProgram(p->name);
  current_program_ = p.get();
  p->vs_uniforms = glGetUniformLocation(p->name, "vs_uniforms_vec4");
  p->ps_uniforms = glGetUniformLocation(p->name, "ps_uniforms_vec4");
  p->fixup = glGetUniformLocation(p->name, "d3d9_position_fixup");
  for (int reg : ps->samplers) {
    std::string n = "ps_s" + std::to_string(reg);
    GLint loc = glGetUniformLocation(p->name, n.c_str());
    if (loc >= 0) glUniform1i(loc, reg);
  }
  for (int reg : vs->samplers) {
    std::string n = "vs_s" + std::to_string(reg);
    GLint loc = glGetUniformLocation(p->name, n.c_str());
    if (loc >= 0) glUniform1i(loc, reg);
  }
  programs_.push_back(std::move(p));
  return programs_.back().get();
}

HRESULT Device::GetRenderTarget(uint32_t index, Surface** out) {
  if (index != 0 || !out) return D3DERR_INVALIDCALL;
  render_target_->AddRef();
  *out = render_target_;
  return D3D_OK;
}

HRESULT Device::SetRenderTarget(uint32_t index, Surface* surface) {
  if (index != 0 || !surface) return D3DERR_INVALIDCALL;
  flush();
  surface->AddRef();
  if (render_target_) render_target_->Release();
  render_target_ = surface;
  framebuffer_dirty_ = true;
  // As D3D9 does: binding a target resets the viewport to all of it.
  viewport_ = {0, 0, surface->width(), surface->height(), 0.0f, 1.0f};
  viewport_dirty_ = true;
  return D3D_OK;
}

HRESULT Device::SetViewport(const D3DVIEWPORT9& viewport) {
  if (viewport.Width == 0 || viewport.Height == 0) return D3DERR_INVALIDCALL;
  if (viewport.X == viewport_.X && viewport.Y == viewport_.Y && viewport.Width == viewport_.Width &&
      viewport.Height == viewport_.Height && viewport.MinZ == viewport_.MinZ &&
      viewport.MaxZ == viewport_.MaxZ)
    return D3D_OK;
  flush();
  viewport_ = viewport;
  viewport_dirty_ = true;
  return D3D_OK;
}

HRESULT Device::GetViewport(D3DVIEWPORT9* viewport) const {
  if (!viewport) return D3DERR_INVALIDCALL;
  *viewport = viewport_;
  return D3D_OK;
}

HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) {
  uint32_t* field = nullptr;
  switch (state) {
    case D3DRS_ALPHABLENDENABLE: field = &blend_enable_; value = value != 0; break;
    case D3DRS_SEPARATEALPHABLENDENABLE: field = &separate_alpha_; value = value != 0; break;
    case D3DRS_SRCBLEND: field = &src_blend_; break;
    case D3DRS_DESTBLEND: field = &dest_blend_; break;
    case D3DRS_SRCBLENDALPHA: field = &src_blend_alpha_; break;
    case D3DRS_DESTBLENDALPHA: field = &dest_blend_alpha_; break;
    case D3DRS_BLENDOP: field = &blend_op_; break;
    case D3DRS_BLENDOPALPHA: field = &blend_op_alpha_; break;
    // Culling, depth and lighting stay off in this layer: quads have no depth and both windings.
    case D3DRS_ZENABLE:
    case D3DRS_CULLMODE:
    case D3DRS_LIGHTING:
    case D3DRS_SCISSORTESTENABLE: return D3D_OK;
    default: return D3DERR_INVALIDCALL;
  }
  if (*field == value) return D3D_OK;
  flush();
  *field = value;
  blend_dirty_ = true;
  return D3D_OK;
}

HRESULT Device::SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value) {
  if (sampler >= kStages || type < 1 || type > 7) return D3DERR_INVALIDCALL;
  if (sampler_values_[sampler][type] == value) return D3D_OK;
  flush();
  sampler_values_[sampler][type] = value;
  GLuint s = samplers_[sampler];
  switch (type) {
    case D3DSAMP_ADDRESSU: glSamplerParameteri(s, GL_TEXTURE_WRAP_S, gl_address(value)); break;
    case D3DSAMP_ADDRESSV: glSamplerParameteri(s, GL_TEXTURE_WRAP_T, gl_address(value)); break;
    case D3DSAMP_MAGFILTER: glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, gl_filter(value)); break;
    case D3DSAMP_MINFILTER: glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, gl_filter(value)); break;
    case D3DSAMP_MIPFILTER: break;  // textures here have one level
    default: return D3DERR_INVALIDCALL;
  }
  return D3D_OK;
}

HRESULT Device::SetTexture(uint32_t stage, Texture* texture) {
  if (stage >= kStages) return D3DERR_INVALIDCALL;
  if (texture && texture->pool_ == D3DPOOL_SYSTEMMEM) return D3DERR_INVALIDCALL;
  if (texture == textures_[stage]) return D3D_OK;
  flush();
  if (texture) texture->AddRef();
  if (textures_[stage]) textures_[stage]->Release();
  textures_[stage] = texture;
  return D3D_OK;
}

uint32_t Device::surface_height(Surface* s) const { return s->height(); }

void Device::bind_framebuffer_for_drawing() {
  if (!framebuffer_dirty_) return;
  GLuint fb = render_target_->texture_ ? render_target_->texture_->gl_framebuffer_ : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  framebuffer_dirty_ = false;
  viewport_dirty_ = true;
}

void Device::apply_viewport() {
  if (!viewport_dirty_) return;
  GLint y = GLint(viewport_.Y);
  if (is_back_buffer(render_target_))
    y = GLint(surface_height(render_target_)) - GLint(viewport_.Y) - GLint(viewport_.Height);
  glViewport(GLint(viewport_.X), y, GLsizei(viewport_.Width), GLsizei(viewport_.Height));
  viewport_dirty_ = false;
}

void Device::apply_blend() {
  if (!blend_dirty_) return;
  if (!blend_enable_) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    uint32_t sa = separate_alpha_ ? src_blend_alpha_ : src_blend_;
    uint32_t da = separate_alpha_ ? dest_blend_alpha_ : dest_blend_;
    uint32_t oa = separate_alpha_ ? blend_op_alpha_ : blend_op_;
    glBlendFuncSeparate(gl_blend_factor(src_blend_), gl_blend_factor(dest_blend_),
                        gl_blend_factor(sa), gl_blend_factor(da));
    glBlendEquationSeparate(gl_blend_op(blend_op_), gl_blend_op(oa));
  }
  blend_dirty_ = false;
}

void Device::bind_stage_textures(const Shader* ps) {
  for (int reg : ps->samplers) {
    if (reg < 0 || reg >= kStages) continue;
    GLuint name = textures_[reg] ? textures_[reg]->gl_texture_ : 0;
    if (gl_bound_[reg] == name) continue;
    glActiveTexture(GL_TEXTURE0 + reg);
    glBindTexture(GL_TEXTURE_2D, name);
    gl_bound_[reg] = name;
  }
}

HRESULT Device::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float,
                      uint32_t) {
  if (count > 0 && !rects) return D3DERR_INVALIDCALL;
  if (!(flags & D3DCLEAR_TARGET)) return D3D_OK;
  flush();
  bind_framebuffer_for_drawing();
  glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
               (colour & 0xFF) / 255.0f, (colour >> 24) / 255.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  int target_h = int(surface_height(render_target_));
  bool flip = is_back_buffer(render_target_);
  // D3D9 clears the viewport, cut by each rectangle when some are given.
  RECT vp = {int32_t(viewport_.X), int32_t(viewport_.Y), int32_t(viewport_.X + viewport_.Width),
             int32_t(viewport_.Y + viewport_.Height)};
  uint32_t n = count ? count : 1;
  for (uint32_t i = 0; i < n; ++i) {
    RECT r = vp;
    if (count) {
      r.left = std::max(r.left, rects[i].left);
      r.top = std::max(r.top, rects[i].top);
      r.right = std::min(r.right, rects[i].right);
      r.bottom = std::min(r.bottom, rects[i].bottom);
    }
    if (r.right <= r.left || r.bottom <= r.top) continue;
    int y = flip ? target_h - r.bottom : r.top;
    glScissor(r.left, y, r.right - r.left, r.bottom - r.top);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  return D3D_OK;
}

HRESULT Device::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitives, const void* vertices,
                                uint32_t stride) {
  if (type != D3DPT_TRIANGLELIST || !vertices || stride == 0 || !declaration_)
    return D3DERR_INVALIDCALL;
  if (primitives == 0) return D3D_OK;
  Shader* vs = vertex_shader_ ? vertex_shader_ : builtin_vs_;
  Shader* ps = pixel_shader_ ? pixel_shader_ : builtin_ps_;
  if (!program_for(vs, ps)) return D3DERR_INVALIDCALL;
  uint32_t vertex_count = primitives * 3;
  size_t bytes = size_t(vertex_count) * stride;
  if (!batching_) {
    draw_now(vertices, vertex_count, stride);
    return D3D_OK;
  }
  if (pending_vertices_ && pending_stride_ != stride) flush();
  const auto* v = static_cast<const uint8_t*>(vertices);
  pending_.insert(pending_.end(), v, v + bytes);
  pending_vertices_ += vertex_count;
  pending_stride_ = stride;
  return D3D_OK;
}

void Device::set_batching(bool on) {
  flush();
  batching_ = on;
}

void Device::flush() {
  if (pending_vertices_ == 0) return;
  uint32_t count = pending_vertices_;
  pending_vertices_ = 0;
  draw_now(pending_.data(), count, pending_stride_);
  pending_.clear();
}

void Device::draw_now(const void* vertices, uint32_t vertex_count, uint32_t stride) {
  Shader* vs = vertex_shader_ ? vertex_shader_ : builtin_vs_;
  Shader* ps = pixel_shader_ ? pixel_shader_ : builtin_ps_;
  Program* p = program_for(vs, ps);
  if (!p) return;
  bind_framebuffer_for_drawing();
  apply_viewport();
  apply_blend();
  if (current_program_ != p) {
    glUseProgram(p->name);
    current_program_ = p;
  }
  auto upload = [&](const Shader* s, GLint loc, const auto& constants) {
    if (loc < 0 || s->float_uniforms.empty()) return;
    p->scratch.clear();
    for (const auto& u : s->float_uniforms)
      for (int r = u.reg; r < u.reg + u.count && r < kConstantRegisters; ++r)
        p->scratch.insert(p->scratch.end(), constants[r].begin(), constants[r].end());
    glUniform4fv(loc, GLsizei(p->scratch.size() / 4), p->scratch.data());
  };
  upload(vs, p->vs_uniforms, vs_constants_);
  upload(ps, p->ps_uniforms, ps_constants_);
  if (p->fixup >= 0) {
    float flip = is_back_buffer(render_target_) ? 1.0f : -1.0f;
    glUniform4f(p->fixup, 1.0f / float(viewport_.Width), -1.0f / float(viewport_.Height), flip, 0);
  }
  bind_stage_textures(ps);

  size_t bytes = size_t(vertex_count) * stride;
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  if (bytes > vertex_buffer_size_) {
    vertex_buffer_size_ = std::max<size_t>(bytes, 4096);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_buffer_size_), nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan the store so this draw does not wait for the previous one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_buffer_size_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices);
  if (attributes_for_ != declaration_ || attributes_stride_ != stride) {
    uint32_t wanted = 0;
    for (const auto& e : declaration_->elements) {
      int loc = attribute_location(e.Usage, e.UsageIndex);
      if (loc < 0) continue;
      wanted |= 1u << loc;
      const void* offset = reinterpret_cast<const void*>(uintptr_t(e.Offset));
      if (e.Type == D3DDECLTYPE_D3DCOLOR)
        glVertexAttribPointer(loc, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride), offset);
      else
        glVertexAttribPointer(loc, int(e.Type) + 1, GL_FLOAT, GL_FALSE, GLsizei(stride), offset);
    }
    for (int loc = 0; loc < kMaxAttributes; ++loc) {
      bool on = (wanted >> loc) & 1, was = (enabled_attributes_ >> loc) & 1;
      if (on && !was) glEnableVertexAttribArray(loc);
      if (!on && was) glDisableVertexAttribArray(loc);
    }
    enabled_attributes_ = wanted;
    attributes_for_ = declaration_;
    attributes_stride_ = stride;
  }
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertex_count));
  ++draw_calls_;
}

HRESULT Device::StretchRect(Surface* source, const RECT* source_rect, Surface* destination,
                            const RECT* destination_rect, D3DTEXTUREFILTERTYPE filter) {
  if (!source || !destination || source == destination) return D3DERR_INVALIDCALL;
  RECT s = source_rect ? *source_rect : RECT{0, 0, int32_t(source->width()), int32_t(source->height())};
  RECT d = destination_rect ? *destination_rect
                            : RECT{0, 0, int32_t(destination->width()), int32_t(destination->height())};
  auto inside = [](const RECT& r, Surface* on) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
           uint32_t(r.right) <= on->width() && uint32_t(r.bottom) <= on->height();
  };
  if (!inside(s, source) || !inside(d, destination)) return D3DERR_INVALIDCALL;
  flush();
  auto fb = [](Surface* on) { return on->texture() ? on->texture()->gl_framebuffer() : 0u; };
  // Render targets are stored top-down; the back buffer is GL's bottom-up window.
  auto gl_y = [this](Surface* on, int32_t y) {
    return is_back_buffer(on) ? int32_t(on->height()) - y : y;
  };
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fb(source));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fb(destination));
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(s.left, gl_y(source, s.top), s.right, gl_y(source, s.bottom), d.left,
                    gl_y(destination, d.top), d.right, gl_y(destination, d.bottom),
                    GL_COLOR_BUFFER_BIT, filter == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
  framebuffer_dirty_ = true;
  return D3D_OK;
}

HRESULT Device::read_pixels(Surface* surface, int x, int y, int width, int height,
                            std::vector<uint8_t>* rgba) {
  if (!surface || !rgba || x < 0 || y < 0 || width <= 0 || height <= 0 ||
      uint32_t(x + width) > surface->width() || uint32_t(y + height) > surface->height())
    return D3DERR_INVALIDCALL;
  flush();
  glFinish();
  GLuint fb = surface->texture() ? surface->texture()->gl_framebuffer() : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fb);
  if (fb == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  rgba->assign(size_t(width) * height * 4, 0);
  bool back = is_back_buffer(surface);
  int gy = back ? int(surface->height()) - y - height : y;
  glReadPixels(x, gy, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
  if (back) {
    size_t row = size_t(width) * 4;
    for (int r = 0; r < height / 2; ++r)
      std::swap_ranges(rgba->begin() + r * row, rgba->begin() + (r + 1) * row,
                       rgba->begin() + (height - 1 - r) * row);
  }
  framebuffer_dirty_ = true;
  return D3D_OK;
}

}  // namespace d3d9
