// Fuzz target for the check that every MIDI file passes before the synthesizer sees it. The
// input is a whole file; the check must refuse it with a reason or accept it with a playing
// time within the limit, and never read outside it.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QByteArrayView>

#include "platform/midi_guard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using platform::MidiGuard;
  const MidiGuard::Verdict verdict =
      MidiGuard::Check(QByteArrayView(bytes, static_cast<qsizetype>(size)));
  if (verdict.playable) {
    if (!verdict.reason.isEmpty() || !std::isfinite(verdict.seconds) || verdict.seconds < 0 ||
        verdict.seconds > MidiGuard::kLongestSeconds || size < 22)
      __builtin_trap();
  } else if (verdict.reason.isEmpty() || verdict.seconds != 0) {
    __builtin_trap();
  }
  return 0;
}
