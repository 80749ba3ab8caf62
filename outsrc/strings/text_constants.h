// The game's text constants: one global RuntimeString per distinct text the game code uses,
// built before main and never modified. Nothing may read them during static initialisation.
#pragma once

#include <cstdint>

#include "runtime/text/runtime_string.h"

#define TEXT_CONSTANT(name, bytes) extern RuntimeString name;
#include "outsrc/strings/text_constants_1.inc"
#include "outsrc/strings/text_constants_2.inc"
#undef TEXT_CONSTANT

// One row per constant, in initialisation order, for checks and tools.
struct TextConstantEntry {
    const char* name;
    const RuntimeString* value;
    uint32_t length;  // bytes of the text as written in the table
};

extern const TextConstantEntry text_constants_first[];
extern const uint32_t text_constants_first_count;   // 2000
extern const TextConstantEntry text_constants_second[];
extern const uint32_t text_constants_second_count;  // 690

// Builds one constant: resize to the byte length, then copy the bytes in.
RuntimeString make_text_constant(const char* bytes, uint32_t length);
