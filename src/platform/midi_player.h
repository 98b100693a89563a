#pragma once

// Plays MIDI files through the FluidSynth synthesizer with a General MIDI soundfont. A file is
// read whole when it is opened and checked by the MIDI guard; the synthesizer only ever sees
// the bytes that passed the check.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/midi_guard.h"

namespace platform {

// One tune at a time: open, play with an end notification, stop, close. When no audio output
// opens (a machine without sound), the tune is rendered in real time into nothing, so that the
// end arrives when the tune would have ended. A file that cannot be read or is refused by the
// guard, or a missing soundfont, leaves the player silent; the end is still notified.
class MidiPlayer : public QObject {
  Q_OBJECT

 public:
  // The General MIDI soundfont that the system's package installs.
  static QString DefaultSoundFont();

  explicit MidiPlayer(QString soundFont = DefaultSoundFont(), QObject* parent = nullptr);
  ~MidiPlayer() override;

  // Stops and closes any tune, then reads the file and checks it. Returns whether the tune
  // will be heard; a file that is missing, unreadable or refused is still "open", and counts
  // as a tune that ends at once.
  bool Open(const QString& path);
  // Plays the open tune from its start, stopping it first if it plays. `finished` follows when
  // it reaches its end; with no playable tune, at once (but never within this call).
  void Play();
  // Ends the playing without a notification.
  void Stop();
  // Stops and forgets the tune.
  void Close();

  // From Play until its end is notified, or until Stop or Close.
  bool IsPlaying() const;
  // The guard's verdict on the open tune (its reason when refused, its length when playable).
  const MidiGuard::Verdict& Verdict() const { return verdict_; }

 signals:
  // The tune played by the last Play reached its end. Delivered on this object's thread
  // through its event queue, once for each Play that is neither stopped nor closed first.
  void finished();

 private:
  struct Synth;
  struct Session;

  void Ended(quint64 play);
  void EndSession();

  QString soundFont_;
  QByteArray tune_;  // the bytes that passed the guard; empty when nothing plays
  MidiGuard::Verdict verdict_;
  std::unique_ptr<Synth> synth_;  // made at the first playing, kept for the next
  std::unique_ptr<Session> session_;
  quint64 play_ = 0;  // counts Play, Stop and Close; an end of an earlier Play is dropped
  bool endPending_ = false;
};

}  // namespace platform
