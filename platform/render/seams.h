// Installs the renderer's calls in the main loop's seam table and hands it to the platform's
// window start-up. Call once at program start, after the runtime's frame drawing pass is in
// platform_seams.draw_frame and the platform's shut-down are in the table (the drawing pass is
// wrapped so a frame that could not begin draws nothing; the shut-down first releases the
// device).
#pragma once

namespace render {

void install_renderer_seams();
// The seam entries alone, without the platform hand-off (tests).
void install_frame_seams();
// True between a frame begin that succeeded and its end.
bool frame_is_open();

}  // namespace render
