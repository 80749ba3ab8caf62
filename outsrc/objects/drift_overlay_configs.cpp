// DriftOverlay (object type 176): very large tiled backgrounds of image 5266 that world 3 lays
// behind and over the stage; the events drift them down and left and snap them back every 256
// pixels. Numbers: 0 and 1 the start position (set at layout start), 2 the drift rate, 3 keeps
// the height down to the water in 3-3. One row: width, height, angle, number 2, number 3.
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"

namespace {

constexpr TiledBackgroundConfig overlay(float width, float height, float angle) {
    return {.type_id = type_DriftOverlay, .image_id = 5266, .width = width, .height = height,
            .angle = angle};
}

struct DriftRow {
    TiledBackgroundConfig background;
    double drift_rate;
    double stop_at_water;
};
const DriftRow drift_rows[] = {
    {overlay(1559, 1169, 0), 0.7, 0},  // 1: Test Stage StageBG
    {overlay(1559, 1169, 0), 1, 0},  // 2: Test Stage Overlay
    {overlay(2056, 13000, -90), 1, 0},  // 3: 3-Boss PX1
    {overlay(3128, 1432, 0), 0.6, 1},  // 4: Sb10; Sb11
    {overlay(3128, 1468, 0), 0.5, 1},  // 5: Sb10; Sb11
    {overlay(3128, 3128, 0), 0.5, 0},  // 6: Sb9
    {overlay(3128, 3128, 0), 0.6, 0},  // 7: Sb9
    {overlay(3128, 3128, 0), 0.7, 0},  // 8: Sb9
    {overlay(8505, 10200, 0), 0.7, 0},  // 9: 3-1 StageBG
    {overlay(8597, 10200, 0), 1, 0},  // 10: 3-1 Overlay
    {overlay(13000, 2056, 0), 0.7, 0},  // 11: 3-Boss StageBG
    {overlay(13000, 2056, 0), 1, 0},  // 12: 3-Boss Overlay
    {overlay(13000, 3128, 0), 0.7, 0},  // 13: 3-Shop StageBG; Empty W3
    {overlay(13000, 3128, 0), 1, 0},  // 14: 3-Shop Overlay; Empty W3
    {overlay(13881, 1762, 0), 1, 1},  // 15: 3-3 Overlay
    {overlay(13928, 1754, 0), 0.7, 1},  // 16: 3-3 StageBG
    {overlay(15314, 3283, 0), 0.7, 0},  // 17: 3-A PX1
    {overlay(15495, 3329, 0), 1, 0},  // 18: 3-A Overlay
    {overlay(16437, 3128, 0), 0.7, 0},  // 19: 3-4 StageBG (twice)
    {overlay(16591, 3128, 0), 1, 0},  // 20: 3-4 Overlay
    {overlay(35979, 3128, 0), 0.7, 0},  // 21: 3-2 StageBG
    {overlay(36024, 3128, 0), 1, 0},  // 22: 3-2 Overlay
};
static_assert(std::size(drift_rows) == 22);

FrameObject* create_drift_overlay(uint32_t k, double x, double y) {
    const DriftRow& row = drift_rows[k - 1];
    FrameObject* o = create_tiled_background_config(row.background, x, y);
    o->values->numbers[2] = row.drift_rate;
    o->values->numbers[3] = row.stop_at_water;
    return o;
}

}  // namespace

#define DRIFT_OVERLAY(k) \
    FrameObject* create_DriftOverlay_##k(double x, double y) { return create_drift_overlay(k, x, y); }
DRIFT_OVERLAY(1) DRIFT_OVERLAY(2) DRIFT_OVERLAY(3) DRIFT_OVERLAY(4) DRIFT_OVERLAY(5) DRIFT_OVERLAY(6)
DRIFT_OVERLAY(7) DRIFT_OVERLAY(8) DRIFT_OVERLAY(9) DRIFT_OVERLAY(10) DRIFT_OVERLAY(11) DRIFT_OVERLAY(12)
DRIFT_OVERLAY(13) DRIFT_OVERLAY(14) DRIFT_OVERLAY(15) DRIFT_OVERLAY(16) DRIFT_OVERLAY(17) DRIFT_OVERLAY(18)
DRIFT_OVERLAY(19) DRIFT_OVERLAY(20) DRIFT_OVERLAY(21) DRIFT_OVERLAY(22)
#undef DRIFT_OVERLAY
