#include "platform/audio/audio_log.h"

#include <atomic>
#include <charconv>

#include "runtime/log/log.h"

namespace {

void default_sink(std::string_view line) {
  log_write(log_stream, line.data(), uint32_t(line.size()));
}

std::atomic<AudioLogSink> g_sink{nullptr};

}  // namespace

void set_audio_log_sink(AudioLogSink sink) {
  g_sink.store(sink, std::memory_order_release);
}

AudioLine::~AudioLine() {
  if (!raw_ && (text_.empty() || text_.back() != '\n')) {
    text_.push_back('\n');
  }
  AudioLogSink sink = g_sink.load(std::memory_order_acquire);
  (sink ? sink : default_sink)(text_);
}

AudioLine& AudioLine::operator<<(std::string_view text) {
  text_.append(text);
  return *this;
}

AudioLine& AudioLine::operator<<(int64_t v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
  return *this;
}

AudioLine& AudioLine::operator<<(uint64_t v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
  return *this;
}

AudioLine& AudioLine::operator<<(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
  return *this;
}

AudioLine& AudioLine::operator<<(float v) {
  // As the debug log writes a float: widened to double.
  return *this << double(v);
}

AudioLine& AudioLine::operator<<(bool v) {
  text_.append(v ? "true" : "false");
  return *this;
}
