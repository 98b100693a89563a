#include "pictures/picture_cache.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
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
  // What is left are workers whose report is running further up this stack (the cache is
  // destroyed from inside its own error box, on the quit path). They end as soon as that report
  // returns and then free themselves; nothing of the cache is touched on the way.
  for (std::unique_ptr<TBackgdOpen>& worker : workers_) {
    TBackgdOpen* left = worker.release();
    connect(left, &QThread::finished, left, &QObject::deleteLater);
  }
}

void PictureCache::InitPictures() {
  for (QImage& slot : slots_) slot = QImage(768, 512, QImage::Format_RGB32);
  slotView_ = {-1, -1};
  loadingView_ = -1;
  fillSlot_ = 1;
}

void PictureCache::FreePictures() {
  if (fillSlot_ != -1) {
    CancelPicture(true);
    // No decode is wanted any more: the reports still to come only let their workers go.
    abortLoad_ = true;
    for (QImage& slot : slots_) slot = QImage();
    slotView_ = {-1, -1};
    fillSlot_ = -1;
  }
  JoinWorkers();
}

void PictureCache::TakeHandOver() {
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureCache::WaitForWorker(int step) {
  while (decoding_.load()) Sleep(step);
}

void PictureCache::ReapWorkers() {
  std::erase_if(workers_, [](const std::unique_ptr<TBackgdOpen>& worker) {
    return worker->isFinished() && worker->wait();
  });
}

void PictureCache::JoinWorkers() {
  std::erase_if(workers_, [this](const std::unique_ptr<TBackgdOpen>& worker) {
    if (std::find(reporting_.begin(), reporting_.end(), worker->Decode()) != reporting_.end())
      return false;
    // An ended worker waits for its report to be taken; no decode is wanted any more, so
    // the report only lets it go.
    while (!worker->wait(QDeadlineTimer(1))) TakeHandOver();
    return true;
  });
}

QThread::Priority PictureCache::WorkerPriority() const {
  return workers_.empty() ? QThread::InheritPriority : workers_.back()->priority();
}

void PictureCache::SchedulePicture(int view) {
  if (view < 0 || view >= gazetteer_.ViewCount()) return;
  const bool portrait = gazetteer_.IsPortrait(view);
  const int width = portrait ? 400 : 768, height = portrait ? 600 : 512;
  if (fillSlot_ == -1) InitPictures();
  if (slotView_[0] == view || slotView_[1] == view) return;
  // A cancelled decode may still be winding down: the slot and the generator are its until it
  // lets go.
  WaitForWorker(1);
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
  // While a failed decode is reported, its error box runs an event loop: a timer there may
  // cancel this decode (the view then holds no slot and is asked for again), and the quit path
  // may free or destroy the cache.
  const QPointer<PictureCache> alive(this);
  PictureHost& host = host_;
  int d = 0;
  do {
    if (slotView_[0] != view && slotView_[1] != view) SchedulePicture(view);
    d = slotView_[0] == view ? 0 : 1;
    while (loadingView_.load() == view) {
      if (loadStatus_.load() != kDecoded)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
      else
        Sleep(30);
      if (alive.isNull() || host.Quitting()) {
        if (cursor) QGuiApplication::restoreOverrideCursor();
        host.EndProcess(0);
        return nullptr;
      }
    }
  } while (slotView_[static_cast<size_t>(d)] != view);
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
    // Only the decode itself is waited for, not its report: a failed decode has ended already,
    // and its report may be the call this one comes from (a timer under the error box).
    WaitForWorker(10);
    loadingView_ = -1;
  }
}

void PictureCache::StartPictureWorker(int slot, const QString& path) {
  Q_ASSERT(!decoding_.load());  // one decode at a time
  ReapWorkers();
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
  // No status of an earlier decode may show while this one runs.
  loadStatus_ = kDecoded;
  decoding_ = true;
  workers_.push_back(
      std::make_unique<TBackgdOpen>(*this, QFile::encodeName(loadPath_), ++workersStarted_));
  workers_.back()->start(host_.SlideshowVisible() ? QThread::LowestPriority
                                                  : QThread::NormalPriority);
}

void PictureCache::DecodePicture(std::FILE* file) {
  Decode(file);
  // Everything the decode wrote (pixels, status, LoadingView) comes before this.
  decoding_ = false;
}

void PictureCache::Decode(std::FILE* file) {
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

void PictureCache::ReportPictureError(int decode) {
  // The shared words belong to the latest decode: an earlier one has nothing to say.
  if (decode != workersStarted_) return;
  if (abortLoad_) {
    loadingView_ = -1;
    return;
  }
  if (loadStatus_ == kDecoded) return;
  const QString text = loadStatus_ == kNotOpened
                           ? QStringLiteral("File not found - insert Vantiqo Roduzir CD and retry")
                           : QStringLiteral("File not read - replace Vantiqo Roduzir CD and retry");
  // The box runs an event loop and Cancel runs the quit path; either may free the cache, so
  // nothing of it is touched once it is gone. Meanwhile this worker counts as reporting: it
  // waits for this call and cannot be waited for.
  const QPointer<PictureCache> alive(this);
  PictureHost& host = host_;
  reporting_.push_back(decode);
  const bool cancel = host.AskRetryOrCancel(text);
  if (alive.isNull()) {
    if (cancel) host.QuitProgram();
    return;
  }
  // A timer under the box may have cancelled this decode or started another.
  const bool current = decode == workersStarted_ && !abortLoad_;
  if (cancel) {
    if (current) {
      CancelPicture(false);
      loadingView_ = -1;
    }
    host.QuitProgram();
    if (!alive.isNull()) std::erase(reporting_, decode);
    return;
  }
  std::erase(reporting_, decode);
  if (current) StartPictureWorker(loadTarget_, loadPath_);
}

}  // namespace pictures
