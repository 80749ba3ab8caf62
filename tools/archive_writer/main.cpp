// archive_writer OUTPUT MANIFEST: writes an asset archive from a list of items.
//
// Manifest: one item per line; blank lines and lines starting with '#' are skipped; file
// names are relative to the manifest's folder and contain no spaces.
//   image INDEX FILE.png HOTX HOTY [repeat]   an RGBA image decoded from a PNG
//   image-record INDEX FILE                    an already encoded image record
//   sound INDEX FILE                           encoded sound data (WAV or Ogg Vorbis)
//   shader INDEX VERTEX_FILE PIXEL_FILE        Direct3D 9 shader bytecode of both halves
//   shader-asm INDEX VERTEX.asm PIXEL.asm      both halves in Direct3D 9 shader assembly, with
//                                              constants declared as shader_assembly.h says
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "stb_image.h"
#include "tools/archive_writer/archive_writer.h"
#include "tools/archive_writer/shader_assembly.h"

namespace {

using archive_writer::Bytes;

bool read_bytes(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool load_png(const std::string& path, archive_writer::ImageItem& image) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return false;
    bool fits = w > 0 && h > 0 && w <= 32767 && h <= 32767;
    if (fits) {
        image.width = image.rect_width = int16_t(w);
        image.height = image.rect_height = int16_t(h);
        image.pixels.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    }
    stbi_image_free(pixels);
    return fits;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT MANIFEST\n", argv[0]);
        return 2;
    }
    std::string manifest = argv[2];
    std::string folder;
    if (size_t slash = manifest.rfind('/'); slash != std::string::npos)
        folder = manifest.substr(0, slash + 1);
    std::ifstream in(manifest);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", manifest.c_str());
        return 1;
    }
    archive_writer::ArchiveWriter writer;
    std::string line;
    int line_number = 0;
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s:%d: %s\n", manifest.c_str(), line_number, why.c_str());
        return 1;
    };
    while (std::getline(in, line)) {
        ++line_number;
        std::istringstream words(line);
        std::string kind;
        uint32_t index = 0;
        if (!(words >> kind) || kind[0] == '#') continue;
        if (!(words >> index)) return fail("missing item index");
        try {
            if (kind == "image") {
                std::string file, flag;
                archive_writer::ImageItem image;
                if (!(words >> file >> image.hot_x >> image.hot_y))
                    return fail("image needs FILE HOTX HOTY");
                if (words >> flag) {
                    if (flag != "repeat") return fail("unknown image flag " + flag);
                    image.repeat = true;
                }
                if (!load_png(folder + file, image)) return fail("cannot decode " + file);
                writer.set_image(index, image);
            } else if (kind == "image-record" || kind == "sound") {
                std::string file;
                Bytes data;
                if (!(words >> file) || !read_bytes(folder + file, data))
                    return fail("cannot read item file");
                if (kind == "sound") writer.set_sound(index, std::move(data));
                else writer.set_image_record(index, std::move(data));
            } else if (kind == "shader") {
                std::string vs, ps;
                Bytes vertex, pixel;
                if (!(words >> vs >> ps) || !read_bytes(folder + vs, vertex) ||
                    !read_bytes(folder + ps, pixel))
                    return fail("cannot read shader files");
                writer.set_shader(index, vertex, pixel);
            } else if (kind == "shader-asm") {
                std::string vs, ps, error;
                Bytes vs_text, ps_text, vertex, pixel;
                if (!(words >> vs >> ps) || !read_bytes(folder + vs, vs_text) || !read_bytes(folder + ps, ps_text))
                    return fail("cannot read shader files");
                if (!archive_writer::assemble_shader(vs, std::string(vs_text.begin(), vs_text.end()), vertex, &error) ||
                    !archive_writer::assemble_shader(ps, std::string(ps_text.begin(), ps_text.end()), pixel, &error))
                    return fail(error);
                writer.set_shader(index, vertex, pixel);
            } else {
                return fail("unknown item kind " + kind);
            }
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }
    std::string error;
    if (!writer.write(argv[1], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
