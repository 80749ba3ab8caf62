// The device of the game window and the frame around everything drawn: begin_frame binds the game
// canvas (an off-screen target the size of the letterboxed picture), end_frame draws it into the
// back buffer between black bars and presents.
#pragma once

#include <SDL2/SDL.h>

#include "platform/d3d9/d3d9_device.h"
#include "platform/render/render_target.h"

namespace render {

struct DisplayLayout {
  int canvas_width = 640, canvas_height = 360;
  int back_width = 0, back_height = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // the letterbox, back-buffer pixels
};

// Scale modes: 0 fit, 1 integer fit, 2 stretch; others fit.
void compute_letterbox(int mode, int back_width, int back_height, int* width, int* height);
const DisplayLayout& get_display_layout();

// Fills the back-buffer size for the window mode (the platform's window start-up installs its
// own; the default takes the window's size, or the display mode's when fullscreen).
using ApplyWindowMode = void (*)(SDL_Window* window, bool fullscreen, D3DPRESENT_PARAMETERS* params);
void set_apply_window_mode(ApplyWindowMode hook);

// Hands the renderer to the platform's window start-up (device creation, letterbox for the
// mouse) and makes frames follow the platform's fullscreen state, scale type, mode-switch flag
// and window-mode application.
void connect_platform();

// Window start-up: the device on a window made with SDL_WINDOW_OPENGL, the texture-caps check,
// the renderer and the 640 x 360 canvas. False when any step failed (the caller shows the message
// and ends the program).
bool create_device(SDL_Window* window);
void destroy_device();  // shut-down and tests
d3d9::Device* device();

// Fullscreen state and its scale mode (read each frame); the mode-switch flag asks for a reset.
void set_fullscreen_state(bool fullscreen, int scale_type);
void request_device_reset();

void reset_device(bool force);
// False when the frame could not begin: the caller skips drawing and end_frame.
bool begin_frame();
void end_frame();

RenderTarget& game_canvas();
// Called by end_frame after the canvas is in the back buffer and before it is presented
// (screenshots; tests read the back buffer there).
void set_before_present_hook(void (*hook)());
int get_window_width();
int get_window_height();

}  // namespace render
