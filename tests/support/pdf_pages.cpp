/*
 * Inspects print output by running poppler's tools on PDFs. It also maps positions from the
 * printer's painter coordinates, and from pictures printed in strips, onto pages rendered at a
 * chosen dpi. PrintToPdf prepares a printer before the job; the other helpers read the file
 * afterwards.
 */
#include "support/pdf_pages.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "platform/print_layout.h"

namespace fixtures {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A tool that cannot start, runs over a minute or exits non-zero gives an empty string.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool HavePdfTools() {
  for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
  return true;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  // -f and -l name the same page, and -singlefile drops the page number from the output name, so
  // the picture is prefix.png. A failed run leaves no file, and the image comes back null.
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
       QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
       QStringLiteral("-singlefile"), pdf, prefix});
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString PdfText(const QString& pdf) {
  return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

QString PdfInfo(const QString& pdf, const QString& field) {
  const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split(u'\n')) {
    // With field "Pages", a line "Pages:     3" gives "3".
    if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
  }
  return {};
}

void PrintToPdf(QPrinter& printer, const QString& path, QPageSize::PageSizeId size,
                QPageLayout::Orientation orientation) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(size));
  printer.setPageOrientation(orientation);
}

QRect OnRenderedPage(QPrinter& printer, const QRect& area, int dpi) {
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  // Painter coordinates start at the printable area, so the page rect's offset is added before
  // scaling. For example, offset 100 plus left 800 at 1200 dpi, rendered at 150, gives 113.
  const double scale = static_cast<double>(dpi) / printer.resolution();
  const auto at = [&](double x, double y) {
    return QPoint(static_cast<int>(std::lround((page.left() + x) * scale)),
                  static_cast<int>(std::lround((page.top() + y) * scale)));
  };
  // The far corner is found as an exclusive edge and then stepped back one pixel, because QRect's
  // right and bottom are inclusive.
  return QRect(at(area.left(), area.top()),
               at(area.left() + area.width(), area.top() + area.height()) - QPoint(1, 1));
}

QPoint OnPrintedPicture(const QRect& area, QSize picture, bool vertical, QPoint point) {
  const platform::StripPlan plan =
      platform::PlanStrips(vertical ? picture.width() : picture.height());
  // The point is shifted by the overlap and divided by this total, so along the split axis the
  // strips, not the picture, span the area.
  const int strips = plan.count * plan.size;
  if (vertical) {
    return area.topLeft() + QPoint((point.x() + plan.overlap) * area.width() / strips,
                                   point.y() * area.height() / picture.height());
  }
  return area.topLeft() + QPoint(point.x() * area.width() / picture.width(),
                                 (point.y() + plan.overlap) * area.height() / strips);
}

bool Near(QRgb a, QRgb b, int tolerance) {
  // Alpha is not compared.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace fixtures
