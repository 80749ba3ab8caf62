// Stand-in storage of the generated game state's trigger fields, only while the generated state
// is not in the tree.
#include "outsrc/sheets/stand_in_frame_state.h"

#if !__has_include("outsrc/frames/frame_state.h")
TriggerFrameState& frame_state(Frames&) {
    static TriggerFrameState state;
    return state;
}
#endif
