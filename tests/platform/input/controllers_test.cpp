#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/controllers.h"
#include "platform/window/platform.h"
#include "support/no_block.h"
#include "support/scratch_folder.h"

namespace {

struct RumbleLog {
    std::vector<std::pair<Uint16, Uint16>> calls;
};

int SDLCALL record_rumble(void* userdata, Uint16 low, Uint16 high) {
    static_cast<RumbleLog*>(userdata)->calls.emplace_back(low, high);
    return 0;
}

// Controllers are SDL virtual joysticks over the dummy video driver; platform_init reads the
// filter hints and mapping files of the scratch folder.
class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("SDL_GAMECONTROLLER_IGNORE_DEVICES");
        unsetenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT");
    }
    void TearDown() override { platform_shutdown(); }

    void start() {
        platform_init();
        pump_events();  // lists the devices attached before start
    }

    // A game controller: buttons in SDL's controller numbering, axes left x, left y, right x,
    // right y, left trigger, right trigger.
    int attach_controller(Uint16 vendor, Uint16 product, const char* name = "Test Pad") {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = name;
        desc.userdata = &rumble_;
        desc.Rumble = record_rumble;
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }

    int attach_plain_joystick(int buttons, int hats) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 2;
        desc.nbuttons = Uint16(buttons);
        desc.nhats = Uint16(hats);
        desc.name = "Plain Stick";
        desc.userdata = &rumble_;
        desc.Rumble = record_rumble;
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, buttons, hats);
        (void)desc;
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }

    static SDL_Joystick* device(int index) {
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    static void tick() {
        pump_events();
        Gamepad::update();
    }

    ScratchFolder folder_;
    RumbleLog rumble_;
};

}  // namespace

TEST_F(Controllers, ButtonEdgesLastButtonAndTriggers) {
    start();
    int index = attach_controller(0x1111, 0x2222);
    tick();
    ASSERT_TRUE(is_pad_connected(1));
    EXPECT_TRUE(Gamepad::connected_this_frame());
    SDL_Joystick* j = device(index);
    ASSERT_NE(j, nullptr);
    SDL_JoystickSetVirtualAxis(j, 4, -32768);  // triggers at rest
    SDL_JoystickSetVirtualAxis(j, 5, -32768);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    tick();
    EXPECT_FALSE(Gamepad::connected_this_frame());
    EXPECT_TRUE(Gamepad::is_button_pressed(1, 0));
    EXPECT_TRUE(Gamepad::is_button_down(1, 1));
    EXPECT_TRUE(Gamepad::is_button_pressed(1, 15));
    EXPECT_FALSE(Gamepad::is_button_down(1, 6));
    EXPECT_EQ(Gamepad::last_button(1), 15);
    EXPECT_TRUE(Gamepad::any_button_pressed(1));

    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(j, 5, 32767);
    SDL_JoystickSetVirtualAxis(j, 0, -32767);
    tick();
    EXPECT_TRUE(Gamepad::is_button_released(1, 0));
    EXPECT_FALSE(Gamepad::is_button_down(1, 0));
    EXPECT_FALSE(Gamepad::is_button_pressed(1, 1));
    EXPECT_TRUE(Gamepad::is_button_down(1, 1));
    EXPECT_TRUE(Gamepad::is_button_pressed(1, 7));
    EXPECT_FLOAT_EQ(Gamepad::get_axis(1, 0), -100.0f);
    EXPECT_EQ(Gamepad::get_axis(1, 4), 0.0f);  // triggers are not sticks
    EXPECT_EQ(Gamepad::last_button(17), 0);
    EXPECT_FALSE(Gamepad::is_button_down(1, 16));
    EXPECT_STREQ(get_pad_name(1).c_str(), "Test Pad");
    EXPECT_STREQ(get_pad_name(2).c_str(), "");
}

// The main loop's mask: left-stick direction past the dead zone and threshold, then buttons
// 1 to 15 from bit 4.
TEST_F(Controllers, MainLoopMaskOfPadOne) {
    start();
    EXPECT_EQ(controller_buttons(), 0u);
    int index = attach_controller(0x1111, 0x2222);
    tick();
    SDL_Joystick* j = device(index);
    struct Case {
        Sint16 x, y;
        uint32_t direction;
    } cases[] = {
        {0, 0, 0},          {32767, 0, 8},       {-32767, 0, 4},     {0, -32767, 1},
        {0, 32767, 2},      {32767, -32767, 9},  {16000, 0, 8},      {15000, 0, 0},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(j, 0, c.x);
        SDL_JoystickSetVirtualAxis(j, 1, c.y);
        tick();
        EXPECT_EQ(controller_buttons() & 0xF, c.direction) << c.x << " " << c.y;
    }
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    tick();
    EXPECT_EQ(controller_buttons() >> 4, (1u << 0) | (1u << 14));
}

// Percentages clamp to 0..100 and scale to 0..65535; the duration is passed through.
TEST_F(Controllers, RumbleReachesTheActiveDevice) {
    start();
    attach_controller(0x1111, 0x2222);
    tick();
    Gamepad::vibrate(0, 200.0f, -10.0f, 150.0f);
    rumble_pad(1, 50, 25, 100);
    rumble_pad(2, 100, 100, 100);  // no pad 2
    ASSERT_EQ(rumble_.calls.size(), 2u);
    EXPECT_EQ(rumble_.calls[0], std::make_pair(Uint16(65535), Uint16(0)));
    EXPECT_EQ(rumble_.calls[1], std::make_pair(Uint16(32767), Uint16(16383)));
}

// Removing the active controller is seen in the same tick as a disconnection; the next tick
// reports neither flag.
TEST_F(Controllers, RemovalDisconnectsThePad) {
    start();
    int index = attach_controller(0x1111, 0x2222);
    tick();
    ASSERT_TRUE(is_pad_connected(1));
    SDL_JoystickDetachVirtual(index);
    tick();
    EXPECT_FALSE(is_pad_connected(1));
    EXPECT_TRUE(Gamepad::disconnected_this_frame());
    EXPECT_TRUE(joystick_list().empty());
    tick();
    EXPECT_FALSE(Gamepad::disconnected_this_frame());
    EXPECT_FALSE(Gamepad::connected_this_frame());
}

// An ignored device is active when it is the only one or the newest; using a device that is
// not ignored takes the pad back, using an ignored one does not, and a small stick push
// changes nothing.
TEST_F(Controllers, IgnoreListAndActivityRule) {
    setenv("SDL_GAMECONTROLLER_IGNORE_DEVICES", "0xAAAA/0xBBBB", 1);
    start();
    int ignored = attach_controller(0xAAAA, 0xBBBB, "Ignored Pad");
    tick();
    ASSERT_EQ(joystick_list().size(), 1u);
    EXPECT_TRUE(joystick_list()[0]->ignored);
    EXPECT_EQ(joystick_list()[0]->vendor_product, 0xAAAABBBBu);
    EXPECT_TRUE(is_pad_connected(1));
    int used = attach_controller(0x1111, 0x2222, "Used Pad");
    tick();
    EXPECT_STREQ(get_pad_name(1).c_str(), "Used Pad");
    SDL_JoystickSetVirtualButton(device(ignored), SDL_CONTROLLER_BUTTON_A, 1);
    tick();
    EXPECT_STREQ(get_pad_name(1).c_str(), "Used Pad");
    SDL_JoystickDetachVirtual(used);
    tick();
    EXPECT_FALSE(is_pad_connected(1));
    SDL_JoystickSetVirtualButton(device(0), SDL_CONTROLLER_BUTTON_A, 0);
    tick();
    EXPECT_STREQ(get_pad_name(1).c_str(), "Ignored Pad");  // every listed device is ignored
}

TEST_F(Controllers, StrongStickPushSelectsTheController) {
    start();
    int first = attach_controller(0x1111, 0x0001, "First");
    attach_controller(0x1111, 0x0002, "Second");
    tick();
    ASSERT_STREQ(get_pad_name(1).c_str(), "Second");
    SDL_JoystickSetVirtualAxis(device(first), 0, Sint16(0.69 * 32767));
    tick();
    EXPECT_STREQ(get_pad_name(1).c_str(), "Second");
    SDL_JoystickSetVirtualAxis(device(first), 0, Sint16(0.71 * 32767));
    tick();
    EXPECT_STREQ(get_pad_name(1).c_str(), "First");
}

TEST_F(Controllers, FilterListsParseHintsAndFiles) {
    std::ofstream("ids.txt") << "0x045e/0x028e, 0x054C/0x09cc\n0x1234";
    struct Case {
        const char* value;
        std::vector<uint32_t> words;
    } cases[] = {
        {"0x045e/0x028e", {0x045e028e}},
        {"0x045e/0x028e,0x054c/0x09CC", {0x045e028e, 0x054c09cc}},
        {"0x1/0x12345", {0x00012345}},
        {"0x045e", {}},
        {"none", {}},
        {"@ids.txt", {0x045e028e, 0x054c09cc}},
        {"@missing.txt", {}},
        {"@fifo", {}},       // refused without waiting for a writer
        {"@/dev/zero", {}},  // a device, endless
        {"@big.txt", {}},    // over 1 MiB: no list of devices
    };
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    std::ofstream("big.txt") << "0x045e/0x028e" << std::string(1 << 20, ' ');
    for (const Case& c : cases) {
        SDL_SetHint("TEST_IDS", c.value);
        std::vector<uint32_t> got;
        EXPECT_TRUE(returns_without_blocking([&] { parse_vid_pid_list("TEST_IDS", got); }, "fifo")) << c.value;
        EXPECT_EQ(got, c.words) << c.value;
    }
}

// A plain joystick maps controller buttons onto its buttons and hats; a negative button is
// never down.
TEST_F(Controllers, PlainJoystickButtonsAndHats) {
    start();
    int index = attach_plain_joystick(6, 2);
    tick();
    ASSERT_TRUE(is_pad_connected(1));
    const JoystickRecord* r = active_controller();
    ASSERT_EQ(r->controller, nullptr);
    SDL_Joystick* j = device(index);
    SDL_JoystickSetVirtualButton(j, 5, 1);
    SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_LEFT);
    SDL_JoystickSetVirtualHat(j, 1, SDL_HAT_DOWN);
    tick();
    EXPECT_TRUE(r->is_button_down(5));
    EXPECT_TRUE(r->is_button_down(13));   // d-pad left: hat 0
    EXPECT_FALSE(r->is_button_down(11));
    // Beyond the 6 buttons, k = n - 6 picks hat k / 4 and its up, down, left, right bit.
    EXPECT_TRUE(r->is_button_down(8));    // k 2: hat 0 left
    EXPECT_FALSE(r->is_button_down(9));   // k 3: hat 0 right
    EXPECT_FALSE(r->is_button_down(10));  // k 4: hat 1 up
    EXPECT_TRUE(r->is_button_down(15));   // 15 - 4 = 11, k 5: hat 1 down
    EXPECT_FALSE(r->is_button_down(-1));
    EXPECT_FALSE(is_pad_button_down(1, 0));
    EXPECT_FALSE(r->is_button_down(20));  // 16: k 10, no hat 2
    EXPECT_TRUE(is_pad_button_down(1, 6));
}

// The override file is read after the main database: its line wins for the same device.
TEST_F(Controllers, OverrideMappingReplacesTheDatabaseLine) {
    SDL_Init(SDL_INIT_JOYSTICK);
    int index = attach_controller(0x3333, 0x4444, "Mapped Pad");
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    SDL_JoystickDetachVirtual(index);
    SDL_Quit();
    const std::string buttons = "a:b0,b:b1,x:b2,y:b3,back:b4,start:b6,leftx:a0,lefty:a1,platform:Linux,\n";
    std::ofstream("gamecontrollerdb.txt") << guid << ",Database Name," << buttons;
    std::ofstream("gamecontrollerdb-override.txt") << guid << ",Override Name," << buttons;
    start();
    attach_controller(0x3333, 0x4444, "Mapped Pad");
    tick();
    ASSERT_NE(active_controller(), nullptr);
    EXPECT_EQ(active_controller()->controller_name, "Override Name");
}
