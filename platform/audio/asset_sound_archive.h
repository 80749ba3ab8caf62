// The sound block of the asset archive "./Assets.dat" as the sound bank reads it: each stream
// gets a File of its own, bounded to its sound's bytes.
#pragma once

#include "platform/audio/byte_source.h"
#include "platform/audio/sound.h"

class AssetSoundArchive final : public SoundArchive {
public:
  uint64_t sound_offset(uint32_t index) const override;
  uint64_t block_end() const override;
  std::unique_ptr<ByteSource> open_window(uint64_t offset, uint64_t size) const override;
};

// The game's sound table (rows and names); set by the game before the bank is loaded.
void set_game_sound_table(const SoundTable& table);
const SoundTable& game_sound_table();

// The game's bank: its table over the asset archive, with the full preload budget.
SoundBankSource game_sound_bank_source();
