// Body entry 34: the player controller runs only while the game runs (time scale not 0).
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global_groups.h"

void Global_player_controller_gate(Frames& f) {
    if (game_running()) Global_player_controller(f);
}
