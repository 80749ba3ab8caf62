// libFuzzer target: shader bytecode of any bytes through the D3D9 layer's translation (MojoShader's
// parse to GLSL, the renamed entry point and the register lists), as a vertex and as a pixel
// shader. The translation makes no GL call, so no context is needed.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/d3d9/d3d9_device.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Refused shaders are logged through SDL; silence keeps the run fast.
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Whole 32-bit tokens, as the shader loader hands the bytecode over.
  std::vector<uint32_t> code((size + 3) / 4);
  if (size) std::memcpy(code.data(), data, size);
  for (bool pixel : {false, true}) {
    d3d9::TranslatedShader translated;
    if (d3d9::translate_shader(code.data(), size, pixel, &translated) == D3D_OK)
      for (const auto& a : translated.attributes) (void)a.name.size();
  }
  return 0;
}
