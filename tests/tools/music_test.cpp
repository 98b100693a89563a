#include <gtest/gtest.h>

#include <fluidsynth.h>

#include "atlas-make/tunes.h"

namespace {

// Loads a tune into FluidSynth's MIDI player and returns its length in seconds (from the
// player's total ticks at the tune's tempo), or -1 when the player refuses it.
double PlayedSeconds(const QByteArray& midi, double beatsPerMinute) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  double seconds = -1;
  if (fluid_player_add_mem(player, midi.constData(), static_cast<size_t>(midi.size())) ==
          FLUID_OK &&
      fluid_player_play(player) == FLUID_OK) {
    float left[64], right[64];
    fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);  // let the player read the file
    seconds = fluid_player_get_total_ticks(player) * 60.0 / (beatsPerMinute * 480);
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
  EXPECT_NEAR(PlayedSeconds(jingle.midi, 120), 16.0, 0.5);
  EXPECT_NEAR(jingle.seconds, 16.0, 0.5);
  EXPECT_NEAR(PlayedSeconds(show.midi, 96), 140.0, 0.5);
  EXPECT_GE(show.seconds, 120.0);
  EXPECT_LE(show.seconds, 180.0);
  EXPECT_TRUE(jingle.midi.startsWith("MThd"));
  // The same tune every time, so that every build of the disc is the same.
  EXPECT_EQ(builder::ShowMusic().midi, show.midi);
}

}  // namespace
