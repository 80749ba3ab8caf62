// Routines of the Global sheet's core events that are no body entries: the controller family
// table, the wait continuations of the menu and developer keys, and the sub-events those keys
// share with the pad events of the body.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"

class Frames;

// ButtonType of a controller name: 4 Xbox 360, 1 the Nintendo controllers, 2 PlayStation 4
// and 5, 3 PlayStation 3, 0 any other name.
int32_t button_type_of_controller(const RuntimeString& name);

// Developer keys: continuations of their 0.001 s waits.
void Global_pad_buttons_show_wait(Frames& f);
void Global_pad_buttons_hide_wait(Frames& f);
void Global_restart_wait(Frames& f);
void Global_restart_here_wait(Frames& f);
void Global_freeze_wait(Frames& f);

// Pause menu: the open/close toggle (Start and the pause key), the row choice of a confirm
// (on the picked MenuFrame instances), the exit's start, the continue row's continuation and
// the sub-events the pad's back function shares with the keys.
void Global_pause_toggle(Frames& f);
void Global_pause_select_item(Frames& f);
void Global_exit_dialog_accept(Frames& f);
void Global_pause_continue_wait(Frames& f);
void Global_pause_continue_timer_text(Frames& f);
void Global_exit_prompt_close(Frames& f);
