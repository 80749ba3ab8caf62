// Row-built sprite configurations: the tables hold together, and each creator gives the
// documented type, size, animation, frame, image, opacity, visibility, values and effects
// without drawing a random number.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/kinds/sprite/sprite_fixture.h"
#include "runtime/manager/manager.h"

namespace {

uint32_t lcg(uint32_t seed) { return seed * 214013u + 2531011u; }
float draw_of(uint32_t seed) { return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f; }
constexpr double pi = 3.141592653589793;

std::string str(const RuntimeString& s) { return std::string(s.data(), s.size()); }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct TypeRows {
    const char* name;
    const SpriteTypeInfo* type;
    const SpriteConfig* rows;
    uint32_t count;
};
const TypeRows all_types[] = {
#define SPRITE_CONFIG_TYPE(t, n) {#t, &t##_type_info, t##_configs, t##_config_count},
#include "outsrc/objects/sprite_config_types.inc"
#undef SPRITE_CONFIG_TYPE
};

// ---- The tables ---------------------------------------------------------------------------

TEST(SpriteConfigTables, EveryTypeAndRowHoldsTogether) {
    for (const TypeRows& t : all_types) {
        EXPECT_EQ(t.type->type_id, object_type_id_of(t.name)) << t.name;
        const ObjectTypeInfo* info = object_type_info(t.type->type_id);
        ASSERT_NE(info, nullptr) << t.name;
        EXPECT_EQ(info->kind, ObjectKind::sprite) << t.name;
        ASSERT_GE(t.type->animation_count, 1u) << t.name;
        std::set<std::string> folded;
        for (uint32_t a = 0; a < t.type->animation_count; ++a) {
            const AnimationEntry& e = t.type->animations[a];
            EXPECT_TRUE(folded.insert(lower(e.name)).second) << t.name << " " << e.name;
            EXPECT_GE(e.frame_count, 1u) << t.name << " " << e.name;
            for (uint32_t f = 0; f < e.frame_count; ++f) {
                const uint8_t floats = e.frames[f].polygon_floats;
                EXPECT_TRUE(floats >= 6 && floats % 2 == 0) << t.name << " " << e.name;
                EXPECT_NE(e.frames[f].polygon, nullptr) << t.name << " " << e.name;
                // 0 is a frame shown for no time: the animation steps past it on the next tick.
                EXPECT_GE(e.frames[f].duration, 0.0f) << t.name << " " << e.name;
                EXPECT_EQ(e.frames[f].image_point_count == 0, e.frames[f].image_point_ids == nullptr)
                    << t.name << " " << e.name;
            }
        }
        for (uint32_t k = 1; k <= t.count; ++k) {
            const SpriteConfig& r = t.rows[k - 1];
            EXPECT_EQ(r.type, t.type) << t.name << " row " << k;
            EXPECT_NE(r.animation, nullptr) << t.name << " row " << k;
            EXPECT_NE(r.width, 0.0f) << t.name << " row " << k;
            EXPECT_NE(r.height, 0.0f) << t.name << " row " << k;
            EXPECT_EQ(r.number_count == 0, r.numbers == nullptr) << t.name << " row " << k;
            EXPECT_EQ(r.effect_param_count == 0, r.effect_params == nullptr) << t.name << k;
        }
    }
    // Every creator of every row, once, under the type's own id.
    uint32_t rows = 0;
    for (const TypeRows& t : all_types) rows += t.count;
    EXPECT_EQ(sprite_config_creator_count, rows);
    std::set<std::string> names;
    for (uint32_t i = 0; i < sprite_config_creator_count; ++i) {
        EXPECT_TRUE(names.insert(sprite_config_creators[i].name).second);
        for (uint32_t s = 0; s < stub_creator_count; ++s) {
            EXPECT_STRNE(stub_creators[s].name, sprite_config_creators[i].name);
        }
    }
}

TEST(SpriteConfigTables, InputGlyphTableCoversItsImageBlock) {
    const SpriteTypeInfo& t = InputGlyph_type_info;
    ASSERT_EQ(t.animation_count, 96u);
    std::set<int> images;
    for (uint32_t a = 0; a < t.animation_count; ++a) {
        const AnimationEntry& e = t.animations[a];
        for (uint32_t f = 0; f < e.frame_count; ++f) images.insert(e.frames[f].image_id);
        if (a < 21) {
            EXPECT_EQ(e.frame_count, 5u) << e.name;
            EXPECT_EQ(e.speed, 0.0f) << e.name;
        }
    }
    // One block from "g0" to "WASD" with no image unused.
    EXPECT_EQ(*images.begin(), 3028);
    EXPECT_EQ(*images.rbegin(), 3160);
    EXPECT_EQ(images.size(), 3160u - 3028u + 1u);
    auto entry = [&](const char* name) -> const AnimationEntry& {
        for (uint32_t a = 0; a < t.animation_count; ++a) {
            if (std::string(t.animations[a].name) == name) return t.animations[a];
        }
        ADD_FAILURE() << name;
        return t.animations[0];
    };
    // Pad entries: a, a+1, a+2, a+2, a; sticks: b, b, b+1, b+1, b.
    const std::vector<int> g15 = {3064, 3065, 3066, 3066, 3064};
    const std::vector<int> ranalog = {3077, 3077, 3078, 3078, 3077};
    for (uint32_t f = 0; f < 5; ++f) {
        EXPECT_EQ(entry("g15").frames[f].image_id, g15[f]);
        EXPECT_EQ(entry("RAnalog").frames[f].image_id, ranalog[f]);
    }
    EXPECT_EQ(entry("Start").frames[4].image_id, 3083);
    EXPECT_EQ(entry("Select").frames[0].image_id, 3084);
    EXPECT_EQ(entry("Empty").speed, 8.0f);
    EXPECT_EQ(entry("Empty").repeat_count, -1);
    EXPECT_EQ(entry("k90").speed, 8.0f);
    EXPECT_EQ(entry("k90").frames[0].image_id, 3116);
    EXPECT_EQ(entry("k65").frames[0].image_id, 3091);
    EXPECT_EQ(entry("k32").frames[0].image_id, 3117);
    // Keys with the same face share one image.
    EXPECT_EQ(entry("k12").frames[0].image_id, entry("k53").frames[0].image_id);
    EXPECT_EQ(entry("k92").frames[0].image_id, entry("k91").frames[0].image_id);
    EXPECT_EQ(entry("k109").frames[0].image_id, entry("k189").frames[0].image_id);
    EXPECT_EQ(entry("k111").frames[0].image_id, entry("k191").frames[0].image_id);
}

// ---- Built instances ----------------------------------------------------------------------

class SpriteConfigBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // Every image the tables name, 20 x 10 with the origin in the middle.
        for (const TypeRows& t : all_types) {
            for (uint32_t a = 0; a < t.type->animation_count; ++a) {
                const AnimationEntry& e = t.type->animations[a];
                for (uint32_t f = 0; f < e.frame_count; ++f) {
                    images.add(e.frames[f].image_id, 20, 10, 10, 5);
                }
            }
        }
        saved_seed = random_seed;
        random_seed = 0xBADC0DEu;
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

// What one creator must give; the image is that of the frame shown.
struct Expected {
    const char* what;
    FrameObject* (*create)(double, double);
    int32_t type;
    const char* animation;
    uint16_t frame;
    int image;
    float width, height, opacity, angle;
    bool visible;
    bool collisions;
    uint64_t effect_bits;
    bool stopped;
};

TEST_F(SpriteConfigBuild, TitleCardsConfigurationsHaveTheirInitialProperties) {
    const Expected cases[] = {
        {"LanguageScreen_1", create_LanguageScreen_1, 271, "Default", 0, 3444, 640, 360, 1, 0,
         true, true, 0, true},
        {"MapButtonPrompt_1", create_MapButtonPrompt_1, 268, "Default", 0, 3768, 38, 38, 1, 0,
         true, true, 0, true},
        {"QelmutLogo_1", create_QelmutLogo_1, 392, "Default", 0, 3319, 233.89174f, 77.696915f,
         1, 0, true, true, 0, true},
        {"QelmutLogo_2", create_QelmutLogo_2, 392, "Default", 0, 3319, 1168, 388, 0.3f, 0, true,
         true, 0, true},
        {"TitleCardsDecor_1", create_TitleCardsDecor_1, 406, "Default", 0, 3442, 100, 31, 1, 0,
         true, true, 0, true},
        {"CreditsDecor_1", create_CreditsDecor_1, 398, "Default", 0, 3440, 157.9172f, 71.486824f,
         1, 0, true, true, 0, false},
        {"CreditsDecor_2", create_CreditsDecor_2, 398, "Default", 0, 3440, 391, 177, 1, 0, true,
         true, 0, false},
        {"ScreenMask_1 mirrored", create_ScreenMask_1, 21, "Default", 0, 9393, -640, 360, 0.3f,
         0, true, true, 49, true},
        {"ScreenMask_2 flipped", create_ScreenMask_2, 21, "Default", 0, 9393, 640, -360, 0.2f, 0,
         true, true, 49, true},
        {"ScreenMask_3 second picture", create_ScreenMask_3, 21, "Default", 1, 9394, 640, 360,
         0.1f, 0, true, true, 49, true},
        {"ScreenMask_8", create_ScreenMask_8, 21, "Default", 0, 9393, 640, 360, 0.6f, 0, true,
         true, 49, true},
        {"ScreenMask_9 normal blending", create_ScreenMask_9, 21, "Default", 0, 9393, 640, 360,
         1.0f, 0, true, true, 48, true},
        {"ScreenMask_10 turned", create_ScreenMask_10, 21, "Default", 0, 9393, 640, 360, 0.2f,
         180, true, true, 49, true},
        {"InputGlyph_18 hidden", create_InputGlyph_18, 540, "g0", 0, 3028, 24, 24, 1, 0, false,
         true, 0, true},
        {"InputGlyph_44 blinking", create_InputGlyph_44, 540, "Empty", 0, 3089, 24, 24, 1, 0,
         true, false, 0, false},
        {"Stage34Decor_2", create_Stage34Decor_2, 414, "HeadInt", 1, 5369, 360, 424, 1, 0, true,
         true, 0, true},
        {"SpeedTimerEnd_1 hidden", create_SpeedTimerEnd_1, 410, "Default", 0, 9970, 2, 2, 1, 0,
         false, true, 0, true},
        {"ShopItemIcon_1 source atop", create_ShopItemIcon_1, 409, "GoldKey", 0, 3187, 118, 64,
         1, 0, true, true, 9, true},
        {"Boss4PartI_1", create_Boss4PartI_1, 417, "Default", 0, 6987, 30, 78, 0.72f, 90, true,
         true, 32, true},
    };
    for (const Expected& c : cases) {
        const uint32_t seed = random_seed;
        SpriteObject& s = make(c.create, 320, 180);
        EXPECT_EQ(random_seed, seed) << c.what << ": no configuration draws";
        EXPECT_EQ(s.type_id, c.type) << c.what;
        EXPECT_EQ(s.x, 320.0) << c.what;
        EXPECT_EQ(s.y, 180.0) << c.what;
        ASSERT_NE(s.animation, nullptr) << c.what;
        EXPECT_STREQ(s.animation->name, c.animation) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
        ASSERT_NE(s.current_frame_record(), nullptr) << c.what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.what;
        // The size is kept as a scale of the 20 x 10 image, not rounded.
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << c.what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << c.what;
        EXPECT_EQ(s.opacity, c.opacity) << c.what;
        EXPECT_EQ(s.get_angle(), c.angle) << c.what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.what;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << c.what;
        ASSERT_NE(s.effect_params, nullptr) << c.what;
        EXPECT_EQ(s.effect_params->chain_id, static_cast<int32_t>(c.effect_bits >> 4)) << c.what;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.what;
        EXPECT_EQ(s.on_frame_changed, nullptr) << c.what;
    }
}

TEST_F(SpriteConfigBuild, ValuesAndEffectParametersAreWritten) {
    SpriteObject& mask = make(create_ScreenMask_8);
    EXPECT_EQ(mask.effect_params->used_count(), 3);
    EXPECT_EQ(mask.effect_params->get(0x00000, -1), 0.0);
    EXPECT_EQ(mask.effect_params->get(0x10000, -1), 2.0);  // saturation doubled on the title
    EXPECT_EQ(mask.effect_params->get(0x20000, -1), 1.0);
    SpriteObject& old = make(create_ScreenMask_10);
    EXPECT_EQ(old.effect_params->get(0x00000, -1), 0.3);
    EXPECT_EQ(old.effect_params->get(0x10000, -1), 1.3);
    EXPECT_EQ(old.effect_params->get(0x20000, -1), 0.8);

    // A configuration without effect still holds a block, with nothing in it.
    SpriteObject& screen = make(create_LanguageScreen_1);
    EXPECT_EQ(screen.effect_params->used_count(), 0);
    EXPECT_EQ(screen.families, nullptr);

    SpriteObject& prompt = make(create_MapButtonPrompt_1);
    EXPECT_EQ(prompt.values->numbers[0], 0.0);
    EXPECT_EQ(prompt.values->numbers[1], 0.0);

    SpriteObject& part = make(create_Boss4PartI_1);
    ASSERT_NE(part.families, nullptr);
    EXPECT_EQ(part.families[0], family_NaroPartsAll);
    EXPECT_EQ(part.families[1], family_NaroParts);
    EXPECT_EQ(part.families[2], 0);
    EXPECT_EQ(part.effect_params->chain_id, 2);
    EXPECT_EQ(part.effect_params->used_count(), 3);

    SpriteObject& block = make(create_SwitchBlock_1);
    ASSERT_NE(block.behaviours[0], nullptr);
    EXPECT_NE(block.flags & flag_solid, 0u);
    EXPECT_NE(block.flags & flag_obstacle, 0u);
}

TEST_F(SpriteConfigBuild, LanguageScreenKeepsTheFrameEventsGiveIt) {
    SpriteObject& s = make(create_LanguageScreen_1, 320, 180);
    ASSERT_EQ(s.animation->frame_count, 14u);
    for (uint32_t n = 0; n < 14; ++n) EXPECT_EQ(s.animation->frames[n].image_id, 3444 + n);
    // Speed 0: the language picture stays where it is put, tick after tick.
    s.set_frame(9);
    for (int tick = 0; tick < 5; ++tick) s.update_animation();
    EXPECT_EQ(s.frame, 9);
    EXPECT_EQ(s.current_frame_record()->image_id, 3453);
}

TEST_F(SpriteConfigBuild, InputGlyphsResolveNamesAndCarryTheirBehaviours) {
    // Asked-for name -> entry shown; unknown names give the first entry.
    const struct {
        FrameObject* (*create)(double, double);
        const char* shown;
        double glyph_id;
    } cases[] = {
        {create_InputGlyph_1, "g0", 0},        {create_InputGlyph_3, "g0", 0},
        {create_InputGlyph_4, "g0", 1},        {create_InputGlyph_5, "Select", 1},
        {create_InputGlyph_7, "g2", 3},        {create_InputGlyph_14, "Dpad", 12},
        {create_InputGlyph_40, "Start", 506},  {create_InputGlyph_71, "g7", 4},
        {create_InputGlyph_57, "k65", 999999999},
    };
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_STREQ(s.animation->name, c.shown);
        EXPECT_EQ(s.values->numbers[0], c.glyph_id) << c.shown;
        EXPECT_EQ(s.frame, 0) << c.shown;
    }

    std::set<uint32_t> hidden;
    uint32_t collisions_off = 0;
    for (uint32_t k = 1; k <= InputGlyph_config_count; ++k) {
        const SpriteConfig& r = InputGlyph_configs[k - 1];
        if (!r.visible) hidden.insert(k);
        if (!r.collisions) ++collisions_off;
        const float width = k == 68 || k == 69 ? 28.0f : k >= 70 ? 30.0f : 24.0f;
        EXPECT_EQ(r.width, width) << k;
        EXPECT_EQ(r.height, 24.0f) << k;
    }
    EXPECT_EQ(hidden, (std::set<uint32_t>{7, 15, 18, 71, 72}));
    EXPECT_EQ(collisions_off, 53u);

    // Slot 0 pins to nothing; slot 1 fades out over half a second once started, then destroys.
    SpriteObject& g = make(create_InputGlyph_18, 320, 334);
    auto* pin = dynamic_cast<PinBehaviour*>(g.behaviours[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->owner, &g);
    EXPECT_EQ(pin->target, nullptr);
    EXPECT_EQ(pin->target_serial, -1);
    EXPECT_EQ(pin->destroy_with_target, 0);
    auto* fade = dynamic_cast<FadeBehaviour*>(g.behaviours[1]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_in, 0.0f);
    EXPECT_EQ(fade->wait, 0.0f);
    EXPECT_EQ(fade->fade_out, 0.5f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end);
    EXPECT_EQ(fade->target_opacity, 100.0f);
    EXPECT_EQ(g.behaviours[2], nullptr);

    // A pad glyph clamps a frame request to its last frame; a key glyph keeps its only one.
    SpriteObject& pad = make(create_InputGlyph_17);
    pad.set_frame(7);
    EXPECT_EQ(pad.frame, 4);
    SpriteObject& key = make(create_InputGlyph_60);
    key.set_frame(4);
    EXPECT_EQ(key.frame, 0);
}

TEST_F(SpriteConfigBuild, ReleasedSlotsAreReusedWithCleanState) {
    // A slot that held a glyph with behaviours and a number comes back as a plain screen.
    FrameObject* glyph = create_InputGlyph_24(0, 0);
    glyph->values->numbers[5] = 42.0;
    glyph->release();
    SpriteObject& s = make(create_LanguageScreen_1);
    EXPECT_EQ(static_cast<FrameObject*>(&s), glyph);
    EXPECT_EQ(s.behaviours[0], nullptr);
    EXPECT_EQ(s.behaviours[1], nullptr);
    EXPECT_EQ(s.values->numbers[5], 0.0);
    EXPECT_EQ(s.effect_params->used_count(), 0);
}

TEST_F(SpriteConfigBuild, WavesDrawPeriodPhaseAndMagnitudeInOrder) {
    // Menu floaters: period 1, magnitude 1 and a phase from the row's offset; the first floater's
    // phase comes from the second draw alone.
    const double offsets[] = {0.0, 0.25, 0.3, 0.6, 0.75, 0.8};
    FrameObject* (*const floaters[])(double, double) = {
        create_MainMenuFloater_1, create_MainMenuFloater_2, create_MainMenuFloater_3,
        create_MainMenuFloater_4, create_MainMenuFloater_5, create_MainMenuFloater_6};
    for (int i = 0; i < 6; ++i) {
        const uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
        SpriteObject& f = make(floaters[i]);
        EXPECT_EQ(random_seed, s3) << "floater " << i + 1 << " draws three times";
        auto* wave = dynamic_cast<WaveBehaviour*>(f.behaviours[0]);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->enabled, 1);
        EXPECT_EQ(wave->movement, WaveBehaviour::value_only);
        EXPECT_EQ(wave->period, 1.0f);
        EXPECT_EQ(wave->magnitude, 1.0f);
        const double extra = i == 0 ? static_cast<double>(draw_of(s2)) * 0.1 * 2 * pi : 0.0;
        EXPECT_EQ(wave->phase, static_cast<float>(offsets[i] * 2 * pi + extra)) << i + 1;
        EXPECT_FALSE(f.are_collisions_enabled());
    }
    EXPECT_STREQ(make(create_MainMenuFloater_2).animation->name, "Back");
    EXPECT_EQ(make(create_MainMenuFloater_5).frame, 2);

    const uint32_t s3 = lcg(lcg(lcg(random_seed)));
    SpriteObject& throne = make(create_Throne_1);
    EXPECT_EQ(random_seed, s3);
    auto* wave = dynamic_cast<WaveBehaviour*>(throne.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->period, 2.0f);
    EXPECT_EQ(wave->phase, 0.0f);
    EXPECT_EQ(wave->magnitude, 10.0f);
    EXPECT_STREQ(throne.animation->name, "Throne");
    EXPECT_EQ(throne.values->numbers[0], 100.0);
    EXPECT_EQ(throne.values->numbers[1], 0.1);
    EXPECT_EQ(throne.values->numbers[2], 0.1);
}

TEST_F(SpriteConfigBuild, BirdsSpinnersAndFlashesGetTheirBehaviours) {
    // Birds: "Idle1" is no entry, so configuration 6 stands on the last frame of "Idle0A".
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        bool mirrored;
        const char* variant;
    } birds[] = {
        {create_Bird_1, "Idle0A", 1, true, "A"},  {create_Bird_2, "Idle0B", 1, true, "B"},
        {create_Bird_3, "Idle1B", 0, true, "B"},  {create_Bird_6, "Idle0A", 2, false, "A"},
        {create_Bird_8, "Idle1B", 0, false, "B"},
    };
    for (const auto& b : birds) {
        SpriteObject& s = make(b.create);
        EXPECT_STREQ(s.animation->name, b.animation);
        EXPECT_EQ(s.frame, b.frame) << b.animation;
        EXPECT_EQ(s.is_mirrored(), b.mirrored) << b.animation;
        EXPECT_EQ(s.scale_y, 1.7f);
        EXPECT_EQ(str(s.values->texts[0]), b.variant);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[0]), nullptr);
        EXPECT_EQ(s.behaviours[1], nullptr);
    }
    // The separate construction gives what the creator gives.
    void* slot = sprite_pool().take();
    SpriteObject* built = construct_Bird_6(slot, 5, 6);
    made.push_back(built);
    EXPECT_STREQ(built->animation->name, "Idle0A");
    EXPECT_EQ(built->frame, 2);

    // Spinners turn at their own speed and carry a pin; the other name builds the same.
    const struct {
        FrameObject* (*create)(double, double);
        float angle, speed;
        double number_0;
    } spinners[] = {
        {create_Stage24Spinner_1, -130, 200, 0}, {create_Stage24Spinner_2, -90, -200, 1},
        {create_Stage24Spinner_12, 180, -300, 0}, {create_Wheelbit_4, 0, -300, 0},
    };
    for (const auto& c : spinners) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, type_Stage24Spinner);
        EXPECT_EQ(s.get_angle(), std::fmod(c.angle + 360.0f, 360.0f));  // read back in [0, 360)
        EXPECT_EQ(s.values->numbers[0], c.number_0);
        auto* rotate = dynamic_cast<RotateBehaviour*>(s.behaviours[0]);
        ASSERT_NE(rotate, nullptr);
        EXPECT_EQ(rotate->speed, c.speed);
        EXPECT_EQ(rotate->acceleration, 0.0f);
        EXPECT_EQ(rotate->enabled, 1);
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[1]), nullptr);
        ASSERT_NE(s.families, nullptr);
        EXPECT_EQ(s.families[0], 554);
        EXPECT_FALSE(s.animation_flags & animation_stopped);
    }

    // The drill flash starts fading at once and destroys itself at the end.
    SpriteObject& flash = make(create_DrillGhost_1);
    EXPECT_EQ(flash.type_id, type_DrillFlash);
    EXPECT_STREQ(flash.animation->name, "Idle");
    EXPECT_EQ(flash.effect_bits, 1u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(flash.values->numbers[i], 0.0);
    auto* fade = dynamic_cast<FadeBehaviour*>(flash.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fade_in, 0.0f);
    EXPECT_EQ(fade->wait, 0.1f);
    EXPECT_EQ(fade->fade_out, 0.2f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
    EXPECT_EQ(fade->target_opacity, 100.0f);
}

TEST_F(SpriteConfigBuild, LevelPropsOfTheSaveIconPumpsRopesAndLedges) {
    // The save icon: shown on the title cards, hidden elsewhere until a save; it spins for ever.
    SpriteObject& shown = make(create_ObjectType470_1);
    SpriteObject& hidden = make(create_SaveIndicator_2);
    EXPECT_EQ(shown.type_id, type_SaveIndicator);
    EXPECT_NE(shown.flags & flag_visible, 0u);
    EXPECT_EQ(hidden.flags & flag_visible, 0u);
    EXPECT_EQ(shown.animation->frame_count, 6u);
    EXPECT_FALSE(shown.animation_flags & animation_stopped);
    EXPECT_EQ(shown.scale_x, 1.6f);

    // Pumps: only the first is mirrored, and it answers switch 4.
    const double links[] = {4, 0, 1, 2, 3};
    FrameObject* (*const pumps[])(double, double) = {create_Pump_1, create_Pump_2, create_Pump_3,
                                                      create_Pump_4, create_Pump_5};
    for (int i = 0; i < 5; ++i) {
        SpriteObject& p = make(pumps[i]);
        EXPECT_EQ(p.is_mirrored(), i == 0) << i + 1;
        EXPECT_EQ(p.values->numbers[0], links[i]) << i + 1;
        EXPECT_EQ(p.animation->frames[9].polygon[1], 0.025000036f);
    }

    // Ledges: never drawn at creation but solid, half transparent, riding drill 1 or 2.
    SpriteObject& ledge = make(create_WormDrillPlatform_2);
    EXPECT_EQ(ledge.flags & flag_visible, 0u);
    EXPECT_NE(ledge.flags & flag_solid, 0u);
    EXPECT_EQ(ledge.opacity, 0.5f);
    EXPECT_EQ(ledge.values->numbers[0], 2.0);
    EXPECT_EQ(ledge.families[0], family_SolidStructures);
    EXPECT_EQ(ledge.families[1], family_InvisibleHelpers);

    // Ropes: pinned in slot 0, a wave of period 4 and magnitude 6 in slot 1; the fourth
    // rope's phase is spread by the second draw over 4.1 / 4 of a cycle.
    const uint32_t s1 = lcg(random_seed), s2 = lcg(s1), s3 = lcg(s2);
    SpriteObject& rope = make(create_DeckRope_4);
    EXPECT_EQ(random_seed, s3);
    EXPECT_EQ(rope.type_id, type_SnapRope);
    EXPECT_NE(dynamic_cast<PinBehaviour*>(rope.behaviours[0]), nullptr);
    auto* wave = dynamic_cast<WaveBehaviour*>(rope.behaviours[1]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->period, 4.0f);
    EXPECT_EQ(wave->magnitude, 6.0f);
    EXPECT_EQ(wave->phase, static_cast<float>(static_cast<double>(draw_of(s2)) * 4.1 / 4 * 2 * pi));
    EXPECT_EQ(rope.values->numbers[0], 0.0);
    SpriteObject& first = make(create_SnapRope_1);
    EXPECT_EQ(dynamic_cast<WaveBehaviour*>(first.behaviours[1])->phase,
              static_cast<float>(0.3 / 4 * 2 * pi));
    EXPECT_EQ(first.values->numbers[0], 1.0);

    // The boss's flash: additive, fading from the start, gone after 0.4 s.
    SpriteObject& flash = make(create_FadeStreak_1);
    EXPECT_EQ(flash.type_id, type_Boss4Flash);
    EXPECT_EQ(flash.effect_bits, 1u);
    auto* fade = dynamic_cast<FadeBehaviour*>(flash.behaviours[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->wait + fade->fade_out, 0.4f);
    EXPECT_EQ(fade->flags, FadeBehaviour::destroy_at_end | FadeBehaviour::active);
}

TEST_F(SpriteConfigBuild, SolidBlocksAndSlopes) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        int image;
        float width, height, opacity, angle;
        bool visible, collisions;
        uint64_t effect_bits;
        double number_0, number_1;
    } cases[] = {
        // A mirrored slope.
        {create_Solid_1, "Invis", 2, 7634, -47, 32, 0.5f, 0, false, true, 0, 0, 1},
        // "Facade" is no entry: the first animation, on frame 0, shown at full opacity.
        {create_Solid_4, "Invis", 0, 7632, -16, 16, 1, 0, true, true, 0, 0, 0},
        {create_Solid_15, "Invis", 2, 7634, 4, 35, 0.5f, 270, false, true, 0, 0, 1},
        {create_Solid_47, "Invis", 0, 7632, 16, 31, 0.5f, 45, false, false, 0, 0, 1},
        {create_Solid_121, "Invis2", 0, 7635, 86, 34, 0.5f, 180, false, true, 0, 0, 0},
        {create_Solid_135, "Cauldron", 0, 7636, 129, 94, 0.5f, 0, false, true, 0, 0, 0},
        {create_Solid_159, "Invis", 0, 7632, 288, 64, 0.5f, 0, false, true, 0, 0, 111},
        // The title cards' block is drawn source-atop.
        {create_Solid_173, "Invis", 1, 7633, 530, 87, 1, 0, true, true, 9, 2, 0},
        {create_Solid_202, "Invis", 1, 7633, 7424, 127, 0.5f, 0, true, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(s.type_id, type_Solid);
        EXPECT_STREQ(s.animation->name, c.animation) << what;
        EXPECT_EQ(s.frame, c.frame) << what;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << what;
        EXPECT_EQ(s.scale_x, c.width / 20.0f) << what;
        EXPECT_EQ(s.scale_y, c.height / 10.0f) << what;
        EXPECT_EQ(s.opacity, c.opacity) << what;
        EXPECT_EQ(s.get_angle(), c.angle) << what;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << what;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << what;
        EXPECT_EQ(s.effect_bits, c.effect_bits) << what;
        EXPECT_EQ(s.values->numbers[0], c.number_0) << what;
        EXPECT_EQ(s.values->numbers[1], c.number_1) << what;
        EXPECT_EQ(s.values->numbers[2], 0.0) << what;
        EXPECT_NE(s.flags & flag_solid, 0u) << what;
        EXPECT_NE(dynamic_cast<PinBehaviour*>(s.behaviours[1]), nullptr) << what;
        EXPECT_EQ(s.families[0], family_SolidStructures);
    }
    // Six blocks start with collisions off; only four are visible.
    std::vector<uint32_t> off, shown;
    for (uint32_t k = 1; k <= Solid_config_count; ++k) {
        if (!Solid_configs[k - 1].collisions) off.push_back(k);
        if (Solid_configs[k - 1].visible) shown.push_back(k);
    }
    EXPECT_EQ(off, (std::vector<uint32_t>{47, 49, 142, 143, 156, 169}));
    EXPECT_EQ(shown, (std::vector<uint32_t>{4, 44, 173, 202}));
    // The cauldron has five animations to choose from, so its one frame is not stopped.
    SpriteObject& cauldron = make(create_Solid_135);
    EXPECT_FALSE(cauldron.animation_flags & animation_stopped);
}

TEST_F(SpriteConfigBuild, TitleArtPiecesJitterOnFourWaves) {
    const struct {
        FrameObject* (*create)(double, double);
        const char* animation;
        uint16_t frame;
        int image;
        bool visible, stopped;
    } cases[] = {
        {create_TitleArt_1, "SkullParts", 2, 3221, false, true},  // asks for "Default"
        {create_TitleArt_7, "Demo", 0, 3314, false, true},        // frame 6 clamped
        {create_TitleArt_21, "TunnelMask2", 6, 3273, true, false},
        {create_TitleArt_22, "Drill", 0, 3236, true, false},
        {create_TitleArt_29, "Flagmask", 0, 3313, true, false},  // asks for "FlagMask"
    };
    for (const auto& c : cases) {
        uint32_t expected = random_seed;
        for (int i = 0; i < 12; ++i) expected = lcg(expected);
        SpriteObject& s = make(c.create);
        EXPECT_EQ(random_seed, expected) << c.animation << ": four waves, three draws each";
        EXPECT_EQ(s.type_id, type_TitleArt);
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame) << c.animation;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.animation;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.animation;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.animation;
        const uint8_t movements[] = {WaveBehaviour::horizontal, WaveBehaviour::vertical,
                                     WaveBehaviour::angle, WaveBehaviour::value_only};
        for (int slot = 0; slot < 4; ++slot) {
            auto* wave = dynamic_cast<WaveBehaviour*>(s.behaviours[slot]);
            ASSERT_NE(wave, nullptr) << c.animation << " slot " << slot;
            EXPECT_EQ(wave->movement, movements[slot]);
            EXPECT_EQ(wave->waveform, WaveBehaviour::sine);
        }
    }
    // Fixed ranges give fixed waves: configuration 2 swings 1.1 either side in x.
    SpriteObject& text = make(create_TitleArt_2);
    auto* x = dynamic_cast<WaveBehaviour*>(text.behaviours[0]);
    EXPECT_EQ(x->period, 0.2f);
    EXPECT_EQ(x->magnitude, 1.1f);
    EXPECT_EQ(x->phase, static_cast<float>(0.1 / 0.2f * 2 * pi));
    EXPECT_EQ(text.values->numbers[1], 231.0);
    EXPECT_EQ(text.values->numbers[2], 81.0);
    // Configuration 30 moves only up and down, by 1 to 2 units; its collisions are off.
    SpriteObject& flag = make(create_TitleArt_30);
    const uint8_t enabled[] = {0, 1, 0, 0};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(dynamic_cast<WaveBehaviour*>(flag.behaviours[slot])->enabled, enabled[slot]);
    }
    const float m = dynamic_cast<WaveBehaviour*>(flag.behaviours[1])->magnitude;
    EXPECT_TRUE(m >= 1.0f && m < 2.0f) << m;
    EXPECT_FALSE(flag.are_collisions_enabled());
    // The blooms glow additively.
    SpriteObject& bloom = make(create_TitleArt_24);
    EXPECT_EQ(bloom.effect_bits, 1u);
    EXPECT_EQ(bloom.opacity, 0.2f);
    EXPECT_EQ(bloom.frame, 1);
}

TEST_F(SpriteConfigBuild, CurtainsFlagsAndStageSprites) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type;
        const char* animation;
        uint16_t frame;
        int image;
        bool stopped;
        bool visible;
        bool collisions;
    } cases[] = {
        {create_Curtain_1, type_Curtain, "Default", 0, 2885, true, true, true},
        {create_Curtain_2, type_Curtain, "Default", 1, 2886, true, true, true},
        {create_GoalFlag_1, type_GoalFlag, "Stop", 0, 2140, false, true, true},
        {create_ShopPrize_1, type_ShopPrize, "GoldKey", 0, 2882, true, true, true},
        {create_ObjectType192_1, type_WormPiece, "Default", 0, 5765, false, true, false},
        {create_SoupPot_1, type_SoupPot, "Front", 8, 4476, false, true, false},
        {create_SoupPot_5, type_SoupPot, "Back2", 12, 4520, false, true, true},
        {create_SoundSpeaker_1, type_SoundSpeaker, "Default", 0, 5670, true, false, true},
        {create_PitLurker_1, type_Emerger, "Emerge", 0, 1496, false, true, true},
    };
    for (const auto& c : cases) {
        SpriteObject& s = make(c.create);
        EXPECT_EQ(s.type_id, c.type) << c.animation;
        EXPECT_STREQ(s.animation->name, c.animation);
        EXPECT_EQ(s.frame, c.frame) << c.animation;
        EXPECT_EQ(s.current_frame_record()->image_id, c.image) << c.animation;
        EXPECT_EQ((s.animation_flags & animation_stopped) != 0, c.stopped) << c.animation;
        EXPECT_EQ((s.flags & flag_visible) != 0, c.visible) << c.animation;
        EXPECT_EQ(s.are_collisions_enabled(), c.collisions) << c.animation;
    }
    // The curtain halves cover 640 x 360 on either side of their positions.
    SpriteObject& right = make(create_Curtain_2);
    EXPECT_EQ(right.animation->frames[1].polygon[0], -1.0f);
    EXPECT_EQ(right.scale_x, 32.0f);
    EXPECT_EQ(right.scale_y, 36.0f);

    // The speaker names its sound and how it plays.
    SpriteObject& speaker = make(create_SoundSpeaker_1);
    EXPECT_EQ(str(speaker.values->texts[0]), "Fire");
    EXPECT_EQ(speaker.values->numbers[0], 4.0);
    EXPECT_EQ(speaker.families[0], family_InvisibleHelpers);

    // The prize bobs 1 unit over 2 seconds from phase 0; the emerger's phase is the second draw.
    uint32_t before = random_seed;
    SpriteObject& prize = make(create_ShopPrize_1);
    EXPECT_EQ(random_seed, lcg(lcg(lcg(before))));
    auto* bob = dynamic_cast<WaveBehaviour*>(prize.behaviours[0]);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->movement, WaveBehaviour::vertical);
    EXPECT_EQ(bob->period, 2.0f);
    EXPECT_EQ(bob->phase, 0.0f);
    EXPECT_EQ(bob->magnitude, 1.0f);
    before = random_seed;
    SpriteObject& emerger = make(create_Emerger_1);
    const uint32_t s2 = lcg(lcg(before));
    auto* wave = dynamic_cast<WaveBehaviour*>(emerger.behaviours[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->phase, static_cast<float>(static_cast<double>(draw_of(s2)) * 5.0 / 5 * 2 * pi));
    EXPECT_EQ(wave->magnitude, 128.0f);
    EXPECT_TRUE(emerger.is_mirrored());
    EXPECT_EQ(emerger.effect_params->chain_id, 3);
    EXPECT_EQ(emerger.effect_params->get(0, -1), 0.2);
    EXPECT_EQ(emerger.values->numbers[2], 8080.0);
    EXPECT_EQ(emerger.families[0], 558);

    // The options tabs cycle their three frames from their starting frame, named in text 0.
    SpriteObject& controls = make(create_OptionsTab_1);
    SpriteObject& options = make(create_OptionsTab_2);
    EXPECT_EQ(str(controls.values->texts[0]), "ControlTab");
    EXPECT_EQ(str(options.values->texts[0]), "OptionTab");
    EXPECT_EQ(controls.frame, 0);
    EXPECT_EQ(options.current_frame_record()->image_id, 3174);
    EXPECT_FALSE(options.animation_flags & animation_stopped);

    SpriteObject& part = make(create_NaroPartA_1);
    EXPECT_EQ(part.opacity, 0.58f);
    EXPECT_EQ(part.get_angle(), 90.0f);
    EXPECT_EQ(part.effect_params->chain_id, 2);
}

render::Image* failing_image_lookup(uint32_t) { throw std::bad_alloc(); }

// A construction that fails part way (here at the first image lookup, after the values and the
// effect block are taken) gives back its sprite slot and blocks, so the next creation reuses them.
TEST(SpriteConfigFailure, AFailedConstructionGivesBackItsSlotAndBlocks) {
    FrameObject* probe = create_stub_instance(type_ScreenMask, 0, 0);
    AlterableValues* values = probe->values;
    probe->effect_params = alloc_effect_params();
    EffectParams* effects = probe->effect_params;
    probe->release();

    set_sprite_image_lookup(&failing_image_lookup);
    EXPECT_THROW(create_ScreenMask_8(0, 0), std::bad_alloc);
    set_sprite_image_lookup(nullptr);

    TestImages images;
    images.add(9393, 20, 10, 10, 5);
    FrameObject* next = create_ScreenMask_8(0, 0);
    EXPECT_EQ(next, probe);
    EXPECT_EQ(next->values, values);
    EXPECT_EQ(next->effect_params, effects);
    EXPECT_EQ(next->effect_params->used_count(), 3);
    next->release();
}

}  // namespace
