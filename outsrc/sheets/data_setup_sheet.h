// The "DataSetup" sheet: its one start-of-layout block gives the global dictionaries their
// default keys, adding only what is missing.
#pragma once

class Frames;

// The block, run second at every layout start that includes DataSetup.
void start_of_layout_DataSetup(Frames& f);
// Its first section: the 46 option, binding and save-slot summary defaults of `Settings`.
void data_setup_settings_defaults(Frames& f);
// Its third section: the English interface texts of `TextDictionary`, with the sticker names
// (data_setup_sticker_names) run between the interface words and the control names.
void data_setup_interface_texts(Frames& f);
void data_setup_sticker_names(Frames& f);
