#pragma once

// How the builder writes a photo: a baseline colour JPEG made with libjpeg.

#include <QByteArray>

class QImage;

namespace builder {

// Encodes an image as a baseline colour JPEG (three components) with libjpeg.
QByteArray EncodeJpeg(const QImage& image, int quality = 85);

}  // namespace builder
