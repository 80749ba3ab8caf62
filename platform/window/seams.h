// Connects the platform layer to the main loop: fills the runtime's platform seams with the
// window, event, input and clock operations of this layer, and this layer's hooks with the
// Manager's frame timer. The program's main calls it once, before Manager::run.
#pragma once

void install_platform_seams();
