// The heads-up display (run by the Global body's every-tick event) and the checkpoints (entry 26):
// health pips, the gold counter's count-up, the skull total, the level's skull-coin slots, the
// time-attack medal; checkpoint claims by the player and the suit, the lamps' glow and flicker
// and the save icon.
#include <algorithm>
#include <cmath>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

namespace {

constexpr int32_t player_pending_gold = 14;  // gold collected, not yet counted into the label

// An instance kept across ticks: the pointer and its serial then.
struct Held {
    FrameObject* o;
    uint32_t serial;
    bool is(const FrameObject& other) const { return o == &other && serial == other.get_serial(); }
};

struct HudEvents {
    double gold_delay_last = -9999999.0;
    double gold_step_last = -9999999.0;
    int32_t once_coin[5] = {-2, -2, -2, -2, -2};
    // Checkpoint touches: the tick of each check's previous run and the instances marked as
    // touching (players and triggers for the player check, suits and triggers for the suit's).
    int32_t player_check_tick = -1;
    int32_t suit_check_tick = -1;
    std::vector<Held> player_marks, trigger_marks_by_player, suit_marks, trigger_marks_by_suit;
    double flicker_last = -9999999.0;
};
SheetState<HudEvents> hud_events(sheet_Global);

double& value(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
bool label_is(FrameObject& t, const RuntimeString& label) {
    return string_equals(t.values->texts[0], label);
}
bool playing(FrameObject& o, const RuntimeString& name) { return as_sprite(o).is_animation_playing(name); }
void set_visible(FrameObject& o, bool on) {
    if (on) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~flag_visible;
    }
}
bool not_at_level_end(FrameObject& p) {
    return value(p, player_value::State) != player_state::LevelOver;
}

void padded(RuntimeString& out, double n) { zero_pad_int(out, static_cast<int32_t>(std::trunc(n)), 4); }

// ---- Health --------------------------------------------------------------------------------

void hud_health(Frames& f) {
    RuntimeString pips;
    concat_number(pips, text_hp, frame_state(f).Health);
    Pick meters(f, type_HealthMeter);
    if (!meters.where([&](FrameObject& m) { return !playing(m, pips); })) return;
    meters.each([&](FrameObject& m) { as_sprite(m).set_animation(pips, 1); });
    bool none = false, some = false;
    meters.each([&](FrameObject& m) { (playing(m, text_hp0) ? none : some) = true; });
    Pick badges(f, type_HealthBadge);
    if (none) badges.each([](FrameObject& b) { set_visible(b, false); });
    if (some) badges.each([](FrameObject& b) { set_visible(b, true); });
}

// ---- Gold --------------------------------------------------------------------------------------

float step_pulse() { return 1.0f + static_cast<float>((random_unit() * 32768.0f) * (0.100000024f / 32768.0f)); }

void gold_step(Frames& f, Pick& labels) {
    auto move = [&](auto keep, double amount) {
        Pick players(f, type_QuimboPlayer);
        if (!players.where(keep)) return;
        labels.each([](FrameObject& t) { value(t, 2) = step_pulse(); });
        players.each([&](FrameObject& p) { value(p, player_pending_gold) -= amount; });
        labels.each([&](FrameObject& t) { value(t, 0) += amount; });
    };
    move([](FrameObject& p) { return value(p, player_pending_gold) >= 40; }, 10);
    move([](FrameObject& p) { return value(p, player_pending_gold) < 40; }, 1);
}

void hud_gold(Frames& f) {
    Pick labels(f, type_MenuText);
    Pick players(f, type_QuimboPlayer);
    if (!labels.where([](FrameObject& t) { return label_is(t, text_Gold); }) ||
        !players.where(not_at_level_end)) {
        return;
    }
    double dt = the_manager.dt;
    labels.each([&](FrameObject& t) {
        value(t, 2) += (1 - value(t, 2)) * 10 * dt;
        static_cast<SpriteFont&>(t).set_scale(static_cast<float>(value(t, 2)));
    });
    {
        Pick waiting(f, type_MenuText);
        if (waiting.where([](FrameObject& t) { return value(t, 1) > 0; }) &&
            every_seconds(f, hud_events->gold_delay_last, 0.2)) {
            waiting.each([](FrameObject& t) { value(t, 1) -= 1; });
        }
    }
    {
        Pick pending(f, type_QuimboPlayer);
        if (pending.where([](FrameObject& p) { return value(p, player_pending_gold) > 0; })) {
            uint32_t k = 0;
            labels.each([&](FrameObject& t) {
                RuntimeString amount, shown;
                padded(amount, value(t, 0));
                concat_number(shown, empty_string, value(pending.paired(k++), player_pending_gold));
                shown.append(text_339);  // "+"
                shown.append(amount);
                static_cast<SpriteFont&>(t).set_text(shown);
            });
            Pick ready(f, type_MenuText);
            if (ready.where([](FrameObject& t) { return value(t, 1) == 0; }) &&
                every_seconds(f, hud_events->gold_step_last, 0.025)) {
                gold_step(f, ready);
            }
        }
    }
    Pick settled(f, type_QuimboPlayer);
    if (settled.where([](FrameObject& p) { return value(p, player_pending_gold) <= 0; })) {
        double gold = frame_state(f).Gold;
        labels.each([&](FrameObject& t) {
            RuntimeString shown;
            padded(shown, value(t, 0));
            static_cast<SpriteFont&>(t).set_text(shown);
            value(t, 0) = gold;
        });
    }
}

// ---- Skull coins and the medal -----------------------------------------------------------------

void hud_skull_total(Frames& f) {
    Pick labels(f, type_MenuText);
    Pick players(f, type_QuimboPlayer);
    if (!labels.where([](FrameObject& t) { return label_is(t, text_999); }) ||
        !players.where(not_at_level_end)) {
        return;
    }
    Pick saves(f, type_SaveDictionary);
    uint32_t k = 0;
    labels.each([&](FrameObject& t) {
        FrameObject& save = saves.paired(k++);
        const Value* v = save.is_null() ? nullptr : static_cast<DictionaryObject&>(save).get(text_SkullTotal);
        RuntimeString shown;
        if (v != nullptr && v->is_text()) {
            shown = v->text();
        } else {
            number_to_string(shown, v != nullptr ? v->number() : 0.0);
        }
        static_cast<SpriteFont&>(t).set_text(shown);
    });
}

void hud_coin_socket(Frames& f, int32_t slot) {
    Pick icons(f, type_UiIcon);
    Pick sockets(f, type_SkullCoinSocket);
    if (!icons.where([&](FrameObject& i) { return value(i, 0) == 500 + slot; }) ||
        !sockets.where([&](FrameObject& s) { return value(s, 0) == slot; })) {
        return;
    }
    auto held = [](FrameObject& s) { return playing(s, text_Socket) || playing(s, text_MapFull); };
    bool any_held = false, all_empty = true;
    sockets.each([&](FrameObject& s) {
        any_held = any_held || held(s);
        all_empty = all_empty && !held(s);
    });
    {
        Pick empty(f, type_UiIcon);
        if (empty.where([](FrameObject& i) { return !playing(i, text_SkullCoinUI0); }) && all_empty) {
            empty.each([](FrameObject& i) { as_sprite(i).set_animation(text_SkullCoinUI0, 1); });
        }
    }
    if (!any_held) return;
    double dt = the_manager.dt;
    icons.each([&](FrameObject& i) {
        SpriteObject& icon = as_sprite(i);
        icon.set_animation(text_SkullCoinUI, 1);
        float w = icon.get_width(), h = icon.get_height();
        icon.set_size(static_cast<float>(w + (20 - w) * 4 * dt), static_cast<float>(h + (20 - h) * 4 * dt));
    });
    if (trigger_once(f, hud_events->once_coin[slot - 1])) {
        icons.each([](FrameObject& i) { as_sprite(i).set_size(25, 25); });
    }
}

void hud_par_medal(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.TimeAttack != 1 || f.current_frame == nullptr) return;
    Pick medals(f, type_UiIcon);
    if (!medals.where([](FrameObject& i) { return value(i, 0) == 900; })) return;
    Pick saves(f, type_SaveDictionary);
    if (!saves.any()) return;
    auto par = [&](const RuntimeString& suffix) {
        RuntimeString key = f.current_frame->name;
        key.append(suffix);
        const Value* v = static_cast<DictionaryObject&>(saves.first()).get(key);
        if (!v->is_text()) return v->number();
        std::string_view text = v->text().view();
        return parse_number_strict(text.data(), text.data() + text.size());
    };
    double bronze = par(text_BronzePar), silver = par(text_SilverPar), gold = par(text_GoldPar);
    auto show = [&](const RuntimeString& medal) {
        medals.each([&](FrameObject& i) {
            as_sprite(i).set_animation(medal, 1);
            set_visible(i, true);
        });
    };
    if (s.Timer > bronze) medals.each([](FrameObject& i) { set_visible(i, false); });
    if (s.Timer <= bronze && s.Timer > silver) show(text_TimeBronzeAlt);
    if (s.Timer <= silver && s.Timer > gold) show(text_TimeSilverAlt);
    if (s.Timer < gold) show(text_TimeGoldAlt);
}

// ---- Checkpoints -------------------------------------------------------------------------------

bool marked(const std::vector<Held>& marks, FrameObject& o) {
    return std::any_of(marks.begin(), marks.end(), [&](const Held& h) { return h.is(o); });
}
void set_mark(std::vector<Held>& marks, FrameObject& o, bool on) {
    marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const Held& h) { return h.is(o) || h.o == &o; }),
                marks.end());
    if (on) marks.push_back({&o, o.get_serial()});
}

bool touching(FrameObject& a, FrameObject& b) {
    return &a != &b && (a.last_solid_contact == &b || b.last_solid_contact == &a || FrameObject::overlaps(&a, &b));
}

// One touch-begins check of `type` against the triggers: the handler runs once when a touch
// begins, and again only after the touch has ended.
template <typename Handler>
void touch_check(Frames& f, int32_t type, int32_t& last_tick, std::vector<Held>& toucher_marks,
                 std::vector<Held>& trigger_marks, Handler handler) {
    int32_t tick = f.ticks_in_frame;
    bool ran_before = last_tick == tick - 1;
    last_tick = tick;
    std::vector<FrameObject*> touched_triggers;
    InstanceList& togglers = instance_lists[type];
    InstanceList& triggers = instance_lists[type_CheckpointTrigger];
    for (uint32_t i = 1; i < togglers.current_count; ++i) {
        FrameObject& who = *togglers.current[i].instance;
        bool touched_any = false;
        for (uint32_t j = 1; j < triggers.current_count; ++j) {
            FrameObject& trigger = *triggers.current[j].instance;
            if (!touching(who, trigger)) continue;
            touched_any = true;
            touched_triggers.push_back(&trigger);
            bool again = ran_before && marked(toucher_marks, who) && marked(trigger_marks, trigger);
            set_mark(toucher_marks, who, true);
            set_mark(trigger_marks, trigger, true);
            if (!again) handler(who, trigger);
        }
        if (!touched_any) set_mark(toucher_marks, who, false);
    }
    for (uint32_t j = 1; j < triggers.current_count; ++j) {
        FrameObject& trigger = *triggers.current[j].instance;
        if (std::find(touched_triggers.begin(), touched_triggers.end(), &trigger) == touched_triggers.end()) {
            set_mark(trigger_marks, trigger, false);
        }
    }
}

void save_indicator_hide(Frames& f) {
    Pick icons(f, type_SaveIndicator);
    icons.each([](FrameObject& i) { set_visible(i, false); });
}

// The claim's swing, lamp, snapshot request and save icon.
void checkpoint_save(Frames& f, FrameObject& who, FrameObject& trigger) {
    {
        Pick posts(f, type_CheckpointPost);
        if (posts.where([&](FrameObject& p) { return FrameObject::overlaps(&trigger, &p); })) {
            posts.each([](FrameObject& p) {
                if (auto* wave = dynamic_cast<WaveBehaviour*>(p.behaviours[0])) wave->set_magnitude(30);
            });
            posts.each([&](FrameObject& p) {
                auto* wave = dynamic_cast<WaveBehaviour*>(p.behaviours[0]);
                if (wave == nullptr) return;
                if (p.x > who.x) wave->set_cycle_position(&p, 0.5f);
                if (p.x < who.x) wave->set_cycle_position(&p, 1.0f);
            });
        }
    }
    {
        Pick lamps(f, type_Checkpoint);
        if (lamps.where([&](FrameObject& l) { return FrameObject::overlaps(&trigger, &l); })) {
            lamps.each([](FrameObject& l) { l.opacity = 1.0f; });
        }
    }
    frame_state(f).snapshot_requested = 1;
    log_cstr(log_stream, "save state not implemented\n");
    {
        Pick icons(f, type_SaveIndicator);
        icons.each([](FrameObject& i) { set_visible(i, true); });
    }
    static const int32_t keep[] = {type_QuimboPlayer, type_CheckpointTrigger, type_CheckpointParticles, -1};
    wait_then(f, 1.0, save_indicator_hide, keep);
}

void checkpoint_reached(Frames& f, FrameObject& who, FrameObject& trigger) {
    Pick bursts(f, type_CheckpointParticles);
    if (value(trigger, 0) != 0) return;
    value(trigger, 0) = 1;
    bursts.none();
    Pick posts(f, type_CheckpointPost);
    int32_t layer_id = trigger.layer != nullptr ? layer_id_of_name(trigger.layer->name) : -1;
    posts.each([&](FrameObject& p) {
        double x = 0, y = 0;
        as_sprite(p).get_image_point_at(1, x, y);
        create_action(f, create_CheckpointParticles_1, x, y, layer_id, nullptr);
    });
    play_sound(f, text_checkpoint0, 0, text_Checkpoint);
    checkpoint_save(f, who, trigger);
}

void checkpoint_lit(Frames& f, Pick& claimed) {
    double dt = the_manager.dt;
    auto over_claimed = [&](FrameObject& o) {
        bool hit = false;
        claimed.each([&](FrameObject& t) { hit = hit || FrameObject::overlaps(&o, &t); });
        return hit;
    };
    Pick posts(f, type_CheckpointPost);
    if (posts.where(over_claimed)) {
        posts.each([&](FrameObject& p) {
            if (auto* wave = dynamic_cast<WaveBehaviour*>(p.behaviours[0])) {
                float m = wave->get_magnitude();
                wave->set_magnitude(static_cast<float>(m + (4 - m) * 0.5 * dt));
            }
            if (playing(p, text_Default)) as_sprite(p).set_animation(text_Lit, 1);
        });
    }
    Pick lamps(f, type_Checkpoint);
    if (lamps.where(over_claimed)) {
        lamps.each([&](FrameObject& l) {
            l.opacity = static_cast<float>(std::clamp(l.opacity + (0.2 - l.opacity) * 5 * dt, 0.0, 1.0));
        });
    }
}

void lamp_flicker(Frames& f) {
    Pick posts(f, type_CheckpointPost);
    if (!posts.where([](FrameObject& p) { return playing(p, text_Default); })) return;
    Pick lamps(f, type_Checkpoint);
    if (!lamps.where([&](FrameObject& l) {
            bool hit = false;
            posts.each([&](FrameObject& p) { hit = hit || FrameObject::overlaps(&l, &p); });
            return hit;
        })) {
        return;
    }
    posts.where([&](FrameObject& p) {
        bool hit = false;
        lamps.each([&](FrameObject& l) { hit = hit || FrameObject::overlaps(&l, &p); });
        return hit;
    });
    if (!every_seconds(f, hud_events->flicker_last, 0.1)) return;
    uint32_t k = 0;
    lamps.each([&](FrameObject& l) {
        double x = 0, y = 0;
        as_sprite(posts.paired(k++)).get_image_point_at(1, x, y);
        auto offset = [] { return static_cast<int32_t>(random_unit() * 32768.0f) / 10923 - 1; };
        int32_t dy = offset();
        int32_t dx = offset();
        l.set_position(x + dx, y + dy);
    });
}

}  // namespace

void Global_hud(Frames& f) {
    hud_health(f);
    hud_gold(f);
    hud_skull_total(f);
    for (int32_t slot = 1; slot <= 5; ++slot) hud_coin_socket(f, slot);
    hud_par_medal(f);
    // No layout places a frame-rate label: that event is left out.
}

void Global_checkpoints(Frames& f) {
    HudEvents& e = *hud_events;
    touch_check(f, type_QuimboPlayer, e.player_check_tick, e.player_marks, e.trigger_marks_by_player,
                [&](FrameObject& p, FrameObject& t) { checkpoint_reached(f, p, t); });
    f.commit_instances();
    touch_check(f, type_MechaSuit, e.suit_check_tick, e.suit_marks, e.trigger_marks_by_suit,
                [&](FrameObject& m, FrameObject& t) { checkpoint_reached(f, m, t); });
    f.commit_instances();
    {
        Pick claimed(f, type_CheckpointTrigger);
        if (claimed.where([](FrameObject& t) { return value(t, 0) == 1; })) checkpoint_lit(f, claimed);
    }
    f.commit_instances();
    lamp_flicker(f);
    f.commit_instances();
    if (local_storage().is_write_pending()) {
        Pick icons(f, type_SaveIndicator);
        icons.each([](FrameObject& i) { set_visible(i, true); });
    }
    f.commit_instances();
}
