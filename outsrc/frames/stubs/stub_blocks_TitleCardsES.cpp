// Empty entries of the "TitleCardsES" sheet that its content has not filled yet. Each is registered in
// a dispatcher table; the sheet's code defines it in its own file and drops its line here.
#include "outsrc/sheets/sheet_blocks.h"

void tick_TitleCardsES_2(Frames&) {}
