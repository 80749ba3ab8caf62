// Dirt the drill sheds while it grinds through the ground (with the burrowing noise), and the
// chunks' own group: shown once in the ground, kept in front of it, cleared when out of it.
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/built_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

struct DirtChunkEvents {
    double chunks_last = -9999999.0;  // every 0.03 s
    double burrow_last = -9999999.0;  // every 0.15 s
    int32_t reveal_once = -2;
};
SheetState<DirtChunkEvents> chunk_events(sheet_Global);

const int32_t keep_chunks[] = {type_DirtChunk, family_Breakables, family_DrillTilemaps, -1};

bool playing(FrameObject& o, const RuntimeString& animation) {
    return sprite_of(o).is_animation_playing(animation);
}

// The first instance of the type or family the chunk overlaps, or null.
FrameObject* first_overlapped(FrameObject& chunk, int32_t list_id) {
    FrameObject* found = nullptr;
    each_instance_of(list_id, [&](FrameObject& o) {
        if (found == nullptr && FrameObject::overlaps(&chunk, &o)) found = &o;
    });
    return found;
}

void reveal_after_wait(Frames& f) {
    Pick chunks(f, type_DirtChunk);
    chunks.each([](FrameObject& c) { c.flags |= flag_visible; });
}

void destroy_picked(Frames& f, Pick& chunks) { destroy_action(f, chunks); }

}  // namespace

void Global_drill_dig_debris(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    if (drills.where([](FrameObject& d) { return playing(d, text_Drill); }) &&
        pick_not_overlapping(f, drills, type_BreakableBoat) &&
        pick_not_overlapping(f, drills, type_CarvablePumpkin)) {
        Global_drill_dig_debris_timed(f);
    }
}

void Global_drill_dig_debris_timed(Frames& f) {
    if (every_seconds(f, chunk_events->chunks_last, 0.03)) {
        Pick drills(f, type_QuimboDrill);
        Pick players(f, type_QuimboPlayer);
        Pick ground(f, family_DrillTilemaps);
        Pick breakables(f, family_Breakables);
        double px, py;
        sprite_of(drills.first()).get_image_point_at(1, px, py);
        px = std::trunc(px);
        py = std::trunc(py);
        const RuntimeString& material =
            players.first().values->texts[player_value::GroundMaterialText];
        Pick chunks(f, type_DirtChunk);
        chunks.none();
        FrameObject& first =
            create_action(f, create_DirtChunk_1, px, py, drill_layer::Earth, on_created_DirtChunk);
        sprite_of(first).set_animation(material, 0);
        sprite_of(first).set_frame(2);
        if (!ground.first().is_null()) first.move_in_front_of(&ground.first());
        if (!breakables.first().is_null()) first.move_in_front_of(&breakables.first());
        chunks.none();
        FrameObject& second =
            create_action(f, create_DirtChunk_1, px, py, drill_layer::Earth, on_created_DirtChunk);
        sprite_of(second).set_animation(material, 0);
        sprite_of(second).set_frame(random_choose(5) == 4 ? 1 : 0);
    }
    if (every_seconds(f, chunk_events->burrow_last, 0.15)) {
        RuntimeString name;
        concat_number(name, text_Burrow, 1 + random_choose(2));
        static const RuntimeString no_tag;
        play_sound(f, name, -8, no_tag);
    }
}

void Global_dirt_chunks(Frames& f) {
    {
        Pick chunks(f, type_DirtChunk);
        for_each_instance(f, chunks, [&](FrameObject& d) {
            if (first_overlapped(d, family_DrillTilemaps) == nullptr &&
                first_overlapped(d, family_Breakables) == nullptr) {
                return;
            }
            if (!trigger_once(f, chunk_events->reveal_once)) return;
            wait_then(f, 0.002, reveal_after_wait, keep_chunks);
        });
    }
    f.commit_instances();
    {
        Pick chunks(f, type_DirtChunk);
        for_each_instance(f, chunks, [&](FrameObject& d) {
            if (playing(d, text_Big) || playing(d, text_Big2) || sprite_of(d).frame != 2) return;
            if (FrameObject* g = first_overlapped(d, family_DrillTilemaps)) d.move_in_front_of(g);
            if (FrameObject* b = first_overlapped(d, family_Breakables)) d.move_in_front_of(b);
        });
    }
    f.commit_instances();
    {
        Pick chunks(f, type_DirtChunk);
        if (pick_not_overlapping(f, chunks, family_DrillTilemaps) &&
            pick_not_overlapping(f, chunks, family_Breakables) &&
            chunks.where([](FrameObject& d) { return !playing(d, text_Char); })) {
            destroy_picked(f, chunks);
        }
    }
    f.commit_instances();
    {
        Pick chunks(f, type_DirtChunk);
        Pick pumpkins(f, type_CarvablePumpkin);
        if (pick_overlapping(chunks, pumpkins)) destroy_picked(f, chunks);
    }
    f.commit_instances();
    for (int32_t over :
         {static_cast<int32_t>(type_DirtW2), static_cast<int32_t>(type_EarthBlock)}) {
        Pick chunks(f, type_DirtChunk);
        for_each_instance(f, chunks, [&](FrameObject& d) {
            if (first_overlapped(d, over) != nullptr && playing(d, text_Big)) {
                sprite_of(d).set_animation(text_Big2, 0);
            }
        });
        f.commit_instances();
    }
}
