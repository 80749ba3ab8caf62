// The sound bank read from a real "./Assets.dat" made by our archive writer.
#include "media_fixture.h"

#include "platform/audio/asset_sound_archive.h"
#include "platform/files/asset_archive.h"
#include "support/scratch_folder.h"
#include "tools/archive_writer/archive_writer.h"

using namespace audio_test;

namespace {

void save(const std::vector<uint8_t>& bytes) {
  std::ofstream("Assets.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class BankFromArchive : public testing::Test {
protected:
  void SetUp() override { forget_asset_archive_for_tests(); }
  void TearDown() override {
    media.shutdown();
    forget_asset_archive_for_tests();
  }
  std::vector<float> mix(uint32_t frames) {
    std::vector<float> out(frames * 2);
    mix_output(out.data(), frames * 8);
    return out;
  }
  void load(const std::vector<SoundRow>& rows, uint64_t budget) {
    rows_ = rows;
    SoundBankSource source = {SoundTable{rows_, names_}, &archive_, budget};
    media.output_mode = AudioOutputMode::manual;
    media.load_sound_bank(source);
    media.master_volume_db = 0;
    media.update_master_gain();
  }

  ScratchFolder folder;
  LogCapture log;
  Media media;

private:
  std::vector<SoundRow> rows_;
  const char* names_[3] = {"click", "hum", "theme"};
  AssetSoundArchive archive_;
};

TEST_F(BankFromArchive, PreloadsAndStreamsFromTheAssetArchive) {
  auto click = make_pcm(50, 1, [](uint32_t i, uint32_t) { return int(i * 300); });
  auto hum = make_pcm(300, 2, [](uint32_t i, uint32_t c) { return int(i * 10 + c); });
  auto theme = make_pcm(90000, 1, [](uint32_t i, uint32_t) { return int(i % 20000) - 10000; });
  archive_writer::ArchiveWriter writer;
  auto w0 = make_wav(WavFormat{1, 1, 44100}, click);
  auto w1 = make_wav(WavFormat{1, 2, 44100}, hum);
  auto w2 = make_wav(WavFormat{1, 1, 44100}, theme);
  writer.set_sound(0, w0);
  writer.set_sound(1, w1);
  writer.set_sound(2, w2);
  save(writer.build());
  load({{1, 1, 0, 44100, 50, uint32_t(w0.size())},
        {1, 2, 0, 44100, 600, uint32_t(w1.size())},
        {1, 1, 0, 44100, 90000, uint32_t(w2.size())}},
       4000);  // the theme is streamed
  ASSERT_TRUE(dynamic_cast<PreloadedSound*>(media.sounds[1].get()));
  ASSERT_TRUE(dynamic_cast<StreamedSound*>(media.sounds[2].get()));

  media.play_by_name("Hum", false, false, 0, "", 0);
  media.play_by_name("theme", false, false, 0, "", 0);
  media.update(0);
  while (stream_pass()) {
  }
  auto out = mix(300);
  for (uint32_t i = 0; i < 300; ++i) {
    float theme_v = float(theme[i]) * kScale;
    ASSERT_EQ(out[2 * i], float(hum[2 * i]) * kScale + theme_v) << i;
    ASSERT_EQ(out[2 * i + 1], float(hum[2 * i + 1]) * kScale + theme_v) << i;
  }
}

TEST_F(BankFromArchive, MissingArchiveLeavesEverySoundSilent) {
  load({{1, 1, 0, 44100, 50, 100}, {1, 2, 0, 44100, 600, 100}, {2, 2, 0, 44100, 90000, 100}},
       4000);
  for (const char* name : {"click", "theme"}) {
    SCOPED_TRACE(name);
    LogCapture::clear();
    ASSERT_GE(media.play_by_name(name, false, true, 0, name, 0), 0);
    media.update(0);
    while (stream_pass()) {
    }
    EXPECT_EQ(mix(64), std::vector<float>(128, 0.0f));
    media.update(0);
    EXPECT_TRUE(media.has_tag_ended(name));
  }
}

// A damaged Ogg Vorbis sound in the archive, preloaded and streamed: silent, logged, game goes on.
TEST_F(BankFromArchive, DamagedOggSoundIsSilentAndLogged) {
  auto bad = read_file(testdata_path("damaged_comment_header.ogg"));
  auto hum = make_wav(WavFormat{1, 2, 44100}, make_pcm(300, 2, [](uint32_t, uint32_t) { return 100; }));
  archive_writer::ArchiveWriter writer;
  writer.set_sound(0, bad);
  writer.set_sound(1, hum);
  writer.set_sound(2, bad);
  save(writer.build());
  load({{2, 2, 0, 44100, 50, uint32_t(bad.size())},
        {1, 2, 0, 44100, 600, uint32_t(hum.size())},
        {2, 2, 0, 44100, 90000, uint32_t(bad.size())}},
       4000);
  EXPECT_TRUE(LogCapture::has_prefix("stb_vorbis_open_memory failed: "));
  for (const char* name : {"click", "theme"}) {
    SCOPED_TRACE(name);
    ASSERT_GE(media.play_by_name(name, false, true, 0, name, 0), 0);
    media.update(0);
    while (stream_pass()) {
    }
    EXPECT_EQ(mix(64), std::vector<float>(128, 0.0f));
    media.update(0);
    EXPECT_TRUE(media.has_tag_ended(name));
  }
  EXPECT_TRUE(LogCapture::has_prefix("stb_vorbis_open_file_section failed: "));
  media.play_by_name("hum", false, false, 0, "", 0);
  media.update(0);
  EXPECT_EQ(mix(4)[0], 100 * kScale);
}

// An Ogg stream whose last page claims 2^31 frames (its checksum made good) is preloaded as the
// quarter second it holds, in memory of about that size, not the 8 GiB its claim would take.
TEST_F(BankFromArchive, OggClaimingMoreThanItHoldsIsPreloadedAsWhatItDecodes) {
  auto lying = read_file(testdata_path("tone_claiming_2g_frames.ogg"));
  archive_writer::ArchiveWriter writer;
  writer.set_sound(0, lying);
  save(writer.build());
  load({{2, 2, 0, 44100, 2 * 11025, uint32_t(lying.size())}}, 1 << 20);
  auto* sound = dynamic_cast<PreloadedSound*>(media.sounds[0].get());
  ASSERT_TRUE(sound);
  // The quarter second and the rest of its last block, which the false claim no longer trims.
  EXPECT_GE(sound->count, 2u * 11025);
  EXPECT_LE(sound->count, 2u * 11025 + 2 * 2048);
  EXPECT_LE(sound->pcm.capacity(), 32 * lying.size());
}

}  // namespace
