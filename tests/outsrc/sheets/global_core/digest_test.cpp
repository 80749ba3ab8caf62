// Level "1-1" with the core Global events played twice from the same seed and the same held
// keys: the per-tick digest repeats exactly.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "outsrc/sheets/global/player_values.h"
#include "tests/outsrc/sheets/global_core/global_scene.h"
#include "tools/headless_run/headless_run.h"

namespace {

using Digest = GlobalScene;

// A run starts as the program does: a fresh scene, a run's first layout start.
std::vector<uint64_t> run(Digest& t) {
    make_scene(0);
    the_manager.frames = &t.f;
    t.s.restart_generation = 0;
    std::fill(std::begin(t.s.dictionary_generations), std::end(t.s.dictionary_generations), 0);
    random_seed = 12345;
    t.enter(frame_1_1);
    FrameObject& p = t.player();
    p.values->numbers[player_value::State] = player_state::OnFoot;
    p.values->numbers[player_value::Hurt] = 1;  // a hit at the start: blink and meter shake
    std::vector<uint64_t> digests;
    the_manager.add_key(SDLK_d, true);
    for (int i = 0; i < 128; ++i) {
        t.tick();
        digests.push_back(headless::state_hash(t.f));
    }
    the_manager.add_key(SDLK_d, false);
    return digests;
}

TEST_F(Digest, TheSameSeedAndInputGiveTheSameDigestEveryTick) {
    std::vector<uint64_t> first = run(*this);
    std::vector<uint64_t> second = run(*this);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "tick " << i;
}

}  // namespace
