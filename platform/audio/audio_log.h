// Log lines of the audio engine. Every line goes to one sink (the debug log by default); tests
// install their own sink to read the lines back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using AudioLogSink = void (*)(std::string_view line);

// Replaces the sink; nullptr restores the default. The sink may be called from any audio thread.
void set_audio_log_sink(AudioLogSink sink);

// One line built from text and values, written when it goes out of scope. Numbers are written as
// the debug log writes them: integers in decimal, floating point widened to double and written as
// the shortest round-trip digits.
class AudioLine {
public:
  AudioLine() = default;
  AudioLine(const AudioLine&) = delete;
  AudioLine& operator=(const AudioLine&) = delete;
  ~AudioLine();

  AudioLine& operator<<(std::string_view text);
  AudioLine& operator<<(const char* text) { return *this << std::string_view(text); }
  AudioLine& operator<<(const std::string& text) { return *this << std::string_view(text); }
  AudioLine& operator<<(int64_t v);
  AudioLine& operator<<(uint64_t v);
  AudioLine& operator<<(int v) { return *this << int64_t(v); }
  AudioLine& operator<<(unsigned v) { return *this << uint64_t(v); }
  AudioLine& operator<<(long long v) { return *this << int64_t(v); }
  AudioLine& operator<<(unsigned long long v) { return *this << uint64_t(v); }
  AudioLine& operator<<(double v);
  AudioLine& operator<<(float v);
  AudioLine& operator<<(bool v);

  // A message that already ends in its own line feed is written as it stands.
  void raw() { raw_ = true; }

private:
  std::string text_;
  bool raw_ = false;
};
