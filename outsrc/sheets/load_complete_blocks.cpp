// The reactions to a layout started to load the saved state (group 6 of the tick-begin
// dispatcher): the checkpoint restore and the collectibles of the Global sheet, and the music of
// the boss and 4-4 sheets. Each acts only while load_complete holds, which is one tick-begin.
#include <iterator>

#include "outsrc/frames/event_function_names.h"
#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/sheet_runs.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"

namespace {

double value(const FrameObject& o, int k) {
    return o.values != nullptr ? o.values->numbers[k] : 0.0;
}
void set_value(FrameObject& o, int k, double v) {
    if (o.values != nullptr) o.values->numbers[k] = v;
}

// A dictionary entry compared as a whole number: a number as it is, a text only when it is one
// number; a missing key reads as 0 and any other kind never matches.
bool entry_equals(const DictionaryObject& d, const RuntimeString& key, double n) {
    const Value* v = d.lookup(key);
    if (v == nullptr) return n == 0;
    if (v->is_number()) return v->number() == n;
    if (v->is_text()) return parse_number_strict(v->text().data(), v->text().end()) == n;
    return false;
}

PlatformBehaviour* platform_of(FrameObject& o) {
    for (Behaviour* b : o.behaviours) {
        if (auto* p = dynamic_cast<PlatformBehaviour*>(b)) return p;
    }
    return nullptr;
}

// Music at offset_db on the "BGM" channels (unique), after the old ones stop.
void restart_music(Frames& f, const RuntimeString& name, double offset_db, bool loop) {
    stop_tag(text_BGM);
    g_media.play_by_name(name, true, loop, music_volume(f, offset_db), text_BGM, 0.0f);
}

constexpr int32_t keep_checkpoint_triggers[] = {type_CheckpointTrigger, -1};

// The storage slot of each save slot.
struct SaveSlotItem {
    double slot;
    uint32_t storage_slot;
};
constexpr SaveSlotItem save_slot_items[] = {{1, 1}, {2, 6}, {3, 7}};

}  // namespace

void checkpoint_restore_curtain_wait(Frames& f) {
    Pick triggers(f, type_CheckpointTrigger);
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) { set_value(c, 0, 1); });
}

void checkpoint_restore_player_position(Frames& f) {
    Pick posts(f, type_CheckpointPost);
    if (!posts.where([](FrameObject& p) { return p.is_on_screen(); })) return;
    Pick players(f, type_QuimboPlayer);
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        FrameObject& post = posts.paired(k++);
        p.set_position(post.x, post.y);
    });
}

void checkpoint_restore_events(Frames& f) {
    for (const SaveSlotItem& item : save_slot_items) {
        Pick settings(f, settings_type_id);
        if (settings.where([&](FrameObject& o) {
                return entry_equals(static_cast<DictionaryObject&>(o), text_CurrentSlot, item.slot);
            })) {
            local_storage().get_item(item.storage_slot);
        }
    }
    {
        // A drill inside a mecha suit (one in the list or one created earlier this tick) keeps
        // the player as it is.
        Pick drills(f, type_QuimboDrill);
        if (drills.where([&](FrameObject& d) {
                return find_overlapping(&d, type_MechaSuit) == nullptr &&
                       !any_pending(f, type_MechaSuit, [&](FrameObject& m) {
                           return FrameObject::overlaps(&d, &m);
                       });
            })) {
            Pick players(f, type_QuimboPlayer);
            players.each([](FrameObject& p) { set_value(p, 1, 0); });
            frame_state(f).Health = 4;
            set_rate(text_BGM, 1.0f);
            players.each([](FrameObject& p) {
                if (PlatformBehaviour* pb = platform_of(p)) pb->set_vector_x(0);
            });
            players.each([](FrameObject& p) {
                if (PlatformBehaviour* pb = platform_of(p)) pb->set_vector_y(0);
            });
            checkpoint_restore_player_position(f);
        }
    }
    for (int32_t frame = 0; frame <= 1; ++frame) {
        Pick curtains(f, type_Curtain);
        if (curtains.where([&](FrameObject& c) {
                return static_cast<SpriteObject&>(c).frame == frame;
            })) {
            curtains.each([&](FrameObject& c) { c.set_position(frame == 0 ? 0 : 640, 0); });
        }
    }
    wait_then(f, 0.2, checkpoint_restore_curtain_wait, keep_checkpoint_triggers);
}

void tick_begin_Global_87(Frames& f) {
    if (!load_complete(f)) return;
    Pick triggers(f, type_CheckpointTrigger);
    if (!triggers.where([](FrameObject& t) { return value(t, 0) == 1; })) return;
    {
        Pick icons(f, type_SaveIcon);
        icons.each([](FrameObject& o) { o.flags &= ~1u; });
    }
    for (uint32_t slot : {0u, 8u, 9u}) local_storage().get_item(slot);
    checkpoint_restore_events(f);
}

void tick_begin_Global_88(Frames& f) {
    if (load_complete(f)) start_of_layout_Collectible_block(f);
}

void tick_begin_4_BossES_6(Frames& f) {
    Pick naros(f, type_Naro);
    if (!naros.where([](FrameObject& n) { return value(n, 0) == 1; })) return;
    if (!naros.where([](FrameObject& n) { return value(n, 6) > 0; })) return;
    if (!load_complete(f)) return;
    restart_music(f, text_wobbix_4_boss_p1_main, 0, true);
}

void tick_begin_1_BossES_load_music(Frames& f) {
    Pick brutes(f, type_Boss1Brute);
    if (!brutes.where([](FrameObject& b) { return value(b, 2) == 0; })) return;
    if (!load_complete(f)) return;
    restart_music(f, text_wobbix_1_boss_intro, -2, false);
}

void tick_begin_4_4ES_load_music(Frames& f) {
    if (!load_complete(f)) return;
    stop_tag(text_BGM2);
    if (is_tag_playing(text_BGM)) return;
    const GeneratedFrameState& s = frame_state(f);
    if (s.TimeAttack == 0) {
        g_media.play_by_name(text_wobbix_4_4_p0_main_loop, true, true,
                             music_volume(f, s.BGMoffset), text_BGM, 0.0f);
    }
    if (s.TimeAttack == 1) {
        g_media.play_by_name(text_wobbix_4_4_p1_main_loop, true, true,
                             music_volume(f, s.BGMoffset), text_BGM, 0.0f);
    }
}

void tick_begin_4_BossES_load_music(Frames& f) {
    Pick naros(f, type_Naro);
    if (!naros.where([](FrameObject& n) { return value(n, 0) == 2; })) return;
    if (!load_complete(f)) return;
    restart_music(f, text_wobbix_4_boss_p2_main, 0, true);
}

void tick_begin_4_BossES_load_naro_reset(Frames& f) {
    if (!load_complete(f)) return;
    Pick naros(f, type_Naro);
    naros.each([](FrameObject& n) { set_value(n, 7, 0); });
}

// ---- Wait report -------------------------------------------------------------------------------

extern const EventFunctionRow load_complete_event_rows[] = {
    {checkpoint_restore_curtain_wait, sheet_line_texts[sheet_Global]},
};
extern const size_t load_complete_event_rows_count = std::size(load_complete_event_rows);
