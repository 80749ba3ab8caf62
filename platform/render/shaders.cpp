#include "platform/render/shaders.h"

#include <cstring>
#include <set>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "platform/render/effects.h"
#include "platform/render/render_log.h"
#include "platform/render/renderer.h"

namespace render {

namespace {

uint32_t read_u32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Flags and named inputs of each shader asset, in asset order.
struct ShaderInfo {
  uint32_t flags;
  std::vector<const char*> inputs;
};

const std::vector<ShaderInfo>& shader_infos() {
  static const std::vector<const char*> kReplace3 = {
      "bdest", "bdest_0", "bdest_1", "bdest_2", "bsource", "bsource_0", "bsource_1", "bsource_2",
      "gdest", "gdest_0", "gdest_1", "gdest_2", "gsource", "gsource_0", "gsource_1", "gsource_2",
      "rdest", "rdest_0", "rdest_1", "rdest_2", "rsource", "rsource_0", "rsource_1", "rsource_2",
      "tolerance", "tolerance_0", "tolerance_1", "tolerance_2"};
  static const std::vector<const char*> kWarp = {"ampX", "ampY", "freqX", "freqY",
                                                 "layer_scale", "seconds", "speedX", "speedY"};
  static const std::vector<const char*> kWater = {"angle", "delta", "emboss", "frequency", "intence",
                                                  "intensity", "seconds", "speed", "speed_x", "speed_y"};
  static const std::vector<ShaderInfo> kInfos = [] {
    std::vector<const char*> replace3_rgb = kReplace3;
    replace3_rgb.insert(replace3_rgb.end(), {"blue", "green", "red"});
    return std::vector<ShaderInfo>{
        {0, {}},
        {0, {"brightness"}},
        {0, {"blue", "brightness", "green", "red"}},
        {kTakesTextureSize, {"offset"}},
        {kReadsBackground, {}},
        {0, {"huerotate", "lumadjust", "satadjust"}},
        {kReadsBackground | kTakesTextureSize,
         {"angle", "delta", "emboss", "frequency", "huerotate", "intence", "intensity", "lumadjust",
          "satadjust", "seconds", "speed", "speed_x", "speed_y"}},
        {kReadsBackground, {"huerotate", "lumadjust", "satadjust"}},
        {kReadsBackground | kTakesTextureSize,
         {"alphax", "alphay", "bluex", "bluey", "greenx", "greeny", "intensity", "intensity_0",
          "redx", "redy", "seconds"}},
        {kReadsBackground, {}},
        {0, {"bdest", "bdest_0", "bsource", "bsource_0", "gdest", "gdest_0", "gsource", "gsource_0",
             "rdest", "rdest_0", "rsource", "rsource_0", "tolerance", "tolerance_0"}},
        {0, kReplace3},
        {0, replace3_rgb},
        {kTakesTextureSize, {"lineHeight"}},
        {0, {"blue", "green", "red"}},
        {kTakesTextureSize | kExpandsQuads, kWarp},
        {kReadsBackground | kTakesTextureSize, kWarp},
        {kTakesTextureSize, kWater},
        {kReadsBackground | kTakesTextureSize, kWater},
    };
  }();
  return kInfos;
}

Shader* make_shaders() {
  static Shader shaders[kShaderCount];
  static_assert(std::size(shaders) == 19);
  for (int i = 0; i < kShaderCount; ++i) {
    shaders[i].asset_index = i;
    shaders[i].flags = shader_infos()[size_t(i)].flags;
  }
  return shaders;
}

Shader* g_shaders = make_shaders();

// Kind 3 of the archive through the shaders' own file, kept open. Each length is checked against
// what the file still holds before anything is allocated.
File& shader_file() {
  static File file;
  return file;
}

bool read_shader_from_archive(int asset, std::vector<uint8_t>* item) {
  File& file = shader_file();
  if (!file.is_open() && !open_assets(file)) return false;
  if (!seek_asset(file, uint32_t(asset), kAssetShader)) return false;
  item->clear();
  for (int half = 0; half < 2; ++half) {
    uint8_t length_bytes[4] = {};
    if (file.read(length_bytes, 4) != 4) return false;
    uint32_t length = read_u32(length_bytes);
    uint64_t left = file.size() - std::min(file.size(), file.tell());
    if (length > left) return false;
    size_t at = item->size();
    item->insert(item->end(), length_bytes, length_bytes + 4);
    item->resize(at + 4 + length);
    if (file.read(item->data() + at + 4, length) != length) return false;
  }
  return true;
}

ShaderSource g_source = read_shader_from_archive;
std::vector<ShaderConstant> g_constants;

// Predraw: every effect code the game uses, drawn once into a 1 x 1 corner in the first frames.
constexpr uint64_t kPredrawCodes[] = {160, 1680, 656, 1168, 144, 288, 48, 240, 224, 256, 272, 64, 720,
                                      208, 128, 8272, 80, 688, 176, 544, 32, 0, 192, 16, 96, 112};
constexpr int kPredrawPerFrame = 40;
size_t g_predraw_position = 0;
bool g_predraw_done = false;

// Missing-variant report state for one program run.
std::string g_missing_path = "./missingshaders.txt";
std::set<std::string> g_known_variants;  // byte order, shorter first on a common prefix
bool g_report_read = false;
bool g_report_box_shown = false;

const std::vector<std::vector<const char*>>& effect_lists() {
  static const std::vector<std::vector<const char*>> kLists = {
      {},
      {"overlay"},
      {"setcolor"},
      {"hsladjust"},
      {"replacecolor", "replacecolor"},
      {"replacecolor", "replacecolor", "replacecolor", "replacecolor", "setcolor"},
      {"warpmask"},
      {"replacecolor", "replacecolor", "replacecolor", "replacecolor"},
      {"warp"},
      {"brightness", "setcolor"},
      {"colorblend"},
      {"brightness"},
      {"water"},
      {"scanlines"},
      {"waterbg"},
      {"hsladjust", "waterbg"},
      {"noisemask", "separatechannel"},
      {"hsladjustmask"},
      {"builtin_sdf"},
  };
  return kLists;
}

std::string full_path(const std::string& path) {
  char buffer[260];
  if (get_full_path(path.c_str(), sizeof buffer, buffer) == 0) return path;
  return buffer;
}

void record_variant(const std::vector<const char*>& names, uint64_t mask) {
  if (!g_report_read) {
    g_report_read = true;
    std::string text;
    if (read_whole_file(g_missing_path.c_str(), text, true)) {
      size_t start = 0;
      while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) g_known_variants.insert(text.substr(start, end - start));
        start = end + 1;
      }
    }
  }
  std::string logged = "missing shader: ";
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    bool off = i < 64 && ((mask >> i) & 1);
    logged += names[i];
    if (off) logged += "(d)";
    logged += " ";
    if (i) text += "|";
    text += names[i];
    if (off) text += "(d)";
  }
  log_text(logged + "\n");
  if (!g_known_variants.insert(text).second) return;
  {
    File out;
    std::string all;
    for (const auto& t : g_known_variants) all += t + "\n";
    if (!out.open(g_missing_path.c_str(), "w") || out.write(all.data(), all.size()) != all.size())
      log_text("Could not write " + g_missing_path + "\n");
  }
  if (!g_report_box_shown) {
    g_report_box_shown = true;
    show_info_box("Missing shader variant",
                  "The following shader variant was missing:\n" + text +
                      "\n\nPlease report this to the developers and include the following file "
                      "after exiting the game:\n" + full_path(g_missing_path),
                  0);
  }
}

}  // namespace

Shader& shader(int asset) { return g_shaders[asset]; }

const std::vector<const char*>& shader_input_names(int asset) {
  return shader_infos()[size_t(asset)].inputs;
}

void set_shader_source(ShaderSource source) {
  g_source = source ? std::move(source) : ShaderSource(read_shader_from_archive);
}

bool split_shader_item(const uint8_t* item, size_t size, const uint8_t** vs, size_t* vs_len,
                       const uint8_t** ps, size_t* ps_len) {
  if (!item || size < 4) return false;
  size_t a = read_u32(item);
  if (a > size - 4 || size - 4 - a < 4) return false;
  size_t b = read_u32(item + 4 + a);
  if (b > size - 8 - a) return false;
  *vs = item + 4;
  *vs_len = a;
  *ps = item + 8 + a;
  *ps_len = b;
  return true;
}

bool parse_constant_table(const uint8_t* code, size_t size) {
  g_constants.clear();
  size_t pos = 4;  // after the version token
  while (code && pos + 4 <= size) {
    uint32_t token = read_u32(code + pos);
    if (token == 0x0000FFFF) return false;
    if ((token & 0xFFFF) != 0xFFFE) {
      pos += 4;
      continue;
    }
    size_t length = size_t((token >> 16) & 0x7FFF) * 4;  // bytes of the comment
    size_t body = pos + 4;
    if (length > size - body) return false;  // a comment that runs past the shader
    if (length >= 4 && read_u32(code + body) == 0x42415443u /* "CTAB" */) {
      if (length - 4 < 28) return false;
      const uint8_t* table = code + body + 4;
      size_t table_size = length - 4;
      if (read_u32(table) != 28) return false;
      uint32_t count = read_u32(table + 12);
      uint32_t records = read_u32(table + 16);
      if (records > table_size || count > (table_size - records) / 20) return false;
      for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* r = table + records + size_t(i) * 20;
        uint32_t name_at = read_u32(r);
        int reg = int(uint32_t(r[4 + 2]) | uint32_t(r[4 + 3]) << 8);
        if (name_at >= table_size) {
          g_constants.clear();
          return false;
        }
        const void* end = std::memchr(table + name_at, 0, table_size - name_at);
        if (!end) {
          g_constants.clear();
          return false;
        }
        g_constants.push_back(
            {std::string(reinterpret_cast<const char*>(table + name_at),
                         static_cast<const uint8_t*>(end) - (table + name_at)),
             reg});
      }
      return true;
    }
    pos = body + length;
  }
  return false;
}

const std::vector<ShaderConstant>& constant_list() { return g_constants; }

int find_uniform(const char* name) {
  size_t n = std::strlen(name);
  for (const auto& c : g_constants)
    if (c.name.size() == n + 1 && std::memcmp(c.name.data() + 1, name, n) == 0)
      return c.register_index;
  return -1;
}

void Shader::load() {
  loaded = true;
  RendererState& s = renderer();
  std::vector<uint8_t> item;
  if (g_source) g_source(asset_index, &item);
  const uint8_t *vs = nullptr, *ps = nullptr;
  size_t vs_len = 0, ps_len = 0;
  if (!split_shader_item(item.data(), item.size(), &vs, &vs_len, &ps, &ps_len)) {
    log_text("Shader item " + num(asset_index) + " is missing or cut short\n");
    vs_len = ps_len = 0;
  }
  // The bytecode is copied so the layer reads aligned 32-bit tokens.
  std::vector<uint32_t> vs_code((vs_len + 3) / 4), ps_code((ps_len + 3) / 4);
  if (vs_len) std::memcpy(vs_code.data(), vs, vs_len);
  if (ps_len) std::memcpy(ps_code.data(), ps, ps_len);
  if (s.device == nullptr ||
      d3d_failed(s.device->CreateVertexShader(vs_code.data(), vs_len, &vertex_shader)))
    show_info_box("Vertex shader error", "Could not create vertex shader", 0);
  if (s.device == nullptr ||
      d3d_failed(s.device->CreatePixelShader(ps_code.data(), ps_len, &pixel_shader)))
    show_info_box("Pixel shader error", "Could not create pixel shader", 0);
  parse_constant_table(reinterpret_cast<const uint8_t*>(ps_code.data()), ps_len);
  int reg = find_uniform("texture");
  texture_register = reg < 0 ? 0 : reg;
  if (flags & kReadsBackground) {
    background_register = find_uniform("background_texture");
    background_offset_register = find_uniform("backtex_offset");
  }
  if (flags & kTakesTextureSize) texture_size_register = find_uniform("texture_size");
  s.current_shader = nullptr;
  init_uniforms();
  if (!vertex_shader || !pixel_shader) {
    // Half a pair draws nothing sensible: this shader draws as the plain one, uploading nothing.
    failed = true;
    flags = 0;
    texture_register = 0;
    background_register = texture_size_register = background_offset_register = -1;
    for (int& r : uniform_registers) r = -1;
  }
}

void Shader::init_uniforms() {
  const auto& names = shader_input_names(asset_index);
  uniform_registers.assign(names.size(), -1);
  for (size_t i = 0; i < names.size(); ++i) uniform_registers[i] = find_uniform(names[i]);
}

int Shader::uniform(const char* name) const {
  const auto& names = shader_input_names(asset_index);
  for (size_t i = 0; i < names.size() && i < uniform_registers.size(); ++i)
    if (std::strcmp(names[i], name) == 0) return uniform_registers[i];
  return -1;
}

void Shader::bind(float target_width, float target_height) {
  if (!loaded) load();
  RendererState& s = renderer();
  if (s.current_shader != this) {
    Shader* pair = this;
    if (failed) {
      Shader& plain = shader(0);
      if (!plain.loaded) plain.load();
      pair = plain.failed ? nullptr : &plain;
    }
    s.device->SetPixelShader(pair ? pair->pixel_shader : nullptr);
    s.device->SetVertexShader(pair ? pair->vertex_shader : nullptr);
    s.current_shader = this;
  }
  if ((flags & kTakesTextureSize) && texture_size_register != -1) {
    // A sprite of no size has no texel size; 0 keeps the shader's arithmetic finite.
    float c[4] = {target_width > 0 ? 1.0f / target_width : 0.0f,
                  target_height > 0 ? 1.0f / target_height : 0.0f, 0, 0};
    s.device->SetPixelShaderConstantF(uint32_t(texture_size_register), c, 1);
  }
}

void use_plain_shader() {
  restore_normal_blend();
  shader(0).bind(0, 0);
}

void preload_shaders() {
  log_text("Preloading shaders...\n");
  for (int i = 0; i < kShaderCount; ++i) shader(i).load();
  log_text("Done\n");
}

void unload_shaders() {
  shader_file().close();
  for (int i = 0; i < kShaderCount; ++i) {
    Shader& sh = shader(i);
    if (sh.vertex_shader) sh.vertex_shader->Release();
    if (sh.pixel_shader) sh.pixel_shader->Release();
    sh = Shader{};
    sh.asset_index = i;
    sh.flags = shader_infos()[size_t(i)].flags;
  }
  RendererState& s = renderer();
  if (s.device) {
    s.device->SetPixelShader(nullptr);
    s.device->SetVertexShader(nullptr);
  }
  s.current_shader = nullptr;
}

void predraw_shaders() {
  if (g_predraw_done) return;
  RendererState& s = renderer();
  for (int n = 0; n < kPredrawPerFrame; ++n) {
    if (g_predraw_position >= std::size(kPredrawCodes)) {
      log_text("all shaders predrawn\n");
      g_predraw_done = true;
      return;
    }
    uint64_t code = kPredrawCodes[g_predraw_position];
    int vx = s.viewport_x, vy = s.viewport_y, vw = s.viewport_width, vh = s.viewport_height;
    set_viewport(0, 0, 1, 1);
    s.current_effect = code;
    s.effect_width = 1;
    s.effect_height = 1;
    EffectParamTable empty;
    apply_effect(code, &empty, 1, 1);
    QuadVertex* q = quad_vertices();
    static constexpr float kX[6] = {0, 1, 1, 1, 0, 0}, kY[6] = {0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) {
      point_to_clip(kX[i], kY[i], &q[i].x, &q[i].y);
      q[i].colour = 0x01FFFFFF;
      q[i].u = kX[i];
      q[i].v = kY[i];
    }
    draw_vertices(kWhiteTexture);
    s.current_effect = 0;
    set_viewport(vx, vy, vw, vh);
    ++g_predraw_position;
  }
}

bool predraw_done() { return g_predraw_done; }

void report_missing_variant(uint64_t code) {
  uint64_t list = (code >> 4) & 0x1F;
  uint64_t mask = code >> 9;
  if (list <= 18) record_variant(effect_lists()[list], mask);
  else log_text("invalid shader id: " + num_u(list) + "\n");
  log_text("shader variant not included: " + num_u(list) + "\n");
}

void set_missing_shaders_path(const std::string& path) { g_missing_path = path; }

void reset_shader_run_state() {
  g_known_variants.clear();
  g_report_read = false;
  g_report_box_shown = false;
  g_predraw_position = 0;
  g_predraw_done = false;
}

}  // namespace render
