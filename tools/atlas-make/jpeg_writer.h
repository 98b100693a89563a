#pragma once

#include <QByteArray>

class QImage;

namespace builder {

// Encodes an image as a baseline colour JPEG (three components) with libjpeg.
QByteArray EncodeJpeg(const QImage& image, int quality = 85);

}  // namespace builder
