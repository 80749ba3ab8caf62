#include "platform/audio/byte_source.h"

#include <algorithm>
#include <cstring>

size_t MemorySource::read(void* dst, size_t n) {
  size_t take = std::min(n, size_ - pos_);
  if (take) {
    std::memcpy(dst, data_ + pos_, take);
  }
  pos_ += take;
  return take;
}

bool MemorySource::seek(uint64_t pos) {
  if (pos > size_) {
    pos_ = size_;
    return false;
  }
  pos_ = size_t(pos);
  return true;
}
