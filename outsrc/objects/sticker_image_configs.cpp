// StickerImage (object type 184): one still two-frame picture per sticker of the collection, and
// the one-frame "Unknown". Configurations: the Sb1 page's stickers, the credits' tilted and
// mirrored ones, the level interface's three prize pictures and their world-map twins. Numbers:
// 0 on the page, 1 z-order, 2 mirrored, 3 the prize pictures' scale (1). Slots: an unpinned pin,
// a rotate at rest. One row: animation, width, height, opacity, angle, visible, text 0.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define PICTURE(id) {id, 8, 0, 1.0f, nullptr, full_box}
const AnimationFrame frames_Unknown[] = {PICTURE(5813)};
const AnimationFrame frames_Sticker1[] = {PICTURE(5814), PICTURE(5815)};
const AnimationFrame frames_Sticker2[] = {PICTURE(5816), PICTURE(5817)};
const AnimationFrame frames_Sticker3[] = {PICTURE(5818), PICTURE(5819)};
const AnimationFrame frames_Sticker4[] = {PICTURE(5820), PICTURE(5821)};
const AnimationFrame frames_Sticker5[] = {PICTURE(5822), PICTURE(5823)};
const AnimationFrame frames_Sticker6[] = {PICTURE(5824), PICTURE(5825)};
const AnimationFrame frames_Sticker7[] = {PICTURE(5826), PICTURE(5827)};
const AnimationFrame frames_Sticker8[] = {PICTURE(5828), PICTURE(5829)};
const AnimationFrame frames_Sticker9[] = {PICTURE(5830), PICTURE(5831)};
const AnimationFrame frames_Sticker10[] = {PICTURE(5832), PICTURE(5833)};
const AnimationFrame frames_Sticker11[] = {PICTURE(5834), PICTURE(5835)};
const AnimationFrame frames_Sticker12[] = {PICTURE(5836), PICTURE(5837)};
const AnimationFrame frames_Sticker13[] = {PICTURE(5838), PICTURE(5839)};
const AnimationFrame frames_Sticker14[] = {PICTURE(5840), PICTURE(5841)};
const AnimationFrame frames_Sticker15[] = {PICTURE(5842), PICTURE(5843)};
const AnimationFrame frames_Sticker16[] = {PICTURE(5844), PICTURE(5845)};
const AnimationFrame frames_Sticker17[] = {PICTURE(5846), PICTURE(5847)};
const AnimationFrame frames_Sticker18[] = {PICTURE(5848), PICTURE(5849)};
const AnimationFrame frames_Sticker19[] = {PICTURE(5850), PICTURE(5851)};
const AnimationFrame frames_Sticker20[] = {PICTURE(5852), PICTURE(5853)};
const AnimationFrame frames_Sticker21[] = {PICTURE(5854), PICTURE(5855)};
const AnimationFrame frames_Sticker22[] = {PICTURE(5856), PICTURE(5857)};
const AnimationFrame frames_Sticker23[] = {PICTURE(5858), PICTURE(5859)};
const AnimationFrame frames_Sticker24[] = {PICTURE(5860), PICTURE(5861)};
const AnimationFrame frames_Sticker25[] = {PICTURE(5862), PICTURE(5863)};
const AnimationFrame frames_Sticker26[] = {PICTURE(5864), PICTURE(5865)};
const AnimationFrame frames_Sticker27[] = {PICTURE(5866), PICTURE(5867)};
const AnimationFrame frames_Sticker28[] = {PICTURE(5868), PICTURE(5869)};
const AnimationFrame frames_Sticker29[] = {PICTURE(5870), PICTURE(5871)};
const AnimationFrame frames_Sticker30[] = {PICTURE(5872), PICTURE(5873)};
const AnimationFrame frames_Sticker31[] = {PICTURE(5874), PICTURE(5875)};
const AnimationFrame frames_Sticker32[] = {PICTURE(5876), PICTURE(5877)};
const AnimationFrame frames_Sticker33[] = {PICTURE(5878), PICTURE(5879)};
const AnimationFrame frames_Sticker35[] = {PICTURE(5880), PICTURE(5881)};
const AnimationFrame frames_Sticker34[] = {PICTURE(5882), PICTURE(5883)};
const AnimationFrame frames_Sticker36[] = {PICTURE(5884), PICTURE(5885)};
const AnimationFrame frames_Sticker37[] = {PICTURE(5886), PICTURE(5887)};
const AnimationFrame frames_Sticker38[] = {PICTURE(5888), PICTURE(5889)};
const AnimationFrame frames_Sticker39[] = {PICTURE(5890), PICTURE(5891)};
const AnimationFrame frames_Sticker40[] = {PICTURE(5892), PICTURE(5893)};
const AnimationFrame frames_Sticker41[] = {PICTURE(5894), PICTURE(5895)};
const AnimationFrame frames_heartroot[] = {PICTURE(5896), PICTURE(5897)};
const AnimationFrame frames_Sticker42[] = {PICTURE(5898), PICTURE(5899)};
const AnimationFrame frames_Sticker43[] = {PICTURE(5900), PICTURE(5901)};
const AnimationFrame frames_Sticker44[] = {PICTURE(5902), PICTURE(5903)};
const AnimationFrame frames_Sticker45[] = {PICTURE(5904), PICTURE(5905)};
const AnimationFrame frames_Sticker46[] = {PICTURE(5906), PICTURE(5907)};
const AnimationFrame frames_Sticker47[] = {PICTURE(5908), PICTURE(5909)};
const AnimationFrame frames_Sticker48[] = {PICTURE(5910), PICTURE(5911)};
const AnimationFrame frames_Sticker49[] = {PICTURE(5912), PICTURE(5913)};
const AnimationFrame frames_Sticker50[] = {PICTURE(5914), PICTURE(5915)};
const AnimationFrame frames_Sticker51[] = {PICTURE(5916), PICTURE(5917)};
const AnimationFrame frames_Sticker52[] = {PICTURE(5918), PICTURE(5919)};
const AnimationFrame frames_Animation2[] = {PICTURE(5920), PICTURE(5921)};
const AnimationFrame frames_Sticker53[] = {PICTURE(5922), PICTURE(5923)};
const AnimationFrame frames_Sticker54[] = {PICTURE(5924), PICTURE(5925)};
const AnimationFrame frames_Sticker55[] = {PICTURE(5926), PICTURE(5927)};
const AnimationFrame frames_Sticker56[] = {PICTURE(5928), PICTURE(5929)};
const AnimationFrame frames_Sticker57[] = {PICTURE(5930), PICTURE(5931)};
const AnimationFrame frames_Sticker58[] = {PICTURE(5932), PICTURE(5933)};
const AnimationFrame frames_Sticker59[] = {PICTURE(5934), PICTURE(5935)};
const AnimationFrame frames_Sticker60[] = {PICTURE(5936), PICTURE(5937)};
const AnimationFrame frames_Sticker61[] = {PICTURE(5938), PICTURE(5939)};
const AnimationFrame frames_Sticker62[] = {PICTURE(3361), PICTURE(5940)};
const AnimationFrame frames_Sticker63[] = {PICTURE(5941), PICTURE(5942)};
const AnimationFrame frames_Sticker64[] = {PICTURE(5943), PICTURE(5944)};
const AnimationFrame frames_Sticker65[] = {PICTURE(5945), PICTURE(5946)};
const AnimationFrame frames_Sticker66[] = {PICTURE(5947), PICTURE(5948)};
const AnimationFrame frames_Sticker67[] = {PICTURE(5949), PICTURE(5950)};
const AnimationFrame frames_Sticker68[] = {PICTURE(5951), PICTURE(5952)};
const AnimationFrame frames_Sticker69[] = {PICTURE(5953), PICTURE(5954)};
const AnimationFrame frames_Sticker70[] = {PICTURE(5955), PICTURE(5956)};
const AnimationFrame frames_Sticker71[] = {PICTURE(5957), PICTURE(5958)};
const AnimationFrame frames_Sticker72[] = {PICTURE(5959), PICTURE(5960)};
const AnimationFrame frames_Sticker73[] = {PICTURE(5961), PICTURE(5962)};
const AnimationFrame frames_Sticker74[] = {PICTURE(5963), PICTURE(5964)};
const AnimationFrame frames_Sticker75[] = {PICTURE(5965), PICTURE(5966)};
const AnimationFrame frames_Sticker76[] = {PICTURE(5967), PICTURE(5968)};
const AnimationFrame frames_Sticker77[] = {PICTURE(5969), PICTURE(5970)};
const AnimationFrame frames_Sticker78[] = {PICTURE(5971), PICTURE(5972)};
const AnimationFrame frames_Sticker79[] = {PICTURE(5973), PICTURE(5974)};
const AnimationFrame frames_Sticker80[] = {PICTURE(5975), PICTURE(5976)};
const AnimationFrame frames_Sticker81[] = {PICTURE(5977), PICTURE(5978)};
const AnimationFrame frames_Sticker82[] = {PICTURE(5979), PICTURE(5980)};
const AnimationFrame frames_Sticker83[] = {PICTURE(5981), PICTURE(5982)};
const AnimationFrame frames_Sticker84[] = {PICTURE(5983), PICTURE(5984)};
const AnimationFrame frames_Sticker85[] = {PICTURE(5985), PICTURE(5986)};
const AnimationFrame frames_Sticker86[] = {PICTURE(5987), PICTURE(5988)};
const AnimationFrame frames_Sticker87[] = {PICTURE(5989), PICTURE(5990)};
const AnimationFrame frames_Sticker88[] = {PICTURE(5991), PICTURE(5992)};
const AnimationFrame frames_Sticker89[] = {PICTURE(5993), PICTURE(5994)};
const AnimationFrame frames_Sticker100[] = {PICTURE(5995), PICTURE(5996)};
const AnimationFrame frames_Sticker101[] = {PICTURE(3391), PICTURE(5997)};
const AnimationFrame frames_Sticker102[] = {PICTURE(5998), PICTURE(5999)};
const AnimationFrame frames_Sticker103[] = {PICTURE(6000), PICTURE(6001)};
const AnimationFrame frames_Sticker104[] = {PICTURE(6002), PICTURE(6003)};
const AnimationFrame frames_Sticker105[] = {PICTURE(6004), PICTURE(6005)};
const AnimationFrame frames_Sticker106[] = {PICTURE(6006), PICTURE(6007)};
const AnimationFrame frames_Sticker107[] = {PICTURE(6008), PICTURE(6009)};
const AnimationFrame frames_Sticker108[] = {PICTURE(6010), PICTURE(6011)};
const AnimationFrame frames_Sticker109[] = {PICTURE(6012), PICTURE(6013)};
const AnimationFrame frames_Sticker110[] = {PICTURE(6014), PICTURE(6015)};
const AnimationFrame frames_Sticker111[] = {PICTURE(6016), PICTURE(6017)};
const AnimationFrame frames_Sticker112[] = {PICTURE(6018), PICTURE(6019)};
const AnimationFrame frames_Sticker113[] = {PICTURE(6020), PICTURE(6021)};
const AnimationFrame frames_Sticker114[] = {PICTURE(6022), PICTURE(6023)};
const AnimationFrame frames_Sticker115[] = {PICTURE(6024), PICTURE(6025)};
const AnimationFrame frames_Sticker116[] = {PICTURE(6026), PICTURE(6027)};
const AnimationFrame frames_StickerBGM000[] = {PICTURE(6028), PICTURE(6029)};
const AnimationFrame frames_StickerBGM001[] = {PICTURE(6030), PICTURE(6031)};
const AnimationFrame frames_StickerBGM002[] = {PICTURE(6032), PICTURE(6033)};
const AnimationFrame frames_StickerBGM003[] = {PICTURE(6034), PICTURE(6035)};
const AnimationFrame frames_StickerBGM004[] = {PICTURE(6036), PICTURE(6037)};
const AnimationFrame frames_StickerBGM005[] = {PICTURE(6028), PICTURE(6029)};
const AnimationFrame frames_StickerBGM006[] = {PICTURE(6038), PICTURE(6039)};
const AnimationFrame frames_StickerBGM007[] = {PICTURE(6040), PICTURE(6041)};
const AnimationFrame frames_StickerBGM008[] = {PICTURE(6042), PICTURE(6043)};
const AnimationFrame frames_StickerBGM009[] = {PICTURE(6028), PICTURE(6029)};
const AnimationFrame frames_StickerBGM010[] = {PICTURE(6044), PICTURE(6045)};
const AnimationFrame frames_StickerBGM011[] = {PICTURE(6046), PICTURE(6047)};
const AnimationFrame frames_StickerBGM012[] = {PICTURE(6048), PICTURE(6049)};
const AnimationFrame frames_StickerBGM013[] = {PICTURE(6050), PICTURE(6051)};
const AnimationFrame frames_StickerBGM014[] = {PICTURE(6052), PICTURE(6053)};
const AnimationFrame frames_StickerBGM015[] = {PICTURE(6054), PICTURE(6055)};
const AnimationFrame frames_StickerBGM016[] = {PICTURE(6056), PICTURE(6057)};
const AnimationFrame frames_StickerBGM017[] = {PICTURE(6052), PICTURE(6053)};
const AnimationFrame frames_StickerBGM018[] = {PICTURE(6058), PICTURE(6059)};
const AnimationFrame frames_StickerBGM019[] = {PICTURE(6060), PICTURE(6061)};
const AnimationFrame frames_StickerBGM020[] = {PICTURE(6052), PICTURE(6053)};
const AnimationFrame frames_StickerBGM021[] = {PICTURE(6062), PICTURE(6063)};
const AnimationFrame frames_StickerBGM022[] = {PICTURE(6064), PICTURE(6065)};
const AnimationFrame frames_StickerBGM023[] = {PICTURE(6066), PICTURE(6067)};
const AnimationFrame frames_StickerBGM024[] = {PICTURE(6068), PICTURE(6069)};
const AnimationFrame frames_StickerBGM025[] = {PICTURE(6070), PICTURE(6071)};
const AnimationFrame frames_StickerBGM026[] = {PICTURE(6072), PICTURE(6073)};
const AnimationFrame frames_StickerBGM027[] = {PICTURE(6074), PICTURE(6075)};
const AnimationFrame frames_StickerBGM028[] = {PICTURE(6076), PICTURE(6077)};
const AnimationFrame frames_StickerBGM029[] = {PICTURE(6078), PICTURE(6079)};
const AnimationFrame frames_StickerBGM030[] = {PICTURE(6080), PICTURE(6081)};
#undef PICTURE

// Still pictures, in the order the events rely on: a name the table lacks gives "Unknown".
const AnimationEntry sticker_animations[] = {
    {"Unknown", 0, 0.0f, 1, 0, 1, frames_Unknown},
    {"Sticker1", 0, 0.0f, 1, 0, 2, frames_Sticker1},
    {"Sticker2", 0, 0.0f, 1, 0, 2, frames_Sticker2},
    {"Sticker3", 0, 0.0f, 1, 0, 2, frames_Sticker3},
    {"Sticker4", 0, 0.0f, 1, 0, 2, frames_Sticker4},
    {"Sticker5", 0, 0.0f, 1, 0, 2, frames_Sticker5},
    {"Sticker6", 0, 0.0f, 1, 0, 2, frames_Sticker6},
    {"Sticker7", 0, 0.0f, 1, 0, 2, frames_Sticker7},
    {"Sticker8", 0, 0.0f, 1, 0, 2, frames_Sticker8},
    {"Sticker9", 0, 0.0f, 1, 0, 2, frames_Sticker9},
    {"Sticker10", 0, 0.0f, 1, 0, 2, frames_Sticker10},
    {"Sticker11", 0, 0.0f, 1, 0, 2, frames_Sticker11},
    {"Sticker12", 0, 0.0f, 1, 0, 2, frames_Sticker12},
    {"Sticker13", 0, 0.0f, 1, 0, 2, frames_Sticker13},
    {"Sticker14", 0, 0.0f, 1, 0, 2, frames_Sticker14},
    {"Sticker15", 0, 0.0f, 1, 0, 2, frames_Sticker15},
    {"Sticker16", 0, 0.0f, 1, 0, 2, frames_Sticker16},
    {"Sticker17", 0, 0.0f, 1, 0, 2, frames_Sticker17},
    {"Sticker18", 0, 0.0f, 1, 0, 2, frames_Sticker18},
    {"Sticker19", 0, 0.0f, 1, 0, 2, frames_Sticker19},
    {"Sticker20", 0, 0.0f, 1, 0, 2, frames_Sticker20},
    {"Sticker21", 0, 0.0f, 1, 0, 2, frames_Sticker21},
    {"Sticker22", 0, 0.0f, 1, 0, 2, frames_Sticker22},
    {"Sticker23", 0, 0.0f, 1, 0, 2, frames_Sticker23},
    {"Sticker24", 0, 0.0f, 1, 0, 2, frames_Sticker24},
    {"Sticker25", 0, 0.0f, 1, 0, 2, frames_Sticker25},
    {"Sticker26", 0, 0.0f, 1, 0, 2, frames_Sticker26},
    {"Sticker27", 0, 0.0f, 1, 0, 2, frames_Sticker27},
    {"Sticker28", 0, 0.0f, 1, 0, 2, frames_Sticker28},
    {"Sticker29", 0, 0.0f, 1, 0, 2, frames_Sticker29},
    {"Sticker30", 0, 0.0f, 1, 0, 2, frames_Sticker30},
    {"Sticker31", 0, 0.0f, 1, 0, 2, frames_Sticker31},
    {"Sticker32", 0, 0.0f, 1, 0, 2, frames_Sticker32},
    {"Sticker33", 0, 0.0f, 1, 0, 2, frames_Sticker33},
    {"Sticker35", 0, 0.0f, 1, 0, 2, frames_Sticker35},
    {"Sticker34", 0, 0.0f, 1, 0, 2, frames_Sticker34},
    {"Sticker36", 0, 0.0f, 1, 0, 2, frames_Sticker36},
    {"Sticker37", 0, 0.0f, 1, 0, 2, frames_Sticker37},
    {"Sticker38", 0, 0.0f, 1, 0, 2, frames_Sticker38},
    {"Sticker39", 0, 0.0f, 1, 0, 2, frames_Sticker39},
    {"Sticker40", 0, 0.0f, 1, 0, 2, frames_Sticker40},
    {"Sticker41", 0, 0.0f, 1, 0, 2, frames_Sticker41},
    {"heartroot", 0, 0.0f, 1, 0, 2, frames_heartroot},
    {"Sticker42", 0, 0.0f, 1, 0, 2, frames_Sticker42},
    {"Sticker43", 0, 0.0f, 1, 0, 2, frames_Sticker43},
    {"Sticker44", 0, 0.0f, 1, 0, 2, frames_Sticker44},
    {"Sticker45", 0, 0.0f, 1, 0, 2, frames_Sticker45},
    {"Sticker46", 0, 0.0f, 1, 0, 2, frames_Sticker46},
    {"Sticker47", 0, 0.0f, 1, 0, 2, frames_Sticker47},
    {"Sticker48", 0, 0.0f, 1, 0, 2, frames_Sticker48},
    {"Sticker49", 0, 0.0f, 1, 0, 2, frames_Sticker49},
    {"Sticker50", 0, 0.0f, 1, 0, 2, frames_Sticker50},
    {"Sticker51", 0, 0.0f, 1, 0, 2, frames_Sticker51},
    {"Sticker52", 0, 0.0f, 1, 0, 2, frames_Sticker52},
    {"Animation2", 0, 0.0f, 1, 0, 2, frames_Animation2},
    {"Sticker53", 0, 0.0f, 1, 0, 2, frames_Sticker53},
    {"Sticker54", 0, 0.0f, 1, 0, 2, frames_Sticker54},
    {"Sticker55", 0, 0.0f, 1, 0, 2, frames_Sticker55},
    {"Sticker56", 0, 0.0f, 1, 0, 2, frames_Sticker56},
    {"Sticker57", 0, 0.0f, 1, 0, 2, frames_Sticker57},
    {"Sticker58", 0, 0.0f, 1, 0, 2, frames_Sticker58},
    {"Sticker59", 0, 0.0f, 1, 0, 2, frames_Sticker59},
    {"Sticker60", 0, 0.0f, 1, 0, 2, frames_Sticker60},
    {"Sticker61", 0, 0.0f, 1, 0, 2, frames_Sticker61},
    {"Sticker62", 0, 0.0f, 1, 0, 2, frames_Sticker62},
    {"Sticker63", 0, 0.0f, 1, 0, 2, frames_Sticker63},
    {"Sticker64", 0, 0.0f, 1, 0, 2, frames_Sticker64},
    {"Sticker65", 0, 0.0f, 1, 0, 2, frames_Sticker65},
    {"Sticker66", 0, 0.0f, 1, 0, 2, frames_Sticker66},
    {"Sticker67", 0, 0.0f, 1, 0, 2, frames_Sticker67},
    {"Sticker68", 0, 0.0f, 1, 0, 2, frames_Sticker68},
    {"Sticker69", 0, 0.0f, 1, 0, 2, frames_Sticker69},
    {"Sticker70", 0, 0.0f, 1, 0, 2, frames_Sticker70},
    {"Sticker71", 0, 0.0f, 1, 0, 2, frames_Sticker71},
    {"Sticker72", 0, 0.0f, 1, 0, 2, frames_Sticker72},
    {"Sticker73", 0, 0.0f, 1, 0, 2, frames_Sticker73},
    {"Sticker74", 0, 0.0f, 1, 0, 2, frames_Sticker74},
    {"Sticker75", 0, 0.0f, 1, 0, 2, frames_Sticker75},
    {"Sticker76", 0, 0.0f, 1, 0, 2, frames_Sticker76},
    {"Sticker77", 0, 0.0f, 1, 0, 2, frames_Sticker77},
    {"Sticker78", 0, 0.0f, 1, 0, 2, frames_Sticker78},
    {"Sticker79", 0, 0.0f, 1, 0, 2, frames_Sticker79},
    {"Sticker80", 0, 0.0f, 1, 0, 2, frames_Sticker80},
    {"Sticker81", 0, 0.0f, 1, 0, 2, frames_Sticker81},
    {"Sticker82", 0, 0.0f, 1, 0, 2, frames_Sticker82},
    {"Sticker83", 0, 0.0f, 1, 0, 2, frames_Sticker83},
    {"Sticker84", 0, 0.0f, 1, 0, 2, frames_Sticker84},
    {"Sticker85", 0, 0.0f, 1, 0, 2, frames_Sticker85},
    {"Sticker86", 0, 0.0f, 1, 0, 2, frames_Sticker86},
    {"Sticker87", 0, 0.0f, 1, 0, 2, frames_Sticker87},
    {"Sticker88", 0, 0.0f, 1, 0, 2, frames_Sticker88},
    {"Sticker89", 0, 0.0f, 1, 0, 2, frames_Sticker89},
    {"Sticker100", 0, 0.0f, 1, 0, 2, frames_Sticker100},
    {"Sticker101", 0, 0.0f, 1, 0, 2, frames_Sticker101},
    {"Sticker102", 0, 0.0f, 1, 0, 2, frames_Sticker102},
    {"Sticker103", 0, 0.0f, 1, 0, 2, frames_Sticker103},
    {"Sticker104", 0, 0.0f, 1, 0, 2, frames_Sticker104},
    {"Sticker105", 0, 0.0f, 1, 0, 2, frames_Sticker105},
    {"Sticker106", 0, 0.0f, 1, 0, 2, frames_Sticker106},
    {"Sticker107", 0, 0.0f, 1, 0, 2, frames_Sticker107},
    {"Sticker108", 0, 0.0f, 1, 0, 2, frames_Sticker108},
    {"Sticker109", 0, 0.0f, 1, 0, 2, frames_Sticker109},
    {"Sticker110", 0, 0.0f, 1, 0, 2, frames_Sticker110},
    {"Sticker111", 0, 0.0f, 1, 0, 2, frames_Sticker111},
    {"Sticker112", 0, 0.0f, 1, 0, 2, frames_Sticker112},
    {"Sticker113", 0, 0.0f, 1, 0, 2, frames_Sticker113},
    {"Sticker114", 0, 0.0f, 1, 0, 2, frames_Sticker114},
    {"Sticker115", 0, 0.0f, 1, 0, 2, frames_Sticker115},
    {"Sticker116", 0, 0.0f, 1, 0, 2, frames_Sticker116},
    {"StickerBGM000", 0, 0.0f, 1, 0, 2, frames_StickerBGM000},
    {"StickerBGM001", 0, 0.0f, 1, 0, 2, frames_StickerBGM001},
    {"StickerBGM002", 0, 0.0f, 1, 0, 2, frames_StickerBGM002},
    {"StickerBGM003", 0, 0.0f, 1, 0, 2, frames_StickerBGM003},
    {"StickerBGM004", 0, 0.0f, 1, 0, 2, frames_StickerBGM004},
    {"StickerBGM005", 0, 0.0f, 1, 0, 2, frames_StickerBGM005},
    {"StickerBGM006", 0, 0.0f, 1, 0, 2, frames_StickerBGM006},
    {"StickerBGM007", 0, 0.0f, 1, 0, 2, frames_StickerBGM007},
    {"StickerBGM008", 0, 0.0f, 1, 0, 2, frames_StickerBGM008},
    {"StickerBGM009", 0, 0.0f, 1, 0, 2, frames_StickerBGM009},
    {"StickerBGM010", 0, 0.0f, 1, 0, 2, frames_StickerBGM010},
    {"StickerBGM011", 0, 0.0f, 1, 0, 2, frames_StickerBGM011},
    {"StickerBGM012", 0, 0.0f, 1, 0, 2, frames_StickerBGM012},
    {"StickerBGM013", 0, 0.0f, 1, 0, 2, frames_StickerBGM013},
    {"StickerBGM014", 0, 0.0f, 1, 0, 2, frames_StickerBGM014},
    {"StickerBGM015", 0, 0.0f, 1, 0, 2, frames_StickerBGM015},
    {"StickerBGM016", 0, 0.0f, 1, 0, 2, frames_StickerBGM016},
    {"StickerBGM017", 0, 0.0f, 1, 0, 2, frames_StickerBGM017},
    {"StickerBGM018", 0, 0.0f, 1, 0, 2, frames_StickerBGM018},
    {"StickerBGM019", 0, 0.0f, 1, 0, 2, frames_StickerBGM019},
    {"StickerBGM020", 0, 0.0f, 1, 0, 2, frames_StickerBGM020},
    {"StickerBGM021", 0, 0.0f, 1, 0, 2, frames_StickerBGM021},
    {"StickerBGM022", 0, 0.0f, 1, 0, 2, frames_StickerBGM022},
    {"StickerBGM023", 0, 0.0f, 1, 0, 2, frames_StickerBGM023},
    {"StickerBGM024", 0, 0.0f, 1, 0, 2, frames_StickerBGM024},
    {"StickerBGM025", 0, 0.0f, 1, 0, 2, frames_StickerBGM025},
    {"StickerBGM026", 0, 0.0f, 1, 0, 2, frames_StickerBGM026},
    {"StickerBGM027", 0, 0.0f, 1, 0, 2, frames_StickerBGM027},
    {"StickerBGM028", 0, 0.0f, 1, 0, 2, frames_StickerBGM028},
    {"StickerBGM029", 0, 0.0f, 1, 0, 2, frames_StickerBGM029},
    {"StickerBGM030", 0, 0.0f, 1, 0, 2, frames_StickerBGM030},
};
static_assert(std::size(sticker_animations) == 140);

const double sticker_numbers[] = {0, 0, 0, 1};
const RotateSettings at_rest = {.speed = 0.0f};
const BehaviourSlot sticker_slots[] = {{SlotKind::pin}, {SlotKind::rotate, &at_rest}};
const RuntimeString* const no_text = nullptr;

}  // namespace

const SpriteTypeInfo StickerImage_type_info = {type_StickerImage, 140, sticker_animations};

// Every sticker asks for frame 1: the second picture, or "Unknown"'s only one.
#define STICKER(anim, w, h, alpha, a, shown, text)                                               \
    {.type = &StickerImage_type_info, .animation = &anim, .frame = 1, .width = w, .height = h,  \
     .opacity = alpha, .angle = a, .visible = shown, .number_count = 4,                         \
     .numbers = sticker_numbers, .text_0 = text, .behaviour_count = 2, .behaviours = sticker_slots}
const SpriteConfig StickerImage_configs[StickerImage_config_count] = {
    STICKER(text_Sticker72, -238, 69, 0.5f, -100, false, no_text),  // 1
    STICKER(text_Sticker68, -186, 146, 0.5f, -17.7768f, false, no_text),  // 2
    STICKER(text_Sticker71, -162, 93, 0.5f, -146.3601f, false, no_text),  // 3
    STICKER(text_Sticker70, -156, 266, 0.5f, -25, false, no_text),  // 4
    STICKER(text_Sticker22, -121, 54, 0.5f, -14.3759f, false, no_text),  // 5
    STICKER(text_Sticker48, -111, 69, 0.5f, -31.2137f, false, no_text),  // 6
    STICKER(text_Sticker48, -111, 69, 0.5f, -25.514f, false, no_text),  // 7
    STICKER(text_Sticker48, -111, 69, 0.5f, -14.5824f, false, no_text),  // 8
    STICKER(text_Sticker35, -106, 77, 0.5f, 0, false, no_text),  // 9
    STICKER(text_Sticker45, -106, 89, 0.5f, -35, false, no_text),  // 10
    STICKER(text_Sticker39, -106, 106, 0.5f, -9.7642f, false, no_text),  // 11
    STICKER(text_Sticker46, -105, 88, 0.5f, 13.8844f, false, no_text),  // 12
    STICKER(text_Sticker28, -97, 55, 0.5f, 27.6641f, false, no_text),  // 13
    STICKER(text_Sticker83, -90, 175, 0.5f, 26.3462f, false, no_text),  // 14
    STICKER(text_Sticker38, -86, 154, 0.5f, 46.9629f, false, no_text),  // 15
    STICKER(text_Sticker84, -84, 217, 0.5f, -7.5396f, false, no_text),  // 16
    STICKER(text_Sticker54, -74, 85, 0.5f, -14.5824f, false, no_text),  // 17
    STICKER(text_Sticker63, -64, 43, 0.5f, 6.3594f, false, no_text),  // 18
    STICKER(text_Sticker69, -57, 52, 0.5f, -2.9265f, false, no_text),  // 19
    STICKER(text_Sticker25, -54, 39, 0.5f, -14.3759f, false, no_text),  // 20
    STICKER(text_Sticker23, -48, 26, 0.5f, -3.6239f, false, no_text),  // 21
    STICKER(text_Sticker74, -45, 45, 0.5f, 0, false, no_text),  // 22
    STICKER(text_Sticker49, -44, 56, 0.5f, -14.5824f, false, no_text),  // 23
    STICKER(text_Sticker41, -41, 44, 0.5f, 7.4443f, false, no_text),  // 24
    STICKER(text_Sticker34, -40, 49, 0.5f, -12.6236f, false, no_text),  // 25
    STICKER(text_Sticker12, -37, 24, 0.5f, 36.3916f, false, no_text),  // 26
    STICKER(text_Sticker42, -37, 40, 0.5f, -35, false, no_text),  // 27
    STICKER(text_Sticker36, -31, 19, 0.5f, 16.7339f, false, no_text),  // 28
    STICKER(text_Sticker47, -30, 40, 0.5f, 0, false, no_text),  // 29
    STICKER(text_Sticker43, -29, 58, 0.5f, 14.8083f, false, no_text),  // 30
    STICKER(text_Sticker7, -28, 37, 0.5f, 2.4149f, false, no_text),  // 31
    STICKER(text_Sticker37, -23, 21, 0.5f, -24.0568f, false, no_text),  // 32
    STICKER(text_Sticker37, -23, 21, 0.5f, -11.8164f, false, no_text),  // 33
    STICKER(text_Sticker37, -23, 21, 0.5f, 4.5444f, false, no_text),  // 34
    STICKER(text_Sticker37, -23, 21, 0.5f, 22.074f, false, no_text),  // 35
    STICKER(text_Sticker29, -20, 24, 0.5f, -8.6535f, false, no_text),  // 36
    STICKER(text_Sticker61, 14, 16, 1, 0, false, &text_3_184),  // 37
    STICKER(text_Sticker60, 16, 17, 1, 0, false, &text_3_184),  // 38
    STICKER(text_Sticker62, 16, 17, 1, 0, false, &text_3_184),  // 39
    STICKER(text_Sticker59, 17, 17, 1, 0, false, &text_3_184),  // 40
    STICKER(text_Sticker101, 17, 17, 1, 0, false, &text_3_184),  // 41
    STICKER(text_Sticker87, 19, 40, 0.3f, 0, false, &text_3_184),  // 42
    STICKER(text_Sticker29, 20, 24, 1, 0, false, &text_3_184),  // 43
    STICKER(text_Sticker37, 23, 21, 0.5f, -15.0732f, false, no_text),  // 44
    STICKER(text_Sticker37, 23, 21, 1, 0, false, &text_3_184),  // 45
    STICKER(text_Sticker37, 23, 21, 0.5f, 3.1864f, false, no_text),  // 46
    STICKER(text_Heartroot, 24, 43, 0.5f, -14.3681f, false, no_text),  // 47
    STICKER(text_Heartroot, 24, 43, 0.5f, -3.9648f, false, no_text),  // 48
    STICKER(text_Heartroot, 24, 43, 0.5f, 17.6883f, false, no_text),  // 49
    STICKER(text_Sticker100, 25, 22, 1, 0, false, &text_3_184),  // 50
    STICKER(text_Sticker13, 25, 44, 0.3f, 0, false, &text_3_184),  // 51
    STICKER(text_Sticker88, 25, 84, 0.3f, 0, false, &text_3_184),  // 52
    STICKER(text_Sticker3, 27, 39, 1, 0, false, &text_3_184),  // 53
    STICKER(text_Sticker27, 27, 41, 0.5f, -4.7176f, false, no_text),  // 54
    STICKER(text_Sticker27, 27, 41, 1, 0, false, &text_3_184),  // 55
    STICKER(text_Sticker2, 28, 20, 0.5f, -35.6747f, false, no_text),  // 56
    STICKER(text_Sticker2, 28, 20, 0.5f, -11.1417f, false, no_text),  // 57
    STICKER(text_Sticker2, 28, 20, 0.5f, -8.0377f, false, no_text),  // 58
    STICKER(text_Sticker2, 28, 20, 1, 0, false, &text_3_184),  // 59
    STICKER(text_Sticker7, 28, 37, 1, 0, false, &text_3_184),  // 60
    STICKER(text_Sticker1, 29, 21, 0.5f, -23.4183f, false, no_text),  // 61
    STICKER(text_Sticker1, 29, 21, 1, 0, false, &text_3_184),  // 62
    STICKER(text_Sticker53, 29, 40, 0.3f, 0, false, &text_3_184),  // 63
    STICKER(text_Sticker43, 29, 58, 0.5f, -35.5834f, false, no_text),  // 64
    STICKER(text_Sticker43, 29, 58, 1, 0, false, &text_3_184),  // 65
    STICKER(text_Sticker43, 29, 58, 0.5f, 1.6216f, false, no_text),  // 66
    STICKER(text_StickerBGM000, 30, 30, 1, 0, false, &text_3_184),  // 67
    STICKER(text_Sticker47, 30, 40, 0.3f, 0, false, &text_3_184),  // 68
    STICKER(text_Sticker40, 30, 43, 0.5f, -6.8753f, false, no_text),  // 69
    STICKER(text_Sticker40, 30, 43, 1, 0, false, &text_3_184),  // 70
    STICKER(text_Sticker36, 31, 19, 1, 0, false, &text_3_184),  // 71
    STICKER(text_Sticker11, 31, 42, 1, 0, false, &text_3_184),  // 72
    STICKER(text_Sticker16, 31, 45, 0.5f, -8.2295f, false, no_text),  // 73
    STICKER(text_Sticker16, 31, 45, 0.3f, 0, false, &text_3_184),  // 74
    STICKER(text_Sticker57, 31, 604, 0.3f, 0, false, &text_3_184),  // 75
    STICKER(text_Sticker31, 32, 27, 0.5f, -66.6876f, false, no_text),  // 76
    STICKER(text_Sticker31, 32, 27, 0.3f, 0, false, &text_3_184),  // 77
    STICKER(text_Unknown, 32, 32, 1, -6.8585f, true, &text_1_56),  // 78
    STICKER(text_Unknown, 32, 32, 1, -6.8585f, false, &text_1_56),  // 79
    STICKER(text_Unknown, 32, 32, 1, -2.9798f, true, &text_3_184),  // 80
    STICKER(text_Unknown, 32, 32, 1, -2.9798f, false, &text_3_184),  // 81
    STICKER(text_Sticker50, 32, 32, 0.3f, 0, false, &text_3_184),  // 82
    STICKER(text_Default, 32, 32, 1, 0, true, no_text),  // 83
    STICKER(text_Default, 32, 32, 1, 0, false, no_text),  // 84
    STICKER(text_Unknown, 32, 32, 1, 4.619f, true, &text_2_120),  // 85
    STICKER(text_Unknown, 32, 32, 1, 4.619f, false, &text_2_120),  // 86
    STICKER(text_Sticker8, 32, 33, 1, 0, false, &text_3_184),  // 87
    STICKER(text_Sticker32, 33, 36, 0.5f, -5.8811f, false, no_text),  // 88
    STICKER(text_Sticker32, 33, 36, 0.3f, 0, false, &text_3_184),  // 89
    STICKER(text_Sticker26, 34, 22, 0.5f, -25, false, no_text),  // 90
    STICKER(text_Sticker26, 34, 22, 0.3f, 0, false, &text_3_184),  // 91
    STICKER(text_Sticker76, 36, 45, 0.3f, 0, false, &text_3_184),  // 92
    STICKER(text_Sticker12, 37, 24, 0.3f, 0, false, &text_3_184),  // 93
    STICKER(text_Sticker33, 37, 28, 0.5f, -22.1969f, false, no_text),  // 94
    STICKER(text_Sticker33, 37, 28, 0.3f, 0, false, &text_3_184),  // 95
    STICKER(text_Sticker58, 37, 38, 0.5f, -13.2232f, false, no_text),  // 96
    STICKER(text_Sticker58, 37, 38, 1, 0, false, &text_3_184),  // 97
    STICKER(text_Sticker42, 37, 40, 1, 0, false, &text_3_184),  // 98
    STICKER(text_Sticker44, 38, 43, 1, 0, false, &text_3_184),  // 99
    STICKER(text_Sticker34, 40, 49, 0.3f, 0, false, &text_3_184),  // 100
    STICKER(text_Sticker10, 41, 29, 1, 0, false, &text_3_184),  // 101
    STICKER(text_Sticker14, 41, 38, 0.3f, 0, false, &text_3_184),  // 102
    STICKER(text_Sticker41, 41, 44, 1, 0, false, &text_3_184),  // 103
    STICKER(text_Sticker18, 41, 90, 0.3f, 0, false, &text_3_184),  // 104
    STICKER(text_Sticker20, 44, 42, 0.5f, -27.3843f, false, no_text),  // 105
    STICKER(text_Sticker20, 44, 42, 0.3f, 0, false, &text_3_184),  // 106
    STICKER(text_Sticker21, 44, 42, 0.3f, 0, false, &text_3_184),  // 107
    STICKER(text_Sticker21, 44, 42, 0.5f, 12.1418f, false, no_text),  // 108
    STICKER(text_Sticker49, 44, 56, 0.3f, 0, false, &text_3_184),  // 109
    STICKER(text_Sticker74, 45, 45, 0.3f, 0, false, &text_3_184),  // 110
    STICKER(text_Sticker110, 46, 33, 0.3f, 0, false, &text_3_184),  // 111
    STICKER(text_Sticker4, 47, 24, 1, 0, false, &text_3_184),  // 112
    STICKER(text_Sticker75, 47, 34, 0.3f, 0, false, &text_3_184),  // 113
    STICKER(text_Sticker67, 47, 79, 0.5f, -27.3843f, false, no_text),  // 114
    STICKER(text_Sticker67, 47, 79, 0.3f, 0, false, &text_3_184),  // 115
    STICKER(text_Sticker23, 48, 26, 1, 0, false, &text_3_184),  // 116
    STICKER(text_Sticker23, 48, 26, 0.5f, 12.1418f, false, no_text),  // 117
    STICKER(text_Sticker6, 48, 50, 0.3f, 0, false, &text_3_184),  // 118
    STICKER(text_Sticker64, 48, 51, 0.3f, 0, false, &text_3_184),  // 119
    STICKER(text_Sticker5, 52, 61, 1, 0, false, &text_3_184),  // 120
    STICKER(text_Sticker25, 54, 39, 1, 0, false, &text_3_184),  // 121
    STICKER(text_Sticker69, 57, 52, 0.3f, 0, false, &text_3_184),  // 122
    STICKER(text_Sticker55, 59, 70, 0.3f, 0, false, &text_3_184),  // 123
    STICKER(text_Sticker51, 60, 40, 0.5f, 0, false, no_text),  // 124
    STICKER(text_Sticker51, 60, 40, 1, 0, false, &text_3_184),  // 125
    STICKER(text_Sticker9, 63, 116, 0.5f, -2.6234f, false, no_text),  // 126
    STICKER(text_Sticker9, 63, 116, 0.3f, 0, false, &text_3_184),  // 127
    STICKER(text_Sticker63, 64, 43, 0.3f, 0, false, &text_3_184),  // 128
    STICKER(text_Sticker63, 64, 43, 0.5f, 3.6505f, false, no_text),  // 129
    STICKER(text_Sticker19, 65, 46, 0.3f, 0, false, &text_3_184),  // 130
    STICKER(text_Sticker30, 66, 53, 0.5f, -8.6535f, false, no_text),  // 131
    STICKER(text_Sticker30, 66, 53, 0.3f, 0, false, &text_3_184),  // 132
    STICKER(text_Sticker24, 66, 119, 1, 0, false, &text_3_184),  // 133
    STICKER(text_Sticker24, 66, 119, 0.5f, 12.1418f, false, no_text),  // 134
    STICKER(text_Sticker52, 67, 93, 0.3f, 0, false, &text_3_184),  // 135
    STICKER(text_Sticker65, 68, 68, 0.3f, 0, false, &text_3_184),  // 136
    STICKER(text_Sticker15, 69, 54, 0.3f, 0, false, &text_3_184),  // 137
    STICKER(text_Sticker17, 72, 43, 0.3f, 0, false, &text_3_184),  // 138
    STICKER(text_Sticker54, 74, 85, 0.5f, -25.7909f, false, no_text),  // 139
    STICKER(text_Sticker54, 74, 85, 0.3f, 0, false, &text_3_184),  // 140
    STICKER(text_Sticker84, 84, 217, 0.3f, 0, false, &text_3_184),  // 141
    STICKER(text_Sticker84, 84, 217, 0.5f, 75.1602f, false, no_text),  // 142
    STICKER(text_Sticker84, 84, 217, 0.5f, 178.3344f, false, no_text),  // 143
    STICKER(text_Sticker38, 86, 154, 0.3f, 0, false, &text_3_184),  // 144
    STICKER(text_Sticker66, 88, 125, 0.3f, 0, false, &text_3_184),  // 145
    STICKER(text_Sticker56, 88, 171, 0.3f, 0, false, &text_3_184),  // 146
    STICKER(text_Sticker83, 90, 175, 0.5f, -78.3503f, false, no_text),  // 147
    STICKER(text_Sticker83, 90, 175, 0.3f, 0, false, &text_3_184),  // 148
    STICKER(text_Sticker83, 90, 175, 0.5f, 164.4366f, false, no_text),  // 149
    STICKER(text_Sticker28, 97, 55, 0.3f, 0, false, &text_3_184),  // 150
    STICKER(text_Sticker79, 102, 140, 0.3f, 0, false, &text_3_184),  // 151
    STICKER(text_Sticker46, 105, 88, 1, 0, false, &text_3_184),  // 152
    STICKER(text_Sticker35, 106, 77, 1, 0, false, &text_3_184),  // 153
    STICKER(text_Sticker45, 106, 89, 1, 0, false, &text_3_184),  // 154
    STICKER(text_Sticker39, 106, 106, 0.3f, 0, false, &text_3_184),  // 155
    STICKER(text_Sticker89, 106, 106, 0.3f, 0, false, &text_3_184),  // 156
    STICKER(text_Sticker85, 109, 170, 0.3f, 0, false, &text_3_184),  // 157
    STICKER(text_Sticker48, 111, 69, 1, 0, false, &text_3_184),  // 158
    STICKER(text_Sticker73, 116, 87, 0.3f, 0, false, &text_3_184),  // 159
    STICKER(text_Sticker86, 119, 146, 0.3f, 0, false, &text_3_184),  // 160
    STICKER(text_Sticker22, 121, 54, 1, 0, false, &text_3_184),  // 161
    STICKER(text_Sticker78, 127, 181, 0.3f, 0, false, &text_3_184),  // 162
    STICKER(text_Sticker81, 128, 179, 0.3f, 0, false, &text_3_184),  // 163
    STICKER(text_Sticker70, 156, 266, 0.3f, 0, false, &text_3_184),  // 164
    STICKER(text_Sticker71, 162, 93, 0.3f, 0, false, &text_3_184),  // 165
    STICKER(text_Sticker82, 166, 272, 0.3f, 0, false, &text_3_184),  // 166
    STICKER(text_Sticker68, 186, 146, 0.3f, 0, false, &text_3_184),  // 167
    STICKER(text_Sticker80, 203, 92, 0.3f, 0, false, &text_3_184),  // 168
    STICKER(text_Sticker80, 203, 92, 0.5f, 0, false, no_text),  // 169
    STICKER(text_Sticker72, 238, 69, 0.3f, 0, false, &text_3_184),  // 170
    STICKER(text_Sticker77, 342, 174, 0.3f, 0, false, &text_3_184),  // 171
};
#undef STICKER
