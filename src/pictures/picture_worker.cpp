#include "pictures/picture_worker.h"

#include <cstdio>

#include "pictures/photo_decoder.h"
#include "pictures/picture_cache.h"

namespace pictures {

TBackgdOpen::TBackgdOpen(PictureCache& pictures, QByteArray path)
    : pictures_(pictures), path_(std::move(path)) {
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TBackgdOpen::run() {
  std::FILE* file = OpenPhotoFile(path_.constData());
  pictures_.DecodePicture(file);
  // The end handler runs on the user-interface thread while this thread waits.
  QMetaObject::invokeMethod(&pictures_, "ReportPictureError", Qt::BlockingQueuedConnection);
}

}  // namespace pictures
