// The collision box every instance reaches through its collision pointer.
#pragma once

#include "runtime/collision/collision_base.h"
