#pragma once

// Reading the disc's pictures that are stored as uncompressed 8-bit bitmaps with scrambled
// pixel indices: the map tiles and the mini-map pictures.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pictures {

// The picture in a scrambled bitmap file's bytes, unscrambled with its key name and in a
// fast-painting 32-bit form; a null image when the bytes are not an uncompressed 8-bit bitmap
// that holds every row, or when the picture is larger than `largest` either way. The bitmap
// decoder never sees a file that fails the header checks.
QImage ReadScrambledBitmap(const QByteArray& bytes, const char* keyName, QSize largest);

}  // namespace pictures
