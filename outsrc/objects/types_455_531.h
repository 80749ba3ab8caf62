// Configurations of object types 455 to 531 built as sprite rows: their rows and type infos are
// declared with the other row-built types (sprite_configs.h); the bitmap-font texts of this
// range are in menu_text.h, debug_text.h and number_text.h.
#pragma once

#include "outsrc/objects/sprite_configs.h"
