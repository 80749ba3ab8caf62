// Empty entries of the "3_4ES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/sheets/sheet_runs.h"

// The included sheets run at their places; the events after them are not written yet.
void sheet_3_4ES_body(Frames& f) { sheet_Global_run(f); }
void start_of_layout_3_4ES_events(Frames&) {}
void anim_finished_3_4ES_CyclopsFace_1(Frames&, SpriteObject&) {}
void anim_finished_3_4ES_CyclopsFace_2(Frames&, SpriteObject&) {}
void anim_finished_3_4ES_CyclopsFace_3(Frames&, SpriteObject&) {}
void anim_finished_3_4ES_CyclopsHead_1(Frames&, SpriteObject&) {}
