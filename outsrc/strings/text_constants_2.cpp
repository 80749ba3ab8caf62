// Second file of text constants: initialised in table order; destroyed in reverse at exit.
#include "outsrc/strings/text_constants.h"

#define TEXT_CONSTANT(name, bytes) RuntimeString name = make_text_constant(bytes, sizeof(bytes) - 1);
#include "outsrc/strings/text_constants_2.inc"
#undef TEXT_CONSTANT

#define TEXT_CONSTANT(name, bytes) {#name, &name, sizeof(bytes) - 1},
const TextConstantEntry text_constants_second[] = {
#include "outsrc/strings/text_constants_2.inc"
};
#undef TEXT_CONSTANT
const uint32_t text_constants_second_count = sizeof(text_constants_second) / sizeof(text_constants_second[0]);
