#pragma once

// Sending pictures to the printer: what the printer can take, and a picture sent in strips.

#include <QRect>

#include "platform/print_layout.h"

class QImage;
class QPainter;

namespace platform {

// The printer's side of a print job once the page is open. Every printer the program reaches
// takes pictures and reports no failure of its own beyond an ended page; tests put a printer
// in its place that lacks the ability or fails on a chosen strip.
class Printing {
 public:
  virtual ~Printing() = default;

  // Whether the printer can print pictures scaled onto the page.
  virtual bool TakesBitmaps() const { return true; }
  // Draws one strip scaled to `target`; 0, or the error number that stopped it.
  virtual int SendStrip(QPainter& page, const QRect& target, const QImage& strip);
};

// Sends `picture` to `area` of the page in strips (side by side when `vertical`, otherwise one
// below the other), each made anew in a white 24-bit band. Returns 0, or the error number of
// the strip that failed; no strip goes after it.
int SendInStrips(Printing& printing, QPainter& page, const QImage& picture, const PageArea& area,
                 bool vertical);

}  // namespace platform
