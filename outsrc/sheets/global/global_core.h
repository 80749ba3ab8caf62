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

// Start of layout: the sub-blocks of the main block run for one instance each (the Credits and
// Sticker-book sheets run some of them too), the curtain waits, and the continuation of the
// developer position restore.
void start_of_layout_Global_menutext_spacing(Frames& f);
void start_of_layout_Global_pin_glyph(Frames& f);
void start_of_layout_Global_pin_menu_text(Frames& f);
void start_of_layout_Global_scenery_prop_pin(Frames& f);
void start_of_layout_Global_breakable_pins(Frames& f);
void start_of_layout_Global_fissure_wall(Frames& f);
void global_curtain_left_ready(Frames& f);
void global_curtain_ui_ready(Frames& f);
void debug_restore_drill_wait(Frames& f);

// The start-of-layout events of the Global sheet that are built and not yet in the dispatcher's
// table, in the order it is to run them: event 1 (the developer position restore in development
// builds), events 2 to 16 (timer, sounds, menu pages, game speed, outfit), then the main block.
void start_of_layout_Global_restore_event(Frames& f);
void start_of_layout_Global_debug_restore(Frames& f);
void start_of_layout_Global_level_reset(Frames& f);
void start_of_layout_Global_main(Frames& f);
