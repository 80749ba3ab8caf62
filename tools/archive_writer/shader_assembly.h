// Direct3D 9 shader assembly to bytecode through MojoShader's assembler, with a constant table
// ("CTAB") built from declarations in the source itself. A declaration is a comment line:
//   // constant NAME cN [COUNT]     float4 constant(s) from register N
//   // constant NAME sN             a 2D sampler on stage N
//   // constant NAME iN / bN        int4 or bool constant
// NAME is stored as written (the renderer skips its first character when it looks names up).
#pragma once

#include <string>
#include <vector>

#include "tools/archive_writer/archive_writer.h"

namespace archive_writer {

struct ShaderConstant {
    std::string name;
    char set = 'c';  // 'c' float4, 's' sampler, 'i' int4, 'b' bool
    unsigned index = 0;
    unsigned count = 1;
};

// The declarations found in `source`. False with `error` set for a malformed declaration.
bool parse_shader_constants(const std::string& source, std::vector<ShaderConstant>& out, std::string* error);

// Assembles `source` (named `filename` in messages) with the constants declared in it.
// False with `error` set (file:line: message) when MojoShader reports errors.
bool assemble_shader(const std::string& filename, const std::string& source, Bytes& bytecode, std::string* error);

}  // namespace archive_writer
