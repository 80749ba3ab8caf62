// The level overlay set: the heads-up display, developer read-outs, pause menu, options and
// controls screens, confirmation prompt and one full-screen mask that every level-like layout
// places on its seven top layers, in the same configurations, positions and order. Its three
// sticker images pair with stickers that the layout's container step creates.
#pragma once

#include <cstdint>

#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"

enum class OverlayLayer : int32_t {
    Mask,
    UI,
    Pause,
    OptionsBase,
    Options,
    Controls,
    InputConfirm,
};

// The run of the set that goes on `which`, placed onto the layout's layer index `layer`.
LayoutRun level_overlay_run(OverlayLayer which, int32_t layer);

// The sticker pair of the set's three sticker slots: `StickerImage` in child slot 0, `Sticker` in
// slot 1. A layout that places the UI run lists it among its containers, so that its tail
// creates one `Sticker` (configuration 1) at each sticker image and links the pair.
inline const LayoutContainer& level_overlay_sticker_container = container_sticker;
