// Configurations of the walking enemies: the waiting Narlings of 4-3, the panicking gunners,
// the thrown Narling and the palace cooks. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size
// about the hotspot).
#include <new>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"

namespace {

const int32_t image_points[] = {17, 18, 19};  // "imagepoint 1" to "imagepoint 3"
// Burrowing and throwing shapes: a hexagon about the hotspot.
const float hexagon[] = {0.0f, -0.5f, 0.433013f, -0.25f, 0.433013f, 0.25f,
                         0.0f, 0.5f,  -0.433013f, 0.25f, -0.433013f, -0.25f};

const int32_t enemies_546_554[] = {family_Enemies, family_Family546, family_Actors, 0};  // 545, 546, 554
const int32_t enemies_554[] = {family_Enemies, family_Actors, 0};                          // 545, 554

// Chain 2 ("setcolor"): white.
const SpriteEffectParam white[] = {{(0 << 16) | 0, 1}, {(1 << 16) | 0, 1}, {(2 << 16) | 0, 1}};

struct PlatformRow {
    float max_speed, acceleration, deceleration, jump_strength, gravity, max_fall_speed;
    bool enabled;
    BehaviourCallback on_landed;
};
// A platform mover in slot 0: no double jump, no jump sustain, no on-jump callback.
PlatformBehaviour& attach_platform(SpriteObject& s, const PlatformRow& p) {
    auto* platform = new (behaviour_pool<PlatformBehaviour>().take()) PlatformBehaviour();
    s.behaviours[0] = platform;
    platform->max_speed = p.max_speed;
    platform->acceleration = p.acceleration;
    platform->deceleration = p.deceleration;
    platform->jump_strength = p.jump_strength;
    platform->gravity = p.gravity;
    platform->max_fall_speed = p.max_fall_speed;
    platform->double_jump_allowed = 0;
    platform->enabled = p.enabled ? 1 : 0;
    platform->jump_sustain = 0.0f;
    platform->on_jump = nullptr;
    platform->on_landed = p.on_landed;
    platform->init(&s);
    return *platform;
}

const AnimationFrame waiting_Wait1_frames[] = {
    {1439, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1440, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1441, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1442, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame waiting_Alert1_frames[] = {
    {1443, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1444, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1445, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {1446, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1447, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1448, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {1449, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame waiting_Idle1_frames[] = {
    {1450, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1451, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1452, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1453, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame waiting_Run1_frames[] = {
    {1454, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1455, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1456, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1457, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1458, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1459, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1460, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1461, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame waiting_Jump1_frames[] = {
    {1462, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1463, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1464, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {1465, 8, 0, 1.0f, nullptr, sprite_rect_polygon}};
const AnimationFrame waiting_Wait_frames[] = {
    {1466, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1467, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1468, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1469, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame waiting_Alert_frames[] = {
    {1470, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1471, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1472, 8, 1, 2.0f, image_points, sprite_rect_polygon},
    {1473, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1474, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1475, 8, 1, 2.0f, image_points, sprite_rect_polygon},
    {1476, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame waiting_Idle_frames[] = {
    {1477, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1478, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1479, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1480, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame waiting_Run_frames[] = {
    {1481, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1482, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1483, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1484, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1485, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1486, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1487, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1488, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame waiting_Jump_frames[] = {
    {1489, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1490, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1491, 8, 1, 1.0f, image_points, sprite_rect_polygon},
    {1492, 8, 1, 1.0f, image_points, sprite_rect_polygon}};
const AnimationEntry waiting_animations[] = {
    {"Wait1", 0, 8.0f, -1, 0, 4, waiting_Wait1_frames},
    {"Alert1", 0, 12.0f, 1, 0, 7, waiting_Alert1_frames},
    {"Idle1", 0, 8.0f, -1, 0, 4, waiting_Idle1_frames},
    {"Run1", 0, 22.0f, -1, 0, 8, waiting_Run1_frames},
    {"Jump1", 0, 8.0f, -1, 0, 4, waiting_Jump1_frames},
    {"Wait", 0, 8.0f, -1, 0, 4, waiting_Wait_frames},
    {"Alert", 0, 12.0f, 1, 0, 7, waiting_Alert_frames},
    {"Idle", 0, 8.0f, -1, 0, 4, waiting_Idle_frames},
    {"Run", 0, 22.0f, -1, 0, 8, waiting_Run_frames},
    {"Jump", 0, 8.0f, -1, 0, 4, waiting_Jump_frames},
};

const AnimationFrame panic_Idle_frames[] = {
    {221, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {222, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {223, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {224, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {225, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {226, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {227, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {228, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame panic_Run_frames[] = {
    {229, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {230, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {231, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {232, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {233, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {234, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {235, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {236, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame panic_Panic_frames[] = {
    {237, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {238, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {239, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {240, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {241, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {242, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame panic_Fire_frames[] = {
    {243, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {244, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {245, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {246, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {247, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {248, 8, 3, 3.0f, image_points, sprite_rect_polygon},
    {249, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {250, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {251, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {252, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {253, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {254, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {255, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {256, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {257, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {258, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {259, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {260, 8, 3, 2.0f, image_points, sprite_rect_polygon}};
const AnimationFrame panic_Fall_frames[] = {
    {261, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {262, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationEntry panic_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 8, panic_Idle_frames},
    {"Run", 0, 12.0f, -1, 0, 8, panic_Run_frames},
    {"Panic", 0, 12.0f, -1, 0, 6, panic_Panic_frames},
    {"Fire", 0, 16.0f, 1, 0, 18, panic_Fire_frames},
    {"Fall", 0, 8.0f, -1, 0, 2, panic_Fall_frames},
};

const AnimationFrame thrower_Throw0_frames[] = {
    {1367, 12, 0, 1.0f, nullptr, hexagon},
    {1368, 12, 0, 1.0f, nullptr, hexagon},
    {1369, 12, 0, 1.0f, nullptr, hexagon},
    {1370, 12, 0, 1.0f, nullptr, hexagon},
    {1371, 12, 0, 1.0f, nullptr, hexagon},
    {1372, 12, 0, 1.0f, nullptr, hexagon},
    {1373, 12, 0, 1.0f, nullptr, hexagon},
    {1374, 12, 0, 1.0f, nullptr, hexagon},
    {1375, 12, 0, 1.0f, nullptr, hexagon},
    {1376, 12, 0, 1.0f, nullptr, hexagon},
    {1377, 12, 0, 1.0f, nullptr, hexagon},
    {1378, 12, 0, 1.0f, nullptr, hexagon},
    {1379, 12, 0, 1.0f, nullptr, hexagon},
    {1380, 12, 0, 1.0f, nullptr, hexagon},
    {1381, 12, 0, 1.0f, nullptr, hexagon},
    {1374, 12, 0, 1.0f, nullptr, hexagon}};
const AnimationFrame thrower_Throw1_frames[] = {
    {86, 12, 2, 1.0f, image_points, hexagon},
    {87, 12, 2, 1.0f, image_points, hexagon},
    {88, 12, 2, 1.0f, image_points, hexagon},
    {89, 12, 2, 1.0f, image_points, hexagon},
    {90, 12, 2, 1.0f, image_points, hexagon},
    {91, 12, 2, 1.0f, image_points, hexagon},
    {92, 12, 2, 1.0f, image_points, hexagon},
    {93, 12, 2, 1.0f, image_points, hexagon}};
const AnimationEntry thrower_animations[] = {
    {"Throw0", 0, 20.0f, -1, 8, 16, thrower_Throw0_frames},
    {"Throw1", 0, 20.0f, -1, 0, 8, thrower_Throw1_frames},
};

const AnimationFrame cook_Idle_frames[] = {
    {1248, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1249, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1250, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1251, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_Run_frames[] = {
    {1252, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1253, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1254, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1255, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1256, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1257, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1258, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1259, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_Attack_frames[] = {
    {1260, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1261, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1262, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1263, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1264, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1265, 8, 3, 6.0f, image_points, sprite_rect_polygon},
    {1266, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1267, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1267, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1268, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1269, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_Laugh_frames[] = {
    {1270, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1271, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1272, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1273, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1274, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1275, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1276, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1277, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1278, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1271, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1272, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1279, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1280, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1281, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {1282, 8, 3, 2.0f, image_points, sprite_rect_polygon},
    {1283, 8, 3, 2.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_Fall_frames[] = {
    {1284, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_Emerge_frames[] = {
    {1285, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1286, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1287, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1288, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1289, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1290, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1291, 8, 2, 3.0f, image_points, sprite_rect_polygon},
    {1292, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1293, 8, 2, 3.0f, image_points, sprite_rect_polygon},
    {1294, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1295, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1296, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1297, 8, 2, 3.0f, image_points, sprite_rect_polygon},
    {1296, 8, 2, 1.0f, image_points, sprite_rect_polygon},
    {1295, 8, 2, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_PalaceIdle_frames[] = {
    {1298, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1299, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1300, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1301, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_PalaceAttack_frames[] = {
    {1302, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1303, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1304, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1305, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1306, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1307, 8, 3, 6.0f, image_points, sprite_rect_polygon},
    {1308, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1309, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1309, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1310, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1311, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_PalaceHit_frames[] = {
    {1312, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1313, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1314, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1315, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1316, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1317, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1318, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1319, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1320, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1321, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationFrame cook_PalaceIdle2_frames[] = {
    {1322, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1249, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1250, 8, 3, 1.0f, image_points, sprite_rect_polygon},
    {1323, 8, 3, 1.0f, image_points, sprite_rect_polygon}};
const AnimationEntry cook_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 4, cook_Idle_frames},
    {"Run", 0, 16.0f, -1, 0, 8, cook_Run_frames},
    {"Attack", 0, 24.0f, 1, 0, 11, cook_Attack_frames},
    {"Laugh", 0, 12.0f, 1, 0, 16, cook_Laugh_frames},
    {"Fall", 0, 8.0f, -1, 0, 1, cook_Fall_frames},
    {"Emerge", 0, 16.0f, 1, 0, 15, cook_Emerge_frames},
    {"PalaceIdle", 0, 8.0f, -1, 0, 4, cook_PalaceIdle_frames},
    {"PalaceAttack", 0, 24.0f, 1, 0, 11, cook_PalaceAttack_frames},
    {"PalaceHit", 0, 8.0f, 1, 0, 10, cook_PalaceHit_frames},
    {"PalaceIdle2", 0, 8.0f, -1, 0, 4, cook_PalaceIdle2_frames},
};

// ---- WaitingNarling: string 0 is the tag the level events pick by ----------------------------

void waiting_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_WaitingNarling(*f, *s);
}
// Slot 0 a platform mover, slot 1 a line of sight through solids, 10000 units all round.
void attach_waiting(SpriteObject& s) {
    attach_platform(s, {200, 500, 1500, 200, 1000, 1000, true, nullptr});
    auto* sight = new (behaviour_pool<LineOfSightBehaviour>().take()) LineOfSightBehaviour();
    s.behaviours[1] = sight;
    sight->obstacle_mode = 0;
    sight->range = 10000.0f;
    sight->cone = 360.0f;
    sight->init(&s);
}
const double three[] = {3};

// ---- PanicNarling: values 0 and 1 are read by the Global sheet's gunner events ---------------

void panic_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_PanicNarling(*f, *s);
}
void panic_landed(Frames& f, FrameObject* o) {
    if (o != nullptr) on_landed_PanicNarling(f, *o);
}
void attach_panic(SpriteObject& s) { attach_platform(s, {60, 1000, 1000, 100, 1000, 1000, true, panic_landed}); }
void attach_panic_still(SpriteObject& s) {
    attach_platform(s, {60, 1000, 1000, 100, 1000, 1000, false, panic_landed});
}

// ---- NarlingThrower: thrown along its angle, falling ------------------------------------------

void attach_thrower(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 500.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 900.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 1;
    bullet->enabled = 1;
    bullet->init(&s);
}
const double two_zeros[] = {0, 0};

// ---- PalaceCook --------------------------------------------------------------------------------

void cook_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_PalaceCook(*f, *s);
}
void attach_cook(SpriteObject& s) { attach_platform(s, {160, 1500, 1500, 100, 1500, 1000, true, nullptr}); }
void attach_light_cook(SpriteObject& s) { attach_platform(s, {160, 1500, 1500, 100, 1000, 1000, true, nullptr}); }
const double cook_values[2][3] = {{0, 0, 0}, {0, 0, 1}};  // by value 2

}  // namespace

const SpriteTypeInfo WaitingNarling_type_info = {type_WaitingNarling, 10, waiting_animations, enemies_546_554,
                                                 attach_waiting};
#define WAITING(tag, w)                                                                            \
    {                                                                                              \
        .type = &WaitingNarling_type_info, .animation = &text_Wait, .width = w, .height = 55,      \
        .effect_bits = 32, .effect_param_count = 3, .effect_params = white, .number_count = 1,     \
        .numbers = three, .text_0 = &tag, .on_frame_changed = waiting_frame_changed                \
    }
const SpriteConfig WaitingNarling_configs[WaitingNarling_config_count] = {
    WAITING(text_Wait, -40), WAITING(text_Wait, 40),  WAITING(text_Wait1, 40),
    WAITING(text_Wait2, 40), WAITING(text_Wait3, 40), WAITING(text_Wait4, 40),
    WAITING(text_Wait5, 40), WAITING(text_Wait6, 40), WAITING(text_Wait7, 40),
};
#undef WAITING

const SpriteTypeInfo PanicNarling_type_info = {type_PanicNarling, 5, panic_animations, enemies_554};
const double panic_values[][2] = {{1, 0}, {1, 0}, {1, 0},  {1, 3}, {1, 6},  {1, 7},  {1, 10},
                                  {1, 13}, {0, 0}, {1, 0}, {1, 6}, {1, 10}, {1, 11}, {0, 0}};
#define PANIC(k, name, start_frame, w, h)                                                                \
    {                                                                                                    \
        .type = &PanicNarling_type_info, .animation = &name,        \
        .frame = start_frame, .width = w, .height = h, .number_count = 2, .numbers = panic_values[(k) - 1], \
        .on_frame_changed = panic_frame_changed,                                                         \
        .attach_behaviours = (k) == 14 ? attach_panic_still : attach_panic                               \
    }
// k, animation as named ("Default" gives "Idle"), frame, size; values in panic_values.
const SpriteConfig PanicNarling_configs[PanicNarling_config_count] = {
    PANIC(1, text_Default, 0, -40, 40),
    PANIC(2, text_Default, 1, -40, 40),
    PANIC(3, text_Default, 2, -40, 40),
    PANIC(4, text_Default, 0, -40, 40),
    PANIC(5, text_Default, 0, -40, 40),
    PANIC(6, text_Default, 0, -40, 40),
    PANIC(7, text_Default, 0, -40, 40),
    PANIC(8, text_Default, 0, -40, 40),
    PANIC(9, text_Default, 0, 40, 40),
    PANIC(10, text_Default, 0, 40, 40),
    PANIC(11, text_Default, 0, 40, 40),
    PANIC(12, text_Default, 0, 40, 40),
    PANIC(13, text_Default, 0, 40, 40),
    PANIC(14, text_Run, 0, 80, 80),
};
#undef PANIC

const SpriteTypeInfo NarlingThrower_type_info = {type_NarlingThrower, 2, thrower_animations, enemies_546_554,
                                                 attach_thrower};
// Names "Default": "Throw0".
const SpriteConfig NarlingThrower_configs[NarlingThrower_config_count] = {
    {.type = &NarlingThrower_type_info,
     .animation = &text_Default,
     .width = 44,
     .height = 40,
     .visible = false,
     .number_count = 2,
     .numbers = two_zeros,
     .text_0 = &text_0},
};

const SpriteTypeInfo PalaceCook_type_info = {type_PalaceCook, 10, cook_animations, enemies_554};
#define COOK(start_frame, w, value_2, gravity)                                                             \
    {                                                                                                      \
        .type = &PalaceCook_type_info,                                                                     \
        .animation = &text_Default, .frame = start_frame, .width = w, .height = 41, .number_count = 3,     \
        .numbers = cook_values[value_2], .on_frame_changed = cook_frame_changed,                           \
        .attach_behaviours = (gravity) == 1000 ? attach_light_cook : attach_cook                           \
    }
// Frame (clamped to 3, the last of "Idle"), width, value 2, gravity.
const SpriteConfig PalaceCook_configs[PalaceCook_config_count] = {
    COOK(0, -24, 0, 1500),
    COOK(1, -24, 0, 1500),
    COOK(2, -24, 0, 1500),
    COOK(0, -24, 1, 1500),
    COOK(2, -24, 1, 1500),
    COOK(4, -24, 1, 1500),
    COOK(0, 24, 0, 1000),
    COOK(0, 24, 0, 1500),
    COOK(4, 24, 0, 1500),
};
#undef COOK
