// The end-of-layout events of the sheets, run by run_end_of_layout_events when a frame is left
// (a commit after each event).
#pragma once

class Frames;

// MainMenu: the audio effects of the tag "quimbofall" removed.
void end_of_layout_MainMenuES(Frames& f);
// World Map: every sound stopped; then MapReveal = 0.
void end_of_layout_World_MapES_1(Frames& f);
void end_of_layout_World_MapES_2(Frames& f);
// Global: every SaveDictionary keeps the health as "RestartHealth"; then the layer "Pause"
// hidden, time scale 1 and the audio no longer silent.
void end_of_layout_Global_1(Frames& f);
void end_of_layout_Global_2(Frames& f);
// 2-Boss: every sound stopped.
void end_of_layout_2_BossES(Frames& f);
