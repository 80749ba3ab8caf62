// Stand-in storage of the generated game state's trigger fields; deleted with its header.
#include "outsrc/sheets/stand_in_frame_state.h"

TriggerFrameState& frame_state(Frames&) {
    static TriggerFrameState state;
    return state;
}
