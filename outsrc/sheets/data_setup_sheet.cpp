// The "DataSetup" start-of-layout block. Rows are ensure-key events: each key is added to every
// dictionary of the type that lacks it, in row order; a present key keeps its value whatever its
// kind.
#include "outsrc/sheets/data_setup_sheet.h"

#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "services/dictionary/dictionary_object.h"

namespace {

// One default: a number, or a text when `text` is set.
struct DefaultKey {
    const RuntimeString* key;
    int32_t number;
    const RuntimeString* text = nullptr;
};

// Keyboard defaults are Windows virtual-key codes, pad defaults the runtime's button numbers.
const DefaultKey settings_defaults[] = {
    {&text_CurrentSlot, 1},
    {&text_Slot1Name, 0, &text_New_Game},
    {&text_Slot1Time, 0},
    {&text_Slot1Gold, 0},
    {&text_Slot1Skulls, 0},
    {&text_Slot1Percent, 0},
    {&text_Slot2Name, 0, &text_New_Game},
    {&text_Slot2Time, 0},
    {&text_Slot2Gold, 0},
    {&text_Slot2Skulls, 0},
    {&text_Slot2Percent, 0},
    {&text_Slot3Name, 0, &text_New_Game},
    {&text_Slot3Time, 0},
    {&text_Slot3Gold, 0},
    {&text_Slot3Skulls, 0},
    {&text_Slot3Percent, 0},
    {&text_CurrentHair, 0},
    {&text_CurrentCloak, 0},
    {&text_OptLanguage, 0},
    {&text_OptResMode, 2},
    {&text_OptDisplay, 1},
    {&text_OptVolSFX, 0},  // dB subtracted from every sound effect
    {&text_OptVolBGM, 0},  // dB subtracted from the music
    {&text_OptScreenshake, 1},
    {&text_OptVibe, 1},
    {&text_OptGameSpeed, 1},
    {&text_OptMashSwitch, 0},
    {&text_OptButtonType, 0},
    {&text_KbUp, 87},       // W
    {&text_KbDown, 83},     // S
    {&text_KbLeft, 65},     // A
    {&text_KbRight, 68},    // D
    {&text_KbGrapple, 74},  // J
    {&text_KbJump, 32},     // Space
    {&text_KbDrill, 75},    // K
    {&text_KbPause, 27},    // Escape
    {&text_KbConfirm, 32},  // Space, shared with jump
    {&text_KbCancel, 76},   // L
    {&text_GpUp, 12},       // d-pad up
    {&text_GpDown, 13},
    {&text_GpLeft, 14},
    {&text_GpRight, 15},
    {&text_GpJump, 0},      // bottom face button
    {&text_GpDrill, 7},     // right trigger
    {&text_GpGrapple, 2},   // left face button
    {&text_GpCancel, 1},    // right face button
};
static_assert(std::size(settings_defaults) == 46);

template <size_t N>
void ensure_keys(Frames& f, int32_t type_id, const DefaultKey (&rows)[N]) {
    for (const DefaultKey& row : rows) {
        Pick lacking(f, type_id);
        if (!lacking.where([&](FrameObject& o) {
                return !static_cast<DictionaryObject&>(o).has_key(*row.key);
            })) {
            continue;
        }
        lacking.each([&](FrameObject& o) {
            auto& d = static_cast<DictionaryObject&>(o);
            if (row.text != nullptr) {
                d.add_key_string(*row.key, *row.text);
            } else {
                d.add_key_int(*row.key, row.number);
            }
        });
    }
}

}  // namespace

void data_setup_settings_defaults(Frames& f) { ensure_keys(f, type_Settings, settings_defaults); }

void start_of_layout_DataSetup(Frames& f) {
    data_setup_settings_defaults(f);
    data_setup_interface_texts(f);
}
