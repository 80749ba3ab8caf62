// The containers that level-like layouts link: the player group, the grapple pair and the
// sticker pair. Members are in child-slot order; a member the layout does not place is made by
// its configuration 1 in the layout's tail.
#pragma once

#include "outsrc/layouts/layout_builder.h"

// CameraFocus, QuimboPlayer, SpeedTimerEnd, QuimboBox, QuimboBox2.
extern const LayoutContainer container_player;
// GrappleChain, ObjectType82.
extern const LayoutContainer container_grapple;
// StickerImage, Sticker.
extern const LayoutContainer container_sticker;
