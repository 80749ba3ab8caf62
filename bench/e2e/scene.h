// The large synthetic scene of the tick and frame benchmarks: animated sprites of the game's
// behaviour-carrying types, with a behaviour of the named kind in every slot their type's passes
// use, spread over 20 layers of frame 0, run by the game's behaviour passes.
#pragma once

#include <new>
#include <random>

#include "outsrc/frames/behaviour_passes.h"
#include "platform/images/image_bank.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/objects/behaviour.h"

namespace bench_scene {

inline constexpr int kSprites = 2000;
inline constexpr int kLayers = 20;

// Four 32 x 32 frames at 12 frames per second, looping.
inline constexpr AnimationFrame kWalkFrames[] = {
    {1, 0, 0, 1.0f, nullptr, nullptr},
    {2, 0, 0, 1.0f, nullptr, nullptr},
    {3, 0, 0, 1.0f, nullptr, nullptr},
    {4, 0, 0, 1.0f, nullptr, nullptr},
};
inline constexpr AnimationEntry kAnimations[] = {{"Walk", 0, 12.0f, -1, 0, 4, kWalkFrames}};

// Four 32 x 32 images for scenes without an image bank.
inline render::Image* bench_image(uint32_t id) {
    static render::Image images[5];
    static bool made = false;
    if (!made) {
        made = true;
        for (uint16_t i = 0; i < 5; ++i) {
            images[i].id = i;
            images[i].width = images[i].height = 32;
            images[i].hotspot_x = images[i].hotspot_y = 16;
        }
    }
    return id < 5 ? &images[id] : nullptr;
}

// The game's passes over the global lists, with the current frame factory and list set-up.
inline FramesOps g_ops;

class Scene {
public:
    // own_images: the sprites show the bench's own images instead of the image bank's.
    Scene(int sprites, bool own_images) {
        Frames& f = the_frames;
        the_manager.frames = &f;
        g_ops = *f.ops;
        g_ops.update_behaviors = frames_update_behaviors;
        g_ops.update_behaviors_late = frames_update_behaviors_late;
        saved_ops_ = f.ops;
        f.ops = &g_ops;
        if (own_images) set_sprite_image_lookup(bench_image);
        f.reset(true);
        f.init_lists();
        the_manager.set_frame(0);
        f.grid_right = 8192;
        f.grid_bottom = 4096;
        for (int i = 0; i < kLayers; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
        std::mt19937 rng(2024);
        // All on the 640 x 360 view, so a drawn frame draws every one of them.
        std::uniform_real_distribution<double> x(0, 640), y(0, 360);
        const auto rows = game_behaviour_tables().rows;
        for (int i = 0; i < sprites; ++i) {
            const BehaviourRow& row = rows[static_cast<size_t>(i) % rows.size()];
            auto* s = new (sprite_pool().take()) SpriteObject(x(rng), y(rng), row.type_id);
            s->animations = kAnimations;
            s->animation_count = 1;
            RuntimeString walk;
            walk.assign_cstr("Walk");
            s->set_animation(walk, 0);
            fill_slots(s, row);
            f.add_instance(s, &f.layer(i % kLayers));
        }
        f.commit_instances();
        the_manager.frame_timer.frame_duration = 1.0 / 60.0;
        the_manager.update();  // the first update runs the frame's start
    }
    ~Scene() {
        the_frames.reset(true);
        the_frames.ops = saved_ops_;
        set_sprite_image_lookup(nullptr);
    }

private:
    // Every slot the type's passes use gets a behaviour of the kind the table names, with its
    // default settings.
    static void fill_slots(FrameObject* o, const BehaviourRow& row) {
        auto put = [&](int slot, BehaviourKind kind) {
            if (slot >= 0 && o->behaviours[slot] == nullptr) o->behaviours[slot] = make(kind);
        };
        for (const SlotStep& st : row.early) {
            if (st.slot >= 0) put(st.slot, behaviour_kind_of(st.step));
        }
        put(row.platform_slot, BehaviourKind::platform);
        for (const SlotStep& st : row.late) {
            if (st.slot >= 0) put(st.slot, behaviour_kind_of(st.step));
        }
    }
    template <class Kind>
    static Behaviour* take() {
        return new (behaviour_pool<Kind>().take()) Kind();
    }
    static Behaviour* make(BehaviourKind kind) {
        switch (kind) {
        case BehaviourKind::platform: return take<PlatformBehaviour>();
        case BehaviourKind::bullet: return take<BulletBehaviour>();
        case BehaviourKind::step_movement: return take<StepMovementBehaviour>();
        case BehaviourKind::rotate: return take<RotateBehaviour>();
        case BehaviourKind::wave: return take<WaveBehaviour>();
        case BehaviourKind::fade: return take<FadeBehaviour>();
        case BehaviourKind::timer: return take<TimerBehaviour>();
        case BehaviourKind::pin: return take<PinBehaviour>();
        case BehaviourKind::scroll_to: return take<ScrollToBehaviour>();
        }
        return &empty_behaviour;
    }

    const FramesOps* saved_ops_ = nullptr;
};

}  // namespace bench_scene
