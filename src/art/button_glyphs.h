#pragma once

// The pictures on the explore, control and slideshow screens' buttons and pages, drawn by code at
// any size.

#include <QImage>
#include <QSize>

namespace art {

// Every button that carries a picture instead of a caption.
enum class Glyph {
  kMap,            // MapButton, "See map": a folded map sheet of the island with a place dot
  kShowStart,      // SShowButton stopped (GlyphDummyN): a photo with a green play badge
  kShowStop,       // SShowButton running (GlyphDummyS): the photo with a red stop badge
  kNextView,       // NextPButton, "Next view": two stacked photos with a blue forward badge
  kEyeUp,          // EyeUpButton, "Scroll up view tabs": an eye and an up-pointing triangle
  kEyeDown,        // EyeDownButton, "Scroll down view tabs": an eye and a down-pointing one
  kClose,          // the explore screen's CloseBtn, "Exit": a red cross, outlined
  kClockwise,      // ClockButton: an arrow clockwise round a small island in its sea
  kAnticlockwise,  // AClockButton: the arrow the other way round the same island
  kToControl,      // the explore screen's IconImage, "Go to control screen": map and house
  kToExplore,      // the control screen's IconImage, "Go to explore screen": photo and compass
  kExitDoor,       // the control screen's CloseBtn, above its caption "Exit": an open door
  kSignpost,       // the Go To page's StartImage: a signpost whose arms point every way
  kLook,           // the Search page's LookImage: a magnifying glass over a captioned photo
  kShowExplore,    // the slideshow's StopButton, "Stop to explore here": the photo, a magnifier
                   // held over it and a red stop badge
  kShowBack,       // the slideshow's GoBackButton, "Back to control screen": a curved arrow
                   // back over a small map of the island
  kMusicOn,        // the slideshow's MusicButton while music plays: a pair of quavers
  kMusicOff,       // the same button while it is silent: the quavers struck out in red
  kMusicMenu,      // the Slideshow page's SpeedButton1, "Load new music for slideshows": a
                   // quaver and a down-pointing triangle for its menu
};

// The glyph drawn for a button face of the given size in device-independent pixels, with a
// transparent background and a transparent margin of two pixels at its border, at the given
// device pixel ratio (the image carries it). An empty size, or one too large for an image,
// gives a null image; a ratio that is not positive counts as 1.
QImage DrawGlyph(Glyph glyph, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
