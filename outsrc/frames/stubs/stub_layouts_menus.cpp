// Stand-in for the layout initialisers of the menu, HUD and small layouts, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(Title_Cards)
STAND_IN_LAYOUT(Main_Menu)
STAND_IN_LAYOUT(HUD)
STAND_IN_LAYOUT(Empty_W1)
STAND_IN_LAYOUT(Empty_W2)
STAND_IN_LAYOUT(Empty_W3)
STAND_IN_LAYOUT(Empty_W4)
STAND_IN_LAYOUT(DevMenu)
STAND_IN_LAYOUT(Test_Stage)
STAND_IN_LAYOUT(Animation_Test)
STAND_IN_LAYOUT(Credits)
STAND_IN_LAYOUT(DemoEnd)
