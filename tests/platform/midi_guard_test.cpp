/*
 * Runs MidiGuard::Check over Standard MIDI Files built in memory with the smf helpers, and checks
 * its verdict on each. One table of broken files must each be refused with a reason naming the
 * fault, a second table of valid tunes must be accepted with an exact playing time, and a third
 * test feeds every shortened prefix of one tune. Each case is traced by name, so a failure shows
 * which file and, where refused, the reason text given.
 */
#include "platform/midi_guard.h"

#include <gtest/gtest.h>

#include "support/smf.h"

namespace {

using platform::MidiGuard;
using namespace smf;

// Hostile and broken files: each is refused, for the reason it is broken.
TEST(MidiGuard, RefusesBrokenFiles) {
  // One quarter note at division 480 followed by an end of track: a valid track body, reused so
  // each case breaks only the part it names.
  const QByteArray note = NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack();
  struct Case {
    const char* what;
    QByteArray file;
    // Matched as a substring of the verdict's reason, so the wording around it may change freely.
    const char* reason;  // a part of the reason given
  };
  // Worked limits: a header's length field must be 6, so 7 is refused; at division 1 a tempo of
  // 0xFFFFFF microseconds is about 16.78 s a quarter, and 300 ticks come to about 84 minutes, past
  // the limit that lets 59 minutes through and refuses 120.
  const Case cases[] = {
      {"empty", QByteArray(), "not a Standard MIDI File"},
      {"another kind of file", "RIFF" + Big(20, 4) + "RMID" + Track(note), "not a Standard MIDI"},
      {"a header cut short", Header(0, 1, 480).left(12), "not a Standard MIDI File"},
      {"a header of 7 bytes", "MThd" + Big(7, 4) + Big(0, 2) + Big(1, 2) + Big(480, 2) + Raw({0}),
       "header of the wrong length"},
      {"format 2", Header(2, 1, 480) + Track(note), "format 2"},
      {"no tracks", Header(1, 0, 480), "no tracks"},
      {"format 0 with two tracks", Header(0, 2, 480) + Track(note) + Track(note), "format 0"},
      {"a header claiming thousands of tracks", Header(1, 5000, 480) + Track(note), "5000 tracks"},
      {"a header claiming the largest count", Header(1, 0xFFFF, 480) + Track(note), "tracks"},
      {"fewer tracks than the header says", Header(1, 3, 480) + Track(note) + Track(note),
       "holds 2 of 3 tracks"},
      {"a track length past the end of the file", Header(0, 1, 480) + "MTrk" + Big(1000, 4) + note,
       "past the end of the file"},
      {"a track length of 4 GB", Header(0, 1, 480) + "MTrk" + Big(0xFFFFFFFF, 4) + note,
       "past the end of the file"},
      {"another chunk where a track belongs", Header(0, 1, 480) + Chunk("XFIH", note),
       "not a track"},
      {"SMPTE timing, 25 frames of 40 ticks", Header(0, 1, 0xE728) + Track(note), "SMPTE"},
      {"a division of zero", Header(0, 1, 0) + Track(note), "division of zero"},
      {"running status with no status before it",
       Header(0, 1, 480) + Track(Raw({0x00, 0x3C, 0x64}) + note), "running status"},
      {"running status after a meta event",
       Header(0, 1, 480) + Track(Tempo(0, 500'000) + Raw({0x00, 0x3C, 0x64}) + note),
       "running status"},
      {"running status after a system-exclusive event",
       Header(0, 1, 480) + Track(Raw({0x00, 0xF0, 0x01, 0xF7, 0x00, 0x3C, 0x64}) + note),
       "running status"},
      {"tempo 0", Header(0, 1, 480) + Track(Tempo(0, 0) + note), "tempo of zero"},
      {"tempo 0 in the second track",
       Header(1, 2, 480) + Track(Tempo(0, 500'000) + EndOfTrack()) + Track(Tempo(10, 0) + note),
       "track 2: a tempo of zero"},
      {"a tempo of two bytes",
       Header(0, 1, 480) + Track(Raw({0x00, 0xFF, 0x51, 0x02, 1, 2}) + note), "wrong length"},
      {"an end of track with a body",
       Header(0, 1, 480) + Track(note.chopped(1) + Raw({0x01, 0x00})), "wrong length"},
      {"a 5-byte delta time",
       Header(0, 1, 480) + Track(Raw({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 100}) + note),
       "longer than four bytes"},
      {"a 5-byte meta length",
       Header(0, 1, 480) + Track(Raw({0x00, 0xFF, 0x01, 0x81, 0x80, 0x80, 0x80, 0x00}) + note),
       "longer than four bytes"},
      {"a meta event longer than its track",
       Header(0, 1, 480) + Track(note.chopped(4) + Raw({0x00, 0xFF, 0x01, 0x7F, 'a', 'b'})),
       "meta event is longer than its track"},
      {"a system-exclusive event longer than its track",
       Header(0, 1, 480) + Track(Raw({0x00, 0xF0, 0x83, 0x00, 0x7E}) + note),
       "system-exclusive event is longer than its track"},
      {"a note cut off by the end of the track", Header(0, 1, 480) + Track(Raw({0x00, 0x90, 60})),
       "past the end of its track"},
      {"a delta time with no event", Header(0, 1, 480) + Track(note.chopped(4) + Raw({0x10})),
       "past the end of its track"},
      {"a delta time cut off", Header(0, 1, 480) + Track(Raw({0x00, 0x90, 60, 100, 0x81})),
       "past the end of its track"},
      {"a real-time message in a track", Header(0, 1, 480) + Track(Raw({0x00, 0xF8}) + note),
       "no place in a file"},
      {"a status byte as a key", Header(0, 1, 480) + Track(Raw({0x00, 0x90, 0xBC, 100}) + note),
       "where a data byte belongs"},
      {"a file that plays for two hours",
       Header(0, 1, 96) + Track(NoteOn(0, 60) + NoteOff(2 * 3600 * 2 * 96, 60) + EndOfTrack()),
       "120 minutes"},
      {"the longest deltas at one tick a quarter",
       Header(0, 1, 1) + Track(NoteOn(0x0FFFFFFF, 60) + NoteOff(0x0FFFFFFF, 60) + EndOfTrack()),
       "would play for"},
      {"a slow tempo over few ticks",
       Header(0, 1, 1) + Track(Tempo(0, 0xFFFFFF) + NoteOn(0, 60) + NoteOff(300, 60)),
       "would play for"},
  };
  // Every case must be refused, and the reason is printed on failure so a wrong refusal shows what
  // it was refused for.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MidiGuard::Verdict verdict = MidiGuard::Check(c.file);
    EXPECT_FALSE(verdict.playable);
    EXPECT_TRUE(verdict.reason.contains(QLatin1String(c.reason))) << verdict.reason.toStdString();
  }
}

// Small valid tunes are accepted, and their playing time follows the tempo map to the last
// event of any track.
TEST(MidiGuard, AcceptsTunesAndTimesThem) {
  // Expected playing time in seconds, compared within a microsecond.
  struct Case {
    const char* what;
    QByteArray file;
    double seconds;
  };
  // Where no tempo event comes first, the standard's starting tempo of 500,000 microseconds a
  // quarter applies: 480 ticks at division 480 give 0.5 s. In the two-track map, ticks 0 to 960
  // run at 1 s a quarter (2 s) and 960 to 1920 at 0.25 s (0.5 s), 2.5 s in all. At division 240
  // the tempo change at tick 240 splits the 480-tick note into 0.5 s and 0.25 s. For four-byte
  // numbers, 0x0FFFFFFF ticks over 32767 a quarter at 0.25 s each.
  const Case cases[] = {
      {"a quarter note at the starting tempo, no tempo event",
       Header(0, 1, 480) + Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack()), 0.5},
      {"a quarter note at 60 a minute", OneNote(480, 1'000'000), 1.0},
      {"a track with only its end", Header(0, 1, 480) + Track(EndOfTrack()), 0.0},
      {"an empty track", Header(0, 1, 480) + Track(QByteArray()), 0.0},
      {"the end of track counts as the last event",
       Header(0, 1, 480) + Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack(480)), 1.0},
      {"a tempo map in the first track and notes in the second: 2 s at 60, 0.5 s at 240",
       Header(1, 2, 480) + Track(Tempo(0, 1'000'000) + Tempo(960, 250'000) + EndOfTrack()) +
           Track(NoteOn(0, 60) + NoteOff(1920, 60) + EndOfTrack()),
       2.5},
      {"a tempo change in the second track applies to the first",
       Header(1, 2, 240) + Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack()) +
           Track(Tempo(240, 250'000) + EndOfTrack()),
       0.5 + 0.25},
      {"a tempo change after the last event changes nothing",
       Header(1, 2, 480) + Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack()) +
           Track(Tempo(960, 2'000'000) + EndOfTrack()),
       1.0},
      {"the longest track sets the end",
       Header(1, 3, 480) + Track(EndOfTrack()) + Track(NoteOn(0, 60) + NoteOff(480, 60)) +
           Track(NoteOn(0, 64) + NoteOff(1440, 64)),
       1.5},
      {"running status, a program, pitch bend, system exclusive, text and no end of track",
       Header(0, 1, 480) +
           Track(Raw({0x00, 0xC0, 0x05, 0x00, 0xE0, 0x00, 0x40, 0x00, 0xF0, 0x03, 0x7E,
                      0x00, 0xF7, 0x00, 0xFF, 0x01, 0x02, 'h',  'i',  0x00, 0x90, 60,
                      100,  0x00, 64,   100,  0x83, 0x60, 60,   0,    0x00, 64,   0})),
       0.5},
      {"bytes after the end of track are not read",
       Header(0, 1, 480) + Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack() +
                                 Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF})),
       0.5},
      {"bytes after the last track are not read",
       Header(0, 1, 480) + Track(NoteOn(0, 60) + NoteOff(480, 60)) + QByteArray(7, '\xFF'), 0.5},
      {"fifty-nine minutes",
       Header(0, 1, 96) + Track(NoteOn(0, 60) + NoteOff(59 * 60 * 2 * 96, 60)), 59 * 60.0},
      {"four-byte numbers",
       Header(0, 1, 0x7FFF) + Track(Tempo(0, 250'000) + NoteOn(0, 60) + NoteOff(0x0FFFFFFF, 60)),
       0x0FFFFFFF / 32767.0 * 0.25},
      {"128 tracks",
       [] {
         // Builds a header for 128 tracks followed by exactly 128 one-note tracks, so the count
         // matches and only the number of tracks is tested.
         QByteArray file = Header(1, 128, 480);
         for (int i = 0; i < 128; ++i) file += Track(NoteOn(0, 60) + NoteOff(480, 60));
         return file;
       }(),
       0.5},
  };
  // Each valid tune must be playable with an empty reason; a refusal prints its reason.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MidiGuard::Verdict verdict = MidiGuard::Check(c.file);
    EXPECT_TRUE(verdict.playable) << verdict.reason.toStdString();
    EXPECT_TRUE(verdict.reason.isEmpty());
    // The time must reach the last event of the longest track, end of track included, at the tempo
    // in force at each tick.
    EXPECT_NEAR(verdict.seconds, c.seconds, 1e-6);
  }
}

// Every shortened copy of a valid file is either refused or still valid, and reading never
// leaves the bytes it was given (the test build checks every read).
TEST(MidiGuard, EveryCutOfATuneIsHandled) {
  // Uses a tempo track, a system-exclusive event, a text meta event and running status (0x83 0x60
  // is a delta of 480, then key 62), so cuts fall inside each kind of event.
  const QByteArray tune =
      Header(1, 2, 480) + Track(Tempo(0, 600'000) + EndOfTrack()) +
      Track(Raw({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x03, 0x04, 'T', 'u', 'n', 'e'}) +
            NoteOn(0, 60) + Raw({0x83, 0x60, 62, 100}) + NoteOff(480, 60) + EndOfTrack());
  // The whole tune must pass first, so any refusal below comes from the cut alone.
  ASSERT_TRUE(MidiGuard::Check(tune).playable);
  // Every prefix strictly shorter than the tune must be refused: a cut either shortens the header
  // or leaves a chunk whose declared length runs past the end, and a cut exactly between tracks
  // leaves fewer tracks than the header's two.
  for (qsizetype size = 0; size < tune.size(); ++size) {
    // A copy of its own, so that the sanitizer sees a read past the end.
    const QByteArray cut(tune.constData(), size);
    // The size is printed on failure to tell which cut was wrongly accepted.
    EXPECT_FALSE(MidiGuard::Check(cut).playable) << size;
  }
}

}  // namespace
