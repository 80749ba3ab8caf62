// Object types 0 and 1, rectangles of one repeated image, and the creators of their rows.
#pragma once

#include <cstdint>

#include "runtime/kinds/quads/quad_kinds.h"

// Builds configuration k (1-based) of type 0 or type 1 at (x, y), the top-left corner. On
// failure the slot goes back to the tiled-background pool.
FrameObject* create_parallax_bg(uint32_t k, double x, double y);
FrameObject* create_drift_bg(uint32_t k, double x, double y);
// Configuration k (1 or 2) of type 401: 642 x 362 from the top-left corner.
FrameObject* create_common_tiles_c(uint32_t k, double x, double y);
FrameObject* create_CommonTilesC_1(double x, double y);
// Configuration k (1 or 2) of type 413, from the top-left corner.
FrameObject* create_boss1_tiles(uint32_t k, double x, double y);
FrameObject* create_Boss1Tiles_1(double x, double y);
FrameObject* create_Boss1Tiles_2(double x, double y);
// Configuration k (1 or 2) of type 467, from the top-left corner.
FrameObject* create_sb6_tiles(uint32_t k, double x, double y);
FrameObject* create_Sb6Tiles_1(double x, double y);
FrameObject* create_Sb6Tiles_2(double x, double y);
FrameObject* create_CommonTilesC_2(double x, double y);

#define PARALLAX_BG_NUMBERS(X)                                                                 \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)
#define DRIFT_BG_NUMBERS(X)                                                                    \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)   \
    X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24)

#define TILED_BG_DECLARE_PARALLAX(k) FrameObject* create_ParallaxBgW4E_##k(double x, double y);
#define TILED_BG_DECLARE_DRIFT(k) FrameObject* create_DriftBgW3_##k(double x, double y);
PARALLAX_BG_NUMBERS(TILED_BG_DECLARE_PARALLAX)
DRIFT_BG_NUMBERS(TILED_BG_DECLARE_DRIFT)
#undef TILED_BG_DECLARE_PARALLAX
#undef TILED_BG_DECLARE_DRIFT
