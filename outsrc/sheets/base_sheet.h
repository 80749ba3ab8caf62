// The `Base` sheet: no events of its own but one start-of-layout block, which copies the player's
// options from `Settings` into the running game.
#pragma once

class Frames;

// Screen shake, display mode, display scale and the music and sound mutes, from the non-empty
// `Settings`; nothing while `Settings` is empty. Run first at every layout start that includes
// `Base`.
void start_of_layout_Base_apply_settings(Frames& f);
