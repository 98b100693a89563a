#include "pictures/picture_cache.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <chrono>
#include <thread>

#include "data/gazetteer.h"
#include "pictures/picture_worker.h"
#include "platform/data_path.h"

namespace pictures {
namespace {

void Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

PictureCache::PictureCache(const data::Gazetteer& gazetteer, QString photoRoot, PictureHost& host)
    : gazetteer_(gazetteer), photoRoot_(std::move(photoRoot)), host_(host) {}

PictureCache::~PictureCache() {
  FreePictures();
}

void PictureCache::InitPictures() {
  for (QImage& slot : slots_) slot = QImage(768, 512, QImage::Format_RGB32);
  slotView_ = {-1, -1};
  loadingView_ = -1;
  fillSlot_ = 1;
}

void PictureCache::FreePictures() {
  if (fillSlot_ == -1) return;
  CancelPicture(true);
  // The last worker may still be handing over its end; let it finish before the slots go.
  while (!worker_.isNull() && !worker_->isFinished()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Sleep(1);
  }
  for (QImage& slot : slots_) slot = QImage();
  slotView_ = {-1, -1};
  fillSlot_ = -1;
}

void PictureCache::TakeHandOver() {
  // A worker that has ended hands over on this thread and waits until it is taken: deliver
  // just that call, so that waiting here never waits on the worker waiting for us.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureCache::WaitForWorker() {
  // A cancelled decode may still be winding down: the slot and the generator are its until
  // it lets go.
  while (loadingView_.load() != -1 && abortLoad_.load()) {
    TakeHandOver();
    if (loadingView_.load() != -1) Sleep(1);
  }
}

void PictureCache::SchedulePicture(int view) {
  if (view < 0 || view >= gazetteer_.ViewCount()) return;
  const bool portrait = gazetteer_.IsPortrait(view);
  const int width = portrait ? 400 : 768, height = portrait ? 600 : 512;
  if (fillSlot_ == -1) InitPictures();
  if (slotView_[0] == view || slotView_[1] == view) return;
  WaitForWorker();
  abortLoad_ = false;
  const int c = shownSlot_ != -1 ? 1 - shownSlot_ : 1 - fillSlot_;
  fillSlot_ = c;
  slotView_[static_cast<size_t>(c)] = view;
  loadingView_ = view;
  QImage& slot = slots_[static_cast<size_t>(c)];
  if (slot.width() != width || slot.height() != height || slot.format() != QImage::Format_RGB32)
    slot = QImage(width, height, QImage::Format_RGB32);
  StartPictureWorker(c, platform::DataPath(photoRoot_, gazetteer_.PhotoFileName(view)));
}

const QImage* PictureCache::GetPicture(int view) {
  if (view < 0 || view >= gazetteer_.ViewCount()) return nullptr;
  const bool cursor = QGuiApplication::instance() != nullptr;
  if (cursor) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  if (fillSlot_ == -1) InitPictures();
  if (slotView_[0] != view && slotView_[1] != view) SchedulePicture(view);
  const int d = slotView_[0] == view ? 0 : 1;
  while (loadingView_.load() == view) {
    if (loadStatus_.load() != kDecoded)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    else
      Sleep(30);
    if (host_.Quitting()) {
      if (cursor) QGuiApplication::restoreOverrideCursor();
      host_.EndProcess(0);
      return nullptr;
    }
  }
  shownSlot_ = d;
  if (cursor) QGuiApplication::restoreOverrideCursor();
  return &slots_[static_cast<size_t>(d)];
}

void PictureCache::CancelPicture(bool wait) {
  if (loadingView_.load() == -1) return;
  abortLoad_ = true;
  slotView_[static_cast<size_t>(fillSlot_)] = -1;
  fillSlot_ = 1 - fillSlot_;
  if (wait) {
    while (loadingView_.load() != -1) {
      TakeHandOver();
      if (loadingView_.load() != -1) Sleep(10);
    }
  }
}

void PictureCache::StartPictureWorker(int slot, const QString& path) {
  loadTarget_ = slot;
  if (path != loadPath_) loadPath_ = path;
  // The keystream starts afresh from the key name (the file name without its folder) for
  // every decode, also for a retry after a decode that had used part of it.
  generator_.ScrambleSeed(loadPath_.section(QLatin1Char('/'), -1).toLatin1().constData());
  // The worker writes through the slot's own pixels; take them here, on this thread.
  QImage& target = slots_[static_cast<size_t>(slot)];
  targetBits_ = target.bits();
  targetStride_ = target.bytesPerLine();
  targetWidth_ = target.width();
  targetHeight_ = target.height();
  auto* worker = new TBackgdOpen(*this, QFile::encodeName(loadPath_));
  worker_ = worker;
  lastLowPriority_ = host_.SlideshowVisible();
  ++workersStarted_;
  worker->start(lastLowPriority_ ? QThread::LowestPriority : QThread::NormalPriority);
}

void PictureCache::DecodePicture(std::FILE* file) {
  loadStatus_ = kDecoded;
  bool ok = true;
  if (file == nullptr) {
    loadStatus_ = kNotOpened;
    if (abortLoad_) loadingView_ = -1;
    return;
  }
  if (abortLoad_) {
    std::fclose(file);
    loadingView_ = -1;
    return;
  }
  if (!decoder_.JpegBegin(file, generator_, targetWidth_, targetHeight_)) {
    std::fclose(file);
    loadStatus_ = kHeaderFailed;
    if (abortLoad_) loadingView_ = -1;
    return;
  }
  // Rows go straight into the slot's own rows, already in the slot's byte order.
  for (int row = 0; row < targetHeight_ && !abortLoad_; ++row) {
    if (!decoder_.JpegReadRow(targetBits_ + row * targetStride_)) {
      ok = false;
      loadStatus_ = kRowFailed;
      break;
    }
  }
  ok = decoder_.JpegEnd(ok) && !abortLoad_;
  std::fclose(file);
  if (ok || abortLoad_) {
    loadingView_ = -1;
  } else if (loadStatus_ == kDecoded) {
    loadStatus_ = kEndFailed;
  }
}

void PictureCache::ReportPictureError() {
  if (abortLoad_) {
    loadingView_ = -1;
    return;
  }
  if (loadStatus_ == kDecoded) return;
  const QString text = loadStatus_ == kNotOpened
                           ? QStringLiteral("File not found - insert Vantiqo Roduzir CD and retry")
                           : QStringLiteral("File not read - replace Vantiqo Roduzir CD and retry");
  if (host_.AskRetryOrCancel(text)) {
    CancelPicture(false);
    loadingView_ = -1;
    host_.QuitProgram();
    return;
  }
  StartPictureWorker(loadTarget_, loadPath_);
}

}  // namespace pictures
