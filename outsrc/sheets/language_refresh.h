// What happens when a language file arrives (AJAX tag 2): the text dictionary takes the file and
// the texts that no sheet rewrites every tick follow it, in whichever of the Title Cards, Main
// Menu and Global sheets is included.
#pragma once

#include <cstdint>

class Frames;

constexpr uint32_t ajax_tag_language = 2;

// The completion handler of tag 2 (the AJAX hook calls it once per completed request).
void on_ajax_completed_language(Frames* f);
// Gives the AJAX extension the game's completion handlers (by tag) for the game state `f`.
void install_ajax_handlers(Frames& f);

// The refreshes, each on the texts it picks itself.
void titlecards_autosave_text(Frames& f);
void mainmenu_language_texts(Frames& f);
void global_language_texts(Frames& f);
