// The level-end screens of the "Global" sheet: the time-attack results (medal band, prize
// stickers, best times, result lines) and the tally panels (gold counted over, skull coins
// dropped into their sockets).
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* create_EffectPuff_1(double x, double y);

namespace {

struct ResultsEvents {
    // One trigger-once slot per band and sticker slot: [band][slot - 1], bands bronze, silver,
    // gold.
    int32_t once_cell[3][3] = {{-2, -2, -2}, {-2, -2, -2}, {-2, -2, -2}};
    int32_t once_skull_tally = -2;
};
SheetState<ResultsEvents> results_events(sheet_Global);

constexpr int32_t layer_ui = 43;
constexpr int32_t menu_text_label = 0;      // MenuText text slot
constexpr int32_t menu_text_count = 0;      // MenuText value slot
constexpr int32_t sticker_slot = 0;         // StickerImage text slot
constexpr int32_t sticker_scale = 3;        // StickerImage value slot
constexpr int32_t ui_icon_id = 0;           // UiIcon value slot
constexpr int32_t skull_socket_index = 0;   // SkullCoinSocket value slot

double dt() { return the_manager.dt; }
double& num(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
SpriteFont& font(FrameObject& o) { return static_cast<SpriteFont&>(o); }
bool labelled(FrameObject& o, const RuntimeString& label) {
    return string_equals(o.values->texts[menu_text_label], label);
}
void make_visible(FrameObject& o) { o.flags |= flag_visible; }

RuntimeString padded(int32_t n, int32_t width) {
    RuntimeString out;
    zero_pad_int(out, n, width);
    return out;
}
RuntimeString dollars(int32_t n) {
    RuntimeString out = text_341;
    out.append(padded(n, 4));
    return out;
}

// ---- Save dictionary reads ---------------------------------------------------------------------

DictionaryObject* save_dictionary() {
    // The bottom level: read whatever the running events picked.
    InstanceList& list = instance_lists[type_SaveDictionary];
    if (list.instance_count < 2) return nullptr;
    FrameObject* o = list.storage[1].instance;
    if (o == nullptr || o->is_null() || o->get_type_id() != type_SaveDictionary) return nullptr;
    return static_cast<DictionaryObject*>(o);
}

// The layout's key: its name followed by the suffix.
RuntimeString level_key(Frames& f, const RuntimeString& suffix) {
    RuntimeString key = f.current_frame->name;
    key.append(suffix);
    return key;
}

const Value* saved(Frames& f, const RuntimeString& suffix) {
    DictionaryObject* d = save_dictionary();
    return d != nullptr ? d->get(level_key(f, suffix)) : nullptr;
}

// A stored value for a comparison: a number as it is, a text only when the whole text is a
// number (NaN otherwise, so every comparison fails), a missing key 0.
double comparable(const Value* v) {
    if (v == nullptr) return 0;
    if (!v->is_text()) return v->number();
    const RuntimeString& t = v->text();
    return parse_number_strict(t.data(), t.data() + t.length());
}

// The text of a stored value: a text unchanged, a number in its shortest decimal form.
RuntimeString value_text(const Value* v) {
    RuntimeString out;
    if (v == nullptr) return out;
    if (v->is_text()) return v->text();
    number_to_string(out, v->number());
    return out;
}

// ---- Time-attack results -------------------------------------------------------------------

enum Band { bronze = 0, silver = 1, gold = 2 };

struct PrizeCell {
    const RuntimeString* prize;  // null: a locked cell
    double (*ding)(Frames&);
};

void prize_steam_puff(Frames& f, FrameObject& sticker) {
    Pick puffs(f, type_EffectPuff);
    puffs.none();
    FrameObject& puff = create_action(f, create_EffectPuff_1, sticker.x, sticker.y, layer_ui,
                                      on_created_EffectPuff, with_angle_of(sticker));
    auto& s = as_sprite(puff);
    s.set_animation(text_Steam, 1);
    s.set_animation_speed(30);
    float r1 = random_unit();
    float r2 = random_unit();
    float r3 = random_unit();
    if (auto* rotate = dynamic_cast<RotateBehaviour*>(puff.behaviours[0])) {
        rotate->set_speed(r3 >= 0.5f ? 200 + 100 * r1 : -300 + 100 * r2);
    }
    float speed = 15 + 25.0f * random_unit();
    float heading = 360.0f * random_unit();
    if (auto* bullet = dynamic_cast<BulletBehaviour*>(puff.behaviours[1])) {
        bullet->set_speed(speed);
        bullet->set_angle_of_motion(heading);
    }
}

void band_cell(Frames& f, FrameObject& sticker, Band band, int32_t slot, const PrizeCell& cell) {
    static const RuntimeString* const slot_texts[] = {&text_1_56, &text_2_120, &text_3_184};
    if (!string_equals(sticker.values->texts[sticker_slot], *slot_texts[slot - 1])) return;
    auto& s = as_sprite(sticker);
    int32_t& once = results_events->once_cell[band][slot - 1];
    if (cell.prize == nullptr) {
        s.set_animation(text_Unknown, 1);
        make_visible(sticker);
        if (trigger_once(f, once)) sticker.set_angle(10.0f * random_unit() - 5);
        return;
    }
    const Value* prize = saved(f, *cell.prize);
    s.set_animation(value_text(prize), 1);
    s.set_frame(1);
    if (!trigger_once(f, once)) return;
    sticker.flags &= ~static_cast<uint32_t>(flag_visible);
    sticker.set_angle(10.0f * random_unit() - 5);
    Value name = prize != nullptr ? *prize : Value(RuntimeString());
    call_award_sticker_1(f, name);
    cell.ding(f);
    repeat(f, 16, [&] { prize_steam_puff(f, sticker); });
}

// The band's best time: added on the first result, lowered by a better one. The save dictionary
// is the one instance of its type.
void band_record(Frames& f, const RuntimeString& record_suffix) {
    DictionaryObject* d = save_dictionary();
    if (d == nullptr) return;
    double timer = frame_state(f).Timer;
    RuntimeString key = level_key(f, record_suffix);
    if (!d->has_key(key)) {
        d->add_key_number(key, timer);
        return;
    }
    if (timer < comparable(d->get(key))) d->set_number(key, timer);
}

void band_result(Frames& f, Band band, const PrizeCell (&cells)[3], const RuntimeString& record) {
    Pick stickers(f, type_StickerImage);
    for_each_instance(f, stickers, [&](FrameObject& sticker) {
        for (int32_t slot = 1; slot <= 3; ++slot) band_cell(f, sticker, band, slot, cells[slot - 1]);
        band_record(f, record);
    });
}

const PrizeCell locked = {nullptr, nullptr};
const PrizeCell bronze_prize = {&text_BPrize, call_bronze_ding};
const PrizeCell silver_prize = {&text_SPrize, call_silver_ding};
const PrizeCell gold_prize = {&text_GPrize, call_gold_ding};

// "| M:SS / M:SS" of a best time and a par.
void minutes_seconds(RuntimeString& out, const Value* v) {
    double n = 0;
    if (v != nullptr) {
        n = v->is_text() ? parse_number(v->text().data(), v->text().data() + v->text().length())
                         : v->number();
    }
    RuntimeString part;
    int64_to_string(part, static_cast<int64_t>(std::trunc(n / 60)));
    out.append(part);
    out.append_cstr(":");
    out.append(padded(static_cast<int32_t>(static_cast<int64_t>(std::trunc(n)) % 60), 2));
}

void result_times_text(Frames& f, FrameObject& text) {
    struct Line {
        const RuntimeString* label;
        const RuntimeString* best;
        const RuntimeString* par;
    };
    static const Line lines[] = {{&text_TimeGold, &text_TimeGold, &text_GoldPar},
                                 {&text_TimeSilver, &text_TimeSilver, &text_SilverPar},
                                 {&text_TimeBronze, &text_TimeBronze, &text_BronzePar}};
    for (const Line& line : lines) {
        if (!labelled(text, *line.label)) continue;
        RuntimeString out("| ");
        minutes_seconds(out, saved(f, *line.best));
        out.append_cstr(" / ");
        minutes_seconds(out, saved(f, *line.par));
        font(text).set_text(out);
        make_visible(text);
    }
}

void prize_sticker_shrink(FrameObject& sticker) {
    auto& s = as_sprite(sticker);
    for (int i = 0; i < 3; ++i) {
        if (s.is_animation_playing(text_Unknown)) continue;
        if (s.get_width() > 64 || s.get_height() > 64) {
            double& scale = num(sticker, sticker_scale);
            scale -= 0.05;
            s.set_scale(static_cast<float>(scale));
        }
        if (s.get_width() <= 64 || s.get_height() <= 64) make_visible(sticker);
    }
}

// ---- Tally -------------------------------------------------------------------------------------

// The pad button Settings binds to jump went down on controller 1 this tick.
bool jump_button_pressed(Frames& f) {
    double b = std::trunc(settings_number(f, text_GpJump));
    if (!(b >= 0 && b <= 15)) return false;
    return Gamepad::is_button_pressed(1, static_cast<int32_t>(b));
}

const int32_t keep_socket_and_panels[] = {type_SkullCoinSocket, type_HudPanel, -1};

}  // namespace

void Global_time_attack_results(Frames& f) {
    double timer = frame_state(f).Timer;
    if (timer <= comparable(saved(f, text_BronzePar)) && timer > comparable(saved(f, text_SilverPar))) {
        const PrizeCell cells[3] = {locked, locked, bronze_prize};
        band_result(f, bronze, cells, text_TimeBronze);
    }
    if (timer <= comparable(saved(f, text_SilverPar)) && timer > comparable(saved(f, text_GoldPar))) {
        const PrizeCell cells[3] = {locked, silver_prize, bronze_prize};
        band_result(f, silver, cells, text_TimeSilver);
    }
    if (timer < comparable(saved(f, text_GoldPar))) {
        const PrizeCell cells[3] = {gold_prize, silver_prize, bronze_prize};
        band_result(f, gold, cells, text_TimeGold);
    }
    {
        Pick texts(f, type_MenuText);
        for_each_instance(f, texts, [&](FrameObject& t) { result_times_text(f, t); });
    }
    {
        Pick icons(f, type_UiIcon);
        for_each_instance(f, icons, [&](FrameObject& icon) {
            double id = num(icon, ui_icon_id);
            if (id == 901 || id == 902 || id == 903) make_visible(icon);
        });
    }
    Pick stickers(f, type_StickerImage);
    for_each_instance(f, stickers, [&](FrameObject& s) { prize_sticker_shrink(s); });
}

void Global_tally_panels(Frames& f) {
    {
        Pick panels(f, type_HudPanel);
        if (panels.where([](FrameObject& p) {
                auto& s = as_sprite(p);
                return s.is_animation_playing(text_Top) || s.is_animation_playing(text_TopBoss);
            })) {
            panels.each([](FrameObject& p) { p.set_y(p.y + (142 - p.y) * 3 * dt()); });
            Global_tally_top_panel(f);
        }
    }
    Pick panels(f, type_HudPanel);
    if (panels.where([](FrameObject& p) { return as_sprite(p).is_animation_playing(text_Bottom); })) {
        panels.each([](FrameObject& p) { p.set_y(p.y + (212 - p.y) * 3 * dt()); });
        Global_tally_bottom_panel(f);
    }
}

void Global_tally_top_panel(Frames& f) {
    {
        Pick texts(f, type_MenuText);
        if (texts.where([](FrameObject& t) { return labelled(t, text_Gold); })) {
            Pick panels(f, type_HudPanel);
            if (panels.where([](FrameObject& p) { return p.y > 140; })) {
                texts.each([](FrameObject& t) {
                    double& count = num(t, menu_text_count);
                    count = count + 4 * dt() * (0 - count);
                });
                Global_tally_gold_counter(f);
            }
        }
    }
    {
        Pick texts(f, type_MenuText);
        if (texts.where([](FrameObject& t) { return labelled(t, text_TallyGold); })) {
            texts.each(make_visible);
            Global_tally_gold_count_up(f);
        }
    }
    Pick panels(f, type_HudPanel);
    if (panels.where([](FrameObject& p) { return p.y > 140; }) && jump_button_pressed(f)) {
        Global_tally_skip(f);
    }
}

void Global_tally_gold_counter(Frames& f) {
    Pick texts(f, type_MenuText);
    bool boss4 = string_equals(f.current_frame->name, text_4_Boss);
    texts.each([&](FrameObject& t) {
        int32_t shown = boss4 ? 0 : static_cast<int32_t>(std::trunc(num(t, menu_text_count)));
        font(t).set_text(padded(shown, 4));
    });
}

void Global_tally_gold_count_up(Frames& f) {
    double gold = frame_state(f).Gold;
    Pick panels(f, type_HudPanel);
    if (!panels.where([](FrameObject& p) { return p.y > 140; })) return;
    Pick texts(f, type_MenuText);
    if (!texts.where([&](FrameObject& t) { return num(t, menu_text_count) < gold; })) return;
    texts.each([&](FrameObject& t) {
        double& count = num(t, menu_text_count);
        count = count + (gold - count) * 4 * dt();
    });
    texts.each([](FrameObject& t) {
        font(t).set_text(dollars(static_cast<int32_t>(std::trunc(num(t, menu_text_count))) + 1));
    });
}

void Global_tally_skip(Frames& f) {
    {
        Pick texts(f, type_MenuText);
        if (texts.where([](FrameObject& t) { return labelled(t, text_Gold); })) {
            texts.each([](FrameObject& t) { num(t, menu_text_count) = 0; });
            texts.each([](FrameObject& t) { font(t).set_text(padded(0, 4)); });
        }
    }
    double gold = frame_state(f).Gold;
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) { return labelled(t, text_TallyGold); })) return;
    texts.each([&](FrameObject& t) { num(t, menu_text_count) = gold; });
    texts.each([](FrameObject& t) {
        font(t).set_text(dollars(static_cast<int32_t>(std::trunc(num(t, menu_text_count)))));
    });
}

void Global_tally_bottom_panel(Frames& f) {
    Pick panels(f, type_HudPanel);
    if (!panels.where([](FrameObject& p) { return p.y < 230; })) return;
    if (!trigger_once(f, results_events->once_skull_tally)) return;
    Pick sockets(f, type_SkullCoinSocket);
    for_each_instance(f, sockets, [&](FrameObject& socket) {
        if (!as_sprite(socket).is_animation_playing(text_Ready)) return;
        wait_then(f, 0.2 * num(socket, skull_socket_index) - 0.2, Global_skull_socket_after_wait,
                  keep_socket_and_panels);
    });
}

void Global_skull_socket_after_wait(Frames& f) {
    Pick sockets(f, type_SkullCoinSocket);
    Pick panels(f, type_HudPanel);
    sockets.each([](FrameObject& s) { as_sprite(s).set_animation(text_Socket, 1); });
    Global_skull_counter_decrement(f);
}

void Global_skull_counter_decrement(Frames& f) {
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) { return labelled(t, text_SkullCoins); })) return;
    texts.each([](FrameObject& t) { num(t, menu_text_count) -= 1; });
    texts.each([](FrameObject& t) {
        font(t).set_text(padded(static_cast<int32_t>(std::trunc(num(t, menu_text_count))), 2));
    });
}
