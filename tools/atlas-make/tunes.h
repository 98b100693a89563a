#pragma once

// The sample edition's music: the signature tune and the slideshow's music.

#include <QByteArray>

namespace builder {

struct Tune {
  QByteArray midi;  // a Standard MIDI File
  double seconds = 0;
};

// The signature tune of the start screen and the exit dialog: a short fanfare of eight bars,
// sixteen seconds long, so that the intro animation that starts after twelve seconds is seen.
Tune SignatureTune();

// The slideshow's music: two minutes and twenty seconds for flute and clarinet over guitar,
// bass, strings and light percussion, in G major, pleasant on repeat.
Tune ShowMusic();

}  // namespace builder
