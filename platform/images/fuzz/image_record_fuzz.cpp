// libFuzzer target: one image record of any bytes is decoded or refused, never read past.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/images/image_bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  render::Image image;
  render::ImagePoint points[render::kImagePoints];
  image.points = points;
  render::decode_image_record(exact.get(), size, &image);
  return 0;
}
