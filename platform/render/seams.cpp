#include "platform/render/seams.h"

#include "platform/images/image_bank.h"
#include "platform/render/effects.h"
#include "platform/render/presentation.h"
#include "platform/render/renderer.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

namespace render {

namespace {

bool g_frame_open = false;
void (*g_draw_frame)() = nullptr;
void (*g_platform_shutdown)() = nullptr;

double time_in_frame() {
  return the_manager.frames ? the_manager.frames->time_in_frame : 0.0;
}

}  // namespace

bool frame_is_open() { return g_frame_open; }

void install_renderer_seams() {
  connect_platform();
  install_frame_seams();
}

void install_frame_seams() {
  set_time_in_frame_source(time_in_frame);
  g_draw_frame = platform_seams.draw_frame;
  // Textures, targets and the context go before the window they live in.
  g_platform_shutdown = platform_seams.platform_shutdown;
  platform_seams.platform_shutdown = [] {
    destroy_device();
    if (g_platform_shutdown) g_platform_shutdown();
  };
  platform_seams.decode_image_bank = preload_image_bank;
  platform_seams.begin_frame = [] {
    g_frame_open = begin_frame();
    return g_frame_open;
  };
  platform_seams.draw_frame = [] {
    if (g_frame_open && g_draw_frame) g_draw_frame();
  };
  // Drawing passes leave the last layer's view translation behind; nothing drawn after the frame
  // (the frame end's canvas blit) may inherit it.
  platform_seams.reset_draw_offset = [] {
    renderer().view_x = 0.0f;
    renderer().view_y = 0.0f;
  };
  platform_seams.present = [] {
    end_frame();
    g_frame_open = false;
  };
  platform_seams.clear_to_black_and_present = [] {
    if (begin_frame()) {
      clear_target(0xFF000000);
      end_frame();
    }
  };
  platform_seams.get_canvas_size = [](int32_t& w, int32_t& h) {
    w = get_display_layout().canvas_width;
    h = get_display_layout().canvas_height;
  };
  platform_seams.presentation_interval_not_one = [] {
    d3d9::Device* d = device();
    return d && d->present_parameters().PresentationInterval != D3DPRESENT_INTERVAL_ONE;
  };
}

}  // namespace render
