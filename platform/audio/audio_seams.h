// Connects the main loop's audio entries (PlatformSeams) to the one global Media.
#pragma once

struct PlatformSeams;

// Fills the audio entries: bank loading over the asset archive, the per-tick update (ramps use
// the frame timer's measured frame time), stop-all, shutdown, and the music channel tagged "bgm"
// for the view snapshot.
void install_audio_seams(PlatformSeams& seams);
