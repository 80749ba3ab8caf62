// The nineteen shader pairs of the default archive, written in Direct3D 9 shader assembly.
//
// Every pair shares one pass-through vertex shader (position, colour, texture coordinates of the
// drawn texture and of the background copy). Each pixel shader is composed from the effects of
// its combination: one effect may make the colour (by sampling the texture or the background at
// moved coordinates, or by masking the background with the sprite's shape), the others adjust
// that colour in list order; the vertex colour multiplies the result last. Colours stay
// premultiplied by alpha throughout, as the normal blend (ONE, INVSRCALPHA) expects.
//
// Input units (what the effect parameters mean):
//   brightness: multiplies red, green and blue (1 leaves the picture as it is).
//   setcolor red, green, blue: 0 to 1; the picture becomes that colour, its alpha kept.
//   hsladjust huerotate: degrees about the grey axis; satadjust and lumadjust: factors (1 keeps).
//   replacecolor colours and tolerance: 0 to 255; a pixel whose straight colour lies within the
//     tolerance of the source on every channel (half a step of slack) takes the destination.
//   warp, warpmask: freq radians per pixel, amp pixels (times layer_scale), speed radians per
//     second; x moves with a sine of y and y with a sine of x.
//   water, waterbg: frequency radians per pixel along the direction `angle` (degrees), the
//     wave front drifting by speed_x, speed_y pixels per second and its phase by speed radians
//     per second; intensity: pixels of displacement; intence and emboss: shading of the wave
//     (the cosine of the phase plus delta) as a factor and as added light.
//   scanlines lineHeight: pixels; every second band of that height is drawn at half brightness.
//   builtin_sdf offset: moves the edge of a distance field stored in alpha (0.5 is the edge).
//   noisemask intensity: 0 to 1, how much of the picture a per-pixel noise removes.
//   separatechannel redx..alphay: pixels each channel is taken from, times intensity and a
//     wobble 0.75 + 0.25 sin(8 seconds).
#pragma once

#include <string>
#include <vector>

#include "tools/archive_writer/archive_writer.h"

namespace default_archive {

constexpr int kShaderPairs = 19;

// The vertex shader of every pair.
std::string vertex_shader_source();
// The pixel shader of shader asset `asset` (0 to 18), with its constant declarations.
std::string pixel_shader_source(int asset);

// Both halves assembled. Throws std::runtime_error with MojoShader's message when assembly fails.
struct ShaderPair {
    archive_writer::Bytes vertex;
    archive_writer::Bytes pixel;
};
ShaderPair assemble_shader_pair(int asset);

}  // namespace default_archive
