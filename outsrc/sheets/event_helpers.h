// The shared helpers of the event code of every sheet: conversions, text concatenation and
// comparison, angles, selection shortcuts, the shared random generator, sounds with the volume
// rule, settings reads, camera shake, controller rumble and waits.
#pragma once

#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/runtime_string.h"
#include "runtime/text/value.h"

class Layer;
class SpriteObject;

// ---- Conversions and texts ---------------------------------------------------------------------

// Number of a value: a number as it is; a text through parse_number over the whole text (leading
// blanks skipped, 0 when it does not begin with a number); 0 for the empty text. A text is never
// reinterpreted as a double.
double value_to_number(const Value& value);

// out = left followed by right, built in right's storage; right is left empty (unless out is
// right). Any of the three may be the same string.
RuntimeString& string_concat_moved(RuntimeString& out, const RuntimeString& left,
                                   RuntimeString&& right);

// The upper-cased copy of a UTF-8 text into `out`: string_uppercase under the name the pause
// menu's events use.
void text_to_upper(RuntimeString& out, const RuntimeString& text);

// Same length and same bytes; case matters.
bool string_equals(const RuntimeString& a, const RuntimeString& b);
// The lengths or the bytes differ ("the layout is not N").
bool string_differs(const RuntimeString& a, const RuntimeString& b);
// The text is one whole number (nothing else in it) equal to n; any other text never is.
bool text_equals_number(const RuntimeString& text, int32_t n);

// Number to text inside expressions: instance reference numbers (2^512 up to the largest finite
// double) with every digit, every other value rounded to at most 10 fractional digits.
void number_to_text(RuntimeString& out, double value);
// out = left followed by the text of the number ("Break" and 1 give "Break1").
RuntimeString& concat_number(RuntimeString& out, const RuntimeString& left, double value);

// ---- Angles (degrees, single precision) --------------------------------------------------------

// The signed shortest turn from `from` to `to`, in -180..180; exactly opposite angles give the
// sign of the raw difference (to - from = 180 gives +180, -180 gives -180).
float angle_difference(float from, float to);
// `from` turned toward `to` by at most `step` the shorter way; not normalised to 0..360.
float angle_rotate_toward(float from, float to, float step);
// The unsigned shortest distance between two angles is at most `limit` (inclusive).
bool angle_within(float angle, float target, float limit);

// ---- Selections --------------------------------------------------------------------------------

// The current level becomes exactly `instance` (the caller pushed a level first).
void sol_select_only(InstanceList& list, FrameObject* instance);
// The current level becomes empty: only the head, holding the null instance.
void sol_select_none(InstanceList& list);
// The current level selects at least one instance.
bool sol_any_picked(const InstanceList& list);

// ---- Layers and game state ----------------------------------------------------------------------

// The layer with this id exists in the current layout and is visible ("pause hidden" is
// !layer_shown(f, pause layer id)).
bool layer_shown(Frames& f, int32_t layer_id);
// The game's time scale is not 0.
bool game_running();
// The layer of a layer id in the running layout, or null when it has none.
Layer* layer_of(Frames& f, int32_t layer_id);
// Show or hide a layer / set its opacity (0..1, clamped); a layer the layout lacks is skipped.
void set_layer_visible(Frames& f, int32_t layer_id, bool visible);
void set_layer_opacity(Frames& f, int32_t layer_id, float opacity);
// A visible instance: its own visible bit and its layer's.
bool instance_visible(const FrameObject& o);
// Pins `o` with its n-th Pin behaviour (0: the first) to `target` in a PinBehaviour mode (1
// position only, 0 position and angle, 2 angle only). No such behaviour, or a null instance as
// the target (no instance of a type): nothing happens.
void pin_with(FrameObject& o, int32_t nth_pin, FrameObject& target, int32_t mode);
// A sprite-kind instance seen as the sprite it is.
SpriteObject& as_sprite(FrameObject& o);

// ---- Conditions with per-event state ---------------------------------------------------------

// Trigger once: passes unless the slot holds the previous tick's count; always stores the count.
// Slots start at -2 when the sheet is included.
bool trigger_once(Frames& f, int32_t& slot);
// Every `interval` seconds of the layout clock (`last` starts at -9999999 when the sheet is
// included), without catching up after a long tick; time going back resets the clock.
bool every_seconds(Frames& f, double& last, double interval);

// ---- Random draws ------------------------------------------------------------------------------

// Every draw of event code goes through these, in the order the events are written: each steps
// the one shared seed once. The counter counts draws for tests.
extern uint64_t event_random_draws;
// r in [0, 1): ((seed >> 16) & 0x7fff) / 32768.
float random_unit();
// a + r x (b - a) in single precision.
float random_range(float a, float b);
// Element index floor(r x n) of a choose of n values.
int32_t random_choose(int32_t n);
// bit(r): the draw is at least one half.
bool random_bit();

// ---- Settings, sounds, shake, rumble, waits ---------------------------------------------------

constexpr int32_t settings_type_id = 320;  // the options dictionary

class DictionaryObject;
// The Settings dictionary (its first instance, whatever the running events picked); null when
// the layout has none.
DictionaryObject* settings_dictionary();
// The number stored under `key` in the Settings dictionary (value_to_number); 0 when the key or
// the dictionary is missing.
double settings_number(Frames& f, const RuntimeString& key);
// A settings number used as a code (key, controller button), truncated toward zero: the whole
// part when it lies in 0..max_code, else -1 (NaN, negatives and numbers too large for a code).
int32_t settings_code(Frames& f, const RuntimeString& key, int32_t max_code);
// The key whose Windows virtual-key code Settings holds under `key` is down (went down this tick
// or held) / went down this tick / went up this tick. A code of 0 or less, or one without an SDL
// key, never tests true.
bool settings_key_down(Frames& f, const RuntimeString& key);
bool settings_key_pressed(Frames& f, const RuntimeString& key);
bool settings_key_released(Frames& f, const RuntimeString& key);
// The controller button (0..15) Settings holds under `key` is down / went down / went up on pad
// 1..16. A binding outside 0..15 never tests true.
bool settings_button_down(Frames& f, const RuntimeString& key, int32_t pad);
bool settings_button_pressed(Frames& f, const RuntimeString& key, int32_t pad);
bool settings_button_released(Frames& f, const RuntimeString& key, int32_t pad);

// Volume rules in dB: a sound effect plays at its offset - Settings["OptVolSFX"] - MuteSFX, the
// music at its offset - Settings["OptVolBGM"] - MuteBGM.
double sfx_volume(Frames& f, double offset_db);
double music_volume(Frames& f, double offset_db);

// A sound effect by name: not unique, not looping, pan 0, on channels tagged `tag`. Returns the
// channel or -1.
int play_sound(Frames& f, const RuntimeString& name, double offset_db, const RuntimeString& tag);
// Music by name: unique, not looping, tag "BGM".
int play_music(Frames& f, const RuntimeString& name, double offset_db);
void set_rate(const RuntimeString& tag, float rate);
bool is_tag_playing(const RuntimeString& tag);
void stop_tag(const RuntimeString& tag);

// Shakes the view through the scroll behaviour in behaviour slot 0 of `camera`, magnitude in
// layout units, duration in seconds, fading out (mode 0). A camera whose slot 0 holds no scroll-to
// behaviour does not shake.
void shake(FrameObject& camera, float magnitude, float seconds);
// Controller rumble on pad `controller` (0-based, as the controller layer counts), milliseconds;
// strengths in percent are Settings["OptVibe"] times the factors. No pad: nothing happens.
void rumble(Frames& f, int32_t controller, double milliseconds, double low_factor,
            double high_factor);

// A Wait action: `continuation` runs after `seconds` with the selections of the types in
// `keep_types` (a static list ending with -1, or null) as they are now.
bool wait_then(Frames& f, double seconds, WaitFunction continuation, const int32_t* keep_types);

// ---- Comparisons with values, upper case, container members -------------------------------

// x compared with the number of `v`: a number as it is, a text read whole (blanks around it
// allowed, the empty text 0). A text that is not a number makes every comparison false.
bool number_greater_than_value(double x, const Value& v);
bool number_at_most_value(double x, const Value& v);
bool number_less_than_value(double x, const Value& v);
// The text with every code point mapped to its simple upper case; malformed UTF-8 is dropped.
RuntimeString string_uppercase(const RuntimeString& text);
// A's current level becomes B's current level with every instance replaced by its container
// member in child slot k (the head too). The level is replaced, not pushed: the caller saves
// A's level before and restores it after its event.
void sol_select_siblings(InstanceList& a, const InstanceList& b, int32_t k);
