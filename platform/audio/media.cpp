#include "platform/audio/media.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio/audio_log.h"
#include "platform/audio/audio_state.h"

Media g_media;

std::string lower_tag(std::string_view tag) {
  std::string out(tag);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = char(c - 'A' + 'a');
    }
  }
  return out;
}

// ---- Channel -------------------------------------------------------------------------------

bool Channel::sample_live() const {
  return sample && !sample->stopped.load(std::memory_order_relaxed);
}

bool Channel::is_idle() const { return !sample_live(); }

void Channel::drop_sample() {
  if (!sample) {
    return;
  }
  sample->stop();
  sample->alive.store(false, std::memory_order_release);
  sample->release_requested.store(true, std::memory_order_release);
  sample = nullptr;
}

void Channel::start(Media& media, const Sound& sound, bool loop_flag) {
  idle = true;
  start_pending = false;
  drop_sample();
  sound_index = sound.sound_index;
  sample = sound.create_sample();
  if (!sample) {
    AudioLine() << "Ignored play";
  }
  volume = 0;
  if (sample_live() && !muted) {
    sample->gain.store(1.0f, std::memory_order_relaxed);
  }
  pan = 0;
  if (sample) {
    sample->left_gain.store(1.0f, std::memory_order_relaxed);
    sample->right_gain.store(1.0f, std::memory_order_relaxed);
  }
  rate = 1.0;
  if (sample_live() && sample->rate.load(std::memory_order_relaxed) != 1.0f) {
    sample->rate.store(1.0f, std::memory_order_relaxed);
    sample->update_step();
  }
  if (sample) {
    sample->set_loop(loop_flag);
  }
  media.apply_tag_filter(*this);
}

void Channel::apply_volume(double db) {
  volume = db;
  if (sample_live() && !muted) {
    sample->gain.store(gain_from_db(db), std::memory_order_relaxed);
  }
}

void Channel::set_rate(double r) {
  r = std::min(r, 4.0);
  if (!(r > 0.0)) {
    r = 0.0;  // NaN included
  }
  rate = r;
  if (sample_live() && sample->rate.load(std::memory_order_relaxed) != float(r)) {
    sample->rate.store(float(r), std::memory_order_relaxed);
    sample->update_step();
  }
}

void Channel::set_muted(bool m) {
  if (!sample || m == muted) {
    return;
  }
  if (m) {
    sample->gain.store(0.0f, std::memory_order_relaxed);
    muted = true;
  } else {
    muted = false;
    apply_volume(volume);
  }
}

void Channel::seek(double seconds) {
  if (sample_live()) {
    sample->seek(seconds);
  }
}

double Channel::get_position() const { return sample_live() ? sample->get_position() : 0.0; }

void Channel::update(Media& media, double frame_seconds) {
  if (start_pending && sample) {
    sample->play();
  }
  start_pending = false;

  // Mix ramp of the tag's filter: advanced once per frame, at the first channel that carries a
  // live filtered sample of the tag.
  if (!tag.empty() && sample_live() && sample->effect_kind.load(std::memory_order_relaxed) != 0) {
    auto it = media.tag_effects.find(std::string(tag.view()));
    if (it != media.tag_effects.end()) {
      TagEffect& e = it->second;
      auto& ramped = media.ramped_this_frame;
      bool advanced = std::find(ramped.begin(), ramped.end(), &e) != ramped.end();
      if (!advanced && e.mix_rate != 0.0f) {
        float step = float(frame_seconds) * e.mix_rate;
        float next = e.mix + step;
        if (std::isnan(next)) {
          next = e.mix_target;
        } else if (step > 0.0f) {
          next = std::min(next, e.mix_target);
        } else {
          next = std::max(next, e.mix_target);
        }
        e.mix = next;
        if (e.mix == e.mix_target) {
          e.mix_rate = 0.0f;
        }
        ramped.push_back(&e);
        advanced = true;
      }
      if (advanced) {
        sample->mix_fraction.store(e.mix, std::memory_order_relaxed);
      }
    }
  }

  bool busy = sample_live() && sample->get_state() != 0;
  if (busy) {
    idle = false;
  } else {
    bool was_idle = idle;
    idle = true;
    if (!was_idle && !tag.empty()) {
      media.ended_tags.push_back(tag);
    }
  }
}

// ---- Media ---------------------------------------------------------------------------------

Media::Media() = default;

Media::~Media() {
  // A program that never shut the audio down still must not leave joinable threads behind, nor
  // samples in the pools that point at this bank's PCM.
  if (stream_thread_.joinable() || engine_thread_.joinable() || !sounds.empty()) {
    shutdown();
  }
}

int32_t Media::sound_index_of(std::string_view name) const {
  if (name.empty()) {
    return -1;
  }
  auto it = index_by_name_.find(lower_tag(name));
  return it == index_by_name_.end() ? -1 : it->second;
}

int Media::play_by_name(std::string_view name, bool unique, bool loop, double volume_db,
                        std::string_view tag, float pan) {
  int32_t index = sound_index_of(name);
  if (index < 0) {
    AudioLine() << "Invalid name: " << name;
    return -1;
  }
  return play_sound(index, unique, loop, volume_db, tag, pan);
}

int Media::play_sound(int32_t sound_index, bool unique, bool loop, double volume_db,
                      std::string_view tag, float pan) {
  if (sound_index < 0 || size_t(sound_index) >= sounds.size() || !sounds[sound_index]) {
    AudioLine() << "Invalid sound index: " << sound_index;
    return -1;
  }
  if (pan != 0.0f || std::isnan(pan)) {
    AudioLine() << "Stereo panning not supported: " << pan;
  }
  const Sound& sound = *sounds[sound_index];
  const uint32_t id = sound.sound_index;
  int chosen = -1;
  for (int i = 0; i < kChannelCount && chosen < 0; ++i) {
    const Channel& c = channels[i];
    if (c.sound_index == id && (unique || c.idle || c.start_pending)) {
      chosen = i;
    }
  }
  for (int i = 0; i < kChannelCount && chosen < 0; ++i) {
    if (channels[i].idle) {
      chosen = i;
    }
  }
  if (chosen < 0) {
    AudioLine() << "no free channels for "
                << (id < sound_names.size() ? std::string_view(sound_names[id])
                                            : std::string_view());
    return -1;
  }
  Channel& c = channels[chosen];
  c.tag.assign(tag);
  c.muted = false;
  c.loop = loop;
  c.start(*this, sound, loop);
  c.volume = volume_db;
  if (c.sample_live() && !c.muted) {
    c.sample->gain.store(gain_from_db(volume_db), std::memory_order_relaxed);
  }
  c.start_pending = true;
  c.idle = false;
  c.tag.to_lower();
  return chosen;
}

void Media::stop(std::string_view tag) {
  std::string t = lower_tag(tag);
  for (Channel& c : channels) {
    if (c.tag.view() == t) {
      c.idle = true;
      c.start_pending = false;
      c.drop_sample();
    }
  }
}

void Media::stop_all() {
  for (Channel& c : channels) {
    c.idle = true;
    c.start_pending = false;
    c.drop_sample();
  }
}

void Media::set_volume(std::string_view tag, float volume_db) {
  std::string t = lower_tag(tag);
  for (Channel& c : channels) {
    if (c.tag.view() == t) {
      c.apply_volume(volume_db);
    }
  }
}

float Media::get_volume(std::string_view tag) {
  std::string t = lower_tag(tag);
  for (const Channel& c : channels) {
    if (c.tag.view() == t) {
      return float(c.volume);
    }
  }
  return 0.0f;
}

void Media::set_playback_rate(std::string_view tag, float rate) {
  std::string t = lower_tag(tag);
  for (Channel& c : channels) {
    if (c.tag.view() == t) {
      c.set_rate(rate);
    }
  }
}

void Media::set_muted(std::string_view tag, bool muted) {
  std::string t = lower_tag(tag);
  for (Channel& c : channels) {
    if (c.tag.view() == t) {
      c.set_muted(muted);
    }
  }
}

void Media::seek(std::string_view tag, double seconds) {
  std::string t = lower_tag(tag);
  for (Channel& c : channels) {
    if (c.tag.view() == t) {
      c.seek(seconds);
    }
  }
}

bool Media::is_tag_playing(std::string_view tag) {
  std::string t = lower_tag(tag);
  for (const Channel& c : channels) {
    if (c.tag.view() == t && !c.idle && c.sample_live()) {
      return true;
    }
  }
  return false;
}

bool Media::has_tag_ended(std::string_view tag) {
  std::string t = lower_tag(tag);
  for (const RuntimeString& ended : ended_tags) {
    if (ended.view() == t) {
      return true;
    }
  }
  return false;
}

void Media::set_silent(int32_t mode) {
  bool next = mode == 0 ? true : mode == 2 ? !silent : false;
  if (next != silent) {
    silent = next;
    update_master_gain();
  }
}

void Media::update_master_gain() {
  float g = silent ? 0.0f : gain_from_db(master_volume_db);
  audio_state().master_gain.store(g, std::memory_order_release);
}

void Media::update(double frame_seconds) {
  ended_tags.clear();
  ramped_this_frame.clear();
  for (Channel& c : channels) {
    c.update(*this, frame_seconds);
  }
}

// ---- Effects -------------------------------------------------------------------------------

void Media::apply_tag_filter(Channel& channel) {
  if (!channel.sample) {
    return;
  }
  auto it = tag_effects.find(lower_tag(channel.tag.view()));
  if (it != tag_effects.end() && it->second.filter_type == 0) {
    const TagEffect& e = it->second;
    channel.sample->set_lowpass(float(e.frequency), float(e.detune), float(e.q), e.mix);
  }
}

void Media::add_filter_effect_c2(std::string_view tag, int32_t filter_type, float frequency,
                                 float detune, float q, float gain, float mix_percent) {
  if (filter_type != 0) {
    AudioLine() << "Media::add_filter_effect_c2: " << tag << " " << filter_type << " "
                << frequency << " " << detune << " " << q << " " << gain << " " << mix_percent;
    return;
  }
  std::string t = lower_tag(tag);
  auto [it, created] = tag_effects.try_emplace(t);
  TagEffect& e = it->second;
  e.filter_type = 0;
  e.frequency = frequency;
  e.detune = detune;
  e.q = q;
  if (created) {
    // A tag that already has an entry keeps its mix and any ramp in progress.
    e.mix = mix_percent / 100.0f;
    e.mix_target = e.mix;
    e.mix_rate = 0.0f;
  }
  for (Channel& c : channels) {
    if (c.tag.view() == t && c.sample_live()) {
      c.sample->set_lowpass(frequency, detune, q, e.mix);
    }
  }
}

void Media::add_delay_effect_c2(std::string_view tag, float delay_time, float delay_gain_db,
                                float mix_percent) {
  AudioLine() << "Media::add_delay_effect_c2: " << tag << " " << delay_time << " "
              << delay_gain_db << " " << mix_percent;
}

void Media::set_effect_param_c2(std::string_view tag, int32_t effect_index, int32_t parameter,
                                float value, int32_t ramp, float ramp_time) {
  if (effect_index != 0 || parameter != 0) {
    AudioLine() << "Media::set_effect_param_c2: " << tag << " " << effect_index << " "
                << parameter << " " << value << " " << ramp << " " << ramp_time;
    return;
  }
  std::string t = lower_tag(tag);
  TagEffect& e = tag_effects[t];
  value = value / 100.0f;
  if (ramp != 0 && ramp_time > 0.0f) {
    e.mix_target = value;
    e.mix_rate = (value - e.mix) / ramp_time;
    return;
  }
  // No ramp, or a ramp with no time to run: the mix is set at once. A ramp of no time also ends
  // any ramp in progress (it has reached its target).
  e.mix = value;
  if (ramp != 0) {
    e.mix_target = value;
    e.mix_rate = 0.0f;
  }
  for (Channel& c : channels) {
    if (c.tag.view() == t && c.sample_live() &&
        c.sample->effect_kind.load(std::memory_order_relaxed) != 0) {
      c.sample->mix_fraction.store(value, std::memory_order_relaxed);
    }
  }
}

void Media::remove_effects_c2(std::string_view tag) {
  std::string t = lower_tag(tag);
  tag_effects.erase(t);
  for (Channel& c : channels) {
    if (c.tag.view() == t && c.sample) {
      c.sample->effect_kind.store(0, std::memory_order_release);
    }
  }
}
