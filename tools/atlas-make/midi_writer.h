#pragma once

// How the builder writes music: a Standard MIDI File from parts of notes.

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace builder {

// A Standard MIDI File of format 1: one track per part, a tempo map in the first.
class MidiWriter {
 public:
  static constexpr int kTicksPerQuarter = 480;

  class Track {
   public:
    void Name(const std::string& name);
    void Tempo(uint32_t tick, double beatsPerMinute);
    void TimeSignature(uint32_t tick, int numerator, int denominator);
    void Program(uint32_t tick, int channel, int program);
    void Controller(uint32_t tick, int channel, int controller, int value);
    // A note from `tick` for `length` ticks.
    void Note(uint32_t tick, int channel, int key, int velocity, uint32_t length);
    uint32_t End() const;

   private:
    friend class MidiWriter;
    struct Event {
      uint32_t tick;
      int order;  // at the same tick: note offs first, then the rest as added
      std::vector<uint8_t> bytes;
    };
    void Add(uint32_t tick, std::vector<uint8_t> bytes, bool noteOff = false);
    std::vector<Event> events_;
    int count_ = 0;
  };

  Track& AddTrack();
  QByteArray Write() const;

 private:
  std::deque<Track> tracks_;  // references to tracks stay valid as tracks are added
};

}  // namespace builder
