// JellyBlob (object type 460): the wobbling blobs the player pulls in and knocks loose. Number 0 is
// the pull distance; slot 0 bobs them (a wave whose phase is drawn over a whole cycle), slots 1
// and 2 hold the bullet and the fade the release events switch on.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float blob_box[] = {-0.28125f, -0.33391315f, 0.28125f, -0.33391315f,
                          0.28125f,  0.47826087f,  -0.28125f, 0.47826087f};
const float slime_box[] = {-0.28125f, -0.20875001f, 0.28125f, -0.20875001f,
                           0.28125f,  0.375f,       -0.28125f, 0.375f};
#define BLOB(id, box) {id, 8, 0, 1.0f, nullptr, box}
const AnimationFrame default_frames[] = {BLOB(9577, blob_box), BLOB(9578, blob_box), BLOB(9579, blob_box),
                                        BLOB(9580, blob_box)};
const AnimationFrame animation2_frames[] = {BLOB(9581, blob_box), BLOB(9582, blob_box), BLOB(9583, blob_box),
                                           BLOB(9584, blob_box)};
const AnimationFrame jelly_frames[] = {BLOB(9585, blob_box), BLOB(9586, blob_box), BLOB(9587, blob_box),
                                      BLOB(9588, blob_box), BLOB(9589, blob_box)};
const AnimationFrame slime_frames[] = {BLOB(9590, slime_box), BLOB(9591, slime_box), BLOB(9592, slime_box),
                                      BLOB(9593, slime_box)};
#undef BLOB
const AnimationEntry blob_animations[] = {{"Default", 0, 20.0f, -1, 0, 4, default_frames},
                                          {"Animation2", 0, 16.0f, -1, 0, 4, animation2_frames},
                                          {"Jelly", 0, 8.0f, -1, 0, 5, jelly_frames},
                                          {"Slime", 0, 8.0f, -1, 0, 4, slime_frames}};

// Vertical sine bobs: period, phase offset 0 and its random range, magnitude.
const WaveSettings bob_0 = {
    .enabled = 1, .waveform = 0, .movement = 1, .period = 1, .period_offset_random = 1, .magnitude = 2};
const WaveSettings bob_1 = {
    .enabled = 1, .waveform = 0, .movement = 1, .period = 2, .period_offset_random = 0, .magnitude = 32};
// Still until released: speed 300, gravity -800, off.
const BulletSettings release_flight = {.speed = 300, .gravity = -800, .enabled = false};
// Fades out over 0.6 seconds and destroys the blob, once an event starts it.
const FadeSettings release_fade = {.fade_out = 0.6f, .destroy_at_end = true, .active = false};
const BehaviourSlot bob_0_slots[] = {
    {SlotKind::wave, &bob_0}, {SlotKind::bullet, &release_flight}, {SlotKind::fade, &release_fade}};
const BehaviourSlot bob_1_slots[] = {
    {SlotKind::wave, &bob_1}, {SlotKind::bullet, &release_flight}, {SlotKind::fade, &release_fade}};
const double pull[] = {8, 16, 64};  // pull distances

}  // namespace

const SpriteTypeInfo JellyBlob_type_info = {type_JellyBlob, 4, blob_animations};
#define JELLY(anim, start, h, alpha, blend, shown, distance, bob)                              \
    {.type = &JellyBlob_type_info, .animation = &anim, .frame = start, .width = 32, .height = h, \
     .opacity = alpha, .visible = shown, .effect_bits = blend, .number_count = 1,               \
     .numbers = &pull[distance], .behaviour_count = 3, .behaviours = bob##_slots}
const SpriteConfig JellyBlob_configs[JellyBlob_config_count] = {
    JELLY(text_Default, 0, 23, 1, 0, true, 0, bob_0),  // 1
    JELLY(text_Default, 1, 23, 1, 0, true, 0, bob_0),  // 2
    JELLY(text_Default, 2, 23, 1, 0, true, 0, bob_0),  // 3
    JELLY(text_Default, 3, 23, 1, 0, true, 0, bob_0),  // 4
    JELLY(text_Default, 4, 23, 1, 0, true, 0, bob_0),  // 5
    JELLY(text_Default, 3, 23, 1, 0, true, 1, bob_1),  // 6
    JELLY(text_Default, 0, 23, 1, 0, true, 2, bob_0),  // 7
    JELLY(text_Default, 1, 23, 1, 0, true, 2, bob_0),  // 8
    JELLY(text_Default, 2, 23, 1, 0, true, 2, bob_0),  // 9
    JELLY(text_Default, 3, 23, 1, 0, true, 2, bob_0),  // 10
    JELLY(text_Default, 4, 23, 1, 0, true, 2, bob_0),  // 11
    JELLY(text_Jelly, 0, 23, 1, 0, true, 2, bob_0),  // 12
    JELLY(text_Jelly, 1, 23, 1, 0, true, 2, bob_0),  // 13
    JELLY(text_Jelly, 2, 23, 1, 0, true, 2, bob_0),  // 14
    JELLY(text_Jelly, 3, 23, 1, 0, true, 2, bob_0),  // 15
    JELLY(text_Default, 0, 23, 1, 0, false, 2, bob_0),  // 16
    JELLY(text_Default, 1, 23, 1, 0, false, 2, bob_0),  // 17
    JELLY(text_Default, 2, 23, 1, 0, false, 2, bob_0),  // 18
    JELLY(text_Default, 3, 23, 1, 0, false, 2, bob_0),  // 19
    JELLY(text_Slime, 0, 32, 0.8f, 1, true, 2, bob_0),  // 20
    JELLY(text_Slime, 1, 32, 0.8f, 1, true, 2, bob_0),  // 21
    JELLY(text_Slime, 2, 32, 0.8f, 1, true, 2, bob_0),  // 22
    JELLY(text_Slime, 3, 32, 0.8f, 1, true, 2, bob_0),  // 23
};
#undef JELLY
