// Small operations the layout initialisers and the sheets share on layers and layer names.
#pragma once

#include <cstdint>

class Frames;
class FrameObject;
class Layer;
class RuntimeString;

// Gives the layer vector of an emptied frame exactly n layers (each as Layer's constructor
// leaves it, numbered by position). On a vector that still has layers, growing keeps them and
// shrinking drops only trailing layers that hold no instance.
void layers_resize(Frames& f, uint32_t n);
// The target takes over the source's text (a long text's storage without copying); the source is
// left the empty string. With target and source the same string the string ends up empty.
void string_move_assign(RuntimeString& target, RuntimeString& source);

// The layer at that index of the current layout; the null layer for the missing-layer index
// 0xffff and for any other index outside the layout's layers.
Layer& layer_by_index(Frames& f, int32_t index);
// Drawn as far as the instance's own flags go: the visible bit (0x1) and the layer-visible bit
// (0x1000) are both set.
bool instance_visible_on_layer(const FrameObject& instance);
// The layer's opacity from a percentage, held to 0..1.
void layer_set_opacity(Layer& layer, float percent);
