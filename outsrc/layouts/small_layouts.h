// The tables of the HUD, empty world and developer menu layouts, as the builder reads them. Their
// initialisers (layout_init_HUD, layout_init_Empty_W1 to W4, layout_init_DevMenu) build these;
// tests read them to check what the layouts place and which rows run On created triggers.
#pragma once

#include <cstdint>

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& hud_layout();
// world 1 to 4: "Empty W1" to "Empty W4".
const LayoutDesc& empty_world_layout(int32_t world);
const LayoutDesc& dev_menu_layout();
