#pragma once

// The photo store behind the explore screen and the slideshow: the photo on show and the next.

#include <QImage>
#include <QObject>
#include <QString>
#include <QThread>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"

namespace data {
class Gazetteer;
}

namespace pictures {

class TBackgdOpen;

// What the picture cache needs of the program around it.
class PictureHost {
 public:
  virtual ~PictureHost() = default;
  // Retry and Cancel; true when the user chose Cancel.
  virtual bool AskRetryOrCancel(const QString& text) = 0;
  virtual void QuitProgram() = 0;
  virtual bool Quitting() const = 0;
  // The worker runs at the lowest priority while the slideshow is on screen.
  virtual bool SlideshowVisible() const = 0;
  // Ends the process at once (a wait for a photo that will never come while quitting).
  virtual void EndProcess(int code) = 0;
};

// The two-slot photo cache: one slot shows a photo, the other is filled in the background
// with the photo likely to be wanted next. Everything but DecodePicture runs on the
// user-interface thread; the worker thread touches only the shared words and the pixels of the
// slot it fills. One decode runs at a time. No wait here depends on the user-interface thread:
// a worker lets go of the slot, the decoder and the keystream before it reports its end, and
// that report may be the very call that (through the error box's event loop or the quit path)
// comes back into the cache.
class PictureCache final : public QObject {
  Q_OBJECT

 public:
  // Results of a decode (LoadStatus).
  enum Status { kDecoded = 0, kNotOpened = 1, kHeaderFailed = 2, kRowFailed = 3, kEndFailed = 4 };

  PictureCache(const data::Gazetteer& gazetteer, QString photoRoot, PictureHost& host);
  ~PictureCache() override;

  void InitPictures();
  void FreePictures();
  // Starts decoding the view into the slot not on display; nothing when a slot has it.
  void SchedulePicture(int view);
  // The slot holding the view, decoded first if need be; null only when the program ends
  // while waiting.
  const QImage* GetPicture(int view);
  // Asks a running decode to stop; with wait, returns once the worker has let go of the slot
  // (its end report may still be on its way).
  void CancelPicture(bool wait);
  void StartPictureWorker(int slot, const QString& path);

  // The worker's body, on the worker thread, with the file it opened (null when it could not).
  // On return the worker has let go of the slot, the decoder and the keystream.
  void DecodePicture(std::FILE* file);
  // Run on the user-interface thread when the worker of decode number `decode` ends. Only the
  // latest decode is reported; the report of one that was cancelled or followed by another
  // does nothing but let its worker go.
  Q_INVOKABLE void ReportPictureError(int decode);

  int SlotView(int slot) const { return slotView_[static_cast<size_t>(slot)]; }
  int LoadingView() const { return loadingView_.load(); }
  int LoadStatus() const { return loadStatus_.load(); }
  bool AbortLoad() const { return abortLoad_.load(); }
  int ShownSlot() const { return shownSlot_; }
  int FillSlot() const { return fillSlot_; }
  const QImage& Slot(int slot) const { return slots_[static_cast<size_t>(slot)]; }
  QString LoadPath() const { return loadPath_; }
  // Workers started so far; the latest one's number is the number of its decode.
  int WorkersStarted() const { return workersStarted_; }
  // The scheduling priority of the latest worker while it runs (InheritPriority once it ended).
  QThread::Priority WorkerPriority() const;

 private:
  void Decode(std::FILE* file);
  // Waits, in steps of `step` ms, until no worker holds the slot, the decoder and the keystream.
  void WaitForWorker(int step);
  // Delivers the end reports that ended workers are waiting on.
  void TakeHandOver();
  // Frees the workers that have ended.
  void ReapWorkers();
  // Waits for every worker to end and frees it, except those whose report is running further
  // up this stack (they end once it returns).
  void JoinWorkers();

  const data::Gazetteer& gazetteer_;
  QString photoRoot_;
  PictureHost& host_;

  std::array<QImage, 2> slots_;
  std::array<int, 2> slotView_{-1, -1};
  std::atomic<int> loadingView_{-1};
  std::atomic<bool> abortLoad_{false};
  std::atomic<int> loadStatus_{kDecoded};
  // Set before a worker starts, cleared by the worker once its decode has ended.
  std::atomic<bool> decoding_{false};
  int shownSlot_ = -1;
  int fillSlot_ = -1;
  QString loadPath_;
  int loadTarget_ = 0;
  // The target slot as the worker sees it, taken on the user-interface thread before the
  // worker starts.
  uint8_t* targetBits_ = nullptr;
  qsizetype targetStride_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;

  Keystream generator_;
  PhotoDecoder decoder_;
  // Oldest first; the last one started is the last in the list.
  std::vector<std::unique_ptr<TBackgdOpen>> workers_;
  int workersStarted_ = 0;
  // Decodes whose end report (the error box) is running on this thread's stack.
  std::vector<int> reporting_;
};

}  // namespace pictures
