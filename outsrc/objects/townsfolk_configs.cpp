// Townsfolk (object type 182): the townspeople of scenes (idling, panicking, sleeping, frozen, the
// bar, the main menu's coin, sword and chest scenes). Number 0 picks what the 4-3 sheet pins
// them to. Slots: an unpinned pin, a step movement and a platform, both off but where a row says.
// One row: number 0, animation, starting frame, width, height, angle, collisions. One frame
// row: image id, polygon floats, image-point count, relative duration, image-point ids,
// collision polygon (fractions of the image size about the hotspot).
#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"

namespace {

const int32_t three_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
// The origin at the feet.
const float feet_box[] = {-0.225f, -0.725f, 0.2f, -0.725f, 0.2f, 0.0f, -0.225f, 0.0f};
const float run_pentagon[] = {-0.225f, -0.725f, 0.2f, -0.725f, 0.25f, -0.3f, 0.2f, 0.0f, -0.225f, 0.0f};
const float hang_octagon[] = {-0.2f,  -0.9f, 0.2f,  -0.9f, 0.3f,  -0.7f, 0.3f,  -0.2f,
                              0.2f,   0.0f,  -0.2f, 0.0f,  -0.3f, -0.2f, -0.3f, -0.7f};
const AnimationFrame frames_Idle[] = {
    {5108, 8, 3, 1.0f, three_points, feet_box},
    {5109, 8, 3, 1.0f, three_points, feet_box},
    {5110, 8, 3, 1.0f, three_points, feet_box},
    {5111, 8, 3, 1.0f, three_points, feet_box},
    {5112, 8, 3, 1.0f, three_points, feet_box},
    {5113, 8, 3, 1.0f, three_points, feet_box},
    {5114, 8, 3, 1.0f, three_points, feet_box},
    {5115, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Run[] = {
    {5116, 8, 3, 1.0f, three_points, feet_box},
    {5117, 8, 3, 1.0f, three_points, feet_box},
    {5118, 8, 3, 1.0f, three_points, feet_box},
    {5119, 8, 3, 1.0f, three_points, feet_box},
    {5120, 8, 3, 1.0f, three_points, feet_box},
    {5121, 8, 3, 1.0f, three_points, feet_box},
    {5122, 8, 3, 1.0f, three_points, feet_box},
    {5123, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Fire[] = {
    {5124, 8, 3, 1.0f, three_points, feet_box},
    {5125, 8, 3, 1.0f, three_points, feet_box},
    {5126, 8, 3, 1.0f, three_points, feet_box},
    {5127, 8, 3, 1.0f, three_points, feet_box},
    {5128, 8, 3, 1.0f, three_points, feet_box},
    {5129, 8, 3, 3.0f, three_points, feet_box},
    {5130, 8, 3, 1.0f, three_points, feet_box},
    {5131, 8, 3, 0.5f, three_points, feet_box},
    {5132, 8, 3, 1.0f, three_points, feet_box},
    {5133, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Fall[] = {
    {5134, 8, 3, 1.0f, three_points, feet_box},
    {5135, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Panic[] = {
    {1595, 8, 3, 1.0f, three_points, feet_box},
    {1596, 8, 3, 1.0f, three_points, feet_box},
    {1597, 8, 3, 1.0f, three_points, feet_box},
    {1598, 8, 3, 1.0f, three_points, feet_box},
    {1599, 8, 3, 1.0f, three_points, feet_box},
    {1600, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_PanicRun[] = {
    {5136, 8, 3, 1.0f, three_points, feet_box},
    {5137, 8, 3, 1.0f, three_points, feet_box},
    {5138, 8, 3, 1.0f, three_points, feet_box},
    {5139, 8, 3, 1.0f, three_points, feet_box},
    {5140, 8, 3, 1.0f, three_points, feet_box},
    {5141, 8, 3, 1.0f, three_points, feet_box},
    {5142, 8, 3, 1.0f, three_points, feet_box},
    {5143, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_LedgeHang[] = {
    {5144, 16, 0, 1.0f, nullptr, hang_octagon},
    {5145, 8, 0, 1.0f, nullptr, feet_box},
    {5146, 8, 0, 1.0f, nullptr, feet_box},
    {5147, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_NarvogFall[] = {
    {5148, 8, 0, 4.0f, nullptr, feet_box},
    {5149, 8, 0, 4.0f, nullptr, feet_box},
    {5150, 8, 0, 1.0f, nullptr, feet_box},
    {5151, 8, 0, 1.0f, nullptr, feet_box},
    {5152, 8, 0, 1.0f, nullptr, feet_box},
    {5153, 8, 0, 1.0f, nullptr, feet_box},
    {5154, 8, 0, 1.0f, nullptr, feet_box},
    {5155, 8, 0, 1.0f, nullptr, feet_box},
    {5156, 8, 0, 1.0f, nullptr, feet_box},
    {5157, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Idle1[] = {
    {1601, 8, 0, 1.0f, nullptr, feet_box},
    {5158, 8, 0, 1.0f, nullptr, feet_box},
    {1608, 8, 0, 1.0f, nullptr, feet_box},
    {1609, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_IdleLook1[] = {
    {1601, 8, 0, 1.0f, nullptr, feet_box},
    {1602, 8, 0, 1.0f, nullptr, feet_box},
    {1603, 8, 0, 1.0f, nullptr, feet_box},
    {1604, 8, 0, 2.0f, nullptr, feet_box},
    {1605, 8, 0, 2.0f, nullptr, feet_box},
    {1606, 8, 0, 1.0f, nullptr, feet_box},
    {1603, 8, 0, 1.0f, nullptr, feet_box},
    {1607, 8, 0, 1.0f, nullptr, feet_box},
    {1608, 8, 0, 1.0f, nullptr, feet_box},
    {1609, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_IdlePanic1[] = {
    {5159, 8, 0, 1.0f, nullptr, feet_box},
    {5160, 8, 0, 1.0f, nullptr, feet_box},
    {5161, 8, 0, 1.0f, nullptr, feet_box},
    {5162, 8, 0, 1.0f, nullptr, feet_box},
    {5163, 8, 0, 1.0f, nullptr, feet_box},
    {5164, 8, 0, 1.0f, nullptr, feet_box},
    {5165, 8, 0, 1.0f, nullptr, feet_box},
    {5166, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_IdlePanicAlt1[] = {
    {5167, 8, 0, 1.0f, nullptr, feet_box},
    {5168, 8, 0, 1.0f, nullptr, feet_box},
    {5169, 8, 0, 1.0f, nullptr, feet_box},
    {5170, 8, 0, 1.0f, nullptr, feet_box},
    {5171, 8, 0, 1.0f, nullptr, feet_box},
    {5172, 8, 0, 1.0f, nullptr, feet_box},
    {5173, 8, 0, 1.0f, nullptr, feet_box},
    {5171, 8, 0, 1.0f, nullptr, feet_box},
    {5170, 8, 0, 1.0f, nullptr, feet_box},
    {5171, 8, 0, 1.0f, nullptr, feet_box},
    {5172, 8, 0, 1.0f, nullptr, feet_box},
    {5173, 8, 0, 1.0f, nullptr, feet_box},
    {5170, 8, 0, 1.0f, nullptr, feet_box},
    {5169, 8, 0, 1.0f, nullptr, feet_box},
    {5168, 8, 0, 1.0f, nullptr, feet_box},
    {5167, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Run1[] = {
    {1610, 10, 0, 1.0f, nullptr, run_pentagon},
    {1611, 10, 0, 1.0f, nullptr, run_pentagon},
    {1612, 10, 0, 1.0f, nullptr, run_pentagon},
    {1613, 10, 0, 1.0f, nullptr, run_pentagon},
    {1614, 10, 0, 1.0f, nullptr, run_pentagon},
    {1615, 10, 0, 1.0f, nullptr, run_pentagon},
    {1616, 10, 0, 1.0f, nullptr, run_pentagon},
    {1617, 10, 0, 1.0f, nullptr, run_pentagon}};
const AnimationFrame frames_FindCoin1[] = {
    {5174, 8, 0, 1.0f, nullptr, feet_box},
    {5175, 8, 0, 1.0f, nullptr, feet_box},
    {5176, 8, 0, 1.0f, nullptr, feet_box},
    {5177, 8, 0, 1.0f, nullptr, feet_box},
    {5178, 8, 0, 1.0f, nullptr, feet_box},
    {5179, 8, 0, 1.0f, nullptr, feet_box},
    {5180, 8, 0, 1.0f, nullptr, feet_box},
    {5181, 8, 0, 1.0f, nullptr, feet_box},
    {5182, 8, 0, 1.0f, nullptr, feet_box},
    {5183, 8, 0, 1.0f, nullptr, feet_box},
    {5184, 8, 0, 1.0f, nullptr, feet_box},
    {5185, 8, 0, 1.0f, nullptr, feet_box},
    {5186, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_FindCoin2[] = {
    {5183, 8, 0, 1.0f, nullptr, feet_box},
    {5184, 8, 0, 1.0f, nullptr, feet_box},
    {5185, 8, 0, 1.0f, nullptr, feet_box},
    {5186, 8, 0, 1.0f, nullptr, feet_box},
    {5183, 8, 0, 1.0f, nullptr, feet_box},
    {5187, 8, 0, 1.0f, nullptr, feet_box},
    {5188, 8, 0, 1.0f, nullptr, feet_box},
    {5189, 8, 0, 1.0f, nullptr, feet_box},
    {5190, 8, 0, 1.0f, nullptr, feet_box},
    {5191, 8, 0, 1.0f, nullptr, feet_box},
    {5192, 8, 0, 1.0f, nullptr, feet_box},
    {5193, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Stick1[] = {
    {5194, 8, 0, 1.0f, nullptr, feet_box},
    {5195, 8, 0, 1.0f, nullptr, feet_box},
    {5196, 8, 0, 1.0f, nullptr, feet_box},
    {5197, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Stick2[] = {
    {5198, 8, 0, 1.0f, nullptr, feet_box},
    {5199, 8, 0, 1.0f, nullptr, feet_box},
    {5200, 8, 0, 2.0f, nullptr, feet_box},
    {5201, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Stick3[] = {
    {5202, 8, 0, 2.0f, nullptr, feet_box},
    {5203, 8, 0, 2.0f, nullptr, feet_box},
    {5204, 8, 0, 2.0f, nullptr, feet_box},
    {5205, 8, 0, 1.0f, nullptr, feet_box},
    {5206, 8, 1, 2.0f, three_points, feet_box},
    {5207, 8, 0, 1.0f, nullptr, feet_box},
    {5208, 8, 0, 1.0f, nullptr, feet_box},
    {5209, 8, 0, 1.0f, nullptr, feet_box},
    {5210, 8, 0, 1.0f, nullptr, feet_box},
    {5211, 8, 0, 1.0f, nullptr, feet_box},
    {5212, 8, 0, 1.0f, nullptr, feet_box},
    {5213, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Scrabble[] = {
    {1618, 8, 0, 1.0f, nullptr, feet_box},
    {1619, 8, 0, 1.0f, nullptr, feet_box},
    {1620, 8, 0, 1.0f, nullptr, feet_box},
    {1621, 8, 0, 1.0f, nullptr, feet_box},
    {1622, 8, 0, 1.0f, nullptr, feet_box},
    {1623, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_ChestIdle[] = {
    {5214, 8, 0, 1.0f, nullptr, feet_box},
    {5215, 8, 0, 1.0f, nullptr, feet_box},
    {5216, 8, 0, 1.0f, nullptr, feet_box},
    {5217, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_ChestIdleAlt[] = {
    {5218, 8, 0, 1.0f, nullptr, feet_box},
    {5219, 8, 0, 1.0f, nullptr, feet_box},
    {5220, 8, 0, 1.0f, nullptr, feet_box},
    {5221, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_ChestRun[] = {
    {5222, 8, 0, 1.0f, nullptr, feet_box},
    {5223, 8, 0, 1.0f, nullptr, feet_box},
    {5224, 8, 0, 1.0f, nullptr, feet_box},
    {5225, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_chest[] = {
    {5226, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_crb[] = {
    {5227, 8, 0, 1.0f, nullptr, feet_box},
    {5228, 8, 0, 1.0f, nullptr, feet_box},
    {5229, 8, 0, 1.0f, nullptr, feet_box},
    {5230, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_ChestRunFront[] = {
    {5231, 8, 0, 1.0f, nullptr, feet_box},
    {5232, 8, 0, 1.0f, nullptr, feet_box},
    {5233, 8, 0, 1.0f, nullptr, feet_box},
    {5234, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Sleep[] = {
    {1624, 8, 0, 4.0f, nullptr, feet_box},
    {1625, 8, 0, 1.0f, nullptr, feet_box},
    {1626, 8, 0, 1.0f, nullptr, feet_box},
    {1627, 8, 0, 1.0f, nullptr, feet_box},
    {1628, 8, 0, 1.0f, nullptr, feet_box},
    {1629, 8, 0, 1.0f, nullptr, feet_box},
    {1630, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_Conductor[] = {
    {1631, 8, 3, 1.0f, three_points, feet_box},
    {1632, 8, 3, 1.0f, three_points, feet_box},
    {1633, 8, 3, 1.0f, three_points, feet_box},
    {1634, 8, 3, 1.0f, three_points, feet_box},
    {1635, 8, 3, 1.0f, three_points, feet_box},
    {1636, 8, 3, 1.0f, three_points, feet_box},
    {1637, 8, 3, 1.0f, three_points, feet_box},
    {1638, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Frozen[] = {
    {5235, 8, 3, 1.0f, three_points, feet_box},
    {5236, 8, 3, 1.0f, three_points, feet_box},
    {5237, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_Barkeeper[] = {
    {5238, 8, 0, 1.0f, nullptr, feet_box},
    {5239, 8, 0, 1.0f, nullptr, feet_box},
    {5240, 8, 0, 1.0f, nullptr, feet_box},
    {5241, 8, 0, 1.0f, nullptr, feet_box},
    {5242, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_BarkeeperIdle[] = {
    {5243, 8, 0, 1.0f, nullptr, feet_box},
    {5244, 8, 0, 1.0f, nullptr, feet_box},
    {5245, 8, 0, 1.0f, nullptr, feet_box},
    {5246, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_BarKeeperRag[] = {
    {5243, 8, 0, 1.0f, nullptr, feet_box},
    {5247, 8, 0, 1.0f, nullptr, feet_box},
    {5248, 8, 0, 1.0f, nullptr, feet_box},
    {5249, 8, 0, 1.0f, nullptr, feet_box},
    {5250, 8, 0, 1.0f, nullptr, feet_box}};
const AnimationFrame frames_BarPatron[] = {
    {5251, 8, 3, 1.0f, three_points, feet_box},
    {5252, 8, 3, 1.0f, three_points, feet_box},
    {5253, 8, 3, 1.0f, three_points, feet_box},
    {5254, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_BarPatron1[] = {
    {5255, 8, 3, 1.0f, three_points, feet_box},
    {5256, 8, 3, 1.0f, three_points, feet_box},
    {5257, 8, 3, 1.0f, three_points, feet_box},
    {5258, 8, 3, 1.0f, three_points, feet_box}};
const AnimationFrame frames_BarPatron2[] = {
    {5259, 8, 3, 1.0f, three_points, feet_box},
    {5260, 8, 3, 1.0f, three_points, feet_box},
    {5261, 8, 3, 1.0f, three_points, feet_box},
    {5262, 8, 3, 1.0f, three_points, feet_box}};

const AnimationEntry townsfolk_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 8, frames_Idle},
    {"Run", 0, 16.0f, -1, 0, 8, frames_Run},
    {"Fire", 0, 8.0f, 1, 0, 10, frames_Fire},
    {"Fall", 0, 8.0f, -1, 0, 2, frames_Fall},
    {"Panic", 0, 12.0f, -1, 0, 6, frames_Panic},
    {"PanicRun", 0, 16.0f, -1, 0, 8, frames_PanicRun},
    {"LedgeHang", 0, 8.0f, -1, 0, 4, frames_LedgeHang},
    {"NarvogFall", 0, 32.0f, -1, 2, 10, frames_NarvogFall},
    {"Idle1", 0, 8.0f, -1, 0, 4, frames_Idle1},
    {"IdleLook1", 0, 8.0f, 1, 0, 10, frames_IdleLook1},
    {"IdlePanic1", 0, 12.0f, -1, 0, 8, frames_IdlePanic1},
    {"IdlePanicAlt1", 0, 12.0f, 1, 0, 16, frames_IdlePanicAlt1},
    {"Run1", 0, 16.0f, -1, 0, 8, frames_Run1},
    {"FindCoin1", 0, 8.0f, 1, 0, 13, frames_FindCoin1},
    {"FindCoin2", 0, 8.0f, -1, 8, 12, frames_FindCoin2},
    {"Stick1", 0, 8.0f, 3, 0, 4, frames_Stick1},
    {"Stick2", 0, 8.0f, 1, 0, 4, frames_Stick2},
    {"Stick3", 0, 16.0f, 1, 0, 12, frames_Stick3},
    {"Scrabble", 0, 8.0f, -1, 0, 6, frames_Scrabble},
    {"ChestIdle", 0, 8.0f, -1, 0, 4, frames_ChestIdle},
    {"ChestIdleAlt", 0, 8.0f, -1, 0, 4, frames_ChestIdleAlt},
    {"ChestRun", 0, 8.0f, -1, 0, 4, frames_ChestRun},
    {"chest", 0, 8.0f, -1, 0, 1, frames_chest},
    {"crb", 0, 8.0f, -1, 0, 4, frames_crb},
    {"ChestRunFront", 0, 8.0f, -1, 0, 4, frames_ChestRunFront},
    {"Sleep", 0, 4.0f, -1, 0, 7, frames_Sleep},
    {"Conductor", 0, 8.0f, -1, 0, 8, frames_Conductor},
    {"Frozen", 0, 0.0f, -1, 0, 3, frames_Frozen},
    {"Barkeeper", 0, 8.0f, -1, 0, 5, frames_Barkeeper},
    {"BarkeeperIdle", 0, 8.0f, 1, 0, 4, frames_BarkeeperIdle},
    {"BarKeeperRag", 0, 8.0f, 3, 0, 5, frames_BarKeeperRag},
    {"BarPatron", 0, 8.0f, -1, 0, 4, frames_BarPatron},
    {"BarPatron1", 0, 8.0f, -1, 0, 4, frames_BarPatron1},
    {"BarPatron2", 0, 8.0f, -1, 0, 4, frames_BarPatron2},
};
static_assert(std::size(townsfolk_animations) == 34);
const int32_t actors[] = {family_Actors, 0};  // 554
const double value0_0[] = {0};
const double value0_1[] = {1};
const double value0_2[] = {2};
const BehaviourSlot folk_slots[] = {{SlotKind::pin}};

// Set A walks at 120 and speeds up at 1000 a second; set B at 80 and 400.
struct FolkPlatform {
    float max_speed, acceleration;
};
constexpr FolkPlatform set_a = {120.0f, 1000.0f};
constexpr FolkPlatform set_b = {80.0f, 400.0f};
struct FolkMoves {
    bool step_enabled;
    uint8_t step_size;
    FolkPlatform platform;
    bool platform_enabled;
};
const FolkMoves folk_moves[] = {
    {false, 5, set_a, false},  // 1
    {false, 5, set_b, false},  // 2
    {false, 5, set_a, false},  // 3
    {false, 5, set_b, false},  // 4
    {false, 5, set_a, false},  // 5
    {false, 5, set_b, false},  // 6
    {false, 5, set_a, false},  // 7
    {false, 5, set_a, false},  // 8
    {false, 5, set_a, false},  // 9
    {false, 5, set_a, false},  // 10
    {false, 5, set_a, false},  // 11
    {false, 5, set_a, false},  // 12
    {false, 5, set_b, false},  // 13
    {false, 5, set_b, false},  // 14
    {false, 5, set_a, false},  // 15
    {false, 5, set_a, false},  // 16
    {false, 5, set_a, false},  // 17
    {false, 5, set_a, false},  // 18
    {false, 5, set_a, false},  // 19
    {false, 5, set_a, false},  // 20
    {false, 5, set_a, false},  // 21
    {false, 5, set_a, false},  // 22
    {true, 40, set_a, false},  // 23
    {false, 5, set_b, false},  // 24
    {false, 5, set_b, true},  // 25
};

}  // namespace

const SpriteTypeInfo Townsfolk_type_info = {type_Townsfolk, 34, townsfolk_animations, actors};

#define FOLK(v0, anim, start, w, h, a, collide)                                                 \
    {.type = &Townsfolk_type_info, .animation = &anim, .frame = start, .width = w, .height = h, \
     .angle = a, .collisions = collide, .number_count = 1, .numbers = value0_##v0,              \
     .on_frame_changed = on_frame_change_Townsfolk, .behaviour_count = 1, .behaviours = folk_slots}
const SpriteConfig Townsfolk_configs[Townsfolk_config_count] = {
    FOLK(0, text_Stick1, 0, -60, 40, 0, true),  // 1: Main Menu: Slide2 x1
    FOLK(0, text_BarPatron2, 2, -40, 40, 0, true),  // 2: 4-Shop: StageBG x1
    FOLK(0, text_Idle, 0, -40, 40, 0, true),  // 3: Main Menu: Slide1 x1
    FOLK(0, text_Frozen, 1, -26, 34, 0, false),  // 4: 3-2: PX1 x1; Sb10: BG2 x1
    FOLK(0, text_Idle, 2, -20, 20, 0, false),  // 5: 2-Boss: PX6 x1
    FOLK(0, text_Sleep, 0, 18, -41, -90, true),  // 6: 4-Shop: StageBG x1
    FOLK(0, text_Sleep, 2, 19, 41, 0, true),  // 7: 4-3: StageBG x4
    FOLK(0, text_Sleep, 5, 19, 41, 0, true),  // 8: 4-3: StageBG x2
    FOLK(1, text_Sleep, 2, 19, 41, 0, true),  // 9: 4-3: StageBG x5
    FOLK(0, text_Idle, 0, 20, 20, 0, false),  // 10: 2-Boss: PX6 x1
    FOLK(0, text_Idle, 4, 20, 20, 0, false),  // 11: 2-Boss: PX6 x1
    FOLK(0, text_Idle1, 1, 20, 20, 0, false),  // 12: 2-Boss: PX6 x1
    FOLK(0, text_Frozen, 0, 26, 34, 0, false),  // 13: 3-2: PX1 x1; Sb10: BG x1
    FOLK(0, text_BarPatron, 0, 40, 40, 0, true),  // 14: 4-Shop: StageBG x1
    FOLK(0, text_Conductor, 2, 40, 40, 0, true),  // 15: 4-3: StageBG x9
    FOLK(0, text_Idle1, 0, 40, 40, 0, true),  // 16: Main Menu: Slide1 x1; 4-3: StageBG x5
    FOLK(0, text_Idle1, 2, 40, 40, 0, true),  // 17: 3-Boss: StageBG x6
    FOLK(0, text_Scrabble, 2, 40, 40, 0, true),  // 18: Main Menu: Slide1 x1
    FOLK(1, text_Idle1, 0, 40, 40, 0, true),  // 19: 4-3: StageBG x4
    FOLK(1, text_Idle1, 2, 40, 40, 0, true),  // 20: 3-Boss: StageBG x1
    FOLK(1, text_Idle1, 3, 40, 40, 0, true),  // 21: 4-3: StageBG x2
    FOLK(2, text_Idle1, 2, 40, 40, 0, true),  // 22: 3-Boss: StageBG x1
    FOLK(0, text_Ledgehang, 0, 40, 42, 0, true),  // 23: 1-3: Stage x1
    FOLK(0, text_BarkeeperRag, 0, 64, 64, 0, true),  // 24: 4-Shop: StageBG x1
    FOLK(0, text_ChestIdleAlt, 0, 109, 85, 0, true),  // 25: Main Menu: Slide2 x1
};
#undef FOLK
static_assert(std::size(folk_moves) == Townsfolk_config_count);

SpriteObject* construct_townsfolk(uint32_t k, void* slot, double x, double y) {
    SpriteObject* s = construct_sprite_config(slot, x, y, Townsfolk_configs[k - 1]);
    try {
        const FolkMoves& m = folk_moves[k - 1];
        auto* step = new (behaviour_pool<StepMovementBehaviour>().take()) StepMovementBehaviour();
        s->behaviours[1] = step;
        step->enabled = m.step_enabled ? 1 : 0;
        step->step_size = m.step_size;
        step->stepping = 0;
        step->init(s);
        auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
        s->behaviours[2] = platform;
        platform->max_speed = m.platform.max_speed;
        platform->acceleration = m.platform.acceleration;
        platform->deceleration = 1000.0f;
        platform->jump_strength = 300.0f;
        platform->gravity = 1000.0f;
        platform->max_fall_speed = 1000.0f;
        platform->double_jump_allowed = 0;
        platform->enabled = m.platform_enabled ? 1 : 0;
        platform->jump_sustain = 0.0f;
        platform->on_jump = nullptr;
        platform->on_landed = nullptr;
        platform->init(s);
    } catch (...) {
        s->~SpriteObject();
        throw;
    }
    return s;
}

#define TOWNSFOLK_DEFINE(k)                                                         \
    SpriteObject* construct_Townsfolk_##k(void* slot, double x, double y) {         \
        return construct_townsfolk(k, slot, x, y);                                  \
    }                                                                               \
    FrameObject* create_Townsfolk_##k(double x, double y) {                         \
        void* slot = sprite_pool().take();                                          \
        try {                                                                       \
            return construct_Townsfolk_##k(slot, x, y);                             \
        } catch (...) {                                                             \
            sprite_pool().give_back(slot);                                          \
            throw;                                                                  \
        }                                                                           \
    }
TOWNSFOLK_CONFIG_NUMBERS(TOWNSFOLK_DEFINE)
#undef TOWNSFOLK_DEFINE

const BuiltCreatorEntry townsfolk_creators[] = {
#define TOWNSFOLK_ENTRY(k) {"create_Townsfolk_" #k, &create_Townsfolk_##k, type_Townsfolk},
    TOWNSFOLK_CONFIG_NUMBERS(TOWNSFOLK_ENTRY)
#undef TOWNSFOLK_ENTRY
};
const uint32_t townsfolk_creator_count = std::size(townsfolk_creators);
