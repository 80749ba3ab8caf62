#include "global_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "outsrc/sheets/event_helpers.h"
#include "platform/input/controllers.h"
#include "platform/window/platform.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/instance_list.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/support/test_scene.h"
#include "services/dictionary/dictionary_object.h"

GlobalLevelTest::GlobalLevelTest() : f(make_scene(0)), s(frame_state(f)) {}

void GlobalLevelTest::SetUpTestSuite() {
    // The storage never reads or writes the player's preference folder here.
    static char program[] = "test";
    static char flag[] = "--resetls";
    static char* argv[] = {program, flag, nullptr};
    keep_command_line(2, argv);
}

void GlobalLevelTest::SetUp() {
    the_manager.frames = &f;
    the_manager.restart_count = 7;  // the next layout start is a run's first
    the_manager.dt = dt;
    the_manager.frame_timer.frame_duration = dt;  // own time scales (menus while paused) run on it
    the_manager.keys = InputTable{};
    the_manager.set_time_scale(1.0f);
    s.restart_generation = 0;
    std::fill(std::begin(s.dictionary_generations), std::end(s.dictionary_generations), 0);
    enter(frame_1_1);
}

void GlobalLevelTest::TearDown() {
    the_manager = saved_manager;
    make_scene(0);
    if (pad != nullptr) platform_shutdown();
}

void GlobalLevelTest::enter(int32_t frame) {
    ASSERT_TRUE(the_manager.set_frame(frame));
    f.current_frame->on_start(f);
    f.current_frame->on_started(f);
    f.commit_instances();
    ASSERT_EQ(f.frame_index, frame);
}

void GlobalLevelTest::tick() {
    if (pad != nullptr) {
        pump_events();
        Gamepad::update();
    }
    f.update(dt);
    the_manager.keys.age();
}

void GlobalLevelTest::ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) tick();
}

void GlobalLevelTest::press(int32_t key) { the_manager.add_key(key, true); }

void GlobalLevelTest::release(int32_t key) { the_manager.add_key(key, false); }

void GlobalLevelTest::tick_pressing(int32_t key) {
    press(key);
    tick();
    release(key);
    the_manager.keys.age();
}

void GlobalLevelTest::attach_pad(const char* name) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    platform_init();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 15;
    desc.vendor_id = 0x1111;
    desc.product_id = 0x2222;
    desc.name = name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (pad == nullptr) pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualAxis(pad, 4, -32768);  // triggers at rest
    SDL_JoystickSetVirtualAxis(pad, 5, -32768);
    tick();
}

void GlobalLevelTest::set_pad_button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
}

void GlobalLevelTest::set_pad_axis(int32_t axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(pad, axis, value);
}

DictionaryObject& GlobalLevelTest::settings() {
    DictionaryObject* d = settings_dictionary();
    EXPECT_NE(d, nullptr);
    return *d;
}

void GlobalLevelTest::set_setting(const char* key, double number) {
    RuntimeString k;
    k.assign(std::string_view(key));
    settings().set_number(k, number);
}

int32_t GlobalLevelTest::count(int32_t type) {
    return static_cast<int32_t>(instance_lists[type].current_count) - 1;
}

FrameObject& GlobalLevelTest::first(int32_t type) {
    InstanceList& list = instance_lists[type];
    EXPECT_GE(list.current_count, 2u) << "type " << type;
    return *list.current[1].instance;
}

bool GlobalLevelTest::layer_visible(int32_t layer_id) {
    return layer_shown(f, layer_id);
}
