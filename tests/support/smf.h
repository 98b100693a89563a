#pragma once

// Standard MIDI Files written byte by byte for the tests, so that a test can make any file,
// broken ones included.

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace smf {

inline QByteArray Big(uint32_t value, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// A variable-length number: seven bits a byte, the high bit on all but the last.
inline QByteArray Number(uint32_t value) {
  QByteArray out(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) out.prepend(static_cast<char>((value & 0x7F) | 0x80));
  return out;
}

inline QByteArray Raw(std::initializer_list<int> bytes) {
  QByteArray out;
  for (int b : bytes) out.append(static_cast<char>(b));
  return out;
}

inline QByteArray Header(int format, int tracks, int division) {
  return "MThd" + Big(6, 4) + Big(format, 2) + Big(tracks, 2) + Big(division, 2);
}

inline QByteArray Chunk(const char* id, const QByteArray& body) {
  return QByteArray(id, 4) + Big(static_cast<uint32_t>(body.size()), 4) + body;
}
inline QByteArray Track(const QByteArray& events) {
  return Chunk("MTrk", events);
}

// Events, each after its delta time in ticks.
inline QByteArray Tempo(uint32_t delta, uint32_t microsPerQuarter) {
  return Number(delta) + Raw({0xFF, 0x51, 0x03}) + Big(microsPerQuarter, 3);
}
inline QByteArray NoteOn(uint32_t delta, int key) {
  return Number(delta) + Raw({0x90, key, 100});
}
inline QByteArray NoteOff(uint32_t delta, int key) {
  return Number(delta) + Raw({0x80, key, 0});
}
inline QByteArray EndOfTrack(uint32_t delta = 0) {
  return Number(delta) + Raw({0xFF, 0x2F, 0x00});
}

// A format 0 tune of one note that lasts `ticks` at 480 ticks a quarter note and the given
// tempo: ticks / 480 * micros / 1e6 seconds.
inline QByteArray OneNote(uint32_t ticks, uint32_t microsPerQuarter = 500'000) {
  return Header(0, 1, 480) + Track(Tempo(0, microsPerQuarter) + Raw({0x00, 0xC0, 0x00}) +
                                   NoteOn(0, 60) + NoteOff(ticks, 60) + EndOfTrack());
}

}  // namespace smf
