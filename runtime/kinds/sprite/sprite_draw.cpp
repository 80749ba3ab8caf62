// Drawing of sprites: the current image at the position, with the instance's colour, opacity and
// effect, turned by the stored (negated) angle and scaled per axis.
#include "platform/images/image_bank.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {
uint32_t unit_byte(float unit) { return static_cast<uint32_t>(static_cast<int32_t>(unit * 255.0f)) & 0xFFu; }
}  // namespace

void SpriteObject::draw() {
    if (image == nullptr || opacity == 0.0f || scale_x == 0.0f || scale_y == 0.0f) return;
    uint32_t colour = unit_byte(red) | (unit_byte(green) << 8) | (unit_byte(blue) << 16) |
                      (unit_byte(opacity) << 24);
    EffectParamsView params(effect_params);
    render::draw_image_with_effect(image, effect_bits, flags, &params, static_cast<float>(x),
                                   static_cast<float>(y), colour, collision.angle, scale_x, scale_y);
}
