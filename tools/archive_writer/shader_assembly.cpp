#include "tools/archive_writer/shader_assembly.h"

#include <mojoshader.h>

#include <sstream>

namespace archive_writer {

bool parse_shader_constants(const std::string& source, std::vector<ShaderConstant>& out, std::string* error) {
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string slashes, keyword, name, reg;
        if (!(words >> slashes >> keyword) || slashes != "//" || keyword != "constant") continue;
        ShaderConstant c;
        bool ok = bool(words >> name >> reg) && reg.size() >= 2 && std::string("csib").find(reg[0]) != std::string::npos;
        if (ok) {
            c.name = name;
            c.set = reg[0];
            try {
                size_t used = 0;
                c.index = unsigned(std::stoul(reg.substr(1), &used));
                ok = used == reg.size() - 1;
            } catch (const std::exception&) {
                ok = false;
            }
            unsigned count = 0;
            if (ok && words >> count) c.count = count;
            ok = ok && c.count > 0;
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(number) + ": expected // constant NAME cN [COUNT]";
            return false;
        }
        out.push_back(c);
    }
    return true;
}

bool assemble_shader(const std::string& filename, const std::string& source, Bytes& bytecode, std::string* error) {
    std::vector<ShaderConstant> constants;
    if (!parse_shader_constants(source, constants, error)) {
        if (error) *error = filename + ": " + *error;
        return false;
    }
    std::vector<MOJOSHADER_symbol> symbols(constants.size());
    for (size_t i = 0; i < constants.size(); ++i) {
        const ShaderConstant& c = constants[i];
        MOJOSHADER_symbol& s = symbols[i];
        s = MOJOSHADER_symbol{};
        s.name = c.name.c_str();
        s.register_index = c.index;
        s.register_count = c.count;
        s.info.rows = 1;
        s.info.elements = c.count;
        switch (c.set) {
        case 's':
            s.register_set = MOJOSHADER_SYMREGSET_SAMPLER;
            s.info.parameter_class = MOJOSHADER_SYMCLASS_OBJECT;
            s.info.parameter_type = MOJOSHADER_SYMTYPE_SAMPLER2D;
            s.info.columns = 1;
            break;
        case 'i':
            s.register_set = MOJOSHADER_SYMREGSET_INT4;
            s.info.parameter_class = MOJOSHADER_SYMCLASS_VECTOR;
            s.info.parameter_type = MOJOSHADER_SYMTYPE_INT;
            s.info.columns = 4;
            break;
        case 'b':
            s.register_set = MOJOSHADER_SYMREGSET_BOOL;
            s.info.parameter_class = MOJOSHADER_SYMCLASS_SCALAR;
            s.info.parameter_type = MOJOSHADER_SYMTYPE_BOOL;
            s.info.columns = 1;
            break;
        default:
            s.register_set = MOJOSHADER_SYMREGSET_FLOAT4;
            s.info.parameter_class = MOJOSHADER_SYMCLASS_VECTOR;
            s.info.parameter_type = MOJOSHADER_SYMTYPE_FLOAT;
            s.info.columns = 4;
            break;
        }
    }
    const MOJOSHADER_parseData* data = MOJOSHADER_assemble(
        filename.c_str(), source.data(), unsigned(source.size()), nullptr, 0,
        symbols.empty() ? nullptr : symbols.data(), unsigned(symbols.size()), nullptr, 0, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    bool ok = data->error_count == 0 && data->output && data->output_len > 0;
    if (ok) {
        bytecode.assign(reinterpret_cast<const uint8_t*>(data->output),
                        reinterpret_cast<const uint8_t*>(data->output) + data->output_len);
    } else if (error) {
        const MOJOSHADER_error* e = data->error_count > 0 ? &data->errors[0] : nullptr;
        *error = filename + ":" + std::to_string(e ? e->error_position : 0) + ": " +
                 (e && e->error ? e->error : "no output");
    }
    MOJOSHADER_freeParseData(data);
    return ok;
}

}  // namespace archive_writer
