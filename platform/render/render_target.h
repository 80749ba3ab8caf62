// Off-screen render targets, bound as a stack over the back buffer, registered in one table so a
// device reset can release and re-create them.
#pragma once

#include <cstdint>

#include "platform/d3d9/d3d9_device.h"

namespace render {

constexpr int kRenderTargetTable = 512;

class RenderTarget {
 public:
  int width = 0, height = 0;  // last requested size (0 stays 0; the texture is then 1 wide or high)
  uint32_t texture_slot;      // kNoTexture when the target has no texture
  d3d9::Surface* surface = nullptr;
  int table_position = -1;
  RenderTarget* previous = nullptr;

  RenderTarget();
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void init(int width, int height);
  void release();
  void push();
  RenderTarget* pop();
  void fit_canvas(float scale);
  bool has_texture() const;
};

RenderTarget* current_render_target();  // null: the back buffer
RenderTarget* registered_render_target(int position);
// Device reset: drop every registered target's texture and surface, keeping slot and
// registration; then make them again at their stored sizes.
void release_registered_render_targets();
void recreate_registered_render_targets();
// Forgets the bind stack (shut-down, tests).
void reset_render_target_stack();

}  // namespace render
