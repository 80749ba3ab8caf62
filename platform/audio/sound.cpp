#include "platform/audio/sound.h"

Sample* PreloadedSound::create_sample() const {
  MemorySample* s = alloc_memory_sample();
  if (!s) {
    return nullptr;
  }
  s->sound = this;
  s->data = const_cast<int16_t*>(pcm.data());  // the mixer only reads it
  s->buffer_length = count;
  s->length = count;
  s->sample_rate = sample_rate;
  s->channels = channels;
  s->update_step();
  s->alive.store(true, std::memory_order_release);
  return s;
}

Sample* StreamedSound::create_sample() const {
  StreamSample* s = alloc_stream_sample();
  if (!s) {
    return nullptr;
  }
  s->format = format;
  s->size = size;
  s->archive_offset = archive_offset;
  s->archive = archive;
  s->sample_rate = sample_rate;
  s->channels = channels;
  s->length = length;
  s->init_stream();
  s->alive.store(true, std::memory_order_release);
  return s;
}

uint32_t preload_count(std::span<const SoundRow> rows, uint64_t budget) {
  uint64_t sum = 0;
  uint32_t n = 0;
  for (const SoundRow& row : rows) {
    sum += uint64_t(row.length) * 2;
    if (sum >= budget) {
      break;
    }
    ++n;
  }
  return n;
}
