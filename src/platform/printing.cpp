#include "platform/printing.h"

#include <QImage>
#include <QPainter>
#include <cerrno>

namespace platform {

int Printing::SendStrip(QPainter& page, const QRect& target, const QImage& strip) {
  // A page that has ended (the job was stopped or the device failed) takes nothing more.
  if (!page.isActive()) return EIO;
  page.drawImage(target, strip);
  return 0;
}

int SendInStrips(Printing& printing, QPainter& page, const QImage& picture, const PageArea& area,
                 bool vertical) {
  const StripPlan plan = PlanStrips(vertical ? picture.width() : picture.height());
  const QSize bandSize =
      vertical ? QSize(plan.size, picture.height()) : QSize(picture.width(), plan.size);
  QImage band(bandSize, QImage::Format_RGB888);
  for (int i = 0; i < plan.count; ++i) {
    // Only the first strip has white before the picture; the others are covered whole.
    band.fill(Qt::white);
    const StripSource source = SourceOfStrip(plan, i);
    {
      QPainter into(&band);
      if (vertical) {
        into.drawImage(QPoint(source.into, 0), picture,
                       QRect(source.from, 0, source.length, picture.height()));
      } else {
        into.drawImage(QPoint(0, source.into), picture,
                       QRect(0, source.from, picture.width(), source.length));
      }
    }
    const PageArea target = StripTarget(area, plan, i, vertical);
    const int error = printing.SendStrip(
        page, QRect(target.left, target.top, target.Width(), target.Height()), band);
    if (error != 0) return error;
  }
  return 0;
}

}  // namespace platform
