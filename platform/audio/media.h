// The audio engine as the game sees it: sounds played by name on 64 channels, addressed
// afterwards by a tag (compared in lower case), a per-frame update that starts pending sounds and
// reports ended ones, the master gain with the silent mode, and a low-pass filter per tag.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/container/vector.hpp>

#include "platform/audio/sound.h"
#include "runtime/text/runtime_string.h"

constexpr int kChannelCount = 64;

class Media;

// Settings of a tag's effect; a new entry is all zero.
struct TagEffect {
  int32_t filter_type = 0;  // 0 low-pass, the only type stored
  double frequency = 0;     // Hz
  double detune = 0;        // cents
  double q = 0;             // dB
  float mix = 0;            // wet fraction
  float mix_rate = 0;       // change of mix per second while a ramp runs; 0 when none
  float mix_target = 0;
};

class Channel {
public:
  void start(Media& media, const Sound& sound, bool loop);
  void update(Media& media, double frame_seconds);
  void apply_volume(double db);
  void set_rate(double rate);
  void set_muted(bool muted);
  void seek(double seconds);
  double get_position() const;
  bool is_idle() const;
  // The channel holds a sample whose stopped flag is clear.
  bool sample_live() const;
  // Stops and hands back the sample (the owning audio thread frees it).
  void drop_sample();

  uint32_t sound_index = 0;
  bool loop = false;
  bool start_pending = false;
  Sample* sample = nullptr;
  double volume = 100.0;  // dB
  double rate = 1.0;
  double pan = 0;
  RuntimeString tag;  // lower case
  bool idle = true;
  bool muted = false;
};

// How the output runs. device: the engine over FAudio, falling back to the null output; null: mix
// passes on a timer with the result discarded; manual: no engine thread, the caller runs
// mix_output itself (tests).
enum class AudioOutputMode { device, null, manual };

class Media {
public:
  Media();
  ~Media();

  // Event-code operations. Tags are compared after ASCII lower-casing.
  int play_by_name(std::string_view name, bool unique, bool loop, double volume_db,
                   std::string_view tag, float pan);
  int play_sound(int32_t sound_index, bool unique, bool loop, double volume_db,
                 std::string_view tag, float pan);
  void stop(std::string_view tag);
  void stop_all();
  void set_volume(std::string_view tag, float volume_db);
  float get_volume(std::string_view tag);
  void set_playback_rate(std::string_view tag, float rate);
  void set_muted(std::string_view tag, bool muted);
  void seek(std::string_view tag, double seconds);
  bool is_tag_playing(std::string_view tag);
  bool has_tag_ended(std::string_view tag);
  void set_silent(int32_t mode);  // 0 silent, 1 not silent, 2 toggle
  // Once per tick; frame_seconds is the frame timer's measured frame time (ramps).
  void update(double frame_seconds);
  void update_master_gain();

  // The same operations as the event code calls them, with its texts.
  int play_by_name(const RuntimeString& name, bool unique, bool loop, double volume_db,
                   const RuntimeString& tag, float pan) {
    return play_by_name(name.view(), unique, loop, volume_db, tag.view(), pan);
  }
  int play_sound(int32_t sound_index, bool unique, bool loop, double volume_db,
                 const RuntimeString& tag, float pan) {
    return play_sound(sound_index, unique, loop, volume_db, tag.view(), pan);
  }
  void stop(const RuntimeString& tag) { stop(tag.view()); }
  void set_volume(const RuntimeString& tag, float db) { set_volume(tag.view(), db); }
  float get_volume(const RuntimeString& tag) { return get_volume(tag.view()); }
  void set_playback_rate(const RuntimeString& tag, float rate) {
    set_playback_rate(tag.view(), rate);
  }
  void set_muted(const RuntimeString& tag, bool muted) { set_muted(tag.view(), muted); }
  void seek(const RuntimeString& tag, double seconds) { seek(tag.view(), seconds); }
  bool is_tag_playing(const RuntimeString& tag) { return is_tag_playing(tag.view()); }
  bool has_tag_ended(const RuntimeString& tag) { return has_tag_ended(tag.view()); }
  void add_filter_effect_c2(const RuntimeString& tag, int32_t filter_type, float frequency,
                            float detune, float q, float gain, float mix_percent) {
    add_filter_effect_c2(tag.view(), filter_type, frequency, detune, q, gain, mix_percent);
  }
  void add_delay_effect_c2(const RuntimeString& tag, float delay_time, float delay_gain_db,
                           float mix_percent) {
    add_delay_effect_c2(tag.view(), delay_time, delay_gain_db, mix_percent);
  }
  void set_effect_param_c2(const RuntimeString& tag, int32_t effect_index, int32_t parameter,
                           float value, int32_t ramp, float ramp_time) {
    set_effect_param_c2(tag.view(), effect_index, parameter, value, ramp, ramp_time);
  }
  void remove_effects_c2(const RuntimeString& tag) { remove_effects_c2(tag.view()); }

  // Effects per tag.
  void add_filter_effect_c2(std::string_view tag, int32_t filter_type, float frequency,
                            float detune, float q, float gain, float mix_percent);
  void add_delay_effect_c2(std::string_view tag, float delay_time, float delay_gain_db,
                           float mix_percent);
  void set_effect_param_c2(std::string_view tag, int32_t effect_index, int32_t parameter,
                           float value, int32_t ramp, float ramp_time);
  void remove_effects_c2(std::string_view tag);

  // Start-up and shut-down: the bank (starts the audio threads first) and the threads.
  void load_sound_bank(const SoundBankSource& source);
  void open_device();
  void shutdown();

  // Sound index for a name in any ASCII letter case; -1 when not listed.
  int32_t sound_index_of(std::string_view name) const;

  Channel channels[kChannelCount];
  std::vector<std::unique_ptr<Sound>> sounds;  // by sound index
  std::vector<std::string> sound_names;
  boost::container::vector<RuntimeString> ended_tags;
  std::unordered_map<std::string, TagEffect> tag_effects;

  double master_volume_db = 0;
  bool silent = false;
  AudioOutputMode output_mode = AudioOutputMode::device;

  // Applies the tag's stored filter to the channel's new sample (at a play).
  void apply_tag_filter(Channel& channel);

  // Tags whose mix ramp advanced during the current update.
  std::vector<const TagEffect*> ramped_this_frame;

private:
  void build_sound_entry(const SoundBankSource& source, uint32_t row, uint32_t preloaded,
                         const uint8_t* raw, uint64_t raw_base);
  void preload_worker(const SoundBankSource& source, uint32_t start, uint32_t preloaded,
                      const uint8_t* raw, uint64_t raw_base, std::atomic<int32_t>* claims);

  std::unordered_map<std::string, int32_t> index_by_name_;
  std::thread stream_thread_;
  std::thread engine_thread_;
};

// The one global instance the game uses.
extern Media g_media;

// ASCII lower-case copy (A to Z only).
std::string lower_tag(std::string_view tag);
