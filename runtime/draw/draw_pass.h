// The frame drawing pass: display scale, canvas clear, and each layer drawn straight onto the
// canvas or through the shared layer target and composited with its effect, tint and opacity.
#pragma once

#include <cstdint>

#include "platform/render/effects.h"
#include "runtime/objects/effect_params.h"

class Frames;

// Draws the current frame of `frames` onto the current target (the back buffer in the game).
void draw_frame(Frames& frames);
// The main loop's entry: draws the_frames.
void draw_current_frame();
// Frees the shared layer target and visible list (shut-down and tests; the device goes first).
void release_draw_pass();

// Sets the draw transform that the kinds' draw operations and the renderer's point mapping read.
void apply_draw_transform(float scale, float angle);

// An instance's or layer's parameter block as the renderer's effect uploads read it; a null
// block reads 0 everywhere and drops writes.
class EffectParamsView final : public render::EffectParamSource {
public:
    explicit EffectParamsView(EffectParams* block) : block_(block) {}
    double get(uint32_t key) const override {
        return block_ != nullptr ? block_->get(static_cast<int32_t>(key), 0.0) : 0.0;
    }
    void set(uint32_t key, double value) override {
        if (block_ != nullptr) set_effect_param(block_, static_cast<int32_t>(key), value);
    }

private:
    EffectParams* block_;
};

// True when a layer effect key needs its shader applied: any blend bit set, or not one of the
// plain keys.
bool layer_effect_needs_pass(uint64_t key);
// The display scale of a canvas W x H: the larger of (H - 1) / 359 and (W - 1) / 639, nudged up
// by 1.0001 when not whole.
float display_scale_of(int32_t canvas_width, int32_t canvas_height);
