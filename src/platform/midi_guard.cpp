#include "platform/midi_guard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kQuarterMicros = 500'000;  // the tempo until the file sets one: 120 a minute

// A change of tempo at a tick of the whole file.
struct TempoChange {
  uint64_t tick;
  uint32_t micros;  // per quarter note
};

// Bytes read front to back; every read checks that the bytes are there.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Left() const { return size_ - at_; }
  const uint8_t* Here() const { return data_ + at_; }
  void Skip(size_t count) { at_ += count; }

  bool Byte(uint8_t& out) {
    if (at_ >= size_) return false;
    out = data_[at_++];
    return true;
  }
  uint8_t Peek() const { return data_[at_]; }

  uint32_t Big(int count) {  // the caller has checked Left()
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | data_[at_++];
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// What went wrong in a track, or nothing.
enum class Fault {
  kNone,
  kCutOff,
  kLongNumber,
  kNoRunningStatus,
  kDataWhereStatus,
  kStrayStatus,
  kMetaTooLong,
  kSysexTooLong,
  kBadMetaLength,
  kZeroTempo,
};

QString Describe(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      break;
    case Fault::kCutOff:
      return QStringLiteral("an event runs past the end of its track");
    case Fault::kLongNumber:
      return QStringLiteral("a variable-length number is longer than four bytes");
    case Fault::kNoRunningStatus:
      return QStringLiteral("running status is used with no status before it");
    case Fault::kDataWhereStatus:
      return QStringLiteral("a status byte stands where a data byte belongs");
    case Fault::kStrayStatus:
      return QStringLiteral("a system message that has no place in a file");
    case Fault::kMetaTooLong:
      return QStringLiteral("a meta event is longer than its track");
    case Fault::kSysexTooLong:
      return QStringLiteral("a system-exclusive event is longer than its track");
    case Fault::kBadMetaLength:
      return QStringLiteral("a meta event has the wrong length");
    case Fault::kZeroTempo:
      return QStringLiteral("a tempo of zero");
  }
  return {};
}

// Reads a variable-length number: seven bits a byte, at most four bytes.
Fault ReadNumber(Bytes& bytes, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    uint8_t byte = 0;
    if (!bytes.Byte(byte)) return Fault::kCutOff;
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) return Fault::kNone;
  }
  return Fault::kLongNumber;
}

// The length that a meta event of the type must have, or -1 when any length will do. The
// synthesizer's reader refuses these types at any other length.
int MetaLength(uint8_t type) {
  switch (type) {
    case 0x2F:
      return 0;  // end of track
    case 0x51:
      return 3;  // tempo
    case 0x54:
      return 5;  // SMPTE offset
    case 0x58:
      return 4;  // time signature
    case 0x59:
      return 2;  // key signature
    default:
      return -1;
  }
}

// Reads every event of one track, collecting its tempo changes and the tick of its last
// event. The track ends at its end-of-track event, or at its last byte without one.
Fault ReadTrack(Bytes track, std::vector<TempoChange>& tempos, uint64_t& lastTick) {
  uint64_t tick = 0;
  uint8_t running = 0;  // the status of the last channel message, 0 when there is none
  while (track.Left() > 0) {
    uint32_t delta = 0;
    if (const Fault fault = ReadNumber(track, delta); fault != Fault::kNone) return fault;
    tick += delta;
    lastTick = std::max(lastTick, tick);
    if (track.Left() == 0) return Fault::kCutOff;

    uint8_t status = track.Peek();
    if (status & 0x80) {
      track.Skip(1);
    } else if (running != 0) {
      status = running;
    } else {
      return Fault::kNoRunningStatus;
    }

    if (status == 0xFF) {
      running = 0;  // meta events and system-exclusive events cancel running status
      uint8_t type = 0;
      if (!track.Byte(type)) return Fault::kCutOff;
      uint32_t length = 0;
      if (const Fault fault = ReadNumber(track, length); fault != Fault::kNone) return fault;
      if (length > track.Left()) return Fault::kMetaTooLong;
      const int wanted = MetaLength(type);
      if (wanted >= 0 && length != static_cast<uint32_t>(wanted)) return Fault::kBadMetaLength;
      if (type == 0x51) {
        const uint8_t* data = track.Here();
        const uint32_t micros = (uint32_t{data[0]} << 16) | (uint32_t{data[1]} << 8) | data[2];
        if (micros == 0) return Fault::kZeroTempo;
        tempos.push_back({tick, micros});
      }
      track.Skip(length);
      if (type == 0x2F) return Fault::kNone;  // whatever follows is not read
    } else if (status == 0xF0 || status == 0xF7) {
      running = 0;
      uint32_t length = 0;
      if (const Fault fault = ReadNumber(track, length); fault != Fault::kNone) return fault;
      if (length > track.Left()) return Fault::kSysexTooLong;
      track.Skip(length);
    } else if (status >= 0xF0) {
      return Fault::kStrayStatus;
    } else {
      running = status;
      const uint8_t kind = status & 0xF0;
      const size_t count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (track.Left() < count) return Fault::kCutOff;
      for (size_t i = 0; i < count; ++i)
        if (track.Here()[i] & 0x80) return Fault::kDataWhereStatus;
      track.Skip(count);
    }
  }
  return Fault::kNone;
}

MidiGuard::Verdict Refuse(const QString& reason) {
  MidiGuard::Verdict verdict;
  verdict.reason = reason;
  return verdict;
}

}  // namespace

MidiGuard::Verdict MidiGuard::Check(QByteArrayView file) {
  Bytes bytes(reinterpret_cast<const uint8_t*>(file.data()), static_cast<size_t>(file.size()));

  // The header: "MThd", a length of 6, the format, the track count and the division.
  if (bytes.Left() < 14 || std::memcmp(bytes.Here(), "MThd", 4) != 0)
    return Refuse(QStringLiteral("not a Standard MIDI File"));
  bytes.Skip(4);
  if (bytes.Big(4) != 6) return Refuse(QStringLiteral("a header of the wrong length"));
  const uint32_t format = bytes.Big(2);
  const uint32_t tracks = bytes.Big(2);
  const uint32_t division = bytes.Big(2);
  if (format > 1) return Refuse(QStringLiteral("format %1 is not played").arg(format));
  if (tracks == 0) return Refuse(QStringLiteral("no tracks"));
  if (format == 0 && tracks != 1)
    return Refuse(QStringLiteral("a format 0 file with %1 tracks").arg(tracks));
  if (tracks > static_cast<uint32_t>(kMostTracks))
    return Refuse(QStringLiteral("%1 tracks, more than %2").arg(tracks).arg(kMostTracks));
  if (division & 0x8000) return Refuse(QStringLiteral("SMPTE timing is not played"));
  if (division == 0) return Refuse(QStringLiteral("a division of zero ticks"));

  // The tracks, one after another; the header's count must all be there.
  std::vector<TempoChange> tempos;
  uint64_t lastTick = 0;
  for (uint32_t i = 0; i < tracks; ++i) {
    if (bytes.Left() < 8)
      return Refuse(QStringLiteral("the file holds %1 of %2 tracks").arg(i).arg(tracks));
    if (std::memcmp(bytes.Here(), "MTrk", 4) != 0)
      return Refuse(QStringLiteral("track %1 is not a track").arg(i + 1));
    bytes.Skip(4);
    const uint32_t length = bytes.Big(4);
    if (length > bytes.Left())
      return Refuse(QStringLiteral("track %1 runs past the end of the file").arg(i + 1));
    const Fault fault = ReadTrack(Bytes(bytes.Here(), length), tempos, lastTick);
    if (fault != Fault::kNone)
      return Refuse(QStringLiteral("track %1: %2").arg(i + 1).arg(Describe(fault)));
    bytes.Skip(length);
  }

  // The playing time: the ticks up to the last event, each at the tempo in force. Tempo
  // changes apply to all tracks; at the same tick the later one in the file wins.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  double micros = 0;
  uint64_t tick = 0;
  uint32_t tempo = kQuarterMicros;
  for (const TempoChange& change : tempos) {
    if (change.tick >= lastTick) break;
    micros += static_cast<double>(change.tick - tick) * tempo;
    tick = change.tick;
    tempo = change.micros;
  }
  micros += static_cast<double>(lastTick - tick) * tempo;
  const double seconds = micros / division / 1e6;
  if (seconds > kLongestSeconds)
    return Refuse(QStringLiteral("it would play for %1 minutes").arg(seconds / 60, 0, 'f', 0));

  Verdict verdict;
  verdict.playable = true;
  verdict.seconds = seconds;
  return verdict;
}

}  // namespace platform
