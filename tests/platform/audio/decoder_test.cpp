#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_support.h"
#include "platform/audio/decoder.h"

using namespace audio_test;

namespace {

std::vector<int16_t> read_all(Decoder& d, uint32_t chunk = 1000) {
  std::vector<int16_t> out;
  std::vector<int16_t> buf(chunk);
  for (;;) {
    uint32_t got = d.read(buf.data(), chunk);
    if (got == 0) {
      break;
    }
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  return out;
}

TEST(WavDecoder, DecodesSoxMadeStereoFileSampleForSample) {
  auto bytes = read_file(testdata_path("stereo_ramp_44100.wav"));
  ASSERT_FALSE(bytes.empty());
  WavMemoryDecoder d(bytes.data(), bytes.size());
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.sample_rate, 44100u);
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.length, 1000u);
  // Odd chunk sizes split frames: the read still hands out whole frames.
  auto pcm = read_all(d, 333);
  ASSERT_EQ(pcm.size(), 1000u);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(pcm[2 * i], i * 64 - 16000) << i;
    ASSERT_EQ(pcm[2 * i + 1], 16000 - i * 64) << i;
  }
}

TEST(WavDecoder, DecodesMono22050FileFromAStream) {
  auto bytes = read_file(testdata_path("mono_ramp_22050.wav"));
  auto file = std::make_unique<MemorySource>(bytes.data(), bytes.size());
  auto d = open_sound_decoder(std::move(file), kSoundFormatWav, bytes.size());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->sample_rate, 22050u);
  EXPECT_EQ(d->channels, 1);
  auto pcm = read_all(*d);
  ASSERT_EQ(pcm.size(), 400u);
  EXPECT_EQ(pcm[0], -16000);
  EXPECT_EQ(pcm[399], 399 * 80 - 16000);
}

TEST(WavDecoder, SkipsListAndOddSizedChunksWithTheirPadByte) {
  WavFormat format{1, 1, 44100};
  std::vector<int16_t> pcm = {100, -200, 300};
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "LIST", std::vector<uint8_t>(13, 'x'));  // odd: a pad byte follows
  put_chunk(chunks, "fmt ", fmt_body(format));
  put_chunk(chunks, "junk", std::vector<uint8_t>(3, 0xFF));
  put_chunk(chunks, "data", pcm_bytes(pcm));
  auto bytes = riff(chunks);
  WavMemoryDecoder d(bytes.data(), bytes.size());
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(read_all(d), pcm);
}

TEST(WavDecoder, AcceptsAnExtendedFormatChunk) {
  WavFormat format{1, 2, 44100};
  auto fmt = fmt_body(format);
  fmt.insert(fmt.end(), {0, 0});  // cbSize: 18-byte fmt chunk
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "fmt ", fmt);
  put_chunk(chunks, "data", pcm_bytes({1, 2, 3, 4}));
  auto bytes = riff(chunks);
  WavMemoryDecoder d(bytes.data(), bytes.size());
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(read_all(d), (std::vector<int16_t>{1, 2, 3, 4}));
}

struct RefusedWav {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* line;
};

std::vector<uint8_t> with_fmt(WavFormat format) { return make_wav(format, {1, 2, 3, 4}); }

std::vector<uint8_t> data_before_fmt() {
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "data", pcm_bytes({1, 2}));
  put_chunk(chunks, "fmt ", fmt_body(WavFormat{}));
  return riff(chunks);
}

TEST(WavDecoder, RefusesBadHeadersWithTheirLogLine) {
  auto not_riff = with_fmt(WavFormat{});
  not_riff[0] = 'X';
  auto not_wave = with_fmt(WavFormat{});
  not_wave[8] = 'X';
  const RefusedWav cases[] = {
      {"not RIFF", not_riff, "WAV: Invalid header\n"},
      {"not WAVE", not_wave, "WAV: Invalid header\n"},
      {"too short", {'R', 'I', 'F', 'F'}, "WAV: Invalid header\n"},
      {"ADPCM", with_fmt(WavFormat{2, 2, 44100}), "WAV: Invalid type\n"},
      {"8-bit", with_fmt(WavFormat{1, 1, 44100, 1, 8}), "WAV: Invalid sample size\n"},
      {"block align 0", with_fmt(WavFormat{1, 2, 44100, 0xFFFF, 16}), "WAV: Invalid blockalign\n"},
      {"inconsistent block align", with_fmt(WavFormat{1, 2, 44100, 2, 16}),
       "WAV: Invalid blockalign\n"},
      {"no channels", with_fmt(WavFormat{1, 0, 44100, 2, 16}), "WAV: Invalid channel count\n"},
      {"six channels", with_fmt(WavFormat{1, 6, 44100, 12, 16}), "WAV: Invalid channel count\n"},
      {"data before fmt", data_before_fmt(), "WAV: Invalid sample size\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto bytes = c.bytes;
    if (std::string(c.name) == "block align 0") {
      bytes[32] = bytes[33] = 0;  // block align field of the fmt chunk
    }
    auto d = open_sound_decoder(std::make_unique<MemorySource>(bytes.data(), bytes.size()),
                                kSoundFormatWav, bytes.size());
    EXPECT_FALSE(d);
    EXPECT_TRUE(LogCapture::has(c.line));
    EXPECT_TRUE(LogCapture::has("Could not load sound\n"));
  }
}

TEST(WavDecoder, DataChunkLongerThanTheFileIsCutToWholeFrames) {
  auto bytes = make_wav(WavFormat{1, 2, 44100}, {1, 2, 3, 4, 5, 6});
  bytes.pop_back();  // half a sample missing at the end
  WavMemoryDecoder d(bytes.data(), bytes.size());
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.length, 4u);
  EXPECT_EQ(read_all(d), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(WavDecoder, SeeksByTimeAndBySamplesWithinTheData) {
  auto pcm = make_pcm(100, 2, [](uint32_t i, uint32_t c) { return int(i * 2 + c); });
  auto bytes = make_wav(WavFormat{1, 2, 100}, pcm);
  WavMemoryDecoder d(bytes.data(), bytes.size());
  int16_t buf[2];
  d.seek_seconds(0.5);
  ASSERT_EQ(d.read(buf, 2), 2u);
  EXPECT_EQ(buf[0], 100);
  d.seek_samples(10);
  ASSERT_EQ(d.read(buf, 2), 2u);
  EXPECT_EQ(buf[0], 10);
  d.seek_samples(11);  // mid-frame: held to the frame start
  ASSERT_EQ(d.read(buf, 2), 2u);
  EXPECT_EQ(buf[0], 10);
  d.seek_seconds(5.0);  // past the end
  EXPECT_EQ(d.read(buf, 2), 0u);
  d.seek_seconds(-1.0);
  ASSERT_EQ(d.read(buf, 2), 2u);
  EXPECT_EQ(buf[0], 0);
}

// Frequency of the left channel estimated from its rising zero crossings.
double estimated_frequency(const std::vector<int16_t>& pcm, uint32_t channels, double rate) {
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = channels; i < pcm.size(); i += channels) {
    if (pcm[i - channels] < 0 && pcm[i] >= 0) {
      if (crossings == 0) {
        first = i / channels;
      }
      last = i / channels;
      ++crossings;
    }
  }
  return crossings > 1 ? (crossings - 1) * rate / double(last - first) : 0.0;
}

TEST(OggDecoder, DecodesAShortStereoTone) {
  auto bytes = read_file(testdata_path("tone_1000hz_stereo.ogg"));
  OggDecoder d(bytes.data(), bytes.size());
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.sample_rate, 44100u);
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.length, 0u);
  d.compute_length();
  EXPECT_EQ(d.length, 2u * 11025);
  std::vector<int16_t> pcm(d.length);
  EXPECT_EQ(d.read(pcm.data(), uint32_t(pcm.size())), d.length);
  EXPECT_NEAR(estimated_frequency(pcm, 2, 44100), 1000.0, 5.0);
  int peak = 0;
  for (int16_t v : pcm) {
    peak = std::max(peak, std::abs(int(v)));
  }
  EXPECT_NEAR(peak, 16384, 1500);  // a sine at half scale
}

TEST(OggDecoder, SixChannelsDecodeAsTwo) {
  auto bytes = read_file(testdata_path("six_channels.ogg"));
  auto d = open_sound_decoder(std::make_unique<MemorySource>(bytes.data(), bytes.size()),
                              kSoundFormatOgg, bytes.size());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->channels, 2);
  d->compute_length();
  EXPECT_EQ(d->length, 2u * 4410);
  std::vector<int16_t> pcm(d->length);
  EXPECT_EQ(d->read(pcm.data(), uint32_t(pcm.size())), d->length);
  EXPECT_NEAR(estimated_frequency(pcm, 2, 44100), 500.0, 25.0);  // a low-quality encoding
}

TEST(OggDecoder, SeekLandsOnTheRequestedFrame) {
  auto bytes = read_file(testdata_path("tone_1000hz_stereo.ogg"));
  OggDecoder whole(bytes.data(), bytes.size());
  std::vector<int16_t> all(2 * 11025);
  whole.read(all.data(), uint32_t(all.size()));
  OggDecoder d(bytes.data(), bytes.size());
  d.seek_seconds(0.1);  // frame 4410
  int16_t buf[8];
  ASSERT_EQ(d.read(buf, 8), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(buf[i], all[2 * 4410 + i], 2) << i;
  }
}

TEST(OggDecoder, UnreadableDataLogsTheErrorAndStaysClosed) {
  LogCapture log;
  std::vector<uint8_t> junk(200, 0x55);
  OggDecoder d(junk.data(), junk.size());
  EXPECT_FALSE(d.opened());
  EXPECT_TRUE(LogCapture::has_prefix("stb_vorbis_open_memory failed: "));
  int16_t buf[4];
  EXPECT_EQ(d.read(buf, 4), 0u);
  d.seek_seconds(1.0);  // harmless on a closed decoder

  LogCapture::clear();
  MemorySource empty(nullptr, 0);
  auto s = open_sound_decoder(std::make_unique<MemorySource>(nullptr, 0), kSoundFormatOgg, 100);
  EXPECT_FALSE(s);
  EXPECT_TRUE(LogCapture::has("stb_vorbis_open_file_section failed: 10\n"));
  EXPECT_TRUE(LogCapture::has("Could not load sound\n"));
}

// A 96-byte stream whose header pages end inside the comment list (once a crash of the decoder),
// and every shorter cut of it: refused or silent, logged, read through both paths.
TEST(OggDecoder, DamagedHeaderPagesAreRefusedWithoutCrashing) {
  auto bytes = read_file(testdata_path("damaged_comment_header.ogg"));
  ASSERT_EQ(bytes.size(), 96u);
  for (size_t n = bytes.size(); n > 0; --n) {
    SCOPED_TRACE(n);
    LogCapture log;
    std::unique_ptr<uint8_t[]> exact(new uint8_t[n]);
    std::copy(bytes.begin(), bytes.begin() + long(n), exact.get());
    OggDecoder d(exact.get(), n);
    EXPECT_FALSE(d.opened());
    EXPECT_TRUE(LogCapture::has_prefix("stb_vorbis_open_memory failed: "));
    int16_t buf[64];
    EXPECT_EQ(d.read(buf, 64), 0u);
    EXPECT_FALSE(open_sound_decoder(std::make_unique<MemorySource>(exact.get(), n), kSoundFormatOgg, n));
    EXPECT_TRUE(LogCapture::has("Could not load sound\n"));
  }
}

TEST(SoundDecoder, UnknownFormatGivesNone) {
  auto bytes = make_wav(WavFormat{}, {1, 2});
  EXPECT_FALSE(open_sound_decoder(std::make_unique<MemorySource>(bytes.data(), bytes.size()), 7,
                                  bytes.size()));
}

}  // namespace
