// SurfaceStrip (object type 177): short animated strips laid piece after piece along ground and
// water surfaces, each turned to its slope; pieces start on different frames of one loop. One
// row: animation, starting frame, width (negative mirrors), opacity, angle; every piece is 8 high.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

// A triangle from the middle of the top edge to the two bottom corners.
const float strip_triangle[] = {0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define STRIP_FRAME(id) {id, 6, 0, 1.0f, nullptr, strip_triangle}
// The sixth frame shows the third frame's image again.
const AnimationFrame default_frames[] = {STRIP_FRAME(4888), STRIP_FRAME(4889), STRIP_FRAME(4890),
                                         STRIP_FRAME(4891), STRIP_FRAME(4892), STRIP_FRAME(4890)};
const AnimationFrame big_frames[] = {STRIP_FRAME(4893), STRIP_FRAME(4894), STRIP_FRAME(4895),
                                     STRIP_FRAME(4896), STRIP_FRAME(4897), STRIP_FRAME(4895)};
#undef STRIP_FRAME
const AnimationEntry strip_animations[] = {{"Default", 0, 16.0f, -1, 0, 6, default_frames},
                                           {"Big", 0, 16.0f, -1, 0, 6, big_frames}};
const BehaviourSlot strip_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo SurfaceStrip_type_info = {type_SurfaceStrip, 2, strip_animations};

#define STRIP(anim, start, w, alpha, a)                                                        \
    {.type = &SurfaceStrip_type_info, .animation = &anim, .frame = start, .width = w,          \
     .height = 8, .opacity = alpha, .angle = a, .behaviour_count = 1, .behaviours = strip_slots}
const SpriteConfig SurfaceStrip_configs[SurfaceStrip_config_count] = {
    STRIP(text_Big, 3, -128, 1, -25.8985f),  // 1: 1-4Old StageBG 1
    STRIP(text_Big, 0, -128, 0.6f, 0),  // 2: 4-1 Stage 6
    STRIP(text_Big, 1, -128, 0.6f, 0),  // 3: 4-1 Stage 5
    STRIP(text_Big, 2, -128, 0.6f, 0),  // 4: 4-1 Stage 3
    STRIP(text_Big, 4, -128, 0.6f, 0),  // 5: 4-1 Stage 2
    STRIP(text_Big, 0, -128, 1, 0),  // 6: 1-3 Stage 1; 1-4Old Water 1; 4-1 Water 17
    STRIP(text_Big, 1, -128, 1, 0),  // 7: 1-3 Stage 1; 4-1 Water 17
    STRIP(text_Big, 2, -128, 1, 0),  // 8: 1-3 Stage 1; 4-1 Water 12
    STRIP(text_Big, 3, -128, 1, 0),  // 9: 1-3 Stage 1; 1-4Old StageBG 2
    STRIP(text_Big, 0, -128, 1, 90),  // 10: 1-4Old Water 1
    STRIP(text_Default, 2, -32, 1, -35),  // 11: 1-3 Stage 1
    STRIP(text_Default, 3, -32, 1, -30.608f),  // 12: 1-4Old Water 1
    STRIP(text_Default, 3, -32, 1, -30),  // 13: 1-4Old Water 2
    STRIP(text_Default, 1, -32, 1, -29.2308f),  // 14: 1-4Old Stage 1
    STRIP(text_Default, 0, -32, 1, -15),  // 15: 1-3 Stage 1
    STRIP(text_Default, 4, -32, 1, -15),  // 16: 1-3 Stage 1
    STRIP(text_Default, 0, -32, 0.6f, 0),  // 17: 4-1 Stage 8
    STRIP(text_Default, 1, -32, 0.6f, 0),  // 18: 4-1 Stage 3
    STRIP(text_Default, 2, -32, 0.6f, 0),  // 19: 4-1 Stage 2
    STRIP(text_Default, 3, -32, 0.6f, 0),  // 20: 4-1 Stage 1
    STRIP(text_Default, 0, -32, 1, 0),  // 21: 1-3 Stage 5; 1-4Old Water 5
    STRIP(text_Default, 1, -32, 1, 0),  // 22: 1-3 Stage 3; 1-4Old Stage 1
    STRIP(text_Default, 2, -32, 1, 0),  // 23: 1-3 Stage 3; 1-4Old Water 1
    STRIP(text_Default, 3, -32, 1, 0),  // 24: 1-4Old Stage 1; 1-4Old Water 4
    STRIP(text_Default, 4, -32, 1, 0),  // 25: 1-3 Stage 1
    STRIP(text_Default, 3, -32, 1, 16.7714f),  // 26: 1-4Old Water 1
    STRIP(text_Default, 0, -32, 1, 27.4797f),  // 27: 1-4Old StageBG 1
    STRIP(text_Default, 0, -32, 1, 31.0414f),  // 28: 1-4Old Water 1
    STRIP(text_Default, 1, -32, 1, 32.6826f),  // 29: 1-4Old Water 1
    STRIP(text_Default, 1, -32, 1, 33.6522f),  // 30: 1-4Old Water 1
    STRIP(text_Default, 0, -32, 1, 33.8092f),  // 31: 1-4Old Water 1
    STRIP(text_Default, 4, -32, 1, 34.2449f),  // 32: 1-4Old Stage 1
    STRIP(text_Default, 0, -32, 1, 90),  // 33: 1-4Old Water 1
    STRIP(text_Default, 1, -32, 1, 90),  // 34: 1-4Old Water 1
    STRIP(text_Default, 3, 32, 1, -45),  // 35: 1-4Old Stage 2
    STRIP(text_Default, 0, 32, 1, -35),  // 36: 1-4Old Stage 1; 1-4Old Water 1
    STRIP(text_Default, 0, 32, 1, -32.6041f),  // 37: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, -31.3421f),  // 38: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, -16.2242f),  // 39: 1-4Old Water 1
    STRIP(text_Default, 3, 32, 1, -16.0634f),  // 40: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, -15),  // 41: 1-4Old Water 2
    STRIP(text_Default, 1, 32, 1, -14.849f),  // 42: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, -14.7509f),  // 43: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, -10.773f),  // 44: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 0.6f, 0),  // 45: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 0),  // 46: 1-4Old Stage 11; 1-4Old Water 8
    STRIP(text_Default, 1, 32, 1, 0),  // 47: 1-4Old Water 3
    STRIP(text_Default, 2, 32, 1, 0),  // 48: 1-4Old Stage 1; 1-4Old Water 1
    STRIP(text_Default, 3, 32, 1, 0),  // 49: 1-4Old Stage 11
    STRIP(text_Default, 4, 32, 1, 0),  // 50: 1-4Old Stage 1; 1-4Old Water 1
    STRIP(text_Default, 0, 32, 1, 10.1168f),  // 51: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 12.4472f),  // 52: 1-4Old Stage 1
    STRIP(text_Default, 1, 32, 1, 15.7149f),  // 53: 1-4Old Water 1
    STRIP(text_Default, 0, 32, 1, 15.7469f),  // 54: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 16.9276f),  // 55: 1-4Old Water 1
    STRIP(text_Default, 0, 32, 1, 18.1397f),  // 56: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, 19.2927f),  // 57: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, 23.165f),  // 58: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 25.5575f),  // 59: 1-4Old Water 1
    STRIP(text_Default, 4, 32, 1, 28.2849f),  // 60: 1-4Old Stage 2
    STRIP(text_Default, 0, 32, 1, 28.4666f),  // 61: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 29.5766f),  // 62: 1-4Old Stage 1
    STRIP(text_Default, 3, 32, 1, 30),  // 63: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 33.9627f),  // 64: 1-4Old Water 1
    STRIP(text_Default, 3, 32, 1, 34.2151f),  // 65: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 35),  // 66: 1-4Old Stage 1
    STRIP(text_Default, 0, 32, 1, 38.2562f),  // 67: 1-4Old Water x1
    STRIP(text_Default, 0, 32, 1, 43.9774f),  // 68: 1-4Old Water x1
    STRIP(text_Default, 0, 32, 1, 44.6106f),  // 69: 1-4Old Water x1
    STRIP(text_Default, 3, 32, 1, 44.6106f),  // 70: 1-4Old Water x1
    STRIP(text_Default, 1, 32, 1, 45),  // 71: 1-4Old Stage x1
    STRIP(text_Default, 2, 32, 1, 45),  // 72: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 1, 45),  // 73: 1-4Old Stage x2
    STRIP(text_Default, 0, 32, 1, 46.0958f),  // 74: 1-4Old Stage x1
    STRIP(text_Default, 1, 32, 1, 50),  // 75: 1-4Old Water x1
    STRIP(text_Default, 3, 32, 1, 52.8213f),  // 76: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 1, 56.1735f),  // 77: 1-4Old Stage x1
    STRIP(text_Default, 1, 32, 1, 56.2767f),  // 78: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 1, 56.5673f),  // 79: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 1, 57.1288f),  // 80: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 1, 57.6316f),  // 81: 1-4Old Stage x3
    STRIP(text_Default, 0, 32, 1, 57.6349f),  // 82: 1-4Old Water x1
    STRIP(text_Default, 0, 32, 1, 72.1855f),  // 83: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 1, 73.2013f),  // 84: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 1, 73.2013f),  // 85: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 1, 75.6653f),  // 86: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 1, 75.8804f),  // 87: 1-4Old Stage x1
    STRIP(text_Default, 3, 32, 0.5f, 90),  // 88: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 0.6f, 90),  // 89: 1-4Old Stage x1
    STRIP(text_Default, 0, 32, 1, 90),  // 90: 1-4Old Stage x3; Water x7
    STRIP(text_Default, 2, 32, 1, 90),  // 91: 1-4Old Water x1
    STRIP(text_Default, 3, 32, 1, 90),  // 92: 1-4Old Stage x7; Water x1
    STRIP(text_Default, 0, 32, 1, 101.4507f),  // 93: 1-4Old Water x1
    STRIP(text_Big, 0, 128, 1, -26.9191f),  // 94: 1-4Old StageBG x1
    STRIP(text_Big, 3, 128, 1, -24.8329f),  // 95: 1-4Old Stage x1
    STRIP(text_Big, 1, 128, 1, -24.1286f),  // 96: 1-4Old StageBG x1
    STRIP(text_Big, 0, 128, 1, -18.5052f),  // 97: 1-4Old Stage x1
    STRIP(text_Big, 0, 128, 1, 0),  // 98: 1-4Old Stage x1; Water x1
    STRIP(text_Big, 1, 128, 1, 0),  // 99: 1-4Old Water x1
    STRIP(text_Big, 3, 128, 1, 0),  // 100: 1-4Old Stage x2; Water x1
    STRIP(text_Big, 3, 128, 1, 25),  // 101: 1-4Old Stage x1
    STRIP(text_Big, 1, 128, 1, 25.0901f),  // 102: 1-4Old StageBG x1
    STRIP(text_Big, 0, 128, 1, 28.3364f),  // 103: 1-4Old Water x1
    STRIP(text_Big, 3, 128, 1, 33.3885f),  // 104: 1-4Old Stage x1
    STRIP(text_Big, 0, 128, 1, 63.2314f),  // 105: 1-4Old Stage x1
    STRIP(text_Big, 3, 128, 1, 63.2314f),  // 106: 1-4Old Stage x1
    STRIP(text_Big, 0, 128, 1, 90),  // 107: 1-4Old Stage x1
    STRIP(text_Big, 3, 128, 1, 90),  // 108: 1-4Old Stage x2
};
#undef STRIP
