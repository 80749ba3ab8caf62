// Shared by the tests of object types 209 to 304: every image of the given types 20 x 10 with its
// hotspot in the middle, a fixed seed, and the instances made released at the end.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

inline uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
inline uint32_t advance(uint32_t seed, int draws) {
    for (int i = 0; i < draws; ++i) seed = lcg(seed);
    return seed;
}

class ConfigFixture : public ::testing::Test {
protected:
    void use(std::initializer_list<const SpriteTypeInfo*> types) {
        for (const SpriteTypeInfo* t : types) {
            for (uint32_t a = 0; a < t->animation_count; ++a) {
                const AnimationEntry& e = t->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) images.add(e.frames[f].image_id, 20, 10, 10, 5);
            }
        }
    }
    void SetUp() override {
        saved_seed = random_seed;
        random_seed = 17u;
    }
    void TearDown() override {
        for (FrameObject* o : made) o->release();
        random_seed = saved_seed;
    }
    SpriteObject& make(FrameObject* (*creator)(double, double), double x = 0, double y = 0) {
        FrameObject* o = creator(x, y);
        made.push_back(o);
        return *static_cast<SpriteObject*>(o);
    }
    TestImages images;
    std::vector<FrameObject*> made;
    uint32_t saved_seed = 0;
};
