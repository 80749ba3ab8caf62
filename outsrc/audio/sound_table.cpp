#include "outsrc/audio/sound_table.h"

#include <iterator>

namespace game_sounds {
namespace {

constexpr SoundRow kRows[] = {
#define SOUND(format, channels, rate, length, size, name) {format, channels, 0, rate, length, size},
#include "outsrc/audio/sound_table.inc"
#undef SOUND
};

constexpr const char* kNames[] = {
#define SOUND(format, channels, rate, length, size, name) name,
#include "outsrc/audio/sound_table.inc"
#undef SOUND
};

static_assert(std::size(kRows) == kSoundCount);
static_assert(std::size(kNames) == kSoundCount);

}  // namespace

std::span<const SoundRow> rows() { return kRows; }
std::span<const char* const> names() { return kNames; }
SoundTable table() { return SoundTable{kRows, kNames}; }

}  // namespace game_sounds
