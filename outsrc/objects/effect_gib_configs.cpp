// Short-lived effect sprites: DustShard (object type 315, the coloured shards of a big dust
// puff), Gib (346, a piece of something destroyed, thrown and spinning), PickupValue (347, a
// value label that fades once an event starts its fade) and EffectPuff (376, a one-shot puff;
// an event picks its kind by animation). Each has one configuration. Gib and EffectPuff draw
// three times from the shared random state (their waves); the others draw nothing.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Collision shapes (fractions of the displayed size about the centred hotspot): a triangle for
// the puffs, the image rectangle for the rest.
const float puff_triangle[] = {-0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 0.5f};

// ---- EffectPuff ------------------------------------------------------------------------------

// Every puff plays once; most end on image 8289.
#define PUFF(id) {id, 6, 0, 1.0f, nullptr, puff_triangle}
#define PUFF_D(id, d) {id, 6, 0, d, nullptr, puff_triangle}
const AnimationFrame puff_frames_0[] = {
    PUFF(8270), PUFF_D(8271, 4.0f), PUFF_D(8272, 3.0f), PUFF_D(8273, 2.0f), PUFF(8274), PUFF(8275),
    PUFF(8276), PUFF(8277), PUFF(8278), PUFF(8279), PUFF(8280), PUFF(8281), PUFF(8282), PUFF(8283),
    PUFF(8284), PUFF(8285), PUFF(8286), PUFF(8287), PUFF(8288), PUFF(8289)
};
const AnimationFrame puff_frames_1[] = {
    PUFF(8290), PUFF_D(8291, 4.0f), PUFF_D(8292, 3.0f), PUFF_D(8293, 2.0f), PUFF(8294), PUFF(8295),
    PUFF(8296), PUFF(8297), PUFF(8298), PUFF(8299), PUFF(8300), PUFF(8301), PUFF(8302), PUFF(8303),
    PUFF(8304), PUFF(8305), PUFF(8306), PUFF(8307), PUFF(8308), PUFF(8289)
};
const AnimationFrame puff_frames_2[] = {
    PUFF(8309), PUFF_D(8310, 4.0f), PUFF_D(8311, 3.0f), PUFF_D(8312, 2.0f), PUFF(8313), PUFF(8314),
    PUFF(8315), PUFF(8316), PUFF(8317), PUFF(8318), PUFF(8319), PUFF(8320), PUFF(8321), PUFF(8322),
    PUFF(8323), PUFF(8324), PUFF(8325), PUFF(8326), PUFF(8327), PUFF(8289)
};
const AnimationFrame puff_frames_3[] = {
    PUFF(8328), PUFF_D(8329, 4.0f), PUFF_D(8330, 3.0f), PUFF_D(8331, 2.0f), PUFF(8332), PUFF(8333),
    PUFF(8334), PUFF(8335), PUFF(8336), PUFF(8337), PUFF(8338), PUFF(8339), PUFF(8340), PUFF(8341),
    PUFF(8342), PUFF(8343), PUFF(8344), PUFF(8345), PUFF(8346), PUFF(8289)
};
const AnimationFrame puff_frames_4[] = {
    PUFF(8347), PUFF_D(8348, 4.0f), PUFF_D(8349, 3.0f), PUFF_D(8350, 2.0f), PUFF(8351), PUFF(8352),
    PUFF(8353), PUFF(8354), PUFF(8355), PUFF(8356), PUFF(8357), PUFF(8358), PUFF(8359), PUFF(8360),
    PUFF(8361), PUFF(8362), PUFF(8363), PUFF(8364), PUFF(8365), PUFF(8289)
};
const AnimationFrame puff_frames_5[] = {
    PUFF(8366), PUFF(8367), PUFF(8368), PUFF(8369), PUFF(8370), PUFF(8371), PUFF(8372), PUFF(8373),
    PUFF(8374), PUFF(8375), PUFF(8376), PUFF(8377), PUFF(8378), PUFF(8379), PUFF(8380), PUFF(8381)
};
const AnimationFrame puff_frames_6[] = {
    PUFF(8382), PUFF(8383), PUFF(8384), PUFF(8385), PUFF(8386), PUFF(8387), PUFF(8388), PUFF(8389),
    PUFF(8387), PUFF(8390), PUFF(8391), PUFF(8392), PUFF(8393), PUFF(8394), PUFF(8395), PUFF(8396),
    PUFF(8397), PUFF(8398), PUFF(8381)
};
const AnimationFrame puff_frames_7[] = {
    PUFF(8399), PUFF(8400), PUFF(8401), PUFF(8402), PUFF(8403), PUFF_D(8404, 2.0f),
    PUFF_D(8405, 3.0f), PUFF_D(8406, 4.0f), PUFF_D(8407, 3.0f), PUFF_D(8408, 2.0f), PUFF(8409),
    PUFF(8410), PUFF(8411), PUFF(8412), PUFF(8413), PUFF(8414), PUFF(8415), PUFF(8416), PUFF(8417),
    PUFF(8418), PUFF(8419), PUFF(8420), PUFF(8421), PUFF(8422), PUFF(8423), PUFF(8289)
};
const AnimationFrame puff_frames_8[] = {
    PUFF(8424), PUFF_D(8425, 4.0f), PUFF_D(8426, 3.0f), PUFF_D(8427, 2.0f), PUFF(8428), PUFF(8429),
    PUFF(8430), PUFF(8431), PUFF(8432), PUFF(8433), PUFF(8434), PUFF(8435), PUFF(8436), PUFF(8437),
    PUFF(8438), PUFF(8439), PUFF(8440), PUFF(8441), PUFF(8442), PUFF(8289)
};
const AnimationFrame puff_frames_9[] = {
    PUFF(8443), PUFF_D(8444, 4.0f), PUFF_D(8445, 3.0f), PUFF_D(8446, 2.0f), PUFF(8447), PUFF(8448),
    PUFF(8449), PUFF(8450), PUFF(8451), PUFF(8452), PUFF(8453), PUFF(8454), PUFF(8455), PUFF(8456),
    PUFF(8457), PUFF(8458), PUFF(8459), PUFF(8460), PUFF(8461), PUFF(8289)
};
const AnimationFrame puff_frames_10[] = {
    PUFF(8462), PUFF(8463), PUFF_D(8464, 4.0f), PUFF_D(8465, 3.0f), PUFF_D(8466, 2.0f), PUFF(8467),
    PUFF(8468), PUFF(8469), PUFF(8470), PUFF(8471), PUFF(8472), PUFF(8473), PUFF(8474), PUFF(8475),
    PUFF(8476), PUFF(8477), PUFF(8478), PUFF(8479), PUFF(8480), PUFF(8481), PUFF(8289)
};
const AnimationFrame puff_frames_11[] = {
    PUFF(8482), PUFF(8483), PUFF(8484), PUFF(8485), PUFF(8486), PUFF(8487), PUFF(8488), PUFF(8489),
    PUFF(8490), PUFF(8491), PUFF(8492), PUFF(8493), PUFF(8494), PUFF(8495), PUFF(8496), PUFF(8497),
    PUFF(8438), PUFF(8498), PUFF(8499), PUFF(8441), PUFF(8442), PUFF(8289)
};
const AnimationFrame puff_frames_12[] = {
    PUFF(8500), PUFF_D(8501, 4.0f), PUFF_D(8502, 3.0f), PUFF_D(8503, 2.0f), PUFF(8504), PUFF(8505),
    PUFF(8506), PUFF(8507), PUFF(8508), PUFF(8509), PUFF(8510), PUFF(8511), PUFF(8512), PUFF(8513),
    PUFF(8514), PUFF(8515), PUFF(8516), PUFF(8517), PUFF(8518), PUFF(8289)
};
const AnimationFrame puff_frames_13[] = {
    PUFF(8519), PUFF(8520), PUFF(8521), PUFF(8522), PUFF(8523), PUFF(8524), PUFF(8525), PUFF(8526),
    PUFF(8527), PUFF(8528), PUFF(8289)
};
const AnimationFrame puff_frames_14[] = {
    PUFF(8529), PUFF_D(8530, 4.0f), PUFF_D(8531, 3.0f), PUFF_D(8532, 2.0f), PUFF(8533), PUFF(8534),
    PUFF(8535), PUFF(8536), PUFF(8537), PUFF(8538), PUFF(8539), PUFF(8540), PUFF(8541), PUFF(8542),
    PUFF(8543), PUFF(8544), PUFF(8545), PUFF(8546), PUFF(8547), PUFF(8289)
};
const AnimationFrame puff_frames_15[] = {
    PUFF(8548), PUFF(8549), PUFF_D(8550, 4.0f), PUFF_D(8551, 3.0f), PUFF_D(8552, 2.0f), PUFF(8553),
    PUFF(8554), PUFF(8555), PUFF(8556), PUFF(8557), PUFF(8558), PUFF(8559), PUFF(8560), PUFF(8561),
    PUFF(8562), PUFF(8563), PUFF(8564), PUFF(8565), PUFF(8566), PUFF(8567), PUFF(8289)
};
const AnimationFrame puff_frames_16[] = {
    PUFF(8568), PUFF(8569), PUFF(8570), PUFF(8571), PUFF(8572), PUFF(8573), PUFF(8565), PUFF(8566),
    PUFF(8567), PUFF(8289)
};
const AnimationFrame puff_frames_17[] = {
    PUFF(8574), PUFF(8575), PUFF(8576), PUFF(8577), PUFF(8578), PUFF(8579), PUFF(8580), PUFF(8581),
    PUFF(8582), PUFF(8583), PUFF(8584), PUFF(8585), PUFF(8586), PUFF(8587), PUFF(8588), PUFF(8589),
    PUFF(8590), PUFF(8591), PUFF(8592), PUFF(8593), PUFF(8566), PUFF(8567), PUFF(8289)
};
const AnimationEntry puff_animations[] = {
    {"Dirt", 0, 16.0f, 1, 0, 20, puff_frames_0},
    {"Dirt2", 0, 16.0f, 1, 0, 20, puff_frames_1},
    {"Dirt4", 0, 16.0f, 1, 0, 20, puff_frames_2},
    {"Dirt5", 0, 16.0f, 1, 0, 20, puff_frames_3},
    {"Smoke", 0, 24.0f, 1, 0, 20, puff_frames_4},
    {"Fire1", 0, 12.0f, 1, 0, 16, puff_frames_5},
    {"Poison", 0, 12.0f, 1, 0, 19, puff_frames_6},
    {"Steam", 0, 8.0f, 1, 0, 26, puff_frames_7},
    {"Stone", 0, 16.0f, 1, 0, 20, puff_frames_8},
    {"Stone5", 0, 16.0f, 1, 0, 20, puff_frames_9},
    {"Ghost", 0, 24.0f, 1, 0, 21, puff_frames_10},
    {"BigStone", 0, 10.0f, 1, 0, 22, puff_frames_11},
    {"Wood", 0, 16.0f, 1, 0, 20, puff_frames_12},
    {"Jelly", 0, 24.0f, 1, 0, 11, puff_frames_13},
    {"Bone", 0, 16.0f, 1, 0, 20, puff_frames_14},
    {"Naro", 0, 24.0f, 1, 0, 21, puff_frames_15},
    {"Naro2", 0, 24.0f, 1, 0, 10, puff_frames_16},
    {"NaroBig", 0, 10.0f, 1, 0, 23, puff_frames_17},
};
#undef PUFF
#undef PUFF_D

void puff_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_EffectPuff(*f, *s);
}

const double zero_1[] = {0.0};
const RotateSettings puff_spin = {.speed = 180.0f};
const BulletSettings puff_drift = {
    .speed = 30.0f, .acceleration = -10.0f, .bounce_off_solids = true, .enabled = true};
// Value only: the period 0.1 to 0.6 s, the phase anywhere in 0.6 s, the amplitude 0 to 3.
const WaveSettings puff_wave = {.period = 0.1,
                                .period_random = 0.5f,
                                .period_offset_random = 0.6,
                                .magnitude_random = 3.0f};
const BehaviourSlot puff_slots[] = {
    {SlotKind::rotate, &puff_spin}, {SlotKind::bullet, &puff_drift}, {SlotKind::wave, &puff_wave}};

// ---- Gib -------------------------------------------------------------------------------------

#define GIB(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
// "head", "spine1", "spine2", "spine3", "arm2", "leg1", "leg2".
const int32_t narvog_points[] = {21, 22, 23, 24, 25, 26, 27};
#define NARVOG(id, d) {id, 8, 7, d, narvog_points, sprite_rect_polygon}
const AnimationFrame gib_frames_0[] = {
    GIB(7801)
};
const AnimationFrame gib_frames_1[] = {
    GIB(7802)
};
const AnimationFrame gib_frames_2[] = {
    GIB(7803)
};
const AnimationFrame gib_frames_3[] = {
    GIB(7804)
};
const AnimationFrame gib_frames_4[] = {
    GIB(7805)
};
const AnimationFrame gib_frames_5[] = {
    NARVOG(7806, 2.0f), NARVOG(7807, 1.0f)
};
const AnimationFrame gib_frames_6[] = {
    GIB(7808), GIB(7809), GIB(7810), GIB(7811), GIB(7812), GIB(7813), GIB(7814), GIB(7815),
    GIB(7816)
};
const AnimationFrame gib_frames_7[] = {
    GIB(7817)
};
const AnimationFrame gib_frames_8[] = {
    GIB(7818), GIB(7819), GIB(7820), GIB(7821), GIB(7819), GIB(7820), GIB(7821)
};
const AnimationFrame gib_frames_9[] = {
    GIB(3374), GIB(3375), GIB(3376), GIB(3377), GIB(3378), GIB(3379)
};
const AnimationFrame gib_frames_10[] = {
    GIB(7822), GIB(7823), GIB(7824), GIB(7825), GIB(7826), GIB(7827)
};
const AnimationFrame gib_frames_11[] = {
    GIB(3374), GIB(3375), GIB(3376), GIB(3377), GIB(3378), GIB(3379)
};
const AnimationFrame gib_frames_12[] = {
    GIB(7828), GIB(7829), GIB(3370), GIB(7830), GIB(7831), GIB(7832)
};
const AnimationFrame gib_frames_13[] = {
    GIB(3380), GIB(3381), GIB(3382), GIB(3383), GIB(3384), GIB(3385)
};
const AnimationFrame gib_frames_14[] = {
    GIB(7833), GIB(7834), GIB(7835), GIB(7836), GIB(7837), GIB(7838)
};
const AnimationFrame gib_frames_15[] = {
    GIB(3386)
};
const AnimationFrame gib_frames_16[] = {
    GIB(7839), GIB(7840), GIB(7841), GIB(7842)
};
const AnimationFrame gib_frames_17[] = {
    GIB(7843), GIB(7844), GIB(7845), GIB(7846), GIB(7847), GIB(7848)
};
const AnimationFrame gib_frames_18[] = {
    GIB(3387)
};
const AnimationFrame gib_frames_19[] = {
    GIB(7849), GIB(7850), GIB(7851), GIB(7852), GIB(7853), GIB(7854)
};
const AnimationFrame gib_frames_20[] = {
    GIB(7855)
};
const AnimationFrame gib_frames_21[] = {
    GIB(3388), GIB(3389), GIB(3390), GIB(7856), GIB(7857)
};
const AnimationFrame gib_frames_22[] = {
    GIB(7858), GIB(7859), GIB(7860)
};
const AnimationFrame gib_frames_23[] = {
    GIB(7861), GIB(7862), GIB(7863)
};
const AnimationFrame gib_frames_24[] = {
    GIB(7864), GIB(7865), GIB(7866), GIB(7867)
};
const AnimationFrame gib_frames_25[] = {
    GIB(3392)
};
const AnimationFrame gib_frames_26[] = {
    GIB(7868)
};
const AnimationFrame gib_frames_27[] = {
    GIB(3393)
};
const AnimationFrame gib_frames_28[] = {
    GIB(7869)
};
const AnimationFrame gib_frames_29[] = {
    GIB(7870)
};
const AnimationFrame gib_frames_30[] = {
    GIB(3394), GIB(3395), GIB(3396)
};
const AnimationFrame gib_frames_31[] = {
    GIB(3397)
};
const AnimationFrame gib_frames_32[] = {
    GIB(7871)
};
const AnimationFrame gib_frames_33[] = {
    GIB(7872)
};
const AnimationFrame gib_frames_34[] = {
    GIB(7873), GIB(7874), GIB(7875), GIB(7876), GIB(7877), GIB(7878)
};
const AnimationFrame gib_frames_35[] = {
    GIB(7879), GIB(7880), GIB(7881), GIB(7882), GIB(7883), GIB(7884)
};
const AnimationFrame gib_frames_36[] = {
    GIB(7885)
};
const AnimationFrame gib_frames_37[] = {
    GIB(7886), GIB(7887), GIB(7888), GIB(7889), GIB(7890)
};
const AnimationFrame gib_frames_38[] = {
    GIB(7891)
};
const AnimationFrame gib_frames_39[] = {
    GIB(7892)
};
const AnimationFrame gib_frames_40[] = {
    GIB(7893)
};
const AnimationFrame gib_frames_41[] = {
    GIB(7894), GIB(7895), GIB(7896)
};
const AnimationFrame gib_frames_42[] = {
    GIB(7897), GIB(7898), GIB(7899), GIB(7900)
};
const AnimationFrame gib_frames_43[] = {
    GIB(7901), GIB(7902), GIB(7903), GIB(7904)
};
const AnimationFrame gib_frames_44[] = {
    GIB(7905)
};
const AnimationFrame gib_frames_45[] = {
    GIB(7906), GIB(7907), GIB(7908), GIB(7909)
};
const AnimationFrame gib_frames_46[] = {
    GIB(7910)
};
const AnimationFrame gib_frames_47[] = {
    GIB(7911), GIB(7912), GIB(7913), GIB(7914), GIB(7915), GIB(7916), GIB(7917), GIB(7918)
};
const AnimationFrame gib_frames_48[] = {
    GIB(7919), GIB(7920), GIB(7921), GIB(7922)
};
const AnimationFrame gib_frames_49[] = {
    GIB(7923), GIB(7924), GIB(7925), GIB(7926)
};
const AnimationFrame gib_frames_50[] = {
    GIB(7927), GIB(7928)
};
const AnimationFrame gib_frames_51[] = {
    GIB(3346), GIB(3347), GIB(3348), GIB(3349), GIB(3350), GIB(3351), GIB(3352)
};
const AnimationEntry gib_animations[] = {
    {"Beetle0", 0, 10.0f, -1, 0, 1, gib_frames_0},
    {"Beetle1", 0, 10.0f, -1, 0, 1, gib_frames_1},
    {"Beetle2", 0, 10.0f, -1, 0, 1, gib_frames_2},
    {"Beetle3", 0, 10.0f, -1, 0, 1, gib_frames_3},
    {"Beetle4", 0, 10.0f, -1, 0, 1, gib_frames_4},
    {"Narvog", 0, 1.0f, 1, 0, 2, gib_frames_5},
    {"NarBones", 0, 0.0f, 1, 0, 9, gib_frames_6},
    {"Drill", 0, 10.0f, -1, 0, 1, gib_frames_7},
    {"Player", 0, 16.0f, 1, 0, 7, gib_frames_8},
    {"Parsnip", 0, 20.0f, -1, 0, 6, gib_frames_9},
    {"Parsnip2", 0, 20.0f, -1, 0, 6, gib_frames_10},
    {"Mandragora", 0, 20.0f, -1, 0, 6, gib_frames_11},
    {"BigParsnip", 0, 0.0f, 1, 0, 6, gib_frames_12},
    {"Heartroot", 0, 20.0f, -1, 0, 6, gib_frames_13},
    {"Nest", 0, 0.0f, -1, 0, 6, gib_frames_14},
    {"Hat", 0, 5.0f, 1, 0, 1, gib_frames_15},
    {"Sack", 0, 16.0f, -1, 0, 4, gib_frames_16},
    {"Animation2", 0, 20.0f, 1, 0, 6, gib_frames_17},
    {"Tools", 0, 0.0f, 1, 0, 1, gib_frames_18},
    {"HROld", 0, 20.0f, -1, 0, 6, gib_frames_19},
    {"NarBHelm", 0, 5.0f, 1, 0, 1, gib_frames_20},
    {"NarPlane", 0, 0.0f, 1, 0, 5, gib_frames_21},
    {"NarPlaneWing", 0, 5.0f, 1, 0, 3, gib_frames_22},
    {"Gunship", 0, 0.0f, 1, 0, 3, gib_frames_23},
    {"MechParts", 0, 0.0f, 1, 0, 4, gib_frames_24},
    {"Spoon", 0, 5.0f, 1, 0, 1, gib_frames_25},
    {"ChefHat", 0, 5.0f, 1, 0, 1, gib_frames_26},
    {"Knife", 0, 5.0f, 1, 0, 1, gib_frames_27},
    {"Pick", 0, 5.0f, 1, 0, 1, gib_frames_28},
    {"Sword", 0, 5.0f, 1, 0, 1, gib_frames_29},
    {"Block", 0, 0.0f, 1, 0, 3, gib_frames_30},
    {"Rifle", 0, 0.0f, 1, 0, 1, gib_frames_31},
    {"Shield", 0, 0.0f, 1, 0, 1, gib_frames_32},
    {"SteakEye", 0, 5.0f, 1, 0, 1, gib_frames_33},
    {"BeetlePara", 0, 10.0f, -1, 0, 6, gib_frames_34},
    {"Copter", 0, 24.0f, -1, 0, 6, gib_frames_35},
    {"Stick", 0, 0.0f, 1, 0, 1, gib_frames_36},
    {"QuimboIntro", 0, 8.0f, -1, 2, 5, gib_frames_37},
    {"Paintbrush", 0, 5.0f, 1, 0, 1, gib_frames_38},
    {"PaintPot", 0, 5.0f, 1, 0, 1, gib_frames_39},
    {"NarHelmet", 0, 5.0f, 1, 0, 1, gib_frames_40},
    {"IceChunk", 0, 0.0f, 1, 0, 3, gib_frames_41},
    {"Container", 0, 0.0f, 1, 0, 4, gib_frames_42},
    {"SnowMo", 0, 0.0f, 1, 0, 4, gib_frames_43},
    {"Mortar", 0, 5.0f, 1, 0, 1, gib_frames_44},
    {"Post", 0, 0.0f, 1, 0, 4, gib_frames_45},
    {"Skull", 0, 0.0f, 1, 0, 1, gib_frames_46},
    {"Building", 0, 0.0f, 1, 0, 8, gib_frames_47},
    {"Chandelier", 0, 0.0f, 1, 0, 4, gib_frames_48},
    {"PalaceFloor", 0, 0.0f, 1, 0, 4, gib_frames_49},
    {"Plank", 0, 0.0f, 1, 0, 2, gib_frames_50},
    {"Coin", 0, 12.0f, -1, 0, 7, gib_frames_51},
};
#undef GIB
#undef NARVOG

const int32_t actors[] = {family_Actors, 0};
const double gib_numbers[] = {0, 0, 0, 0, 700};
// Thrown to the right at 200 px/s and falling (gravity 700); spinning 180 degrees a second; a
// value-only wave of period 4 and amplitude 20 (no random parts, three draws all the same).
const BulletSettings gib_flight = {.speed = 200.0f, .gravity = 700.0f, .enabled = true};
const RotateSettings gib_spin = {.speed = 180.0f};
const WaveSettings gib_wave = {.period = 4.0, .magnitude = 20.0};
const BehaviourSlot gib_slots[] = {
    {SlotKind::bullet, &gib_flight}, {SlotKind::rotate, &gib_spin}, {SlotKind::wave, &gib_wave}};

// ---- PickupValue -----------------------------------------------------------------------------

#define VALUE(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
const AnimationFrame value_frames_0[] = {
    VALUE(2638)
};
const AnimationFrame value_frames_1[] = {
    VALUE(2639)
};
const AnimationFrame value_frames_2[] = {
    VALUE(2640), VALUE(2641), VALUE(2642)
};
const AnimationFrame value_frames_3[] = {
    VALUE(2643), VALUE(2644), VALUE(2645)
};
const AnimationFrame value_frames_4[] = {
    VALUE(2646), VALUE(2647), VALUE(2648)
};
const AnimationFrame value_frames_5[] = {
    VALUE(2649), VALUE(2650), VALUE(2651)
};
const AnimationEntry value_animations[] = {
    {"Checkpoint", 0, 5.0f, 1, 0, 1, value_frames_0},
    {"Cost", 0, 5.0f, 1, 0, 1, value_frames_1},
    {"Pickup1", 1, 8.0f, -1, 0, 3, value_frames_2},
    {"Pickup5", 1, 8.0f, -1, 0, 3, value_frames_3},
    {"Pickup10", 1, 8.0f, -1, 0, 3, value_frames_4},
    {"Pickup20", 1, 8.0f, -1, 0, 3, value_frames_5},
};
#undef VALUE

// Waits for an event to start it: in 0.1 s, held 1.9 s, out 0.5 s, then gone.
const FadeSettings value_fade = {.fade_in = 0.1f, .wait = 1.9f, .fade_out = 0.5f, .destroy_at_end = true};
const BehaviourSlot value_slots[] = {{SlotKind::fade, &value_fade}};

// ---- DustShard -------------------------------------------------------------------------------

#define SHARD(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
const AnimationFrame shard_frames_0[] = {
    SHARD(8895), SHARD(8896), SHARD(8897)
};
const AnimationFrame shard_frames_1[] = {
    SHARD(8898), SHARD(8899), SHARD(8900)
};
const AnimationFrame shard_frames_2[] = {
    SHARD(8901), SHARD(8902), SHARD(8903)
};
const AnimationEntry shard_animations[] = {
    {"Teal", 0, 0.0f, 1, 0, 3, shard_frames_0},
    {"Purple", 0, 0.0f, 1, 0, 3, shard_frames_1},
    {"Green", 0, 0.0f, 1, 0, 3, shard_frames_2},
};
#undef SHARD

// Drifts off speeding up (1 + 120 t px/s); in over 0.1 s, out over 0.25 s, then gone.
const BulletSettings shard_drift = {.speed = 1.0f, .acceleration = 120.0f, .enabled = true};
const FadeSettings shard_fade = {.fade_in = 0.1f, .fade_out = 0.25f, .destroy_at_end = true, .active = true};
const BehaviourSlot shard_slots[] = {{SlotKind::bullet, &shard_drift}, {SlotKind::fade, &shard_fade}};

}  // namespace

// Every type asks for "Default", which no table has: each starts on its first animation.
const SpriteTypeInfo EffectPuff_type_info = {type_EffectPuff, std::size(puff_animations), puff_animations};
const SpriteConfig EffectPuff_configs[EffectPuff_config_count] = {
    {.type = &EffectPuff_type_info,
     .animation = &text_Default,
     .width = 21,
     .height = 18,
     .number_count = 1,
     .numbers = zero_1,
     .on_frame_changed = puff_frame_changed,
     .behaviour_count = 3,
     .behaviours = puff_slots},  // 1
};
static_assert(std::size(puff_animations) == 18);

const SpriteTypeInfo Gib_type_info = {type_Gib, std::size(gib_animations), gib_animations, actors};
const SpriteConfig Gib_configs[Gib_config_count] = {
    {.type = &Gib_type_info,
     .animation = &text_Default,
     .width = 28,
     .height = 25,
     .number_count = 5,
     .numbers = gib_numbers,
     .behaviour_count = 3,
     .behaviours = gib_slots},  // 1
};
static_assert(std::size(gib_animations) == 52);

const SpriteTypeInfo PickupValue_type_info = {type_PickupValue, std::size(value_animations), value_animations};
const SpriteConfig PickupValue_configs[PickupValue_config_count] = {
    {.type = &PickupValue_type_info,
     .animation = &text_Default,
     .width = 69,
     .height = 14,
     .number_count = 1,
     .numbers = zero_1,
     .behaviour_count = 1,
     .behaviours = value_slots},  // 1
};
static_assert(std::size(value_animations) == 6);

const SpriteTypeInfo DustShard_type_info = {type_DustShard, std::size(shard_animations), shard_animations};
const SpriteConfig DustShard_configs[DustShard_config_count] = {
    {.type = &DustShard_type_info,
     .animation = &text_Default,
     .width = 26,
     .height = 26,
     .effect_bits = 1,  // additive
     .behaviour_count = 2,
     .behaviours = shard_slots},  // 1
};
