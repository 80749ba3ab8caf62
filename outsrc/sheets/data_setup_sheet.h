// The "DataSetup" sheet: its one start-of-layout block gives the global dictionaries their
// default keys, adding only what is missing, and widens the glyphs of the menu fonts.
#pragma once

class Frames;
class SpriteFont;

// The block, run second at every layout start that includes DataSetup: its sections below, in
// this order.
void start_of_layout_DataSetup(Frames& f);
// The 46 option, binding and save-slot summary defaults of `Settings`.
void data_setup_settings_defaults(Frames& f);
// The `SaveDictionary` defaults: 13 progress counters, then three par times per medal level (the
// pars of 1-1 and 1-2 written every time, the others only when missing), then three prizes per
// level.
void data_setup_save_defaults(Frames& f);
// The glyph widths of every `MenuText`, then of every `UIText` instance of the new layout.
void data_setup_glyph_widths(Frames& f);

// Ten width rows on one font instance; a glyph the font lacks is skipped.
void set_glyph_widths_MenuText(Frames& f, SpriteFont& font);
void set_glyph_widths_UIText(Frames& f, SpriteFont& font);
// Its third section: the English interface texts of `TextDictionary`, with the sticker names
// (data_setup_sticker_names) run between the interface words and the control names.
void data_setup_interface_texts(Frames& f);
void data_setup_sticker_names(Frames& f);
