// Level "1-1" entered through the frame switch and played at fixed ticks of 1/64 s, with keys
// given through the manager's key table (the Settings bindings: A left, D right, S down, Space
// jump, K drill). The level's player starts in the entrance state; the fixture puts him on foot.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/global/player_events.h"
#include "platform/input/keyboard_mouse.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "platform/images/image_bank.h"
#include "outsrc/objects/sprite_configs.h"
#include "tools/default_archive/frame_sizes.h"
#include "tools/default_archive/placeholder_images.h"
#include "tests/runtime/support/test_scene.h"

namespace player_test {

constexpr double dt = 1.0 / 64.0;
constexpr int32_t frame_1_1 = 8;
constexpr int32_t key_left = SDLK_a, key_right = SDLK_d, key_down = SDLK_s, key_jump = SDLK_SPACE,
                  key_drill = SDLK_k;

// Images shaped as the default archive's placeholders (size and hot spot from the animation
// tables), so sprites collide where they would in the game; no pixels are loaded. The player's
// images all take the shape of his standing frame: the placeholders of frames no configuration
// starts on are 32 x 32, and a body that changes height with its pose would bob on the floor.
inline render::Image* placeholder_image(uint32_t id) {
    static const std::vector<default_archive::PlaceholderShape> shapes = [] {
        auto all = default_archive::game_placeholder_shapes(default_archive::kImageCount);
        const SpriteTypeInfo& t = QuimboPlayer_type_info;
        const auto stand = all[t.animations[0].frames[0].image_id];
        for (uint32_t a = 0; a < t.animation_count; ++a) {
            for (uint32_t k = 0; k < t.animations[a].frame_count; ++k) {
                all[t.animations[a].frames[k].image_id] = stand;
            }
        }
        return all;
    }();
    static std::vector<std::unique_ptr<render::Image>> images(default_archive::kImageCount);
    if (id >= images.size()) return nullptr;
    if (!images[id]) {
        images[id] = std::make_unique<render::Image>();
        render::Image& im = *images[id];
        im.id = static_cast<uint16_t>(id);
        im.width = static_cast<int16_t>(shapes[id].width);
        im.height = static_cast<int16_t>(shapes[id].height);
        im.hotspot_x = shapes[id].hot_x;
        im.hotspot_y = shapes[id].hot_y;
    }
    return images[id].get();
}

struct Level11Player : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    SpriteObject* player = nullptr;
    SpriteObject* drill = nullptr;

    void SetUp() override {
        set_sprite_image_lookup(placeholder_image);
        the_manager.frames = &f;
        the_manager.restart_count = 7;
        the_manager.dt = dt;
        the_manager.time_scale = 1.0f;
        the_manager.keys = InputTable{};
        // Each test is a program start: the globals and the Settings dictionary are set up anew.
        GeneratedFrameState& s = frame_state(f);
        s.restart_generation = 0;
        std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
        random_seed = 1;
        ASSERT_TRUE(the_manager.set_frame(frame_1_1));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        player = first_of(type_QuimboPlayer);
        drill = first_of(type_QuimboDrill);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(drill, nullptr);
        // What the entrance does when it ends.
        value(*player, player_value::State) = player_state::OnFoot;
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
        set_sprite_image_lookup(nullptr);
    }

    static SpriteObject* first_of(int32_t type) {
        InstanceList& l = instance_lists[type];
        for (uint32_t i = 1; i < l.current_count; ++i) {
            if (l.storage[i].instance != nullptr) return static_cast<SpriteObject*>(l.storage[i].instance);
        }
        return nullptr;
    }
    PlatformBehaviour& platform() { return *platform_of(*player); }
    bool on_floor() { return platform().is_on_floor(); }
    bool playing(const char* name) {
        RuntimeString n;
        n.assign_cstr(name);
        return player->is_animation_playing(n);
    }
    std::string animation() {
        RuntimeString n;
        player->get_animation_name(n);
        return std::string(n.data(), n.length());
    }
    double pvalue(int32_t slot) { return value(*player, slot); }

    void tick() {
        f.update(dt);
        the_manager.keys.age();
    }
    void ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) tick();
    }
    void hold(int32_t key) { the_manager.add_key(key, true); }
    void release(int32_t key) { the_manager.add_key(key, false); }
    // One tick with the key going down, then let go.
    void tap(int32_t key) {
        hold(key);
        tick();
        release(key);
    }
    // Ticks until the player stands on a floor (at most n).
    bool settle(int32_t n = 256) {
        for (int32_t i = 0; i < n; ++i) {
            tick();
            if (on_floor() && platform().get_vector_y() == 0.0f) return true;
        }
        return false;
    }
};

}  // namespace player_test
