#pragma once

// The check a MIDI file passes before the synthesizer may play it: the file must be a
// Standard MIDI File that parses from end to end, and it must not play for too long.

#include <QByteArrayView>
#include <QString>

namespace platform {

class MidiGuard {
 public:
  // A tune that would play for longer than this is refused.
  static constexpr double kLongestSeconds = 60 * 60;
  // The synthesizer's player holds at most this many tracks.
  static constexpr int kMostTracks = 128;

  struct Verdict {
    bool playable = false;
    QString reason;      // why the file is refused; empty when it is playable
    double seconds = 0;  // playing time up to the last event, when playable
  };

  // Reads the whole file: the header, every track and every event in it, and the tempo map.
  // Format 0 and 1 files with a division in ticks per quarter note are accepted; SMPTE
  // divisions are refused, as the synthesizer's player cannot time them.
  static Verdict Check(QByteArrayView file);
};

}  // namespace platform
