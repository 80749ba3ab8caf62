// The tables of layout "4-4", which its initialiser (layout_init_4_4 in frame_table.h) builds;
// exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_4_4();
