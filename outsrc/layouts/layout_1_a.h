// The tables of layout "1-A", which its initialiser (layout_init_1_A in frame_table.h) builds;
// exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_1_A();
