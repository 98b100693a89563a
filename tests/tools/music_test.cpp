#include <gtest/gtest.h>

#include <fluidsynth.h>

#include "atlas-make/tunes.h"

namespace {

// Plays a tune through FluidSynth's MIDI player, clocked by the samples the synthesizer
// renders, and returns the time of its last event in seconds (frames rendered until the player
// reaches the file's last tick, over the sample rate), or -1 when the player refuses the file
// or it plays on for more than ten minutes. The tempo is the one the file holds, read by
// FluidSynth; the player's own pause after the last event is not counted.
double PlayedSeconds(const QByteArray& midi) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // no sound font: no notes to warn of
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  double rate = 0;
  fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  double seconds = -1;
  if (rate > 0 &&
      fluid_player_add_mem(player, midi.constData(), static_cast<size_t>(midi.size())) ==
          FLUID_OK &&
      fluid_player_play(player) == FLUID_OK) {
    constexpr int kBlock = 64;
    float left[kBlock], right[kBlock];
    const long limit = static_cast<long>(600 * rate);
    long frames = 0;
    const auto ended = [&] {
      const int total = fluid_player_get_total_ticks(player);  // 0 until the file is read
      return total > 0 && fluid_player_get_current_tick(player) >= total;
    };
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && !ended() && frames <= limit) {
      fluid_synth_write_float(synth, kBlock, left, 0, 1, right, 0, 1);
      frames += kBlock;
    }
    if (ended()) seconds = static_cast<double>(frames) / rate;
  }
  fluid_player_stop(player);
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return seconds;
}

TEST(Tunes, PlayForAsLongAsIntended) {
  const builder::Tune jingle = builder::SignatureTune();
  const builder::Tune show = builder::ShowMusic();
  // The signature tune lasts 26.7 seconds, so that the intro that starts after twelve plays
  // out with both its titles; the slideshow music two minutes and twenty.
  EXPECT_NEAR(PlayedSeconds(jingle.midi), 26.7, 0.5);
  EXPECT_NEAR(jingle.seconds, 26.7, 0.5);
  EXPECT_NEAR(PlayedSeconds(show.midi), 140.0, 0.5);
  EXPECT_NEAR(show.seconds, 140.0, 0.5);
  EXPECT_TRUE(jingle.midi.startsWith("MThd"));
  // The same tune every time, so that every build of the disc is the same.
  EXPECT_EQ(builder::ShowMusic().midi, show.midi);
}

}  // namespace
