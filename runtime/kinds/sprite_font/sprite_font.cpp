#include "runtime/kinds/sprite_font/sprite_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/effects.h"
#include "platform/render/renderer.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/kinds/quads/quad_kinds.h"

namespace {

// One code point of s[pos, n), moving pos past it; a malformed or cut sequence gives 0xFFFD and moves one byte.
uint32_t next_code_point(const unsigned char* s, uint32_t n, uint32_t& pos) {
    unsigned char c = s[pos];
    uint32_t need = 0, cp = 0;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        need = 1, cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2, cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3, cp = c & 0x07u;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + need >= n) {
        ++pos;
        return 0xFFFD;
    }
    for (uint32_t i = 1; i <= need; ++i) {
        if ((s[pos + i] & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (s[pos + i] & 0x3Fu);
    }
    pos += need + 1;
    return cp;
}

constexpr uint32_t latin_signs[31] = {
    '.', ',', ';', ':', '?', '!', '-', '_', '~', '#', '"', '\'', '&', '(', ')', '[',
    ']', '|', '`', '\\', '/', '@', 0xB0, '+', '=', '*', '$', 0xA3, 0x20AC, '<', '>',
};

}  // namespace

uint16_t latin_glyph_map(uint32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return static_cast<uint16_t>(cp - 'A');
    if (cp >= 'a' && cp <= 'z') return static_cast<uint16_t>(26 + cp - 'a');
    if (cp >= '0' && cp <= '9') return static_cast<uint16_t>(52 + cp - '0');
    for (uint16_t i = 0; i < 31; ++i) {
        if (latin_signs[i] == cp) return static_cast<uint16_t>(62 + i);
    }
    return no_glyph;
}

SpriteFont::SpriteFont(int32_t x0, int32_t y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    FrameObject::collision = &collision;
    own_time_scale = -1.0f;
}

SpriteFont::~SpriteFont() { collision.remove_from_grid(); }

void SpriteFont::release() {
    this->~SpriteFont();
    sprite_font_pool().give_back(this);
}

void SpriteFont::set_size(float w, float h) {
    width = w;
    height = h;
    collision.update_bbox();
    layout_dirty = true;
}

void SpriteFont::set_width(float w) {
    width = std::trunc(w);
    collision.update_bbox();
    layout_dirty = true;
}

void SpriteFont::set_height(float h) {
    height = std::trunc(h);
    collision.update_bbox();
    layout_dirty = true;
}

void SpriteFont::set_glyph_map(GlyphMap map) {
    glyph_map = map;
    auto w = static_cast<uint8_t>(character_width & 0xFF);
    std::fill(std::begin(glyph_widths), std::end(glyph_widths), w);
    space_width = w;
}

uint16_t SpriteFont::glyph_of(uint32_t cp) const {
    if (glyph_map == nullptr) return no_glyph;
    uint16_t g = glyph_map(cp);
    return g < glyph_count ? g : no_glyph;
}

int32_t SpriteFont::width_of(uint32_t cp) const {
    uint16_t g = glyph_of(cp);
    if (g != no_glyph) return glyph_widths[g];
    return cp == ' ' ? space_width : character_width;
}

void SpriteFont::set_character_width(const RuntimeString& characters, int32_t w) {
    const auto* s = reinterpret_cast<const unsigned char*>(characters.data());
    uint32_t n = characters.length();
    for (uint32_t pos = 0; pos < n;) {
        uint32_t cp = next_code_point(s, n, pos);
        uint16_t g = glyph_of(cp);
        if (g != no_glyph) {
            glyph_widths[g] = static_cast<uint8_t>(w);
        } else if (cp == ' ') {
            space_width = static_cast<uint8_t>(w);
        }
    }
    layout_dirty = true;
}

void SpriteFont::set_text(const RuntimeString& new_text) {
    if (text.length() == new_text.length() &&
        std::memcmp(text.data(), new_text.data(), text.length()) == 0) {
        return;
    }
    text.assign(new_text);
    layout_dirty = true;
}

void SpriteFont::set_scale(float s) {
    if (s == text_scale) return;
    text_scale = s;
    layout_dirty = true;
}

float SpriteFont::get_text_width() {
    if (layout_dirty) {
        layout_dirty = false;
        layout(width, wrap_by_character, text, text_layout);
    }
    double widest = 0.0;
    for (const TextLine& l : text_layout.lines) widest = std::max(widest, l.visible_width);
    return static_cast<float>(widest);
}

void SpriteFont::layout(double wrap_width, int wrap_by_char, const RuntimeString& source, TextLayout& out) {
    out.segments.clear();
    out.lines.clear();
    out.code_points = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(source.data());
    const uint32_t n = source.length();
    if (n == 0) return;
    const bool strict = n <= 100 && std::memchr(s, '\n', n) == nullptr;
    auto overflows = [&](double pen) { return strict ? pen > wrap_width : pen >= wrap_width; };
    const float scale = text_scale;

    uint32_t line_start = 0, cps = 0;
    double pen = 0.0, visible = 0.0;
    bool has_break = false;
    uint32_t break_at = 0, break_cps = 0;
    double break_visible = 0.0, break_pen = 0.0;
    auto start_line = [&](uint32_t at) {
        line_start = at;
        pen = visible = 0.0;
        cps = 0;
        has_break = false;
    };
    auto end_line = [&](uint32_t end, double vis, double adv, uint32_t count) {
        out.segments.push_back(TextSegment{line_start, end - line_start});
        out.lines.push_back(TextLine{static_cast<uint32_t>(out.segments.size() - 1), 1, vis, adv});
        out.code_points += count;
    };
    auto advance = [&](int32_t w) {
        visible = pen + static_cast<float>(static_cast<float>(w) * scale);
        pen = pen + static_cast<float>(static_cast<float>(w + character_spacing) * scale);
    };

    uint32_t pos = 0;
    start_line(0);
    while (pos < n) {
        const uint32_t at = pos;
        const uint32_t cp = next_code_point(s, n, pos);
        if (cp == '\r') {
            end_line(at, visible, pen, cps);
            if (pos < n && s[pos] == '\n') ++pos;
            start_line(pos);
            continue;
        }
        if (cp == '\n') {
            end_line(at, visible, pen, cps);
            start_line(pos);
            continue;
        }
        if (cp == ' ') {
            has_break = true;
            break_at = at;
            break_visible = visible;
            break_pen = pen;
            break_cps = cps;
            const int32_t w = width_of(' ');
            advance(w);
            ++cps;
            while (pos < n && s[pos] == ' ') {
                ++pos;
                advance(w);
                ++cps;
            }
            continue;
        }
        const int32_t w = width_of(cp);
        const double new_pen = pen + static_cast<float>(static_cast<float>(w + character_spacing) * scale);
        if (overflows(new_pen) && cps > 0) {
            if (wrap_by_char == 0 && has_break) {
                end_line(break_at, break_visible, break_pen, break_cps);
                uint32_t next = break_at;
                while (next < n && s[next] == ' ') ++next;
                start_line(next);
                pos = next;
                continue;
            }
            advance(w);
            ++cps;
            end_line(pos, visible, pen, cps);
            start_line(pos);
            continue;
        }
        advance(w);
        ++cps;
    }
    end_line(n, visible, pen, cps);
}

void SpriteFont::draw() {
    if (layout_dirty) {
        layout_dirty = false;
        layout(width, wrap_by_character, text, text_layout);
    }
    if (text_layout.lines.empty()) return;
    uint32_t texture = ensure_texture(image);
    if (texture == render::kNoTexture || character_width <= 0 || character_height <= 0 ||
        image->width <= 0 || image->height <= 0) {
        return;
    }
    const int32_t per_row = image->width / character_width;
    if (per_row <= 0) return;
    const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
    EffectParamsView params(effect_params);
    render::begin_effect(effect_bits, flags, &params, iw, ih);

    const float s = text_scale;
    const double w = width, h = height;
    const double left = x - static_cast<double>(collision.hotspot_x) * w;
    const double top = y - static_cast<double>(collision.hotspot_y) * h;
    const float line_step = static_cast<float>(line_height + character_height) * s;
    const double block = std::trunc(static_cast<double>(static_cast<float>(line_height + character_height) *
                                                        static_cast<float>(text_layout.lines.size())) * s);
    double line_y = std::trunc(std::ceil((h - block) * vertical_align + top) + static_cast<float>(line_height) * s);
    const uint32_t base = pack_unit_colour(red, green, blue, opacity);
    const float angle = collision.angle;
    const float c = angle != 0.0f ? static_cast<float>(std::cos(angle / 57.29577951308232)) : 1.0f;
    const float sn = angle != 0.0f ? static_cast<float>(std::sin(angle / 57.29577951308232)) : 0.0f;
    const float fl = static_cast<float>(left), ft = static_cast<float>(top);
    const float cell_w = static_cast<float>(character_width) * s;
    const float cell_h = static_cast<float>(character_height) * s;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());

    for (const TextLine& line : text_layout.lines) {
        for (uint32_t k = 0; k < line.segment_count; ++k) {
            const TextSegment& seg = text_layout.segments[line.first_segment + k];
            const uint32_t colour = (base & 0xFF000000u) |
                                    (((base & 0xFFu) * seg.red_factor / 255u)) |
                                    ((((base >> 8) & 0xFFu) * seg.green_factor / 255u) << 8) |
                                    ((((base >> 16) & 0xFFu) * seg.blue_factor / 255u) << 16);
            double pen_x = std::trunc(std::ceil((w - std::trunc(line.visible_width)) * horizontal_align + left));
            const uint32_t end = seg.start + seg.length;
            for (uint32_t pos = seg.start; pos < end;) {
                const uint32_t cp = next_code_point(bytes, end, pos);
                const uint16_t g = glyph_of(cp);
                const double next = std::trunc(pen_x + static_cast<float>(static_cast<float>(width_of(cp) + character_spacing) * s));
                if (g != no_glyph) {
                    const float col = static_cast<float>(g % per_row), row = static_cast<float>(g / per_row);
                    const float u0 = static_cast<float>(character_width) * col / iw;
                    const float u1 = (static_cast<float>(character_width) * col + character_width) / iw;
                    const float v0 = static_cast<float>(character_height) * row / ih;
                    const float v1 = (static_cast<float>(character_height) * row + character_height) / ih;
                    const float x0 = static_cast<float>(pen_x), y0 = static_cast<float>(line_y);
                    const float x1 = x0 + cell_w, y1 = y0 + cell_h;
                    if (angle == 0.0f) {
                        render::set_quad_rect(x0, y0, x1, y1);
                    } else {
                        const float px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
                        float q[8];
                        for (int i = 0; i < 4; ++i) {
                            q[i * 2] = fl + (px[i] - fl) * c - (py[i] - ft) * sn;
                            q[i * 2 + 1] = ft + (py[i] - ft) * c + (px[i] - fl) * sn;
                        }
                        render::set_quad_corners(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
                    }
                    const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
                    set_quad_corner_uvs(uv);
                    set_quad_corner_colours(colour, colour, colour, colour);
                    render::draw_vertices(texture);
                }
                pen_x = next;
            }
        }
        line_y = std::trunc(line_y + line_step);
    }
    render::end_effect(effect_bits, flags);
}

Pool<SpriteFont>& sprite_font_pool() {
    static Pool<SpriteFont> pool;
    return pool;
}

SpriteFont& null_sprite_font() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static SpriteFont* instance = [] {
        auto* o = new SpriteFont(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}
