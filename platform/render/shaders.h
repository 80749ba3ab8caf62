// The nineteen shader pairs of the asset archive: loading, register look-up by name from the pixel
// shader's constant table, binding, the start-up predraw and the missing-variant report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/d3d9/d3d9_device.h"

namespace render {

constexpr int kShaderCount = 19;

enum ShaderFlags : uint32_t {
  kReadsBackground = 0x1,
  kTakesTextureSize = 0x2,
  kExpandsQuads = 0x10,
};

struct ShaderConstant {
  std::string name;
  int register_index;
};

class Shader {
 public:
  int texture_register = 0;
  int background_register = -1;
  int texture_size_register = -1;
  int background_offset_register = -1;
  d3d9::VertexShader* vertex_shader = nullptr;
  d3d9::PixelShader* pixel_shader = nullptr;
  bool loaded = false;
  bool failed = false;  // a half could not be created: binds as the plain shader
  int asset_index = 0;
  uint32_t flags = 0;
  std::vector<int> uniform_registers;  // one per name of the shader's input list; -1 when absent

  void load();
  void bind(float target_width, float target_height);
  void init_uniforms();
  // Register of an input of this shader's list, -1 when the shader lacks it.
  int uniform(const char* name) const;
};

Shader& shader(int asset);
const std::vector<const char*>& shader_input_names(int asset);

// The item of one shader pair: u32 vs_len, vs bytes, u32 ps_len, ps bytes. Fails (and writes
// nothing) when a length runs past the item.
bool split_shader_item(const uint8_t* item, size_t size, const uint8_t** vs, size_t* vs_len,
                       const uint8_t** ps, size_t* ps_len);

// Where shader items come from: (asset index, out bytes) -> found. The program reads kind 3 of the
// archive; tests supply assembled fixtures.
using ShaderSource = std::function<bool(int asset, std::vector<uint8_t>* item)>;
void set_shader_source(ShaderSource source);

// Fills the constant list from D3D9 pixel bytecode; reads only within `size` bytes.
bool parse_constant_table(const uint8_t* bytecode, size_t size);
const std::vector<ShaderConstant>& constant_list();
int find_uniform(const char* name);  // the first character of each constant name is skipped

void use_plain_shader();
void preload_shaders();
void predraw_shaders();
void report_missing_variant(uint64_t code);
// Forgets every loaded pair (device shut-down, tests).
void unload_shaders();

// Path of the missing-variant report; "./missingshaders.txt" unless a test moves it.
void set_missing_shaders_path(const std::string& path);
// Restarts the per-run state of the report and of the predraw (tests).
void reset_shader_run_state();
bool predraw_done();

}  // namespace render
