#include "tools/level_compiler/level_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace level_compiler {
namespace {

using Poly = std::vector<float>;
using Key = std::vector<std::pair<int, int>>;  // vertices in 1/8 pixels, sorted

Key key_of(const Poly& p) {
    Key k;
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        k.emplace_back(static_cast<int>(std::lround(p[i] * 8.0f)),
                       static_cast<int>(std::lround(p[i + 1] * 8.0f)));
    }
    std::sort(k.begin(), k.end());
    return k;
}

Poly mirror(Poly p) { return oriented(p, 1); }
Poly flip(Poly p) { return oriented(p, 2); }

enum Side : int { top = 1, right = 2, bottom = 4, left = 8 };

Poly rect(int m) {
    const float x0 = (m & left) ? 2 : 0, x1 = (m & right) ? 30 : 32;
    const float y0 = (m & top) ? 2 : 0, y1 = (m & bottom) ? 30 : 32;
    return {x0, y0, x1, y0, x1, y1, x0, y1};
}

// Corner transforms from the top-left (or top-right for cuts) canonical form.
Poly at_corner(const Poly& p, bool mirrored, bool flipped) {
    Poly q = p;
    if (mirrored) q = mirror(q);
    if (flipped) q = flip(q);
    return q;
}

struct Declared {
    std::string name, tile_set;
    char material = 0;  // 'r' rock or 'd' dirt
    int32_t columns = -1, rows = -1, width = -1, height = -1;
    int64_t filled = -1, distinct = -1, shapes = -1, oriented = -1;
    std::set<int> avoid;
    std::map<int, int64_t> tile_counts;  // exact number of cells of a tile, where declared
    int line = 0;
};

struct Override {
    std::string map;
    int32_t column, row, tile, orientation, line;
};

struct Cell {
    char material = 0;  // 0 empty, 'r' rock, 'd' dirt
    char shape = 0;     // 0 plain, or a shape character
    bool slack = false;
};

bool is_solid(const std::vector<Cell>& g, int32_t w, int32_t h, int32_t c, int32_t r) {
    if (c < 0 || r < 0 || c >= w || r >= h) return true;  // the level's edge closes every side
    return g[static_cast<size_t>(r) * w + c].material != 0;
}

// Groups of acceptable outlines, best first: a cell takes the first group its tileset can match.
std::vector<std::vector<Poly>> wanted_outlines(const std::vector<Cell>& g, int32_t w, int32_t h,
                                               int32_t c, int32_t r) {
    const Cell& cell = g[static_cast<size_t>(r) * w + c];
    const Poly triangle = {2, 32, 32, 32, 32, 2};
    const Poly ramp = {0, 24, 32, 2, 32, 32, 0, 32};
    const Poly curve = {2, 23, 18, 15, 32, 2, 32, 32, 2, 32};
    const Poly curve_b = {2, 23, 18, 15.5f, 32, 2, 32, 32, 2, 32};
    switch (cell.shape) {
        case '/': return {{triangle}};
        case '\\': return {{mirror(triangle)}};
        case 'r': return {{ramp, curve, curve_b}};
        case 'l': return {{mirror(ramp), mirror(curve), mirror(curve_b)}};
        case '_': {
            const Poly step = {0, 24, 32, 24, 32, 32, 0, 32};
            const Poly step_r = {0, 24, 30, 24, 30, 32, 0, 32};
            return {{step, step_r, mirror(step_r)}};
        }
        default: break;
    }
    auto open = [&](int dc, int dr) { return !is_solid(g, w, h, c + dc, r + dr); };
    int m = 0;
    if (open(0, -1)) m |= top;
    if (open(1, 0)) m |= right;
    if (open(0, 1)) m |= bottom;
    if (open(-1, 0)) m |= left;
    std::vector<std::vector<Poly>> groups;
    if (m == 0) {
        const bool tl = open(-1, -1), tr = open(1, -1), bl = open(-1, 1), br = open(1, 1);
        const Poly cut = {0, 0, 30, 0, 32, 2, 32, 32, 0, 32};  // top-right corner cut
        const Poly double_cut = {0, 0, 30, 0, 32, 2, 32, 32, 2, 32, 0, 30};
        const int n = tl + tr + bl + br;
        if (n == 1) groups.push_back({at_corner(cut, tl || bl, bl || br)});
        if (n == 2 && tr && bl) groups.push_back({double_cut});
        if (n == 2 && tl && br) groups.push_back({mirror(double_cut)});
        groups.push_back({rect(0)});
        return groups;
    }
    // Lips on the open sides; two open sides that meet may also round their corner, four open
    // sides may round two corners.
    std::vector<Poly> first = {rect(m)};
    const Poly rounded = {2, 7, 7, 2, 32, 2, 32, 32, 2, 32};
    if (m == (top | left)) first.push_back(rounded);
    if (m == (top | right)) first.push_back(at_corner(rounded, true, false));
    if (m == (bottom | left)) first.push_back(at_corner(rounded, false, true));
    if (m == (bottom | right)) first.push_back(at_corner(rounded, true, true));
    if (m == 15) {
        const Poly pill = {2, 2, 26, 2, 30, 6, 30, 26, 26, 30, 2, 30};
        for (int o = 0; o < 8; ++o) first.push_back(oriented(pill, o));
    }
    groups.push_back(first);
    // Then fewer lips: more sides first, the top (the floor's lip) before the others.
    std::vector<int> subsets;
    for (int s = m; s > 0; s = (s - 1) & m) {
        if (s != m) subsets.push_back(s);
    }
    std::stable_sort(subsets.begin(), subsets.end(), [](int a, int b) {
        const int pa = __builtin_popcount(a), pb = __builtin_popcount(b);
        if (pa != pb) return pa > pb;
        return (a & top) > (b & top);
    });
    for (int s : subsets) groups.push_back({rect(s)});
    groups.push_back({rect(0)});
    return groups;
}

std::string where(std::string_view source, int line) {
    return std::string(source) + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

bool to_int(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size() || s.size() > 12) return false;
    for (size_t j = i; j < s.size(); ++j) {
        if (s[j] < '0' || s[j] > '9') return false;
    }
    out = std::stoll(s);
    return true;
}

// What a grid character means: material, shape, slack.
bool decode(char ch, Cell& cell) {
    cell = {};
    switch (ch) {
        case '.': return true;
        case '#': cell.material = 'r'; return true;
        case '+': cell.material = 'r'; cell.slack = true; return true;
        case '%': cell.material = 'd'; return true;
        case ':': cell.material = 'd'; cell.slack = true; return true;
        case '/': case '\\': case 'r': case 'l': case '_':
            cell.material = 'r';
            cell.shape = ch;
            return true;
        default: return false;
    }
}

struct Choice {
    size_t cell;  // index in the grid
    std::vector<std::pair<int, int>> candidates;  // (tile, orientation)
    int tile = -1;
    int orientation = 0;
};

std::string compile_map(const Declared& d, const std::vector<Cell>& grid, int32_t gw, int32_t gh,
                        const std::vector<Override>& overrides, std::string_view source,
                        CompiledMap& out) {
    const std::string at = where(source, d.line) + d.name + ": ";
    const TileSet* set = find_tile_set(d.tile_set);
    if (set == nullptr) return at + "unknown tile set '" + d.tile_set + "'";
    const int32_t tile_count = static_cast<int32_t>(set->base.size());
    const int32_t limit = d.shapes >= 0 ? static_cast<int32_t>(d.shapes) : tile_count;
    if (limit > tile_count) return at + "shapes " + std::to_string(limit) + " exceeds the tile set";
    const int32_t drawn_c = std::min(d.columns, d.width / 32);
    const int32_t drawn_r = std::min(d.rows, d.height / 32);

    // Every (tile, orientation) of the set by outline.
    std::map<Key, std::vector<std::pair<int, int>>> by_outline;
    for (int t = 0; t < limit; ++t) {
        if (d.avoid.count(t) != 0) continue;
        for (int o = 0; o < 8; ++o) by_outline[key_of(oriented(set->base[t], o))].push_back({t, o});
    }

    std::map<size_t, std::pair<int, int>> forced;
    for (const Override& ov : overrides) {
        if (ov.map != d.name) continue;
        const std::string oat = where(source, ov.line);
        if (ov.column < 0 || ov.row < 0 || ov.column >= gw || ov.row >= gh)
            return oat + "cell outside the grid";
        const size_t i = static_cast<size_t>(ov.row) * gw + ov.column;
        if (grid[i].material != d.material)
            return oat + "cell (" + std::to_string(ov.column) + ", " + std::to_string(ov.row) +
                   ") does not hold this map's material";
        if (ov.tile < 0 || ov.tile >= limit || d.avoid.count(ov.tile) != 0 || ov.orientation < 0 ||
            ov.orientation > 7)
            return oat + "tile " + std::to_string(ov.tile) + " orientation " +
                   std::to_string(ov.orientation) + " is not available to " + d.name;
        forced[i] = {ov.tile, ov.orientation};
    }

    std::vector<Choice> cells;
    for (int32_t r = 0; r < gh; ++r) {
        for (int32_t c = 0; c < gw; ++c) {
            const size_t i = static_cast<size_t>(r) * gw + c;
            if (grid[i].material != d.material) continue;
            if (c >= drawn_c || r >= drawn_r)
                return at + "cell (" + std::to_string(c) + ", " + std::to_string(r) +
                       ") lies outside the drawn window";
            Choice ch{i, {}};
            if (auto f = forced.find(i); f != forced.end()) {
                ch.candidates.push_back(f->second);
            } else {
                for (const auto& group : wanted_outlines(grid, gw, gh, c, r)) {
                    for (const Poly& p : group) {
                        auto it = by_outline.find(key_of(p));
                        if (it != by_outline.end())
                            ch.candidates.insert(ch.candidates.end(), it->second.begin(), it->second.end());
                    }
                    if (!ch.candidates.empty()) break;
                }
                if (ch.candidates.empty())
                    return at + "no tile of '" + d.tile_set + "' fits cell (" + std::to_string(c) +
                           ", " + std::to_string(r) + ")";
            }
            cells.push_back(std::move(ch));
        }
    }
    if (d.filled >= 0 && static_cast<int64_t>(cells.size()) != d.filled)
        return at + "holds " + std::to_string(cells.size()) + " cells, declared " +
               std::to_string(d.filled);

    // Tiles: the highest index the shape count names, then as few as the cells allow, then
    // spread over more indices of the same outline until the declared number of distinct tiles.
    auto has_tile = [](const Choice& ch, int t) {
        return std::any_of(ch.candidates.begin(), ch.candidates.end(),
                           [t](const auto& p) { return p.first == t; });
    };
    std::map<int, int> uses;
    if (d.shapes > 0 && !cells.empty()) {
        const int highest = static_cast<int>(d.shapes) - 1;
        auto it = std::find_if(cells.begin(), cells.end(),
                               [&](const Choice& ch) { return has_tile(ch, highest); });
        if (it == cells.end())
            return at + "no cell can take tile " + std::to_string(highest) +
                   ", the highest the shape count names (add a cell of that outline or a 'set')";
        it->tile = highest;
        ++uses[highest];
    }
    for (Choice& ch : cells) {
        if (ch.tile >= 0) continue;
        // A tile that may stay unturned first (it leaves the turned count free), then one
        // already in use, then the lowest index.
        auto rank = [&](int t) {
            const bool unturned = std::any_of(ch.candidates.begin(), ch.candidates.end(),
                                              [t](const auto& p) { return p.first == t && p.second == 0; });
            return std::make_tuple(!unturned, uses.count(t) == 0, t);
        };
        int best = -1;
        for (const auto& [t, o] : ch.candidates) {
            if (best < 0 || rank(t) < rank(best)) best = t;
        }
        ch.tile = best;
        ++uses[best];
    }
    // Declared counts of single tiles: cells of the same outline move onto or off the tile.
    auto pinned = [&](int t) { return d.tile_counts.count(t) != 0; };
    for (const auto& [t, n] : d.tile_counts) {
        for (Choice& ch : cells) {
            if (uses[t] >= n) break;
            if (ch.tile == t || forced.count(ch.cell) || pinned(ch.tile) || !has_tile(ch, t)) continue;
            if (--uses[ch.tile] == 0) uses.erase(ch.tile);
            ch.tile = t;
            ++uses[t];
        }
        for (Choice& ch : cells) {
            if (uses[t] <= n) break;
            if (ch.tile != t || forced.count(ch.cell)) continue;
            for (const auto& [other, o] : ch.candidates) {
                if (other == t || pinned(other)) continue;
                --uses[t];
                ch.tile = other;
                ++uses[other];
                break;
            }
        }
        if (uses[t] != n)
            return at + "holds " + std::to_string(uses[t]) + " cells of tile " + std::to_string(t) +
                   ", declared " + std::to_string(n) + " (add cells of that outline)";
        if (n == 0) uses.erase(t);
    }
    if (d.distinct >= 0) {
        if (static_cast<int64_t>(uses.size()) > d.distinct)
            return at + "needs at least " + std::to_string(uses.size()) + " distinct tiles, declared " +
                   std::to_string(d.distinct);
        for (int t = 0; t < limit && static_cast<int64_t>(uses.size()) < d.distinct; ++t) {
            if (uses.count(t) != 0 || d.avoid.count(t) != 0) continue;
            for (Choice& ch : cells) {
                if (uses[ch.tile] >= 2 && !forced.count(ch.cell) && !pinned(ch.tile) && has_tile(ch, t)) {
                    --uses[ch.tile];
                    ch.tile = t;
                    uses[t] = 1;
                    break;
                }
            }
        }
        if (static_cast<int64_t>(uses.size()) < d.distinct) {
            std::string unused;
            for (int t = 0; t < limit; ++t) {
                if (uses.count(t) == 0 && d.avoid.count(t) == 0) unused += " " + std::to_string(t);
            }
            return at + "reaches only " + std::to_string(uses.size()) + " distinct tiles of " +
                   std::to_string(d.distinct) + "; no cell that shares its tile fits the unused tiles" +
                   unused;
        }
    }

    // Orientations: cells that must turn, cells that must not, and the free ones, which turn in a
    // scattered order until the declared number of turned cells, cycling through their turns.
    std::vector<size_t> free_cells;
    int64_t turned = 0;
    for (size_t k = 0; k < cells.size(); ++k) {
        Choice& ch = cells[k];
        bool zero = false, other = false;
        for (const auto& [t, o] : ch.candidates) {
            if (t != ch.tile) continue;
            (o == 0 ? zero : other) = true;
        }
        if (zero && other) free_cells.push_back(k);
        if (!zero) ++turned;
    }
    int64_t want_free = 0;
    if (d.oriented >= 0) {
        want_free = d.oriented - turned;
        if (want_free < 0 || want_free > static_cast<int64_t>(free_cells.size()))
            return at + "can turn " + std::to_string(turned) + " to " +
                   std::to_string(turned + static_cast<int64_t>(free_cells.size())) +
                   " cells, declared " + std::to_string(d.oriented);
    }
    std::stable_sort(free_cells.begin(), free_cells.end(), [](size_t a, size_t b) {
        return (a * 2654435761u) % 4294967291u < (b * 2654435761u) % 4294967291u;
    });
    std::set<size_t> turn(free_cells.begin(), free_cells.begin() + want_free);
    // Turned cells take the turn used least so far, the cells with the fewest turns choosing first,
    // so every orientation occurs about equally often.
    std::vector<std::pair<size_t, std::vector<int>>> turning;
    for (size_t k = 0; k < cells.size(); ++k) {
        Choice& ch = cells[k];
        std::vector<int> other;
        bool zero = false;
        for (const auto& [t, o] : ch.candidates) {
            if (t != ch.tile) continue;
            if (o == 0) zero = true;
            else other.push_back(o);
        }
        std::sort(other.begin(), other.end());
        other.erase(std::unique(other.begin(), other.end()), other.end());
        ch.orientation = 0;
        if (!zero || turn.count(k) != 0) turning.emplace_back(k, std::move(other));
    }
    std::stable_sort(turning.begin(), turning.end(),
                     [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    int used[8] = {};
    for (const auto& [k, other] : turning) {
        int best = other.front();
        for (int o : other) {
            if (used[o] < used[best]) best = o;
        }
        cells[k].orientation = best;
        ++used[best];
    }

    out.name = d.name;
    out.tile_set = d.tile_set;
    out.columns = d.columns;
    out.rows = d.rows;
    int highest = -1;
    for (const Choice& ch : cells) highest = std::max(highest, ch.tile);
    out.shape_count = d.shapes >= 0 ? static_cast<uint32_t>(d.shapes) : static_cast<uint32_t>(highest + 1);
    out.tiles.assign(static_cast<size_t>(d.columns) * d.rows, 0xFFFF);
    out.flags.assign(out.tiles.size(), 0);
    for (const Choice& ch : cells) {
        const int32_t c = static_cast<int32_t>(ch.cell % gw), r = static_cast<int32_t>(ch.cell / gw);
        const size_t i = static_cast<size_t>(r) * d.columns + c;
        out.tiles[i] = static_cast<uint16_t>(ch.tile);
        out.flags[i] = static_cast<uint8_t>(ch.orientation);
    }
    return {};
}

}  // namespace

Result compile(std::string_view text, std::string_view source) {
    Result res;
    std::vector<Declared> maps;
    std::vector<Override> overrides;
    std::vector<Cell> grid;
    int32_t gw = -1, gh = -1;
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    auto fail = [&](int at, const std::string& what) {
        res.error = where(source, at) + what;
        res.maps.clear();
        return res;
    };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words_of(line);
        if (w.empty() || w[0].rfind("//", 0) == 0) continue;
        if (w[0] == "map") {
            if (w.size() < 2) return fail(n, "map without a name");
            Declared d;
            d.name = w[1];
            d.line = n;
            for (size_t i = 2; i < w.size(); i += 2) {
                const std::string& k = w[i];
                if (k == "avoid") {
                    for (size_t j = i + 1; j < w.size(); ++j) {
                        int64_t v;
                        if (!to_int(w[j], v)) return fail(n, "bad tile '" + w[j] + "' after avoid");
                        d.avoid.insert(static_cast<int>(v));
                    }
                    break;
                }
                if (k == "count") {
                    int64_t t, c;
                    if (i + 2 >= w.size() || !to_int(w[i + 1], t) || !to_int(w[i + 2], c) || t < 0 || c < 0)
                        return fail(n, "count takes a tile and a number of cells");
                    d.tile_counts[static_cast<int>(t)] = c;
                    ++i;
                    continue;
                }
                if (i + 1 >= w.size()) return fail(n, "'" + k + "' without a value");
                const std::string& v = w[i + 1];
                if (k == "tiles") { d.tile_set = v; continue; }
                if (k == "material") {
                    if (v != "rock" && v != "dirt") return fail(n, "material is rock or dirt");
                    d.material = v == "rock" ? 'r' : 'd';
                    continue;
                }
                int64_t x;
                if (!to_int(v, x) || x < 0) return fail(n, "bad value '" + v + "' for " + k);
                if (k == "columns") d.columns = static_cast<int32_t>(x);
                else if (k == "rows") d.rows = static_cast<int32_t>(x);
                else if (k == "width") d.width = static_cast<int32_t>(x);
                else if (k == "height") d.height = static_cast<int32_t>(x);
                else if (k == "filled") d.filled = x;
                else if (k == "distinct") d.distinct = x;
                else if (k == "shapes") d.shapes = x;
                else if (k == "oriented") d.oriented = x;
                else return fail(n, "unknown key '" + k + "'");
            }
            if (d.tile_set.empty() || d.material == 0 || d.columns <= 0 || d.rows <= 0 ||
                d.width < 0 || d.height < 0)
                return fail(n, "a map needs tiles, material, columns, rows, width and height");
            for (const Declared& o : maps) {
                if (o.name == d.name) return fail(n, "map " + d.name + " declared twice");
                if (o.material == d.material) return fail(n, "two maps of one material");
            }
            maps.push_back(std::move(d));
        } else if (w[0] == "grid") {
            int64_t a, b;
            if (w.size() != 3 || !to_int(w[1], a) || !to_int(w[2], b) || a <= 0 || b <= 0 ||
                a > 4096 || b > 4096)
                return fail(n, "grid takes a width and a height");
            if (gw >= 0) return fail(n, "a second grid");
            gw = static_cast<int32_t>(a);
            gh = static_cast<int32_t>(b);
            grid.reserve(static_cast<size_t>(gw) * gh);
            for (int32_t r = 0; r < gh; ++r) {
                if (!std::getline(in, line))
                    return fail(n, "the grid ends after " + std::to_string(r) + " rows");
                ++n;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (static_cast<int32_t>(line.size()) != gw)
                    return fail(n, "grid row is " + std::to_string(line.size()) + " wide, not " +
                                       std::to_string(gw));
                for (int32_t c = 0; c < gw; ++c) {
                    Cell cell;
                    if (!decode(line[static_cast<size_t>(c)], cell))
                        return fail(n, std::string("unknown cell '") + line[static_cast<size_t>(c)] +
                                           "' in column " + std::to_string(c));
                    grid.push_back(cell);
                }
            }
        } else if (w[0] == "set") {
            int64_t v[4];
            if (w.size() != 6 || !to_int(w[2], v[0]) || !to_int(w[3], v[1]) || !to_int(w[4], v[2]) ||
                !to_int(w[5], v[3]))
                return fail(n, "set takes a map, a column, a row, a tile and an orientation");
            overrides.push_back({w[1], static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]),
                                 static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3]), n});
        } else {
            return fail(n, "unknown line '" + w[0] + "'");
        }
    }
    if (gw < 0) return fail(n, "no grid");
    for (const Override& ov : overrides) {
        if (std::none_of(maps.begin(), maps.end(), [&](const Declared& d) { return d.name == ov.map; }))
            return fail(ov.line, "set names no declared map '" + ov.map + "'");
    }

    // Slack cells: each map fills its lowest slack cells, left to right, up to its cell count.
    for (const Declared& d : maps) {
        int64_t solid = 0;
        std::vector<size_t> slack;
        for (size_t i = 0; i < grid.size(); ++i) {
            if (grid[i].material != d.material) continue;
            if (grid[i].slack) slack.push_back(i);
            else ++solid;
        }
        std::stable_sort(slack.begin(), slack.end(),
                         [gw](size_t a, size_t b) { return a / gw > b / gw; });
        int64_t want = d.filled >= 0 ? d.filled - solid : 0;
        if (want < 0 || want > static_cast<int64_t>(slack.size()))
            return fail(d.line, d.name + ": " + std::to_string(solid) + " solid and " +
                                    std::to_string(slack.size()) + " slack cells cannot make " +
                                    std::to_string(d.filled));
        for (size_t k = 0; k < slack.size(); ++k) {
            if (static_cast<int64_t>(k) >= want) grid[slack[k]] = Cell{};
            else grid[slack[k]].slack = false;
        }
    }
    for (const Declared& d : maps) {
        CompiledMap m;
        std::string err = compile_map(d, grid, gw, gh, overrides, source, m);
        if (!err.empty()) {
            res.error = err;
            res.maps.clear();
            return res;
        }
        res.maps.push_back(std::move(m));
    }
    return res;
}

std::string emit_cpp(const std::vector<CompiledMap>& maps) {
    std::string s;
    s += "// Made by tools/level_compiler from the terrain text of the layouts; not edited by hand.\n";
    s += "#include \"outsrc/terrain/compiled_terrain.h\"\n\n";
    std::set<std::string> sets;
    for (const CompiledMap& m : maps) sets.insert(m.tile_set);
    char buf[64];
    for (const std::string& name : sets) {
        const TileSet* set = find_tile_set(name);
        const size_t n = set->base.size();
        s += "namespace {\nconst float points_" + name + "[" + std::to_string(n) + "][8][12] = {\n";
        for (size_t t = 0; t < n; ++t) {
            s += "  {";
            for (int o = 0; o < 8; ++o) {
                s += "{";
                for (float v : oriented(set->base[t], o)) {
                    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
                    s += buf;
                    if (std::string(buf).find_first_of(".e") == std::string::npos) s += ".0";
                    s += "f,";
                }
                s += "},";
            }
            s += "},\n";
        }
        s += "};\nconst uint32_t float_counts_" + name + "[" + std::to_string(n) + "] = {";
        for (size_t t = 0; t < n; ++t) s += std::to_string(set->base[t].size()) + ",";
        s += "};\n}  // namespace\n";
        s += "const CompiledShapeSet compiled_shapes_" + name + " = {" + std::to_string(n) +
             ", float_counts_" + name + ", points_" + name + "};\n\n";
    }
    for (const CompiledMap& m : maps) {
        s += "namespace {\nconst uint16_t tiles_" + m.name + "[] = {";
        for (size_t i = 0; i < m.tiles.size(); ++i) {
            if (i % 32 == 0) s += "\n";
            s += std::to_string(m.tiles[i]) + ",";
        }
        s += "\n};\nconst uint8_t flags_" + m.name + "[] = {";
        for (size_t i = 0; i < m.flags.size(); ++i) {
            if (i % 64 == 0) s += "\n";
            s += std::to_string(m.flags[i]) + ",";
        }
        s += "\n};\n}  // namespace\n";
        s += "const CompiledTilemap compiled_" + m.name + " = {" + std::to_string(m.columns) + ", " +
             std::to_string(m.rows) + ", tiles_" + m.name + ", flags_" + m.name + ", " +
             std::to_string(m.shape_count) + ", &compiled_shapes_" + m.tile_set + "};\n\n";
    }
    return s;
}

}  // namespace level_compiler
