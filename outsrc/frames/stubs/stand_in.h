// Shared shape of the stand-ins for entry points whose code is not built yet. Each stand-in file
// holds the entry points of one unbuilt part of the game and is deleted when that part lands.
// Stand-ins record their names so tests can see which one ran and in what order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Frames;
class FrameObject;

// Names of the stand-ins called since the last clear, in call order.
std::vector<std::string>& stand_in_calls();

// A layout that does not exist yet: one plain layer, the layout start set-up, then the instances
// kept from the previous frame.
void stand_in_layout(Frames& f, const char* entry_name);
// A dictionary configuration that does not exist yet: a dictionary instance of `type_id`,
// kept between frames.
FrameObject* stand_in_dictionary(const char* entry_name, int32_t type_id, double x, double y);

#define STAND_IN_LAYOUT(id) \
    void layout_init_##id(Frames& f) { stand_in_layout(f, "layout_init_" #id); }
#define STAND_IN_OPERATION(entry) \
    void entry(Frames&) { stand_in_calls().emplace_back(#entry); }
