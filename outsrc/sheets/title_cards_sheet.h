// The "Title Cards" sheet (TitleCardsES): the seizure warning with its confirm prompt, the
// publisher, runtime-maker and studio cards, then the change to "Main Menu".
#pragma once

#include <cstdint>

class Frames;

// Layer ids of "Title Cards", back to front.
constexpr int32_t layer_Qelmut = 0;          // studio card
constexpr int32_t layer_Layer_0 = 1;         // scanlines and the autosave notice
constexpr int32_t layer_KV8 = 2;             // runtime maker's card
constexpr int32_t layer_Hastrune = 3;        // publisher's card
constexpr int32_t layer_SeizureWarning = 4;  // warning and language screen

// The sheet's event state: trigger-once slots hold the tick count of their last evaluation,
// the every-0.2-seconds slot the layout time (seconds) of its last firing.
struct TitleCardsEventState {
    int32_t once_dev_menu = -2;
    int32_t once_sequence_start = -2;
    int32_t once_studio_first_tick = -2;
    double jitter_last = -9999999.0;
    double jitter_interval = 0.2;  // seconds
};

TitleCardsEventState& title_cards_state();
// Puts the state back to its starting values (the sheet's include routine).
void title_cards_reset_event_state(Frames& f);

// The sheet's body and its handler wrapper's body.
void sheet_TitleCardsES_body(Frames& f);
// ButtonType from the name of pad 1.
void titlecards_detect_controller(Frames& f);

// Start-of-layout blocks, in dispatch order.
void start_of_layout_TitleCards_events(Frames& f);
void start_of_layout_TitleCards_language(Frames& f);

// Start-of-tick block of the storage pass: the saved profile ("ProfileData") arrived; it
// replaces the settings and is applied.
void tick_start_TitleCardsES_profile_loaded(Frames& f);
// Display mode, music and sound mutes, resolution, then the language file of the settings.
void TitleCardsES_apply_profile(Frames& f);
void TitleCardsES_load_language_file(Frames& f);

// Tick-begin blocks: group 2 (any key; shared by every sheet with keyboard control), group 3
// (fixed keys), group 4 (the bound confirm key; shared with 4-Boss and Credits).
void tick_begin_Global_any_key(Frames& f);
void tick_begin_TitleCardsES_dev_menu_key(Frames& f);
void tick_begin_TitleCardsES_fullscreen_key(Frames& f);
void tick_begin_TitleCardsES_return_key(Frames& f);
void tick_begin_TitleCardsES_confirm(Frames& f);

// The fullscreen toggle a 0.001 s wait runs after F11 (shared with the Global sheet).
void fullscreen_toggle_wait(Frames& f);

// The TitleCards part of the confirm function: dismisses the seizure warning.
void on_function_confirm_TitleCardsES(Frames& f);

// Wait continuations of the card sequence, in the order they run.
void title_glyphs_show(Frames& f);
void title_warning_timeout(Frames& f);
void titlecards_publisher_sound(Frames& f);
void titlecards_runtime_card(Frames& f);
void titlecards_studio_card_on(Frames& f);
void titlecards_studio_glitch(Frames& f);
void titlecards_studio_logo_full(Frames& f);
void titlecards_studio_end(Frames& f);
void titlecards_to_main_menu(Frames& f);
