#include "platform/render/presentation.h"

#include <cstdlib>

#include "platform/render/effects.h"
#include "platform/window/platform.h"
#include "runtime/objects/frame_object.h"
#include "platform/render/render_log.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"

namespace render {

namespace {

struct DeviceState {
  d3d9::Device* device = nullptr;
  SDL_Window* window = nullptr;
  D3DPRESENT_PARAMETERS params{};
  bool applied_fullscreen = false;
  int applied_width = 0, applied_height = 0, applied_interval = -1;
  int canvas_applied_width = 0, canvas_applied_height = 0;
  bool fullscreen = false;
  int scale_type = 0;
  bool reset_requested = false;
  bool frame_open = false;
  RenderTarget* frame_target = nullptr;
};

DeviceState g_dev;
DisplayLayout g_layout;

void target_size(bool fullscreen, int* w, int* h) {
  if (fullscreen) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(g_dev.window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
      *w = mode.w;
      *h = mode.h;
      return;
    }
  }
  SDL_GetWindowSize(g_dev.window, w, h);
}

void default_apply_window_mode(SDL_Window*, bool fullscreen, D3DPRESENT_PARAMETERS* params) {
  int w = 0, h = 0;
  target_size(fullscreen, &w, &h);
  params->BackBufferWidth = uint32_t(w);
  params->BackBufferHeight = uint32_t(h);
  params->Windowed = true;
}

ApplyWindowMode g_apply_window_mode = default_apply_window_mode;
void (*g_before_present)() = nullptr;

const char* flag(bool b) { return b ? "true" : "false"; }

bool g_connected = false;

void platform_apply_window_mode(SDL_Window*, bool, D3DPRESENT_PARAMETERS* params) {
  apply_window_mode();
  int32_t w = 0, h = 0;
  get_window_size(w, h);
  params->BackBufferWidth = uint32_t(std::max(w, 0));
  params->BackBufferHeight = uint32_t(std::max(h, 0));
  params->Windowed = true;
}

bool platform_letterbox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  if (!g_dev.device || g_layout.back_width == 0) return false;
  left = g_layout.left;
  top = g_layout.top;
  right = g_layout.right;
  bottom = g_layout.bottom;
  return true;
}

// The platform's window state, read at every frame begin once connected.
void follow_platform() {
  if (!g_connected) return;
  set_fullscreen_state(is_fullscreen_mode(), fullscreen_scale_type());
  if (mode_switch_requested()) {
    g_dev.reset_requested = true;
    mode_switch_requested() = false;
  }
}

}  // namespace

void compute_letterbox(int mode, int W, int H, int* width, int* height) {
  if (mode == 1) {
    float k = std::floor(std::min(float(H) / 360.0f, float(W) / 640.0f));
    *width = int(640.0f * k);
    *height = int(360.0f * k);
  } else if (mode == 2) {
    *width = W;
    *height = H;
  } else if (float(H) / 360.0f > float(W) / 640.0f) {
    *width = W;
    *height = 360 * W / 640;
  } else {
    *width = 640 * H / 360;
    *height = H;
  }
}

const DisplayLayout& get_display_layout() { return g_layout; }

void set_apply_window_mode(ApplyWindowMode hook) {
  g_apply_window_mode = hook ? hook : default_apply_window_mode;
}

RenderTarget& game_canvas() {
  static RenderTarget canvas;
  return canvas;
}

d3d9::Device* device() { return g_dev.device; }

void connect_platform() {
  g_connected = true;
  platform_hooks().create_device = create_device;
  platform_hooks().letterbox = platform_letterbox;
  set_apply_window_mode(platform_apply_window_mode);
}

bool create_device(SDL_Window* window) {
  g_dev = DeviceState{};
  g_dev.window = window;
  g_dev.params.BackBufferCount = 1;
  g_dev.params.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
  g_apply_window_mode(window, false, &g_dev.params);
  g_dev.device = d3d9::Device::create(window, g_dev.params);
  if (!g_dev.device) {
    log_text(std::string("Could not create D3D context: ") + SDL_GetError() + "\n");
    return false;
  }
  d3d9::Caps caps;
  g_dev.device->GetDeviceCaps(&caps);
  if ((caps.TextureCaps & d3d9::Caps::kPow2) && !(caps.TextureCaps & d3d9::Caps::kNonPow2Conditional)) {
    // A start-up failure of its own: one error box, then the program ends.
    show_info_box("D3D error", "NPOT textures not supported", kErrorBox);
    destroy_device();
    std::exit(1);
  }
  renderer().device = g_dev.device;
  if (!init_renderer(g_dev.device)) {
    destroy_device();
    return false;
  }
  set_viewport(0, 0, int(g_dev.params.BackBufferWidth), int(g_dev.params.BackBufferHeight));
  game_canvas().init(640, 360);
  g_dev.frame_target = &game_canvas();
  g_layout = DisplayLayout{};
  return true;
}

void destroy_device() {
  if (!g_dev.device) return;
  game_canvas().release();
  for (int i = 0; i < kRenderTargetTable; ++i)
    if (RenderTarget* t = registered_render_target(i)) t->release();
  shutdown_renderer();
  delete g_dev.device;
  g_dev = DeviceState{};
  g_layout = DisplayLayout{};
}

void set_fullscreen_state(bool fullscreen, int scale_type) {
  if (fullscreen != g_dev.fullscreen) g_dev.reset_requested = true;
  g_dev.fullscreen = fullscreen;
  g_dev.scale_type = scale_type;
}

void request_device_reset() { g_dev.reset_requested = true; }

void reset_device(bool force) {
  DeviceState& d = g_dev;
  if (!d.device) return;
  int w = 0, h = 0;
  target_size(d.fullscreen, &w, &h);
  log_text(std::string("Backbuffer size: ") + flag(d.fullscreen) + " " + num(w) + " " + num(h) + "\n");
  int interval = int(d.params.PresentationInterval);
  if (!force && d.fullscreen == d.applied_fullscreen && w == d.applied_width &&
      h == d.applied_height && interval == d.applied_interval)
    return;
  log_text("Reset D3D device: " + num(w) + " " + num(h) + " " + flag(d.fullscreen) + " " +
           flag(interval == 1) + "\n");
  g_apply_window_mode(d.window, d.fullscreen, &d.params);
  RendererState& s = renderer();
  bool release_all = force || !s.has_ex_device;
  if (s.back_buffer) s.back_buffer->Release();
  s.back_buffer = nullptr;
  if (release_all) {
    release_registered_render_targets();
    release_background_texture();
  }
  bool was_fullscreen = d.applied_fullscreen;
  d.applied_fullscreen = d.fullscreen;
  d.applied_width = w;
  d.applied_height = h;
  d.applied_interval = interval;
  if (d3d_failed(d.device->Reset(d.params))) {
    // A window of no size (minimised) cannot hold a back buffer; the next frame tries again.
    log_text("Reset failed\n");
    d.applied_interval = -1;
  }
  d.device->GetRenderTarget(0, &s.back_buffer);
  if (release_all) {
    recreate_registered_render_targets();
    ensure_background_texture(1, 1);
  }
  restore_render_state();
  if (!d.fullscreen && was_fullscreen) {
    int display = SDL_GetWindowDisplayIndex(d.window);
    SDL_SetWindowPosition(d.window, int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                          int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
  }
}

bool begin_frame() {
  DeviceState& d = g_dev;
  d.frame_open = false;
  if (!d.device) return false;
  follow_platform();
  if (!d.fullscreen) {
    int w = 0, h = 0;
    SDL_GetWindowSize(d.window, &w, &h);
    if (uint32_t(w) != d.params.BackBufferWidth || uint32_t(h) != d.params.BackBufferHeight)
      d.reset_requested = true;
  }
  if (d.reset_requested) {
    reset_device(false);
    d.reset_requested = false;
  }
  HRESULT hr = d.device->BeginScene();
  if (d3d_failed(hr)) {
    log_text("BeginScene failed: " + num_u(uint32_t(hr)) + "\n");
    return false;
  }
  int W = int(d.params.BackBufferWidth), H = int(d.params.BackBufferHeight);
  int w = 0, h = 0;
  compute_letterbox(d.fullscreen ? d.scale_type : 0, W, H, &w, &h);
  g_layout.left = (W - w) / 2;
  g_layout.top = (H - h) / 2;
  g_layout.right = g_layout.left + w;
  g_layout.bottom = g_layout.top + h;
  g_layout.canvas_width = w;
  g_layout.canvas_height = h;
  g_layout.back_width = W;
  g_layout.back_height = H;
  RenderTarget& canvas = game_canvas();
  if (d.canvas_applied_width == 0 && d.canvas_applied_height == 0) {
    d.canvas_applied_width = canvas.width;
    d.canvas_applied_height = canvas.height;
  }
  if (w != 0 && h != 0 && (w != d.canvas_applied_width || h != d.canvas_applied_height)) {
    canvas.release();
    canvas.init(w, h);
    d.canvas_applied_width = w;
    d.canvas_applied_height = h;
  }
  d.frame_target = &canvas;
  d.frame_target->push();
  // The viewport follows the canvas, as binding a target does on the device.
  set_viewport(0, 0, std::max(canvas.width, 1), std::max(canvas.height, 1));
  d.frame_open = true;
  predraw_shaders();
  return true;
}

void end_frame() {
  DeviceState& d = g_dev;
  if (!d.frame_open) return;  // the frame never began: nothing was pushed
  d.frame_open = false;
  RendererState& s = renderer();
  RenderTarget& canvas = game_canvas();
  canvas.pop();
  set_viewport(0, 0, int(d.params.BackBufferWidth), int(d.params.BackBufferHeight));
  float vx = s.view_x, vy = s.view_y;
  ::DrawTransform t = ::draw_transform;
  s.view_x = s.view_y = 0;
  ::set_draw_transform(1, 0);
  d.device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
  clear_target(0xFF000000);
  s.current_effect = 0;
  draw_quad(float(g_layout.left), float(g_layout.top), float(g_layout.right),
            float(g_layout.bottom), 0xFFFFFFFF, canvas.texture_slot);
  d.device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  s.view_x = vx;
  s.view_y = vy;
  ::draw_transform = t;
  if (g_before_present) g_before_present();
  d.device->EndScene();
  if (d3d_failed(d.device->Present())) {
    log_text(std::string("Failed present: ") + flag(d.fullscreen) + "\n");
    reset_device(true);
  }
  d.frame_target = &canvas;
}

void set_before_present_hook(void (*hook)()) { g_before_present = hook; }

int get_window_width() { return int(g_dev.params.BackBufferWidth); }
int get_window_height() { return int(g_dev.params.BackBufferHeight); }

}  // namespace render
