// Fuzz target for what is read from the archive after its header check: the whole input is the
// archive file. The image block is read whole and every record decoded from it, some records again
// one by one from the file; the sound block is sliced into preloaded sounds and streamed windows
// and each is decoded. Sound rows come from the header's own entries (size = the entry's length),
// so offsets, lengths and block ends disagree only as the input makes them.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/asset_sound_archive.h"
#include "platform/audio/media.h"
#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "platform/images/image_bank.h"

namespace {

constexpr uint32_t kRows = 8;

uint32_t u32_at(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

void drain(Decoder& d) {
  std::vector<int16_t> buf(4096);
  for (int i = 0; i < 64 && d.read(buf.data(), uint32_t(buf.size())) > 0; ++i) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // "./Assets.dat" is relative: work in a folder of our own.
  std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static std::string folder = base + "/fuzz_archive_XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::FILE* f = std::fopen("Assets.dat.new", "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  std::rename("Assets.dat.new", "Assets.dat");
  unmap_mapped_files_for_fuzzing();  // nothing of the last run reads the old mapping any more
  forget_asset_archive_for_tests();
  if (!check_asset_archive(kAssetArchiveName, nullptr)) return 0;

  render::set_image_source(nullptr);
  render::preload_image_bank();
  render::reset_image_bank();
  for (uint32_t id : {0u, 1u, 2u, 10255u}) render::get_image(id);  // one by one from the file
  render::reset_image_bank();
  render::set_image_source(nullptr);  // closes the image file on the mapping

  SoundRow rows[kRows] = {};
  const char* names[kRows] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  for (uint32_t i = 0; i < kRows; ++i) {
    // Entry i of the sound table: (offset, length) after the 10256 image entries.
    const uint8_t* entry = data + (10256 + i) * 8;
    uint32_t offset = u32_at(entry), length = u32_at(entry + 4);
    uint8_t first = offset < size ? data[offset] : 0;
    rows[i] = {uint8_t(first == 'O' ? kSoundFormatOgg : kSoundFormatWav), 2, 0, 44100,
               std::min<uint32_t>(length, 1 << 16), length};
  }
  AssetSoundArchive archive;
  {
    Media media;
    media.output_mode = AudioOutputMode::manual;
    media.load_sound_bank({SoundTable{rows, names}, &archive, 1 << 17});  // the first rows preloaded
    media.shutdown();
  }
  for (uint32_t i = 0; i < kRows; ++i) {
    auto d = open_sound_decoder(archive.open_window(archive.sound_offset(i), rows[i].size), rows[i].format,
                                rows[i].size);
    if (d) drain(*d);
  }
  return 0;
}
