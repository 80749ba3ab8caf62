// Object type 525: the number read-out (number_text_configs.cpp).
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/text_configs.h"

extern const TextType number_text_type;
extern const TextConfig number_text_config;
constexpr uint32_t number_text_font_image = 3027;

SpriteFont* construct_NumberText_1(void* slot, double x, double y);
