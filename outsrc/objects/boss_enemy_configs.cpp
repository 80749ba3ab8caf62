// Configurations of the final boss, its grabbing hand, the knife cooks of world 2 and a brute of
// 1-Boss. One frame row: image id, polygon floats, image-point count, relative duration (0 skips
// the frame), image-point ids, collision polygon (fractions of the image size about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"

namespace {

// "imagepoint 1" to "imagepoint 7", as many as a frame has.
const int32_t naro_points[] = {17, 18, 19, 20, 28, 29, 30};
const int32_t three_points[] = {17, 18, 19};                  // "imagepoint 1" to 3
const int32_t one_point[] = {17};                             // "imagepoint 1"
// "belly", then "imagepoint 1".
const int32_t belly_points[] = {16, 17};

const AnimationFrame naro_IntroIdle_frames[] = {
    {6456, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6457, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6458, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6459, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6460, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6461, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6462, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6463, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6464, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6465, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6466, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6467, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6468, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6469, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6470, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6471, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6472, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6473, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6474, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6475, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Intro0_frames[] = {
    {6476, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6477, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6478, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6479, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6480, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6481, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6482, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6483, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6484, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6485, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6486, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6487, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6488, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6489, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6490, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6491, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6492, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6493, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6494, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6495, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6496, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6497, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6498, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6499, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6500, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6501, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6502, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6503, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6504, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6505, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6506, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6507, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6508, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6509, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6510, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6511, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6512, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6513, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6514, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Intro1_frames[] = {
    {6515, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6516, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6517, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6518, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6519, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6520, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6521, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6522, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6523, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6524, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6525, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6526, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6527, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6528, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6529, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6530, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6531, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6532, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6533, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6534, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6535, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6536, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6537, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6538, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6539, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6540, 8, 6, 3.0f, naro_points, sprite_rect_polygon},
    {6541, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6542, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6543, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6544, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6545, 8, 6, 3.0f, naro_points, sprite_rect_polygon},
    {6546, 8, 6, 3.0f, naro_points, sprite_rect_polygon},
    {6547, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6548, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6549, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6550, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6551, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6552, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6553, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6554, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6555, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6556, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6557, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6558, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6559, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6560, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Intro2_frames[] = {
    {6561, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6562, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6563, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6564, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6565, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6566, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6567, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6568, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6569, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6570, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6571, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6572, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6573, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6574, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6575, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6576, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6577, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6578, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6579, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6580, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6581, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6582, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6583, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6584, 8, 5, 3.0f, naro_points, sprite_rect_polygon},
    {6585, 8, 5, 8.0f, naro_points, sprite_rect_polygon},
    {6586, 8, 5, 3.0f, naro_points, sprite_rect_polygon},
    {6587, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6588, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6589, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6590, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6591, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6592, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6593, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6594, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6595, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6596, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6597, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6598, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6599, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Idle_frames[] = {
    {6600, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6601, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6602, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6603, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6604, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6605, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6606, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6607, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6608, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6609, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6610, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6611, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Walk_frames[] = {
    {6612, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6613, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6614, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6615, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6616, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6617, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6618, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6619, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6620, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6621, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6622, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6623, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Turn_frames[] = {
    {6624, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6625, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6626, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6627, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6628, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6629, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6630, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6631, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6632, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6633, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6634, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6635, 8, 5, 0.0f, naro_points, sprite_rect_polygon},
    {6636, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_IdleToFloat_frames[] = {
    {6637, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6638, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6639, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6640, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6641, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6642, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6643, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6644, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6645, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6646, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6647, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6648, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6649, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6650, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6651, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6652, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6653, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Float_frames[] = {
    {6654, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6655, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6656, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6657, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6658, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6659, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6660, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6661, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6662, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6663, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6664, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6665, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_FloatTurn_frames[] = {
    {6666, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6667, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6668, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6669, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6670, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6671, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6672, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6673, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6674, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6675, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_FloatToIdle_frames[] = {
    {6676, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6677, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6678, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6679, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6680, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6681, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6682, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6683, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Punch_frames[] = {
    {6684, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6685, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6686, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6687, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6688, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6689, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6690, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6691, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6692, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6693, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6694, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6695, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6696, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6697, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6698, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6699, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6700, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6701, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6702, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_PunchPivot_frames[] = {
    {6703, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6704, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6686, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6687, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6688, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6689, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6690, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6691, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6692, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6693, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6705, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6706, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6707, 8, 6, 3.0f, naro_points, sprite_rect_polygon},
    {6708, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6709, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6710, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6711, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6712, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6713, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6714, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6715, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6716, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6717, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6718, 8, 6, 0.0f, naro_points, sprite_rect_polygon},
    {6719, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_GrabRush_frames[] = {
    {6720, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6721, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6722, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6723, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6724, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6725, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6726, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6727, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6728, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6729, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6730, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6731, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6732, 8, 7, 1.0f, naro_points, sprite_rect_polygon},
    {6733, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6734, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6735, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6736, 8, 7, 1.0f, naro_points, sprite_rect_polygon},
    {6737, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6738, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6739, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6740, 8, 7, 1.0f, naro_points, sprite_rect_polygon},
    {6741, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6742, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6743, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6744, 8, 7, 1.0f, naro_points, sprite_rect_polygon},
    {6745, 8, 7, 0.5f, naro_points, sprite_rect_polygon},
    {6746, 8, 7, 1.0f, naro_points, sprite_rect_polygon},
    {6747, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6748, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6749, 8, 7, 2.0f, naro_points, sprite_rect_polygon},
    {6750, 8, 7, 3.0f, naro_points, sprite_rect_polygon},
    {6751, 8, 7, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_GrabToThrow_frames[] = {
    {6752, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6753, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6754, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6755, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6756, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6757, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6758, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6759, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6760, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6761, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6762, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6763, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6764, 8, 6, 3.0f, naro_points, sprite_rect_polygon},
    {6765, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6766, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6767, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6768, 8, 6, 0.5f, naro_points, sprite_rect_polygon},
    {6769, 8, 6, 0.5f, naro_points, sprite_rect_polygon},
    {6770, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6771, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6772, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6773, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6774, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6775, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6776, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_GrabToStand_frames[] = {
    {6777, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6778, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6779, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6780, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_MeteorDrop_frames[] = {
    {6781, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6782, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6783, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6784, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6785, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6786, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6787, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6788, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6789, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6790, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6791, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6792, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6793, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6794, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6795, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6796, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6797, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6798, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6799, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6800, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6801, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6802, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6803, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6804, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6805, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6806, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6807, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6808, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6809, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6810, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6811, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6812, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6813, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6814, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6815, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6816, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6817, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Barrage_frames[] = {
    {6818, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6819, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6820, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6821, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6822, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6823, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6824, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6825, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6826, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6827, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6828, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6829, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6830, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6831, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6832, 8, 6, 1.5f, naro_points, sprite_rect_polygon},
    {6833, 8, 6, 1.5f, naro_points, sprite_rect_polygon},
    {6834, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6835, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6836, 8, 6, 2.0f, naro_points, sprite_rect_polygon},
    {6837, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6838, 8, 6, 1.5f, naro_points, sprite_rect_polygon},
    {6839, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6840, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6841, 8, 6, 1.0f, naro_points, sprite_rect_polygon},
    {6842, 8, 6, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Stagger1_frames[] = {
    {6843, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6844, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6845, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6846, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6847, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6848, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6849, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6850, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6851, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6852, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6853, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6854, 8, 5, 2.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Stagger2_frames[] = {
    {6855, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6856, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6857, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6858, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6859, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6860, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Stagger3_frames[] = {
    {6861, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6862, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6863, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6864, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6865, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6866, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6867, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6868, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6869, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6870, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6871, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6872, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6873, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6874, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6875, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6876, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6877, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6878, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6879, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6880, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6881, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6882, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6883, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6884, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6885, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationFrame naro_Animation2_frames[] = {
    {6886, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6887, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6888, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6889, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6890, 8, 5, 2.0f, naro_points, sprite_rect_polygon},
    {6891, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6892, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6893, 8, 5, 1.5f, naro_points, sprite_rect_polygon},
    {6894, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6895, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6896, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6897, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6898, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6899, 8, 5, 1.0f, naro_points, sprite_rect_polygon},
    {6900, 8, 5, 1.0f, naro_points, sprite_rect_polygon}};
const AnimationEntry naro_animations[] = {
    {"IntroIdle", 0, 10.0f, -1, 0, 20, naro_IntroIdle_frames},
    {"Intro0", 0, 16.0f, 1, 0, 39, naro_Intro0_frames},
    {"Intro1", 0, 16.0f, 1, 0, 46, naro_Intro1_frames},
    {"Intro2", 0, 16.0f, 1, 0, 39, naro_Intro2_frames},
    {"Idle", 0, 10.0f, 1, 0, 12, naro_Idle_frames},
    {"Walk", 0, 12.0f, 1, 0, 12, naro_Walk_frames},
    {"Turn", 0, 16.0f, 1, 0, 13, naro_Turn_frames},
    {"IdleToFloat", 0, 16.0f, 1, 0, 17, naro_IdleToFloat_frames},
    {"Float", 0, 10.0f, 1, 0, 12, naro_Float_frames},
    {"FloatTurn", 0, 16.0f, 1, 0, 10, naro_FloatTurn_frames},
    {"FloatToIdle", 0, 10.0f, 1, 0, 8, naro_FloatToIdle_frames},
    {"Punch", 0, 16.0f, 1, 0, 19, naro_Punch_frames},
    {"PunchPivot", 0, 16.0f, 1, 0, 25, naro_PunchPivot_frames},
    {"GrabRush", 0, 16.0f, 1, 0, 32, naro_GrabRush_frames},
    {"GrabToThrow", 0, 16.0f, 1, 0, 25, naro_GrabToThrow_frames},
    {"GrabToStand", 0, 10.0f, 1, 0, 4, naro_GrabToStand_frames},
    {"MeteorDrop", 0, 16.0f, 1, 0, 37, naro_MeteorDrop_frames},
    {"Barrage", 0, 16.0f, 1, 0, 25, naro_Barrage_frames},
    {"Stagger1", 0, 12.0f, -1, 8, 12, naro_Stagger1_frames},
    {"Stagger2", 0, 16.0f, 1, 0, 6, naro_Stagger2_frames},
    {"Stagger3", 0, 10.0f, 1, 0, 25, naro_Stagger3_frames},
    {"Animation2", 0, 16.0f, 1, 0, 15, naro_Animation2_frames},
};

const AnimationFrame hand_Idle_frames[] = {
    {7140, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7141, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7142, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7143, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7144, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7145, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7146, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7147, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7148, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7149, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7150, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7151, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7152, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7153, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7154, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7155, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame hand_Grab_frames[] = {
    {7156, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7157, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7158, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7159, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7160, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {7161, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {7162, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7163, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7164, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7165, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {7166, 8, 0, 2.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame hand_Release_frames[] = {
    {7167, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7168, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7169, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7170, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7171, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7172, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7173, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7174, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7175, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame hand_GrabDeath_frames[] = {
    {7176, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7177, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7178, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {7179, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {7180, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7181, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7182, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7183, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {7184, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry hand_animations[] = {
    {"Idle", 0, 12.0f, -1, 0, 16, hand_Idle_frames},
    {"Grab", 0, 16.0f, -1, 8, 11, hand_Grab_frames},
    {"Release", 0, 12.0f, 1, 0, 9, hand_Release_frames},
    {"GrabDeath", 0, 16.0f, -1, 6, 9, hand_GrabDeath_frames},
};

const AnimationFrame knife_Idle_frames[] = {
    {1053, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1054, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1055, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1056, 8, 3, 1.0f, three_points, sprite_rect_polygon}};
const AnimationFrame knife_Run_frames[] = {
    {1057, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1058, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1059, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1060, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1061, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1062, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1063, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1064, 8, 3, 1.0f, three_points, sprite_rect_polygon}};
const AnimationFrame knife_Attack_frames[] = {
    {1065, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1066, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1067, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1068, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1069, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1070, 8, 3, 3.0f, three_points, sprite_rect_polygon},
    {1070, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1071, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1072, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1073, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1074, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1075, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1076, 8, 3, 2.0f, three_points, sprite_rect_polygon},
    {1077, 8, 3, 2.0f, three_points, sprite_rect_polygon},
    {1078, 8, 3, 2.0f, three_points, sprite_rect_polygon},
    {1079, 8, 3, 2.0f, three_points, sprite_rect_polygon}};
const AnimationFrame knife_Laugh_frames[] = {
    {1080, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1081, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1082, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1083, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1084, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1085, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1086, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1087, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1088, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1081, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1082, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1083, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1089, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1090, 8, 3, 2.0f, three_points, sprite_rect_polygon},
    {1091, 8, 3, 2.0f, three_points, sprite_rect_polygon},
    {1092, 8, 3, 2.0f, three_points, sprite_rect_polygon}};
const AnimationFrame knife_Fall_frames[] = {
    {1093, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1094, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1095, 8, 3, 1.0f, three_points, sprite_rect_polygon},
    {1096, 8, 3, 1.0f, three_points, sprite_rect_polygon}};
const AnimationEntry knife_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 4, knife_Idle_frames},
    {"Run", 0, 16.0f, -1, 0, 8, knife_Run_frames},
    {"Attack", 0, 16.0f, 1, 0, 16, knife_Attack_frames},
    {"Laugh", 0, 12.0f, 1, 0, 16, knife_Laugh_frames},
    {"Fall", 0, 16.0f, -1, 0, 4, knife_Fall_frames},
};

const AnimationFrame brute_Idle_frames[] = {
    {4190, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4191, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4192, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4193, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4194, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4195, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4196, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4197, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4198, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4200, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4201, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4202, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4203, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4204, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4205, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4206, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4207, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4208, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame brute_Walk_frames[] = {
    {4209, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4210, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4211, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4212, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4213, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4214, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4215, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4216, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4217, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4218, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4219, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4220, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4221, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4222, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4223, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4224, 8, 1, 1.0f, one_point, sprite_rect_polygon},
    {4225, 8, 1, 1.0f, one_point, sprite_rect_polygon}};
const AnimationFrame brute_Slam1x_frames[] = {
    {4226, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4227, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4228, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4229, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4230, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4231, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4232, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4233, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4234, 8, 0, 0.5f, nullptr, sprite_rect_polygon},
    {4235, 8, 0, 0.5f, nullptr, sprite_rect_polygon},
    {4236, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4237, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4238, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4239, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4240, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4241, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4242, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame brute_Turn_frames[] = {
    {4243, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4244, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4245, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4246, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4247, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4248, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4249, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4250, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4251, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4252, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4253, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame brute_Bump_frames[] = {
    {4254, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4255, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4256, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {4257, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {4258, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4259, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4260, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4261, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4262, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4263, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame brute_Fall_frames[] = {
    {4264, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4265, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4266, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4267, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4268, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4269, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4270, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4271, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4272, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4273, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4274, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4275, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4276, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4277, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4278, 8, 2, 1.0f, belly_points, sprite_rect_polygon},
    {4279, 8, 2, 1.0f, belly_points, sprite_rect_polygon}};
const AnimationFrame brute_Stunned_frames[] = {
    {4280, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4281, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4282, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4283, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4284, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4285, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4286, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4287, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4288, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame brute_Getup_frames[] = {
    {4289, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4290, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4291, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4292, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4293, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4294, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4295, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4296, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4297, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4298, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4299, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4300, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4301, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4302, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4303, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4262, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4305, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {4263, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationEntry brute_animations[] = {
    {"Idle", 0, 10.0f, -1, 0, 19, brute_Idle_frames},
    {"Walk", 0, 16.0f, -1, 0, 17, brute_Walk_frames},
    {"Slam1x", 0, 10.0f, 1, 0, 17, brute_Slam1x_frames},
    {"Turn", 0, 16.0f, 1, 0, 11, brute_Turn_frames},
    {"Bump", 0, 16.0f, 1, 0, 10, brute_Bump_frames},
    {"Fall", 0, 16.0f, 1, 0, 16, brute_Fall_frames},
    {"Stunned", 0, 10.0f, 3, 0, 9, brute_Stunned_frames},
    {"Getup", 0, 10.0f, 1, 0, 19, brute_Getup_frames},
};

// Chain 2 ("setcolor"): white.
const SpriteEffectParam white[] = {{(0 << 16) | 0, 1}, {(1 << 16) | 0, 1}, {(2 << 16) | 0, 1}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
const int32_t enemies_554[] = {family_Enemies, family_Actors, 0};       // 545, 554
const int32_t actors[] = {family_Actors, 0};                            // 554

// Numbers 0, 1, then numbers 2 to 13 (6 is 20); text 0 "Idle".
const double naro_values[] = {0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
void naro_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_Naro(*f, *s);
}
void hand_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_GrabHand(*f, *s);
}
void knife_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_KnifeCook(*f, *s);
}

// A knife cook's walker in slot 0, on or off, with its gravity.
void attach_knife(SpriteObject& s, bool enabled, float gravity) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[0] = platform;
    platform->max_speed = 160.0f;
    platform->acceleration = 1500.0f;
    platform->deceleration = 1500.0f;
    platform->jump_strength = 100.0f;
    platform->gravity = gravity;
    platform->max_fall_speed = 1000.0f;
    platform->double_jump_allowed = 0;
    platform->enabled = enabled ? 1 : 0;
    platform->jump_sustain = 0.0f;
    platform->on_jump = nullptr;
    platform->on_landed = nullptr;
    platform->init(&s);
}
void attach_knife_walking(SpriteObject& s) { attach_knife(s, true, 1500.0f); }
void attach_knife_waiting(SpriteObject& s) { attach_knife(s, false, 1500.0f); }
void attach_knife_light(SpriteObject& s) { attach_knife(s, true, 1000.0f); }
const double knife_values[2][2] = {{0, 0}, {0, 11}};

}  // namespace

// Its initial name keeps its quote characters and matches nothing: it starts in "IntroIdle".
const SpriteTypeInfo Naro_type_info = {type_Naro, 22, naro_animations};
const SpriteConfig Naro_configs[Naro_config_count] = {
    {.type = &Naro_type_info,
     .animation = &text_IntroIdle,
     .width = 117,
     .height = 152,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = white,
     .number_count = 14,
     .numbers = naro_values,
     .text_0 = &text_Idle,
     .on_frame_changed = naro_frame_changed},
};

// Names "Default": "Idle", frame 10.
const SpriteTypeInfo GrabHand_type_info = {type_GrabHand, 4, hand_animations, naro_parts};
const SpriteConfig GrabHand_configs[GrabHand_config_count] = {
    {.type = &GrabHand_type_info,
     .animation = &text_Default,
     .frame = 10,
     .width = 61,
     .height = 70,
     .effect_bits = 0x20,
     .effect_param_count = 3,
     .effect_params = white,
     .on_frame_changed = hand_frame_changed},
};

const SpriteTypeInfo KnifeCook_type_info = {type_KnifeCook, 5, knife_animations, enemies_554};
#define KNIFE(walker, w, value_1, ...)                                                              \
    {                                                                                               \
        .type = &KnifeCook_type_info, .animation = &text_Default, .width = w, .height = 41 __VA_OPT__(, ) __VA_ARGS__, \
        .number_count = 2, .numbers = knife_values[(value_1) == 11 ? 1 : 0],                        \
        .on_frame_changed = knife_frame_changed, .attach_behaviours = walker                       \
    }
// Names "Default": "Idle". Width (negative mirrors), value 1; the waiting cooks collide with nothing.
const SpriteConfig KnifeCook_configs[KnifeCook_config_count] = {
    KNIFE(attach_knife_walking, -24, 0),                                  // 1: 2-3, 2-4Planes
    KNIFE(attach_knife_waiting, -24, 11, .collisions = false),       // 2: 2-3, 2-4Planes
    KNIFE(attach_knife_light, 24, 0),                                 // 3: Test Stage
    KNIFE(attach_knife_walking, 24, 0),                                   // 4: 2-3, 2-4Planes
    KNIFE(attach_knife_waiting, 24, 11, .collisions = false),        // 5: 2-3, 2-4Planes
};
#undef KNIFE

// Names "Default": "Idle".
const SpriteTypeInfo Boss1BruteB_type_info = {type_Boss1BruteB, 8, brute_animations, actors};
const SpriteConfig Boss1BruteB_configs[Boss1BruteB_config_count] = {
    {.type = &Boss1BruteB_type_info, .animation = &text_Default, .width = 70, .height = 30},
};
