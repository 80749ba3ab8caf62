// The sixteen sticker-book pages "Sb1" to "Sb16" (frames 39 to 54). Their initialisers
// (layout_init_Sb1 to layout_init_Sb16) build these tables; tests read them to check what the
// pages place and which rows run On created triggers.
#pragma once

#include <cstdint>

#include "outsrc/layouts/layout_builder.h"

constexpr int32_t stickerbook_page_count = 16;
constexpr int32_t stickerbook_first_frame = 39;  // "Sb1"; page n is frame 38 + n

// page 1 to 16.
const LayoutDesc& stickerbook_layout(int32_t page);
