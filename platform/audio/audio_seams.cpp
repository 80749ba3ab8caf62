#include "platform/audio/audio_seams.h"

#include "platform/audio/asset_sound_archive.h"
#include "platform/audio/media.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

namespace {

bool find_bgm(PlatformSeams::Music& out) {
  for (const Channel& c : g_media.channels) {
    if (c.tag.view() == "bgm" && !c.is_idle()) {
      out.sound = int32_t(c.sound_index);
      out.volume = c.volume;
      out.rate = c.rate;
      out.pan = c.pan;
      out.loop = c.loop;
      out.muted = c.muted;
      out.position = c.get_position();
      return true;
    }
  }
  return false;
}

int32_t play_music(const PlatformSeams::Music& m, const char* tag) {
  int ch = g_media.play_sound(m.sound, true, m.loop, m.volume, tag, float(m.pan));
  if (ch >= 0) {
    Channel& c = g_media.channels[ch];
    c.seek(m.position);
    c.set_rate(m.rate);
    c.set_muted(m.muted);
  }
  return ch;
}

}  // namespace

void install_audio_seams(PlatformSeams& seams) {
  seams.load_sound_bank = [] { g_media.load_sound_bank(game_sound_bank_source()); };
  seams.media_update = [] { g_media.update(the_manager.frame_timer.frame_duration); };
  seams.media_stop_all = [] { g_media.stop_all(); };
  seams.media_shutdown = [] { g_media.shutdown(); };
  seams.find_bgm = find_bgm;
  seams.is_bgm_playing = [] { return g_media.is_tag_playing("bgm"); };
  seams.play_music = play_music;
}
