// The level music cues (entry 12 of the Global body, while the music group is active): each
// level's track and ambient loops are polled every tick and started again whenever their tag
// is free; "3-2", "3-3", "3-4", "4-4", "1-2" and "1-A" add their own touches. Also the play
// clocks and the level-time labels.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

namespace {

constexpr double deep_end_y = 7886;  // players below this start no music in four levels

// What lets a level's "BGM" cue start while "BGM" is free.
enum class Cue : uint8_t {
    none,
    always,        // shops
    state0,        // a player in play (state 0) only
    intro,         // the intro pattern: in play, or entering while "Intro0" plays
    raft,          // "1-2": in play, or entering on touching a raft
    room_above,    // a player whose room number is above `room`
    room_at_least, // a player whose room number is at least `room`
    p4_4,          // "4-4": its own variant
    two_tracks,    // "3-2": its own two tracks
};

struct MusicCueRow {
    const RuntimeString* layout;
    Cue cue;
    const RuntimeString* track;
    double offset;         // BGMoffset of the first sub-event
    double offset_intro;   // BGMoffset of the entrance sub-event (intro pattern)
    bool loop;
    bool above_deep_end;   // only players with y < 7886 count
    int32_t room;
    const RuntimeString* ambient1;  // null: none
    double ambient_offset;
    const RuntimeString* ambient2;  // null: none
    bool ambient2_loop;
    bool ambient2_when_music_idle;  // only while "BGM" is not playing (tested after the cue)
};

const MusicCueRow music_cues[] = {
    {&text_1_1, Cue::state0, &text_wobbix_1_1_molemines_intro, -6, -6, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_1_2, Cue::raft, &text_wobbix_1_2_intro, -6, -6, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_1_3, Cue::room_above, &text_wobbix_1_3_cannonsaway, -8, -8, true, false, 1, &text_ambient1, -8, nullptr, false, false},
    {&text_1_A, Cue::state0, &text_wobbix_1_a_dnbairy_intro, -8, -8, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_1_Boss, Cue::none, nullptr, 0, 0, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_1_Shop, Cue::always, &text_wobbix_shoptheme, -6, -6, true, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_2_1, Cue::intro, &text_wobbix_2_1_grabity_intro, -4, -4, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_2_2, Cue::intro, &text_wobbix_2_2_intro, -4, -4, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_2_3, Cue::intro, &text_wobbix_2_3_hornhouse, -4, -4, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_2_4, Cue::intro, &text_wobbix_2_4_intro, -4, -4, false, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_2_A, Cue::intro, &text_wobbix_dnb_beachy, -4, -4, true, false, 0, &text_ambientbirds2, -6, &text_ocean, true, false},
    {&text_2_Shop, Cue::always, &text_wobbix_shoptheme2, -6, -6, true, false, 0, &text_ambient1, -8, nullptr, false, false},
    {&text_3_1, Cue::intro, &text_wobbix_3_1_intro, -4, -4, false, true, 0, &text_ambient1, -2, &text_windharp, false, true},
    {&text_3_2, Cue::two_tracks, nullptr, -4, -4, false, false, 0, &text_ambient1, 0, nullptr, false, false},
    {&text_3_3, Cue::intro, &text_wobbix_3_3_analog, -8, -8, false, false, 0, &text_ambient1, -2, &text_ocean, false, false},
    {&text_3_4, Cue::room_above, &text_wobbix_funkbassguitar_full, -3, -3, false, false, 2, &text_ambient1, 0, &text_windharp, false, true},
    {&text_3_A, Cue::intro, &text_wobbix_3_a_icefirehouse, -4, -6, false, false, 0, &text_ambient1, -2, &text_ocean, false, false},
    {&text_3_Shop, Cue::always, &text_wobbix_shoptheme3, 0, 0, true, false, 0, &text_ambient1, -2, nullptr, false, false},
    {&text_4_1, Cue::intro, &text_wobbix_4_1_intro, -8, -8, false, true, 0, &text_ambientswamp, 0, &text_rain, true, false},
    {&text_4_2, Cue::intro, &text_wobbix_4_2_analogchop, -6, -6, false, false, 0, &text_ambientswamp, 0, nullptr, false, false},
    {&text_4_3, Cue::room_at_least, &text_wobbix_4_3_trumpetbass, -3, -3, true, false, 5, nullptr, 0, &text_rain, true, false},
    {&text_4_4, Cue::p4_4, nullptr, -6, -6, false, true, 0, nullptr, 0, &text_rain, true, false},
    {&text_4_A, Cue::intro, &text_wobbix_4_a_spookycove, -6, -6, false, true, 0, nullptr, 0, &text_rain, true, false},
    {&text_4_Shop, Cue::always, &text_wobbix_shoptheme4_radio, 8, 8, true, false, 0, &text_ambientswamp, 0, nullptr, false, false},
};
static_assert(std::size(music_cues) == 24);

struct MusicEvents {
    int32_t once_raft = -2;
    int32_t once_3_2_suit = -2;
    int32_t once_3_2_room = -2;
    int32_t once_3_3_filter = -2;
};
SheetState<MusicEvents> music_events(sheet_Global);

double state_of(FrameObject& p) { return p.values->numbers[player_value::State]; }
double room_of(FrameObject& p) { return p.values->numbers[player_value::WarpIndex]; }
bool entering(FrameObject& p) {
    return state_of(p) == player_state::LevelStart && as_sprite(p).is_animation_playing(text_Intro0);
}

// A player passes `keep` (among those above the deep end when the row says so).
template <typename Pred>
bool any_player(Frames& f, bool above_deep_end, Pred keep) {
    Pick players(f, type_QuimboPlayer);
    return players.where([&](FrameObject& p) { return (!above_deep_end || p.y < deep_end_y) && keep(p); });
}

void play_bgm(Frames& f, const RuntimeString& track, double offset, bool loop) {
    frame_state(f).BGMoffset = offset;
    g_media.play_by_name(track, true, loop, music_volume(f, offset), text_BGM, 0.0f);
}

void layer_intro_3_2(Frames& f) {
    g_media.play_by_name(text_wobbix_3_2_newwave_intro1, true, false,
                         music_volume(f, frame_state(f).BGMoffset - 6), text_BGM2, 0.0f);
}

void two_tracks_3_2(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (!g_media.is_tag_playing(text_BGM) && !g_media.is_tag_playing(text_BGM2)) {
        if (any_player(f, false, [](FrameObject& p) { return state_of(p) == 0; })) {
            s.BGMoffset = -4;
            if (any_player(f, false, [](FrameObject& p) { return room_of(p) < 3; })) layer_intro_3_2(f);
            if (any_player(f, false, [](FrameObject& p) { return room_of(p) >= 3; })) {
                g_media.play_by_name(text_wobbix_3_2_newwave, true, false, music_volume(f, s.BGMoffset),
                                     text_BGM, 0.0f);
            }
        }
        if (any_player(f, false, entering)) {
            s.BGMoffset = -4;
            layer_intro_3_2(f);
        }
    }
    if (g_media.is_tag_playing(text_BGM2)) {
        auto to_main_track = [&] {
            g_media.stop(text_BGM2);
            g_media.play_by_name(text_wobbix_3_2_newwave, true, false, music_volume(f, s.BGMoffset),
                                 text_BGM, 0.0f);
            g_media.seek(text_BGM, 34.0);
        };
        bool suited = any_player(f, false, [](FrameObject& p) { return state_of(p) == 6; });
        if (suited && trigger_once(f, music_events->once_3_2_suit)) to_main_track();
        bool room3 = any_player(f, false, [](FrameObject& p) { return room_of(p) >= 3; });
        if (room3 && trigger_once(f, music_events->once_3_2_room)) to_main_track();
    }
    if (g_media.is_tag_playing(text_BGM)) {
        double dt = the_manager.dt;
        auto ease = [&](double target, double k) {
            double v = g_media.get_volume(text_BGM);
            g_media.set_volume(text_BGM, static_cast<float>(v + (target - v) * k));
        };
        if (any_player(f, false, [](FrameObject& p) { return state_of(p) == 6; })) {
            ease(music_volume(f, s.BGMoffset), 4 * dt);
        }
        if (any_player(f, false, [](FrameObject& p) { return state_of(p) != 6; })) {
            ease(music_volume(f, s.BGMoffset - 6), 2 * dt);
        }
    }
}

void cue_4_4(Frames& f, const MusicCueRow& row) {
    GeneratedFrameState& s = frame_state(f);
    bool start = any_player(f, true, [](FrameObject& p) { return state_of(p) == 0 && room_of(p) == 0; }) ||
                 any_player(f, true, entering);
    if (!start) return;
    s.BGMoffset = row.offset;
    if (s.TimeAttack == 0) play_bgm(f, text_wobbix_4_4_p0_intro, row.offset, false);
    if (s.TimeAttack == 1) play_bgm(f, text_wobbix_4_4_p1_intro, row.offset, false);
}

void bgm_cue(Frames& f, const MusicCueRow& row) {
    if (row.cue == Cue::two_tracks) {
        two_tracks_3_2(f);
        return;
    }
    if (row.cue == Cue::none || g_media.is_tag_playing(text_BGM)) return;
    auto in_play = [](FrameObject& p) { return state_of(p) == 0; };
    switch (row.cue) {
        case Cue::always:
            play_bgm(f, *row.track, row.offset, row.loop);
            break;
        case Cue::state0:
            if (any_player(f, row.above_deep_end, in_play)) play_bgm(f, *row.track, row.offset, row.loop);
            break;
        case Cue::intro:
            if (any_player(f, row.above_deep_end, in_play)) play_bgm(f, *row.track, row.offset, row.loop);
            if (any_player(f, row.above_deep_end, entering)) {
                play_bgm(f, *row.track, row.offset_intro, row.loop);
            }
            break;
        case Cue::raft: {
            if (any_player(f, false, in_play)) play_bgm(f, *row.track, row.offset, row.loop);
            Pick rafts(f, type_Raft);
            bool touching = any_player(f, false, [&](FrameObject& p) {
                bool hit = false;
                if (state_of(p) == player_state::LevelStart) {
                    rafts.each([&](FrameObject& r) { hit = hit || FrameObject::overlaps(&p, &r); });
                }
                return hit;
            });
            if (touching && trigger_once(f, music_events->once_raft)) {
                play_bgm(f, *row.track, row.offset, row.loop);
            }
            break;
        }
        case Cue::room_above:
            if (any_player(f, false, [&](FrameObject& p) { return room_of(p) > row.room; })) {
                play_bgm(f, *row.track, row.offset, row.loop);
            }
            break;
        case Cue::room_at_least:
            if (any_player(f, false, [&](FrameObject& p) { return room_of(p) >= row.room; })) {
                play_bgm(f, *row.track, row.offset, row.loop);
            }
            break;
        case Cue::p4_4:
            cue_4_4(f, row);
            break;
        default:
            break;
    }
}

// "3-3": the music goes muffled under water and quieter with depth.
void underwater_3_3(Frames& f) {
    if (!g_media.is_tag_playing(text_BGM)) return;
    if (trigger_once(f, music_events->once_3_3_filter)) {
        g_media.add_filter_effect_c2(text_BGM, 0, 340.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    }
    Pick waters(f, type_Water);
    auto in_water = [&](FrameObject& p) {
        bool hit = false;
        waters.each([&](FrameObject& w) { hit = hit || FrameObject::overlaps(&p, &w); });
        return hit;
    };
    if (any_player(f, false, [&](FrameObject& p) { return !in_water(p); })) {
        g_media.set_effect_param_c2(text_BGM, 0, 0, 0.0f, 1, 0.2f);
    }
    if (any_player(f, false, in_water)) g_media.set_effect_param_c2(text_BGM, 0, 0, 100.0f, 1, 0.5f);
    Pick players(f, type_QuimboPlayer);
    double depth = std::clamp((players.first().y - waters.first().y) / 350.0, 0.0, 16.0);
    g_media.set_volume(text_BGM, static_cast<float>(music_volume(f, frame_state(f).BGMoffset - depth)));
}

void ambient_sounds(Frames& f, const MusicCueRow& row) {
    GeneratedFrameState& s = frame_state(f);
    if (row.ambient1 != nullptr && !g_media.is_tag_playing(text_Ambient1)) {
        s.AmbientOffset = row.ambient_offset;
        g_media.play_by_name(*row.ambient1, false, true, sfx_volume(f, s.AmbientOffset), text_Ambient1, 0.0f);
    }
    if (row.ambient2 != nullptr && !g_media.is_tag_playing(text_Ambient2) &&
        (!row.ambient2_when_music_idle || !g_media.is_tag_playing(text_BGM))) {
        g_media.play_by_name(*row.ambient2, false, row.ambient2_loop, sfx_volume(f, 0), text_Ambient2, 0.0f);
    }
}

// "mm:ss" or "mm:ss.mmm" after a bar, from seconds.
void level_time_text(RuntimeString& out, double seconds, bool with_millis) {
    auto two = [](int64_t n) {
        char buf[3] = {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10), 0};
        return std::string(buf);
    };
    int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60)) % 60;
    int64_t secs = static_cast<int64_t>(std::floor(seconds)) % 60;
    int64_t millis = static_cast<int64_t>(std::floor(seconds * 1000)) % 1000;
    std::string text = "|" + two(minutes) + ":" + two(secs);
    if (with_millis) {
        text += "." + std::to_string(millis / 100) + std::to_string(millis / 10 % 10) +
                std::to_string(millis % 10);
    }
    out.assign(std::string_view(text));
}

}  // namespace

void Global_level_music(Frames& f) {
    if (f.current_frame == nullptr) return;
    for (const MusicCueRow& row : music_cues) {
        if (!string_equals(f.current_frame->name, *row.layout)) continue;
        if (row.layout == &text_1_A) {
            g_media.set_volume(text_Ambient1, static_cast<float>(sfx_volume(f, 0)));
        }
        bgm_cue(f, row);
        if (row.layout == &text_3_4 && !g_media.is_tag_playing(text_BGM2)) {
            g_media.play_by_name(text_wobbix_triphop_dead75test2_wip, false, true,
                                 music_volume(f, frame_state(f).BGMoffset - 40), text_BGM2, 0.0f);
        }
        ambient_sounds(f, row);
        if (row.layout == &text_3_3) underwater_3_3(f);
        f.commit_instances();
    }
    // The music is muted while its volume option stands at the bottom of its scale.
    DictionaryObject* settings = settings_dictionary();
    if (settings != nullptr) g_media.set_muted(text_BGM, settings_number(f, text_OptVolBGM) >= 25);
    f.commit_instances();
}

// ---- Play clocks and the level-time labels ----------------------------------------------------

void Global_level_timer(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.Health <= 0) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            SpriteObject& sp = as_sprite(p);
            return state_of(p) != player_state::LevelStart && state_of(p) != player_state::LevelOver &&
                   !sp.is_animation_playing(text_Intro0) && !sp.is_animation_playing(text_Intro1) &&
                   !sp.is_animation_playing(text_Outro0) && !sp.is_animation_playing(text_Outro1);
        })) {
        return;
    }
    // In the boss layouts the clock runs only while the boss's value lets it.
    auto boss_allows = [&](int32_t type, int32_t slot, auto runs) {
        Pick bosses(f, type);
        return bosses.where([&](FrameObject& b) { return runs(b.values->numbers[slot]); });
    };
    auto above_zero = [](double v) { return v > 0; };
    const RuntimeString& layout = f.current_frame->name;
    bool allowed = true;
    if (string_equals(layout, text_1_Boss)) allowed = boss_allows(type_Rider, 0, above_zero);
    if (string_equals(layout, text_2_Boss)) allowed = boss_allows(type_WormHead, 1, above_zero);
    if (string_equals(layout, text_3_Boss)) allowed = boss_allows(type_Mint, 0, above_zero);
    if (string_equals(layout, text_4_Boss)) {
        allowed = boss_allows(type_Naro, 0, [](double v) { return v >= 1 && v < 5.1; });
    }
    if (allowed) s.Timer = std::clamp(s.Timer + the_manager.dt, 0.0, 3599.999);
}

void Global_play_timers(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    bool final_boss = f.current_frame != nullptr && string_equals(f.current_frame->name, text_4_Boss);
    if (!final_boss) s.GameTime += the_manager.dt;
    if (final_boss) {
        Pick naros(f, type_Naro);
        if (naros.where([](FrameObject& n) { return n.values->numbers[0] < 5.1; })) s.GameTime += the_manager.dt;
    }
    if (s.TimeAttack == 0) Global_level_timer(f);
    if (s.TimeAttack == 1) Global_level_timer(f);
}

void Global_timer_text(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick labels(f, type_MenuText);
    auto show = [&](bool with_millis) {
        RuntimeString text;
        level_time_text(text, s.Timer, with_millis);
        labels.each([&](FrameObject& t) { static_cast<SpriteFont&>(t).set_text(text); });
    };
    if (s.TimeAttack == 0) {
        if (s.SpeedTimer == 0) {
            show(false);
            if (game_running()) labels.each([](FrameObject& t) { t.flags &= ~flag_visible; });
        }
        if (s.SpeedTimer == 1) {
            show(true);
            labels.each([](FrameObject& t) { t.flags |= flag_visible; });
        }
    }
    if (s.TimeAttack == 1) show(true);
}

void Global_speed_timer_visibility(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick labels(f, type_MenuText);
    if (s.SpeedTimer == 0) labels.each([](FrameObject& t) { t.flags &= ~flag_visible; });
    if (s.SpeedTimer == 1) labels.each([](FrameObject& t) { t.flags |= flag_visible; });
}
