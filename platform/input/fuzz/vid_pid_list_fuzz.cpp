// libFuzzer target: the text of a controller vendor/product list (a hint's value or a list file)
// turned into words, never read past its terminating zero.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/input/controllers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<char[]> text(new char[size + 1]);
  if (size) std::memcpy(text.get(), data, size);
  text[size] = 0;
  std::vector<uint32_t> words;
  parse_vid_pid_text(text.get(), words);
  return 0;
}
