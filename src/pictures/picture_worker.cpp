#include "pictures/picture_worker.h"

#include <atomic>
#include <cstdio>

#include "pictures/photo_decoder.h"
#include "pictures/picture_cache.h"

namespace pictures {
namespace {

std::atomic<int> living{0};

}  // namespace

TBackgdOpen::TBackgdOpen(PictureCache& pictures, QByteArray path, int decode)
    : pictures_(pictures), path_(std::move(path)), decode_(decode) {
  ++living;
}

TBackgdOpen::~TBackgdOpen() {
  --living;
}

int TBackgdOpen::Living() {
  return living.load();
}

void TBackgdOpen::run() {
  std::FILE* file = OpenPhotoFile(path_.constData());
  pictures_.DecodePicture(file);
  // The end handler runs on the user-interface thread while this thread waits. Nothing of the
  // cache is touched after it returns: the handler may have destroyed the cache.
  QMetaObject::invokeMethod(&pictures_, "ReportPictureError", Qt::BlockingQueuedConnection,
                            Q_ARG(int, decode_));
}

}  // namespace pictures
