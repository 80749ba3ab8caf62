// Stand-in for the level overlay set until its runs are built: every run is empty.
#include "outsrc/layouts/level_overlay.h"

LayoutRun level_overlay_run(OverlayLayer, int32_t layer) { return {layer, nullptr, 0}; }
