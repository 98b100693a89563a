#pragma once

// Looking at what a print job wrote: PDF pages rendered to pictures and their text, through
// poppler's command-line tools.

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>

class QPrinter;

namespace fixtures {

// Whether pdftoppm, pdftotext and pdfinfo are installed.
bool HavePdfTools();
// Page `page` (from 1) rendered at `dpi`; a null image when it cannot be rendered.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);
// The text of the whole document, and one field of its information ("Pages", "Title").
QString PdfText(const QString& pdf);
QString PdfInfo(const QString& pdf, const QString& field);
// Sends the printer's next job to a PDF file on paper of that size and orientation.
void PrintToPdf(QPrinter& printer, const QString& path, QPageSize::PageSizeId size,
                QPageLayout::Orientation orientation);
// Where an area of the printer's page (in its painter's coordinates) lies on the page as
// rendered at `dpi`.
QRect OnRenderedPage(QPrinter& printer, const QRect& area, int dpi);
// Where a point of a picture sent in strips onto `area` of a rendered page lands: the strips
// run across (vertical) or down the area, and the first starts with the strips' overshoot in
// white, so the picture lies that far in and is scaled by its length over the strips' length.
QPoint OnPrintedPicture(const QRect& area, QSize picture, bool vertical, QPoint point);
// Whether two colours differ by at most `tolerance` in each component.
bool Near(QRgb a, QRgb b, int tolerance = 40);

}  // namespace fixtures
