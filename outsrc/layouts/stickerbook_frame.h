// The sticker-book page frame shared by the sixteen pages: a page gives its own layers (below the
// frame, indices 0 to T - 1), its scene runs and its background; assembling it adds the nine
// frame layers at T to T + 8 and the frame's block of placements after the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "outsrc/layouts/layout_builder.h"

// The layout extent's right edge on every page: the catalogue's last spread ends there.
constexpr int32_t stickerbook_extent_right = 5760;
constexpr int32_t stickerbook_frame_layer_count = 9;

struct StickerbookPage {
    int32_t frame_index;
    int32_t width;  // of both width and height pairs; the height is 360 on every page
    int32_t left, top, bottom;  // the extent; its right edge is stickerbook_extent_right
    const LayoutLayer* own_layers;  // indices 0 to T - 1
    int32_t own_layer_count;        // T
    // Layers above "Tools" (only "Sb1" has one).
    const LayoutLayer* top_layers = nullptr;
    int32_t top_layer_count = 0;
    // The scene, layer by layer from the bottom, made before the block.
    const LayoutRun* scene_runs;
    int32_t scene_run_count;
    // Block position 3: the page background on "Filter_Noise", at (-32, -32).
    LayoutCreator background;
    // Placements made after the block (layer indices of the whole page).
    const LayoutRun* after_runs = nullptr;
    int32_t after_run_count = 0;
    const LayoutContainer* const* containers = nullptr;
    int32_t container_count = 0;
};

// A page's assembled tables; `desc` points into the others, so a StickerbookLayout stays where
// it was assembled.
struct StickerbookLayout {
    std::vector<LayoutLayer> layers;
    std::vector<LayoutRun> runs;
    LayoutPlacement background{};
    LayoutDesc desc{};

    StickerbookLayout() = default;
    StickerbookLayout(const StickerbookLayout&) = delete;
    StickerbookLayout& operator=(const StickerbookLayout&) = delete;
};

void assemble_stickerbook_page(const StickerbookPage& page, StickerbookLayout& out);
