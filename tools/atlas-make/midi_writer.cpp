/*
 * Builds a format-1 Standard MIDI File in memory. Each Track collects timed events in any order.
 * Write sorts each track's events by tick, turns the ticks into delta times and frames every track
 * as an MTrk chunk after the MThd header.
 */
#include "atlas-make/midi_writer.h"

#include <algorithm>
#include <cmath>

namespace builder {
namespace {

// Writes a MIDI variable-length quantity, seven bits per byte, most significant first, with the
// top bit set on all but the last byte: 200 becomes 0x81 0x48 and 0 becomes 0x00.
void PutVariable(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int n = 0;
  bytes[n++] = value & 0x7F;
  while ((value >>= 7) != 0) bytes[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
  while (n > 0) out.push_back(bytes[--n]);
}

void PutBig(QByteArray& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void MidiWriter::Track::Add(uint32_t tick, std::vector<uint8_t> bytes, bool noteOff) {
  // Note offs get order -1, so they sort before everything else at their tick; other events take
  // increasing numbers that keep the order they were added in.
  events_.push_back({tick, noteOff ? -1 : count_++, std::move(bytes)});
}

void MidiWriter::Track::Name(const std::string& name) {
  std::vector<uint8_t> bytes{0xFF, 0x03};
  PutVariable(bytes, static_cast<uint32_t>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  Add(0, bytes);
}

void MidiWriter::Track::Tempo(uint32_t tick, double beatsPerMinute) {
  // Microseconds per quarter note, in three bytes: 72 beats a minute gives 833333.
  const auto micro = static_cast<uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
  Add(tick, {0xFF, 0x51, 0x03, static_cast<uint8_t>(micro >> 16), static_cast<uint8_t>(micro >> 8),
             static_cast<uint8_t>(micro)});
}

void MidiWriter::Track::TimeSignature(uint32_t tick, int numerator, int denominator) {
  // The meta event stores the denominator as a power of two, so 4 becomes 2.
  const auto power = static_cast<uint8_t>(std::lround(std::log2(denominator)));
  Add(tick, {0xFF, 0x58, 0x04, static_cast<uint8_t>(numerator), power, 24, 8});
}

void MidiWriter::Track::Program(uint32_t tick, int channel, int program) {
  Add(tick, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)});
}

void MidiWriter::Track::Controller(uint32_t tick, int channel, int controller, int value) {
  Add(tick, {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
             static_cast<uint8_t>(value)});
}

void MidiWriter::Track::Note(uint32_t tick, int channel, int key, int velocity, uint32_t length) {
  key = std::clamp(key, 0, 127);
  // Velocity is kept at 1 or more, since a note-on with velocity 0 counts as a note off in MIDI.
  velocity = std::clamp(velocity, 1, 127);
  Add(tick, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key),
             static_cast<uint8_t>(velocity)});
  Add(tick + length, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0}, true);
}

uint32_t MidiWriter::Track::End() const {
  uint32_t end = 0;
  for (const Event& e : events_) end = std::max(end, e.tick);
  return end;
}

MidiWriter::Track& MidiWriter::AddTrack() {
  return tracks_.emplace_back();
}

QByteArray MidiWriter::Write() const {
  QByteArray file("MThd", 4);
  PutBig(file, 6, 4);
  PutBig(file, 1, 2);
  PutBig(file, static_cast<uint32_t>(tracks_.size()), 2);
  PutBig(file, kTicksPerQuarter, 2);
  for (const Track& track : tracks_) {
    std::vector<Track::Event> events = track.events_;
    std::stable_sort(events.begin(), events.end(),
                     [](const Track::Event& a, const Track::Event& b) {
                       // Equal ticks fall back to the order from Add, so a note ending where the
                       // next starts on the same key is switched off before it is struck again.
                       return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
                     });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Track::Event& e : events) {
      PutVariable(body, e.tick - now);
      now = e.tick;
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVariable(body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    file.append("MTrk", 4);
    PutBig(file, static_cast<uint32_t>(body.size()), 4);
    file.append(reinterpret_cast<const char*>(body.data()), static_cast<qsizetype>(body.size()));
  }
  return file;
}

}  // namespace builder
