// The game's sound table: 267 rows in ascending order of length and their lower-case names, the
// row number being the sound index. The rows are generated data (sound_table.inc).
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/sound.h"

namespace game_sounds {

constexpr uint32_t kSoundCount = 267;

std::span<const SoundRow> rows();
std::span<const char* const> names();
// Both, as the sound bank takes them (set_game_sound_table).
SoundTable table();

}  // namespace game_sounds
