// The tables of layout "3-2", which its initialiser (layout_init_3_2 in frame_table.h) builds;
// exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_3_2();
