// The tables of layout "1-3", which its initialiser (layout_init_1_3 in frame_table.h) builds;
// exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_1_3();
