#include "atlas-make/tunes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "atlas-make/midi_writer.h"

namespace builder {
namespace {

constexpr uint32_t kBeat = MidiWriter::kTicksPerQuarter;
constexpr uint32_t kEighth = kBeat / 2;
constexpr uint32_t kBar = kBeat * 4;

// A note of a melody: a scale degree (1 the tonic; 8 the octave above; 0 a rest) and its
// length in eighths.
using Melody = std::vector<std::vector<std::pair<int, int>>>;  // bars of notes

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

// The MIDI key of a scale degree above a tonic key.
int Degree(int tonic, int degree) {
  const int index = degree - 1;
  const int octave = index >= 0 ? index / 7 : (index - 6) / 7;
  return tonic + kMajor[static_cast<size_t>(index - octave * 7)] + 12 * octave;
}

// The triad on a degree, as three keys from `tonic`.
std::array<int, 3> Triad(int tonic, int root) {
  return {Degree(tonic, root), Degree(tonic, root + 2), Degree(tonic, root + 4)};
}

void PlayMelody(MidiWriter::Track& track, int channel, int tonic, uint32_t start,
                const Melody& melody, int velocity) {
  uint32_t tick = start;
  for (const auto& bar : melody) {
    for (const auto& [degree, eighths] : bar) {
      const uint32_t length = static_cast<uint32_t>(eighths) * kEighth;
      if (degree != 0)
        track.Note(tick, channel, Degree(tonic, degree), velocity, length - kEighth / 8);
      tick += length;
    }
  }
}

// A new track for one instrument on its channel, with its volume and reverb.
MidiWriter::Track& Part(MidiWriter& midi, const char* name, int channel, int program, int volume,
                        int reverb) {
  MidiWriter::Track& track = midi.AddTrack();
  track.Name(name);
  track.Program(0, channel, program);
  track.Controller(0, channel, 7, volume);
  track.Controller(0, channel, 91, reverb);
  track.Controller(0, channel, 93, 20);
  return track;
}

// The first track: the tune's name, tempo and metre.
void Conductor(MidiWriter& midi, const char* name, double tempo) {
  MidiWriter::Track& conductor = midi.AddTrack();
  conductor.Name(name);
  conductor.Tempo(0, tempo);
  conductor.TimeSignature(0, 4, 4);
}

}  // namespace

Tune SignatureTune() {
  // Stately: eight bars at this pace last 26.7 seconds, long enough for the intro that starts
  // after twelve (the frame about 1.5 s, each title about 5.5 s) to play out and stand.
  constexpr double kTempo = 72;
  constexpr int kTonic = 62;  // D4
  // Chords as scale degrees of D major: D, G, A, D, Bm, G, A, D.
  const std::array<int, 8> chords = {1, 4, 5, 1, 6, 4, 5, 1};
  const Melody fanfare = {{{1, 2}, {3, 1}, {5, 1}, {8, 4}},  {{8, 2}, {6, 2}, {4, 4}},
                          {{5, 3}, {6, 1}, {7, 2}, {5, 2}},  {{8, 6}, {0, 2}},
                          {{10, 2}, {8, 2}, {6, 2}, {8, 2}}, {{11, 2}, {10, 2}, {8, 4}},
                          {{9, 2}, {7, 2}, {12, 4}},         {{8, 8}}};
  MidiWriter midi;
  Conductor(midi, "Vantiqo signature tune", kTempo);

  MidiWriter::Track& horn = Part(midi, "Horns", 0, 60, 110, 70);
  PlayMelody(horn, 0, kTonic, 0, fanfare, 100);

  MidiWriter::Track& strings = Part(midi, "Strings", 1, 48, 90, 80);
  MidiWriter::Track& harp = Part(midi, "Harp", 2, 46, 80, 80);
  MidiWriter::Track& bass = Part(midi, "Basses", 4, 43, 90, 60);
  for (size_t b = 0; b < chords.size(); ++b) {
    const uint32_t bar = static_cast<uint32_t>(b) * kBar;
    const auto triad = Triad(kTonic - 12, chords[b]);
    for (const int key : triad) strings.Note(bar, 1, key, b == 7 ? 80 : 60, kBar - 20);
    for (int i = 0; i < 8; ++i) {
      const int key = triad[static_cast<size_t>(i % 3)] + (i >= 3 ? 12 : 0);
      harp.Note(bar + static_cast<uint32_t>(i) * kEighth, 2, key, 55 + 4 * (i % 3), kEighth * 2);
    }
    bass.Note(bar, 4, triad[0] - 12, 90, kBar / 2 - 20);
    bass.Note(bar + kBar / 2, 4, triad[2] - 24, 80, kBar / 2 - 20);
  }
  // Timpani on the first beat of bars 1 and 5 and a roll into the last chord.
  MidiWriter::Track& timpani = Part(midi, "Timpani", 3, 47, 100, 60);
  timpani.Note(0, 3, 38, 100, kBeat);
  timpani.Note(4 * kBar, 3, 43, 90, kBeat);
  for (int i = 0; i < 8; ++i)
    timpani.Note(6 * kBar + kBar / 2 + static_cast<uint32_t>(i) * kEighth / 2 * 2, 3, 45,
                 60 + i * 5, kEighth);
  timpani.Note(7 * kBar, 3, 38, 110, kBar);

  const double seconds = 8 * 4 * 60.0 / kTempo;
  return {midi.Write(), seconds};
}

Tune ShowMusic() {
  constexpr double kTempo = 96;
  constexpr int kTonic = 67;  // G4
  const Melody a1 = {{{5, 2}, {3, 1}, {4, 1}, {5, 2}, {8, 2}}, {{7, 2}, {5, 2}, {3, 4}},
                     {{4, 2}, {5, 1}, {6, 1}, {5, 2}, {4, 2}}, {{3, 2}, {2, 2}, {5, 4}},
                     {{5, 2}, {3, 1}, {4, 1}, {5, 2}, {8, 2}}, {{9, 2}, {8, 2}, {7, 2}, {5, 2}},
                     {{6, 2}, {4, 2}, {2, 2}, {4, 2}},         {{5, 6}, {0, 2}}};
  const Melody a2 = {{{5, 2}, {3, 1}, {4, 1}, {5, 2}, {8, 2}}, {{7, 2}, {5, 2}, {3, 4}},
                     {{4, 2}, {5, 1}, {6, 1}, {5, 2}, {4, 2}}, {{3, 2}, {2, 2}, {5, 4}},
                     {{5, 2}, {3, 1}, {4, 1}, {5, 2}, {8, 2}}, {{7, 2}, {8, 2}, {9, 2}, {10, 2}},
                     {{6, 2}, {5, 2}, {4, 2}, {2, 2}},         {{8, 8}}};
  const Melody b1 = {{{8, 3}, {7, 1}, {6, 2}, {5, 2}}, {{5, 3}, {6, 1}, {7, 2}, {9, 2}},
                     {{10, 4}, {9, 2}, {7, 2}},        {{8, 4}, {5, 4}},
                     {{6, 3}, {5, 1}, {4, 2}, {6, 2}}, {{5, 2}, {7, 2}, {9, 2}, {7, 2}},
                     {{8, 4}, {5, 2}, {3, 2}},         {{1, 6}, {0, 2}}};
  const Melody b2 = {{{10, 4}, {8, 2}, {6, 2}},         {{9, 4}, {7, 2}, {5, 2}},
                     {{10, 2}, {9, 2}, {7, 2}, {5, 2}}, {{6, 6}, {0, 2}},
                     {{8, 2}, {6, 2}, {5, 2}, {3, 2}},  {{4, 2}, {6, 2}, {8, 2}, {6, 2}},
                     {{5, 4}, {7, 2}, {9, 2}},          {{9, 6}, {0, 2}}};
  const Melody coda = {{{8, 4}, {6, 4}}, {{7, 4}, {5, 4}}, {{8, 8}}, {{0, 8}}};
  // Chords as scale degrees of G major, bar by bar.
  const std::vector<int> intro = {1, 6, 4, 5};
  const std::vector<int> aChords = {1, 6, 4, 5, 1, 6, 2, 5};
  const std::vector<int> a2Chords = {1, 6, 4, 5, 1, 6, 5, 1};
  const std::vector<int> bChords = {4, 5, 3, 6, 2, 5, 1, 1};
  const std::vector<int> b2Chords = {4, 5, 3, 6, 4, 2, 5, 5};
  const std::vector<int> codaChords = {4, 5, 1, 1};

  struct Section {
    const std::vector<int>* chords;
    const Melody* melody;
    int instrument;  // 0 none, 1 flute, 2 clarinet
    bool strings;
    bool drums;
  };
  const std::vector<Section> form = {
      {&intro, nullptr, 0, false, false}, {&aChords, &a1, 1, false, true},
      {&a2Chords, &a2, 1, true, true},    {&bChords, &b1, 2, true, true},
      {&b2Chords, &b2, 2, true, true},    {&aChords, &a1, 1, true, true},
      {&a2Chords, &a2, 1, true, true},    {&codaChords, &coda, 1, true, false}};

  MidiWriter midi;
  Conductor(midi, "Vantiqo slideshow music", kTempo);
  MidiWriter::Track& lead = Part(midi, "Flute and clarinet", 0, 73, 100, 60);
  MidiWriter::Track& guitar = Part(midi, "Guitar", 1, 24, 90, 50);
  MidiWriter::Track& bass = Part(midi, "Bass", 2, 32, 100, 30);
  MidiWriter::Track& strings = Part(midi, "Strings", 3, 48, 70, 80);
  MidiWriter::Track& drums = midi.AddTrack();
  drums.Name("Percussion");
  drums.Controller(0, 9, 7, 70);
  drums.Controller(0, 9, 91, 40);

  uint32_t bar = 0;
  int lastInstrument = 1;
  for (const Section& section : form) {
    const uint32_t start = bar * kBar;
    if (section.melody != nullptr) {
      if (section.instrument != lastInstrument) {
        lead.Program(start, 0, section.instrument == 2 ? 71 : 73);
        lastInstrument = section.instrument;
      }
      PlayMelody(lead, 0, kTonic, start, *section.melody, section.instrument == 2 ? 84 : 92);
    }
    for (size_t b = 0; b < section.chords->size(); ++b) {
      const uint32_t at = (bar + static_cast<uint32_t>(b)) * kBar;
      const bool last = &section == &form.back() && b + 1 >= section.chords->size() - 1;
      const auto triad = Triad(kTonic - 12, (*section.chords)[b]);
      // Guitar: root, fifth, third an octave up, fifth, in eighths.
      static const int kPattern[] = {0, 2, 1, 2, 0, 2, 1, 2};
      for (int i = 0; i < (last ? 1 : 8); ++i) {
        const int which = kPattern[i];
        const int key =
            triad[static_cast<size_t>(which)] - (which == 0 ? 12 : 0) + (which == 1 ? 12 : 0) - 12;
        guitar.Note(at + static_cast<uint32_t>(i) * kEighth, 1, key, i == 0 ? 70 : 56,
                    last ? kBar : kEighth * 2);
      }
      // Bass: root on the first beat, fifth on the third.
      bass.Note(at, 2, triad[0] - 24, 90, last ? kBar : kBeat * 3 / 2);
      if (!last) bass.Note(at + 2 * kBeat, 2, triad[2] - 24, 76, kBeat * 3 / 2);
      if (section.strings) {
        for (const int key : triad) strings.Note(at, 3, key, 46, kBar - 10);
      }
      if (section.drums) {
        for (int i = 0; i < 8; ++i)
          drums.Note(at + static_cast<uint32_t>(i) * kEighth, 9, 42, i % 2 ? 28 : 40, kEighth / 2);
        drums.Note(at, 9, 36, 60, kEighth);
        drums.Note(at + 2 * kBeat, 9, 37, 46, kEighth);
      }
    }
    bar += static_cast<uint32_t>(section.chords->size());
  }
  const double seconds = bar * 4 * 60.0 / kTempo;
  return {midi.Write(), seconds};
}

}  // namespace builder
