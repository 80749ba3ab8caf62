#include "tools/headless_run/script.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <sstream>

#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"

namespace headless {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

bool is_operator_char(char c) { return c == '=' || c == '!' || c == '<' || c == '>'; }

// Words, quoted texts and comparison operators; a word's parentheses may hold anything but a
// closing parenthesis.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unclosed quote";
                return false;
            }
            out.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else if (is_operator_char(c)) {
            size_t n = i + 1 < line.size() && line[i + 1] == '=' ? 2 : 1;
            out.push_back({line.substr(i, n), false});
            i += n;
        } else {
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   !is_operator_char(line[i])) {
                if (line[i] == '(') {
                    size_t end = line.find(')', i);
                    if (end == std::string::npos) {
                        error = "unclosed parenthesis";
                        return false;
                    }
                    i = end;
                }
                ++i;
            }
            out.push_back({line.substr(start, i - start), false});
        }
    }
    return true;
}

bool parse_unsigned(const std::string& s, uint32_t& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    out = static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 10));
    return true;
}

bool parse_number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// "Type" or "Type#n".
bool parse_instance(const std::string& s, Quantity& q, std::string& error) {
    size_t hash = s.find('#');
    std::string name = s.substr(0, hash);
    q.type_id = object_type_id_of(name);
    if (q.type_id < 0) {
        error = "unknown object type \"" + name + "\"";
        return false;
    }
    if (hash != std::string::npos && !parse_unsigned(s.substr(hash + 1), q.instance)) {
        error = "bad instance number in \"" + s + "\"";
        return false;
    }
    return true;
}

bool parse_quantity(const std::string& s, Quantity& q, std::string& error) {
    q = Quantity{};
    q.text = s;
    if (s == "tick") {
        q.kind = Quantity::tick;
        return true;
    }
    if (s == "frame") {
        q.kind = Quantity::frame;
        return true;
    }
    if (s == "scroll_x" || s == "scroll_y") {
        q.kind = s == "scroll_x" ? Quantity::scroll_x : Quantity::scroll_y;
        return true;
    }
    size_t open = s.find('(');
    if (open == std::string::npos || s.back() != ')') {
        error = "unknown quantity \"" + s + "\"";
        return false;
    }
    std::string fn = s.substr(0, open);
    std::string arg = s.substr(open + 1, s.size() - open - 2);
    if (fn == "shown" || fn == "global") {
        q.kind = fn == "shown" ? Quantity::shown : Quantity::global;
        q.name = arg;
        if (arg.empty()) error = fn + "(...) needs a name";
        return !arg.empty();
    }
    if (fn == "value") {
        size_t comma = arg.find(',');
        uint32_t slot = 0;
        if (comma == std::string::npos || !parse_unsigned(arg.substr(comma + 1), slot) ||
            slot >= 35) {
            error = "value(Type,k) needs a slot 0 to 34";
            return false;
        }
        q.kind = Quantity::value;
        q.slot = static_cast<int32_t>(slot);
        return parse_instance(arg.substr(0, comma), q, error);
    }
    static const struct {
        const char* name;
        Quantity::Kind kind;
    } per_instance[] = {{"count", Quantity::count}, {"x", Quantity::x}, {"y", Quantity::y},
                        {"angle", Quantity::angle}, {"anim", Quantity::anim}};
    for (const auto& p : per_instance) {
        if (fn == p.name) {
            q.kind = p.kind;
            return parse_instance(arg, q, error);
        }
    }
    error = "unknown quantity \"" + s + "\"";
    return false;
}

bool parse_op(const std::string& s, Comparison::Op& op) {
    static const struct {
        const char* text;
        Comparison::Op op;
    } ops[] = {{"==", Comparison::eq}, {"!=", Comparison::ne}, {"<", Comparison::lt},
               {"<=", Comparison::le}, {">", Comparison::gt}, {">=", Comparison::ge}};
    for (const auto& o : ops) {
        if (s == o.text) {
            op = o.op;
            return true;
        }
    }
    return false;
}

// q op v [and q op v]... from tokens[pos]; stops before the first token that is not "and".
bool parse_condition_at(const std::vector<Token>& t, size_t& pos, Condition& out,
                        std::string& error) {
    out.all.clear();
    for (;;) {
        if (pos + 3 > t.size()) {
            error = "a condition is \"quantity op number\"";
            return false;
        }
        Comparison c;
        if (!parse_quantity(t[pos].text, c.left, error)) return false;
        if (!parse_op(t[pos + 1].text, c.op)) {
            error = "unknown comparison \"" + t[pos + 1].text + "\"";
            return false;
        }
        const Token& v = t[pos + 2];
        if (c.left.kind == Quantity::frame && (v.quoted || !parse_number(v.text, c.right))) {
            int32_t index = frame_index_of_name(v.text.c_str());
            if (index < 0) {
                error = "unknown layout \"" + v.text + "\"";
                return false;
            }
            c.right = index;
        } else if (v.quoted || !parse_number(v.text, c.right)) {
            error = "\"" + v.text + "\" is not a number";
            return false;
        }
        out.all.push_back(c);
        pos += 3;
        if (pos < t.size() && t[pos].text == "and" && !t[pos].quoted) {
            ++pos;
            continue;
        }
        return true;
    }
}

bool parse_input(const Token& t, Input& in, std::string& error) {
    in.text = t.text;
    size_t colon = t.text.find(':');
    std::string device = t.text.substr(0, colon);
    std::string name = colon == std::string::npos ? "" : t.text.substr(colon + 1);
    if (device == "key") {
        in.device = Input::key;
        in.code = SDL_GetKeyFromName(name.c_str());
        if (in.code == SDLK_UNKNOWN) {
            error = "unknown key \"" + name + "\"";
            return false;
        }
        return true;
    }
    if (device == "pad") {
        in.device = Input::pad;
        in.code = SDL_GameControllerGetButtonFromString(name.c_str());
        if (in.code == SDL_CONTROLLER_BUTTON_INVALID) {
            error = "unknown pad button \"" + name + "\"";
            return false;
        }
        return true;
    }
    error = "an input is key:<name> or pad:<button>, not \"" + t.text + "\"";
    return false;
}

bool parse_rule(const std::vector<Token>& t, Rule& r, std::string& error) {
    size_t pos = 0;
    if (t[0].text == "at") {
        if (t.size() < 2 || !parse_unsigned(t[1].text, r.at_tick)) {
            error = "\"at\" needs a tick number";
            return false;
        }
        pos = 2;
    } else if (t[0].text == "when") {
        pos = 1;
        r.by_condition = true;
        if (!parse_condition_at(t, pos, r.when, error)) return false;
    }
    if (pos + 2 > t.size()) {
        error = "an action is press, release, tap or hold, with an input";
        return false;
    }
    const std::string& verb = t[pos].text;
    if (!parse_input(t[pos + 1], r.input, error)) return false;
    pos += 2;
    if (verb == "press" || verb == "release" || verb == "tap") {
        r.action = verb == "press" ? Rule::press : verb == "release" ? Rule::release : Rule::tap;
    } else if (verb == "hold" && pos < t.size() && t[pos].text == "for") {
        r.action = Rule::hold_for;
        if (pos + 1 >= t.size() || !parse_unsigned(t[pos + 1].text, r.hold_ticks)) {
            error = "\"hold ... for\" needs a number of ticks";
            return false;
        }
        pos += 2;
    } else if (verb == "hold" && pos < t.size() && t[pos].text == "until") {
        r.action = Rule::hold_until;
        ++pos;
        if (!parse_condition_at(t, pos, r.until, error)) return false;
    } else {
        error = "unknown action \"" + verb + "\"";
        return false;
    }
    if (pos != t.size()) {
        error = "unexpected \"" + t[pos].text + "\"";
        return false;
    }
    return true;
}

// storage KEY TEXT: the text is the rest of the line as it stands (JSON has quotes of its own).
bool parse_storage(const std::string& line, Script& s, std::string& error) {
    size_t key_start = line.find_first_not_of(" \t", line.find("storage") + 7);
    size_t key_end = key_start == std::string::npos ? key_start : line.find_first_of(" \t", key_start);
    size_t text_start = key_end == std::string::npos ? key_end : line.find_first_not_of(" \t", key_end);
    if (text_start == std::string::npos) {
        error = "storage <slot key> <text>";
        return false;
    }
    size_t text_end = line.find_last_not_of(" \t\r");
    s.storage.push_back({line.substr(key_start, key_end - key_start),
                         line.substr(text_start, text_end + 1 - text_start)});
    return true;
}

bool parse_line(const std::string& line, int number, Script& s, std::string& error) {
    {
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 8, "storage ") == 0) {
            return parse_storage(line, s, error);
        }
    }
    std::vector<Token> t;
    if (!tokenize(line, t, error)) return false;
    if (t.empty()) return true;
    const std::string& word = t[0].text;
    if (word == "layout") {
        if (t.size() != 2) {
            error = "layout \"<name>\"";
            return false;
        }
        s.layout = t[1].text;
        return true;
    }
    if (word == "seed" || word == "ticks") {
        uint32_t n = 0;
        if (t.size() != 2 || !parse_unsigned(t[1].text, n)) {
            error = word + " needs a whole number";
            return false;
        }
        (word == "seed" ? s.seed : s.ticks) = n;
        return true;
    }
    if (word == "dt") {
        double num = 0, den = 1;
        std::string v = t.size() == 2 ? t[1].text : "";
        size_t slash = v.find('/');
        bool ok = slash == std::string::npos
                      ? parse_number(v, num)
                      : parse_number(v.substr(0, slash), num) &&
                            parse_number(v.substr(slash + 1), den);
        if (!ok || !(num > 0) || !(den > 0) || num / den > 1.0) {
            error = "dt needs seconds above 0 and up to 1 (\"1/60\" or \"0.0166\")";
            return false;
        }
        s.dt = num / den;
        return true;
    }
    if (word == "watch") {
        for (size_t i = 1; i < t.size(); ++i) {
            Quantity q;
            if (!parse_quantity(t[i].text, q, error)) return false;
            s.watches.push_back(q);
        }
        return true;
    }
    if (word == "expect") {
        Expectation e;
        e.line = number;
        size_t pos = 1;
        if (!parse_condition_at(t, pos, e.condition, error)) return false;
        if (pos + 2 != t.size() || t[pos].text != "by" || !parse_unsigned(t[pos + 1].text, e.by_tick)) {
            error = "expect <condition> by <tick>";
            return false;
        }
        e.text = line.substr(line.find("expect") + 7);
        s.expectations.push_back(e);
        return true;
    }
    Rule r;
    r.line = number;
    if (!parse_rule(t, r, error)) return false;
    if (r.input.device == Input::pad) s.uses_pad = true;
    s.rules.push_back(r);
    return true;
}

}  // namespace

bool parse_script(const std::string& text, Script& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string why;
        if (!parse_line(line, number, out, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

bool parse_condition(const std::string& text, Condition& out, std::string& error) {
    std::vector<Token> t;
    if (!tokenize(text, t, error)) return false;
    size_t pos = 0;
    if (!parse_condition_at(t, pos, out, error)) return false;
    if (pos != t.size()) {
        error = "unexpected \"" + t[pos].text + "\"";
        return false;
    }
    return true;
}

}  // namespace headless
