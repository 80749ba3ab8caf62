// The tables of layout "3-A", which its initialiser (layout_init_3_A in frame_table.h) builds;
// exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_3_A();
