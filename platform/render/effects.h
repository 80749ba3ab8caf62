// Effect codes: blend mode, the one shader that computes the switched-on effects of a list, and
// the uploads of that shader's inputs from a parameter block.
//
// Effect code bits: 0-3 blend mode, 4-8 effect list (0 to 18), 9 and up: effect i of the list off.
#pragma once

#include <cstdint>

struct EffectParams;  // the runtime's pooled parameter block

namespace render {

class Image;

// A parameter block as the effects read it: 32 (key, value) entries searched from the first; an
// entry with key -1 ends the search. The key of parameter i of the effect at position p of the
// list is (i << 16) | p.
class EffectParamSource {
 public:
  virtual ~EffectParamSource() = default;
  virtual double get(uint32_t key) const = 0;  // 0 when missing
  virtual void set(uint32_t key, double value) = 0;
};

// A plain block: what the predraw uses, and a reference for other holders.
class EffectParamTable : public EffectParamSource {
 public:
  static constexpr int kEntries = 32;
  int32_t keys[kEntries];
  double values[kEntries] = {};
  EffectParamTable();
  double get(uint32_t key) const override;
  void set(uint32_t key, double value) override;  // a full block keeps its entries
};

// The runtime's block of an instance, layer or layout, read and written through its own
// operations (a full block drops a new key).
class EffectParamsBlock : public EffectParamSource {
 public:
  explicit EffectParamsBlock(::EffectParams* block) : block_(block) {}
  double get(uint32_t key) const override;
  void set(uint32_t key, double value) override;

 private:
  ::EffectParams* block_;
};

constexpr uint32_t kTimeKey = 0x7FFFFFFF;   // "seconds": time in frame
constexpr uint32_t kScaleKey = 0x7FFFFFFE;  // "layer_scale": the draw scale

// Where the time in frame of the game state comes from (seconds). Defaults to 0.
void set_time_in_frame_source(double (*source)());

void restore_normal_blend();
void upload_input(EffectParamSource* block, uint32_t key, int register_index);
// Blend mode, shader and uploads for one code; `block` may be null (every input reads 0).
void apply_effect(uint64_t code, EffectParamSource* block, float width, float height);
void apply_effect(uint64_t code, ::EffectParams* block, float width, float height);

// Instances: an effect is used when the code is non-zero and flag 0x4000 (drawn without effects)
// is clear. begin/end bracket the quads of a kind that draws several.
constexpr uint32_t kNoEffectsFlag = 0x4000;
void begin_effect(uint64_t code, uint32_t instance_flags, EffectParamSource* block, float width,
                  float height);
void end_effect(uint64_t code, uint32_t instance_flags);
void draw_image_with_effect(Image* image, uint64_t code, uint32_t instance_flags,
                            EffectParamSource* block, float x, float y, uint32_t colour,
                            float angle, float scale_x, float scale_y);

// The shader asset a code binds (-1 when the code has no row of its own).
int shader_for_effect(uint64_t code);

}  // namespace render
