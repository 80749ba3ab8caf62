// Stand-in for the layout initialisers of the sticker-book pages, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(Sb1)
STAND_IN_LAYOUT(Sb2)
STAND_IN_LAYOUT(Sb3)
STAND_IN_LAYOUT(Sb4)
STAND_IN_LAYOUT(Sb5)
STAND_IN_LAYOUT(Sb6)
STAND_IN_LAYOUT(Sb7)
STAND_IN_LAYOUT(Sb8)
STAND_IN_LAYOUT(Sb9)
STAND_IN_LAYOUT(Sb10)
STAND_IN_LAYOUT(Sb11)
STAND_IN_LAYOUT(Sb12)
STAND_IN_LAYOUT(Sb13)
STAND_IN_LAYOUT(Sb14)
STAND_IN_LAYOUT(Sb15)
STAND_IN_LAYOUT(Sb16)
