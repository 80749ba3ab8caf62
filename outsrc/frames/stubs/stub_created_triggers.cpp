// Stand-in for the On created triggers of the sheets not built yet: each opens the trigger scope
// (the nesting depth is raised and put back) and runs no events. A trigger leaves this file when
// the sheet that handles it lands. Each records its name, as the other stand-ins do, so that
// tests see which triggers a layout ran and in what order.
#include "outsrc/frames/stubs/stand_in.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/trigger_core.h"

#define STAND_IN_CREATED_TRIGGER(name)                      \
    void on_created_##name(Frames& f) {                     \
        TriggerScope scope(f);                              \
        stand_in_calls().emplace_back("on_created_" #name); \
    }
CREATED_TRIGGER_TABLE(STAND_IN_CREATED_TRIGGER)
#undef STAND_IN_CREATED_TRIGGER
