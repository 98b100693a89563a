#pragma once

#include <QImage>
#include <QPainter>

#include "platform/printing.h"

namespace fixtures {

// A printer that prints as the real one does, but can lack the ability to print pictures or
// fail on a chosen strip with a chosen error number; it counts the strips it was sent.
class FakePrinting final : public platform::Printing {
 public:
  bool TakesBitmaps() const override { return takesBitmaps; }
  int SendStrip(QPainter& page, const QRect& target, const QImage& strip) override {
    if (strips++ == failAt) return error;
    return platform::Printing::SendStrip(page, target, strip);
  }

  bool takesBitmaps = true;
  int failAt = -1;
  int error = 0;
  int strips = 0;
};

}  // namespace fixtures
