// The camera zones of 445 to 1223 whose rows are ours (not the levels' own) keep the player on
// screen where the layouts place them: for a player standing at the zone's middle, the focus
// target the limits allow lies within half a view (640 x 360) of the zone's edge. A zone whose
// limits belong to another stretch of the level would hold the view somewhere the player is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/camera_zones.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/frame_object.h"
#include "runtime/support/test_scene.h"

namespace {

// A zone whose lower limit exceeds its upper one pins the target at the lower limit.
double bound(double v, double lo, double hi) { return lo > hi ? lo : std::min(std::max(v, lo), hi); }

// Our rows whose limits the numbering order of 445-844 holds elsewhere: each sits between
// neighbours of the same size and tuning whose limits the order fixes, so a row that fitted its
// place would break that order.
const std::set<uint32_t> known_misfits = {563, 585, 586, 598, 602, 604, 605, 679, 719};

bool given(uint32_t k) {
    return std::binary_search(camera_zone_given_rows, camera_zone_given_rows + camera_zone_given_row_count,
                              static_cast<uint16_t>(k));
}

// Our configuration numbers whose row matches the instance's numbers; none when a row of the
// levels' own matches as well.
std::vector<uint32_t> our_rows_like(const FrameObject& z) {
    std::vector<uint32_t> ks;
    for (uint32_t k = 1; k <= camera_zone_rows_last; ++k) {
        const SpriteConfig* r = camera_zone_config(k);
        if (r == nullptr) continue;
        if (!std::equal(r->numbers, r->numbers + 11, z.values->numbers)) continue;
        if (k < 445 || given(k)) return {};
        ks.push_back(k);
    }
    return ks;
}

TEST(CameraZoneFit, OurZonesKeepThePlayerInViewWhereTheyArePlaced) {
    Manager saved = the_manager;
    Frames& f = make_scene(0);
    the_manager.frames = &f;
    std::set<uint32_t> misfits;
    int zones = 0;
    for (int32_t frame = 0; frame < frame_count; ++frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        for (int32_t li = 0; li < f.layer_count(); ++li) {
            for (FrameObject* z : in_z_order(f.layer(li))) {
                if (z->type_id != type_CameraZone) continue;
                const std::vector<uint32_t> ks = our_rows_like(*z);
                if (ks.empty()) continue;
                ++zones;
                // The zone's middle is its placed position; its size is its row's.
                const SpriteConfig& row = *camera_zone_config(ks.front());
                const double cx = z->x, cy = z->y;
                const double* v = z->values->numbers;
                const bool fits = std::fabs(bound(cx, v[5], v[6]) - cx) <= 320 + row.width / 2 &&
                                  std::fabs(bound(cy, v[7], v[8]) - cy) <= 180 + row.height / 2;
                if (!fits) misfits.insert(ks.begin(), ks.end());
            }
        }
    }
    the_manager = saved;
    make_scene(0);
    EXPECT_GT(zones, 500);
    EXPECT_EQ(misfits, known_misfits);
}

}  // namespace
