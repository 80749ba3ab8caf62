// libFuzzer target: a shader item of any bytes is split, and its pixel half's constant table
// parsed, within the item's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/render/shaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  const uint8_t *vs = nullptr, *ps = nullptr;
  size_t vs_len = 0, ps_len = 0;
  if (render::split_shader_item(exact.get(), size, &vs, &vs_len, &ps, &ps_len))
    render::parse_constant_table(ps, ps_len);
  render::parse_constant_table(exact.get(), size);
  for (const auto& c : render::constant_list()) (void)c.name.size();
  return 0;
}
