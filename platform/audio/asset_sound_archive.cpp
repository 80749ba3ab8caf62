#include "platform/audio/asset_sound_archive.h"

#include <algorithm>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"

namespace {

// A File on the archive, seen through a window [base, base + size).
class FileWindow final : public ByteSource {
public:
  FileWindow(uint64_t base, uint64_t size) : base_(base), size_(size) {}
  bool open() {
    if (!open_assets(file_)) {
      return false;
    }
    uint64_t file_size = file_.size();
    size_ = base_ <= file_size ? std::min(size_, file_size - base_) : 0;
    return file_.seek(int64_t(std::min(base_, file_size)), 0);
  }
  size_t read(void* dst, size_t n) override {
    size_t take = size_t(std::min<uint64_t>(n, size_ - pos_));
    if (take == 0) {
      return 0;
    }
    size_t got = size_t(file_.read(dst, take));
    pos_ += got;
    return got;
  }
  bool seek(uint64_t pos) override {
    bool inside = pos <= size_;
    pos_ = std::min(pos, size_);
    file_.seek(int64_t(base_ + pos_), 0);
    return inside;
  }
  uint64_t tell() const override { return pos_; }
  uint64_t size() const override { return size_; }

private:
  File file_;
  uint64_t base_;
  uint64_t size_;
  uint64_t pos_ = 0;
};

SoundTable g_game_table;
AssetSoundArchive g_asset_archive;

}  // namespace

uint64_t AssetSoundArchive::sound_offset(uint32_t index) const {
  return asset_offset(index, kAssetSound);
}

uint64_t AssetSoundArchive::block_end() const { return asset_block_end(kAssetSound); }

std::unique_ptr<ByteSource> AssetSoundArchive::open_window(uint64_t offset, uint64_t size) const {
  auto w = std::make_unique<FileWindow>(offset, size);
  if (!w->open()) {
    return nullptr;
  }
  return w;
}

void set_game_sound_table(const SoundTable& table) { g_game_table = table; }

const SoundTable& game_sound_table() { return g_game_table; }

SoundBankSource game_sound_bank_source() {
  return SoundBankSource{g_game_table, &g_asset_archive};
}
