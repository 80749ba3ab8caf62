#include "platform/render/effects.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/images/image_bank.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "runtime/objects/effect_params.h"

namespace render {

namespace {

double no_time() { return 0.0; }
double (*g_time_source)() = no_time;

enum Effect {
  kOverlay, kSetColor, kHslAdjust, kReplaceColor, kWarpMask, kWarp, kBrightness, kColorBlend,
  kWater, kScanlines, kWaterBg, kNoiseMask, kSeparateChannel, kHslAdjustMask, kBuiltinSdf,
};

struct EffectInputs {
  std::vector<const char*> names;  // parameter i's input name
  bool seconds;
  bool layer_scale;
};

const EffectInputs& inputs_of(Effect e) {
  static const EffectInputs kWarpInputs = {{"freqX", "freqY", "ampX", "ampY", "speedX", "speedY"}, true, true};
  static const EffectInputs kWaterInputs = {
      {"speed", "speed_x", "speed_y", "intensity", "frequency", "angle", "delta", "intence", "emboss"},
      true, false};
  static const EffectInputs kHsl = {{"huerotate", "satadjust", "lumadjust"}, false, false};
  static const EffectInputs kTable[] = {
      {{}, false, false},                                                              // overlay
      {{"red", "green", "blue"}, false, false},                                        // setcolor
      kHsl,                                                                            // hsladjust
      {{"rsource", "gsource", "bsource", "rdest", "gdest", "bdest", "tolerance"}, false, false},
      kWarpInputs,                                                                     // warpmask
      kWarpInputs,                                                                     // warp
      {{"brightness"}, false, false},                                                  // brightness
      {{}, false, false},                                                              // colorblend
      kWaterInputs,                                                                    // water
      {{"lineHeight"}, false, false},                                                  // scanlines
      kWaterInputs,                                                                    // waterbg
      {{"intensity"}, false, false},                                                   // noisemask
      {{"redx", "greenx", "bluex", "alphax", "redy", "greeny", "bluey", "alphay", "intensity"},
       true, false},                                                                   // separatechannel
      kHsl,                                                                            // hsladjustmask
      {{"offset"}, false, false},                                                      // builtin_sdf
  };
  static_assert(std::size(kTable) == kBuiltinSdf + 1);
  return kTable[e];
}

struct Switched {
  Effect effect;
  int position;
};

// Effect codes that have a shader: the code (low four bits clear), its shader asset and the
// effects it computes, in list order.
struct EffectRow {
  uint64_t code;
  int shader;
  std::vector<Switched> effects;
};

const std::vector<EffectRow>& effect_rows() {
  static const std::vector<Switched> kFourReplace = {
      {kReplaceColor, 0}, {kReplaceColor, 1}, {kReplaceColor, 2}, {kReplaceColor, 3}};
  static const std::vector<EffectRow> kRows = {
      {0, 0, {}},
      {16, 9, {{kOverlay, 0}}},
      {32, 14, {{kSetColor, 0}}},
      {48, 5, {{kHslAdjust, 0}}},
      {64, 10, {{kReplaceColor, 0}, {kReplaceColor, 1}}},
      {80, 12, {{kReplaceColor, 0}, {kReplaceColor, 1}, {kReplaceColor, 2}, {kReplaceColor, 3}, {kSetColor, 4}}},
      {96, 16, {{kWarpMask, 0}}},
      {112, 11, kFourReplace},
      {128, 15, {{kWarp, 0}}},
      {144, 2, {{kBrightness, 0}, {kSetColor, 1}}},
      {160, 4, {{kColorBlend, 0}}},
      {176, 1, {{kBrightness, 0}}},
      {192, 17, {{kWater, 0}}},
      {208, 13, {{kScanlines, 0}}},
      {224, 18, {{kWaterBg, 0}}},
      {240, 6, {{kHslAdjust, 0}, {kWaterBg, 1}}},
      {256, 8, {{kNoiseMask, 0}, {kSeparateChannel, 1}}},
      {272, 7, {{kHslAdjustMask, 0}}},
      {288, 3, {{kBuiltinSdf, 0}}},
      {544, 0, {}},
      {656, 14, {{kSetColor, 1}}},
      {688, 0, {}},
      {720, 0, {}},
      {1168, 1, {{kBrightness, 0}}},
      {1680, 0, {}},
      {8272, 11, kFourReplace},
  };
  return kRows;
}

const EffectRow* find_row(uint64_t code) {
  uint64_t row = code & ~uint64_t(0xF);
  for (const auto& r : effect_rows())
    if (r.code == row) return &r;
  return nullptr;
}

struct BlendFactors {
  uint32_t source, destination;
};

// Blend modes 1 and 3 to 10; the others keep the normal blend (ONE, INVSRCALPHA).
bool blend_for_mode(uint32_t mode, BlendFactors* out) {
  switch (mode) {
    case 1: *out = {D3DBLEND_ONE, D3DBLEND_ONE}; return true;
    case 3: *out = {D3DBLEND_ONE, D3DBLEND_ZERO}; return true;
    case 4: *out = {D3DBLEND_INVDESTALPHA, D3DBLEND_ONE}; return true;
    case 5: *out = {D3DBLEND_DESTALPHA, D3DBLEND_ZERO}; return true;
    case 6: *out = {D3DBLEND_ZERO, D3DBLEND_SRCALPHA}; return true;
    case 7: *out = {D3DBLEND_INVDESTALPHA, D3DBLEND_ZERO}; return true;
    case 8: *out = {D3DBLEND_ZERO, D3DBLEND_INVSRCALPHA}; return true;
    case 9: *out = {D3DBLEND_DESTALPHA, D3DBLEND_INVSRCALPHA}; return true;
    case 10: *out = {D3DBLEND_INVDESTALPHA, D3DBLEND_SRCALPHA}; return true;
    default: return false;
  }
}

// Inputs read by no parameter block: the predraw and a null block read 0 everywhere.
class EmptyParams : public EffectParamSource {
 public:
  double get(uint32_t) const override { return 0; }
  void set(uint32_t, double) override {}
};

}  // namespace

EffectParamTable::EffectParamTable() {
  for (auto& k : keys) k = -1;
}

double EffectParamTable::get(uint32_t key) const {
  for (int i = 0; i < kEntries; ++i) {
    if (keys[i] == -1) return 0;
    if (uint32_t(keys[i]) == key) return values[i];
  }
  return 0;
}

void EffectParamTable::set(uint32_t key, double value) {
  for (int i = 0; i < kEntries; ++i) {
    if (keys[i] == -1 || uint32_t(keys[i]) == key) {
      keys[i] = int32_t(key);
      values[i] = value;
      return;
    }
  }
}

double EffectParamsBlock::get(uint32_t key) const {
  return block_ ? block_->get(int32_t(key), 0.0) : 0.0;
}

void EffectParamsBlock::set(uint32_t key, double value) {
  if (block_) set_effect_param(block_, int32_t(key), value);
}

void apply_effect(uint64_t code, ::EffectParams* block, float width, float height) {
  EffectParamsBlock view(block);
  apply_effect(code, &view, width, height);
}

void set_time_in_frame_source(double (*source)()) { g_time_source = source ? source : no_time; }

void restore_normal_blend() {
  RendererState& s = renderer();
  if (s.blend_restore == 0 || !s.device) return;
  s.device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
  s.device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  s.device->SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE);
  s.device->SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_INVSRCALPHA);
  if (s.blend_restore == 2) {
    s.device->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    s.device->SetRenderState(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD);
  }
  s.blend_restore = 0;
}

void upload_input(EffectParamSource* block, uint32_t key, int register_index) {
  if (register_index < 0) return;
  float c[4] = {block ? float(block->get(key)) : 0.0f, 0, 0, 0};
  renderer().device->SetPixelShaderConstantF(uint32_t(register_index), c, 1);
}

void apply_effect(uint64_t code, EffectParamSource* block, float width, float height) {
  RendererState& s = renderer();
  restore_normal_blend();
  BlendFactors f;
  if (blend_for_mode(uint32_t(code & 0xF), &f)) {
    s.blend_restore = std::max<uint8_t>(s.blend_restore, 1);
    s.device->SetRenderState(D3DRS_SRCBLEND, f.source);
    s.device->SetRenderState(D3DRS_DESTBLEND, f.destination);
    s.device->SetRenderState(D3DRS_SRCBLENDALPHA, f.source);
    s.device->SetRenderState(D3DRS_DESTBLENDALPHA, f.destination);
  }
  const EffectRow* row = find_row(code);
  if (!row) {
    report_missing_variant(code);
    shader(0).bind(width, height);
    return;
  }
  Shader& sh = shader(row->shader);
  sh.bind(width, height);
  EmptyParams empty;
  if (!block) block = &empty;
  bool seconds = false, layer_scale = false;
  std::vector<std::pair<const char*, int>> seen;  // input name, occurrences so far
  char name[64];
  for (const Switched& sw : row->effects) {
    const EffectInputs& in = inputs_of(sw.effect);
    seconds |= in.seconds;
    layer_scale |= in.layer_scale;
    for (size_t i = 0; i < in.names.size(); ++i) {
      // The second, third and fourth use of one input name in a shader carry "_0", "_1", "_2".
      int occurrence = 0;
      for (auto& [n, count] : seen)
        if (std::strcmp(n, in.names[i]) == 0) occurrence = ++count;
      if (occurrence == 0) seen.push_back({in.names[i], 0});
      if (occurrence == 0) std::snprintf(name, sizeof name, "%s", in.names[i]);
      else std::snprintf(name, sizeof name, "%s_%d", in.names[i], occurrence - 1);
      upload_input(block, (uint32_t(i) << 16) | uint32_t(sw.position), sh.uniform(name));
    }
  }
  if (seconds) {
    block->set(kTimeKey, g_time_source());
    upload_input(block, kTimeKey, sh.uniform("seconds"));
  }
  if (layer_scale) {
    block->set(kScaleKey, double(draw_scale()));
    upload_input(block, kScaleKey, sh.uniform("layer_scale"));
  }
}

int shader_for_effect(uint64_t code) {
  const EffectRow* row = find_row(code);
  return row ? row->shader : -1;
}

void begin_effect(uint64_t code, uint32_t instance_flags, EffectParamSource* block, float width,
                  float height) {
  if (code == 0 || (instance_flags & kNoEffectsFlag)) return;
  RendererState& s = renderer();
  s.current_effect = code;
  s.effect_width = width;
  s.effect_height = height;
  apply_effect(code, block, width, height);
}

void end_effect(uint64_t code, uint32_t instance_flags) {
  if (code == 0 || (instance_flags & kNoEffectsFlag)) return;
  renderer().current_effect = 0;
}

void draw_image_with_effect(Image* image, uint64_t code, uint32_t instance_flags,
                            EffectParamSource* block, float x, float y, uint32_t colour,
                            float angle, float scale_x, float scale_y) {
  if (code == 0 || (instance_flags & kNoEffectsFlag)) {
    image->draw(x, y, colour, angle, scale_x, scale_y);
    return;
  }
  float w = float(int(float(image->width) * scale_x));
  float h = float(int(float(image->height) * scale_y));
  begin_effect(code, instance_flags, block, w, h);
  image->draw(x, y, colour, angle, scale_x, scale_y);
  end_effect(code, instance_flags);
}

}  // namespace render
